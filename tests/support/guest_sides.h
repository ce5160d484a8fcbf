// The sides a case's interpreted run took: each conditional branch taken or
// not, each jump through a register other than ra with its target, each
// signed load, arithmetic shift and signed divide that saw a negative value;
// and the block edges of its translated run that leaves at every block,
// with the loads of each block that read a value with its top bit set.
// With XL_SIDES_DIR set, each test of translated/bios and translated/game
// writes what its runs took to <dir>/<test name>.txt (tests/translated/kit/
// xl_sides_main.cpp merges them).
#pragma once

#include "core/cpu/cpu.h"

namespace psx_test {

// The instruction at pc, about to run with cpu's registers (its delay slot
// with it, for a transfer).
void sides_note(const CPUState &cpu, u32 pc);
// A translated run that leaves at every block start: each address it
// dispatches after the one before, so a case that runs in the translated
// modes only (no listing) takes the sides its path shows too. `on` starts
// such a run or ends it.
void sides_blocks(bool on);
void sides_turn(u32 address);
// A load of such a run (width 1, 2 or 4 bytes and the value), so the
// signed ones of a block show their sign too.
void sides_load(u32 width, u32 value);
// Whether this test's runs are recorded.
bool sides_recording();

} // namespace psx_test
