// Text in the object's rectangle. It is laid out only when drawn or measured, so setting it is cheap.
// What does not fit is drawn smaller, down to `minSize`.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Component {
public:
    enum class Align { Start, Middle, End };

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    // As it reads on the screen, without markup.
    std::string PlainText() const;
    // The size that the object needs for it at full size, with lines broken for an object that wide.
    Vec2 PreferredSize(float width);

    void Declare(Fields& fields) override;
    void Draw(Painter& painter, const Rect& area) override;

    float size = 40;
    // 0 means two thirds of the size.
    float minSize = 0;
    Color color;
    float outline = 0;
    Color outlineColor;
    Align align = Align::Middle;
    Align verticalAlign = Align::Middle;
    // From one line to the next, as a multiple of the size.
    float lineHeight = 1.3f;
    bool wrap = false;
    // Off for what a player typed.
    bool rich = true;
    Insets inset;

private:
    // The layout for a font size and a width, kept until either changes.
    const TextLayout& LayOut(float fontSize, float width);
    float FittingSize(Vec2 room);

    std::string text;
    TextLayout layout;
    std::optional<float> laidOutFor;
    std::optional<Vec3> fittedFor;  // the room, and the full size
    float fittedSize = 0;
};

}  // namespace engine
