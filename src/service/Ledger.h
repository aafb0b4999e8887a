// What each account holds, in an SQLite database: balances, daily counters and the cloud file. An account
// is named by its open id, and holds nothing until something is written. A change is on the disk when its
// call returns. For one thread at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

namespace service {

class Ledger {
public:
    // The game reads a balance as a 32-bit integer.
    static constexpr int MAX_BALANCE = 1'000'000'000;

    // A damaged file is moved aside under a new name, and an empty database takes its place.
    explicit Ledger(const std::filesystem::path& file);
    ~Ledger();

    int Balance(const std::string& account, const std::string& currency);
    // Returns the new balance. One below zero or above the maximum is a Refusal.
    int ChangeBalance(const std::string& account, const std::string& currency, int change);

    // Changes the balance and today's count together, or neither. Returns the new balance.
    int AddReward(const std::string& account, const std::string& currency, int amount,
                  const std::string& counter, int step = 1);

    // Days begin at midnight in UTC+8, by the device clock.
    int CountToday(const std::string& account, const std::string& counter);
    // Returns the new count. A count of an earlier day starts again from 0.
    int RaiseCount(const std::string& account, const std::string& counter, int step = 1);

    bool HasFile(const std::string& account);
    std::optional<std::string> File(const std::string& account);
    void StoreFile(const std::string& account, std::string_view content);

private:
    std::unique_ptr<SQLite::Database> database;
};

}  // namespace service
