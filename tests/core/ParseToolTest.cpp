/*
 * Checks the text and byte conversions: amounts shortened for display, slots sorted, records
 * turned into bytes and back, and strings parsed into values, lists and nested lists. RoundTrip
 * joins the two byte conversions, so a field that either of them loses shows up as a difference.
 * The parsers treat bad text in different ways: some throw, some fall back on a default, and some
 * also write to the log that LogCapture counts.
 */
#include <gmock/gmock.h>

#include "character/BagItemAttr.h"
#include "core/ParseTool.h"
#include "core/ParseToolBytes.h"
#include "core/ParseToolLists.h"
#include "core/SerQuaternion.h"
#include "core/SerVector3.h"
#include "support/LogCapture.h"

namespace game::ParseTool {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class T>
T RoundTrip(const T& record) {
    // value() throws when no record comes back, so a lost record fails the test.
    return DeserializeByteArrayToObject<T>(ConvertObjectToByteArray(&record)).value();
}

TEST(ParseToolTest, ShortensLargeAmounts) {
    // Amounts below 10000, negative ones included, are printed as they are. From there they are
    // divided by 10^4 and from 10^8 by 10^8, with two rounded decimals. The unit is chosen before
    // rounding, so 99999999 becomes 10000.00万 and not 1.00亿. From 2100000000 the exponent form is
    // used.
    const std::pair<int, const char*> cases[] = {{-50000, "-50000"},
                                                 {9999, "9999"},
                                                 {10000, "1.00万"},
                                                 {12345, "1.23万"},
                                                 {99999999, "10000.00万"},
                                                 {100000000, "1.00亿"},
                                                 {2099999999, "21.00亿"},
                                                 {2100000000, "2.100000E+009"},
                                                 {2147483647, "2.147484E+009"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(FormatNumber(amount), text);
}

TEST(ParseToolTest, SortsSlotsStablyWithTheEmptyOnesLast) {
    std::vector<BagItemAttr> slots(81);  // enough for an unstable sort to show
    for (int i = 0; i < std::ssize(slots); ++i) {
        // The ids repeat as 5, 0, 3, giving 27 slots of each, and ItemCount records where each
        // slot started.
        slots[i].ItemId = std::array{5, 0, 3}[i % 3];
        slots[i].ItemCount = i;
    }
    InsertionSortObjects(slots);
    for (int i = 0; i < std::ssize(slots); ++i) {
        // The 3s started at places 2, 5, 8, the 5s at 0, 3, 6 and the empty slots at 1, 4, 7. Slot
        // 28 is the second of the 5s, so it must come from place 3.
        const int formerPlace = std::array{2, 0, 1}[i / 27] + i % 27 * 3;
        ASSERT_EQ(slots[i].ItemCount, formerPlace) << i;
    }
}

TEST(ParseToolTest, ASlotKeepsEveryFieldThroughBytes) {
    // Filled without the field list, so that a field missing from the list comes back changed.
    std::array<std::uint32_t, sizeof(ItemData) / 4> words{};
    // Each word gets its own value, so swapped fields show as well. Read as floats these bits are
    // ordinary numbers just above 2, never NaN, which would not equal itself.
    for (std::uint32_t bits = 0x40000000; auto& word : words) word = ++bits;
    BagItemAttr slot;
    slot.ItemId = 10000;
    slot.onlyKey = "10000_下午 3:04_$123456";
    slot.ItemData = std::make_shared<ItemData>(std::bit_cast<ItemData>(words));
    slot.ItemCount = 2;
    slot.ItemWeight = 7;
    slot.ItemPrice = 90;
    slot.ItemIsLock = true;
    slot.PointShow = {true, false, false, true};

    const auto values = [](const BagItemAttr& s) {
        // Compares the ItemData itself and not the pointer, since reading back creates a new
        // object.
        return std::tuple(s.ItemId, s.onlyKey, *s.ItemData, s.ItemCount, s.ItemWeight, s.ItemPrice,
                          s.ItemIsLock, s.PointShow);
    };
    EXPECT_EQ(values(RoundTrip(slot)), values(slot));

    const BagItemAttr empty = RoundTrip(BagItemAttr());
    // Parts that were never set come back unset, not as default objects.
    EXPECT_FALSE(empty.ItemData);
    EXPECT_FALSE(empty.PointShow);
}

TEST(ParseToolTest, PositionsAndRotationsKeepTheirComponentsThroughBytes) {
    const engine::Vec3 position(1, -2, 3.5f);
    EXPECT_EQ(RoundTrip(SerVector3(position)).Vector_3(), position);
    // The four components differ, so a change in their order would be noticed.
    const glm::quat rotation(1, 2, 3, 4);
    EXPECT_EQ(RoundTrip(SerQuaternion(rotation)).Quaternion_4(), rotation);
}

TEST(ParseToolTest, NoBytesAreNoRecordButTooFewAreAnError) {
    // A null record gives no bytes, and no bytes give no record; two bytes are a broken record and
    // throw.
    EXPECT_THAT(ConvertObjectToByteArray<ItemData>(nullptr), IsEmpty());
    EXPECT_FALSE(DeserializeByteArrayToObject<ItemData>({}));
    EXPECT_THROW(DeserializeByteArrayToObject<ItemData>(Bytes{0, 1}), platform::nrbf::Error);

    // The lowest byte comes first. That is why reading an int from the eight bytes of a long gives
    // its lower half, 7.
    EXPECT_THAT(IntToByteArray(0x01020304), ElementsAre(4, 3, 2, 1));
    EXPECT_EQ(ByteArrayToInt(LongToByteArray(0x500000007)), 7);
    EXPECT_THROW(ByteArrayToDouble(FloatToByteArray(1)), std::invalid_argument);
}

TEST(ParseToolTest, ParsesWholeValuesOnly) {
    EXPECT_EQ(GetInt(" +12 "), 12);
    // Spaces around a number are allowed, but not inside it, and 2147483648 is one above the
    // largest int. GetInt throws on these texts where StringToInt returns 0.
    for (const char* text : {"", "12x", "1 2", "1.5", "+-1", "2147483648"}) {
        EXPECT_THROW(GetInt(text), std::invalid_argument) << text;
        EXPECT_EQ(StringToInt(text), 0) << text;
    }
    EXPECT_THAT(String2BoolArray("True|false"), ElementsAre(true, false));
    EXPECT_THROW(GetBool("1"), std::invalid_argument);
    EXPECT_EQ(GetString("nUlL"), "");
    // Looks at the last character alone, so 17 gives 7; -1 means that it is no digit or that there
    // is none.
    EXPECT_EQ(LastCharacterToNumber("格17"), 7);
    EXPECT_EQ(LastCharacterToNumber("7格"), -1);
    EXPECT_EQ(LastCharacterToNumber(""), -1);
}

TEST(ParseToolTest, ParsesListsVectorsAndColours) {
    // A separator at the end adds one more empty entry.
    EXPECT_THAT(String2StringArray("a||b|"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(String2StringArray("None"), IsEmpty());
    EXPECT_THAT(String2IntArray(""), IsEmpty());
    EXPECT_THAT(String2Vector2Array("1,2|3, -4.5"), ElementsAre(engine::Vec2(1, 2), engine::Vec2(3, -4.5f)));
    // With three components the alpha is 1; a fourth one sets it.
    EXPECT_EQ(SingleData2String(String2Color("0.1,0.2,0")), "0.1,0.2,0,1");
    EXPECT_EQ(String2Color("0,0,0,0.5").a, 0.5f);
    EXPECT_THAT([] { String2Vector3("1,2"); },
                testing::ThrowsMessage<std::invalid_argument>(
                    testing::StartsWith("ParseVector3: Don't convert value to Vector3 value:1,2\n")));
}

TEST(ParseToolTest, NestedListsSurviveABadValueAndPrintBack) {
    const test::LogCapture log;
    // The first separator splits the outer list and the second the inner ones. The empty piece
    // becomes an empty list, and x is logged and read as 0, so 5 keeps its place.
    const auto list = CreateInterleavedArray<int, 2>("1;2||3;x;5", "|;");
    EXPECT_THAT(list, ElementsAre(ElementsAre(1, 2), IsEmpty(), ElementsAre(3, 0, 5)));
    EXPECT_EQ(log.Count(" instance.Length:3 childValue.GetType():int"), 1);

    // The separator passed in joins the inner values, while the outer lists are joined with a bar.
    EXPECT_EQ(ArrayObject2String(&list, ";"), "1;2||3;0;5");
    EXPECT_EQ(ArrayObject2String<int>(nullptr), "null");
    EXPECT_EQ(Array2String(CreateInterleavedArray<bool, 1>("true#false", "#")), "true|false");
    // Array2String takes flat lists and refuses a nested one.
    EXPECT_THROW(Array2String(list), std::invalid_argument);

    // An unsupported type gives no value and a log entry instead of an exception.
    EXPECT_FALSE(String2SingleObject<engine::Color>("1,1,1"));
    EXPECT_EQ(log.Count("不支持的数据类型：Color value:1,1,1"), 1);
}

}  // namespace
}  // namespace game::ParseTool
