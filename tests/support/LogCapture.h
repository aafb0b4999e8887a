// Collects what is logged while it lives, in place of the usual log.
#pragma once

#include <spdlog/fwd.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace test {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // One line for each entry, as "[level] text".
    std::string Text() const { return lines.str(); }
    int Count(std::string_view fragment) const;

private:
    std::ostringstream lines;
    std::shared_ptr<spdlog::logger> previous;
};

}  // namespace test
