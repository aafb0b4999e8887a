// Lifetime. An Owner is anything that may be named after it is gone: a scene object, a component, a
// pooled model. Others hold a Ref to it, which reads as empty once it is destroyed. A deferred call
// holds a Lease on it, which also lapses when a pool takes the owner back.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <typeinfo>

namespace engine {

class Owner {
public:
    Owner() = default;
    virtual ~Owner() {
        if (life) life->alive = false;
    }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    bool IsAlive() const { return !life || life->alive; }
    // Drops every deferred call made for this owner so far. Refs stay valid.
    void EndUse() {
        if (life) ++life->use;
    }

protected:
    void Expire() { Lifeline()->alive = false; }

private:
    friend class Lease;
    template <class T>
    friend class Ref;

    struct Life {
        bool alive = true;
        std::uint32_t use = 0;
    };
    // Made when it is first named: most objects and components of a scene never are, and one each would
    // cost a scene of thousands of them the best part of a megabyte. Main thread only, as owners are.
    const std::shared_ptr<Life>& Lifeline() const {
        if (!life) life = std::make_shared<Life>();
        return life;
    }
    mutable std::shared_ptr<Life> life;
};

class Lease {
public:
    Lease() = default;
    Lease(const Owner& owner) : life(owner.Lifeline()), use(life->use) {}

    bool IsValid() const { return life && life->alive && life->use == use; }
    bool operator==(const Lease&) const = default;

private:
    std::shared_ptr<const Owner::Life> life;
    std::uint32_t use = 0;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* pointer)
        : target(pointer), life(pointer ? static_cast<const Owner*>(pointer)->Lifeline() : nullptr) {}
    Ref(std::nullptr_t) {}
    template <class Derived>
    Ref(const Ref<Derived>& other) requires std::convertible_to<Derived*, T*> : Ref(other.Get()) {}

    T* Get() const { return life && life->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

    // Using an empty handle throws, which ends only the callback that did it.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life || !life->alive) ThrowEmptyRef(typeid(T*));
        return *target;
    }

private:
    T* target = nullptr;
    std::shared_ptr<const Owner::Life> life;
};

}  // namespace engine
