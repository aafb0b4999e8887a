// The base of the engine's one-of-a-kind parts. The Engine owns them; Get() reaches the one that lives.
#pragma once

#include <stdexcept>

namespace engine {

template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        if (!current) throw std::logic_error("the engine is not running");
        return static_cast<T&>(*current);
    }
    static bool Exists() { return current != nullptr; }

protected:
    Service() {
        if (current) throw std::logic_error("only one engine can run at a time");
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace engine
