// Public header of gpu.
// The renderer back-end table. Everything that draws, touches VRAM or reads
// the display goes through the gr_ forwarders below, never a back end
// directly. Coordinates are VRAM pixels (1024 x 512); a colour15 is a VRAM
// pixel value, a colour24 is 0x00BBGGRR. Gouraud triangles and shaded lines
// take colour24, because their colours are interpolated at 8 bits and only
// the written pixel has 5; a flat colour written undithered is the same in
// either form.
#pragma once

#include <stdint.h>

struct SDL_Window;

#ifdef __cplusplus
extern "C" {
#endif

// The operations keep this order: other code may rely on the slot numbers.
// Slots 9, 10 and 31-56 are optional; the presenting ones (38-56) start
// empty, so a table that does not name them leaves presenting to the front
// end's own software presenter. Each back-end header opens with the optional
// slots it fills.
typedef struct RendererBackend {
  const char *name;
  /* 0 */ void (*init)(uint16_t *vram);
  /* 1 */ void (*set_scale)(int scale);
  /* 2 */ int (*scale)(void);
  /* 3 */ void (*set_texture_filter)(int on);
  /* 4 */ int (*texture_filter)(void);
  /* 5 */ void (*set_semi_transparency)(int enabled, int mode);
  /* 6 */ void (*set_mask_bits)(int set_mask, int check_mask);
  /* 7 */ void (*set_texture_window)(uint32_t word);
  /* 8 */ void (*set_color_modulation)(int r, int g, int b, int raw);
  /* 9 */ void (*set_precise_triangle)(int valid, int x0, int y0, int x1, int y1, int x2, int y2);
  /* 10 */ void (*set_perspective_triangle)(int valid, float q0, float q1, float q2);
  /* 11 */ void (*fill_rect)(int x, int y, int w, int h, uint16_t colour);
  /* 12 */ void (*copy_rect)(int sx, int sy, int dx, int dy, int w, int h);
  /* 13 */ void (*draw_flat_triangle)(int x0, int y0, int x1, int y1, int x2, int y2,
                                      uint16_t colour);
  /* 14 */ void (*draw_gouraud_triangle)(int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1,
                                         int x2, int y2, uint32_t c2);
  /* 15 */ void (*draw_textured_triangle)(int x0, int y0, int u0, int v0, int x1, int y1, int u1,
                                          int v1, int x2, int y2, int u2, int v2, int clut_x,
                                          int clut_y, int texpage);
  /* 16 */ void (*draw_shaded_textured_triangle)(int x0, int y0, int u0, int v0, uint32_t c0,
                                                 int x1, int y1, int u1, int v1, uint32_t c1,
                                                 int x2, int y2, int u2, int v2, uint32_t c2,
                                                 int clut_x, int clut_y, int texpage, int raw);
  /* 17 */ void (*draw_flat_rect)(int x, int y, int w, int h, uint16_t colour);
  /* 18 */ void (*draw_textured_rect)(int x, int y, int w, int h, int u, int v, int clut_x,
                                      int clut_y, int texpage);
  /* 19 */ void (*draw_textured_rect_scaled)(int x, int y, int w, int h, int u0, int v0, int u1,
                                             int v1, int clut_x, int clut_y, int texpage);
  /* 20 */ void (*draw_line)(int x0, int y0, int x1, int y1, uint16_t colour);
  /* 21 */ void (*draw_shaded_line)(int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1);
  /* 22 */ int (*render_display)(uint32_t *dst, int pitch, int x, int y, int w, int h);
  /* 23 */ int (*render_display_hires)(uint32_t *dst, int pitch, int x, int y, int w, int h);
  /* 24 */ void (*vram_write)(int x, int y, uint16_t value);
  /* 25 */ uint16_t (*vram_read)(int x, int y);
  /* 26 */ void (*vram_transfer_in)(int x, int y, int w, int h, const uint16_t *src);
  /* 27 */ void (*vram_transfer_out)(int x, int y, int w, int h, uint16_t *dst);
  /* 28 */ void (*set_draw_area)(int x1, int y1, int x2, int y2);
  /* 29 */ void (*get_draw_area)(int *x1, int *y1, int *x2, int *y2);
  /* 30 */ void (*set_draw_offset)(int x, int y);
  /* 31 */ void (*wide_configure)(int width, int offset);
  /* 32 */ void (*wide_set_target)(int base);
  /* 33 */ void (*wide_disable_target)(void);
  /* 34 */ void (*wide_clear)(int base, int y, int h, uint16_t colour);
  /* 35 */ void (*wide_clear_margins)(int base, int y, int h, uint16_t colour, int sides);
  // Rows are cut at pitch / 4 pixels, whatever width the surface has.
  /* 36 */ int (*render_wide_display)(uint32_t *dst, int pitch, int base, int y, int h);
  /* 37 */ int (*wide_dump_full)(uint32_t *dst, int capacity, int *out_w, int *out_h, int base);
  // Presenting to the window the back end drew for; smooth asks for linear
  // filtering, force_4_3 letterboxes to 4:3.
  /* 38 */ void (*present_cpu)(uint32_t *pixels, int w, int h, int smooth, int force_4_3) = nullptr;
  /* 39 */ void (*present_vram)(int x, int y, int w, int h, int smooth, int force_4_3) = nullptr;
  // 0 when it could not (nothing shown).
  /* 40 */ int (*present_wide)(int x, int y, int h, int smooth) = nullptr;
  /* 41 */ void (*present_blank)(void) = nullptr;
  // The last presented picture again; 0 when there is none.
  /* 42 */ int (*present_hold_last)(void) = nullptr;
  // The CPU copy of VRAM made current before the CPU composes a frame, and
  // the CPU's writes sent on to the back end's copy.
  /* 43 */ void (*sync_cpu)(void) = nullptr;
  /* 44 */ void (*flush_cpu_uploads)(void) = nullptr;
  /* 45 */ void (*set_interpolation_suspended)(int suspended) = nullptr;
  // The window a presenting table draws to. prepare_window sets what the
  // window must be made with and answers the SDL window flags it needs;
  // attach_window answers 1 once it can present there, 0 after saying why.
  /* 46 */ uint32_t (*prepare_window)(void) = nullptr;
  /* 47 */ int (*attach_window)(struct SDL_Window *window) = nullptr;
  /* 48 */ void (*detach_window)(void) = nullptr;
  // 0 off, 1 vsync, -1 adaptive.
  /* 49 */ void (*set_swap_interval)(int interval) = nullptr;
  // Non-positive values mean 4:3.
  /* 50 */ void (*set_display_aspect)(int num, int den) = nullptr;
  // 1: the software rasteriser's copy of VRAM decides every read (netplay).
  /* 51 */ void (*set_cpu_authority)(int on) = nullptr;
  /* 52 */ void (*set_interpolation)(int mode, double refresh_hz, double fps) = nullptr;
  // VRAM was replaced under the table (a savestate load).
  /* 53 */ void (*restage_vram)(void) = nullptr;
  // The diagnostics probe: a rectangle of the display marked changed, and
  // the presents skipped, swaps and marks since the last take.
  /* 54 */ int (*present_rect_dirty)(int x, int y, int w, int h) = nullptr;
  /* 55 */ void (*present_probe_take)(uint64_t *skipped, uint64_t *swaps, uint64_t *marks,
                                      int *forced) = nullptr;
  // A rectangle of the VRAM the back end keeps itself, as it shows it
  // (drawing still queued included); 0 when it keeps none or the rectangle
  // leaves VRAM.
  /* 56 */ int (*peek_vram)(int x, int y, int w, int h, uint16_t *out) = nullptr;
} RendererBackend;

// The software rasteriser. Optional slots it fills: 9, 10 and 31-37; no
// presenting slot.
extern const RendererBackend SW_BACKEND;

// The active table; SW_BACKEND until a selection.
extern const RendererBackend *g_b;

// Back-end ids for gr_set_backend and gr_backend.
enum { GR_SOFTWARE = 0, GR_OPENGL = 1, GR_VULKAN = 2 };

// One back end of the selection: its id, its name ("software", "opengl",
// "vulkan") and what offers its table (null when it is not available).
typedef struct RendererBackendEntry {
  int id;
  const char *name;
  const RendererBackend *(*get)(void);
} RendererBackendEntry;

// The entry of an id or a name; null when none has it.
const RendererBackendEntry *gr_backend_entry(int id);
const RendererBackendEntry *gr_backend_named(const char *name);

// Selects the table for id (0 software, 1 OpenGL, 2 Vulkan); a back end that
// is not available falls back to software with a message on stdout.
void gr_set_backend(int id);
int gr_backend(void);
// Puts a table in force without changing gr_backend(); null selects the
// software table. For tests and tools that need another table.
void gr_use_table(const RendererBackend *table);
// 1 when the active table can present widened pictures.
int gr_wide_supported(void);

// One forwarder per slot. Slots 9, 10 and 31-37 may be empty: the forwarder
// then does nothing and returns 0.
void gr_init(uint16_t *vram);
void gr_set_scale(int scale);
int gr_scale(void);
void gr_set_texture_filter(int on);
int gr_texture_filter(void);
void gr_set_semi_transparency(int enabled, int mode);
void gr_set_mask_bits(int set_mask, int check_mask);
void gr_set_texture_window(uint32_t word);
void gr_set_color_modulation(int r, int g, int b, int raw);
void gr_set_precise_triangle(int valid, int x0, int y0, int x1, int y1, int x2, int y2);
void gr_set_perspective_triangle(int valid, float q0, float q1, float q2);
void gr_fill_rect(int x, int y, int w, int h, uint16_t colour);
void gr_copy_rect(int sx, int sy, int dx, int dy, int w, int h);
void gr_draw_flat_triangle(int x0, int y0, int x1, int y1, int x2, int y2, uint16_t colour);
void gr_draw_gouraud_triangle(int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1, int x2,
                              int y2, uint32_t c2);
void gr_draw_textured_triangle(int x0, int y0, int u0, int v0, int x1, int y1, int u1, int v1,
                               int x2, int y2, int u2, int v2, int clut_x, int clut_y, int texpage);
void gr_draw_shaded_textured_triangle(int x0, int y0, int u0, int v0, uint32_t c0, int x1, int y1,
                                      int u1, int v1, uint32_t c1, int x2, int y2, int u2, int v2,
                                      uint32_t c2, int clut_x, int clut_y, int texpage, int raw);
void gr_draw_flat_rect(int x, int y, int w, int h, uint16_t colour);
void gr_draw_textured_rect(int x, int y, int w, int h, int u, int v, int clut_x, int clut_y,
                           int texpage);
void gr_draw_textured_rect_scaled(int x, int y, int w, int h, int u0, int v0, int u1, int v1,
                                  int clut_x, int clut_y, int texpage);
void gr_draw_line(int x0, int y0, int x1, int y1, uint16_t colour);
void gr_draw_shaded_line(int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1);
int gr_render_display(uint32_t *dst, int pitch, int x, int y, int w, int h);
int gr_render_display_hires(uint32_t *dst, int pitch, int x, int y, int w, int h);
void gr_vram_write(int x, int y, uint16_t value);
uint16_t gr_vram_read(int x, int y);
void gr_vram_transfer_in(int x, int y, int w, int h, const uint16_t *src);
void gr_vram_transfer_out(int x, int y, int w, int h, uint16_t *dst);
void gr_set_draw_area(int x1, int y1, int x2, int y2);
void gr_get_draw_area(int *x1, int *y1, int *x2, int *y2);
void gr_set_draw_offset(int x, int y);
void gr_wide_configure(int width, int offset);
void gr_wide_set_target(int base);
void gr_wide_disable_target(void);
void gr_wide_clear(int base, int y, int h, uint16_t colour);
void gr_wide_clear_margins(int base, int y, int h, uint16_t colour, int sides);
int gr_render_wide_display(uint32_t *dst, int pitch, int base, int y, int h);
int gr_wide_dump_full(uint32_t *dst, int capacity, int *out_w, int *out_h, int base);

// Presenting. 1 when the active table presents its frames itself; the front
// end's software presenter shows them otherwise.
int gr_presents(void);
// Each answers 1 when the table presented, 0 when the slot is empty or (for
// the widened picture and the held one) the table could not.
int gr_present_cpu(uint32_t *pixels, int w, int h, int smooth, int force_4_3);
int gr_present_vram(int x, int y, int w, int h, int smooth, int force_4_3);
int gr_present_wide(int x, int y, int h, int smooth);
int gr_present_blank(void);
int gr_present_hold_last(void);
// Empty slots do nothing.
void gr_sync_cpu(void);
void gr_flush_cpu_uploads(void);
void gr_set_interpolation_suspended(int suspended);
// The window's slots; empty ones answer 0 and do nothing.
uint32_t gr_prepare_window(void);
int gr_attach_window(struct SDL_Window *window);
void gr_detach_window(void);
void gr_set_swap_interval(int interval);
void gr_set_display_aspect(int num, int den);
void gr_set_cpu_authority(int on);
void gr_set_interpolation(int mode, double refresh_hz, double fps);
void gr_restage_vram(void);
int gr_present_rect_dirty(int x, int y, int w, int h);
void gr_present_probe_take(uint64_t *skipped, uint64_t *swaps, uint64_t *marks, int *forced);
int gr_peek_vram(int x, int y, int w, int h, uint16_t *out);

#ifdef __cplusplus
}
#endif
