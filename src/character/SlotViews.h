// The views of one list of slots, in slot order. Only a list that is on the screen is redrawn, so whoever
// shows one redraws it afterwards.
#pragma once

#include <vector>

#include "core/EngineTypes.h"

namespace game {

class ItemOption;

class SlotViews {
public:
    // `type` is one of GlobalConfig's three kinds of slot.
    explicit SlotViews(int type) : type(type) {}

    // Every child of `container` is an ItemOption.
    void Collect(Object& container);
    void Redraw();
    void Redraw(int index);

private:
    // Collects the views again when some are missing.
    bool ReadyToDraw();

    int type;
    Ref<Object> content;
    std::vector<Ref<ItemOption>> views;
};

}  // namespace game
