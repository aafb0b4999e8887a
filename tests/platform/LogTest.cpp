/*
 * Starts the real log in a temporary folder, writes through spdlog's global functions and checks
 * what reaches the terminal and the files.
 */
#include <gmock/gmock.h>
#include <spdlog/spdlog.h>

#include "platform/Log.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

class LogTest : public testing::Test {
protected:
    LogTest() { StartLog(folder.Path()); }

    test::TempFolder folder;
    // Built before the constructor's body calls StartLog, and destroyed before the folder that
    // holds the log files.
    test::LogCapture restoresTheUsualLog;
};

TEST_F(LogTest, OnlyWarningsReachTheTerminalAndTheFileHasEverything) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    spdlog::debug("quiet");
    spdlog::info("plain");
    spdlog::warn("loud");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: loud\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_THAT(folder.Read("Logs/idlewild.log"), testing::ContainsRegex("quiet.*plain.*loud"));
}

TEST_F(LogTest, ALongRunDoesNotFillTheDisk) {
    // Writes about 8 MB, far more than the 3 MiB allowed below for all files together, so old text
    // has to be discarded.
    for (int i = 0; i < 800; ++i) spdlog::info(std::string(10'000, 'x'));
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path() / "Logs"))
        total += file.file_size();
    EXPECT_LE(total, 3u << 20);
}

}  // namespace
}  // namespace platform
