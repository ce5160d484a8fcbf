// The gouraud triangle renderers: drops, depth slots, links, the three
// colours, lighting and the early fetch, over all four members.
#include "core/gte/gte.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/model_plain/guest_game_model_plain.h"
#include "tests/translated/game/model_gte.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using psx_test::RunMode;

enum class Light { none, ncct, ncdt };
// One row per renderer. `own` selects the argument order and record layout, `light` the lighting
// command; the two unlit members differ only in `own`.
struct Member {
  const char *name;
  u32 address;
  bool own; // the first unlit member: four-register form, a colour per corner in its record
  Light light;
};
// The tests loop over these rows, and two of them pick rows by index, so the order matters: the
// depth-cue test needs NCDT to stay in row 3.
constexpr Member kMembers[] = {{"own colours", 0x8011789Cu, true, Light::none},
                               {"record colour", 0x801179E4u, false, Light::none},
                               {"NCCT", 0x80117B24u, false, Light::ncct},
                               {"NCDT", 0x80117CB4u, false, Light::ncdt}};

// The lists start 0x80000 bytes apart, room for 65536 eight-byte entries, so the index 0xFFFF in
// one does not reach into the other.
constexpr u32 kVerts = 0x80010000u, kNormals = 0x80090000u, kOt = 0x80100000u, kRecords = 0x80180000u;
constexpr u32 kPrims = 0x80190000u, kHeader = 0x801B0000u, kWork = 0x1F800000u;
constexpr u32 kRTPT = 0x0280030u, kNCLIP = 0x1400006u, kAVSZ3 = 0x158002Du, kNCCT = 0x118043Fu, kNCDT = 0x0F80416u;
// All four members write this one size, a tag and six words, so unlike records the packets need no
// size per member.
constexpr u32 kPacket = PLAIN_GOURAUD_TRI_PACKET;

// The command byte is the top byte of colour 0, so there is no separate field for it. Members with
// a single record colour ignore the other two colours, and the own-colour member ignores `n`.
struct Tri {
  std::array<u16, 3> v{};
  std::array<u16, 3> n{};
  std::array<u32, 3> colour{0x30405060u, 0x12708090u, 0x34A0B0C0u};
};
using Words = std::array<u32, 6>; // the packet after its tag

// Each test writes vertices and records, computes the expected words with expect(), then calls the
// member through run() and compares packets, links or recorded loads.
class GouraudTriangles : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // The listing is loaded at the first member's address; the other three entry points lie
    // further on in it.
    load_listing(PSX_LISTING("gouraud_triangles.s"), 0x8011789Cu);
    record_loads_and_gte();
    psx_test::load_model_gte(&cpu);
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    put_word(kHeader + PLAIN_OT_OFFSET, 0);
    // Every slot starts as an empty list, 0x00FFFFFF being the end mark.
    for (u32 k = 0; k < 1024; ++k) put_word(kOt + 4 * k, 0x00FFFFFFu);
    // Distinct normals, each tilted another way so that every corner lights differently.
    for (u16 i = 0; i < 6; ++i)
      psx_test::put_model_entry(&cpu, kNormals, i, (s16)(700 * i - 1500), (s16)(300 * i), (s16)(1200 + 500 * i));
  }

  // A vertex that projects to (sx, sy) at depth z (identity rotation, H 1000).
  void screen_vertex(u16 i, s32 sx, s32 sy, s16 z) {
    // Undoes the projection sx = x * 1000 / z: for sx -40 at depth 1200 the model x is -48, which
    // projects back to -40. The division truncates, so at very small depths such as 1 the x and y
    // collapse to 0.
    psx_test::put_model_entry(&cpu, kVerts, i, (s16)(sx * z / 1000), (s16)(sy * z / 1000), z);
  }
  // The record stride. put_tri and the load tests must both use it, because the two record layouts
  // differ in length.
  static u32 record_bytes(const Member &m) { return m.own ? GOURTRI_BYTES : GOURTRI_N_BYTES; }
  void put_tri(const Member &m, u32 k, const Tri &t) {
    const u32 r = kRecords + k * record_bytes(m);
    // A filler in the record's first word; the load lists below show that no member reads it.
    put_word(r, 0xC0DE0000u | k);
    if (m.own) {
      for (u32 c = 0; c < 3; ++c) put_word(r + GOURTRI_COLOUR(c), t.colour[c]);
      for (u32 c = 0; c < 3; ++c) put_half(r + GOURTRI_VERTEX(c), t.v[c]);
      // Fills the half after the third index with a non-zero value, so using it as part of that
      // index would fetch another vertex.
      put_half(r + 22, 0x7777u);
    } else {
      put_word(r + GOURTRI_N_COLOUR, t.colour[0]);
      // Normal and vertex indices alternate, corner by corner, so one word load can bring in both
      // indices of a corner.
      for (u32 c = 0; c < 3; ++c) put_half(r + GOURTRI_N_NORMAL(c), t.n[c]), put_half(r + GOURTRI_N_VERTEX(c), t.v[c]);
    }
  }
  // The own-colour member gets packets in a2 and count in a3. The normal-list form puts the
  // normals in a2, packets in a3 and the count first on the stack. `normals` is overridden by
  // tests that check a2 stays unread.
  u32 run(const Member &m, u32 count, u32 shift, u32 normals = kNormals) {
    if (m.own) return call(m.address, {kRecords, kVerts, kPrims, count}, {shift, kHeader, kWork});
    return call(m.address, {kRecords, kVerts, normals, kPrims}, {count, shift, kHeader, kWork});
  }

  // The packet words after the tag, from the member's GTE commands run on a copy of the GTE.
  Words expect(const Member &m, const Tri &t) {
    // The replay runs on a copy so that the member itself starts from untouched registers.
    CPUState g = cpu;
    for (u32 c = 0; c < 3; ++c) psx_test::gte_load_model_entry(&g, 2 * c, kVerts, t.v[c]);
    gte_execute(&g, kRTPT);
    // Bit 25 is bit 1 of the command byte, the semi-transparency bit: a flag of 1 turns 0x30405060
    // into 0x32405060. The flag is read here, so a test must set it before calling expect().
    const u32 first = t.colour[0] | word(guest_semitransparency) << 25;
    // With one colour in the record, the same word, command byte included, is repeated for each
    // corner.
    std::array<u32, 3> colour = m.own ? std::array<u32, 3>{first, t.colour[1], t.colour[2]}
                                      : std::array<u32, 3>{first, first, first};
    // The screen corners are read from registers 12 to 14, before the lighting commands run.
    const std::array<u32, 3> sxy{gte_read_data(&g, 12), gte_read_data(&g, 13), gte_read_data(&g, 14)};
    if (m.light != Light::none) {
      gte_execute(&g, kNCLIP);
      gte_execute(&g, kAVSZ3);
      gte_write_data(&g, 6, first);
      // The normals go into the registers the vertices used, so RTPT must have run first. Its
      // depth-cue factor is still in place when NCDT needs it.
      for (u32 c = 0; c < 3; ++c) psx_test::gte_load_model_entry(&g, 2 * c, kNormals, t.n[c]);
      gte_execute(&g, m.light == Light::ncct ? kNCCT : kNCDT);
      // Registers 20 to 22 hold the three lit colours in corner order, each topped by the byte
      // written to RGBC.
      for (u32 c = 0; c < 3; ++c) colour[c] = gte_read_data(&g, 20 + c);
    }
    return {colour[0], sxy[0], colour[1], sxy[1], colour[2], sxy[2]};
  }
  // Skips the tag at +0, whose link depends on the table and is checked separately.
  Words packet(u32 at) {
    Words w{};
    for (u32 k = 0; k < 6; ++k) w[k] = word(at + 4 + 4 * k);
    return w;
  }
  // The packet decoder returns its words as a vector, so the fixed array needs converting before
  // the two can be compared.
  static std::vector<u32> as_vector(const Words &w) { return {w.begin(), w.end()}; }
  // A front-facing triangle of vertices 3i..3i+2 at depth z, normals i..i+2.
  Tri front(u16 i, s16 z, u32 colour = 0x30405060u) {
    // Every triangle number gets its own three vertices, so several triangles can stand in one
    // run. Normals wrap at four, which keeps the highest index at 3 + 2 = 5, the last one SetUp
    // writes.
    const u16 a = (u16)(3 * i);
    screen_vertex(a, -40, -30, z), screen_vertex(a + 1, 50, -20, z), screen_vertex(a + 2, -10, 60, z);
    return {{a, (u16)(a + 1), (u16)(a + 2)}, {(u16)(i % 4), (u16)(i % 4 + 1), (u16)(i % 4 + 2)},
            {colour, 0x12708090u, 0x34A0B0C0u}};
  }
  // Marks the packet area and the whole ordering table.
  void mark() {
    for (u32 k = 0; k < 2 * 7; ++k) put_word(kPrims + 4 * k, 0xDDDD0000u | k);
    for (u32 k = 0; k < 1024; ++k) put_word(kOt + 4 * k, 0x00FF0000u | k);
  }
  // One yes or no is enough here, because these members write no word at all for a dropped
  // triangle or an empty run.
  bool marked() {
    for (u32 k = 0; k < 2 * 7; ++k)
      if (word(kPrims + 4 * k) != (0xDDDD0000u | k)) return false;
    for (u32 k = 0; k < 1024; ++k)
      if (word(kOt + 4 * k) != (0x00FF0000u | k)) return false;
    return true;
  }
  // Keeps the order and the repeats of the recorded loads, so the tests compare sequence as well
  // as place.
  std::vector<u32> loads_in(u32 from, u32 bytes) {
    std::vector<u32> read;
    for (const auto &l : loads())
      if (l.address >= from && l.address < from + bytes) read.push_back(l.address - from);
    return read;
  }
};

TEST_F(GouraudTriangles, CountZeroReadsTheStackAndTableBaseOnly) {
  for (const Member &m : kMembers) {
    mark();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 0, 2), kPrims) << m.name;
      EXPECT_TRUE(marked()) << m.name << " " << psx_test::run_mode_name(mode);
      if (mode == RunMode::interpreted) return;
      std::vector<u32> read;
      for (const auto &l : loads()) read.push_back(l.address);
      const u32 sp = cpu.gpr[29];
      // Three stack orders: the own-colour member reads header then shift, the unlit normal-list
      // one reads count, shift, header, and the lit pair count, header, shift. The table base
      // comes last in each.
      const std::vector<u32> want = m.own                      ? std::vector<u32>{sp + 20, sp + 16, kHeader + 4}
                                    : m.light == Light::none ? std::vector<u32>{sp + 16, sp + 20, sp + 24, kHeader + 4}
                                                             : std::vector<u32>{sp + 16, sp + 24, sp + 20, kHeader + 4};
      EXPECT_EQ(read, want) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

// Each case: the first triangle's screen corners; the second always draws.
TEST_F(GouraudTriangles, DropsOnFlagAndNonPositiveArea) {
  for (const Member &m : kMembers) {
    for (const psx_test::TriangleDrop &c : psx_test::kTriangleDrops) {
      // The case's own depth goes to corner 0 alone; the others stay at 1000.
      for (u16 k = 0; k < 3; ++k) screen_vertex(k, c.corner[k][0], c.corner[k][1], k == 0 ? c.z0 : 1000);
      const Tri first{{0, 1, 2}, {1, 2, 3}, {0x30112233u, 0x12445566u, 0x34778899u}};
      const Tri second = front(1, 1200, 0x30445566u);
      put_tri(m, 0, first), put_tri(m, 1, second);
      const Words want_first = expect(m, first), want_second = expect(m, second);
      in_all_modes([&](RunMode mode) {
        const u32 v0 = run(m, 2, 0);
        // The packet pointer moves on only for a drawn triangle, so after a drop the second packet
        // sits at kPrims itself.
        const u32 at = kPrims + (c.drawn ? kPacket : 0);
        EXPECT_EQ(v0, at + kPacket) << m.name << " " << c.what << " " << psx_test::run_mode_name(mode);
        EXPECT_EQ(packet(at), want_second) << m.name << " " << c.what;
        if (c.drawn) { EXPECT_EQ(packet(kPrims), want_first) << m.name << " " << c.what; }
        EXPECT_EQ(word(at) & 0xFF000000u, PLAIN_GOURAUD_TRI_TAG);
      });
      // Alone in its run, a dropped triangle returns the pointer and writes nothing at all.
      if (c.drawn) continue;
      // The runs above have filled the packet area and linked into the table, so both are marked
      // afresh.
      mark();
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(m, 1, 0), kPrims) << m.name << " " << c.what;
        EXPECT_TRUE(marked()) << m.name << " " << c.what << " " << psx_test::run_mode_name(mode);
      });
    }
  }
}

TEST_F(GouraudTriangles, DepthSlotWrapsAndMasksTheShift) {
  struct Case {
    const char *what;
    s16 z;
    u32 zsf3, offset, shift, index;
  };
  // At depth 1200 the scale 341 gives 3600 * 341 / 4096 = 299, and 6 gives 5. So 5 - 10 = -5
  // becomes slot 0xFFFB, 299 >> 1 is 149 and 299 >> 2 is 74. The last row, 299 - 300 = -1, gives
  // 0xFFFF only if the offset is taken off before shifting.
  const Case cases[] = {
      {"below the offset", 1200, 6, 10, 0, 0xFFFBu}, // OTZ 5
      {"shift 33 acts as 1", 1200, 341, 0, 33, 149},
      {"shift 34 acts as 2", 1200, 341, 0, 34, 74}, // OTZ 299
      {"one below the offset", 1200, 341, 300, 2, 0xFFFFu},
  };
  for (const Member &m : kMembers) {
    for (const Case &c : cases) {
      gte_write_ctrl(&cpu, 29, c.zsf3);
      put_word(kHeader + PLAIN_OT_OFFSET, c.offset);
      put_tri(m, 0, front(0, c.z));
      const u32 slot = kOt + 4 * c.index;
      // The top byte 0x12 must remain in the slot, and the low 24 bits 0x345678 must turn up as
      // the link in the packet's tag.
      put_word(slot, 0x12345678u);
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(m, 1, c.shift), kPrims + kPacket);
        EXPECT_EQ(word(slot), 0x12000000u | (kPrims & 0xFFFFFFu)) << m.name << " " << c.what << " "
                                                                  << psx_test::run_mode_name(mode);
        EXPECT_EQ(word(kPrims), PLAIN_GOURAUD_TRI_TAG | 0x345678u) << m.name << " " << c.what;
      });
    }
  }
}

TEST_F(GouraudTriangles, LinksNewestFirstAndDecodesInDrawingOrder) {
  for (const Member &m : kMembers) {
    // Colour tops 0x30 and 0x32 make b the only semi-transparent one, which lets the decoded
    // polygons be told apart by that bit.
    const Tri a = front(0, 1200, 0x30102030u), b = front(1, 1200, 0x32405060u), c = front(2, 4000, 0x30708090u);
    put_tri(m, 0, a), put_tri(m, 1, b), put_tri(m, 2, c);
    const u32 near = kOt + 4 * 74, far = kOt + 4 * 249; // OTZ 299 and 999 at shift 2
    put_word(far, 0x00FFFFFFu);
    put_word(near, (kOt + 4 * 75) & 0xFFFFFFu); // an empty list running on to the next slot
    const Words wa = expect(m, a), wb = expect(m, b), wc = expect(m, c);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 3, 2), kPrims + 3 * kPacket) << m.name << " " << psx_test::run_mode_name(mode);
      // The chain runs slot, b, a, slot 75: a new packet takes over the slot's old link and the
      // slot then points to the packet.
      EXPECT_EQ(word(near), (kPrims + kPacket) & 0xFFFFFFu);
      EXPECT_EQ(word(kPrims + kPacket), PLAIN_GOURAUD_TRI_TAG | (kPrims & 0xFFFFFFu));
      EXPECT_EQ(word(kPrims), PLAIN_GOURAUD_TRI_TAG | ((kOt + 4 * 75) & 0xFFFFFFu));
      EXPECT_EQ(word(far), (kPrims + 2 * kPacket) & 0xFFFFFFu);
      const auto far_polys = psx_test::gpu_decode_ot(psx_test::ot_walk(far));
      ASSERT_EQ(far_polys.size(), 1u) << m.name;
      EXPECT_EQ(far_polys[0].words, as_vector(wc));
      // Slot 75 still carries SetUp's end mark, so the walk stops after the two polygons.
      const auto near_polys = psx_test::gpu_decode_ot(psx_test::ot_walk(near));
      ASSERT_EQ(near_polys.size(), 2u) << m.name;
      EXPECT_EQ(near_polys[0].words, as_vector(wb));
      EXPECT_EQ(near_polys[1].words, as_vector(wa));
      EXPECT_EQ(near_polys[0].kind, psx_test::GpuKind::polygon);
      EXPECT_TRUE(near_polys[0].shaded && near_polys[0].semi && !near_polys[1].semi) << m.name;
      ASSERT_EQ(near_polys[1].vertices.size(), 3u);
    });
  }
}

TEST_F(GouraudTriangles, ColoursCarryTheSemiTransparency) {
  for (const Member &m : kMembers) {
    for (u32 semi : {0u, 1u}) {
      // The flag has to be in memory before expect() is called, as that reads it too.
      put_word(guest_semitransparency, semi);
      const Tri t = front(0, 1500, 0x30405060u);
      put_tri(m, 0, t);
      // The unlit normal-array member reads neither a2 nor the normal indices.
      const bool blind = m.light == Light::none && !m.own;
      // Poisons the normal indices after put_tri has written them; together with the bad list
      // address passed below, using either would disturb the run.
      if (blind)
        for (u32 c = 0; c < 3; ++c) put_half(kRecords + GOURTRI_N_NORMAL(c), 0xBEEFu);
      const Words want = expect(m, t);
      in_all_modes([&](RunMode mode) {
        run(m, 1, 2, blind ? 0xDEAD0000u : kNormals);
        const Words got = packet(kPrims);
        EXPECT_EQ(got, want) << m.name << " semi " << semi << " " << psx_test::run_mode_name(mode);
        EXPECT_EQ(got[0] >> 24, semi ? 0x32u : 0x30u) << m.name;
        if (m.light == Light::none) { EXPECT_EQ(got[0] & 0xFFFFFFu, 0x405060u) << m.name; }
        if (m.own) {
          EXPECT_EQ(got[2], 0x12708090u);
          EXPECT_EQ(got[4], 0x34A0B0C0u);
        } else {
          // The lighting command copies the top byte of RGBC to each colour, and the unlit record
          // colour is repeated whole, so the three tops agree in both cases.
          for (u32 k : {2u, 4u}) EXPECT_EQ(got[k] >> 24, got[0] >> 24) << m.name << " word " << k;
        }
      });
    }
  }
}

// Indices are unsigned halves: 0x8000 and up lie past the list base, not before it.
TEST_F(GouraudTriangles, IndicesFromTheTopHalfOfTheRange) {
  // Read as signed, 0xFFFF would mean the entry before the list. 0x7FFF and 0x8000 stand on the
  // two sides of the sign change.
  const std::array<std::array<u16, 3>, 2> idx = {{{0xFFFF, 0x8000, 0x7FFF}, {0x8001, 0xFFFE, 0x8002}}};
  for (const Member &m : kMembers) {
    std::array<Tri, 2> t;
    for (u32 k = 0; k < 2; ++k) {
      screen_vertex(idx[k][0], -40, -30, 1200), screen_vertex(idx[k][1], 50, -20, 1300), screen_vertex(idx[k][2], -10, 60, 1400);
      // Normals are written at the same high indices, so the lit members' normal lookup is tested
      // along with the vertex lookup.
      for (u32 c = 0; c < 3; ++c)
        psx_test::put_model_entry(&cpu, kNormals, idx[k][c], (s16)(900 * c - 800), (s16)(400 * k), 3000);
      t[k] = {idx[k], idx[k], {0x30405060u, 0x12708090u, 0x34A0B0C0u}};
      put_tri(m, k, t[k]);
    }
    const Words w0 = expect(m, t[0]), w1 = expect(m, t[1]);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 2, 2), kPrims + 2 * kPacket) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(kPrims), w0) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(kPrims + kPacket), w1) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(GouraudTriangles, LitCornersTakeTheirOwnNormals) {
  for (const Member &m : kMembers) {
    if (m.light == Light::none) continue;
    // A neutral grey base makes the last check below meaningful: an unlit colour would come
    // through as exactly 0x808080.
    const Tri t = front(0, 1500, 0x30808080u);
    put_tri(m, 0, t);
    in_all_modes([&](RunMode mode) {
      run(m, 1, 2);
      const Words got = packet(kPrims);
      // The top byte is masked off since it is equal in all corners; only the colour bits can show
      // a shared normal.
      EXPECT_NE(got[0] & 0xFFFFFFu, got[2] & 0xFFFFFFu) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_NE(got[2] & 0xFFFFFFu, got[4] & 0xFFFFFFu) << m.name;
      EXPECT_NE(got[0] & 0xFFFFFFu, 0x808080u) << m.name;
    });
  }
}

// Two triangles with the same normals: moving the first two corners leaves the
// depth-cued colours alone, moving the third changes them.
TEST_F(GouraudTriangles, DepthCueTakesTheThirdCornersFactor) {
  const Member &m = kMembers[3];
  struct Case {
    const char *what;
    std::array<s16, 3> z;
    bool same;
  };
  // Far enough away for the factor to be between its bounds (from about 13100 on).
  const Case cases[] = {{"first two nearer", {700, 900, 30000}, true}, {"third nearer", {3000, 3000, 20000}, false}};
  for (const Case &c : cases) {
    screen_vertex(0, -40, -30, 3000), screen_vertex(1, 50, -20, 3000), screen_vertex(2, -10, 60, 30000);
    screen_vertex(3, -40, -30, c.z[0]), screen_vertex(4, 50, -20, c.z[1]), screen_vertex(5, -10, 60, c.z[2]);
    const Tri t{{0, 1, 2}, {1, 2, 3}, {0x30808080u}}, moved{{3, 4, 5}, {1, 2, 3}, {0x30808080u}};
    put_tri(m, 0, t), put_tri(m, 1, moved);
    in_all_modes([&](RunMode mode) {
      run(m, 2, 4);
      for (u32 k : {0u, 2u, 4u})
        EXPECT_EQ(word(kPrims + 4 + 4 * k) == word(kPrims + kPacket + 4 + 4 * k), c.same)
            << c.what << " word " << k << " " << psx_test::run_mode_name(mode);
    });
  }
}

// The index fields of the record after the run: read by the unlit members on
// every pass, by the lit ones only after a drawn triangle; a lit triangle that
// FLAG drops reads neither the flag word nor its colour.
TEST_F(GouraudTriangles, FetchesTheNextRecordsIndicesAfterTheLast) {
  struct Case {
    const Member &m;
    bool drawn;
    std::vector<u32> next, own;
  };
  // The lit rows load 8, 12 and 16 as words holding a normal and a vertex index, while the unlit
  // normal-list row goes straight to the vertex halves at 10, 14 and 18. Colours come after the
  // indices, and for a dropped lit triangle not at all.
  const Case cases[] = {
      {kMembers[0], true, {16, 20}, {16, 20, 4, 8, 12}},
      {kMembers[0], false, {16, 20}, {16, 20, 4, 8, 12}},
      {kMembers[1], true, {10, 14, 18}, {10, 14, 18, 4}},
      {kMembers[1], false, {10, 14, 18}, {10, 14, 18, 4}},
      {kMembers[2], true, {8, 12, 16}, {8, 12, 16, 4}},
      {kMembers[2], false, {}, {8, 12, 16}},
      {kMembers[3], true, {8, 12, 16}, {8, 12, 16, 4}},
      {kMembers[3], false, {}, {8, 12, 16}},
  };
  for (const Case &c : cases) {
    Tri t = front(0, 1200);
    // At depth 1, far less than half of H, the perspective division overflows and sets the error
    // in FLAG.
    if (!c.drawn) screen_vertex(0, -40, -30, 1); // FLAG drops it
    put_tri(c.m, 0, t);
    const u32 bytes = record_bytes(c.m);
    in_all_modes([&](RunMode mode) {
      run(c.m, 1, 2);
      if (mode == RunMode::interpreted) return;
      const std::string what = std::string(c.m.name) + (c.drawn ? " drawn" : " dropped");
      EXPECT_EQ(loads_in(kRecords + bytes, bytes), c.next) << what;
      EXPECT_EQ(loads_in(kRecords, bytes), c.own) << what;
      // The unlit members load the flag before the outcome is known, the lit ones only for a
      // triangle they draw, hence the zero.
      EXPECT_EQ(loads_in(guest_semitransparency, 4).size(), c.drawn || c.m.light == Light::none ? 1u : 0u) << what;
    });
  }
}

} // namespace
