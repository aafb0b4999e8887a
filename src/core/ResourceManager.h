// Hands out assets by path: a sprite itself, or a fresh clone of a prefab. What was loaded before arrives
// inside the call; the rest arrives in the next frame, in the order asked for, unless its owner has gone by
// then. A missing asset is logged and arrives as null.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "core/BaseSingleton.h"

namespace game {

class ResourceManager : public BaseSingleton<ResourceManager> {
public:
    // T is Object or const Sprite. The callback may be empty.
    template <class T>
    void LoadAsync(const Owner& owner, std::string_view path, std::function<void(T*)> callBack);
    template <class T>
    T* LoadSync(std::string_view path);

    // Loads a sprite into an image. Of several requests the last one wins, whichever arrives first.
    void LoadInto(Image& image, std::string_view path);

private:
    // The paths delivered so far. The assets themselves stay with the engine.
    std::set<std::string, std::less<>> loadedResources;
};

}  // namespace game
