#!/bin/bash
# Completes svd-tool command lines with the bash and fish completions (and
# loads the zsh one) and compares the candidates with what they must be.
# Usage: check_completion.sh COMPLETIONS_DIR
set -eu
dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch a.svd B.SVD notes.txt
mkdir folder
failures=0

# bash: the command line as words, the last one being completed.
source "$dir/svd-tool.bash"
bash_case() {
    local expected=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _svd_tool || true
    local got=""
    ((${#COMPREPLY[@]} == 0)) || got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
    if [[ $got != "$expected" ]]; then
        echo "bash: [$*]: got '$got', expected '$expected'" >&2
        failures=$((failures + 1))
    fi
}
bash_case "diff dump info library list " svd-tool ""
bash_case "--help --version " svd-tool --
bash_case "live-sets registrations tones " svd-tool list ""
bash_case "B.SVD a.svd folder " svd-tool list tones ""
bash_case "B.SVD a.svd folder " svd-tool list --mode all tones ""
bash_case "all in-use not-in-use selected " svd-tool list tones a.svd --mode ""
bash_case "not-in-use " svd-tool list tones a.svd --mode = n
bash_case "orderNr partial1Name partial2Name partial3Name toneName " svd-tool list tones a.svd --sort ""
bash_case "orderNr,-layer1Name orderNr,-layer2Name orderNr,-layer3Name orderNr,-layer4Name orderNr,-liveName " \
    svd-tool list live-sets a.svd --sort orderNr,-l
bash_case "--csv " svd-tool list tones a.svd --cs
bash_case "B.SVD a.svd folder " svd-tool diff a.svd ""
bash_case "" svd-tool diff a.svd B.SVD ""
bash_case "add list remove scan search " svd-tool library ""
bash_case "folder " svd-tool library scan ""
bash_case "B.SVD a.svd folder " svd-tool library --db lib.db add ""
bash_case "live-sets registrations tones " svd-tool library search --kind ""
bash_case "" svd-tool list tones a.svd --name ""
# With no backup in sight, any file.
(cd folder && touch plain.txt && bash_case "plain.txt " svd-tool info "") || failures=$((failures + 1))

if command -v fish >/dev/null; then
    fish_case() {
        local expected=$1 line=$2 got
        got=$(fish --no-config -c "source '$dir/svd-tool.fish'; complete -C '$line'" | cut -f1 | sort | tr '\n' ' ')
        if [[ $got != "$expected" ]]; then
            echo "fish: [$line]: got '$got', expected '$expected'" >&2
            failures=$((failures + 1))
        fi
    }
    fish_case "diff dump info library list " "svd-tool "
    fish_case "live-sets registrations tones " "svd-tool list "
    fish_case "B.SVD a.svd folder/ " "svd-tool list tones "
    fish_case "all in-use not-in-use selected " "svd-tool list tones a.svd --mode "
    fish_case "--sort=orderNr,-toneName " "svd-tool list tones a.svd --sort=orderNr,-t"
    fish_case "add list remove scan search " "svd-tool library "
    fish_case "B.SVD a.svd folder/ " "svd-tool diff a.svd "
else
    echo "fish not installed: its completion is not checked"
fi

if command -v zsh >/dev/null; then
    got=$(zsh -f -c "fpath=('$dir' \$fpath); autoload -Uz compinit; compinit -u -d '$work/zcompdump'; print -r -- \${_comps[svd-tool]}")
    if [[ $got != _svd-tool ]]; then
        echo "zsh: svd-tool's completion is not registered (got '$got')" >&2
        failures=$((failures + 1))
    fi
else
    echo "zsh not installed: its completion is not checked"
fi

if ((failures)); then
    echo "$failures completion cases failed" >&2
    exit 1
fi
echo "svd-tool completion: ok"
