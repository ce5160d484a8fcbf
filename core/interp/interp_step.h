// Private to core/interp.
// One interpreted instruction as the instruction loops run it: the
// preamble (load delay, executed-code marking, fetch timing, interlock) and
// the plain register operations inline, everything else out of line.
#pragma once

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/gte/gte.h"
#include "core/bus/code_integrity.h"
#include "core/interp/interp.h"
#include "core/interp/interp_decode.h"
#include "core/interp/interp_parts.h"
#include "core/interp/interp_ws.h"

PSX_EXTERN_C_BEGIN

// The instruction after its preamble: every kind that interp_execute_op does not
// finish itself.
int interp_exec_decoded(CPUState *cpu, u32 pc, u32 word, const InterpOp *op, u32 *next_pc);
// Tells the precise-vertex tracker what a register operation or load just
// produced; a and b are the source values read before it ran.
void interp_pgxp_after(CPUState *cpu, u32 word, const InterpOp *op, u32 value, u32 a, u32 b);

// One cycle straight into the counter; the batch and the device service only
// near a deadline.
PSX_INLINE void interp_charge_one(void) {
  if (g_ls_replay_active) return;
  const u64 next = psx_next_service_cycle;
  if (psx_cyc_conservative() || next == 0 || psx_cycle_count + 1 >= next) {
    psx_advance_cycles(1);
    return;
  }
  ++psx_cycle_count;
}

// The interlock step of translated code with the interpreter's charge.
PSX_INLINE void interp_interlock_step(CPUState *cpu, const InterpOp *d) {
  PSX_CYC_ISSUE_CYCLE(cpu, interp_charge_one());
  if (d->touch_n) {
    cpu->load_stall[d->touch[0]] = 0;
    cpu->load_stall[d->touch[1]] = 0;
    cpu->load_stall[d->touch[2]] = 0;
  }
  psx_cyc_retire(cpu);
}

PSX_INLINE int interp_executed_bit(u32 a) { return (g_dirty_ram_exec_pc_bitmap[a >> 7] >> ((a >> 2) & 31)) & 1; }

PSX_INLINE void interp_mark_executed(u32 pc) {
  const u32 a = pc & 0x1FFFFFFFu;
  if ((a & 3) || a >= PSX_RAM_SIZE || interp_executed_bit(a)) return;
  g_dirty_ram_exec_pc_bitmap[a >> 7] |= 1u << ((a >> 2) & 31);
  g_dirty_ram_exec_page_bitmap[a >> 17] |= 1u << ((a >> 12) & 31);
  psx_store_gate_close(a & ~0xFFFu, 4096);
}

// The decoded instruction at pc. RAM code whose executed bit is still set
// was decoded from the word there: no fetch.
PSX_INLINE int interp_op_known(const InterpOp *op, u32 pc) {
  const u32 a = pc & 0x1FFFFFFFu;
  return op->pc == pc && a < PSX_RAM_SIZE && interp_executed_bit(a);
}
PSX_INLINE const InterpOp *interp_op_find(u32 pc) {
  const InterpOp *op = &g_interp_ops[(pc >> 2) & (INTERP_OPS - 1)];
  if (__builtin_expect(interp_op_known(op, pc), 1)) return op;
  return interp_decoded(pc, fetch_word(pc));
}
// ...marked as executed.
PSX_INLINE const InterpOp *interp_op_at(u32 pc) {
  const InterpOp *op = &g_interp_ops[(pc >> 2) & (INTERP_OPS - 1)];
  if (__builtin_expect(interp_op_known(op, pc), 1)) return op;
  op = interp_decoded(pc, fetch_word(pc));
  interp_mark_executed(pc);
  return op;
}

// The whole lookup decides the switch while it is undecided.
PSX_INLINE void interp_fetch_timing(CPUState *cpu, u32 pc) {
  if (g_ls_replay_active) return;
  const s32 active = g_psx_icache_active;
  if (__builtin_expect(active < 0 || (active && g_psx_icache_tv[(pc & 0xFFCu) >> 2] != pc), 0))
    psx_icache_fetch_miss(cpu, pc);
}

PSX_EXTERN_C_END

// One instruction from its decoded form, already marked as executed. The
// form for a delay slot, which holds no transfer, has no branch of its own:
// a branch runs its slot inline.
template <bool Slot> PSX_INLINE int interp_step_op(CPUState *cpu, u32 pc, const InterpOp *d, u32 *next_pc);

// A refused transfer there is not marked as executed.
PSX_INLINE void interp_delay_slot(CPUState *cpu, u32 pc) {
  const InterpOp *d = interp_op_find(pc);
  if (interp_is_transfer(d)) {
    const u32 keep = cpu->pc;
    interp_refuse(cpu, pc, d->word, "control-transfer in delay slot");
    cpu->pc = keep;
    return;
  }
  interp_mark_executed(pc);
  u32 next;
  ++g_dirty_ram_insns_run;
  interp_step_op<true>(cpu, pc, d, &next);
}

// A branch or jump whose operands were read: its delay slot, then the
// new pc.
PSX_INLINE int interp_branch(CPUState *cpu, u32 pc, int taken, u32 target) {
  interp_delay_slot(cpu, pc + 4);
  cpu->pc = taken ? target : pc + 8;
  return 1;
}

template <bool Slot> PSX_INLINE int interp_step_op(CPUState *cpu, u32 pc, const InterpOp *d, u32 *next_pc) {
  const u32 w = d->word;
  interp_ld_delay_tick(cpu, w);
  *next_pc = pc + 4;
  interp_fetch_timing(cpu, pc);
  if (d->kind < IK_LB || d->kind > IK_LWR) interp_interlock_step(cpu, d);
  u32 *r = cpu->gpr;
  const u32 a = r[d->rs], b = r[d->rt];
  u32 v, dst;
  switch (d->kind) {
  case IK_SLL: v = b << d->sa; dst = d->rd; break;
  case IK_SRL: v = b >> d->sa; dst = d->rd; break;
  case IK_SRA: v = (u32)((s32)b >> d->sa); dst = d->rd; break;
  case IK_ADD:
    if (g_ws_interp_hooks) return interp_exec_decoded(cpu, pc, w, d, next_pc);
    v = a + b;
    dst = d->rd;
    break;
  case IK_AND: v = a & b; dst = d->rd; break;
  case IK_OR:
    if (g_ws_interp_hooks) return interp_exec_decoded(cpu, pc, w, d, next_pc);
    v = a | b;
    dst = d->rd;
    break;
  case IK_XOR: v = a ^ b; dst = d->rd; break;
  case IK_ANDI: v = a & d->imm; dst = d->rt; break;
  case IK_ORI: v = a | d->imm; dst = d->rt; break;
  case IK_XORI: v = a ^ d->imm; dst = d->rt; break;
  case IK_ADDI:
    if (g_ws_interp_hooks) return interp_exec_decoded(cpu, pc, w, d, next_pc);
    v = a + d->imm;
    dst = d->rt;
    break;
  case IK_LUI:
    if (g_ws_interp_hooks) return interp_exec_decoded(cpu, pc, w, d, next_pc);
    v = d->imm;
    dst = d->rt;
    break;
  // A slot's transfer was refused before it got here.
  case IK_BEQ: if constexpr (!Slot) return interp_branch(cpu, pc, a == b, d->imm); goto out_of_line;
  case IK_BNE: if constexpr (!Slot) return interp_branch(cpu, pc, a != b, d->imm); goto out_of_line;
  case IK_BLEZ: if constexpr (!Slot) return interp_branch(cpu, pc, (s32)a <= 0, d->imm); goto out_of_line;
  case IK_BGTZ: if constexpr (!Slot) return interp_branch(cpu, pc, (s32)a > 0, d->imm); goto out_of_line;
  case IK_BGEZ: if constexpr (!Slot) return interp_branch(cpu, pc, (s32)a >= 0, d->imm); goto out_of_line;
  case IK_J: if constexpr (!Slot) return interp_branch(cpu, pc, 1, d->imm); goto out_of_line;
  case IK_LW: {
    // A word load elsewhere than kernel or ROM code, no widescreen hook, no
    // trace: the timed load here, as exec_load has it.
    const u32 addr = a + d->imm;
    if (__builtin_expect((addr & 3u) || g_ws_interp_hooks || g_interp_trace || interp_pc_delays_loads(pc), 0))
      return interp_exec_decoded(cpu, pc, w, d, next_pc);
    v = psx_cyc_load_word(cpu, addr, (int)d->rt, (1u << d->rs) & ~1u);
    dst = d->rt;
    break;
  }
  case IK_COP2: return interp_cop2(cpu, pc, w);
  default:
  out_of_line:
    return interp_exec_decoded(cpu, pc, w, d, next_pc);
  }
  r[dst] = v;
  r[0] = 0;
  if (__builtin_expect(g_pgxp_active, 0)) interp_pgxp_after(cpu, w, d, v, a, b);
  return 0;
}

PSX_INLINE int interp_execute_op(CPUState *cpu, u32 pc, const InterpOp *d, u32 *next_pc) {
  return interp_step_op<false>(cpu, pc, d, next_pc);
}

// The instruction at pc as RAM holds it.
PSX_INLINE int interp_execute_at(CPUState *cpu, u32 pc, u32 *next_pc) {
  return interp_execute_op(cpu, pc, interp_op_at(pc), next_pc);
}
