// Visits the shown objects from back to front. Drawing and hit testing share it, so what is seen on top
// is what a tap reaches. The visitor must leave the tree as it is.
#pragma once

#include <functional>

#include "engine/render/PaintState.h"

namespace engine {

class Object;

using SceneVisitor = std::function<void(Object&, const PaintState&, const Rect& area)>;

// The world is only ever drawn. Drawing leaves out a childless object that draws nothing in sight; a hit
// test visits every shown object.
void WalkWorld(const SceneVisitor& visit);
void WalkInterface(const SceneVisitor& visit, bool forDrawing = false);

}  // namespace engine
