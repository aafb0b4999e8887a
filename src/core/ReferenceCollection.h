// The idle objects of one pooled type, oldest first, and counts of what has happened to them.
#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <typeindex>

#include "core/IReference.h"

namespace game {

class ReferenceCollection {
public:
    explicit ReferenceCollection(std::type_index type) : m_ReferenceType(type) {}

    template <class T>
    std::shared_ptr<T> Acquire() {
        CheckType(typeid(T), "类型不相同无法请求!!!");
        auto reference = std::static_pointer_cast<T>(TakeIdle());
        if (!reference) {
            ++m_AddRefCount;
            reference = std::make_shared<T>();
        }
        reference->use();
        return reference;
    }
    // Throws when it is idle already.
    void Release(std::shared_ptr<IReference> reference);

    int CurrUsingRefCount() const { return m_CurrUsingRefCount; }
    long AcquireRefCount() const { return m_AcquireRefCount; }
    long ReleaseRefCount() const { return m_ReleaseRefCount; }
    long AddRefCount() const { return m_AddRefCount; }
    long RemoveRefCount() const { return m_RemoveRefCount; }

    template <class T>
    void Add(int count) {
        CheckType(typeid(T), "类型不相同无法添加!!!");
        const std::scoped_lock lock(mutex);
        for (int i = 0; i < count; ++i, ++m_AddRefCount) m_References.push_back(std::make_shared<T>());
    }
    void Remove(int count);
    void RemoveAll();

private:
    void CheckType(std::type_index type, const char* error) const;
    // Null when there is none. Counts as a hand-out either way.
    std::shared_ptr<IReference> TakeIdle();

    std::mutex mutex;
    std::deque<std::shared_ptr<IReference>> m_References;
    std::type_index m_ReferenceType;
    std::atomic<int> m_CurrUsingRefCount = 0;
    std::atomic<long> m_AcquireRefCount = 0;
    std::atomic<long> m_ReleaseRefCount = 0;
    std::atomic<long> m_AddRefCount = 0;
    std::atomic<long> m_RemoveRefCount = 0;
};

}  // namespace game
