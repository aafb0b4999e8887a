#include "service/Ledger.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include "platform/DeviceClock.h"
#include "platform/FileDescriptor.h"
#include "service/Messages.h"

namespace service {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::hours CALENDAR_ZONE(8);

// A negative cache size is in KiB.
constexpr auto SETUP = R"(
    PRAGMA cache_size = -64;
    BEGIN;
    CREATE TABLE IF NOT EXISTS balances (
        account TEXT, currency TEXT, amount INTEGER NOT NULL, PRIMARY KEY (account, currency));
    CREATE TABLE IF NOT EXISTS counters (
        account TEXT, counter TEXT, day INTEGER NOT NULL, count INTEGER NOT NULL,
        PRIMARY KEY (account, counter));
    CREATE TABLE IF NOT EXISTS files (account TEXT PRIMARY KEY, content BLOB NOT NULL);
    COMMIT;
)";

std::int64_t Today() {
    const auto now = platform::DeviceClock::Now() + CALENDAR_ZONE;
    return std::chrono::floor<std::chrono::days>(now).time_since_epoch().count();
}

SQLite::Statement Prepare(SQLite::Database& database, const char* sql, const auto&... values) {
    SQLite::Statement statement(database, sql);
    SQLite::bind(statement, values...);
    return statement;
}

int NumberOrZero(SQLite::Statement query) {
    return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

std::unique_ptr<SQLite::Database> Open(const fs::path& file) {
    // Made here because SQLite would let everyone read it. Its journal takes the same permissions.
    { const platform::FileDescriptor created(file, O_RDWR | O_CREAT); }
    auto database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE);
    database->exec(SETUP);
    if (database->execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
        throw SQLite::Exception("the integrity check failed", SQLITE_CORRUPT);
    }
    return database;
}

// A full disk or a lock is no reason to give up a database. A header that names an unknown format is
// reported as a plain error.
bool MeansDamage(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

fs::path MoveAside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (fs::exists(aside)) continue;
        fs::rename(file, aside);
        return aside;
    }
}

}  // namespace

Ledger::Ledger(const fs::path& file) {
    try {
        database = Open(file);
    } catch (const SQLite::Exception& error) {
        if (!MeansDamage(error.getErrorCode())) throw;
        const fs::path aside = MoveAside(file);
        spdlog::error("{} is damaged and was moved to {}: {}", file.string(), aside.string(), error.what());
        database = Open(file);
    }
}

Ledger::~Ledger() = default;

int Ledger::Balance(const std::string& account, const std::string& currency) {
    return NumberOrZero(Prepare(*database, "SELECT amount FROM balances WHERE account = ? AND currency = ?",
                                account, currency));
}

int Ledger::ChangeBalance(const std::string& account, const std::string& currency, int change) {
    const std::int64_t amount = std::int64_t{Balance(account, currency)} + change;
    if (amount < 0) throw Refusal("the balance is too low");
    if (amount > MAX_BALANCE) throw Refusal("the balance would be too high");
    Prepare(*database, "REPLACE INTO balances VALUES (?, ?, ?)", account, currency, amount).exec();
    return static_cast<int>(amount);
}

int Ledger::AddReward(const std::string& account, const std::string& currency, int amount,
                      const std::string& counter, int step) {
    SQLite::Transaction transaction(*database);
    const int balance = ChangeBalance(account, currency, amount);
    RaiseCount(account, counter, step);
    transaction.commit();
    return balance;
}

int Ledger::CountToday(const std::string& account, const std::string& counter) {
    return NumberOrZero(Prepare(*database,
                                "SELECT count FROM counters WHERE account = ? AND counter = ? AND day = ?",
                                account, counter, Today()));
}

int Ledger::RaiseCount(const std::string& account, const std::string& counter, int step) {
    Prepare(*database,
            "INSERT INTO counters VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE "
            "SET count = iif(day = excluded.day, count, 0) + excluded.count, day = excluded.day",
            account, counter, Today(), step)
        .exec();
    return CountToday(account, counter);
}

bool Ledger::HasFile(const std::string& account) {
    return Prepare(*database, "SELECT 1 FROM files WHERE account = ?", account).executeStep();
}

std::optional<std::string> Ledger::File(const std::string& account) {
    SQLite::Statement query = Prepare(*database, "SELECT content FROM files WHERE account = ?", account);
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getString();
}

void Ledger::StoreFile(const std::string& account, std::string_view content) {
    SQLite::Statement statement = Prepare(*database, "REPLACE INTO files VALUES (?, ?)", account);
    statement.bindNoCopy(2, static_cast<const void*>(content.data()), static_cast<int>(content.size()));
    statement.exec();
}

}  // namespace service
