// Runs a playtest script, one verb to a line; README.md lists them. Blank lines and lines that begin with
// "#" are passed over.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/render/Pixels.h"

namespace playtest {

class Driver;

// Names the file, the line and the reason.
class LineFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Script {
public:
    // `output` gets what `print` reads, and nothing else.
    Script(Driver& driver, std::ostream& output) : driver(driver), output(output) {}

    void Run(const std::filesystem::path& file);
    // Includes are looked for beside `name`.
    void Run(std::istream& lines, const std::filesystem::path& name);

private:
    void RunLine(std::string_view line, const std::filesystem::path& folder);

    Driver& driver;
    std::ostream& output;
    int depth = 0;
    // The last shot, for `same`, and the file it went to.
    std::string lastShotFile;
    engine::Bitmap lastShot;
};

}  // namespace playtest
