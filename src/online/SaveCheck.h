// Decides whether a record from outside is safe to play. It refuses only what would crash, hang or overflow
// play, and its bounds lie far beyond what play produces: a save wrongly refused is worse than an odd one
// let through. So countdowns, filters and wild-pet layouts may name ids that no table has, stacks may be
// overfull, and idling may lack its figures. The tables must be loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>

namespace game {

struct SaveData;

// The content is at fault, so reading it again will not help. The message says what was wrong.
class DamagedSave : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Throws DamagedSave.
void CheckRecord(const SaveData& record);

// From a deciphered save to a checked record; null for no bytes. It touches no file and no game state, and
// whatever the bytes are it throws only DamagedSave.
std::shared_ptr<SaveData> ReadCheckedRecord(std::span<const std::uint8_t> plain);

}  // namespace game
