/*
 * Forwards the savestate, rewind and self-check entry points to one of two installed tables. The
 * savestate table serves its poll and the boot capture; the rewind table serves the rest, the slot
 * menu's image included. Both pointers start at inert tables and installing null returns to them,
 * so the forwarders call through without a null test. The two are installed independently, in
 * either order.
 */
#include "core/hooks/savestate_hooks/savestate_hooks.h"

// Clears whichever outputs the caller passed, so one that ignores the 0 result still finds a null
// image of size 0 by 0.
static int no_image(u32 **pixels, int *width, int *height) {
  if (pixels) *pixels = nullptr;
  if (width) *width = 0;
  if (height) *height = 0;
  return 0;
}

static void no_savestate_poll(CPUState *, u32) {}
static void no_boot_capture(CPUState *) {}

static void no_selfcheck_poll(CPUState *, u32) {}

static void no_rewind_poll(CPUState *, u32) {}

static int selfcheck_off(void) { return 0; }

static int no_rewind_image(u32 **pixels, int *width, int *height) { return no_image(pixels, width, height); }

static int no_menu_image(u32 **pixels, int *width, int *height) { return no_image(pixels, width, height); }

static float no_slide(void) { return 0.0f; }

static int rewind_quiet(void) { return 0; }

static int menu_quiet(void) { return 0; }

// Until the service is installed, nothing is saved.
static const SavestateHooks s_inert_savestate = {
    .savestate_poll = no_savestate_poll,
    .boot_state_trigger_capture = no_boot_capture,
};

// All eight entries are filled because the forwarders test none of them before calling.
static const RewindHooks s_inert_rewind = {
    .selfcheck_poll = no_selfcheck_poll,
    .rewind_poll = no_rewind_poll,
    .selfcheck_enabled = selfcheck_off,
    .rewind_overlay_image = no_rewind_image,
    .savestate_menu_overlay_image = no_menu_image,
    .rewind_slide = no_slide,
    .rewind_needs_present = rewind_quiet,
    .savestate_menu_needs_present = menu_quiet,
};

static const SavestateHooks *s_savestate = &s_inert_savestate;
static const RewindHooks *s_rewind = &s_inert_rewind;

// Replaces the whole table at once: an entry left null in the new one does not fall back to the
// inert one.
extern "C" void savestate_hooks_install(const SavestateHooks *hooks) {
  s_savestate = hooks ? hooks : &s_inert_savestate;
}

extern "C" void rewind_hooks_install(const RewindHooks *hooks) { s_rewind = hooks ? hooks : &s_inert_rewind; }

void savestate_poll(CPUState *cpu, u32 resume_pc) { s_savestate->savestate_poll(cpu, resume_pc); }

void boot_state_trigger_capture(CPUState *cpu) { s_savestate->boot_state_trigger_capture(cpu); }

void psx_selfcheck_poll(CPUState *cpu, u32 resume_pc) { s_rewind->selfcheck_poll(cpu, resume_pc); }

void psx_rewind_poll(CPUState *cpu, u32 resume_pc) { s_rewind->rewind_poll(cpu, resume_pc); }

int psx_selfcheck_enabled(void) { return s_rewind->selfcheck_enabled(); }

int psx_rewind_overlay_image(u32 **pixels, int *width, int *height) {
  return s_rewind->rewind_overlay_image(pixels, width, height);
}

int psx_savestate_menu_overlay_image(u32 **pixels, int *width, int *height) {
  return s_rewind->savestate_menu_overlay_image(pixels, width, height);
}

float psx_rewind_slide(void) { return s_rewind->rewind_slide(); }

int psx_rewind_needs_present(void) { return s_rewind->rewind_needs_present(); }

int psx_savestate_menu_needs_present(void) { return s_rewind->savestate_menu_needs_present(); }
