/*
 * Keeps a small amount as a pair of texts: the enciphered number in Base64, and a checksum of the
 * plain number. InitYuanBao takes over a stored pair or starts at 0, and AcquireItem checks the
 * pair before it writes a new one. PurchaseItem leaves the pair alone and spends through the
 * server. Both share one cooldown.
 */
#include <spdlog/spdlog.h>

#include <algorithm>
#include <climits>

#include "character/CurrencyManager.h"
#include "core/ParseToolBytes.h"
#include "engine/scene/Time.h"
#include "online/AESEncrypt.h"

namespace game {

using namespace platform::crypto;
using engine::Time;

void CurrencyManager::InitYuanBao(const std::string& cloudEncryptedGoldAmount,
                                  const std::string& cloudChecksum) {
    if (cloudEncryptedGoldAmount != "0") {
        // The pair is stored before it is checked, because GetGoldAmount and ValidateGoldAmount
        // read these members. If the check fails, StoreGoldAmount below overwrites both.
        encryptedGoldAmount = cloudEncryptedGoldAmount;
        checksum = cloudChecksum;
        const int amount = GetGoldAmount();
        if (amount <= yuanBaoLimit && ValidateGoldAmount(amount)) return;
        spdlog::info("元宝记录有问题哦");
    }
    StoreGoldAmount(0);
}

bool CurrencyManager::AcquireItem(int itemCost) {
    if (!CooldownIsOver()) return false;
    const int amount = GetGoldAmount();
    if (!ValidateGoldAmount(amount)) {
        spdlog::info("Unable to purchase item!");
        return false;
    }
    // The sum is formed in 64 bits, so it cannot overflow before it is clamped: 95 + 10 gives 100.
    StoreGoldAmount(
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{amount} + itemCost, INT_MIN, yuanBaoLimit)));
    // Set only on success, so a refused call does not start a new wait.
    lastTransactionTime = Time::Now();
    spdlog::info("Item Acquire successfully!{:.2f}", lastTransactionTime);
    return true;
}

bool CurrencyManager::PurchaseItem(int itemCost) {
    if (!CooldownIsOver()) return false;
    if (LocalYuanBaoCount < itemCost || !ValidateGoldAmount(LocalYuanBaoCount)) {
        spdlog::info("Unable to purchase item!");
        return false;
    }
    // The wait starts when the request is sent, so a purchase that the server refuses uses it up
    // too. A result of true means that the request went out, not that it was paid.
    lastTransactionTime = Time::Now();
    ConsumeYuanBao(mirror, itemCost, [time = lastTransactionTime] {
        spdlog::info("Item purchased successfully!{:.2f}", time);
    });
    return true;
}

std::string CurrencyManager::EncryptGoldAmount(int goldAmount) {
    return ToBase64(AESEncrypt::EncryptData(ParseTool::IntToByteArray(goldAmount)));
}

int CurrencyManager::DecryptGoldAmount(const std::string& encrypted) {
    // Any failure in decoding or deciphering ends as 0, so callers need not catch anything.
    try {
        const Bytes bytes = FromBase64(encrypted);
        spdlog::debug("encryptedData {}--- {}", bytes.size(), encrypted);
        return ParseTool::ByteArrayToInt(AESEncrypt::DecryptData(bytes));
    } catch (const std::exception& failure) {
        spdlog::info("Decryption failed: {}", failure.what());
        return 0;
    }
}

std::string CurrencyManager::CalculateChecksum(int goldAmount) {
    // The hash is taken over the decimal text, and the hex is in capitals. The comparison is
    // exact, so a stored checksum must have the same form.
    return ToUpperHex(Sha256(AsBytes(std::to_string(goldAmount))));
}

bool CurrencyManager::ValidateGoldAmount(int goldAmount) {
    return GetGoldAmount() == goldAmount && checksum == CalculateChecksum(goldAmount);
}

// Both halves must be written together, or ValidateGoldAmount refuses the amount from then on.
void CurrencyManager::StoreGoldAmount(int goldAmount) {
    encryptedGoldAmount = EncryptGoldAmount(goldAmount);
    checksum = CalculateChecksum(goldAmount);
}

bool CurrencyManager::CooldownIsOver() {
    // After a success at 12.0, a call at 12.6 is refused and one at 13.0 passes. The last time
    // starts at 0, so the first second of game time is refused too.
    if (Time::Now() - lastTransactionTime >= transactionCooldown) return true;
    spdlog::info("Transaction cooldown in progress!");
    return false;
}

}  // namespace game
