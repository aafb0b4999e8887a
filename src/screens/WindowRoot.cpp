#include "screens/WindowRoot.h"

namespace game {

void WindowRoot::OnClick(Object& object, PEListener::Callback callback, Args args) const {
    Listen(object, &PEListener::onClick, std::move(callback), std::move(args));
}

void WindowRoot::OnClickDown(Object& object, PEListener::Callback callback, Args args) const {
    Listen(object, &PEListener::onClickDown, std::move(callback), std::move(args));
}

void WindowRoot::OnClickUp(Object& object, PEListener::Callback callback, Args args) const {
    Listen(object, &PEListener::onClickUp, std::move(callback), std::move(args));
}

void WindowRoot::OnDrag(Object& object, PEListener::Callback callback, Args args) const {
    Listen(object, &PEListener::onDrag, std::move(callback), std::move(args));
}

void WindowRoot::Listen(Object& object, PEListener::Callback PEListener::*kind, PEListener::Callback callback,
                        Args args) const {
    auto& listener = GetOrAddComponent<PEListener>(object);
    listener.*kind = [window = engine::Lease(*this), callback = std::move(callback)](const auto& event,
                                                                                     const auto& given) {
        if (window.IsValid() && callback) callback(event, given);
    };
    if (args) listener.args = std::move(*args);
}

}  // namespace game
