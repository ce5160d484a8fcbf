// SEAM: overlay_loader replaces this file.
#include "core/hooks/overlay_loader.h"

#include <string.h>

s32 g_call_unit_depth = 0;
void (*g_overlay_flush_pending_cycles)(void) = nullptr;
// An offset from the start of RAM, not a guest address: 0x98000 is 608 KiB.
u32 g_overlay_region_floor = 0x98000u;
s32 g_shadow_mmio_watch = 0;

void overlay_loader_init(const char *, const char *, u32) {}

// The 0 declines the call; the CPU state is left untouched.
int overlay_loader_dispatch(CPUState *, u32) { return 0; }

int overlay_loader_call_native(CPUState *, u32) { return 0; }

int overlay_loader_is_candidate(u32) { return 0; }

u32 overlay_loader_get_inprogress(void) { return 0; }

void overlay_loader_note_code_write(void) {}

int overlay_loader_active_write_check(u32, u32) { return 0; }

void overlay_loader_resync_validation_after_restore(void) {}

void overlay_loader_shadow_escape_fixup(u64) {}

void overlay_loader_shadow_scheduler_escape_fixup(void) {}

int overlay_loader_shadow_native_thread_switch_bail(void) { return 0; }

int overlay_fp_enabled(void) { return 0; }

// Clears the snapshot although no registers are read, so its user finds zeros and not leftover
// memory. That is 34 words of 4 bytes, 136 bytes in all; a null snapshot is skipped.
void overlay_regs_snap(u32 *snapshot, const CPUState *) {
  if (snapshot) memset(snapshot, 0, OVERLAY_REGS_SNAP_WORDS * sizeof(u32));
}

u32 overlay_fp_log(u32, const u32 *, const CPUState *, int) { return 0; }
