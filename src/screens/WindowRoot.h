// The base of windows that take pointer events on plain objects.
#pragma once

#include <optional>

#include "core/EngineTypes.h"
#include "engine/scene/Object.h"
#include "screens/PEListener.h"

namespace game {

class WindowRoot : public Component {
public:
    using Args = std::optional<EventArgs>;

    static void SetActive(Object& object, bool state) { object.SetActive(state); }
    template <class T>
    static T& GetOrAddComponent(Object& object) {
        return object.GetOrAddComponent<T>();
    }

    // Each replaces the object's callback of that kind, and its arguments if any are given.
    void OnClick(Object& object, PEListener::Callback callback, Args args = {}) const;
    void OnClickDown(Object& object, PEListener::Callback callback, Args args = {}) const;
    void OnClickUp(Object& object, PEListener::Callback callback, Args args = {}) const;
    void OnDrag(Object& object, PEListener::Callback callback, Args args = {}) const;

private:
    void Listen(Object& object, PEListener::Callback PEListener::*kind, PEListener::Callback callback,
                Args args) const;
};

}  // namespace game
