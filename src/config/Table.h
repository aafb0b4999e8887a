// What the eleven tables share: read-only rows in ascending order of their key, found by bisection.
// Pointers and references to rows stay valid until the table is assigned anew.
//
// A Row has FILE_NAME and Columns(). It may also have Fault(), for a rule that spans columns, and
// KEYS_REPEAT. Whatever is wrong with the data is thrown as a TableError.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/Column.h"
#include "config/Sheet.h"
#include "config/TableError.h"

namespace game {

struct RowFault {
    std::string_view column;
    std::string problem;
};

template <class Row>
class Table {
public:
    Table() = default;

    // From CSV text, which may leave out any column but the key:
    //     CsvDataMgr::EquipTable = EquipTable("id,type,weight\n10,2,1\n");
    explicit Table(std::string_view csv) { Read(Sheet(csv, Row::FILE_NAME, ColumnNames())); }

    // Replaces the rows by those of the table's file in that folder, which must have every column.
    void Load(const std::filesystem::path& folder) {
        Read(Sheet::Load(folder / Row::FILE_NAME, ColumnNames()));
    }

    std::span<const Row> Rows() const { return rows; }

    // Null when there is no such row.
    const Row* Find(int key) const {
        const auto row = std::ranges::lower_bound(rows, key, {}, KEY.member);
        return row != rows.end() && (*row).*KEY.member == key ? &*row : nullptr;
    }

    // For a reader that cannot go on without the row.
    const Row& Require(int key) const {
        if (const Row* row = Find(key)) return *row;
        throw TableError(fmt::format("{}, row {}, column {}: no such row", Row::FILE_NAME, key, KEY.name));
    }

    // Appends every row to `list` and returns how many that was.
    int CopyTo(std::vector<const Row*>& list) const {
        for (const Row& row : rows) list.push_back(&row);
        return static_cast<int>(rows.size());
    }

    void Reset() { ++mVersion; }
    int Version() const { return mVersion; }

private:
    static constexpr auto KEY = std::get<0>(Row::Columns());

    static std::vector<std::string_view> ColumnNames() {
        std::vector<std::string_view> names;
        ForEachColumn<Row>([&](const auto& column) { names.push_back(column.name); });
        return names;
    }

    static Row ReadRow(const Sheet& sheet, const CsvRecord& record) {
        Row row;
        ForEachColumn<Row>([&](const auto& column) {
            column.Read({sheet.Text(record, column.name), sheet.Place(record, column.name)}, row);
        });
        if constexpr (requires { row.Fault(); }) {
            if (const auto fault = row.Fault()) {
                throw TableError(fmt::format("{}: {}", sheet.Place(record, fault->column), fault->problem));
            }
        }
        return row;
    }

    void Read(const Sheet& sheet) {
        constexpr bool keysRepeat = requires {
            Row::KEYS_REPEAT;
        };
        std::vector<Row> read;
        std::set<int> keys;
        for (const CsvRecord& record : sheet.Records()) {
            const Row& row = read.emplace_back(ReadRow(sheet, record));
            if (!keys.insert(row.*KEY.member).second && !keysRepeat) {
                throw TableError(sheet.Place(record, KEY.name) + ": the key occurs twice");
            }
        }
        std::ranges::stable_sort(read, {}, KEY.member);
        rows = std::move(read);
    }

    std::vector<Row> rows;
    int mVersion = 1;
};

}  // namespace game
