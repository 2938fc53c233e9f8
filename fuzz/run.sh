#!/bin/sh
# Builds the decoder's fuzz target with clang and runs it for a bounded time.
# Usage: fuzz/run.sh [SECONDS]   (default 600)
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
scripts/install-deps.sh
if ! command -v clang++ >/dev/null || ! dpkg-query -W libclang-rt-14-dev >/dev/null 2>&1; then
  [ "$(id -u)" -eq 0 ] && sudo= || sudo=sudo
  $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSVD_BUILD_FUZZ=ON \
  -DSVD_BUILD_TESTS=OFF -DSVD_BUILD_BENCH=OFF -DSVD_SANITIZE=address,undefined >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target svd_fuzz_file make-svd-file

# Seeds: the demo file and small hand-made files, all built by the writer.
mkdir -p fuzz/corpus fuzz/findings
build-fuzz/tests/support/make-svd-file data/demo.json fuzz/corpus/demo.svd
for description in fuzz/seeds/*.json; do
  build-fuzz/tests/support/make-svd-file "$description" "fuzz/corpus/$(basename "$description" .json).svd"
done
build-fuzz/fuzz/svd_fuzz_file -max_total_time="$seconds" -max_len=16384 -artifact_prefix=fuzz/findings/ \
  -print_final_stats=1 fuzz/corpus
