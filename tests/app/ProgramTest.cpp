// The programs as they are run from a shell.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "app/Options.h"
#include "platform/DataFolderLock.h"
#include "support/TempFolder.h"

namespace {

using testing::HasSubstr;

class Program : public testing::Test {
protected:
    // $BIN is the build folder. Returns the exit code. Standard error is no terminal, as for a game started
    // from a desktop, but there is no display for a box.
    int Run(const std::string& command) {
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const std::string line = "cd '" + folder.Path().string() + "' && BIN='" + programs.string() +
                                 "' && unset DISPLAY WAYLAND_DISPLAY && export XDG_DATA_HOME=$PWD && (" +
                                 command + ") >out 2>err";
        const int status = std::system(line.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    test::TempFolder folder;
};

TEST_F(Program, RefusesToStartWithOneClearLine) {
    folder.Write("broken.json", "{");
    folder.Write("short-key.json", R"({"SaveKey": "short"})");
    folder.Write("no-fonts.conf", "<fontconfig><cachedir>cache</cachedir></fontconfig>");
    const platform::DataFolderLock otherCopy(folder.Path() / "taken");
    const std::pair<const char*, const char*> cases[] = {
        {R"("$BIN/idlewild" --frobnicate)", "--frobnicate"},
        {R"("$BIN/idlewild" --seed many)", "--seed"},
        {R"("$BIN/idlewild" --config broken.json)", "broken.json"},
        {R"("$BIN/idlewild" --config absent.json)", "absent.json"},
        {R"("$BIN/idlewild" --config short-key.json)", "SaveKey"},
        {R"("$BIN/idlewild" --data-dir taken)", "taken"},
        {R"(FONTCONFIG_FILE=$PWD/no-fonts.conf "$BIN/idlewild")", "font"},
        {R"(mkdir -p a/b && cp "$BIN/idlewild" a/b && a/b/idlewild)", "asset folder"},
        {R"("$BIN/idlewild-playtest" absent.play)", "absent.play"},
    };
    for (const auto& [command, reason] : cases) {
        SCOPED_TRACE(command);
        EXPECT_GT(Run(command), 0);
        EXPECT_THAT(folder.Read("err"), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(folder.Read("err"), '\n'), 1) << folder.Read("err");
    }
}

TEST_F(Program, ARefusalIsShownToAPlayerWhoseStandardErrorIsNoTerminal) {
    std::vector<std::string> shown;
    const app::Program program{
        .name = "game",
        .run = [](const app::Options&) -> int { throw std::runtime_error("the data folder is in use"); },
        .showRefusal = [&](const std::string& refusal) { shown.push_back(refusal); }};
    const auto main = [&](std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "game");
        return program.Main(static_cast<int>(arguments.size()), arguments.data());
    };
    const int terminal = dup(STDERR_FILENO);
    const int file = open((folder.Path() / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    const int codes[] = {main({"--frobnicate"}), main({}), main({"--version"})};
    dup2(terminal, STDERR_FILENO);
    close(file);
    close(terminal);

    EXPECT_THAT(codes, testing::ElementsAre(2, 1, 0));
    EXPECT_THAT(shown, testing::ElementsAre(HasSubstr("--frobnicate"), "game: the data folder is in use"));
    EXPECT_EQ(folder.Read("err"), shown[0] + "\n" + shown[1] + "\n");
}

TEST_F(Program, PlaytestPrintsOnlyWhatIsAskedAndReportsTheFailedLine) {
    folder.Write(
        "script",
        "scene LoginScene\nprint LoadGameUI.launchGame\n\ntap \"没有\"\nprint LoadGameUI.launchGame\n");
    EXPECT_EQ(Run(R"("$BIN/idlewild-playtest" - <script)"), 1);
    EXPECT_EQ(folder.Read("out"), "进入游戏\n");
    const auto picture = folder.Path() / "idlewild" / "playtest-failure.png";
    EXPECT_THAT(folder.Read("err"), AllOf(HasSubstr("line 4"), HasSubstr(picture.string())));
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST_F(Program, TheSameSeedAndScriptGiveTheSameGame) {
    folder.Write(
        "script",
        "scene LoginScene\ntap LoadGameUI.StartGameButton\ntap LoadGameUI.loadButton\nscene LoadingScene\n"
        "print LoadingTips.TextTips\nscene MenuScene\nmonkey 5 10\nwait 21\nshot end.png\n");
    folder.Write("first", "include " IDLEWILD_ASSETS "/../tests/play/steps/enter.play\nwait 31\n");
    const auto play = [&] {
        EXPECT_EQ(Run(R"(rm -rf idlewild && for start in first script; do
                           "$BIN/idlewild-playtest" --dev --seed 3 --now 1800000000 $start || exit; done)"),
                  0)
            << folder.Read("err");
        return folder.Read("out") + folder.Read("end.png") +
               folder.Read("idlewild/Saves/LocalSave/PlayerData.save");
    };
    EXPECT_TRUE(play() == play());
}

}  // namespace
