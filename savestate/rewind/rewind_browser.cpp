// The rewind browser: opening and closing with the panel's slide, and the
// selection driven by held inputs with key repeat.
#include "core/netplay/netplay.h"
#include "savestate/rewind/rewind_panel.h"
#include "savestate/rewind/rewind_state.h"

// Turns the hotkey and held controls into browser state in g_rewind. Opening selects the newest
// snapshot and starts the slide, which psx_rewind_present_tick then advances. Accepting only
// records a request for the rewind poll and closes the browser. Changes to the selection or slide
// end in rewind_panel_publish, since the presenter sees published values only.
#define NOTICE_MS 1200
#define NETPLAY_NOTICE_MS 1500
#define REPEAT_FIRST_MS 280u
#define REPEAT_NEXT_MS 70u
#define SLIDE_MS 180.0f

static void close_browser(void) {
  RewindState &r = g_rewind;
  r.open = 0;
  r.anim_dir = -1;
  // Zero means the slide has no start time yet; the next present tick supplies it.
  r.anim_t0 = 0;
  rewind_panel_publish();
}

static void confirm(void) {
  RewindState &r = g_rewind;
  // Needs count above 0, which both callers check. The request keeps the tick itself, so it does
  // not depend on the entry's place in the list.
  r.load_tick = r.ticks[r.sel];
  r.load_pending = 1;
  close_browser();
}

static void step(int delta) {
  RewindState &r = g_rewind;
  if (!r.count) return;
  s32 sel = r.sel + delta;
  // Clamped, not wrapped: with 10 entries and sel 8, a delta of 5 ends at 9.
  if (sel < 0) sel = 0;
  if (sel > r.count - 1) sel = r.count - 1;
  r.sel = sel;
  // 0 asks rewind_panel_publish for a redraw, and the panel sets it to 1 once drawn.
  r.panel_dirty = 0;
  rewind_panel_publish();
}

extern "C" int psx_rewind_toggle(void) {
  RewindState &r = g_rewind;
  if (!rewind_ready()) return 0;
  if (psx_netplay_active()) {
    rewind_neighbours()->notice("Rewind off during netplay", NETPLAY_NOTICE_MS);
    return 0;
  }
  if (r.open) {
    close_browser();
    return 1;
  }
  r.open = 1;
  r.anim_dir = 1;
  r.anim_t0 = 0;
  // Controls held while opening act only once released.
  r.left_was = r.right_was = r.acc_was = r.can_was = 1;
  r.rep_dir = 0;
  if (r.count) r.sel = r.count - 1;
  rewind_neighbours()->notice(r.count ? "Rewind" : "Rewind (no snaps yet)", NOTICE_MS);
  r.panel_dirty = 0;
  rewind_panel_publish();
  return 1;
}

extern "C" int psx_rewind_is_open(void) { return g_rewind.open; }

extern "C" int psx_rewind_cancel(void) {
  if (!g_rewind.open) return 0;
  close_browser();
  return 1;
}

extern "C" int psx_rewind_accept(void) {
  if (!g_rewind.open || !g_rewind.count) return 0;
  confirm();
  return 1;
}

extern "C" void psx_rewind_move(int delta) {
  if (delta && g_rewind.open) step(delta);
}

extern "C" void psx_rewind_nav_held(int left, int right, int accept, int cancel, u32 now_ms) {
  RewindState &r = g_rewind;
  if (!r.open) return;
  const int left_edge = left && !r.left_was, right_edge = right && !r.right_was;
  const int acc_edge = accept && !r.acc_was, can_edge = cancel && !r.can_was;
  r.left_was = left;
  r.right_was = right;
  r.acc_was = accept;
  r.can_was = cancel;
  // Cancel wins over accept, accept over movement, and left over right.
  if (can_edge) {
    close_browser();
  } else if (acc_edge) {
    if (r.count) confirm();
  } else if (left_edge || right_edge) {
    const int dir = left_edge ? -1 : 1;
    step(dir);
    r.rep_dir = dir;
    r.rep_next = now_ms + REPEAT_FIRST_MS;
  } else if (left || right) {
    const int dir = left ? -1 : 1;
    // A press at 1000 ms steps at once, then from 1280 and, if polled then, from 1350. A direction
    // held since before opening never repeats, because rep_dir is still 0.
    if (dir == r.rep_dir && now_ms >= r.rep_next) {
      step(dir);
      r.rep_next = now_ms + REPEAT_NEXT_MS;
    }
  } else {
    r.rep_dir = 0;
  }
}

extern "C" int psx_rewind_present_tick(u32 now_ms) {
  RewindState &r = g_rewind;
  const int was = r.anim_dir;
  if (!was) return was;
  // A clock reading of 0 becomes 1, as 0 stands for not started.
  if (!r.anim_t0) r.anim_t0 = now_ms ? now_ms : 1;
  float p = (float)(u32)(now_ms - r.anim_t0) / SLIDE_MS;
  if (p > 1.0f) p = 1.0f;
  // Eases out: 90 ms into 180 gives p=0.5 and e=0.75, so an opening slide is at 0.75 and a closing
  // one at 0.25.
  const float e = 1.0f - (1.0f - p) * (1.0f - p);
  if (was > 0) {
    r.slide = e;
    if (r.slide >= 0.999f) r.slide = 1.0f, r.anim_dir = 0, r.anim_t0 = 0;
  } else {
    r.slide = 1.0f - e;
    if (r.slide <= 0.001f) r.slide = 0.0f, r.anim_dir = 0, r.anim_t0 = 0;
  }
  rewind_panel_publish();
  return was;
}
