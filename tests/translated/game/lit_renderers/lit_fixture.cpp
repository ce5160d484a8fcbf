/*
 * Builds the guest machine the lit renderer tests run on and works out independently what each
 * renderer should produce. The row table ties a renderer's address to its record writer, packet
 * layout and subdivision arguments, and the rest of the code is driven by it. A test makes a
 * polygon, writes it as a record, takes the expected points, depth and colours from the GTE, then
 * runs the guest routine and compares packets, ordering table and recorded subdivision calls. The
 * expected values depend on the vertices, normals and GTE registers at that moment, so those must
 * be in place before they are computed.
 */
#include "tests/translated/game/lit_renderers/lit_fixture.h"
#include "tests/translated/game/model_gte.h"

#include <algorithm>

namespace lit_test {

namespace {
constexpr u32 kRTPT = 0x0280030u, kRTPS = 0x0180001u, kNCCS = 0x108041Bu, kNCCT = 0x118043Fu;
// Data register numbers. Screen points, depths and colours are queues whose newest entry is the
// last register, so a single-vertex command leaves its result in kSXY2 or kRGB2 and moves the
// older ones down.
constexpr u32 kSXY0 = 12, kSXY2 = 14, kSZ0 = 16, kRGBC = 6, kRGB0 = 20, kRGB2 = 22;

void record_head(CPUState &h, u32 at, const Poly &p) {
  h.write_word(at, 0xC0DE0000u | 1u);
  h.write_byte(at + PRIM_BLOCK_CODE, p.code);
}

// A flat record takes one colour and one normal, so only index 0 of each is written and the
// polygon's other entries have no effect.
void put_flat_triangle(CPUState &h, u32 at, const Poly &p) {
  record_head(h, at, p);
  h.write_word(at + LFT_COLOUR, p.colour[0]);
  h.write_half(at + LFT_NORMAL, p.n[0]);
  for (u32 c = 0; c < 3; ++c) h.write_half(at + LFT_VERTEX(c), p.v[c]);
}
void put_gouraud_triangle(CPUState &h, u32 at, const Poly &p) {
  record_head(h, at, p);
  h.write_word(at + LGT_COLOUR, p.colour[0]);
  for (u32 c = 0; c < 3; ++c) h.write_half(at + LGT_NORMAL(c), p.n[c]), h.write_half(at + LGT_VERTEX(c), p.v[c]);
}
void put_flat_quad(CPUState &h, u32 at, const Poly &p) {
  record_head(h, at, p);
  h.write_word(at + LFQ_COLOUR, p.colour[0]);
  h.write_half(at + LFQ_NORMAL, p.n[0]);
  for (u32 c = 0; c < 4; ++c) h.write_half(at + LFQ_VERTEX(c), p.v[c]);
  h.write_half(at + 18, 0x7777u);
}
void put_gouraud_quad(CPUState &h, u32 at, const Poly &p) {
  record_head(h, at, p);
  h.write_word(at + LGQ_COLOUR, p.colour[0]);
  for (u32 c = 0; c < 4; ++c) h.write_half(at + LGQ_NORMAL(c), p.n[c]), h.write_half(at + LGQ_VERTEX(c), p.v[c]);
}
void put_flat_textured_triangle(CPUState &h, u32 at, const Poly &p) {
  record_head(h, at, p);
  for (u32 c = 0; c < 3; ++c) h.write_word(at + LTT_TEXTURE(c), p.texture[c]), h.write_half(at + LTT_VERTEX(c), p.v[c]);
  h.write_half(at + LTT_NORMAL, p.n[0]);
}
void put_gouraud_textured_triangle(CPUState &h, u32 at, const Poly &p) {
  record_head(h, at, p);
  for (u32 c = 0; c < 3; ++c) {
    h.write_word(at + LGTT_TEXTURE(c), p.texture[c]);
    h.write_half(at + LGTT_NORMAL(c), p.n[c]), h.write_half(at + LGTT_VERTEX(c), p.v[c]);
  }
}
void put_flat_textured_quad(CPUState &h, u32 at, const Poly &p) {
  record_head(h, at, p);
  for (u32 c = 0; c < 4; ++c) h.write_word(at + LTQ_TEXTURE(c), p.texture[c]), h.write_half(at + LTQ_VERTEX(c), p.v[c]);
  h.write_half(at + LTQ_NORMAL, p.n[0]);
  h.write_half(at + 30, 0x7777u);
}
void put_gouraud_textured_quad(CPUState &h, u32 at, const Poly &p) {
  record_head(h, at, p);
  for (u32 c = 0; c < 4; ++c) {
    h.write_word(at + LGTQ_TEXTURE(c), p.texture[c]);
    h.write_half(at + LGTQ_NORMAL(c), p.n[c]), h.write_half(at + LGTQ_VERTEX(c), p.v[c]);
  }
}
} // namespace

// Built once and never changed, so the subdivision stubs can keep pointers to its rows for as long
// as they live.
const std::vector<Row> &rows() {
  static const std::vector<Row> k = {
      {"row 0 flat triangles", 0, 0x800EA6D4u, 3, 1, 4, LFT_BYTES, FTP_BYTES, FTP_LENGTH, 0x20808080u, 0x20, 0x22,
       0x8010CBACu, 0x800EA9D8u, 1, 9, {{Arg::packet_word, FTP_COLOUR}, {Arg::packet}, {Arg::entry}, {Arg::scratch}}, put_flat_triangle},
      {"row 1 gouraud triangles", 1, 0x800E9E44u, 3, 3, 8, LGT_BYTES, GTP_BYTES, GTP_LENGTH, 0x30808080u, 0x30, 0x32,
       0x8010CF5Cu, 0x800EA184u, 1, 9,
       {{Arg::packet_word, GTP_COLOUR(0)}, {Arg::packet_word, GTP_COLOUR(1)}, {Arg::packet_word, GTP_COLOUR(2)},
        {Arg::packet}, {Arg::entry}, {Arg::scratch}}, put_gouraud_triangle},
      {"row 4 flat quads", 4, 0x800EAA68u, 4, 1, 4, LFQ_BYTES, FQP_BYTES, FQP_LENGTH, 0x28808080u, 0x28, 0x2A,
       0x8010D2CCu, 0x800EAE18u, 1, 10, {{Arg::packet_word, FQP_COLOUR}, {Arg::packet}, {Arg::entry}, {Arg::scratch}}, put_flat_quad},
      {"row 5 gouraud quads", 5, 0x800EA21Cu, 4, 4, 8, LGQ_BYTES, GQP_BYTES, GQP_LENGTH, 0x38808080u, 0x38, 0x3A,
       0x8010D71Cu, 0x800EA63Cu, 1, 10,
       {{Arg::packet_word, GQP_COLOUR(0)}, {Arg::packet_word, GQP_COLOUR(1)}, {Arg::packet_word, GQP_COLOUR(2)},
        {Arg::packet_word, GQP_COLOUR(3)}, {Arg::packet}, {Arg::entry}, {Arg::scratch}}, put_gouraud_quad},
      // The textured rows run their translucent loops here (the fixture's object 3).
      {"row 2 flat textured triangles", 2, 0x800E7D30u, 3, 1, 8, LTT_BYTES, TTP_BYTES, TTP_LENGTH, 0x24808080u, 0x24, 0x26,
       0x8010CDACu, 0x800E8314u, 1, -1,
       {{Arg::packet_word, TTP_TEXTURE(0)}, {Arg::packet_word, TTP_TEXTURE(1)}, {Arg::packet_word, TTP_TEXTURE(2)},
        {Arg::packet_word, TTP_COLOUR}, {Arg::packet}, {Arg::entry}, {Arg::scratch}}, put_flat_textured_triangle, true},
      {"row 3 gouraud textured triangles", 3, 0x800E8E78u, 3, 3, 12, LGTT_BYTES, GTTP_BYTES, GTTP_LENGTH, 0x34808080u, 0x34,
       0x36, 0x8010D0ECu, 0x800E94DCu, 1, -1,
       {{Arg::packet_word, GTTP_TEXTURE(0)}, {Arg::packet_word, GTTP_TEXTURE(1)}, {Arg::packet_word, GTTP_TEXTURE(2)},
        {Arg::packet_word, GTTP_COLOUR(0)}, {Arg::packet_word, GTTP_COLOUR(1)}, {Arg::packet_word, GTTP_COLOUR(2)},
        {Arg::packet}, {Arg::entry}, {Arg::scratch}}, put_gouraud_textured_triangle, true},
      {"row 6 flat textured quads", 6, 0x800E83A8u, 4, 1, 8, LTQ_BYTES, TQP_BYTES, TQP_LENGTH, 0x2C808080u, 0x2C, 0x2E,
       0x8010D51Cu, 0x800E8DECu, 1, 10,
       {{Arg::packet_word, TQP_TEXTURE(0)}, {Arg::packet_word, TQP_TEXTURE(1)}, {Arg::packet_word, TQP_TEXTURE(2)},
        {Arg::packet_word, TQP_TEXTURE(3)}, {Arg::packet_word, TQP_COLOUR}, {Arg::packet}, {Arg::entry}, {Arg::scratch}},
       put_flat_textured_quad, true},
      {"row 7 gouraud textured quads", 7, 0x800E9570u, 4, 4, 12, LGTQ_BYTES, GTQP_BYTES, GTQP_LENGTH, 0x3C808080u, 0x3C,
       0x3E, 0x8010D8FCu, 0x800E9DB0u, 1, 10,
       {{Arg::packet_word, GTQP_TEXTURE(0)}, {Arg::packet_word, GTQP_TEXTURE(1)}, {Arg::packet_word, GTQP_TEXTURE(2)},
        {Arg::packet_word, GTQP_TEXTURE(3)}, {Arg::packet_word, GTQP_COLOUR(0)}, {Arg::packet_word, GTQP_COLOUR(1)},
        {Arg::packet_word, GTQP_COLOUR(2)}, {Arg::packet_word, GTQP_COLOUR(3)}, {Arg::packet}, {Arg::entry}, {Arg::scratch}},
       put_gouraud_textured_quad, true},
  };
  return k;
}

// Object 3 selects the lit loop that has the translucency rule, and 0 the textured rows' other
// loop. Row 6 also runs object 1, because its unlit loop covers objects 1 and 2.
std::vector<s32> copies(const Row &r) {
  if (!r.textured) return {3};
  if (r.row == 6) return {3, 0, 1};
  return {3, 0};
}

void LitRendererTest::SetUp() {
  GuestHarness::SetUp();
  // In address order: a listing's words pad to a 16-byte line, which the
  // next routine's listing overwrites.
  load_listing(PSX_LISTING("flat_lit_textured_triangles.s"), 0x800E7D30u);
  load_listing(PSX_LISTING("flat_lit_textured_quads.s"), 0x800E83A8u);
  load_listing(PSX_LISTING("gouraud_lit_textured_triangles.s"), 0x800E8E78u);
  load_listing(PSX_LISTING("gouraud_lit_textured_quads.s"), 0x800E9570u);
  load_listing(PSX_LISTING("gouraud_lit_triangles.s"), 0x800E9E44u);
  load_listing(PSX_LISTING("gouraud_lit_quads.s"), 0x800EA21Cu);
  load_listing(PSX_LISTING("flat_lit_triangles.s"), 0x800EA6D4u);
  load_listing(PSX_LISTING("flat_lit_quads.s"), 0x800EAA68u);
  psx_test::load_model_gte(&cpu);
  // Control register 26 is H, the projection distance. poly() scales its corners by the same kH,
  // so a test that changes H must place its vertices itself.
  gte_write_ctrl(&cpu, 26, kH);
  cpu.gpr[28] = guest_game_gp;
  put_word(kOtHeader + OT_HEADER_BASE, kOt);
  put_word(guest_cull_x_limit, kCullX);
  put_word(guest_cull_y_limit, kCullY);
  put_word(guest_subdivide_depth, kPlainSubdivide);
  put_word(guest_subdivide_param, kSubdivideParam);
  put_word(guest_translucent_depth, kPlainTranslucent);
  put_word(guest_ot_shift, kShift);
  // These values come after the listings and pointers so that each test starts from state 0,
  // object 3, with a fresh table and with stubs that return the packet address unchanged.
  set_game(0, 3);
  reset_tables();
  stub_subdivision();
  record_loads_and_gte();
}

void LitRendererTest::vertex(u16 i, s16 x, s16 y, s16 z) { psx_test::put_model_entry(&cpu, kVerts, i, x, y, z); }
void LitRendererTest::normal(u16 i, s16 x, s16 y, s16 z) { psx_test::put_model_entry(&cpu, kNormals, i, x, y, z); }

// Undoes the perspective division: screen x 40 at z 4000 is stored as 40 * 4000 / 1000 = 160,
// which projects back to 40. The division truncates, so at z 3999 it stores 159 and the point may
// land a pixel off; compare with expect() rather than with the corner. Four vertices are written
// even for a triangle, and polygon k owns indices 4k to 4k + 3, so polygons don't share entries.
Poly LitRendererTest::poly(const Row &r, u32 k, const std::array<std::array<s32, 2>, 4> &corner, s16 z) {
  Poly p;
  for (u32 c = 0; c < 4; ++c) {
    p.v[c] = (u16)(4 * k + c);
    p.n[c] = (u16)(4 * k + c);
    // kH is unsigned, so without the cast a negative corner would be divided as a huge positive
    // number.
    vertex(p.v[c], (s16)(corner[c][0] * z / (s32)kH), (s16)(corner[c][1] * z / (s32)kH), z);
    normal(p.n[c], (s16)(300 * c + 100 * k), (s16)(-200 * (s32)k), (s16)(4000 - 600 * c - 250 * k));
    // The top byte 0x47 is no row's code, so a renderer that let the record colour's top byte
    // through into the first colour word would be noticed.
    p.colour[c] = 0x00405060u + 0x0B0907u * k + 0x120508u * c + 0x47000000u;
    p.texture[c] = 0x7C301020u + 0x01020304u * k + 0x10204080u * c;
  }
  p.code = (u8)r.code;
  return p;
}

Poly LitRendererTest::square(const Row &r, u32 k, s16 z, s32 dx, s32 dy, s32 w) {
  return poly(r, k, {{{dx, dy}, {dx + w, dy}, {dx, dy + w}, {dx + w, dy + w}}}, z);
}

void LitRendererTest::reset_tables() {
  // Each entry links to the one below it and entry 0 holds the end marker 0xFFFFFF. Links keep
  // only the low 24 address bits.
  for (u32 k = 0; k < kOtEntries; ++k) put_word(entry_address(k), k == 0 ? 0xFFFFFFu : entry_address(k - 1) & 0xFFFFFFu);
  for (u32 k = 0; k < 4; ++k) put_word(guest_subdivision_scratch + 4 * k, 0xEEEE0000u | k);
  // The marks carry their word index, so a test can tell an untouched packet word from one copied
  // from elsewhere.
  for (u32 k = 0; k < 64; ++k) put_word(kPrims + 4 * k, 0xDDDD0000u | k);
}

// The walk starts at the highest entry, the farthest depth, and goes down to entry 0, so far
// packets come out before near ones.
std::vector<psx_test::GpuPacket> LitRendererTest::drawn() {
  const psx_test::OtWalk w = psx_test::ot_walk(entry_address(kOtEntries - 1));
  EXPECT_TRUE(w.ended) << w.error;
  return psx_test::gpu_decode_ot(w);
}

std::vector<u32> LitRendererTest::slot_list(u32 slot) {
  std::vector<u32> out;
  // The slot's own packets end where the chain reaches the next lower entry. Slot 0 has none below
  // it and ends at the 0xFFFFFF marker. The chain must be intact, since nothing else stops the
  // loop.
  for (u32 a = word(entry_address(slot)) & 0xFFFFFFu; a != (entry_address(slot ? slot - 1 : 0) & 0xFFFFFFu) && a != 0xFFFFFFu;
       a = word(0x80000000u | a) & 0xFFFFFFu)
    out.push_back(0x80000000u | a);
  return out;
}

// Replaces the stubs at the eight entries and forgets earlier calls, so it can be called again
// within a test to change the advance.
void LitRendererTest::stub_subdivision(u32 advance) {
  advance_ = advance;
  calls_.clear();
  for (u32 entry : kSubdivisionEntries) {
    const Row *row = nullptr;
    for (const Row &r : rows())
      if (r.entry == entry) row = &r;
    // An entry of a row not in the table records its stack words up to +56.
    const u32 stack_words = row ? (u32)row->args.size() - (row->corners == 3 ? 1u : 0u) : 11u;
    stub(entry, 0, psx_test::kCallerSaved, [this, row, stack_words](CPUState &c, const psx_test::StubCall &s) {
      SubdivCall k;
      for (u32 i = 0; i < 4; ++i) k.a[i] = s.gpr[4 + i];
      // The first 16 bytes at sp are the home slots of a0 to a3, so stack arguments begin at +16.
      for (u32 i = 0; i < stack_words; ++i) k.stack.push_back(c.read_word(s.gpr[29] + 16 + 4 * i));
      k.t1 = s.gpr[9];
      k.t2 = s.gpr[10];
      k.ra = s.gpr[31];
      k.level = c.read_word(guest_subdivision_scratch + SUBDIV_SCRATCH_LEVEL);
      if (row) {
        const u32 packet = arg(*row, k, Arg::packet);
        // The words are copied now because with an advance of 0 the loop builds its next polygon
        // over the same packet.
        for (u32 i = 0; i < row->packet_bytes / 4; ++i) k.packet.push_back(c.read_word(packet + 4 * i));
        // The renderer takes v0 as the address of its next packet.
        c.gpr[2] = packet + advance_;
      }
      calls_.push_back(k);
    });
  }
}

// Returns the first argument of that kind, which is enough for the packet, entry and scratch
// words, as a row has one of each. For packet_word it would give only the first of several.
u32 LitRendererTest::arg(const Row &r, const SubdivCall &c, Arg what) {
  for (size_t i = 0; i < r.args.size(); ++i)
    if (r.args[i].what == what) return r.corners == 3 ? (i == 0 ? c.a[3] : c.stack[i - 1]) : c.stack[i];
  ADD_FAILURE() << "no such argument";
  return 0;
}

LitRendererTest::Expect LitRendererTest::expect(const Row &r, const Poly &p) {
  // The commands run on a copy, so the GTE registers the renderer starts with are not disturbed.
  CPUState g = cpu;
  Expect e;
  e.texture = p.texture;
  for (u32 c = 0; c < 3; ++c) psx_test::gte_load_model_entry(&g, 2 * c, kVerts, p.v[c]);
  gte_execute(&g, kRTPT);
  for (u32 c = 0; c < 3; ++c) e.sxy[c] = gte_read_data(&g, kSXY0 + c);
  // After the three-vertex command the depths are in SZ1 to SZ3 and SZ0 is a leftover, so a
  // triangle starts at 1. A quad's fourth projection moves the queue down one, which puts its four
  // depths in SZ0 to SZ3.
  u32 first = 1;
  if (r.corners == 4) {
    psx_test::gte_load_model_entry(&g, 0, kVerts, p.v[3]);
    gte_execute(&g, kRTPS);
    e.sxy[3] = gte_read_data(&g, kSXY2);
    first = 0;
  }
  for (u32 k = first; k < 4; ++k) e.depth = std::max(e.depth, gte_read_data(&g, kSZ0 + k) & 0xFFFFu);
  // The depth value is a quarter of the largest SZ: corners at 3000, 3000, 3000 and 4000 give
  // 1000.
  e.depth >>= 2;
  gte_write_data(&g, kRGBC, r.textured ? r.preset : p.colour[0]);
  if (r.normals == 1) {
    psx_test::gte_load_model_entry(&g, 0, kNormals, p.n[0]);
    gte_execute(&g, kNCCS);
    e.colour[0] = gte_read_data(&g, kRGB2);
    return e;
  }
  for (u32 c = 0; c < 3; ++c) psx_test::gte_load_model_entry(&g, 2 * c, kNormals, p.n[c]);
  gte_execute(&g, kNCCT);
  // Read before the fourth normal is lit, since that command pushes a new colour and shifts these
  // down.
  for (u32 c = 0; c < 3; ++c) e.colour[c] = gte_read_data(&g, kRGB0 + c);
  if (r.corners == 4) {
    psx_test::gte_load_model_entry(&g, 0, kNormals, p.n[3]);
    gte_execute(&g, kNCCS);
    e.colour[3] = gte_read_data(&g, kRGB2);
  }
  return e;
}

std::vector<u32> LitRendererTest::body(const Row &r, const Expect &e, u32 code) {
  std::vector<u32> w;
  for (u32 c = 0; c < r.corners; ++c) {
    // Only the first colour word carries the code. A flat row has no further colours, so a flat
    // textured quad gives 1 + 4 * 2 = 9 words and a gouraud textured one 4 * 3 = 12.
    if (c == 0) w.push_back((e.colour[0] & 0xFFFFFFu) | code << 24);
    else if (r.normals > 1) w.push_back(e.colour[c]);
    w.push_back(e.sxy[c]);
    if (r.textured) w.push_back(e.texture[c]);
  }
  return w;
}

std::vector<u32> LitRendererTest::packet_body(const Row &r, u32 at) {
  // Starts at word 1 because the tag holds the list link, which depends on what was in the slot
  // before.
  std::vector<u32> w;
  for (u32 k = 1; k < r.packet_bytes / 4; ++k) w.push_back(word(at + 4 * k));
  return w;
}

} // namespace lit_test
