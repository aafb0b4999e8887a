// The paths of the platform and the game server. The two launch requests are open to anyone, the login
// must be signed, and all the others must be signed and carry the login's token. A signed request is taken
// once, and only near the service's clock. A cloud file's address holds a ticket that is good for that file
// alone. Additions of premium currency and save points, the day's counts and the downloads are held to the
// limits that the configuration hands out, as the game itself applies them. For one thread at a time.
//
// The login does not need the database: the player's local save lies behind it, and must stay within
// reach even when the disk is full.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "service/Ledger.h"
#include "service/Messages.h"
#include "service/Parameters.h"
#include "service/Passes.h"
#include "service/ReplayGuard.h"
#include "service/Secrets.h"

namespace service {

class Api {
public:
    Api(Secrets secrets, std::filesystem::path databaseFile, std::string baseUrl);

    Reply Answer(const Request& request);

private:
    // A request whose signature and token are good.
    struct Call {
        std::string account;
        Parameters parameters;
        std::string_view file;
    };

    Reply Route(const Request& request);
    Parameters ReadSigned(const Request& request);
    Call Authorize(const Request& request);
    Ledger& OpenLedger();

    Reply Login(const Request& request);
    Reply Download(const Request& request);

    // Each returns its reply's "data".
    std::string GetYuanBao(const Call& call);
    std::string EditYuanBao(const Call& call);
    std::string GetPoints(const Call& call);
    std::string EditPoints(const Call& call);
    std::string GetAdCount(const Call& call);
    std::string RaiseAdCount(const Call& call);
    std::string RaiseDownloadCount(const Call& call);
    std::string Upload(const Call& call);
    std::string FindFileUrl(const Call& call);

    Secrets secrets;
    std::filesystem::path databaseFile;
    std::string baseUrl;
    // Empty after a failure, so that the next request opens and checks the file afresh.
    std::optional<Ledger> ledger;
    ReplayGuard signedRequests;
    Passes loginTokens;
    Passes fileTickets;
};

}  // namespace service
