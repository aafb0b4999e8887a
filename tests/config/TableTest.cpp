/*
 * Feeds short CSV texts to the table classes and checks the rows that come back or the error they
 * raise. Parsing turns the building of a table into a callable, and FailsWith runs such a callable
 * and matches part of its message, so one list can hold many broken tables. The last test goes
 * through CsvDataMgr and files in a temporary folder instead, where the rules on missing columns
 * are stricter.
 */
#include <gmock/gmock.h>

#include <functional>

#include "config/Csv.h"
#include "config/CsvDataMgr.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Matches a callable that throws a TableError whose text contains the given part; another
// exception type does not match.
auto FailsWith(const std::string& text) {
    return ThrowsMessage<TableError>(HasSubstr(text));
}

template <class T>
std::function<void()> Parsing(std::string csv) {
    // The text is captured by copy because the callable runs after Parsing has returned. The
    // braces matter: T(csv); would declare a variable named csv instead of building a table from
    // it.
    return [csv] { T{csv}; };
}

TEST(Csv, ReadsQuotesByteOrderMarkAndBothLineEnds) {
    const auto records = ReadCsv("\xEF\xBB\xBFid,text\r\n1,\"a,\"\"b\"\"\nc\"\n\n2,", "T.csv");
    ASSERT_EQ(records.size(), 3U);
    EXPECT_THAT(records[0].fields, ElementsAre("id", "text"));
    EXPECT_THAT(records[1].fields, ElementsAre("1", "a,\"b\"\nc"));
    EXPECT_THAT(records[2].fields, ElementsAre("2", ""));
    EXPECT_EQ(records[2].line, 5);
}

TEST(Table, SortsRowsAndFindsThemByKey) {
    // The key column comes second and the rows are out of order, so columns must be found by name
    // and rows sorted before a lookup.
    const BuffTable table("name,ID\nc,30\na,10\nb,20\n");
    for (const int key : {10, 20, 30}) EXPECT_EQ(table.Require(key).ID, key);
    // One key below, one between and one above the stored keys. GetBuffConfig answers these with
    // null, while Require throws.
    for (const int key : {9, 15, 31}) EXPECT_EQ(table.GetBuffConfig(key), nullptr);
    EXPECT_THAT([&] { table.Require(15); }, FailsWith("BuffTable.csv, row 15, column ID"));

    // The list starts with one entry to show that rows are appended to it in key order, not put in
    // place of what it held.
    std::vector<const BuffConfig*> list{nullptr};
    EXPECT_EQ(table.GetBuffConfigItems(list), 3);
    EXPECT_THAT(list, ElementsAre(nullptr, table.Find(10), table.Find(20), table.Find(30)));
}

TEST(Table, ErrorsNameFileRowAndColumn) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {Parsing<BuffTable>(""), "BuffTable.csv, first line: column ID is missing"},
        {Parsing<BuffTable>("ID,colour\n"), "column colour is unknown"},
        {Parsing<BuffTable>("ID,name\n1,\"a\n"), "BuffTable.csv, line 2: a quote is never closed"},
        {Parsing<BuffTable>("ID,name\n1,\"a\"b\n"), "line 2: text follows a closing quote"},
        {Parsing<BuffTable>("ID,name\n1\n"), "BuffTable.csv:2, row 1, column name"},
        {Parsing<BuffTable>("ID,name\n,a\n"), "the key is empty"},
        {Parsing<BuffTable>("ID\n1\n1\n"), "BuffTable.csv:3, row 1, column ID: the key occurs twice"},
        {Parsing<MonsterTable>("IDX,Lvl\n7,1.5\n"), "MonsterTable.csv:2, row 7, column Lvl: \"1.5\""},
        {Parsing<MonsterTable>("IDX,drop\n7,1#2#3|4#5\n"), "row 7, column drop: \"4#5\""},
        {Parsing<MonsterTable>("IDX,attribute\n7,10#1e20\n"), "row 7, column attribute"},
        {Parsing<EquipTable>("id,attr\n7,x#1\n"), "row 7, column attr"},
        {Parsing<EquipTable>("id,condition\n7,3#101\n"), "row 7, column condition"},
        {Parsing<EquipTable>("id,useType,useParam\n7,1004,2#50\n"), "row 7, column useParam"},
        {Parsing<PremiumTable>("id,luck\n7,3\n"), "row 7, column luck"},
        {Parsing<StoreTable>("Type,Goods,Quantity,Pricetype,Price\n1,10|11,1|1,1|1,5\n"),
         "row 1, column Price:"},
    };
    for (const auto& [parse, message] : cases) EXPECT_THAT(parse, FailsWith(message));
}

TEST(Table, FighterValuesAreCutAndItemValuesAreLenient) {
    using enum AttributeCode;
    // Fractions are dropped, not rounded: 0.5 becomes 0 and 1.9 becomes 1.
    const MonsterTable monsters("IDX,attribute\n1,904#0.5|600#1.9\n");
    EXPECT_THAT(monsters.Require(1).attribute,
                ElementsAre(Attribute{CriticalHit, 0}, Attribute{AttackSpeed, 1}));

    // None of these entries stops the table from loading. A fractional value becomes 0, a code
    // without a value loses its code too, and a third part keeps code and value but clears
    // wellFormed. The range 5~9 is kept for code 1300, while 2~4 under code 101 leaves just a 0.
    const EquipTable items("id,attr\n1,600#1.5|500|101#2~4|1300#5~9|700#3#9\n");
    EXPECT_THAT(items.Require(1).attr,
                ElementsAre(ItemAttribute{AttackSpeed, 0}, ItemAttribute{.wellFormed = false},
                            ItemAttribute{MaxATK, 0}, ItemAttribute{ItemLifeSteal, 0, IntRange{5, 9}},
                            ItemAttribute{.code = Accurate, .value = 3, .wellFormed = false}));
}

TEST(Table, SkillColumnsAreReadByLevel) {
    // Lists are indexed by level from 1, so 4|6 gives 6 at level 2. An empty entry reads as 0, the
    // passive list has its attribute code before the first value, and the first part of buff is
    // dropped unread, which is why x is accepted there.
    const MagicTable table(
        "magicID,mana,efficiency,pasiveAdditionValue,buff,offset\n202,4|6,|0.5,700#2|5,x|3|6|80,0|-1.5\n");
    const MagicConfig& skill = table.Require(202);
    EXPECT_EQ(skill.mana.At(2), 6);
    EXPECT_THAT(skill.efficiency.values, ElementsAre(0, 0.5));
    EXPECT_EQ(skill.pasiveAdditionValue->bonus.At(2), 5);
    EXPECT_THAT(*skill.buff, testing::FieldsAre(3, 6, 80));
    EXPECT_EQ(skill.offset.y, -1.5);
    // A level list remembers the place it was read from, so a bad level met long after loading
    // still names file, line, row and column. This holds for rate1 too, which the header does not
    // have.
    EXPECT_THAT([&] { skill.mana.At(3); }, FailsWith("MagicTable.csv:2, row 202, column mana"));
    EXPECT_THAT([&] { skill.mana.At(0); }, FailsWith("no value for level 0"));
    EXPECT_THAT([&] { skill.rate1.At(1); }, FailsWith("row 202, column rate1"));
}

TEST(Table, StoreRowsShareTabsAndKeepTheirOrder) {
    // Type may repeat here, unlike the keys above. Rows are sorted by Type and keep their file
    // order within it, so goods 12|10 come before 3, and 9 goes last.
    const StoreTable table(
        "Type,Goods,Quantity,Pricetype,Price\n2,9,1,1,1\n1,12|10,5|1,1|50,30|2\n1,3,1,1,1\n");
    ASSERT_EQ(table.Rows().size(), 3U);
    // An offer takes the entries at the same place in the four lists: 12, 5, 1 and 30 make the
    // first.
    EXPECT_THAT(table.Rows()[0].Offers(), ElementsAre(StoreOffer{12, 5, 1, 30}, StoreOffer{10, 1, 50, 2}));
    EXPECT_THAT(table.Rows()[1].Goods, ElementsAre(3));
}

TEST(Table, RowTextListsEveryColumn) {
    // A column that the header leaves out is still printed, with its default, here -1 for bossId.
    EXPECT_EQ(MongenTable("id,closeCombatList,closeCombatNumber\n1,7#8,1#60|2#40\n").Require(1).ToString(),
              "[MongenConfig]{id:1, closeCombatList:7#8, closeCombatNumber:1#60|2#40, bossId:-1}");
    EXPECT_THAT(EquipTable("id,attr,condition\n1,10#5|1300#2~4,3#101#9|4#2\n").Require(1).ToString(),
                HasSubstr("attr:10#5|1300#2~4, condition:3#101#9|4#2,"));
}

TEST(CsvDataMgr, InitDemandsWholeFiles) {
    const test::TempFolder folder;
    const auto init = [&] { CsvDataMgr::Init(folder.Path()); };
    CsvDataMgr::Unload();
    EXPECT_THAT(init, FailsWith("Tables/MonsterTable.csv: the table cannot be opened"));
    // The file now opens but lacks a column. Init refuses that, although MonsterTable built from
    // text, as above, accepts a header with few columns.
    folder.Write("Tables/MonsterTable.csv", "IDX,Name\n1,a\n");
    EXPECT_THAT(init, FailsWith("MonsterTable.csv, first line: column type is missing"));
}

}  // namespace
}  // namespace game
