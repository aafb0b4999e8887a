// A fault in a table's data. The message names the file and, where there is one, the row and the column.
#pragma once

#include <stdexcept>

namespace game {

class TableError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace game
