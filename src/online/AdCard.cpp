/*
 * Clones a card onto the canvas, counts down on it and reports back through a shared playback
 * object. Present hands the playback over, Start wires the buttons and starts the countdown, and
 * the end of the countdown reports Ended. The close button only destroys the object; OnDestroy
 * then reports Closed, so a card closed early sends Closed without Ended.
 */
#include "online/AdCard.h"

#include "engine/scene/Assembly.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void AdCard::Present(const std::string& /*placementId*/,
                     std::shared_ptr<platform::LocalAds::Playback> playback) {
    Object* canvas = Object::Find("Canvas");
    if (!canvas) return playback->Failed("there is no canvas to show the card on");
    Object& card = engine::Assembly::Instantiate(PREFAB, canvas);
    card.Require<AdCard>().playback = std::move(playback);
}

void AdCard::Declare(Fields& fields) {
    fields("countdownText", countdownText);
    fields("hintText", hintText);
    fields("closeButton", closeButton);
    fields("pictureButton", pictureButton);
}

void AdCard::Start() {
    closeButton->onClick.SetListener(*this, [this] { Close(); });
    pictureButton->onClick.SetListener(*this, [this] {
        if (playback) playback->Click();
    });
    StartRoutine(CountDown());
}

Routine AdCard::CountDown() {
    // With AD_SECONDS at 3 the label shows 3, 2 and 1 for a second each; 0 is not shown, as the
    // label is hidden instead.
    for (int left = AD_SECONDS; left > 0; --left) {
        countdownText->SetText(std::to_string(left));
        co_await WaitSeconds(1);
    }
    countdownText->GetObject().SetActive(false);
    hintText->SetText("奖励已到手，可关闭");
    if (playback) playback->Ended();
}

void AdCard::Close() {
    GetObject().Destroy();
}

// Closed by the player or by a change of scene alike.
void AdCard::OnDestroy() {
    if (playback) playback->Closed();
}

}  // namespace game
