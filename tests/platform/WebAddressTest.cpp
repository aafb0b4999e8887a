/*
 * Holds the check for web addresses against lists of texts to accept and to refuse.
 */
#include <gtest/gtest.h>

#include "platform/WebAddress.h"

namespace platform {
namespace {

TEST(WebAddress, OnlyAnHttpAddressOfSomeHostIsOne) {
    for (const char* address : {"http://example.org", "https://example.org/get?v=2", "HTTPS://Example.org",
                                "http://127.0.0.1:8080/"})
        EXPECT_TRUE(IsWebAddress(address)) << address;
    // Besides other schemes, these cover a missing host before a path, query or fragment, and
    // spaces or line breaks at the start, middle or end.
    for (const char* address :
         {"", "defaultValue", "file:///etc/passwd", "ftp://example.org", "javascript:alert(1)", "https://",
          "http:///etc/passwd", "https://?to=x", "http://#top", "--help https://example.org",
          "https://example.org/a b", "https://a.org\n-x", " https://example.org", "httpx://example.org"})
        EXPECT_FALSE(IsWebAddress(address)) << address;
}

}  // namespace
}  // namespace platform
