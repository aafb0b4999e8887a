/*
 * Compose runs a fixed chain: Survey gives each cell a hash and a floor, FindChanges compares the
 * hashes with those of the last call and makes patches, WidenOverStretched enlarges these, and
 * Execute draws the visible commands inside each. The cells then become `previous` for the next
 * call. Floors and `visible` hold indexes into the commands, so they mean something only within
 * one call.
 */
#include "engine/render/Compositor.h"

#include <bit>
#include <utility>

#include "engine/render/Sdl.h"

namespace engine {

namespace {

constexpr int CELL = Cover::CELL;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    // The order of mixing counts, so two commands that change places change the hash. The added
    // one keeps Mix(0, 0) from staying 0.
    return std::rotl((hash ^ value) * 0x9E3779B97F4A7C15, 29) + 1;
}

std::uint64_t Hash(const DrawCommand& command) {
    // The serial stands for the pixels, as a texture's address may be used again once it is freed.
    // The colour takes the upper 32 bits, the flips bits 1 and 0.
    std::uint64_t hash =
        Mix(command.serial, std::uint64_t{command.argb} << 32 | command.flipX << 1 | command.flipY);
    hash = Mix(hash, std::bit_cast<std::uint32_t>(command.angle));
    for (const PixelRect& rect : {command.source, command.target, command.bounds}) {
        for (const int part : {rect.x, rect.y, rect.w, rect.h}) hash = Mix(hash, part);
    }
    return hash;
}

bool IsStretched(const DrawCommand& command) {
    return command.texture && (command.source.w != command.target.w || command.source.h != command.target.h);
}

PixelRect Around(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

}  // namespace

const std::vector<PixelRect>& Compositor::Compose(std::span<const DrawCommand> commands,
                                                  const PixelRect& whole) {
    Survey(commands, whole);
    FindChanges(whole);
    // Where no picture is kept, one change means drawing everything: the single patch has floor 0,
    // so no visible command is left out.
    if (!keepsPicture && !patches.empty()) patches = {{whole}};
    WidenOverStretched(commands);
    // Must follow FindChanges, which needs both sets; Survey refills `cells` from nothing next
    // time.
    previous.swap(cells);

    drawn.clear();
    for (const Patch& patch : patches) {
        // Widening can make patches alike or put one inside another, and an area already drawn is
        // complete.
        const auto holdsIt = [&](const PixelRect& done) { return done.Intersect(patch.area) == patch.area; };
        if (std::ranges::any_of(drawn, holdsIt)) continue;
        for (const int index : visible) {
            const PixelRect clip = commands[index].bounds.Intersect(patch.area);
            if (index >= patch.floor && !clip.IsEmpty()) Execute(commands[index], clip);
        }
        drawn.push_back(patch.area);
    }
    return drawn;
}

// Front to back, so that what lies under an opaque command never enters a cell's hash.
void Compositor::Survey(std::span<const DrawCommand> commands, const PixelRect& whole) {
    // Rounded up: a target 100 wide has 4 columns, the last only 4 pixels wide.
    columns = (whole.w + CELL - 1) / CELL;
    cells.assign(static_cast<std::size_t>(columns) * ((whole.h + CELL - 1) / CELL), {});
    cover.Reset(whole);
    visible.clear();
    for (int index = static_cast<int>(commands.size()) - 1; index >= 0; --index) {
        const DrawCommand& command = commands[index];
        const PixelRect& bounds = command.bounds;
        const std::uint64_t hash = Hash(command);
        bool shows = false;
        // Bounds must lie within the target, as cells are indexed unchecked. From x 40 and 60
        // wide, columns 1 to 3 are visited.
        for (int row = bounds.y / CELL; row * CELL < bounds.y + bounds.h; ++row) {
            for (int column = bounds.x / CELL; column * CELL < bounds.x + bounds.w; ++column) {
                Cell& cell = cells[row * columns + column];
                if (cell.floor >= 0) continue;
                shows = true;
                cell.hash = Mix(cell.hash, hash);
                if (!command.opaque) continue;
                // Several commands may cover the cell together; the one that completes it has the
                // lowest index of them, and so becomes the floor.
                if (cover.Add(row * columns + column, bounds)) cell.floor = index;
            }
        }
        if (shows) visible.push_back(index);
    }
    // Collected from the front, but painting starts at the back.
    std::ranges::reverse(visible);
}

// Joins changed cells into runs along each row, and runs of the same width down the rows.
void Compositor::FindChanges(const PixelRect& whole) {
    // The sizes differ in the first frame, after Invalidate and when the number of cells changes;
    // `previous` must not be indexed then.
    const bool all = previous.size() != cells.size();
    const auto changed = [&](int cell) { return all || cells[cell].hash != previous[cell].hash; };
    patches.clear();
    for (int row = 0; row * CELL < whole.h; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int start = column;
            int floor = INT_MAX;
            // The lowest floor counts for the whole run: 4 and 2 give 2, and one cell without a
            // floor gives -1, which leaves nothing out.
            for (; column < columns && changed(row * columns + column); ++column) {
                floor = std::min(floor, cells[row * columns + column].floor);
            }
            if (column == start) continue;
            const PixelRect run = whole.Intersect({start * CELL, row * CELL, (column - start) * CELL, CELL});
            // If columns 1 and 2 change in rows 0 and 1, the runs at y 0 and y 32, both 64 wide
            // from x 32, become one patch 64 high.
            const auto above = std::ranges::find_if(patches, [&](const Patch& patch) {
                return patch.area.x == run.x && patch.area.w == run.w && patch.area.y + patch.area.h == run.y;
            });
            if (above == patches.end()) {
                patches.push_back({run, floor});
            } else {
                above->area.h += run.h;
                above->floor = std::min(above->floor, floor);
            }
        }
    }
}

// The software renderer samples a stretched copy differently when it is cut, which would leave seams. So a
// patch takes in the whole of each one that it touches.
void Compositor::WidenOverStretched(std::span<const DrawCommand> commands) {
    // Taking in one stretched copy may make a patch touch another, so the passes go on until
    // nothing grows.
    for (bool grown = true; std::exchange(grown, false);) {
        for (const int index : visible) {
            const DrawCommand& command = commands[index];
            if (!IsStretched(command)) continue;
            for (Patch& patch : patches) {
                const PixelRect shared = command.bounds.Intersect(patch.area);
                if (shared.IsEmpty() || shared == command.bounds) continue;
                // The floor falls back to 0, since the old one says nothing about the cells taken
                // in.
                patch = {Around(patch.area, command.bounds)};
                grown = true;
            }
        }
    }
}

void Compositor::Execute(const DrawCommand& command, const PixelRect& clip) {
    const auto byte = [&](int shift) { return static_cast<Uint8>(command.argb >> shift); };
    const SDL_BlendMode blend = command.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const SDL_Rect clipped = ToSdl(clip);
    SDL_RenderSetClipRect(renderer, &clipped);
    if (!command.texture) {
        SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_SetRenderDrawColor(renderer, byte(16), byte(8), byte(0), byte(24));
        SDL_RenderFillRect(renderer, &clipped);
        return;
    }
    SDL_SetTextureBlendMode(command.texture, blend);
    SDL_SetTextureAlphaMod(command.texture, byte(24));
    const SDL_Rect source = ToSdl(command.source);
    const SDL_Rect target = ToSdl(command.target);
    const int flip = (command.flipX ? SDL_FLIP_HORIZONTAL : 0) | (command.flipY ? SDL_FLIP_VERTICAL : 0);
    // Source and target stay uncut and the clip alone limits the copy. A null centre turns it
    // about the middle of the target.
    SDL_RenderCopyEx(renderer, command.texture, &source, &target, command.angle, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
}

}  // namespace engine
