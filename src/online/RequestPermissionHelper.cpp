/*
 * Requests the permissions in WANTED together and turns the separate answers into one signal.
 * RequestPermissions opens a round and ties its callback to an owner; OnAnswer reports denials and
 * the completed set, and Dispose ends the round.
 */
#include "online/RequestPermissionHelper.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "online/OwnedCallback.h"

namespace game {
namespace {

using platform::Permissions;

const std::vector<std::string> WANTED{"android.permission.READ_EXTERNAL_STORAGE",
                                      "android.permission.WRITE_EXTERNAL_STORAGE",
                                      "android.permission.READ_PHONE_STATE"};

bool IsGranted(const std::string& permission) {
    return Permissions::current->IsGranted(permission);
}

}  // namespace

void RequestPermissionHelper::RequestPermission(const std::string& permission) {
    if (!IsGranted(permission)) Permissions::current->Request({permission}, {});
}

void RequestPermissionHelper::RequestPermissions() {
    m_IsGetAllPermission = false;
    // Comes before the new callback is tied to the same owner, so that it cuts off the earlier
    // round and not this one.
    m_PermissionCallbacks.EndUse();
    const Permissions::Callback callback = [this](const std::string&, Permissions::Answer answer) {
        OnAnswer(answer);
    };
    Permissions::current->Request(WANTED, OwnedCallback(m_PermissionCallbacks, callback));
}

void RequestPermissionHelper::Dispose() {
    m_PermissionCallbacks.EndUse();
    EventRequestPermissionResult.RemoveAllListeners();
}

void RequestPermissionHelper::OnAnswer(Permissions::Answer answer) {
    if (answer != Permissions::Answer::Granted) return EventRequestPermissionResult.Invoke(false);
    // Each grant checks the whole list again, so a grant reports nothing while another permission
    // is lacking. Once success has been reported, the flag silences further grants.
    if (m_IsGetAllPermission || !std::ranges::all_of(WANTED, IsGranted)) return;
    m_IsGetAllPermission = true;
    spdlog::info("权限申请通过");
    EventRequestPermissionResult.Invoke(true);
}

}  // namespace game
