/*
 * Converts text between UTF-8 and a named code page through iconv, throwing when the page is
 * unknown or the input does not fit it.
 */
#include "platform/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <memory>
#include <stdexcept>

namespace platform {

namespace {

std::string Convert(std::string_view input, const std::string& from, const std::string& to) {
    iconv_t opened = iconv_open(to.c_str(), from.c_str());
    if (opened == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("unknown code page " + from + " or " + to);
    // Closes the converter on every way out, including the throw for bad input.
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);

    std::string output;
    std::string in(input);
    char* reading = in.data();
    std::size_t left = in.size();
    char buffer[4096];
    while (left > 0) {
        char* writing = buffer;
        std::size_t room = sizeof buffer;
        // E2BIG only means that the buffer is full: iconv has moved the read position on, and the
        // next round continues there. Ten thousand ASCII bytes into UTF-8 take three rounds, of
        // 4096, 4096 and 1808. Other errors throw, a character cut off at the end included.
        if (iconv(opened, &reading, &left, &writing, &room) == static_cast<std::size_t>(-1) &&
            errno != E2BIG) {
            throw std::runtime_error("the text is not " + from + " at byte " +
                                     std::to_string(reading - in.data()));
        }
        output.append(buffer, writing);
    }
    // A code page with shift states closes the last one.
    char* writing = buffer;
    std::size_t room = sizeof buffer;
    iconv(opened, nullptr, nullptr, &writing, &room);
    output.append(buffer, writing);
    return output;
}

}  // namespace

std::string ToUtf8(std::string_view bytes, const std::string& codePage) {
    return Convert(bytes, codePage, "UTF-8");
}

std::string FromUtf8(std::string_view text, const std::string& codePage) {
    return Convert(text, "UTF-8", codePage);
}

}  // namespace platform
