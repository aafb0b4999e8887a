// The event bus, for parts of the game that do not call each other. Handlers run inside the dispatch, in
// the order of their registration, and one that fails does not stop the next.
//
// The list is read afresh at every step: a handler added during a dispatch runs in it, and removing one
// makes the dispatch skip the handler that moves into its place. A dispatch that finds one-shot handlers
// afterwards removes all handlers of that key.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "core/EventDefine.h"
#include "core/EventHandle.h"

namespace game {

// A value of any enumeration.
struct EnumKey {
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    EnumKey(Enum key)
        : name(engine::TypeName(typeid(Enum)) + "." + std::to_string(static_cast<long>(key))),
          type(typeid(Enum)) {}

    auto operator<=>(const EnumKey&) const = default;

    std::string name;
    std::type_index type;
};

class GlobalEvent {
public:
    // A handle that is registered already gives a warning and is not added again.
    static void AddEvent(std::string_view eventKey, const EventHandle& handle, bool isUseOnce = false);
    static void RemoveEvent(std::string_view eventKey, const EventHandle& handle);
    static void RemoveEvent(std::string_view eventKey);
    static void DispatchEvent(std::string_view eventKey, const EventArgs& args = {});

    // With these keys a lasting handler may be added twice, and its failure reaches the sender.
    static void AddEvent(const EnumKey& eventKey, const EventHandle& handle, bool isUseOnce = false);
    static void RemoveEvent(const EnumKey& eventKey, const EventHandle& handle);
    static void RemoveEvent(const EnumKey& eventKey);
    static void DispatchEvent(const EnumKey& eventKey, const EventArgs& args = {});
    // All but the one-shot handlers of text keys.
    static void RemoveAllEvent();

private:
    template <class Key>
    using Lists = std::map<Key, std::vector<EventHandle>, std::less<>>;

    static inline std::map<EnumKey, EventHandle> mEventDic;
    static inline Lists<EnumKey> mUseOnceEventDic;
    static inline Lists<std::string> m_stringEventDic;
    static inline Lists<std::string> m_stringOnceEventDic;
};

// Remembers a registration, so that it can be undone.
struct EventHandRegisterInfo {
    void RemoveListener() const { GlobalEvent::RemoveEvent(m_EventKey, m_hande); }

    EnumKey m_EventKey;
    EventHandle m_hande;
};

}  // namespace game
