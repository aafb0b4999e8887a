// The demonstration scene of --demos: what it writes, and where, and how it takes files that are missing or
// malformed.
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "core/PoolManager.h"
#include "demos/DealCsv.h"
#include "demos/DemoFiles.h"
#include "demos/GameSaveEncryption.h"
#include "engine/scene/Object.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Binary mode keeps line ends as they are in the file, which the CSV checks rely on. A file that
// is missing reads as empty text.
std::string ReadWhole(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class Demos : public testing::Test {
protected:
    Demos() { Play("scene DemoScene\nwait 0.2"); }

    // Runs the script from a string; what it prints is dropped, and a step that fails ends the
    // run.
    void Play(const std::string& script) {
        std::istringstream lines(script);
        std::ostringstream printed;
        playtest::Script(driver, printed).Run(lines, folder.Path());
    }
    std::string File(const std::string& name) const { return ReadWhole(DemoFiles::Folder() / name); }
    std::string Screen() { return driver.Read("DemoBoard.logText"); }

    // Declared before the driver, whose data folder lies inside it: it is there when the driver
    // starts and is removed after the driver has gone.
    test::TempFolder folder;
    playtest::Driver driver{{.dataDir = folder.Path() / "data", .seed = 1, .demos = true},
                            std::chrono::system_clock::from_time_t(1'800'000'000),
                            false};
};

TEST_F(Demos, OpeningRunsTheirStartsOnCopiesInTheDataFolder) {
    EXPECT_EQ(DemoFiles::Folder(), driver.DataFolder() / "Demos");
    EXPECT_EQ(File("TextRead.txt"), "测试文档\n");
    // The shipped text keeps its three lines while the copy in the data folder has been rewritten,
    // so the demos work on copies.
    EXPECT_EQ(ReadWhole(IDLEWILD_ASSETS "/Demos/TextRead.txt"),
              "山中无甲子，\n寒尽不知年。\n这是读写示范用的文本。\n");
    EXPECT_EQ(
        File("jsonInfo.txt"),
        R"({"Person":[{"Name":"User0","Grade":50},{"Name":"User1","Grade":51},{"Name":"User2","Grade":52},)"
        R"({"Name":"User3","Grade":53},{"Name":"User4","Grade":54}]})");

    const std::string cipher = File("mysave.sav");
    // The 12 characters of the greeting are padded to 16 bytes, and deciphering must give back
    // exactly the 12.
    EXPECT_EQ(cipher.size(), 16u);
    EXPECT_THAT(cipher, testing::Not(HasSubstr("Hello")));
    const auto plain = GameSaveEncryption::DecryptGameSaveData(DemoFiles::Path("mysave.sav"));
    EXPECT_EQ(std::string(plain.begin(), plain.end()), "Hello World!");
    // A relative name here means the working directory, where the demo must leave nothing.
    EXPECT_FALSE(fs::exists("mysave.sav"));
    EXPECT_THAT(Screen(), HasSubstr("MySave: Hello World!"));
}

TEST_F(Demos, ButtonsWriteTheirFilesInTheFolder) {
    Play("tap \"SaveCSV\"\ntap \"SaveCSV1\"\ntap \"AlterJson\"\ntap \"Method5_1\"\ntap \"Method6\"");
    // The two buttons write differently: the first ends its lines with a bare line feed, the
    // second with a trailing comma and a carriage return as well.
    EXPECT_EQ(File("Saved/person.csv"), "名字,年龄,性别\n小明,18,男\n");
    EXPECT_EQ(File("Saved/person1.csv"), "名字,年龄,性别,\r\n小明,18,男,\r\n");
    EXPECT_THAT(File("jsonInfo.json"), HasSubstr(R"({"Name":"User2","Grade":58})"));
    EXPECT_EQ(File("TextRead.txt"), "测试文档1\n测试数据2\n测试数据3\n");

    // The order matters, as each button works on the file that the one before it left.
    Play("tap \"CreateXML\"\ntap \"UpdateXML\"\ntap \"AddXMLData\"\ntap \"ReadXml1\"");
    const std::string xml = File("xmlData.xml");
    EXPECT_THAT(xml, HasSubstr(R"(<Person id="5">)"));
    EXPECT_THAT(xml, HasSubstr(R"(<Name name="abc">)"));
    EXPECT_THAT(xml, HasSubstr(R"(<Age age="123">11</Age>)"));
    EXPECT_THAT(Screen(), HasSubstr("沈青禾11"));

    // The pooled object rises from its parent and is parked again at the top.
    Play("tap \"ButtonClick\"\nwait 0.1");
    EXPECT_THAT(Screen(), HasSubstr("here6"));
    Object* launch = Object::Find("Canvas/Demos/List/Content/MyTest/Buttons/Launch");
    ASSERT_TRUE(launch);
    ASSERT_EQ(launch->ChildCount(), 1);
    Object* mover = &launch->Child(0);
    const float start = launch->transform.Position().y;
    EXPECT_GT(mover->transform.Position().y, start);
    // Long enough for the rise to end and the object to leave its parent.
    Play("wait 3.2");
    EXPECT_EQ(launch->ChildCount(), 0);
    EXPECT_FALSE(mover->IsShown());
    // The same address proves that the pool hands out the parked object again and not a new copy.
    EXPECT_EQ(PoolManager::GetObjSync("Prefabs/DemoMover"), mover);
}

TEST_F(Demos, MissingOrMalformedFilesGiveErrorLines) {
    fs::remove(DemoFiles::Path("xmlData.xml"));
    fs::remove(DemoFiles::Path("cfg_titlexlsx.xlsx"));
    // The array is left open, so the file is there but cannot be parsed.
    DemoFiles::Write("jsonInfo.json", "{\"Person\": [");
    // Any of these failing as a callback would end the script.
    Play(
        "tap \"LoadXml\"\ntap \"UpdateXML\"\ntap \"AnalyzeData\"\ntap \"ReadExcelData\"\ntap "
        "\"ReadCSVFile\"");
    const std::string screen = Screen();
    EXPECT_THAT(screen, HasSubstr("[error] LoadXml: "));
    EXPECT_THAT(screen, HasSubstr("[error] AnalyzeData: "));
    EXPECT_THAT(screen, HasSubstr("[error] Excel file not found: "));
    EXPECT_THAT(screen, HasSubstr("[error] Failed to read CSV file: "));
    // Updating a missing file must report it and not create one.
    EXPECT_FALSE(fs::exists(DemoFiles::Path("xmlData.xml")));
}

TEST_F(Demos, NamesWithEitherSlashAreFilesInTheFolderAndNeverOutsideIt) {
    EXPECT_EQ(DemoFiles::Path("\\cfg_magic.csv"), DemoFiles::Folder() / "cfg_magic.csv");
    EXPECT_EQ(DemoFiles::Path("/TextRead.txt"), DemoFiles::Folder() / "TextRead.txt");
    EXPECT_EQ(DemoFiles::Path("Saved\\person.csv"), DemoFiles::Folder() / "Saved" / "person.csv");
    // The second name goes down one level and up two, so it ends above the folder although it
    // starts inside. The empty name stands for no file at all.
    for (const char* outside : {"..\\ProductConfig.json", "/a/../../b", ""}) {
        SCOPED_TRACE(outside);
        EXPECT_THROW(DemoFiles::Path(outside), std::runtime_error);
    }

    // The names expected below match only if the table's bytes are converted from GB2312.
    const auto table = DealCsv::OpenCSVSpecile(DemoFiles::Path("\\cfg_magic.csv"), "GB2312");
    EXPECT_THAT(table.columns, ElementsAre("id", "名称", "等级", "说明"));
    // Has to be an ASSERT, since the lines after it index into the rows.
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_THAT(table.rows[0], ElementsAre("1", "烈火剑法", "3", "对单体造成火焰伤害"));
    EXPECT_EQ(table.rows[2][1], "回春术");
}

}  // namespace
}  // namespace game
