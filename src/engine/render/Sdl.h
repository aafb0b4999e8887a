// SDL itself, for the engine's .cpp files only.
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/render/Pixels.h"
#include "engine/render/SdlHandle.h"

namespace engine {

[[noreturn]] void ThrowSdlError(const std::string& what);

template <class T>
T* Checked(T* made, const char* what) {
    if (!made) ThrowSdlError(what);
    return made;
}

inline SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.w, rect.h};
}

}  // namespace engine
