// Reads a table of comma-separated text in a code page, GB2312 in the sample, and writes tables back in
// UTF-8. Its reading splits on every comma, with no quoting. It reads "\cfg_magic.csv" when it starts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/EngineTypes.h"

namespace game {

class DealCsv : public Component {
public:
    struct Table {
        std::string name;
        std::vector<std::string> columns;
        std::vector<std::vector<std::string>> rows;
    };

    void Declare(Fields& fields) override;
    void Start() override;

    // The first line names the columns. The rows come sorted by their first cell. Both log the counts of
    // lines, and throw std::runtime_error for a file that is missing or not in the code page.
    static Table OpenCSVSpecile(const std::filesystem::path& filePath, const std::string& codePage);
    static Table OpenCSV(const std::filesystem::path& filePath);
    // Both write UTF-8 and make the folder when it is missing. The first parts values by commas and
    // ends lines with "\n"; the second ends every value with a comma and every line with "\r\n", and writes
    // nothing for a table without rows.
    static void SaveCSV(const std::filesystem::path& filePath, const Table& table);
    static void SaveCSV1(const std::filesystem::path& filePath, const Table& table);
    static Table BuildDataTable();
};

}  // namespace game
