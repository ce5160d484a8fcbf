/*
 * Reports VRAM contents, renderer event logs and frame timings to a debug client, and reads or
 * sets a few renderer switches. The longer replies are built in a string and sent in one go, so
 * running out of memory while building can still be answered with a plain failure where it is
 * caught. The log handlers share one pattern: take the total, step through the last n sequence
 * numbers and skip those that cannot be fetched. The only state held here is a pair of callbacks
 * for the present log, which must be installed before that log shows events.
 */
#include "debug/commands/video/vram_gl_commands.h"

#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/server/server.h"
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_coh.h"
#include "gpu/gl/gl_debug.h"
#include "gpu/gl/interp/interp.h"
#include "gpu/gl/present/present.h"
#include "gpu/gl/wide/wide.h"
#include "gpu/gpu.h"
#include "gpu/renderer.h"
#include "gpu/ws/gpu_ws_setters.h"
#include "gpu/ws/ws.h"

#include <SDL.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace {

using ull = unsigned long long;

// Limits a peek to 128 * 128 = 16384 pixels, or 65536 hex digits in the reply.
constexpr int kPeekSide = 128;

struct Rect {
  int x, y, w, h;
};

// x, y (0) and a w (8) x h (1) size held to 1..128 each.
Rect peek_rect(const char *request) {
  // Only the size is clamped: w = 0 becomes 1 and w = 500 becomes 128. The position passes through
  // as given, so a range check on it is left to the function that reads the pixels.
  return {debug_arg_int(request, "x", 0), debug_arg_int(request, "y", 0),
          std::clamp(debug_arg_int(request, "w", 8), 1, kPeekSide),
          std::clamp(debug_arg_int(request, "h", 1), 1, kPeekSide)};
}

// Writes four digits per pixel, highest first and with no separator, so 0x7C1F becomes 7c1f and a
// reader splits the text every four characters.
void append_hex(std::string &t, const u16 *px, size_t n) {
  static const char digits[] = "0123456789abcdef";
  for (size_t i = 0; i < n; ++i)
    for (int s = 12; s >= 0; s -= 4) t += digits[(px[i] >> s) & 15];
}

// The position in the table is the event's kind number, so the order must follow that numbering: 5
// gives "draw". Kind 0 and numbers past the end both give "?".
const char *coh_kind_name(unsigned k) {
  static const char *const names[] = {"?",       "flush",   "fill",    "copy_src", "copy",  "draw",
                                      "pack",    "ensure",  "present", "upload",   "peek",  "diff"};
  return k < sizeof names / sizeof names[0] ? names[k] : "?";
}

// Indexed by number like the table above, but here 0 is a real name, so "?" appears only for a
// number past the end.
const char *pres_path_name(unsigned k) {
  static const char *const names[] = {"vram", "wide", "cpu", "blank", "interp"};
  return k < sizeof names / sizeof names[0] ? names[k] : "?";
}

const char *present_kind_name(unsigned k) {
  static const char *const names[] = {"blank", "native43", "wide", "canonical"};
  return k < sizeof names / sizeof names[0] ? names[k] : "?";
}

// Both stay null until debug_commands_set_present_ring is called, and handle_present_ring needs
// the two together.
u64 (*s_present_total)(void);
int (*s_present_get)(u64, DebugPresentEvent *);

// Turns a sum into an average and gives 0 for an empty sample set, which keeps NaN and infinity
// out of the JSON.
double per(double sum, int n) { return n > 0 ? sum / n : 0.0; }

// The first sequence number of the last n of total.
u64 ring_start(u64 total, int n) { return total > (u64)n ? total - (u64)n : 0; }

} // namespace

// Reads pixel by pixel through gpu_vram_peek, row after row, and has no failure for an inactive GL
// pipeline. handle_gl_fbo_peek answers in the same hex form from the renderer, so the two replies
// can be compared.
void handle_vram_peek(u32 id, const char *request) {
  const Rect r = peek_rect(request);
  try {
    std::vector<u16> px((size_t)r.w * (size_t)r.h);
    for (int row = 0; row < r.h; ++row)
      for (int col = 0; col < r.w; ++col)
        px[(size_t)row * (size_t)r.w + (size_t)col] = gpu_vram_peek((u32)(r.x + col), (u32)(r.y + row));
    std::string t;
    reply_append(t, "{\"id\":%d,\"ok\":true,\"x\":%d,\"y\":%d,\"w\":%d,\"h\":%d,\"hex\":\"", (int)id, r.x, r.y, r.w, r.h);
    append_hex(t, px.data(), px.size());
    t += "\"}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "alloc failed");
  }
}

void handle_gl_coh_ring(u32 id, const char *request) {
  const int n = std::clamp(debug_arg_int(request, "n", 200), 1, 8192);
  const int frame_min = debug_arg_int(request, "frame_min", -1);
  // A limit in bytes next to the limit in events: n = 200 gives 12736, with 12864 reserved. It is
  // tested before an event is appended, so the one that crosses it is still written whole and the
  // JSON closes properly.
  const size_t stop = (size_t)n * 64 - 64;
  const u64 total = gl_renderer_coh_total();
  try {
    std::string t;
    t.reserve((size_t)n * 64 + 64);
    reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"events\":[", (int)id, (ull)total);
    bool first = true;
    // Starts n back from the total, or at 0 when fewer exist: total 1000 and n 200 cover 800 to
    // 999. The total is read once, so events logged later are not included.
    for (u64 seq = ring_start(total, n); seq < total && t.size() < stop; ++seq) {
      GlCohEvent e{};
      // An event that cannot be fetched is skipped; the sequence number in each entry lets the
      // client notice the gap.
      if (!gl_renderer_coh_get(seq, &e)) continue;
      // Filters inside the last n events and does not look further back to make up the count. A
      // negative frame_min, the default, turns the filter off.
      if (frame_min >= 0 && e.frame < (u32)frame_min) continue;
      // The corners are inclusive, so the size needs the + 1: x0 = 0 and x1 = 1023 give a width of
      // 1024.
      reply_append(t, "%s[%llu,%u,\"%s\",%d,%d,%d,%d]", first ? "" : ",", (ull)seq, e.frame, coh_kind_name(e.kind),
                   e.x0, e.y0, e.x1 - e.x0 + 1, e.y1 - e.y0 + 1);
      // Cleared only once something was appended, so skipped events leave no stray comma.
      first = false;
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "alloc failed");
  }
}

void handle_gl_present_ring(u32 id, const char *request) {
  const int n = std::clamp(debug_arg_int(request, "n", 300), 1, 4096);
  const size_t stop = (size_t)n * 112 - 64;
  const u64 total = gl_renderer_pres_total();
  try {
    std::string t;
    t.reserve((size_t)n * 112 + 96);
    // now_ms is SDL's millisecond counter at the time of the reply.
    reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"now_ms\":%u,\"events\":[", (int)id, (ull)total,
                 (unsigned)SDL_GetTicks());
    bool first = true;
    for (u64 seq = ring_start(total, n); seq < total && t.size() < stop; ++seq) {
      GlPresEvent e{};
      if (!gl_renderer_pres_get(seq, &e)) continue;
      // Entries are positional arrays without keys, so changing the order of these values changes
      // their meaning for the client.
      reply_append(t, "%s[%llu,%u,\"%s\",%u,[%d,%d,%d,%d],[%d,%d,%d,%d],[%u,%u,%u],%u,[%u,%u,%u,%u]]", first ? "" : ",",
                   (ull)seq, e.frame, pres_path_name(e.kind), e.ticks, e.src[0], e.src[1], e.src[2], e.src[3], e.dst[0],
                   e.dst[1], e.dst[2], e.dst[3], e.win_r, e.win_g, e.win_b, e.gl_error, e.rt_r, e.rt_g, e.rt_b,
                   e.rt_probed);
      first = false;
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "alloc failed");
  }
}

void debug_commands_set_present_ring(u64 (*total)(void), int (*get)(u64, DebugPresentEvent *)) {
  s_present_total = total;
  s_present_get = get;
}

void handle_present_ring(u32 id, const char *request) {
  const int n = std::clamp(debug_arg_int(request, "n", 300), 1, 4096);
  const size_t stop = (size_t)n * 112 - 32;
  // With either callback missing the total is 0, so the loop below never runs and never calls a
  // null pointer. The client gets an ok reply with no events.
  const u64 total = s_present_total && s_present_get ? s_present_total() : 0;
  try {
    std::string t;
    t.reserve((size_t)n * 112 + 96);
    reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"events\":[", (int)id, (ull)total);
    bool first = true;
    for (u64 seq = ring_start(total, n); seq < total && t.size() < stop; ++seq) {
      DebugPresentEvent e{};
      if (!s_present_get(seq, &e)) continue;
      reply_append(t, "%s[%llu,%u,\"%s\",%u,%u,%u,%u,%u,%u,%ld,%u,%u,%u]", first ? "" : ",", (ull)seq, e.frame,
                   present_kind_name(e.kind), e.presented_width, e.width, e.height, e.ws_game_mode, e.ws_native_43,
                   e.fallback, (long)e.frames_since_tag, e.nw_extra, e.gte_verts, e.overhangs);
      first = false;
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "alloc failed");
  }
}

// The first argument of the aggregate call picks the frames: -1 for all, 1 for wide, 0 for 4:3.
// The results carry sums, divided here by the sample count, and maxima, printed as they are.
void handle_frame_perf(u32 id, const char *) {
  GlPerfAggregate all{}, wide{}, narrow{};
  const int n_all = gl_renderer_perf_aggregate(-1, &all);
  const int n_wide = gl_renderer_perf_aggregate(1, &wide);
  const int n_43 = gl_renderer_perf_aggregate(0, &narrow);
  // Only a lack of samples overall is a failure. If just one group is empty, its averages come out
  // as 0 through per.
  if (n_all <= 0) return send_fail(id, "no frame_perf samples (GL timer queries unavailable, or no GL frames yet)");
  uint64_t textured = 0, untextured = 0, batch[8] = {};
  gl_renderer_perf_prim_split(&textured, &untextured);
  gl_renderer_batch_diag(batch);
  const double prims = (double)textured + (double)untextured;
  // Divides sum by sum, so the frame count is not needed: 12 ms of scene time over 6000 primitives
  // is 2 microseconds each.
  auto per_prim_us = [](const GlPerfAggregate &a) { return a.prims > 0 ? a.scene_gpu_ms * 1000.0 / a.prims : 0.0; };
  std::string t;
  reply_append(t,
               "{\"id\":%d,\"ok\":true,\"samples\":%d,\"wide_frames\":%d,\"frames_4_3\":%d,\"tex_frac\":%.3f,"
               "\"ws_ablate\":%d,\"batch_diag\":[%llu,%llu,%llu,%llu,%llu,%llu,%llu,%llu],",
               (int)id, n_all, n_wide, n_43, prims > 0 ? (double)textured / prims : 0.0, gl_renderer_get_ws_ablate(),
               (ull)batch[0], (ull)batch[1], (ull)batch[2], (ull)batch[3], (ull)batch[4], (ull)batch[5], (ull)batch[6],
               (ull)batch[7]);
  reply_append(t,
               "\"all\":{\"total_ms_avg\":%.3f,\"total_ms_max\":%.3f,\"emu_cpu_ms_avg\":%.3f,\"present_wall_ms_avg\":%.3f,"
               "\"scene_gpu_ms_avg\":%.3f,\"scene_gpu_ms_max\":%.3f,\"present_gpu_ms_avg\":%.3f,"
               "\"present_gpu_ms_max\":%.3f,\"prims_avg\":%.0f},",
               per(all.total_ms, n_all), all.total_ms_max, per(all.emu_cpu_ms, n_all), per(all.present_wall_ms, n_all),
               per(all.scene_gpu_ms, n_all), all.scene_gpu_ms_max, per(all.present_gpu_ms, n_all),
               all.present_gpu_ms_max, per(all.prims, n_all));
  reply_append(t,
               "\"wide_16_9\":{\"n\":%d,\"total_ms_avg\":%.3f,\"emu_cpu_ms_avg\":%.3f,\"scene_gpu_ms_avg\":%.3f,"
               "\"scene_gpu_ms_max\":%.3f,\"present_gpu_ms_avg\":%.3f,\"prims_avg\":%.0f,\"per_prim_us\":%.3f,"
               "\"mirror_gpu_ms_avg\":%.3f,\"mirror_gpu_ms_max\":%.3f,\"canon_gpu_ms_avg\":%.3f,"
               "\"mirror_passes_avg\":%.1f,\"mirror_pass_us\":%.3f,\"cpu_flush_ms_avg\":%.3f,\"cpu_wide_ms_avg\":%.3f,"
               "\"batches_avg\":%.1f,\"wide_sets_avg\":%.1f,\"fbo_creates_avg\":%.2f},",
               n_wide, per(wide.total_ms, n_wide), per(wide.emu_cpu_ms, n_wide), per(wide.scene_gpu_ms, n_wide),
               wide.scene_gpu_ms_max, per(wide.present_gpu_ms, n_wide), per(wide.prims, n_wide), per_prim_us(wide),
               per(wide.mirror_gpu_ms, n_wide), wide.mirror_gpu_ms_max, per(wide.canon_gpu_ms, n_wide),
               per(wide.mirror_passes, n_wide),
               wide.mirror_passes > 0 ? wide.mirror_gpu_ms * 1000.0 / wide.mirror_passes : 0.0,
               per(wide.cpu_flush_ms, n_wide), per(wide.cpu_wide_ms, n_wide), per(wide.batches, n_wide),
               per(wide.wide_sets, n_wide), per(wide.fbo_creates, n_wide));
  // Closes the outer object as well. The pieces before it end in a comma, so this one has to stay
  // last.
  reply_append(t,
               "\"a4_3\":{\"n\":%d,\"total_ms_avg\":%.3f,\"emu_cpu_ms_avg\":%.3f,\"scene_gpu_ms_avg\":%.3f,"
               "\"scene_gpu_ms_max\":%.3f,\"present_gpu_ms_avg\":%.3f,\"prims_avg\":%.0f,\"per_prim_us\":%.3f,"
               "\"cpu_flush_ms_avg\":%.3f,\"batches_avg\":%.1f}}",
               n_43, per(narrow.total_ms, n_43), per(narrow.emu_cpu_ms, n_43), per(narrow.scene_gpu_ms, n_43),
               narrow.scene_gpu_ms_max, per(narrow.present_gpu_ms, n_43), per(narrow.prims, n_43), per_prim_us(narrow),
               per(narrow.cpu_flush_ms, n_43), per(narrow.batches, n_43));
  debug_server_send_line(t.c_str());
}

void handle_gl_ws_ablate(u32 id, const char *request) {
  const int mode = debug_arg_int(request, "mode", -1);
  // Without a mode, or with a negative one, the request only queries. The reply reads the value
  // back from the renderer instead of echoing the request.
  if (mode >= 0) gl_renderer_set_ws_ablate(mode);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"mode\":%d}\n", (int)id, gl_renderer_get_ws_ablate());
}

void handle_gl_interp(u32 id, const char *) {
  int enabled = 0, suspended = 0, history = 0;
  double host_hz = 0, target_hz = 0;
  uint64_t swaps = 0;
  gl_renderer_interpolation_diag(&enabled, &suspended, &history, &host_hz, &target_hz, &swaps);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"enabled\":%d,\"suspended\":%d,\"history\":%d,\"host_hz\":%.3f,"
                        "\"target_hz\":%.3f,\"swaps\":%llu}\n",
                        (int)id, enabled, suspended, history, host_hz, target_hz, (ull)swaps);
}

void handle_gl_wide_fast(u32 id, const char *request) {
  const int on = debug_arg_int(request, "on", -1);
  // The same convention as handle_gl_ws_ablate: a missing or negative value changes nothing and
  // the current setting is returned.
  if (on >= 0) gpu_ws_set_wide_fast(on);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"on\":%d}\n", (int)id, gpu_ws_wide_fast());
}

// Answers nothing: the client sees the connection close without data.
void handle_synth_recurse(u32, const char *) {}

void handle_gl_fbo_peek(u32 id, const char *request) {
  const Rect r = peek_rect(request);
  try {
    std::vector<u16> px((size_t)r.w * (size_t)r.h);
    // Unlike the CPU-side peek this can fail as a whole, and then no pixels are sent.
    if (!gr_peek_vram(r.x, r.y, r.w, r.h, px.data()))
      return send_fail(id, "GL pipeline inactive or rect out of range");
    int dirty = 0, up[5] = {}, pack[5] = {};
    // Taken after the peek, so the reply shows the state the peek left behind.
    gl_renderer_diag(&dirty, up, pack);
    std::string t;
    reply_append(t,
                 "{\"id\":%d,\"ok\":true,\"x\":%d,\"y\":%d,\"w\":%d,\"h\":%d,\"gpu_dirty\":%d,\"pending\":[%d,%d,%d,%d,%d],"
                 "\"pack\":[%d,%d,%d,%d,%d],\"hex\":\"",
                 (int)id, r.x, r.y, r.w, r.h, dirty, up[0], up[1], up[2], up[3], up[4], pack[0], pack[1], pack[2], pack[3],
                 pack[4]);
    append_hex(t, px.data(), px.size());
    t += "\"}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "alloc failed");
  }
}

void handle_gl_vram_diff(u32 id, const char *) {
  long count = 0;
  int box[4] = {};
  int pos[8][2] = {};
  uint16_t val[8][2] = {};
  const int got = gl_renderer_vram_diff(&count, box, pos, val);
  // The result is one more than the number of samples: 1 means the comparison ran and stored none,
  // 4 means three are filled in.
  if (got <= 0) return send_fail(id, "GL pipeline inactive");
  int dirty = 0;
  gl_renderer_diag(&dirty, nullptr, nullptr);
  std::string samples;
  // At most 8 samples fit the arrays, while the mismatch count and box come from the comparison
  // itself and are not cut to that number.
  for (int i = 0; i < std::min(got - 1, 8); ++i) {
    std::string one;
    reply_append(one, "%s[%d,%d,\"0x%04X\",\"0x%04X\"]", i ? "," : "", pos[i][0], pos[i][1], val[i][0], val[i][1]);
    // Each sample is built apart and added only if it fits, so the limit drops whole entries and
    // never cuts one in half. With coordinates up to 1023 and 511 an entry takes at most 29
    // characters, so eight need 232.
    if (samples.size() + one.size() > 512) break;
    samples += one;
  }
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"mismatches\":%u,\"bbox\":[%d,%d,%d,%d],\"gpu_dirty\":%d,"
                        "\"samples_xy_fbo_cpu\":[%s]}\n",
                        (int)id, (unsigned)count, box[0], box[1], box[2], box[3], dirty, samples.c_str());
}
