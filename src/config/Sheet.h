// A table file as text: the column names of its first line and the cells below them, not yet typed.
// It checks the file's shape and words the places that errors name.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/Csv.h"

namespace game {

class Sheet {
public:
    // `columns` are the names that may appear, key first. The key column must.
    Sheet(std::string_view csv, std::string file, std::vector<std::string_view> columns);
    // A file must have every column.
    static Sheet Load(const std::filesystem::path& path, const std::vector<std::string_view>& columns);

    std::span<const CsvRecord> Records() const { return records; }
    // Empty when the column was left out.
    std::string_view Text(const CsvRecord& record, std::string_view column) const;
    std::string Place(const CsvRecord& record, std::string_view column) const;

private:
    void RequireColumn(std::string_view column) const;

    std::string file;
    std::string keyColumn;
    std::vector<std::string> header;
    std::vector<CsvRecord> records;
};

}  // namespace game
