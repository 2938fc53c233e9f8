#!/bin/sh
# Prints svd-tool's help followed by the help of each of its subcommands and
# of theirs (library add, ...), in the shape help2man makes a manual page of:
# a heading per subcommand, its usage, its description, then its arguments
# and options.
# Usage: svd-tool-help.sh SVD_TOOL --help
set -eu
tool=$1
subcommands() { "$tool" "$@" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'; }
print_help() {
  printf '\nsvd-tool %s:\n' "$*"
  "$tool" "$@" --help | awk '
    NR == 1 { description = $0; next }
    /^Usage: / { sub(/^Usage: /, ""); print "  " $0; print ""; print description; next }
    /^Subcommands:$/ { skip = 1; next }
    skip && /^$/ { skip = 0; next }
    skip { next }
    /^[A-Z][A-Za-z ]*:$/ { next }
    { print }'
}
"$tool" --help
for sub in $(subcommands); do
  print_help "$sub"
  for subsub in $(subcommands "$sub"); do
    print_help "$sub" "$subsub"
  done
done
