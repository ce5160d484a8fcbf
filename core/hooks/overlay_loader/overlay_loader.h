// The native overlay loader: runs run-time-loaded guest code from compiled
// modules. The machine calls the entry points below; they go to the table
// the loader installs at start-up, and until then to inert ones (nothing is
// loaded, every call declines).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// Nesting depth of native overlay calls.
extern s32 g_call_unit_depth;
// Charges the running module's pending cycles; set only while a module runs,
// through overlay_loader_set_flush_hook of core/bus (the store gate follows
// it).
extern void (*g_overlay_flush_pending_cycles)(void);
// Guest RAM offset from which code counts as run-time loaded.
extern u32 g_overlay_region_floor;
// Weight added to the port decode's shadow-hit counter per I/O access; set
// around runs of native modules.
extern s32 g_shadow_mmio_watch;

void overlay_loader_init(const char *cache_root, const char *game_id, u32 config_hash);

int overlay_loader_dispatch(CPUState *cpu, u32 pc);
int overlay_loader_call_native(CPUState *cpu, u32 target);
int overlay_loader_is_candidate(u32 phys);
u32 overlay_loader_get_inprogress(void);

void overlay_loader_note_code_write(void);
int overlay_loader_active_write_check(u32 ram_offset, u32 len);
void overlay_loader_resync_validation_after_restore(void);

void overlay_loader_shadow_escape_fixup(u64 epoch);
void overlay_loader_shadow_scheduler_escape_fixup(void);
int overlay_loader_shadow_native_thread_switch_bail(void);

// Call fingerprints: a snapshot is the 32 general registers, HI and LO.
#define OVERLAY_REGS_SNAP_WORDS 34
int overlay_fp_enabled(void);
void overlay_regs_snap(u32 *snapshot, const CPUState *cpu);
u32 overlay_fp_log(u32 pc, const u32 *snapshot, const CPUState *cpu, int native);

typedef struct OverlayLoaderHooks {
  void (*init)(const char *cache_root, const char *game_id, u32 config_hash);
  int (*dispatch)(CPUState *cpu, u32 pc);
  int (*call_native)(CPUState *cpu, u32 target);
  int (*is_candidate)(u32 phys);
  u32 (*get_inprogress)(void);
  void (*note_code_write)(void);
  int (*active_write_check)(u32 ram_offset, u32 len);
  void (*resync_validation_after_restore)(void);
  void (*shadow_escape_fixup)(u64 epoch);
  void (*shadow_scheduler_escape_fixup)(void);
  int (*shadow_native_thread_switch_bail)(void);
  int (*fp_enabled)(void);
  void (*regs_snap)(u32 *snapshot, const CPUState *cpu);
  u32 (*fp_log)(u32 pc, const u32 *snapshot, const CPUState *cpu, int native);
} OverlayLoaderHooks;

// Every entry must be set; null puts the inert table back. The table must
// outlive its use.
void overlay_loader_hooks_install(const OverlayLoaderHooks *hooks);

PSX_EXTERN_C_END
