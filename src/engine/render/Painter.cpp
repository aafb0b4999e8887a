/*
 * Turns drawing calls in an object's own coordinates into draw commands in device pixels.
 * Pictures, nine-slices, ground tiles and glyphs are described by an Atlas::Key, found in the
 * atlas or rasterised into it, placed by PlaceAt and sent through Copy to Emit, which clips them
 * and appends the commands. Fill and the bands of DrawHole are appended directly. The calls read
 * `state`, so it must be set before them, and the commands keep the order of the calls.
 */
#include "engine/render/Painter.h"

#include <cmath>

#include "engine/base/Guard.h"
#include "engine/render/Font.h"
#include "engine/render/Rasterise.h"

namespace engine {

namespace {

constexpr int LARGEST_RASTER = 4096;
// A nine-slice's middle is laid in tiles of this many pixels, as stretching is slow in software.
constexpr int TILE = 64;
// The dissolve is rounded down to sixteenths, so a picture at one size and tint needs at most 16
// rasters, not one for each frame. At 0.3 the step is 4, drawn as 0.25.
constexpr int DISSOLVE_STEPS = 16;
// A ground tile's side in pixels, and how far beyond the edge of the view, in the ground's pixels, a tile is
// made ahead and kept. A whole ring of tiles would hold twice the pixels that are shown; this much still
// gives the maker a quarter of a second at a brisk walk. Smaller tiles hold less beyond the view.
constexpr int GROUND_TILE = 128;
constexpr float GROUND_AHEAD = 64;
constexpr float DISSOLVE_GRAIN = 44;  // on the screen

// One stretch of a nine-slice along one axis.
struct Span {
    int from;
    int to;
    int length;
    bool middle;
};

// Walks one axis: first corner, middle tiles, last corner. For length 200 and corner 20 the spans,
// as from, to, length, are 0, 0, 20; then 20, 20, 64; 20, 84, 64; 20, 148, 32; and 84, 180, 20.
template <class Visitor>
void ForEachSpan(int length, int corner, const Visitor& visit) {
    // A drawing too short for both corners shares its length between them and has no middle:
    // length 31 with corner 20 gives 15 and 16, cut at the inner ends so that the outer edges
    // stay.
    const int first = std::min(corner, length / 2);
    const int last = std::min(corner, length - first);
    visit(Span{0, 0, first, false});
    for (int at = first; at < length - last; at += TILE) {
        visit(Span{corner, at, std::min(TILE, length - last - at), true});
    }
    visit(Span{2 * corner + TILE - last, length - last, last, false});
}

// Alpha is left out of the keys and applied at the copy, so an object that fades keeps its raster.
std::uint32_t Rgb(Color color) {
    return color.Argb() & ~Bitmap::ALPHA;
}

// The last column and row are cut to the drawing: with a width of 300, column 2 starts at 256 and
// is 44 wide.
PixelRect TileOf(const Atlas::Key& key) {
    const int x = key.column * GROUND_TILE;
    const int y = key.row * GROUND_TILE;
    return {x, y, std::min(GROUND_TILE, key.width - x), std::min(GROUND_TILE, key.height - y)};
}

// The stills that reach the tile, placed in the pixels of the whole drawing, which fills `fitted` at `size`.
std::vector<Stamp> StampsOn(const Stills* stills, const Rect& fitted, const glm::ivec2& size,
                            const PixelRect& tile, Color tint) {
    std::vector<Stamp> stamps;
    if (!stills) return stamps;
    const Vec2 perUnit = Vec2(size) / fitted.Size();
    for (const Still& still : stills->pictures) {
        const Vec2 corner =
            Vec2(still.place.min.x - fitted.min.x, fitted.max.y - still.place.max.y) * perUnit;
        const Vec2 extent = still.place.Size() * perUnit;
        // Rounded in the whole drawing's pixels, not the tile's, so a still that crosses a border
        // gets the same place in both tiles.
        const PixelRect place{
            static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y)),
            static_cast<int>(std::lround(extent.x)), static_cast<int>(std::lround(extent.y))};
        if (place.IsEmpty() || place.Intersect(tile).IsEmpty()) continue;
        stamps.push_back({*still.sprite, place, (still.color * tint).Argb()});
    }
    return stamps;
}

// A drawing that fails comes out empty and is kept so, which reports it once and not every frame.
Bitmap MakeBitmap(const Atlas::Key& key, const Sprite* sprite, const std::vector<Stamp>& stamps = {}) {
    Bitmap bitmap;
    Guarded([&] {
        if (!sprite) {
            bitmap = Font::Get().Rasterise(key.source, key.width, key.height);
        } else if (key.kind == Atlas::Kind::Tile) {
            bitmap = RasteriseTile(*sprite, key.width, key.height, TileOf(key));
        } else if (key.kind == Atlas::Kind::Sliced) {
            bitmap = RasteriseSliced(*sprite, key.width, TILE);
        } else {
            bitmap = Rasterise(*sprite, key.width, key.height);
        }
    });
    // The tint comes before the stamps, which carry their own tinted colour and would otherwise be
    // tinted twice.
    ApplyTint(bitmap, key.rgb);
    if (!stamps.empty() && !bitmap.pixels.empty()) Guarded([&] { DrawStamps(bitmap, TileOf(key), stamps); });
    return bitmap;
}

// The part `seen` of a square `size` pixels wide, in the colour outside the circle that fills it. The edge is
// smoothed over one pixel.
Bitmap RoundHole(int size, const PixelRect& seen, std::uint32_t rgb) {
    Bitmap bitmap(seen.w, seen.h);
    const float radius = static_cast<float>(size) / 2;
    for (int y = 0; y < seen.h; ++y) {
        for (int x = 0; x < seen.w; ++x) {
            const Vec2 offset(static_cast<float>(seen.x + x) + 0.5f - radius,
                              static_cast<float>(seen.y + y) + 0.5f - radius);
            // Measured from pixel centres: the cover is 0 half a pixel inside the circle, 0.5 on
            // it and 1 half a pixel outside.
            const float cover = std::clamp(glm::length(offset) - radius + 0.5f, 0.0f, 1.0f);
            bitmap.At(x, y) = rgb | (static_cast<std::uint32_t>(std::lround(cover * 255)) << 24);
        }
    }
    return bitmap;
}

}  // namespace

void Painter::DrawHole(const Rect& area, const Rect& hole, bool round, Color color) {
    color = color * state.tint;
    const std::uint32_t argb = color.Faded(1 - state.dissolve).Argb();
    const PixelRect whole = viewport.ToPixels(state.pose.Bounds(area).Intersect(state.clip));
    if (whole.IsEmpty() || (argb & Bitmap::ALPHA) == 0) return;
    PixelRect gap = viewport.ToPixels(state.pose.Bounds(hole));
    if (round) gap.w = gap.h = std::min(gap.w, gap.h);
    const auto fill = [&](const PixelRect& part) {
        const PixelRect target = part.Intersect(whole);
        if (target.IsEmpty()) return;
        commands.push_back(
            {.target = target, .bounds = target, .argb = argb, .opaque = argb >= Bitmap::ALPHA});
    };
    if (gap.IsEmpty()) return fill(whole);
    // The bands around the hole's square meet it on whole pixels, so that no seam shows.
    const int right = gap.x + gap.w;
    const int bottom = gap.y + gap.h;
    // For an area of 100 by 80 at the origin and a gap of 40 by 40 at 30, 20, the bands are 100 by
    // 20 above and below, and 30 by 40 on either side. Where the gap passes the area's edge, a
    // band's side turns negative and `fill` drops it.
    fill({whole.x, whole.y, whole.w, gap.y - whole.y});
    fill({whole.x, bottom, whole.w, whole.y + whole.h - bottom});
    fill({whole.x, gap.y, gap.x - whole.x, gap.h});
    fill({right, gap.y, whole.x + whole.w - right, gap.h});
    if (!round) return;

    // Only the part on the screen is made, so that a hole far larger than the screen costs no more.
    const PixelRect seen = gap.Intersect(whole);
    if (seen.IsEmpty()) return;
    // The height carries both sides of the part made, and the tile fields where it starts.
    const Atlas::Key key{Atlas::Kind::Hole, 0, gap.w,          (seen.w << 16) | seen.h,
                         Rgb(color),        0, seen.x - gap.x, seen.y - gap.y};
    const Atlas::Raster* raster = atlas.Find(key);
    if (!raster) {
        raster =
            &atlas.Add(key, RoundHole(gap.w, {seen.x - gap.x, seen.y - gap.y, seen.w, seen.h}, Rgb(color)));
    }
    const Placing placing{Vec2(seen.x, seen.y), Vec2(1), whole};
    Copy(*raster, {0, 0, seen.w, seen.h}, 0, 0, placing, color.a * (1 - state.dissolve));
}

bool Painter::CanSee(const Rect& area) const {
    const Rect seen = state.pose.Bounds(area).Intersect(state.clip);
    return !seen.IsEmpty() && !(hidden && hidden->Hides(viewport.ToPixels(seen)));
}

void Painter::Fill(const Rect& area, Color color) {
    const std::uint32_t argb = (color * state.tint).Faded(1 - state.dissolve).Argb();
    const PixelRect target = viewport.ToPixels(state.pose.Bounds(area).Intersect(state.clip));
    if (target.IsEmpty() || (argb & Bitmap::ALPHA) == 0) return;
    // Alpha is the top byte, so argb reaches ALPHA just when alpha is 255.
    commands.push_back({.target = target, .bounds = target, .argb = argb, .opaque = argb >= Bitmap::ALPHA});
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, Color color, float fraction) {
    if (!CanSee(area) || state.dissolve >= 1) return;
    color = color * state.tint;
    const Vec2 room = area.Size() / sprite.size;
    const Rect fitted = Rect::Around(area.Center(), sprite.size * std::min(room.x, room.y));
    // Sized for the resting scale, so a running scale animation stretches one raster and does not
    // ask for a new one in each frame.
    const int width = std::min(ToPixels(fitted.Size().x), LARGEST_RASTER);
    const int height = std::min(ToPixels(fitted.Size().y), LARGEST_RASTER);
    if (width <= 0 || height <= 0) return;
    const Atlas::Raster& raster = Lookup(KeyOf(Atlas::Kind::Picture, sprite, width, height, color), &sprite);
    // The raster holds the full picture and the copy takes less of it, so a changing fraction
    // costs no new raster. Width 80 and fraction 0.25 give 20 columns.
    const PixelRect part{0, 0, static_cast<int>(static_cast<float>(width) * fraction), height};
    Copy(raster, part, 0, 0, PlaceAt(fitted.At({0, 1})), color.a);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, float corner, Color color) {
    if (!CanSee(area) || state.dissolve >= 1) return;
    color = color * state.tint;
    const int width = ToPixels(area.Size().x);
    const int height = ToPixels(area.Size().y);
    // Half the longer side bounds the corner; ForEachSpan trims it on the shorter side. A panel
    // that grows with the same edge keeps its raster.
    const int edge =
        std::clamp(std::min(ToPixels(corner), std::max(width, height) / 2), 1, LARGEST_RASTER / 4);
    const Atlas::Raster& raster = Lookup(KeyOf(Atlas::Kind::Sliced, sprite, edge, edge, color), &sprite);
    const Placing placing = PlaceAt(area.At({0, 1}));

    // An opaque middle is one fill, which also hides what lies behind it. A hollow one is left out.
    const bool plain = state.dissolve == 0 && state.pose.angle == 0;
    // A dissolve may have burnt holes into the middle, and a turned fill would not cover its
    // bounds, so both take the tiles instead.
    const bool filled = plain && color.a >= 1 && raster.middlePixel >= Bitmap::ALPHA;
    const bool hollow = plain && (raster.middlePixel & Bitmap::ALPHA) == 0;
    if (filled) {
        // For 200 by 100 with an edge of 20 the middle is 160 by 60 at 20, 20. Where the corners
        // meet it is empty, and Emit drops it.
        Emit({.argb = raster.middlePixel, .opaque = true}, {edge, edge, width - 2 * edge, height - 2 * edge},
             placing);
    }
    ForEachSpan(height, edge, [&](const Span& down) {
        ForEachSpan(width, edge, [&](const Span& across) {
            if (across.middle && down.middle && (filled || hollow)) return;
            Copy(raster, {across.from, down.from, across.length, down.length}, across.to, down.to, placing,
                 color.a);
        });
    });
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& area, Color color, const Stills* stills) {
    if (!CanSee(area) || state.dissolve >= 1) return;
    color = color * state.tint;
    const Vec2 room = area.Size() / sprite.size;
    const Rect fitted = Rect::Around(area.Center(), sprite.size * std::min(room.x, room.y));
    const glm::ivec2 size(ToPixels(fitted.Size().x), ToPixels(fitted.Size().y));
    if (size.x <= 0 || size.y <= 0) return;
    const Placing placing = PlaceAt(fitted.At({0, 1}));

    // The tiles that the clip shows, counted from the top left as the pixels are.
    const glm::ivec2 count = (size + GROUND_TILE - 1) / GROUND_TILE;
    const Vec2 clipFrom(placing.clip.x, placing.clip.y);
    const Vec2 clipTo = clipFrom + Vec2(placing.clip.w, placing.clip.h);
    // Undoes the placing for two opposite corners of the clip, which gives the view in the
    // ground's pixels. A mirrored stretch is negative and swaps the corners, hence the min and max
    // below.
    const Vec2 one = (clipFrom - placing.anchor) / placing.stretch;
    const Vec2 other = (clipTo - placing.anchor) / placing.stretch;
    const auto firstOf = [](Vec2 from) {
        return glm::ivec2(glm::floor(from / static_cast<float>(GROUND_TILE)));
    };
    // A border that falls exactly on a tile's edge does not count the next tile: 256 gives tile 1,
    // 257 tile 2.
    const auto lastOf = [](Vec2 to) {
        return glm::ivec2(glm::ceil(to / static_cast<float>(GROUND_TILE)) - 1.0f);
    };
    const glm::ivec2 first = firstOf(glm::min(one, other));
    const glm::ivec2 last = lastOf(glm::max(one, other));
    // A view from 100 to 500 shows tiles 0 to 3; widened to 36 and 564 it also takes in tile 4,
    // which is made ahead. The loop runs over this range, so it is the one held to the drawing's
    // tiles.
    const glm::ivec2 nearFirst = glm::max(firstOf(glm::min(one, other) - GROUND_AHEAD), glm::ivec2(0));
    const glm::ivec2 nearLast = glm::min(lastOf(glm::max(one, other) + GROUND_AHEAD), count - 1);

    // On the screen, with `reach` ground pixels more around it.
    const auto tileOnScreen = [&](int column, int row, float reach) {
        const Vec2 from =
            placing.anchor + (Vec2(column, row) * static_cast<float>(GROUND_TILE) - reach) * placing.stretch;
        const Vec2 to =
            placing.anchor +
            (Vec2(column + 1, row + 1) * static_cast<float>(GROUND_TILE) + reach) * placing.stretch;
        return Viewport::Between(glm::min(from, to), glm::max(from, to));
    };
    for (int row = nearFirst.y; row <= nearLast.y; ++row) {
        for (int column = nearFirst.x; column <= nearLast.x; ++column) {
            // Under the interface, and not near what it leaves to be seen: neither made nor kept.
            if (hidden && hidden->Hides(tileOnScreen(column, row, GROUND_AHEAD))) continue;
            const bool shown = row >= first.y && row <= last.y && column >= first.x && column <= last.x &&
                               !(hidden && hidden->Hides(tileOnScreen(column, row, 0)));
            const Atlas::Key key{.kind = Atlas::Kind::Tile,
                                 .source = sprite.id,
                                 .width = size.x,
                                 .height = size.y,
                                 .rgb = Rgb(color),
                                 .column = column,
                                 .row = row,
                                 .stills = stills ? stills->serial : 0};
            const Atlas::Raster* raster = atlas.Find(key);
            if (!raster) {
                std::optional<Bitmap> made;
                Guarded([&] { made = shown ? tiles.Claim(key) : tiles.Take(key); });
                if (made) {
                    raster = &atlas.Add(key, std::move(*made));
                } else if (shown) {
                    // It must show in this frame, so it is made here, however long that takes.
                    raster = &atlas.Add(
                        key,
                        MakeBitmap(key, &sprite, StampsOn(stills, fitted, size, TileOf(key), state.tint)));
                } else {
                    // The callback reads locals of this loop by reference, so it is valid just
                    // while Ask runs. The stamps are not worked out unless it is called.
                    tiles.Ask(key, sprite, TileOf(key),
                              [&] { return StampsOn(stills, fitted, size, TileOf(key), state.tint); });
                    continue;
                }
            }
            if (!shown) continue;
            Copy(*raster, {0, 0, raster->place.w, raster->place.h}, column * GROUND_TILE, row * GROUND_TILE,
                 placing, color.a);
        }
    }
}

// Glyphs fade where sprites burn away, so their key has no dissolve step.
void Painter::DrawGlyph(char32_t character, Vec2 origin, float size, float outline, Color color) {
    color = (color * state.tint).Faded(1 - state.dissolve);
    // Sizes are keyed in half pixels: 20.2 pixels becomes 40 and 20.3 becomes 41. Fewer than two
    // halves draw nothing.
    const int halfPixels = std::min(ToPixels(2 * size), LARGEST_RASTER);
    if (halfPixels < 2) return;
    const Atlas::Key key{Atlas::Kind::Glyph, character, halfPixels, ToPixels(2 * outline), Rgb(color)};
    const Atlas::Raster& raster = Lookup(key, nullptr);
    Copy(raster, {0, 0, raster.place.w, raster.place.h}, raster.left, raster.top, PlaceAt(origin), color.a);
}

int Painter::ToPixels(float length) const {
    // Clamped before rounding, so a huge length still fits an int and a negative one becomes 0.
    return static_cast<int>(std::lround(std::clamp(length * PixelsPerUnit(), 0.0f, 1e6f)));
}

Painter::Placing Painter::PlaceAt(Vec2 point) const {
    Vec2 stretch = state.pose.scale / state.restingScale;
    // Float error near 1 is dropped, so that a resting picture is copied pixel for pixel from a
    // whole-pixel anchor. A stretched one keeps the anchor's fraction, so it moves smoothly.
    if (glm::distance(stretch, Vec2(1)) < 1e-3f) stretch = Vec2(1);
    Vec2 anchor = viewport.ToPixels(state.pose.Apply(point));
    if (stretch == Vec2(1)) anchor = glm::floor(anchor + 0.5f);
    return {anchor, stretch, viewport.ToPixels(state.clip)};
}

Atlas::Key Painter::KeyOf(Atlas::Kind kind, const Sprite& sprite, int width, int height, Color color) const {
    return {kind, sprite.id, width, height, Rgb(color), static_cast<int>(state.dissolve * DISSOLVE_STEPS)};
}

const Atlas::Raster& Painter::Lookup(const Atlas::Key& key, const Sprite* sprite) {
    if (const Atlas::Raster* known = atlas.Find(key)) return *known;
    if (key.dissolve == 0) return atlas.Add(key, MakeBitmap(key, sprite));
    // The whole picture is kept aside, so the later steps need not rasterise the drawing again;
    // Dissolved takes its bitmap by value and leaves this one intact.
    Bitmap& whole = atlas.Undissolved(key);
    if (whole.pixels.empty()) whole = MakeBitmap(key, sprite);
    const float amount = static_cast<float>(key.dissolve) / DISSOLVE_STEPS;
    return atlas.Add(key, Dissolved(whole, amount, DISSOLVE_GRAIN * viewport.Scale()));
}

void Painter::Copy(const Atlas::Raster& raster, const PixelRect& part, int x, int y, const Placing& placing,
                   float alpha) {
    if (!raster.texture || alpha <= 0) return;
    // `part` counts from the raster's own corner, so its place in the texture is added. The tint
    // is in the pixels already; argb brings the alpha. A turned piece does not fill its bounds, so
    // it is not marked opaque.
    const DrawCommand command{
        .texture = raster.texture,
        .serial = raster.serial,
        .source = {raster.place.x + part.x, raster.place.y + part.y, part.w, part.h},
        .argb = Color{}.Faded(alpha).Argb(),
        .opaque = raster.opaque && alpha >= 1 && state.pose.angle == 0,
    };
    Emit(command, {x, y, part.w, part.h}, placing);
}

void Painter::Emit(DrawCommand command, const PixelRect& piece, const Placing& placing) {
    if (piece.IsEmpty()) return;
    const Vec2 size = Vec2(piece.w, piece.h) * placing.stretch;
    const Vec2 half = glm::abs(size) / 2.0f;
    // The pose's y goes up and the pixels' goes down, which reverses the sense of a turn.
    command.angle = -state.pose.angle;
    const Vec2 center =
        placing.anchor + Pose::Turn(Vec2(piece.x, piece.y) * placing.stretch + size / 2.0f, command.angle);
    command.target = Viewport::Between(center - half, center + half);
    command.flipX = size.x < 0;
    command.flipY = size.y < 0;
    // A turned piece reaches at most half its diagonal from the centre, with a pixel to spare:
    // halves of 30 and 40 give 51.
    const Vec2 reach = command.angle == 0 ? half : Vec2(glm::length(half) + 1);
    // `bounds` is clipped and `target` is not, since cutting the target would squeeze the source
    // into what is left.
    command.bounds = Viewport::Between(center - reach, center + reach).Intersect(placing.clip);
    if (!command.target.IsEmpty() && !command.bounds.IsEmpty()) commands.push_back(command);
}

}  // namespace engine
