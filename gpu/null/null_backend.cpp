/*
 * Fills a renderer table with functions that ignore their input, so GPU code can run through the
 * gr_ forwarders without drawing. Nothing is remembered: after gr_set_scale(4) the scale is still
 * 1, and a pixel written reads back as 0. The init operation drops the VRAM pointer, so the CPU
 * array is neither read nor changed from here. A transfer out leaves its destination untouched, so
 * the caller finds whatever the buffer held before.
 */
#include "gpu/null/null.h"

// The initialisers must follow the order of the members in RendererBackend. The slots set to
// nullptr are ones the forwarders test before calling; required slots are called untested and need
// a function even here. Slots 38 to 55 are not named and take their nullptr defaults. The draw
// area reported is the whole of VRAM, with inclusive corners.
extern "C" const RendererBackend NULL_BACKEND = {
    .name = "null",
    .init = [](uint16_t *) {},
    .set_scale = [](int) {},
    .scale = []() { return 1; },
    .set_texture_filter = [](int) {},
    .texture_filter = []() { return 0; },
    .set_semi_transparency = [](int, int) {},
    .set_mask_bits = [](int, int) {},
    .set_texture_window = [](uint32_t) {},
    .set_color_modulation = [](int, int, int, int) {},
    .set_precise_triangle = nullptr,
    .set_perspective_triangle = nullptr,
    .fill_rect = [](int, int, int, int, uint16_t) {},
    .copy_rect = [](int, int, int, int, int, int) {},
    .draw_flat_triangle = [](int, int, int, int, int, int, uint16_t) {},
    .draw_gouraud_triangle = [](int, int, uint32_t, int, int, uint32_t, int, int, uint32_t) {},
    .draw_textured_triangle = [](int, int, int, int, int, int, int, int, int, int, int, int, int,
                                 int, int) {},
    .draw_shaded_textured_triangle = [](int, int, int, int, uint32_t, int, int, int, int,
                                        uint32_t, int, int, int, int, uint32_t, int, int, int,
                                        int) {},
    .draw_flat_rect = [](int, int, int, int, uint16_t) {},
    .draw_textured_rect = [](int, int, int, int, int, int, int, int, int) {},
    .draw_textured_rect_scaled = [](int, int, int, int, int, int, int, int, int, int, int) {},
    .draw_line = [](int, int, int, int, uint16_t) {},
    .draw_shaded_line = [](int, int, uint32_t, int, int, uint32_t) {},
    .render_display = [](uint32_t *, int, int, int, int, int) { return 0; },
    .render_display_hires = [](uint32_t *, int, int, int, int, int) { return 0; },
    .vram_write = [](int, int, uint16_t) {},
    .vram_read = [](int, int) -> uint16_t { return 0; },
    .vram_transfer_in = [](int, int, int, int, const uint16_t *) {},
    .vram_transfer_out = [](int, int, int, int, uint16_t *) {},
    .set_draw_area = [](int, int, int, int) {},
    .get_draw_area =
        [](int *x1, int *y1, int *x2, int *y2) {
          *x1 = 0;
          *y1 = 0;
          *x2 = 1023;
          *y2 = 511;
        },
    .set_draw_offset = [](int, int) {},
    .wide_configure = nullptr,
    .wide_set_target = nullptr,
    .wide_disable_target = nullptr,
    .wide_clear = nullptr,
    .wide_clear_margins = nullptr,
    .render_wide_display = nullptr,
    .wide_dump_full = nullptr,
    .peek_vram = [](int, int, int, int, uint16_t *) { return 0; },
};
