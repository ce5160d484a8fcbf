/*
 * Runs one guest block in the interpreter and reports how it ended, with the interrupt check at
 * the edge left to a separate call. Refusals travel in the g_unsupported_* globals, so
 * oracle_refusal() belongs right after the block that was refused.
 */
#include "tests/support/oracle_block.h"

#include <cstdio>

#include "core/dispatch/dispatch.h"
#include "core/interp/block/interp_block_run.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"

namespace psx_test {

OracleBlock oracle_block(CPUState *cpu, u32 pc, u32 return_address) {
  // Cleared first, or a refusal from an earlier block would count against this one.
  g_unsupported_seen = 0;
  u32 next = pc + 4;
  const int moved = interp_block_exec(cpu, pc, return_address, &next);
  if (g_unsupported_seen) return {moved != 0, true, next};
  if (g_psx_call_bail) return {moved != 0, false, moved ? cpu->pc : next};
  if (moved) psx_rfe_escape_check(cpu);
  return {moved != 0, false, moved ? cpu->pc : next};
}

void oracle_edge_check(CPUState *cpu, u32 to) {
  dirty_ram_ld_delay_flush(cpu->gpr);
  psx_check_interrupts_at(cpu, to);
}

std::string oracle_refusal() {
  char b[256];
  std::snprintf(b, sizeof b, "the interpreter refused 0x%08X at 0x%08X: %s", g_unsupported_insn, g_unsupported_pc,
                g_unsupported_reason ? g_unsupported_reason : "");
  return b;
}

} // namespace psx_test
