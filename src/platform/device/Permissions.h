// The permissions that a user grants while the app runs. A port or a test puts its own in place of the
// desktop's. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Permissions {
public:
    enum class Answer { Granted, Denied, DeniedForGood };
    using Callback = std::function<void(const std::string& permission, Answer answer)>;

    static std::unique_ptr<Permissions> current;

    virtual ~Permissions() = default;

    virtual bool IsGranted(const std::string& permission) const = 0;
    // Calls back once for each, inside the call or later. The callback may be empty.
    virtual void Request(const std::vector<std::string>& permissions, const Callback& callback) = 0;
};

}  // namespace platform
