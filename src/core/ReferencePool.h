// Recycles the plain objects of a fight: fighters, buffs, skill actions. One that is never given back is
// simply freed when its last holder lets go.
#pragma once

#include <map>

#include "core/ReferenceCollection.h"

namespace game {

class ReferencePool {
public:
    template <class T>
    static std::shared_ptr<T> Acquire() {
        return Collection(typeid(T))->Acquire<T>();
    }
    // Throws when it is null, or was given back already.
    static void Release(std::shared_ptr<IReference> reference);

    // Made on first use.
    static std::shared_ptr<ReferenceCollection> Collection(std::type_index type);
    // How many types have a collection.
    static int Count();
    static void ClearAll();

private:
    static inline std::mutex mutex;
    static inline std::map<std::type_index, std::shared_ptr<ReferenceCollection>> m_ReferenceCollections;
};

}  // namespace game
