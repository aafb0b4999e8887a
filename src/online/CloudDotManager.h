// Save points (存档点): the game server holds them, the player earns one per rewarded video within a daily
// limit and a limit on points held, and a restore of the cloud save costs one. Its messages appear in the
// login screen's pop-up box. It lives for the whole run; its callbacks reach the cloud panel only while
// that panel is there.
#pragma once

#include <functional>

#include "core/EngineTypes.h"
#include "core/Singleton.h"
#include "online/GameServerReply.h"

namespace game {

class LoadGameUI;

class CloudDotManager : public Singleton<CloudDotManager> {
public:
    using Failed = std::function<void(ServerFailure)>;

    // Set when the login screen starts.
    Ref<LoadGameUI> loadGameUI;

    // The points held. A failure is logged, and reaches `failed` when it is given.
    void GetCloudDotNum(std::function<void(int)> callback, Failed failed = {});
    // Adds 1 or -1, and reports the new count that the server confirmed.
    void EditCloudDot(int advThing, std::function<void(int)> callback, Failed failed = {});
    // The reward of a video: one point more, counted among today's.
    void AddCloudDot();
    // One point less. The panel's count follows once the server has confirmed.
    void SubCloudDot(std::function<void(int)> spent = {}, Failed failed = {});

    // The panel's ad button: a video, if today's limit and the limit on points held allow one.
    void AddCloudDotNum();
    // Spends a point if there is one. True only once the server has confirmed the spend; false with no
    // point, and when a request failed.
    void SubCloudDotNum(const std::function<void(bool)>& callback);

    // In the login screen's pop-up box, if the screen is there.
    void Popup(std::string_view message) const;
};

}  // namespace game
