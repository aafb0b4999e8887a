// Rasterises tiles of a large drawing, such as a map's ground, on a thread of its own, so that making the
// ground ahead of a walking camera costs the frames nothing. It holds a few tiles asked for and a few made;
// asks beyond those wait for a later frame, and made tiles that nobody takes are dropped, oldest first.
// The renderer owns it, and the thread ends with it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/assets/Sprite.h"
#include "engine/render/Atlas.h"
#include "engine/render/Stamps.h"

namespace engine {

class TileMaker {
public:
    TileMaker();
    ~TileMaker();
    TileMaker(const TileMaker&) = delete;
    TileMaker& operator=(const TileMaker&) = delete;

    // Unless it is under way or made already. The stamps, asked for only when the tile is taken on, are
    // drawn over it.
    void Ask(const Atlas::Key& key, const Sprite& sprite, const PixelRect& tile,
             const std::function<std::vector<Stamp>()>& stamps);
    // The tile if it is made, which is then no longer kept here. A drawing that failed throws once.
    std::optional<Bitmap> Take(const Atlas::Key& key);
    // For a tile wanted now: as Take, but one under way is waited for, and one only asked for is no longer
    // asked, so that the caller makes it and it is not made twice.
    std::optional<Bitmap> Claim(const Atlas::Key& key);

private:
    struct Job {
        Atlas::Key key;
        Sprite sprite;
        PixelRect tile;
        std::vector<Stamp> stamps;
        Bitmap made;
        std::string failure;
    };

    void Work();
    std::optional<Bitmap> TakeMade(const Atlas::Key& key, std::unique_lock<std::mutex>& held);

    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable finished;
    std::deque<Job> asked;  // the first is under way while `busy`
    std::deque<Job> made;
    bool busy = false;
    bool stopping = false;
    std::thread worker;
};

}  // namespace engine
