// Private to generated/kit.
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

#include "core/bus/dma_attribution.h"
#include "core/bus/raw_access.h"
#include "core/bus/store_watch.h"
#include "core/diag/debug_server.h"
#include "core/diag/guest_seen.h"
#include "core/dispatch/syscall.h"
#include "generated/kit/xl_frame.h"
#include "generated/kit/xl_regs.h"
#include "core/cpu/icache.h"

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
