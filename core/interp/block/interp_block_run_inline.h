// Private to core/interp/block; include block.h.
// The block runner of interp_block_run.h, inline for the interpretation
// loops: one copy per way of counting, folded into its loop.
//
// On the record, CPUState's load state stays what the block opened with:
// cycles charged straight are summed from the block's own counts and reach
// the counter wherever something reads the clock, the memory cycles of
// each RAM load go into the batch as the load timing charges them, and the
// state the record knows is written back at the end or where the block
// leaves the record. The next device deadline lies further than the whole
// block's cycles, so nothing of the device catch-up can fall inside it.
// Long jumps leave through the calls at the end (a call out, a nested
// dispatch): plain data only.
#pragma once

#include "core/bus/ram_store/ram_store.h"
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/muldiv_inline.h"
#include "core/cpu/cycles.h"
#include "core/cpu/icache_cold.h"
#include "core/diag/diag.h"
#include "core/gte/gte.h"
#include "core/interp/block/block.h"
#include "core/interp/block/interp_block_run.h"
#include "core/interp/interp.h"
#include "core/interp/interp_parts.h"
#include "core/interp/interp_step.h"
#include "core/interp/interp_ws.h"
#include "core/types/types.h"

#include <cstring>

namespace interp_blocks {


// How the loop that runs blocks counts g_dirty_ram_insns_run: every step
// after it ran unless it was refused, every step before it runs, or only
// delay slots (as exec_one_fetched does).
enum class Count { after, before, slots };


// Normal time, no recorder or site hooks, the load timing model and the
// instruction cache decided: the conditions a record holds under. The
// states with a bit in the modes word are asked there at once; the load
// timing is decided first where it is not yet.
PSX_INLINE bool record_modes(void) {
  constexpr u32 kOff = PSX_MODES_OFF_CONSERVATIVE | PSX_MODES_OFF_REPLAY | PSX_MODES_OFF_SERVICE |
                       PSX_MODES_OFF_LOCKSTEP | PSX_MODES_OFF_DATASHARD | PSX_MODES_OFF_NO_LOAD_DELAY;
  if (__builtin_expect(g_psx_modes_off & PSX_MODES_OFF_TIMING_UNDECIDED, 0)) (void)psx_load_timing_mode();
  return !(g_psx_modes_off & kOff) && !(g_pgxp_active | g_ws_interp_hooks) && g_psx_icache_active >= 0;
}

// No catch-up can fall due before the clock has reached `at`. (The
// counter holds every cycle charged straight before each charge into the
// batch, so the batch's limit is what it would be.)
PSX_INLINE bool clear_of_deadline(u64 at) {
  const u64 next = psx_next_service_cycle;
  return next != 0 && at < next;
}

PSX_INLINE u64 clock_now(void) { return psx_cycle_count + g_psx_cyc_batch; }

// psx_cyc_charge where record_modes() holds: no conservative time, replay
// or device service to ask about.
PSX_INLINE void charge(u32 n) {
  const u32 b = g_psx_cyc_batch, t = b + n;
  if (__builtin_expect(t >= b && (g_psx_cyc_bb_defer > 0 || (b != 0 && t < g_psx_cyc_batch_limit)), 1))
    g_psx_cyc_batch = t;
  else
    psx_cyc_charge_slow(n);
}

PSX_INLINE bool is_load(u8 fast) { return fast >= IF_LB && fast <= IF_LWR; }

PSX_INLINE bool line_held(u32 pc) { return g_psx_icache_tv[(pc & 0xFFCu) >> 2] == pc; }

PSX_INLINE bool lines_held(const InterpBlock *b) {
  if (!g_psx_icache_active) return true;
  if (!line_held(b->line_pc[0])) return false;
  for (u32 k = 1; k < b->lines; ++k)
    if (!line_held(b->line_pc[k])) return false;
  return true;
}

// The most the fills of the instructions in `fills` (one bit each) charge:
// 7 cycles a line at most.
PSX_INLINE u32 fills_most(u32 fills) { return 7u * (u32)__builtin_popcount(fills); }

// The count at the sink before op o as the record follows it from the
// load state in cpu (as put_state would leave it there).
PSX_INLINE u32 sink_count_before(const CPUState *cpu, const InterpBlockOp &o) {
  const InterpPut &p = o.put;
  const u32 sink = (p.set & INTERP_PUT_SINK ? p.sink : cpu->load_sink) & 31u;
  u32 v = (p.zero >> sink) & 1u ? 0u : cpu->load_stall[sink];
  for (u32 k = 0; k < 3; ++k)
    if (p.v[k] && (p.e[k] & 31u) == sink) v = p.v[k];
  return v;
}

// The instructions of the block whose lines its tags do not hold, one bit
// each by index, where each fill may happen on the record: no load comes
// before any of them and each finds nothing to overlap, so that the fill
// changes nothing of the load state but the sink it clears, which nothing
// asks about again before the next load ends the overlap (the record's
// write-backs clear it too). The block opens on the usual load state, or
// with nothing to overlap and a pending load that retires at its first
// instruction, before any fill. ~0u where some line must fill by steps.
PSX_INLINE u32 fills_on_record(const CPUState *cpu, const InterpBlock *b, u32 key) {
  if (!g_psx_icache_active) return 0;
  u32 at = 0;
  for (u32 k = 0; k < b->lines; ++k)
    if (!line_held(b->line_pc[k])) at |= 1u << ((b->line_pc[k] - b->pc) >> 2);
  if (!at) return 0;
  const InterpBlockOp *ops = interp_block_ops(b);
  const u32 last = 31u - (u32)__builtin_clz(at);
  for (u32 i = 0; i < last; ++i)
    if (is_load(ops[i].fast)) return ~0u;
  if (key == 0) return at;
  if ((key & INTERP_ENTRY_PEND) == 0 || ((key >> 10) & 0xFFu) != 0 || (at & 1u)) return ~0u;
  for (u32 m = at; m; m &= m - 1)
    if (sink_count_before(cpu, ops[__builtin_ctz(m)])) return ~0u;
  return at;
}

PSX_INLINE void put_state(CPUState *cpu, const InterpPut &p) {
  for (u32 m = p.zero; m; m &= m - 1) cpu->load_stall[__builtin_ctz(m)] = 0;
  for (u32 k = 0; k < 3; ++k)
    if (p.v[k]) cpu->load_stall[p.e[k] & 31u] = p.v[k];
  if (p.e32 != INTERP_PUT_KEEP)
    cpu->load_stall[PSX_LOAD_REG_NONE] = p.e32 == INTERP_PUT_OPEN ? (u8)cpu->pending_latency : p.e32;
  if (p.set & INTERP_PUT_SINK) cpu->load_sink = p.sink;
  if (p.set & INTERP_PUT_LAST) cpu->last_load_reg = p.last;
  if (p.set & INTERP_PUT_PEND) cpu->pending_load_reg = p.pend;
  if (p.set & INTERP_PUT_LAT) cpu->pending_latency = p.lat;
}

PSX_INLINE bool is_ram(u32 a) { return !(a & 0x1F800000u) && a < 0xC0000000u; }

// A fixed width each: a copy of a width known only at run time goes byte by
// byte through the stack, and the word read back then waits on those bytes.
template <u32 W> PSX_INLINE u32 ram_at(u32 a) {
  const u8 *const p = g_psx_ram + (a & PSX_RAM_MASK);
  if (W == 4) {
    u32 v;
    std::memcpy(&v, p, 4);
    return v;
  }
  if (W == 2) {
    u16 v;
    std::memcpy(&v, p, 2);
    return v;
  }
  return *p;
}

PSX_INLINE bool is_call(u8 fast) { return fast == IF_JAL || fast == IF_JALR; }

// A load's value into rt, through the load delay where the block says so.
PSX_INLINE void load_into(CPUState *cpu, const InterpBlockOp &o, u32 v) {
  const u32 rt = o.d.rt;
  if (!rt) return;
  const u32 old = cpu->gpr[rt];
  cpu->gpr[rt] = v;
  if (o.flags & IB_DELAYED) interp_ld_delay_after_load(cpu, o.d.pc, rt, old);
}

// The steps of ops [i, n) by themselves, as the interpreter runs every
// instruction; a word that no longer holds ends the run before it. Once a
// load from outside RAM (a port, the scratchpad, the ROM) has run and no
// load delay is armed, the run ends there too: the rest goes on as a block
// of its own, on its record where the loop finds one for the load state
// the port left (the record cannot follow a port's timing, the steps after
// it can). NONE when nothing ran at all: the caller steps it.
template <Count C> __attribute__((noinline)) int step_on(CPUState *cpu, InterpBlock *b, u32 i, u32 n, InterpBlockRun *out) {
  const InterpBlockOp *ops = interp_block_ops(b);
  bool outside = false; // a load from outside RAM ran
  for (; i < n; ++i) {
    const InterpOp &d = ops[i].d;
    if (outside && !g_interp_ld_armed) {
      ++g_interp_blocks_after_port;
      out->next = d.pc;
      return INTERP_BLOCK_NEXT;
    }
    if (fetch_word(d.pc) != d.word) {
      if (i == 0) {
        interp_block_drop(b);
        return INTERP_BLOCK_NONE;
      }
      out->next = d.pc;
      return INTERP_BLOCK_NEXT;
    }
    u32 next = d.pc + 4;
    if (is_load(ops[i].fast) && !is_ram(cpu->gpr[d.rs] + d.imm)) outside = true;
    // A call may run this block's table entry over: nothing of the block
    // is read once it ran.
    const bool transfer = ops[i].fast >= IF_BEQ;
    if (C == Count::before) ++g_dirty_ram_insns_run, ++out->steps;
    const int moved = interp_execute_at(cpu, d.pc, &next);
    if (g_unsupported_seen) return INTERP_BLOCK_MOVED;
    if (C == Count::after) ++g_dirty_ram_insns_run, ++out->steps;
    if (moved) return INTERP_BLOCK_MOVED;
    if (transfer) {
      // A call that came back: on at its link, past the slot.
      out->next = next;
      return INTERP_BLOCK_NEXT;
    }
  }
  out->next = ops[n - 1].d.pc + 4;
  return INTERP_BLOCK_NEXT;
}

// The transfer t of a block after its slot: the new pc, or the call out.
// Where the loop counts a step after it ran, the transfer's own step is
// counted here, once it is over.
template <Count C>
PSX_INLINE int transfer(CPUState *cpu, const InterpOp &t, u8 fast, u32 taken, u32 target, InterpBlockRun *out) {
  int moved = 1;
  if (!is_call(fast)) {
    cpu->pc = taken ? target : t.pc + 8;
  } else {
    u32 next = t.pc + 8;
    moved = interp_call_out(cpu, target, t.pc + 8, fast == IF_JALR, fast == IF_JALR && t.rd ? t.rd : 31u, &next);
    out->next = next;
  }
  if (C == Count::after && !g_unsupported_seen) ++g_dirty_ram_insns_run, ++out->steps;
  return moved ? INTERP_BLOCK_MOVED : INTERP_BLOCK_NEXT;
}

// The instructions of ops [0, i) as the loop counts them, and its steps;
// a transfer's own step left out where it is counted once it is over.
template <Count C> __attribute__((noinline)) void count_done(const InterpBlockOp *ops, u32 i, InterpBlockRun *out) {
  u32 insns = 0, steps = 0;
  for (u32 k = 0; k < i; ++k) {
    const bool slot = ops[k].flags & IB_SLOT;
    if (!slot && C == Count::slots) continue;
    if (!slot && ops[k].fast >= IF_BEQ && C == Count::after) continue;
    ++insns;
    steps += !slot;
  }
  g_dirty_ram_insns_run += insns;
  out->steps += steps;
}

// The instructions of the block a run may take from its start: not into
// stop, at most max_steps steps, a transfer never apart from its slot.
PSX_INLINE u32 run_length(const InterpBlock *b, u32 stop, u32 max_steps) {
  const u32 into = (stop - b->pc) & 0x1FFFFFFFu;
  if (max_steps >= b->steps && (!stop || into == 0 || into >= 4u * b->n)) return b->n;
  const InterpBlockOp *ops = interp_block_ops(b);
  u32 steps = 0;
  for (u32 i = 0; i < b->n; ++i) {
    if (ops[i].flags & IB_SLOT) continue;
    if (steps == max_steps || (i > 0 && stop && ((ops[i].d.pc ^ stop) & 0x1FFFFFFFu) == 0)) return i;
    ++steps;
  }
  return b->n;
}

// The block's end state: (state & keep) | val over the load state's bytes,
// as three 16-byte pieces (the last overlapping the second).
PSX_INLINE void put_end(CPUState *cpu, const InterpBlock *b) {
  typedef u8 V16 __attribute__((vector_size(16)));
  u8 *const p = cpu->load_stall;
  const u8 lat = (u8)cpu->pending_latency;
  V16 s0, s1, s2, k0, k1, k2, v0, v1, v2;
  std::memcpy(&s0, p, 16);
  std::memcpy(&s1, p + 16, 16);
  std::memcpy(&s2, p + 24, 16);
  std::memcpy(&k0, b->keep, 16);
  std::memcpy(&k1, b->keep + 16, 16);
  std::memcpy(&k2, b->keep + 24, 16);
  std::memcpy(&v0, b->val, 16);
  std::memcpy(&v1, b->val + 16, 16);
  std::memcpy(&v2, b->val + 24, 16);
  s0 = (s0 & k0) | v0;
  s1 = (s1 & k1) | v1;
  s2 = (s2 & k2) | v2;
  std::memcpy(p, &s0, 16);
  std::memcpy(p + 16, &s1, 16);
  std::memcpy(p + 24, &s2, 16);
  if (b->open32) p[PSX_LOAD_REG_NONE] = lat;
}

// The edge of a run that is one block.
struct NoEdge {
  s64 operator()(InterpBlockRun *) const { return 0; }
};

// Where a chain goes on after a branch whose checks said to go on
// elsewhere than the block's own start (out->next the steps it may take).
enum { CHAIN_ON = 100 };

// The block at pc where run_block would run it whole on its record (with
// the same Ticks) with nothing to do before: standing, with a record for
// the load state, its lines and words held, the deadline clear, and its
// run not cut short. The modes hold as the block before found them, as
// for a round run again. Null sends the chain back through run_block,
// which then finds what this found (the words' test changes nothing where
// it fails).
template <Count C, bool Ticks>
PSX_INLINE InterpBlock *linked(CPUState *cpu, u32 pc, u32 stop, u32 max_steps, u32 *newly) {
  if (g_interp_per_instruction || (pc & 3u) || pc >= 0xA0000000u || (pc & 0x1FFFFFFFu) >= PSX_RAM_SIZE) return 0;
  InterpBlock *const b = interp_block_standing(pc);
  if (!b || !b->n || (b->ticks != 0) != Ticks || (C == Count::after && b->poll)) return 0;
  const u32 key = interp_block_entry_key(cpu);
  if (key != b->entry || key == INTERP_ENTRY_NONE || g_interp_ld_armed || !lines_held(b) ||
      !clear_of_deadline(clock_now() + b->total) || run_length(b, stop, max_steps) != b->n)
    return 0;
  return interp_block_words_hold(b, newly) ? b : 0;
}

// The whole block on its record. A branch to the block's own start that the
// loop's checks (edge, null for none) let go on, with nothing out of line
// on the way, runs the block again straight away: its lines, words and the
// modes hold as they held, and only its load state and the deadline are
// asked again. A branch elsewhere goes on in the block there where
// linked() finds it ready (stop as for run_block). Each instruction jumps
// straight to the next one's code. Fills: the instructions whose lines
// fill on the record as their steps would fill them (fills_on_record),
// just before their code; every deadline asked leaves room for the fills
// still to come.
template <Count C, bool Ticks, bool Fills, class Edge>
__attribute__((noinline)) int on_record(CPUState *cpu, InterpBlock *b, const u32 *newly_at_open, u32 fills, u32 stop,
                                        InterpBlockRun *out, Edge *edge) {
  static const void *const kCode[] = {
      &&op_nop,  &&op_sll,   &&op_srl,   &&op_sra,   &&op_sllv,  &&op_srlv,  &&op_srav, &&op_add,  &&op_sub,
      &&op_and,  &&op_or,    &&op_xor,   &&op_nor,   &&op_slt,   &&op_sltu,  &&op_addi, &&op_slti, &&op_sltiu,
      &&op_andi, &&op_ori,   &&op_xori,  &&op_lui,   &&op_mfhi,  &&op_mfhi,  &&op_mthi, &&op_mtlo, &&op_mult,
      &&op_mult, &&op_mult,  &&op_mult,  &&op_lb,    &&op_lbu,   &&op_lh,    &&op_lhu,  &&op_lw,   &&op_lwlr,
      &&op_lwlr, &&op_sb,    &&op_sh,    &&op_sw,    &&op_swlr,  &&op_swlr,  &&op_cop2, &&op_beq,  &&op_bne,  &&op_blez,
      &&op_bgtz, &&op_bltz,  &&op_bgez,  &&op_bltzal, &&op_bgezal, &&op_j,    &&op_jal,  &&op_jr,   &&op_jalr,
      &&done,
  };
  static_assert(sizeof kCode / sizeof kCode[0] == IF_END + 1);
  u32 n;
  InterpBlockOp *ops, *end;
  u32 *const r = cpu->gpr;
  u32 committed, taken, target;
  u32 newly[2] = {newly_at_open[0], newly_at_open[1]};
  s32 plain_stores; // the CPU's accessors are the bus's: asked at the first store
  bool out_of_line;
  bool again_round; // the block runs again after a branch to its start
  InterpBlockOp *o;
  const InterpBlockOp *fill_at; // the next instruction whose line fills
  u32 slack;                    // the cycles the fills still to come may charge
  bool cleared;                 // a fill cleared the sink, and no load ran since
  // The cycles charged straight up to `through` reach the counter.
  const auto commit = [&](u32 through) {
    psx_cycle_count += through - committed;
    committed = through;
  };
  const auto rem_after = [&](const InterpBlockOp *at) -> u32 {
    return (at + 1 < ops + b->n ? at[1].rem : 0u) + (Fills ? slack : 0u);
  };
#define IB_CODE()                                                                                                    \
  do {                                                                                                               \
    if (Ticks && (o->flags & IB_TICK)) interp_ld_delay_tick(cpu, o->d.word);                                       \
    if (Fills && o == fill_at) goto fill;                                                                            \
    goto *kCode[o->fast];                                                                                            \
  } while (0)
// The whole block runs: the mark after its last instruction ends it.
#define IB_NEXT()                                                                                                    \
  do {                                                                                                               \
    ++o;                                                                                                             \
    IB_CODE();                                                                                                       \
  } while (0)
#define D (o->d)
  goto opened;
fill:
  // The fetch of this instruction's step. No deadline falls before the
  // block's end, fills included: nothing sees the order the counter takes
  // the fill's cycles and those charged straight before it in.
  if (!line_held(D.pc)) psx_icache_fetch_cold(cpu, D.pc);
  cleared = true;
  fills &= fills - 1;
  fill_at = fills ? ops + __builtin_ctz(fills) : nullptr;
  slack -= fills_most(1);
  goto *kCode[o->fast];
opened:
  n = b->n;
  ops = interp_block_ops(b);
  end = ops + n;
  plain_stores = -1;
  again_round = false;
  fill_at = Fills && fills ? ops + __builtin_ctz(fills) : nullptr;
  slack = Fills ? fills_most(fills) : 0u;
again:
  committed = taken = target = 0;
  cleared = false;
  out_of_line = false;
  o = ops;
  IB_CODE();
op_nop: IB_NEXT();
op_sll: r[D.rd] = r[D.rt] << D.sa; IB_NEXT();
op_srl: r[D.rd] = r[D.rt] >> D.sa; IB_NEXT();
op_sra: r[D.rd] = (u32)((s32)r[D.rt] >> D.sa); IB_NEXT();
op_sllv: r[D.rd] = r[D.rt] << (r[D.rs] & 31); IB_NEXT();
op_srlv: r[D.rd] = r[D.rt] >> (r[D.rs] & 31); IB_NEXT();
op_srav: r[D.rd] = (u32)((s32)r[D.rt] >> (r[D.rs] & 31)); IB_NEXT();
op_add: r[D.rd] = r[D.rs] + r[D.rt]; IB_NEXT();
op_sub: r[D.rd] = r[D.rs] - r[D.rt]; IB_NEXT();
op_and: r[D.rd] = r[D.rs] & r[D.rt]; IB_NEXT();
op_or: r[D.rd] = r[D.rs] | r[D.rt]; IB_NEXT();
op_xor: r[D.rd] = r[D.rs] ^ r[D.rt]; IB_NEXT();
op_nor: r[D.rd] = ~(r[D.rs] | r[D.rt]); IB_NEXT();
op_slt: r[D.rd] = (s32)r[D.rs] < (s32)r[D.rt]; IB_NEXT();
op_sltu: r[D.rd] = r[D.rs] < r[D.rt]; IB_NEXT();
op_addi: r[D.rt] = r[D.rs] + D.imm; IB_NEXT();
op_slti: r[D.rt] = (s32)r[D.rs] < (s32)D.imm; IB_NEXT();
op_sltiu: r[D.rt] = r[D.rs] < D.imm; IB_NEXT();
op_andi: r[D.rt] = r[D.rs] & D.imm; IB_NEXT();
op_ori: r[D.rt] = r[D.rs] | D.imm; IB_NEXT();
op_xori: r[D.rt] = r[D.rs] ^ D.imm; IB_NEXT();
op_lui: r[D.rt] = D.imm; IB_NEXT();
op_mthi: cpu->hi = r[D.rs]; IB_NEXT();
op_mtlo: cpu->lo = r[D.rs]; IB_NEXT();
op_mult:
  // The unit's busy time counts from the clock with this instruction's cycle.
  commit(o->direct + o->issue);
  switch (o->fast) {
  case IF_MULT: psx_op_mult(cpu, r[D.rs], r[D.rt]); break;
  case IF_MULTU: psx_op_multu(cpu, r[D.rs], r[D.rt]); break;
  case IF_DIV: psx_op_div(cpu, r[D.rs], r[D.rt]); break;
  default: psx_op_divu(cpu, r[D.rs], r[D.rt]); break;
  }
  IB_NEXT();
op_mfhi: {
  // psx_muldiv_stall after the issue cycle. A wait shortens the count at
  // the sink: where the record knows it holds 0, it stays 0.
  const u64 now = clock_now() + (o->direct + o->issue - committed), ready = cpu->muldiv_ready_cycle;
  if (ready == now + 1) {
    cpu->muldiv_ready_cycle = ready - 1;
  } else if (ready > now) {
    if (!(o->flags & IB_STALL_SAFE) || !clear_of_deadline(ready + rem_after(o))) goto leave;
    commit(o->direct + o->issue);
    psx_advance_cycles((u32)(ready - now));
  }
  const u32 v = o->fast == IF_MFHI ? cpu->hi : cpu->lo;
  if (D.rd) r[D.rd] = v;
  IB_NEXT();
}
  // A RAM load of W bytes, its value widened by X.
#define IB_LOAD(W, X)                                                                                                \
  do {                                                                                                               \
    const u32 a = r[D.rs] + D.imm;                                                                                   \
    if (!is_ram(a) || (a & (W - 1))) goto leave;                                                                     \
    commit(o->direct);                                                                                               \
    if (o->issue) charge(1);                                                                                         \
    charge(o->lat);                                                                                                  \
    if (Fills) cleared = false;                                                                                      \
    const u32 raw = ram_at<W>(a);                                                                                    \
    interp_trace(W, a, raw, D.pc);                                                                                   \
    load_into(cpu, *o, X);                                                                                           \
    IB_NEXT();                                                                                                       \
  } while (0)
op_lb: IB_LOAD(1, (u32)(s32)(s8)raw);
op_lbu: IB_LOAD(1, raw);
op_lh: IB_LOAD(2, (u32)(s32)(s16)raw);
op_lhu: IB_LOAD(2, raw);
op_lw: IB_LOAD(4, raw);
#undef IB_LOAD
op_lwlr: {
  const u32 a = r[D.rs] + D.imm, s = a & 3u;
  if (!is_ram(a)) goto leave;
  commit(o->direct);
  if (o->issue) charge(1);
  charge(o->lat);
  if (Fills) cleared = false;
  const u32 w = ram_at<4>(a & ~3u), old = r[D.rt];
  load_into(cpu, *o,
            o->fast == IF_LWL ? (old & (0x00FFFFFFu >> (8 * s))) | (w << (8 * (3 - s)))
                              : (old & ~(0xFFFFFFFFu >> (8 * s))) | (w >> (8 * s)));
  IB_NEXT();
}
  // A store of W bytes: into RAM at once where nothing watches it, else
  // through the accessor below.
#define IB_STORE(W)                                                                                                  \
  do {                                                                                                               \
    const u32 a = r[D.rs] + D.imm, value = r[D.rt] & (0xFFFFFFFFu >> (32 - 8 * W));                                 \
    if (a & (W - 1)) goto leave; /* the address error, stepped */                                                    \
    g_debug_last_store_pc = D.pc;                                                                                    \
    if (plain_stores < 0)                                                                                            \
      plain_stores =                                                                                                 \
          cpu->write_word == psx_write_word && cpu->write_half == psx_write_half && cpu->write_byte == psx_write_byte; \
    if (plain_stores && psx_ram_store_plain(a, value, W)) IB_NEXT();                                                 \
    goto store_bus;                                                                                                  \
  } while (0)
op_sb: IB_STORE(1);
op_sh: IB_STORE(2);
op_sw: IB_STORE(4);
#undef IB_STORE
op_swlr:
  g_debug_last_store_pc = D.pc;
store_bus: {
  // Through the accessor, with the clock. The block goes on on its record
  // only while the store changed nothing it stands on.
  const u32 a = r[D.rs] + D.imm, v = r[D.rt];
  commit(o->direct + o->issue);
  out_of_line = true;
  switch (o->fast) {
  case IF_SB: cpu->write_byte(a, v & 0xFFu); break;
  case IF_SH: cpu->write_half(a, v & 0xFFFFu); break;
  case IF_SW: cpu->write_word(a, v); break;
  case IF_SWL: psx_swl(cpu, a, v); break;
  default: psx_swr(cpu, a, v); break;
  }
  if (o + 1 < end && !(record_modes() && interp_block_holds(b) && clear_of_deadline(clock_now() + rem_after(o)))) {
    ++o;
    goto leave;
  }
  IB_NEXT();
}
op_cop2: {
  // As its step runs it: the wait for the unit from the clock after the
  // issue cycle, where that wait ends clear of the next deadline.
  const u64 now = clock_now() + (o->direct + o->issue - committed), ready = cpu->gte_ready_cycle;
  if (ready > now && !clear_of_deadline(ready + rem_after(o))) goto leave;
  commit(o->direct + o->issue);
  interp_cop2(cpu, D.pc, D.word);
  IB_NEXT();
}
op_beq: taken = r[D.rs] == r[D.rt], target = D.imm; IB_NEXT();
op_bne: taken = r[D.rs] != r[D.rt], target = D.imm; IB_NEXT();
op_blez: taken = (s32)r[D.rs] <= 0, target = D.imm; IB_NEXT();
op_bgtz: taken = (s32)r[D.rs] > 0, target = D.imm; IB_NEXT();
op_bltz: taken = (s32)r[D.rs] < 0, target = D.imm; IB_NEXT();
op_bgez: taken = (s32)r[D.rs] >= 0, target = D.imm; IB_NEXT();
op_bltzal: taken = (s32)r[D.rs] < 0, target = D.imm, r[31] = D.pc + 8; IB_NEXT();
op_bgezal: taken = (s32)r[D.rs] >= 0, target = D.imm, r[31] = D.pc + 8; IB_NEXT();
op_j: taken = 1, target = D.imm; IB_NEXT();
op_jal: target = D.imm, r[31] = D.pc + 8; IB_NEXT();
op_jr:
  target = r[D.rs];
  if (target & 3) goto leave; // the address error, stepped
  taken = 1;
  IB_NEXT();
op_jalr:
  target = r[D.rs];
  if (target & 3) goto leave;
  r[D.rd ? D.rd : 31] = D.pc + 8;
  IB_NEXT();
#undef D
#undef IB_NEXT
#undef IB_CODE
done: {
  // The block's end: the state the record holds written back (once is
  // enough for a block that runs again on a settled state), then its
  // transfer. A round run again is the whole block up to its branch.
  if (again_round) {
    if (!b->settled) put_end(cpu, b);
    commit(b->direct);
  } else {
    put_end(cpu, b);
    if (Fills && cleared) cpu->load_sink = 0;
    commit(b->direct);
    if (b->end == IB_END_NEXT) {
      // No transfer and no slot: every instruction a step.
      if (C != Count::slots) g_dirty_ram_insns_run += n, out->steps += b->steps;
      out->next = ops[n - 1].d.pc + 4;
      return INTERP_BLOCK_NEXT;
    }
    if (b->end == IB_END_CALL) {
      // Where the loop counts a step after it ran, the call's own step is
      // counted once it is over.
      const u32 own = C == Count::after;
      g_dirty_ram_insns_run += C == Count::slots ? 1u : b->n - own;
      if (C != Count::slots) out->steps += b->steps - own;
      const InterpOp &t = ops[n - 2].d;
      return transfer<C>(cpu, t, ops[n - 2].fast, taken, target, out);
    }
  }
  g_dirty_ram_insns_run += C == Count::slots ? 1u : b->n;
  if (C != Count::slots) out->steps += b->steps;
  cpu->pc = taken ? target : b->fall;
  if (!edge || out_of_line) return INTERP_BLOCK_MOVED;
  const s64 e = (*edge)(out);
  if (e <= 0) return e ? INTERP_BLOCK_ENDED : INTERP_BLOCK_AGAIN;
  out->next = (u32)e;
  if (cpu->pc != b->pc) {
    InterpBlock *const next = linked<C, Ticks>(cpu, cpu->pc, stop, out->next, newly);
    if (!next) return CHAIN_ON;
    b = next;
    fills = 0;
    out->steps = 0;
    ++g_interp_blocks_on_record;
    ++g_interp_blocks_linked;
    goto opened;
  }
  if ((u64)e < b->steps || g_interp_ld_armed || !clear_of_deadline(clock_now() + b->total) ||
      (b->carry != b->entry && interp_block_entry_key(cpu) != b->entry))
    return CHAIN_ON;
  again_round = true;
  out->steps = 0;
  if (C == Count::after && b->poll && (u64)e / b->steps > 1)
    out->steps = interp_poll_skip(cpu, b, (u32)((u64)e / b->steps - 1), b->total) * b->steps;
  // A countdown's passes at once, the checks of each branch counted where
  // the loop makes them.
  if (b->count_reg && (u64)e / b->steps > 1)
    out->steps = interp_countdown_skip(cpu, b, (u32)((u64)e / b->steps - 1), C == Count::after) * b->steps;
  ++g_interp_blocks_on_record;
  goto again;
}
leave: {
  // Before *o, from the state the record knows there.
  const u32 i = (u32)(o - ops);
  put_state(cpu, o->put);
  if (Fills && cleared) cpu->load_sink = 0;
  commit(o->direct);
  if (!again_round && (newly[0] | newly[1])) interp_block_unmark(b, newly, i);
  count_done<C>(ops, i, out);
  if (o->flags & IB_SLOT) {
    // The slot by itself (it counts itself), then its transfer as its step does it.
    const InterpBlockOp &t = o[-1];
    const u64 aborts = g_dirty_ram_aborts;
    exec_delay_slot(cpu, o->d.pc);
    if (is_call(t.fast) && g_dirty_ram_aborts != aborts) {
      cpu->pc = target;
      return INTERP_BLOCK_MOVED;
    }
    return transfer<C>(cpu, t.d, t.fast, taken, target, out);
  }
  return step_on<C>(cpu, b, i, n, out);
}
}

// The block at pc on its record, where the conditions allow, else by
// steps (edge as for on_record).
template <Count C, class Edge>
PSX_INLINE int run_block(CPUState *cpu, u32 pc, u32 stop, u32 max_steps, InterpBlockRun *out, Edge *edge) {
  out->steps = 0;
  if (g_interp_per_instruction) return INTERP_BLOCK_NONE;
  const u32 key = interp_block_entry_key(cpu);
  InterpBlock *b = interp_block_at(pc, key);
  if (!b) return INTERP_BLOCK_NONE;
  // A pass of a polling loop of the dirty-RAM loop, whose checks of each
  // branch are those the skip counts.
  if (C == Count::after && edge && b->poll && max_steps / b->steps > 1)
    out->steps = interp_poll_skip(cpu, b, max_steps / b->steps - 1, 0) * b->steps;
  const u32 n = run_length(b, stop, max_steps - out->steps);
  u32 newly[2];
  u32 fills;
  if (key == b->entry && key != INTERP_ENTRY_NONE && !g_interp_ld_armed && record_modes() &&
      (fills = fills_on_record(cpu, b, key)) != ~0u &&
      clear_of_deadline(clock_now() + b->total + fills_most(fills))) {
    if (__builtin_expect(!interp_block_words_hold(b, newly), 0)) {
      // Its code changed since: decoded again, it holds what RAM holds.
      interp_block_drop(b);
      b = interp_block_build(pc, key);
      if (!b) return INTERP_BLOCK_NONE;
      return step_on<C>(cpu, b, 0, run_length(b, stop, max_steps), out);
    }
    // Only the whole block on its record; a run that stops inside it steps.
    if (n == b->n) {
      ++g_interp_blocks_on_record;
      if (fills)
        return b->ticks ? on_record<C, true, true>(cpu, b, newly, fills, stop, out, edge)
                        : on_record<C, false, true>(cpu, b, newly, fills, stop, out, edge);
      return b->ticks ? on_record<C, true, false>(cpu, b, newly, 0, stop, out, edge)
                      : on_record<C, false, false>(cpu, b, newly, 0, stop, out, edge);
    }
    if (newly[0] | newly[1]) interp_block_unmark(b, newly, 0);
  }
  ++g_interp_blocks_stepped;
  return step_on<C>(cpu, b, 0, n, out);
}

// Blocks from pc while the loop's checks of each branch that ends one,
// edge(out), say to go on: its result is the steps the next block may
// take, 0 for the loop to go on by itself at cpu->pc (INTERP_BLOCK_AGAIN),
// below 0 when the run ends (INTERP_BLOCK_ENDED). Every other result of a
// block goes back to the loop. A positive result also says that the checks
// ran nothing but themselves.
template <Count C, class Edge>
PSX_INLINE int run_chain(CPUState *cpu, u32 pc, u32 stop, u32 max_steps, InterpBlockRun *out, Edge &edge) {
  for (;;) {
    const int r = run_block<C>(cpu, pc, stop, max_steps, out, &edge);
    if (r != CHAIN_ON) return r;
    pc = cpu->pc;
    max_steps = out->next;
  }
}

} // namespace interp_blocks

// The runners of the loops: the dirty-RAM loop's counts each step after it
// ran, interp_run_to's before.
template <class Edge>
PSX_INLINE int interp_block_chain(CPUState *cpu, u32 pc, u32 stop, u32 max_steps, InterpBlockRun *out, Edge &edge) {
  return interp_blocks::run_chain<interp_blocks::Count::after>(cpu, pc, stop, max_steps, out, edge);
}
template <class Edge>
PSX_INLINE int interp_block_chain_counted_first(CPUState *cpu, u32 pc, u32 stop, u32 max_steps, InterpBlockRun *out,
                                                Edge &edge) {
  return interp_blocks::run_chain<interp_blocks::Count::before>(cpu, pc, stop, max_steps, out, edge);
}
