/*
 * Replaces, moves and reads files in a temporary folder, then checks their content, permissions
 * and the number of entries left. Writes and syncs pass through two wrappers that look at one
 * shared fault setting. A test switches a fault on, makes the call and sets it back to None before
 * it goes on.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/DurableFile.h"
#include "support/SmallDisk.h"
#include "support/TempFolder.h"

namespace {

// This program is linked so that the durable files' writes and syncs come here first (see
// tests/CMakeLists.txt), where a test can make them fail as a disk seldom does.
enum class Fault { None, WritesTakeNothing, FolderSyncsFail };
Fault fault = Fault::None;

// A descriptor that fstat cannot read counts as no folder, so the real fsync gets it and reports
// the error.
bool IsFolder(int file) {
    struct stat status {};
    return fstat(file, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" ssize_t __real_write(int file, const void* data, size_t size);
extern "C" int __real_fsync(int file);

extern "C" ssize_t __wrap_write(int file, const void* data, size_t size) {
    // Standard output and error stay exempt so the test's own messages get through. Zero is not an
    // error and sets no errno, so a write loop that ignored it would never end.
    if (fault == Fault::WritesTakeNothing && file > STDERR_FILENO) return 0;
    return __real_write(file, data, size);
}

extern "C" int __wrap_fsync(int file) {
    if (fault == Fault::FolderSyncsFail && IsFolder(file)) {
        errno = EIO;
        return -1;
    }
    return __real_fsync(file);
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace platform {
namespace {

namespace fs = std::filesystem;

class DurableFileTest : public testing::Test {
protected:
    // Counts folders as well as files, but only at the top level; a leftover temporary file shows
    // up here.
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
    // The SmallDisk temporary lives until the end of the full expression, so it is still in force
    // while ReplaceFile runs and gone afterwards.
    EXPECT_THROW((test::SmallDisk(100), ReplaceFile(file, std::string(1000, 'x'))), std::system_error);
    EXPECT_THROW(ReplaceFile(folder.Path() / "missing" / "save", "new"), std::system_error);
    fs::create_directory(folder.Path() / "folder");
    EXPECT_THROW(ReplaceFile(folder.Path() / "folder", "new"), std::system_error);

    EXPECT_EQ(folder.Read("save"), "the old content");
    // The old file and the folder made above.
    EXPECT_EQ(FileCount(), 2);
}

TEST_F(DurableFileTest, AWriteThatTakesNothingFailsAndAFolderNotSyncedIsToldApart) {
    using testing::HasSubstr;
    fault = Fault::WritesTakeNothing;
    // FolderNotSynced is itself a system_error, so the type must be ruled out: here the new
    // content is not in place.
    EXPECT_THAT([&] { ReplaceFile(file, "new"); },
                testing::Throws<std::system_error>(
                    testing::Not(testing::WhenDynamicCastTo<const FolderNotSynced&>(testing::_))));
    fault = Fault::None;
    EXPECT_EQ(folder.Read("save"), "the old content");
    EXPECT_EQ(FileCount(), 1);

    // The content is in place all the same.
    fault = Fault::FolderSyncsFail;
    EXPECT_THAT([&] { ReplaceFile(file, "new"); },
                testing::ThrowsMessage<FolderNotSynced>(HasSubstr(file.string() + " is in place")));
    // The move also takes effect before it throws, as the read of "moved" shows.
    EXPECT_THAT([&] { MoveFile(file, folder.Path() / "moved"); }, testing::Throws<FolderNotSynced>());
    fault = Fault::None;
    EXPECT_EQ(folder.Read("moved"), "new");
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(DurableFileTest, AMoveNeverReplacesAFile) {
    const fs::path kept = folder.Path() / "a" / "b" / "kept";
    // The empty part adds a trailing separator, which CreateFolders has to accept.
    CreateFolders(kept.parent_path() / "");
    MoveFile(file, kept);
    EXPECT_THROW(MoveFile(folder.Write("save", "newer"), kept), std::system_error);
    EXPECT_EQ(folder.Read("a/b/kept"), "the old content");
    EXPECT_EQ(folder.Read("save"), "newer");
}

TEST_F(DurableFileTest, ReadsAWholeFileUpToTheLimit) {
    std::vector<std::uint8_t> content(100'000);
    // 251 is prime, so the pattern does not line up with power-of-two blocks and a swapped or
    // repeated block would show.
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = i % 251;
    ReplaceFile(file, content);
    EXPECT_EQ(ReadFile(file, content.size()), content);
    // One byte over the limit is an error, not a shortened read.
    EXPECT_THROW(ReadFile(file, content.size() - 1), std::system_error);
    EXPECT_THROW(ReadFile(folder.Path(), 100), std::system_error);
    EXPECT_THAT([&] { ReadFile(folder.Path() / "absent", 100); },
                testing::ThrowsMessage<std::system_error>(testing::HasSubstr("absent")));
}

}  // namespace
}  // namespace platform
