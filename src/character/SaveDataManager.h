// Holds the one live save record. The login screen puts it here before play starts.
#pragma once

#include <memory>

#include "character/SaveData.h"
#include "core/BaseSingleton.h"

namespace game {

class SaveDataManager : public BaseSingleton<SaveDataManager> {
public:
    // A part of the live record, for a manager to hold. It keeps the whole record alive.
    template <class Part>
    static std::shared_ptr<Part> Share(Part SaveData::*part) {
        const auto& record = Instance().saveData;
        return {record, &(*record.*part)};
    }

    // Until then it has level 0, and so is never written.
    std::shared_ptr<SaveData> saveData = std::make_shared<SaveData>();
};

}  // namespace game
