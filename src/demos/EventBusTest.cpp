/*
 * Logs the result of a small sum on the scene's number, one for each button.
 */
#include "demos/EventBusTest.h"

#include <spdlog/spdlog.h>

#include "engine/scene/Fields.h"

namespace game {

void EventBusTest::Declare(Fields& fields) {
    fields("sample", sample);
    fields.Action("TestTEvent", [this] { TestTEvent(sample); });
    fields.Action("TestTEvent1", [this] { TestTEvent1(sample); });
}

// A sample of 1 logs "data:2".
void EventBusTest::TestTEvent(int data) {
    spdlog::info("data:{}", data + 1);
}

// A sample of 1 logs "data111:20", from 1 * 10 + 10.
void EventBusTest::TestTEvent1(int data) {
    spdlog::info("data111:{}", data * 10 + 10);
}

}  // namespace game
