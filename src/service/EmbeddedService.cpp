#include "service/EmbeddedService.h"

#include <fmt/core.h>

#include <optional>

#include "service/Api.h"
#include "service/Secrets.h"

namespace service {

namespace fs = std::filesystem;

EmbeddedService::EmbeddedService(const fs::path& dataFolder)
    : thread([this, folder = dataFolder / "Service"](const std::stop_token& stop) { Run(stop, folder); }) {}

void EmbeddedService::Run(const std::stop_token& stop, const fs::path& folder) {
    std::optional<Api> api;
    try {
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_all);
        const Secrets secrets = LoadSecrets(folder, stop);
        api.emplace(secrets, folder / "Accounts.db", BaseUrl());
        started.set_value({secrets.key.PublicXml(), secrets.salt});
    } catch (const std::exception& error) {
        started.set_exception(std::make_exception_ptr(
            std::runtime_error(fmt::format("the embedded service could not start: {}", error.what()))));
    }
    server.Serve(stop, [&api](const Request& request) {
        return api ? api->Answer(request) : Reply{.status = Reply::UNAVAILABLE};
    });
}

}  // namespace service
