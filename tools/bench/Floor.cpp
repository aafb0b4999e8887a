/*
 * Gives the least a full-window frame can cost: one prepared texture is copied to a 540x960 window
 * by the software renderer and presented, with no game behind it.
 */
#include "bench/Floor.h"

#include <SDL.h>

#include <stdexcept>
#include <vector>

namespace bench {

namespace {
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
}  // namespace

Floor::Floor() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, 0);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, WIDTH, HEIGHT);
    if (!texture) throw std::runtime_error(SDL_GetError());
    const std::vector<Uint32> pixels(std::size_t{WIDTH} * HEIGHT, 0xBFDA85);
    // The pitch is in bytes, four for each pixel.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), WIDTH * 4);
}

Floor::~Floor() {
    // Destroying the renderer also frees its texture, and it goes before its window.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void Floor::Frame() {
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
}

}  // namespace bench
