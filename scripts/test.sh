#!/bin/sh
# Installs what is needed, builds, and runs every test: once as a normal
# build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSVD_BUILD_TESTS=ON -DSVD_BUILD_BENCH=ON -DSVD_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSVD_BUILD_TESTS=ON -DSVD_BUILD_BENCH=OFF \
  -DSVD_SANITIZE=address,undefined -DSVD_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
echo "All tests passed (normal and sanitizer builds)."
