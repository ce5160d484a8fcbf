// Public header of core/cpu.
// The load state of one translated block, followed at compile time. The
// steps are psx_cyc_step and the RAM load timing of cyc_inline.h, exactly,
// evaluated by the compiler on a constant record: a block's instructions
// cost no host code for their timing, only the stores that write the state
// back where something reads it, and its charge is the sum the record holds.
//
// A block may use it when it opens in the usual state: no load pending, no
// overlap left at the sink or at entry 0, and a batch below 2^31 (so that no
// charge of a block can wrap it). Every load_stall entry a step reads is
// then one the block wrote, or entry 0 or the sink's, known to hold 0; the
// record knows the value of each entry it wrote and which of them, and which
// fields, are still to be written back.
#pragma once

#include "core/cpu/cyc_inline.h"

// The entry of the latency the block opened with: pending_latency as it is
// in memory (the record never writes it before it sets it to a constant).
#define PSX_CYC_BLOCK_OPEN_LATENCY 0x100u
// The latency of the last load of a polling wait, which may read a port as
// well as RAM, is known only when it runs: the record names it P here, and a
// count k issues after it took P as PSX_CYC_BLOCK_RUN_LATENCY + k, which
// stands for max(P - k, 0). Entry 32 may also hold the latency of the load
// before (Q), which that load's own write-back still owes.
#define PSX_CYC_BLOCK_RUN_LATENCY 0x200u
#define PSX_CYC_BLOCK_PREV_LATENCY 0x300u

struct PsxCycBlock {
  u32 c;           // cycles charged since the batch was last read
  u32 sink;        // load_sink as it is to be written
  u32 pend, lat, last;
  u32 val[33];     // entry values (PSX_CYC_BLOCK_OPEN_LATENCY: the opening latency)
  u64 known;       // entries whose value the record knows
  u64 dirty;       // of them, those to write
  bool sink_open;  // the sink is the one the block opened with: its entry holds 0
  bool lat_open;   // lat is the latency the block opened with
  bool sink_d, pend_d, lat_d, last_d;
  bool unknown;    // a step read an entry the record does not know
  u32 fix;         // 1 + k when the last issue spent a count P - k: its cycle is P <= k
};

// Whether a record value is known only at run time (P, P - k or Q).
constexpr bool psx_cyc_block_at_run_time(u32 v) { return v >= PSX_CYC_BLOCK_RUN_LATENCY; }

// The record of a block that opens in the usual state.
constexpr PsxCycBlock psx_cyc_block_opened() {
  PsxCycBlock s{};
  s.pend = PSX_LOAD_REG_NONE;
  s.lat = PSX_CYC_BLOCK_OPEN_LATENCY;
  s.known = 1u;
  s.sink_open = true;
  s.lat_open = true;
  return s;
}

// Whether a block may open its record: the usual state, with the batch it
// reads in b.
PSX_INLINE bool psx_cyc_block_opens(const CPUState *cpu, u32 b) {
  return cpu->pending_load_reg == PSX_LOAD_REG_NONE &&
         (cpu->load_stall[cpu->load_sink & 31u] | cpu->load_stall[0]) == 0 && (s32)b >= 0;
}

// The count in entry i (0..31).
constexpr u32 psx_cyc_block_value(PsxCycBlock &s, u32 i) {
  if (!((s.known >> i) & 1u)) s.unknown = true;
  return s.val[i];
}

// Entry i (0..32) takes the low byte of v.
constexpr void psx_cyc_block_write(PsxCycBlock &s, u32 i, u32 v) {
  s.val[i] = v >= PSX_CYC_BLOCK_OPEN_LATENCY ? v : v & 0xFFu;
  s.known |= 1ull << i;
  s.dirty |= 1ull << i;
}

// Steps 1 and 2: the issue cycle, then the touched registers.
constexpr void psx_cyc_block_issue(PsxCycBlock &s, u32 mask) {
  const u32 sink = s.sink & 31u;
  const u32 left = s.sink_open ? 0u : psx_cyc_block_value(s, sink);
  s.fix = 0;
  if (psx_cyc_block_at_run_time(left)) {
    // max(P - k, 0) goes to max(P - k - 1, 0) either way; the cycle is
    // charged at run time. No latency reaches 255.
    const u32 k = left - PSX_CYC_BLOCK_RUN_LATENCY;
    s.fix = k + 1;
    psx_cyc_block_write(s, sink, k + 1 < 0xFFu ? left + 1 : 0u);
  } else if (left) {
    psx_cyc_block_write(s, sink, left - 1);
  } else {
    s.c += 1;
  }
  for (u32 r = 1; r < 32; ++r)
    if ((mask >> r) & 1u) psx_cyc_block_write(s, r, 0);
}

// The latency, known to be a constant where an entry takes it.
constexpr u32 psx_cyc_block_latency(PsxCycBlock &s) {
  if (s.lat_open) s.unknown = true;
  return s.lat;
}

// Step 3: the previous instruction's load retires.
constexpr void psx_cyc_block_retire(PsxCycBlock &s) {
  const u32 r = s.pend;
  s.last_d = true;
  if (r >= PSX_LOAD_REG_NONE) {
    psx_cyc_block_write(s, PSX_LOAD_REG_NONE, s.lat);
    s.last = PSX_LOAD_REG_NONE;
    return;
  }
  psx_cyc_block_write(s, r, psx_cyc_block_latency(s));
  s.last = r;
  s.sink |= r;
  s.sink_open = false;
  s.sink_d = true;
  s.pend = PSX_LOAD_REG_NONE;
  s.pend_d = true;
}

// psx_cyc_step.
constexpr PsxCycBlock psx_cyc_block_step(PsxCycBlock s, u32 mask) {
  psx_cyc_block_issue(s, mask);
  psx_cyc_block_retire(s);
  return s;
}

// psx_cyc_ram_load_timing; with `any` the load's latency is P, whatever it
// reads, and its charge the one of RAM (the caller adds the difference).
constexpr PsxCycBlock psx_cyc_block_load(PsxCycBlock s, u32 rt, u32 mask, bool any) {
  psx_cyc_block_issue(s, mask);
  const u32 e = s.pend;
  u32 d = rt == e ? 0u : e;
  if (d > PSX_LOAD_REG_NONE) d = PSX_LOAD_REG_NONE;
  // Entry 32 takes the latency of the load before: Q once this one sets P.
  const u32 before = s.lat == PSX_CYC_BLOCK_RUN_LATENCY ? PSX_CYC_BLOCK_PREV_LATENCY : s.lat;
  psx_cyc_block_write(s, d, d == PSX_LOAD_REG_NONE ? before : psx_cyc_block_latency(s));
  s.last = d;
  s.last_d = true;
  // The entry of (d | sink) closes; with the opened sink and nothing
  // retiring that is the sink's own entry, which holds 0.
  if (!(s.sink_open && d == PSX_LOAD_REG_NONE)) psx_cyc_block_write(s, (d | s.sink) & 31u, 0);
  s.sink = 0;
  s.sink_open = false;
  s.sink_d = true;
  // P changes: no count of the old one may stay behind.
  for (u32 i = 0; i < 32; ++i)
    if (((s.known >> i) & 1u) && psx_cyc_block_at_run_time(s.val[i])) s.unknown = true;
  s.lat = any ? PSX_CYC_BLOCK_RUN_LATENCY : PSX_CYC_RAM_LATENCY;
  s.lat_open = false;
  s.lat_d = true;
  s.c += d == PSX_LOAD_REG_NONE ? PSX_CYC_RAM_LATENCY + 2u : PSX_CYC_RAM_LATENCY;
  s.pend = rt;
  s.pend_d = true;
  return s;
}
constexpr PsxCycBlock psx_cyc_block_ram_load(PsxCycBlock s, u32 rt, u32 mask) {
  return psx_cyc_block_load(s, rt, mask, false);
}

// The fetch of uncached code (0xA0000000 up) while the cache model is on and
// the tag does not hold pc, as psx_icache_fetch_miss has it: the overlap at
// the sink ends and 4 cycles are charged. psx_cyc_block_committed follows:
// the fetch commits the batch at once.
constexpr PsxCycBlock psx_cyc_block_uncached_fetch(PsxCycBlock s) {
  if (!s.sink_open) psx_cyc_block_write(s, s.sink & 31u, 0);
  s.sink = 0;
  s.sink_open = false;
  s.sink_d = true;
  s.c += 4;
  return s;
}

// After the batch was committed (or read again): nothing charged since.
constexpr PsxCycBlock psx_cyc_block_committed(PsxCycBlock s) {
  s.c = 0;
  return s;
}

// After the state was written back: nothing left to write.
constexpr PsxCycBlock psx_cyc_block_written(PsxCycBlock s) {
  s.dirty = 0;
  s.sink_d = s.pend_d = s.lat_d = s.last_d = false;
  return s;
}

// Whether the record, written back and committed, holds what opening the
// block again would find: nothing pending, no count at the sink or at entry 0.
constexpr bool psx_cyc_block_canonical(const PsxCycBlock &s) {
  const u32 sink = s.sink & 31u;
  const bool zero0 = (s.known & 1u) && s.val[0] == 0;
  const bool sink_zero = s.sink_open || (((s.known >> sink) & 1u) && s.val[sink] == 0);
  return s.pend == PSX_LOAD_REG_NONE && zero0 && sink_zero && s.c == 0;
}

// ---- writing the state back --------------------------------------------------

// Entry 32 as it is to be written: a constant, or the opening latency.
PSX_INLINE u8 psx_cyc_block_entry32(const CPUState *cpu, u32 v) {
  return v == PSX_CYC_BLOCK_OPEN_LATENCY ? (u8)cpu->pending_latency : (u8)v;
}

// The fields of record s known only at run time, with P and Q: the one
// count P - k (a window at the sink), entry 32 and the latency. Their
// shape is a constant of the record; the word psx_cyc_block_put_run_time
// writes holds each in a byte with its flag (bit 7 of the byte before),
// 0 when there is none.
constexpr u32 psx_cyc_block_count(u32 v, u32 p, u32 q) {
  if (v >= PSX_CYC_BLOCK_PREV_LATENCY) return q;
  const u32 k = v - PSX_CYC_BLOCK_RUN_LATENCY;
  return p > k ? p - k : 0u;
}
struct PsxCycRunFields {
  u32 at, count; // the entry (32: none) and its record value
  u32 e32;       // entry 32's record value, 0 when not one of them
  bool lat;      // the latency
  bool fits;     // at most one such entry below 32
};
constexpr PsxCycRunFields psx_cyc_block_run_fields(const PsxCycBlock &s) {
  PsxCycRunFields f{32, 0, 0, false, true};
  for (u32 i = 0; i < 32; ++i) {
    if (!((s.dirty >> i) & 1u) || !psx_cyc_block_at_run_time(s.val[i])) continue;
    f.fits = f.fits && f.at == 32;
    f.at = i;
    f.count = s.val[i];
  }
  if (((s.dirty >> 32) & 1u) && psx_cyc_block_at_run_time(s.val[32])) f.e32 = s.val[32];
  f.lat = s.lat_d && s.lat == PSX_CYC_BLOCK_RUN_LATENCY;
  return f;
}
PSX_INLINE u64 psx_cyc_block_run_word(PsxCycRunFields f, u32 p, u32 q) {
  u64 w = 0;
  if (f.at < 32) w |= (0x80u | f.at) | (u64)(u8)psx_cyc_block_count(f.count, p, q) << 8;
  if (f.e32) w |= 0x800000ull | (u64)(u8)psx_cyc_block_count(f.e32, p, q) << 24;
  if (f.lat) w |= 1ull << 32 | (u64)p << 40;
  return w;
}
template <PsxCycBlock S> PSX_INLINE u64 psx_cyc_block_run_time(u32 p, u32 q) {
  constexpr PsxCycRunFields f = psx_cyc_block_run_fields(S);
  static_assert(f.fits, "a record with two counts known only at run time");
  return psx_cyc_block_run_word(f, p, q);
}
// Written after the rest of the record, so that an entry of the opening
// latency took pending_latency before it.
PSX_INLINE void psx_cyc_block_put_run_time(CPUState *cpu, u64 w) {
  if (w & 0x80u) cpu->load_stall[w & 31u] = (u8)(w >> 8);
  if (w & 0x800000u) cpu->load_stall[PSX_LOAD_REG_NONE] = (u8)(w >> 24);
  if ((w >> 32) & 1u) cpu->pending_latency = (u32)(w >> 40);
}

template <PsxCycBlock S, u32 I = 0> PSX_INLINE void psx_cyc_block_put_entries(CPUState *cpu) {
  if constexpr (I < 33) {
    if constexpr (((S.dirty >> I) & 1u) && !psx_cyc_block_at_run_time(S.val[I])) {
      if constexpr (I == PSX_LOAD_REG_NONE)
        cpu->load_stall[I] = psx_cyc_block_entry32(cpu, S.val[I]);
      else
        cpu->load_stall[I] = (u8)S.val[I];
    }
    psx_cyc_block_put_entries<S, I + 1>(cpu);
  }
}

// The load state written back (the batch stays with the caller), with P
// and Q the latencies of the last load and the one before.
template <PsxCycBlock S> PSX_INLINE void psx_cyc_block_put_state(CPUState *cpu, u32 p = PSX_CYC_RAM_LATENCY,
                                                                   u32 q = PSX_CYC_RAM_LATENCY) {
  psx_cyc_block_put_entries<S>(cpu);
  if constexpr (S.sink_d) cpu->load_sink = (u8)S.sink;
  if constexpr (S.last_d) cpu->last_load_reg = (u8)S.last;
  if constexpr (S.pend_d) cpu->pending_load_reg = (u8)S.pend;
  if constexpr (S.lat_d && S.lat != PSX_CYC_BLOCK_RUN_LATENCY) cpu->pending_latency = S.lat;
  psx_cyc_block_put_run_time(cpu, psx_cyc_block_run_time<S>(p, q));
}

// The same write-back packed into two words, for the rare ways out of a
// block, which pass it to psx_cyc_block_put_packed: the zeroed entries, the
// charge, at most two entries of other values, entry 32 and the fields;
// what is known only at run time goes through psx_cyc_block_put_run_time.
struct PsxCycPacked {
  u64 a, b;
  bool fits;
};

constexpr PsxCycPacked psx_cyc_block_pack(const PsxCycBlock &s) {
  PsxCycPacked p{(u64)s.c << 32, 0, true};
  u32 n = 0;
  u64 b = 0;
  for (u32 i = 0; i < 32; ++i) {
    if (!((s.dirty >> i) & 1u) || psx_cyc_block_at_run_time(s.val[i])) continue;
    if (s.val[i] == 0) {
      p.a |= 1u << i;
    } else if (n < 2) {
      b |= (u64)(i | s.val[i] << 6 | 0x4000u) << (15 * n);
      ++n;
    } else {
      p.fits = false;
    }
  }
  if (((s.dirty >> 32) & 1u) && !psx_cyc_block_at_run_time(s.val[32]))
    b |= (u64)(s.val[32] == PSX_CYC_BLOCK_OPEN_LATENCY ? 0x300u : 0x100u | s.val[32]) << 30;
  if (s.sink_d) b |= (u64)(0x40u | s.sink) << 40;
  if (s.last_d) b |= (u64)(0x40u | s.last) << 47;
  if (s.pend_d) b |= (u64)(0x40u | s.pend) << 54;
  const bool run_lat = s.lat == PSX_CYC_BLOCK_RUN_LATENCY;
  if (s.lat_d && !run_lat) b |= 1ull << 61;
  p.fits = p.fits && (!s.lat_d || s.lat == PSX_CYC_RAM_LATENCY || run_lat);
  p.b = b;
  return p;
}

// Entry 32's field in a packed record's second word: 0x100 where it is
// written back, 0x300 where that is the opening latency, else 0x100 | value.
constexpr u32 psx_cyc_packed_entry32(u64 b) { return (u32)(b >> 30) & 0x3FFu; }
constexpr bool psx_cyc_packed_opening_latency(u64 b) { return (psx_cyc_packed_entry32(b) & 0x300u) == 0x300u; }

PSX_EXTERN_C_BEGIN
// Writes a packed record back, and the batch plus its charge.
void psx_cyc_block_put_packed(CPUState *cpu, u64 a, u64 b, u32 batch);
PSX_EXTERN_C_END

// The batch commit of psx_cyc_batch_flush in normal time, for a block on
// its record whose batch is b: 1 when the devices were brought up to now
// (once the counter reaches the deadline, 0 included).
PSX_INLINE int psx_cyc_block_commit(u32 b) {
  if (!b) return 0;
  g_psx_cyc_batch = 0;
  g_psx_cyc_batch_limit = 0;
  psx_cycle_count += b;
  if (psx_cycle_count < psx_next_service_cycle) return 0;
  psx_devices_service_to_now();
  return 1;
}
