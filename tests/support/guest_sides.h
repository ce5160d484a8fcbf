// The sides a case's interpreted run took: each conditional branch taken or
// not, each jump through a register other than ra with its target, each
// signed load, arithmetic shift and signed divide that saw a negative value.
// With XL_SIDES_DIR set, each test of generated/bios and generated/game
// writes what its runs took to <dir>/<test name>.txt (tests/generated/kit/
// xl_sides_main.cpp merges them).
#pragma once

#include "core/cpu/cpu.h"

namespace psx_test {

// The instruction at pc, about to run with cpu's registers (its delay slot
// with it, for a transfer).
void sides_note(const CPUState &cpu, u32 pc);
// Whether this test's runs are recorded.
bool sides_recording();

} // namespace psx_test
