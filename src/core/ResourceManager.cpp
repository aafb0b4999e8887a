/*
 * Loads sprites and clones prefabs by path. LoadSync does the work and notes each path that
 * succeeded; LoadAsync calls it at once for a noted path and otherwise through a deferred call
 * tied to the owner.
 */
#include "core/ResourceManager.h"

#include <spdlog/spdlog.h>

#include "engine/assets/Assets.h"
#include "engine/base/Guard.h"
#include "engine/scene/Assembly.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Image.h"

namespace game {

template <class T>
void ResourceManager::LoadAsync(const Owner& owner, std::string_view path, std::function<void(T*)> callBack) {
    if (loadedResources.contains(path)) {
        T* asset = LoadSync<T>(path);
        if (callBack) callBack(asset);
        return;
    }
    // The path is copied because the caller's view may be gone when the deferred call runs.
    engine::Invoke(owner, 0, [path = std::string(path), callBack = std::move(callBack)] {
        T* asset = Instance().LoadSync<T>(path);
        if (callBack) callBack(asset);
    });
}

template <class T>
T* ResourceManager::LoadSync(std::string_view path) {
    // Stays null unless a load succeeds, so a missing prefab also ends in the error branch below.
    T* asset = nullptr;
    engine::Guarded([&] {
        auto& assets = engine::Assets::Get();
        if constexpr (std::is_same_v<T, Object>) {
            const auto prefab = assets.LoadPrefab(path);
            if (prefab) asset = &engine::Assembly::Instantiate(*prefab);
        } else {
            asset = assets.LoadSprite(path);
        }
    });
    if (!asset) {
        spdlog::error("Failed to load asset: {}", path);
    } else if (!loadedResources.contains(path)) {
        loadedResources.emplace(path);
    }
    return asset;
}

void ResourceManager::LoadInto(Image& image, std::string_view path) {
    // Ends the image's earlier requests, or a deferred one could still replace the sprite asked
    // for now.
    image.EndUse();
    LoadAsync<const Sprite>(image, path, [&image](const Sprite* sprite) {
        // A failed load keeps the old sprite.
        if (sprite) image.sprite = sprite;
    });
}

// The templates are defined in this file, so other files can link only against the types listed
// here.
template void ResourceManager::LoadAsync(const Owner&, std::string_view, std::function<void(Object*)>);
template void ResourceManager::LoadAsync(const Owner&, std::string_view, std::function<void(const Sprite*)>);
template Object* ResourceManager::LoadSync(std::string_view);
template const Sprite* ResourceManager::LoadSync(std::string_view);

}  // namespace game
