/*
 * Puts a recording layer between the GPU code and the renderer table that the base fixture
 * installed. Each wrapped operation first appends its name and arguments to a shared list, then
 * forwards the same arguments to the base table, so tests can check the calls and still read the
 * drawn pixels. SetUp installs the layer after the base fixture's own set-up and empties the list,
 * which tests then read and clear between steps.
 */
#include "tests/gpu/draw/gpu_draw_fixture.h"

#include "gpu/renderer.h"

namespace {

std::vector<GrCall> s_draws;
// The table entries are lambdas without captures, as plain function pointers require, so they
// reach the base table through this variable. It must be set before the first drawing call.
const RendererBackend *s_base = nullptr;

void note(const char *op, std::initializer_list<int> args) { s_draws.push_back({op, args}); }

RendererBackend make_drawing_table(const RendererBackend &base) {
  // Starting from a copy keeps every entry not replaced below pointing straight at the base's own
  // function.
  RendererBackend t = base;
  t.name = "recording draws";
  t.set_color_modulation = [](int r, int g, int b, int raw) {
    note("set_color_modulation", {r, g, b, raw});
    s_base->set_color_modulation(r, g, b, raw);
  };
  t.draw_flat_triangle = [](int x0, int y0, int x1, int y1, int x2, int y2, uint16_t c) {
    note("draw_flat_triangle", {x0, y0, x1, y1, x2, y2, c});
    s_base->draw_flat_triangle(x0, y0, x1, y1, x2, y2, c);
  };
  t.draw_gouraud_triangle = [](int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1, int x2,
                               int y2, uint32_t c2) {
    // Braces forbid narrowing, so the 32-bit colours need a cast to int; a 24-bit colour such as
    // 0xFC0000 keeps its value. The 16-bit colours elsewhere widen without one.
    note("draw_gouraud_triangle", {x0, y0, (int)c0, x1, y1, (int)c1, x2, y2, (int)c2});
    s_base->draw_gouraud_triangle(x0, y0, c0, x1, y1, c1, x2, y2, c2);
  };
  t.draw_textured_triangle = [](int x0, int y0, int u0, int v0, int x1, int y1, int u1, int v1,
                                int x2, int y2, int u2, int v2, int cx, int cy, int page) {
    note("draw_textured_triangle", {x0, y0, u0, v0, x1, y1, u1, v1, x2, y2, u2, v2, cx, cy, page});
    s_base->draw_textured_triangle(x0, y0, u0, v0, x1, y1, u1, v1, x2, y2, u2, v2, cx, cy, page);
  };
  t.draw_shaded_textured_triangle = [](int x0, int y0, int u0, int v0, uint32_t c0, int x1, int y1,
                                       int u1, int v1, uint32_t c1, int x2, int y2, int u2, int v2,
                                       uint32_t c2, int cx, int cy, int page, int raw) {
    note("draw_shaded_textured_triangle", {x0, y0, u0, v0, (int)c0, x1, y1, u1, v1, (int)c1, x2, y2,
                                           u2, v2, (int)c2, cx, cy, page, raw});
    s_base->draw_shaded_textured_triangle(x0, y0, u0, v0, c0, x1, y1, u1, v1, c1, x2, y2, u2, v2,
                                          c2, cx, cy, page, raw);
  };
  t.draw_flat_rect = [](int x, int y, int w, int h, uint16_t c) {
    note("draw_flat_rect", {x, y, w, h, c});
    s_base->draw_flat_rect(x, y, w, h, c);
  };
  t.draw_textured_rect = [](int x, int y, int w, int h, int u, int v, int cx, int cy, int page) {
    note("draw_textured_rect", {x, y, w, h, u, v, cx, cy, page});
    s_base->draw_textured_rect(x, y, w, h, u, v, cx, cy, page);
  };
  t.draw_textured_rect_scaled = [](int x, int y, int w, int h, int u0, int v0, int u1, int v1,
                                   int cx, int cy, int page) {
    note("draw_textured_rect_scaled", {x, y, w, h, u0, v0, u1, v1, cx, cy, page});
    s_base->draw_textured_rect_scaled(x, y, w, h, u0, v0, u1, v1, cx, cy, page);
  };
  t.draw_line = [](int x0, int y0, int x1, int y1, uint16_t c) {
    note("draw_line", {x0, y0, x1, y1, c});
    s_base->draw_line(x0, y0, x1, y1, c);
  };
  t.draw_shaded_line = [](int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1) {
    note("draw_shaded_line", {x0, y0, (int)c0, x1, y1, (int)c1});
    s_base->draw_shaded_line(x0, y0, c0, x1, y1, c1);
  };
  return t;
}

} // namespace

void GpuDrawTest::SetUp() {
  GpuTest::SetUp();
  // Layered over the table the GPU fixture installed, so its records go on.
  static const RendererBackend *base = g_b;
  // Both statics are set up once, by the first test, after GpuTest::SetUp has run. Later tests
  // reuse them without reading g_b again, so the layer is never wrapped around itself, and the
  // table outlives the pointer given to gr_use_table.
  static const RendererBackend table = make_drawing_table(*base);
  s_base = base;
  gr_use_table(&table);
  // The list outlives a single test, so what the previous one recorded goes here.
  s_draws.clear();
}

// Returns a copy, so a result already taken survives forget_draws and further drawing.
std::vector<GrCall> GpuDrawTest::draws() { return s_draws; }

void GpuDrawTest::forget_draws() { s_draws.clear(); }
