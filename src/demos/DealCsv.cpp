/*
 * Turns comma-separated text into a Table and back. Both readers load the whole file and meet in
 * Split, and differ in that OpenCSVSpecile first converts the text to UTF-8 from a given code
 * page. Both writers build the whole text in memory before Replace puts it in the file. The
 * buttons and Start run these static functions on fixed sample paths, so no state is kept between
 * calls.
 */
#include "demos/DealCsv.h"

#include <fmt/ranges.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <sstream>

#include "demos/DemoFiles.h"
#include "engine/scene/Fields.h"
#include "platform/CodePage.h"
#include "platform/DurableFile.h"

namespace game {

namespace {

constexpr auto MAGIC_FILE = "\\cfg_magic.csv";
constexpr auto CODE_PAGE = "GB2312";
// Where the buttons write the little table of BuildDataTable.
constexpr auto SAVED_FILE = "Saved/person.csv";
constexpr auto SAVED_FILE1 = "Saved/person1.csv";

// Gives one cell more than there are commas, so empty cells survive: "a,,b" gives "a", "" and "b",
// and "a," gives "a" and "". Even an empty line gives one empty cell.
std::vector<std::string> SplitOnCommas(std::string_view line) {
    std::vector<std::string> cells;
    for (std::size_t from = 0;;) {
        const std::size_t comma = line.find(',', from);
        // Without a further comma the length is far too large, and substr cuts it to the rest of
        // the line.
        cells.emplace_back(line.substr(from, comma - from));
        if (comma == std::string_view::npos) return cells;
        from = comma + 1;
    }
}

DealCsv::Table Split(const std::string& text, const std::filesystem::path& filePath) {
    DealCsv::Table table{.name = filePath.stem().string()};
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        // getline takes off only the "\n", so the "\r" of a Windows line ending would stay in the
        // last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Counts blank lines and the heading too, so the logged number of lines can exceed the
        // rows by more than one.
        ++count;
        if (count == 1) {
            table.columns = SplitOnCommas(line);
        } else if (!line.empty()) {
            table.rows.push_back(SplitOnCommas(line));
        }
    }
    spdlog::info("{}: {} lines, {} rows", filePath.filename().string(), count, table.rows.size());
    // Compares the first cells as text, not as numbers: "10" comes before "2". Rows with equal
    // first cells keep their order in the file.
    std::ranges::stable_sort(table.rows, {},
                             [](const auto& row) { return row.empty() ? std::string() : row[0]; });
    return table;
}

std::string ReadWhole(const std::filesystem::path& filePath) {
    const auto bytes = platform::ReadFile(filePath, 16 << 20);
    return {bytes.begin(), bytes.end()};
}

void Replace(const std::filesystem::path& filePath, const std::string& text) {
    // A bare file name has no parent, and there is then no folder to make.
    if (filePath.has_parent_path()) std::filesystem::create_directories(filePath.parent_path());
    platform::ReplaceFile(filePath, text);
}

}  // namespace

void DealCsv::Declare(Fields& fields) {
    fields.Action("OpenCSVSpecile", [] {
        DemoFiles::Attempt("OpenCSVSpecile", [] { OpenCSVSpecile(DemoFiles::Path(MAGIC_FILE), CODE_PAGE); });
    });
    fields.Action("OpenCSV",
                  [] { DemoFiles::Attempt("OpenCSV", [] { OpenCSV(DemoFiles::Path(MAGIC_FILE)); }); });
    fields.Action("SaveCSV", [] {
        DemoFiles::Attempt("SaveCSV", [] { SaveCSV(DemoFiles::Path(SAVED_FILE), BuildDataTable()); });
    });
    fields.Action("SaveCSV1", [] {
        DemoFiles::Attempt("SaveCSV1", [] { SaveCSV1(DemoFiles::Path(SAVED_FILE1), BuildDataTable()); });
    });
    fields.Action("BuildDataTable", [] { BuildDataTable(); });
}

void DealCsv::Start() {
    DemoFiles::Attempt("OpenCSVSpecile", [] {
        const Table table = OpenCSVSpecile(DemoFiles::Path(MAGIC_FILE), CODE_PAGE);
        for (const auto& row : table.rows) {
            for (std::size_t i = 0; i < row.size(); ++i) {
                // A row may have more cells than the heading has names; the extra cells are logged
                // with an empty name.
                spdlog::info("{}: {}", i < table.columns.size() ? table.columns[i] : std::string(), row[i]);
            }
        }
    });
}

DealCsv::Table DealCsv::OpenCSVSpecile(const std::filesystem::path& filePath, const std::string& codePage) {
    return Split(platform::ToUtf8(ReadWhole(filePath), codePage), filePath);
}

DealCsv::Table DealCsv::OpenCSV(const std::filesystem::path& filePath) {
    return Split(ReadWhole(filePath), filePath);
}

// Cells are joined as they are, so a value must hold no comma or line break if the table is to
// read back the same.
void DealCsv::SaveCSV(const std::filesystem::path& filePath, const Table& table) {
    std::string text = fmt::format("{}\n", fmt::join(table.columns, ","));
    for (const auto& row : table.rows) text += fmt::format("{}\n", fmt::join(row, ","));
    Replace(filePath, text);
    spdlog::info("SaveCSV: {}", filePath.filename().string());
}

void DealCsv::SaveCSV1(const std::filesystem::path& filePath, const Table& table) {
    // Returns before Replace, so a file from an earlier save keeps its content.
    if (table.rows.empty()) return;
    std::string text;
    // The comma after the last value reads back as one more, empty cell: the three columns of
    // BuildDataTable return as four.
    const auto line = [&text](const std::vector<std::string>& values) {
        for (const auto& value : values) (text += value) += ',';
        text += "\r\n";
    };
    line(table.columns);
    for (const auto& row : table.rows) line(row);
    Replace(filePath, text);
    spdlog::info("SaveCSV1: {}", filePath.filename().string());
}

DealCsv::Table DealCsv::BuildDataTable() {
    Table table{.name = "Sheet1", .columns = {"名字", "年龄", "性别"}, .rows = {{"小明", "18", "男"}}};
    const auto& row = table.rows.front();
    // Relies on the sample row having three cells.
    spdlog::info("{} {} {}", row[0], row[1], row[2]);
    return table;
}

}  // namespace game
