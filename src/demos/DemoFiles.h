// Where the demonstrations keep their files: the folder "Demos" under the data folder, into which the
// sample files of the assets are copied when the demonstration scene opens. Nothing is written elsewhere.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace game {

class DemoFiles {
public:
    static std::filesystem::path Folder();
    // A name as the demonstrations write it, "\cfg_magic.csv", "/TextRead.txt" or "mysave.sav", names a
    // file in the folder. Either slash parts folders. A name that climbs out of the folder is refused.
    static std::filesystem::path Path(std::string_view name);
    // Replaces what is there by the samples, so that each opening starts from the same files.
    static void CopySamples();

    // Throw std::runtime_error with the path when the file is missing or cannot be read or written.
    static std::string Read(std::string_view name);
    static void Write(std::string_view name, std::string_view content);

    // Runs a demonstration's step; a failure becomes an error line that names it, not a failed callback.
    static void Attempt(std::string_view step, const std::function<void()>& run);
};

}  // namespace game
