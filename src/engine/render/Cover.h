// What opaque draw commands hide of the target, in cells of 32 pixels a side, with a bit for each pixel
// of a cell: a cell counts as hidden once what was added covers all of it, alone or together, as the tiles
// of a map's ground meet inside cells.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Pixels.h"

namespace engine {

struct DrawCommand;

class Cover {
public:
    static constexpr int CELL = 32;

    void Reset(const PixelRect& area);
    int Columns() const { return columns; }
    // Adds the part of the cell that `covered` takes in; true when the cell is then hidden whole.
    bool Add(int cell, const PixelRect& covered);
    // Adds every opaque command that does not turn.
    void Add(std::span<const DrawCommand> commands);
    // Whether each cell of the target that the rectangle reaches is hidden, which holds for one beyond it.
    bool Hides(const PixelRect& area) const;

private:
    using Rows = std::array<std::uint32_t, CELL>;

    PixelRect AreaOf(int column, int row) const;

    PixelRect whole;
    int columns = 0;
    std::vector<Rows> cells;
    std::vector<bool> hidden;
};

}  // namespace engine
