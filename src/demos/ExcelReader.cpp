/*
 * Dumps tables to the log. Workbook rows come through one helper that turns a missing or
 * unreadable file into an error line and an empty result, so both ReadExcelData overloads can
 * simply return. One of them passes each cell through a code page conversion, the other logs it as
 * read. The CSV path shares none of this: it splits the lines itself and logs every cell on a line
 * of its own.
 */
#include "demos/ExcelReader.h"

#include <spdlog/spdlog.h>

#include <cctype>
#include <fstream>
#include <optional>

#include "demos/DemoFiles.h"
#include "engine/scene/Fields.h"
#include "platform/CodePage.h"
#include "platform/Workbook.h"

namespace game {

namespace {

constexpr auto WORKBOOK = "cfg_titlexlsx.xlsx";
// What SaveCSV of the table demonstration writes, in UTF-8.
constexpr auto CSV_FILE = "Saved/person.csv";
constexpr auto ROW_MARKER = "@@@@@@@@@";

// Dashes and case don't count, so "utf-8" and "UTF8" both match; "utf_8" does not. The name is
// taken by value because it is edited here.
bool IsUtf8(std::string codePage) {
    std::erase(codePage, '-');
    // The cast to unsigned char matters: toupper is undefined for the negative values that a plain
    // char can hold.
    for (char& letter : codePage)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return codePage == "UTF8";
}

// Null after an error line.
std::optional<platform::WorksheetRows> Rows(const std::filesystem::path& filePath) {
    // Tested ahead of the read so that a missing workbook gets its own message; one that exists
    // but is damaged ends in the catch below.
    if (!std::filesystem::exists(filePath)) {
        spdlog::error("Excel file not found: {}", filePath.string());
        return std::nullopt;
    }
    try {
        return platform::ReadFirstWorksheet(filePath);
    } catch (const std::exception& failure) {
        spdlog::error("Excel file {} cannot be read: {}", filePath.string(), failure.what());
        return std::nullopt;
    }
}

}  // namespace

void ExcelReader::Declare(Fields& fields) {
    fields.Action("ReadExcelData", [this] { ReadExcelData(DemoFiles::Path(WORKBOOK), DEFAULT_CODE_PAGE); });
    fields.Action("ReadExcelDataPlain", [this] { ReadExcelData(DemoFiles::Path(WORKBOOK)); });
    fields.Action("ReadCSVFile", [this] { ReadCSVFile(DemoFiles::Path(CSV_FILE)); });
}

void ExcelReader::Start() {
    ReadExcelData(DemoFiles::Path(WORKBOOK), DEFAULT_CODE_PAGE);
}

void ExcelReader::ReadExcelData(const std::filesystem::path& filePath, const std::string& codePage) {
    const auto rows = Rows(filePath);
    if (!rows) return;
    // An exception while a cell is converted stops the loop with one error line. The rows before
    // it are already logged.
    DemoFiles::Attempt("ReadExcelData", [&] {
        for (const auto& row : *rows) {
            std::string line = ROW_MARKER;
            for (const auto& cell : row) (line += CheckAndTransToUTF8(cell, codePage)) += " &&& ";
            spdlog::info("{}", line);
        }
    });
}

void ExcelReader::ReadExcelData(const std::filesystem::path& filePath) {
    const auto rows = Rows(filePath);
    if (!rows) return;
    for (const auto& row : *rows) {
        std::string line;
        for (const auto& cell : row) (line += cell) += " | ";
        spdlog::info("{}", line);
    }
}

void ExcelReader::ReadCSVFile(const std::filesystem::path& filePath) {
    try {
        std::ifstream file(filePath, std::ios::binary);
        if (!file) throw std::runtime_error("cannot open " + filePath.string());
        for (std::string line; std::getline(file, line);) {
            // The file is opened in binary mode and getline removes only the '\n', so the '\r' of
            // a Windows line end would otherwise stick to the last cell.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Empty cells count: "a,,b" logs "a", "" and "b", and an empty line logs one empty
            // cell. At the last cell `comma` is npos, and substr cuts the oversized length at the
            // end of the line.
            for (std::size_t from = 0;;) {
                const std::size_t comma = line.find(',', from);
                spdlog::info("{}", line.substr(from, comma - from));
                if (comma == std::string::npos) break;
                from = comma + 1;
            }
        }
    } catch (const std::exception& failure) {
        spdlog::error("Failed to read CSV file: {}", failure.what());
    }
}

std::string ExcelReader::CheckAndTransToUTF8(const std::string& text, const std::string& codePage) {
    if (IsUtf8(codePage)) return text;
    return platform::FromUtf8(text, codePage);
}

}  // namespace game
