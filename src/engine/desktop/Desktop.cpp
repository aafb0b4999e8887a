/*
 * Reaches the desktop through SDL, but only while its video part is running, except for the error
 * box. Without it the clipboard is a plain string in this process, opening an address reports
 * false, and keeping the screen awake does nothing.
 */
#include "engine/desktop/Desktop.h"

#include "engine/render/Sdl.h"

namespace engine {

namespace {

std::string ownClipboard;

bool HasWindow() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void Desktop::SetClipboard(const std::string& text) {
    if (HasWindow()) {
        SDL_SetClipboardText(text.c_str());
    } else {
        ownClipboard = text;
    }
}

std::string Desktop::Clipboard() {
    if (!HasWindow()) return ownClipboard;
    // SDL allocates the text, so SDL must free it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool Desktop::OpenUrl(const std::string& address) {
    return HasWindow() && SDL_OpenURL(address.c_str()) == 0;
}

void Desktop::KeepScreenAwake(bool awake) {
    if (HasWindow()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool Desktop::ShowError(const std::string& title, const std::string& text) {
    // Needs no window check: SDL allows this call even before it is initialised.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace engine
