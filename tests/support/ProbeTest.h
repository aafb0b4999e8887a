// A test with Probe, a component that notes each of its hooks as "<object>.<hook>" and lets the test act
// from inside one.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

namespace test {

class Probe : public engine::Component {
public:
    static inline std::string calls;
    // Each runs once.
    static inline std::map<std::string, std::function<void()>> reactions;

    void Declare(engine::Fields& fields) override {
        fields.Action("Poke", [this] { Note("Poke"); });
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

private:
    void Note(const std::string& hook) const {
        const std::string call = GetObject().name + "." + hook;
        calls += (calls.empty() ? "" : " ") + call;
        if (const auto reaction = reactions.extract(call)) reaction.mapped()();
    }
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() {
        Probe::calls.clear();
        engine::ComponentRegistry::Get().Add<Probe>();
    }
    ~ProbeTest() override { Probe::reactions.clear(); }

    static std::string TakeCalls() { return std::exchange(Probe::calls, {}); }
    static void When(const std::string& call, std::function<void()> reaction) {
        Probe::reactions[call] = std::move(reaction);
    }
};

}  // namespace test
