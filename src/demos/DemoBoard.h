// The frame of the demonstration scene. When it wakes, before any demonstration starts, it copies the sample
// files into the data folder; from then on it shows the latest lines of the log in its text, so that what
// each button does can be read on the screen.
#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "core/EngineTypes.h"

namespace game {

class DemoBoard : public Component {
public:
    ~DemoBoard() override;

    void Declare(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Clear();

private:
    void Hear(std::string_view line);

    Ref<Text> logText;
    int lines = 24;  // shown at once

    // Lines may come from any thread.
    std::mutex heardLock;
    std::deque<std::string> heard;
    bool changed = false;
};

}  // namespace game
