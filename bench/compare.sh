#!/bin/sh
# Whole-process comparison on generated backups: the median wall time of
# `svd-tool info` against `cat` (85 MB file) and against `svd-tool --help`
# (full-size file), of `dump --json` against `info`, and the peak memory of
# each command (/usr/bin/time -v), `list` in its three output forms included.
#
# Usage: bench/compare.sh [BUILD_DIR] [RUNS] [OTHER_SVD_TOOL]
#   BUILD_DIR       where svd-tool and the file writers were built (build)
#   RUNS            runs per command; the median is shown (11)
#   OTHER_SVD_TOOL  a second svd-tool (say an older build) timed the same way,
#                   interleaved with this one, for a side-by-side comparison
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-11}
other=${3:-}
tool=$build/src/svd-tool
for program in "$tool" "$build/tests/support/make-svd-file" "$build/bench/make-large-svd-file"; do
  [ -x "$program" ] || { echo "compare.sh: $program is missing; build it first" >&2; exit 1; }
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$build/tests/support/make-svd-file" --full-size "$dir/full.svd"
"$build/bench/make-large-svd-file" "$dir/large.svd" 16
cat "$dir/full.svd" "$dir/large.svd" >/dev/null  # warm the page cache
echo "full-size file: $(stat -c %s "$dir/full.svd") bytes; large file: $(stat -c %s "$dir/large.svd") bytes"
echo "median of $runs runs, output to /dev/null; peak memory is the maximum resident set size"

python3 - "$runs" "$tool" "$other" "$dir" <<'PYTHON'
import os, subprocess, statistics, sys, time
runs, tool, other, folder = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
full, large = folder + "/full.svd", folder + "/large.svd"

def timed(command):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start

def peak_kib(command):
    result = subprocess.run(["/usr/bin/time", "-v"] + command, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True, check=True)
    for line in result.stderr.splitlines():
        if "Maximum resident set size" in line:
            return int(line.split(":")[1])

tools = [("this", tool)] + ([("other", other)] if other else [])
commands = [("cat large", ["cat", large], False)]
for name, program in tools:
    commands += [
        (name + ": info large", [program, "info", large], True),
        (name + ": dump large", [program, "dump", "--json", large], True),
        (name + ": list json large", [program, "list", "tones", large, "--json"], True),
        (name + ": list csv large", [program, "list", "registrations", large, "--csv"], True),
        (name + ": list table large", [program, "list", "live-sets", large], True),
        (name + ": --help", [program, "--help"], True),
        (name + ": info full", [program, "info", full], True),
        (name + ": dump full", [program, "dump", "--json", full], True),
    ]
times = {label: [] for label, _, _ in commands}
for _ in range(runs):  # interleaved, so that load from elsewhere hits every command alike
    for label, command, _ in commands:
        times[label].append(timed(command))
median = {label: statistics.median(values) for label, values in times.items()}
peak = {label: peak_kib(command) / 1024 for label, command, _ in commands}
print(f"{'command':<26}{'median ms':>10}{'peak MiB':>10}")
for label, command, _ in commands:
    print(f"{label:<26}{median[label] * 1000:>10.1f}{peak[label]:>10.1f}")
print()
limit = 2 * os.path.getsize(large) / 2**20 + 20
for name, _ in tools:
    for what in ("info", "dump", "list json", "list csv", "list table"):
        label = f"{name}: {what} large"
        print(f"{label}: peak {peak[label]:.1f} MiB, twice the file + 20 MiB = {limit:.1f} MiB")
print()
for name, _ in tools:
    print(f"{name}: info large / cat large = {median[name + ': info large'] / median['cat large']:.2f}  (target 4)")
    print(f"{name}: info full / --help     = {median[name + ': info full'] / median[name + ': --help']:.2f}  (target 1.3)")
    print(f"{name}: dump full / info full  = {median[name + ': dump full'] / median[name + ': info full']:.2f}  (target 3)")
PYTHON
