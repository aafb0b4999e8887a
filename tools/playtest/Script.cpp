/*
 * Plays a session from text, one verb with its arguments to a line. Run reads the lines, and
 * RunLine cuts each one up with Arguments and hands the work to the Driver, a Monkey or a WayBack.
 * An include calls Run again on the same object, so the last shot and the depth carry over between
 * files.
 */
#include "playtest/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

#include "playtest/Driver.h"
#include "playtest/Monkey.h"
#include "playtest/WayBack.h"

namespace playtest {

namespace {

constexpr int DEEPEST_INCLUDE = 16;
constexpr std::string_view BLANKS = " \t\r";

// What follows the verb, taken from the left.
class Arguments {
public:
    // For a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves nothing.
    explicit Arguments(std::string_view line) : rest(line.substr(0, line.find_last_not_of(BLANKS) + 1)) {
        Skip(0);
    }

    bool IsEmpty() const { return rest.empty(); }
    std::string_view Rest() { return std::exchange(rest, {}); }

    // A caption keeps its quotes, and may hold spaces.
    std::string_view Word() {
        if (rest.empty()) throw std::runtime_error("the line needs more words");
        // The search for a blank starts at the closing quote: in "Start game" now, that quote is
        // at 11 and the blank at 12, so the word is the first 12 characters. Without a closing
        // quote the word takes the whole rest.
        const auto from = rest.starts_with('"') ? rest.find('"', 1) : 0;
        const std::string_view word = rest.substr(0, rest.find_first_of(BLANKS, from));
        Skip(word.size());
        return word;
    }

    std::string_view LastWord() {
        const std::string_view word = Word();
        if (!rest.empty()) throw std::runtime_error("the line has too many words");
        return word;
    }

private:
    void Skip(std::size_t count) {
        // When only blanks are left the search gives npos, which min turns into the full length.
        rest.remove_prefix(std::min(rest.find_first_not_of(BLANKS, count), rest.size()));
    }

    std::string_view rest;
};

template <class Number>
Number Parse(std::string_view word) {
    Number number{};
    const char* end = word.data() + word.size();
    const auto parsed = std::from_chars(word.data(), end, number);
    // from_chars stops at the first character it cannot use, so 12x is caught by the end pointer.
    // It also accepts inf, nan and -0, which the last two tests refuse.
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number) || std::signbit(number)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number from 0 up", word));
    }
    return number;
}

}  // namespace

void Script::Run(const std::filesystem::path& file) {
    std::ifstream lines(file);
    // On Linux a directory can be opened as a stream and only reading it fails, so without the
    // second test it would pass as an empty script.
    if (!lines || std::filesystem::is_directory(file))
        throw std::runtime_error("cannot read " + file.string());
    Run(lines, file);
}

void Script::Run(std::istream& lines, const std::filesystem::path& name) {
    // Loops are not traced; nesting deeper than the limit is taken for one.
    if (++depth > DEEPEST_INCLUDE) throw std::runtime_error("the script includes itself");
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            RunLine(line, name.parent_path());
            // Drawing a shot runs callbacks without a Step, so their failures are collected here,
            // while the line to blame is known.
            driver.ThrowIfCallbackFailed();
        } catch (const std::exception& failure) {
            // GameHasQuit is no std::exception, so it passes this handler and leaves the script
            // without a line number.
            throw LineFailure(
                fmt::format("{}, line {}: {}: {}", name.string(), number, line, failure.what()));
        }
    }
    --depth;
}

void Script::RunLine(std::string_view line, const std::filesystem::path& folder) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return;
    const std::string_view verb = arguments.Word();
    if (verb.starts_with('#')) return;
    if (verb == "scene") return driver.AwaitScene(arguments.LastWord());
    if (verb == "wait") return driver.Wait(Parse<double>(arguments.LastWord()));
    if (verb == "tap") return driver.Tap(arguments.LastWord());
    if (verb == "hidden") return driver.ExpectHidden(arguments.LastWord());
    if (verb == "walk") return driver.Walk(arguments.LastWord());
    if (verb == "shot") {
        lastShotFile = arguments.Rest();
        lastShot = Driver::Shot(lastShotFile);
        return;
    }
    if (verb == "same") {
        const std::string_view file = arguments.Word();
        // The comparison uses the picture kept in memory, not the file, so only the latest shot
        // can be named.
        if (file != lastShotFile) throw std::runtime_error(fmt::format("the last shot was not {}", file));
        return Driver::ExpectSame(lastShot, arguments.LastWord());
    }
    // The path is taken from the folder of the including script, whereas a shot's path is used as
    // written.
    if (verb == "include") return Run(folder / arguments.Rest());
    if (verb == "back") {
        if (!arguments.IsEmpty()) throw std::runtime_error("the line has too many words");
        return WayBack(driver).Find();
    }
    // The text may be left out: expect then only waits for the target to be shown, as an empty
    // text is found in anything.
    if (verb == "type" || verb == "expect") {
        const std::string_view target = arguments.Word();
        return verb == "type" ? driver.Type(target, arguments.Rest())
                              : driver.Expect(target, arguments.Rest());
    }
    if (verb == "monkey") {
        Monkey monkey(driver, Parse<std::uint64_t>(arguments.Word()));
        return monkey.Play(Parse<double>(arguments.LastWord()));
    }
    if (verb != "print") throw std::runtime_error("unknown verb");
    std::string text = driver.Read(arguments.LastWord());
    // Keeps each print to one line of output, even when the text read has several.
    std::ranges::replace(text, '\n', ' ');
    output << text << std::endl;
}

}  // namespace playtest
