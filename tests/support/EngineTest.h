// A test with a running engine and no window. It fails if
// a callback threw that the test did not own up to.
#pragma once

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Assembly.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace test {

class EngineTest : public testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;

    // Its asset folder holds links to everything shipped; Write adds files beside them.
    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void Wait(double seconds);
    // Clones a prefab written out in the test.
    engine::Object& Build(std::string_view xml, engine::Object* parent = nullptr);
    // The same below a new Canvas. Returns the canvas.
    engine::Object& BuildOnCanvas(std::string_view xml);

    // Each takes the frames that it needs. Points are on the screen.
    void Send(engine::InputEvent event);
    void Tap(engine::Vec2 point);
    void Tap(engine::Object& object) { Tap(object.transform.WorldRect().Center()); }
    void Drag(engine::Vec2 from, engine::Vec2 to);

    // How many callbacks have thrown since the last call.
    int TakeFailures();

    LogCapture log;
    TempFolder folder;
    engine::Engine engine;

private:
    int failuresSeen;
    int built = 0;
};

}  // namespace test
