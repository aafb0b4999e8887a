/*
 * Runs a series of small demonstrations on one text file, apart from Method1, which reads a text
 * of the assets. The reading ones fetch the whole file through DemoFiles, some wrapping it in a
 * string stream to show a different way of consuming it, and log the result. The writing ones
 * replace or patch the content. What the later steps find depends on what the earlier ones wrote.
 */
#include "demos/DealText.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <sstream>

#include "demos/DemoFiles.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"

namespace game {

namespace {

constexpr auto FILE = "/TextRead.txt";

// The file is read through the data folder's one way of opening, and the streams work on what it held.
std::istringstream Open() {
    return std::istringstream(DemoFiles::Read(FILE));
}

}  // namespace

void DealText::Declare(Fields& fields) {
    fields("textTxt1", textTxt1);
    fields.Action("Method1", [this] { Method1(); });
    fields.Action("Method2", [this] { Method2(); });
    fields.Action("Method2_1", [this] { Method2_1(); });
    fields.Action("Method3", [this] { Method3(); });
    fields.Action("Method3_1", [this] { Method3_1(); });
    fields.Action("Method4", [this] { Method4(); });
    fields.Action("Method4_1", [this] { Method4_1(); });
    fields.Action("Method5", [this] { Method5(); });
    fields.Action("Method5_1", [this] { Method5_1(); });
    fields.Action("Method6", [this] { Method6(); });
    fields.Action("Method7", [this] { Method7(); });
}

void DealText::Start() {
    // The order matters. Up to Method4_1 the steps read, and so show what the file held before
    // this start; from Method5 on they write. Method6 patches the text that Method5_1 has just
    // written.
    Method1();
    Method2();
    Method2_1();
    Method3();
    Method3_1();
    Method4();
    Method4_1();
    Method5();
    Method5_1();
    Method6();
    Method7();
}

// The text of the assets, which the demonstrations only read.
void DealText::Method1() {
    DemoFiles::Attempt("Method1", [this] {
        std::ifstream file(engine::Assets::Get().Folder() / textTxt1, std::ios::binary);
        std::ostringstream text;
        // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file
        // throws as well.
        if (!file || !(text << file.rdbuf())) throw std::runtime_error("cannot read the text " + textTxt1);
        spdlog::info("{}", text.str());
    });
}

void DealText::Method2() {
    DemoFiles::Attempt("Method2", [] { spdlog::info("{}", DemoFiles::Read(FILE)); });
}

void DealText::Method2_1() {
    DemoFiles::Attempt("Method2_1", [] {
        std::istringstream text(DemoFiles::Read(FILE));
        // Logs a last line without a line break too, and keeps any "\r" at the end of a line.
        for (std::string line; std::getline(text, line);) spdlog::info("{}", line);
    });
}

// Through a file stream, all bytes at once.
void DealText::Method3() {
    DemoFiles::Attempt("Method3", [] {
        std::istringstream file = Open();
        // The position at the end is the size in bytes.
        file.seekg(0, std::ios::end);
        std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
        // Without going back to the start, the read would begin at the end and get nothing.
        file.seekg(0);
        file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        spdlog::info("{}", bytes);
    });
}

// Through a file stream, in pieces.
void DealText::Method3_1() {
    DemoFiles::Attempt("Method3_1", [] {
        std::istringstream file = Open();
        std::string bytes;
        // The last piece is usually short: read then fails, but gcount still tells how many bytes
        // came. For 600 bytes the pieces are 256, 256 and 88, and the next read counts 0 and ends
        // the loop.
        char piece[256];
        while (file.read(piece, sizeof piece) || file.gcount() > 0) bytes.append(piece, file.gcount());
        spdlog::info("{}", bytes);
    });
}

// Through a reader of text, whole.
void DealText::Method4() {
    DemoFiles::Attempt("Method4", [] {
        std::istringstream file = Open();
        std::ostringstream text;
        // Empty content sets the fail bit on the output stream; it is not tested here, and an
        // empty text is logged.
        text << file.rdbuf();
        spdlog::info("{}", text.str());
    });
}

// Through a reader of text, to its end line by line.
void DealText::Method4_1() {
    DemoFiles::Attempt("Method4_1", [] {
        std::istringstream file = Open();
        std::string text;
        for (std::string line; std::getline(file, line);) (text += line) += '\n';
        // Takes off the line break added after the last line. A final break in the file is lost as
        // well: "a\nb\n" and "a\nb" both give "a\nb".
        if (!text.empty()) text.pop_back();
        spdlog::info("{}", text);
    });
}

void DealText::Method5() {
    DemoFiles::Attempt("Method5", [] { DemoFiles::Write(FILE, "测试数据"); });
}

void DealText::Method5_1() {
    DemoFiles::Attempt("Method5_1", [] { DemoFiles::Write(FILE, "测试数据1\n测试数据2\n测试数据3\n"); });
}

// Over the start of the file; the rest of it stays.
void DealText::Method6() {
    DemoFiles::Attempt("Method6", [] {
        // Works in bytes, not characters. In UTF-8 the new text takes 12 bytes, as many as the
        // first four characters that Method5_1 writes, so its first line becomes "测试文档1" and the
        // other two stay.
        std::string content = DemoFiles::Read(FILE);
        const std::string_view text = "测试文档";
        // Shorter content is first padded to the length of the new text, which then covers all the
        // padding.
        if (content.size() < text.size()) content.resize(text.size());
        content.replace(0, text.size(), text);
        DemoFiles::Write(FILE, content);
    });
}

void DealText::Method7() {
    DemoFiles::Attempt("Method7", [] {
        // The file gets a line break that the log line leaves out.
        DemoFiles::Write(FILE, "测试文档\n");
        spdlog::info("{}", "测试文档");
    });
}

}  // namespace game
