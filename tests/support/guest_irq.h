// An interrupt for guest-routine tests, delivered at the next block edge
// the way the machine delivers it: the kernel's vector stub at 0x80000080
// leads to a handler the test puts in RAM, SR enables interrupts and the
// vertical-blank line is pending.
#pragma once

#include "core/cpu/cpu.h"

namespace psx_test {

// How the vector leads to the handler: the kernel's stub, or a plain jump
// whose delay slot clears the word at kVectorSlotWord on the way.
enum class Vector { kernel_stub, plain_jump };
constexpr u32 kVectorSlotWord = 0x80007F00u;

// The vector at 0x80000080 (the stub lui k0 / addiu k0 / jr k0, or j) naming
// `handler`, which must be in KSEG0; the interrupt controller following the
// CPU's CAUSE, SR 0x401 and line 0 pending, I_MASK = `mask` (0: the guest
// enables the line itself). Call it in every run mode: the modes restore the
// CPU, not the controller.
void pend_interrupt(CPUState &cpu, u32 handler, u32 mask = 1, Vector vector = Vector::kernel_stub);
// The controller back to its boot state, detached from the CPU.
void interrupts_detach();

// A device whose one event raises `line` `cycles` from now: at a deadline of
// its own, or (own false) wherever the devices are next brought up to time
// after it. It replaces the devices' clocks until line_event_detach().
void raise_line_after(u32 cycles, int line, bool own = true);
// Whether it came; line_event_detach puts no clock back in its place.
bool line_event_done();
void line_event_detach();

} // namespace psx_test
