#!/bin/sh
# Runs two builds of svd-tool over the same backups and reports every output
# that differs: info, dump, list (every kind, mode, format and a few searches
# and sorts), diff (text and JSON) and the library's list and search.
#   bench/compare-outputs.sh OLD_SVD_TOOL NEW_SVD_TOOL MAKE_SVD_FILE [DIR]
# MAKE_SVD_FILE is the test writer (build/tests/support/make-svd-file). The
# backups: the demo, a full-size one, a copy of it cut at 3 MB, a JUPITER-50
# one, the changed demo and the duplicates fixture.
set -eu
old=$1 new=$2 make=$3
dir=${4:-$(mktemp -d)}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$dir/old" "$dir/new"
"$make" "$root/data/demo.json" "$dir/demo.svd"
"$make" "$root/data/demo-changed.json" "$dir/changed.svd"
"$make" "$root/data/duplicates.json" "$dir/duplicates.svd"
"$make" --full-size "$dir/full.svd"
head -c 3000000 "$dir/full.svd" >"$dir/cut.svd"
sed 's/"model": "JPTR"/"model": "JP50"/' "$root/data/demo.json" >"$dir/jp50.json"
"$make" "$dir/jp50.json" "$dir/jp50.svd"

files="demo changed duplicates full cut jp50"
commands=$dir/commands
: >"$commands"
for f in $files; do
  p=$dir/$f.svd
  echo "info $p" >>"$commands"
  echo "dump $p" >>"$commands"
  echo "dump --json $p" >>"$commands"
  for kind in registrations:regName live-sets:liveName tones:toneName; do
    name=${kind#*:}
    kind=${kind%%:*}
    for mode in all selected in-use not-in-use duplicates; do
      for format in "" --csv --json; do
        echo "list $kind $p --mode $mode --select 1,2,5 $format" >>"$commands"
      done
    done
    echo "list $kind $p --name a --sort=-$name --sort orderNr" >>"$commands"
    echo "list $kind $p --part1 a --part2 e --json" >>"$commands"
    echo "list $kind $p --select 1,2,3 --via-live-sets --json" >>"$commands"
  done
  echo "list tones $p --sort partial2Name --csv" >>"$commands"
  echo "list registrations $p --sort lowerName --sort=-soloName --csv" >>"$commands"
done
for a in demo full jp50 cut; do
  for b in changed full cut jp50; do
    echo "diff $dir/$a.svd $dir/$b.svd" >>"$commands"
    echo "diff --json $dir/$a.svd $dir/$b.svd" >>"$commands"
  done
done

differ=0
n=0
while read -r line; do
  n=$((n + 1))
  # shellcheck disable=SC2086
  "$old" $line >"$dir/old/$n.out" 2>"$dir/old/$n.err" && echo 0 >>"$dir/old/$n.out" || echo "status $?" >>"$dir/old/$n.out"
  # shellcheck disable=SC2086
  "$new" $line >"$dir/new/$n.out" 2>"$dir/new/$n.err" && echo 0 >>"$dir/new/$n.out" || echo "status $?" >>"$dir/new/$n.out"
  if ! cmp -s "$dir/old/$n.out" "$dir/new/$n.out" || ! cmp -s "$dir/old/$n.err" "$dir/new/$n.err"; then
    echo "differs: svd-tool $line"
    differ=$((differ + 1))
  fi
done <"$commands"

for side in old new; do
  tool=$old
  [ "$side" = new ] && tool=$new
  db=$dir/$side/library.sqlite
  "$tool" library add --db "$db" "$dir" >/dev/null 2>&1 || true
  for q in "" "--name a" "--kind tones --part saw" "--mode in-use --name pad" "--mode not-in-use"; do
    # shellcheck disable=SC2086
    "$tool" library search --db "$db" --json $q >>"$dir/$side/library.out" 2>&1 || true
    # shellcheck disable=SC2086
    "$tool" library search --db "$db" $q >>"$dir/$side/library.out" 2>&1 || true
  done
  "$tool" library list --db "$db" --json | sed "s#$dir/$side/##g" >>"$dir/$side/library.out" 2>&1 || true
done
n=$((n + 1))
if ! cmp -s "$dir/old/library.out" "$dir/new/library.out"; then
  echo "differs: svd-tool library search/list"
  differ=$((differ + 1))
fi
echo "$n outputs compared in $dir, $differ differ"
[ "$differ" -eq 0 ]
