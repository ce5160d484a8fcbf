// The timed loads beyond plain RAM: the slow roads of the CPU's inline loads
// and the byte and coprocessor-2 loads. The scratchpad is read straight,
// the rest through the bus.
#include "core/bus/bus.h"
#include "core/bus/plain_read.h"
#include "core/bus/scratchpad.h"

#include "core/cpu/cpu.h"
#include "core/cpu/load_issue.h"
#include "core/cpu/cycles.h"

#include <cstring>

// A scratchpad read that nobody records: its bytes as the decode would find
// them (no mod window reaches the scratchpad), the load's timing inline.
template <unsigned N> static bool direct_scratchpad(u32 addr) {
  return !psx_bus_reads_recorded() && psx_plain_scratchpad_at(addr, N);
}

template <unsigned N> static u32 scratchpad_bytes(u32 addr) {
  u32 v = 0;
  std::memcpy(&v, g_psx_scratchpad + (addr & (PSX_SCRATCHPAD_SIZE - 1)), N);
  return v;
}

template <unsigned N> static u32 scratchpad_load(CPUState *cpu, u32 addr, int dest, u32 regs) {
  if (psx_load_timing_mode() & PSX_LOAD_MODE_DELAY) {
    psx_cyc_load_issue(cpu, dest, regs);
    psx_cyc_scratchpad_read_timing(cpu, dest);
  }
  return scratchpad_bytes<N>(addr);
}

extern "C" u32 psx_cyc_load_word_slow(CPUState *cpu, u32 addr, int dest, u32 regs) {
  if (direct_scratchpad<4>(addr)) return scratchpad_load<4>(cpu, addr, dest, regs);
  psx_cyc_load_timing(cpu, addr, 4, dest, regs);
  return psx_read_word(addr);
}

extern "C" u32 psx_cyc_load_half_slow(CPUState *cpu, u32 addr, int dest, u32 regs) {
  if (direct_scratchpad<2>(addr)) return scratchpad_load<2>(cpu, addr, dest, regs);
  psx_cyc_load_timing(cpu, addr, 2, dest, regs);
  return psx_read_half(addr);
}

// Whether a timed read may come straight from the RAM array instead of the
// bus: plain RAM and nobody watching accesses.
PSX_INLINE bool direct_ram(u32 addr) {
  return !psx_bus_reads_recorded() && !psx_ram_reads_looked_at() && psx_plain_ram_at(addr, 1);
}

extern "C" u32 psx_cyc_load_byte(CPUState *cpu, u32 addr, int dest, u32 regs) {
  if (direct_scratchpad<1>(addr)) return scratchpad_load<1>(cpu, addr, dest, regs);
  psx_cyc_load_timing(cpu, addr, 1, dest, regs);
  if (!direct_ram(addr)) return psx_read_byte(addr);
  return g_psx_ram[addr & PSX_RAM_MASK];
}

extern "C" u32 psx_cyc_lwc2_read(CPUState *cpu, u32 addr) {
  if (psx_load_delay_enabled()) psx_cyc_readmem(cpu, addr & 0x1FFFFFFFu, 4, 1, PSX_LOAD_REG_NONE);
  if (direct_scratchpad<4>(addr)) return scratchpad_bytes<4>(addr);
  if (!direct_ram(addr) || (addr & PSX_RAM_MASK) > 0x1FFFFCu) return psx_read_word(addr);
  u32 v;
  std::memcpy(&v, g_psx_ram + (addr & PSX_RAM_MASK), 4);
  return v;
}
