#!/bin/sh
# Prints svd-tool's help followed by the help of each of its subcommands, in
# the shape help2man makes a manual page of: a heading per subcommand, its
# usage, its description, then its arguments and options.
# Usage: svd-tool-help.sh SVD_TOOL --help
set -eu
tool=$1
"$tool" --help
for sub in $("$tool" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'); do
  printf '\nsvd-tool %s:\n' "$sub"
  "$tool" "$sub" --help | awk '
    NR == 1 { description = $0; next }
    /^Usage: / { sub(/^Usage: /, ""); print "  " $0; print ""; print description; next }
    /^[A-Z][A-Za-z ]*:$/ { next }
    { print }'
done
