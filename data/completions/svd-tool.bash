# bash completion for svd-tool                                -*- shell-script -*-

# Backups (*.svd in any case) and folders; any file when none match.
_svd_tool_files() {
    local IFS=$'\n' candidate
    local -a all=($(compgen -f -- "$cur"))
    COMPREPLY=()
    for candidate in "${all[@]}"; do
        if [[ -d $candidate || ${candidate,,} == *.svd ]]; then
            COMPREPLY+=("$candidate")
        fi
    done
    ((${#COMPREPLY[@]})) || COMPREPLY=("${all[@]}")
    compopt -o filenames 2>/dev/null || true
}

# Sort keys of the list's kind, comma-separated, each maybe with a leading '-'.
_svd_tool_sort_keys() {
    local kind=$1 keys
    case $kind in
        registrations) keys="orderNr regName upperName lowerName soloName percName" ;;
        live-sets) keys="orderNr liveName layer1Name layer2Name layer3Name layer4Name" ;;
        tones) keys="orderNr toneName partial1Name partial2Name partial3Name" ;;
        *) keys="orderNr" ;;
    esac
    local done=${cur%"${cur##*,}"} last=${cur##*,} sign="" key
    [[ $last == -* ]] && sign=-
    COMPREPLY=()
    for key in $keys; do
        [[ $sign$key == "$last"* ]] && COMPREPLY+=("$done$sign$key")
    done
    compopt -o nospace 2>/dev/null || true
}

_svd_tool() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local kinds="registrations live-sets tones" modes="all selected in-use not-in-use"
    # --option=value: bash splits at '='.
    if [[ $cur == = ]]; then
        cur=""
    elif [[ $prev == = ]]; then
        prev=${COMP_WORDS[COMP_CWORD-2]}
    fi

    # The words before the cursor that are not options or their values.
    local -a words=()
    local i word
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
            --mode | --select | --name | --part | --part[1-4] | --sort | --db | --kind)
                ((i++))
                [[ ${COMP_WORDS[i]} == = ]] && ((i++))
                ;;
            -* | =) ;;
            *) words+=("$word") ;;
        esac
    done
    local subcommand=${words[0]-}

    case $prev in
        --mode) COMPREPLY=($(compgen -W "$modes" -- "$cur")); return ;;
        --kind) COMPREPLY=($(compgen -W "$kinds" -- "$cur")); return ;;
        --sort) _svd_tool_sort_keys "${words[1]-}"; return ;;
        --db) _svd_tool_files; return ;;
        --select | --name | --part | --part[1-4]) return ;;
    esac

    local options
    case $subcommand in
        "")
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W "--help --version" -- "$cur"))
            else
                COMPREPLY=($(compgen -W "info dump list diff library" -- "$cur"))
            fi
            return
            ;;
        info) options="--help" ;;
        dump | diff) options="--json --help" ;;
        list) options="--mode --select --name --part1 --part2 --part3 --part4 --sort --via-live-sets --csv --json --help" ;;
        library) options="--db --json --kind --name --part --mode --help" ;;
        *) return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    case $subcommand in
        list)
            if ((${#words[@]} == 1)); then
                COMPREPLY=($(compgen -W "$kinds" -- "$cur"))
            elif ((${#words[@]} == 2)); then
                _svd_tool_files
            fi
            ;;
        library)
            if ((${#words[@]} == 1)); then
                COMPREPLY=($(compgen -W "add scan remove list search" -- "$cur"))
            else
                case ${words[1]-} in
                    add | remove) _svd_tool_files ;;
                    scan) COMPREPLY=($(compgen -d -- "$cur")); compopt -o filenames 2>/dev/null || true ;;
                esac
            fi
            ;;
        info | dump) ((${#words[@]} == 1)) && _svd_tool_files ;;
        diff) ((${#words[@]} <= 2)) && _svd_tool_files ;;
    esac
}
complete -F _svd_tool svd-tool
