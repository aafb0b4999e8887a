/*
 * Runs one worker thread that takes jobs from the front of the asked queue, draws them with the
 * lock released and moves them to the made queue, where Take and Claim fetch them by key. One
 * mutex guards both queues and the flags.
 */
#include "engine/render/TileMaker.h"

#include <algorithm>

#include "engine/render/Rasterise.h"

namespace engine {

namespace {

// Counts the job under way, which stays in the queue until done.
constexpr std::size_t MOST_ASKED = 24;
constexpr std::size_t MOST_MADE = 12;

}  // namespace

TileMaker::TileMaker() : worker([this] { Work(); }) {}

TileMaker::~TileMaker() {
    {
        const std::scoped_lock held(lock);
        // Set under the lock, so the worker cannot miss it between its test and its wait. Jobs not
        // yet begun are dropped.
        stopping = true;
    }
    wake.notify_one();
    worker.join();
}

void TileMaker::Ask(const Atlas::Key& key, const Sprite& sprite, const PixelRect& tile,
                    const std::function<std::vector<Stamp>()>& stamps) {
    {
        const std::scoped_lock held(lock);
        const auto same = [&key](const Job& job) { return job.key == key; };
        if (asked.size() >= MOST_ASKED || std::ranges::any_of(asked, same) || std::ranges::any_of(made, same))
            return;
        // The callback runs with the lock held, so it must not call back into this object.
        asked.push_back({key, sprite, tile, stamps()});
    }
    wake.notify_one();
}

std::optional<Bitmap> TileMaker::Take(const Atlas::Key& key) {
    std::unique_lock held(lock);
    return TakeMade(key, held);
}

std::optional<Bitmap> TileMaker::Claim(const Atlas::Key& key) {
    std::unique_lock held(lock);
    const auto working = [&] { return busy && asked.front().key == key; };
    if (working()) finished.wait(held, [&] { return !working(); });
    // While busy, the front is skipped: the worker pops it itself when done.
    const auto waiting = std::ranges::find(asked.begin() + (busy ? 1 : 0), asked.end(), key, &Job::key);
    if (waiting != asked.end()) asked.erase(waiting);
    return TakeMade(key, held);
}

std::optional<Bitmap> TileMaker::TakeMade(const Atlas::Key& key, std::unique_lock<std::mutex>& held) {
    const auto found = std::ranges::find(made, key, &Job::key);
    if (found == made.end()) return std::nullopt;
    Job job = std::move(*found);
    made.erase(found);
    held.unlock();
    // The job has left the queue by now, so its key may be asked for again.
    if (!job.failure.empty()) throw std::runtime_error(job.failure);
    return std::move(job.made);
}

void TileMaker::Work() {
    std::unique_lock held(lock);
    for (;;) {
        wake.wait(held, [this] { return stopping || !asked.empty(); });
        if (stopping) return;
        // Copied, not moved, as Ask and Claim still compare the key of the one in the queue.
        Job job = asked.front();
        busy = true;
        held.unlock();
        try {
            job.made = RasteriseTile(job.sprite, job.key.width, job.key.height, job.tile);
            ApplyTint(job.made, job.key.rgb);
            DrawStamps(job.made, job.tile, job.stamps);
            job.stamps = {};
        } catch (const std::exception& failure) {
            // Kept for the thread that takes the tile; an exception leaving this thread would end
            // the program.
            job.failure = failure.what();
        }
        held.lock();
        busy = false;
        // Both queues change under one hold of the lock, so a key is never missing from both in
        // between.
        asked.pop_front();
        made.push_back(std::move(job));
        if (made.size() > MOST_MADE) made.pop_front();
        finished.notify_all();
    }
}

}  // namespace engine
