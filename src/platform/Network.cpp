#include "platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace platform {

bool HasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    // An interface that is switched on but has no cable or signal is up without running.
    constexpr unsigned LIVE = IFF_UP | IFF_RUNNING;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & (LIVE | IFF_LOOPBACK)) == LIVE) return true;
    }
    return false;
}

}  // namespace platform
