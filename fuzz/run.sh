#!/bin/sh
# Builds a fuzz target with clang and runs it for a bounded time.
# Usage: fuzz/run.sh [SECONDS] [file|diff]   (default 600 seconds, the decoder)
#   file: the decoder on one backup; diff: the comparison of two backups and
#   diff's text and JSON writers.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
target=${2:-file}
case "$target" in
  file|diff) ;;
  *) echo "usage: fuzz/run.sh [SECONDS] [file|diff]" >&2; exit 2 ;;
esac
scripts/install-deps.sh
if ! command -v clang++ >/dev/null || ! dpkg-query -W libclang-rt-14-dev >/dev/null 2>&1; then
  [ "$(id -u)" -eq 0 ] && sudo= || sudo=sudo
  $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSVD_BUILD_FUZZ=ON \
  -DSVD_BUILD_TESTS=OFF -DSVD_BUILD_BENCH=OFF -DSVD_SANITIZE=address,undefined >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "svd_fuzz_$target" make-svd-file

# Seeds: the demo file and small hand-made files, all built by the writer.
mkdir -p fuzz/seed-files fuzz/findings
build-fuzz/tests/support/make-svd-file data/demo.json fuzz/seed-files/demo.svd
build-fuzz/tests/support/make-svd-file data/demo-changed.json fuzz/seed-files/demo-changed.svd
for description in fuzz/seeds/*.json; do
  build-fuzz/tests/support/make-svd-file "$description" "fuzz/seed-files/$(basename "$description" .json).svd"
done

# The four bytes of a little-endian 32-bit length.
length() {
  n=$(wc -c <"$1")
  for shift in 0 8 16 24; do
    printf "\\$(printf %03o $(((n >> shift) & 255)))"
  done
}

corpus=fuzz/corpus
max_len=16384
if [ "$target" = diff ]; then
  # Every pair of seeds: the earlier file's length, the earlier file, the later one.
  corpus=fuzz/corpus-diff
  max_len=32768
  mkdir -p "$corpus"
  for a in fuzz/seed-files/*.svd; do
    for b in fuzz/seed-files/*.svd; do
      { length "$a"; cat "$a" "$b"; } >"$corpus/$(basename "$a" .svd)-$(basename "$b" .svd)"
    done
  done
else
  mkdir -p "$corpus"
  cp fuzz/seed-files/*.svd "$corpus/"
fi
build-fuzz/fuzz/"svd_fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" -artifact_prefix=fuzz/findings/ \
  -print_final_stats=1 "$corpus"
