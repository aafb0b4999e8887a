// Delayed and repeated calls, each dropped with its owner. The list outlives scenes, but advances only
// while the scene holds a Timer component; the menu scene has the one. A timer fires at most once a frame,
// and the time beyond its interval is dropped.
#pragma once

#include <memory>
#include <vector>

#include "core/EngineTypes.h"
#include "core/TimerEvent.h"

namespace game {

struct TimerOptions {
    bool isIgnoreTimeScale = false;
    // Below 0: without end.
    int callBackCount = -1;
    // Need not be unique. One is made up when it is empty.
    std::string timerName;
};

class Timer : public Component {
public:
    using Handle = std::shared_ptr<TimerEvent>;

    static Handle DelayCallBack(const Owner& owner, double delayTime, TimerCallBack callBack,
                                EventArgs objs = {});
    static Handle AddTimer(const Owner& owner, double spaceTime, TimerOptions options, TimerCallBack callBack,
                           EventArgs objs = {});

    void Update() override;

    static Handle DelayCallBack(const Owner& owner, double delayTime, bool isIgnoreTimeScale,
                                TimerCallBack callBack, EventArgs objs = {});
    static Handle CallBackOfIntervalTimer(const Owner& owner, double spaceTime, TimerCallBack callBack,
                                          TimerOptions options = {}, EventArgs objs = {});
    // With `isCallBack` a timer is called once more before it goes.
    static void DestroyTimer(const Handle& timer, bool isCallBack = false);
    static void DestroyTimer(std::string_view timerName, bool isCallBack = false);
    static void DestroyAllTimer(bool isCallBack = false);
    static void ResetTimer(const Handle& timer);
    static void ResetTimer(std::string_view timerName);
    // Throws when there is none.
    static Handle GetTimer(std::string_view timerName);
    static bool GetIsExistTimer(std::string_view timerName) { return !Named(timerName).empty(); }

private:
    static bool IsListed(const Handle& timer);
    static std::vector<Handle> Named(std::string_view timerName);

    static inline std::vector<Handle> m_timers;
};

}  // namespace game
