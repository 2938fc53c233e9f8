#!/bin/sh
# Installs into temporary prefixes and checks what the desktop sees there: a
# valid desktop entry whose Exec works off PATH, a D-Bus service through which
# a launcher starts the program and hands it a file, valid AppStream data, the
# icons, the manual pages, and the MIME type of backups by name (any case)
# and by content, but not of text that merely starts like one.
# Usage: check_install.sh BUILD_DIR DEMO_FILE APP_ID VERSION
set -eu
build=$1
demo=$2
id=$3
version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

# A prefix off the standard PATH, with a space in it: Exec names the program
# by its absolute path, quoted.
prefix="$work/my apps"
cmake --install "$build" --prefix "$prefix" >/dev/null
entry="$prefix/share/applications/$id.desktop"
desktop-file-validate "$entry"
grep -qx "Exec=\"$prefix/bin/svd-browser\" %F" "$entry" || fail "Exec of $entry: $(grep ^Exec= "$entry")"
grep -qx 'MimeType=application/x-roland-svd;' "$entry" || fail "no MimeType in $entry"
grep -qx "Icon=$id" "$entry" || fail "Icon of $entry is not $id"
grep -qx 'StartupWMClass=svd-browser' "$entry" || fail "no StartupWMClass in $entry"
grep -qx 'DBusActivatable=true' "$entry" || fail "$entry is not D-Bus activatable"
test -x "$prefix/bin/svd-browser" || fail "svd-browser not installed"
service="$prefix/share/dbus-1/services/$id.service"
grep -qx "Name=$id" "$service" || fail "$service does not name $id"
grep -qx "Exec='$prefix/bin/svd-browser'" "$service" || fail "Exec of $service: $(grep ^Exec= "$service")"

# A launcher that honours DBusActivatable (gio, as GNOME's and others do)
# calls Open over a session bus of our own; the bus starts the program from
# its service file, which opens the file and notes it in the recent list.
if command -v dbus-run-session >/dev/null; then
  home="$work/home"
  mkdir -p "$home"
  cp "$demo" "$work/launched.svd"
  XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" QT_QPA_PLATFORM=offscreen \
    dbus-run-session -- sh -c '
      id=$1 entry=$2 file=$3 home=$4
      owner() { gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
                  --method org.freedesktop.DBus.GetConnectionUnixProcessID "$id" 2>/dev/null | awk "{print \$2}" | tr -dc 0-9; }
      gio launch "$entry" "$file" || exit 1
      for i in $(seq 100); do
        grep -q "launched.svd" "$home/recently-used.xbel" 2>/dev/null && break
        sleep 0.2
      done
      pid=$(owner)
      [ -n "$pid" ] || { echo "nobody owns $id" >&2; exit 1; }
      kill "$pid"
      grep -q "launched.svd" "$home/recently-used.xbel" || { echo "the launched program did not open $file" >&2; exit 1; }
    ' sh "$id" "$entry" "$work/launched.svd" "$home" || fail "gio launch did not start the program over D-Bus"
fi

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >/dev/null || appstreamcli validate --no-net "$metainfo" >&2 || fail "$metainfo is not valid"
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "the newest release in $metainfo is $newest, the project is $version: add a <release>"

test -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
for size in 16 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  file "$png" | grep -q "PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done

# The manual pages hold each subcommand that svd-tool's help lists.
svd_tool_page=$(man -l "$prefix/share/man/man1/svd-tool.1.gz" 2>/dev/null)
for sub in $("$prefix/bin/svd-tool" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'); do
  echo "$svd_tool_page" | grep -q "svd-tool $sub \[OPTIONS\]" || fail "the svd-tool manual page lacks '$sub'"
done
man -l "$prefix/share/man/man1/svd-browser.1.gz" 2>/dev/null | grep -q 'svd-browser \[options\] \[FILE...\]' ||
  fail "the svd-browser manual page lacks its synopsis"

# The install refreshed the prefix's databases: the type is known and the
# entry handles it. GLib reads them as file managers do (xdg-mime's generic
# fallback, File::MimeInfo, misreads nested magic).
test -s "$prefix/share/mime/application/x-roland-svd.xml" || fail "the MIME database was not refreshed"
grep -qx "application/x-roland-svd=$id.desktop;" "$prefix/share/applications/mimeinfo.cache" ||
  fail "the desktop database was not refreshed"

( export XDG_DATA_HOME="$prefix/share" XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_CURRENT_DESKTOP=
  cp "$demo" "$work/UPPER.SVD"
  cp "$demo" "$work/no-extension"
  printf '# SVD meeting notes\n\nREG at sixteen? Not here.\n' >"$work/notes"
  # "SVD" at byte 2 and "REG" at 16, but the latter only: a backup needs both.
  printf 'xxSVDxxxxxxxxxxxRExxxxxxxxxxxxxxx\n' >"$work/svd-only"
  for case in "$demo application/x-roland-svd" "$work/UPPER.SVD application/x-roland-svd" \
              "$work/no-extension application/x-roland-svd" "$work/notes text/plain" "$work/svd-only text/plain"; do
    file=${case% *}
    expected=${case##* }
    type=$(gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
    [ "$type" = "$expected" ] || fail "the type of $file: $type, not $expected"
  done
)

# A staged install into /usr, as a package is built: Exec names the program
# alone (/usr/bin is on PATH), and the databases are left to the package
# system's triggers.
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
grep -qx 'Exec=svd-browser %F' "$stage/usr/share/applications/$id.desktop" ||
  fail "staged Exec: $(grep ^Exec= "$stage/usr/share/applications/$id.desktop")"
test -s "$stage/usr/share/zsh/vendor-completions/_svd-tool" || fail "zsh completion not where Debian's zsh looks"
test ! -e "$stage/usr/share/mime/mime.cache" || fail "a staged install refreshed the MIME database"
test ! -e "$stage/usr/share/applications/mimeinfo.cache" || fail "a staged install refreshed the desktop database"
echo "install, desktop entry, AppStream data, icons, manual pages and MIME type: ok"
