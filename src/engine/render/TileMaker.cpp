#include "engine/render/TileMaker.h"

#include <algorithm>

#include "engine/render/Rasterise.h"

namespace engine {

namespace {

constexpr std::size_t MOST_ASKED = 24;
constexpr std::size_t MOST_MADE = 12;

}  // namespace

TileMaker::TileMaker() : worker([this] { Work(); }) {}

TileMaker::~TileMaker() {
    {
        const std::scoped_lock held(lock);
        stopping = true;
    }
    wake.notify_one();
    worker.join();
}

void TileMaker::Ask(const Atlas::Key& key, const Sprite& sprite, const PixelRect& tile) {
    {
        const std::scoped_lock held(lock);
        const auto same = [&key](const Job& job) { return job.key == key; };
        if (asked.size() >= MOST_ASKED || std::ranges::any_of(asked, same) || std::ranges::any_of(made, same))
            return;
        asked.push_back({key, sprite, tile});
    }
    wake.notify_one();
}

std::optional<Bitmap> TileMaker::Take(const Atlas::Key& key) {
    Job job;
    {
        const std::scoped_lock held(lock);
        const auto found = std::ranges::find(made, key, &Job::key);
        if (found == made.end()) return std::nullopt;
        job = std::move(*found);
        made.erase(found);
    }
    if (!job.failure.empty()) throw std::runtime_error(job.failure);
    return std::move(job.made);
}

void TileMaker::Work() {
    std::unique_lock held(lock);
    for (;;) {
        wake.wait(held, [this] { return stopping || !asked.empty(); });
        if (stopping) return;
        Job job = asked.front();
        held.unlock();
        try {
            job.made = RasteriseTile(job.sprite, job.key.width, job.key.height, job.tile);
            ApplyTint(job.made, job.key.rgb);
        } catch (const std::exception& failure) {
            job.failure = failure.what();
        }
        held.lock();
        asked.pop_front();
        made.push_back(std::move(job));
        if (made.size() > MOST_MADE) made.pop_front();
    }
}

}  // namespace engine
