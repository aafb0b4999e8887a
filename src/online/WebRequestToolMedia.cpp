/*
 * Downloads pictures, bundles and sounds and decodes them in memory. Fetch is the common path: it
 * sends the request, runs the decoder on a successful reply and passes on the result with an
 * optional content. The functions above it choose the decoder, the time-out and what the caller
 * hears of a failure. Picture callbacks also run after a failure, with an empty picture, while
 * bundle and sound callbacks run just on success.
 */
#include "online/WebRequestToolMedia.h"

#include <spdlog/spdlog.h>

namespace game::WebRequestTool {
namespace {

using namespace std::chrono_literals;

constexpr auto TEXTURE_TIMEOUT = 99s;
constexpr auto OBJECT_TEXTURE_TIMEOUT = 10s;
constexpr auto NO_TIMEOUT = 0s;
// 64 MiB, given to ReadZip and not to the request, whose own size limit stays at its default.
constexpr std::size_t MAX_BUNDLE_BYTES = 64 << 20;
constexpr auto TEXTURE_FAILED = "下载失败，请检查网络或者下载地址是否正确";

// `done` gets the result and the decoded content, which is empty unless the result is Success.
template <class Content, class Done>
void Fetch(const std::string& url, std::chrono::seconds timeout, Content (*decode)(std::string_view),
           Done done) {
    Send({.url = url, .timeout = timeout},
         [decode, done = std::move(done)](const platform::HttpResponse& reply) {
             RequestResult result = reply.outcome;
             std::optional<Content> content;
             try {
                 // A decoder that throws leaves `content` empty, and the handler below turns the
                 // successful transfer into a DataProcessingError, so `done` never sees Success
                 // without content.
                 if (result == RequestResult::Success) content = decode(reply.body);
             } catch (const std::exception& failure) {
                 spdlog::warn("A download is of no use: {}", failure.what());
                 result = RequestResult::DataProcessingError;
             }
             // Stands outside the try, so an exception from the caller's callback is not taken for
             // a bad download.
             done(result, content);
         });
}

// The callback's arguments are the picture and then the extras.
template <class Callback, class... Extras>
void FetchTexture(const std::string& url, const std::string& failureText, Callback callback,
                  Extras... extras) {
    // The extras wait inside the callback and come back after the picture: an index of 3 arrives
    // as callback(texture, 3). The result code is dropped, so an empty picture is the sign of
    // failure.
    Fetch(url, TEXTURE_TIMEOUT, engine::DecodePicture,
          [failureText, callback = std::move(callback), ... extras = std::move(extras)](
              RequestResult, const Texture& texture) {
              if (!texture) spdlog::info("{}", failureText);
              if (callback) callback(texture, extras...);
          });
}

// Fetch expects a decoder that takes the bytes alone, so this supplies the limit.
AssetBundle DecodeBundle(std::string_view bytes) {
    return platform::ReadZip(bytes, MAX_BUNDLE_BYTES);
}

}  // namespace

void GetTexture(const std::string& url, std::function<void(const Texture&)> callback) {
    // The query may hold a token.
    FetchTexture(url, std::string(TEXTURE_FAILED) + " " + url.substr(0, url.find('?')), std::move(callback));
}

void GetTexture(const std::string& url, int index, std::function<void(const Texture&, int)> callback) {
    FetchTexture(url, TEXTURE_FAILED, std::move(callback), index);
}

void GetTexture(const std::string& url, std::string index,
                std::function<void(const Texture&, const std::string&)> callback) {
    FetchTexture(url, TEXTURE_FAILED, std::move(callback), std::move(index));
}

// Goes straight to Fetch because its callback wants the result code as well, and it waits 10
// seconds instead of 99.
void GetTexture(const std::string& url, std::any obj, std::function<void(const WebRequestArgs&)> callback) {
    Fetch(
        url, OBJECT_TEXTURE_TIMEOUT, engine::DecodePicture,
        [obj = std::move(obj), callback = std::move(callback)](RequestResult result, const Texture& texture) {
            // The picture comes first and the caller's object second. After a failure the first is
            // an empty std::any, which has to be tested before it is cast.
            if (callback) callback({result, {texture ? std::any(*texture) : std::any(), obj}});
        });
}

void GetAssetBundle(const std::string& url, std::function<void(const AssetBundle&)> callback) {
    Fetch(url, NO_TIMEOUT, DecodeBundle, [callback = std::move(callback)](RequestResult, const auto& bundle) {
        if (!bundle) return spdlog::error("下载失败，请检查网络!");
        if (callback) callback(*bundle);
    });
}

// The AudioType has no effect: the bytes go to DecodeWave whatever it says.
void GetAudioClip(const std::string& url, std::function<void(const engine::Sound&)> callback, AudioType) {
    Fetch(url, NO_TIMEOUT, engine::DecodeWave,
          [callback = std::move(callback)](RequestResult, const auto& sound) {
              if (!sound) return spdlog::info("下载失败，请检查网络，或者下载地址是否正确 ");
              if (callback) callback(*sound);
          });
}

}  // namespace game::WebRequestTool
