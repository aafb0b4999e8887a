/*
 * Shows a shared pending response until the client marks the exchange as reported.
 */
#include "platform/HttpTransfer.h"

#include "platform/HttpExchange.h"

namespace platform {

const HttpResponse& HttpTransfer::Response() const {
    static const HttpResponse PENDING;
    return exchange && exchange->reported ? exchange->Response() : PENDING;
}

}  // namespace platform
