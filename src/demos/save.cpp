#include "demos/save.h"

#include <spdlog/spdlog.h>

#include "character/CurrencyManager.h"
#include "demos/DemoFiles.h"
#include "demos/GameSaveEncryption.h"
#include "engine/scene/Fields.h"

namespace game {

namespace {

constexpr auto SAVE_FILE = "mysave.sav";
// An amount enciphered as the local amount is. With the checksum "0" it is refused, and the amount is 0.
constexpr auto ENCIPHERED_AMOUNT = "JU5hKIr1Pi3WegFcUG9J/w==";  // 5 under the default SaveKey

}  // namespace

void save::Declare(Fields& fields) {
    fields.Action("get", [this] { get(); });
}

void save::Start() {
    DemoFiles::Attempt("save", [] {
        const auto bytes = GameSaveEncryption::StringToByte("Hello World!");
        GameSaveEncryption::EncryptGameSaveData(bytes, DemoFiles::Path(SAVE_FILE));
        const auto plain = GameSaveEncryption::DecryptGameSaveData(DemoFiles::Path(SAVE_FILE));
        spdlog::info("MySave: {}", GameSaveEncryption::ByteToStrring(plain));
    });
    CurrencyManager::InitYuanBao(ENCIPHERED_AMOUNT, "0");
    spdlog::info("{}", 0);
}

void save::get() {
    spdlog::info("元宝数量{}", CurrencyManager::GetGoldAmount());
}

}  // namespace game
