// The process that is killed: the real game, saving a record with a rising number of coins as fast as
// it can. It first loads what an earlier one left, so that each start checks the kill before it.
//
// It speaks to whoever started it in lines on standard output, each written whole before the next step:
//   loaded N | loaded none | loaded different N   what the file held at the start
//   begin N                                        a save of N coins is under way
//   written N                                      and is on the disk
//   fault TEXT                                     the load or a save failed; the process then ends
#pragma once

#include "app/Options.h"

namespace killsave {

// Only returns on a fault, with 1. With `saving` false it ends after the load, with 0.
int RunWriter(const app::Options& options, bool saving);

}  // namespace killsave
