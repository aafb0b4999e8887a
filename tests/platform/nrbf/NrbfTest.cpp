/*
 * Writes the sample records to object streams and reads them back, into the same types and into
 * others. Streams that Write would not produce are forged with StreamWriter or made by damaging
 * good ones. Bad input of whatever kind has to end in an Error, without a crash, an endless walk
 * or a huge allocation. Box is the usual wrapper, as its one field can be written as one type and
 * read as another.
 */
#include <gmock/gmock.h>

#include <random>

#include "SampleRecords.h"
#include "platform/nrbf/Nrbf.h"

namespace platform::nrbf {
namespace {

using namespace std::string_literals;
using namespace test;
using Bytes = std::vector<std::uint8_t>;

// T is the type asked for, which need not be the one written. The reason is matched as a part of
// the message, so that a refusal on other grounds does not pass.
template <class T>
void ExpectRefused(const Bytes& bytes, const std::string& reason) {
    EXPECT_THAT([&] { Read<T>(bytes); }, testing::ThrowsMessage<Error>(testing::HasSubstr(reason)));
}

// A stream whose root is a Box, with whatever `fill` puts as its item and after it.
template <class Fill>
Bytes Forge(Fill fill) {
    StreamWriter stream;
    // The class declares its item as a Spot whatever fill puts there, so the streams may
    // contradict their own description.
    stream.BeginRecord(StreamWriter::ROOT_ID, ClassOf(Box<Spot>()));
    fill(stream);
    return std::move(stream).Finish();
}

// The same with an array as the item. `fill` puts the elements.
template <class Fill>
Bytes ForgeArray(std::size_t length, Fill fill) {
    return Forge([&](StreamWriter& stream) {
        const ObjectId array = stream.NewId();
        // The item is only a reference; the array itself follows as a record of its own under that
        // id.
        stream.PutReference(array);
        stream.BeginArray(array, TypeOf<Spot>(), length);
        fill(stream);
    });
}

// Both types contain themselves through a pointer and inherit the type name and field of Box, so a
// forged Box can be read as either. One pointer may be shared and the other may not.
struct Chain : Box<std::shared_ptr<Chain>> {};
struct Nest : Box<std::unique_ptr<Nest>> {};

// Spot as another version might declare it: the same type name, with x gone, weather added and
// floor no longer in the same place.
struct LaterSpot {
    int floor = 0;
    int weather = 5;

    static constexpr std::string_view TYPE_NAME = "Spot";
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("weather", self.weather);
        visit("floor", self.floor);
    }
};

TEST(Nrbf, EveryShapeComesBackAsItWas) {
    const World world = FullWorld();
    const auto read = Read<World>(Write(world));
    ASSERT_TRUE(read.hero);
    EXPECT_EQ(*read.hero, *world.hero);
    ASSERT_EQ(read.camps.size(), 4u);
    EXPECT_EQ(*read.camps[0], *world.camps[0]);
    EXPECT_EQ(read.camps[1], nullptr);
    // These compare pointers. One object listed twice must come back as one object, while an equal
    // copy must stay a second one.
    EXPECT_EQ(read.camps[2], read.camps[0]);
    EXPECT_NE(read.camps[3], read.camps[0]);

    EXPECT_EQ(Read<Hero>(Write(Hero())), Hero());
    EXPECT_FALSE(Read<World>(Write(World())).hero);
}

TEST(Nrbf, TheBytesAreThoseOfTheFormat) {
    // The second slot makes the stream refer back to the class described with the first, and the
    // empty fields put nulls among both class and array members.
    const Box<std::vector<Slot>> box{
        {{"k", Spot{1, -2}}, {std::nullopt, std::nullopt, {{true, false, false, true}}}}};
    // clang-format off
    const auto expected =
        "\0" "\1\0\0\0" "\xff\xff\xff\xff" "\1\0\0\0" "\0\0\0\0"      // header: root 1, version 1.0
        "\x0c" "\2\0\0\0" "\x08Idlewild"                              // library 2
        "\5" "\1\0\0\0" "\3Box" "\1\0\0\0" "\4item"                   // object 1, a class of one member,
        "\4" "\6Slot[]" "\2\0\0\0" "\2\0\0\0"                         //   its type and the library
        "\x09" "\3\0\0\0"                                             //   item: see 3
        "\7" "\3\0\0\0" "\0" "\1\0\0\0" "\2\0\0\0"                    // object 3, an array of rank 1, length 2,
        "\4" "\4Slot" "\2\0\0\0"                                      //   of Slot
        "\5" "\4\0\0\0" "\4Slot" "\3\0\0\0" "\3key" "\4spot" "\5marks"
        "\1\4\7" "\4Spot" "\2\0\0\0" "\1" "\2\0\0\0"                  //   string, class, array of bool
        "\6" "\5\0\0\0" "\1k"                                         //     key
        "\5" "\6\0\0\0" "\4Spot" "\2\0\0\0" "\1x" "\5floor"           //     spot
        "\0\0" "\x0b\x08" "\2\0\0\0"                                  //       float, int
        "\0\0\x80\x3f" "\xfe\xff\xff\xff"                             //       1, -2
        "\x0a"                                                        //     marks: null
        "\1" "\7\0\0\0" "\4\0\0\0" "\x0a" "\x0a" "\x09" "\x08\0\0\0"  //   object 7, like 4: null, null, see 8
        "\x0f" "\x08\0\0\0" "\4\0\0\0" "\1" "\1\0\0\1"                // object 8, four bools
        "\x0b"s;
    // clang-format on
    EXPECT_EQ(Write(box), Bytes(expected.begin(), expected.end()));
}

TEST(Nrbf, AStreamSurvivesAddedAndRemovedFields) {
    // Fields are matched by name: x is passed over, floor gets its 3, and weather, which the
    // stream lacks, keeps its default of 5.
    const auto later = Read<LaterSpot>(Write(Spot{1.5f, 3}));
    EXPECT_EQ(later.floor, 3);
    EXPECT_EQ(later.weather, 5);
}

TEST(Nrbf, AStreamOfOtherTypesIsRefusedWithThePlace) {
    using Grid2x3 = std::array<std::array<int, 3>, 2>;
    using Grid3x2 = std::array<std::array<int, 2>, 3>;
    ExpectRefused<Hero>(Write(Spot()), "its root: expected Hero");
    ExpectRefused<Box<int>>(Write(Box<float>()), "Box.item: expected Int32");
    ExpectRefused<Box<Slot>>(Write(Box<Spot>()), "expected Slot");
    // The optional is empty, so the stream holds a null where a plain Spot is needed.
    ExpectRefused<Box<Spot>>(Write(Box<std::optional<Spot>>()), "expected Spot");
    ExpectRefused<Box<std::array<int, 3>>>(Write(Box<std::array<int, 2>>()), "length of 3, found 2");
    // Both grids hold six numbers, so a comparison of the totals alone would let this pass.
    ExpectRefused<Box<Grid2x3>>(Write(Box<Grid3x2>()), "length of 2, found 3");
    // Pairs are stored like the entries of a map, and two default pairs both have the key 0.
    ExpectRefused<Box<std::map<int, int>>>(Write(Box<std::array<std::pair<int, int>, 2>>()),
                                           "key appears twice");
}

TEST(Nrbf, EveryTruncationIsRefused) {
    const Bytes whole = Write(FullWorld());
    // Runs from the empty stream to the one that lacks only its last byte.
    for (auto end = whole.begin(); end != whole.end(); ++end) {
        EXPECT_THROW(Read<World>(Bytes(whole.begin(), end)), Error) << end - whole.begin();
    }
}

TEST(Nrbf, DamageGivesAnErrorOrAValueThatCanBeSavedAgain) {
    const Bytes whole = Write(FullWorld());
    // The fixed seed repeats the same damage in each run, so a failure can be reproduced.
    std::mt19937 random(1);
    int refused = 0;
    // Each round changes up to three bytes, with values below 40 in even rounds and of the full
    // range in odd ones.
    for (int round = 0; round < 4000; ++round) {
        Bytes bytes = whole;
        // Small numbers are the format's codes and our ids, so they get further than noise does.
        for (int i = 0; i <= round % 3; ++i)
            bytes[random() % bytes.size()] = random() % (round % 2 ? 256 : 40);
        std::optional<World> world;
        try {
            // Only Error is caught; another exception would fail the test.
            world = Read<World>(bytes);
        } catch (const Error&) {
            ++refused;
        }
        // What was accepted must be sound enough to be written and read again without an
        // exception.
        if (world) Read<World>(Write(*world));
    }
    // Both outcomes must occur, or one half of the test would have checked nothing.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 4000);
}

TEST(Nrbf, SizesAreLimitedBothWays) {
    EXPECT_THROW(Write(Box<std::string>{std::string(MAX_STREAM_BYTES, 'x')}), Error);
    ExpectRefused<Spot>(Bytes(MAX_STREAM_BYTES + 1), "too large");
    // Announces two billion elements and supplies none. The length has to be held against the size
    // of the stream before memory is set aside. In the grid below, 65,536 times 65,536 is 2 to the
    // 32nd, which would wrap to 0 in 32 bits.
    ExpectRefused<Spot>(ForgeArray(2'000'000'000, [](StreamWriter&) {}), "more values than it holds");
    ExpectRefused<Spot>(
        Forge([](StreamWriter& stream) { stream.BeginGrid(9, TypeOf<int>(), 1 << 16, 1 << 16); }),
        "more values than it holds");
}

TEST(Nrbf, CyclesAndFalseReferencesAreRefused) {
    // The root's item refers to the root itself.
    const Bytes cycle = Forge([](StreamWriter& stream) { stream.PutReference(StreamWriter::ROOT_ID); });
    ExpectRefused<Chain>(cycle, "contains itself");
    ExpectRefused<Nest>(cycle, "contains itself");
    ExpectRefused<Nest>(Forge([](StreamWriter& stream) { stream.PutReference(99); }), "leads nowhere");
    ExpectRefused<Nest>(
        Forge([](StreamWriter& stream) { stream.BeginArray(StreamWriter::ROOT_ID, TypeOf<int>(), 0); }),
        "one id");
}

TEST(Nrbf, DeepNestingIsRefusedInPlaceAndByReference) {
    for (const bool byReference : {false, true}) {
        const Bytes deep = Forge([&](StreamWriter& stream) {
            // Either each record stands directly as the item of the one before, or the item is a
            // reference and the record follows it. Recursion without a limit could exhaust the
            // stack in both forms.
            for (int level = 0; level < 50'000; ++level) {
                const ObjectId id = stream.NewId();
                if (byReference) stream.PutReference(id);
                stream.BeginRecord(id, ClassOf(Box<Spot>()));
            }
            stream.PutNull();
        });
        ExpectRefused<Nest>(deep, "nested too deeply");
    }
}

TEST(Nrbf, ASmallStreamCannotGrowIntoALargeGraph) {
    const Bytes oneLongText = ForgeArray(1000, [](StreamWriter& stream) {
        // Ids are given out in sequence, so the string put after the loop gets the one that
        // follows this.
        const ObjectId text = stream.NewId() + 1;
        // A thousand references to one text of 100,000 bytes would become 100 MB of separate
        // strings, from a stream of little more than 100 KB.
        for (int i = 0; i < 1000; ++i) stream.PutReference(text);
        stream.PutString(std::string(100'000, 'x'));
    });
    ExpectRefused<Box<std::vector<std::string>>>(oneLongText, "too much memory");

    // An empty optional still takes the full size of its type, so nulls that cost almost nothing
    // in the stream grow large when read as the much bigger Hero.
    const Bytes nulls = Write(Box<std::vector<std::optional<Spot>>>{{100'000, std::nullopt}});
    ExpectRefused<Box<std::vector<std::optional<Hero>>>>(nulls, "too much memory");

    // One shared object would have to be copied into two plain values, and such copying is
    // refused.
    const auto spot = std::make_shared<Spot>();
    ExpectRefused<Box<std::vector<Spot>>>(Write(Box<std::vector<std::shared_ptr<Spot>>>{{spot, spot}}),
                                          "used twice");
}

}  // namespace
}  // namespace platform::nrbf
