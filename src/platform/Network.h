// What the device knows of its network without sending anything.
#pragma once

namespace platform {

// True when an interface other than loopback is up. A server may still be out of reach.
bool HasNetwork();

}  // namespace platform
