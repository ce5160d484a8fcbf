/*
 * Reports GPU display and drawing state, and reads or tunes geometry correction, widescreen
 * drawing and the related probes while the program runs. A typical tuning handler parses its
 * arguments, applies those that are present, then replies with values read back from the renderer
 * or its globals. Absent arguments are marked by out-of-range defaults, and which default is used
 * depends on whether negative numbers are real settings. The stretch commands write the same
 * globals, so a later request can override an earlier one. Native-wide switching goes through two
 * callbacks that have to be installed first.
 */
#include "debug/commands/video/gpu_ws_commands.h"

#include "core/gte/gte.h"
#include "debug/args/args.h"
#include "debug/helpers/output_path/output_path.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/server/server.h"
#include "gpu/gpu.h"
#include "gpu/gpu_texture_correction.h"
#include "gpu/gpu_vblank.h"
#include "gpu/trace/gpu_trace_read.h"
#include "gpu/ws/gpu_ws_census.h"
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_draw.h"
#include "gpu/ws/ws_backdrop.h"
#include "gpu/ws/ws_bg2d.h"
#include "gpu/ws/ws_cull.h"
#include "gpu/ws/ws_cull_backdrop.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

using ull = unsigned long long;

// An int argument that is absent or not numeric.
constexpr int kAbsent = INT_MIN;
// The value that leaves the backdrop margin and far threshold alone.
constexpr int kReportOnly = -123456789;
// The ring text gets a heap buffer of this size, 65536 bytes including the terminator.
constexpr int kBackdropRingBytes = 64 * 1024;
// This sizes the probe's arrays on the stack and caps how many sites one reply can list.
constexpr int kDomeSites = 48;
constexpr size_t kDomeTextStop = 4016;

// Both pointers are null until debug_commands_set_native_wide runs, so they are tested before use.
void (*s_set_native_wide)(int);
int (*s_get_native_wide)(void);

// A decimal argument, bare or quoted; false when absent or not a number.
bool arg_decimal(const char *request, const char *key, double *out) {
  char text[64];
  // The number is read as text first, because debug_arg_int yields integers only. A false return
  // leaves the caller's value untouched.
  if (!json_get_str(request, key, text, sizeof text)) return false;
  char *end = nullptr;
  const double v = std::strtod(text, &end);
  // An unmoved end pointer means no digits were read. Text after a valid number is ignored, so
  // "0.5x" gives 0.5.
  if (end == text) return false;
  *out = v;
  return true;
}

// Takes a new snapshot on each call, so a handler that changes a setting must call this afterwards
// to report the result.
WsDebugInfo ws_debug() {
  WsDebugInfo ws{};
  gpu_ws_get_debug(&ws);
  return ws;
}

} // namespace

void debug_commands_set_native_wide(void (*set)(int on), int (*get)(void)) {
  s_set_native_wide = set;
  s_get_native_wide = get;
}

void handle_gpu_state(u32 id, const char *) {
  // The output variables in this handler start at zero, so a value that a getter does not fill
  // prints as 0.
  GpuDisplayInfo d{};
  gpu_get_display_info(&d);
  int hx1 = 0, hx2 = 0, vy1 = 0, vy2 = 0, hres1 = 0, hres2 = 0;
  gpu_get_crtc_debug(&hx1, &hx2, &vy1, &vy2, &hres1, &hres2);
  // The first four values are the drawing area and the last two the drawing offset. The offset is
  // printed signed, since it can be negative.
  int area[6] = {};
  gpu_get_draw_area(area);
  u64 nop = 0, fill = 0, draw = 0, env = 0, copy = 0;
  gpu_get_gp0_stats(&nop, &fill, &draw, &env, &copy);
  int split = 0, left_age = 0, right_age = 0;
  gpu_vertical_split_debug(&split, &left_age, &right_age);
  const WsDebugInfo ws = ws_debug();
  // The eight totals are in the same order as the counters in handle_ws_aspect_cone_site, so the
  // two replies can be compared field by field.
  u64 cone[8] = {};
  u32 high[3] = {};
  gpu_ws_get_aspect_cone_totals(cone, high);
  WsAngleStats angle{};
  gpu_ws_get_angle_stats(&angle);

  std::string t;
  // The reply is put together from fragments that end in a comma, so their order matters and a new
  // one must end the same way or come last.
  reply_append(t,
               "{\"id\":%d,\"ok\":true,\"display_x\":%d,\"display_y\":%d,\"width\":%d,\"height\":%d,\"depth\":%d,"
               "\"depth24\":%d,\"disabled\":%d,\"h_display\":[%u,%u],\"v_display\":[%u,%u],\"hres1\":%u,\"hres2\":%u,"
               "\"gpustat\":\"0x%08X\",",
               (int)id, d.display_x, d.display_y, d.width, d.height, d.depth24 ? 24 : 15, d.depth24, d.disabled,
               (unsigned)hx1, (unsigned)hx2, (unsigned)vy1, (unsigned)vy2, (unsigned)hres1, (unsigned)hres2,
               gpu_read_gpustat());
  reply_append(t,
               "\"gp0_writes\":%llu,\"gp0_nop\":%llu,\"gp0_fill\":%llu,\"gp0_draw\":%llu,\"gp0_env\":%llu,"
               "\"gp0_copy\":%llu,\"draw_area\":[%u,%u,%u,%u],\"draw_offset\":[%d,%d],"
               "\"vertical_split\":{\"active\":%d,\"left_age\":%d,\"right_age\":%d},",
               (ull)gpu_get_gp0_count(), (ull)nop, (ull)fill, (ull)draw, (ull)env, (ull)copy, (unsigned)area[0],
               (unsigned)area[1], (unsigned)area[2], (unsigned)area[3], area[4], area[5], split, left_age, right_age);
  // This opens the "ws" object, which stays open through the fragments that follow. The auto_ui,
  // aspect_cone and terrain_angle objects are nested in it.
  reply_append(t,
               "\"ws\":{\"configured\":%d,\"active\":%d,\"game_mode\":%d,\"present_native_43\":%d,\"x_margin\":%d,"
               "\"activation_margin\":%d,\"squash\":[%d,%d],\"mode\":%d,\"nw_extra\":%d,\"cur_frame\":%llu,"
               "\"last_tag_frame\":%u,\"last_3d_frame\":%u,\"gte_verts\":%u,\"last_world3d_frame\":%u,"
               "\"ovh_prims\":%u,\"last_ovh_frame\":%u,",
               ws.configured, ws.active, ws.game_mode, ws.present_native_43, ws.x_margin, ws.activation_margin,
               ws.squash[0], ws.squash[1], ws.mode, ws.nw_extra, (ull)ws.cur_frame, ws.last_tag_frame,
               ws.last_3d_frame, ws.gte_verts, ws.last_world3d_frame, ws.ovh_prims, ws.last_ovh_frame);
  reply_append(t,
               "\"auto_ui\":{\"configured\":%d,\"dense\":%d,\"ot_rank\":%u,\"candidates\":%llu,\"transforms\":%llu},",
               ws.auto_ui.configured, ws.auto_ui.dense, (unsigned)ws.auto_ui.ot_rank, (ull)ws.auto_ui.candidates,
               (ull)ws.auto_ui.transforms);
  reply_append(t,
               "\"aspect_cone\":{\"calls\":%llu,\"identity_43\":%llu,\"vanilla_keep\":%llu,\"visible_keep\":%llu,"
               "\"guard_keep\":%llu,\"hysteresis_keep\":%llu,\"outside_reject\":%llu,\"queue_reject\":%llu,"
               "\"queue_highwater\":[%u,%u,%u]},",
               (ull)cone[0], (ull)cone[1], (ull)cone[2], (ull)cone[3], (ull)cone[4], (ull)cone[5], (ull)cone[6],
               (ull)cone[7], high[0], high[1], high[2]);
  // The three closing braces end terrain_angle, ws and the whole reply, in that order.
  reply_append(t, "\"terrain_angle\":{\"calls\":%llu,\"identity_43\":%llu,\"max_vanilla\":%u,\"max_widened\":%u}}}",
               (ull)angle.calls, (ull)angle.identity_43, angle.max_vanilla, angle.max_widened);
  debug_server_send_line(t.c_str());
}

void handle_geom_correction(u32 id, const char *) {
  // Two sets of statistics are combined here. The outer lookups and misses come from the GTE
  // correction counters, while the lookups inside "pgxp" are counted separately, so the two
  // numbers need not agree.
  u32 lookups = 0, hits = 0, unrec = 0, ambig = 0;
  gte_geometry_correction_stats(&lookups, &hits, &unrec, &ambig);
  PGXPStats p{};
  pgxp_get_stats(&p);
  debug_server_send_fmt(
      "{\"id\":%d,\"ok\":true,\"geometry_correction\":%d,\"geometry_vertex_hits\":%u,\"perspective_triangles\":%u,"
      "\"lookups\":%u,\"miss_unrecorded\":%u,\"miss_ambiguous\":%u,\"pgxp\":{\"enabled\":%d,\"cpu_mode\":%d,"
      "\"tolerance\":%.3f,\"lookups\":%llu,\"dataflow_hit\":%llu,\"fallback_hit\":%llu,\"native\":%llu,"
      "\"value_mismatch\":%llu,\"trunc_reject\":%llu,\"tolerance_reject\":%llu,\"w_valid\":%llu,\"produced\":%llu,"
      "\"swc2_stores\":%llu}}\n",
      (int)id, gte_geometry_correction_enabled(), hits, gpu_texture_correction_hits(), lookups, unrec, ambig,
      pgxp_enabled(), pgxp_cpu_mode(), (double)pgxp_tolerance(), (ull)p.lookups, (ull)p.dataflow_hit,
      (ull)p.fallback_hit, (ull)p.native, (ull)p.value_mismatch, (ull)p.trunc_reject, (ull)p.tolerance_reject,
      (ull)p.w_valid, (ull)p.produced, (ull)p.swc2_stores);
}

void handle_pgxp(u32 id, const char *request) {
  // With kAbsent as the default, an argument that is not given is negative and changes nothing. A
  // request with no arguments is therefore a plain query.
  const int geometry = debug_arg_int(request, "geometry", kAbsent);
  const int texture = debug_arg_int(request, "texture", kAbsent);
  const int cpu_mode = debug_arg_int(request, "cpu_mode", kAbsent);
  // Geometry is set before texture, because the texture step below may work from the new geometry
  // state.
  if (geometry >= 0) gte_geometry_correction_set(geometry != 0);
  // Setting texture correction again re-derives whether tracking is needed.
  if (texture >= 0)
    gpu_texture_correction_set(texture != 0);
  else if (geometry >= 0)
    gpu_texture_correction_set(gpu_texture_correction_enabled());
  // The mode is passed on as a number, not reduced to 0 or 1 like the two switches above.
  if (cpu_mode >= 0) pgxp_set_cpu_mode(cpu_mode);
  double tolerance = 0;
  if (arg_decimal(request, "tolerance", &tolerance)) pgxp_set_tolerance((float)tolerance);
  // The values are read back through the getters, so the reply shows what is in force, not what
  // was asked for.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"enabled\":%d,\"cpu_mode\":%d,\"tolerance\":%.3f,\"suppress\":%u,"
                        "\"active\":%d}\n",
                        (int)id, pgxp_enabled(), pgxp_cpu_mode(), (double)pgxp_tolerance(),
                        (unsigned)pgxp_test_suppress_depth(), pgxp_test_active());
}

void handle_ws_aspect_cone_site(u32 id, const char *request) {
  u32 address = 0;
  if (!debug_arg_hex_given(request, "address", &address)) return send_fail(id, "missing address");
  // Address word, a spare word, then the site's eight 64-bit counters.
  alignas(8) u32 raw[18] = {};
  // A false result means that no site is set up at this address, which is reported apart from an
  // absent argument.
  if (!gpu_ws_get_aspect_cone_site_debug(address, raw)) return send_fail(id, "aspect-cone site not configured");
  u64 c[8];
  // Skipping two 32-bit words leaves 16, which is exactly eight 64-bit counters. The bytes are
  // copied because reading the u32 array through a 64-bit pointer would break C++ aliasing rules.
  std::memcpy(c, raw + 2, sizeof c);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"address\":\"0x%08X\",\"calls\":%llu,\"identity_43\":%llu,"
                        "\"vanilla_keep\":%llu,\"visible_keep\":%llu,\"guard_keep\":%llu,\"hysteresis_keep\":%llu,"
                        "\"outside_reject\":%llu,\"queue_reject\":%llu}\n",
                        (int)id, address, (ull)c[0], (ull)c[1], (ull)c[2], (ull)c[3], (ull)c[4], (ull)c[5], (ull)c[6],
                        (ull)c[7]);
}

void handle_ws_margin(u32 id, const char *request) {
  const int value = debug_arg_int(request, "value", kAbsent);
  // Here -1 is a real value that clears the override, so the test is for less than -1. An absent
  // value is INT_MIN and is refused too.
  if (value < -1) return send_fail(id, "missing value (>=0 to force, -1 to clear)");
  gpu_ws_set_margin_override(value);
  // The snapshot is taken after the override is set. The reply's override echoes the request,
  // while the margins are those the renderer reports.
  const WsDebugInfo ws = ws_debug();
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"override\":%d,\"x_margin\":%d,\"activation_margin\":%d,\"active\":%d}\n",
                        (int)id, value, ws.x_margin, ws.activation_margin, ws.active);
}

void handle_ws_hud_mode(u32 id, const char *request) {
  const int v = debug_arg_int(request, "tag_rects", kAbsent);
  if (v < 0) return send_fail(id, "missing tag_rects (0|1)");
  // The value is handed over as given, while the reply shows it as 0 or 1: a tag_rects of 5 is
  // passed as 5 and reported as 1.
  gpu_ws_set_nw_hud_tag_rects(v);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"tag_rects\":%d}\n", (int)id, v != 0 ? 1 : 0);
}

void handle_ws_aspect(u32 id, const char *request) {
  const int num = debug_arg_int(request, "num", kAbsent);
  const int den = debug_arg_int(request, "den", kAbsent);
  // Absent arguments are negative, so this one test covers them and also keeps a zero denominator
  // out of the aspect ratio.
  if (num <= 0 || den <= 0) return send_fail(id, "need num>0 den>0 (4 3 = squash off)");
  gte_set_display_aspect(num, den);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"num\":%d,\"den\":%d}\n", (int)id, num, den);
}

void handle_ws_nw(u32 id, const char *request) {
  const int on = debug_arg_int(request, "on", kAbsent);
  // Without an installed setter the request changes nothing, and without a getter native_wide is
  // reported as 0. The snapshot that follows must come after the switch to show its effect.
  if (on >= 0 && s_set_native_wide) s_set_native_wide(on);
  const WsDebugInfo ws = ws_debug();
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"native_wide\":%d,\"mode\":%d,\"nw_extra\":%d}\n", (int)id,
                        s_get_native_wide ? s_get_native_wide() : 0, ws.mode, ws.nw_extra);
}

void handle_ws_backdrop_ring(u32 id, const char *) {
  std::unique_ptr<char[]> members(new (std::nothrow) char[kBackdropRingBytes]);
  if (!members) return send_fail(id, "alloc failed");
  // The buffer starts as an empty string, so it holds valid text before the writer runs.
  members[0] = '\0';
  const int n = psx_ws_backdrop_ring_json(members.get(), kBackdropRingBytes);
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,", (int)id);
  // The writer supplies members without outer braces, and they are placed inside this reply's
  // object. The length is capped at 65535, so a result larger than the buffer cannot cause a read
  // past its end; zero or a negative result adds nothing.
  t.append(members.get(), n > 0 ? std::min(n, kBackdropRingBytes - 1) : 0);
  t += "}";
  debug_server_send_line(t.c_str());
}

void handle_ws_backdrop_margin(u32 id, const char *request) {
  // Negative margins are valid settings, so -1 cannot stand for "absent" here, and the unlikely
  // kReportOnly value is used instead.
  const int m = debug_arg_int(request, "m", kReportOnly);
  if (m != kReportOnly) g_ws_bd_margin = m;
  const int cur = g_ws_bd_margin;
  // The sign of the margin selects the mode: -1 is reported as whole-row, 0 as off and 8 as
  // widen-cols.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"margin\":%d,\"mode\":\"%s\"}\n", (int)id, cur,
                        cur < 0 ? "whole-row" : cur == 0 ? "off" : "widen-cols");
}

void handle_ws_backdrop_stretch(u32 id, const char *request) {
  struct Setting {
    const char *key;
    int *value;
  } const settings[] = {{"on", &g_ws_bd_stretch_on},
                        {"pct", &g_ws_bd_stretch_pct},
                        {"thresh", &g_ws_bd_phase_thresh},
                        {"mode", &g_ws_bd_phase_mode}};
  // The table ties a request key to the global it changes, so one loop handles all four. A zero is
  // stored, while a negative or absent value leaves the setting alone. The renderer's counters
  // under "dbg" are only reported.
  for (const Setting &s : settings) {
    const int v = debug_arg_int(request, s.key, -1);
    if (v >= 0) *s.value = v;
  }
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"on\":%d,\"pct\":%d,\"thresh\":%d,\"mode\":%d,\"dbg\":{\"applied\":%d,"
                        "\"prims\":%d,\"wide_cur\":%d,\"base\":%d,\"wide_w\":%d,\"off\":%d,\"bd_lo\":\"%08x\","
                        "\"bd_hi\":\"%08x\",\"src_lo\":\"%08x\",\"src_hi\":\"%08x\"}}\n",
                        (int)id, g_ws_bd_stretch_on, g_ws_bd_stretch_pct, g_ws_bd_phase_thresh, g_ws_bd_phase_mode,
                        g_bdg_applied, g_bdg_prims, g_bdg_cur, g_bdg_base, g_bdg_w, g_bdg_off, g_ws_backdrop_lo,
                        g_ws_backdrop_hi, g_bdg_src_lo, g_bdg_src_hi);
}

void handle_ws_dbg_stretch(u32 id, const char *request) {
  const int mode = debug_arg_int(request, "mode", -1);
  const int pct = debug_arg_int(request, "pct", -1);
  // Giving a mode, even 0, also turns the stretch on and sets the phase mode to 1. Those two
  // globals belong to handle_ws_backdrop_stretch as well, so its earlier choices are lost.
  if (mode >= 0) {
    g_dbg_mode = mode;
    g_ws_bd_stretch_on = 1;
    g_ws_bd_phase_mode = 1;
  }
  if (pct >= 0) g_ws_bd_stretch_pct = pct;
  u32 v = 0;
  // The same variable receives three arguments in turn, so it is copied only when its own key was
  // present. The address bounds lose their segment bits, so 0x80012340 is stored as 0x00012340.
  if (debug_arg_hex_given(request, "lo", &v)) g_dbg_lo = v & 0x1FFFFFFFu;
  if (debug_arg_hex_given(request, "hi", &v)) g_dbg_hi = v & 0x1FFFFFFFu;
  // A clut value is kept to 16 bits: 0x12345 becomes 0x2345.
  if (debug_arg_hex_given(request, "clut", &v)) g_dbg_clut = v & 0xFFFFu;
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"mode\":%d,\"on\":%d,\"pct\":%d,\"lo\":\"%08x\",\"hi\":\"%08x\","
                        "\"clut\":\"%04x\",\"matched\":%d,\"matched_tagged\":%d,\"applied\":%d}\n",
                        (int)id, g_dbg_mode, g_ws_bd_stretch_on, g_ws_bd_stretch_pct, g_dbg_lo, g_dbg_hi, g_dbg_clut,
                        (int)g_dbg_match_n, (int)g_dbg_match_tagged, g_bdg_applied);
}

void handle_ws_far_threshold(u32 id, const char *request) {
  const int t = debug_arg_int(request, "t", kReportOnly);
  // The sentinel lets a negative number through as a threshold, and a request without t just
  // reports.
  if (t != kReportOnly) gte_ws_set_far_threshold(t);
  s32 lo = 0, hi = 0, n = 0, far = 0;
  gte_ws_get_sz_stats(&lo, &hi, &n, &far);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"threshold\":%d,\"sz_min\":%d,\"sz_max\":%d,\"sz_n\":%u,\"sz_far\":%u}\n",
                        (int)id, gte_ws_get_far_threshold(), lo, hi, (unsigned)n, (unsigned)far);
}

void handle_ws_dome(u32 id, const char *request) {
  // There is no query form: a request without arguments turns the expansion on at 16 to 9, and one
  // that gives only on resets the ratio to 16 to 9.
  const int on = debug_arg_int(request, "on", 1);
  const int num = debug_arg_int(request, "num", 16);
  const int den = debug_arg_int(request, "den", 9);
  gte_ws_set_dome_expand(on, num, den);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"on\":%d,\"num\":%d,\"den\":%d}\n", (int)id, on != 0 ? 1 : 0, num, den);
}

void handle_ws_dome_probe(u32 id, const char *request) {
  const int on = debug_arg_int(request, "on", -1);
  // The threshold is looked up only when on is given, so thr alone has no effect. An absent thr is
  // passed as -1.
  if (on >= 0) gte_dome_probe(on, debug_arg_int(request, "thr", -1));
  u32 ra[kDomeSites] = {}, count[kDomeSites] = {}, max_sz[kDomeSites] = {};
  int n = gte_dome_probe_dump(ra, count, max_sz, kDomeSites);
  // From here on n indexes arrays of kDomeSites elements, so the dump's result is forced into 0 to
  // 48.
  n = std::clamp(n, 0, kDomeSites);
  int order[kDomeSites];
  for (int i = 0; i < n; ++i) order[i] = i;
  // Indices are sorted rather than data, which keeps the three arrays in step. The busiest site
  // comes first, and ties keep their dump order: counts 3, 9, 3 give the order 1, 0, 2.
  std::stable_sort(order, order + n, [&](int a, int b) { return count[a] > count[b]; });
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"n\":%d,\"funcs\":[", (int)id, n);
  // The text limit can end the list early, so the n in the reply may be larger than the number of
  // sites shown.
  for (int k = 0; k < n && t.size() < kDomeTextStop; ++k) {
    const int i = order[k];
    reply_append(t, "%s{\"ra\":\"0x%08X\",\"n\":%u,\"max_sz\":%d}", k ? "," : "", ra[i], count[i], (int)max_sz[i]);
  }
  t += "]}";
  debug_server_send_line(t.c_str());
}

void handle_ws_census(u32 id, const char *request) {
  // An empty action matches neither word below, so a request without one goes on to the dump.
  char action[16] = "";
  json_get_str(request, "action", action, sizeof action);
  if (!std::strcmp(action, "on") || !std::strcmp(action, "off")) {
    // Only "on" and "off" get here, and their second letters differ, so one character decides.
    const int on = action[1] == 'n';
    gpu_ws_census_set(on);
    debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"on\":%d,\"seq\":%llu}\n", (int)id, on, (ull)gpu_ws_census_seq());
    return;
  }
  const int start = debug_arg_int(request, "start", -1);
  const int end = debug_arg_int(request, "end", -1);
  // A dump needs both ends of its range; there is no default range.
  if (start < 0 || end < 0) return send_fail(id, "missing start/end (or action on|off)");
  char out[256] = "psx_census.csv";
  json_get_str(request, "out", out, sizeof out);
  char path[4096];
  // A name that the helper refuses ends the request before the dump runs.
  if (!debug_output_path(out, path, sizeof path)) return send_fail(id, kDebugOutputPathError);
  const int rows = gpu_ws_census_dump((u32)start, (u32)end, out);
  // Zero rows is a success with nothing in range; only a negative result is a failure.
  if (rows < 0) return send_fail(id, "census dump: cannot open file");
  // The name came from the request and may contain quotes or backslashes, so it is escaped to keep
  // the reply valid JSON.
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"rows\":%d,\"path\":\"%s\",\"seq\":%llu}\n", (int)id, rows,
                        reply_escaped(out).c_str(), (ull)gpu_ws_census_seq());
}

void handle_qorx_freshfix(u32 id, const char *request) {
  const int on = debug_arg_int(request, "on", kAbsent);
  if (on >= 0) gpu_ws_qorx_set_freshfix(on);
  int total = 0, bad = -1;
  // Validation runs after the switch, so one request can change the setting and check it. When no
  // validation is asked for, the reply shows a total of 0 and a bad value of -1.
  if (debug_arg_int(request, "validate", 0) > 0) total = gpu_ws_qorx_validate(&bad);
  debug_server_send_fmt("{\"id\":%d,\"ok\":true,\"freshfix\":%d,\"last_refill_cols\":%ld,\"validate_total\":%d,"
                        "\"validate_bad\":%d}\n",
                        (int)id, gpu_ws_qorx_freshfix_get(), (long)gpu_ws_qorx_refill_cols(), total, bad);
}
