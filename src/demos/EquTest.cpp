/*
 * Parses the typed text as a whole number and logs an error when that fails.
 */
#include "demos/EquTest.h"

#include <spdlog/spdlog.h>

#include <charconv>

#include "engine/scene/Fields.h"
#include "engine/ui/InputField.h"

namespace game {

void EquTest::Declare(Fields& fields) {
    fields("idInputField", idInputField);
    fields.Action("AddEquById", [this] { AddEquById(); });
}

void EquTest::AddEquById() {
    const std::string text = idInputField->GetText();
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Both tests are needed: "" and a number too large for int set `error`, while "12a" parses as
    // 12 and is caught because `end` stops before the "a".
    if (error != std::errc() || end != text.data() + text.size()) {
        spdlog::error("AddEquById: \"{}\" is no item id", text);
    }
}

}  // namespace game
