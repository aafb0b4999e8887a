/*
 * Works out each clip's sprite from the time since it started, so nothing advances between frames.
 * `to` is the clip asked for last and `from` the one before it; both are drawn while a cross-fade
 * lasts.
 */
#include "engine/motion/Animator.h"

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace engine {

void Animator::Play(const std::string& clip, bool loop) {
    CrossFade(clip, 0, loop);
}

void Animator::CrossFade(const std::string& clip, float seconds, bool loop) {
    // Checked before anything changes, so a wrong name leaves the current clip playing.
    if (!clips.contains(clip)) throw std::runtime_error(GetObject().Path() + " has no animation " + clip);
    from = std::exchange(to, {clip, Time::Now(), loop});
    fadeSeconds = seconds;
}

bool Animator::IsInTransition() const {
    // No elapsed time is below a fade of 0, so Play switches at once and Draw does not divide by
    // zero.
    return !to.clip.empty() && Time::Now() - to.startedAt < fadeSeconds;
}

void Animator::Declare(Fields& fields) {
    fields("framesPerSecond", framesPerSecond);
    fields.Custom("clips", [this](std::string_view text) {
        for (const std::string_view entry : Words(text)) {
            const auto parts = Words(entry, ":");
            if (parts.size() != 2) throw std::runtime_error("a clip is written name:folder");
            auto& frames = clips[std::string(parts[0])] = Assets::Get().LoadFrames(parts[1]);
            if (frames.empty()) throw std::runtime_error(std::string(parts[1]) + " holds no frames");
        }
    });
}

void Animator::Draw(Painter& painter, const Rect& area) {
    // One second into a fade of four, `from` is drawn at 0.75 and `to` over it at 0.25.
    const float faded = IsInTransition() ? static_cast<float>(Time::Now() - to.startedAt) / fadeSeconds : 1;
    if (faded < 1) DrawClip(from, painter, area, 1 - faded);
    DrawClip(to, painter, area, faded);
}

float Animator::Passes(const Playing& playing) const {
    if (playing.clip.empty()) return 0;
    const auto frames = static_cast<double>(clips.at(playing.clip).size());
    return static_cast<float>((Time::Now() - playing.startedAt) * framesPerSecond / frames);
}

void Animator::DrawClip(const Playing& playing, Painter& painter, const Rect& area, float opacity) const {
    if (playing.clip.empty()) return;
    const auto& frames = clips.at(playing.clip);
    // At 10 frames a second, 0.75 seconds gives frame 7. A loop of 5 frames shows 7 % 5 = 2; a
    // clip without loop shows nothing.
    const auto frame = static_cast<std::size_t>((Time::Now() - playing.startedAt) * framesPerSecond);
    if (frame < frames.size() || playing.loop) {
        painter.DrawSprite(*frames[frame % frames.size()], area, Color{}.Faded(opacity));
    }
}

}  // namespace engine
