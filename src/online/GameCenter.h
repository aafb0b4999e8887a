// Starts play on the live save record.
#pragma once

#include "core/BaseSingleton.h"

namespace game {

class GameCenter : public BaseSingleton<GameCenter> {
public:
    // Loads the tables and binds every manager, so that all values are derived before any view starts.
    void IniteManagers();
};

}  // namespace game
