// The save file as it lies on disk: deciphered under the shipped key, then read and checked as the loader
// does. A wrong length or bad padding is a crypto error, which the loader reports as a damaged save.
#include <cstddef>
#include <cstdint>

#include "config/CsvDataMgr.h"
#include "online/AESEncrypt.h"
#include "online/SaveCheck.h"
#include "platform/Settings.h"
#include "platform/crypto/Bytes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Settings::Load(IDLEWILD_ASSETS "/ProductConfig.json", std::nullopt);
    game::CsvDataMgr::Init(IDLEWILD_ASSETS);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        game::ReadCheckedRecord(game::AESEncrypt::DecryptData({data, size}));
    } catch (const platform::crypto::Error&) {
    } catch (const game::DamagedSave&) {
    }
    return 0;
}
