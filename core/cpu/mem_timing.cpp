#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"

#include "core/cpu/load_issue.h"
#include "core/types/types.h"
#include "platform/env/env.h"

s32 g_psx_load_timing_mode = -1;

static PsxEnvCache s_env_load_delay = PSX_ENV_CACHE_INIT;
static PsxEnvCache s_env_mmio_wait = PSX_ENV_CACHE_INIT;
static PsxEnvCache s_env_poll_proof = PSX_ENV_CACHE_INIT;

static u32 poll_proof_cycles(void) {
  return (u32)psx_env_number(&s_env_poll_proof, "PSX_POLL_PROOF", 0, 0);
}

extern "C" s32 psx_load_timing_mode_init(void) {
  s32 m = 0;
  if (psx_env_on_unless_0(&s_env_load_delay, "PSX_LOAD_DELAY")) m |= PSX_LOAD_MODE_DELAY;
  if (poll_proof_cycles() > 0) m |= PSX_LOAD_MODE_POLL_PROOF;
  psx_load_timing_mode_put(m);
  return m;
}

extern "C" int psx_load_delay_enabled(void) {
  return psx_load_timing_mode() & PSX_LOAD_MODE_DELAY;
}

static u32 io_wait_states(u32 phys, int size) {
  if (!psx_env_on_unless_0(&s_env_mmio_wait, "PSX_MMIO_WAIT")) return 0;
  if (phys >= 0x1F801C00u && phys <= 0x1F801FFFu) return size == 4 ? 36 : 16;
  if (phys >= 0x1F801800u && phys <= 0x1F80180Fu) return 6u * (u32)size;
  if ((phys >= 0x1F801810u && phys <= 0x1F801817u) || (phys >= 0x1F801820u && phys <= 0x1F801827u) ||
      (phys >= 0x1F801040u && phys <= 0x1F80105Fu) || (phys >= 0x1F801070u && phys <= 0x1F801077u) ||
      (phys >= 0x1F801080u && phys <= 0x1F8010FFu) || phys < 0x1F801024u ||
      (phys >= 0x1F801100u && phys <= 0x1F80113Fu))
    return 1;
  return 0;
}

// The ports' window.
constexpr u32 kIoBase = 0x1F801000u, kIoSize = 0x2000u;

// The window's wait states by read size (1, 2 and 4 at 0, 1 and 2) and
// 4-byte slot, as io_wait_states answers them at the first read (the
// switch keeps its first reading); every range begins and ends at a slot's
// edge, so the slot's first address answers for all four.
static u8 s_io_wait[3][kIoSize / 4];
static bool s_io_wait_filled = false;

[[gnu::noinline, gnu::cold]] static void io_wait_fill(void) {
  for (u32 k = 0; k < 3; ++k)
    for (u32 i = 0; i < kIoSize / 4; ++i) s_io_wait[k][i] = (u8)io_wait_states(kIoBase + 4 * i, 1 << k);
  s_io_wait_filled = true;
}

extern "C" u32 psx_cyc_wait_states(u32 phys, int size) {
  if (phys < 0x800000u) return 3;
  const u32 off = phys - kIoBase;
  if (off >= kIoSize) return 0;
  if (size != 1 && size != 2 && size != 4) return io_wait_states(phys, size);
  if (__builtin_expect(!s_io_wait_filled, 0)) io_wait_fill();
  return s_io_wait[size >> 1][off >> 2];
}

// The scratchpad answered first: it is most of the loads that come here.
static inline void readmem(CPUState *cpu, u32 phys, int size, int base, int dest) {
  if ((phys & 0x1FFFFC00u) == 0x1F800000u) {
    psx_cyc_scratchpad_read_timing(cpu, dest);
    return;
  }
  psx_cyc_charge(psx_cyc_read_latency(cpu, (u32)base + psx_cyc_wait_states(phys, size), cpu->last_load_reg));
  cpu->pending_load_reg = psx_cyc_load_dest(dest);
  if (phys <= 0x7FFFFFu && !g_ls_replay_active) {
    u32 n = poll_proof_cycles();
    if (n) psx_cyc_charge(n);
  }
}

extern "C" void psx_cyc_readmem(CPUState *cpu, u32 phys, int size, int base, int dest) {
  readmem(cpu, phys, size, base, dest);
}

extern "C" void psx_cyc_load_timing(CPUState *cpu, u32 addr, int size, int dest, u32 regs) {
  if (!(psx_load_timing_mode() & PSX_LOAD_MODE_DELAY)) return;
  psx_cyc_load_issue(cpu, dest, regs);
  readmem(cpu, addr & 0x1FFFFFFFu, size, 2, dest);
}

extern "C" void psx_cyc_load_word_timing_only(CPUState *cpu, u32 addr, int dest, u32 regs) {
  psx_cyc_load_timing(cpu, addr, 4, dest, regs);
}

// Indexed by the leading zeros of (operand | 0x400).
const u8 PSX_MULT_TAB24[24] = {14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14,
                               10, 10, 10, 10, 10, 10, 10, 10, 10, 7,  7,  7};

extern "C" u32 psx_mult_latency_u(u32 x) { return PSX_MULT_TAB24[__builtin_clz(x | 0x400u)]; }

extern "C" u32 psx_mult_latency_s(s32 x) { return psx_mult_latency_u((u32)(x ^ (x >> 31))); }

// The units' busy times count the cycles still in the batch
// (psx_get_cycle_count): whether those have been committed yet must not
// change when a result is ready.

// psx_get_cycle_count, without a call: the units ask it at every move.
static inline u64 cycles_now(void) { return psx_cycle_count + g_psx_cyc_batch; }

extern "C" void psx_muldiv_set(CPUState *cpu, u32 latency) {
  cpu->muldiv_ready_cycle = cycles_now() + latency;
}

// Cycles from now to `ready`, capped to 32 bits.
static u32 cycles_until(u64 ready) {
  u64 now = cycles_now();
  if (ready <= now) return 0;
  u64 d = ready - now;
  return d > 0xFFFFFFFFu ? 0xFFFFFFFFu : (u32)d;
}

extern "C" void psx_muldiv_stall(CPUState *cpu) {
  u32 d = cycles_until(cpu->muldiv_ready_cycle);
  if (d == 0) return;
  if (d == 1) {
    cpu->muldiv_ready_cycle -= 1;
    return;
  }
  u8 *s = &cpu->load_stall[psx_cyc_sink(cpu)];
  *s = *s > d ? (u8)(*s - d) : 0;
  psx_advance_cycles(d);
}

// Busy cycles after the issue cycle, by command number.
const u8 PSX_GTE_LAT_M1[64] = {
    14, 14,  0,  0,  0,  0,  7,  0,  0,  0,  0,  0,  5,  0,  0,  0,  // 0x00
     7,  7,  7, 18, 12,  0, 43,  0,  0,  0,  7, 16, 10,  0, 13,  0,  // 0x10
    29,  0,  0,  0,  0,  0,  0,  0,  4,  7, 16,  0,  0,  4,  4,  0,  // 0x20
    22,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  4,  4, 38,  // 0x30
};

extern "C" u32 psx_gte_cmd_latency(u32 command) { return PSX_GTE_LAT_M1[command & 0x3Fu]; }

extern "C" void psx_gte_stall(CPUState *cpu) {
  u32 d = cycles_until(cpu->gte_ready_cycle);
  if (d) psx_advance_cycles(d);
}

extern "C" void psx_gte_set(CPUState *cpu, u32 latency) {
  psx_gte_stall(cpu);
  cpu->gte_ready_cycle = cycles_now() + latency;
}

extern "C" void psx_gte_read(CPUState *cpu, int dest) {
  u32 d = cycles_until(cpu->gte_ready_cycle);
  cpu->pending_latency = d;
  if (d) psx_advance_cycles(d);
  cpu->pending_load_reg = psx_cyc_load_dest(dest);
}
