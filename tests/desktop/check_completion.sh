#!/bin/bash
# Completes svd-tool command lines in real bash, zsh and fish with the
# completion scripts the build wrote, and compares the candidates with what
# svd-tool itself accepts: its subcommands, the words of its enumerated
# options and arguments as its help lists them, its sort keys as its error
# message names them, and backups (*.svd in any case) and folders for files.
# Usage: check_completion.sh SVD_TOOL COMPLETIONS_DIR
set -eu
tool=$(realpath "$1")
dir=$(realpath "$2")
zsh_complete=$(realpath "$(dirname "$0")/zsh_complete.zsh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch a.svd B.SVD notes.txt
mkdir folder
failures=0
fail() {
    echo "$*" >&2
    failures=$((failures + 1))
}

# --- What svd-tool accepts, from svd-tool --------------------------------------

sorted() { tr ' ' '\n' | sed '/^$/d' | sort -u | tr '\n' ' '; }
# The subcommands a help text lists.
subcommands() { "$tool" "$@" --help | sed -n '/^Subcommands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p' | sorted; }
# The words an option or argument takes: "--mode TEXT:{all,in-use}" in the help.
words() {
    local name=$1
    shift
    "$tool" "$@" --help | sed -n "s/^  $name TEXT:{\([^}]*\)}.*/\1/p" | tr ',' ' ' | sorted
}
# The long options a help text lists.
long_options() { "$tool" "$@" --help | grep -o -- '--[a-z][a-z0-9-]*' | sorted; }
# The sort keys of a kind, as the error for an unknown one names them.
sort_keys() {
    "$tool" list "$1" a.svd --sort '?' 2>&1 | sed -n 's/.*(keys: \(.*\))$/\1/p' | tr -d ',' | sorted
}

commands=$(subcommands)
kinds=$(words KIND list)
list_modes=$(words --mode list)
search_modes=$(words --mode library search)
search_kinds=$(words --kind library search)
library_commands=$(subcommands library)
shells=$(words SHELL completion)
backups="B.SVD a.svd folder "
for set in commands kinds list_modes search_modes search_kinds library_commands shells; do
    [[ -n ${!set} ]] || fail "svd-tool's help names no $set"
done
[[ " $list_modes" == *" duplicates "* ]] || fail "list --mode takes no 'duplicates': $list_modes"
[[ " $search_modes" != *" selected "* ]] || fail "library search --mode takes 'selected': $search_modes"

# --- The shells ----------------------------------------------------------------

# bash: the line as words, the last one (maybe empty) being completed.
complete_bash() {
    bash --norc -c '
        source "$1"
        read -ra COMP_WORDS <<<"$2"
        [[ $2 == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMPREPLY=()
        _svd_tool || true
        ((${#COMPREPLY[@]} == 0)) || printf "%s\n" "${COMPREPLY[@]}"' bash "$dir/svd-tool.bash" "$1"
}
complete_fish() { fish --no-config -c "source '$dir/svd-tool.fish'; complete -C '$1'" | cut -f1; }
complete_zsh() { zsh -f "$zsh_complete" "$dir" "$1"; }

# Every shell offers `expected` for `line`; folders may end in '/'.
check() {
    local expected=$1 line=$2 shell got
    for shell in bash zsh fish; do
        got=$("complete_$shell" "$line" | sed 's|/$||' | sorted)
        [[ $got == "$expected" ]] || fail "$shell: [$line]: got '$got', expected '$expected'"
    done
}

check "$commands" "svd-tool "
check "--color --help --version " "svd-tool --"
check "always auto never " "svd-tool --color "
check "$kinds" "svd-tool list "
check "$backups" "svd-tool list tones "
check "$backups" "svd-tool list --mode all tones "
check "$list_modes" "svd-tool list tones a.svd --mode "
check "$search_modes" "svd-tool library search --mode "
check "$search_kinds" "svd-tool library search --kind "
for kind in $kinds; do
    keys=$(sort_keys "$kind")
    [[ -n $keys ]] || fail "svd-tool names no sort keys for $kind"
    check "$(for key in $keys; do echo "$key -$key"; done | sorted)" "svd-tool list $kind a.svd --sort "
done
check "$(for key in $(sort_keys live-sets); do [[ $key == l* ]] && echo "orderNr,-$key"; done | sorted)" \
    "svd-tool list live-sets a.svd --sort orderNr,-l"
check "$(long_options list)" "svd-tool list tones a.svd --"
check "$(long_options library search)" "svd-tool library search --"
check "$library_commands" "svd-tool library "
check "$backups" "svd-tool library add "
check "$backups" "svd-tool library remove folder "
check "$backups" "svd-tool diff a.svd "
check "$shells" "svd-tool completion "
check "" "svd-tool list tones a.svd --name "
# With no backup in sight, bash offers any file.
got=$(cd folder && touch plain.txt && complete_bash "svd-tool info " | sorted)
[[ $got == "plain.txt " ]] || fail "bash: [svd-tool info ] in a folder without backups: got '$got'"

if ((failures)); then
    echo "$failures completion cases failed" >&2
    exit 1
fi
echo "svd-tool completion in bash, zsh and fish: ok"
