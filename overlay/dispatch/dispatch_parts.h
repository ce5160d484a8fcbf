// Public header of overlay/dispatch.
// What the files of the native overlay dispatcher share among themselves.
#pragma once

#include "overlay/dispatch/dispatch.h"
#include "overlay/modules/modules.h"

PSX_EXTERN_C_BEGIN

#define OVERLAY_SNAP_WORDS 34

typedef struct OverlayCounters {
  u64 native_dispatches, interp_dispatches, would_run, native_calls;
  u64 fastpath, rehash, rehash_miss, revalidations, invalidations, stale_blocked, selfmod;
  u32 last_crc;
  u32 last_write_pc, last_write_addr, last_write_size;
  u64 shadow_calls, divergences, skipped_device, diff_gated;
  u32 escapes, escapes_native;
} OverlayCounters;
extern OverlayCounters g_ovl_count;

typedef struct OverlayIrqSettings {
  int suppress;
  u32 rate_limit, call_counter;
  u64 suppressed;
  u32 budget;
  u64 last_check_cycle; // all ones: none yet
  int no_cdrom, defer_cdrom, post_pump;
  u64 skip_unit, skip_supp, skip_none, skip_sr, skip_deliv, entries;
} OverlayIrqSettings;
extern OverlayIrqSettings g_ovl_irq;

extern int g_ovl_initialised;
extern int g_ovl_native_exec;
extern int g_ovl_perf_diag;
extern int g_ovl_bad_entry_flag;

// --- switches ---
// On: set, non-empty and not beginning with "0".
int ovl_env_on(const char *name);
// Set and non-empty: 1 with the value read like strtoul base 0.
int ovl_env_number(const char *name, u32 *value);

// Puts every counter and switch back to its start value.
void loader_state_reset(void);

// The cache root and game id kept by the start-up.
const char *loader_root(void);
const char *loader_game_id(void);

// --- miss cache ---
int dispatch_in_load_zone(u32 a);
int miss_cache_hit(u32 a);
void miss_cache_store(u32 a);
void miss_cache_clear(void);
void loader_note_code_write(void);
// For tests of the wrap: the watched-code generation.
void overlay_loader_watched_gen_set(u32 gen);
u32 overlay_loader_watched_gen(void);

// --- validation ---
int candidate_accept(s32 c);
// Range validation; `recheck` is step 6 of the dispatch (no state-1
// shortcut, a mismatch keeps the state). `matched` gets the probe verdict.
int range_validate(s32 c, u32 a, int recheck, int *matched);
int candidate_covers(const OverlayCandidate *c, u32 a);
// State 2 for good; 0 when it was already.
int candidate_blacklist(OverlayCandidate *c);
void range_cache_clear(void);

// --- running ---
int native_run(CPUState *cpu, s32 c, u32 pc, int range_mode);
s32 active_innermost(void);
void active_reset(void);
void irq_pump_after_call(CPUState *cpu);
u32 inprogress_get(void);
int loader_active_write_check(u32 address, u32 size);
void loader_resync_after_restore(void);

int loader_dispatch(CPUState *cpu, u32 pc);
int loader_call_native(CPUState *cpu, u32 target);

// --- shadow ---
enum { SHADOW_GATE_NATIVE = 0, SHADOW_GATE_COMPARE = 1, SHADOW_GATE_INTERP = 2 };
int shadow_gate(s32 c, u32 pc, int range_mode);
int shadow_compare(CPUState *cpu, s32 c, u32 pc);
int shadow_active(void);
s32 shadow_replaying(void);
void shadow_reset(void);
int shadow_diff_mode(void);
void loader_shadow_escape_fixup(u64 epoch);
void loader_shadow_scheduler_escape_fixup(void);
int loader_shadow_thread_switch_bail(void);

typedef struct ShadowDivergence {
  u64 seq;
  u32 addr;
  s32 kind, index;
  u64 cycle_native, cycle_interp;
  u32 trace_ops, replay_ops;
  s32 trace_kind;
  u32 trace_pc, trace_addr, trace_expected, trace_actual;
  s32 reg;
  u32 reg_native, reg_interp;
  s32 hi, lo;
  s64 ram_off;
  u32 ram_native, ram_interp;
} ShadowDivergence;

typedef struct ShadowDetail {
  int captured;
  u32 addr;
  u32 native[OVERLAY_SNAP_WORDS], interp[OVERLAY_SNAP_WORDS]; // gpr, hi, lo
} ShadowDetail;

// Keeps the record when fewer than 512 exist overall and 16 for its entry.
void shadow_records_add(const ShadowDivergence *d);
int shadow_records_count(void);
const ShadowDivergence *shadow_record_at(int i);
ShadowDetail *shadow_detail(void);
void shadow_records_reset(void);

// Fills the module host-service table.
void callbacks_fill(void);

// --- diagnostics ---
void fingerprint_reset(void);
int loader_fp_enabled(void);
void loader_regs_snap(u32 *snapshot, const CPUState *cpu);
u32 loader_fp_log(u32 pc, const u32 *before, const CPUState *cpu, int native);
u64 nring_append(u32 addr, u32 crc);
void nring_returned(u64 position);
void hot_note(u32 entry);
void probe_step6(u32 a, s32 c);
void probe_set_matched(u32 a, int matched);
void probe_set_outcome(u32 a, int outcome);
void diag_reset(void);

PSX_EXTERN_C_END
