// Reads the first worksheet of a workbook file (.xlsx) as rows of cell texts. Shared and inline strings are
// read, numbers and the cached results of formulas as they were written, a boolean as "TRUE" or "FALSE".
// A cell or a row left out of the file comes out empty, so that cells keep their columns and rows their
// places; a row ends with its last cell written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

using WorksheetRows = std::vector<std::vector<std::string>>;

// Throws std::runtime_error, with what is wrong, for a missing file, a damaged archive or a missing part.
WorksheetRows ReadFirstWorksheet(const std::filesystem::path& file);

}  // namespace platform
