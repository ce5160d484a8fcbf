// Savestates, rewind and the rollback self-check as the machine and the
// presenter meet them: the entry points below go to the tables those services
// install at start-up, and until then to inert ones (nothing saved, nothing
// to show).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// Safe-point hooks of the interrupt check; a load resumes the machine at the
// saved pc and does not come back here.
void savestate_poll(CPUState *cpu, u32 resume_pc);
void psx_selfcheck_poll(CPUState *cpu, u32 resume_pc);
void psx_rewind_poll(CPUState *cpu, u32 resume_pc);
void boot_state_trigger_capture(CPUState *cpu);

int psx_selfcheck_enabled(void);

// Overlay images are 32-bit pixels, blue, green, red, alpha in memory. Any
// out-pointer may be null.
int psx_rewind_overlay_image(u32 **pixels, int *width, int *height);
int psx_savestate_menu_overlay_image(u32 **pixels, int *width, int *height);
float psx_rewind_slide(void);
// 1 while the overlay must be composited on the next present.
int psx_rewind_needs_present(void);
int psx_savestate_menu_needs_present(void);

// The savestate service's entries.
typedef struct SavestateHooks {
  void (*savestate_poll)(CPUState *cpu, u32 resume_pc);
  void (*boot_state_trigger_capture)(CPUState *cpu);
} SavestateHooks;

// Rewind, the self-check and the slot menu's image.
typedef struct RewindHooks {
  void (*selfcheck_poll)(CPUState *cpu, u32 resume_pc);
  void (*rewind_poll)(CPUState *cpu, u32 resume_pc);
  int (*selfcheck_enabled)(void);
  int (*rewind_overlay_image)(u32 **pixels, int *width, int *height);
  int (*savestate_menu_overlay_image)(u32 **pixels, int *width, int *height);
  float (*rewind_slide)(void);
  int (*rewind_needs_present)(void);
  int (*savestate_menu_needs_present)(void);
} RewindHooks;

// Every entry must be set; null puts the inert table back. The tables must
// outlive their use.
void savestate_hooks_install(const SavestateHooks *hooks);
void rewind_hooks_install(const RewindHooks *hooks);

PSX_EXTERN_C_END
