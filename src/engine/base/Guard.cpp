/*
 * Logs each failure and adds it to one count for the whole process.
 */
#include "engine/base/Guard.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {
int failures = 0;
}

void ReportFailure(const std::exception& failure) {
    ++failures;
    spdlog::error("{}", failure.what());
}

int FailureCount() {
    return failures;
}

}  // namespace engine
