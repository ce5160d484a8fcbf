// Private to core/interp.
// What the interpreter's files share: the load delay, refusals and address
// errors, the coprocessors and calls out of interpreted code.
#pragma once

#include "core/cpu/cpu.h"
#include "core/interp/interp.h"

PSX_EXTERN_C_BEGIN

// Load delay: the preamble of every instruction, and the hand-off after a load
// into rt that changed it from `old`.
extern u8 g_interp_ld_armed;
void interp_ld_delay_tick_armed(CPUState *cpu, u32 word);
PSX_INLINE void interp_ld_delay_tick(CPUState *cpu, u32 word) {
  if (__builtin_expect(g_interp_ld_armed != 0, 0)) interp_ld_delay_tick_armed(cpu, word);
}
void interp_ld_delay_after_load(CPUState *cpu, u32 pc, u32 rt, u32 old);
// Kernel and ROM code, whose loads reach their register through the delay.
PSX_INLINE int interp_pc_delays_loads(u32 pc) {
  return (pc & 0x1FFF0000u) == 0 || (pc & 0x1FF80000u) == 0x1FC00000u;
}

// The trace switch of interp.h, off in the program: one test per access.
PSX_INLINE void interp_trace(u32 kind, u32 address, u32 value, u32 pc) {
  if (__builtin_expect(g_interp_trace != 0, 0)) g_interp_trace(kind, address, value, pc);
}

// Records a refused instruction; returns 1 (leave the run).
int interp_refuse(CPUState *cpu, u32 pc, u32 word, const char *reason);
// Address-error exception (code 4 fetch/load, 5 store); returns 1.
int interp_address_error(CPUState *cpu, u32 pc, u32 address, u32 code);
// An interrupt check with pc published as the safe resume point; commits a
// pending load first.
void interp_check_interrupts(CPUState *cpu, u32 resume_pc, s32 site);

int interp_cop0(CPUState *cpu, u32 pc, u32 word, u32 *next_pc);
int interp_cop2(CPUState *cpu, u32 pc, u32 word);
void interp_lwc2(CPUState *cpu, u32 pc, u32 word, u32 address, u32 reg);
void interp_swc2(CPUState *cpu, u32 word, u32 address, u32 reg);

// JAL / JALR after the delay slot: link register already written.
int interp_call_out(CPUState *cpu, u32 target, u32 link, int is_jalr, u32 link_reg, u32 *next_pc);

PSX_EXTERN_C_END
