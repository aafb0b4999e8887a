// Takes an object from the pool and floats it up from a parent object, then gives it back: a check that
// pooled objects come and go cleanly. The scene names the prefab, `objectName`.
#pragma once

#include <string>

#include "core/EngineTypes.h"

namespace game {

class MyTest : public Component {
public:
    void Declare(Fields& fields) override;

    void ButtonClick(const std::string& name);

private:
    // Ends when the object is at the top, or gone, or this is hidden.
    Routine Rise(Ref<Object> moved, std::string name);

    float invokeDelay = 3;  // seconds of the rise
    Ref<Object> parent;
    std::string objectName;
};

}  // namespace game
