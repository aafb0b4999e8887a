// The programs as they are run from a shell.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "app/Options.h"
#include "platform/DataFolderLock.h"
#include "support/TempFolder.h"

namespace {

using testing::HasSubstr;

// Runs the built executables through a shell and judges them by exit code, printed text and the
// files they leave behind. Commands work inside a temporary folder, where the fixture's runner
// sends standard output to "out" and standard error to "err". The next run overwrites both, so a
// test reads them before it runs anything else. One test calls the program wrapper inside the test
// process instead, with file descriptor 2 redirected by hand.
class Program : public testing::Test {
protected:
    // $BIN is the build folder. Returns the exit code. Standard error is no terminal, as for a game started
    // from a desktop, but there is no display for a box.
    int Run(const std::string& command) {
        // The link leads to the running test binary, so the programs are looked for beside it,
        // whatever the current directory is.
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // The parentheses make the redirection cover the whole command, including lists and loops,
        // and keep its `exit` inside the subshell. XDG_DATA_HOME puts the data of a start without
        // --data-dir in the temporary folder, under idlewild.
        const std::string line = "cd '" + folder.Path().string() + "' && BIN='" + programs.string() +
                                 "' && unset DISPLAY WAYLAND_DISPLAY && export XDG_DATA_HOME=$PWD && (" +
                                 command + ") >out 2>err";
        const int status = std::system(line.c_str());
        // std::system gives a wait status, not an exit code. A shell ended by a signal yields -1,
        // which no expectation here accepts.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    test::TempFolder folder;
};

TEST_F(Program, RefusesToStartWithOneClearLine) {
    folder.Write("broken.json", "{");
    folder.Write("short-key.json", R"({"SaveKey": "short"})");
    folder.Write("no-fonts.conf", "<fontconfig><cachedir>cache</cachedir></fontconfig>");
    // Held until the test ends, so that the start with --data-dir taken meets a folder already in
    // use.
    const platform::DataFolderLock otherCopy(folder.Path() / "taken");
    // Each command is paired with a text that its refusal must contain, so a refusal for another
    // reason fails the case.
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
        // The exact code is left open here: a bad option gives 2 and a failing run gives 1.
        EXPECT_GT(Run(command), 0);
        EXPECT_THAT(folder.Read("err"), HasSubstr(reason));
        // One newline means a finished line and nothing beside it.
        EXPECT_EQ(std::ranges::count(folder.Read("err"), '\n'), 1) << folder.Read("err");
    }
}

// A named pipe with nobody at its other end once held the game in its first open, or at 开始游戏. Each
// start is cut off after 30 s, so that a wait fails the case instead of the whole run.
TEST_F(Program, APipeInTheDataFolderIsRefusedLikeADamagedFileAndNeverWaitedFor) {
    struct Case {
        const char* file;
        int exitCode;
        // Where the pipe is after the start.
        const char* pipeIn;
    };
    // A pipe in place of the lock or the log refuses the start and stays. One in place of the save
    // or the preferences is moved to the backups, the key's and the salt's disappear, and the
    // accounts' stays while the game runs without it.
    const Case cases[] = {
        {".lock", 1, ".lock"},
        {"Logs/idlewild.log", 1, "Logs/idlewild.log"},
        {"Saves/LocalSave/PlayerData.save", 0, "Backups"},
        {"Preferences.json", 0, "Backups"},
        {"Service/Key.xml", 0, nullptr},
        {"Service/Salt.txt", 0, nullptr},
        {"Service/Accounts.db", 0, "Service/Accounts.db"},
    };
    folder.Write("enter", "include " IDLEWILD_ASSETS "/../tests/play/steps/enter.play\n");
    for (const auto& [file, exitCode, pipeIn] : cases) {
        SCOPED_TRACE(file);
        const std::filesystem::path pipe = folder.Path() / "data" / file;
        // A pipe left over from the case before would be counted again below.
        std::filesystem::remove_all(folder.Path() / "data");
        std::filesystem::create_directories(pipe.parent_path());
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        // When the time runs out, timeout itself ends with 137, which matches neither expected
        // code.
        EXPECT_EQ(Run(R"(timeout -s KILL 30 "$BIN/idlewild-playtest" --data-dir data enter)"), exitCode)
            << folder.Read("err");
        if (exitCode != 0) {
            EXPECT_THAT(folder.Read("err"), HasSubstr(pipe.string() + ": it is a named pipe"));
            EXPECT_EQ(std::ranges::count(folder.Read("err"), '\n'), 1) << folder.Read("err");
        }
        // The file in the pipe's place, if any, is a regular one that the game made.
        const auto status = std::filesystem::symlink_status(pipe);
        // symlink_status looks at the entry without opening it, so the test cannot get stuck on
        // the pipe either. A pipe still in its old place passes only if the case names that very
        // place.
        EXPECT_TRUE(!exists(status) || is_regular_file(status) || pipeIn == std::string_view(file));
        std::size_t pipes = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path() / "data")) {
            if (entry.is_fifo()) {
                ++pipes;
                // No path contains the substitute text, so any pipe found fails a case that
                // expects none.
                EXPECT_THAT(entry.path().string(), HasSubstr(pipeIn ? pipeIn : "no pipe is left"));
            }
        }
        EXPECT_EQ(pipes, pipeIn ? 1 : 0);
    }
}

// A start that waits, for the service's key or for anything else, must still hear the system's request to
// end. The key's pipe once held the game for good, and the request went unheard.
TEST_F(Program, TheGameEndsWithinASecondOfATerminationAtAnyMomentOfItsStart) {
    // The delays put the request at different moments of the start, while the key's pipe has no
    // writer.
    for (const char* delay : {"0.2", "0.8", "2.5"}) {
        SCOPED_TRACE(delay);
        // The delay is spliced in as the argument of sleep. kill -0 sends no signal and only asks
        // whether the process still exists; ten rounds of 0.1 s make up the second. A game still
        // alive after them is killed and reported as 9.
        const int outcome = Run(std::string(
                                    R"(rm -rf data && mkdir -p data/Service && mkfifo data/Service/Key.xml
            SDL_VIDEODRIVER=dummy "$BIN/idlewild" --data-dir data & game=$!
            sleep )") + delay + R"(; kill -TERM $game
            for tenth in 1 2 3 4 5 6 7 8 9 10; do
                sleep 0.1; kill -0 $game 2>/dev/null || exit 0
            done
            kill -KILL $game; wait $game; exit 9)");
        EXPECT_EQ(outcome, 0) << folder.Read("err");
    }
}

TEST_F(Program, ARefusalIsShownToAPlayerWhoseStandardErrorIsNoTerminal) {
    std::vector<std::string> shown;
    // The run function throws, so a start with good arguments also ends in a refusal. The callback
    // collects the texts instead of opening a box.
    const app::Program program{
        .name = "game",
        .run = [](const app::Options&) -> int { throw std::runtime_error("the data folder is in use"); },
        .showRefusal = [&](const std::string& refusal) { shown.push_back(refusal); }};
    const auto main = [&](std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "game");
        return program.Main(static_cast<int>(arguments.size()), arguments.data());
    };
    // Keeps the real standard error for restoring. Descriptor 2 then leads to a regular file, so
    // the case holds even when the tests run in a terminal.
    const int terminal = dup(STDERR_FILENO);
    const int file = open((folder.Path() / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    // A braced list is evaluated from left to right, so shown[0] belongs to the bad option and
    // shown[1] to the run that threw.
    const int codes[] = {main({"--frobnicate"}), main({}), main({"--version"})};
    dup2(terminal, STDERR_FILENO);
    close(file);
    close(terminal);

    EXPECT_THAT(codes, testing::ElementsAre(2, 1, 0));
    EXPECT_THAT(shown, testing::ElementsAre(HasSubstr("--frobnicate"), "game: the data folder is in use"));
    // The box comes in addition to the printed line, not in its place.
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
    // This script loads a saved character, so it needs the save that the script "first" leaves by
    // waiting past the 30 s autosave.
    folder.Write(
        "script",
        "scene LoginScene\ntap LoadGameUI.StartGameButton\ntap LoadGameUI.loadButton\nscene LoadingScene\n"
        "print LoadingTips.TextTips\nscene MenuScene\nmonkey 5 10\nwait 21\nshot end.png\n");
    folder.Write("first", "include " IDLEWILD_ASSETS "/../tests/play/steps/enter.play\nwait 31\n");
    const auto play = [&] {
        // The data is removed once for both starts, since the second builds on the first. A bare
        // exit passes on the status of the start that failed.
        EXPECT_EQ(Run(R"(rm -rf idlewild && for start in first script; do
                           "$BIN/idlewild-playtest" --dev --seed 3 --now 1800000000 $start || exit; done)"),
                  0)
            << folder.Read("err");
        return folder.Read("out") + folder.Read("end.png") +
               folder.Read("idlewild/Saves/LocalSave/PlayerData.save");
    };
    // Compared inside EXPECT_TRUE so that a difference does not print a whole picture and save
    // file.
    EXPECT_TRUE(play() == play());
}

}  // namespace
