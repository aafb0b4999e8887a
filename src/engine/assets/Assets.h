// The asset folder. What is loaded stays loaded, so the pointers handed out last as long as the engine;
// a scene, which is built once each time it is entered, is read without being kept, and so is a prefab as
// large as a map, which is built about once each time it is entered.
// Paths have no extension: "Icon/Item/10", "Prefabs/Item".
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PrefabReader.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"
#include "engine/base/Service.h"

namespace engine {

class Assets : public Service<Assets> {
public:
    // Throws when there is no such folder.
    explicit Assets(const std::filesystem::path& folder);

    const std::filesystem::path& Folder() const { return folder; }

    // Null when there is no such file. A malformed one throws.
    const Sprite* LoadSprite(std::string_view path);
    // Shared with the kept copy, if it is kept.
    std::shared_ptr<const Prefab> LoadPrefab(std::string_view path);
    // Read again at each call. None when there is no such file.
    std::optional<Prefab> ReadPrefab(std::string_view path);
    // The sprites of a folder that are named by numbers, in that order.
    std::vector<const Sprite*> LoadFrames(std::string_view path);

    // From Palette.xml.
    std::optional<Color> NamedColor(std::string_view name) const;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    void ReadPalette();

    std::filesystem::path folder;
    PrefabReader reader;
    ByName<Sprite> sprites;
    ByName<std::shared_ptr<const Prefab>> prefabs;
    ByName<Color> palette;
};

}  // namespace engine
