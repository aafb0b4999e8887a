/*
 * Takes idle objects from the front of a deque and puts released ones at its back, under a mutex.
 * The counters are atomics, so they can be read without it.
 */
#include "core/ReferenceCollection.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace game {

void ReferenceCollection::Release(std::shared_ptr<IReference> reference) {
    // Runs before the lock is taken: the mutex is not recursive, so a free() that releases another
    // object into this collection would otherwise deadlock.
    reference->free();
    reference->EndUse();
    const std::scoped_lock lock(mutex);
    if (std::ranges::find(m_References, reference) != m_References.end()) {
        throw std::logic_error("引用已经被释放，请勿重新释放!!!");
    }
    m_References.push_back(std::move(reference));
    --m_CurrUsingRefCount;
    ++m_ReleaseRefCount;
}

void ReferenceCollection::Remove(int count) {
    const std::scoped_lock lock(mutex);
    // Stops early when nothing is idle: Remove(5) with 2 idle drops 2 and counts 2.
    for (; count > 0 && !m_References.empty(); --count, ++m_RemoveRefCount) m_References.pop_front();
}

void ReferenceCollection::RemoveAll() {
    Remove(INT_MAX);
}

void ReferenceCollection::CheckType(std::type_index type, const char* error) const {
    if (type != m_ReferenceType) throw std::logic_error(error);
}

std::shared_ptr<IReference> ReferenceCollection::TakeIdle() {
    ++m_CurrUsingRefCount;
    ++m_AcquireRefCount;
    const std::scoped_lock lock(mutex);
    if (m_References.empty()) return nullptr;
    auto oldest = std::move(m_References.front());
    m_References.pop_front();
    return oldest;
}

}  // namespace game
