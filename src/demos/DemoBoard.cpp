/*
 * Mirrors recent log lines on the screen. Lines are queued under a lock as they arrive, and the
 * next Update joins them into one text. The `changed` flag ties the two together: a new line or a
 * Clear raises it, and Update does nothing until then.
 */
#include "demos/DemoBoard.h"

#include <spdlog/spdlog.h>

#include "demos/DemoFiles.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"

namespace game {

void DemoBoard::Declare(Fields& fields) {
    fields("logText", logText);
    fields("lines", lines);
    fields.Action("Clear", [this] { Clear(); });
}

void DemoBoard::Awake() {
    // Listening starts before the copy, so that the copy's own result is heard too.
    platform::ListenToLog([this](std::string_view line) { Hear(line); });
    DemoFiles::Attempt("copying the samples", [] {
        DemoFiles::CopySamples();
        spdlog::info("The samples are in {}", DemoFiles::Folder().string());
    });
}

// The log must not call a board that is gone, whichever way it went.
DemoBoard::~DemoBoard() {
    platform::ListenToLog({});
}

void DemoBoard::OnDestroy() {
    platform::ListenToLog({});
}

void DemoBoard::Hear(std::string_view line) {
    const std::lock_guard lock(heardLock);
    // With `lines` at 24 the 25th line pushes out the first; a zero or negative setting still
    // keeps one.
    heard.emplace_back(line);
    while (static_cast<int>(heard.size()) > std::max(lines, 1)) heard.pop_front();
    changed = true;
}

void DemoBoard::Update() {
    std::string text;
    {
        // The lock covers the join alone, so a thread that logs need not wait while the text is
        // set.
        const std::lock_guard lock(heardLock);
        if (!changed) return;
        changed = false;
        for (const auto& line : heard) (text += line) += '\n';
    }
    // Drops the newline after the last line; pop_back on an empty string would be undefined.
    if (!text.empty()) text.pop_back();
    logText->SetText(text);
}

void DemoBoard::Clear() {
    const std::lock_guard lock(heardLock);
    heard.clear();
    changed = true;
}

}  // namespace game
