// A test that plays the real game through the playtest driver, in a data folder of its own.
#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "engine/scene/Assembly.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "support/TempFolder.h"

namespace test {

class GameTest : public testing::Test {
protected:
    // 2027-01-15 08:00:00 UTC.
    static constexpr std::time_t START = 1'800'000'000;

    // Returns what the script printed.
    std::string Play(const std::string& script) {
        std::istringstream lines(script);
        std::ostringstream printed;
        playtest::Script(driver, printed).Run(lines, IDLEWILD_ASSETS "/../tests/play/test");
        return printed.str();
    }

    engine::Object& AddToCanvas(std::string_view xml) {
        auto file = folder.Write("Added" + std::to_string(++added) + ".xml", xml);
        return engine::Assembly::Instantiate(file.replace_extension().string(),
                                             engine::Object::Find("Canvas"));
    }

    int added = 0;
    TempFolder folder;
    playtest::Driver driver{{.dataDir = folder.Path(), .seed = 1, .dev = true},
                            std::chrono::system_clock::from_time_t(START),
                            false};
};

}  // namespace test
