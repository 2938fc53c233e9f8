#include "cli/ListCommand.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "cli/JsonDump.h"
#include "cli/TerminalText.h"
#include "lists/ListRules.h"
#include "cli/FileArguments.h"

namespace cli {

namespace {

using foundation::SortDescriptors;
using nlohmann::json;

const std::map<std::string, int> modeTags{{"all", 1}, {"selected", 2}, {"in-use", 3}, {"not-in-use", 4}};

std::string columnTitle(std::string_view column) {
    static const std::map<std::string_view, std::string> titles{
        {"orderNr", "#"},        {"name", "Name"},         {"upper", "Upper"},          {"lower", "Lower"},
        {"solo", "Solo"},        {"perc", "Percussion"},   {"layer1", "Layer 1"},       {"layer2", "Layer 2"},
        {"layer3", "Layer 3"},   {"layer4", "Layer 4"},    {"partial1", "Partial 1"},   {"partial2", "Partial 2"},
        {"partial3", "Partial 3"}};
    const auto found = titles.find(column);
    return found != titles.end() ? found->second : std::string(column);
}

template <typename Record>
std::string_view kindName() {
    if constexpr (std::is_same_v<Record, svd::SVDRegistration>) return "registration";
    else if constexpr (std::is_same_v<Record, svd::SVDLiveSet>) return "live set";
    else return "tone";
}

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + '"';
}

std::string_view ansiStart(lists::Color color) {
    switch (color) {
    case lists::Color::secondaryLabelColor: return ansi::dim;
    case lists::Color::systemPurpleColor: return ansi::purple;
    case lists::Color::systemBlueColor: return ansi::blue;
    case lists::Color::labelColor: break;
    }
    return {};
}

template <typename Record>
std::vector<std::int64_t> orderNrsOf(const std::vector<const Record*>& records) {
    std::vector<std::int64_t> numbers;
    for (const Record* record : records) numbers.push_back(record->orderNr());
    return numbers;
}

std::string joinNumbers(const std::vector<std::int64_t>& numbers) {
    if (numbers.empty()) return "none";
    std::string text;
    for (const std::int64_t number : numbers) {
        text += (text.empty() ? "" : ", ") + std::to_string(number);
    }
    return text;
}

struct Table {
    std::vector<std::string_view> columns;
    std::vector<std::int64_t> orderNrs;
    std::vector<std::vector<lists::Cell>> rows;
};

void printTable(const Table& table, std::ostream& out, bool colour) {
    std::vector<std::size_t> widths;
    for (const std::string_view column : table.columns) widths.push_back(columnTitle(column).size());
    for (const auto& row : table.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], printable(row[c].text).size());
    }
    const auto printRow = [&](const std::vector<std::string>& texts, const std::vector<lists::Color>& colours) {
        std::string line;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            const bool last = c + 1 == texts.size();
            const std::string_view start = colour ? ansiStart(colours[c]) : std::string_view{};
            line += std::string(start) + texts[c] + (start.empty() ? "" : "\x1b[0m");
            if (!last) line += std::string(widths[c] - texts[c].size() + 2, ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    };
    std::vector<std::string> titles;
    for (const std::string_view column : table.columns) titles.push_back(columnTitle(column));
    printRow(titles, std::vector<lists::Color>(titles.size(), lists::Color::labelColor));
    for (const auto& row : table.rows) {
        std::vector<std::string> texts;
        std::vector<lists::Color> colours;
        for (const lists::Cell& cell : row) {
            texts.push_back(printable(cell.text));
            colours.push_back(cell.color);
        }
        printRow(texts, colours);
    }
}

template <typename Record>
int runList(const ListOptions& options, std::ostream& out, std::ostream& err, bool colour) {
    using Rules = lists::ListRules<Record>;
    // Everything the command line can get wrong is checked before the file is read.
    SortDescriptors descriptors;
    for (const std::string& item : options.sort) {
        const bool descending = !item.empty() && item.front() == '-';
        const std::string key = descending ? item.substr(1) : item;
        if (!lists::isSortKey<Record>(key)) {
            std::string known;
            for (const std::string_view name : lists::RecordTraits<Record>::sortKeys()) {
                known += (known.empty() ? "" : ", ") + std::string(name);
            }
            err << "svd-tool: unknown sort key \"" << key << "\" for " << options.kind << " (keys: " << known << ")\n";
            return exitUsage;
        }
        descriptors.push_back({key, !descending});
    }
    std::vector<std::int64_t> wanted;
    for (const std::string& item : options.select) {
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), number);
        if (item.empty() || error != std::errc() || end != item.data() + item.size()) {
            err << "svd-tool: --select takes order numbers, not \"" << item << "\"\n";
            return exitUsage;
        }
        wanted.push_back(number);
    }
    if (options.viaLiveSets && !std::is_same_v<Record, svd::SVDTone>) {
        err << "svd-tool: --via-live-sets applies to tones only\n";
        return exitUsage;
    }

    std::unique_ptr<const svd::SVDFile> file = loadOrReport(options.path, err);
    if (!file) {
        return exitInvalidFile;
    }
    auto model = std::make_shared<document::Model>();
    model->fileName = std::filesystem::path(options.path).filename().string();
    model->openedSVDFile = std::move(file);
    Rules rules;
    rules.loadModel(model);

    // The selection, as if the rows were picked in the freshly loaded list.
    std::vector<std::size_t> rows;
    std::set<std::int64_t> seen;
    for (const std::int64_t number : wanted) {
        if (!seen.insert(number).second) continue;
        const auto& table = rules.tableData();
        const auto found = std::find_if(table.begin(), table.end(),
                                        [number](const Record* record) { return record->orderNr() == number; });
        if (found == table.end()) {
            err << "svd-tool: " << options.path << " has no " << kindName<Record>() << ' ' << number << '\n';
            continue;
        }
        rows.push_back(static_cast<std::size_t>(found - table.begin()));
    }
    std::sort(rows.begin(), rows.end());
    rules.mergeSelection(rows);

    const int tag = modeTags.at(options.mode);
    const lists::SearchTexts texts{options.name, options.part1, options.part2, options.part3, options.part4};
    const bool searching = std::any_of(texts.begin(), texts.end(), [](const auto& text) { return text.has_value(); });
    if (searching) {
        rules.searchRefresh(tag, texts, descriptors);
    } else {
        rules.dependencyChanged(tag, descriptors);
    }
    const lists::Users users = rules.collectUsers(options.viaLiveSets).value_or(lists::Users{});

    Table table;
    const auto columns = lists::RecordTraits<Record>::columns();
    table.columns.assign(columns.begin(), columns.end());
    for (std::size_t row = 0; row < rules.tableData().size(); ++row) {
        table.orderNrs.push_back(rules.tableData()[row]->orderNr());
        std::vector<lists::Cell> cells;
        for (const std::string_view column : columns) cells.push_back(rules.cell(row, column));
        table.rows.push_back(std::move(cells));
    }

    if (options.json) {
        json rowsJson = json::array();
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            json cells = json::object();
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                const lists::Cell& cell = table.rows[row][c];
                cells[std::string(table.columns[c])] = {{"text", cell.text}, {"color", lists::colorName(cell.color)}};
            }
            rowsJson.push_back({{"orderNr", table.orderNrs[row]}, {"cells", std::move(cells)}});
        }
        json result{{"rows", std::move(rowsJson)}};
        if constexpr (std::is_same_v<Record, svd::SVDLiveSet>) {
            result["users"] = {{"registrations", orderNrsOf(users.registrations)}};
        } else if constexpr (std::is_same_v<Record, svd::SVDTone>) {
            result["users"] = {{"registrations", orderNrsOf(users.registrations)},
                               {"liveSets", orderNrsOf(users.liveSets)}};
        }
        out << serialize(result, 2) << '\n';
    } else if (options.csv) {
        for (std::size_t c = 0; c < table.columns.size(); ++c) out << (c ? "," : "") << table.columns[c];
        out << "\r\n";
        for (const auto& row : table.rows) {
            for (std::size_t c = 0; c < row.size(); ++c) out << (c ? "," : "") << csvField(row[c].text);
            out << "\r\n";
        }
    } else {
        printTable(table, out, colour);
        if (!rules.model()->selectedRegistrations.empty() || !rules.model()->selectedLiveSets.empty() ||
            !rules.model()->selectedTones.empty()) {
            if constexpr (!std::is_same_v<Record, svd::SVDRegistration>) {
                out << "\nUsed by registrations: " << joinNumbers(orderNrsOf(users.registrations)) << '\n';
            }
            if constexpr (std::is_same_v<Record, svd::SVDTone>) {
                out << "Used by live sets:     " << joinNumbers(orderNrsOf(users.liveSets)) << '\n';
            }
        }
    }
    return 0;
}

}  // namespace

void setUpListCommand(CLI::App& app, ListOptions& options) {
    CLI::App* list = app.add_subcommand("list", "Show one of the lists of a file: registrations, live sets or tones.");
    list->add_option("KIND", options.kind, "registrations, live-sets or tones")
        ->required()
        ->check(CLI::IsMember({"registrations", "live-sets", "tones"}));
    list->add_option("FILE", options.path, "The backup file")->required();
    list->add_option("--mode", options.mode, "all, selected, in-use or not-in-use (default all)")
        ->check(CLI::IsMember({"all", "selected", "in-use", "not-in-use"}));
    list->add_option("--select", options.select, "The selected records, by order number: N[,N...]")->delimiter(',');
    list->add_option("--name", options.name, "Search the record names");
    list->add_option("--part1", options.part1, "Search the upper part, layer 1 or partial 1");
    list->add_option("--part2", options.part2, "Search the lower part, layer 2 or partial 2");
    list->add_option("--part3", options.part3, "Search the solo part, layer 3 or partial 3");
    list->add_option("--part4", options.part4, "Search the percussion part or layer 4 (no tone matches)");
    list->add_option("--sort", options.sort, "Sort keys, primary first; a leading '-' sorts descending")
        ->delimiter(',');
    list->add_flag("--via-live-sets", options.viaLiveSets,
                   "Tones: also list the registrations of the live sets that play the selected tones");
    auto* csv = list->add_flag("--csv", options.csv, "Print CSV");
    auto* json = list->add_flag("--json", options.json, "Print JSON");
    csv->excludes(json);
}

int runListCommand(const ListOptions& options, std::ostream& out, std::ostream& err, bool colour) {
    if (options.kind == "registrations") return runList<svd::SVDRegistration>(options, out, err, colour);
    if (options.kind == "live-sets") return runList<svd::SVDLiveSet>(options, out, err, colour);
    return runList<svd::SVDTone>(options, out, err, colour);
}

}  // namespace cli
