#include <fmt/core.h>
#include <gmock/gmock.h>

#include "service/Messages.h"
#include "service/Parameters.h"
#include "service/ReplayGuard.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using service::Refusal;
using service::ReplayGuard;
using Time = std::chrono::system_clock::time_point;

std::string Stamp(Time time) {
    return std::to_string(std::chrono::floor<std::chrono::milliseconds>(time).time_since_epoch().count());
}

TEST(ReplayGuardTest, WhatItRemembersIsBoundedAndForgottenOnlyWhenTooOldToReplay) {
    const Time start = std::chrono::sys_days(2024y / 5 / 1);
    ReplayGuard guard;
    const auto take = [&guard](Time sent, Time now, const std::string& nonce) {
        guard.Take(service::Parameters(fmt::format("timestamp={}&nonceStr={}", Stamp(sent), nonce)), now);
    };
    for (std::size_t i = 0; i < ReplayGuard::MOST_REMEMBERED; ++i) take(start, start, std::to_string(i));
    EXPECT_THROW(take(start, start, "one more"), Refusal);
    EXPECT_THROW(take(start + 5min, start + 5min, "0"), Refusal) << "forgotten too soon";

    const Time later = start + ReplayGuard::WINDOW + 1ms;
    EXPECT_NO_THROW(take(later, later, "0"));
    EXPECT_NO_THROW(take(later, later, "one more"));
    EXPECT_THROW(take(start, later, "1"), Refusal);

    const std::string malformed[] = {"", "nonceStr=x", "timestamp=" + Stamp(later),
                                     "timestamp=" + Stamp(later) + "&nonceStr="};
    for (const std::string& parameters : malformed) {
        EXPECT_THROW(guard.Take(service::Parameters(parameters), later), Refusal) << parameters;
    }
}

}  // namespace
}  // namespace test
