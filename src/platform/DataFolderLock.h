// Keeps a second copy of the game out of a data folder, where the two would overwrite each other's
// saves. The system lets go of the lock when the process ends, however it ends.
#pragma once

#include <filesystem>

#include "platform/FileDescriptor.h"

namespace platform {

class DataFolderLock {
public:
    // Makes the folder if it is missing. Throws a line fit for the player when the lock is taken.
    explicit DataFolderLock(const std::filesystem::path& dataFolder);

private:
    FileDescriptor file;
};

}  // namespace platform
