// The flat triangle renderers: drops, depth slots, links, colours and the
// early fetch, over all four members.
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

// Selects the lighting command that expect() replays for a member. With none the colour word is
// the record colour plus the semi-transparency flag; with the other two it is read back from the
// GTE after the command has run.
enum class Light { none, nccs, ncds };
struct Member {
  const char *name;
  u32 address;
  // Decides two things that have to change together: put_tri() writes the colour and indices at
  // other offsets, and run() passes no normal list, which moves the packet pointer and the count
  // into registers.
  bool own; // the first unlit member: four-register form, its own record layout
  Light light;
};
constexpr Member kMembers[] = {{"own colour", 0x80116DBCu, true, Light::none},
                               {"record colour", 0x80116EF8u, false, Light::none},
                               {"NCCS", 0x80117038u, false, Light::nccs},
                               {"NCDS", 0x80117180u, false, Light::ncds}};

// The vertex list has 0x80000 bytes before the normals, eight for each of 65536 indices. Table
// entry 0xFFFF falls at 0x8013FFFC, still below the records, so a depth index that wraps to 16
// bits cannot land on them.
constexpr u32 kVerts = 0x80010000u, kNormals = 0x80090000u, kOt = 0x80100000u, kRecords = 0x80180000u;
constexpr u32 kPrims = 0x80190000u, kHeader = 0x801B0000u, kWork = 0x1F800000u;
constexpr u32 kRTPT = 0x0280030u, kNCLIP = 0x1400006u, kAVSZ3 = 0x158002Du, kNCCS = 0x108041Bu, kNCDS = 0x0E80413u;

struct Tri {
  std::array<u16, 3> v{};
  u16 n = 0;
  u32 colour = 0x20405060u;
};

class FlatTriangles : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("flat_triangles.s"), 0x80116DBCu);
    record_loads_and_gte();
    psx_test::load_model_gte(&cpu);
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    put_word(kHeader + PLAIN_OT_OFFSET, 0);
    // A link of 24 one bits ends a list. Only the first 1024 entries are prepared, so a test that
    // aims at a higher index has to write that entry itself.
    for (u32 k = 0; k < 1024; ++k) put_word(kOt + 4 * k, 0x00FFFFFFu);
    // Distinct normals, each lighting a different amount.
    for (u16 i = 0; i < 4; ++i) entry(kNormals, i, 0, 0, (s16)(1024 + 1024 * i));
  }

  void entry(u32 base, u16 i, s16 x, s16 y, s16 z) { psx_test::put_model_entry(&cpu, base, i, x, y, z); }
  void screen_vertex(u16 i, s32 sx, s32 sy, s16 z) { psx_test::put_screen_vertex(&cpu, kVerts, i, sx, sy, z); }

  void put_tri(const Member &m, u32 k, const Tri &t) {
    const u32 r = kRecords + k * FLATTRI_BYTES;
    // No expected packet contains this marker, so a member that took a colour or an index from the
    // record's first word would fail the comparison.
    put_word(r, 0xC0DE0000u | k);
    if (m.own) {
      put_word(r + FLATTRI_COLOUR, t.colour);
      for (u32 c = 0; c < 3; ++c) put_half(r + FLATTRI_VERTEX(c), t.v[c]);
      // Half 14 is neither an index nor a colour. The nonzero filler makes a member that mixed it
      // into a vertex index fetch the wrong entry.
      put_half(r + 14, 0x7777u);
    } else {
      put_word(r + FLATTRI_N_COLOUR, t.colour);
      put_half(r + FLATTRI_N_NORMAL, t.n);
      for (u32 c = 0; c < 3; ++c) put_half(r + FLATTRI_N_VERTEX(c), t.v[c]);
    }
  }
  u32 run(const Member &m, u32 count, u32 shift, u32 normals = kNormals) {
    // The first four arguments go in registers and the rest on the stack from sp + 16. This form
    // has no place for normals, so that parameter is ignored here. Callers treat the result as the
    // address just past the last packet written.
    if (m.own) return call(m.address, {kRecords, kVerts, kPrims, count}, {shift, kHeader, kWork});
    return call(m.address, {kRecords, kVerts, normals, kPrims}, {count, shift, kHeader, kWork});
  }

  // The packet words after the tag, from the member's GTE commands run on a copy of the GTE.
  std::array<u32, 4> expect(const Member &m, const Tri &t) {
    // The commands run on a copy, so the guest's own GTE state stays as it was. Vertices, normals,
    // control registers and the semi-transparency word are read as they stand now, so a test has
    // to set them before it calls expect().
    CPUState g = cpu;
    const auto load = [&](u32 reg, u32 base, u16 i) { psx_test::gte_load_model_entry(&g, reg, base, i); };
    for (u32 c = 0; c < 3; ++c) load(2 * c, kVerts, t.v[c]);
    gte_execute(&g, kRTPT);
    std::array<u32, 4> w{};
    for (u32 c = 0; c < 3; ++c) w[1 + c] = gte_read_data(&g, 12 + c);
    const u32 colour = t.colour | word(guest_semitransparency) << 25;
    w[0] = colour;
    if (m.light != Light::none) {
      gte_execute(&g, kNCLIP);
      gte_execute(&g, kAVSZ3);
      // The GTE carries the top byte of this register into the colour it produces, which is how
      // the lit colour word keeps its command byte and flag. The normal then replaces vertex 0 in
      // the same registers, so it can only be loaded after RTPT.
      gte_write_data(&g, 6, colour);
      load(0, kNormals, t.n);
      gte_execute(&g, m.light == Light::nccs ? kNCCS : kNCDS);
      w[0] = gte_read_data(&g, 22);
    }
    return w;
  }
  std::array<u32, 4> packet(u32 at) { return {word(at + 4), word(at + 8), word(at + 12), word(at + 16)}; }
  // A front-facing triangle of vertices 3i..3i+2 at depth z.
  Tri front(u16 i, s16 z, u32 colour = 0x20405060u) {
    const u16 a = (u16)(3 * i);
    // Corners in this order have a positive area: 90 * 90 - 30 * 10 = 7800. Each i has three
    // vertices of its own, so triangles prepared together do not overwrite one another.
    screen_vertex(a, -40, -30, z), screen_vertex(a + 1, 50, -20, z), screen_vertex(a + 2, -10, 60, z);
    return {{a, (u16)(a + 1), (u16)(a + 2)}, (u16)(i & 3), colour};
  }
};

// Indices are unsigned halves: 0x8000 and up lie past the list base, not before it.
TEST_F(FlatTriangles, IndicesFromTheTopHalfOfTheRange) {
  // 0x7FFF is the highest index that reads the same signed or unsigned; the others would address
  // memory below the list if the member sign-extended them.
  const std::array<std::array<u16, 3>, 2> idx = {{{0xFFFF, 0x8000, 0x7FFF}, {0x8001, 0xFFFE, 0x8002}}};
  const std::array<u16, 2> normal = {0xFFFF, 0x8000};
  for (const Member &m : kMembers) {
    std::array<std::array<u32, 4>, 2> want;
    for (u32 k = 0; k < 2; ++k) {
      screen_vertex(idx[k][0], -40, -30, 1200), screen_vertex(idx[k][1], 50, -20, 1300), screen_vertex(idx[k][2], -10, 60, 1400);
      // k is unsigned, so for k = 0 the sum wraps and the cast brings it back to -700; k = 1 gives
      // 800. The two normals therefore differ.
      entry(kNormals, normal[k], (s16)(1500 * k - 700), 300, 3000);
      const Tri t{idx[k], normal[k], 0x20405060u};
      put_tri(m, k, t);
      want[k] = expect(m, t);
    }
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 2, 2), kPrims + 2 * PLAIN_FLAT_TRI_PACKET) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(kPrims), want[0]) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(kPrims + PLAIN_FLAT_TRI_PACKET), want[1]) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(FlatTriangles, CountZeroReadsTheStackAndTableBaseOnly) {
  for (u32 k = 0; k < 8; ++k) put_word(kPrims + 4 * k, 0xDDDD0000u | k);
  // The samples are the first and fifth packet words and two table entries: the first, and entry
  // 74, which a triangle at depth 1200 would use with shift 2.
  const std::vector<u32> before = {word(kPrims), word(kPrims + 16), word(kOt), word(kOt + 4 * 74)};
  for (const Member &m : kMembers) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 0, 2), kPrims) << m.name;
      EXPECT_EQ((std::vector<u32>{word(kPrims), word(kPrims + 16), word(kOt), word(kOt + 4 * 74)}), before) << m.name;
      if (mode == RunMode::interpreted) return;
      std::vector<u32> read;
      for (const auto &l : loads()) read.push_back(l.address);
      const u32 sp = cpu.gpr[29];
      // The lists must match in order and length, so a fetch from the records would fail here. The
      // own-colour member loads the header pointer before the shift; the others load count, shift
      // and header. None reads the work pointer.
      const std::vector<u32> want = m.own ? std::vector<u32>{sp + 20, sp + 16, kHeader + 4}
                                          : std::vector<u32>{sp + 16, sp + 20, sp + 24, kHeader + 4};
      EXPECT_EQ(read, want) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

// Each case: the first triangle's screen corners; the second always draws.
TEST_F(FlatTriangles, DropsOnFlagAndNonPositiveArea) {
  for (const Member &m : kMembers) {
    for (const psx_test::TriangleDrop &c : psx_test::kTriangleDrops) {
      for (u16 k = 0; k < 3; ++k) screen_vertex(k, c.corner[k][0], c.corner[k][1], k == 0 ? c.z0 : 1000);
      const Tri first{{0, 1, 2}, 1, 0x20112233u};
      const Tri second = front(1, 1200, 0x20445566u);
      put_tri(m, 0, first), put_tri(m, 1, second);
      const auto want_first = expect(m, first), want_second = expect(m, second);
      in_all_modes([&](RunMode mode) {
        const u32 v0 = run(m, 2, 0);
        // A dropped triangle uses no packet space. The second triangle then starts at kPrims and
        // the call returns kPrims + 20; if the first is drawn, these become kPrims + 20 and kPrims
        // + 40.
        const u32 at = kPrims + (c.drawn ? PLAIN_FLAT_TRI_PACKET : 0);
        EXPECT_EQ(v0, at + PLAIN_FLAT_TRI_PACKET) << m.name << " " << c.what << " " << psx_test::run_mode_name(mode);
        EXPECT_EQ(packet(at), want_second) << m.name << " " << c.what;
        if (c.drawn) { EXPECT_EQ(packet(kPrims), want_first) << m.name << " " << c.what; }
        EXPECT_EQ(word(at) & 0xFF000000u, PLAIN_FLAT_TRI_TAG);
      });
    }
  }
}

TEST_F(FlatTriangles, DepthSlotWrapsAndMasksTheShift) {
  struct Case {
    const char *what;
    s16 z;
    u32 zsf3, offset, shift, index;
  };
  // OTZ is ZSF3 times the sum of the three depths, divided by 4096: 341 * 3600 / 4096 = 299. The
  // offset comes off before the shift: 299 - 300 = -1 stays -1 and gives 0xFFFF, while shifting
  // first would give 74 - 300 = 0xFF1E.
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
      const Tri t = front(0, c.z);
      put_tri(m, 0, t);
      const u32 slot = kOt + 4 * c.index;
      // The old head has a nonzero top byte to show that linking replaces the low 24 bits only:
      // the entry becomes 0x12190000, and 0x345678 moves into the packet's tag. Each mode expects
      // this value, so each has to start from the same memory.
      put_word(slot, 0x12345678u);
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(m, 1, c.shift), kPrims + PLAIN_FLAT_TRI_PACKET);
        EXPECT_EQ(word(slot), 0x12000000u | (kPrims & 0xFFFFFFu)) << m.name << " " << c.what << " "
                                                                  << psx_test::run_mode_name(mode);
        EXPECT_EQ(word(kPrims), PLAIN_FLAT_TRI_TAG | 0x345678u) << m.name << " " << c.what;
      });
    }
  }
}

TEST_F(FlatTriangles, LinksNewestFirstAndDecodesInDrawingOrder) {
  for (const Member &m : kMembers) {
    const Tri a = front(0, 1200, 0x20102030u), b = front(1, 1200, 0x20405060u), c = front(2, 4000, 0x20708090u);
    put_tri(m, 0, a), put_tri(m, 1, b), put_tri(m, 2, c);
    const u32 near = kOt + 4 * 74, far = kOt + 4 * 249; // OTZ 299 and 999 at shift 2
    put_word(far, 0x00FFFFFFu);
    put_word(near, (kOt + 4 * 75) & 0xFFFFFFu); // an empty list running on to the next slot
    const auto wa = expect(m, a), wb = expect(m, b), wc = expect(m, c);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 3, 2), kPrims + 3 * PLAIN_FLAT_TRI_PACKET) << m.name << " " << psx_test::run_mode_name(mode);
      // After the run entry 74 leads to b, b to a, and a to entry 75, the link that the entry held
      // before.
      EXPECT_EQ(word(near), (kPrims + 20) & 0xFFFFFFu);
      EXPECT_EQ(word(kPrims + 20), PLAIN_FLAT_TRI_TAG | (kPrims & 0xFFFFFFu));
      EXPECT_EQ(word(kPrims), PLAIN_FLAT_TRI_TAG | ((kOt + 4 * 75) & 0xFFFFFFu));
      EXPECT_EQ(word(far), (kPrims + 40) & 0xFFFFFFu);
      const auto walk = psx_test::ot_walk(far);
      const auto polys = psx_test::gpu_decode_ot(walk);
      // The assertion guards the indexing below. It leaves only the lambda, so the remaining modes
      // still run.
      ASSERT_EQ(polys.size(), 1u) << m.name;
      EXPECT_EQ(polys[0].words, (std::vector<u32>{wc[0], wc[1], wc[2], wc[3]}));
      const auto near_polys = psx_test::gpu_decode_ot(psx_test::ot_walk(near));
      ASSERT_EQ(near_polys.size(), 2u) << m.name;
      EXPECT_EQ(near_polys[0].words, (std::vector<u32>{wb[0], wb[1], wb[2], wb[3]}));
      EXPECT_EQ(near_polys[1].words, (std::vector<u32>{wa[0], wa[1], wa[2], wa[3]}));
      EXPECT_EQ(near_polys[0].kind, psx_test::GpuKind::polygon);
    });
  }
}

TEST_F(FlatTriangles, ColourCarriesTheSemiTransparencyAndTheLighting) {
  for (const Member &m : kMembers) {
    for (u32 semi : {0u, 1u}) {
      // Has to precede expect(), which merges this word into the colour: flag 1 shifted by 25
      // turns command byte 0x20 into 0x22.
      put_word(guest_semitransparency, semi);
      const Tri t = front(0, 1500, 0x20405060u);
      put_tri(m, 0, t);
      const auto want = expect(m, t);
      // The unlit normal-array member reads neither a2 nor the normal index.
      const u32 normals = m.light == Light::none ? 0xDEAD0000u : kNormals;
      // Written after put_tri(), which would otherwise restore the index. The own-colour record is
      // left out because its layout has no normal.
      if (m.light == Light::none && !m.own) put_half(kRecords + FLATTRI_N_NORMAL, 0xBEEFu);
      in_all_modes([&](RunMode mode) {
        run(m, 1, 2, normals);
        EXPECT_EQ(packet(kPrims), want) << m.name << " semi " << semi << " " << psx_test::run_mode_name(mode);
        EXPECT_EQ(word(kPrims + 4) >> 24, semi ? 0x22u : 0x20u) << m.name;
        if (m.light == Light::none) { EXPECT_EQ(word(kPrims + 4) & 0xFFFFFFu, 0x405060u); }
      });
    }
  }
}

// The library's depth cue is 0 nearer than about 13,100, so the third
// corner lies beyond it: moving the other two changes nothing, bringing the
// third nearer changes the colour.
TEST_F(FlatTriangles, DepthCueUsesTheThirdCorner) {
  const Member &m = kMembers[3];
  screen_vertex(0, -40, -30, 800), screen_vertex(1, 50, -20, 3000), screen_vertex(2, -10, 60, 20000);
  screen_vertex(3, -40, -30, 5000), screen_vertex(4, 50, -20, 700), screen_vertex(5, -10, 60, 6000);
  // All three share the normal and the colour, so depth is the only thing that can change the lit
  // result.
  const Tri t{{0, 1, 2}, 1, 0x20808080u}, moved{{3, 4, 2}, 1, 0x20808080u}, nearer{{0, 1, 5}, 1, 0x20808080u};
  put_tri(m, 0, t), put_tri(m, 1, moved), put_tri(m, 2, nearer);
  in_all_modes([&](RunMode mode) {
    // Shift 4 keeps these deep triangles inside the prepared entries: the first has OTZ 341 *
    // 23800 / 4096 = 1981, which becomes entry 123. Packets are 20 bytes, so the colours compared
    // below lie at 4, 24 and 44.
    EXPECT_EQ(run(m, 3, 4), kPrims + 60) << psx_test::run_mode_name(mode);
    EXPECT_EQ(packet(kPrims), expect(m, t));
    EXPECT_EQ(word(kPrims + 4), word(kPrims + 24));
    EXPECT_NE(word(kPrims + 4), word(kPrims + 44));
  });
}

TEST_F(FlatTriangles, FetchesTheNextRecordsIndicesAfterTheLast) {
  for (const Member &m : kMembers) {
    put_tri(m, 0, front(0, 1200));
    const u32 next = kRecords + FLATTRI_BYTES;
    in_all_modes([&](RunMode mode) {
      run(m, 1, 2);
      if (mode == RunMode::interpreted) return;
      std::vector<u32> read;
      for (const auto &l : loads())
        if (l.address >= next && l.address < next + FLATTRI_BYTES) read.push_back(l.address - next);
      // With a count of one, any load from the second record is the fetch made ahead of the loop
      // test. Callers therefore need readable memory behind the last record, though what it holds
      // does not reach a packet.
      const std::vector<u32> want = m.own ? std::vector<u32>{8, 12} : m.light == Light::none ? std::vector<u32>{10, 12}
                                                                                             : std::vector<u32>{8, 12};
      EXPECT_EQ(read, want) << m.name;
    });
  }
}

} // namespace
