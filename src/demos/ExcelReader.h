// Logs the rows of the first worksheet of a workbook, "cfg_titlexlsx.xlsx" when it starts, and those of a
// comma-separated file.
#pragma once

#include <filesystem>
#include <string>

#include "core/EngineTypes.h"

namespace game {

class ExcelReader : public Component {
public:
    // The code page that texts are taken to be in when none is named. The desktop's is UTF-8.
    static constexpr auto DEFAULT_CODE_PAGE = "UTF-8";

    void Declare(Fields& fields) override;
    void Start() override;

    // Each row is a line: a marker, then each cell followed by " &&& ". A missing workbook is an error line.
    void ReadExcelData(const std::filesystem::path& filePath, const std::string& codePage);
    // Each cell followed by " | ".
    void ReadExcelData(const std::filesystem::path& filePath);
    void ReadCSVFile(const std::filesystem::path& filePath);

    // A text as the code page's bytes, read again as UTF-8; left alone when the code page is UTF-8.
    static std::string CheckAndTransToUTF8(const std::string& text, const std::string& codePage);
};

}  // namespace game
