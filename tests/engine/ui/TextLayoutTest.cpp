/*
 * Checks line breaking and colour markup in laid-out text. Lines turns a layout back into a string
 * with a bar between lines, so breaks can be compared at a glance, while colours are read from the
 * glyphs themselves.
 */
#include "engine/base/Strings.h"
#include "engine/ui/TextLayout.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using TextLayoutTest = test::EngineTest;

std::string Lines(const TextLayout& layout) {
    std::u32string text;
    int line = 0;
    for (const auto& glyph : layout.glyphs) {
        // A line break has a glyph of its own that carries its line number, so an empty line still
        // yields a bar: "一||二".
        if (std::exchange(line, glyph.line) != glyph.line) text += U'|';
        if (glyph.character != U'\n') text += glyph.character;
    }
    return EncodeUtf8(text);
}

TEST_F(TextLayoutTest, BreaksLinesThreeCharactersWide) {
    // A comma may not begin a line and an opening bracket may not end one, so a neighbour moves
    // down with them. A number moves as a whole, spaces stay at the end of their line, and tags
    // take no width.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六七", "一二三|四五六|七"},
        {"一二三，四", "一二|三，四"},
        {"一二「三」", "一二|「三」"},
        {"一二1234", "一二|1234"},
        {"一\n\n二", "一||二"},
        {"一  二三", "一  |二三"},
        {"一<color=#FF0000>二三</color>四", "一二三|四"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(TextLayout(text, true, 3)), lines);
    // A number too long for any line is broken inside after all.
    EXPECT_LE(TextLayout("12345678901234567890", true, 3).Width(), 3);
    // Even with no width, a line takes one character.
    EXPECT_EQ(Lines(TextLayout("一二", true, 0)), "一|二");
}

TEST_F(TextLayoutTest, ColoursNestAndBrokenMarkupIsOrdinaryText) {
    const TextLayout nested("<color=#FF0000>a<color=#00FF0080>b</color>c</color>d", true, {});
    std::vector<std::uint32_t> colors;
    colors.reserve(nested.glyphs.size());
    for (const auto& glyph : nested.glyphs) colors.push_back(glyph.color ? glyph.color->Argb() : 0);
    // Markup puts the alpha last and Argb puts it first, so 00FF0080 becomes 0x8000FF00. Closing
    // the inner tag brings back the red, and 0 stands for a glyph without a colour.
    EXPECT_THAT(colors, testing::ElementsAre(0xFFFF0000, 0x8000FF00, 0xFFFF0000, 0));

    for (const char* text : {"a</color>", "<color=#FF0000", "<color=#GG0000>a", "<color=>", "<b>a"}) {
        EXPECT_EQ(Lines(TextLayout(text, true, {})), text);
    }
    EXPECT_EQ(Lines(TextLayout("<color=#FF0000>a", false, {})), "<color=#FF0000>a");
}

}  // namespace
}  // namespace engine
