// Public header of gpu/ws.
// Widened off-screen culling at single guest instructions: the per-game site
// tables, their predicates and the results that replace the instruction's own.
// Every result is the game's own while the X margin is 0 or less.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define WS_CULL_SITES 64
#define WS_BACKDROP_SITES 16
#define WS_CULL_IMMS 8

// Address-only predicates: 1 when pc (any segment view) is listed.
int psx_ws_is_cull_bias_site(u32 pc);
int psx_ws_is_cull_slti_site(u32 pc);
int psx_ws_is_cull_range_site(u32 pc);
int psx_ws_is_cull_slti_lower_site(u32 pc);
int psx_ws_is_cull_negsub_site(u32 pc);
int psx_ws_is_cull_vxrange_site(u32 pc);
int psx_ws_is_cull_depth_site(u32 pc);
int psx_ws_is_cull_plane_nx_site(u32 pc);
int psx_ws_is_cull_xclip_load_site(u32 pc);
int psx_ws_is_backdrop_site(u32 pc);
int psx_ws_is_signed_x_bound_site(u32 pc, u32 insn);

// Site handlers: 1 when listed (address and word), the result through out.
int psx_ws_cull_keep_site(u32 pc, u32 insn, int vanilla, int *out);
int psx_ws_angle_site(u32 pc, u32 insn, int *out);
int psx_ws_aspect_cone_site(const u32 *gpr, u32 pc, u32 insn, int vanilla, int *out);

// Result functions, also handed to compiled overlays.
int psx_ws_cull_sltiu(s32 x, s32 bound);
int psx_ws_cull_slti(s32 x, s32 bound);
int psx_ws_cull_slti_lower(s32 x, u32 insn);
int psx_ws_cull_bltz(s32 x);
int psx_ws_cull_vxrange(s32 x, u32 insn);
s32 psx_ws_depth_bound(s32 bound);
s32 psx_ws_plane_nx(s32 v);
s32 psx_ws_xclip_bound(s32 v);
s32 psx_ws_player_x_bound(s32 v);
int psx_ws_cull_keep_result(int vanilla, int keep);
int psx_ws_angle_widen(int angle);
int psx_ws_widen_angle_q12(int angle, int margin);
int psx_ws_aspect_cone_result(u32 pc, int vanilla, u32 obj, s32 x, s32 z, s32 y);
int psx_ws_aspect_cone_contains(double x, double z, double y, double f0, double f1, double f2,
                                u32 cos_threshold, int margin);

// Automatic detection of screen-X culls near an instruction.
int psx_ws_is_cull_w_imm(u32 v);
int psx_ws_auto_cull_on(void);
int psx_ws_auto_backdrop_on(void);
int psx_ws_func_has_screen_cull(const u32 *words, int n);
int psx_ws_cull_bltz_at(const u32 *words, int n, int i);
int ws_cull_site(u32 pc);
int ws_cull_bltz_site(u32 pc);

typedef struct WsAngleStats {
  u64 calls, identity_43;
  u32 max_vanilla, max_widened;
} WsAngleStats;
void gpu_ws_get_angle_stats(WsAngleStats *out);

// Address with bit 31 set in out[0], the site's eight counters from out[2].
int gpu_ws_get_aspect_cone_site_debug(u32 addr, u32 *out);
// The eight counters over all sites and the three object queues' high-water marks.
void gpu_ws_get_aspect_cone_totals(u64 counters[8], u32 highwater[3]);

PSX_EXTERN_C_END
