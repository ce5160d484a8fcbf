// The direct gouraud triangle renderers on the real GTE: packets against the
// same GTE commands run on a copy, the drop tests, the ordering-table entry
// (no depth offset), the tag, newest-first linking, the depth-cue factor of
// the lit and depth-cued one and the colours the unlit one leaves behind.
#include "translated/game/model_plain/guest_game_model_plain.h"
#include "translated/game/model_subdiv/guest_game_model_subdiv.h"
#include "tests/translated/game/model_gte.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kRecords = 0x80100000u, kVerts = 0x80110000u, kNormals = 0x80120000u, kHeader = 0x80130000u;
constexpr u32 kOt = 0x80140000u, kPrims = 0x80180000u, kWork = 0x1F800000u;
constexpr u32 kRecordBytes = GTCN_BYTES, kPacket = 28;
constexpr u32 kRTPT = 0x0280030u, kNCLIP = 0x1400006u, kAVSZ3 = 0x158002Du;

enum class Light { nccs, ncds, none };
struct Member {
  const char *name;
  u32 address;
  Light light;
};
constexpr Member kMembers[] = {
    {"lit", 0x8011F9ACu, Light::nccs}, {"depth-cued", 0x8011FBACu, Light::ncds}, {"unlit", 0x8011FDACu, Light::none}};

struct Tri {
  std::array<u16, 3> v, n;
  std::array<u32, 3> colour;
};
using Words = std::array<u32, 6>; // the packet after its tag

class DirectGouraudTriangles : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("direct_gouraud_triangles.s"), 0x8011F9ACu);
    psx_test::load_model_gte(&cpu);
    put_word(kHeader + PLAIN_OT_ENTRY0, kOt);
    put_word(kHeader + PLAIN_OT_OFFSET, 0x100); // the depth offset, which these renderers ignore
    for (u32 k = 0; k < 3; ++k) put_word(kWork + 4 * k, 0xDEAD0000u | k);
    for (u16 i = 0; i < 8; ++i)
      psx_test::put_model_entry(&cpu, kNormals, i, (s16)(700 * i - 2000), (s16)(300 * i - 600), (s16)(1200 + 400 * i));
  }
  void screen_vertex(u16 i, s32 sx, s32 sy, s16 z) { psx_test::put_screen_vertex(&cpu, kVerts, i, sx, sy, z); }
  void put_tri(u32 k, const Tri &t) {
    const u32 r = kRecords + k * kRecordBytes;
    put_word(r, 0xC0DE0000u | k);
    for (u32 c = 0; c < 3; ++c) put_word(r + GTCN_COLOUR(c), t.colour[c]);
    for (u32 c = 0; c < 3; ++c) put_half(r + GTCN_NORMAL(c), t.n[c]), put_half(r + GTCN_VERTEX(c), t.v[c]);
  }
  u32 run(const Member &m, u32 count, u32 shift = 2) {
    return call(m.address, {kRecords, kVerts, kNormals, kPrims}, {count, shift, kHeader, kWork});
  }
  // A front-facing triangle of vertices 3i..3i+2 at depth z, normals i..i+2.
  Tri front(u16 i, s16 z, u32 colour = 0x30405060u) {
    const u16 a = (u16)(3 * i);
    screen_vertex(a, -40, -30, z), screen_vertex(a + 1, 50, -20, z), screen_vertex(a + 2, -10, 60, z);
    return {{a, (u16)(a + 1), (u16)(a + 2)}, {i, (u16)(i + 1), (u16)(i + 2)}, {colour, 0x12708090u, 0x34A0B0C0u}};
  }
  // The packet after its tag and the OTZ, from the member's commands on a copy of the GTE.
  Words expect(const Member &m, const Tri &t, u32 *otz = nullptr) {
    CPUState g = cpu;
    for (u32 c = 0; c < 3; ++c) psx_test::gte_load_model_entry(&g, 2 * c, kVerts, t.v[c]);
    gte_execute(&g, kRTPT);
    gte_execute(&g, kNCLIP);
    gte_execute(&g, kAVSZ3);
    if (otz) *otz = gte_read_data(&g, 7);
    Words w{0, gte_read_data(&g, 12), 0, gte_read_data(&g, 13), 0, gte_read_data(&g, 14)};
    for (u32 c = 0; c < 3; ++c) {
      w[2 * c] = t.colour[c];
      if (m.light == Light::none) continue;
      gte_write_data(&g, 6, t.colour[c]);
      psx_test::gte_load_model_entry(&g, 0, kNormals, t.n[c]);
      gte_execute(&g, m.light == Light::nccs ? 0x108041Bu : 0x0E80413u);
      w[2 * c] = gte_read_data(&g, 22);
    }
    return w;
  }
  Words packet(u32 at) {
    Words w{};
    for (u32 k = 0; k < 6; ++k) w[k] = word(at + 4 + 4 * k);
    return w;
  }
  void clear_ot() {
    for (u32 k = 0; k < 1024; ++k) put_word(kOt + 4 * k, 0x00FF0000u | k);
  }
};

TEST_F(DirectGouraudTriangles, NoRecordsWritesOnlyShiftAndBase) {
  for (const Member &m : kMembers) {
    for (u32 count : {0u, 0x80000000u, 0xFFFFFFFFu}) {
      in_all_modes([&](RunMode mode) {
        record_stores();
        record_loads_and_gte();
        EXPECT_EQ(run(m, count, 7), kPrims) << m.name << " " << psx_test::run_mode_name(mode);
        EXPECT_EQ(word(kWork + DIRECT_SCRATCH_SHIFT), 7u);
        EXPECT_EQ(word(kWork + DIRECT_SCRATCH_BASE), kOt);
        for (const auto &s : stores()) {
          const bool work = s.address >= kWork && s.address < kWork + 0x400;
          EXPECT_TRUE(work ? s.address == kWork + DIRECT_SCRATCH_SHIFT || s.address == kWork + DIRECT_SCRATCH_BASE : s.address < kRecords || s.address >= kPrims + 0x1000)
              << m.name << std::hex << " store at " << s.address;
        }
        EXPECT_TRUE(gte_commands().empty());
        for (const auto &l : loads()) EXPECT_FALSE(l.address >= kRecords && l.address < kRecords + 0x100);
      });
    }
  }
}

// The packet, the entry (OTZ >> shift, depth offset ignored) and the tag.
TEST_F(DirectGouraudTriangles, DrawsOnePacketIntoItsEntry) {
  struct Case {
    s16 z;
    u32 shift, old_entry;
  } const cases[] = {{1200, 2, 0x00FFFFFFu}, {3000, 33, 0xFFFFFFFFu}, {800, 6, 0x12345678u}};
  for (const Member &m : kMembers) {
    for (const Case &t : cases) {
      const Tri a = front(0, t.z);
      put_tri(0, a);
      u32 otz = 0;
      const Words w = expect(m, a, &otz);
      const u32 entry = kOt + 4 * (otz >> (t.shift & 31));
      clear_ot();
      put_word(entry, t.old_entry);
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(m, 1, t.shift), kPrims + kPacket) << m.name << " " << psx_test::run_mode_name(mode);
        EXPECT_EQ(packet(kPrims), w) << m.name << " z " << t.z;
        EXPECT_EQ(word(kPrims), 0x06000000u | (t.old_entry & 0xFFFFFFu));
        EXPECT_EQ(word(entry), kPrims & 0xFFFFFFu);
        EXPECT_EQ(word(kWork + DIRECT_SCRATCH_ENTRY), entry);
        EXPECT_EQ(word(kWork + DIRECT_SCRATCH_DEPTH), otz);
        for (u32 k = 0; k < 3; ++k) EXPECT_EQ(word(kWork + 4 * k), 0xDEAD0000u | k);
      });
    }
  }
}

// Vertex indices are half-words read unsigned: the top half of the range
// addresses past 32768 vertices.
TEST_F(DirectGouraudTriangles, VertexIndicesFromTheTopHalfOfTheRange) {
  for (const Member &m : kMembers) {
    screen_vertex(0x8000, -40, -30, 1200), screen_vertex(0x8001, 50, -20, 1300), screen_vertex(0x8002, -10, 60, 1400);
    const Tri t{{0x8000, 0x8001, 0x8002}, {0, 1, 2}, {0x30405060u, 0x12708090u, 0x34A0B0C0u}};
    put_tri(0, t);
    const Words w = expect(m, t);
    clear_ot();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 1), kPrims + kPacket) << m.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(packet(kPrims), w) << m.name << " " << psx_test::run_mode_name(mode);
    });
  }
}

// OTZ 0 goes to base; with shift 0 the deepest OTZ reaches base + 262140.
TEST_F(DirectGouraudTriangles, TheEntryIsUnboundedAndUnoffset) {
  struct Case {
    const char *what;
    u32 zsf3, shift, entry_offset;
  } const cases[] = {{"OTZ 0", 0, 0, 0}, {"OTZ 65535", 0x7FFF, 0, 262140}};
  const Tri a = front(0, 30000);
  put_tri(0, a);
  for (const Case &t : cases) {
    gte_write_ctrl(&cpu, 29, t.zsf3);
    u32 otz = 0;
    expect(kMembers[2], a, &otz);
    ASSERT_EQ(otz, t.entry_offset / 4) << t.what;
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(kMembers[2], 1, t.shift), kPrims + kPacket) << t.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kOt + t.entry_offset), kPrims & 0xFFFFFFu) << t.what;
      EXPECT_EQ(word(kWork + DIRECT_SCRATCH_ENTRY), kOt + t.entry_offset);
    });
  }
}

// Dropped on the error summary or on a facing value of 0 or less; a flag
// outside the summary draws. The lit ones write nothing at p, the unlit one
// its first colour (error) or first two (facing).
TEST_F(DirectGouraudTriangles, DropsOnTheErrorSummaryAndOnFacing) {
  struct Case {
    const char *what;
    std::array<std::array<s32, 2>, 3> corner;
    s16 z0, z;
    bool drawn;
    u32 unlit_colours; // how many colour words the unlit renderer leaves
  } const cases[] = {
      {"front", {{{0, 0}, {100, 0}, {0, 100}}}, 1000, 1000, true, 3},
      {"edge-on", {{{0, 0}, {50, 50}, {100, 100}}}, 1000, 1000, false, 2},
      {"back", {{{0, 0}, {0, 100}, {100, 0}}}, 1000, 1000, false, 2},
      {"too near", {{{0, 0}, {100, 0}, {0, 100}}}, 1, 1000, false, 1},
      {"near: the depth cue saturates, outside the summary", {{{0, 0}, {100, 0}, {0, 100}}}, 5000, 5000, true, 3},
  };
  const Tri t{{0, 1, 2}, {0, 1, 2}, {0x30405060u, 0x12708090u, 0x34A0B0C0u}};
  put_tri(0, t);
  for (const auto &c : cases) {
    for (u32 k = 0; k < 3; ++k) screen_vertex((u16)k, c.corner[k][0], c.corner[k][1], k ? c.z : c.z0);
    {
      CPUState g = cpu;
      for (u32 k = 0; k < 3; ++k) psx_test::gte_load_model_entry(&g, 2 * k, kVerts, (u16)k);
      gte_execute(&g, kRTPT);
      const u32 flag = gte_read_ctrl(&g, 31);
      if (c.z0 == 5000) {
        ASSERT_TRUE((flag & 0x1000u) && !(flag & 0x80000000u)) << "the case needs a flag outside the summary";
      }
      if (c.z0 == 1) { ASSERT_TRUE(flag & 0x80000000u); }
    }
    for (const Member &m : kMembers) {
      for (u32 k = 0; k < 7; ++k) put_word(kPrims + 4 * k, 0xDDDD0000u | k);
      clear_ot();
      in_all_modes([&](RunMode mode) {
        record_loads_and_gte();
        const u32 p = run(m, 1);
        EXPECT_EQ(p, c.drawn ? kPrims + kPacket : kPrims) << c.what << " " << m.name << " " << psx_test::run_mode_name(mode);
        if (c.drawn) return;
        const u32 left = m.light == Light::none ? c.unlit_colours : 0;
        for (u32 k = 0; k < 7; ++k) {
          const bool colour = (k == 1 && left >= 1) || (k == 3 && left >= 2);
          EXPECT_EQ(word(kPrims + 4 * k), colour ? t.colour[k / 2] : (0xDDDD0000u | k)) << c.what << " " << m.name << " word " << k;
        }
        if (mode != RunMode::interpreted) {
          EXPECT_EQ(gte_commands().size(), c.z0 == 1 ? 1u : 2u) << "no command after the drop";
        }
      });
    }
  }
}

// Two triangles into one entry link newest first; the walk gives them in
// drawing order reversed, each with its own packet words.
TEST_F(DirectGouraudTriangles, LinksNewestFirst) {
  for (const Member &m : kMembers) {
    const Tri a = front(0, 1200, 0x30102030u), b = front(1, 1200, 0x30405060u);
    put_tri(0, a), put_tri(1, b);
    u32 otz = 0;
    const Words wa = expect(m, a, &otz), wb = expect(m, b);
    const u32 entry = kOt + 4 * (otz >> 2);
    clear_ot();
    put_word(entry, 0x00FFFFFFu);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(m, 2), kPrims + 2 * kPacket) << m.name << " " << psx_test::run_mode_name(mode);
      const auto polys = psx_test::gpu_decode_ot(psx_test::ot_walk(entry));
      ASSERT_EQ(polys.size(), 2u) << m.name;
      EXPECT_EQ(polys[0].words, std::vector<u32>(wb.begin(), wb.end()));
      EXPECT_EQ(polys[1].words, std::vector<u32>(wa.begin(), wa.end()));
      EXPECT_TRUE(polys[0].shaded);
      EXPECT_EQ(word(kPrims + kPacket), 0x06000000u | (kPrims & 0xFFFFFFu));
    });
  }
}

// All three corners of the depth-cued one blend by the third vertex's IR0:
// corners at different depths still match NCDS run with that one factor.
TEST_F(DirectGouraudTriangles, DepthCuesEveryCornerByTheThirdVertex) {
  screen_vertex(0, -40, -30, 900), screen_vertex(1, 50, -20, 20000), screen_vertex(2, -10, 60, 30000);
  const Tri t{{0, 1, 2}, {3, 4, 5}, {0x30808080u, 0x30808080u, 0x30808080u}};
  put_tri(0, t);
  const Words w = expect(kMembers[1], t);
  EXPECT_NE(w[0], expect(kMembers[0], t)[0]) << "the far colour must show";
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(run(kMembers[1], 1), kPrims + kPacket) << psx_test::run_mode_name(mode);
    EXPECT_EQ(packet(kPrims), w);
  });
}

} // namespace
