/*
 * Turns the first worksheet of an .xlsx archive, unpacked in memory, into rows of cell texts. The
 * shared strings are gathered first, because a cell of type "s" holds only an index into them. The
 * workbook part then gives the first sheet's relationship id, the relationships turn that into a
 * path in the archive, and the sheet there is walked row by row. A missing part, or a row or cell
 * out of order, ends the read with an exception, so a caller never gets half a sheet.
 */
#include "platform/Workbook.h"

#include <pugixml.hpp>

#include <charconv>
#include <stdexcept>

#include "platform/DurableFile.h"
#include "platform/Zip.h"

namespace platform {

namespace {

// Workbooks that the game reads are small; this only stops a hostile archive.
constexpr std::size_t MAX_FILE_BYTES = 32 << 20;
constexpr std::size_t MAX_UNPACKED_BYTES = 128 << 20;
// Far beyond any sheet meant to be read, and what the format itself allows.
constexpr int MAX_COLUMNS = 16384;
// The rows are resized to the number that the file states, so this also bounds what a single row
// element can make the reader allocate.
constexpr int MAX_ROWS = 1 << 20;

// The document owns its nodes, so a caller keeps the result in a variable for as long as it uses
// any node from it.
pugi::xml_document Parse(const ZipFiles& files, const std::string& name) {
    const auto found = files.find(name);
    if (found == files.end()) throw std::runtime_error("the workbook has no " + name);
    pugi::xml_document document;
    if (!document.load_buffer(found->second.data(), found->second.size())) {
        throw std::runtime_error("the workbook's " + name + " is not XML");
    }
    return document;
}

// The text of a string item: one <t>, or runs of formatted text, each with its own <t>.
std::string ItemText(const pugi::xml_node& item) {
    // Only "r" children count as runs, so phonetic hints, which sit in "rPh", stay out. An item
    // with neither comes out empty and still takes its place in the shared list, which keeps later
    // indexes right.
    if (const auto plain = item.child("t")) return plain.text().get();
    std::string text;
    for (const auto& run : item.children("r")) text += run.child("t").text().get();
    return text;
}

// The part that a relationship points to, from the folder "xl/".
std::string FirstSheetName(const ZipFiles& files) {
    const auto workbook = Parse(files, "xl/workbook.xml");
    const auto sheet = workbook.child("workbook").child("sheets").child("sheet");
    if (!sheet) throw std::runtime_error("the workbook has no worksheet");
    const std::string id = sheet.attribute("r:id").value();
    const auto relations = Parse(files, "xl/_rels/workbook.xml.rels");
    for (const auto& relation : relations.child("Relationships").children("Relationship")) {
        if (id != relation.attribute("Id").value()) continue;
        std::string target = relation.attribute("Target").value();
        // Names in the archive have no leading slash: "/xl/worksheets/sheet1.xml" loses its own,
        // and "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
        return target.starts_with('/') ? target.substr(1) : "xl/" + target;
    }
    throw std::runtime_error("the workbook does not say where its first worksheet is");
}

// "C12" is column 2 from 0; -1 when there is no reference.
int ColumnOf(std::string_view reference) {
    int column = 0;
    std::size_t letters = 0;
    while (letters < reference.size() && reference[letters] >= 'A' && reference[letters] <= 'Z') {
        // The letters are digits from 1 to 26, without a zero: "AB" gives 1, then 1 * 26 + 2 = 28,
        // which is column 27 from 0.
        column = column * 26 + (reference[letters] - 'A' + 1);
        // Tested at each letter, so that a long run of them stops here before the number can
        // overflow.
        if (column > MAX_COLUMNS) throw std::runtime_error("a cell lies beyond the last column");
        ++letters;
    }
    return letters == 0 ? -1 : column - 1;
}

std::string CellText(const pugi::xml_node& cell, const std::vector<std::string>& shared) {
    const std::string_view type = cell.attribute("t").value();
    if (type == "inlineStr") return ItemText(cell.child("is"));
    std::string value = cell.child("v").text().get();
    if (type == "s") {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), index);
        // The whole text must be the index, so an empty value or "12x" is refused too.
        if (error != std::errc() || end != value.data() + value.size() || index >= shared.size())
            throw std::runtime_error("a cell names a shared string that is not there");
        return shared[index];
    }
    if (type == "b") return value == "1" ? "TRUE" : "FALSE";
    return value;
}

}  // namespace

WorksheetRows ReadFirstWorksheet(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) throw std::runtime_error("there is no file " + file.string());
    const auto bytes = ReadFile(file, MAX_FILE_BYTES);
    const ZipFiles files =
        ReadZip({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, MAX_UNPACKED_BYTES);

    std::vector<std::string> shared;
    if (files.contains("xl/sharedStrings.xml")) {
        const auto strings = Parse(files, "xl/sharedStrings.xml");
        for (const auto& item : strings.child("sst").children("si")) shared.push_back(ItemText(item));
    }

    const auto sheet = Parse(files, FirstSheetName(files));
    WorksheetRows rows;
    for (const auto& row : sheet.child("worksheet").child("sheetData").children("row")) {
        // Rows and cells without a reference follow the one before.
        const int number = row.attribute("r").as_int(static_cast<int>(rows.size()) + 1);
        if (number < 1 || number > MAX_ROWS || number <= static_cast<int>(rows.size())) {
            throw std::runtime_error("the worksheet's rows are out of order");
        }
        // With three rows read, a row numbered 6 leaves rows 4 and 5 empty.
        rows.resize(number);
        auto& cells = rows.back();
        for (const auto& cell : row.children("c")) {
            const int column = ColumnOf(cell.attribute("r").value());
            const int at = column < 0 ? static_cast<int>(cells.size()) : column;
            if (at < static_cast<int>(cells.size()))
                throw std::runtime_error("the worksheet's cells are out of order");
            // Pads up to the cell's column: after one cell, "D1" has 3 for its place, so two empty
            // cells go in before its text.
            cells.resize(at);
            cells.push_back(CellText(cell, shared));
        }
    }
    return rows;
}

}  // namespace platform
