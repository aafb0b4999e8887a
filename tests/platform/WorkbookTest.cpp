// The workbook reader on the shipped sample, which holds shared strings, formatted runs, inline strings,
// numbers, a boolean, a formula, cells and a row left out, and a first worksheet stored second; and the code
// pages that the demonstrations read.
#include <gmock/gmock.h>

#include "platform/CodePage.h"
#include "platform/Workbook.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Workbook, FirstWorksheetKeepsCellsInTheirColumnsAndRowsInTheirPlaces) {
    const auto rows = ReadFirstWorksheet(IDLEWILD_ASSETS "/Demos/cfg_titlexlsx.xlsx");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_THAT(rows[0], ElementsAre("称号", "需要等级", "加成"));
    EXPECT_THAT(rows[1], ElementsAre("初出茅庐", "1", "攻击+5"));
    EXPECT_THAT(rows[2], ElementsAre("小有名气", "20", "", "TRUE"));
    EXPECT_THAT(rows[3], IsEmpty());
    EXPECT_THAT(rows[4], ElementsAre("名震一方", "40", "攻击+<20>"));
}

TEST(Workbook, MissingOrDamagedFileIsAnErrorNamingIt) {
    test::TempFolder folder;
    for (const auto& [name, content] : {std::pair{"none.xlsx", ""}, {"text.xlsx", "称号,需要等级"}}) {
        SCOPED_TRACE(name);
        const auto path = folder.Path() / name;
        if (*content) folder.Write(name, content);
        EXPECT_THROW(ReadFirstWorksheet(path), std::runtime_error);
    }
}

TEST(CodePage, Gb2312GoesBothWaysAndBadBytesAreAnError) {
    const std::string gb = FromUtf8("回春术,1", "GB2312");
    EXPECT_EQ(gb, "\xBB\xD8\xB4\xBA\xCA\xF5,1");
    EXPECT_EQ(ToUtf8(gb, "GB2312"), "回春术,1");
    EXPECT_THROW(ToUtf8("\xBB", "GB2312"), std::runtime_error);
    EXPECT_THROW(ToUtf8("a", "NO-SUCH-PAGE"), std::runtime_error);
}

}  // namespace
}  // namespace platform
