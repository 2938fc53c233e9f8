#!/bin/sh
# Installs into a temporary prefix and checks what the desktop sees there:
# a valid desktop entry, the icon, and the MIME type of backups by name
# (any case) and by content.
# Usage: check_install.sh BUILD_DIR DEMO_FILE
set -eu
build=$1
demo=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

desktop-file-validate "$prefix/share/applications/svd-browser.desktop"
grep -q '^Exec=svd-browser %F$' "$prefix/share/applications/svd-browser.desktop"
grep -q '^MimeType=application/x-roland-svd;$' "$prefix/share/applications/svd-browser.desktop"
test -s "$prefix/share/icons/hicolor/scalable/apps/svd-browser.svg"
test -x "$prefix/bin/svd-browser"
test -s "$prefix/share/mime/application/x-roland-svd.xml"  # the database was refreshed

export XDG_DATA_HOME="$prefix/share" XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_CURRENT_DESKTOP=
cp "$demo" "$prefix/UPPER.SVD"
cp "$demo" "$prefix/no-extension"
for file in "$demo" "$prefix/UPPER.SVD" "$prefix/no-extension"; do
  type=$(xdg-mime query filetype "$file")
  if [ "$type" != application/x-roland-svd ]; then
    echo "xdg-mime query filetype $file: $type, not application/x-roland-svd" >&2
    exit 1
  fi
done
echo "install, desktop entry and MIME type: ok"
