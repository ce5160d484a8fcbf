// The flat, flat-textured and gouraud triangle renderers with the real
// helpers, transform, depth store and level chains on the GTE: one
// front-facing triangle split once gives four quarters in the slot of its
// average depth (twice: sixteen); one nearer than half the projection
// distance gives none.
#include "translated/game/model_plain/guest_game_model_plain.h"
#include "translated/game/subdivision/guest_game_subdivision.h"
#include "tests/translated/game/model_gte.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using psx_test::RunMode;

// RTPT puts three vertices through the perspective transform and AVSZ3 averages their depths;
// otz() issues both words itself to find the slot a renderer should pick.
constexpr u32 kRecords = 0x80100000u, kVerts = 0x80110000u, kNormals = 0x80120000u, kHeader = 0x80130000u;
constexpr u32 kOt = 0x80140000u, kPackets = 0x80180000u, kWork = 0x1F800000u;
constexpr u32 kRTPT = 0x0280030u, kAVSZ3 = 0x158002Du;

// One row per renderer. Every offset is in bytes from the start of a record, and the vertex and
// normal offsets point at 16-bit indices, not at coordinates.
struct Member {
  const char *name;
  u32 entry;
  bool packets_in_a2;
  u32 stride, code_at;
  std::array<u32, 3> vertex, normal; // normal 0: none
  u8 code;
  // Includes the list tag word: a flat triangle is tag, colour and three vertices, 5 words or 20
  // bytes; texturing adds three words (32) and gouraud shading two (28).
  u32 packet; // bytes per packet
  bool textured, shaded;
};
const Member kMembers[] = {
    {"flat lit", 0x80119F0Cu, false, 16, 3, {10, 12, 14}, {8, 8, 8}, 0x20, 20, false, false},
    {"flat lit cued", 0x8011A21Cu, false, 16, 3, {10, 12, 14}, {8, 8, 8}, 0x20, 20, false, false},
    {"flat unlit", 0x8011A52Cu, false, 16, 3, {10, 12, 14}, {0, 0, 0}, 0x20, 20, false, false},
    {"flat unlit packets", 0x8011A71Cu, true, 16, 3, {8, 10, 12}, {0, 0, 0}, 0x20, 20, false, false},
    {"flat textured lit", 0x8011A90Cu, false, 24, 3, {18, 20, 22}, {16, 16, 16}, 0x24, 32, true, false},
    {"flat textured lit cued", 0x8011AC9Cu, false, 24, 3, {18, 20, 22}, {16, 16, 16}, 0x24, 32, true, false},
    {"flat textured unlit", 0x8011AFCCu, false, 24, 3, {18, 20, 22}, {0, 0, 0}, 0x24, 32, true, false},
    {"flat textured unlit packets", 0x8011B27Cu, true, 28, 3, {20, 22, 24}, {0, 0, 0}, 0x24, 32, true, false},
    {"gouraud lit", 0x8011B52Cu, false, 20, 3, {10, 14, 18}, {8, 12, 16}, 0x30, 28, false, true},
    {"gouraud lit cued", 0x8011B76Cu, false, 20, 3, {10, 14, 18}, {8, 12, 16}, 0x30, 28, false, true},
};

class SubdivTriChain : public psx_test::GuestHarness {
 protected:
  // The guest words of [lo, hi) from a listing linked at `first`: the
  // helpers lie between the renderers, so each listing gives only its own.
  void load_range(const std::filesystem::path &file, u32 first, u32 lo, u32 hi) {
    // `first` is the address of the listing's word 0, so the slice for 0x8011A21C in a listing
    // linked at 0x80119F0C starts at word 0x310 / 4 = 196. The size check must precede the slice,
    // or the iterators could run past the end; when it fails, only this load is left and SetUp
    // goes on.
    const std::vector<u32> &w = psx_test::listing_words(file, first);
    ASSERT_LE((hi - first) / 4, w.size()) << file;
    load_listing(lo, std::vector<u32>(w.begin() + (lo - first) / 4, w.begin() + (hi - first) / 4));
  }
  void SetUp() override {
    GuestHarness::SetUp();
    const auto here = psx_test::source_dir(__FILE__), subdivision = here / ".." / "subdivision";
    load_listing(subdivision / "triangle_subdivision.s", 0x8010CBACu);
    load_listing(subdivision / "subdivision_flat_chain.s", 0x8010DB4Cu);
    load_listing(subdivision / "subdivision_textured_chain.s", 0x8010DEC4u);
    load_listing(subdivision / "subdivision_gouraud_chains.s", 0x8010E2C4u);
    load_listing(here / ".." / "math" / "game_gte_colour.s", 0x8010BDCCu);
    // The slices interleave: the lit flat listing stops at 0x8011A140 and resumes at 0x8011A21C,
    // and the helper at 0x8011A14C to 0x8011A214 fills the gap.
    const struct {
      const char *file;
      u32 first, lo, hi;
    } ranges[] = {
        {"flat_triangles_lit.s", 0x80119F0Cu, 0x80119F0Cu, 0x8011A140u},
        {"flat_triangles_lit.s", 0x80119F0Cu, 0x8011A21Cu, 0x8011A450u},
        {"flat_triangles_unlit.s", 0x8011A52Cu, 0x8011A52Cu, 0x8011A900u},
        {"flat_textured_triangles_lit.s", 0x8011A90Cu, 0x8011A90Cu, 0x8011AC30u},
        {"flat_textured_triangles_lit.s", 0x8011A90Cu, 0x8011AC9Cu, 0x8011AFC8u},
        {"flat_textured_triangles_unlit.s", 0x8011AFCCu, 0x8011AFCCu, 0x8011B524u},
        {"gouraud_triangles_lit.s", 0x8011B52Cu, 0x8011B52Cu, 0x8011B9ACu},
        {"subdiv_gte_helpers.s", 0x8011A14Cu, 0x8011A14Cu, 0x8011A214u},
        {"subdiv_gte_helpers.s", 0x8011A14Cu, 0x8011A45Cu, 0x8011A524u},
        {"subdiv_gte_helpers.s", 0x8011A14Cu, 0x8011AC3Cu, 0x8011AC94u},
        {"subdiv_gte_helpers.s", 0x8011A14Cu, 0x8011B9ACu, 0x8011BAACu},
    };
    for (const auto &r : ranges) load_range(here / r.file, r.first, r.lo, r.hi);
    psx_test::load_model_gte(&cpu);
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    // otz() minus this, shifted right by 2, is the entry number the tests expect, so the slot
    // formulas below must change along with it.
    put_word(kHeader + PLAIN_OT_OFFSET, 0x40);
    // One split is the default. The first test overrides it for each level, while the two-sided
    // test counts on it for its four pieces.
    put_word(kWork + SUBDIV_LEVEL_COUNT, 1);
    put_word(kWork + SUBDIV_SCREEN_WIDTH, 320);
    put_word(kWork + SUBDIV_SCREEN_HEIGHT, 240);
    for (u16 n = 0; n < 3; ++n) psx_test::put_model_entry(&cpu, kNormals, n, (s16)(300 * n), (s16)(-200 * n), 4000);
  }
  // Corner c lies at depth z0 + 100 * c. Taken in the order 0, 1, 2 the corners give a signed area
  // term of +7800, which makes the face a front one; swapping two of them gives -7800.
  void put_triangle(s16 z0) {
    const s32 corner[3][2] = {{-40, -30}, {50, -20}, {-10, 60}};
    for (u16 c = 0; c < 3; ++c)
      psx_test::put_screen_vertex(&cpu, kVerts, c, corner[c][0], corner[c][1], (s16)(z0 + 100 * c));
  }
  // One record: the kind's code, vertices and normals 0-2, every other
  // byte its own (texture words, CLUT, page, colour).
  void put_record(const Member &m, u8 flags = 0x01) {
    // The byte at offset o + b becomes 0x10 * (b + 1) + o, so a textured record holds 0x4434 at +6
    // (CLUT) and 0x4838 at +10 (page). The fill comes first because the flags, code and indices
    // are written over it.
    for (u32 o = 0; o < m.stride; o += 4) put_word(kRecords + o, 0x40302010u + 0x01010101u * o);
    cpu.write_byte(kRecords + 2, flags);
    cpu.write_byte(kRecords + m.code_at, m.code);
    for (u32 k = 0; k < 3; ++k) {
      // An offset of 0 must be skipped, or the index would land on the record's first two bytes.
      // Where all three offsets are equal the last write stays, so the flat lit kinds use normal
      // 2.
      if (m.normal[k]) put_half(kRecords + m.normal[k], (u16)k);
      put_half(kRecords + m.vertex[k], (u16)k);
    }
  }
  u32 otz() {
    // The commands run on a copy, so the registers the renderer starts from stay as they were.
    // Data registers 0 to 5 take the three vertices in pairs, and register 7 is OTZ.
    CPUState g = cpu;
    for (u32 c = 0; c < 3; ++c) psx_test::gte_load_model_entry(&g, 2 * c, kVerts, (u16)c);
    gte_execute(&g, kRTPT);
    gte_execute(&g, kAVSZ3);
    return gte_read_data(&g, 7);
  }
  u32 run(const Member &m) {
    // Both layouts pass a count of 1 and a shift of 2, but the count moves: it is the fourth
    // register argument when the packets are in a2, otherwise the first stacked one.
    return m.packets_in_a2 ? call(m.entry, {kRecords, kVerts, kPackets, 1}, {2, kHeader, kWork})
                           : call(m.entry, {kRecords, kVerts, kNormals, kPackets}, {1, 2, kHeader, kWork});
  }
};

// Level 1 splits once into quarters, level 2 each quarter again: a face on
// the screen and past half the projection distance loses no piece.
TEST_F(SubdivTriChain, AFrontFaceSplitToItsLevelGivesAllItsPiecesInItsSlot) {
  for (const u32 level : {1u, 2u}) {
    for (const Member &m : kMembers) {
      SCOPED_TRACE(std::string(m.name) + " level " + std::to_string(level));
      const u32 pieces = level == 1 ? 4 : 16;
      put_word(kWork + SUBDIV_LEVEL_COUNT, level);
      put_record(m);
      put_triangle(1200);
      // 0x00FFFFFF ends a GPU list, so each entry starts as an empty list of its own and a walk
      // from the slot meets only what was linked there.
      for (u32 e = 0; e < 0x400; ++e) put_word(kOt + 4 * e, 0x00FFFFFFu);
      // The shift drops the low two bits before scaling to 4-byte entries: 10 above the offset
      // gives entry 2, byte 8.
      const u32 slot = kOt + ((otz() - 0x40) >> 2) * 4;
      in_all_modes([&](RunMode mode) {
        const char *name = psx_test::run_mode_name(mode);
        // The return value is the first free byte after the packets, for example 16 * 28 = 448
        // bytes on for gouraud at level 2.
        EXPECT_EQ(run(m), kPackets + pieces * m.packet) << name;
        EXPECT_EQ(word(kWork + SUBDIV_OT_ENTRY), slot) << name;
        const psx_test::OtWalk walk = psx_test::ot_walk(slot);
        EXPECT_TRUE(walk.ended) << name << walk.error;
        const auto packets = psx_test::gpu_decode_ot(walk);
        // A failed ASSERT here leaves only the lambda, so the other run modes are still checked.
        ASSERT_EQ(packets.size(), pieces) << name;
        for (const psx_test::GpuPacket &g : packets) {
          EXPECT_EQ(g.op, m.code) << name;
          EXPECT_EQ(g.shaded, m.shaded) << name;
          EXPECT_EQ(g.textured, m.textured) << name;
          EXPECT_EQ(g.vertices.size(), 3u) << name;
          ASSERT_FALSE(g.words.empty()) << name;
          EXPECT_EQ(g.words[0] >> 24, m.code) << name << ": the first colour word carries the command";
          if (m.textured) {
            // The seven words are the colour, then a vertex and a texture word for each corner.
            // The first texture word carries the CLUT in its high half and the second the page.
            ASSERT_EQ(g.words.size(), 7u) << name;
            EXPECT_EQ(g.words[2] >> 16, half(kRecords + 6)) << name << ": CLUT";
            EXPECT_EQ(g.words[4] >> 16, half(kRecords + 10)) << name << ": page";
          }
        }
      });
    }
  }
}

TEST_F(SubdivTriChain, AFaceNearerThanHalfTheProjectionDistanceGivesNone) {
  for (const Member &m : kMembers) {
    SCOPED_TRACE(m.name);
    put_record(m);
    put_triangle(200); // depths 200-400, below H / 2 = 500
    for (u32 e = 0; e < 0x400; ++e) put_word(kOt + 4 * e, 0x00FFFFFFu);
    in_all_modes([&](RunMode mode) {
      const char *name = psx_test::run_mode_name(mode);
      // An unmoved pointer shows that no packet was kept; the scan below also shows that nothing
      // was linked into any of the 0x400 entries.
      EXPECT_EQ(run(m), kPackets) << name;
      for (u32 e = 0; e < 0x400; ++e) ASSERT_EQ(word(kOt + 4 * e), 0x00FFFFFFu) << name << " entry " << e;
    });
  }
}

// A flat-textured record turned away from the camera (vertices 0, 2, 1):
// with bit 1 of its flag byte it is transformed without the facing test,
// lit by the math library in the lit members and drawn; without, it is not.
TEST_F(SubdivTriChain, ATwoSidedBackFaceIsDrawnAndAOneSidedOneIsNot) {
  for (const Member &m : kMembers) {
    if (!m.textured) continue;
    for (const u8 flags : {0x02, 0x01}) {
      SCOPED_TRACE(std::string(m.name) + (flags == 0x02 ? " two-sided" : " one-sided"));
      put_record(m, flags);
      // The swap must follow put_record, which writes the indices 0, 1, 2. It reverses the winding
      // but leaves the corners alone, so otz() still gives the right depth from the unswapped
      // order.
      put_half(kRecords + m.vertex[1], 2);
      put_half(kRecords + m.vertex[2], 1);
      put_triangle(1200);
      for (u32 e = 0; e < 0x400; ++e) put_word(kOt + 4 * e, 0x00FFFFFFu);
      const u32 slot = kOt + ((otz() - 0x40) >> 2) * 4;
      in_all_modes([&](RunMode mode) {
        const char *name = psx_test::run_mode_name(mode);
        const u32 drawn = flags == 0x02 ? 4 : 0;
        EXPECT_EQ(run(m), kPackets + drawn * m.packet) << name;
        // Leaves only this run mode's check: a one-sided back face has no packets to decode.
        if (!drawn) return;
        const auto packets = psx_test::gpu_decode_ot(psx_test::ot_walk(slot));
        ASSERT_EQ(packets.size(), 4u) << name;
        for (const psx_test::GpuPacket &g : packets) EXPECT_EQ(g.op, m.code) << name;
      });
    }
  }
}

} // namespace
