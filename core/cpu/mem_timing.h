// Public header of core/cpu.
// Memory timing, load latency and the multiply/divide and GTE stalls.
#pragma once

#include "core/cpu/cpu.h"
#include "core/types/modes_off.h"

PSX_EXTERN_C_BEGIN

// Bits of the load timing mode, decided once from the environment.
#define PSX_LOAD_MODE_DELAY 1     // PSX_LOAD_DELAY: latency model on
#define PSX_LOAD_MODE_POLL_PROOF 2 // PSX_POLL_PROOF > 0: extra RAM cost

// -1 until decided; read through psx_load_timing_mode().
extern s32 g_psx_load_timing_mode;
s32 psx_load_timing_mode_init(void);

// Its writer, which keeps its bits of g_psx_modes_off: translated blocks
// step on their records only with the delay model alone.
static inline void psx_load_timing_mode_put(s32 m) {
  g_psx_load_timing_mode = m;
  psx_modes_off_note(PSX_MODES_OFF_TIMING_UNDECIDED, m < 0);
  psx_modes_off_note(PSX_MODES_OFF_NO_LOAD_DELAY, m >= 0 && m != PSX_LOAD_MODE_DELAY);
}

static inline s32 psx_load_timing_mode(void) {
  s32 m = g_psx_load_timing_mode;
  return m >= 0 ? m : psx_load_timing_mode_init();
}

int psx_load_delay_enabled(void);

// The wait states of a read of `size` bytes at physical address phys: a
// timed load's latency is 2 more.
u32 psx_cyc_wait_states(u32 phys, int size);
void psx_cyc_load_timing(CPUState *cpu, u32 addr, int size, int dest, u32 regs);
void psx_cyc_readmem(CPUState *cpu, u32 phys, int size, int base, int dest);
void psx_cyc_load_word_timing_only(CPUState *cpu, u32 addr, int dest, u32 regs);
// The timed loads that read through the bus, which defines them
// (core/bus/timed_load.cpp).
u32 psx_cyc_load_word_slow(CPUState *cpu, u32 addr, int dest, u32 regs);
u32 psx_cyc_load_half_slow(CPUState *cpu, u32 addr, int dest, u32 regs);
u32 psx_cyc_load_byte(CPUState *cpu, u32 addr, int dest, u32 regs);
u32 psx_cyc_lwc2_read(CPUState *cpu, u32 addr);

extern const u8 PSX_MULT_TAB24[24];
extern const u8 PSX_GTE_LAT_M1[64];

u32 psx_mult_latency_s(s32 x);
u32 psx_mult_latency_u(u32 x);
void psx_muldiv_set(CPUState *cpu, u32 latency);
void psx_muldiv_stall(CPUState *cpu);

u32 psx_gte_cmd_latency(u32 command);
void psx_gte_set(CPUState *cpu, u32 latency);
void psx_gte_read(CPUState *cpu, int dest);
void psx_gte_stall(CPUState *cpu);

PSX_EXTERN_C_END
