// The interpretation loop: runs interpreted code until it reaches code that
// translated or native code can take over, keeping interrupts flowing.
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/dirty_ram/dirty_ram_run.h"

#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/dispatch/dispatch.h"
#include "core/interp/interp_parts.h"
#include "core/interp/block/block.h"
#include "core/interp/interp_step.h"
#include "core/irq/irq.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/interp/fntrace.h"

u64 g_dirty_ram_blocks_run = 0;
u64 g_dirty_ram_guard_yields = 0;
u64 g_dirty_ram_native_handoffs = 0;
u64 g_dirty_ram_unsupported_midblock = 0;
u64 g_dirty_ram_low_goes_on = 0;

// The last run that met a refused instruction after its first.
u32 g_dirty_mid_entry_pc = 0, g_dirty_mid_entry_ra = 0, g_dirty_mid_entry_sp = 0;
u64 g_dirty_mid_insns = 0;
u32 g_dirty_mid_pc = 0, g_dirty_mid_insn = 0;
const char *g_dirty_mid_reason = nullptr;
const char *g_dirty_guard_reason = nullptr;
u32 g_dirty_guard_pc = 0, g_dirty_guard_insn = 0;

enum { SITE_TRANSFER = 1, SITE_STOP_PC = 2, SITE_LEAVE_CLEAN = 3, SITE_GUARD = 4 };

static inline u32 page_of(u32 pc) { return (pc & 0x1FFFFFFFu) >> 12; }

extern "C" void dirty_ram_end_run(CPUState *cpu, DirtyRamPcEntry *entry, u64 insns) {
  ++g_dirty_ram_blocks_run;
  if (entry) entry->insns += insns;
  g_dirty_interp_chain_target = cpu->pc;
  dirty_ram_ld_delay_flush(cpu->gpr);
}

// A check at pc unless one already ran at this cycle for it; 1 when the run
// must end (a bail, or the check moved control elsewhere). The quiet case
// of dirty_ram_check is here: with no load delay to commit and the batch
// committed, nothing for the check to do but count itself. *full is set
// when the whole check ran.
static inline int check_at(CPUState *cpu, u32 pc, s32 site, int *full = nullptr) {
  cpu->pc = pc;
  if (g_irq_last_check.cycle == psx_get_cycle_count() && psx_same_pc(g_irq_last_check.pc, pc))
    return g_psx_call_bail;
  if (!g_interp_ld_armed) {
    psx_cyc_batch_flush();
    if (psx_irq_quiet(cpu)) {
      --g_irq_quiet_left;
      const u64 gap = g_dirty_ram_insns_run - g_dirty_last_check_insns;
      if (gap > g_dirty_pump_max_gap_insns) g_dirty_pump_max_gap_insns = gap;
      g_dirty_last_check_insns = g_dirty_ram_insns_run;
      return g_psx_call_bail;
    }
  }
  if (full) *full = 1;
  dirty_ram_check(cpu, pc, site);
  return g_psx_call_bail || !psx_same_pc(cpu->pc, pc);
}

// Whether translated or native code takes over the new pc of a transfer.
static int native_takes(CPUState *cpu, u32 pc, int started_in_text) {
  const u32 a = pc & 0x1FFFFFFFu;
  if (overlay_loader_is_candidate(a) && overlay_loader_dispatch(cpu, pc)) return 1;
  return started_in_text && interp_enter_compiled(cpu, pc);
}

static DirtyRamLowTest s_low_interpreted = nullptr;

extern "C" DirtyRamLowTest dirty_ram_set_low_interpreted(DirtyRamLowTest test) {
  const DirtyRamLowTest before = s_low_interpreted;
  s_low_interpreted = test;
  return before;
}

// A transfer from kernel code to kernel code that the dispatcher would only
// hand back here: the run goes on there after doing what the end of the run
// and the dispatcher's turn would (the pending load committed, the
// dispatch rings, the entry's interrupt check). Not where the end of the
// run would pump, a trace is on, or a new run would refuse its first
// instruction. 1 when the run goes on at target. Out of line: the checks of
// every other transfer stay short.
__attribute__((noinline)) static int low_goes_on(CPUState *cpu, u32 target) {
  const u32 ta = target & 0x1FFFFFFFu;
  if (!s_low_interpreted || fntrace_parties() || ta < 0x100u || overlay_loader_is_candidate(ta) ||
      !dirty_ram_is_dirty(ta) || psx_interp_check_owed())
    return 0;
  const u8 kind = interp_op_at(target)->kind;
  if (kind == IK_COP0 || kind == IK_COP2 || kind >= IK_REFUSE_SPECIAL || !s_low_interpreted(target)) return 0;
  dirty_ram_ld_delay_flush(cpu->gpr);
  fntrace_record(cpu, target);
  fntrace_maybe_mark_game_started(cpu, target);
  g_dirty_ram_dispatch_pc_bitmap[(ta >> 7) & (DIRTY_RAM_PC_BITMAP_WORDS - 1)] |= 1u << ((ta >> 2) & 31);
  return !dirty_ram_entry_check(cpu, target);
}

static void software_irq_check(CPUState *cpu, u32 word, u32 next) {
  const u32 rd = (word >> 11) & 31;
  if ((word >> 26) != 0x10 || ((word >> 21) & 31) != 4 || (rd != 12 && rd != 13)) return;
  const u32 sr = cpu->cop0[12];
  if ((sr & cpu->cop0[13] & 0x300u) == 0 || (sr & 1u) == 0) return;
  dirty_ram_check(cpu, next, 0);
}

extern "C" int dirty_ram_interpret(CPUState *cpu, u32 pc, u32 stop_pc, int started_dirty, DirtyRamPcEntry *entry) {
  const u32 entry_pc = pc, entry_ra = cpu->gpr[31], entry_sp = cpu->gpr[29];
  const int started_low = (pc & 0x1FFFFFFFu) < 0x10000u;
  const int started_in_text = psx_game_address_in_text(pc);
  // Game text hands off to its translation at every instruction: it runs
  // one instruction at a time.
  const int blocks = !started_in_text && started_dirty;
  u64 n = 0;
  int full = 0;
  // The checks of a transfer to cpu->pc: true when the run goes on there.
  const auto goes_on = [&]() -> bool {
    const u32 target = cpu->pc;
    full = 0;
    if (g_psx_call_bail) return false;
    if (g_rfe_escape_pending) psx_rfe_escape_check(cpu), full = 1;
    if (target != 0 && check_at(cpu, target, SITE_TRANSFER, &full)) return false;
    const u32 ta = target & 0x1FFFFFFFu;
    if (started_low || target == 0 || psx_same_pc(target, stop_pc) || ta < 0x10000u || !dirty_ram_is_dirty(ta)) {
      cpu->pc = target;
      if (!started_low || target == 0 || ta >= 0x10000u || psx_same_pc(target, stop_pc) || !low_goes_on(cpu, target))
        return false;
      ++g_dirty_ram_low_goes_on;
      pc = target;
      return true;
    }
    if (native_takes(cpu, target, started_in_text)) {
      ++g_dirty_ram_native_handoffs;
      return false;
    }
    pc = target;
    return true;
  };
  // A block's branch: the checks above, and the next block straight away
  // where nothing but the quiet check ran. Inlined into each record form of
  // the block run, where a call would cost every edge.
  const auto edge = [&](InterpBlockRun *r) __attribute__((always_inline)) -> s64 {
    n += r->steps;
    if (!goes_on()) return -1;
    return full || n >= DIRTY_RUN_GUARD ? 0 : (s64)(DIRTY_RUN_GUARD - n);
  };
  for (;;) {
    if (n >= DIRTY_RUN_GUARD) {
      // A run that never leaves yields; the dispatcher re-enters at the pc reached.
      g_dirty_guard_reason = "instruction guard";
      g_dirty_guard_pc = pc;
      g_dirty_guard_insn = fetch_word(pc & 0x1FFFFFFFu);
      ++g_dirty_ram_guard_yields;
      cpu->pc = pc;
      if (psx_interp_check_owed()) dirty_ram_check(cpu, pc, SITE_GUARD);
      break;
    }
    u32 next = pc + 4, word = 0;
    InterpBlockRun run;
    const int block =
        blocks ? interp_block_chain(cpu, pc, stop_pc, (u32)(DIRTY_RUN_GUARD - n), &run, edge) : INTERP_BLOCK_NONE;
    if (block == INTERP_BLOCK_ENDED) break;
    if (block == INTERP_BLOCK_AGAIN) continue;
    int moved;
    if (block == INTERP_BLOCK_NONE) {
      const InterpOp *op = interp_op_at(pc);
      word = op->word;
      moved = interp_execute_op(cpu, pc, op, &next);
    } else {
      // The block's steps counted themselves; its last one stands for the
      // step below (a block holds no instruction the checks after a
      // sequential step look at).
      n += run.steps;
      moved = block == INTERP_BLOCK_MOVED;
      if (!moved) next = run.next;
    }
    if (g_unsupported_seen) {
      if (n == 0) return 0;
      ++g_dirty_ram_unsupported_midblock;
      g_dirty_mid_entry_pc = entry_pc;
      g_dirty_mid_entry_ra = entry_ra;
      g_dirty_mid_entry_sp = entry_sp;
      g_dirty_mid_insns = n;
      g_dirty_mid_pc = g_unsupported_pc;
      g_dirty_mid_insn = g_unsupported_insn;
      g_dirty_mid_reason = g_unsupported_reason;
      cpu->pc = 0;
      dirty_ram_end_run(cpu, entry, n);
      return 1;
    }
    if (block == INTERP_BLOCK_NONE) {
      ++n;
      ++g_dirty_ram_insns_run;
      if (!moved) software_irq_check(cpu, word, next);
    }
    if (moved) {
      if (!goes_on()) break;
      continue;
    }
    if (started_in_text && psx_game_text_native_ok_full(next) && interp_enter_compiled(cpu, next)) {
      ++g_dirty_ram_native_handoffs;
      break;
    }
    if (stop_pc != 0 && psx_same_pc(next, stop_pc)) {
      check_at(cpu, next, SITE_STOP_PC);
      break;
    }
    if ((page_of(next) != page_of(pc) || !started_dirty) && !dirty_ram_is_dirty(next & 0x1FFFFFFFu)) {
      check_at(cpu, next, SITE_LEAVE_CLEAN);
      break;
    }
    pc = next;
  }
  dirty_ram_end_run(cpu, entry, n);
  return 1;
}
