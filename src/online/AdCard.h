// The card that the stand-in for the video service puts over the game: a picture of our own for
// AD_SECONDS, a countdown and a close button. Closing it before the time is over earns nothing. It is
// cloned onto the active scene's canvas and destroyed when it closes, also by a change of scene.
#pragma once

#include <memory>
#include <string>

#include "core/EngineTypes.h"
#include "platform/LocalAds.h"

namespace game {

class AdCard : public Component {
public:
    static constexpr int AD_SECONDS = 3;
    static constexpr auto PREFAB = "Prefabs/AdCard";

    // The stand-in's screen. Fails the showing when no canvas is shown.
    static void Present(const std::string& placementId,
                        std::shared_ptr<platform::LocalAds::Playback> playback);

    void Declare(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine CountDown();
    void Close();

    Ref<Text> countdownText;
    Ref<Text> hintText;
    Ref<Button> closeButton;
    Ref<Button> pictureButton;
    // Set by Present, before the card starts.
    std::shared_ptr<platform::LocalAds::Playback> playback;
};

}  // namespace game
