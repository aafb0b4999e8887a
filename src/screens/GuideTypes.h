// The words of the tutorial and its hole-mask guide.
#pragma once

namespace game {

enum class GuideType { Rect, Circle };

// How the hole gets to a new target: at once, or with its middle gliding there over a time.
enum class TranslateType { Direct, Slow };

// Whether a tutorial step waits for a click. Steps have no content yet.
enum class TeachType { Click, UnClick };

}  // namespace game
