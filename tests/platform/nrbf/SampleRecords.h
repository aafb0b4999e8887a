// Records for the object stream's tests. Between them they hold every shape that a stream carries.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// Hero starts with the first career and FullWorld sets the last, so a value lost on the way shows.
enum class Career { 战士, 方士, 法师 };

// The smallest record. Like the others here it describes itself to the stream through TYPE_NAME
// and Fields; the names and the order given there end up in the bytes that the format test spells
// out.
struct Spot {
    float x = 0;
    int floor = 0;

    bool operator==(const Spot&) const = default;

    static constexpr std::string_view TYPE_NAME = "Spot";
    // Self is deduced, so one list of fields serves both directions: const when a record is
    // written, not const when it is filled.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("x", self.x);
        visit("floor", self.floor);
    }
};

struct Slot {
    // The default is a text so that reading a null has to clear it. If nulls were skipped, "new"
    // would remain.
    std::optional<std::string> key = "new";
    std::optional<Spot> spot;
    std::optional<std::array<bool, 4>> marks;

    bool operator==(const Slot&) const = default;

    static constexpr std::string_view TYPE_NAME = "Slot";
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("key", self.key);
        visit("spot", self.spot);
        visit("marks", self.marks);
    }
};

// Gathers the combinations of containers, optionals and nested records. A few members start out
// filled, which shows whether reading replaces the old content or adds to it.
struct Hero {
    bool awake = false;
    std::int64_t stamp = 0;
    Career career = Career::战士;
    std::string name;
    Spot spot;
    std::array<Slot, 2> bag;
    std::array<std::array<int, 2>, 2> grid{};
    // FullWorld leaves this empty, so a reader that appended would keep the 9.
    std::vector<int> filter = {9};
    std::vector<bool> flags;
    std::vector<std::optional<std::string>> words;
    std::vector<std::vector<Spot>> routes;
    std::optional<std::vector<float>> rates;
    std::optional<std::map<int, std::int64_t>> timers;
    // The entry under 0 is missing in FullWorld and must be gone after reading.
    std::map<int, std::array<Slot, 2>> pages = {{0, {}}};
    std::map<int, std::map<std::string, bool>> lessons;
    // Pairs in a vector may repeat a key, unlike the entries of a map; FullWorld uses the key 1
    // twice.
    std::map<int, std::vector<std::pair<int, Spot>>> pets;

    bool operator==(const Hero&) const = default;

    static constexpr std::string_view TYPE_NAME = "Hero";
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("awake", self.awake);
        visit("stamp", self.stamp);
        visit("career", self.career);
        visit("name", self.name);
        visit("spot", self.spot);
        visit("bag", self.bag);
        visit("grid", self.grid);
        visit("filter", self.filter);
        visit("flags", self.flags);
        visit("words", self.words);
        visit("routes", self.routes);
        visit("rates", self.rates);
        visit("timers", self.timers);
        visit("pages", self.pages);
        visit("lessons", self.lessons);
        visit("pets", self.pets);
    }
};

// Has no comparison of its own, because comparing the pointers would only ask for the same
// objects. Tests compare what the pointers lead to.
struct World {
    std::unique_ptr<Hero> hero;
    std::vector<std::shared_ptr<Spot>> camps;

    static constexpr std::string_view TYPE_NAME = "World";
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("hero", self.hero);
        visit("camps", self.camps);
    }
};

inline World FullWorld() {
    const Slot slot{"剑", Spot{-0.5f, 2}, {{true, false, false, true}}};
    // The values reach past easy limits: stamp and the first timer need more than 32 bits, the
    // name of 200 characters needs a length prefix of two bytes, 3e38 lies near the end of float,
    // and empty containers stand beside filled ones.
    const Hero hero{
        .awake = true,
        .stamp = -(std::int64_t{1} << 40),
        .career = Career::法师,
        .name = std::string(200, 'n'),
        .spot = {1.25f, -7},
        .bag = {slot, Slot{std::nullopt}},
        .grid = {{{1, 2}, {3, 4}}},
        .filter = {},
        .flags = {true, false, true},
        .words = {"", std::nullopt, "闲野"},
        .routes = {{}, {{1, 1}, {2, 2}}},
        .rates = {{0.1f, 3e38f}},
        .timers = {{{2001, 5'000'000'000}, {-1, 0}}},
        .pages = {{3, {Slot{}, slot}}},
        .lessons = {{1, {{"bag", true}, {"map", false}}}, {2, {}}},
        .pets = {{7, {{1, {3, 4}}, {1, {5, 6}}}}},
    };
    // Listed twice below, next to a null and an equal copy, so that sharing can be told from
    // equality.
    const auto camp = std::make_shared<Spot>(8, 9);
    // The world owns its hero; the analyzer loses track of a unique_ptr inside a returned aggregate.
    return {std::make_unique<Hero>(hero), {camp, nullptr, camp, std::make_shared<Spot>(*camp)}};
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

// A record of one field, for writing one type and reading another.
template <class T>
struct Box {
    // The braces set plain numbers to zero, so a default Box has a definite value to write.
    T item{};

    // The same for each T. A stream of one Box thus passes the check of the root's type as
    // another, and a mismatch is found at the item.
    static constexpr std::string_view TYPE_NAME = "Box";
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("item", self.item);
    }
};

}  // namespace test
