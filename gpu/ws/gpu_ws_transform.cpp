// Draw-time widescreen transforms: X-squash of HUD elements about an anchor,
// and in native-wide mode the HUD shift, full-screen widening and backdrop stretch.
#include "gpu/draw/draw.h"
#include "gpu/gpu.h"
#include "gpu/gpu_state.h"
#include "gpu/ws/ws.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_draw.h"
#include "gpu/ws/gpu_ws_prepass.h"
#include "gpu/ws/gpu_ws_state.h"

extern "C" {

// Adjusts primitive coordinates just before drawing. The squash paths scale about an anchor taken
// from the sprite tag, a prepass candidate or the screen third the element lies in, while the
// native-wide paths shift or widen by the configured offset. Elements are sorted by centre: c6 is
// six times the centre's distance from b, so with W 320 an element at 10 of width 20 gives 120,
// below 640, and counts as left (-1).
int ws_third(int x, int w, int b, int W) {
  const int c6 = 6 * (x - b) + 3 * w;
  return c6 < 2 * W ? -1 : (c6 > 4 * W ? 1 : 0);
}

// Left, middle and right give 0, W / 2 and W, for example 0, 160 and 320, so an element at the
// edge is squashed about that edge.
int ws_ui_anchor_for_bounds(int x, int w, int W) { return (ws_third(x, w, 0, W) + 1) * W / 2; }

int ws_hud_pivot(int x, int w) {
  const int b = gpu_ws_netplay_local_viewport_base_x(), W = ws_disp_w();
  return b + ws_ui_anchor_for_bounds(x - b, w, W);
}

int ws_sprt_fixed_transform(int *x, int y, int size) {
  if (!ws_squash_active()) return 0;
  int anchor = 0;
  if (ws_tagged_anchor(&anchor)) {
    *x = gpu_draw_squash_x(*x, anchor);
    return gpu_draw_squash_w(size);
  }
  int w = size;
  // The size doubles as the height, and w is a copy because a successful call overwrites it with
  // the squashed width.
  if (ws_auto_ui_transform_rect(x, y, &w, size)) return w;
  if (!ws_hud_sprt) return 0;
  *x = gpu_draw_squash_x(*x, ws_hud_pivot(*x, size));
  return gpu_draw_squash_w(size);
}

// The box x0 .. x1, y0 .. y1 covers the display, or is a large panel: never
// an automatic UI element.
static int ui_box_excluded(int x0, int y0, int x1, int y1) {
  const int b = gpu_ws_netplay_local_viewport_base_x(), W = ws_disp_w(), H = ws_disp_h();
  if (x0 <= b && y0 <= 0 && x1 >= b + W && y1 >= H) return 1;
  // At 320 x 240 a box 161 wide and 61 high is excluded, while a bar 300 wide and 20 high stays
  // eligible because both limits must be exceeded.
  return x1 - x0 > W / 2 && y1 - y0 > H / 4;
}

// The prepass candidate of the current command, when automatic UI squash applies.
static const WsUiCandidate *auto_ui_candidate(void) {
  if (!g_ws.ws_auto_ui_squash || !ws_squash_active()) return nullptr;
  const u32 s = g_gpu.gp0_cmd_source_addr;
  if (s == 0xFFFFFFFFu) return nullptr;
  // The mask keeps a word-aligned offset within 2 MiB, so every segment view of a packet finds the
  // same candidate.
  const WsUiCandidate *c = ws_ui_prepass_find(s & 0x1FFFFCu);
  if (c) ++ws_auto_ui_candidate_count;
  return c;
}

int ws_auto_ui_transform_rect(int *x, int y, int *w, int h) {
  if (*w < 1 || psx_ws_prim_is_tagged()) return 0;
  if (ui_box_excluded(*x, y, *x + *w, y + h)) return 0;
  const WsUiCandidate *c = auto_ui_candidate();
  if (!c) return 0;
  *x = gpu_draw_squash_x(*x, c->anchor);
  *w = gpu_draw_squash_w(*w);
  ++ws_auto_ui_transform_count;
  return 1;
}

void ws_auto_ui_transform_quad(int xs[4], const int ys[4]) {
  if (psx_ws_prim_is_tagged() || !ws_axis_aligned_quad(xs, ys)) return;
  const DrawBox box = gpu_draw_bounds(xs, ys, 4);
  // Exclusion comes before the lookup because the lookup already counts a candidate.
  if (ui_box_excluded(box.x0, box.y0, box.x1, box.y1)) return;
  const WsUiCandidate *c = auto_ui_candidate();
  if (!c) return;
  for (int i = 0; i < 4; ++i) xs[i] = gpu_draw_squash_x(xs[i], c->anchor);
  ++ws_auto_ui_transform_count;
}

int ws_axis_aligned_quad(const int xs[4], const int ys[4]) {
  const DrawBox b = gpu_draw_bounds(xs, ys, 4);
  int corners = 0;
  for (int i = 0; i < 4; ++i) {
    const int right = xs[i] == b.x1 ? 1 : (xs[i] == b.x0 ? 0 : -1);
    const int bottom = ys[i] == b.y1 ? 1 : (ys[i] == b.y0 ? 0 : -1);
    if (right < 0 || bottom < 0) return 0;
    // Each vertex sets the bit of its corner, and 15 needs all four, so two vertices on one corner
    // fail. A box without width or height fails too, since its vertices can only match the right
    // or bottom edge.
    corners |= 1 << (right + 2 * bottom);
  }
  return corners == 15;
}

int gpu_ws_set_nw_hud_tag_rects(int on) { return g_ws.ws_nw_hud_tag_rects = on != 0; }

static int in_left_hud_packets(void) {
  const u32 lo = g_ws.ws_nw_left_hud_packet_lo, hi = g_ws.ws_nw_left_hud_packet_hi;
  const u32 s = g_gpu.gp0_cmd_source_addr;
  // An empty range (lo >= hi) or an unknown source address matches nothing.
  if (lo >= hi || s == 0xFFFFFFFFu) return 0;
  const u32 a = s & 0x1FFFFFFFu;
  return a >= lo && a < hi;
}

int ws_nw_hud_shift(int x, int w) {
  const int o = ws_nw_configured_offset();
  if (o <= 0 || !ws_native_wide_active()) return 0;
  if (!g_ws.ws_nw_hud_corners && !in_left_hud_packets()) return 0;
  // While tagging is on, tagged primitives stay unshifted unless the tag-rects switch is set.
  if (ws_anchor_addr != 0 && !g_ws.ws_nw_hud_tag_rects && psx_ws_prim_is_tagged()) return 0;
  // The third supplies the sign: left elements move by -o, right ones by +o and middle ones stay.
  return ws_third(x, w, gpu_ws_netplay_local_viewport_base_x(), ws_disp_w()) * o;
}

void ws_expand_fullscreen_rect(int *x, int y, int *w, int h) {
  if (!ws_native_wide_active()) return;
  const int b = gpu_ws_netplay_local_viewport_base_x(), W = ws_disp_w(), H = ws_disp_h();
  // Only a rectangle covering the whole viewport is widened; at offset 53, one at 0 with width 320
  // becomes -53 with width 426.
  if (*x > b || y > 0 || *x + *w < b + W || y + h < H) return;
  const int o = ws_nw_configured_offset();
  *x -= o;
  *w += 2 * o;
}

// v lies within 24 pixels of a or of b.
static int near(int v, int a, int b) {
  return (v - a <= 24 && a - v <= 24) || (v - b <= 24 && b - v <= 24);
}

void ws_nw_backdrop_stretch_quad(int xs[4], const int ys[4]) {
  const int o = ws_nw_configured_offset();
  if (!g_ws.ws_nw_backdrop || !ws_native_wide_active() || o < 1) return;
  const int b = gpu_ws_netplay_local_viewport_base_x(), W = ws_disp_w();
  const DrawBox box = gpu_draw_bounds(xs, ys, 4);
  // The quad must span the viewport to within 24 pixels a side and be at least 64 high; W <= 0 is
  // refused because W divides below.
  if (box.x0 > b + 24 || box.x1 < b + W - 24 || box.y1 - box.y0 < 64 || W <= 0) return;
  for (int i = 0; i < 4; ++i)
    if (!near(xs[i], box.x0, box.x1) || !near(ys[i], box.y0, box.y1)) return;
  const int c = b + W / 2;
  for (int i = 0; i < 4; ++i) {
    const int d = xs[i] - c;
    // Rounds halves away from the centre so both sides stretch alike: with W 320 and o 53, X 0
    // becomes -53 and 320 becomes 373.
    xs[i] = c + (d * (W + 2 * o) + (d >= 0 ? W / 2 : -(W / 2))) / W;
  }
}

} // extern "C"
