// Refused instructions, address errors and the interrupt checks the
// interpreter asks for.
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/interp.h"
#include "core/interp/interp_parts.h"
#include "core/irq/irq.h"

u8 g_unsupported_seen = 0;
u32 g_unsupported_pc = 0;
u32 g_unsupported_insn = 0;
const char *g_unsupported_reason = nullptr;
u64 g_dirty_ram_aborts = 0;

// Leaves pc on the refused instruction and returns 1, so callers stop there. The details are those
// of the latest refusal, while the count adds up.
extern "C" int interp_refuse(CPUState *cpu, u32 pc, u32 word, const char *reason) {
  g_unsupported_seen = 1;
  g_unsupported_pc = pc;
  g_unsupported_insn = word;
  g_unsupported_reason = reason;
  ++g_dirty_ram_aborts;
  cpu->pc = pc;
  return 1;
}

extern "C" int interp_address_error(CPUState *cpu, u32 pc, u32 address, u32 code) {
  u32 *c0 = cpu->cop0;
  c0[8] = address;
  // Clears the branch-delay bit and the old exception code; code 4 is stored as 0x10.
  c0[13] = (c0[13] & 0x7FFFFF83u) | (code << 2);
  const u32 sr = c0[12];
  // Pushes the mode stack: low bits 0x01 become 0x04, which turns interrupts off.
  c0[12] = (sr & ~0x3Fu) | ((sr & 0x0Fu) << 2);
  c0[14] = pc;
  cpu->pc = (sr & (1u << 22)) ? 0xBFC00180u : 0x80000080u;
  return 1;
}

extern "C" void interp_check_interrupts(CPUState *cpu, u32 resume_pc, s32 site) {
  // The delayed load must land first, so a handler sees the loaded register.
  dirty_ram_ld_delay_flush(cpu->gpr);
  const s32 old_site = g_cosim_dirty_pump_site;
  g_dirty_safe_resume_pc = resume_pc;
  g_cosim_dirty_pump_site = site;
  psx_check_interrupts(cpu);
  // The resume address holds only during the check, while the site returns to its former value.
  g_dirty_safe_resume_pc = 0;
  g_cosim_dirty_pump_site = old_site;
}
