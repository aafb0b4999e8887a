// Rasterises tiles of a large drawing, such as a map's ground, on a thread of its own, so that making the
// ground ahead of a walking camera costs the frames nothing. It holds a few tiles asked for and a few made;
// asks beyond those wait for a later frame, and made tiles that nobody takes are dropped, oldest first.
// The renderer owns it, and the thread ends with it.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/assets/Sprite.h"
#include "engine/render/Atlas.h"

namespace engine {

class TileMaker {
public:
    TileMaker();
    ~TileMaker();
    TileMaker(const TileMaker&) = delete;
    TileMaker& operator=(const TileMaker&) = delete;

    // Unless it is under way or made already.
    void Ask(const Atlas::Key& key, const Sprite& sprite, const PixelRect& tile);
    // The tile if it is made, which is then no longer kept here. A drawing that failed throws once.
    std::optional<Bitmap> Take(const Atlas::Key& key);

private:
    struct Job {
        Atlas::Key key;
        Sprite sprite;
        PixelRect tile;
        Bitmap made;
        std::string failure;
    };

    void Work();

    std::mutex lock;
    std::condition_variable wake;
    std::deque<Job> asked;  // the first is under way
    std::deque<Job> made;
    bool stopping = false;
    std::thread worker;
};

}  // namespace engine
