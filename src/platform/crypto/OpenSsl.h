// Ownership and error checks for OpenSSL's C interface. Only this folder's .cpp files include it.
#pragma once

#include <openssl/err.h>

#include <memory>

#include "platform/crypto/Bytes.h"

namespace platform::crypto {

template <auto FREE>
struct FreeWith {
    template <class T>
    void operator()(T* handle) const {
        FREE(handle);
    }
};

template <class T, auto FREE>
using Handle = std::unique_ptr<T, FreeWith<FREE>>;

inline void Check(bool succeeded, const char* problem) {
    if (succeeded) return;
    ERR_clear_error();
    throw Error(problem);
}

}  // namespace platform::crypto
