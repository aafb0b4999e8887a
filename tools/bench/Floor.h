// The floor of the budgets: a bare SDL loop. A 540x960 window on the software renderer is cleared, filled
// with one texture and presented.
#pragma once

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace bench {

class Floor {
public:
    Floor();
    ~Floor();
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    void Frame();

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};

}  // namespace bench
