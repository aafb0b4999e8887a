/*
 * Registers listeners under a key, dispatches it and reads from one string who was called and in
 * what order. A listener can carry an action that changes the registrations during the dispatch,
 * which shows how the running loop reacts. String keys and enum keys follow different rules on
 * duplicates and on exceptions. Registrations outlive a test, so the fixture removes its keys at
 * the end.
 */
#include "core/GlobalEvent.h"
#include "support/EngineTest.h"

namespace game {
namespace {

constexpr std::string_view KEY = "BELL";
// Both enums have the value 0, so Bell and Drum keys differ by type alone.
enum class Bell { Morning };
enum class Drum { Evening };

struct Listener : engine::Owner {
    Listener(std::string& calls, char name) : calls(calls), name(name) {}

    void Hear(const EventArgs& args) {
        calls += args.empty() ? name : std::any_cast<char>(args.at(0));
        // The action is taken out before it runs, so a nested dispatch that comes back to this
        // listener does not run it again.
        if (const auto act = std::exchange(once, {})) act();
    }
    EventHandle Handle() { return {*this, &Listener::Hear}; }

    std::string& calls;
    char name;
    std::function<void()> once;
};

class GlobalEventTest : public test::EngineTest {
protected:
    GlobalEventTest() {
        for (Listener* each : {&a, &b, &c}) GlobalEvent::AddEvent(KEY, each->Handle());
    }
    ~GlobalEventTest() override {
        GlobalEvent::RemoveEvent(KEY);
        GlobalEvent::RemoveEvent(Bell::Morning);
    }

    template <class Key>
    std::string Ring(Key key, const EventArgs& args = {}) {
        GlobalEvent::DispatchEvent(key, args);
        // Empties the string, so each Ring reports its own calls.
        return std::exchange(calls, "");
    }

    std::string calls;
    Listener a{calls, 'a'}, b{calls, 'b'}, c{calls, 'c'}, d{calls, 'd'};
};

TEST_F(GlobalEventTest, EachHandlerRunsOnceWhateverTheOthersDo) {
    // A string key refuses a handler it already has and logs that, so a is still called once.
    GlobalEvent::AddEvent(KEY, a.Handle());
    EXPECT_EQ(log.Count("already existing EventType: BELL handle: "), 1);
    a.once = [] { throw std::runtime_error("cracked"); };
    // The exception from a is recorded as a failure, and b and c are called all the same.
    EXPECT_EQ(Ring(KEY), "abc");
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_EQ(Ring(KEY, {'x'}), "xxx");
}

TEST_F(GlobalEventTest, ADispatchReadsItsListAfresh) {
    a.once = [&] { GlobalEvent::RemoveEvent(KEY, a.Handle()); };
    c.once = [&] { GlobalEvent::AddEvent(KEY, d.Handle()); };
    // When a removes itself, b moves into the place already passed and is skipped. The handler
    // added by c is reached in the same dispatch.
    EXPECT_EQ(Ring(KEY), "acd");
    b.once = [] { GlobalEvent::DispatchEvent(KEY, {'x'}); };
    // The nested dispatch runs to its end, giving xxx, before the outer one goes on to c and d.
    EXPECT_EQ(Ring(KEY), "bxxxcd");
    c.once = [] { GlobalEvent::RemoveEvent(KEY); };
    EXPECT_EQ(Ring(KEY), "bc");
}

TEST_F(GlobalEventTest, AHandlerLapsesWithItsReceiverAndShiftsNobody) {
    auto brief = std::make_unique<Listener>(calls, 'e');
    GlobalEvent::AddEvent(KEY, brief->Handle());
    b.once = [&] {
        a.EndUse();
        brief.reset();
        GlobalEvent::AddEvent(KEY, d.Handle());
    };
    // Unlike a removal, a lapsed handler keeps its place until later, so c is not skipped. The
    // destroyed listener is not called.
    EXPECT_EQ(Ring(KEY), "abcd");
    // The old entry of a has lapsed, so this is no duplicate, and a now comes last.
    GlobalEvent::AddEvent(KEY, a.Handle());
    EXPECT_EQ(Ring(KEY), "bcda");
}

TEST_F(GlobalEventTest, AOneShotTakesTheLastingHandlersWithIt) {
    // The one-shot flag on d clears the whole key after one dispatch, with a, b and c.
    GlobalEvent::AddEvent(KEY, d.Handle(), true);
    EXPECT_EQ(Ring(KEY), "abcd");
    EXPECT_EQ(Ring(KEY), "");

    GlobalEvent::AddEvent(KEY, a.Handle());
    GlobalEvent::AddEvent(KEY, d.Handle(), true);
    // Lasting handlers go, but the one-shot stays and is still called.
    GlobalEvent::RemoveAllEvent();
    EXPECT_EQ(Ring(KEY), "d");
}

TEST_F(GlobalEventTest, EnumKeysTakeDuplicatesAndPassFailuresOn) {
    for (Listener* each : {&a, &b, &a}) GlobalEvent::AddEvent(Bell::Morning, each->Handle());
    EXPECT_EQ(Ring(Drum::Evening), "");
    EXPECT_EQ(Ring(Bell::Morning), "aba");
    // One of the two entries of a is removed, and it is the later one, since ab is left and not
    // ba.
    EventHandRegisterInfo{Bell::Morning, a.Handle()}.RemoveListener();
    EXPECT_EQ(Ring(Bell::Morning), "ab");
    // The argument holds a double, so the first listener throws before it writes anything, and the
    // exception reaches the caller.
    EXPECT_THROW(Ring(Bell::Morning, {1.5}), std::bad_any_cast);
    GlobalEvent::AddEvent(Bell::Morning, d.Handle(), true);
    EXPECT_EQ(Ring(Bell::Morning), "abd");
    EXPECT_EQ(Ring(Bell::Morning), "");
}

}  // namespace
}  // namespace game
