// Public header of gpu/ws.
// The widescreen configuration entry points that start-up feeds from
// game.toml for the cull sites, 2D background streaming and backdrop sites;
// the rest are in gpu/ws/gpu_ws_config.h, the GTE's dome sites in
// core/gte/gte_hooks_ws.h.
// Lists come as arrays with a count; a count of 0 empties a list. The switch
// of the widened targets' fast path comes with them because start-up sets it
// in the same pass.
#pragma once

#include "core/types/types.h"
#include "gpu/ws/gpu_ws_config.h"

PSX_EXTERN_C_BEGIN

void gpu_ws_bg2d_configure(u32 layer_base, u32 ring_base, u32 map_size_addr, u32 layer_stride_addr,
                           u32 ring_cols, u32 layer_count, u32 layer_struct_stride,
                           u32 packet_cap);
// Leaves primitives that the widened picture does not need out of the
// widened replay; on until switched off.
void gpu_ws_set_wide_fast(int on);
int gpu_ws_wide_fast(void);
void gpu_ws_set_signed_x_bound_sites(const u32 *addrs, const u32 *expected, int count);
void gpu_ws_set_explicit_cull_sites(const u32 *bias, int nbias, const u32 *slti, int nslti,
                                    const u32 *range, int nrange);
void gpu_ws_set_slti_lower_cull_sites(const u32 *addrs, int count);
void gpu_ws_set_negsub_cull_sites(const u32 *addrs, int count);
void gpu_ws_set_vxrange_cull_sites(const u32 *addrs, int count);
void gpu_ws_set_depth_cull_sites(const u32 *addrs, int count);
void gpu_ws_set_plane_nx_sites(const u32 *addrs, int count);
void gpu_ws_set_xclip_load_sites(const u32 *addrs, int count);
void gpu_ws_set_cull_keep_sites(const u32 *addrs, const u32 *expected, const s32 *results,
                                int count);
void gpu_ws_set_angle_sites(const u32 *addrs, const u32 *expected, int count);

// [widescreen.cull.aspect_cone]: per-site parallel arrays, then the table.
typedef struct GpuWsAspectCone {
  const u32 *addrs;
  const u32 *insns;
  const u32 *cos_thresholds;
  const s32 *object_regs;
  const s32 *x_regs;
  const s32 *z_regs;
  const s32 *y_regs;
  const u8 *queue_guards;
  int count;
  u32 object_type_offset;
  u32 forward_addr;
  s32 object_reg, x_reg, z_reg, y_reg;
  s32 hysteresis_pixels;
  s32 queue_reserve;
  const u32 *queue_count_addrs; // three entries each
  const u32 *queue_capacities;
  const u32 *queue_type_masks;
} GpuWsAspectCone;
void gpu_ws_set_aspect_cone(const GpuWsAspectCone *cone);

void gpu_ws_set_auto_hooks(int auto_cull, int auto_backdrop);
void gpu_ws_set_cull_imms(const u32 *w, int nw, const u32 *h, int nh);
void psx_ws_set_backdrop_sites(const u32 *addrs, int count);

PSX_EXTERN_C_END
