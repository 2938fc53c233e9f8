// Shell completion for svd-tool, made from its own command-line definition:
// the subcommands, options and arguments of the CLI11 tree with their
// descriptions, and what the value of each completes to. The words an option
// accepts are given once, where the option is set up, and serve both the
// check of the value and its completion.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

namespace cli {

// What the value of an option or argument completes to. A value that has
// none is free text and completes to nothing.
struct ValueCompletion {
    enum class Type : std::uint8_t { words, backups, files };
    Type type = Type::words;
    std::vector<std::string> words;
    // Words that depend on which key stands among the command's arguments
    // (a list's sort keys on its kind); `words` while none does.
    std::vector<std::pair<std::string, std::vector<std::string>>> wordsByKey;
    // KEY[,KEY...], each key perhaps with a leading '-' (descending).
    bool keyList = false;
};

// The completions of the options and arguments that have one.
class Completions {
public:
    void set(const CLI::Option* option, ValueCompletion completion);
    const ValueCompletion* find(const CLI::Option* option) const;

private:
    std::map<const CLI::Option*, ValueCompletion> completions_;
};

// `option` takes one of `words`: the value is checked against them (the help
// and the error name them) and completes to them.
CLI::Option* oneOf(CLI::Option* option, const std::vector<std::string>& words, Completions& completions);

// An argument or option naming backups: completes to .svd files (any case)
// and folders.
CLI::Option* backups(CLI::Option* option, Completions& completions);

// "a, b or c".
std::string wordsText(const std::vector<std::string>& words);

// The words of a table of word and value pairs, in table order.
template <typename Value>
std::vector<std::string> wordsOf(const std::vector<std::pair<std::string, Value>>& table) {
    std::vector<std::string> words;
    for (const auto& [word, value] : table) words.push_back(word);
    return words;
}

// An option whose word picks one of the values of `table`, which it stores
// in `value`.
template <typename Value>
CLI::Option* addChoice(CLI::App& app, const std::string& name, Value& value,
                       const std::vector<std::pair<std::string, Value>>& table, const std::string& description,
                       Completions& completions) {
    CLI::Option* option = app.add_option_function<std::string>(
        name,
        [&value, table](const std::string& word) {
            value = std::find_if(table.begin(), table.end(), [&](const auto& each) { return each.first == word; })
                        ->second;
        },
        description);
    return oneOf(option, wordsOf(table), completions);
}

// The shells `svd-tool completion` writes a script for.
inline const std::vector<std::string> completionShells{"bash", "zsh", "fish"};

// The completion script for `shell` (one of completionShells) of the command
// `app` names, from its subcommands, options and arguments.
void writeCompletion(const CLI::App& app, const Completions& completions, std::string_view shell, std::ostream& out);

}  // namespace cli
