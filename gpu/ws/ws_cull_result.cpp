// The widened results of the cull sites.
#include "gpu/ws/gpu_ws_config.h"
#include "gpu/ws/gpu_ws_state.h"
#include "gpu/ws/ws_cull.h"

#include <cmath>

extern "C" {

// Computes the widened comparisons, bounds and angles that the cull hooks return. Nearly all of
// them read the current margin from psx_ws_x_margin and fall back to the unwidened result when it
// is zero or negative, so sites can stay listed while widening is off. Angle widening also keeps
// running statistics in s_angle, which are copied out or reset on request.
static WsAngleStats s_angle;

// n / d (d > 0) rounded to nearest, halves away from 0.
static s64 div_round(s64 n, s64 d) { return n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d); }

int psx_ws_cull_sltiu(s32 x, s32 bound) {
  const int m = psx_ws_x_margin();
  if (m <= 0) return (u32)x < (u32)bound;
  // Shifting by m turns a two-sided test into one unsigned compare. With bound 320 and m 53, x =
  // -53 gives 0 < 426 and x = 372 gives 425 < 426, while 373 fails.
  return (u32)((s32)(s16)x + m) < (u32)(bound + 2 * m);
}

int psx_ws_cull_slti(s32 x, s32 bound) {
  const int m = psx_ws_x_margin();
  return x < bound + (m > 0 ? m : 0);
}

int psx_ws_cull_slti_lower(s32 x, u32 insn) {
  const int m = psx_ws_x_margin();
  return x < (s32)(s16)insn - (m > 0 ? m : 0);
}

int psx_ws_cull_bltz(s32 x) {
  const int m = psx_ws_x_margin();
  return x < -(m > 0 ? m : 0);
}

int psx_ws_cull_vxrange(s32 x, u32 insn) {
  const int m = psx_ws_x_margin();
  const s32 imm = (s16)insn;
  if (m <= 0) return (u32)x < (u32)imm;
  // The sum wraps at 16 bits, so a negative halfword held zero-extended still works: 0xFFCB + 53
  // wraps to 0.
  return (u32)(u16)(x + m) < (u32)(imm + 2 * m);
}

s32 psx_ws_depth_bound(s32 bound) {
  if (psx_ws_x_margin() <= 0 || g_ws.ws_cfg_den <= 0) return bound;
  // Scales by the aspect ratio relative to 4:3, in 64 bits to avoid overflow: at 16:9 a bound of
  // 3000 becomes 4000.
  return (s32)div_round((s64)bound * 3 * g_ws.ws_cfg_num, 4 * (s64)g_ws.ws_cfg_den);
}

s32 psx_ws_plane_nx(s32 v) {
  if (psx_ws_x_margin() <= 0 || g_ws.ws_cfg_num <= 0) return v;
  return (s32)div_round((s64)v * 4 * g_ws.ws_cfg_den, 3 * (s64)g_ws.ws_cfg_num);
}

s32 psx_ws_xclip_bound(s32 v) { return psx_ws_x_margin() > 0 ? 0x7FFFFFFF : v; }

s32 psx_ws_player_x_bound(s32 v) {
  const int m = psx_ws_x_margin();
  if (m <= 0) return v;
  return (s32)(u32)(((s64)(320 + 2 * m) * v) / 320);
}

int psx_ws_cull_keep_result(int vanilla, int keep) { return psx_ws_x_margin() > 0 ? keep : vanilla; }

int psx_ws_widen_angle_q12(int a, int m) {
  if (m <= 0) return a;
  if (a == 0) return 0;
  // The unsigned cast sends negative angles here too, and the limit keeps tan below its pole at
  // 1024, a quarter turn.
  if ((u32)a > 1023u) return 1023;
  const double two_pi = 2.0 * M_PI;
  const long r = std::lround(std::atan(std::tan(a * two_pi / 4096.0) * (m + 160) / 160.0) * 4096.0 / two_pi);
  return r < 1 ? 1 : (r > 1023 ? 1023 : (int)r);
}

int psx_ws_angle_widen(int a) {
  ++s_angle.calls;
  const int m = psx_ws_x_margin();
  if (m <= 0) {
    ++s_angle.identity_43;
    return a;
  }
  const int r = psx_ws_widen_angle_q12(a, m);
  if ((u32)a > s_angle.max_vanilla) s_angle.max_vanilla = (u32)a;
  if ((u32)r > s_angle.max_widened) s_angle.max_widened = (u32)r;
  return r;
}

void ws_cull_reset_angle_stats(void) { s_angle = WsAngleStats{}; }

void gpu_ws_get_angle_stats(WsAngleStats *out) {
  if (out) *out = s_angle;
}

} // extern "C"
