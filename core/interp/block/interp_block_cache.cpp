// The blocks of interpreted RAM code: decoded from RAM into a pool, kept in
// a table by entry pc while their page's host-write generation holds (a
// write around the bus moves it on), and given the record of the load state
// they open with.
#include "core/interp/block/block.h"
#include "core/interp/block/interp_block_run.h"

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/interp/interp_parts.h"

#include <cstddef>
#include <cstring>

#define POOL 16384u

InterpBlockOp g_interp_block_ops[POOL];
InterpBlock g_interp_blocks[INTERP_BLOCKS];
// Moves on when the pool starts again: every block built before is gone.
u32 g_interp_block_epoch = 1;

// The pool room each table entry holds (its start, length and epoch), kept
// for its next build.
static struct {
  u32 first, epoch;
  u8 cap;
} s_room[INTERP_BLOCKS];
static u32 s_pool_next = 0;
// Numbers the builds: a record kept aside holds for the build it names.
static u32 s_builds = 0;

// What a decoded instruction is to a block; -1 for one a block does not take.
static int fast_kind(const InterpOp &d) {
  // Register 0 is never written: those instructions time as they are and do nothing.
  const bool to_zero_rd = d.rd == 0, to_zero_rt = d.rt == 0;
  switch (d.kind) {
  case IK_SLL: return to_zero_rd ? IF_NOP : IF_SLL;
  case IK_SRL: return to_zero_rd ? IF_NOP : IF_SRL;
  case IK_SRA: return to_zero_rd ? IF_NOP : IF_SRA;
  case IK_SLLV: return to_zero_rd ? IF_NOP : IF_SLLV;
  case IK_SRLV: return to_zero_rd ? IF_NOP : IF_SRLV;
  case IK_SRAV: return to_zero_rd ? IF_NOP : IF_SRAV;
  case IK_NOP: return IF_NOP;
  case IK_ADD: return to_zero_rd ? IF_NOP : IF_ADD;
  case IK_SUB: return to_zero_rd ? IF_NOP : IF_SUB;
  case IK_AND: return to_zero_rd ? IF_NOP : IF_AND;
  case IK_OR: return to_zero_rd ? IF_NOP : IF_OR;
  case IK_XOR: return to_zero_rd ? IF_NOP : IF_XOR;
  case IK_NOR: return to_zero_rd ? IF_NOP : IF_NOR;
  case IK_SLT: return to_zero_rd ? IF_NOP : IF_SLT;
  case IK_SLTU: return to_zero_rd ? IF_NOP : IF_SLTU;
  case IK_ADDI: return to_zero_rt ? IF_NOP : IF_ADDI;
  case IK_SLTI: return to_zero_rt ? IF_NOP : IF_SLTI;
  case IK_SLTIU: return to_zero_rt ? IF_NOP : IF_SLTIU;
  case IK_ANDI: return to_zero_rt ? IF_NOP : IF_ANDI;
  case IK_ORI: return to_zero_rt ? IF_NOP : IF_ORI;
  case IK_XORI: return to_zero_rt ? IF_NOP : IF_XORI;
  case IK_LUI: return to_zero_rt ? IF_NOP : IF_LUI;
  // A move from HI or LO waits for the unit whatever it writes.
  case IK_MFHI: return IF_MFHI;
  case IK_MFLO: return IF_MFLO;
  case IK_MTHI: return IF_MTHI;
  case IK_MTLO: return IF_MTLO;
  case IK_MULT: return IF_MULT;
  case IK_MULTU: return IF_MULTU;
  case IK_DIV: return IF_DIV;
  case IK_DIVU: return IF_DIVU;
  case IK_LB: return IF_LB;
  case IK_LBU: return IF_LBU;
  case IK_LH: return IF_LH;
  case IK_LHU: return IF_LHU;
  case IK_LW: return IF_LW;
  case IK_LWL: return IF_LWL;
  case IK_LWR: return IF_LWR;
  case IK_SB: return IF_SB;
  case IK_SH: return IF_SH;
  case IK_SW: return IF_SW;
  case IK_SWL: return IF_SWL;
  case IK_SWR: return IF_SWR;
  // A move from the GTE is a load the record cannot time: it ends the block.
  case IK_COP2: {
    const u32 rs = (d.word >> 21) & 31u;
    return rs == 4 || rs == 6 || rs >= 16 ? IF_COP2 : -1;
  }
  case IK_BEQ: return IF_BEQ;
  case IK_BNE: return IF_BNE;
  case IK_BLEZ: return IF_BLEZ;
  case IK_BGTZ: return IF_BGTZ;
  case IK_BLTZ: return IF_BLTZ;
  case IK_BGEZ: return IF_BGEZ;
  case IK_BLTZAL: return IF_BLTZAL;
  case IK_BGEZAL: return IF_BGEZAL;
  case IK_J: return IF_J;
  case IK_JAL: return IF_JAL;
  case IK_JR: return IF_JR;
  case IK_JALR: return IF_JALR;
  default: return -1;
  }
}

using interp_blocks::is_load;

// ---- the record --------------------------------------------------------------

// The record of the load state keyed `entry` (interp_block_entry_key).
static PsxCycBlock opened(u32 entry) {
  PsxCycBlock s = psx_cyc_block_opened();
  if (entry == 0) return s;
  // The sink and its count known, and the load pending.
  const u32 sink = (entry >> 5) & 31u;
  s.sink = sink;
  s.sink_open = false;
  s.val[sink] = (entry >> 10) & 0xFFu;
  s.known |= 1ull << sink;
  if (entry & INTERP_ENTRY_PEND) {
    s.pend = entry & 31u;
    s.lat = (entry >> 18) & 0xFFu;
    s.lat_open = false;
  }
  return s;
}

// The write-back of s; false when it does not fit the form.
static bool put_of(const PsxCycBlock &s, InterpPut *p) {
  std::memset(p, 0, sizeof *p);
  p->e32 = INTERP_PUT_KEEP;
  u32 n = 0;
  for (u32 i = 0; i < 32; ++i) {
    if (!((s.dirty >> i) & 1u)) continue;
    if (s.val[i] == 0) {
      p->zero |= 1u << i;
    } else {
      if (n == 3 || s.val[i] > 0xFFu) return false;
      p->e[n] = (u8)i;
      p->v[n++] = (u8)s.val[i];
    }
  }
  if ((s.dirty >> 32) & 1u) {
    if (s.val[32] == PSX_CYC_BLOCK_OPEN_LATENCY)
      p->e32 = INTERP_PUT_OPEN;
    else if (s.val[32] < INTERP_PUT_OPEN)
      p->e32 = (u8)s.val[32];
    else
      return false;
  }
  if (s.sink_d) p->set |= INTERP_PUT_SINK, p->sink = (u8)s.sink;
  if (s.last_d) p->set |= INTERP_PUT_LAST, p->last = (u8)s.last;
  if (s.pend_d) p->set |= INTERP_PUT_PEND, p->pend = (u8)s.pend;
  if (s.lat_d) {
    if (s.lat > 0xFFu) return false;
    p->set |= INTERP_PUT_LAT, p->lat = (u8)s.lat;
  }
  return true;
}

// The write-back as (state & keep) | val over the load state's bytes.
static void spread(const InterpPut &p, InterpBlock *b) {
  static_assert(offsetof(CPUState, pending_latency) == offsetof(CPUState, load_stall) + 36);
  std::memset(b->keep, 0xFF, sizeof b->keep);
  std::memset(b->val, 0, sizeof b->val);
  const auto set = [&](u32 at, u8 v) { b->keep[at] = 0, b->val[at] = v; };
  for (u32 i = 0; i < 32; ++i)
    if ((p.zero >> i) & 1u) set(i, 0);
  for (u32 k = 0; k < 3; ++k)
    if (p.v[k]) set(p.e[k], p.v[k]);
  b->open32 = p.e32 == INTERP_PUT_OPEN;
  if (p.e32 != INTERP_PUT_KEEP && !b->open32) set(32, p.e32);
  if (p.set & INTERP_PUT_SINK) set(33, p.sink);
  if (p.set & INTERP_PUT_LAST) set(34, p.last);
  if (p.set & INTERP_PUT_PEND) set(35, p.pend);
  if (p.set & INTERP_PUT_LAT) {
    set(36, p.lat);
    for (u32 k = 37; k < 40; ++k) set(k, 0);
  }
}

// The key of the load state after a block whose record ends in s;
// INTERP_ENTRY_NONE where the record does not know it. An entry the block did not write holds what it held: 0 for
// entry 0, the opening count for a sink the key names, and for the sink of
// the usual state (which the key does not name) 0 while no load retired
// (retiring alone writes counts other than 0).
static u32 carried(const PsxCycBlock &s) {
  const auto count = [&](u32 i, bool *known) -> u32 {
    *known = ((s.dirty | s.known) >> i) & 1u;
    return s.val[i];
  };
  bool known;
  if (count(0, &known) != 0 || !known) return INTERP_ENTRY_NONE;
  const u32 pend = s.pend;
  if (s.sink_open) {
    // The usual state's sink, untouched by any load.
    return pend == PSX_LOAD_REG_NONE ? 0u : INTERP_ENTRY_NONE;
  }
  const u32 sink = s.sink & 31u, v = count(sink, &known);
  if (!known || (pend != PSX_LOAD_REG_NONE && s.lat_open)) return INTERP_ENTRY_NONE;
  return interp_block_key(pend, sink, v, s.lat);
}

static u32 touch_mask(const InterpOp &d) {
  return d.touch_n ? (1u << d.touch[0]) | (1u << d.touch[1]) | (1u << d.touch[2]) : 0u;
}

// Follows the block's instructions from the load state `entry`; false when
// the record cannot follow them (the block then steps on CPUState).
static bool follow(InterpBlock *b, u32 entry) {
  InterpBlockOp *ops = interp_block_ops(b);
  PsxCycBlock s = opened(entry);
  u32 direct = 0, charged = 0;
  for (u32 i = 0; i < b->n; ++i) {
    InterpBlockOp &o = ops[i];
    if (!put_of(s, &o.put)) return false;
    o.direct = (u16)direct;
    o.rem = (u16)charged; // turned into what is left below
    const u32 c0 = s.c;
    if (is_load(o.fast)) {
      const u32 mask = (1u << o.d.rs) & ~1u;
      PsxCycBlock issued = s;
      psx_cyc_block_issue(issued, mask);
      s = psx_cyc_block_ram_load(s, o.d.rt, mask);
      o.issue = (u8)(issued.c - c0);
      o.lat = (u8)(s.c - issued.c);
    } else {
      s = psx_cyc_block_step(s, touch_mask(o.d));
      o.issue = (u8)(s.c - c0);
      o.lat = 0;
      direct += o.issue;
      if (o.fast == IF_MFHI || o.fast == IF_MFLO) {
        // The wait shortens the count at the sink: known to be 0, it stays 0.
        const u32 k = s.sink & 31u;
        const bool zero = s.sink_open || (((s.known >> k) & 1u) && s.val[k] == 0);
        o.flags = (u8)((o.flags & ~IB_STALL_SAFE) | (zero ? IB_STALL_SAFE : 0));
      }
    }
    charged += s.c - c0;
    if (s.unknown) return false;
  }
  InterpPut end;
  if (!put_of(s, &end)) return false;
  for (u32 i = 0; i < b->n; ++i) ops[i].rem = (u16)(charged - ops[i].rem);
  b->direct = (u16)direct;
  b->total = (u16)charged;
  spread(end, b);
  b->carry = carried(s);
  // Written back twice, the state is what it was after once, unless entry
  // 32 takes the opening latency while the block sets a latency of its own.
  b->settled = !(b->open32 && s.lat_d);
  return true;
}

// ---- decoding ------------------------------------------------------------------

// Decodes the instructions from pc into ops (at most INTERP_BLOCK_OPS, not
// past the page); returns their number.
static u32 decode(u32 pc, InterpBlockOp *ops) {
  const u32 phys = pc & 0x1FFFFFFFu, page_end = (phys | 0xFFFu) + 1u;
  u32 n = 0;
  while (n < INTERP_BLOCK_OPS && phys + 4 * n < page_end) {
    InterpBlockOp &o = ops[n];
    std::memset(&o, 0, sizeof o);
    interp_decode(&o.d, pc + 4 * n, psx_ram_word(phys + 4 * n));
    const int k = fast_kind(o.d);
    if (k < 0) break;
    o.fast = (u8)k;
    if (k >= IF_BEQ) {
      // A transfer comes with its slot, or the block ends before it.
      if (n + 2 > INTERP_BLOCK_OPS || phys + 4 * n + 4 >= page_end) break;
      InterpBlockOp &slot = ops[n + 1];
      std::memset(&slot, 0, sizeof slot);
      interp_decode(&slot.d, pc + 4 * n + 4, psx_ram_word(phys + 4 * n + 4));
      const int sk = fast_kind(slot.d);
      if (sk < 0 || sk >= IF_BEQ) break;
      slot.fast = (u8)sk;
      slot.flags = IB_SLOT;
      n += 2;
      break;
    }
    ++n;
  }
  // A load of kernel or ROM code reaches its register through the load
  // delay, which the two instructions after it may find armed. (A block
  // that finds it armed when it starts runs by steps.)
  for (u32 i = 0; i < n; ++i) {
    InterpBlockOp &o = ops[i];
    if (is_load(o.fast) && o.d.rt != 0 && interp_pc_delays_loads(o.d.pc)) {
      o.flags |= IB_DELAYED;
      if (i + 1 < n) ops[i + 1].flags |= IB_TICK;
      if (i + 2 < n) ops[i + 2].flags |= IB_TICK;
    }
  }
  return n;
}

// The register an instruction of the kinds a polling loop holds writes.
static u32 written(const InterpBlockOp &o) { return o.fast <= IF_SLTU ? o.d.rd : o.d.rt; }

// A polling loop: a branch back to its own start, its one load from an
// address no instruction before it moves, and nothing else but arithmetic.
// Its passes are all alike while the word it reads holds.
static u8 poll_load(const InterpBlock *b) {
  const InterpBlockOp *ops = interp_block_ops(b);
  if (b->end != IB_END_BRANCH || b->n > 16) return 0;
  const InterpBlockOp &t = ops[b->n - 2];
  if (t.fast < IF_BEQ || t.fast > IF_BGEZ || t.d.imm != b->pc) return 0;
  u32 load = 0, moved = 0;
  for (u32 i = 0; i < b->n; ++i) {
    const u8 k = ops[i].fast;
    if (i + 2 == b->n) continue;
    if (is_load(k) && k != IF_LWL && k != IF_LWR && !load && !(moved >> ops[i].d.rs & 1u)) {
      load = i + 1;
      continue;
    }
    if (k > IF_LUI) return 0;
    moved |= 1u << written(ops[i]);
  }
  return (u8)load;
}

// A countdown loop: a branch back to its own start while one register is
// not zero, that register's decrement by one, and nothing else. Its passes
// are all alike but for that register.
static u8 countdown_reg(const InterpBlock *b) {
  const InterpBlockOp *ops = interp_block_ops(b);
  if (b->end != IB_END_BRANCH) return 0;
  const InterpOp &t = ops[b->n - 2].d;
  if (ops[b->n - 2].fast != IF_BNE || t.imm != b->pc || (t.rs != 0) == (t.rt != 0)) return 0;
  const u32 reg = t.rs | t.rt;
  u32 decrements = 0;
  for (u32 i = 0; i < b->n; ++i) {
    const InterpBlockOp &o = ops[i];
    if (i + 2 == b->n || o.fast == IF_NOP) continue;
    if (o.fast != IF_ADDI || o.d.rt != reg || o.d.rs != reg || o.d.imm != 0xFFFFFFFFu) return 0;
    ++decrements;
  }
  return decrements == 1 ? (u8)reg : 0;
}

static void lay_out(InterpBlock *b) {
  const InterpBlockOp *ops = interp_block_ops(b);
  const InterpBlockOp &last = ops[b->n - 1];
  b->end = !(last.flags & IB_SLOT) ? IB_END_NEXT : ops[b->n - 2].fast == IF_JAL || ops[b->n - 2].fast == IF_JALR ? IB_END_CALL : IB_END_BRANCH;
  b->fall = last.d.pc + 4;
  b->steps = 0;
  b->ticks = 0;
  for (u32 i = 0; i < b->n; ++i) {
    b->steps += !(ops[i].flags & IB_SLOT);
    b->ticks |= (ops[i].flags & IB_TICK) != 0;
  }
  b->lines = 0;
  for (u32 i = 0; i < b->n; ++i) {
    const u32 pc = ops[i].d.pc;
    if (i == 0 || ((pc ^ ops[i - 1].d.pc) & ~0xFu)) b->line_pc[b->lines++] = pc;
  }
  const u32 phys = b->pc & 0x1FFFFFFFu;
  b->mark_word = phys >> 7;
  b->mark[0] = b->mark[1] = 0;
  for (u32 i = 0; i < b->n; ++i) {
    const u32 a = phys + 4 * i;
    b->mark[(a >> 7) - b->mark_word] |= 1u << ((a >> 2) & 31);
  }
  b->poll = poll_load(b);
  b->count_reg = countdown_reg(b);
}

// Room in the pool for n entries of table entry t.
static u32 room(u32 t, u32 n) {
  if (s_room[t].epoch == g_interp_block_epoch && s_room[t].cap >= n) return s_room[t].first;
  if (s_pool_next + n > POOL) {
    ++g_interp_block_epoch;
    s_pool_next = 0;
  }
  s_room[t] = {s_pool_next, g_interp_block_epoch, (u8)n};
  s_pool_next += n;
  return s_room[t].first;
}

static u32 followed(InterpBlock *b, u32 entry) {
  return entry == INTERP_ENTRY_NONE || follow(b, entry) ? entry : entry | INTERP_ENTRY_FAILED;
}

extern "C" InterpBlock *interp_block_build(u32 pc, u32 entry) {
  const u32 t = (pc >> 2) & (INTERP_BLOCKS - 1);
  InterpBlock *b = &g_interp_blocks[t];
  const u32 phys = pc & 0x1FFFFFFFu, gen = g_dirty_ram_host_write_gen[phys >> 12];
  const u32 word = psx_ram_word(phys);
  InterpBlockOp ops[INTERP_BLOCK_OPS];
  const u32 n = decode(pc, ops);
  if (n) b->first = room(t, n + 1);
  b->pc = pc;
  b->epoch = g_interp_block_epoch;
  b->gen = gen;
  b->word = word;
  b->build = ++s_builds;
  b->n = (u8)n;
  if (!n) return nullptr;
  std::memcpy(interp_block_ops(b), ops, n * sizeof ops[0]);
  InterpBlockOp &mark = interp_block_ops(b)[n];
  std::memset(&mark, 0, sizeof mark);
  mark.fast = IF_END;
  lay_out(b);
  b->entry = followed(b, entry);
  return b;
}

// ---- the records kept aside ---------------------------------------------------

// A block's record for one load state: what follow() writes, and nothing
// the decoding decides. Code entered from two load states in turn (a
// branch target reached with a load pending and without) swaps its two
// records instead of following one again at every change.
struct OpRecord {
  u8 flags, issue, lat;
  u16 direct, rem;
  InterpPut put;
};
struct Record {
  u32 pc, build, entry, carry;
  u16 direct, total;
  u8 open32, settled;
  u8 keep[INTERP_LOAD_STATE_BYTES], val[INTERP_LOAD_STATE_BYTES];
  OpRecord op[INTERP_BLOCK_OPS];
};
#define ASIDE 2048u
static Record s_aside[ASIDE];
u64 g_interp_block_records_kept = 0;

static void save(const InterpBlock *b, Record *r) {
  const InterpBlockOp *ops = interp_block_ops(b);
  r->pc = b->pc, r->build = b->build, r->entry = b->entry, r->carry = b->carry;
  r->direct = b->direct, r->total = b->total, r->open32 = b->open32, r->settled = b->settled;
  std::memcpy(r->keep, b->keep, sizeof r->keep);
  std::memcpy(r->val, b->val, sizeof r->val);
  for (u32 i = 0; i < b->n; ++i)
    r->op[i] = OpRecord{ops[i].flags, ops[i].issue, ops[i].lat, ops[i].direct, ops[i].rem, ops[i].put};
}

static void restore(InterpBlock *b, const Record *r) {
  InterpBlockOp *ops = interp_block_ops(b);
  b->entry = r->entry, b->carry = r->carry;
  b->direct = r->direct, b->total = r->total, b->open32 = r->open32, b->settled = r->settled;
  std::memcpy(b->keep, r->keep, sizeof r->keep);
  std::memcpy(b->val, r->val, sizeof r->val);
  for (u32 i = 0; i < b->n; ++i) {
    const OpRecord &o = r->op[i];
    ops[i].flags = o.flags, ops[i].issue = o.issue, ops[i].lat = o.lat;
    ops[i].direct = o.direct, ops[i].rem = o.rem, ops[i].put = o.put;
  }
}

extern "C" void interp_block_refollow(InterpBlock *b, u32 entry) {
  // Not again for a load state the record failed before.
  if ((b->entry & ~INTERP_ENTRY_FAILED) == entry || entry == INTERP_ENTRY_NONE) return;
  Record *aside = &s_aside[(b->pc >> 2) & (ASIDE - 1u)];
  if (aside->pc == b->pc && aside->build == b->build && (aside->entry & ~INTERP_ENTRY_FAILED) == entry) {
    Record current;
    save(b, &current);
    restore(b, aside);
    // Only as far as the block's own instructions.
    std::memcpy(aside, &current, offsetof(Record, op) + b->n * sizeof current.op[0]);
    ++g_interp_block_records_kept;
    return;
  }
  save(b, aside);
  b->entry = followed(b, entry);
}

extern "C" int interp_block_words_compare(InterpBlock *b, u32 *newly) {
  u32 *bits = &g_dirty_ram_exec_pc_bitmap[b->mark_word];
  const u32 m0 = b->mark[0], m1 = b->mark[1];
  const u32 old0 = bits[0], old1 = m1 ? bits[1] : 0u;
  newly[0] = m0 & ~old0;
  newly[1] = m1 & ~old1;
  if (newly[0] | newly[1]) {
    // Some word was not marked since a store into its page: compare them all.
    const InterpBlockOp *ops = interp_block_ops(b);
    const u32 phys = b->pc & 0x1FFFFFFFu;
    for (u32 i = 0; i < b->n; ++i)
      if (psx_ram_word(phys + 4 * i) != ops[i].d.word) return 0;
    // The words marked here may be stepped later by their decoded entries,
    // which may still hold what RAM held before: they take the block's.
    for (u32 i = 0; i < b->n; ++i) {
      const u32 a = phys + 4 * i;
      if ((newly[(a >> 7) - b->mark_word] >> ((a >> 2) & 31)) & 1u)
        g_interp_ops[(ops[i].d.pc >> 2) & (INTERP_OPS - 1)] = ops[i].d;
    }
    bits[0] = old0 | m0;
    if (m1) bits[1] = old1 | m1;
    const u32 page = phys >> 12;
    g_dirty_ram_exec_page_bitmap[page >> 5] |= 1u << (page & 31);
    psx_store_gate_close(page << 12, 4096);
  }
  return 1;
}

extern "C" int interp_block_holds(const InterpBlock *b) {
  const u32 *bits = &g_dirty_ram_exec_pc_bitmap[b->mark_word];
  return b->epoch == g_interp_block_epoch && b->gen == g_dirty_ram_host_write_gen[(b->pc & 0x1FFFFFFFu) >> 12] &&
         (bits[0] & b->mark[0]) == b->mark[0] && (!b->mark[1] || (bits[1] & b->mark[1]) == b->mark[1]);
}

extern "C" void interp_block_unmark(const InterpBlock *b, const u32 *newly, u32 from) {
  if (!(newly[0] | newly[1])) return;
  const u32 phys = b->pc & 0x1FFFFFFFu;
  for (u32 i = from; i < b->n; ++i) {
    const u32 a = phys + 4 * i, k = (a >> 7) - b->mark_word, bit = 1u << ((a >> 2) & 31);
    if (newly[k] & bit) g_dirty_ram_exec_pc_bitmap[b->mark_word + k] &= ~bit;
  }
}

extern "C" void interp_block_drop(InterpBlock *b) { b->pc = 1; }
