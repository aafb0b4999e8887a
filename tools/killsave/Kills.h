// Starts the saving process again and again, kills it with SIGKILL at a random moment, and checks that
// the next start loads the last save that was written or the one that was under way: never an error,
// a damaged record or an older state.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace killsave {

struct KillRun {
    std::filesystem::path folder;  // the data folder, kept for the next run
    int kills = 0;
    double window = 0;  // the kill falls up to this many milliseconds after the first save of a process
    std::uint64_t seed = 0;
};

struct KillFigures {
    int kills = 0;
    int duringSave = 0;  // the kill fell while a save was under way
    int tookNew = 0;     // and the file held that save
    long saves = 0;      // written in all
    double seconds = 0;  // of wall time
    std::string fault;   // empty when every load held the old or the new state
};

KillFigures Kill(const KillRun& run);

}  // namespace killsave
