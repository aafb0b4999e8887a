/*
 * Splits CSV text into a header and records, and throws a TableError where their shape is wrong.
 * The constructor checks the header's names first, then each row's length and key. Load also
 * demands that no column be absent. Text finds a cell by its column's name, and Place uses it to
 * word the errors.
 */
#include "config/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "config/TableError.h"

namespace game {

// The members are set in the order the class declares them, so file already holds the name when
// ReadCsv is given it.
Sheet::Sheet(std::string_view csv, std::string fileName, std::vector<std::string_view> columns)
    : file(std::move(fileName)), keyColumn(columns.front()), records(ReadCsv(csv, file)) {
    if (!records.empty()) {
        header = std::move(records.front().fields);
        records.erase(records.begin());
    }
    RequireColumn(keyColumn);
    for (const std::string& name : header) {
        // Each name found is struck off the copied list, so the second id in "id,type,id" erases
        // nothing and throws.
        if (std::erase(columns, name) == 0) {
            throw TableError(fmt::format("{}, first line: column {} is unknown or repeated", file, name));
        }
    }
    for (const CsvRecord& record : records) {
        const size_t cells = record.fields.size();
        if (cells != header.size()) {
            // With 3 columns, a row of 2 cells is blamed on the third, and so is a row of 5, as
            // there is no later name.
            const std::string& column = header[std::min(cells, header.size() - 1)];
            throw TableError(
                fmt::format("{}: the row has {} cells, not {}", Place(record, column), cells, header.size()));
        }
        if (Text(record, keyColumn).empty())
            throw TableError(Place(record, keyColumn) + ": the key is empty");
    }
}

Sheet Sheet::Load(const std::filesystem::path& path, const std::vector<std::string_view>& columns) {
    const std::ifstream in(path, std::ios::binary);
    if (!in) throw TableError(fmt::format("{}: the table cannot be opened", path.string()));
    std::ostringstream text;
    text << in.rdbuf();
    Sheet sheet(text.view(), path.string(), columns);
    for (const std::string_view column : columns) sheet.RequireColumn(column);
    return sheet;
}

std::string_view Sheet::Text(const CsvRecord& record, std::string_view column) const {
    const size_t index = std::ranges::find(header, column) - header.begin();
    // Place calls this for rows whose length has just failed the check, so the row's own size must
    // bound the index too.
    if (index >= std::min(header.size(), record.fields.size())) return {};
    return record.fields[index];
}

std::string Sheet::Place(const CsvRecord& record, std::string_view column) const {
    return fmt::format("{}:{}, row {}, column {}", file, record.line, Text(record, keyColumn), column);
}

void Sheet::RequireColumn(std::string_view column) const {
    if (std::ranges::find(header, column) == header.end()) {
        throw TableError(fmt::format("{}, first line: column {} is missing", file, column));
    }
}

}  // namespace game
