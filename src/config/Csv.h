// A small reader of comma-separated text. It knows quoted fields (with "" for a quote, and commas
// and line breaks inside), a leading byte-order mark, and LF or CRLF line ends. Blank lines are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct CsvRecord {
    int line = 0;  // where the record starts, from 1
    std::vector<std::string> fields;
};

// Throws a TableError, naming `file` and the line, when a quote is misplaced.
std::vector<CsvRecord> ReadCsv(std::string_view text, std::string_view file);

}  // namespace game
