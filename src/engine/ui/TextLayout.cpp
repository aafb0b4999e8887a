/*
 * Turns a string into glyphs and gives each one a line and an x. ReadGlyphs decodes the
 * characters, while TakeTag keeps a stack of open colours, so a closing tag brings back the outer
 * one. The constructor then asks LineEnd for the end of one line after another and adds up the
 * advances. Spaces and line breaks stay as glyphs, so trailing spaces count in a line's width.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/render/Font.h"

namespace engine {

namespace {

using Glyph = TextLayout::Glyph;

// Takes a colour tag off the front of the text, if one stands there.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    constexpr std::string_view OPEN = "<color=";
    constexpr std::string_view CLOSE = "</color>";
    // A closing tag with no colour open stays ordinary text.
    if (text.starts_with(CLOSE) && !colors.empty()) {
        colors.pop_back();
        text.remove_prefix(CLOSE.size());
        return true;
    }
    if (!text.starts_with(OPEN)) return false;
    const auto end = text.find('>');
    // With no '>' the substring runs to the end of the text. The check below then refuses the tag
    // and leaves the text untouched.
    const auto color = Color::Parse(text.substr(OPEN.size(), end - OPEN.size()));
    if (end == std::string_view::npos || !color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

std::vector<Glyph> ReadGlyphs(std::string_view text, bool rich) {
    std::vector<Glyph> glyphs;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (rich && TakeTag(text, colors)) continue;
        Glyph& glyph = glyphs.emplace_back(Glyph{TakeCharacter(text)});
        if (glyph.character >= U' ') glyph.advance = Font::Get().Advance(glyph.character);
        if (!colors.empty()) glyph.color = colors.back();
    }
    return glyphs;
}

// Chinese breaks anywhere, but a word or a number stays whole and punctuation stays with its clause.
bool MayBreakBetween(char32_t before, char32_t after) {
    // The space is in this list, so a break is allowed after a space but not before it.
    constexpr std::u32string_view NEVER_FIRST = U" ，。！？：；、）》」”…,.!?:;)%";
    constexpr std::u32string_view NEVER_LAST = U"（《「“(";
    const auto inWord = [](char32_t character) { return character > U' ' && character < 0x2000; };
    return !(inWord(before) && inWord(after)) && NEVER_FIRST.find(after) == std::u32string_view::npos &&
           NEVER_LAST.find(before) == std::u32string_view::npos;
}

// Where the line that begins at `start` ends. Two spaces part the entries of a list, which stay whole.
std::size_t LineEnd(const std::vector<Glyph>& glyphs, std::size_t start, std::optional<float> wrapAt) {
    float width = 0;
    std::size_t lastBreak = start;
    std::size_t lastEntry = start;
    for (std::size_t i = start; i < glyphs.size(); ++i) {
        if (glyphs[i].character == U'\n') return i + 1;
        if (!wrapAt) continue;
        if (i > start && MayBreakBetween(glyphs[i - 1].character, glyphs[i].character)) lastBreak = i;
        if (i > start + 1 && glyphs[i - 2].character == U' ' && glyphs[i - 1].character == U' ')
            lastEntry = i;
        width += glyphs[i].advance;
        // A space may hang over the edge. A line takes at least one glyph however narrow the limit
        // is, or the constructor would never get on.
        if (i > start && width > *wrapAt + 1e-3f && glyphs[i].character != U' ') {
            // With characters 1 wide, spaces a quarter and a limit of 4, two characters, two
            // spaces and two characters reach 4.5 at the last one. The line ends at index 4, after
            // the spaces, although a break at 5 would hold more.
            if (lastEntry > start) return lastEntry;
            return lastBreak > start ? lastBreak : i;
        }
    }
    return glyphs.size();
}

}  // namespace

TextLayout::TextLayout(std::string_view text, bool rich, std::optional<float> wrapAt)
    : glyphs(ReadGlyphs(text, rich)) {
    for (std::size_t i = 0; i < glyphs.size();) {
        float x = 0;
        for (const std::size_t end = LineEnd(glyphs, i, wrapAt); i < end; ++i) {
            glyphs[i].x = x;
            glyphs[i].line = static_cast<int>(lineWidths.size());
            x += glyphs[i].advance;
        }
        lineWidths.push_back(x);
    }
}

float TextLayout::Width() const {
    // An empty text has no lines, and the maximum of an empty range is undefined.
    return lineWidths.empty() ? 0 : std::ranges::max(lineWidths);
}

}  // namespace engine
