// What the game needs of a rewarded-video service: start it, load a video for a placement, ask whether one
// is ready, show it, and hear eight events. The events come on a thread of the service's own, never inside
// a call, so a listener must only hand them on to the main thread. Every other call is for the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class AdSdk {
public:
    // What the service tells of a video that starts, ends or closes.
    struct CallbackInfo {
        std::string placementId;
        std::string adSource;
        std::string showId;
        std::map<std::string, std::string> ToDictionary() const;
    };
    struct Error {
        int code = 0;
        std::string message;
    };
    using PlacementEvent = std::function<void(const std::string& placementId)>;
    using ErrorEvent = std::function<void(const Error& error)>;
    using InfoEvent = std::function<void(const CallbackInfo& info)>;
    using Extras = std::map<std::string, std::string>;

    // The listeners of the eight events. One that is empty is not told.
    struct Events {
        PlacementEvent load;
        ErrorEvent loadFail;
        InfoEvent videoStart;
        InfoEvent videoEnd;
        ErrorEvent videoPlayFail;
        PlacementEvent click;
        InfoEvent reward;
        InfoEvent videoClosed;
    };

    // The one that the game uses: a LocalAds that shows nothing, until another is put in its place.
    static AdSdk& Shared();
    static void Use(std::unique_ptr<AdSdk> sdk);

    virtual ~AdSdk() = default;

    virtual void SetDebugLog(bool on) = 0;
    virtual void Init(const std::string& appId, const std::string& appKey) = 0;
    // Replaces the listeners of all eight events.
    virtual void Subscribe(Events events) = 0;

    virtual bool IsReady(const std::string& placementId) = 0;
    virtual void Show(const std::string& placementId) = 0;
    virtual void Load(const std::string& placementId, const Extras& extras) = 0;
};

}  // namespace platform
