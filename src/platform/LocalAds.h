// Stands in for a rewarded-video service. After its first load it always has a video ready. A video is a
// card that the game draws (its Screen): the card says when its time is over and when the player closes it,
// and only a card whose time was over earns the reward. The events come from a thread of its own, in the
// order in which the calls and the card caused them.
//
// Tests make it fail: every load, or every show, until they say otherwise.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/AdSdk.h"

namespace platform {

class LocalAds : public AdSdk {
public:
    static constexpr int LOAD_FAILED = 1001;
    static constexpr int PLAY_FAILED = 2001;

    // What the card tells the service, on the main thread. Calls after the service has gone do nothing,
    // and so does a call that comes too late (an end after the close, a second close).
    class Playback {
    public:
        virtual ~Playback() = default;
        virtual void Click() = 0;
        // The video's time is over: the player has earned the reward.
        virtual void Ended() = 0;
        virtual void Closed() = 0;
        // The card could not be shown.
        virtual void Failed(std::string message) = 0;
    };
    // Puts a card over the game, on the main thread, inside Show.
    using Screen = std::function<void(const std::string& placementId, std::shared_ptr<Playback> playback)>;

    // Without a screen a video ends and closes as soon as it starts.
    explicit LocalAds(Screen screen = {});
    ~LocalAds() override;

    void SetDebugLog(bool on) override;
    void Init(const std::string& appId, const std::string& appKey) override;
    void Subscribe(Events events) override;
    bool IsReady(const std::string& placementId) override;
    void Show(const std::string& placementId) override;
    void Load(const std::string& placementId, const Extras& extras) override;

    void FailLoads(bool fail);
    void FailPlays(bool fail);
    // Waits until the thread has raised every event that was asked of it so far.
    void Drain();

private:
    class Card;
    // What the thread shares with the cards, which may outlive the service.
    struct Core {
        std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable idle;
        std::deque<std::function<void(const Events&)>> tasks;
        bool busy = false;
        bool stopping = false;
        Events events;
        void Post(std::function<void(const Events&)> task);
    };

    static void Run(const std::shared_ptr<Core>& core);
    CallbackInfo Info(const std::string& placementId);

    std::shared_ptr<Core> core = std::make_shared<Core>();
    Screen screen;
    // Main thread only, as the calls that read them.
    bool debugLog = false;
    bool loaded = false;
    bool failLoads = false;
    bool failPlays = false;
    std::weak_ptr<Card> showing;
    int shows = 0;
    std::jthread thread;
};

}  // namespace platform
