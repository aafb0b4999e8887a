#include "support/EngineTest.h"

#include <cmath>

#include "engine/base/Guard.h"

namespace test {

namespace {

using Kind = engine::InputEvent::Kind;

const std::filesystem::path& WithShippedAssets(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(IDLEWILD_ASSETS)) {
        std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
    }
    return folder;
}

}  // namespace

EngineTest::EngineTest()
    : engine(WithShippedAssets(folder.Path()), "LXGW WenKai:style=Bold"),
      failuresSeen(engine::FailureCount()) {}

EngineTest::~EngineTest() {
    EXPECT_EQ(TakeFailures(), 0) << log.Text();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine.Step(FRAME);
}

void EngineTest::Wait(double seconds) {
    Step(static_cast<int>(std::lround(seconds / FRAME)));
}

engine::Object& EngineTest::Build(std::string_view xml, engine::Object* parent) {
    const std::string path = "Test" + std::to_string(++built);
    folder.Write(path + ".xml", xml);
    return engine::Assembly::Instantiate(path, parent);
}

engine::Object& EngineTest::BuildOnCanvas(std::string_view xml) {
    return Build(R"(<Object name="Canvas"><Canvas/>)" + std::string(xml) + "</Object>");
}

void EngineTest::Send(engine::InputEvent event) {
    engine::Input::Get().Push(std::move(event));
    Step();
}

void EngineTest::Tap(engine::Vec2 point) {
    Send({.kind = Kind::Down, .position = point});
    Send({.kind = Kind::Up, .position = point});
}

void EngineTest::Drag(engine::Vec2 from, engine::Vec2 to) {
    Send({.kind = Kind::Down, .position = from});
    Send({.kind = Kind::Move, .position = to});
    Wait(0.2);  // comes to rest, so nothing is flung
    Send({.kind = Kind::Up, .position = to});
}

int EngineTest::TakeFailures() {
    return engine::FailureCount() - std::exchange(failuresSeen, engine::FailureCount());
}

}  // namespace test
