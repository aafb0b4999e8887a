// Plays named frame animations in the object's rectangle: clips="action:Sfx/Capture idle:Sfx/Idle", each
// a folder of numbered sprites. It draws nothing before a clip is played, or after one that does not loop.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
public:
    // Both throw on an unknown name.
    void Play(const std::string& clip, bool loop = false);
    void CrossFade(const std::string& clip, float seconds, bool loop = false);
    void Stop() { from = to = {}; }

    bool IsInTransition() const;
    // During a cross-fade the current clip is the one that fades out. Empty when there is none.
    const std::string& Current() const { return (IsInTransition() ? from : to).clip; }
    std::string Next() const { return IsInTransition() ? to.clip : ""; }
    // How many times the current clip has run through.
    float NormalizedTime() const { return Passes(IsInTransition() ? from : to); }

    void Declare(Fields& fields) override;
    void Draw(Painter& painter, const Rect& area) override;

    float framesPerSecond = 10;
    std::map<std::string, std::vector<const Sprite*>> clips;

private:
    struct Playing {
        std::string clip;
        double startedAt = 0;
        bool loop = false;
    };

    float Passes(const Playing& playing) const;
    void DrawClip(const Playing& playing, Painter& painter, const Rect& area, float opacity) const;

    Playing from;
    Playing to;
    float fadeSeconds = 0;
};

}  // namespace engine
