// Starts play on the live save record, keeps it saved, and ends it. It also passes premium currency between
// the bag, the store and the game server.
#pragma once

#include <string>

#include "core/BaseSingleton.h"

namespace game {

class GameCenter : public BaseSingleton<GameCenter> {
public:
    // Loads the tables and binds every manager, so that all values are derived before any view starts. Then
    // it sets the game clock, brings in the countdowns that a clock moved back left too long, starts the
    // autosave and asks for the premium balance.
    void IniteManagers();
    // Quits once the save is written, and at once when there is no character to save. When the save
    // fails, the confirm panel asks whether to quit all the same, if it may ask; without a panel it quits.
    void SaveAndQuit(bool mayAsk = true);
    // Without the loading bar.
    static void ChangeScene(std::string sceneName);

    // Premium currency found as loot.
    static bool AddGoldCoin(int amount);
    // The server decides whether the balance allows it.
    void ReduceGoldCoin(int amount);

    static int GetGoldCoinAmount();
    static void SetMoveSpeed(float speed);

private:
    Routine TimeComputeForSave();

    RoutineHandle autosave;
};

}  // namespace game
