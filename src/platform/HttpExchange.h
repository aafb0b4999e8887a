// One request and its reply as curl sees them: the rules of the transfer and the buffers that curl
// reads and fills. Only the HTTP client's own sources include this.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <optional>

#include "platform/HttpResponse.h"

namespace platform {

class HttpExchange {
public:
    explicit HttpExchange(HttpRequest request) : request(std::move(request)) {}
    ~HttpExchange() { Release(); }
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    // Joins the multi handle, which must outlive the transfer.
    void Begin(CURLM* multi);
    // Lets every transfer of the multi handle do what it can without waiting.
    static void Drive(CURLM* multi);
    void Fail(std::string reason);

    bool HasEnded() const { return response.outcome != RequestResult::InProgress; }
    const HttpResponse& Response() const { return response; }

    // The client decides when the holder of the transfer learns of the end.
    std::optional<int> pollsLeft;
    bool reported = false;

private:
    template <class T>
    void Set(CURLoption option, T value);
    void SetRules();
    void SetHeaders();
    void SetContent();
    void End(CURLcode code);
    void Release();
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* exchange);
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* exchange);

    HttpRequest request;
    HttpResponse response;
    std::size_t headerBytes = 0;
    bool tooLarge = false;

    CURLM* joined = nullptr;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form{nullptr, curl_mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
};

}  // namespace platform
