/*
 * Flattens the CLI11 command tree into a list of commands with their options and arguments, and
 * prints a bash, zsh or fish script from that list. What a value completes to is looked up by the
 * address of its CLI11 option, so it has to be registered before the tree is walked. The bash and
 * fish scripts replay the words typed so far to find the command and count its arguments, then
 * choose what to offer; the zsh script leaves that work to _arguments.
 */
#include "cli/Completion.h"

#include <memory>

namespace cli {

// The option's address is the key; setting the same option again replaces its earlier completion.
void Completions::set(const CLI::Option* option, ValueCompletion completion) {
    completions_[option] = std::move(completion);
}

// The pointer leads into the map, whose entries do not move when others are added, so it holds as
// long as this object does. Null means free text.
const ValueCompletion* Completions::find(const CLI::Option* option) const {
    const auto found = completions_.find(option);
    return found == completions_.end() ? nullptr : &found->second;
}

// The same words go to the completion and to the IsMember check, so what is offered and what is
// accepted cannot drift apart.
CLI::Option* oneOf(CLI::Option* option, const std::vector<std::string>& words, Completions& completions) {
    ValueCompletion completion;
    completion.words = words;
    completions.set(option, std::move(completion));
    return option->check(CLI::IsMember(words));
}

// Registers a completion only: unlike oneOf it adds no check, so the value is not restricted here.
CLI::Option* backups(CLI::Option* option, Completions& completions) {
    ValueCompletion completion;
    completion.type = ValueCompletion::Type::backups;
    completions.set(option, std::move(completion));
    return option;
}

std::string wordsText(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The first word is tested before the last, so a single word gets no " or ". Three words
        // give "bash, zsh or fish", two give "a or b", none the empty string.
        text += i == 0 ? "" : i + 1 == words.size() ? " or " : ", ";
        text += words[i];
    }
    return text;
}

namespace {

// The command line as the scripts see it: every command (the top one has
// the empty path), its options and its arguments.
struct Option {
    // Short names come first and long ones after, as collect adds them. Code that takes
    // names.back().substr(2) counts on the last one being a long name.
    std::vector<std::string> names;  // "-h", "--help"
    std::string description;
    bool takesValue = false;
    bool endsLine = false;  // --help, --version: nothing follows
    // Long names only, and read by the zsh script alone.
    std::vector<std::string> excludes;
    // Points into the Completions given to writeCompletion; null for free text.
    const ValueCompletion* value = nullptr;
};

struct Argument {
    std::string name;
    std::string description;
    bool many = false;
    const ValueCompletion* value = nullptr;
};

struct Command {
    std::string path;  // "library add"
    std::string name;
    std::string description;
    std::vector<Option> options;
    std::vector<Argument> arguments;
    // Not owned: the commands belong to the Commands list, which must outlive these pointers.
    std::vector<const Command*> subcommands;
};

// Every command, parents before their subcommands.
using Commands = std::vector<std::unique_ptr<Command>>;

// Adds `app` and then, depth first, everything below it to `commands`, and returns the new entry
// so that the caller can link it as a subcommand.
Command* collect(const CLI::App& app, const std::string& path, const Completions& completions, Commands& commands) {
    auto command = std::make_unique<Command>();
    command->path = path;
    command->name = app.get_name();
    command->description = app.get_description();
    for (const CLI::Option* option : app.get_options()) {
        // Whatever has a positional name is listed as an argument only, even if it has option
        // names too.
        if (option->get_positional()) {
            command->arguments.push_back({option->get_name(), option->get_description(),
                                          option->get_items_expected_max() > 1, completions.find(option)});
            continue;
        }
        Option each;
        each.description = option->get_description();
        // A plain flag expects no values, so its maximum is 0.
        each.takesValue = option->get_expected_max() > 0;
        each.endsLine = option == app.get_help_ptr() || option == app.get_version_ptr();
        each.value = completions.find(option);
        for (const std::string& name : option->get_snames()) each.names.push_back("-" + name);
        for (const std::string& name : option->get_lnames()) each.names.push_back("--" + name);
        for (const CLI::Option* other : option->get_excludes()) {
            for (const std::string& name : other->get_lnames()) each.excludes.push_back("--" + name);
        }
        command->options.push_back(std::move(each));
    }
    // Stored before the recursion, which puts parents ahead of their subcommands. The vector may
    // grow meanwhile, but that moves only the unique_ptrs, so `self` stays valid.
    Command* self = commands.emplace_back(std::move(command)).get();
    // The empty filter asks for all defined subcommands; the overload without a parameter would
    // give only those parsed from the current command line.
    for (const CLI::App* sub : app.get_subcommands({})) {
        self->subcommands.push_back(
            collect(*sub, path.empty() ? sub->get_name() : path + ' ' + sub->get_name(), completions, commands));
    }
    return self;
}

std::string join(const std::vector<std::string>& words, std::string_view separator = " ") {
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty()) text += separator;
        text += word;
    }
    return text;
}

// Every word of `value`: its words and the words of each key, once each.
std::vector<std::string> allWords(const ValueCompletion& value) {
    // Keeps the order of first appearance: words {name} with keyed lists {name, date} and {date,
    // size} give name, date, size.
    std::vector<std::string> words = value.words;
    for (const auto& [key, keyed] : value.wordsByKey) {
        for (const std::string& word : keyed) {
            if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
        }
    }
    return words;
}

// A name for the shell functions of a command's option: "list_sort".
std::string functionName(const Command& command, const Option& option) {
    // Needs a long name last, whose "--" is cut off: "library add" with "--sort-by" gives
    // "library_add_sort_by". Spaces and hyphens both become underscores.
    std::string name = command.path + ' ' + option.names.back().substr(2);
    for (char& c : name) {
        if (c == ' ' || c == '-') c = '_';
    }
    return name;
}

// True where the words can't be a fixed list in the zsh or fish script but need a function that
// looks at the line: for comma-separated keys, or words that depend on an argument. The bash
// script handles both within its case arms.
bool needsFunction(const ValueCompletion* value) {
    return value != nullptr && value->type == ValueCompletion::Type::words &&
           (value->keyList || !value->wordsByKey.empty());
}

// Single-quoted for a POSIX shell.
std::string shellQuoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'') {
            // Nothing can be escaped inside POSIX single quotes, so the quote is closed, an
            // escaped one added and the quoting reopened: it's becomes 'it'\''s'.
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

// --- bash --------------------------------------------------------------------

void writeBash(const Commands& commands, std::ostream& out) {
    // The raw strings are the fixed parts of one script, and each ends inside a `case` that the
    // code after it fills with arms, so the order of the sections matters. In the key list helper,
    // a current word of "name,-da" splits into done="name," and last="-da", and the key date is
    // offered as "name,-date".
    out << R"(# bash completion for svd-tool                                -*- shell-script -*-
# Written by `svd-tool completion bash`.

# Backups (*.svd in any case) and folders; any file when none match.
_svd_tool_backups() {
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

_svd_tool_files() {
    local IFS=$'\n'
    COMPREPLY=($(compgen -f -- "$cur"))
    compopt -o filenames 2>/dev/null || true
}

_svd_tool_words() {
    local IFS=$' \t\n'
    COMPREPLY=($(compgen -W "$1" -- "$cur"))
}

# KEY[,KEY...] of the words in $1, each maybe with a leading '-'.
_svd_tool_key_list() {
    local done=${cur%"${cur##*,}"} last=${cur##*,} key
    COMPREPLY=()
    for key in $1; do
        [[ $key == "$last"* ]] && COMPREPLY+=("$done$key")
        [[ -$key == "$last"* ]] && COMPREPLY+=("$done-$key")
    done
    compopt -o nospace 2>/dev/null || true
}

_svd_tool() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    # --option=value: bash splits at '='.
    if [[ $cur == = ]]; then
        cur=""
    elif [[ $prev == = ]]; then
        prev=${COMP_WORDS[COMP_CWORD-2]}
    fi

    # The command the words name ("library add"), and its arguments so far.
    local command="" i word words
    local -a arguments=()
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case "$command/$word" in
)";
    // Subcommands and options with a value, per command.
    for (const auto& command : commands) {
        // These arms move `command` down the tree: for "library add x", the word library matches
        // '/library', add matches 'library/add', and x is left as an argument. Once an argument
        // has been counted the test fails, and a word that happens to equal a subcommand's name
        // counts as an argument too.
        for (const Command* sub : command->subcommands) {
            out << "            " << shellQuoted(command->path + '/' + sub->name) << ")\n"
                << "                ((${#arguments[@]} == 0)) && command=" << shellQuoted(sub->path) << " && continue\n"
                << "                ;;\n";
        }
    }
    // Options with a value, matched together with their command, so that the same name may take a
    // value in one command and none in another.
    std::vector<std::string> valued;
    for (const auto& command : commands) {
        for (const Option& option : command->options) {
            if (option.takesValue) {
                for (const std::string& name : option.names) valued.push_back(shellQuoted(command->path + '/' + name));
            }
        }
    }
    // An arm without a pattern would be a syntax error in the script. The arm steps over the value
    // so that it isn't counted as an argument: from "--sort" the index moves to the next word, and
    // once more if that is the "=" bash split off; the loop's own i++ then leaves the value
    // behind.
    if (!valued.empty()) {
        out << "            " << join(valued, " | ") << ")\n"
            << "                ((i++))\n"
            << "                [[ ${COMP_WORDS[i]-} == = ]] && ((i++))\n"
            << "                continue\n"
            << "                ;;\n";
    }
    out << R"(        esac
        case $word in
            -* | =) ;;
            *) arguments+=("$word") ;;
        esac
    done

    # The value of an option.
    case "$command/$prev" in
)";
    // Writes the body of an arm, for option values and arguments alike. It ends in `return`, so
    // the sections further down are not reached; free text gets the `return` alone and offers
    // nothing.
    const auto writeValue = [&out](const ValueCompletion* value, const std::string& indent) {
        if (value == nullptr) {
            out << indent << "return\n";
            return;
        }
        switch (value->type) {
        case ValueCompletion::Type::backups: out << indent << "_svd_tool_backups\n"; break;
        case ValueCompletion::Type::files: out << indent << "_svd_tool_files\n"; break;
        case ValueCompletion::Type::words:
            if (value->wordsByKey.empty()) {
                out << indent << "words=" << shellQuoted(join(value->words)) << '\n';
            } else {
                // Starts from all the words and narrows them at the first argument that is a key.
                // With a → x y and b → y z, a line without a key offers x y z, and one with b
                // offers y z.
                out << indent << "words=" << shellQuoted(join(allWords(*value))) << '\n'
                    << indent << "for word in \"${arguments[@]}\"; do\n"
                    << indent << "    case $word in\n";
                for (const auto& [key, words] : value->wordsByKey) {
                    out << indent << "        " << shellQuoted(key) << ") words=" << shellQuoted(join(words)) << "; break ;;\n";
                }
                out << indent << "    esac\n" << indent << "done\n";
            }
            // "$words" stays quoted, since both helpers take the whole list as their first
            // parameter.
            out << indent << (value->keyList ? "_svd_tool_key_list" : "_svd_tool_words") << " \"$words\"\n";
            break;
        }
        out << indent << "return\n";
    };
    // One arm per option, with its names as alternatives, such as 'list/-s' | 'list/--sort'. This
    // case stands before the test for a leading '-', so a descending key like "-name" after its
    // option completes as a value and not as an option name.
    for (const auto& command : commands) {
        for (const Option& option : command->options) {
            if (!option.takesValue) continue;
            std::vector<std::string> patterns;
            for (const std::string& name : option.names) patterns.push_back(shellQuoted(command->path + '/' + name));
            out << "        " << join(patterns, " | ") << ")\n";
            writeValue(option.value, "            ");
            out << "            ;;\n";
        }
    }
    out << R"(    esac

    # Options.
    if [[ $cur == -* ]]; then
        case $command in
)";
    for (const auto& command : commands) {
        std::vector<std::string> names;
        for (const Option& option : command->options) names.insert(names.end(), option.names.begin(), option.names.end());
        out << "            " << shellQuoted(command->path) << ") _svd_tool_words " << shellQuoted(join(names)) << " ;;\n";
    }
    out << R"(        esac
        return
    fi

    # Subcommands and arguments, by position.
    case "$command/${#arguments[@]}" in
)";
    for (const auto& command : commands) {
        // A command with subcommands offers their names while it has no argument yet; arguments of
        // its own are not completed.
        if (!command->subcommands.empty()) {
            std::vector<std::string> names;
            for (const Command* sub : command->subcommands) names.push_back(sub->name);
            out << "        " << shellQuoted(command->path + "/0") << ")\n"
                << "            _svd_tool_words " << shellQuoted(join(names)) << "\n"
                << "            ;;\n";
            continue;
        }
        // The arms follow the argument order because `case` takes the first match: with a single
        // argument and then a repeating one, '/0' takes the first position and the open pattern
        // the rest. The star is written outside the quotes, as inside them it would match only a
        // literal "*".
        for (std::size_t i = 0; i < command->arguments.size(); ++i) {
            const Argument& argument = command->arguments[i];
            // A last argument that repeats takes every later position.
            out << "        " << shellQuoted(command->path + '/' + (argument.many ? "" : std::to_string(i)))
                << (argument.many ? "*" : "") << ")\n";
            writeValue(argument.value, "            ");
            out << "            ;;\n";
        }
    }
    out << R"(    esac
}
complete -F _svd_tool svd-tool
)";
}

// --- zsh ---------------------------------------------------------------------

// For an _arguments option description or a _describe item: ':', '[' and ']' escaped.
std::string zshEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // The backslash is escaped as well, or one in the text would swallow the character after
        // it. "a: [b]" becomes "a\: \[b\]".
        if (c == ':' || c == '[' || c == ']' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string zshFunction(const Command& command) {
    std::string name = "_svd-tool";
    // The space put before a non-empty path turns into the separating underscore: "library add"
    // gives "_svd-tool_library_add", the empty path "_svd-tool". Hyphens stay, unlike in
    // functionName.
    for (const char c : (command.path.empty() ? "" : " ") + command.path) name += c == ' ' ? '_' : c;
    return name;
}

// The action that completes an option's value in _arguments.
std::string zshAction(const Command& command, const Option* option, const ValueCompletion* value) {
    // To _arguments, a single space as the action means that a value belongs here but there are no
    // matches to list.
    if (value == nullptr) return " ";
    switch (value->type) {
    case ValueCompletion::Type::backups: return "_svd-tool_backups";
    case ValueCompletion::Type::files: return "_files";
    case ValueCompletion::Type::words: break;
    }
    // `option` is null for an argument. Functions are written for options only, so an argument's
    // words go inline in any case.
    if (option != nullptr && needsFunction(value)) return "_svd-tool_" + functionName(command, *option);
    return "(" + join(value->words) + ")";
}

// Writes the helper functions first, then one function per command that describes its options and
// arguments to _arguments. The function of a command with subcommands calls the one of the
// subcommand typed.
void writeZsh(const Commands& commands, std::ostream& out) {
    out << R"(#compdef svd-tool
# zsh completion for svd-tool, written by `svd-tool completion zsh`.

# Backups (*.svd in any case) and folders.
(( $+functions[_svd-tool_backups] )) ||
_svd-tool_backups() {
  _files -g '*.(#i)svd(-.)'
}
)";
    for (const auto& command : commands) {
        for (const Option& option : command->options) {
            if (!needsFunction(option.value)) continue;
            const ValueCompletion& value = *option.value;
            out << "\n_svd-tool_" << functionName(*command, option) << "() {\n"
                << "  local -a keys=(" << join(allWords(value)) << ")\n";
            if (!value.wordsByKey.empty()) {
                std::vector<std::string> keys;
                for (const auto& [key, words] : value.wordsByKey) keys.push_back(key);
                // The (r) subscript gives the first word of the line that is one of the keys, or
                // nothing, in which case no arm matches and `keys` keeps all the words.
                out << "  case ${words[(r)(" << join(keys, "|") << ")]} in\n";
                for (const auto& [key, words] : value.wordsByKey) {
                    out << "    " << key << ") keys=(" << join(words) << ") ;;\n";
                }
                out << "  esac\n";
            }
            if (value.keyList) {
                // ${^keys} puts the '-' before each element and not just the first, so keys=(name
                // date) offers name, date, -name and -date. _sequence repeats this after each
                // comma.
                out << "  _sequence -s , compadd - $keys -${^keys}\n";
            } else {
                out << "  compadd - $keys\n";
            }
            out << "}\n";
        }
    }
    for (const auto& command : commands) {
        out << '\n' << zshFunction(*command) << "() {\n";
        const bool hasSubcommands = !command->subcommands.empty();
        if (hasSubcommands) {
            // _arguments -C and the "->" actions set these variables, so they are made local to
            // the function. `ret` stays 1 until something has been completed.
            out << "  local curcontext=$curcontext state state_descr line ret=1\n"
                << "  local -A opt_args\n";
        }
        out << "  _arguments" << (hasSubcommands ? " -C" : "");
        for (const Option& option : command->options) {
            out << " \\\n    ";
            std::vector<std::string> excluded = option.excludes;
            // In an exclusion list "-" stands for all other options and "*" for the remaining
            // arguments, so nothing more is offered after --help. This replaces the option's own
            // exclusions.
            if (option.endsLine) excluded = {"-", "*"};
            const std::string prefix = excluded.empty() ? "" : "(" + join(excluded) + ")";
            const std::string description = "[" + zshEscaped(option.description) + "]";
            std::string value;
            if (option.takesValue) {
                // The long name without its dashes serves as the message shown for the value.
                value = ":" + zshEscaped(option.names.back().substr(2)) + ":" +
                        zshAction(*command, &option, option.value);
            }
            // Several names go in braces outside the quotes, which the shell expands to one
            // specification per name: '(…)'{-s,--sort}'=[…]'. Braces around a single name would
            // not expand but stay in the text, hence the separate branch. The "=" allows the value
            // both after an equals sign and as the next word.
            if (option.names.size() == 1) {
                out << shellQuoted(prefix + option.names[0] + (option.takesValue ? "=" : "") + description + value);
            } else {
                out << shellQuoted(prefix) << "{" << join(option.names, ",") << "}"
                    << shellQuoted((option.takesValue ? "=" : "") + description + value);
            }
        }
        if (hasSubcommands) {
            // The first argument sets the state "command". The double colon in '*::' cuts `words`
            // down to the arguments, so $words[1] below is the subcommand's name, and its function
            // sees a line that starts with itself.
            out << " \\\n    '1: :->command' \\\n    '*:: :->argument' && ret=0\n"
                << "  case $state in\n"
                << "    command)\n"
                << "      local -a commands=(\n";
            for (const Command* sub : command->subcommands) {
                // _describe splits each item at its first unescaped colon, so both parts are
                // escaped and only the colon between them is left bare.
                out << "        " << shellQuoted(zshEscaped(sub->name) + ":" + zshEscaped(sub->description)) << '\n';
            }
            out << "      )\n"
                << "      _describe -t commands " << shellQuoted(command->path.empty() ? "svd-tool command" : "svd-tool " + command->path + " command") << " commands && ret=0\n"
                << "      ;;\n"
                << "    argument)\n"
                << "      curcontext=${curcontext%:*:*}:svd-tool-$words[1]:\n"
                << "      case $words[1] in\n";
            for (const Command* sub : command->subcommands) {
                out << "        " << sub->name << ") " << zshFunction(*sub) << " && ret=0 ;;\n";
            }
            out << "      esac\n"
                << "      ;;\n"
                << "  esac\n"
                << "  return ret\n";
        } else {
            for (std::size_t i = 0; i < command->arguments.size(); ++i) {
                const Argument& argument = command->arguments[i];
                // _arguments counts positions from 1, while the bash and fish scripts count from
                // 0; "*" stands for all the remaining ones.
                out << " \\\n    "
                    << shellQuoted((argument.many ? "*" : std::to_string(i + 1)) + ":" + zshEscaped(argument.name) + ":" +
                              zshAction(*command, nullptr, argument.value));
            }
            out << '\n';
        }
        out << "}\n";
    }
    // zsh runs an autoloaded completion file on first use. Defining the functions would complete
    // nothing that time, so the last line calls the top one.
    out << "\n_svd-tool \"$@\"\n";
}

// --- fish --------------------------------------------------------------------

// Single-quoted for fish: '\' and '\'' escaped.
std::string fishQuoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

// Writes the functions that read the line first, then `complete` rules whose conditions call them.
// For "svd-tool library add x" the state is "/library add" and 1, and __svd_tool_at compares a
// rule's command and count with it.
void writeFish(const Commands& commands, std::ostream& out) {
    out << R"(# fish completion for svd-tool, written by `svd-tool completion fish`.

# The command the line names ("library add"; empty at the top) on the first
# line, how many arguments it has so far on the second.
function __svd_tool_state
    set -l command ''
    set -l arguments 0
    set -l skip 0
    for word in (commandline -opc)[2..-1]
        if test $skip = 1
            set skip 0
            continue
        end
        switch "$command/$word"
)";
    for (const auto& command : commands) {
        for (const Command* sub : command->subcommands) {
            // With no argument counted yet the word becomes part of the command. Otherwise it
            // drops out of the switch to the line after it, which counts it as an argument.
            out << "            case " << fishQuoted(command->path + '/' + sub->name) << "\n"
                << "                if test $arguments = 0\n"
                << "                    set command " << fishQuoted(sub->path) << "\n"
                << "                    continue\n"
                << "                end\n";
        }
    }
    std::vector<std::string> valued;
    for (const auto& command : commands) {
        for (const Option& option : command->options) {
            if (option.takesValue) {
                for (const std::string& name : option.names) valued.push_back(fishQuoted(command->path + '/' + name));
            }
        }
    }
    if (!valued.empty()) {
        // The value is the next word, skipped on the next round of the loop. A value joined as
        // "--sort=name" needs no skip: fish keeps it in one word, which matches no case here and
        // isn't counted because of its leading '-'.
        out << "            case " << join(valued) << "\n"
            << "                set skip 1\n"
            << "                continue\n";
    }
    out << R"(        end
        string match -q -- '-*' $word; or set arguments (math $arguments + 1)
    end
    printf '%s\n' "/$command" $arguments
end

# Whether the line is at COMMAND, with ARGUMENTS arguments so far if given
# ("N+": at least N).
function __svd_tool_at --argument-names command arguments
    set -l state (__svd_tool_state)
    test "$state[1]" = "/$command"; or return 1
    test -z "$arguments"; and return 0
    if string match -q -- '*+' $arguments
        test $state[2] -ge (string trim -r -c + -- $arguments)
    else
        test $state[2] = $arguments
    end
end

# Backups (*.svd in any case) and folders.
function __svd_tool_backups
    set -l token (commandline -ct)
    for candidate in $token*
        if test -d $candidate
            echo $candidate/
        else if string match -qi '*.svd' -- $candidate
            echo $candidate
        end
    end
end
)";
    for (const auto& command : commands) {
        for (const Option& option : command->options) {
            if (!needsFunction(option.value)) continue;
            const ValueCompletion& value = *option.value;
            out << "\nfunction __svd_tool_" << functionName(*command, option) << "\n"
                << "    set -l keys " << join(allWords(value)) << "\n";
            if (!value.wordsByKey.empty()) {
                out << "    set -l words (commandline -opc)\n";
                // Makes one if / else if chain with a single `end`. The first key in table order
                // that stands anywhere on the line decides; without one, `keys` keeps all the
                // words.
                bool first = true;
                for (const auto& [key, words] : value.wordsByKey) {
                    out << "    " << (first ? "if" : "else if") << " contains -- " << key << " $words\n"
                        << "        set keys " << join(words) << "\n";
                    first = false;
                }
                out << "    end\n";
            }
            if (value.keyList) {
                // Each candidate has to repeat the whole word typed so far. From "--sort=name,da"
                // the option part is removed and the match up to the last comma leaves "name,".
                // Without a comma, `echo ''` provides one empty string: joining a key to an empty
                // list would give nothing at all in fish.
                out << "    set -l token (commandline -ct | string replace -r '^--[^=]*=' '')\n"
                    << "    set -l done (string match -r '^.*,' -- $token; or echo '')\n"
                    << "    for key in $keys -$keys\n"
                    << "        echo $done$key\n"
                    << "    end\n";
            } else {
                out << "    printf '%s\\n' $keys\n";
            }
            out << "end\n";
        }
    }
    // Turns file names off for the command as a whole; the rules below that want them turn them on
    // again with -F.
    out << "\ncomplete -c svd-tool -f\n";
    // The condition for a rule: "library add" and "0" give -n "__svd_tool_at 'library add' 0".
    // Without a count, as for options, the rule holds after however many arguments.
    const auto at = [](const Command& command, const std::string& arguments = {}) {
        // Paths and counts hold no quotes.
        return " -n \"__svd_tool_at '" + command.path + "'" + (arguments.empty() ? "" : " " + arguments) + "\"";
    };
    for (const auto& command : commands) {
        out << '\n';
        for (const Command* sub : command->subcommands) {
            out << "complete -c svd-tool" << at(*command, "0") << " -a " << fishQuoted(sub->name) << " -d "
                << fishQuoted(sub->description) << '\n';
        }
        for (const Option& option : command->options) {
            out << "complete -c svd-tool" << at(*command);
            for (const std::string& name : option.names) {
                // fish takes the names without dashes: "--sort" becomes -l sort, "-s" becomes -s
                // s.
                out << (name.starts_with("--") ? " -l " + name.substr(2) : " -s " + name.substr(1));
            }
            if (option.takesValue) {
                const ValueCompletion* value = option.value;
                if (value == nullptr) {
                    // -x requires a value and keeps file names out, so free text offers nothing.
                    out << " -x";
                } else if (value->type == ValueCompletion::Type::files) {
                    out << " -r -F";
                } else if (value->type == ValueCompletion::Type::backups) {
                    out << " -x -a '(__svd_tool_backups)'";
                } else if (needsFunction(value)) {
                    // The parentheses are quoted so that fish calls the function at each
                    // completion and not once while it loads the script.
                    out << " -x -a " << fishQuoted("(__svd_tool_" + functionName(*command, option) + ")");
                } else {
                    out << " -x -a " << fishQuoted(join(value->words));
                }
            }
            out << " -d " << fishQuoted(option.description) << '\n';
        }
        if (!command->subcommands.empty()) continue;
        for (std::size_t i = 0; i < command->arguments.size(); ++i) {
            const Argument& argument = command->arguments[i];
            const ValueCompletion* value = argument.value;
            // No rule is needed for free text, since file names are already off.
            if (value == nullptr) continue;
            // A repeating argument at index 1 gives "1+", which __svd_tool_at reads as at least
            // one argument so far; a single one gives "1", for exactly that position.
            out << "complete -c svd-tool" << at(*command, std::to_string(i) + (argument.many ? "+" : ""));
            switch (value->type) {
            case ValueCompletion::Type::backups: out << " -a '(__svd_tool_backups)'"; break;
            case ValueCompletion::Type::files: out << " -F"; break;
            case ValueCompletion::Type::words: out << " -a " << fishQuoted(join(value->words)); break;
            }
            out << " -d " << fishQuoted(argument.description) << '\n';
        }
    }
}

}  // namespace

// `completions` must stay unchanged during the call, as the collected commands point into it. A
// shell other than these three writes nothing.
void writeCompletion(const CLI::App& app, const Completions& completions, std::string_view shell, std::ostream& out) {
    Commands commands;
    collect(app, "", completions, commands);
    if (shell == "bash") {
        writeBash(commands, out);
    } else if (shell == "zsh") {
        writeZsh(commands, out);
    } else if (shell == "fish") {
        writeFish(commands, out);
    }
}

}  // namespace cli
