// The game's components that scene files may name.
#pragma once

namespace app {

void RegisterComponents();

}  // namespace app
