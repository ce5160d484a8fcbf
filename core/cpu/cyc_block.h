// The instruction steps of one translated block with the CPU's load state
// and the batch held in host registers. The steps are psx_cyc_step and the
// RAM load timing of cyc_inline.h, exactly, on a record the compiler keeps
// in registers: with the masks constant, as translated code passes them,
// whole blocks fold to a constant charge and the few stores that write the
// state back.
//
// A block may use it when it opens in the usual state: no load pending, no
// overlap left at the sink or at entry 0, and a batch below 2^31 (so that no
// charge of a block can wrap it). Every load_stall entry the block reads is
// then known or left as it is in memory; the record tracks the entries it
// wrote (known zeros and at most one other value) and the fields it changed,
// and writes back only those.
#pragma once

#include "core/cpu/cyc_inline.h"

#include <utility>

// Without optimisation nothing folds, and inlining every step of a block
// into its function makes unoptimised (sanitized) objects huge: there the
// steps stay calls.
#ifdef __OPTIMIZE__
#define PSX_CYC_BLOCK_INLINE PSX_INLINE
#else
#define PSX_CYC_BLOCK_INLINE static inline
#endif

typedef struct PsxCycBlock {
  u32 b;       // the batch
  u32 sink;    // load_sink as it is to be written
  u32 pend, lat, last, s32;
  u32 zk;      // entries 0..31 known to hold 0
  u32 zd;      // of them, those to write
  u32 nzr;     // an entry holding nzv (33: none)
  u32 nzv;
  bool sink_open; // the sink is the one the block opened with: its entry holds 0
  bool sink_d, pend_d, lat_d, last_d, s32_d, nz_d;
  bool ok;     // the block opened in the usual state
} PsxCycBlock;

#define PSX_CYC_BLOCK_NONE 33u

PSX_CYC_BLOCK_INLINE PsxCycBlock psx_cyc_block_open(const CPUState *cpu) {
  PsxCycBlock s{};
  const u32 b = g_psx_cyc_batch;
  s.sink = cpu->load_sink;
  s.lat = cpu->pending_latency;
  s.ok = cpu->pending_load_reg == PSX_LOAD_REG_NONE && (cpu->load_stall[s.sink & 31u] | cpu->load_stall[0]) == 0 &&
         (s32)b >= 0;
  // What ok says, as constants (and the batch as a 31-bit count, so that a
  // block that charges is known to leave a batch to commit).
  s.b = b & 0x7FFFFFFFu;
  s.pend = PSX_LOAD_REG_NONE;
  s.zk = 1u;
  s.nzr = PSX_CYC_BLOCK_NONE;
  s.sink_open = true;
  return s;
}

// The count in entry i (0..31).
PSX_CYC_BLOCK_INLINE u32 psx_cyc_block_value(const CPUState *cpu, const PsxCycBlock &s, u32 i) {
  if (i == s.nzr) return s.nzv;
  if ((s.zk >> i) & 1u) return 0;
  return cpu->load_stall[i];
}

// Entry i (0..31) takes the low byte of v. A second tracked value is written
// out at once (only while the block runs on the record).
PSX_CYC_BLOCK_INLINE void psx_cyc_block_write(CPUState *cpu, PsxCycBlock &s, u32 i, u32 v, bool on) {
  v &= 0xFFu;
  const u32 bit = 1u << i;
  if (v == 0) {
    if (i == s.nzr) {
      s.nzr = PSX_CYC_BLOCK_NONE;
      s.nz_d = false;
    }
    s.zk |= bit;
    s.zd |= bit;
    return;
  }
  if (s.nzr != PSX_CYC_BLOCK_NONE && s.nzr != i && s.nz_d && on) cpu->load_stall[s.nzr] = (u8)s.nzv;
  s.zk &= ~bit;
  s.zd &= ~bit;
  s.nzr = i;
  s.nzv = v;
  s.nz_d = true;
}

template <u32... R>
PSX_CYC_BLOCK_INLINE void psx_cyc_block_touch_each(CPUState *cpu, PsxCycBlock &s, u32 mask, bool on,
                                         std::integer_sequence<u32, R...>) {
  ((R != 0 && (mask & (1u << R)) ? psx_cyc_block_write(cpu, s, R, 0, on) : (void)0), ...);
}

// Steps 1 and 2: the issue cycle, then the touched registers.
PSX_CYC_BLOCK_INLINE void psx_cyc_block_issue(CPUState *cpu, PsxCycBlock &s, u32 mask, bool on) {
  const u32 sink = s.sink & 31u;
  const u32 left = s.sink_open ? 0u : psx_cyc_block_value(cpu, s, sink);
  if (left)
    psx_cyc_block_write(cpu, s, sink, left - 1, on);
  else
    s.b += 1;
  psx_cyc_block_touch_each(cpu, s, mask, on, std::make_integer_sequence<u32, 32>{});
}

// Step 3: the previous instruction's load retires.
PSX_CYC_BLOCK_INLINE void psx_cyc_block_retire(CPUState *cpu, PsxCycBlock &s, bool on) {
  const u32 r = s.pend;
  s.last_d = true;
  if (r >= PSX_LOAD_REG_NONE) {
    s.s32 = s.lat & 0xFFu;
    s.s32_d = true;
    s.last = PSX_LOAD_REG_NONE;
    return;
  }
  psx_cyc_block_write(cpu, s, r, s.lat, on);
  s.last = r;
  s.sink |= r;
  s.sink_open = false;
  s.sink_d = true;
  s.pend = PSX_LOAD_REG_NONE;
  s.pend_d = true;
}

// psx_cyc_step.
PSX_CYC_BLOCK_INLINE void psx_cyc_block_step(CPUState *cpu, PsxCycBlock &s, u32 mask, bool on) {
  psx_cyc_block_issue(cpu, s, mask, on);
  psx_cyc_block_retire(cpu, s, on);
}

// psx_cyc_ram_load_timing.
PSX_CYC_BLOCK_INLINE void psx_cyc_block_ram_load(CPUState *cpu, PsxCycBlock &s, u32 rt, u32 mask, bool on) {
  psx_cyc_block_issue(cpu, s, mask, on);
  const u32 e = s.pend;
  u32 d = rt == e ? 0u : e;
  if (d > PSX_LOAD_REG_NONE) d = PSX_LOAD_REG_NONE;
  if (d == PSX_LOAD_REG_NONE) {
    s.s32 = s.lat & 0xFFu;
    s.s32_d = true;
  } else {
    psx_cyc_block_write(cpu, s, d, s.lat, on);
  }
  s.last = d;
  s.last_d = true;
  // The entry of (d | sink) closes; with the opened sink and nothing
  // retiring that is the sink's own entry, which holds 0.
  if (!(s.sink_open && d == PSX_LOAD_REG_NONE)) psx_cyc_block_write(cpu, s, (d | s.sink) & 31u, 0, on);
  s.sink = 0;
  s.sink_open = false;
  s.sink_d = true;
  s.lat = 5;
  s.lat_d = true;
  s.b += d == PSX_LOAD_REG_NONE ? 7u : 5u;
  s.pend = rt;
  s.pend_d = true;
}

template <u32... R>
PSX_CYC_BLOCK_INLINE void psx_cyc_block_clear_each(CPUState *cpu, u32 mask, std::integer_sequence<u32, R...>) {
  (((mask >> R) & 1u ? (void)(cpu->load_stall[R] = 0) : (void)0), ...);
}

// Writes the load state back (while on) and forgets what it wrote; the
// batch stays in the record.
PSX_CYC_BLOCK_INLINE void psx_cyc_block_put_state(CPUState *cpu, PsxCycBlock &s, bool on) {
  if (on) {
    psx_cyc_block_clear_each(cpu, s.zd, std::make_integer_sequence<u32, 32>{});
    if (s.nz_d) cpu->load_stall[s.nzr] = (u8)s.nzv;
    if (s.s32_d) cpu->load_stall[PSX_LOAD_REG_NONE] = (u8)s.s32;
    if (s.sink_d) cpu->load_sink = (u8)s.sink;
    if (s.last_d) cpu->last_load_reg = (u8)s.last;
    if (s.pend_d) cpu->pending_load_reg = (u8)s.pend;
    if (s.lat_d) cpu->pending_latency = s.lat;
  }
  s.zd = 0;
  s.nz_d = s.s32_d = s.sink_d = s.last_d = s.pend_d = s.lat_d = false;
}

// The whole record back, the batch too: before anything out of line reads
// the state or the clock.
PSX_CYC_BLOCK_INLINE void psx_cyc_block_put(CPUState *cpu, PsxCycBlock &s, bool on) {
  psx_cyc_block_put_state(cpu, s, on);
  if (on) g_psx_cyc_batch = s.b;
}

// Whether the record, written back, is known to hold what opening the next
// block would find: nothing pending, no count at the sink or at entry 0.
PSX_CYC_BLOCK_INLINE bool psx_cyc_block_canonical(const PsxCycBlock &s) {
  const u32 sink = s.sink & 31u;
  const bool sink_zero = s.sink_open || (sink != s.nzr && ((s.zk >> sink) & 1u));
  return s.pend == PSX_LOAD_REG_NONE && (s.zk & 1u) && s.nzr != 0 && sink_zero && s.b == 0;
}

// A canonical record in the form psx_cyc_block_open gives it, so that a
// block reached both ways sees one record.
PSX_CYC_BLOCK_INLINE void psx_cyc_block_reopen(PsxCycBlock &s) {
  s.zk = 1u;
  s.zd = 0;
  s.nzr = PSX_CYC_BLOCK_NONE;
  s.nzv = 0;
  s.last = s.s32 = 0;
  s.sink_open = true;
  s.ok = true;
}

// The batch commit of psx_cyc_batch_flush in normal time; 1 when the
// devices were brought up to now.
PSX_CYC_BLOCK_INLINE int psx_cyc_block_commit(PsxCycBlock &s) {
  const u32 b = s.b;
  s.b = 0;
  if (!b) return 0;
  g_psx_cyc_batch = 0;
  g_psx_cyc_batch_limit = 0;
  psx_cycle_count += b;
  if (psx_next_service_cycle != 0 && psx_cycle_count < psx_next_service_cycle) return 0;
  psx_devices_service_to_now();
  return 1;
}

// The fetch of uncached code (0xA0000000 up) while the cache model is on and
// the tag does not hold pc, as psx_icache_fetch_miss has it: the overlap at
// the sink ends and 4 cycles are committed with the batch at once (only
// while on; the record follows either way).
PSX_CYC_BLOCK_INLINE void psx_cyc_block_uncached_fetch(CPUState *cpu, PsxCycBlock &s, bool on) {
  if (!s.sink_open) psx_cyc_block_write(cpu, s, s.sink & 31u, 0, on);
  s.sink = 0;
  s.sink_open = false;
  s.sink_d = true;
  s.b += 4;
  if (on)
    psx_cyc_block_commit(s);
  else
    s.b = 0;
}
