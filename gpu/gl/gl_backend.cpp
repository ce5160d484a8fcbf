// The GL_BACKEND table, the scale, and the CPU side of VRAM: writes land in
// the CPU copy and are queued for upload; reads first make it current.
#include "gpu/gl/gl.h"
#include "gpu/gl/gl_backend.h"

#include "gpu/gl/gl_coh.h"
#include "gpu/gl/gl_debug.h"
#include "gpu/gl/gl_depth24.h"
#include "gpu/gl/gl_draw.h"
#include "gpu/gl/gl_pipeline.h"
#include "gpu/gl/gl_sync.h"
#include "gpu/gl/wide/wide.h"
#include "gpu/gl/glb_ops.h"
#include "gpu/sw/sw.h"

// Joins the OpenGL renderer to the generic back-end table and keeps the CPU copy of VRAM in step
// with the GPU. Writes go through the software renderer into the CPU copy and then queue the
// touched area for upload. Reads and display conversion call gl_ensure_cpu first, then let the
// software renderer do the work. The order matters both ways, as a read without that call could
// return words older than the GPU's drawing.
uint16_t *g_gl_vram = nullptr;

extern "C" {

// A GPU reset: both rasterisers return to the same default state.
void glb_init(uint16_t *vram) {
  gl_draw_state_reset();
  g_gl_vram = vram;
  // Both renderers receive the same buffer, so software writes land in the copy that g_gl_vram
  // points to.
  sw_renderer_init(vram);
}

// The software rasteriser beside this back end always works at 1x.
void glb_set_scale(int scale) {
  // Clamps to 1 to 4: 0 becomes 1 and 9 becomes 4. This records only a request.
  g_gl_req_scale = scale < 2 ? 1 : (scale > 4 ? 4 : scale);
  sw_renderer_set_scale(1);
}

// Reports the scale in g_gl_scale, which can differ from the one last requested.
int glb_scale(void) { return g_gl_scale; }

int glb_render_display(uint32_t *dst, int pitch, int x, int y, int w, int h) {
  gl_ensure_cpu();
  return sw_render_display(dst, pitch, x, y, w, h);
}

int glb_render_display_hires(uint32_t *dst, int pitch, int x, int y, int w, int h) {
  gl_ensure_cpu();
  return sw_render_display_hires(dst, pitch, x, y, w, h);
}

// The queued rectangles carry the new words past any later read-back.
void glb_vram_write(int x, int y, uint16_t value) {
  sw_vram_write(x, y, value);
  // Coordinates wrap at the VRAM edges, so x = GL_VRAM_W queues column 0; the masks need
  // power-of-two sizes.
  const int col = x & (GL_VRAM_W - 1), row = y & (GL_VRAM_H - 1);
  gl_depth24_upload_policy();
  gl_up_add(col, row, col, row);
}

uint16_t glb_vram_read(int x, int y) {
  gl_ensure_cpu();
  return sw_vram_read(x, y);
}

void glb_vram_transfer_in(int x, int y, int w, int h, const uint16_t *src) {
  sw_vram_transfer_in(x, y, w, h, src);
  // With no source there are no new words to upload, so nothing is queued.
  if (!src) return;
  gl_depth24_upload_policy();
  gl_depth24_queue_transfer(x, y, w, h);
  // The recorded corners are inclusive: x 0 with w 16 ends at 15.
  gl_coh_record(GL_COH_TRANSFER_IN, x, y, x + w - 1, y + h - 1);
}

void glb_vram_transfer_out(int x, int y, int w, int h, uint16_t *dst) {
  gl_ensure_cpu();
  sw_vram_transfer_out(x, y, w, h, dst);
}

const RendererBackend *gl_backend_get(void) { return &GL_BACKEND; }

static void glb_present_cpu(uint32_t *pixels, int w, int h, int smooth, int force_4_3) {
  gl_renderer_present(pixels, w, h, smooth, force_4_3, 0);
}

} // extern "C"

// The initialiser is positional, so entries must follow the field order of RendererBackend.
// Swapping two functions of the same signature would still compile and silently route calls to the
// wrong one.
extern "C" const RendererBackend GL_BACKEND = {
    "opengl",
    glb_init,
    glb_set_scale,
    glb_scale,
    glb_set_texture_filter,
    glb_texture_filter,
    glb_set_semi_transparency,
    glb_set_mask_bits,
    glb_set_texture_window,
    glb_set_color_modulation,
    glb_set_precise_triangle,
    glb_set_perspective_triangle,
    glb_fill_rect,
    glb_copy_rect,
    glb_draw_flat_triangle,
    glb_draw_gouraud_triangle,
    glb_draw_textured_triangle,
    glb_draw_shaded_textured_triangle,
    glb_draw_flat_rect,
    glb_draw_textured_rect,
    glb_draw_textured_rect_scaled,
    glb_draw_line,
    glb_draw_shaded_line,
    glb_render_display,
    glb_render_display_hires,
    glb_vram_write,
    glb_vram_read,
    glb_vram_transfer_in,
    glb_vram_transfer_out,
    glb_set_draw_area,
    glb_get_draw_area,
    glb_set_draw_offset,
    glb_wide_configure,
    glb_wide_set_target,
    glb_wide_disable_target,
    glb_wide_clear,
    glb_wide_clear_margins,
    glb_render_wide_display,
    glb_wide_dump_full,
    glb_present_cpu,
    gl_renderer_present_vram,
    gl_renderer_present_wide_fbo,
    gl_renderer_present_blank,
    gl_renderer_present_hold_last,
    gl_renderer_sync_cpu,
    gl_renderer_flush_cpu_uploads,
    gl_renderer_set_interpolation_suspended,
    glb_prepare_window,
    gl_renderer_init_context,
    gl_renderer_shutdown,
    gl_renderer_set_swap_interval,
    gl_renderer_set_display_aspect,
    gl_renderer_set_cpu_auth_dual,
    glb_set_interpolation,
    glb_restage_vram,
    gl_renderer_present_rect_dirty,
    gl_renderer_present_probe_take,
    gl_renderer_fbo_peek,
};
