#!/bin/sh
# Builds the Debian package from BUILD_DIR with cpack and checks it: lintian,
# pedantic and with informational tags, reports nothing (hardening and
# stripping included), the dependencies were computed, every file lies
# under /usr, the desktop entry runs the program from PATH, and the package
# has no maintainer scripts (the MIME, desktop and icon caches are refreshed
# by the triggers of the packages that own them).
# With --install it also installs the package on this machine, checks that the
# desktop knows the type and the application, and purges it again, checking
# that nothing is left: for a disposable machine, not for CI.
# Usage: check_deb.sh BUILD_DIR APP_ID [--install]
set -eu
build=$(cd "$1" && pwd)
id=$2
install=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_deb: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/*.deb)
lintian -i -I --pedantic --fail-on error,warning,info,pedantic "$deb" >"$work/lintian.log" 2>"$work/lintian.err" ||
  { cat "$work/lintian.log" "$work/lintian.err" >&2; fail "lintian failed on $deb"; }
[ ! -s "$work/lintian.log" ] || { cat "$work/lintian.log" >&2; fail "lintian reports tags on $deb"; }

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6widgets6 libstdc++6; do
  echo "$depends" | grep -q "$library " || fail "Depends lacks $library: $depends"
done

dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./$' | grep -v '^\./usr/' && fail "files outside /usr"
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'preinst|postinst|prerm|postrm' && fail "maintainer scripts in the package"
dpkg-deb -x "$deb" "$work/root"
grep -qx 'Exec=svd-browser %F' "$work/root/usr/share/applications/$id.desktop" || fail "the packaged Exec is not 'svd-browser %F'"
grep -qx 'Exec=/usr/bin/svd-browser' "$work/root/usr/share/dbus-1/services/$id.service" ||
  fail "the packaged D-Bus service does not start /usr/bin/svd-browser"
for file in usr/bin/svd-browser usr/bin/svd-tool usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/256x256/apps/$id.png usr/share/man/man1/svd-tool.1.gz \
            usr/share/bash-completion/completions/svd-tool usr/share/zsh/vendor-completions/_svd-tool \
            usr/share/fish/vendor_completions.d/svd-tool.fish usr/share/mime/packages/svd-browser.xml; do
  test -s "$work/root/$file" || fail "/$file is not in the package"
done
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, lintian clean, Depends: $depends"

if [ "$install" = --install ]; then
  files=$(dpkg-deb -c "$deb" | awk '$6 !~ /\/$/ {sub(/^\./, "", $6); print $6}')
  dpkg -i "$deb"
  [ "$(gio mime application/x-roland-svd | head -n 1)" = "Default application for “application/x-roland-svd”: $id.desktop" ] ||
    fail "after install: $(gio mime application/x-roland-svd 2>&1 | head -n 1)"
  /usr/bin/svd-tool --help >/dev/null || fail "the installed svd-tool does not run"
  dpkg --purge svd-browser
  for file in $files; do
    test ! -e "$file" || fail "$file is left after purge"
  done
  test ! -e /usr/share/mime/application/x-roland-svd.xml || fail "the MIME type is left after purge"
  echo "installed, checked and purged cleanly"
fi
