/*
 * Loads sprites, prefabs and colours by name from one folder. Sprites and small prefabs are looked
 * up in a map first and read from disk only on a miss; a file that isn't there is not remembered,
 * so asking again looks at the disk again. Absence gives an empty result, while a malformed
 * drawing or palette throws an AssetError with the file's name. The palette is read once, in the
 * constructor, so colour lookups never touch the disk.
 */
#include "engine/assets/Assets.h"

#include <pugixml.hpp>

#include <charconv>

namespace engine {

namespace {

// A plan is kept so that a prefab cloned again and again is read once. The widgets and fighters hold a few
// dozen objects at most; a map holds thousands, is built about once each time it is entered, and kept it
// would hold some 2 MB for nothing.
constexpr std::size_t MOST_KEPT_OBJECTS = 256;

// Counts the root as well: a root with two children, one of which has a child, gives 4.
std::size_t CountObjects(const Prefab& plan) {
    std::size_t count = 1;
    for (const auto& child : plan.children) count += CountObjects(*child);
    return count;
}

}  // namespace

Assets::Assets(const std::filesystem::path& folder) : folder(folder), reader(folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error("the asset folder " + folder.string() + " is missing");
    }
    ReadPalette();
}

const Sprite* Assets::LoadSprite(std::string_view path) {
    // The address can be handed out because std::map doesn't move its entries when others are
    // added.
    if (const auto known = sprites.find(path); known != sprites.end()) return &known->second;
    const std::string name = std::string(path) + ".svg";
    pugi::xml_document document;
    const auto parsed = document.load_file((folder / name).c_str());
    // A missing file is also a failed parse, so this test must come before the one that throws.
    if (parsed.status == pugi::status_file_not_found) return nullptr;
    const pugi::xml_node svg = document.child("svg");
    // A missing or non-numeric attribute reads as 0, which the size check then rejects.
    const Vec2 size{svg.attribute("width").as_float(), svg.attribute("height").as_float()};
    if (!parsed || size.x <= 0 || size.y <= 0) {
        throw AssetError({name, 1}, parsed ? "the drawing needs a width and a height" : parsed.description());
    }
    // Ids run from 0 in loading order. They stay unique because sprites are never removed, so the
    // map's size is always the next unused number.
    const auto id = static_cast<std::uint32_t>(sprites.size());
    return &sprites.emplace(path, Sprite{id, std::string(path), folder / name, size}).first->second;
}

std::shared_ptr<const Prefab> Assets::LoadPrefab(std::string_view path) {
    if (const auto known = prefabs.find(path); known != prefabs.end()) return known->second;
    if (!std::filesystem::exists(folder / (std::string(path) + ".xml"))) return nullptr;
    auto prefab = std::make_shared<const Prefab>(reader.Read(path));
    // A plan of 256 objects is kept, one of 257 is read again at each call and lives only as long
    // as its callers hold it.
    if (CountObjects(*prefab) <= MOST_KEPT_OBJECTS) prefabs.emplace(path, prefab);
    return prefab;
}

std::optional<Prefab> Assets::ReadPrefab(std::string_view path) {
    if (!std::filesystem::exists(folder / (std::string(path) + ".xml"))) return std::nullopt;
    return reader.Read(path);
}

// The ordered map sorts by value, so frame 2 comes before frame 10 whatever order the folder lists
// them in. "1" and "01" are the same frame, and the one listed later wins.
std::vector<const Sprite*> Assets::LoadFrames(std::string_view path) {
    std::map<int, const Sprite*> numbered;
    std::error_code noFolder;
    // With the error code, a missing folder yields no entries instead of throwing, and the result
    // is empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder / path, noFolder)) {
        const std::string stem = entry.path().stem();
        const char* end = stem.data() + stem.size();
        int number = 0;
        // The whole stem must be digits: "walk1" and "1b" are skipped, as is anything but an .svg.
        if (std::from_chars(stem.data(), end, number).ptr != end || entry.path().extension() != ".svg")
            continue;
        numbered[number] = LoadSprite(std::string(path) + "/" + stem);
    }
    std::vector<const Sprite*> frames;
    frames.reserve(numbered.size());
    for (const auto& [number, sprite] : numbered) frames.push_back(sprite);
    return frames;
}

std::optional<Color> Assets::NamedColor(std::string_view name) const {
    const auto found = palette.find(name);
    return found == palette.end() ? std::nullopt : std::optional(found->second);
}

void Assets::ReadPalette() {
    constexpr std::string_view FILE_NAME = "Palette.xml";
    pugi::xml_document document;
    const auto parsed = document.load_file((folder / FILE_NAME).c_str());
    // The palette is optional; without the file every lookup finds nothing.
    if (parsed.status == pugi::status_file_not_found) return;
    if (!parsed) throw AssetError({FILE_NAME, 1}, parsed.description());
    // Each attribute of a group is one colour, name to value. Group names aren't part of the key,
    // so a name repeated in a later group replaces the earlier colour.
    for (const pugi::xml_node& group : document.document_element()) {
        for (const pugi::xml_attribute& entry : group.attributes()) {
            const auto color = Color::Parse(entry.value());
            if (!color) throw AssetError({FILE_NAME, 1}, std::string(entry.name()) + " is not a colour");
            palette[entry.name()] = *color;
        }
    }
}

}  // namespace engine
