// The CPU, clock, counter, RAM and dirty-bitmap digests, and the ones built
// on them.
#include <string.h>

#include "core/bus/bus.h"
#include "core/checksum/checksum.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/cpu/cycles.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "savestate/digest/digest_parts.h"

// Reduces the CPU, clock, timers, RAM and dirty bitmap to one CRC-32 each and chains the five into
// the core digest, which the master digest then chains with the CD-ROM's. cpu_digest reads the
// CPUState as raw memory from gpr up to cop0, so the order of the members in that stretch is part
// of the result. Of cop0 only registers 12 to 14 count. Chained CRCs start from all ones and are
// inverted once, at the end.
static u32 cpu_digest(const CPUState *cpu) {
  u32 crc = crc32_update(0xFFFFFFFFu, cpu->gpr, offsetof(CPUState, cop0)); // gpr, pc, HI, LO
  crc = crc32_update(crc, &cpu->cop0[12], 3 * sizeof(u32));                // SR, CAUSE, EPC
  crc = crc32_update(crc, cpu->gte_data, sizeof cpu->gte_data);
  return ~crc32_update(crc, cpu->gte_ctrl, sizeof cpu->gte_ctrl);
}

static u32 clock_digest(void) {
  u8 cycles[8], irq[PSX_IRQ_SECTION_BYTES];
  psx_le_put32(cycles, (u32)psx_cycle_count);
  psx_le_put32(cycles + 4, (u32)(psx_cycle_count >> 32));
  interrupts_section_save(irq); // I_STAT, I_MASK, cycles since vblank
  u32 crc = crc32_update(0xFFFFFFFFu, cycles, sizeof cycles);
  crc = crc32_update(crc, irq, sizeof irq);
  return ~crc32_update(crc, g_psx_icache_tv, sizeof g_psx_icache_tv);
}

static u32 timers_digest(void) {
  u8 tim[PSX_TIMERS_SECTION_BYTES];
  timers_section_save(tim);
  return crc32_compute(tim, sizeof tim);
}

static u32 dirty_digest(void) {
  const u32 n = dirty_ram_get_bitmap_word_count();
  // Agrees with the CRC of no bytes, since ~0xFFFFFFFF is 0.
  if (n == 0) return 0;
  u32 crc = 0xFFFFFFFFu;
  for (u32 i = 0; i < n; ++i) {
    u8 b[4];
    psx_le_put32(b, dirty_ram_get_bitmap_word(i));
    crc = crc32_update(crc, b, 4);
  }
  return ~crc;
}

extern "C" void netplay_core_digest_parts(const CPUState *cpu, CoreDigestParts *out) {
  CoreDigestParts p;
  memset(&p, 0, sizeof p);
  if (cpu) {
    const u8 *ram = memory_get_ram_ptr();
    p.cpu = cpu_digest(cpu);
    p.clk = clock_digest();
    p.tim = timers_digest();
    // A missing RAM pointer counts as 0 and the other parts are still digested.
    p.ram = ram ? crc32_compute(ram, PSX_RAM_SIZE) : 0;
    p.dirty = dirty_digest();
    // The order is part of the core digest, so both sides of a comparison must use the same one.
    const u32 parts[5] = {p.cpu, p.clk, p.tim, p.ram, p.dirty};
    p.core = digest_combine(parts, 5);
  }
  if (out) *out = p;
}

extern "C" u32 netplay_core_digest(const CPUState *cpu) {
  CoreDigestParts p;
  netplay_core_digest_parts(cpu, &p);
  return p.core;
}

extern "C" u32 netplay_spad_digest(void) {
  const u8 *spad = memory_get_scratchpad_ptr();
  return spad ? crc32_compute(spad, PSX_SCRATCHPAD_SIZE) : 0;
}

extern "C" u32 netplay_master_digest(const CPUState *cpu) {
  // Without this test a null cpu would give the CRC of a zero core digest and the CD-ROM digest,
  // not 0.
  if (!cpu) return 0;
  const u32 parts[2] = {netplay_core_digest(cpu), netplay_cdrom_digest()};
  return digest_combine(parts, 2);
}
