#!/bin/sh
# Takes the README's screenshots: svd-browser on the demo backup, on a virtual
# X display (Xvfb): the registrations (docs/screenshot.png), then the tones
# with two of them selected and their users (docs/screenshot-tones.png); then
# a backup with identical tones in mode "Duplicates" (docs/screenshot-duplicates.png)
# and the first page of that list printed to PDF (docs/print-page.png); and
# the compare of the demo backup with a changed copy (docs/screenshot-compare.png);
# then the library window (scripts/screenshot-library.sh).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
[ "$(id -u)" -eq 0 ] && sudo= || sudo=sudo
for tool in Xvfb:xvfb import:imagemagick xdotool:xdotool pdftoppm:poppler-utils; do
  command -v "${tool%%:*}" >/dev/null || $sudo apt-get install -y -qq --no-install-recommends "${tool#*:}"
done
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target svd-browser svd-tool demo_file make-svd-file

# Settings and recent files of their own, so that every run starts alike.
XDG_CONFIG_HOME=$(mktemp -d)
XDG_DATA_HOME=$(mktemp -d)
export XDG_CONFIG_HOME XDG_DATA_HOME

display=:97
Xvfb "$display" -screen 0 1240x760x24 -nolisten tcp &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb build/src/svd-browser build/demo.svd &
app=$!
sleep 3
mkdir -p docs
DISPLAY=$display import -window root -crop 1200x740+0+0 docs/screenshot.png
# The tones tab (Alt+3); the first and the third tone selected with the mouse.
DISPLAY=$display xdotool key alt+3
sleep 0.5
DISPLAY=$display xdotool mousemove 150 140 click 1
sleep 0.3
DISPLAY=$display xdotool mousemove 150 180 keydown ctrl click 1 keyup ctrl
sleep 0.5
DISPLAY=$display import -window root -crop 1200x740+0+0 docs/screenshot-tones.png
kill $app
build/tests/support/make-svd-file data/duplicates.json build/duplicates.svd
DISPLAY=$display QT_QPA_PLATFORM=xcb build/src/svd-browser build/duplicates.svd &
app=$!
sleep 3
# The Tones tab, then "Duplicates" (the last mode button), then the second row.
DISPLAY=$display xdotool mousemove 267 32 click 1
sleep 0.5
DISPLAY=$display xdotool mousemove 1063 65 click 1
sleep 0.5
DISPLAY=$display xdotool mousemove 150 158 click 1
sleep 0.5
DISPLAY=$display import -window root -crop 1200x740+0+0 docs/screenshot-duplicates.png
# File > Export as PDF…, into a temporary file.
pdf=$(mktemp -d)/duplicates.pdf
DISPLAY=$display xdotool mousemove 600 600 click 1
sleep 0.3
DISPLAY=$display xdotool key alt+f
sleep 0.6
DISPLAY=$display xdotool key d
sleep 1.2
DISPLAY=$display xdotool key ctrl+a type --delay 5 "$pdf"
sleep 0.3
DISPLAY=$display xdotool key Return
sleep 2
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$pdf" docs/print-page
kill $app
# The compare window: the demo backup against a changed copy, from the
# Window menu's Compare With.
build/tests/support/make-svd-file data/demo-changed.json build/demo-changed.svd
# The window opened last is active: the demo backup's, so it is A.
DISPLAY=$display QT_QPA_PLATFORM=xcb build/src/svd-browser build/demo-changed.svd build/demo.svd &
app=$!
sleep 3
DISPLAY=$display xdotool key alt+w
sleep 0.5
DISPLAY=$display xdotool key c
sleep 0.5
DISPLAY=$display xdotool key Return
sleep 1.5
# Its Live Sets tab.
DISPLAY=$display xdotool mousemove 182 50 click 1
sleep 0.5
DISPLAY=$display import -window root -crop 1040x680+0+0 docs/screenshot-compare.png
kill $app
# The library window, from an archive of its own.
SCREENSHOT_DISPLAY=:96 scripts/screenshot-library.sh
echo "Wrote docs/screenshot.png, docs/screenshot-tones.png, docs/screenshot-duplicates.png, docs/print-page.png,"
echo "docs/screenshot-compare.png, docs/screenshot-library.png and docs/screenshot-library-backups.png"
