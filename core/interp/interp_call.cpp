// Calls out of interpreted code: into translated game code, native overlay
// modules, further interpretation or a nested dispatch, and the way back.
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/dispatch/dispatch.h"
#include "core/interp/interp.h"
#include "core/interp/callret_ring.h"
#include "core/bus/code_integrity.h"
#include "core/interp/interp_parts.h"
#include "core/irq/irq.h"
#include "core/types/types.h"
#include "core/interp/precise_slice.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/hooks/row_runner/row_runner.h"
#include "platform/env/env.h"
#include "platform/stack/stack.h"

s32 g_mixed_depth = 0;

static PsxEnvCache s_env_mixed_owner = PSX_ENV_CACHE_INIT;
static PsxEnvCache s_env_mixed_stack = PSX_ENV_CACHE_INIT;

#define CALL_SITE_RETURN 5

// A result of 1 does not mean that target finished: the caller has to look at g_psx_call_bail and
// cpu->pc. On a stack bail, target has not started and the nesting depth is unchanged.
extern "C" int interp_enter_compiled(CPUState *cpu, u32 target) {
  if (target == 0x8001A954u) dirty_site_note(&g_site_interp);
  const PsxGameDispatchEntry *row = psx_game_intact_row(target);
  if (!row) return 0;
  if (psx_env_on_unless_0(&s_env_mixed_owner, "PSX_MIXED_OWNER")) {
    const long long kb = psx_env_number(&s_env_mixed_stack, "PSX_MIXED_STACK_KB", 700, 64);
    if (plat_stack_used() > (uintptr_t)kb * 1024u) {
      // Too deep on the host stack: let the dispatcher unwind and resume target from the top.
      cpu->pc = target;
      g_psx_call_bail = 1;
      return 1;
    }
  }
  ++g_mixed_depth;
  const int ran = psx_row_runner_run(cpu, target, row);
  --g_mixed_depth;
  return ran;
}

// With a bail pending, the call counts as returned only if pc has come to link with the old stack
// pointer; the bail then ends and pc becomes 0, the mark of a normal return. Without one, r29 and
// r31 must both match. If the callee returns with r29 at 0x801FFEE8 instead of 0x801FFF00, a bail
// towards r31 starts.
extern "C" int psx_call_contract(CPUState *cpu, u32 link, u32 sp_at_call) {
  const u32 sp = cpu->gpr[29], ra = cpu->gpr[31];
  if (g_psx_call_bail) {
    if (!psx_same_pc(cpu->pc, link) || sp != sp_at_call) return 1;
    ++g_psx_bail_resolved;
    g_psx_call_bail = 0;
    cpu->pc = 0;
    return 0;
  }
  if (sp == sp_at_call && psx_same_pc(ra, link)) return 0;
  g_psx_call_bail = 1;
  ++g_psx_bail_first;
  psx_bail_record(link, ra, sp_at_call, sp);
  cpu->pc = ra;
  return 1;
}

// The interrupt check at the link once a callee came back; 0 when
// interpretation goes on at link.
static int check_at_link(CPUState *cpu, u32 link) {
  cpu->pc = link;
  if (!psx_interrupts_checked_at_current_cycle(link)) interp_check_interrupts(cpu, link, CALL_SITE_RETURN);
  if (g_psx_call_bail) return 1;
  // A pc of 0 after the check is taken as a plain return to link; a different address means
  // control has moved and interpretation here must stop.
  if (cpu->pc == 0) cpu->pc = link;
  return psx_same_pc(cpu->pc, link) ? 0 : 1;
}

extern "C" int dirty_ram_finish_call_return(CPUState *cpu, u32 link, u32 *next_pc) {
  // The old pc comes back only when interpretation goes on. Otherwise pc holds where control went
  // and must be kept.
  const u32 before = cpu->pc;
  if (check_at_link(cpu, link)) return 1;
  cpu->pc = before;
  *next_pc = link;
  return 0;
}

// The call through the dispatcher; *code says how it ended (the ring's
// nonlocal outcomes).
static int nonlocal_call(CPUState *cpu, u32 target, u32 link, u32 *next_pc, u32 *code) {
  // Cleared first, so that a nonzero pc after the dispatch shows that the callee left for
  // somewhere other than link.
  cpu->pc = 0;
  const s32 phase = g_exec_phase;
  g_exec_phase = 3;
  ++g_mixed_depth;
  psx_dispatch_call(cpu, target, link);
  --g_mixed_depth;
  g_exec_phase = phase;
  *code = g_psx_call_bail ? CALLRET_NONLOCAL_BAIL : CALLRET_NONLOCAL_LEFT;
  if (g_psx_call_bail || cpu->pc != 0) return 1;
  // The callee did return here, but the check at link moved control; the added 256 tells that from
  // a plain return.
  if (check_at_link(cpu, link)) {
    *code = g_psx_call_bail ? static_cast<u32>(CALLRET_NONLOCAL_BAIL)
                            : static_cast<u32>(CALLRET_NONLOCAL_RETURNED) + 256u;
    return 1;
  }
  cpu->pc = 0;
  *next_pc = link;
  *code = CALLRET_NONLOCAL_RETURNED;
  return 0;
}

extern "C" int dispatch_nonlocal_call(CPUState *cpu, u32 target, u32 link, u32 *next_pc) {
  u32 code;
  return nonlocal_call(cpu, target, link, next_pc, &code);
}

static int call_out(CPUState *cpu, u32 target, u32 link, int is_jalr, u32 link_reg, u32 *next_pc,
                    u32 *outcome) {
  if (g_ls_replay_active || g_precise_mode) {
    // A replay or a slice stays interpreted: the callee is stepped too.
    cpu->pc = target;
    *outcome = CALLRET_STAYED_INTERPRETED;
    return 1;
  }
  // Taken before the callee runs, as the contract compares r29 with it afterwards.
  const u32 sp_at_call = cpu->gpr[29];
  cpu->pc = 0;
  u32 base = CALLRET_XL_BAIL;
  int ran = interp_enter_compiled(cpu, target);
  if (!ran) {
    // The translated attempt may have touched pc, and the tests below read a nonzero pc as having
    // left.
    cpu->pc = 0;
    base = CALLRET_NATIVE_BAIL;
    ran = overlay_loader_call_native(cpu, target);
  }
  if (!ran) {
    const u32 phys = target & 0x1FFFFFFCu;
    // Only changed RAM from 64 KiB to 2 MiB is stepped in place. A JAL target must also look like
    // code; a JALR target is taken without that test.
    if (phys >= 0x10000u && phys < 0x200000u && dirty_ram_is_dirty(phys) &&
        (is_jalr || dirty_ram_word_looks_decodable(fetch_word(phys)))) {
      cpu->pc = target;
      *outcome = CALLRET_CONTINUED;
      return 1;
    }
    return nonlocal_call(cpu, target, link, next_pc, outcome);
  }
  // base + 0 bail, + 1 left elsewhere, + 2 contract broken, + 3 finished.
  *outcome = base;
  // The bail is tested before pc, because a bail may leave pc nonzero too and would be recorded as
  // having left elsewhere.
  if (g_psx_call_bail) return 1;
  *outcome = base + 1;
  if (cpu->pc != 0) return 1;
  *outcome = base + 2;
  // A JALR that links through another register leaves no return address in r31 to compare, so the
  // contract is skipped. No bail is pending at this point, so the contract can only pass or start
  // one.
  if ((!is_jalr || link_reg == 31) && psx_call_contract(cpu, link, sp_at_call)) return 1;
  const int left = dirty_ram_finish_call_return(cpu, link, next_pc);
  *outcome = base + 3 + 256u * (u32)left;
  return left;
}

extern "C" int interp_call_out(CPUState *cpu, u32 target, u32 link, int is_jalr, u32 link_reg, u32 *next_pc) {
  // The ring gets a begin entry for JALR alone; link - 8 is the address of the call itself, with
  // its delay slot between.
  const u32 slot = is_jalr ? callret_begin(cpu, link - 8, target) : CALLRET_NONE;
  u32 outcome = 0;
  const int left = call_out(cpu, target, link, is_jalr, link_reg, next_pc, &outcome);
  callret_end(slot, cpu, outcome);
  return left;
}
