/*
 * Wraps the software renderer in a table of lambdas that append a call's name and integer
 * arguments to one shared list, so a test can check which calls its GP0 words led to. Fills,
 * copies, uploads, the draw area and the mask bits are then passed on to the software renderer;
 * the other replaced slots only record. SetUp installs the table before it resets the GPU and
 * empties the list last, so calls made by the reset are not in a test's record.
 */
#include "gpu_fixture.h"

#include "gpu/gpu.h"
#include "gpu/renderer.h"

#include <ostream>

namespace {

std::vector<GrCall> s_calls;

void note(const char *op, std::initializer_list<int> args) { s_calls.push_back({op, args}); }

RendererBackend make_recording_table() {
  // Slots not replaced below stay the software renderer's and leave no record.
  RendererBackend t = SW_BACKEND;
  t.name = "recording";
  t.fill_rect = [](int x, int y, int w, int h, uint16_t c) {
    note("fill_rect", {x, y, w, h, c});
    SW_BACKEND.fill_rect(x, y, w, h, c);
  };
  t.copy_rect = [](int sx, int sy, int dx, int dy, int w, int h) {
    note("copy_rect", {sx, sy, dx, dy, w, h});
    SW_BACKEND.copy_rect(sx, sy, dx, dy, w, h);
  };
  // Recorded but not drawn: lines leave no pixels in VRAM here, so tests look for them with
  // calls().
  t.draw_line = [](int x0, int y0, int x1, int y1, uint16_t c) {
    note("draw_line", {x0, y0, x1, y1, c});
  };
  t.draw_shaded_line = [](int x0, int y0, uint32_t c0, int x1, int y1, uint32_t c1) {
    note("draw_shaded_line", {x0, y0, (int)c0, x1, y1, (int)c1});
  };
  t.vram_transfer_in = [](int x, int y, int w, int h, const uint16_t *src) {
    note("vram_transfer_in", {x, y, w, h});
    SW_BACKEND.vram_transfer_in(x, y, w, h, src);
  };
  t.set_draw_area = [](int x1, int y1, int x2, int y2) {
    note("set_draw_area", {x1, y1, x2, y2});
    SW_BACKEND.set_draw_area(x1, y1, x2, y2);
  };
  t.set_draw_offset = [](int x, int y) { note("set_draw_offset", {x, y}); };
  t.set_mask_bits = [](int set, int check) {
    note("set_mask_bits", {set, check});
    SW_BACKEND.set_mask_bits(set, check);
  };
  t.set_texture_window = [](uint32_t w) { note("set_texture_window", {(int)w}); };
  t.set_semi_transparency = [](int on, int mode) { note("set_semi_transparency", {on, mode}); };
  return t;
}

const RendererBackend s_recording = make_recording_table();

} // namespace

void PrintTo(const GrCall &c, std::ostream *os) {
  *os << c.op << "(";
  for (size_t i = 0; i < c.args.size(); ++i) *os << (i ? ", " : "") << c.args[i];
  *os << ")";
}

void GpuTest::SetUp() {
  gr_use_table(&s_recording);
  gpu_init();
  s_calls.clear();
}

// A null table brings the software renderer back.
void GpuTest::TearDown() { gr_use_table(nullptr); }

void GpuTest::gp0(std::initializer_list<u32> words) {
  for (u32 w : words) gpu_write_gp0(w);
}

std::vector<GrCall> GpuTest::calls(const std::string &op) {
  std::vector<GrCall> out;
  for (const GrCall &c : s_calls)
    if (c.op == op) out.push_back(c);
  return out;
}

void GpuTest::forget_calls() { s_calls.clear(); }
