/*
 * Marks blocked cells on a grid and finds ways across it. Scan fills what the queries read: a
 * region number for each cell, the soft shapes, and a count for each cell of the soft shapes near
 * it. FindPath chooses what blocks, then Way moves both ends to free cells, has Search run A*
 * between them and straightens the result with line tests. Blockers are read only in Scan; before
 * it has run, FindPath returns nothing and IsWalkable is false.
 */
#include "engine/physics/PathGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {

constexpr std::string_view OBSTACLE = "Obstacle";
constexpr std::string_view SOFT[] = {"Monster", "Pet"};
constexpr int BLOCKED = -1;
constexpr float DIAGONAL = 1.41421356f;
// A slight lean towards the goal, so that of many equal ways few are tried.
constexpr float GREED = 1.001f;
// Of a cell, between the points at which a straight line is tried.
constexpr float LINE_STEP = 0.25f;

struct Step {
    int dx;
    int dy;
    float cost;
};
// The four straight steps must stay first: Scan uses only those to join regions, while Search uses
// all eight.
constexpr Step STEPS[] = {{1, 0, 1},        {-1, 0, 1},        {0, 1, 1},         {0, -1, 1},
                          {1, 1, DIAGONAL}, {1, -1, DIAGONAL}, {-1, 1, DIAGONAL}, {-1, -1, DIAGONAL}};

}  // namespace

void PathGrid::Declare(Fields& fields) {
    fields("cell", cell);
    fields("clearance", clearance);
    fields("softClearance", softClearance);
    fields("softRise", softRise);
}

void PathGrid::Scan() {
    area = GetTransform().WorldRect();
    // Written as a negation so that a NaN cell size is refused along with zero and negative ones.
    if (!(cell > 0) || area.IsEmpty()) throw std::runtime_error(GetObject().Path() + " has no area to walk");
    // Rounded up, so the last column may reach past the area: a width of 1.1 with cells of 0.25
    // gives 5 columns.
    columns = std::max(1, static_cast<int>(std::ceil(area.Size().x / cell)));
    rows = std::max(1, static_cast<int>(std::ceil(area.Size().y / cell)));
    region.assign(static_cast<std::size_t>(columns) * rows, 0);
    softCount.assign(region.size(), 0);
    soft.clear();

    for (const Collider* collider : GetObject().GetComponentsInChildren<Collider>()) {
        if (!collider->IsRunning()) continue;
        const std::string& tag = collider->GetObject().tag;
        if (std::ranges::find(SOFT, tag) != std::end(SOFT)) {
            soft.push_back(collider->WorldShape());
            const int which = static_cast<int>(soft.size()) - 1;
            const Rect bounds = soft.back().Bounds();
            // Only the low end is clamped here and only the high end below. For a blocker wholly
            // outside the area, `from` passes `to` and the loops do nothing.
            const glm::ivec2 from(
                glm::max(glm::floor((bounds.min - softClearance - area.min) / cell), Vec2(0)));
            const glm::ivec2 to(
                glm::min(glm::floor((bounds.max + Vec2(0, softRise) + softClearance - area.min) / cell),
                         Vec2(columns - 1, rows - 1)));
            for (int y = from.y; y <= to.y; ++y) {
                for (int x = from.x; x <= to.x; ++x) {
                    const int index = y * columns + x;
                    // The count stops at 255; wrapping round to 0 would make a crowded cell look
                    // open.
                    if (SoftDistance(which, Middle(index)) < softClearance && softCount[index] < UINT8_MAX)
                        ++softCount[index];
                }
            }
            continue;
        }
        if (tag != OBSTACLE) continue;
        const Shape shape = collider->WorldShape();
        const Rect bounds = shape.Bounds();
        const glm::ivec2 from(glm::max(glm::floor((bounds.min - clearance - area.min) / cell), Vec2(0)));
        const glm::ivec2 to(
            glm::min(glm::floor((bounds.max + clearance - area.min) / cell), Vec2(columns - 1, rows - 1)));
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const int index = y * columns + x;
                // The test is strict, so a cell whose middle lies exactly `clearance` away stays
                // free.
                if (shape.Distance(Middle(index)) < clearance) region[index] = BLOCKED;
            }
        }
    }

    // Regions are joined side by side, as the search cuts no corners. Numbered from 1; 0 is not yet seen.
    int regions = 0;
    std::vector<int> open;
    for (int seed = 0; seed < static_cast<int>(region.size()); ++seed) {
        // Skips blocked cells as well as numbered ones, since BLOCKED is not 0 either.
        if (region[seed] != 0) continue;
        region[seed] = ++regions;
        open.assign(1, seed);
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            for (int i = 0; i < 4; ++i) {
                const int x = at % columns + STEPS[i].dx;
                const int y = at / columns + STEPS[i].dy;
                if (x < 0 || y < 0 || x >= columns || y >= rows || region[y * columns + x] != 0) continue;
                region[y * columns + x] = regions;
                open.push_back(y * columns + x);
            }
        }
    }
}

bool PathGrid::Blocks::operator()(int index) const {
    if (grid.region[index] == BLOCKED) return true;
    if (!soft || grid.softCount[index] == 0) return false;
    // Kept by more soft blockers than the goal's own.
    int opened = 0;
    for (const int which : open) {
        if (grid.SoftDistance(which, grid.Middle(index)) < grid.softClearance) ++opened;
    }
    // With two blockers counted here and one of them opened, 2 > 1 keeps the cell blocked; with
    // both opened it is free.
    return grid.softCount[index] > opened;
}

float PathGrid::SoftDistance(int which, Vec2 point) const {
    const Shape& shape = soft[which];
    if (!(softRise > 0)) return shape.Distance(point);
    // The shape swept upwards over its float.
    Shape swept = shape;
    if (shape.round) {
        // The circle slides to the height nearest the point. With its centre at 1 and a rise of
        // 0.6, a point at height 1.4 is measured from 1.4, and one at height 3 from 1.6.
        swept.center.y = std::clamp(point.y, shape.center.y, shape.center.y + softRise);
    } else {
        // Half the rise goes to the centre and half to the half height, which leaves the bottom in
        // place: centre 1, half 0.5 and rise 0.6 give centre 1.3 and half 0.8, so 0.5 to 2.1.
        swept.center.y += softRise / 2;
        swept.half.y += softRise / 2;
    }
    return swept.Distance(point);
}

std::vector<Vec2> PathGrid::FindPath(Vec2 from, Vec2 to, Avoid avoid) const {
    if (region.empty()) return {};
    if (avoid == Avoid::Markers && !soft.empty()) {
        Blocks blocked{*this, true, {}};
        // Opens the blockers whose margin holds the goal; otherwise the goal would be moved out of
        // reach of the very thing being walked to.
        for (int which = 0; which < static_cast<int>(soft.size()); ++which) {
            if (SoftDistance(which, to) < softClearance) blocked.open.push_back(which);
        }
        std::vector<Vec2> path = Way(from, to, blocked);
        if (!path.empty()) return path;
    }
    return Way(from, to, Blocks{*this});
}

std::vector<Vec2> PathGrid::Way(Vec2 from, Vec2 to, const Blocks& blocked) const {
    const int start = NearestWalkable(CellAt(from), blocked);
    const int goal = NearestWalkable(CellAt(to), blocked);
    // Different regions settle it without a search. Regions know only obstacles, so a way shut off
    // by soft blockers is found out in Search.
    if (start < 0 || goal < 0 || region[start] != region[goal]) return {};
    const std::vector<int> cells = Search(start, goal, blocked);
    if (cells.empty()) return {};

    const auto free = [&](Vec2 point) { return area.Contains(point) && !blocked(CellAt(point)); };
    std::vector<Vec2> way{free(from) ? from : Middle(start)};
    // The first and last cells are left out, as the exact ends stand in for them where those are
    // free.
    for (std::size_t i = 1; i + 1 < cells.size(); ++i) way.push_back(Middle(cells[i]));
    way.push_back(free(to) ? to : Middle(goal));

    // Pulls the string tight: from each corner straight on to the farthest point in sight.
    std::vector<Vec2> path{from};
    // A start on a blocked cell is kept as the first point, with the nearest free middle after it.
    // The straightening begins at that middle, since no line from a blocked point counts as clear.
    if (way.front() != from) path.push_back(way.front());
    for (std::size_t at = 0; at + 1 < way.size();) {
        // The next point is taken untested, so each round moves on even when no longer line is
        // clear.
        std::size_t next = at + 1;
        while (next + 1 < way.size() && IsClearLine(way[at], way[next + 1], blocked)) ++next;
        path.push_back(way[next]);
        at = next;
    }
    return path;
}

bool PathGrid::IsWalkable(Vec2 point, Avoid avoid) const {
    if (region.empty() || !area.Contains(point)) return false;
    const int index = CellAt(point);
    // Every soft blocker counts here, without the exception that FindPath makes for those around
    // its goal.
    return region[index] != BLOCKED && (avoid == Avoid::Obstacles || softCount[index] == 0);
}

int PathGrid::CellAt(Vec2 point) const {
    // A point outside the area gets the closest edge cell, so callers that care test
    // `area.Contains` first.
    const glm::ivec2 at(
        glm::clamp(glm::floor((point - area.min) / cell), Vec2(0), Vec2(columns - 1, rows - 1)));
    return at.y * columns + at.x;
}

Vec2 PathGrid::Middle(int index) const {
    return area.min + (Vec2(index % columns, index / columns) + 0.5f) * cell;
}

int PathGrid::NearestWalkable(int index, const Blocks& blocked) const {
    if (!blocked(index)) return index;
    const int x0 = index % columns;
    const int y0 = index / columns;
    // Ring after ring around it, until no farther ring can hold a nearer cell.
    int best = -1;
    int bestDistance = std::numeric_limits<int>::max();
    // Distances are squared, and a ring's nearest cell lies straight out at ring * ring. A corner
    // found on ring 3 has 18, so ring 4 is still tried, as it may hold a cell at 16.
    for (int ring = 1; ring < std::max(columns, rows) && ring * ring < bestDistance; ++ring) {
        for (int y = std::max(0, y0 - ring); y <= std::min(rows - 1, y0 + ring); ++y) {
            for (int x = std::max(0, x0 - ring); x <= std::min(columns - 1, x0 + ring); ++x) {
                const int distance = (x - x0) * (x - x0) + (y - y0) * (y - y0);
                const bool onRing = std::max(std::abs(x - x0), std::abs(y - y0)) == ring;
                if (onRing && distance < bestDistance && !blocked(y * columns + x)) {
                    best = y * columns + x;
                    bestDistance = distance;
                }
            }
        }
    }
    return best;
}

bool PathGrid::IsClearLine(Vec2 from, Vec2 to, const Blocks& blocked) const {
    // A line of length 1 over cells of 0.25 is cut into 16 parts, with both ends tested too.
    const int samples = static_cast<int>(std::ceil(glm::distance(from, to) / (cell * LINE_STEP)));
    for (int i = 0; i <= samples; ++i) {
        const Vec2 point = glm::mix(from, to, samples == 0 ? 0.0f : static_cast<float>(i) / samples);
        if (!area.Contains(point) || blocked(CellAt(point))) return false;
    }
    return true;
}

std::vector<int> PathGrid::Search(int start, int goal, const Blocks& blocked) const {
    const glm::ivec2 target(goal % columns, goal / columns);
    const auto estimate = [&](int index) {
        const glm::ivec2 apart = glm::abs(glm::ivec2(index % columns, index / columns) - target);
        const auto [least, most] = std::minmax(apart.x, apart.y);
        // The cost over open ground: 5 across and 2 up is 3 straight steps and 2 diagonal ones,
        // about 5.83 before the lean.
        return GREED * (static_cast<float>(most - least) + DIAGONAL * static_cast<float>(least));
    };
    std::vector<float> cost(region.size(), std::numeric_limits<float>::infinity());
    std::vector<int> cameFrom(region.size(), -1);
    using Entry = std::pair<float, int>;
    // `std::greater` puts the lowest estimate on top. A cell is pushed again when a cheaper way to
    // it is found, and its old entry stays until popped.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[start] = 0;
    open.emplace(estimate(start), start);
    const auto free = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < columns && y < rows && !blocked(y * columns + x);
    };
    while (!open.empty()) {
        const auto [guess, at] = open.top();
        open.pop();
        if (at == goal) break;
        if (guess > cost[at] + estimate(at)) continue;  // a better way here was found since
        const int x = at % columns;
        const int y = at / columns;
        for (const Step& step : STEPS) {
            // A diagonal step needs both cells beside it free, so no path squeezes past a blocked
            // corner.
            if (!free(x + step.dx, y + step.dy) || !free(x + step.dx, y) || !free(x, y + step.dy)) continue;
            const int next = (y + step.dy) * columns + x + step.dx;
            const float reached = cost[at] + step.cost;
            if (reached >= cost[next]) continue;
            cost[next] = reached;
            cameFrom[next] = at;
            open.emplace(reached + estimate(next), next);
        }
    }
    // When start and goal are one cell, nothing leads to it and the result is that single cell.
    if (goal != start && cameFrom[goal] < 0) return {};
    std::vector<int> cells;
    // The start ends this walk: its cost of 0 cannot be bettered, so its `cameFrom` stays -1.
    for (int at = goal; at >= 0; at = cameFrom[at]) cells.push_back(at);
    std::ranges::reverse(cells);
    return cells;
}

}  // namespace engine
