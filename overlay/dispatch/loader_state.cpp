// The dispatcher's shared state: counters, the native switch, the blocklist,
// the interrupt-check settings and the bad-entry report.
#include "overlay/dispatch/dispatch.h"
#include "overlay/dispatch/dispatch_parts.h"

#include "core/hooks/overlay_loader/overlay_loader.h"
#include "platform/env/env.h"

#include <stdlib.h>

OverlayCounters g_ovl_count;
// The ~0 is last_check_cycle, meaning that no check has been made yet.
OverlayIrqSettings g_ovl_irq = {0, 0, 0, 0, 0, ~0ull, 0, 0, 0, 0, 0, 0, 0, 0, 0};
int g_ovl_initialised;
int g_ovl_native_exec = 1;
int g_ovl_perf_diag;
int g_ovl_bad_entry_flag;

// Holds distinct addresses without segment bits; the first s_block_count places are valid.
static u32 s_block[64];
static int s_block_count;
static u64 s_block_hits;
static u32 s_bad_owner, s_bad_pc;
static u64 s_bad_count;

// Just the first character counts: "0", "01" and "0x1" are off, and any other non-empty text is
// on, "no" included.
int ovl_env_on(const char *name) {
  const char *v = psx_env_value(name);
  return v && v[0] && v[0] != '0';
}

// Leaves `value` alone and returns 0 when the variable is unset or empty. Text that is not a
// number still returns 1, with a value of 0.
int ovl_env_number(const char *name, u32 *value) {
  const char *v = psx_env_value(name);
  if (!v || !v[0]) return 0;
  *value = (u32)strtoul(v, nullptr, 0);
  return 1;
}

int overlay_loader_set_native_exec(int on) { return g_ovl_native_exec = on ? 1 : 0; }
int overlay_loader_get_native_exec(void) { return g_ovl_native_exec; }

// Returns the number of entries, or -1 when a new address finds the list full. Duplicates are
// looked for first, so adding a known address to a full list still returns 64.
int overlay_loader_native_block_add(u32 address) {
  address &= 0x1FFFFFFFu;
  for (int i = 0; i < s_block_count; ++i)
    if (s_block[i] == address) return s_block_count;
  if (s_block_count >= 64) return -1;
  s_block[s_block_count++] = address;
  return s_block_count;
}

void overlay_loader_native_block_clear(void) {
  s_block_count = 0;
  s_block_hits = 0;
}

// Returns the full count even when `capacity` is smaller or `out` is null, so a caller can ask for
// the size first.
int overlay_loader_native_block_list(u32 *out, int capacity) {
  for (int i = 0; out && i < s_block_count && i < capacity; ++i) out[i] = s_block[i];
  return s_block_count;
}

u64 overlay_loader_native_block_hits(void) { return s_block_hits; }

// Not a pure query: each match raises the hit count. 0x80012340 and 0xA0012340 both match the
// entry 0x00012340.
int overlay_native_blocked(u32 address) {
  address &= 0x1FFFFFFFu;
  for (int i = 0; i < s_block_count; ++i)
    if (s_block[i] == address) {
      ++s_block_hits;
      return 1;
    }
  return 0;
}

// Restarts the call counter, so with a limit of 4 the next three calls are held back and the
// fourth passes.
int overlay_loader_set_irq_suppress(int suppress, u32 rate_limit) {
  g_ovl_irq.suppress = suppress ? 1 : 0;
  g_ovl_irq.rate_limit = rate_limit;
  g_ovl_irq.call_counter = 0;
  g_ovl_irq.suppressed = 0;
  return g_ovl_irq.suppress;
}

void overlay_loader_get_irq_suppress(int *suppress, u32 *rate_limit, u64 *suppressed) {
  if (suppress) *suppress = g_ovl_irq.suppress;
  if (rate_limit) *rate_limit = g_ovl_irq.rate_limit;
  if (suppressed) *suppressed = g_ovl_irq.suppressed;
}

void overlay_loader_get_ci_skip_diag(u64 *unit, u64 *suppressed, u64 *none, u64 *sr, u64 *delivery, u64 *entries) {
  if (unit) *unit = g_ovl_irq.skip_unit;
  if (suppressed) *suppressed = g_ovl_irq.skip_supp;
  if (none) *none = g_ovl_irq.skip_none;
  if (sr) *sr = g_ovl_irq.skip_sr;
  if (delivery) *delivery = g_ovl_irq.skip_deliv;
  if (entries) *entries = g_ovl_irq.entries;
}

s32 overlay_loader_call_unit_depth(void) { return g_call_unit_depth; }

int overlay_unit_defer_enabled(void) {
  // The environment is read once per process. loader_state_reset does not clear this answer, so a
  // later change of the variable has no effect.
  static int cached = -1;
  if (cached < 0) {
    const char *v = psx_env_value("PSX_OVERLAY_UNIT_DEFER");
    cached = !(v && (v[0] == '0' || v[0] == 'n' || v[0] == 'N'));
  }
  return cached;
}

// The flag is picked up and cleared by native_run once the native function returns. Owner and pc
// describe the latest report, the count all of them since the reset.
void psx_native_bad_entry(CPUState *, u32 owner, u32 pc) {
  g_ovl_bad_entry_flag = 1;
  s_bad_owner = owner;
  s_bad_pc = pc;
  ++s_bad_count;
}

void overlay_loader_bad_entry_stats(u32 *owner, u32 *pc, u64 *count) {
  if (owner) *owner = s_bad_owner;
  if (pc) *pc = s_bad_pc;
  if (count) *count = s_bad_count;
}

void loader_state_reset(void) {
  g_ovl_count = OverlayCounters{};
  g_ovl_irq = OverlayIrqSettings{};
  // The line above leaves 0 here, which the budget rule would read as a check made at cycle 0.
  g_ovl_irq.last_check_cycle = ~0ull;
  g_ovl_initialised = 0;
  g_ovl_native_exec = 1;
  g_ovl_bad_entry_flag = 0;
  overlay_loader_native_block_clear();
  s_bad_owner = s_bad_pc = 0;
  s_bad_count = 0;
}
