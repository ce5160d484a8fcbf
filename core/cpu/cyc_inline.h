// Public header of core/cpu.
// The per-file cycle routines of translated code. Every generated source and
// every runtime file that charges cycles includes this one header, so all
// copies are the same code. Static inline on purpose: each file gets its own
// copy that the compiler can fold into the instruction sequence.
#pragma once

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/cpu/guest_ram.h"
#include "core/cpu/mem_timing.h"
#include "core/types/record_modes.h"

#include <string.h>

PSX_INLINE int psx_cyc_conservative(void) {
  return g_event_step_conservative | g_ls_replay_active;
}

PSX_INLINE void psx_cyc_service_if_due(void) {
  if (psx_in_device_service) return;
  if (psx_next_service_cycle == 0 || psx_cycle_count >= psx_next_service_cycle)
    psx_devices_service_to_now();
}

// Counter += n, then the deadline test.
PSX_INLINE void psx_cyc_commit(u32 n) {
  psx_cycle_count += n;
  psx_cyc_service_if_due();
}

// Commit the batch plus n cycles at once.
static inline void psx_advance_cycles(u32 n) {
  u32 b = g_psx_cyc_batch;
  if (b) {
    g_psx_cyc_batch = 0;
    g_psx_cyc_batch_limit = 0;
    u32 t = b + n;
    if (t < b)
      psx_cyc_commit(b);
    else
      n = t;
  }
  if (n == 0) return;
  if (psx_cyc_conservative())
    psx_advance_cycles_slow(n);
  else
    psx_cyc_commit(n);
}

// Charging n cycles. The common cases stay in the batch: inside translated
// code always, outside it while the batch is below its limit; everything
// else (conservative time, the catch-up, a wrapping or full batch) is the
// out-of-line psx_cyc_charge_slow.
PSX_INLINE int psx_cyc_charge_fast(u32 n) {
  const u32 b = g_psx_cyc_batch, t = b + n;
  if (__builtin_expect(!(psx_cyc_conservative() | psx_in_device_service) && t >= b, 1)) {
    if (__builtin_expect(g_psx_cyc_bb_defer > 0, 1) || (b != 0 && t < g_psx_cyc_batch_limit)) {
      g_psx_cyc_batch = t;
      return 1;
    }
  }
  return 0;
}

PSX_INLINE void psx_cyc_charge(u32 n) {
  if (!psx_cyc_charge_fast(n)) psx_cyc_charge_slow(n);
}

// What the rare out-of-line calls of a block's steps and loads (a charge
// that leaves the batch, an instruction-cache miss, a load through the bus)
// never change: the time mode, the nesting count, the recorders and, but
// for a load through the bus, the CPU's load bookkeeping (a miss changes the
// sink). Putting it back after the call changes nothing but tells the
// compiler so: the steps of a block then keep all of it in host registers
// instead of reading it again for every guest instruction.
typedef struct PsxCycModes {
  s32 conservative, replay, in_service, defer, ls_mode, ds_recording;
  u32 off; // their bits of g_psx_modes_off
} PsxCycModes;

// The bits of g_psx_modes_off that the states kept above answer for.
#define PSX_CYC_KEPT_MODES_OFF                                                                               \
  (PSX_MODES_OFF_CONSERVATIVE | PSX_MODES_OFF_REPLAY | PSX_MODES_OFF_SERVICE | PSX_MODES_OFF_LOCKSTEP |      \
   PSX_MODES_OFF_DATASHARD)

typedef struct PsxCycKept {
  PsxCycModes modes;
  u8 sink, last, pending;
  u32 latency;
} PsxCycKept;

PSX_INLINE PsxCycModes psx_cyc_keep_modes(void) {
  return {g_event_step_conservative, g_ls_replay_active, psx_in_device_service, g_psx_cyc_bb_defer, g_ls_mode,
          g_ds_recording, g_psx_modes_off & PSX_CYC_KEPT_MODES_OFF};
}

PSX_INLINE void psx_cyc_put_back_modes(const PsxCycModes &m) {
  g_event_step_conservative = m.conservative;
  g_ls_replay_active = m.replay;
  psx_in_device_service = m.in_service;
  g_psx_cyc_bb_defer = m.defer;
  g_ls_mode = m.ls_mode;
  g_ds_recording = m.ds_recording;
  g_psx_modes_off = (g_psx_modes_off & ~(u32)PSX_CYC_KEPT_MODES_OFF) | m.off;
}

PSX_INLINE PsxCycKept psx_cyc_keep(const CPUState *cpu) {
  return {psx_cyc_keep_modes(), cpu->load_sink, cpu->last_load_reg, cpu->pending_load_reg, cpu->pending_latency};
}

PSX_INLINE void psx_cyc_put_back(CPUState *cpu, const PsxCycKept &k, int with_sink) {
  psx_cyc_put_back_modes(k.modes);
  if (with_sink) cpu->load_sink = k.sink;
  cpu->last_load_reg = k.last;
  cpu->pending_load_reg = k.pending;
  cpu->pending_latency = k.latency;
}

// A charge in an instruction step.
PSX_INLINE void psx_cyc_step_charge(CPUState *cpu, u32 n) {
  if (__builtin_expect(psx_cyc_charge_fast(n), 1)) return;
  const PsxCycKept k = psx_cyc_keep(cpu);
  psx_cyc_charge_slow(n);
  psx_cyc_put_back(cpu, k, 1);
}

PSX_INLINE void psx_cyc_batch_flush(void) {
  u32 b = g_psx_cyc_batch;
  if (!b) return;
  g_psx_cyc_batch = 0;
  g_psx_cyc_batch_limit = 0;
  if (__builtin_expect(psx_cyc_conservative(), 0))
    psx_advance_cycles_slow(b);
  else
    psx_cyc_commit(b);
}

// The stall table is reached through cpu-> everywhere below, never through
// a plain byte pointer: the compiler then knows a stall byte lies inside
// the CPU record and keeps guest registers and globals in host registers
// across the steps of a block.

// Clears the overlap window of every register in the mask (bit 0 excluded).
// A constant mask, as translated code passes it, becomes its plain stores.
// The register numbers, written out: the standard sequence's header would
// be most of what a translated file reads.
template <u32... R> struct PsxCycRegs {};
typedef PsxCycRegs<0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                   26, 27, 28, 29, 30, 31>
    PsxCycAllRegs;
template <u32... R> PSX_INLINE void psx_cyc_touch_each(CPUState *cpu, u32 mask, PsxCycRegs<R...>) {
  ((R != 0 && (mask & (1u << R)) ? (void)(cpu->load_stall[R] = 0) : (void)0), ...);
}

PSX_INLINE void psx_cyc_touch(CPUState *cpu, u32 mask) {
  if (__builtin_constant_p(mask)) {
    psx_cyc_touch_each(cpu, mask, PsxCycAllRegs{});
    return;
  }
  for (u32 m = mask & ~1u; m; m &= m - 1) cpu->load_stall[__builtin_ctz(m)] = 0;
}

// The load_stall index the next instruction spends. The sink is a register
// number by construction; the mask keeps the index inside the table and
// tells the compiler so.
PSX_INLINE u32 psx_cyc_sink(const CPUState *cpu) { return cpu->load_sink & 31u; }

// Step 1 with the charge of its choice: the issue cycle is free while it
// overlaps an outstanding load.
#define PSX_CYC_ISSUE_CYCLE(cpu, charge)        \
  do {                                          \
    const u32 sink_ = psx_cyc_sink(cpu);        \
    const u8 left_ = (cpu)->load_stall[sink_];  \
    if (left_)                                  \
      (cpu)->load_stall[sink_] = (u8)(left_ - 1); \
    else                                        \
      charge;                                   \
  } while (0)

// Steps 1 and 2 of an instruction: the issue cycle and the end of the
// overlap window of every register the instruction touches.
PSX_INLINE void psx_cyc_issue(CPUState *cpu, u32 mask) {
  const u32 sink = psx_cyc_sink(cpu), b = g_psx_cyc_batch;
  const u8 left = cpu->load_stall[sink];
  // Every input read on every path, so that the compiler knows them all in
  // the next step. The overlap decides by a branch: a store that depended
  // on the loaded count would chain the steps through memory.
  const int normal = !(psx_cyc_conservative() | psx_in_device_service) & (g_psx_cyc_bb_defer > 0);
  if (__builtin_expect(left != 0, 0))
    cpu->load_stall[sink] = (u8)(left - 1);
  else if (__builtin_expect(normal && b != 0xFFFFFFFFu, 1))
    g_psx_cyc_batch = b + 1;
  else
    psx_cyc_step_charge(cpu, 1);
  psx_cyc_touch(cpu, mask);
}

// Step 3: the load issued by the previous instruction retires into its
// register's overlap window. With none pending (32) the sink entry takes the
// latency and the sink stays as it is.
PSX_INLINE void psx_cyc_retire(CPUState *cpu) {
  const u32 r = cpu->pending_load_reg;
  if (__builtin_expect(r == PSX_LOAD_REG_NONE, 1)) {
    cpu->load_stall[PSX_LOAD_REG_NONE] = (u8)cpu->pending_latency;
    cpu->last_load_reg = PSX_LOAD_REG_NONE;
    return;
  }
  const u32 i = r < PSX_LOAD_REG_NONE ? r : PSX_LOAD_REG_NONE;
  cpu->load_stall[i] = (u8)cpu->pending_latency;
  cpu->last_load_reg = (u8)i;
  cpu->load_sink |= (u8)(i & 31u);
  cpu->pending_load_reg = PSX_LOAD_REG_NONE;
}

// One instruction's step: issue, then retire the previous instruction's load.
PSX_INLINE void psx_cyc_step(CPUState *cpu, u32 mask) {
  psx_cyc_issue(cpu, mask);
  psx_cyc_retire(cpu);
}

// RAM's load latency: the issue's 2 cycles and RAM's 3 wait states. A load
// whose slot retires nothing is charged 2 more.
#define PSX_CYC_RAM_LATENCY 5u

// A destination clamped to the load_stall table (32 = no register).
PSX_INLINE u8 psx_cyc_load_dest(int dest) {
  return (unsigned)dest <= PSX_LOAD_REG_NONE ? (u8)dest : (u8)PSX_LOAD_REG_NONE;
}

// The previous instruction's load retiring before a load's read; a load
// into that load's register cancels its retirement (it retires into entry
// 0). Returns the entry it retired into.
PSX_INLINE u8 psx_cyc_load_retire(CPUState *cpu, int dest) {
  const u8 p = cpu->pending_load_reg;
  const u8 x = psx_cyc_load_dest(p == psx_cyc_load_dest(dest) ? 0 : p);
  cpu->load_stall[x] = (u8)cpu->pending_latency;
  cpu->last_load_reg = x;
  cpu->load_sink |= (u8)(x & 31);
  cpu->pending_load_reg = PSX_LOAD_REG_NONE;
  return x;
}

// The read itself ends any load overlap.
PSX_INLINE void psx_cyc_load_overlap_end(CPUState *cpu) {
  cpu->load_stall[psx_cyc_sink(cpu)] = 0;
  cpu->load_sink = 0;
}

// A read of the given latency after the retire: the overlap ends and the
// latency starts. Returns what it charges: the latency, 2 more where no
// load retired (`retired`: the entry the retire wrote).
PSX_INLINE u32 psx_cyc_read_latency(CPUState *cpu, u32 latency, u8 retired) {
  psx_cyc_load_overlap_end(cpu);
  cpu->pending_latency = latency;
  return latency + (retired == PSX_LOAD_REG_NONE ? 2u : 0u);
}

// The RAM case of the general load timing, with RAM's latency folded in as
// a constant.
PSX_INLINE void psx_cyc_ram_load_timing(CPUState *cpu, int rt, u32 mask) {
  psx_cyc_issue(cpu, mask);
  const u8 retired = psx_cyc_load_retire(cpu, rt);
  psx_cyc_step_charge(cpu, psx_cyc_read_latency(cpu, PSX_CYC_RAM_LATENCY, retired));
  cpu->pending_load_reg = (u8)rt;
}

// Whether a load of the given alignment mask may take the RAM fast path:
// plain RAM (first 8 MiB of KUSEG, KSEG0 or KSEG1), naturally aligned, no
// recorder active. Misaligned accesses go to the bus, which keeps them inside
// the array.
// The load timing mode, decided at the first load.
PSX_INLINE s32 psx_cyc_timing_mode(void) {
  const s32 m = g_psx_load_timing_mode;
  if (__builtin_expect(m >= 0, 1)) return m;
  const PsxCycModes k = psx_cyc_keep_modes();
  const s32 decided = psx_load_timing_mode_init();
  psx_cyc_put_back_modes(k);
  psx_load_timing_mode_put(decided);
  return decided;
}

PSX_INLINE int psx_cyc_ram_fast(u32 addr, u32 align_mask) {
  return !(g_ls_mode | g_ds_recording) && !(addr & (0x1F800000u | align_mask)) &&
         addr < 0xC0000000u &&
         !(psx_cyc_timing_mode() & PSX_LOAD_MODE_POLL_PROOF);
}

// A timed load of `size` bytes: the RAM fast path, else the bus.
template <unsigned N>
PSX_INLINE u32 psx_cyc_load(CPUState *cpu, u32 addr, int rt, u32 mask, u32 (*slow)(CPUState *, u32, int, u32)) {
  if (__builtin_expect(!psx_cyc_ram_fast(addr, N - 1), 0)) {
    const PsxCycModes k = psx_cyc_keep_modes();
    const u32 v = slow(cpu, addr, rt, mask);
    psx_cyc_put_back_modes(k);
    return v;
  }
  if (psx_cyc_timing_mode() & PSX_LOAD_MODE_DELAY) psx_cyc_ram_load_timing(cpu, rt, mask);
  u32 v = 0;
  memcpy(&v, g_psx_ram + (addr & PSX_RAM_MASK), N);
  return v;
}

PSX_INLINE u32 psx_cyc_load_word(CPUState *cpu, u32 addr, int rt, u32 mask) {
  return psx_cyc_load<4>(cpu, addr, rt, mask, psx_cyc_load_word_slow);
}

PSX_INLINE u32 psx_cyc_load_half(CPUState *cpu, u32 addr, int rt, u32 mask) {
  return psx_cyc_load<2>(cpu, addr, rt, mask, psx_cyc_load_half_slow);
}

// Partial loads and stores, little-endian MIPS I; s = addr & 3.
PSX_INLINE u32 psx_lwl(CPUState *cpu, u32 addr, u32 rt_val, int rt, u32 mask) {
  u32 w = psx_cyc_load_word(cpu, addr & ~3u, rt, mask);
  u32 s = addr & 3u;
  return (rt_val & (0x00FFFFFFu >> (8 * s))) | (w << (8 * (3 - s)));
}

PSX_INLINE u32 psx_lwr(CPUState *cpu, u32 addr, u32 rt_val, int rt, u32 mask) {
  u32 w = psx_cyc_load_word(cpu, addr & ~3u, rt, mask);
  u32 s = addr & 3u;
  return (rt_val & ~(0xFFFFFFFFu >> (8 * s))) | (w >> (8 * s));
}

PSX_INLINE void psx_swl(CPUState *cpu, u32 addr, u32 rt_val) {
  u32 a = addr & ~3u, s = addr & 3u;
  u32 w = cpu->read_word(a);
  cpu->write_word(a, (w & ~(0xFFFFFFFFu >> (8 * (3 - s)))) | (rt_val >> (8 * (3 - s))));
}

PSX_INLINE void psx_swr(CPUState *cpu, u32 addr, u32 rt_val) {
  u32 a = addr & ~3u, s = addr & 3u;
  u32 w = cpu->read_word(a);
  cpu->write_word(a, (w & (0x00FFFFFFu >> (8 * (3 - s)))) | (rt_val << (8 * s)));
}
