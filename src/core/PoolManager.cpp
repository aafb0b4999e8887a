/*
 * Parks hidden objects under one holder object for each path, all of them below a common root, and
 * hands them out again from the front of that path's list. Both getters ask TakeParked first and
 * turn to ResourceManager only when it finds nothing.
 */
#include "core/PoolManager.h"

#include "core/ResourceManager.h"

namespace game {

namespace {

// PushObj names a new holder after the object, so a clone named here gives its holder the path as
// name. Null passes through for a failed load.
Object* Named(Object* object, std::string_view path) {
    if (object) object->name = path;
    return object;
}

}  // namespace

void PoolManager::GetObj(const Owner& owner, std::string_view path, std::function<void(Object*)> callBack) {
    if (Object* parked = TakeParked(path)) return callBack(parked);
    ResourceManager::Instance().LoadAsync<Object>(
        owner, path, [name = std::string(path), callBack = std::move(callBack)](Object* made) {
            callBack(Named(made, name));
        });
}

void PoolManager::PushObj(std::string_view path, Object& object) {
    // Hiding comes first, since a hook that it runs may park or destroy the object itself.
    object.SetActive(false);
    // Read after hiding, as the parent may have changed. A grandparent equal to the root means the
    // object is parked already, and a second entry for it must not be listed.
    const Object* holder = object.Parent();
    if (!object.IsAlive() || (poolObj && holder && holder->Parent() == poolObj.Get())) return;
    if (!poolObj) poolObj = &Object::Create("Pool");
    auto entry = poolDic.find(path);
    if (entry == poolDic.end()) entry = poolDic.emplace(path, PoolData{}).first;
    PoolData& pool = entry->second;
    // Checked apart from the entry, because an entry outlives its holder after Clear.
    if (!pool.fatherObj) pool.fatherObj = &Object::Create(object.name, poolObj.Get());
    object.EndUseOfTree();
    object.SetParent(pool.fatherObj.Get());
    pool.poolList.emplace_back(&object);
}

Object* PoolManager::GetObjSync(std::string_view path) {
    Object* parked = TakeParked(path);
    return parked ? parked : Named(ResourceManager::Instance().LoadSync<Object>(path), path);
}

void PoolManager::Clear() {
    if (poolObj) poolObj->Destroy();
    // The entries stay: a hook may call this while TakeParked is working on one.
    for (auto& [path, pool] : poolDic) pool.poolList.clear();
}

Object* PoolManager::TakeParked(std::string_view path) {
    const auto entry = poolDic.find(path);
    if (entry == poolDic.end()) return nullptr;
    PoolData& pool = entry->second;
    while (!pool.poolList.empty()) {
        Object* oldest = pool.poolList.front().Get();
        pool.poolList.pop_front();
        // An entry counts only while its object still hangs below the holder. One that was
        // destroyed or moved elsewhere is dropped and the next one is tried.
        if (!oldest || !pool.fatherObj || oldest->Parent() != pool.fatherObj.Get()) continue;
        oldest->SetParent(nullptr);
        oldest->SetActive(true);
        // Showing the object can run hooks that destroy it, so it is checked once more.
        if (oldest->IsAlive()) return oldest;
    }
    return nullptr;
}

}  // namespace game
