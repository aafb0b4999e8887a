/*
 * Keeps one shared list of timers: the ways of adding one end in AddTimer, and Update walks the
 * list, advancing timers and dropping those that are done or whose owner is gone. A handle is a
 * shared pointer and can outlast its place in the list, so the functions that take one look it up
 * first. Callbacks run in the middle of these walks and may change the list, hence the held
 * copies.
 */
#include "core/Timer.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/scene/Time.h"

namespace game {

namespace {

void Call(const TimerEvent& timer) {
    if (timer.m_callBack && timer.owner.IsValid()) engine::Guarded([&] { timer.m_callBack(timer.m_objs); });
}

// The end is found by comparing the two counts after the call. With a repeat count of 3,
// m_currentRepeat goes 1, 2, 3 and the third call leaves m_isDone set. With 0 it stays 0 and
// matches at once; with -1 it stays 0 and does not match. While the callback runs m_isDone is
// already true, and it is taken back when calls remain.
void Advance(TimerEvent& timer) {
    timer.m_currentTimer += timer.m_isIgnoreTimeScale ? engine::Time::UnscaledDelta() : engine::Time::Delta();
    if (timer.m_currentTimer < timer.m_timerSpace) return;
    timer.m_isDone = true;
    Call(timer);
    if (timer.m_repeatCount > 0) ++timer.m_currentRepeat;
    if (timer.m_currentRepeat == timer.m_repeatCount) return;
    timer.m_isDone = false;
    timer.m_currentTimer = 0;
}

std::string NameOf(const Timer::Handle& timer) {
    return timer ? timer->m_timerName : "";
}

}  // namespace

Timer::Handle Timer::DelayCallBack(const Owner& owner, double delayTime, TimerCallBack callBack,
                                   EventArgs objs) {
    return DelayCallBack(owner, delayTime, false, std::move(callBack), std::move(objs));
}

Timer::Handle Timer::AddTimer(const Owner& owner, double spaceTime, TimerOptions options,
                              TimerCallBack callBack, EventArgs objs) {
    // Made-up names count up from "1", across all owners.
    static std::uint64_t unnamed = 0;
    return m_timers.emplace_back(std::make_shared<TimerEvent>(TimerEvent{
        .owner = owner,
        .m_timerName = options.timerName.empty() ? std::to_string(++unnamed) : std::move(options.timerName),
        .m_repeatCount = options.callBackCount,
        .m_isIgnoreTimeScale = options.isIgnoreTimeScale,
        .m_callBack = std::move(callBack),
        .m_objs = std::move(objs),
        .m_timerSpace = spaceTime,
    }));
}

// By index and on a held copy: a callback may add and destroy timers, itself among them.
void Timer::Update() {
    for (std::size_t i = 0; i < m_timers.size();) {
        const Handle timer = m_timers[i];
        Advance(*timer);
        if (timer->m_isDone || !timer->owner.IsValid()) {
            std::erase(m_timers, timer);
        } else {
            ++i;
        }
    }
}

Timer::Handle Timer::DelayCallBack(const Owner& owner, double delayTime, bool isIgnoreTimeScale,
                                   TimerCallBack callBack, EventArgs objs) {
    // A repeat count of 0 ends the timer after its first call; the default of -1 would keep it
    // going.
    return AddTimer(owner, delayTime, {isIgnoreTimeScale, 0}, std::move(callBack), std::move(objs));
}

Timer::Handle Timer::CallBackOfIntervalTimer(const Owner& owner, double spaceTime, TimerCallBack callBack,
                                             TimerOptions options, EventArgs objs) {
    return AddTimer(owner, spaceTime, std::move(options), std::move(callBack), std::move(objs));
}

void Timer::DestroyTimer(const Handle& timer, bool isCallBack) {
    // A finished timer is no longer listed, so a handle kept past its end is logged as an error
    // here, as is a null one.
    if (!IsListed(timer))
        return spdlog::error("Timer DestroyTimer error: dont exist timer {}", NameOf(timer));
    // The callback may change the handle that the caller passed.
    const Handle held = timer;  // NOLINT(performance-unnecessary-copy-initialization)
    if (isCallBack) Call(*held);
    std::erase(m_timers, held);
}

void Timer::DestroyTimer(std::string_view timerName, bool isCallBack) {
    for (const Handle& timer : Named(timerName)) {
        // The callback of an earlier match may have removed this one already, which would be
        // logged as an error.
        if (IsListed(timer)) DestroyTimer(timer, isCallBack);
    }
}

void Timer::DestroyAllTimer(bool isCallBack) {
    for (const Handle& timer : std::vector(m_timers)) {
        if (isCallBack && IsListed(timer)) Call(*timer);
    }
    // Timers that the callbacks added meanwhile go too.
    m_timers.clear();
}

void Timer::ResetTimer(const Handle& timer) {
    if (!IsListed(timer)) return spdlog::error("Timer ResetTimer error: dont exist timer {}", NameOf(timer));
    timer->ResetTimer();
}

void Timer::ResetTimer(std::string_view timerName) {
    // A name without timers is passed over silently, unlike an unlisted handle.
    for (const Handle& timer : Named(timerName)) timer->ResetTimer();
}

Timer::Handle Timer::GetTimer(std::string_view timerName) {
    const auto named = Named(timerName);
    if (named.empty())
        throw std::out_of_range(fmt::format("Get Timer  Exception not find ->{}<-", timerName));
    // The list keeps the order of adding, so the oldest timer of that name is returned.
    return named.front();
}

bool Timer::IsListed(const Handle& timer) {
    return std::ranges::find(m_timers, timer) != m_timers.end();
}

std::vector<Timer::Handle> Timer::Named(std::string_view timerName) {
    std::vector<Handle> named;
    std::ranges::copy_if(m_timers, std::back_inserter(named), [&](const Handle& timer) {
        // A timer whose owner is gone does not count, even before Update drops it.
        return timer->m_timerName == timerName && timer->owner.IsValid();
    });
    return named;
}

}  // namespace game
