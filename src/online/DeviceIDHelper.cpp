#include "online/DeviceIDHelper.h"

#include "core/CallbackHelper.h"
#include "engine/base/Guard.h"
#include "engine/scene/Object.h"
#include "online/DeviceIDHelperObject.h"
#include "platform/device/Device.h"
#include "platform/device/IdPlugin.h"

namespace game {
namespace {

constexpr float ANSWER_SECONDS = 5;

const char* ErrorText(platform::OAIDSdkErrorCode code) {
    using enum platform::OAIDSdkErrorCode;
    switch (code) {
        case INIT_ERROR_RESULT_DELAY: return "";
        case INIT_ERROR_MANUFACTURER_NOSUPPORT: return "不支持的设备厂商";
        case INIT_ERROR_DEVICE_NOSUPPORT: return "不支持的设备";
        case INIT_ERROR_LOAD_CONFIGFILE: return "加载配置文件出错";
        case INIT_HELPER_CALL_ERROR: return "反射调用出错";
        default: return "unknow err.";
    }
}

}  // namespace

DeviceIDHelper& DeviceIDHelper::inst() {
    static DeviceIDHelper instance;
    return instance;
}

void DeviceIDHelper::realGet(const Callback& callback) {
    const std::string error = AskPlugin();
    if (!error.empty()) return callback(error, {});
    cbFunc.push_back(callback);
}

int DeviceIDHelper::GetSdkLevel() {
    return platform::Device::current->SdkLevel();
}

DeviceIDHelperObject& DeviceIDHelper::Helper() {
    if (helper) return *helper;
    Object* object = Object::Find(helperName);
    if (!object) object = &Object::Create(helperName);
    // A scene change must not swallow the answer.
    object->persistent = true;
    helper = &object->GetOrAddComponent<DeviceIDHelperObject>();
    helper->setCbFunc([this](const std::string& id) { OnAnswer(id); });
    cbFunc.clear();
    return *helper;
}

std::string DeviceIDHelper::AskPlugin() {
    if (!platform::IdPlugin::current) return "there is no id plugin";
    if (DeviceIDHelperObject& waiter = Helper(); cbFunc.empty()) waiter.waitResult(ANSWER_SECONDS);
    const auto receiver = [waiter = helper](std::string id) {
        CallbackHelper::Enqueue([waiter, id = std::move(id)] {
            if (waiter) waiter->onOAIDRecv(id);
        });
    };
    try {
        return ErrorText(platform::IdPlugin::current->GetDeviceID(receiver));
    } catch (const std::exception& failure) {
        return std::string("the id plugin failed: ") + failure.what();
    }
}

void DeviceIDHelper::OnAnswer(const std::string& id) {
    for (const Callback& callback : std::exchange(cbFunc, {})) {
        engine::Guarded([&] { id.empty() ? callback("unknow error.", {}) : callback("", {id}); });
    }
}

}  // namespace game
