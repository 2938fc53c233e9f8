#!/bin/sh
# Takes the README's screenshots: svd-browser on the demo backup, on a virtual
# X display (Xvfb): the registrations (docs/screenshot.png), then the tones
# with two of them selected and their users (docs/screenshot-tones.png).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
[ "$(id -u)" -eq 0 ] && sudo= || sudo=sudo
for tool in Xvfb:xvfb import:imagemagick xdotool:xdotool; do
  command -v "${tool%%:*}" >/dev/null || $sudo apt-get install -y -qq --no-install-recommends "${tool#*:}"
done
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target svd-browser demo_file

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
echo "Wrote docs/screenshot.png and docs/screenshot-tones.png"
