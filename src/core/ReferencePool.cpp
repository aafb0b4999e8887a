/*
 * Sends each object to the collection of its own type, which is made on demand. The pool's mutex
 * guards only the map; each collection has its own lock.
 */
#include "core/ReferencePool.h"

#include <stdexcept>

namespace game {

void ReferencePool::Release(std::shared_ptr<IReference> reference) {
    if (!reference) throw std::logic_error("Type 类型 为空!!!");
    // typeid looks through the reference at the object's real type, the key under which Acquire
    // looks for it.
    const IReference& object = *reference;
    Collection(typeid(object))->Release(std::move(reference));
}

std::shared_ptr<ReferenceCollection> ReferencePool::Collection(std::type_index type) {
    const std::scoped_lock lock(mutex);
    auto& collection = m_ReferenceCollections[type];
    if (!collection) collection = std::make_shared<ReferenceCollection>(type);
    return collection;
}

int ReferencePool::Count() {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(m_ReferenceCollections.size());
}

void ReferencePool::ClearAll() {
    const std::scoped_lock lock(mutex);
    for (const auto& [type, collection] : m_ReferenceCollections) collection->RemoveAll();
    m_ReferenceCollections.clear();
}

}  // namespace game
