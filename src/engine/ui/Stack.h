// Row and Column line up the shown children, each at its own size, from the left or from the top. A child
// that stretches across the line fills it up to the padding.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Stack : public Component {
public:
    void Declare(Fields& fields) override;
    void Arrange() override;
    // The length that the children and the padding need.
    float NeededLength();

    float spacing = 0;
    Insets padding;
    // Where the children go when there is room to spare: 0 0 is the bottom left, 1 1 the top right.
    Vec2 align{0.5f};
    // Makes the object as long as its children need.
    bool fit = false;
    // Makes it as broad as its broadest child that does not stretch.
    bool fitAcross = false;

protected:
    explicit Stack(int axis) : axis(axis) {}

private:
    int axis;
    float neededLength = 0;
};

class Row : public Stack {
public:
    Row() : Stack(0) {}
};

class Column : public Stack {
public:
    Column() : Stack(1) { align.y = 1; }
};

}  // namespace engine
