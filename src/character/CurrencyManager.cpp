/*
 * Turns balance and counter calls into requests to the game server and hands the number in the
 * reply to a callback. AddYuanBao and ConsumeYuanBao meet in ChangeBalance, which sends the change
 * through UpdateYuanBaoNum and passes the new balance to SetMirror. Callers' callbacks are wrapped
 * with their owner, while requests that must update the mirror belong to `mirror`.
 */
#include "character/CurrencyManager.h"

#include <spdlog/spdlog.h>

#include "config/GlobalConfig.h"
#include "online/GameServer.h"
#include "online/OwnedCallback.h"

namespace game {

void CurrencyManager::GetYuanBaoCount() {
    GetNetYuanBaoNum(mirror, SetMirror);
}

int CurrencyManager::GetLocalYuanBaoCount() {
    // The reply arrives through SetMirror, so a caller that needs the fresh balance should listen
    // to balanceChanged.
    GetYuanBaoCount();
    return LocalYuanBaoCount;
}

void CurrencyManager::AddYuanBao(const Owner& owner, int count, std::function<void()> callback,
                                 Failed failed) {
    ChangeBalance(owner, count, UseType::Add, std::move(callback), std::move(failed));
}

void CurrencyManager::ConsumeYuanBao(const Owner& owner, int count, std::function<void()> callback,
                                     Failed failed) {
    ChangeBalance(owner, count, UseType::Consume, std::move(callback), std::move(failed));
}

void CurrencyManager::GetNetYuanBaoNum(const Owner& owner, std::function<void(int)> callback) {
    GameServer::PostForNumber(GlobalConfig::GetYuanBaoUrl, {GameServer::FILE_ID}, "查询失败",
                              OwnedCallback(owner, std::move(callback)));
}

// Consume is sent as 0 and Add as 1, so the order of UseType is part of the request. The
// callback's bool is true on each call made here; failures go to `failed` instead.
void CurrencyManager::UpdateYuanBaoNum(const Owner& owner, int count, UseType type,
                                       std::function<void(bool, int)> callback, Failed failed) {
    GameServer::PostForNumber(
        GlobalConfig::EditYuanBao4autoUrl,
        {GameServer::FILE_ID, "yuanBaoCount=" + std::to_string(count),
         "useType=" + std::to_string(static_cast<int>(type))},
        "更新失败", [done = OwnedCallback(owner, std::move(callback))](int balance) { done(true, balance); },
        OwnedCallback(owner, std::move(failed)));
}

void CurrencyManager::CheckOrAddADCounts(const Owner& owner, const std::string& urlParams,
                                         const std::string& sceneCode, std::function<void(int)> callback) {
    GameServer::PostForNumber(urlParams, {GameServer::FILE_ID, "sceneCode=" + sceneCode}, "查询失败",
                              [done = OwnedCallback(owner, std::move(callback))](int count) {
                                  spdlog::info("Today's count is {}", count);
                                  done(count);
                              });
}

void CurrencyManager::ChangeBalance(const Owner& owner, int count, UseType type,
                                    std::function<void()> callback, Failed failed) {
    // There are two owners here. The caller's callback is tied to the caller, but the request
    // below belongs to `mirror`, so SetMirror still runs when the caller is gone. The mirror is
    // set before done(), so the callback can already read the new balance.
    const auto succeeded = [done = OwnedCallback(owner, std::move(callback))](bool, int balance) {
        SetMirror(balance);
        done();
    };
    UpdateYuanBaoNum(mirror, count, type, succeeded, OwnedCallback(owner, std::move(failed)));
}

void CurrencyManager::SetMirror(int balance) {
    spdlog::info("The premium balance is {}", balance);
    // Assigned before the signal, so that listeners who read LocalYuanBaoCount see the new
    // balance.
    LocalYuanBaoCount = balance;
    balanceChanged.Invoke();
}

}  // namespace game
