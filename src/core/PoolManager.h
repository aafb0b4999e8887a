// Keeps hidden scene objects by their prefab's path and reuses them, oldest first. Parking an object drops
// the deferred calls made for it and for all that it holds.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "core/EngineTypes.h"

namespace game {

class PoolManager {
public:
    // A shown object without a parent: inside the call if one is parked, else as ResourceManager delivers.
    static void GetObj(const Owner& owner, std::string_view path, std::function<void(Object*)> callBack);
    // Does nothing with an object that is destroyed, or parked already.
    static void PushObj(std::string_view path, Object& object);

    // Null when there is no such prefab.
    static Object* GetObjSync(std::string_view path);
    // Destroys all that is parked.
    static void Clear();

private:
    struct PoolData {
        Ref<Object> fatherObj;
        std::deque<Ref<Object>> poolList;
    };

    static Object* TakeParked(std::string_view path);

    static inline std::map<std::string, PoolData, std::less<>> poolDic;
    // Goes with the scene, and the parked objects with it.
    static inline Ref<Object> poolObj;
};

}  // namespace game
