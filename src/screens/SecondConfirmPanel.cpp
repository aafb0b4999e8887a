#include "screens/SecondConfirmPanel.h"

#include "core/GlobalEvent.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void SecondConfirmPanel::Declare(Fields& fields) {
    fields("SecondConfirmObj", SecondConfirmObj);
    fields("BtnConfirm", BtnConfirm);
    fields("TextTips", TextTips);
}

void SecondConfirmPanel::Start() {
    listening = this;
    GlobalEvent::AddEvent(EventDefine::SECONDCONFIRM, {*this, &SecondConfirmPanel::Ask});
}

void SecondConfirmPanel::Ask(const EventArgs& args) {
    if (args.empty()) return;
    // Both are read first, so that a faulty payload cannot put a new question over an old action.
    const auto question = std::any_cast<std::string>(args.at(0));
    auto action = std::any_cast<std::function<void()>>(args.at(1));
    TextTips->SetText(question);
    BtnConfirm->onClick.SetListener(*this, std::move(action));
    SecondConfirmObj->SetActive(true);
}

}  // namespace game
