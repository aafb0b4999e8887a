/*
 * Opens an SDL window in the stage's proportions, picks GPU or software drawing, and queues SDL's
 * events on Input as InputEvents. PumpEvents first brings the input method in line with the text
 * focus, then translates each waiting event; Draw shows a frame only when the scene reports
 * changed areas. Video is the first member, so SDL starts before, and ends after, everything made
 * with it.
 */
#include "engine/desktop/Window.h"

#include <array>
#include <filesystem>

#include "engine/input/Input.h"
#include "engine/render/Rasterise.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sdl.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

using Kind = InputEvent::Kind;

constexpr int FIRST_HEIGHT = 960;
constexpr int LEAST_HEIGHT = 480;
// Taken off the usable height because SDL sizes a window without its frame.
constexpr int TITLE_BAR_ROOM = 48;
constexpr int ICON_SIZE = 64;

constexpr std::array<std::pair<SDL_Keycode, Key>, 10> KEYS{{
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
}};

int WidthFor(int height) {
    return static_cast<int>(static_cast<float>(height) * SCREEN_SIZE.x / SCREEN_SIZE.y);
}

// Emulated OpenGL would answer too, at ten times the cost of drawing in software.
bool HasGpu() {
    // With an error code a failed lookup does not throw; it counts as no such device.
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri/renderD128", ignored) ||
           std::filesystem::exists("/dev/nvidia0", ignored);
}

void SetIcon(SDL_Window* window, const Sprite& icon) {
    // The surface borrows these pixels, so the bitmap is declared first and destroyed last. A row
    // is 64 * 4 = 256 bytes. SDL keeps its own copy of the icon, so both may go on return.
    Bitmap bitmap = Rasterise(icon, ICON_SIZE, ICON_SIZE);
    const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), ICON_SIZE, ICON_SIZE, 32, ICON_SIZE * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window, surface.get());
}

void PushKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    // Tested before the table and without the repeat check, so holding Ctrl+V keeps pasting.
    if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL))
        return Input::Get().Push({.kind = Kind::Key, .key = Key::Paste});
    const auto* const known = std::ranges::find(KEYS, code, &std::pair<SDL_Keycode, Key>::first);
    // A held key repeats only for typing.
    if (known != KEYS.end() && (!event.repeat || Input::Get().Focus())) {
        Input::Get().Push({.kind = Kind::Key, .key = known->second});
    }
}

}  // namespace

Window::Video::Video() {
    // SDL holds the screensaver off once video starts, unless this is set before SDL_Init.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise SDL asks an X11 compositor to step aside while the window is open.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window to the front also counts as a press in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then arrive whole as SDL_TEXTEDITING_EXT, whose text the receiver has to
    // free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("cannot open a window");
    // With no display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named through the hint is accepted even if it shows nothing. SDL_Quit is called by
    // hand because the destructor does not run for a constructor that throws.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        throw std::runtime_error("cannot open a window: there is no display");
    }
    // SDL may turn text input on along with video; here it stays off until a field has the focus.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, const Sprite* icon) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A named driver decides: "software" rules the GPU out, any other name has it tried. Without a
    // name the device files decide.
    const bool tryGpu = asked ? std::string_view(asked) != "software" : HasGpu();
    // Keeps SDL from backing the window surface with a GPU texture when drawing is in software.
    if (!tryGpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    // The starting values give the full height should the call below leave them alone: 960 + 48 -
    // 48 = 960. A usable height of 768 gives 720, and one of 500 stops at 480.
    SDL_Rect room{0, 0, 0, FIRST_HEIGHT + TITLE_BAR_ROOM};
    SDL_GetDisplayUsableBounds(0, &room);
    const bool unseen = std::string_view(SDL_GetCurrentVideoDriver()) == "dummy";
    const int height =
        unseen ? FIRST_HEIGHT : std::clamp(room.h - TITLE_BAR_ROOM, LEAST_HEIGHT, FIRST_HEIGHT);
    window.reset(
        Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 WidthFor(height), height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                "cannot open a window"));
    SDL_SetWindowMinimumSize(window.get(), WidthFor(LEAST_HEIGHT), LEAST_HEIGHT);
    if (icon) SetIcon(window.get(), *icon);

    // A GPU renderer that cannot be made is no error yet: the pointer stays null and software is
    // tried.
    if (tryGpu) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    software = !renderer;
    if (software)
        renderer.reset(Checked(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE), "cannot draw"));
    scene = std::make_unique<SceneRenderer>(renderer.get(), software);
}

// Defined here because deleting the scene needs the whole SceneRenderer type. Members go in
// reverse order: scene, renderer, window, then SDL itself.
Window::~Window() = default;

Window::Pump Window::PumpEvents() {
    FollowTextFocus();
    Pump pump = Pump::Open;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Kept in a member, so that a close read in one call still explains a quit read in the
        // next.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) closeAsked = true;
        if (event.type == SDL_QUIT) {
            pump = closeAsked ? Pump::CloseAsked : Pump::Terminate;
            closeAsked = false;
        }
        Translate(event);
    }
    return pump;
}

void Window::Draw() {
    if (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    const auto& changed = scene->Draw();
    if (changed.empty()) return;
    if (!software) return SDL_RenderPresent(renderer.get());
    std::vector<SDL_Rect> parts(changed.size());
    std::ranges::transform(changed, parts.begin(), ToSdl);
    // Drawing commands may still be batched; they have to reach the window surface before its
    // changed rectangles are shown.
    SDL_RenderFlush(renderer.get());
    SDL_UpdateWindowSurfaceRects(window.get(), parts.data(), static_cast<int>(parts.size()));
}

// SDL reports the first finger as the mouse too, so fingers matter here only for gestures.
void Window::Translate(const SDL_Event& event) {
    Input& input = Input::Get();
    const auto point = [&](Kind kind, int x, int y) {
        // The half moves the point to the middle of the unit it names. The result is remembered
        // because the wheel case uses the last pointer position.
        pointer = PointViewport().ToScreen(Vec2(x, y) + 0.5f);
        input.Push({.kind = kind, .position = pointer});
    };
    const auto touch = [&](Kind kind) {
        glm::ivec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        // Finger positions are fractions of the window: 0.5 across a window 600 wide is 300 before
        // the viewport maps it.
        const Vec2 at = PointViewport().ToScreen(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(size));
        input.Push({.kind = kind, .position = at, .finger = event.tfinger.fingerId});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return point(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x,
                         event.button.y);
        case SDL_MOUSEMOTION: return point(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            return input.Push({.kind = Kind::Wheel, .position = pointer, .notches = event.wheel.preciseY});
        case SDL_FINGERDOWN: return touch(Kind::TouchBegan);
        case SDL_FINGERMOTION: return touch(Kind::TouchMoved);
        case SDL_FINGERUP: return touch(Kind::TouchEnded);
        case SDL_KEYDOWN: return PushKey(event.key);
        case SDL_TEXTINPUT: return input.Push({.kind = Kind::Text, .text = event.text.text});
        case SDL_TEXTEDITING: return input.Push({.kind = Kind::Composition, .text = event.edit.text});
        case SDL_TEXTEDITING_EXT:
            input.Push({.kind = Kind::Composition, .text = event.editExt.text});
            // This text is SDL's allocation, passed to the receiver. The event above holds its own
            // string, so it can be freed now.
            return SDL_free(event.editExt.text);
        // A reset device has lost its textures, so they have to be made again.
        case SDL_RENDER_DEVICE_RESET: return scene->Forget();
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ? scene->Forget() : scene->Invalidate();
        default: return;
    }
}

// The input method is on only while a field has the focus, and puts its candidates beside that field.
void Window::FollowTextFocus() {
    const InputHandler* focus = Input::Get().Focus();
    // Called on every pump, but goes on only when the focus and SDL's state disagree.
    if ((focus != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!focus) return SDL_StopTextInput();
    SDL_StartTextInput();
    const SDL_Rect area = ToSdl(PointViewport().ToPixels(focus->GetTransform().WorldRect()));
    SDL_SetTextInputRect(&area);
}

Viewport Window::PointViewport() const {
    // The size is in window units, not the renderer's pixels; on a high-DPI screen a window 600
    // wide may have 1200 pixels. It is read afresh on each call, so a resize needs no bookkeeping.
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return {size.x, size.y};
}

}  // namespace engine
