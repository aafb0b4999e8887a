/*
 * Plays a list of sprites on an image, one frame at a time, for an object borrowed from a pool.
 * PlayAnim puts the node on a fighter and hands over to Play; Update then steps frameIndex once
 * the clock passes mUpdate, and UpdateSprite shows the frame and sets the next time. A run ends in
 * free, which gives the object back, so a caller must not go on using the node after that.
 */
#include "fight/SfxNode.h"

#include <algorithm>
#include <cmath>

#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "core/PoolManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "fight/FightControllerBase.h"
#include "fight/SfxManager.h"

namespace game {

void SfxNode::Declare(Fields& fields) {
    fields("framerate", framerate);
    fields("ignoreTimeScale", ignoreTimeScale);
}

void SfxNode::Awake() {
    animImage = GetObject().GetComponent<Image>();
}

double SfxNode::Now() const {
    return ignoreTimeScale ? engine::Time::UnscaledNow() : engine::Time::Now();
}

void SfxNode::PlayAnim(int skillID, Object* target, float, bool, float duration, float scale) {
    const auto* fighter = target ? target->GetComponent<FightControllerBase>() : nullptr;
    const auto& sprites = SfxManager::GetSpritesByID(skillID);
    // Nothing to play, or no one to play it on: the node goes back to its pool at once.
    if (!fighter || !fighter->mFightEntity || sprites.empty()) {
        free();
        return;
    }
    // Only the address is kept, which works because the lists of SfxManager last as long as the
    // process.
    frames = &sprites;
    Object& node = GetObject();
    node.SetParent(target);
    node.transform.localScale = Vec3(3 * scale, 3 * scale, 1);
    const MagicConfig* row = CsvDataMgr::MagicTable.GetMagicConfig(skillID);
    node.transform.SetLocalPosition(row ? Vec3(row->offset.x, row->offset.y, 0) : Vec3(0));
    isLoop = duration != 0;
    if (duration != 0 && duration != -1) engine::Invoke(*this, duration, [this] { free(); });
    Play();
}

void SfxNode::Play() {
    const int count = FrameCount();
    // A one-shot run whose next step would leave the list starts over: at framerate -10 with 5
    // frames, index 0 would step to -1, so it becomes 4. A run paused halfway keeps its frame.
    if (!IsEnabled() && !isLoop) {
        const int next = frameIndex + (framerate > 0 ? 1 : -1);
        if (next < 0 || next >= count) frameIndex = framerate < 0 ? std::max(count - 1, 0) : 0;
    }
    SetEnabled(true);
    UpdateSprite();
}

void SfxNode::UpdateSprite() {
    mUpdate = Now() + (framerate != 0 ? std::abs(1.0 / framerate) : 0.0);
    if (animImage && frameIndex >= 0 && frameIndex < FrameCount()) animImage->sprite = (*frames)[frameIndex];
}

void SfxNode::Update() {
    const int count = FrameCount();
    if (count == 0) return;
    const double now = Now();
    if (now <= mUpdate) return;
    mUpdate = now;
    const int next = frameIndex + (framerate > 0 ? 1 : -1);
    // Reached only after the last frame has had its full time: 5 frames at 10 per second end after
    // about 0.5 s. A late Update still moves one frame, so slow screens stretch the effect.
    if (!isLoop && (next < 0 || next >= count)) {
        free();
        return;
    }
    frameIndex = RepeatIndex(next, count);
    UpdateSprite();
}

void SfxNode::ResetToBeginning() {
    frameIndex = framerate < 0 ? std::max(FrameCount() - 1, 0) : 0;
    UpdateSprite();
}

// The second modulo is for negative values: with max 5, -1 gives (-1 + 5) % 5 = 4, while 5 gives
// 0.
int SfxNode::RepeatIndex(int val, int max) {
    if (max <= 0) return 0;
    return (val % max + max) % max;
}

// 10 gives 0.8, 20 gives 0.4 and is raised to 0.5, 4 gives 2 and is cut to 1.
float SfxNode::getAtkAnimPlayTime(int atkSpd) {
    if (atkSpd == 0) return 1;
    return std::clamp(8.0f / static_cast<float>(atkSpd), 0.5f, 1.0f);
}

void SfxNode::free() {
    SetEnabled(false);
    if (animImage) animImage->sprite = nullptr;
    frameIndex = 0;
    isLoop = false;
    frames = nullptr;
    PoolManager::PushObj(GlobalConfig::PreabSfxNode, GetObject());
}

}  // namespace game
