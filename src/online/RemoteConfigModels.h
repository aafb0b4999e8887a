// The entries of the remote configuration: what the operator can change without a new build. Each lists
// its fields under the names that the platform sends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/Respond.h"

namespace game {

// A value of the pre-start configuration.
struct PreConfigListModel {
    std::string code;
    std::string value;

    template <class Visitor>
    void Fields(Visitor& visit) {
        visit("code", code);
        visit("value", value);
    }
};

// A switch: `zone` is its name and `display` its position.
struct ConfigListModel {
    std::string id;
    std::string zone;
    bool display = false;
    std::string remark;
    std::string adType;

    template <class Visitor>
    void Fields(Visitor& visit) {
        visit("id", id);
        visit("zone", zone);
        visit("display", display);
        visit("remark", remark);
        visit("adType", adType);
    }
};

// A value: `adType` is its name and `appKey` its text.
struct AdInfoVoModel {
    std::string adType;
    std::string appKey;
    std::string remark;

    template <class Visitor>
    void Fields(Visitor& visit) {
        visit("adType", adType);
        visit("appKey", appKey);
        visit("remark", remark);
    }
};

// Another product that the operator recommends.
struct RecommendListModel {
    std::string id;
    std::string nameCn;
    std::string nameEn;
    std::string url;
    std::string logUrl;
    bool display = false;
    int weght = 0;
    std::string productId;
    std::string vestId;
    std::string channel;
    bool checkOpen = false;
    std::string osType;
    std::string param1;
    std::string param2;
    int isstart = 0;
    int show_type = 0;
    std::string zone;
    std::string memo;

    template <class Visitor>
    void Fields(Visitor& visit) {
        visit("id", id);
        visit("nameCn", nameCn);
        visit("nameEn", nameEn);
        visit("url", url);
        visit("logUrl", logUrl);
        visit("display", display);
        visit("weght", weght);
        visit("productId", productId);
        visit("vestId", vestId);
        visit("channel", channel);
        visit("checkOpen", checkOpen);
        visit("osType", osType);
        visit("param1", param1);
        visit("param2", param2);
        visit("isstart", isstart);
        visit("show_type", show_type);
        visit("zone", zone);
        visit("memo", memo);
    }
};

struct PreADConfigData {
    std::optional<std::vector<PreConfigListModel>> adConfigs;

    template <class Visitor>
    void Fields(Visitor& visit) {
        visit("adConfigs", adConfigs);
    }
};

struct ADConfigData {
    std::string token;
    std::string time;
    std::optional<std::vector<ConfigListModel>> adConfigs;
    std::optional<std::vector<AdInfoVoModel>> adInfoVos;
    std::optional<std::vector<RecommendListModel>> recommend;

    template <class Visitor>
    void Fields(Visitor& visit) {
        visit("token", token);
        visit("time", time);
        visit("adConfigs", adConfigs);
        visit("adInfoVos", adInfoVos);
        visit("recommend", recommend);
    }
};

using PreADConfigRespond = Respond<PreADConfigData>;
using ADConfigRespond = Respond<ADConfigData>;

}  // namespace game
