/*
 * Keeps one view for each child of a container, in child order, so a view's position is also the
 * slot index it draws. Both redraws first pass ReadyToDraw, which turns away a hidden list.
 */
#include "character/SlotViews.h"

#include <spdlog/spdlog.h>

#include "character/ItemOption.h"
#include "config/GlobalConfig.h"
#include "engine/scene/Object.h"

namespace game {

void SlotViews::Collect(Object& container) {
    content = &container;
    views.clear();
    for (const Object* child : container.Children()) views.emplace_back(&child->Require<ItemOption>());
    spdlog::debug("{} has {} slot views", container.Path(), views.size());
}

void SlotViews::Redraw() {
    if (!ReadyToDraw()) return;
    for (int index = 0; index < std::ssize(views); ++index) views[index]->UpdateBagInfo(index, type);
}

void SlotViews::Redraw(int index) {
    if (ReadyToDraw()) views.at(index)->UpdateBagInfo(index, type);
}

bool SlotViews::ReadyToDraw() {
    if (!content || !content->IsShown()) return false;
    // The container is read again here, so views added since the last Collect are found.
    if (std::ssize(views) < GlobalConfig::BAG_ITEM_COUNT) Collect(*content);
    return true;
}

}  // namespace game
