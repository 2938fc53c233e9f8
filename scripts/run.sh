#!/bin/sh
# Installs what is needed, builds, and shows the bundled demo backup.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DSVD_BUILD_TESTS=OFF -DSVD_BUILD_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
demo=build/demo.svd
if [ -x build/src/svd-browser ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/src/svd-browser "$demo"
  fi
  echo "No display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)."
  echo "Run this from a desktop session, or under Xvfb: xvfb-run build/src/svd-browser $demo"
  echo
fi
echo "The demo backup, as svd-tool sees it:"
echo
build/src/svd-tool info "$demo"
echo
echo "Every record with its links: build/src/svd-tool dump --json $demo"
if [ ! -x build/src/svd-browser ]; then
  echo "The desktop window (svd-browser) is not part of this build yet; svd-tool is the way in for now."
fi
