// The window machine's frame step: arming, recording the span, replaying
// it with the recorded pads, and cancelling a window that cannot go on.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/dispatch/dispatch.h"
#include "core/netplay/netplay.h"
#include "core/interp/interp.h"
#include "devices/sio/pad.h"
#include "gpu/gpu_vblank.h"
#include "overlay/modules/modules.h"
#include "savestate/requests/requests.h"
#include "savestate/selfcheck/selfcheck_window.h"

// The frames an armed window or a requested reload may wait. Set at boundary 100, the deadline is
// 110: boundary 110 still waits and 111 cancels.
#define DEADLINE_FRAMES 10u

// Clearing the pointer makes a second call harmless and lets reload() see that there is no
// snapshot.
extern "C" void selfcheck_free_snapshot(void) {
  free(g_sc.blob);
  g_sc.blob = nullptr;
  g_sc.blob_len = 0;
}

// Can be called from any step of a window. The next window is counted from the current boundary,
// not from the planned start: at boundary 500 with an interval of 300 it is due at 800.
extern "C" void selfcheck_cancel(const char *reason) {
  fprintf(stderr, "vantrelix: selfcheck win#%u aborted (%s)\n", g_sc.window_no, reason);
  fflush(stderr);
  selfcheck_free_snapshot();
  overlay_loader_set_load_freeze(0);
  g_sc.load_after_present = 0;
  g_sc.warming = 0;
  g_sc.phase = SC_IDLE;
  g_sc.next_window = g_sc.boundary + g_sc_config.interval;
}

// Input is taken only while armed or recording, so a replay can't change what was staged. A second
// report for the same port in one frame replaces the first.
extern "C" void psx_selfcheck_note_pad(int port, u16 word, u8 lx, u8 ly, u8 rx, u8 ry, int analog) {
  if ((g_sc.phase != SC_ARMED && g_sc.phase != SC_RECORDING) || port < 0 || port >= SELFCHECK_PORTS) return;
  g_sc.staged[port] = {word, {lx, ly, rx, ry}, (u8)(analog != 0), 1};
}

static void clear_staged(void) { memset(g_sc.staged, 0, sizeof g_sc.staged); }

// Both the waiting for a snapshot and the waiting for a reload use arm_deadline; the phases never
// overlap, so one field is enough.
static void request_reload(u32 b) {
  g_sc.phase = SC_RELOAD_PENDING;
  g_sc.load_after_present = 1;
  g_sc.arm_deadline = b + DEADLINE_FRAMES;
}

static void back_to_idle(u32 b) {
  g_sc.phase = SC_IDLE;
  g_sc.next_window = b + g_sc_config.interval;
}

// A due window that is held off is not lost: next_window stays as it is, and the conditions are
// tested again at each idle boundary.
static void arm_when_due(int hold_off, u32 b) {
  if (hold_off || b < g_sc.next_window || !fntrace_is_game_started() || gpu_display_is_depth24() ||
      savestate_pending())
    return;
  g_sc.window_no++;
  clear_staged();
  overlay_loader_set_load_freeze(1);
  g_sc.phase = SC_ARMED;
  g_sc.arm_deadline = b + DEADLINE_FRAMES;
}

// Runs at the end of each recorded frame. With the snapshot at boundary 50 and a span of 4,
// boundaries 51 to 54 fill rows 0 to 3, and 54 also ends the recording.
static void record(u32 b) {
  if (savestate_pending()) return selfcheck_cancel("user savestate during record");
  const u32 r = b - 1 - g_sc.snap_boundary;
  // Also keeps out an index that wrapped below zero, as r is unsigned.
  if (r < g_sc_config.span) {
    SelfCheckFrameRow &row = g_sc.rec[r];
    memcpy(row.pads, g_sc.staged, sizeof row.pads);
    selfcheck_capture(g_sc.cpu, &row);
  }
  // Without this, a port that reports nothing in the next frame would be recorded with this
  // frame's input.
  clear_staged();
  if (b - g_sc.snap_boundary < g_sc_config.span) return;
  g_sc.pass = 0;
  g_sc.prime_left = g_sc_config.prime;
  // With prime 0 there is no warm-up and the first reload is already a counted pass.
  g_sc.warming = g_sc_config.prime != 0;
  request_reload(b);
}

// Ports that reported nothing in the recorded frame are skipped and keep their present state.
static void apply_pads(const SelfCheckFrameRow &row) {
  for (int port = 0; port < SELFCHECK_PORTS; ++port) {
    const SelfCheckPadEntry &e = row.pads[port];
    if (!e.valid) continue;
    if (sio_pad_on_multitap(port)) sio_set_pad_config_capable(port, 0);
    sio_set_pad_state_slot(port, e.buttons);
    sio_set_pad_sticks(port, e.sticks[0], e.sticks[1], e.sticks[2], e.sticks[3]);
    sio_request_pad_type(port, e.pad_type != 0);
  }
}

// With prime 2, two replays run uncounted. It must run before request_reload's reload happens,
// because reload() reads warming to decide whether the pass counts.
static void end_warm_up(void) {
  if (g_sc.prime_left) g_sc.prime_left--;
  if (g_sc.prime_left) {
    fprintf(stderr, "vantrelix: selfcheck win#%u ambient-prime pass done (%u left)\n", g_sc.window_no,
            g_sc.prime_left);
  } else {
    fprintf(stderr, "vantrelix: selfcheck win#%u ambient-prime done — starting counted resims\n", g_sc.window_no);
    g_sc.warming = 0;
    g_sc.pass = 0;
  }
}

// Passes 1 and 2 each ask for another reload, and the report follows pass 3. A configured fault is
// injected after pass 1, so the passes after it have a change to find.
static void end_counted_pass(u32 b) {
  if (g_sc.pass == 1 && g_sc_config.fault) selfcheck_inject_fault();
  if (g_sc.pass <= 2) return request_reload(b);
  sc_report();
  selfcheck_free_snapshot();
  g_sc.load_after_present = 0;
  back_to_idle(b);
}

// Replays one row per frame end. The pads go in before the capture because, in the recording, they
// were staged before the row's digests were taken.
static void replay(u32 b) {
  if (savestate_pending()) return selfcheck_cancel("user savestate during replay");
  // Keeps the row index inside the span, which also covers a span of 0.
  if (g_sc.replay_idx >= g_sc_config.span) return back_to_idle(b);
  apply_pads(g_sc.rec[g_sc.replay_idx]);
  SelfCheckFrameRow cur{};
  selfcheck_capture(g_sc.cpu, &cur);
  if (!g_sc.warming) selfcheck_compare_frame(g_sc.replay_idx, &cur);
  if (++g_sc.replay_idx < g_sc_config.span) return;
  if (!g_sc.warming) return end_counted_pass(b);
  end_warm_up();
  request_reload(b);
}

extern "C" void psx_selfcheck_finish_frame(int hold_off) {
  if (g_sc.phase == SC_OFF) return;
  // Netplay ends the self-check altogether: in SC_OFF every later call returns at the top.
  if (psx_netplay_active()) {
    fputs("vantrelix: selfcheck off (netplay active)\n", stderr);
    fflush(stderr);
    selfcheck_free_snapshot();
    overlay_loader_set_load_freeze(0);
    g_sc.phase = SC_OFF;
    return;
  }
  if (g_sc.phase == SC_REPLAYING) psx_scheduler_top_level_resume_clear();
  // The count goes on through replays and is not set back by a reload, so deadlines and
  // next_window measure frames actually run.
  const u32 b = ++g_sc.boundary;
  switch (g_sc.phase) {
  case SC_IDLE:
    return arm_when_due(hold_off, b);
  case SC_ARMED:
    // Input from a frame that ended before the snapshot is not part of the span, so row 0 must not
    // inherit it.
    clear_staged();
    if (b > g_sc.arm_deadline) selfcheck_cancel("no BB-edge save opportunity");
    return;
  case SC_RECORDING:
    return record(b);
  case SC_RELOAD_PENDING:
    if (b > g_sc.arm_deadline) selfcheck_cancel("no BB-edge load opportunity");
    return;
  default:
    return replay(b);
  }
}
