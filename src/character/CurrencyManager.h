// The premium currency (元宝). The game server holds it, together with the daily counters; this keeps a
// mirror of the last balance that it reported. A reply sets the mirror whatever has become of the caller,
// but a callback runs only while its owner lives. Callbacks may be empty. A failure is logged.
//
// Apart from that there is a small local amount, enciphered and with a checksum, for what is found as loot.
#pragma once

#include <functional>
#include <string>

#include "core/EngineTypes.h"
#include "engine/base/Signal.h"
#include "online/GameServerReply.h"

namespace game {

class CurrencyManager {
public:
    enum class UseType { Consume, Add };
    using Failed = std::function<void(ServerFailure)>;

    // 0 until the first reply. It is not saved.
    static inline int LocalYuanBaoCount = 0;
    // After every reply that sets the mirror, and before that call's own callback.
    static inline engine::Signal<> balanceChanged;

    static void GetYuanBaoCount();
    // Asks for the balance, and returns the mirror as it is until the reply comes.
    static int GetLocalYuanBaoCount();
    static void AddYuanBao(const Owner& owner, int count, std::function<void()> callback = {},
                           Failed failed = {});
    // The server decides whether the balance is enough. Exactly one of the callbacks runs.
    static void ConsumeYuanBao(const Owner& owner, int count, std::function<void()> callback = {},
                               Failed failed = {});

    // These two report the balance, and leave the mirror alone.
    static void GetNetYuanBaoNum(const Owner& owner, std::function<void(int)> callback);
    static void UpdateYuanBaoNum(const Owner& owner, int count, UseType type,
                                 std::function<void(bool, int)> callback, Failed failed = {});

    // Reads or raises one of today's counters, as the path says, and reports it.
    static void CheckOrAddADCounts(const Owner& owner, const std::string& urlParams,
                                   const std::string& sceneCode, std::function<void(int)> callback = {});

    // The local amount is 0 unless the pair is sound and within the limit. Until this is called, nothing
    // can be acquired.
    static void InitYuanBao(const std::string& cloudEncryptedGoldAmount, const std::string& cloudChecksum);
    static int GetGoldAmount() { return DecryptGoldAmount(encryptedGoldAmount); }
    // Adds to the local amount, up to its limit. This and PurchaseItem succeed at most once a second.
    static bool AcquireItem(int itemCost);
    // Consumes through the server, if the mirror covers the cost and equals the local amount.
    static bool PurchaseItem(int itemCost);

    static std::string EncryptGoldAmount(int goldAmount);
    // 0 for a text that cannot be deciphered.
    static int DecryptGoldAmount(const std::string& encrypted);
    static std::string CalculateChecksum(int goldAmount);
    static bool ValidateGoldAmount(int goldAmount);

private:
    static constexpr double transactionCooldown = 1;
    static constexpr int yuanBaoLimit = 100;

    static void ChangeBalance(const Owner& owner, int count, UseType type, std::function<void()> callback,
                              Failed failed);
    static void SetMirror(int balance);
    static void StoreGoldAmount(int goldAmount);
    static bool CooldownIsOver();

    // Owns the requests that must reach the mirror.
    static inline const Owner mirror;

    static inline std::string encryptedGoldAmount;
    static inline std::string checksum;
    static inline double lastTransactionTime = 0;  // game time
};

}  // namespace game
