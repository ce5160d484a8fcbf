// The timed loads that read through the bus: the slow roads of the CPU's
// inline loads and the byte and coprocessor-2 loads.
#include "core/bus/bus.h"

#include "core/cpu/cpu.h"
#include "core/cpu/mem_timing.h"
#include "core/types/record_modes.h"
#include "core/diag/diag.h"

#include <cstring>

extern "C" u32 psx_cyc_load_word_slow(CPUState *cpu, u32 addr, int dest, u32 regs) {
  psx_cyc_load_timing(cpu, addr, 4, dest, regs);
  return psx_read_word(addr);
}

extern "C" u32 psx_cyc_load_half_slow(CPUState *cpu, u32 addr, int dest, u32 regs) {
  psx_cyc_load_timing(cpu, addr, 2, dest, regs);
  return psx_read_half(addr);
}

// Whether a timed read may come straight from the RAM array instead of the
// bus: plain RAM and nobody watching accesses.
static bool direct_ram(u32 addr) {
  return !g_ls_replay_active && !g_ls_mode && !(addr & 0x1F800000u) && addr < 0xC0000000u &&
         !g_ds_recording && !g_ram_read_watch_active && g_dma_exec_depth <= 0;
}

extern "C" u32 psx_cyc_load_byte(CPUState *cpu, u32 addr, int dest, u32 regs) {
  psx_cyc_load_timing(cpu, addr, 1, dest, regs);
  if (!direct_ram(addr)) return psx_read_byte(addr);
  return g_psx_ram[addr & PSX_RAM_MASK];
}

extern "C" u32 psx_cyc_lwc2_read(CPUState *cpu, u32 addr) {
  if (psx_load_delay_enabled()) psx_cyc_readmem(cpu, addr & 0x1FFFFFFFu, 4, 1, PSX_LOAD_REG_NONE);
  if (!direct_ram(addr) || (addr & PSX_RAM_MASK) > 0x1FFFFCu) return psx_read_word(addr);
  u32 v;
  std::memcpy(&v, g_psx_ram + (addr & PSX_RAM_MASK), 4);
  return v;
}
