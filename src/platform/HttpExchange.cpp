/*
 * Turns a request into a configured curl easy handle, collects the reply through callbacks and
 * sorts the result into an outcome. Begin sets the handle up and joins it to the multi handle;
 * Drive moves all joined transfers and passes each finished one to End. Errors while setting up go
 * through Fail, so they too become a response. curl holds raw pointers to the exchange and its
 * buffers, so these must stay put until Release.
 */
#include "platform/HttpExchange.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/WebAddress.h"

namespace platform {
namespace {

constexpr long MAX_REDIRECTS = 10;
// Counts the headers of the whole transfer, redirects included, because the sum is not reset
// between replies.
constexpr std::size_t MAX_HEADER_BYTES = 128 << 10;
// curl reads once for each poll, so this sets how fast a download can be.
constexpr long RECEIVE_BUFFER_BYTES = 256 << 10;
constexpr int FIRST_ERROR_STATUS = 400;

// Turns a curl error into the exception that Begin catches and makes into a failed response.
void Check(CURLcode code) {
    if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
}

// Turns "a b?x=1#y" into "a%20b?x=1%23y". A "%" passes unchanged, so an address that is already
// encoded is not encoded twice.
std::string EncodeAddress(std::string_view address) {
    constexpr std::string_view FORBIDDEN = "\"<>\\^`{|}";
    std::string encoded;
    bool inQuery = false;
    for (const char letter : address) {
        // Where char is signed, bytes above 127 would be negative. The cast gives them their real
        // value for the comparison and the two hex digits.
        const auto byte = static_cast<unsigned char>(letter);
        inQuery = inQuery || letter == '?';
        // A "#" in a parameter would cut off the rest of the query.
        if (byte <= ' ' || byte > '~' || FORBIDDEN.find(letter) != FORBIDDEN.npos ||
            (inQuery && letter == '#')) {
            encoded += fmt::format("%{:02X}", byte);
        } else {
            encoded += letter;
        }
    }
    return encoded;
}

// The option replaces the user's own list of exceptions, so that has to be carried over.
std::string HostsWithoutProxy() {
    const char* variable = std::getenv("no_proxy");
    if (!variable) variable = std::getenv("NO_PROXY");
    const std::string own = variable ? variable : "";
    // curl takes "*" as every host only when it stands alone, so it is not joined to the list.
    return own == "*" ? own : "localhost,127.0.0.0/8,::1," + own;
}

}  // namespace

void HttpExchange::Begin(CURLM* multi) {
    try {
        const std::string address = EncodeAddress(request.url);
        // curl would take the first word of a bare path for a host's name, and send the request there.
        if (!IsWebAddress(address)) Check(CURLE_UNSUPPORTED_PROTOCOL);
        easy.reset(curl_easy_init());
        // Lets Drive get from a finished easy handle back to its exchange.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, address.c_str());
        Set(CURLOPT_HEADERFUNCTION, OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, OnBody);
        Set(CURLOPT_WRITEDATA, this);
        SetRules();
        SetHeaders();
        SetContent();
        if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK) Check(CURLE_FAILED_INIT);
        // Set only after the handle was added, so that Release never removes one that did not
        // join.
        joined = multi;
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

void HttpExchange::Drive(CURLM* multi) {
    int count = 0;
    const CURLMcode code = curl_multi_perform(multi, &count);
    if (code != CURLM_OK) throw std::runtime_error(fmt::format("HTTP failed: {}", curl_multi_strerror(code)));
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* exchange = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        // End takes the handle out of the multi handle, which makes the message invalid. The
        // result is therefore passed by value and the message not touched again.
        static_cast<HttpExchange*>(exchange)->End(message->data.result);
    }
}

void HttpExchange::Fail(std::string reason) {
    Release();
    // Replaces the whole response, so the status, headers and body of a partial reply disappear
    // with it.
    response = {.outcome = RequestResult::ConnectionError, .error = std::move(reason)};
}

// curl_easy_setopt is variadic and converts nothing, so numbers must already have the option's
// exact type. That is why the callers write 1L or cast to long.
template <class T>
void HttpExchange::Set(CURLoption option, T value) {
    Check(curl_easy_setopt(easy.get(), option, value));
}

void HttpExchange::SetRules() {
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 asks that the certificate also names the host; the option above only checks who issued it.
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    Set(CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out or an abort waits for a stuck name look-up, and the frame with it.
    Set(CURLOPT_QUICK_EXIT, 1L);
}

void HttpExchange::SetHeaders() {
    // An empty "Expect" keeps curl from waiting for leave to send a large body.
    headerLines.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : request.headers) {
        // curl reads "Name:" as an order to leave the header out. "Name;" sends it with an empty
        // value.
        const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
        // A line break would end this header early and make the rest of the value a line of its
        // own.
        if (line.find_first_of("\r\n") != line.npos) throw std::runtime_error("A header holds a line break");
        // Appending to a list that has entries returns the same head, so the owning pointer stays
        // right.
        if (!headerLines || !curl_slist_append(headerLines.get(), line.c_str())) Check(CURLE_OUT_OF_MEMORY);
    }
    // curl keeps the pointer and does not copy the list, so the list has to live as long as the
    // transfer.
    Set(CURLOPT_HTTPHEADER, headerLines.get());
}

void HttpExchange::SetContent() {
    if (request.method == HttpMethod::Get) return;
    // This changes only the method's name. The body still goes out through the POST options below.
    if (request.method == HttpMethod::Put) Set(CURLOPT_CUSTOMREQUEST, "PUT");
    if (request.parts.empty()) {
        // The explicit size lets the body hold zero bytes, where curl would otherwise stop
        // measuring. curl does not copy the body either, so it must not change during the
        // transfer.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_POSTFIELDS, request.body.data());
        return;
    }
    form.reset(curl_mime_init(easy.get()));
    for (const HttpPart& part : request.parts) {
        curl_mimepart* section = curl_mime_addpart(form.get());
        Check(curl_mime_name(section, part.name.c_str()));
        Check(curl_mime_data(section, part.content.data(), part.content.size()));
        if (!part.fileName.empty()) Check(curl_mime_filename(section, part.fileName.c_str()));
        if (!part.contentType.empty()) Check(curl_mime_type(section, part.contentType.c_str()));
    }
    Set(CURLOPT_MIMEPOST, form.get());
}

void HttpExchange::End(CURLcode code) {
    // curl's detailed messages may quote the address; its fixed ones cannot.
    if (code != CURLE_OK) return Fail(tooLarge ? "The reply is too large" : curl_easy_strerror(code));
    long status = 0;
    // The status has to be read before Release frees the handle.
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    Release();
    response.status = static_cast<int>(status);
    // Redirects have been followed by now, so a 304, for example, counts as a success, while a 404
    // becomes a ProtocolError with the text "HTTP status 404".
    response.outcome = status < FIRST_ERROR_STATUS ? RequestResult::Success : RequestResult::ProtocolError;
    if (response.outcome != RequestResult::Success) response.error = fmt::format("HTTP status {}", status);
}

// The order matters: the easy handle leaves the multi handle before it is freed, and the form and
// header list that it points to go after it. A second call finds only null pointers and does
// nothing, so the destructor can always call this.
void HttpExchange::Release() {
    if (joined) curl_multi_remove_handle(std::exchange(joined, nullptr), easy.get());
    easy.reset();
    form.reset();
    headerLines.reset();
}

std::size_t HttpExchange::OnHeader(char* data, std::size_t, std::size_t size, void* exchange) {
    auto& self = *static_cast<HttpExchange*>(exchange);
    self.headerBytes += size;
    self.tooLarge = self.headerBytes > MAX_HEADER_BYTES;
    // This return value makes curl end the transfer with an error, which arrives in End.
    if (self.tooLarge) return CURL_WRITEFUNC_ERROR;
    self.response.ReadHeaderLine({data, size});
    return size;
}

std::size_t HttpExchange::OnBody(char* data, std::size_t, std::size_t size, void* exchange) {
    auto& self = *static_cast<HttpExchange*>(exchange);
    // Tested before appending, so the body never exceeds the limit. A reply of exactly
    // maxReplyBytes still passes.
    self.tooLarge = self.response.body.size() + size > self.request.maxReplyBytes;
    if (self.tooLarge) return CURL_WRITEFUNC_ERROR;
    self.response.body.append(data, size);
    return size;
}

}  // namespace platform
