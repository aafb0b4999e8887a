// A skill effect: a pooled object ("Prefabs/SfxNode") that plays a skill's frames on a fighter, once or in a
// loop, and goes back to its pool when it is done.
#pragma once

#include <vector>

#include "core/EngineTypes.h"

namespace game {

class SfxNode : public Component {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void Update() override;

    // Plays the frames of `skillID` on `target`. A duration of 0 plays once, -1 loops until freed, another
    // value loops for so many seconds of game time. `atkSpd` and `follow` change nothing.
    void PlayAnim(int skillID, Object* target, float atkSpd, bool follow, float duration, float scale);
    void Play();
    void UpdateSprite();
    // Stops, clears the frames and goes back to the pool.
    void free();
    void Pause() { SetEnabled(false); }
    void ResetToBeginning();
    // `val` wrapped into [0, max); 0 when max ≤ 0.
    static int RepeatIndex(int val, int max);
    // clamp(8 / atkSpd, 0.5, 1).
    static float getAtkAnimPlayTime(int atkSpd);

    Ref<Image> animImage;  // the image of its own object
    int frameIndex = 0;
    int framerate = 10;           // frames per second; negative plays backwards
    bool ignoreTimeScale = true;  // frames follow real time
    bool isLoop = false;
    const std::vector<const Sprite*>* frames = nullptr;
    double mUpdate = 0;  // time of the next frame

private:
    double Now() const;
    int FrameCount() const { return frames ? static_cast<int>(frames->size()) : 0; }
};

}  // namespace game
