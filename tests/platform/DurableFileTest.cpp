#include <gmock/gmock.h>

#include "platform/DurableFile.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class DurableFileTest : public testing::Test {
protected:
    auto FileCount() const { return std::distance(fs::directory_iterator(folder.Path()), {}); }

    test::TempFolder folder;
    fs::path file = folder.Write("save", "the old content");
};

TEST_F(DurableFileTest, ReplacesPrivatelyAndClearsUpAfterAKilledWrite) {
    folder.Write("save.tmp", "half of a longer conte");
    ReplaceFile(file, "new");
    EXPECT_EQ(folder.Read("save"), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(DurableFileTest, AFailureLeavesTheOldFileAndNothingElse) {
    EXPECT_THROW((test::SmallDisk(100), ReplaceFile(file, std::string(1000, 'x'))), std::system_error);
    EXPECT_THROW(ReplaceFile(folder.Path() / "missing" / "save", "new"), std::system_error);
    fs::create_directory(folder.Path() / "folder");
    EXPECT_THROW(ReplaceFile(folder.Path() / "folder", "new"), std::system_error);

    EXPECT_EQ(folder.Read("save"), "the old content");
    EXPECT_EQ(FileCount(), 2);
}

TEST_F(DurableFileTest, AMoveNeverReplacesAFile) {
    const fs::path kept = folder.Path() / "a" / "b" / "kept";
    CreateFolders(kept.parent_path() / "");
    MoveFile(file, kept);
    EXPECT_THROW(MoveFile(folder.Write("save", "newer"), kept), std::system_error);
    EXPECT_EQ(folder.Read("a/b/kept"), "the old content");
    EXPECT_EQ(folder.Read("save"), "newer");
}

TEST_F(DurableFileTest, ReadsAWholeFileUpToTheLimit) {
    std::vector<std::uint8_t> content(100'000);
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = i % 251;
    ReplaceFile(file, content);
    EXPECT_EQ(ReadFile(file, content.size()), content);
    EXPECT_THROW(ReadFile(file, content.size() - 1), std::system_error);
    EXPECT_THROW(ReadFile(folder.Path(), 100), std::system_error);
    EXPECT_THAT([&] { ReadFile(folder.Path() / "absent", 100); },
                testing::ThrowsMessage<std::system_error>(testing::HasSubstr("absent")));
}

}  // namespace
}  // namespace platform
