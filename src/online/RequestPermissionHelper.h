// Asks the user for the permissions that a phone wants for storage and for the device's identity.
#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "platform/device/Permissions.h"

namespace game {

class RequestPermissionHelper {
public:
    // False for each permission that is denied, and true once when all are granted.
    engine::Signal<bool> EventRequestPermissionResult;

    // Asks only if it is not granted yet.
    static void RequestPermission(const std::string& permission);
    // Answers to an earlier request are ignored from here on.
    void RequestPermissions();
    // Drops the listeners, and the answers still to come.
    void Dispose();

private:
    void OnAnswer(platform::Permissions::Answer answer);

    // Owns the callback of the latest request.
    engine::Owner m_PermissionCallbacks;
    bool m_IsGetAllPermission = false;
};

}  // namespace game
