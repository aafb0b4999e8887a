/*
 * Shows one backdrop at a time, picked by the map's number, and sets the banner above it.
 */
#include "fight/FightStage.h"

#include <array>

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 2> MAP_NAMES = {"山川", "沙漠"};

}  // namespace

void FightStage::Declare(Fields& fields) {
    fields("title", title);
    fields("backdrops", backdrops);
    fields("numbersClearOf", numbersClearOf);
}

void FightStage::Show(MapType map, std::string_view banner) {
    title->SetText(banner);
    const int shown = static_cast<int>(map);
    // A number past the last child hides them all.
    for (int i = 0; i < backdrops->ChildCount(); ++i) backdrops->Child(i).SetActive(i == shown);
}

std::string_view FightStage::MapName(MapType map) {
    const auto index = static_cast<std::size_t>(map);
    // Maps beyond the names get an empty view instead of a read past the array.
    return index < MAP_NAMES.size() ? MAP_NAMES[index] : std::string_view{};
}

}  // namespace game
