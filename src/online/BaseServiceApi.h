// The paths of the operator's platform, which follow CommonBaseUrl.
#pragma once

namespace game {

// Keeps the request paths as compile-time constants, so callers share one spelling of each. They
// are relative and none begins with a slash, so the separator has to come from the base address or
// from the code that joins the two. The version is part of some paths, so moving to another
// version means changing the constant here.
struct BaseServiceApi {
    static constexpr auto AdConfigApi = "app/adConfig.do";
    static constexpr auto PreAdConfigApi = "app/preAdConfig.do";
    static constexpr auto AppUpdateApi = "app/appUpdate.do";
    static constexpr auto ValidGameCheckToken = "app-user-api/idcard/checkToken.do";
    static constexpr auto ValidGameCheckIdCard = "app-user-api/idcard/checkIdCard.do";
    static constexpr auto SubmitFeedback = "app/suggestion.do";
    static constexpr auto GoodsList = "v2/pay/findAllGoods.do";
    static constexpr auto CreateOrder = "v2/pay/createOrder.do";
    static constexpr auto GetUserPayStatus = "v2/pay/getUserPayStatus.do";
    static constexpr auto GetUserInfo = "app-user-api/appuserservice/user/getUserInfo.do";
    static constexpr auto CheckUserLogin = "app-user-api/app-login/checkUserLogin.do";
    static constexpr auto LoginOut = "app-user-api/app-login/logout.do";
    static constexpr auto RemoveUser = "app-user-api/app-login/removeUser.do";
    static constexpr auto StoreLogin = "app-user-api/v3/user-login/loginForTapTap.do";
};

}  // namespace game
