// The frame clocks, in seconds. They are double so that they keep their pace after weeks of play.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Time {
public:
    static constexpr float FIXED_STEP = 0.02f;

    // Game time, which follows the time scale.
    static double Now() { return state.now; }
    static double Delta() { return state.delta; }
    static double UnscaledNow() { return state.unscaledNow; }
    static double UnscaledDelta() { return state.unscaledDelta; }
    // Since the start, including stalls and the machine's sleep, which the frame clocks skip.
    static double RealTime() { return state.realClock ? state.realClock() : state.unscaledNow; }
    static std::uint64_t Frame() { return state.frame; }

    static void SetScale(double scale) { state.scale = scale; }

    // For the engine's loop. Without a real clock, real time is the sum of the frames.
    static void Reset() { state = {}; }
    static void SetRealClock(std::function<double()> clock) { state.realClock = std::move(clock); }
    static void Advance(double seconds) {
        ++state.frame;
        state.unscaledDelta = seconds;
        state.unscaledNow += seconds;
        state.delta = seconds * state.scale;
        state.now += state.delta;
    }

private:
    struct State {
        double now = 0;
        double delta = 0;
        double unscaledNow = 0;
        double unscaledDelta = 0;
        double scale = 1;
        std::uint64_t frame = 0;
        std::function<double()> realClock;
    };
    static State state;
};

inline Time::State Time::state;

}  // namespace engine
