// One entry of Timer's list.
#pragma once

#include <functional>
#include <string>

#include "core/EventArgs.h"
#include "engine/base/Owner.h"

namespace game {

using TimerCallBack = std::function<void(const EventArgs&)>;

struct TimerEvent {
    void ResetTimer() {
        m_currentTimer = 0;
        m_currentRepeat = 0;
    }

    // For keeping these records in a pool.
    void OnInit() {}
    void OnPop() { *this = {}; }
    void OnPush() { m_isStop = true; }

    engine::Lease owner;
    std::string m_timerName;
    // 0 and 1 both mean one call; below 0 it never ends.
    int m_repeatCount = 0;
    int m_currentRepeat = 0;
    bool m_isIgnoreTimeScale = false;
    TimerCallBack m_callBack;
    EventArgs m_objs;
    // Seconds.
    double m_timerSpace = 0;
    double m_currentTimer = 0;
    bool m_isDone = false;
    bool m_isStop = false;
};

}  // namespace game
