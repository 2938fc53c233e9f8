// A sentence composed by the core for the user: an English template, marked
// where it is defined with SVD_TRANSLATABLE("Messages", …) (or
// SVD_TRANSLATABLE_COUNTED when it holds "%n"), and the facts that
// fill it. svd-tool prints it filled in English; the windows translate the
// template first and fill in the same facts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace svd {

struct Message {
    // "%1" to "%9" stand for the facts in order, "%n" for the count; a word
    // counted by it is written "byte(s)".
    std::string_view text;
    std::vector<std::string> args;
    // What "%n" stands for; it also chooses the plural form.
    std::optional<std::int64_t> count;

    bool empty() const { return text.empty(); }
    friend bool operator==(const Message&, const Message&) = default;
};

// `text` with "%1" to "%9" replaced by `args` (a marker without its fact
// stays as it is), each once: a fact that holds "%1" is not filled again.
std::string fillArgs(std::string_view text, std::span<const std::string> args);

// The message in English: "(s)" after a counted word falls away for one and
// reads "s" otherwise, "%n" is the count, and the facts fill the rest.
std::string toEnglish(const Message& message);

}  // namespace svd
