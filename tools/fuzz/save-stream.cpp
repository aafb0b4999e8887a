// A deciphered save: its object stream is read and checked as the loader does. Whatever the bytes, the
// outcome is a record that play can take, no record, or DamagedSave; anything else ends the run.
#include <cstddef>
#include <cstdint>

#include "config/CsvDataMgr.h"
#include "online/SaveCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The check looks up ids in the shipped tables.
    game::CsvDataMgr::Init(IDLEWILD_ASSETS);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        game::ReadCheckedRecord({data, size});
    } catch (const game::DamagedSave&) {
    }
    return 0;
}
