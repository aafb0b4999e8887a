// What the platform says of accounts, goods and updates. Each lists its fields under the names that the
// platform sends.
#pragma once

#include <string>
#include <vector>

#include "online/Respond.h"

namespace game {

// One item on sale; the platform's answer carries a list of them, as GoodsTypeDataRespond. A field
// that the visitor leaves alone keeps the default given here.
struct LocalizedGoodsInfo {
    int id = 0;
    int groupId = 0;
    std::string iosGoodsId;
    std::string name;
    std::string payPageDescribe;
    std::string describe;
    int describeType = 0;
    int sort = 0;
    std::string tips;
    int tipsType = 0;
    int goodsType = 0;
    bool selectedFlag = false;
    // Prices are floats, so 19.99 is held only as the nearest float and does not equal the double
    // 19.99.
    float originalPrice = 0;
    float discountPrice = 0;
    int goodsNumber = 0;

    // Hands each member to the visitor by reference along with its key, so the visitor can fill it
    // in. The key is what ties a member to the platform's data: a member may be renamed, its
    // string may not. The visitor has to accept every type used here: int, float, bool and
    // std::string.
    template <class Visitor>
    void Fields(Visitor& visit) {
        visit("id", id);
        visit("groupId", groupId);
        visit("iosGoodsId", iosGoodsId);
        visit("name", name);
        visit("payPageDescribe", payPageDescribe);
        visit("describe", describe);
        visit("describeType", describeType);
        visit("sort", sort);
        visit("tips", tips);
        visit("tipsType", tipsType);
        visit("goodsType", goodsType);
        visit("selectedFlag", selectedFlag);
        visit("originalPrice", originalPrice);
        visit("discountPrice", discountPrice);
        visit("goodsNumber", goodsNumber);
    }
};

// The outcome of the check that limits play for minors.
struct ValidGameCheckTokenModel {
    bool checkResult = false;
    bool useFlag = false;
    std::string token;
    bool childFlag = false;
    std::string currentVersion;
    std::string time;
    // Kept as text like time above it, so code that wants to calculate with it must parse it
    // first.
    std::string remainingTime;

    template <class Visitor>
    void Fields(Visitor& visit) {
        visit("checkResult", checkResult);
        visit("useFlag", useFlag);
        visit("token", token);
        visit("childFlag", childFlag);
        visit("currentVersion", currentVersion);
        visit("time", time);
        visit("remainingTime", remainingTime);
    }
};

// The profile of a player, received as UserInfoRespond.
struct UserInfo {
    std::string token;
    std::string nickName;
    // 0 is also the default, so a 0 that was sent and a missing field look the same; age and
    // constellation behave alike.
    int gender = 0;
    std::string province;
    std::string city;
    std::string country;
    std::string avatar;
    int age = 0;
    int constellation = 0;
    // Independent of memberExpireDay: nothing here derives one from the other or compares the day
    // with the clock.
    bool memberFlag = false;
    std::string memberExpireDay;

    template <class Visitor>
    void Fields(Visitor& visit) {
        visit("token", token);
        visit("nickName", nickName);
        visit("gender", gender);
        visit("province", province);
        visit("city", city);
        visit("country", country);
        visit("avatar", avatar);
        visit("age", age);
        visit("constellation", constellation);
        visit("memberFlag", memberFlag);
        visit("memberExpireDay", memberExpireDay);
    }
};

// Also serves as the answer to removing an account, under the alias RemoveUserData. Both names are
// one type, so a field added here appears in both answers and overloads cannot tell them apart.
struct LogoutData {
    std::string defaultToken;
    std::string loginToken;

    template <class Visitor>
    void Fields(Visitor& visit) {
        visit("defaultToken", defaultToken);
        visit("loginToken", loginToken);
    }
};

using RemoveUserData = LogoutData;

struct UpdateAppModel {
    // Defaults to false, so an answer without this field does not force an update.
    bool forcedUpdate = false;
    std::string updateUrl;
    std::string message;
    std::string currentVersion;
    std::string time;

    template <class Visitor>
    void Fields(Visitor& visit) {
        visit("forcedUpdate", forcedUpdate);
        visit("updateUrl", updateUrl);
        visit("message", message);
        visit("currentVersion", currentVersion);
        visit("time", time);
    }
};

// Has no Fields method, unlike the answers above, so a visitor cannot fill it; its members are set
// directly.
struct PreAppInfo {
    std::string versionName;
    // Text, so comparing it directly goes by characters: "10" sorts before "9".
    std::string versionCode;
    std::string channel;
};

// Goes the other way from the answers above: it is written out as JSON and has no Fields method to
// be read by.
struct RealNameAuthModel {
    std::string name;
    std::string idCardNo;

    // The values are passed on as they stand, with no check for an empty name or number, so the
    // caller has to validate them first.
    std::string ToJson() const {
        return platform::Json::WriteObject({{"name", name}, {"idCardNo", idCardNo}});
    }
};

using GoodsTypeDataRespond = Respond<std::vector<LocalizedGoodsInfo>>;
using ValidGameCheckTokenRespondModel = Respond<ValidGameCheckTokenModel>;
using SubmitFeedbackRespondModel = Respond<std::string>;
using UserInfoRespond = Respond<UserInfo>;
using CheckUserLoginRespond = Respond<bool>;
using LogoutRespond = Respond<LogoutData>;
using RemoveUserRespond = Respond<RemoveUserData>;
using UpdateAppRespondModel = Respond<UpdateAppModel>;

}  // namespace game
