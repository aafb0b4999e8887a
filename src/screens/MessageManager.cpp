/*
 * Stamps messages with the device's local time and passes them to the view, or holds them until
 * one registers; dialog messages are dropped without a view.
 */
#include "screens/MessageManager.h"

#include <fmt/core.h>

#include "core/TimeTools.h"
#include "screens/MessageUI.h"

namespace game {

void MessageManager::Add(std::string_view message) {
    std::string line =
        fmt::format("[{}] {}", TimeTools::GetLocalFormattedTime(TimeTools::DeviceLocalTime()), message);
    if (messageUI) return messageUI->AddMessage(std::move(line));
    earlyLines.push_back(std::move(line));
    // The oldest line goes first, so no more than MOST_ROWS are held.
    if (earlyLines.size() > MessageUI::MOST_ROWS) earlyLines.pop_front();
}

void MessageManager::DialogMessage(std::string_view message) {
    if (messageUI) messageUI->AddDialogMessage(message);
}

void MessageManager::DialogMessage(std::string_view message, Button& originalButton) {
    if (messageUI) messageUI->AddDialogMessage(message, &originalButton);
}

void MessageManager::Register(MessageUI& view) {
    messageUI = &view;
    // The exchange empties the list, so a view registered later does not get the same lines again.
    for (std::string& line : std::exchange(earlyLines, {})) view.AddMessage(std::move(line));
}

}  // namespace game
