// Rewind: every few frames an uncompressed snapshot of the machine goes into
// a ring with a 128 x 96 thumbnail; a browser over the paused game steps back
// to one, restored at the next safe point with every newer one dropped.
// Everything runs on the emulation thread, except the browser image, which
// the presenter may take from another (see rewind_panel.h).
#pragma once

#include "core/types/types.h"

// Only named here; users that reach into it include core/cpu/cpu.h.
typedef struct CPUState CPUState;

PSX_EXTERN_C_BEGIN

#define REWIND_THUMB_W 128
#define REWIND_THUMB_H 96

// Start-up, before psx_rewind_configure: snapped to 50/100/150/200 and to
// 1/4/8/12/15 frames (the nearer, the smaller on a tie).
void psx_rewind_set_depth(u32 depth);
void psx_rewind_set_interval(u32 frames);
// Reads PSX_REWIND* on its first call; 1 unless PSX_REWIND starts with '0'.
int rewind_wanted(void);
// (Re)builds the ring and the lists when rewind is wanted.
void psx_rewind_configure(u32 bios_checksum, u32 entry_pc);
void psx_rewind_shutdown(void);
int psx_rewind_enabled(void);

// Once per frame from the front end's turn.
void psx_rewind_note_frame(void);
// The hotkey: opens or closes the browser; 1 when it did either.
int psx_rewind_toggle(void);
int psx_rewind_is_open(void);
// Advances the slide; returns the slide direction from before the call.
int psx_rewind_present_tick(u32 now_ms);

// The browser's inputs as held now; presses act on their rising edge, a
// held left or right steps again after 280 ms and then every 70 ms.
void psx_rewind_nav_held(int left, int right, int accept, int cancel, u32 now_ms);
void psx_rewind_move(int delta);
int psx_rewind_accept(void);
int psx_rewind_cancel(void);

// What psx_rewind_slide and psx_rewind_needs_present answer once installed:
// the panel's slide 0..1, and 1 while it is open, sliding or visible.
float rewind_current_slide(void);
int rewind_wants_present(void);

// The interrupt check's safe point: a chosen snapshot is restored (and the
// machine resumes there), else a due one is taken.
void rewind_run_poll(CPUState *cpu, u32 hint);

// What the poll and the hotkey reach above the machine. Entries left null
// keep their defaults: no notice, no front-end reset, the scheduler's resume,
// no key labels.
typedef struct RewindNeighbours {
  void (*notice)(const char *text, int duration_ms);
  void (*on_loaded)(void);
  // Does not return in the machine (a test's may).
  void (*resume_at)(u32 pc);
  // The label of the front end's rewind key into buf (empty: none).
  void (*key_label)(char *buf, int size);
} RewindNeighbours;
void rewind_neighbours_install(const RewindNeighbours *neighbours);

// Puts rewind's poll, image and slide and the slot menu's image in the
// machine's hooks.
void rewind_service_install(void);

PSX_EXTERN_C_END
