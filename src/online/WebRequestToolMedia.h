// Fetches pictures, sounds and packages of assets, by the rules of WebRequestTool.h. One that arrives and
// cannot be decoded counts as a failure.
#pragma once

#include <any>
#include <optional>

#include "engine/assets/Decode.h"
#include "online/WebRequestTool.h"
#include "platform/Zip.h"

namespace game {

// Empty after a failure.
using Texture = std::optional<engine::Bitmap>;
// Asset files by their paths. It travels as a ZIP archive.
using AssetBundle = platform::ZipFiles;
enum class AudioType { Wav };

struct WebRequestArgs {
    RequestResult result = RequestResult::InProgress;
    // The engine::Bitmap or nothing, then the caller's own object.
    std::vector<std::any> objs;
};

}  // namespace game

namespace game::WebRequestTool {

void GetTexture(const std::string& url, std::function<void(const Texture&)> callback);
// The index, or the object, comes back with the picture.
void GetTexture(const std::string& url, int index, std::function<void(const Texture&, int)> callback);
void GetTexture(const std::string& url, std::string index,
                std::function<void(const Texture&, const std::string&)> callback);
void GetTexture(const std::string& url, std::any obj, std::function<void(const WebRequestArgs&)> callback);

// These two have no time-out, and call back only on success.
void GetAssetBundle(const std::string& url, std::function<void(const AssetBundle&)> callback);
void GetAudioClip(const std::string& url, std::function<void(const engine::Sound&)> callback,
                  AudioType audioType);

}  // namespace game::WebRequestTool
