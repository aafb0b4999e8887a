/*
 * Cuts a large SVG drawing into small SVG documents, one per tile, each with just the path pieces
 * that may touch it. The constructor turns every child of the root into a part: a plain path is
 * split into pieces with bounding boxes, and the rest is kept as text that goes into every tile.
 * Tile then picks pieces by box and changes nothing, so threads can share the drawings that Of
 * keeps.
 */
#include "engine/render/TiledDrawing.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <utility>

#include "engine/base/Math.h"

namespace engine {

namespace {

// How far beyond its outline a piece may still touch a pixel, in pixels: the smoothing of edges and the
// flattening of curves.
constexpr float EDGE_PIXELS = 2;
// A third drawing pushes out the one used longest ago, which lives on while a caller still holds
// it.
constexpr std::size_t MOST_KEPT = 2;
// Stands for a reach without bounds. It is compared for equality, so it has to be passed on
// unchanged.
constexpr float EVERYWHERE = std::numeric_limits<float>::max();

// The parser hands out attribute values decoded, so they must be encoded again when written. An
// apostrophe can stay, as the values are written between double quotes.
std::string Escaped(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// Skips leading blanks, which from_chars does not, and ignores what follows the number: "4px"
// gives 4. Text without a number gives `otherwise`.
float NumberIn(std::string_view text, float otherwise) {
    float value = otherwise;
    const auto start = text.find_first_not_of(" \t\n\r");
    if (start != std::string_view::npos)
        std::from_chars(text.data() + start, text.data() + text.size(), value);
    return value;
}

// Reads path data the way the rasteriser does, for where it reaches and where it can be cut.
class PathReader {
public:
    // One stretch of the path data, from `from` up to but not including `to`, and the corners of
    // its bounds. The low corner starts above the high one, so a span that took in no point is
    // known by low.x > high.x.
    struct Span {
        std::size_t from = 0;
        std::size_t to = 0;
        Vec2 low{EVERYWHERE};
        Vec2 high{-EVERYWHERE};
    };

    explicit PathReader(std::string_view data) : data(data) {}

    // False when the data holds something that it cannot follow.
    bool Read(std::vector<Span>& spans) {
        char command = 0;
        spans.push_back({});
        while (!AtEnd()) {
            const char c = data[at];
            if (std::isalpha(static_cast<unsigned char>(c))) {
                if (!std::strchr("MmLlHhVvCcSsQqTtAaZz", c)) return false;
                // Only an absolute move begins a new span. A relative one counts from where the
                // last piece ended, and would land elsewhere once that piece is left out. "M0
                // 0h10zM20 0h5" gives the spans 0 to 8 and 8 to 15.
                if (c == 'M' && at > 0) {
                    spans.back().to = at;
                    spans.push_back({.from = at});
                }
                command = c;
                ++at;
            } else if (command == 0 || command == 'Z' || command == 'z') {
                // Numbers without a letter repeat the last command, but there is nothing to repeat
                // at the start or after a close.
                return false;
            }
            // Step may change the command, for the pairs that follow a move.
            if (!Step(command, spans.back())) return false;
        }
        spans.back().to = data.size();
        return true;
    }

private:
    // Reads the numbers of one command, moves the pen and widens the span by the points that bound
    // what is drawn. False means that a number is missing or malformed.
    bool Step(char& command, Span& span) {
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        // Taken before the pen moves, so that all the points of one relative curve count from the
        // same place.
        const Vec2 base = relative ? current : Vec2(0);
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // A smooth curve needs to know what kind of command came before it.
        const char before = std::exchange(previous, kind);
        Vec2 point{0};
        Vec2 first{0};
        switch (kind) {
            // The start was taken into the bounds by its move, so closing adds nothing.
            case 'Z': current = control = start; return true;
            case 'M':
                if (!Pair(point)) return false;
                current = start = control = base + point;
                Include(span, current);
                // Further pairs are lines.
                command = relative ? 'l' : 'L';
                return true;
            case 'L':
            case 'H':
            case 'V':
                if (kind == 'L' && !Pair(point)) return false;
                if (kind != 'L' && !Number(kind == 'H' ? point.x : point.y)) return false;
                // The axis that is not given keeps its place. With the pen at (3, 7), "H10" goes
                // to (10, 7) and "h10" to (13, 7), as the base already holds the 7.
                if (kind == 'H') point.y = relative ? 0 : current.y;
                if (kind == 'V') point.x = relative ? 0 : current.x;
                current = control = base + point;
                Include(span, current);
                return true;
            case 'C':
            case 'S':
            case 'Q':
            case 'T': {
                const bool smooth = kind == 'S' || kind == 'T';
                const bool cubic = kind == 'C' || kind == 'S';
                if (smooth) {
                    const bool follows =
                        cubic ? (before == 'C' || before == 'S') : (before == 'Q' || before == 'T');
                    // The last control point mirrored in the pen: pen (10, 0) and control (8, 4)
                    // give (12, -4). After a command of another family it is the pen itself.
                    first = follows ? 2.0f * current - control : current;
                } else if (!Pair(first)) {
                    return false;
                } else {
                    first += base;
                }
                // A quadratic curve has one control point, which then counts as both, so that a
                // following T mirrors the right one.
                Vec2 second = first;
                if (cubic) {
                    if (!Pair(second)) return false;
                    second += base;
                }
                if (!Pair(point)) return false;
                // A curve stays within the hull of its points.
                Include(span, first);
                Include(span, second);
                current = base + point;
                control = second;
                Include(span, current);
                return true;
            }
            case 'A': {
                Vec2 radii{0};
                float turn = 0;
                float large = 0;
                float sweep = 0;
                if (!Pair(radii) || !Number(turn) || !Flag(large) || !Flag(sweep) || !Pair(point))
                    return false;
                const Vec2 from = current;
                current = control = base + point;
                // The sign of a radius has no meaning in path data.
                radii = glm::abs(radii);
                // Radii too small for the two ends grow until they reach, as the rasteriser does; the arc
                // stays within twice the larger of them of either end.
                const float angle = glm::radians(turn);
                const Vec2 half = (from - current) / 2.0f;
                // Half the way between the ends, turned into the ellipse's own axes, where it can
                // be measured against the radii.
                const Vec2 turned(std::cos(angle) * half.x + std::sin(angle) * half.y,
                                  -std::sin(angle) * half.x + std::cos(angle) * half.y);
                float reach = 0;
                // With a zero radius the arc is a straight line, and its two ends bound it.
                if (radii.x > 0 && radii.y > 0) {
                    const float grow =
                        turned.x * turned.x / (radii.x * radii.x) + turned.y * turned.y / (radii.y * radii.y);
                    // `grow` is the square of the factor needed, and below 1 the radii stay as
                    // they are. Ends 10 apart with radii of 3 give 25/9, so a factor of 5/3 and a
                    // reach of 2 * 3 * 5/3 + 1 = 11.
                    reach = 2 * std::max(radii.x, radii.y) * std::max(1.0f, std::sqrt(grow)) + 1;
                }
                Include(span, from - reach);
                Include(span, from + reach);
                Include(span, current);
                return true;
            }
            default: return false;
        }
    }

    void Skip() {
        while (at < data.size() && (std::isspace(static_cast<unsigned char>(data[at])) || data[at] == ','))
            ++at;
    }
    // Moves past blanks and commas first, so that Read finds a letter or a number at `at`.
    bool AtEnd() {
        Skip();
        return at >= data.size();
    }
    // Stops at the first character that cannot continue the number, so "10-5" reads as 10 and -5,
    // and "1.5.5" as 1.5 and .5.
    bool Number(float& value) {
        Skip();
        // from_chars takes no leading plus.
        if (at < data.size() && data[at] == '+') ++at;
        const auto [end, failure] = std::from_chars(data.data() + at, data.data() + data.size(), value);
        // from_chars also accepts "inf" and "nan", which would spoil the bounds.
        if (failure != std::errc() || !std::isfinite(value)) return false;
        at = static_cast<std::size_t>(end - data.data());
        return true;
    }
    bool Pair(Vec2& point) { return Number(point.x) && Number(point.y); }
    // A flag is a single digit and may touch what follows: in "a5 5 0 0110 10" the flags are 0 and
    // 1 and the end is 10 10. Number would read 0110 as one value.
    bool Flag(float& value) {
        Skip();
        if (at >= data.size() || (data[at] != '0' && data[at] != '1')) return false;
        value = static_cast<float>(data[at++] - '0');
        return true;
    }
    static void Include(Span& span, Vec2 point) {
        span.low = glm::min(span.low, point);
        span.high = glm::max(span.high, point);
    }

    std::string_view data;
    std::size_t at = 0;
    Vec2 current{0};
    Vec2 start{0};
    // The last curve's final control point, or the pen after any other command.
    Vec2 control{0};
    char previous = 0;
};

// These attributes can move the shape, style it from elsewhere, or draw by its whole outline or
// its corners, so the bounds read from the data alone would not hold. Such a path is kept whole.
bool Cuttable(const pugi::xml_node& path) {
    for (const char* name : {"transform", "style", "class", "clip-path", "mask", "filter", "marker-start",
                             "marker-mid", "marker-end"}) {
        if (path.attribute(name)) return false;
    }
    return true;
}

// How far a stroke reaches beyond the outline, in the drawing's units. A mitred corner reaches furthest.
float StrokeReach(const pugi::xml_node& path) {
    const std::string_view stroke = path.attribute("stroke").as_string("none");
    if (stroke == "none") return 0;
    const std::string_view width = path.attribute("stroke-width").as_string("1");
    float pixels = 0;
    const auto [end, failure] = std::from_chars(width.data(), width.data() + width.size(), pixels);
    // Other units than the drawing's own, such as a percentage, are not worked out here.
    const std::string_view unit(end, width.data() + width.size() - end);
    // A width that cannot be measured makes the path reach every tile.
    if (failure != std::errc() || (!unit.empty() && unit != "px")) return EVERYWHERE;
    const float limit = NumberIn(path.attribute("stroke-miterlimit").as_string("4"), 4);
    // A mitre reaches at most the limit times half the width: width 3 with the default limit of 4
    // gives 6. The floor of 2 leaves room for square caps when the limit is small.
    return std::abs(pixels) * std::max(limit, 2.0f) / 2;
}

}  // namespace

// Throws when the text is not XML or has no svg root.
TiledDrawing::TiledDrawing(const std::string& text, const std::string& name) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) throw std::runtime_error("cannot read " + name);
    const pugi::xml_node svg = document.child("svg");
    if (!svg) throw std::runtime_error("cannot read " + name);
    // Set before the attributes are read, so that a viewBox replaces them.
    view[2] = svg.attribute("width").as_float();
    view[3] = svg.attribute("height").as_float();
    bool plainRoot = true;
    for (const pugi::xml_attribute& attribute : svg.attributes()) {
        const std::string_view key = attribute.name();
        if (key == "viewBox") {
            std::string numbers = attribute.value();
            // The numbers may be parted by commas, at which the stream would stop.
            std::ranges::replace(numbers, ',', ' ');
            std::istringstream(numbers) >> view[0] >> view[1] >> view[2] >> view[3];
        } else if (key != "width" && key != "height" && key != "version" && !key.starts_with("xmlns")) {
            // Whatever the root passes down to its children may reach further than they seem to.
            plainRoot = false;
        }
        // Tile writes these three itself, and an attribute given twice is not valid XML.
        if (key != "viewBox" && key != "width" && key != "height")
            rootAttributes.emplace_back(attribute.name(), attribute.value());
    }
    // A style sheet anywhere in the drawing could restyle any path, so then none is cut.
    const bool styled = static_cast<bool>(
        svg.find_node([](const pugi::xml_node& node) { return std::string_view(node.name()) == "style"; }));

    for (const pugi::xml_node& child : svg.children()) {
        // Parts keep the order of the document, which is the order of painting.
        Part& part = parts.emplace_back();
        const bool path = std::string_view(child.name()) == "path";
        if (!path || !plainRoot || styled || !Cuttable(child)) {
            std::ostringstream printed;
            child.print(printed, "", pugi::format_raw);
            part.text = printed.str();
            continue;
        }
        part.cut = true;
        // The tag is left open inside the `d` attribute. Tile adds the data and closes it.
        part.text = "<path";
        for (const pugi::xml_attribute& attribute : child.attributes()) {
            if (std::string_view(attribute.name()) == "d") continue;
            part.text += fmt::format(" {}=\"{}\"", attribute.name(), Escaped(attribute.value()));
        }
        part.text += " d=\"";
        const std::string_view data = child.attribute("d").as_string();
        const float reach = StrokeReach(child);
        std::vector<PathReader::Span> spans;
        // Paint laid over the shape's own bounds would change with them, so such a shape goes whole or not
        // at all; so does one whose data is not understood here.
        const auto paint = [&child](const char* name) {
            return std::string_view(child.attribute(name).as_string()).find("url(") != std::string_view::npos;
        };
        // Replaces any spans found before the reader gave up with a single one that reaches
        // everywhere.
        if (!PathReader(data).Read(spans))
            spans = {{.to = data.size(), .low = Vec2(-EVERYWHERE), .high = Vec2(EVERYWHERE)}};
        if (paint("fill") || paint("stroke")) {
            PathReader::Span whole{.to = data.size()};
            for (const PathReader::Span& span : spans) {
                whole.low = glm::min(whole.low, span.low);
                whole.high = glm::max(whole.high, span.high);
            }
            // One piece with the joint bounds, so the path is written complete or left out.
            spans = {whole};
        }
        for (const PathReader::Span& span : spans) {
            // Only blanks come before the first move.
            if (span.low.x > span.high.x) continue;
            // A shape from (0, 0) to (10, 10) whose stroke reaches 6 gets a box from (-6, -6) to
            // (16, 16).
            const Box box =
                reach == EVERYWHERE || span.high.x == EVERYWHERE
                    ? Box{-EVERYWHERE, -EVERYWHERE, EVERYWHERE, EVERYWHERE}
                    : Box{span.low.x - reach, span.low.y - reach, span.high.x + reach, span.high.y + reach};
            // Copied, as `data` points into the document, which ends with this constructor.
            part.pieces.push_back({std::string(data.substr(span.from, span.to - span.from)), box});
        }
    }
}

// Finds a drawing by its file, with the last used at the front, or reads and keeps it. Throws when
// the file cannot be read or parsed.
std::shared_ptr<const TiledDrawing> TiledDrawing::Of(const Sprite& sprite) {
    static std::mutex lock;
    static std::vector<std::pair<std::filesystem::path, std::shared_ptr<const TiledDrawing>>> kept;
    {
        const std::scoped_lock held(lock);
        const auto found = std::ranges::find(kept, sprite.file, &decltype(kept)::value_type::first);
        if (found != kept.end()) {
            // Moves the one found to the front and leaves the others in order.
            std::rotate(kept.begin(), found, found + 1);
            return kept.front().second;
        }
    }
    // Read and parsed without the lock, so that other threads can fetch kept drawings meanwhile.
    std::ifstream file(sprite.file, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) throw std::runtime_error("cannot read " + sprite.path);
    auto drawing = std::make_shared<const TiledDrawing>(text.str(), sprite.path);
    const std::scoped_lock held(lock);
    kept.insert(kept.begin(), {sprite.file, drawing});
    if (kept.size() > MOST_KEPT) kept.pop_back();
    return drawing;
}

// `tile` is in pixels of the whole drawing at `perUnit` pixels to a unit, which must not be zero.
// At 2 pixels to a unit, with the view starting at 0, a tile at x 512 and 256 wide shows the units
// 256 to 384, and pieces up to 1 unit outside are still taken.
std::string TiledDrawing::Tile(float perUnit, const PixelRect& tile) const {
    const float left = view[0] + static_cast<float>(tile.x) / perUnit;
    const float top = view[1] + static_cast<float>(tile.y) / perUnit;
    const float width = static_cast<float>(tile.w) / perUnit;
    const float height = static_cast<float>(tile.h) / perUnit;
    const float edge = EDGE_PIXELS / perUnit;
    const auto reaches = [&](const Box& box) {
        return box.right >= left - edge && box.left <= left + width + edge && box.bottom >= top - edge &&
               box.top <= top + height + edge;
    };
    std::string text = "<svg";
    for (const auto& [key, value] : rootAttributes) text += fmt::format(" {}=\"{}\"", key, Escaped(value));
    // The view is in the drawing's units and the size in pixels, so the tile comes out at the
    // scale asked for.
    text += fmt::format(R"( viewBox="{} {} {} {}" width="{}" height="{}">)", left, top, width, height, tile.w,
                        tile.h);
    for (const Part& part : parts) {
        if (!part.cut) {
            text += part.text;
            continue;
        }
        std::string data;
        for (const Piece& piece : part.pieces) {
            // A piece whose box misses the tile winds around none of its points, so leaving it out
            // changes neither fills nor holes there.
            if (!reaches(piece.reach)) continue;
            if (!data.empty()) data += ' ';
            data += piece.data;
        }
        // Without a piece in reach the whole element is left out.
        if (data.empty()) continue;
        text += part.text;
        // The data was kept decoded, and data that the reader refused may hold any character.
        text += Escaped(data);
        text += "\"/>";
    }
    return text + "</svg>";
}

}  // namespace engine
