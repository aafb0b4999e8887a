// Plays a new character through the shipped content with a player's hands only: it reads what the screen
// shows (level, bag, the fight's bars, markers and their countdowns) and acts by taps through `Hands`. It
// fights at the strongest spawn point within reach, wears what is better, reads skill books, sells the rest,
// buys potions for the assistant, catches and fields a pet, challenges the bosses as it outgrows them, beats
// the gatekeeper, passes the gate, and goes on to level 60 and the last boss. The timeline says when.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bot/Hands.h"
#include "bot/Judgement.h"
#include "bot/Outfitter.h"
#include "bot/Timeline.h"

namespace bot {

struct Goal {
    bool toTheEnd = false;  // else the gate
    double limit = 0;       // seconds of game time allowed for the goal
    double stall = 0;       // seconds allowed without a step forward
    bool verbose = false;   // each fight's end on standard error
};

class Bot {
public:
    Bot(playtest::Driver& driver, Timeline& timeline, Goal goal);

    // True when the goal was reached in time. Ends with how long the character went at most without a
    // better item and without a new place.
    bool Play();

private:
    bool PlayOn();
    enum class Outcome { Left, Won, Died, Refused };

    // One decision and what it leads to.
    void Turn();
    Outcome FightAt(const Point& point, double longest);
    void CatchPet();
    void FieldPet();
    bool ChallengeBoss();
    void NoteGrowth();
    // After a failed step: whatever is open is closed, and a fight left.
    void Recover();

    int Level() const;
    // The point waits until the character has grown.
    void SetBack(int point);
    // The longest stretches so far without a better piece worn, without a place not fought before, and
    // without either.
    void NoteBetter();
    void NoteNewPlace(int point);
    void NoteEither();
    void Summarise() const;
    const Point* NextBoss() const;

    Hands hands;
    Outfitter outfitter;
    Timeline& timeline;
    Goal goal;
    std::vector<Point> points;
    std::map<int, int> setBack;  // spawn point or boss point: the level it waits for
    std::set<int> places;        // spawn points and boss points fought at
    double lastBetter = 0;
    double longestWithoutBetter = 0;
    double lastNewPlace = 0;
    double longestWithoutNewPlace = 0;
    double lastEither = 0;
    double longestWithoutEither = 0;
    int lastLevel = 1;
    int catchTries = 0;
    int failures = 0;
    bool fought = false;
    bool beatGatekeeper = false;
    bool passedGate = false;
    bool beatLastBoss = false;
};

}  // namespace bot
