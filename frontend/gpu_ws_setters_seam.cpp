// SEAM: ws-cull and the OpenGL renderer replace this file.
#include "frontend/gpu_ws_setters.h"

void gpu_ws_bg2d_configure(u32, u32, u32, u32, u32, u32, u32, u32) {}
void gl_renderer_set_wide_fast(int) {}
void gpu_ws_set_signed_x_bound_sites(const u32 *, const u32 *, int) {}
void gpu_ws_set_explicit_cull_sites(const u32 *, int, const u32 *, int, const u32 *, int) {}
void gpu_ws_set_slti_lower_cull_sites(const u32 *, int) {}
void gpu_ws_set_negsub_cull_sites(const u32 *, int) {}
void gpu_ws_set_vxrange_cull_sites(const u32 *, int) {}
void gpu_ws_set_depth_cull_sites(const u32 *, int) {}
void gpu_ws_set_plane_nx_sites(const u32 *, int) {}
void gpu_ws_set_xclip_load_sites(const u32 *, int) {}
void gpu_ws_set_cull_keep_sites(const u32 *, const u32 *, const s32 *, int) {}
void gpu_ws_set_angle_sites(const u32 *, const u32 *, int) {}
void gpu_ws_set_aspect_cone(const GpuWsAspectCone *) {}
void gpu_ws_set_auto_hooks(int, int) {}
void gpu_ws_set_cull_imms(const u32 *, int, const u32 *, int) {}
void psx_ws_set_backdrop_sites(const u32 *, int) {}
