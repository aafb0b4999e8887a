/*
 * Finds the font's file through fontconfig and opens it twice with SDL_ttf, once for measuring and
 * once for drawing. Advance measures each character once and remembers the result. Rasterise asks
 * Advance first, then renders the body and an optional rim in half pixels, thickens them and
 * halves the result to whole pixels.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <utility>

#include "engine/base/Strings.h"
#include "engine/render/Sdl.h"

namespace engine {

namespace {

constexpr int REFERENCE_SIZE = 200;
// The face is too light for a phone, so it is overprinted by one part in this many of its size.
constexpr int THICKENING = 44;
constexpr int MOST_THICKENING = 5;  // half pixels

std::string FindFontFile(const std::string& pattern) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                       FcConfigDestroy);
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
    // Listing, unlike matching, never falls back on another family.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(
        config && wanted ? FcFontList(config.get(), wanted.get(), nullptr) : nullptr, FcFontSetDestroy);
    // The string belongs to the font set, so it is copied into the result before the set is
    // destroyed.
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 ||
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error("the font \"" + pattern + "\" is not installed");
    }
    return reinterpret_cast<const char*>(file);
}

// Keeps the stronger of the two at each pixel. Both are white, so comparing whole pixels will do.
void Overprint(Bitmap& page, const Bitmap& stamp, int left, int top) {
    for (int y = 0; y < stamp.height; ++y) {
        for (int x = 0; x < stamp.width; ++x) {
            std::uint32_t& pixel = page.At(left + x, top + y);
            pixel = std::max(pixel, stamp.At(x, y));
        }
    }
}

Bitmap Halve(const Bitmap& large) {
    // Pairs must start at even positions. With a left of -3 the crop starts one column early, at
    // -4, which halves to -2 exactly. The two extra columns and rows make room for this and for an
    // odd size.
    const Bitmap even = large.Crop({-(large.left & 1), -(large.top & 1), large.width + 2, large.height + 2});
    Bitmap small(even.width / 2, even.height / 2);
    small.left = even.left / 2;
    small.top = even.top / 2;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            const auto alpha = [&](int right, int down) {
                return even.At(2 * x + right, 2 * y + down) >> 24;
            };
            // Only the alpha is averaged, the colour staying white: 255, 255, 0 and 0 give 127.
            small.At(x, y) =
                (alpha(0, 0) + alpha(1, 0) + alpha(0, 1) + alpha(1, 1)) / 4 << 24 | ~Bitmap::ALPHA;
        }
    }
    return small;
}

}  // namespace

struct Font::Faces {
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    struct Library {
        Library() {
            if (TTF_Init() != 0) ThrowSdlError("cannot draw text");
        }
        ~Library() { TTF_Quit(); }
    };

    static Face Open(const std::string& file) {
        Face face(Checked(TTF_OpenFont(file.c_str(), REFERENCE_SIZE), "cannot open the font"), TTF_CloseFont);
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        return face;
    }

    // Two copies, because drawing changes its size and outline while measuring has to stay at
    // REFERENCE_SIZE.
    explicit Faces(const std::string& file) : measuring(Open(file)), drawing(Open(file)) {}

    // Declared before the faces, so that SDL_ttf starts before they open and quits after they
    // close.
    Library library;
    Face measuring;
    Face drawing;
    // Has to match the size last set on `drawing`, or Rasterise would skip a change that is
    // needed.
    int drawingSize = REFERENCE_SIZE;
};

Font::Font(const std::string& pattern) : faces(std::make_unique<Faces>(FindFontFile(pattern))) {}

// Defined here because the unique_ptr needs the whole of Faces to delete it.
Font::~Font() = default;

// The renderer shapes a default-ignorable character away and then refuses to draw nothing, so it is
// given no room and never drawn.
float Font::Advance(char32_t character) {
    // A new entry starts at 0 and stays so for an ignorable character. An advance of 110 at the
    // reference size is kept as 0.55.
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew && !IsDefaultIgnorable(character)) {
        int advance = 0;
        TTF_GlyphMetrics32(faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / REFERENCE_SIZE;
    }
    return entry->second;
}

Bitmap Font::Rasterise(char32_t character, int size, int outline) {
    if (Advance(character) == 0) return {};
    if (std::exchange(faces->drawingSize, size) != size) TTF_SetFontSize(faces->drawing.get(), size);
    const Bitmap body = Render(character, 0);
    // A character such as a space has an advance but no ink.
    if (body.pixels.empty()) return {};
    int left = 0;
    int top = 0;
    // Asked before the rim is rendered, while the face still has no outline, so the figures are
    // the body's own. The top is measured upwards from the baseline, hence the minus sign below.
    TTF_GlyphMetrics32(faces->drawing.get(), character, &left, nullptr, nullptr, &top, nullptr);

    const Bitmap rim = outline > 0 ? Render(character, outline) : Bitmap();
    const int width = std::max(body.width, rim.width);
    const int height = std::max(body.height, rim.height);
    // Rounded to the nearest: size 20 gives 0, 88 gives 2, and 300 would give 7 but is held to 5.
    const int extra = std::min((size + THICKENING / 2) / THICKENING, MOST_THICKENING);
    Bitmap glyph(width + extra, height + extra);
    // Keeps the body in place inside the larger bitmap: with a body 20 wide, a rim of 24 and an
    // extra of 1, both move by 2.
    glyph.left = left - (glyph.width - body.width) / 2;
    glyph.top = -top - (glyph.height - body.height) / 2;
    for (const Bitmap* part : {&body, &rim}) {
        Overprint(glyph, *part, (width - part->width) / 2, (height - part->height) / 2);
    }
    for (int i = 0; i < extra; ++i) {
        // A copy, since stamping the glyph onto itself would smear the ink along. Each pass adds
        // one column and one row, so the last still fits.
        const Bitmap stamp = glyph.Crop({0, 0, width + i, height + i});
        Overprint(glyph, stamp, 1, 0);
        Overprint(glyph, stamp, 0, 1);
        Overprint(glyph, stamp, 1, 1);
    }
    return Halve(glyph);
}

Bitmap Font::Render(char32_t character, int outline) {
    TTF_Font* face = faces->drawing.get();
    if (TTF_GetFontOutline(face) != outline) TTF_SetFontOutline(face, outline);
    const Bitmap line = Bitmap::Take(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    // Cut to the ink, so that the sizes in Rasterise are those of the shape, not of the line.
    return line.Crop(line.Ink());
}

}  // namespace engine
