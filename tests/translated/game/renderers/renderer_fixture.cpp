/*
 * Sets up the machine for the renderer tests and works out what a member should produce without
 * running its code. A test first writes vertices and normals to guest memory; put_prim then stores
 * a record that refers to them by index. expect() reads the same arrays and issues the GTE
 * commands on a copy of the CPU, stopping where the member would cull. body() puts the result in
 * packet order for comparison. The arrays must therefore be final before expect() is called, and
 * the same when the member runs.
 */
#include "tests/translated/game/renderers/renderer_fixture.h"
#include "tests/translated/game/model_gte.h"

namespace renderer_test {

namespace {
constexpr u32 kRTPT = 0x0280030u, kRTPS = 0x0180001u, kNCLIP = 0x1400006u, kAVSZ3 = 0x158002Du;
constexpr u32 kAVSZ4 = 0x168002Eu, kNCCS = 0x108041Bu, kNCDS = 0x0E80413u;
// kFLAG numbers a control register, the others data registers, so they need different read
// functions.
constexpr u32 kSXY0 = 12, kSXY2 = 14, kOTZ = 7, kRGBC = 6, kRGB2 = 22, kMAC0 = 24, kFLAG = 31;
} // namespace

void RendererTest::SetUp() {
  GuestHarness::SetUp();
  load_listing(PSX_LISTING("renderer_triangles_lit.s"), 0x8011FF1Cu);
  load_listing(PSX_LISTING("renderer_triangle_copied.s"), 0x8012035Cu);
  load_listing(PSX_LISTING("renderer_face_quads_lit.s"), 0x801204DCu);
  load_listing(PSX_LISTING("renderer_face_quad_copied.s"), 0x801209FCu);
  load_listing(PSX_LISTING("renderer_vertex_quads_lit.s"), 0x80120BCCu);
  load_listing(PSX_LISTING("renderer_vertex_quad_copied.s"), 0x801210CCu);
  record_loads_and_gte();

  psx_test::load_model_gte(&cpu);

  // The members receive the address of this record, not of the table, and find the table base in
  // its second word.
  put_word(kOtRecord + 4, kOt);
  clear_tables();
}

void RendererTest::clear_tables() {
  for (u32 k = 0; k < kOtSlots; ++k) put_word(slot(k), kEmptySlot);
  for (u32 k = 0; k < 16; ++k) put_word(kWork + 4 * k, 0xEEEE0000u | k);
}

void RendererTest::put_prim(const Member &m, u32 k, const Prim &p) {
  const u32 r = kRecords + k * m.record_bytes();
  put_word(r, 0xC0DE0000u | 1u);
  // Has to follow the word store, which would overwrite it: byte +3 is the top byte of that
  // little-endian word.
  cpu.write_byte(r + 3, p.code);
  for (u32 c = 0; c < m.corners(); ++c) put_word(r + 4 + 4 * c, p.colour[c]);
  switch (m.kind) {
  case Kind::triangle:
    put_half(r + FNTRI_NORMAL, p.n[0]);
    for (u32 c = 0; c < 3; ++c) put_half(r + FNTRI_VERTEX(c), p.v[c]);
    break;
  case Kind::face_quad:
    put_half(r + FNQUAD_NORMAL, p.n[0]);
    for (u32 c = 0; c < 4; ++c) put_half(r + FNQUAD_VERTEX(c), p.v[c]);
    // No Prim field belongs in this half; the mark makes a member that used it as an index go
    // wrong visibly.
    put_half(r + 30, 0x7777u);
    break;
  case Kind::vertex_quad:
    for (u32 c = 0; c < 4; ++c) put_half(r + VNQUAD_NORMAL(c), p.n[c]), put_half(r + VNQUAD_VERTEX(c), p.v[c]);
    break;
  }
}

Expect RendererTest::expect(const Member &m, const Prim &p) {
  CPUState g = cpu;
  Expect e;
  const auto load = [&](u32 reg, u32 base, u16 i) {
    gte_write_data(&g, reg, word(base + 8u * i));
    gte_write_data(&g, reg + 1, word(base + 8u * i + 4));
  };
  for (u32 c = 0; c < 3; ++c) load(2 * c, kVerts, p.v[c]);
  gte_execute(&g, kRTPT);
  if (gte_read_ctrl(&g, kFLAG) & 0x80000000u) return e.stage = Expect::first_flag, e;
  gte_execute(&g, kNCLIP);
  e.nclip = gte_read_data(&g, kMAC0);
  if ((s32)e.nclip <= 0) return e.stage = Expect::back_face, e;
  // Saved before RTPS, which pushes the screen FIFO: position 1 would then sit in SXY0, and the
  // fourth position arrives in SXY2.
  for (u32 c = 0; c < 3; ++c) e.sxy[c] = gte_read_data(&g, kSXY0 + c);
  if (m.kind != Kind::triangle) {
    load(0, kVerts, p.v[3]);
    gte_execute(&g, kRTPS);
    if (gte_read_ctrl(&g, kFLAG) & 0x80000000u) return e.stage = Expect::second_flag, e;
    e.sxy[3] = gte_read_data(&g, kSXY2);
  }
  // AVSZ4 needs the depth that RTPS pushed for the fourth vertex, so it cannot run earlier.
  gte_execute(&g, m.kind == Kind::triangle ? kAVSZ3 : kAVSZ4);
  e.otz = gte_read_data(&g, kOTZ);
  for (u32 c = 0; c < m.corners(); ++c) {
    u32 colour = p.colour[c];
    if (c == 0 && m.rebuilds_code()) colour = (colour & 0xFFFFFFu) | (u32)(p.code | 0x10) << 24;
    if (m.light == Light::copied) {
      e.colour[c] = colour;
      continue;
    }
    // The GTE carries the top byte of RGBC through to RGB2, so the command byte survives the
    // lighting.
    gte_write_data(&g, kRGBC, colour);
    load(0, kNormals, m.kind == Kind::vertex_quad ? p.n[c] : p.n[0]);
    gte_execute(&g, m.light == Light::nccs ? kNCCS : kNCDS);
    e.colour[c] = gte_read_data(&g, kRGB2);
  }
  return e;
}

std::vector<u32> RendererTest::body(const Member &m, const Expect &e) {
  std::vector<u32> w;
  for (u32 c = 0; c < m.corners(); ++c) w.push_back(e.colour[c]), w.push_back(e.sxy[c]);
  return w;
}

} // namespace renderer_test
