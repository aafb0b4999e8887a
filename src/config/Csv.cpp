/*
 * Splits CSV text into records of string fields in one pass from front to back. Blank lines
 * between records give no record. Quoted fields may contain commas, quotes and line breaks, so a
 * record can span several lines, and the line count is kept for error messages.
 */
#include "config/Csv.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/TableError.h"

namespace game {
namespace {

// The unread text is always `rest`: each step removes what it has read from the front. The fields
// are copies, but the text must outlive the scanner.
class CsvScanner {
public:
    CsvScanner(std::string_view text, std::string_view file) : rest(text), file(file) {}

    std::vector<CsvRecord> Records() {
        // The UTF-8 byte order mark would otherwise become part of the first field.
        Skip("\xEF\xBB\xBF");
        std::vector<CsvRecord> records;
        while (!rest.empty()) {
            if (!SkipLineEnd()) records.push_back(Record());
        }
        return records;
    }

private:
    CsvRecord Record() {
        // Noted before the fields are read, since a quoted one can move the count on.
        CsvRecord record{.line = line};
        do {
            record.fields.push_back(Skip("\"") ? QuotedField() : PlainField());
        } while (Skip(","));
        // A plain field ends only at a comma, a line end or the end of the text, so only a quoted
        // one can get here with text left over.
        if (!rest.empty() && !SkipLineEnd()) Fail("text follows a closing quote");
        return record;
    }

    std::string PlainField() { return std::string(Take(std::min(rest.find_first_of(",\r\n"), rest.size()))); }

    std::string QuotedField() {
        std::string field;
        while (true) {
            const size_t quote = rest.find('"');
            if (quote == std::string_view::npos) Fail("a quote is never closed");
            field += Take(quote);
            Skip("\"");
            // Two quotes in a row stand for one: "a""b" gives a"b.
            if (!Skip("\"")) break;
            field += '"';
        }
        // Added once the field is closed, so an unclosed quote is reported at the line where its
        // field began.
        line += static_cast<int>(std::ranges::count(field, '\n'));
        return field;
    }

    std::string_view Take(size_t length) {
        const std::string_view taken = rest.substr(0, length);
        rest.remove_prefix(length);
        return taken;
    }

    bool Skip(std::string_view token) {
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    bool SkipLineEnd() {
        // The pair is tried first, so that it counts as one line end.
        if (!Skip("\r\n") && !Skip("\n") && !Skip("\r")) return false;
        ++line;
        return true;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw TableError(fmt::format("{}, line {}: {}", file, line, problem));
    }

    std::string_view rest;
    std::string_view file;
    int line = 1;
};

}  // namespace

std::vector<CsvRecord> ReadCsv(std::string_view text, std::string_view file) {
    return CsvScanner(text, file).Records();
}

}  // namespace game
