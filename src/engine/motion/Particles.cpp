/*
 * Draws a burst from its age alone, storing no particles. Play, Pause and Stop only set or clear
 * two times, and the burst's number seeds its scatter.
 */
#include "engine/motion/Particles.h"

#include "engine/base/Random.h"
#include "engine/motion/Ease.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace engine {

void Particles::Play() {
    if (!pausedAt) ++bursts;
    // Paused at age 0.2, the burst goes on as if begun 0.2 seconds ago. Age reads pausedAt, so
    // that is cleared afterwards.
    startedAt = Time::Now() - (pausedAt ? Age() : 0);
    pausedAt.reset();
}

void Particles::Pause() {
    if (IsPlaying()) pausedAt = Time::Now();
}

void Particles::Stop() {
    startedAt.reset();
    pausedAt.reset();
}

void Particles::Declare(Fields& fields) {
    fields("sprite", sprite);
    fields("color", color);
    fields("count", count);
    fields("size", size);
    fields("reach", reach);
    fields("lifetime", lifetime);
}

void Particles::Draw(Painter& painter, const Rect&) {
    if (!sprite || !startedAt || Age() >= lifetime) return;
    const float t = Age() / lifetime;
    const Pose emitter = painter.state.pose;
    // The same seed in every frame keeps each particle on its own path.
    Generator scatter(bursts);
    for (int i = 0; i < count; ++i) {
        // With 8 particles each has a slice of 45 degrees and flies within the first 36 of it.
        const float angle =
            (static_cast<float>(i) + scatter.Range(0.0f, 0.8f)) * 360 / static_cast<float>(count);
        const float distance = reach * scatter.Range(0.6f, 1.0f) * ease::OutQuad(t);
        painter.state.pose = emitter.Apply(Pose{Pose::Turn({distance, 0}, angle), Vec2(1 - ease::InQuad(t))});
        painter.DrawSprite(*sprite, Rect::Around(Vec2(0), Vec2(size)), color);
    }
}

float Particles::Age() const {
    return startedAt ? static_cast<float>(pausedAt.value_or(Time::Now()) - *startedAt) : 0;
}

}  // namespace engine
