#include "platform/StoreSdk.h"

#include "platform/LocalStore.h"

namespace platform {

namespace {
std::unique_ptr<StoreSdk> shared;
}

StoreSdk& StoreSdk::Shared() {
    if (!shared) shared = std::make_unique<LocalStore>();
    return *shared;
}

void StoreSdk::Use(std::unique_ptr<StoreSdk> sdk) {
    shared = std::move(sdk);
}

}  // namespace platform
