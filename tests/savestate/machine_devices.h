// The machine's devices and memory back at their start-up state, drawing
// through the software renderer; shared by the test fixture and the fuzz
// target.
#pragma once

#include "core/cpu/cpu.h"

namespace savestate_test {

constexpr u32 kBios = 0x1234ABCDu;
constexpr u32 kEntry = 0x80010000u;

// The devices alone.
void init_devices();
// Clock, RAM, scratchpad, I/O registers, dirty tracking, devices and CPU.
void reset_machine(CPUState *cpu);

} // namespace savestate_test
