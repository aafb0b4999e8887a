/*
 * Measures and draws a text through one cached TextLayout. Draw first settles the font size with
 * FittingSize, then takes the lines from LayOut and places the glyphs from the top of the room
 * down. PreferredSize goes through the same LayOut at full size, so measuring and drawing replace
 * each other's layout when their wrap widths differ. SetText clears both caches, since their keys
 * hold numbers and not the text.
 */
#include "engine/ui/Text.h"

#include "engine/base/Strings.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {

// Of the size: how far the baseline lies below the middle of a Chinese character.
constexpr float BASELINE = 0.36f;

// The enum values 0, 1 and 2 become 0, 0.5 and 1, the share of the spare room that lies before the
// text, so the order of Align matters.
float Fraction(Text::Align align) {
    return static_cast<float>(align) / 2;
}

}  // namespace

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    laidOutFor.reset();
    fittedFor.reset();
    GetTransform().InvalidateLayout();
}

std::string Text::PlainText() const {
    std::u32string plain;
    for (const auto& glyph : TextLayout(text, rich, std::nullopt).glyphs) plain += glyph.character;
    return EncodeUtf8(plain);
}

Vec2 Text::PreferredSize(float width) {
    const TextLayout& lines = LayOut(size, width - inset.Total().x);
    // The layout counts in font sizes: two lines at size 40 and line height 1.3 need 2 * 1.3 * 40
    // = 104, plus the inset.
    return Vec2(lines.Width(), static_cast<float>(lines.lineWidths.size()) * lineHeight) * size +
           inset.Total();
}

void Text::Declare(Fields& fields) {
    fields("text", text);
    fields("size", size);
    fields("minSize", minSize);
    fields("color", color);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields.Choice("align", align, {"left", "center", "right"});
    fields.Choice("valign", verticalAlign, {"top", "middle", "bottom"});
    fields("lineHeight", lineHeight);
    fields("wrap", wrap);
    fields("rich", rich);
    fields("inset", inset);
}

void Text::Draw(Painter& painter, const Rect& area) {
    if (text.empty() || !painter.CanSee(Insets{-size, -size, -size, -size}.Shrink(area))) return;
    const Rect room = inset.Shrink(area);
    const float shown = FittingSize(room.Size());
    const TextLayout& lines = LayOut(shown, room.Size().x);
    const float step = shown * lineHeight;
    const float spare = room.Size().y - step * static_cast<float>(lines.lineWidths.size());
    // Heights count upward. One line of size 40 in a room 100 high has a step of 52 and 48 to
    // spare; in the middle its baseline lies 24 + 26 + 14.4 = 64.4 below the top.
    const float firstBaseline = room.max.y - spare * Fraction(verticalAlign) - step / 2 - shown * BASELINE;

    // Every outline goes down before any letter, so that none cuts into a neighbour.
    for (const bool rim : {true, false}) {
        if (rim && outline <= 0) continue;
        for (const TextLayout::Glyph& glyph : lines.glyphs) {
            if (glyph.character <= U' ') continue;
            const float left =
                room.min.x + (room.Size().x - lines.lineWidths[glyph.line] * shown) * Fraction(align);
            const Vec2 origin(left + glyph.x * shown, firstBaseline - step * static_cast<float>(glyph.line));
            const Color ink = rim           ? outlineColor.Faded(color.a)
                              : glyph.color ? glyph.color->Faded(color.a)
                                            : color;
            painter.DrawGlyph(glyph.character, origin, shown, rim ? outline : 0, ink);
        }
    }
}

const TextLayout& Text::LayOut(float fontSize, float width) {
    // Only the ratio matters: 400 at size 40 and 200 at size 20 share a layout, and without wrap
    // one layout serves all sizes. A later call may overwrite the layout that is returned.
    const float wrapAt = wrap ? width / fontSize : 0;
    if (laidOutFor != wrapAt) layout = TextLayout(text, rich, wrap ? std::optional(wrapAt) : std::nullopt);
    laidOutFor = wrapAt;
    return layout;
}

// An object with no width sets no limit, and neither does the height of a single line.
float Text::FittingSize(Vec2 room) {
    if (fittedFor == Vec3(room, size)) return fittedSize;
    fittedFor = Vec3(room, size);
    const float least = minSize > 0 ? minSize : size * 2 / 3;
    const float step = size / 20;
    // With size 40 and no minSize this tries 40, 38 and so on down to 30. If none fits, 28 is
    // returned untested, since 26 would lie under the limit of 26.67.
    for (fittedSize = size; room.x > 0 && fittedSize - step >= least; fittedSize -= step) {
        const TextLayout& lines = LayOut(fittedSize, room.x);
        const auto count = static_cast<float>(lines.lineWidths.size());
        const bool narrowEnough = wrap || lines.Width() * fittedSize <= room.x + 1;
        if (narrowEnough && (count <= 1 || count * lineHeight * fittedSize <= room.y + 1)) break;
    }
    return fittedSize;
}

}  // namespace engine
