/*
 * Stores handlers by key in static maps and runs them on dispatch, the lasting ones before the
 * one-shot ones. Three of the maps hold lists, which Append fills and RunList walks; lasting
 * handlers of an enum key are instead combined into a single EventHandle. Append and RunList share
 * a count of running dispatches, which decides when lists may be swept.
 */
#include "core/GlobalEvent.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace game {

namespace {

// Lapsed handles are swept out only between dispatches, since removing one shifts the others.
int dispatchesUnderWay = 0;

void Append(std::vector<EventHandle>& list, const EventHandle& handle, std::string_view name) {
    if (dispatchesUnderWay == 0) std::erase_if(list, [](const EventHandle& each) { return !each.IsLive(); });
    // Only this one list is searched, so a handle can be both a lasting and a one-shot handler of
    // the same key.
    if (std::ranges::find(list, handle) == list.end()) {
        list.push_back(handle);
    } else {
        spdlog::warn("already existing EventType: {} handle: {}", name, handle.ToString());
    }
}

template <class Table, class Key>
void Remove(Table& table, const Key& key, const EventHandle& handle) {
    if (const auto entry = table.find(key); entry != table.end()) std::erase(entry->second, handle);
}

// Returns whether the table had the key.
template <class Table, class Key>
bool RunList(const Table& table, const Key& key, const EventArgs& args) {
    auto entry = table.find(key);
    if (entry == table.end()) return false;
    // A count and not a flag, because a handler may dispatch in turn: when the inner dispatch
    // ends, 2 falls to 1 and sweeping stays off.
    ++dispatchesUnderWay;
    // The key is looked up again after each handler, since that handler may have removed the key
    // and its list. An index also survives the list growing, where an iterator would not.
    for (std::size_t i = 0; entry != table.end() && i < entry->second.size(); ++i, entry = table.find(key)) {
        // A copy, as the handler may remove itself.
        EventHandle(entry->second[i]).RunGuarded(args);
    }
    --dispatchesUnderWay;
    return true;
}

}  // namespace

void GlobalEvent::AddEvent(std::string_view eventKey, const EventHandle& handle, bool isUseOnce) {
    Append((isUseOnce ? m_stringOnceEventDic : m_stringEventDic)[std::string(eventKey)], handle, eventKey);
}

void GlobalEvent::RemoveEvent(std::string_view eventKey, const EventHandle& handle) {
    Remove(m_stringEventDic, eventKey, handle);
    Remove(m_stringOnceEventDic, eventKey, handle);
}

void GlobalEvent::RemoveEvent(std::string_view eventKey) {
    const std::string key(eventKey);
    m_stringEventDic.erase(key);
    m_stringOnceEventDic.erase(key);
}

void GlobalEvent::DispatchEvent(std::string_view eventKey, const EventArgs& args) {
    RunList(m_stringEventDic, eventKey, args);
    if (RunList(m_stringOnceEventDic, eventKey, args)) RemoveEvent(eventKey);
}

void GlobalEvent::AddEvent(const EnumKey& eventKey, const EventHandle& handle, bool isUseOnce) {
    if (isUseOnce) {
        Append(mUseOnceEventDic[eventKey], handle, eventKey.name);
    } else {
        mEventDic[eventKey] += handle;
    }
}

void GlobalEvent::RemoveEvent(const EnumKey& eventKey, const EventHandle& handle) {
    spdlog::debug("GlobalEvent remove {}", eventKey.name);
    Remove(mUseOnceEventDic, eventKey, handle);
    // RunList reports a key as found even if its list is empty, and DispatchEvent would then
    // remove the key's lasting handlers, so emptied lists are dropped here.
    std::erase_if(mUseOnceEventDic, [](const auto& entry) { return entry.second.empty(); });
    if (const auto entry = mEventDic.find(eventKey); entry != mEventDic.end()) entry->second -= handle;
}

void GlobalEvent::RemoveEvent(const EnumKey& eventKey) {
    mEventDic.erase(eventKey);
    mUseOnceEventDic.erase(eventKey);
}

void GlobalEvent::DispatchEvent(const EnumKey& eventKey, const EventArgs& args) {
    // The copy is what runs, as a handler may erase this entry. If a failure leaves Run, the
    // one-shot handlers below neither run nor get removed.
    if (const auto entry = mEventDic.find(eventKey); entry != mEventDic.end())
        EventHandle(entry->second).Run(args);
    if (RunList(mUseOnceEventDic, eventKey, args)) RemoveEvent(eventKey);
}

void GlobalEvent::RemoveAllEvent() {
    mEventDic.clear();
    mUseOnceEventDic.clear();
    m_stringEventDic.clear();
}

}  // namespace game
