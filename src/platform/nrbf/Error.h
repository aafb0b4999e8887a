// Thrown for a stream that cannot be read and for a graph too large to write. The message says what
// was wrong and where, and quotes nothing from the stream.
#pragma once

#include <stdexcept>

namespace platform::nrbf {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::nrbf
