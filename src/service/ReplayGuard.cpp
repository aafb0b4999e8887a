#include "service/ReplayGuard.h"

#include "service/Messages.h"
#include "service/Parameters.h"

namespace service {

void ReplayGuard::Take(const Parameters& parameters, std::chrono::system_clock::time_point now) {
    const std::int64_t millis = std::chrono::floor<std::chrono::milliseconds>(now).time_since_epoch().count();
    const std::int64_t time =
        parameters.Integer<std::int64_t>("timestamp", millis - WINDOW.count(), millis + WINDOW.count());
    const std::string& nonce = parameters.Text("nonceStr");
    if (nonce.empty() || nonce.size() > MAX_NONCE_BYTES) throw Refusal("nonceStr is out of range");

    while (!byTime.empty() && byTime.begin()->first < millis - WINDOW.count()) {
        taken.erase(byTime.begin()->second);
        byTime.erase(byTime.begin());
    }
    if (taken.contains(nonce)) throw Refusal("the request was taken before");
    if (taken.size() >= MOST_REMEMBERED) throw Refusal("there are too many requests");
    taken.insert(nonce);
    byTime.emplace(time, nonce);
}

}  // namespace service
