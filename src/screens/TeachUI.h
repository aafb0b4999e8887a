// Asks a new player whether to be guided through the first steps or to skip them, and keeps the answer
// and the tutorial's progress in the save record. Once skipped or finished, the question never returns.
// The guide itself is shown by a handler bound to the enter button in the scene.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/EngineTypes.h"
#include "core/EventArgs.h"

namespace game {

class TeachUI : public Component {
public:
    // For each tutorial, whether each of its steps ("tutorial_step") is done.
    using TeachDict = std::map<int, std::map<std::string, bool>>;

    void Declare(Fields& fields) override;
    void Awake() override;
    void Start() override;

    void CheckTeachEndFlag();
    void ShowStartTeachPanel();
    void HideStartTeachPanel();
    void EnterTeach();
    // Marks the tutorial as over, for good.
    void JumpTeach();
    void InitTeachPanel();

    // The tutorials' steps: each handles its event "ONTEACH_n". None has content yet, and only the first
    // one listens.
    void OnTeach_0(const EventArgs&) {}
    void OnTeach_1(const EventArgs&) {}
    void OnTeach_2(const EventArgs&) {}
    void OnTeach_3(const EventArgs&) {}

    // Not called by the game: every step of every tutorial, not done.
    void InitTeachDict();

    // Null until the tutorial is entered; then the record's own map.
    std::shared_ptr<TeachDict> teachDict;

private:
    Ref<Object> AskTeachPanel;
    Ref<Button> EnterTeachBtn;
    Ref<Button> JumpTeachBtn;
};

}  // namespace game
