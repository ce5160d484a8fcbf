// The per-file cycle routines of translated code. Every generated source and
// every runtime file that charges cycles includes this one header, so all
// copies are the same code. Static inline on purpose: each file gets its own
// copy that the compiler can fold into the instruction sequence.
#pragma once

#include "core/bus/bus.h"
#include "core/cpu/cpu_state.h"
#include "core/cpu/cycles.h"
#include "core/replay/datashard.h"
#include "core/replay/lockstep.h"
#include "core/cpu/mem_timing.h"

#include <string.h>

static inline int psx_cyc_conservative(void) {
  return g_event_step_conservative | g_ls_replay_active;
}

static inline void psx_cyc_service_if_due(void) {
  if (psx_in_device_service) return;
  if (psx_next_service_cycle == 0 || psx_cycle_count >= psx_next_service_cycle)
    psx_devices_service_to_now();
}

// Counter += n, then the deadline test.
static inline void psx_cyc_commit(u32 n) {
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

static inline void psx_cyc_charge(u32 n) {
  if (__builtin_expect(psx_cyc_conservative(), 0)) {
    psx_advance_cycles(n);
    return;
  }
  if (__builtin_expect(psx_in_device_service, 0)) {
    psx_cycle_count += n;
    return;
  }
  u32 b = g_psx_cyc_batch;
  u32 t = b + n;
  if (__builtin_expect(t < b, 0)) {
    g_psx_cyc_batch = 0;
    g_psx_cyc_batch_limit = 0;
    psx_cyc_commit(b);
    psx_cyc_commit(n);
    return;
  }
  if (__builtin_expect(g_psx_cyc_bb_defer > 0, 1)) {
    g_psx_cyc_batch = t;
    return;
  }
  if (b == 0) {
    u64 now = psx_cycle_count, next = psx_next_service_cycle;
    u64 ahead = next > now ? next - now : 0;
    g_psx_cyc_batch_limit = ahead == 0 ? 1u : (ahead < PSX_CYC_BATCH_MAX ? (u32)ahead : PSX_CYC_BATCH_MAX);
  }
  if (t < g_psx_cyc_batch_limit) {
    g_psx_cyc_batch = t;
    return;
  }
  g_psx_cyc_batch = 0;
  g_psx_cyc_batch_limit = 0;
  psx_cyc_commit(t);
}

static inline void psx_cyc_batch_flush(void) {
  u32 b = g_psx_cyc_batch;
  if (!b) return;
  g_psx_cyc_batch = 0;
  g_psx_cyc_batch_limit = 0;
  if (psx_cyc_conservative())
    psx_advance_cycles_slow(b);
  else
    psx_cyc_commit(b);
}

// Steps 1 and 2 of an instruction: the issue cycle (free while it overlaps
// an outstanding load) and the end of the overlap window of every register
// the instruction touches.
static inline void psx_cyc_issue(CPUState *cpu, u32 mask) {
  u8 *ls = cpu->load_stall;
  u8 s = ls[cpu->load_sink];
  if (s)
    ls[cpu->load_sink] = (u8)(s - 1);
  else
    psx_cyc_charge(1);
  for (u32 m = mask & ~1u; m; m &= m - 1) ls[__builtin_ctz(m)] = 0;
}

// One instruction's step: issue, then retire the previous instruction's load.
static inline void psx_cyc_step(CPUState *cpu, u32 mask) {
  psx_cyc_issue(cpu, mask);
  u8 r = cpu->pending_load_reg;
  cpu->load_stall[r] = (u8)cpu->pending_latency;
  cpu->last_load_reg = r;
  cpu->load_sink |= (u8)(r & 31);
  cpu->pending_load_reg = PSX_LOAD_REG_NONE;
}

// The RAM case of the general load timing, with the RAM latency (issue 2 +
// wait 3) folded in as the constant 5.
static inline void psx_cyc_ram_load_timing(CPUState *cpu, int rt, u32 mask) {
  psx_cyc_issue(cpu, mask);
  u8 e = cpu->pending_load_reg;
  u8 d = (u8)rt == e ? 0 : e;
  cpu->load_stall[d] = (u8)cpu->pending_latency;
  cpu->last_load_reg = d;
  cpu->pending_load_reg = PSX_LOAD_REG_NONE;
  cpu->load_stall[(d & 31) | cpu->load_sink] = 0;
  cpu->load_sink = 0;
  cpu->pending_latency = 5;
  psx_cyc_charge(5u + ((cpu->last_load_reg >> 4) & 2u));
  cpu->pending_load_reg = (u8)rt;
}

// Whether a load of the given alignment mask may take the RAM fast path:
// plain RAM (first 8 MiB of KUSEG, KSEG0 or KSEG1), naturally aligned, no
// recorder active. Misaligned accesses go to the bus, which keeps them inside
// the array.
static inline int psx_cyc_ram_fast(u32 addr, u32 align_mask) {
  return !(g_ls_mode | g_ds_recording) && !(addr & (0x1F800000u | align_mask)) &&
         addr < 0xC0000000u &&
         !(psx_load_timing_mode() & PSX_LOAD_MODE_POLL_PROOF);
}

static inline u32 psx_cyc_load_word(CPUState *cpu, u32 addr, int rt, u32 mask) {
  if (!psx_cyc_ram_fast(addr, 3)) return psx_cyc_load_word_slow(cpu, addr, rt, mask);
  if (psx_load_timing_mode() & PSX_LOAD_MODE_DELAY) psx_cyc_ram_load_timing(cpu, rt, mask);
  u32 v;
  memcpy(&v, g_psx_ram + (addr & PSX_RAM_MASK), 4);
  return v;
}

static inline u32 psx_cyc_load_half(CPUState *cpu, u32 addr, int rt, u32 mask) {
  if (!psx_cyc_ram_fast(addr, 1)) return psx_cyc_load_half_slow(cpu, addr, rt, mask);
  if (psx_load_timing_mode() & PSX_LOAD_MODE_DELAY) psx_cyc_ram_load_timing(cpu, rt, mask);
  u16 v;
  memcpy(&v, g_psx_ram + (addr & PSX_RAM_MASK), 2);
  return v;
}

// Partial loads and stores, little-endian MIPS I; s = addr & 3.
static inline u32 psx_lwl(CPUState *cpu, u32 addr, u32 rt_val, int rt, u32 mask) {
  u32 w = psx_cyc_load_word(cpu, addr & ~3u, rt, mask);
  u32 s = addr & 3u;
  return (rt_val & (0x00FFFFFFu >> (8 * s))) | (w << (8 * (3 - s)));
}

static inline u32 psx_lwr(CPUState *cpu, u32 addr, u32 rt_val, int rt, u32 mask) {
  u32 w = psx_cyc_load_word(cpu, addr & ~3u, rt, mask);
  u32 s = addr & 3u;
  return (rt_val & ~(0xFFFFFFFFu >> (8 * s))) | (w >> (8 * s));
}

static inline void psx_swl(CPUState *cpu, u32 addr, u32 rt_val) {
  u32 a = addr & ~3u, s = addr & 3u;
  u32 w = cpu->read_word(a);
  cpu->write_word(a, (w & ~(0xFFFFFFFFu >> (8 * (3 - s)))) | (rt_val >> (8 * (3 - s))));
}

static inline void psx_swr(CPUState *cpu, u32 addr, u32 rt_val) {
  u32 a = addr & ~3u, s = addr & 3u;
  u32 w = cpu->read_word(a);
  cpu->write_word(a, (w & (0x00FFFFFFu >> (8 * (3 - s)))) | (rt_val << (8 * s)));
}
