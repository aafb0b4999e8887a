// A request that carries the public parameters and its own "key=value" items, signed. One that cannot be
// signed is not sent, and calls back like one that found no connection.
#pragma once

#include <string>
#include <vector>

#include "online/WebRequestTool.h"

namespace game::SignedRequest {

void Post(const std::string& url, const std::vector<std::string>& items,
          WebRequestTool::TextCallback callback);
void Get(const std::string& url, const std::vector<std::string>& items,
         WebRequestTool::TextCallback callback);

// Calls back in the next frame, as if the request had been sent and lost.
void Fail(const std::exception& reason, WebRequestTool::TextCallback callback);

}  // namespace game::SignedRequest
