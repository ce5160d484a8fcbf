// Back-end selection and the gr_ forwarders of the drawing slots.
#include "gpu/renderer.h"

#include "gpu/gl/gl_backend.h"
#include "gpu/vk/vk.h"
#include "platform/verbose/verbose.h"

#include <stdio.h>
#include <string.h>

// The forwarders call through this pointer without testing it, so it must not be null. Each
// assignment in this file keeps to that.
const RendererBackend *g_b = &SW_BACKEND;
// The id of the back end that was really selected, not the one asked for: after a failed OpenGL
// request it is GR_SOFTWARE.
static int g_effective = GR_SOFTWARE;

namespace {

// Gives the software table the same getter form as the others, so an entry can be used without a
// special case.
const RendererBackend *software_table(void) { return &SW_BACKEND; }

// Ids and names are unique, so the first match of a search is the only one. A new back end needs
// an entry here to be selectable.
constexpr RendererBackendEntry kBackends[] = {
    {GR_SOFTWARE, "software", software_table},
    {GR_OPENGL, "opengl", gl_backend_get},
    {GR_VULKAN, "vulkan", vk_backend_get},
};

// The table and the id change together, or gr_backend would report a back end that is not drawing.
void select_software(void) {
  g_b = &SW_BACKEND;
  g_effective = GR_SOFTWARE;
}

// Takes the table a back end offers, or falls back to software.
void select_offered(const RendererBackendEntry &entry) {
  // The getter runs only when its back end is requested, and a null answer means it is not
  // available.
  if (const RendererBackend *table = entry.get()) {
    g_b = table;
    g_effective = entry.id;
    plat_verbose("vantrelix: renderer = %s (%s)\n", entry.name, table->name);
    return;
  }
  // Plain printf rather than plat_verbose, as the user gets something other than what was
  // requested. The fallback is software even if another back end was active: a failed switch from
  // OpenGL to Vulkan does not stay on OpenGL.
  printf(
      "vantrelix: renderer = %s requested but unavailable \xE2\x80\x94 falling back to software\n",
      entry.name);
  select_software();
}

} // namespace

extern "C" {

// The result points into the static list, so it stays valid for the whole run and is not the
// caller's to free.
const RendererBackendEntry *gr_backend_entry(int id) {
  for (const RendererBackendEntry &e : kBackends)
    if (e.id == id) return &e;
  return nullptr;
}

// The comparison is exact: "opengl" finds its entry, "OpenGL" gives null.
const RendererBackendEntry *gr_backend_named(const char *name) {
  if (!name) return nullptr;
  for (const RendererBackendEntry &e : kBackends)
    if (!strcmp(e.name, name)) return &e;
  return nullptr;
}

// Software, and any id not listed, is selected silently.
void gr_set_backend(int id) {
  // This function neither calls init on the new table nor carries over settings such as scale or
  // mask bits. gpu_reset_registers is one place that calls gr_init.
  const RendererBackendEntry *entry = gr_backend_entry(id);
  if (entry && entry->id != GR_SOFTWARE)
    select_offered(*entry);
  else
    select_software();
  // Makes the messages appear at once even when stdout is buffered into a file or pipe.
  fflush(stdout);
}

int gr_backend(void) { return g_effective; }

// Only the pointer is kept, so the table must outlive its use.
void gr_use_table(const RendererBackend *table) { g_b = table ? table : &SW_BACKEND; }

// Only the slot that outputs the widened picture decides; the other wide slots are tested one by
// one in their forwarders.
int gr_wide_supported(void) { return g_b->render_wide_display != nullptr; }

// Slots 0 to 8 and 11 to 30 are forwarded without a test, so a table that leaves one of them empty
// crashes at the call.
void gr_init(uint16_t *vram) { g_b->init(vram); }
void gr_set_scale(int scale) { g_b->set_scale(scale); }
int gr_scale(void) { return g_b->scale(); }
void gr_set_texture_filter(int on) { g_b->set_texture_filter(on); }
int gr_texture_filter(void) { return g_b->texture_filter(); }
void gr_set_semi_transparency(int enabled, int mode) { g_b->set_semi_transparency(enabled, mode); }
void gr_set_mask_bits(int set_mask, int check_mask) { g_b->set_mask_bits(set_mask, check_mask); }
void gr_set_texture_window(uint32_t word) { g_b->set_texture_window(word); }
void gr_set_color_modulation(int r, int g, int b, int raw) {
  g_b->set_color_modulation(r, g, b, raw);
}

// A table may leave this slot empty, as NULL_BACKEND does; the positions are then dropped and
// later triangles have only their integer vertices.
void gr_set_precise_triangle(int valid, int x0, int y0, int x1, int y1, int x2, int y2) {
  if (g_b->set_precise_triangle) g_b->set_precise_triangle(valid, x0, y0, x1, y1, x2, y2);
}

void gr_set_perspective_triangle(int valid, float q0, float q1, float q2) {
  if (g_b->set_perspective_triangle) g_b->set_perspective_triangle(valid, q0, q1, q2);
}

void gr_fill_rect(int x, int y, int w, int h, uint16_t colour) {
  g_b->fill_rect(x, y, w, h, colour);
}
void gr_copy_rect(int sx, int sy, int dx, int dy, int w, int h) {
  g_b->copy_rect(sx, sy, dx, dy, w, h);
}

void gr_draw_flat_triangle(int x0, int y0, int x1, int y1, int x2, int y2, uint16_t colour) {
  g_b->draw_flat_triangle(x0, y0, x1, y1, x2, y2, colour);
}

// The colours are 24-bit here, unlike in the flat draws. A 15-bit white, 0x7FFF, would be read as
// red 255, green 127, blue 0.
void gr_draw_gouraud_triangle(int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1, int x2,
                              int y2, uint32_t c2) {
  g_b->draw_gouraud_triangle(x0, y0, c0, x1, y1, c1, x2, y2, c2);
}

// No colour is passed with the triangle; gr_set_color_modulation is the call that takes one, along
// with the raw flag.
void gr_draw_textured_triangle(int x0, int y0, int u0, int v0, int x1, int y1, int u1, int v1,
                               int x2, int y2, int u2, int v2, int clut_x, int clut_y,
                               int texpage) {
  g_b->draw_textured_triangle(x0, y0, u0, v0, x1, y1, u1, v1, x2, y2, u2, v2, clut_x, clut_y,
                              texpage);
}

// Each vertex carries its own colour and raw comes as an argument, in contrast to the plain
// textured triangle.
void gr_draw_shaded_textured_triangle(int x0, int y0, int u0, int v0, uint32_t c0, int x1, int y1,
                                      int u1, int v1, uint32_t c1, int x2, int y2, int u2, int v2,
                                      uint32_t c2, int clut_x, int clut_y, int texpage, int raw) {
  g_b->draw_shaded_textured_triangle(x0, y0, u0, v0, c0, x1, y1, u1, v1, c1, x2, y2, u2, v2, c2,
                                     clut_x, clut_y, texpage, raw);
}

void gr_draw_flat_rect(int x, int y, int w, int h, uint16_t colour) {
  g_b->draw_flat_rect(x, y, w, h, colour);
}

void gr_draw_textured_rect(int x, int y, int w, int h, int u, int v, int clut_x, int clut_y,
                           int texpage) {
  g_b->draw_textured_rect(x, y, w, h, u, v, clut_x, clut_y, texpage);
}

// Takes two texture corners instead of one, so the texture area can differ in size from the
// rectangle drawn.
void gr_draw_textured_rect_scaled(int x, int y, int w, int h, int u0, int v0, int u1, int v1,
                                  int clut_x, int clut_y, int texpage) {
  g_b->draw_textured_rect_scaled(x, y, w, h, u0, v0, u1, v1, clut_x, clut_y, texpage);
}

void gr_draw_line(int x0, int y0, int x1, int y1, uint16_t colour) {
  g_b->draw_line(x0, y0, x1, y1, colour);
}

void gr_draw_shaded_line(int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1) {
  g_b->draw_shaded_line(x0, y0, c0, x1, y1, c1);
}

int gr_render_display(uint32_t *dst, int pitch, int x, int y, int w, int h) {
  return g_b->render_display(dst, pitch, x, y, w, h);
}

int gr_render_display_hires(uint32_t *dst, int pitch, int x, int y, int w, int h) {
  return g_b->render_display_hires(dst, pitch, x, y, w, h);
}

void gr_vram_write(int x, int y, uint16_t value) { g_b->vram_write(x, y, value); }
uint16_t gr_vram_read(int x, int y) { return g_b->vram_read(x, y); }
void gr_vram_transfer_in(int x, int y, int w, int h, const uint16_t *src) {
  g_b->vram_transfer_in(x, y, w, h, src);
}
void gr_vram_transfer_out(int x, int y, int w, int h, uint16_t *dst) {
  g_b->vram_transfer_out(x, y, w, h, dst);
}
void gr_set_draw_area(int x1, int y1, int x2, int y2) { g_b->set_draw_area(x1, y1, x2, y2); }
// Pass four valid pointers: the null back end, for one, writes through them without a test.
void gr_get_draw_area(int *x1, int *y1, int *x2, int *y2) { g_b->get_draw_area(x1, y1, x2, y2); }
void gr_set_draw_offset(int x, int y) { g_b->set_draw_offset(x, y); }

// From here on the wide slots are optional, and a call on a table without them is silently
// ignored.
void gr_wide_configure(int width, int offset) {
  if (g_b->wide_configure) g_b->wide_configure(width, offset);
}

void gr_wide_set_target(int base) {
  if (g_b->wide_set_target) g_b->wide_set_target(base);
}

void gr_wide_disable_target(void) {
  if (g_b->wide_disable_target) g_b->wide_disable_target();
}

void gr_wide_clear(int base, int y, int h, uint16_t colour) {
  if (g_b->wide_clear) g_b->wide_clear(base, y, h, colour);
}

void gr_wide_clear_margins(int base, int y, int h, uint16_t colour, int sides) {
  if (g_b->wide_clear_margins) g_b->wide_clear_margins(base, y, h, colour, sides);
}

// The pitch is in bytes: 1280 leaves room for 320 pixels a row. With an empty slot the answer is 0
// and dst is not written.
int gr_render_wide_display(uint32_t *dst, int pitch, int base, int y, int h) {
  return g_b->render_wide_display ? g_b->render_wide_display(dst, pitch, base, y, h) : 0;
}

// With an empty slot out_w and out_h are left as they were, so test the result before using them.
int gr_wide_dump_full(uint32_t *dst, int capacity, int *out_w, int *out_h, int base) {
  return g_b->wide_dump_full ? g_b->wide_dump_full(dst, capacity, out_w, out_h, base) : 0;
}

} // extern "C"

// The sum is 1 + 38 + 8 + 10 + 1 = 58 pointers, matching slots 0 to 56 plus the name. Adding or
// removing a slot stops the build here, but swapping two does not, so their order needs care by
// hand.
static_assert(sizeof(RendererBackend) == 58 * sizeof(void *),
              "a name, 38 drawing, 8 presenting and 10 window operations and the VRAM peek, nothing else");
