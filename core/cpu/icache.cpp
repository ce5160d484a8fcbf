#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/cpu/icache_cold.h"

#include "core/cpu/le.h"
#include "core/types/types.h"
#include "platform/env/env.h"

#include <cstring>

u32 g_psx_icache_tv[PSX_ICACHE_WORDS];
s32 g_psx_icache_active = -1;

enum { SHADOW_IDLE, SHADOW_RECORDED, SHADOW_REPLAYING };
static s32 s_icache_shadow_state = SHADOW_IDLE;
static u32 s_icache_shadow_entry[PSX_ICACHE_WORDS];
static u32 s_icache_shadow_live[PSX_ICACHE_WORDS];

// The tag of word i of a line filled from word w, less the line's address.
static const u32 s_fill_offsets[4][4] = {{0, 4, 8, 12}, {2, 4, 8, 12}, {2, 6, 8, 12}, {2, 6, 10, 12}};

static PsxEnvCache s_env_icache = PSX_ENV_CACHE_INIT;

extern "C" int psx_icache_enabled(void) {
  return psx_env_on_unless_0(&s_env_icache, "PSX_ICACHE");
}

extern "C" void psx_icache_reset(void) {
  g_psx_icache_active = psx_icache_enabled();
  for (u32 &t : g_psx_icache_tv) t = 1;
}

// A batch the fill's cycles would wrap is committed on its own first.
__attribute__((noinline, cold)) static void charge_wrapping(u32 n) { psx_advance_cycles(n); }

// The batch and the fill's cycles committed at once, as psx_advance_cycles
// does, with no call left on the way but the catch-up's. Plain: normal
// time outside the device service, which the caller has asked.
template <bool plain> static inline void charge_fill(u32 n) {
  const u32 b = g_psx_cyc_batch, t = b + n;
  if (__builtin_expect(t < b, 0)) return charge_wrapping(n);
  if (__builtin_expect(b != 0, 1)) {
    g_psx_cyc_batch = 0;
    g_psx_cyc_batch_limit = 0;
  }
  if (plain) {
    psx_cycle_count += t;
    if (psx_cycle_count >= psx_next_service_cycle) psx_devices_service_to_now();
    return;
  }
  if (__builtin_expect(psx_cyc_conservative(), 0)) return psx_advance_cycles_slow(t);
  psx_cyc_commit(t);
}

// The tag compare (unless the caller made it), the line fill and its cost.
template <bool cold, bool plain> static inline void miss(CPUState *cpu, u32 pc) {
  u32 *tags = &g_psx_icache_tv[(pc & 0xFF0u) >> 2];
  const u32 w = (pc >> 2) & 3u;
  if (!cold && tags[w] == pc) return;
  // A miss ends any load overlap.
  cpu->load_stall[psx_cyc_sink(cpu)] = 0;
  cpu->load_sink = 0;
  if (pc >= 0xA0000000u) return charge_fill<plain>(4);
  // The line fills from the word at pc to its end; the words before it
  // stay invalid (bit 1 set). One vector of four tags per starting word.
  const u32 base = pc & ~0xFu;
  for (u32 i = 0; i < 4; ++i) tags[i] = base + s_fill_offsets[w][i];
  charge_fill<plain>(7 - w);
}

// A lockstep replay outside the shadow fetches nothing, nor does a cache
// switched off; these questions, conservative time and the device service
// stay out of the common road's frame.
__attribute__((noinline, cold)) static void miss_gated(CPUState *cpu, u32 pc) {
  if (g_ls_replay_active && s_icache_shadow_state != SHADOW_REPLAYING) return;
  if (g_psx_icache_active < 0) g_psx_icache_active = psx_icache_enabled();
  if (g_psx_icache_active) miss<false, false>(cpu, pc);
}

// The common road: the switch on (any other state takes the gated road,
// which reads an unread switch and fills unless it is 0), and no replay,
// conservative time or device service, all asked of one word.
static inline bool gated(void) {
  constexpr u32 kModes = PSX_MODES_OFF_CONSERVATIVE | PSX_MODES_OFF_REPLAY | PSX_MODES_OFF_SERVICE;
  return ((u32)g_psx_icache_active ^ 1u) | (g_psx_modes_off & kModes);
}

extern "C" void psx_icache_fetch_miss(CPUState *cpu, u32 pc) {
  if (__builtin_expect(gated(), 0)) return miss_gated(cpu, pc);
  miss<false, true>(cpu, pc);
}

extern "C" void psx_icache_fetch_cold(CPUState *cpu, u32 pc) {
  if (__builtin_expect(gated(), 0)) return miss_gated(cpu, pc);
  miss<true, true>(cpu, pc);
}

void (*const psx_icache_fetch_fn)(CPUState *, u32) = psx_icache_fetch_miss;

extern "C" int psx_icache_shadow_record_begin(void) {
  if (s_icache_shadow_state != SHADOW_IDLE) return 0;
  std::memcpy(s_icache_shadow_entry, g_psx_icache_tv, sizeof g_psx_icache_tv);
  s_icache_shadow_state = SHADOW_RECORDED;
  return 1;
}

extern "C" int psx_icache_shadow_replay_begin(void) {
  if (s_icache_shadow_state != SHADOW_RECORDED) return 0;
  std::memcpy(s_icache_shadow_live, g_psx_icache_tv, sizeof g_psx_icache_tv);
  std::memcpy(g_psx_icache_tv, s_icache_shadow_entry, sizeof g_psx_icache_tv);
  s_icache_shadow_state = SHADOW_REPLAYING;
  return 1;
}

static void restore_live(void) {
  std::memcpy(g_psx_icache_tv, s_icache_shadow_live, sizeof g_psx_icache_tv);
}

extern "C" void psx_icache_shadow_replay_end(void) {
  if (s_icache_shadow_state != SHADOW_REPLAYING) return;
  restore_live();
  s_icache_shadow_state = SHADOW_IDLE;
}

extern "C" void psx_icache_shadow_abort(void) {
  if (s_icache_shadow_state == SHADOW_REPLAYING) restore_live();
  s_icache_shadow_state = SHADOW_IDLE;
}

extern "C" void psx_icache_section_save(u8 out[PSX_ICACHE_SECTION_BYTES]) {
  for (u32 i = 0; i < PSX_ICACHE_WORDS; ++i) psx_le_put32(out + i * 4, g_psx_icache_tv[i]);
}

extern "C" int psx_icache_section_load(const void *payload, size_t size) {
  if (!payload || size != PSX_ICACHE_SECTION_BYTES) return 0;
  const u8 *in = static_cast<const u8 *>(payload);
  for (u32 i = 0; i < PSX_ICACHE_WORDS; ++i) g_psx_icache_tv[i] = psx_le_get32(in + i * 4);
  return 1;
}
