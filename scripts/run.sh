#!/bin/sh
# Installs what is needed, builds, and opens svd-browser on the bundled demo backup.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target svd-browser svd-tool demo_file
demo=build/demo.svd
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/src/svd-browser "$demo"
fi
echo "svd-browser needs a display, and this session has none (neither DISPLAY nor WAYLAND_DISPLAY is set)."
echo "Run it from a desktop session:  build/src/svd-browser $demo"
echo "or see it on a virtual display: scripts/screenshot.sh (writes docs/screenshot.png)."
echo
echo "Meanwhile, the demo backup as svd-tool sees it:"
echo
build/src/svd-tool info "$demo"
echo
echo "Its registrations:"
build/src/svd-tool list registrations "$demo"
