# fish completion for svd-tool

set -l subcommands info dump list diff library
set -l kinds registrations live-sets tones
set -l modes all selected in-use not-in-use

# Backups (*.svd in any case) and folders.
function __svd_tool_files
    set -l token (commandline -ct)
    for candidate in $token*
        if test -d $candidate
            echo $candidate/
        else if string match -qi '*.svd' -- $candidate
            echo $candidate
        end
    end
end

# Sort keys of the list's kind, comma-separated, each maybe with a leading '-'.
function __svd_tool_sort_keys
    set -l keys orderNr
    set -l words (commandline -opc)
    if contains -- registrations $words
        set keys orderNr regName upperName lowerName soloName percName
    else if contains -- live-sets $words
        set keys orderNr liveName layer1Name layer2Name layer3Name layer4Name
    else if contains -- tones $words
        set keys orderNr toneName partial1Name partial2Name partial3Name
    end
    set -l token (commandline -ct | string replace -r '^--sort=' '')
    set -l done (string match -r '^.*,' -- $token; or echo '')
    for key in $keys -$keys
        echo $done$key
    end
end

function __svd_tool_library_needs_action
    set -l words (commandline -opc)
    contains -- library $words; and not contains -- add $words; and not contains -- scan $words
    and not contains -- remove $words; and not contains -- list $words; and not contains -- search $words
end

complete -c svd-tool -f
complete -c svd-tool -s h -l help -d 'Print the help and exit'
complete -c svd-tool -n "not __fish_seen_subcommand_from $subcommands" -l version -d 'Print the version and exit'
complete -c svd-tool -n "not __fish_seen_subcommand_from $subcommands" -a info -d 'Model, header offset and record counts'
complete -c svd-tool -n "not __fish_seen_subcommand_from $subcommands" -a dump -d 'Every decoded record with its links'
complete -c svd-tool -n "not __fish_seen_subcommand_from $subcommands" -a list -d 'One of the lists of a file'
complete -c svd-tool -n "not __fish_seen_subcommand_from $subcommands" -a diff -d 'Compare two backups'
complete -c svd-tool -n "not __fish_seen_subcommand_from $subcommands" -a library -d 'The library of backups'

complete -c svd-tool -n "__fish_seen_subcommand_from info dump diff" -a '(__svd_tool_files)'
complete -c svd-tool -n "__fish_seen_subcommand_from dump diff" -l json -d 'Print JSON'

complete -c svd-tool -n "__fish_seen_subcommand_from list; and not __fish_seen_subcommand_from $kinds" -a "$kinds"
complete -c svd-tool -n "__fish_seen_subcommand_from list; and __fish_seen_subcommand_from $kinds" -a '(__svd_tool_files)'
complete -c svd-tool -n "__fish_seen_subcommand_from list library" -l mode -x -a "$modes" -d 'Dependency filter'
complete -c svd-tool -n "__fish_seen_subcommand_from list" -l select -x -d 'Selected records: N[,N...]'
complete -c svd-tool -n "__fish_seen_subcommand_from list library" -l name -x -d 'Search the record names'
complete -c svd-tool -n "__fish_seen_subcommand_from list" -l part1 -x -d 'Search the upper part, layer 1 or partial 1'
complete -c svd-tool -n "__fish_seen_subcommand_from list" -l part2 -x -d 'Search the lower part, layer 2 or partial 2'
complete -c svd-tool -n "__fish_seen_subcommand_from list" -l part3 -x -d 'Search the solo part, layer 3 or partial 3'
complete -c svd-tool -n "__fish_seen_subcommand_from list" -l part4 -x -d 'Search the percussion part or layer 4'
complete -c svd-tool -n "__fish_seen_subcommand_from list" -l sort -x -a '(__svd_tool_sort_keys)' -d 'Sort keys'
complete -c svd-tool -n "__fish_seen_subcommand_from list" -l via-live-sets -d 'Tones: also the registrations of their live sets'
complete -c svd-tool -n "__fish_seen_subcommand_from list" -l csv -d 'Print CSV'
complete -c svd-tool -n "__fish_seen_subcommand_from list library" -l json -d 'Print JSON'

complete -c svd-tool -n __svd_tool_library_needs_action -a 'add scan remove list search'
complete -c svd-tool -n "__fish_seen_subcommand_from library; and __fish_seen_subcommand_from add remove" -a '(__svd_tool_files)'
complete -c svd-tool -n "__fish_seen_subcommand_from library; and __fish_seen_subcommand_from scan" -a '(__fish_complete_directories)'
complete -c svd-tool -n "__fish_seen_subcommand_from library" -l db -r -F -d 'The library database'
complete -c svd-tool -n "__fish_seen_subcommand_from library" -l kind -x -a "$kinds" -d 'Record kind'
complete -c svd-tool -n "__fish_seen_subcommand_from library" -l part -x -d 'Search the part names'
