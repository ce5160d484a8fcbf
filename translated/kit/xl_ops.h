// Private to translated/kit.
// Guest instructions as translated code performs them: register writes,
// the line fetches, the timed loads, the stores and the rare ways off the
// record. Addresses are base + offset in 32-bit arithmetic, as the guest
// forms them. Register masks are the interpreter's: every register an
// instruction names, none for the coprocessor transfers.
//
// Every step runs on the block's record at compile time; while the block is
// off its record (xl_on false) the steps run on CPUState too, where
// something reads the load state or the clock (xl_frame.h).
#pragma once

#include "core/bus/raw_access.h"
#include "core/cpu/cycles.h"
#include "core/diag/debug_server.h"
#include "core/dispatch/syscall.h"
#include "core/irq/irq_regs.h"
#include "translated/kit/xl_frame.h"
#include "translated/kit/xl_pp.h"

#include <string.h>

// The mask of the registers an instruction names (bit 0 is ignored).
constexpr u32 xl_m(u32 a, u32 b = 0, u32 c = 0) { return (1u << a) | (1u << b) | (1u << c); }
// A register write; register 0 stays 0.
XL_INLINE void xl_set(CPUState *cpu, u32 r, u32 v) {
  if (r) cpu->gpr[r] = v;
}

// Whether a line miss after record S changes nothing the record follows
// but the sink: the overlap it ends is none (the sink's entry holds 0, and
// entry 0 too, which the sink then names).
constexpr bool xl_misses_on_record(const PsxCycBlock &s) {
  const u32 sink = s.sink & 31u;
  const bool zero0 = (s.known & 1u) && s.val[0] == 0;
  const bool sink_zero = s.sink_open || (((s.known >> sink) & 1u) && s.val[sink] == 0);
  return zero0 && sink_zero;
}
// Whether record S writes back nothing known only at run time.
constexpr bool xl_known_at_compile_time(const PsxCycBlock &s) {
  const PsxCycRunFields f = psx_cyc_block_run_fields(s);
  return f.at == 32 && f.e32 == 0 && !f.lat;
}
// The record of the instruction at pc after its line fetch: uncached code
// (which keeps no line) pays its fetch at every instruction, committed at
// once. Where the block fills its lines on its record (`fills`), a miss
// may clear a sink of the record's own: the record writes it at the fetch,
// hit or miss, and no longer after it.
constexpr XlRec xl_rec_fetched(XlRec r, u32 pc, u32 blk, bool fills = false) {
  if (!xl_fetches(pc, blk)) return r;
  if (pc >= 0xA0000000u)
    r.s = psx_cyc_block_committed(psx_cyc_block_uncached_fetch(r.s));
  else if (fills && xl_misses_on_record(r.s) && (r.s.sink & 31u) != 0)
    r.s.sink_d = false;
  return xl_rec_flushed(r);
}
// What record r charged, and what the uncached fetch of the instruction
// after it commits.
constexpr u32 xl_charged(XlRec r) { return r.s.c; }
constexpr u32 xl_uncached_charge(XlRec r) { return psx_cyc_block_uncached_fetch(r.s).c; }

// Whether the block from blk to end may step on its record as far as its
// fetches from `from` on go: every line of cached code is held (nothing
// evicts a line of the block while it runs on its record); uncached code,
// which keeps no line, with the cache model on and no tag holding one of
// its pcs.
template <u32 blk, u32 from, u32 end> constexpr u32 xl_line_count() {
  u32 n = 0;
  for (u32 pc = from; pc < end; pc += 4u) n += xl_fetches(pc, blk) ? 1u : 0u;
  return n;
}
template <u32 blk, u32 from, u32 end> constexpr XlList<u32, xl_line_count<blk, from, end>()> xl_lines() {
  XlList<u32, xl_line_count<blk, from, end>()> lines{};
  u32 n = 0;
  for (u32 pc = from; pc < end; pc += 4u)
    if (xl_fetches(pc, blk)) lines[n++] = pc;
  return lines;
}
XL_INLINE bool xl_tag_holds(u32 pc) { return g_psx_icache_tv[(pc & 0xFFCu) >> 2] == pc; }
// The numbers 0..N-1 as a pack (the standard sequence's header would be a
// good part of what a translated file reads).
template <u32... I> struct XlSeq {};
template <u32 N, u32... I> struct XlMakeSeq : XlMakeSeq<N - 1, N - 1, I...> {};
template <u32... I> struct XlMakeSeq<0, I...> {
  typedef XlSeq<I...> type;
};
template <u32 blk, u32 from, u32 end, u32... I> XL_INLINE bool xl_held(XlSeq<I...>) {
  [[maybe_unused]] constexpr auto lines = xl_lines<blk, from, end>();
  return (xl_tag_holds(lines[I]) && ...);
}
template <u32 blk, u32 end, u32 from = blk> XL_INLINE bool xl_lines_held(void) {
  if constexpr (blk < 0xA0000000u) {
    return xl_held<blk, from, end>(typename XlMakeSeq<xl_line_count<blk, from, end>()>::type{});
  } else {
    if (g_psx_icache_active != 1) return false;
    for (u32 pc = from; pc < end; pc += 4u)
      if (xl_tag_holds(pc)) return false;
    return true;
  }
}
// What a block's open asks of its lines: all of them held, or none where
// each fetch asks for its own (`fills`); and then how many fills the bound
// outside the nesting count counts.
template <bool fills, u32 blk, u32 end> XL_INLINE bool xl_opening_lines(void) {
  if constexpr (fills)
    return true;
  else
    return xl_lines_held<blk, end>();
}
template <bool fills, u32 blk, u32 end> inline constexpr u32 xl_fills_at = fills ? xl_line_count<blk, blk, end>() : 0u;

// Whether CPUState holds the load state record S stands for, with lat the
// latencies it knows only at run time: every entry the record knows (the
// ones its steps read and write), the pending load, the sink and its count,
// and the latency and the last load wherever the record has its own. Taking
// the record up then changes nothing a step reads or the record writes
// back. At a line fetch (`fetched`) the last load is left out: the
// instruction fetched steps next, and every step retires into it before the
// one read of it (the timing of a load through the bus, after that load's
// own step), so CPUState's value there is never read.
template <PsxCycBlock S, u32 I = 0> XL_INLINE bool xl_holds_entries(const CPUState *cpu, XlLatencies lat) {
  if constexpr (I == 33) {
    return true;
  } else {
    bool same = true;
    if constexpr ((S.known >> I) & 1u) {
      if constexpr (S.val[I] == PSX_CYC_BLOCK_OPEN_LATENCY)
        same = cpu->load_stall[I] == (u8)cpu->pending_latency;
      else if constexpr (psx_cyc_block_at_run_time(S.val[I]))
        same = cpu->load_stall[I] == (u8)psx_cyc_block_count(S.val[I], lat.last, lat.before);
      else
        same = cpu->load_stall[I] == S.val[I];
    }
    return same && xl_holds_entries<S, I + 1>(cpu, lat);
  }
}
template <PsxCycBlock S, bool fetched> XL_INLINE bool xl_holds_state(const CPUState *cpu, XlLatencies lat) {
  if (cpu->pending_load_reg != S.pend || !xl_holds_entries<S>(cpu, lat)) return false;
  if constexpr (!S.lat_open && S.lat != PSX_CYC_BLOCK_RUN_LATENCY) {
    if (cpu->pending_latency != S.lat) return false;
  }
  if constexpr (S.last_d && !fetched) {
    if (cpu->last_load_reg != S.last) return false;
  }
  if constexpr (S.sink_open) {
    return cpu->load_stall[psx_cyc_sink(cpu)] == 0;
  } else {
    static_assert((S.known >> (S.sink & 31u)) & 1u, "the record does not know its sink's count");
    return cpu->load_sink == S.sink;
  }
}

// A block off its record takes it up again at pc, after a call that left
// CPUState up to date, when the modes allow it, its fetches after pc will
// hit and CPUState holds record S's load state, the latencies it knows only
// at run time taken from CPUState (`fetched`: at the fetch of pc). The
// batch then holds S's charge already. A block of a function marked
// XL_POLLING asks at every line fetch, store and the steps before an edge;
// any other block once, at its first line fetch after its start (a block
// that opened in a load's shadow, or run into with a load's window open, is
// past them by then where its code reads the loaded register): the check at
// every fetch and store would cost more text than it saves. Outside the
// nesting count `fast` is whether the rest of the block fits before the
// next device deadline (xl_fits_outside).
template <PsxCycBlock S, u32 blk, u32 pc, u32 end, bool fetched = false>
XL_INLINE void xl_rejoin(const CPUState *cpu, bool &on, bool fast, u32 &b, XlLatencies &lat) {
  const u32 batch = g_psx_cyc_batch;
  if (!fast || (s32)batch < 0) return;
  if constexpr (S.lat == PSX_CYC_BLOCK_RUN_LATENCY) lat.last = cpu->pending_latency;
  if constexpr (S.val[32] == PSX_CYC_BLOCK_PREV_LATENCY) lat.before = cpu->load_stall[PSX_LOAD_REG_NONE];
  if (!xl_holds_state<S, fetched>(cpu, lat) || !xl_lines_held<blk, end, pc + 4u>()) return;
  on = true;
  b = batch - S.c;
}
#define XL_REJOIN_AT(S, pc, fetched)                                                                         \
  if constexpr (xl_polling<xl_fn::key>) {                                                                    \
    if (!xl_on) xl_rejoin<S, xl_blk, pc, xl_end, fetched>(cpu, xl_on, xl_fast, xl_b, xl_lat);                \
  }
#define XL_REJOIN(S, pc) XL_REJOIN_AT(S, pc, false)
// Whether pc is the first line fetch of the block at blk after its start.
constexpr bool xl_first_later_fetch(u32 pc, u32 blk) {
  if (pc == blk || !xl_fetches(pc, blk)) return false;
  for (u32 p = blk + 4u; p < pc; p += 4u)
    if (xl_fetches(p, blk)) return false;
  return true;
}

// The fetch of the line at pc with R the record before it and F after it:
// off the record the steps still to run and the whole lookup on CPUState,
// in one call (the lookup alone where no step is left, the smaller call),
// and then perhaps the record again. On it, in cached code, nothing where
// the block found its lines held at its open; where it asks at each fetch,
// nothing while the tag holds pc but the sink xl_rec_fetched writes, and a
// miss fills the line and commits its cycles where it ends no overlap the
// record follows, or else leaves the record with the fill on CPUState. In
// uncached code the fetch is charged on the record and committed at once.
#define XL_FETCH(R, F, pc)                                                                                   \
  if (!xl_on) {                                                                                              \
    if constexpr (R.pn == 0)                                                                                 \
      xl_fetch_line(cpu, pc);                                                                                \
    else                                                                                                     \
      xl_cpu_run(cpu, xl_steps<R>, pc);                                                                      \
    if constexpr (xl_polling<xl_fn::key> || (xl_first_later_fetch(pc, xl_blk) && xl_end - (pc) >= 32u))        \
      xl_rejoin<F.s, xl_blk, pc, xl_end, true>(                                                              \
          cpu, xl_on, xl_fast || xl_fits_outside<XL_MAY_OUTSIDE, (xl_end - (pc)) / 4u>(g_psx_cyc_batch), xl_b,  \
          xl_lat);                                                                                           \
  } else if constexpr (pc >= 0xA0000000u) {                                                                  \
    psx_cyc_block_commit(xl_b + xl_uncached_charge(R));                                                      \
    xl_b = 0;                                                                                                \
  } else if constexpr (XL_FILLS_ON_RECORD) {                                                                 \
    if constexpr (R.s.sink_d && !F.s.sink_d) cpu->load_sink = (u8)R.s.sink;                                  \
    if (__builtin_expect(!xl_tag_holds(pc), 0)) {                                                            \
      if constexpr (xl_misses_on_record(R.s)) {                                                              \
        xl_b = xl_line_miss(cpu, pc, xl_b + xl_charged(R)) - xl_charged(R);                                  \
      } else if constexpr (xl_known_at_compile_time(R.s)) {                                                  \
        xl_on = false;                                                                                       \
        xl_line_miss_leaving(cpu, xl_pa<R.s>, xl_pb<R.s>, xl_b, pc);                                         \
      } else {                                                                                               \
        XL_OFF(R);                                                                                           \
        xl_fetch_line(cpu, pc);                                                                              \
      }                                                                                                      \
    }                                                                                                        \
  }

// ---- loads --------------------------------------------------------------------

// Plain RAM in the first 8 MiB of KUSEG, KSEG0 or KSEG1, naturally aligned:
// the loads of a block on its record read it straight. Byte loads also ask
// that nobody watches RAM reads, as their bus routine does.
template <unsigned N> XL_INLINE int xl_ram(u32 addr) {
  const int plain = !(addr & (0x1F800000u | (N - 1))) && addr < 0xC0000000u;
  if constexpr (N == 1) return plain && !g_ram_read_watch_active && g_dma_exec_depth <= 0;
  return plain;
}

// Whether a polling wait's load after record S writes Q back: with nothing
// pending, entry 32 takes the latency before it, P until then.
template <PsxCycBlock S>
inline constexpr bool xl_keeps_before = S.pend >= PSX_LOAD_REG_NONE && S.lat == PSX_CYC_BLOCK_RUN_LATENCY;

#define XL_LEAVE_ARGS u64 pa, u64 pb, u64 rt_fields, u64 steps
// A timed load of N bytes, zero-extended, with the record before it leaving
// as XL_LEAVING gives it: on the record from RAM straight; else the record
// left and the load routines on CPUState, which tell the trace switch (N =
// 0: the aligned word of LWL and LWR, which it is not told of).
//
// A load of a polling wait (`any`) stays on its record wherever it reads
// but the scratchpad: the latency it takes is P, RAM's or the port's, the
// one before Q where the load writes that back (`keeps`), and a port read
// goes through the bus with the batch at the load's charge on the record
// (`charged`, as RAM's) and the port's difference.
template <unsigned N, bool any = false, bool keeps = false, u32 charged = 0>
XL_INLINE u32 xl_load(CPUState *cpu, bool &on, u32 &b, XlLatencies &lat, XL_LEAVE_ARGS, u32 addr, u32 rt, u32 mask) {
  if (__builtin_expect(on && xl_ram<(N ? N : 4)>(addr), 1)) {
    if constexpr (any) {
      if constexpr (keeps) lat.before = lat.last;
      lat.last = PSX_CYC_RAM_LATENCY;
    }
    u32 v = 0;
    memcpy(&v, g_psx_ram + (addr & PSX_RAM_MASK), N ? N : 4);
    return v;
  }
  if constexpr (any) {
    if (on && (addr & 0x1FFFFC00u) != 0x1F800000u) {
      if constexpr (keeps) lat.before = lat.last;
      const XlPortRead r = xl_port_read(addr, N ? N : 4, b + charged);
      b = r.batch - charged;
      lat.last = r.latency;
      return r.value;
    }
  }
  xl_off(cpu, on, b, pa, pb, rt_fields, steps);
  if constexpr (N == 0) return xl_cpu_load_aligned(cpu, addr, rt, mask);
  if constexpr (N == 4) return xl_cpu_load_word(cpu, addr, rt, mask);
  if constexpr (N == 2) return xl_cpu_load_half(cpu, addr, rt, mask);
  return xl_cpu_load_byte(cpu, addr, rt, mask);
}

// BIOS code checks alignment first; a misaligned access reports and halts.
template <bool bios, unsigned N>
XL_INLINE void xl_align(CPUState *cpu, bool &on, u32 b, XL_LEAVE_ARGS, u32 pc, u32 addr) {
  if constexpr (bios && N > 1) {
    if (__builtin_expect(addr & (N - 1), 0)) {
      xl_off(cpu, on, b, pa, pb, rt_fields, steps);
      psx_unaligned_access(cpu, addr, pc);
    }
  }
}

// ---- stores and calls that read the record back -----------------------------------

typedef XlBack (*XlStoreFn)(CPUState *, u64, u64, u32, u32, u32);

// A store of N bytes that is its bytes alone: naturally aligned in the
// first 8 MiB of KUSEG or KSEG0 (or KSEG1, which the mask lets through),
// into a chunk the store gate leaves open. The recorders keep every block
// off its record, so a block on it asks nothing more.
template <unsigned N> XL_INLINE bool xl_plain_ram(u32 addr) {
  return !(addr & (0x5F800000u | (N - 1))) && !g_psx_store_gate[(addr & PSX_RAM_MASK) >> PSX_STORE_GATE_SHIFT];
}
// The kernel's card event store the bus may drop, by the value it stores:
// that site always takes the accessor.
constexpr bool xl_store_apart(u32 pc) { return pc == 0xBFC117E4u; }

// A store at pc with the record S after its step. A word, half or byte
// store (N; 0 for the partial-word ones) into plain RAM on the record is its
// bytes alone: the block goes on with its record, nothing written back.
// Otherwise the call writes the record back before the access, the fields
// known only at run time after it, and the record goes on with the batch
// the call left (less what the record charged since it last read it); bit
// 63 of pb says whose modes it asks (BIOS code's).
template <bool bios, unsigned N, PsxCycBlock S, u32 pc>
XL_INLINE void xl_store(CPUState *cpu, bool &on, bool &fast, u32 &b, XlLatencies lat, u32 addr, u32 v,
                        XlStoreFn fn) {
  const u64 rt = psx_cyc_block_run_time<S>(lat.last, lat.before);
  xl_align<bios, N>(cpu, on, b, xl_pa<S>, xl_pb<S>, rt, 0, pc, addr);
  g_debug_last_store_pc = pc;
  if constexpr (N != 0 && !xl_store_apart(pc)) {
    if (__builtin_expect(on && xl_plain_ram<N>(addr), 1)) {
      if constexpr (xl_opening_latency_due<S>) cpu->load_stall[PSX_LOAD_REG_NONE] = (u8)cpu->pending_latency;
      ++g_guest_store_count;
      memcpy(g_psx_ram + (addr & PSX_RAM_MASK), &v, N);
      return;
    }
  }
  const bool put = on;
  const XlBack r = fn(cpu, on ? xl_pa<S> : ~0ull, xl_pb<S> | (u64)bios << 63, b, addr, v);
  b = r.batch - S.c;
  fast = r.ok;
  on = on && fast;
  if (put) psx_cyc_block_put_run_time(cpu, rt);
}

// The batch written back before a call that only reads the clock; c is
// what the record charged.
XL_INLINE void xl_clock(bool on, u32 b, u32 c) {
  if (on) g_psx_cyc_batch = b + c;
}

// MFHI and MFLO wait for the unit only while its result is not ready yet.
XL_INLINE void xl_muldiv_wait(CPUState *cpu, bool &on, u32 b, u64 pa, u64 pb, u64 rt) {
  if (__builtin_expect(cpu->muldiv_ready_cycle > psx_cycle_count, 0)) {
    xl_off(cpu, on, b, pa, pb, rt, 0);
    psx_muldiv_stall(cpu);
  }
}

// One form per guest instruction, named by its mnemonic, its guest pc first
// and its operands in assembler order: ADDIU(8010AEDC, at, at, 0x416C),
// LH(8010AEE4, v0, 0x416C, at). Each form checks at compile time that its pc
// lies in the current block and is the only instruction there (the block
// then checks their count), fetches the line where the pc starts one (or
// always, in uncached code), steps the record with the registers it names
// and has its effect. Transfers follow below.
//
// A form takes the counter once (its first argument below) and names its
// record after it: XL_RF the record after the line fetch, XL_RN after the
// instruction.
#define XL_RF(c) XL_CAT(xl_f_, c)
#define XL_RS(c) XL_CAT(xl_s_, c)

// The position checks and the line fetch of the instruction at pc.
#define XL_I(c, pc)                                                                                          \
  static_assert((XL_HEX(pc) & 3u) == 0 && XL_HEX(pc) - xl_blk < 4u * xl_n,                                   \
                "instruction 0x" #pc " lies outside its block");                                             \
  enum { xl_i_##pc = c };                                                                                    \
  static constexpr XlRec XL_RF(c) = xl_rec_fetched(XL_RP(c), XL_HEX(pc), xl_blk, XL_FILLS_ON_RECORD);        \
  if constexpr (xl_fetches(XL_HEX(pc), xl_blk)) {                                                          \
    XL_FETCH(XL_RP(c), XL_RF(c), XL_HEX(pc))                                                               \
  }

// An instruction whose record is its plain step with the registers of mask
// (off the record it runs on CPUState with the next thing that reads the
// load state or the clock).
#define XL_STEPPED(c, pc, mask)                                                                              \
  XL_I(c, pc);                                                                                               \
  static constexpr XlRec XL_RN(c) = xl_rec_stepped(XL_RF(c), (mask), XL_HEX(pc));                            \
  XL_FIX(XL_RN(c))

#define XL_SIMM(pc, v) static_assert((long long)(v) >= -32768 && (long long)(v) <= 32767, "the immediate of 0x" #pc " needs 16 signed bits")
#define XL_UIMM(pc, v) static_assert((long long)(v) >= 0 && (long long)(v) <= 65535, "the immediate of 0x" #pc " needs 16 unsigned bits")
#define XL_SHAMT(pc, v) static_assert((long long)(v) >= 0 && (long long)(v) <= 31, "the shift of 0x" #pc " is not 0 to 31")

#define XL_R(r) cpu->gpr[xl_##r]
#define XL_ALU(c, pc, rd, mask, v) XL_STEPPED(c, pc, mask); xl_set(cpu, xl_##rd, v)
#define XL_M2(a, b) xl_m(xl_##a, xl_##b)
#define XL_M3(a, b, c) xl_m(xl_##a, xl_##b, xl_##c)
#define XL_ADDR(off, base) (XL_R(base) + (u32)(s32)(off))

// ---- ALU with an immediate: rt, rs, immediate ------------------------------------
#define ADDIU(pc, rt, rs, imm) XL_SIMM(pc, imm); XL_ALU(__COUNTER__, pc, rt, XL_M2(rt, rs), XL_R(rs) + (u32)(s32)(imm))
#define ADDI(pc, rt, rs, imm) XL_SIMM(pc, imm); XL_TRAP(__COUNTER__, pc, rt, XL_M2(rt, rs), (s64)(s32)XL_R(rs) + (s64)(imm))
#define SLTI(pc, rt, rs, imm) XL_SIMM(pc, imm); XL_ALU(__COUNTER__, pc, rt, XL_M2(rt, rs), (s32)XL_R(rs) < (s32)(imm) ? 1u : 0u)
#define SLTIU(pc, rt, rs, imm) XL_SIMM(pc, imm); XL_ALU(__COUNTER__, pc, rt, XL_M2(rt, rs), XL_R(rs) < (u32)(s32)(imm) ? 1u : 0u)
#define ANDI(pc, rt, rs, imm) XL_UIMM(pc, imm); XL_ALU(__COUNTER__, pc, rt, XL_M2(rt, rs), XL_R(rs) & (u32)(imm))
#define ORI(pc, rt, rs, imm) XL_UIMM(pc, imm); XL_ALU(__COUNTER__, pc, rt, XL_M2(rt, rs), XL_R(rs) | (u32)(imm))
#define XORI(pc, rt, rs, imm) XL_UIMM(pc, imm); XL_ALU(__COUNTER__, pc, rt, XL_M2(rt, rs), XL_R(rs) ^ (u32)(imm))
#define LUI(pc, rt, imm) XL_UIMM(pc, imm); XL_ALU(__COUNTER__, pc, rt, xl_m(xl_##rt), (u32)(imm) << 16)
// li rt, imm (addiu rt, zero, imm) and move rd, rs (addu rd, rs, zero).
#define LI(pc, rt, imm) ADDIU(pc, rt, zero, imm)
#define MOVE(pc, rd, rs) ADDU(pc, rd, rs, zero)
#define NOP(pc) XL_STEPPED(__COUNTER__, pc, 0)

// ---- ALU on registers: rd, rs, rt ----------------------------------------------
#define ADDU(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), XL_R(rs) + XL_R(rt))
#define SUBU(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), XL_R(rs) - XL_R(rt))
#define ADD(pc, rd, rs, rt) XL_TRAP(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), (s64)(s32)XL_R(rs) + (s64)(s32)XL_R(rt))
#define SUB(pc, rd, rs, rt) XL_TRAP(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), (s64)(s32)XL_R(rs) - (s64)(s32)XL_R(rt))
#define AND(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), XL_R(rs) & XL_R(rt))
#define OR(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), XL_R(rs) | XL_R(rt))
#define XOR(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), XL_R(rs) ^ XL_R(rt))
#define NOR(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), ~(XL_R(rs) | XL_R(rt)))
#define SLT(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), (s32)XL_R(rs) < (s32)XL_R(rt) ? 1u : 0u)
#define SLTU(pc, rd, rs, rt) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rs, rt), XL_R(rs) < XL_R(rt) ? 1u : 0u)

// ADD, ADDI and SUB: a result that does not fit 32 signed bits traps at pc
// with rd unchanged.
#define XL_TRAP(c, at, rd, mask, v)                                                                          \
  XL_STEPPED(c, at, mask);                                                                                   \
  {                                                                                                          \
    const s64 xl_v = (v);                                                                                    \
    if (__builtin_expect(xl_v != (s64)(s32)xl_v, 0)) {                                                       \
      XL_OFF(XL_RN(c));                                                                                      \
      cpu->pc = XL_HEX(at);                                                                                  \
      psx_arith_overflow(cpu);                                                                               \
    }                                                                                                        \
    xl_set(cpu, xl_##rd, (u32)xl_v);                                                                         \
  }

// ---- shifts: rd, rt, amount (or rs) ----------------------------------------------
#define SLL(pc, rd, rt, sa) XL_SHAMT(pc, sa); XL_ALU(__COUNTER__, pc, rd, XL_M2(rd, rt), XL_R(rt) << (sa))
#define SRL(pc, rd, rt, sa) XL_SHAMT(pc, sa); XL_ALU(__COUNTER__, pc, rd, XL_M2(rd, rt), XL_R(rt) >> (sa))
#define SRA(pc, rd, rt, sa) XL_SHAMT(pc, sa); XL_ALU(__COUNTER__, pc, rd, XL_M2(rd, rt), (u32)((s32)XL_R(rt) >> (sa)))
#define SLLV(pc, rd, rt, rs) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rt, rs), XL_R(rt) << (XL_R(rs) & 31u))
#define SRLV(pc, rd, rt, rs) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rt, rs), XL_R(rt) >> (XL_R(rs) & 31u))
#define SRAV(pc, rd, rt, rs) XL_ALU(__COUNTER__, pc, rd, XL_M3(rd, rt, rs), (u32)((s32)XL_R(rt) >> (XL_R(rs) & 31u)))

// ---- multiply and divide ---------------------------------------------------------
// An instruction that reads the clock: its step, then the steps still to run
// off the record (XL_RS the record after the step, XL_RN after the run).
#define XL_TIMED(c, pc, mask)                                                                                \
  XL_I(c, pc);                                                                                               \
  static constexpr XlRec XL_RS(c) = xl_rec_stepped(XL_RF(c), (mask), XL_HEX(pc));                            \
  static constexpr XlRec XL_RN(c) = xl_rec_flushed(XL_RS(c));                                                \
  XL_FIX(XL_RS(c));                                                                                          \
  XL_FLUSH(XL_RS(c))
// The unit's busy time counts from now, the record's batch included.
#define XL_MULDIV(c, pc, rs, rt, fn) XL_TIMED(c, pc, XL_M2(rs, rt)) xl_clock(xl_on, xl_b, xl_charged(XL_RS(c))); fn(cpu, XL_R(rs), XL_R(rt))
#define MULT(pc, rs, rt) XL_MULDIV(__COUNTER__, pc, rs, rt, xl_mult)
#define MULTU(pc, rs, rt) XL_MULDIV(__COUNTER__, pc, rs, rt, xl_multu)
#define DIV(pc, rs, rt) XL_MULDIV(__COUNTER__, pc, rs, rt, xl_div)
#define DIVU(pc, rs, rt) XL_MULDIV(__COUNTER__, pc, rs, rt, xl_divu)
#define XL_MFHILO(c, pc, rd, field)                                                                          \
  XL_TIMED(c, pc, xl_m(xl_##rd))                                                                             \
  xl_muldiv_wait(cpu, xl_on, xl_b, xl_pa<XL_RS(c).s>, xl_pb<XL_RS(c).s>, XL_RUN_TIME(XL_RS(c).s));         \
  xl_set(cpu, xl_##rd, cpu->field)
#define MFHI(pc, rd) XL_MFHILO(__COUNTER__, pc, rd, hi)
#define MFLO(pc, rd) XL_MFHILO(__COUNTER__, pc, rd, lo)
#define MTHI(pc, rs) XL_STEPPED(__COUNTER__, pc, xl_m(xl_##rs)); cpu->hi = XL_R(rs)
#define MTLO(pc, rs) XL_STEPPED(__COUNTER__, pc, xl_m(xl_##rs)); cpu->lo = XL_R(rs)

// ---- loads: rt, offset, base -----------------------------------------------------
// The load's timing is its step; its mask is the base register. The value:
// BIOS code checks alignment, then the record's load or the bus. A polling
// wait's loads take their latency when they run (xl_load).
#define XL_LOADED(c, pc, rt, base)                                                                           \
  XL_I(c, pc);                                                                                               \
  static constexpr XlRec XL_RN(c) =                                                                          \
      xl_rec_flushed(xl_rec_loaded<xl_polling<xl_fn::key>>(XL_RF(c), xl_##rt, xl_m(xl_##base), XL_HEX(pc))); \
  XL_FIX(XL_RN(c))
// The load of counter c as xl_load takes it.
#define XL_LOAD_OF(c, N)                                                                                     \
  xl_load<N, xl_polling<xl_fn::key>, xl_keeps_before<XL_RF(c).s>, xl_charged(XL_RN(c))>
#define XL_VALUE(c, pc, rt, base, N, addr)                                                                   \
  (xl_align<xl_bios, N>(cpu, xl_on, xl_b, XL_LEAVING(XL_RF(c)), XL_HEX(pc), addr),                           \
   XL_LOAD_OF(c, N)(cpu, xl_on, xl_b, xl_lat, XL_LEAVING(XL_RF(c)), addr, xl_##rt, xl_m(xl_##base)))
#define XL_LD(c, pc, rt, off, base, N, cast)                                                                 \
  XL_SIMM(pc, off);                                                                                          \
  XL_LOADED(c, pc, rt, base);                                                                                \
  {                                                                                                          \
    const u32 xl_a = XL_ADDR(off, base);                                                                     \
    xl_set(cpu, xl_##rt, (u32)(cast)XL_VALUE(c, pc, rt, base, N, xl_a));                                     \
  }
#define LW(pc, rt, off, base) XL_LD(__COUNTER__, pc, rt, off, base, 4, u32)
#define LH(pc, rt, off, base) XL_LD(__COUNTER__, pc, rt, off, base, 2, s16)
#define LHU(pc, rt, off, base) XL_LD(__COUNTER__, pc, rt, off, base, 2, u16)
#define LB(pc, rt, off, base) XL_LD(__COUNTER__, pc, rt, off, base, 1, s8)
#define LBU(pc, rt, off, base) XL_LD(__COUNTER__, pc, rt, off, base, 1, u8)
// A load whose delay slot `slot` reads or writes rt: the slot sees rt's old
// value and the loaded one lands after it.
#define XL_LD_DS(c, pc, rt, off, base, N, cast)                                                              \
  XL_SIMM(pc, off);                                                                                          \
  XL_LOADED(c, pc, rt, base);                                                                                \
  const u32 xl_ld_##pc = (u32)(cast)XL_VALUE(c, pc, rt, base, N, XL_ADDR(off, base))
#define XL_LD_DS_END(c, pc, rt) XL_SLOT_DONE(c, pc); xl_set(cpu, xl_##rt, xl_ld_##pc)
#define LW_DS(pc, rt, off, base, slot) XL_LD_DS(__COUNTER__, pc, rt, off, base, 4, u32); XL_DEFER_##slot; XL_LD_DS_END(__COUNTER__, pc, rt)
#define LH_DS(pc, rt, off, base, slot) XL_LD_DS(__COUNTER__, pc, rt, off, base, 2, s16); XL_DEFER_##slot; XL_LD_DS_END(__COUNTER__, pc, rt)
#define LHU_DS(pc, rt, off, base, slot) XL_LD_DS(__COUNTER__, pc, rt, off, base, 2, u16); XL_DEFER_##slot; XL_LD_DS_END(__COUNTER__, pc, rt)
#define LB_DS(pc, rt, off, base, slot) XL_LD_DS(__COUNTER__, pc, rt, off, base, 1, s8); XL_DEFER_##slot; XL_LD_DS_END(__COUNTER__, pc, rt)
#define LBU_DS(pc, rt, off, base, slot) XL_LD_DS(__COUNTER__, pc, rt, off, base, 1, u8); XL_DEFER_##slot; XL_LD_DS_END(__COUNTER__, pc, rt)
// A load whose delay slot `slot` writes rt (kernel code has such pairs): the
// access happens, the slot sees rt's old value and its own write stays; the
// loaded value is lost.
#define XL_LD_LOST(c, pc, rt, off, base, N)                                                                  \
  XL_SIMM(pc, off);                                                                                          \
  XL_LOADED(c, pc, rt, base);                                                                                \
  (void)XL_VALUE(c, pc, rt, base, N, XL_ADDR(off, base))
#define LW_LOST(pc, rt, off, base, slot) XL_LD_LOST(__COUNTER__, pc, rt, off, base, 4); XL_DEFER_##slot; XL_SLOT_DONE(__COUNTER__, pc)
#define LH_LOST(pc, rt, off, base, slot) XL_LD_LOST(__COUNTER__, pc, rt, off, base, 2); XL_DEFER_##slot; XL_SLOT_DONE(__COUNTER__, pc)
#define LHU_LOST(pc, rt, off, base, slot) XL_LD_LOST(__COUNTER__, pc, rt, off, base, 2); XL_DEFER_##slot; XL_SLOT_DONE(__COUNTER__, pc)
#define LB_LOST(pc, rt, off, base, slot) XL_LD_LOST(__COUNTER__, pc, rt, off, base, 1); XL_DEFER_##slot; XL_SLOT_DONE(__COUNTER__, pc)
#define LBU_LOST(pc, rt, off, base, slot) XL_LD_LOST(__COUNTER__, pc, rt, off, base, 1); XL_DEFER_##slot; XL_SLOT_DONE(__COUNTER__, pc)
// LWL and LWR: the aligned word with the load timing, merged into rt.
#define XL_LWLR(c, pc, rt, off, base, merge)                                                                 \
  XL_SIMM(pc, off);                                                                                          \
  XL_LOADED(c, pc, rt, base);                                                                                \
  {                                                                                                          \
    const u32 xl_a = XL_ADDR(off, base), xl_sh = xl_a & 3u;                                                  \
    const u32 xl_w = XL_LOAD_OF(c, 0)(cpu, xl_on, xl_b, xl_lat, XL_LEAVING(XL_RF(c)), xl_a & ~3u, xl_##rt,      \
                                      xl_m(xl_##base));                                                      \
    xl_set(cpu, xl_##rt, merge);                                                                             \
  }
#define LWL(pc, rt, off, base)                                                                               \
  XL_LWLR(__COUNTER__, pc, rt, off, base, (XL_R(rt) & (0x00FFFFFFu >> (8 * xl_sh))) | (xl_w << (8 * (3 - xl_sh))))
#define LWR(pc, rt, off, base)                                                                               \
  XL_LWLR(__COUNTER__, pc, rt, off, base, (XL_R(rt) & ~(0xFFFFFFFFu >> (8 * xl_sh))) | (xl_w >> (8 * xl_sh)))

// ---- stores: rt, offset, base ----------------------------------------------------
// The step, the store's guest pc, then the access; the record goes on past
// it (XL_RS the record after the step, XL_RN after the access).
#define XL_ST(c, pc, rt, off, base, N, fn)                                                                  \
  XL_SIMM(pc, off);                                                                                          \
  XL_I(c, pc);                                                                                               \
  static constexpr XlRec XL_RS(c) = xl_rec_stepped(XL_RF(c), XL_M2(rt, base), XL_HEX(pc));                   \
  static constexpr XlRec XL_RN(c) = xl_rec_stored(XL_RS(c));                                                 \
  XL_FIX(XL_RS(c));                                                                                          \
  XL_FLUSH(XL_RS(c))                                                                                         \
  xl_store<xl_bios, N, XL_RS(c).s, XL_HEX(pc)>(cpu, xl_on, xl_fast, xl_b, xl_lat, XL_ADDR(off, base), XL_R(rt), \
                                               fn);                                                         \
  XL_REJOIN(XL_RN(c).s, XL_HEX(pc))
#define SW(pc, rt, off, base) XL_ST(__COUNTER__, pc, rt, off, base, 4, xl_store_word)
#define SH(pc, rt, off, base) XL_ST(__COUNTER__, pc, rt, off, base, 2, xl_store_half)
#define SB(pc, rt, off, base) XL_ST(__COUNTER__, pc, rt, off, base, 1, xl_store_byte)
// SWL and SWR check no alignment and always go through their call.
#define SWL(pc, rt, off, base) XL_ST(__COUNTER__, pc, rt, off, base, 0, xl_store_left)
#define SWR(pc, rt, off, base) XL_ST(__COUNTER__, pc, rt, off, base, 0, xl_store_right)

// ---- coprocessors: off the record ------------------------------------------------
// The record is written back, and the instruction and the rest of the block
// step on CPUState.
#define XL_EXACT(c, pc)                                                                                      \
  XL_I(c, pc);                                                                                               \
  static constexpr XlRec XL_RN(c) = xl_rec_flushed(xl_rec_stepped(XL_RF(c), 0, XL_HEX(pc)));                 \
  XL_OFF(XL_RF(c))

// ---- coprocessor 0: rt, register name --------------------------------------------
#define MFC0(pc, rt, rd) XL_EXACT(__COUNTER__, pc); xl_mfc0(cpu, xl_##rt, xl_c0_##rd)
#define MTC0(pc, rt, rd) XL_EXACT(__COUNTER__, pc); xl_mtc0(cpu, xl_c0_##rd, XL_R(rt))
#define RFE(pc) XL_EXACT(__COUNTER__, pc); xl_fast = xl_rfe(cpu, xl_bios)

// ---- GTE: rt, register name; LWC2/SWC2: register name, offset, base --------------
#define MTC2(pc, rt, rd) XL_EXACT(__COUNTER__, pc); xl_fast = xl_mtc2(cpu, xl_gd_##rd, XL_R(rt), false, xl_bios)
#define CTC2(pc, rt, rd) XL_EXACT(__COUNTER__, pc); xl_fast = xl_mtc2(cpu, xl_gc_##rd, XL_R(rt), true, xl_bios)
#define MFC2(pc, rt, rd) XL_EXACT(__COUNTER__, pc); xl_fast = xl_mfc2(cpu, xl_##rt, xl_gd_##rd, false, xl_bios)
#define CFC2(pc, rt, rd) XL_EXACT(__COUNTER__, pc); xl_fast = xl_mfc2(cpu, xl_##rt, xl_gc_##rd, true, xl_bios)
#define LWC2(pc, rt, off, base) XL_SIMM(pc, off); XL_EXACT(__COUNTER__, pc); xl_fast = xl_lwc2(cpu, xl_gd_##rt, XL_ADDR(off, base), xl_bios)
#define SWC2(pc, rt, off, base)                                                                              \
  XL_SIMM(pc, off);                                                                                          \
  XL_EXACT(__COUNTER__, pc);                                                                                 \
  xl_fast = xl_swc2(cpu, XL_HEX(pc), xl_gd_##rt, XL_ADDR(off, base), xl_bios)
// A GTE command by name and its 25-bit command field: COP2(.., RTPS, 0x0180001).
#define COP2(pc, name, field)                                                                                \
  static_assert((field) < (1u << 25) && ((field) & 0x3Fu) == xl_gte_##name,                                  \
                "the command field of 0x" #pc " is not a " #name);                                           \
  XL_EXACT(__COUNTER__, pc);                                                                                 \
  xl_fast = xl_cop2(cpu, (field), xl_bios)

// ---- system calls and traps ------------------------------------------------------
// BIOS code: pc set, v0 passed, and a non-zero answer (the runtime moved pc)
// leaves; game code: the code field passed, the answer not looked at.
#define SYSCALL(at, code) XL_SYSCALL(__COUNTER__, at, code)
#define XL_SYSCALL(c, at, code)                                                                              \
  XL_EXACT(c, at);                                                                                           \
  {                                                                                                          \
    const int xl_sc = xl_syscall(cpu, XL_HEX(at), (code), xl_bios);                                          \
    xl_fast = xl_sc >> 1;                                                                                    \
    if (xl_sc & 1) {                                                                                         \
      if (!xl_alias) xl_exit();                                                                              \
      return;                                                                                                \
    }                                                                                                        \
  }
// Reported (a shell pc in its ROM form), and the program halts.
#define BREAK(pc, code)                                                                                      \
  XL_EXACT(__COUNTER__, pc);                                                                                 \
  xl_cpu_run(cpu, 1, 0);                                                                                     \
  psx_break(cpu, (code), xl_bios ? xl_bios_trap_pc(XL_HEX(pc)) : XL_HEX(pc))
// The trap word the game's compiler puts after each signed division (code 7
// for a zero divisor, 6 for overflow): it takes its step and raises nothing.
#define STEP(pc, code)                                                                                       \
  static_assert((code) == 6 || (code) == 7, "0x" #pc " is no division guard's trap word");                  \
  XL_STEPPED(__COUNTER__, pc, 0)

// ---- delay slots -----------------------------------------------------------------
// A form that takes a delay slot as its last argument pastes this prefix to
// it, so that the slot's counter comes after its own; an empty slot leaves
// the prefix alone, and the form's end names the address.
#define XL_DEFER_
#define XL_DEFER_ADDIU ADDIU
#define XL_DEFER_ADDI ADDI
#define XL_DEFER_SLTI SLTI
#define XL_DEFER_SLTIU SLTIU
#define XL_DEFER_ANDI ANDI
#define XL_DEFER_ORI ORI
#define XL_DEFER_XORI XORI
#define XL_DEFER_LUI LUI
#define XL_DEFER_LI LI
#define XL_DEFER_MOVE MOVE
#define XL_DEFER_NOP NOP
#define XL_DEFER_ADDU ADDU
#define XL_DEFER_SUBU SUBU
#define XL_DEFER_ADD ADD
#define XL_DEFER_SUB SUB
#define XL_DEFER_AND AND
#define XL_DEFER_OR OR
#define XL_DEFER_XOR XOR
#define XL_DEFER_NOR NOR
#define XL_DEFER_SLT SLT
#define XL_DEFER_SLTU SLTU
#define XL_DEFER_SLL SLL
#define XL_DEFER_SRL SRL
#define XL_DEFER_SRA SRA
#define XL_DEFER_SLLV SLLV
#define XL_DEFER_SRLV SRLV
#define XL_DEFER_SRAV SRAV
#define XL_DEFER_MULT MULT
#define XL_DEFER_MULTU MULTU
#define XL_DEFER_DIV DIV
#define XL_DEFER_DIVU DIVU
#define XL_DEFER_MFHI MFHI
#define XL_DEFER_MFLO MFLO
#define XL_DEFER_MTHI MTHI
#define XL_DEFER_MTLO MTLO
#define XL_DEFER_LW LW
#define XL_DEFER_LH LH
#define XL_DEFER_LHU LHU
#define XL_DEFER_LB LB
#define XL_DEFER_LBU LBU
#define XL_DEFER_LWL LWL
#define XL_DEFER_LWR LWR
#define XL_DEFER_SW SW
#define XL_DEFER_SH SH
#define XL_DEFER_SB SB
#define XL_DEFER_SWL SWL
#define XL_DEFER_SWR SWR
#define XL_DEFER_MFC0 MFC0
#define XL_DEFER_MTC0 MTC0
#define XL_DEFER_RFE RFE
#define XL_DEFER_MTC2 MTC2
#define XL_DEFER_CTC2 CTC2
#define XL_DEFER_MFC2 MFC2
#define XL_DEFER_CFC2 CFC2
#define XL_DEFER_LWC2 LWC2
#define XL_DEFER_SWC2 SWC2
#define XL_DEFER_COP2 COP2
#define XL_DEFER_SYSCALL SYSCALL
#define XL_DEFER_BREAK BREAK
#define XL_DEFER_STEP STEP

// After the delay slot of the transfer at pc: the slot was given, and its
// record goes on to the edges.
// The steps still to run off the record run before the edges.
#define XL_SLOT_DONE(c, pc) XL_SLOT_DONE_(c, pc, xl_rec_flushed(XL_RP(c)))
// The same before a way out that every path takes.
#define XL_SLOT_LAST(c, pc) XL_SLOT_DONE_(c, pc, xl_rec_gone(xl_rec_flushed(XL_RP(c))))
#define XL_SLOT_DONE_(c, pc, rec)                                                                            \
  static_assert(XL_RP(c).last_pc == XL_HEX(pc) + 4u, "the delay slot of 0x" #pc " is empty");                \
  XL_FLUSH(XL_RP(c))                                                                                         \
  static constexpr XlRec XL_RN(c) = rec;                                                                     \
  XL_REJOIN(XL_RN(c).s, XL_HEX(pc) + 4u)

// Branches, jumps, calls and returns. A transfer is the last but one
// instruction of its block and takes its delay slot as its last argument:
//   BEQ(8010AECC, v0, zero, 8010AF10, SLTI(8010AED0, v0, a0, 1025));
// Its condition and target are read before the slot runs; after the slot
// every edge goes through the dispatcher's interrupt check: to a block of
// the same body natively, anywhere else by leaving the function. A call's
// return address is a block of its function (or the function's end when
// nothing follows the call).
//
// Each transfer is written in two halves around its slot, each taking the
// counter: the transfer's own step, then the edges on the slot's record.
#define XL_TRANSFER(c, pc)                                                                                   \
  XL_I(c, pc);                                                                                               \
  static_assert(XL_HEX(pc) + 8u == xl_end, "the transfer at 0x" #pc " is not the last but one instruction of its block")
#define XL_TAKEN(R, target, kind, from)                                                                      \
  XL_EDGE(R, XL_HEX(target), "the target 0x" #target " lies inside its function but starts no block", kind, from)
#define XL_NOT_TAKEN(R, pc)                                                                                  \
  XL_EDGE(R, XL_HEX(pc) + 8u, "the instruction after the delay slot of 0x" #pc " starts no block", xl_edge_next, XL_HEX(pc))

// A transfer's own step, with the registers of mask.
#define XL_XFER(c, pc, mask)                                                                                 \
  XL_TRANSFER(c, pc);                                                                                        \
  static constexpr XlRec XL_RN(c) = xl_rec_stepped(XL_RF(c), (mask), XL_HEX(pc));                           \
  XL_FIX(XL_RN(c))

#define XL_COND(c, pc, mask, cond) XL_XFER(c, pc, mask); const bool xl_take_##pc = (cond)
#define XL_COND_EDGES(c, pc, target)                                                                         \
  XL_SLOT_LAST(c, pc);                                                                                       \
  if (xl_take_##pc) XL_TAKEN(XL_RN(c), target, xl_edge_jump, XL_HEX(pc));                                    \
  XL_NOT_TAKEN(XL_RN(c), pc)
// (The slot is pasted to its prefix in the form that receives it: an
// argument handed on would be expanded before the form's own counter.)
#define BEQ(pc, rs, rt, target, slot)                                                                        \
  XL_COND(__COUNTER__, pc, XL_M2(rs, rt), XL_R(rs) == XL_R(rt)); XL_DEFER_##slot; XL_COND_EDGES(__COUNTER__, pc, target)
#define BNE(pc, rs, rt, target, slot)                                                                        \
  XL_COND(__COUNTER__, pc, XL_M2(rs, rt), XL_R(rs) != XL_R(rt)); XL_DEFER_##slot; XL_COND_EDGES(__COUNTER__, pc, target)
#define BLEZ(pc, rs, target, slot)                                                                           \
  XL_COND(__COUNTER__, pc, xl_m(xl_##rs), (s32)XL_R(rs) <= 0); XL_DEFER_##slot; XL_COND_EDGES(__COUNTER__, pc, target)
#define BGTZ(pc, rs, target, slot)                                                                           \
  XL_COND(__COUNTER__, pc, xl_m(xl_##rs), (s32)XL_R(rs) > 0); XL_DEFER_##slot; XL_COND_EDGES(__COUNTER__, pc, target)
#define BLTZ(pc, rs, target, slot)                                                                           \
  XL_COND(__COUNTER__, pc, xl_m(xl_##rs), (s32)XL_R(rs) < 0); XL_DEFER_##slot; XL_COND_EDGES(__COUNTER__, pc, target)
#define BGEZ(pc, rs, target, slot)                                                                           \
  XL_COND(__COUNTER__, pc, xl_m(xl_##rs), (s32)XL_R(rs) >= 0); XL_DEFER_##slot; XL_COND_EDGES(__COUNTER__, pc, target)

// beq rs, rt over the rest of its block, to the next block: taken, it is an
// edge like any branch; not taken, the instructions after its slot run and
// the block runs into the next one with no check, as the guest code has no
// resume point between them.
//   BEQ_OVER(80121F70, v1, zero, 80121F7C, ADDU(80121F74, a3, a3, v0));
//   SB(80121F78, zero, 0, a3);
#define BEQ_OVER(pc, rs, rt, target, slot) XL_OVER(__COUNTER__, pc, rs, rt, target); XL_DEFER_##slot; XL_OVER_EDGE(__COUNTER__, pc, target)
#define XL_OVER(c, pc, rs, rt, target)                                                                       \
  XL_I(c, pc);                                                                                               \
  static_assert(XL_HEX(target) == xl_end, "the branch at 0x" #pc " does not go to the end of its block");     \
  static_assert(XL_HEX(pc) + 8u < xl_end, "the branch at 0x" #pc " goes over nothing: write BEQ");            \
  static constexpr XlRec XL_RN(c) = xl_rec_stepped(XL_RF(c), XL_M2(rs, rt), XL_HEX(pc));                     \
  XL_FIX(XL_RN(c));                                                                                          \
  const bool xl_take_##pc = XL_R(rs) == XL_R(rt)
#define XL_OVER_EDGE(c, pc, target) XL_SLOT_DONE(c, pc); if (xl_take_##pc) XL_TAKEN(XL_RN(c), target, xl_edge_jump, XL_HEX(pc))

// j target, and b target (beq zero, zero).
#define J(pc, target, slot) XL_XFER(__COUNTER__, pc, 0); XL_DEFER_##slot; XL_J_EDGE(__COUNTER__, pc, target)
#define XL_J_EDGE(c, pc, target) XL_SLOT_LAST(c, pc); XL_TAKEN(XL_RN(c), target, xl_edge_jump, XL_HEX(pc))
#define B(pc, target, slot) XL_XFER(__COUNTER__, pc, 0); XL_DEFER_##slot; XL_J_EDGE(__COUNTER__, pc, target)

// The way out of a call or jump through a register, to t.
#define XL_OUT(c, pc, t)                                                                                     \
  XL_SLOT_LAST(c, pc);                                                                                       \
  xl_leave<XL_RN(c).s>(cpu, xl_on, xl_b, xl_lat, (t), xl_alias);                                                     \
  return

#define XL_RETURNS(pc)                                                                                       \
  static_assert(xl_returns_to<xl_fn>(XL_HEX(pc) + 8u), "the call at 0x" #pc " returns to no block of its function")

// jal target: ra is written before the delay slot runs.
#define JAL(pc, target, slot)                                                                                \
  XL_NOTE_EDGE(xl_edge_call, XL_HEX(pc), XL_HEX(target));                                                    \
  XL_JAL(__COUNTER__, pc); XL_DEFER_##slot; XL_OUT(__COUNTER__, pc, XL_HEX(target))
#define XL_JAL(c, pc) XL_XFER(c, pc, xl_m(xl_ra)); XL_RETURNS(pc); xl_set(cpu, xl_ra, XL_HEX(pc) + 8u)
// jalr rd, rs: the target is rs before rd is written.
#define XL_JALR(c, pc, rd, rs)                                                                               \
  const u32 xl_to_##pc = XL_R(rs);                                                                           \
  XL_XFER(c, pc, XL_M2(rd, rs));                                                                             \
  XL_RETURNS(pc);                                                                                            \
  xl_set(cpu, xl_##rd, XL_HEX(pc) + 8u)
#define JALR(pc, rd, rs, slot) XL_JALR(__COUNTER__, pc, rd, rs); XL_DEFER_##slot; XL_OUT(__COUNTER__, pc, xl_to_##pc)
// jalr through a routine word that may still be 0: a 0 goes on at the
// return point instead of calling address 0.
#define JALR_IF_SET(pc, rd, rs, slot)                                                                        \
  XL_JALR(__COUNTER__, pc, rd, rs); XL_DEFER_##slot; XL_OUT(__COUNTER__, pc, xl_to_##pc != 0u ? xl_to_##pc : XL_HEX(pc) + 8u)
// bltzal / bgezal: ra is written whether or not the call is taken.
#define XL_COND_CALL(c, pc, rs, cond)                                                                        \
  XL_XFER(c, pc, xl_m(xl_##rs, xl_ra));                                                                      \
  XL_RETURNS(pc);                                                                                            \
  const bool xl_take_##pc = (cond);                                                                          \
  xl_set(cpu, xl_ra, XL_HEX(pc) + 8u)
#define XL_COND_CALL_EDGES(c, pc, target)                                                                    \
  XL_SLOT_LAST(c, pc);                                                                                       \
  XL_NOTE_EDGE(xl_edge_call, XL_HEX(pc), XL_HEX(target));                                                    \
  if (xl_take_##pc) {                                                                                        \
    xl_leave<XL_RN(c).s>(cpu, xl_on, xl_b, xl_lat, XL_HEX(target), xl_alias);                                        \
    return;                                                                                                  \
  }                                                                                                          \
  XL_NOT_TAKEN(XL_RN(c), pc)
#define BLTZAL(pc, rs, target, slot)                                                                         \
  XL_COND_CALL(__COUNTER__, pc, rs, (s32)XL_R(rs) < 0); XL_DEFER_##slot; XL_COND_CALL_EDGES(__COUNTER__, pc, target)
#define BGEZAL(pc, rs, target, slot)                                                                         \
  XL_COND_CALL(__COUNTER__, pc, rs, (s32)XL_R(rs) >= 0); XL_DEFER_##slot; XL_COND_CALL_EDGES(__COUNTER__, pc, target)

// jr rs, the return when rs is ra. In BIOS code the return's target is ra
// read again after the interrupt check.
#define XL_JR(c, pc, rs) const u32 xl_to_##pc = XL_R(rs); XL_XFER(c, pc, xl_m(xl_##rs))
#define XL_JR_OUT(c, pc, rs)                                                                                 \
  XL_SLOT_LAST(c, pc);                                                                                       \
  if constexpr (xl_bios && xl_##rs == xl_ra)                                                                 \
    xl_leave_bios_return<XL_RN(c).s>(cpu, xl_on, xl_b, xl_lat, xl_to_##pc, xl_alias);                                \
  else                                                                                                       \
    xl_leave<XL_RN(c).s>(cpu, xl_on, xl_b, xl_lat, xl_to_##pc, xl_alias);                                            \
  return
#define JR(pc, rs, slot) XL_JR(__COUNTER__, pc, rs); XL_DEFER_##slot; XL_JR_OUT(__COUNTER__, pc, rs)
// jr rs to an address loaded from a table of entry points: a value that
// names one of the listed blocks of this body continues there natively
// (after the check every taken jump makes); any other leaves through the
// dispatcher. JR_TABLE(000005A0, t1, (000005B8, 000005C0), slot).
#define XL_TABLE_CASE(pc, t)                                                                                 \
  static_assert(xl_in_body<xl_fn>(XL_HEX(t), xl_alias), "the table target 0x" #t " of 0x" #pc " is no block of this body"); \
  XL_NOTE_EDGE(xl_edge_case, XL_HEX(pc), XL_HEX(t));                                                        \
  if (xl_to_##pc == XL_HEX(t)) XL_TAKEN(xl_r_table, t, xl_edge_case, XL_HEX(pc));
#define XL_TABLE_OUT(c, pc, targets)                                                                         \
  XL_SLOT_LAST(c, pc);                                                                                       \
  static constexpr XlRec xl_r_table = XL_RN(c);                                                              \
  XL_EACH(XL_TABLE_CASE, pc, XL_UNPAREN targets)                                                             \
  xl_leave<XL_RN(c).s>(cpu, xl_on, xl_b, xl_lat, xl_to_##pc, xl_alias);                                              \
  return
#define JR_TABLE(pc, rs, targets, slot) XL_JR(__COUNTER__, pc, rs); XL_DEFER_##slot; XL_TABLE_OUT(__COUNTER__, pc, targets)
// jr rs through a routine word that stays 0 until something fills it in:
// a 0 returns to ra instead of jumping to address 0.
#define JR_IF_SET(pc, rs, slot)                                                                              \
  XL_JR(__COUNTER__, pc, rs); XL_DEFER_##slot; XL_OUT(__COUNTER__, pc, xl_to_##pc != 0u ? xl_to_##pc : XL_R(ra))
// The return of the BIOS routine that restores a saved register state.
#define JR_RESTORED(pc, rs, slot) XL_JR(__COUNTER__, pc, rs); XL_DEFER_##slot; XL_RESTORED_OUT(__COUNTER__, pc)
#define XL_RESTORED_OUT(c, pc)                                                                               \
  XL_SLOT_LAST(c, pc);                                                                                       \
  xl_leave<XL_RN(c).s>(cpu, xl_on, xl_b, xl_lat, xl_to_##pc, xl_alias);                                              \
  psx_restore_state_escape();                                                                                \
  return

// The guest code runs off the end of the function into the next one: F,
// the number in the next function's name, starts where this one ends. It
// runs natively, without the dispatcher; in kernel code it goes through the
// dispatcher with pc in ROM form, so the next function runs only while its
// bytes in RAM are still the image's. The callee's local name carries F:
// block-scope declarations of one name with C linkage are one entity, and
// the compiler would keep a single label for all of them in a file.
#define XL_FALLS_INTO(F) XL_FALLS_INTO_(__COUNTER__, F)
#define XL_FALLS_INTO_(c, F)                                                                                 \
  static_assert(xl_end == xl_fn_end<xl_fn>() && xl_bios_key(xl_end) == xl_bios_key(XL_HEX(F)),               \
                "0x" #F " does not start where this function ends");                                         \
  XL_NOTE_EDGE(xl_edge_falls_into, xl_end - 4u, XL_HEX(F));                                                  \
  static constexpr XlRec XL_RN(c) = xl_rec_gone(XL_RP(c));                                                   \
  XL_SETTLE(XL_RN(c));                                                                                       \
  if constexpr (xl_bios_kernel_key(xl_fn::key)) {                                                            \
    cpu->pc = xl_bios_resume_form(xl_end);                                                                   \
    xl_exit();                                                                                               \
  } else {                                                                                                   \
    if (!xl_fast && xl_fall_leave(cpu, xl_end, xl_alias)) return;                                            \
    void xl_game_next_##F(CPUState *) __asm__("func_" #F);                                                   \
    void xl_bios_next_##F(CPUState *) __asm__("ReduZERE_func_" #F);                                          \
    if constexpr (xl_bios)                                                                                   \
      xl_bios_next_##F(cpu);                                                                                 \
    else                                                                                                     \
      xl_game_next_##F(cpu);                                                                                 \
    if (!xl_alias) xl_exit();                                                                                \
  }                                                                                                          \
  return

// The guest code runs off the end of the function into F, which has no
// translation of its own (yet): it leaves through the dispatcher with pc = F,
// the same guest path without a native call.
#define XL_FALLS_OUT(F) XL_FALLS_OUT_(__COUNTER__, F)
#define XL_FALLS_OUT_(c, F)                                                                                  \
  static_assert(xl_end == xl_fn_end<xl_fn>() && xl_end == XL_HEX(F),                                         \
                "0x" #F " does not start where this function ends");                                         \
  XL_NOTE_EDGE(xl_edge_falls_out, xl_end - 4u, XL_HEX(F));                                                   \
  static constexpr XlRec XL_RN(c) = xl_rec_gone(XL_RP(c));                                                   \
  XL_SETTLE(XL_RN(c));                                                                                       \
  cpu->pc = xl_end;                                                                                          \
  if (!xl_alias) xl_exit();                                                                                  \
  return

// Host guards where the guest code would run away on input outside its
// callers' contract. A guard is no guest instruction: it looks at guest
// memory or registers without an access or a cycle of its own and, when it
// holds, goes on at `target` as a taken branch does. The guest words carry
// no such check, so a case that trips one runs in a fixture without the
// listing.
//   XL_GUARD_WORD_OUTSIDE(8010DF04, 0, a1, 1, 7);   the word at 0(a1) outside 1..7
//   XL_GUARD_SCRATCH_PAST(8010E110, a1, a3, 0xB0);  a1 in the scratchpad, a3 + 0xB0 past its end
//   XL_GUARD_COUNT_OUTSIDE(8011F97C, 0, s0, s1);    the half-word at 0(s0) outside 1..s1 (unsigned)
//   XL_GUARD_RAM_PAST(80124320, a1, 4);             a1 + 4 past the end of RAM
constexpr u32 xl_scratch_base = 0x1F800000u;
constexpr u32 xl_scratch_size = 0x400u;
constexpr u32 xl_ram_size = 0x200000u;

inline bool xl_guard_word_outside(u32 word, s32 lo, s32 hi) { return (s32)word < lo || (s32)word > hi; }

inline bool xl_guard_scratch_past(u32 area, u32 reg, u32 size) {
  if ((area & 0x1FFFFFFFu) - xl_scratch_base >= xl_scratch_size) return false;
  return (reg & 0x1FFFFFFFu) + size > xl_scratch_base + xl_scratch_size;
}

inline bool xl_guard_count_outside(u32 count, u32 left) { return count - 1u >= left; }

// Any segment's view of RAM; an address outside RAM is past it too.
inline bool xl_guard_ram_past(u32 reg, u32 size) { return (u64)(reg & 0x1FFFFFFFu) + size > xl_ram_size; }

// A guard takes the counter to find the record its taken edge writes back;
// off the record the steps still to run run first.
#define XL_GUARD_TAKEN(c, target)                                                                            \
  {                                                                                                          \
    XL_FLUSH(XL_RN(c))                                                                                       \
    XL_TAKEN(xl_rec_flushed(XL_RN(c)), target, xl_edge_guard, xl_blk);                                                              \
  }
#define XL_GUARD_WORD_OUTSIDE(target, off, base, lo, hi) XL_GUARD_WORD_OUTSIDE_(__COUNTER__, target, off, base, lo, hi)
#define XL_GUARD_WORD_OUTSIDE_(c, target, off, base, lo, hi)                                                 \
  XL_SIMM(target, off);                                                                                      \
  XL_PASS(c);                                                                                                \
  if (xl_guard_word_outside(psx_read_word_raw(XL_ADDR(off, base)), (lo), (hi))) XL_GUARD_TAKEN(c, target)

#define XL_GUARD_SCRATCH_PAST(target, area, reg, size) XL_GUARD_SCRATCH_PAST_(__COUNTER__, target, area, reg, size)
#define XL_GUARD_SCRATCH_PAST_(c, target, area, reg, size)                                                   \
  XL_PASS(c);                                                                                                \
  if (xl_guard_scratch_past(XL_R(area), XL_R(reg), (size))) XL_GUARD_TAKEN(c, target)

#define XL_GUARD_COUNT_OUTSIDE(target, off, base, left) XL_GUARD_COUNT_OUTSIDE_(__COUNTER__, target, off, base, left)
#define XL_GUARD_COUNT_OUTSIDE_(c, target, off, base, left)                                                  \
  XL_SIMM(target, off);                                                                                      \
  XL_PASS(c);                                                                                                \
  if (xl_guard_count_outside(psx_read_half_raw(XL_ADDR(off, base)), XL_R(left))) XL_GUARD_TAKEN(c, target)

#define XL_GUARD_RAM_PAST(target, reg, size) XL_GUARD_RAM_PAST_(__COUNTER__, target, reg, size)
#define XL_GUARD_RAM_PAST_(c, target, reg, size)                                                             \
  XL_PASS(c);                                                                                                \
  if (xl_guard_ram_past(XL_R(reg), (size))) XL_GUARD_TAKEN(c, target)
