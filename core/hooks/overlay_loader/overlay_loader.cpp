/*
 * Stands between the machine and the native overlay loader: each entry point passes its arguments
 * and result through s_hooks. The inert table there at first declines dispatches and native calls,
 * reports no candidates and hands out zeroed snapshots. The four globals are state outside the
 * table, and installing or removing hooks leaves them as they are.
 */
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/hooks/overlay_loader/overlay_loader_installed.h"

#include <string.h>

s32 g_call_unit_depth = 0;
void (*g_overlay_flush_pending_cycles)(void) = nullptr;
u32 g_overlay_region_floor = 0x98000u;
s32 g_shadow_mmio_watch = 0;

// Until the dispatcher is attached every call declines.
static void no_init(const char *, const char *, u32) {}
static int no_dispatch(CPUState *, u32) { return 0; }
static int no_call_native(CPUState *, u32) { return 0; }
static int no_candidate(u32) { return 0; }
static u32 no_inprogress(void) { return 0; }
static void no_note_code_write(void) {}
static int no_active_write_check(u32, u32) { return 0; }
static void no_resync(void) {}
static void no_escape_fixup(u64) {}
static void no_scheduler_escape_fixup(void) {}
static int no_thread_switch_bail(void) { return 0; }
static int no_fp(void) { return 0; }
// The one inert entry that writes anything: it fills all 34 words, so a non-null snapshot must
// have room for 136 bytes.
static void zero_regs_snap(u32 *snapshot, const CPUState *) {
  if (snapshot) memset(snapshot, 0, OVERLAY_REGS_SNAP_WORDS * sizeof(u32));
}
static u32 no_fp_log(u32, const u32 *, const CPUState *, int) { return 0; }

// Designated initialisers have to follow the member order of OverlayLoaderHooks. A member left out
// would be null, and the forwarding functions call without a test.
static const OverlayLoaderHooks s_inert = {
    .init = no_init,
    .dispatch = no_dispatch,
    .call_native = no_call_native,
    .is_candidate = no_candidate,
    .get_inprogress = no_inprogress,
    .note_code_write = no_note_code_write,
    .active_write_check = no_active_write_check,
    .resync_validation_after_restore = no_resync,
    .shadow_escape_fixup = no_escape_fixup,
    .shadow_scheduler_escape_fixup = no_scheduler_escape_fixup,
    .shadow_native_thread_switch_bail = no_thread_switch_bail,
    .fp_enabled = no_fp,
    .regs_snap = zero_regs_snap,
    .fp_log = no_fp_log,
};

// Initialised with a constant address, so it is valid before the constructor of any global runs,
// and an install made from one is not overwritten later.
static const OverlayLoaderHooks *s_hooks = &s_inert;

// Only switches the pointer. An overlay_loader_init made earlier went to the previous table and is
// not repeated for the new one.
extern "C" void overlay_loader_hooks_install(const OverlayLoaderHooks *hooks) {
  s_hooks = hooks ? hooks : &s_inert;
}

// Gives s_inert before any install, never null. A table that wraps this one must fetch it before
// installing itself; afterwards it would get its own address and forward to itself without end.
extern "C" const OverlayLoaderHooks *overlay_loader_hooks_installed(void) { return s_hooks; }

void overlay_loader_init(const char *cache_root, const char *game_id, u32 config_hash) {
  s_hooks->init(cache_root, game_id, config_hash);
}

int overlay_loader_dispatch(CPUState *cpu, u32 pc) { return s_hooks->dispatch(cpu, pc); }

int overlay_loader_call_native(CPUState *cpu, u32 target) { return s_hooks->call_native(cpu, target); }

int overlay_loader_is_candidate(u32 phys) { return s_hooks->is_candidate(phys); }

u32 overlay_loader_get_inprogress(void) { return s_hooks->get_inprogress(); }

void overlay_loader_note_code_write(void) { s_hooks->note_code_write(); }

int overlay_loader_active_write_check(u32 ram_offset, u32 len) {
  return s_hooks->active_write_check(ram_offset, len);
}

void overlay_loader_resync_validation_after_restore(void) { s_hooks->resync_validation_after_restore(); }

void overlay_loader_shadow_escape_fixup(u64 epoch) { s_hooks->shadow_escape_fixup(epoch); }

void overlay_loader_shadow_scheduler_escape_fixup(void) { s_hooks->shadow_scheduler_escape_fixup(); }

int overlay_loader_shadow_native_thread_switch_bail(void) { return s_hooks->shadow_native_thread_switch_bail(); }

int overlay_fp_enabled(void) { return s_hooks->fp_enabled(); }

void overlay_regs_snap(u32 *snapshot, const CPUState *cpu) { s_hooks->regs_snap(snapshot, cpu); }

u32 overlay_fp_log(u32 pc, const u32 *snapshot, const CPUState *cpu, int native) {
  return s_hooks->fp_log(pc, snapshot, cpu, native);
}
