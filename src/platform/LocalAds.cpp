#include "platform/LocalAds.h"

#include <spdlog/spdlog.h>

namespace platform {

// One showing of a video. It keeps the order of events: start, then end and reward, then close.
class LocalAds::Card : public LocalAds::Playback {
public:
    Card(std::weak_ptr<Core> core, CallbackInfo info) : core(std::move(core)), info(std::move(info)) {}

    void Start() {
        Post([info = info](const Events& events) {
            if (events.videoStart) events.videoStart(info);
        });
    }
    void Click() override {
        if (closed) return;
        Post([placement = info.placementId](const Events& events) {
            if (events.click) events.click(placement);
        });
    }
    void Ended() override {
        if (closed || std::exchange(ended, true)) return;
        Post([info = info](const Events& events) {
            if (events.videoEnd) events.videoEnd(info);
            if (events.reward) events.reward(info);
        });
    }
    void Closed() override {
        if (std::exchange(closed, true)) return;
        Post([info = info](const Events& events) {
            if (events.videoClosed) events.videoClosed(info);
        });
    }
    void Failed(std::string message) override {
        if (std::exchange(closed, true)) return;
        Post([message = std::move(message)](const Events& events) {
            if (events.videoPlayFail) events.videoPlayFail({PLAY_FAILED, message});
        });
    }
    bool IsOpen() const { return !closed; }

private:
    void Post(std::function<void(const Events&)> task) {
        if (const auto alive = core.lock()) alive->Post(std::move(task));
    }

    std::weak_ptr<Core> core;
    CallbackInfo info;
    bool ended = false;
    bool closed = false;
};

void LocalAds::Core::Post(std::function<void(const Events&)> task) {
    {
        const std::scoped_lock lock(mutex);
        tasks.push_back(std::move(task));
    }
    wake.notify_one();
}

LocalAds::LocalAds(Screen screen) : screen(std::move(screen)), thread([core = core] { Run(core); }) {}

LocalAds::~LocalAds() {
    {
        const std::scoped_lock lock(core->mutex);
        core->stopping = true;
    }
    core->wake.notify_one();
}

// The listeners are copied out, so that a new subscription may come while an event is raised.
void LocalAds::Run(const std::shared_ptr<Core>& core) {
    std::unique_lock lock(core->mutex);
    while (true) {
        core->wake.wait(lock, [&] { return core->stopping || !core->tasks.empty(); });
        if (core->stopping) return;
        const auto task = std::move(core->tasks.front());
        core->tasks.pop_front();
        const Events events = core->events;
        core->busy = true;
        lock.unlock();
        task(events);
        lock.lock();
        core->busy = false;
        if (core->tasks.empty()) core->idle.notify_all();
    }
}

void LocalAds::SetDebugLog(bool on) {
    debugLog = on;
}

void LocalAds::Init(const std::string& appId, const std::string& /*appKey*/) {
    if (debugLog) spdlog::debug("The stand-in for videos starts for {}", appId);
}

void LocalAds::Subscribe(Events events) {
    const std::scoped_lock lock(core->mutex);
    core->events = std::move(events);
}

bool LocalAds::IsReady(const std::string& /*placementId*/) {
    return loaded;
}

void LocalAds::Load(const std::string& placementId, const Extras& /*extras*/) {
    if (failLoads) {
        return core->Post([](const Events& events) {
            if (events.loadFail) events.loadFail({LOAD_FAILED, "no video could be loaded"});
        });
    }
    loaded = true;
    core->Post([placementId](const Events& events) {
        if (events.load) events.load(placementId);
    });
}

void LocalAds::Show(const std::string& placementId) {
    const auto fail = [this](const char* message) {
        core->Post([message](const Events& events) {
            if (events.videoPlayFail) events.videoPlayFail({PLAY_FAILED, message});
        });
    };
    if (failPlays || !loaded) return fail("no video is ready");
    if (const auto card = showing.lock(); card && card->IsOpen()) return fail("a video is showing already");

    const auto card = std::make_shared<Card>(core, Info(placementId));
    showing = card;
    card->Start();
    if (!screen) {
        card->Ended();
        card->Closed();
        return;
    }
    screen(placementId, card);
}

void LocalAds::FailLoads(bool fail) {
    failLoads = fail;
}

void LocalAds::FailPlays(bool fail) {
    failPlays = fail;
}

void LocalAds::Drain() {
    std::unique_lock lock(core->mutex);
    core->idle.wait(lock, [&] { return core->tasks.empty() && !core->busy; });
}

AdSdk::CallbackInfo LocalAds::Info(const std::string& placementId) {
    return {.placementId = placementId, .adSource = "local", .showId = std::to_string(++shows)};
}

}  // namespace platform
