// An exception ends only the callback that threw it. It is logged as an error, and counted so that a
// playtest can fail on it.
#pragma once

#include <exception>

namespace engine {

void ReportFailure(const std::exception& failure);
int FailureCount();

template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        ReportFailure(failure);
    }
}

}  // namespace engine
