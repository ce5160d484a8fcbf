// The gouraud quad's level chain: the near and edge drops, the sub-quads,
// their colours and order at one and two levels, the midpoints and the
// centre, the level-count range, the room left in the scratchpad and the
// entry stub.
#include "tests/translated/game/subdivision/quad_chain_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace psx_test::quad_chain;
using psx_test::RunMode;

constexpr u32 kHead = 0x8010F514u;
constexpr u32 kCommand = 0x3Cu;

struct Vertex {
  s16 x, y, z;
  s16 sx, sy;
  u32 sz;
  u32 rgb; // colour bytes +0x0C-+0x0E
};
using Quad = std::array<Vertex, 4>;
// Corner colours whose lanes differ, so a lane mix-up shows.
constexpr std::array<u32, 4> kColours = {0x00FF0180u, 0x0001FE7Fu, 0x00FEFF03u, 0x00FF0081u};
using Packet = std::array<u32, 8>; // per corner: colour bytes, screen word

u32 lanes(const std::array<u32, 4> &c, u32 n, u32 shift) {
  u32 out = 0;
  for (u32 k = 0; k < 3; ++k) {
    u32 sum = 0;
    for (u32 i = 0; i < n; ++i) sum += c[i] >> 8 * k & 0xFF;
    out |= (sum >> shift) << 8 * k;
  }
  return out;
}
Vertex mid(const Vertex &a, const Vertex &b) {
  return {mean(a.x, b.x), mean(a.y, b.y), mean(a.z, b.z), 0, 0, 0, lanes({a.rgb, b.rgb}, 2, 1)};
}
Vertex centre(const Vertex &a, const Vertex &b, const Vertex &c, const Vertex &d) {
  return {quarter(a.x, b.x, c.x, d.x), quarter(a.y, b.y, c.y, d.y), quarter(a.z, b.z, c.z, d.z), 0, 0, 0,
          lanes({a.rgb, b.rgb, c.rgb, d.rgb}, 4, 2)};
}

class GouraudQuadChain : public Harness {
 protected:
  void SetUp() override {
    start(PSX_LISTING("subdivision_quad_gouraud_chain.s"), 0x8010F50Cu);
    put_word(kWork + SUBDIV_COLOUR_CODE, kCommand << 24 | 0x00ABCDEFu);
  }

  void corner(u32 k, const Vertex &v) {
    const u32 r = kWork + SUBDIV_CORNER(k);
    put_geometry(r, v);
    put_word(r + SUBDIV_VERTEX_COLOUR, v.rgb | 0x11000000u * (k + 1)); // top bytes differ per corner
  }
  // Corners whose screen values are their projection under the GTE above.
  void projected(const std::array<std::array<s16, 3>, 4> &model) {
    for (u32 k = 0; k < 4; ++k) {
      Vertex v = {model[k][0], model[k][1], model[k][2], 0, 0, 0, kColours[k]};
      CPUState g = cpu;
      project<Vertex>(g, {&v});
      corner(k, v);
    }
  }
  u32 byte_at(u32 a) { return word(a & ~3u) >> 8 * (a & 3) & 0xFF; }
  Vertex read_vertex(u32 r) {
    Vertex v{};
    read_geometry(r, v);
    v.rgb = word(r + SUBDIV_VERTEX_COLOUR) & 0x00FFFFFFu;
    return v;
  }

  // What the chain writes, worked on host copies of the records with the
  // new vertices transformed on a copy of the GTE.
  void pieces(const Quad &c, u32 depth, u32 levels, CPUState &g, std::vector<Packet> &out) {
    if (dropped(c, g)) return;
    Vertex m01 = mid(c[0], c[1]), m02 = mid(c[0], c[2]), m13 = mid(c[1], c[3]), m23 = mid(c[2], c[3]);
    Vertex ce = centre(c[0], c[1], c[2], c[3]);
    project<Vertex>(g, {&m01, &m02, &ce});
    project<Vertex>(g, {&m13, &m23});
    for (const Quad &s : sub_quads(c, m01, m02, m13, m23, ce)) {
      if (depth + 1 == levels)
        out.push_back({s[0].rgb, sxy(s[0]), s[1].rgb, sxy(s[1]), s[2].rgb, sxy(s[2]), s[3].rgb, sxy(s[3])});
      else
        pieces(s, depth + 1, levels, g, out);
    }
  }
  std::vector<Packet> expected() {
    CPUState g = cpu;
    std::vector<Packet> out;
    Quad c;
    for (u32 k = 0; k < 4; ++k) c[k] = read_vertex(kWork + SUBDIV_CORNER(k));
    pieces(c, 0, word(kWork + SUBDIV_LEVEL_COUNT), g, out);
    return out;
  }

  u32 run_head() { return call(kHead, {kPrims, kWork, 0, kRoot}); }
  // The packets at kPrims, each linked in front of the one before it, the
  // entry holding the last one's address; a1-a3 as they went in.
  void expect_packets(const std::vector<Packet> &want, u32 v0, RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    EXPECT_EQ(v0, kPrims + SUBDIV_GOURAUD_QUAD_PACKET * (u32)want.size()) << m;
    EXPECT_EQ(cpu.gpr[4], v0) << m;
    EXPECT_EQ(cpu.gpr[5], kWork) << m;
    EXPECT_EQ(cpu.gpr[6], 0u) << m;
    EXPECT_EQ(cpu.gpr[7], kRoot) << m;
    u32 link = kOldEntry;
    for (size_t i = 0; i < want.size(); ++i) {
      const u32 p = kPrims + SUBDIV_GOURAUD_QUAD_PACKET * (u32)i;
      EXPECT_EQ(word(p), link | SUBDIV_GOURAUD_QUAD_TAG) << m << " packet " << i;
      EXPECT_EQ(word(p + 4) >> 24, kCommand) << m << " packet " << i << ": corner 0 carries the command";
      for (u32 k = 0; k < 8; ++k)
        EXPECT_EQ(word(p + 4 + 4 * k) & (k % 2 ? ~0u : 0x00FFFFFFu), want[i][k]) << m << " packet " << i << " word " << k;
      link = p & 0x00FFFFFFu;
    }
    EXPECT_EQ(word(kOt), link) << m;
    EXPECT_EQ(word(kPrims + SUBDIV_GOURAUD_QUAD_PACKET * (u32)want.size()), 0u) << m << ": a packet too many";
  }
};


TEST_F(GouraudQuadChain, DropsAQuadWhollyBeyondOneLimitOnly) {
  struct Case {
    const char *name;
    Quad c;
    bool drawn;
  };
  const auto at = [](s16 sx, s16 sy, u32 sz) { return Vertex{10, 20, 1000, sx, sy, sz, 0}; };
  const Case cases[] = {
      {"all nearer than H / 2", {at(100, 100, 255), at(110, 100, 0), at(100, 110, 200), at(110, 110, 255)}, false},
      {"one depth exactly H / 2", {at(100, 100, 100), at(110, 100, 255), at(100, 110, 255), at(110, 110, 256)}, true},
      // Depths compare unsigned: a word from 2^31 up is far, whichever corner holds it.
      {"corner 0 depth 0x80000000", {at(100, 100, 0x80000000u), at(110, 100, 0), at(100, 110, 200), at(110, 110, 255)}, true},
      {"corner 1 depth 0xFFFFFFFF", {at(100, 100, 255), at(110, 100, 0xFFFFFFFFu), at(100, 110, 200), at(110, 110, 255)}, true},
      {"corner 2 depth 0x80000001", {at(100, 100, 255), at(110, 100, 0), at(100, 110, 0x80000001u), at(110, 110, 255)}, true},
      {"corner 3 depth 0x80000000", {at(100, 100, 255), at(110, 100, 0), at(100, 110, 200), at(110, 110, 0x80000000u)}, true},
      {"x on the right bound", {at(320, 100, 900), at(400, 100, 900), at(330, 120, 900), at(500, 120, 900)}, true},
      {"x a pixel right of it", {at(321, 100, 900), at(400, 100, 900), at(330, 120, 900), at(500, 120, 900)}, false},
      {"x on the left bound", {at(-9, 100, 900), at(-1, 100, 900), at(-30, 120, 900), at(0, 120, 900)}, true},
      {"x a pixel left of it", {at(-9, 100, 900), at(-1, 100, 900), at(-30, 120, 900), at(-1, 120, 900)}, false},
      {"y on the bottom bound", {at(100, 300, 900), at(120, 240, 900), at(100, 250, 900), at(120, 241, 900)}, true},
      {"y a pixel below it", {at(100, 300, 900), at(120, 241, 900), at(100, 250, 900), at(120, 241, 900)}, false},
      {"y on the top bound", {at(100, -1, 900), at(120, -5, 900), at(100, -90, 900), at(120, 0, 900)}, true},
      {"y a pixel above it", {at(100, -1, 900), at(120, -5, 900), at(100, -90, 900), at(120, -1, 900)}, false},
      {"encloses the clip rectangle", {at(-500, -400, 900), at(800, -400, 900), at(-500, 700, 900), at(800, 700, 900)},
       true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (u32 k = 0; k < 4; ++k) corner(k, c.c[k]);
    record_stores();
    in_all_modes([&](RunMode mode) {
      const u32 v0 = run_head();
      EXPECT_EQ(v0, c.drawn ? kPrims + 4 * SUBDIV_GOURAUD_QUAD_PACKET : kPrims) << psx_test::run_mode_name(mode);
      if (!c.drawn) { EXPECT_TRUE(stores().empty()) << psx_test::run_mode_name(mode); }
      EXPECT_EQ(cpu.gpr[6], 0u) << "a2 comes back";
      EXPECT_EQ(cpu.gpr[7], kRoot) << "a3 comes back";
    });
  }
}

TEST_F(GouraudQuadChain, EveryCornerCountsAndTheLimitsFollowTheGte) {
  for (const psx_test::chain_limits::Case &c : psx_test::chain_limits::cases(4)) {
    SCOPED_TRACE(c.name);
    psx_test::chain_limits::set_gte(cpu, c);
    for (u32 k = 0; k < 4; ++k) corner(k, {10, 20, 1000, c.c[k].sx, c.c[k].sy, c.c[k].sz, 0});
    record_stores();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run_head(), c.drawn ? kPrims + 4 * SUBDIV_GOURAUD_QUAD_PACKET : kPrims) << psx_test::run_mode_name(mode);
      if (!c.drawn) { EXPECT_TRUE(stores().empty()) << psx_test::run_mode_name(mode); }
    });
  }
}

TEST_F(GouraudQuadChain, OneLevelWritesFourLinkedSubQuadsWithTheirColours) {
  projected(kInside);
  const std::vector<Packet> want = expected();
  ASSERT_EQ(want.size(), 4u);
  in_all_modes([&](RunMode mode) {
    expect_packets(want, run_head(), mode);
    // The sub-quads name the frame's own records: (c0, M01, M02, C) first.
    EXPECT_EQ(word(kPrims + 8 + 8), word(kRoot + SUBDIV_QUAD_MID01 + SUBDIV_VERTEX_SCREEN_XY));
    EXPECT_EQ(word(kPrims + SUBDIV_GOURAUD_QUAD_PACKET + 8 + 8), word(kRoot + SUBDIV_QUAD_MID13 + SUBDIV_VERTEX_SCREEN_XY));
    for (u32 k = 0; k < 4; ++k) {
      EXPECT_EQ(byte_at(kWork + SUBDIV_CORNER(k) + 15), kCommand) << "corner " << k << " of its sub-quad";
      // The other corners go out with the top byte their record holds.
      EXPECT_EQ(word(kPrims + SUBDIV_GOURAUD_QUAD_PACKET * 3 + 4 + 8 * k) >> 24,
                k == 0 ? kCommand : byte_at(kRoot + (k == 1 ? SUBDIV_QUAD_MID23 : k == 2 ? SUBDIV_QUAD_MID13 : SUBDIV_QUAD_CENTRE) + 15));
    }
    // The last level stores no depth of the second transform.
    EXPECT_NE(word(kRoot + SUBDIV_QUAD_CENTRE + SUBDIV_VERTEX_SCREEN_Z), 0u);
    EXPECT_EQ(word(kRoot + SUBDIV_QUAD_MID13 + SUBDIV_VERTEX_SCREEN_Z), 0u);
  });
}

TEST_F(GouraudQuadChain, MidpointsAndTheCentreRoundTowardMinusInfinityPerLane) {
  // x: corners 1, 0, 1, 2 (centre 1 from the sum of four); y: -1 and 0 on
  // edge 0-1; colour lanes at the carries' edges.
  struct Case {
    const char *name;
    std::array<u32, 4> rgb;
  };
  const Case cases[] = {
      {"255, 255, 255, 254", {0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu, 0x00FEFEFEu}},
      {"sum of four with every halving's bit", {0x00010203u, 0x00000102u, 0x00020101u, 0x00010000u}},
      {"lanes that differ", {0x0080FF00u, 0x007F00FFu, 0x00FF0101u, 0x00000303u}},
  };
  // Every other case with x and z negative in corners 2 and 3.
  const s16 xsets[2][4] = {{1, 0, 1, 2}, {1, 0, -1, -2}}, ys[4] = {-1, 0, 7, -9};
  const s16 zsets[2][4] = {{-32768, -32767, 32767, 32766}, {5, 3, -32768, -3}};
  for (const Case &cs : cases) {
    SCOPED_TRACE(cs.name);
    const size_t set = (size_t)(&cs - cases) % 2;
    const s16 *xs = xsets[set], *zs = zsets[set];
    Quad c;
    for (u32 k = 0; k < 4; ++k) c[k] = {xs[k], ys[k], zs[k], 100, 100, 900, cs.rgb[k]}, corner(k, c[k]);
    for (const u32 r : {SUBDIV_QUAD_MID01, SUBDIV_QUAD_MID02, SUBDIV_QUAD_MID13, SUBDIV_QUAD_MID23, SUBDIV_QUAD_CENTRE})
      put_word(kRoot + r + SUBDIV_VERTEX_COLOUR, 0x5A000000u);
    const Vertex want[5] = {mid(c[0], c[1]), mid(c[0], c[2]), mid(c[1], c[3]), mid(c[2], c[3]),
                            centre(c[0], c[1], c[2], c[3])};
    // The host model itself on the edge cases that matter.
    EXPECT_EQ(want[4].x, set ? -1 : 1);
    EXPECT_EQ(want[0].y, -1);
    if (&cs == &cases[0]) {
      EXPECT_EQ(want[4].rgb, 0x00FEFEFEu);
      EXPECT_EQ(want[3].rgb, 0x00FEFEFEu);
    }
    in_all_modes([&](RunMode mode) {
      run_head();
      const u32 recs[5] = {SUBDIV_QUAD_MID01, SUBDIV_QUAD_MID02, SUBDIV_QUAD_MID13, SUBDIV_QUAD_MID23,
                           SUBDIV_QUAD_CENTRE};
      for (u32 i = 0; i < 5; ++i) {
        const Vertex v = read_vertex(kRoot + recs[i]);
        EXPECT_EQ(v.x, want[i].x) << i << " " << psx_test::run_mode_name(mode);
        EXPECT_EQ(v.y, want[i].y) << i;
        EXPECT_EQ(v.z, want[i].z) << i;
        EXPECT_EQ(v.rgb, want[i].rgb) << i;
        EXPECT_EQ(byte_at(kRoot + recs[i] + 15), 0x5Au) << i << ": +0x0F keeps what the frame held";
      }
    });
  }
}

TEST_F(GouraudQuadChain, TwoLevelsWriteSixteenSubQuadsDepthFirstInTheirOwnFrames) {
  header(2, 320, 240);
  projected(kInside);
  const std::vector<Packet> want = expected();
  ASSERT_EQ(want.size(), 16u);
  record_stores();
  in_all_modes([&](RunMode mode) {
    expect_packets(want, run_head(), mode);
    const u32 end = kRoot + 2 * SUBDIV_QUAD_NODE_BYTES;
    for (const psx_test::Access &s : stores()) {
      if ((s.address & 0xFFFFFC00u) != kWork) continue;
      // Frames, and the command byte of the corners that lead a sub-quad.
      const bool corner15 = s.address >= kWork + SUBDIV_CORNER(0) && s.address < kRoot && s.address % 24 == 15;
      EXPECT_TRUE(corner15 || (s.address >= kRoot && s.address < end)) << std::hex << s.address;
    }
    EXPECT_EQ(word(kRoot + SUBDIV_QUAD_NODE_BYTES + SUBDIV_QUAD_SAVED_RETURN), psx_test::kSentinelRa);
  });
}

TEST_F(GouraudQuadChain, AFirstLevelSubQuadBeyondAnEdgeTakesExactlyFourPackets) {
  header(2, 320, 240);
  // Corner 0 far right: its sub-quad (c0, M01, M02, C) lies wholly beyond it.
  projected({{{2400, 0, 1000}, {300, -100, 1000}, {300, 100, 1000}, {250, 0, 1000}}});
  const std::vector<Packet> want = expected();
  ASSERT_EQ(want.size(), 12u);
  in_all_modes([&](RunMode mode) { expect_packets(want, run_head(), mode); });
}

TEST_F(GouraudQuadChain, LevelCountsOutsideOneToSevenDrawNothing) {
  projected(kInside);
  for (const s32 levels : {0, 8, -1}) {
    SCOPED_TRACE(levels);
    header(levels, 320, 240);
    record_stores();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run_head(), kPrims) << psx_test::run_mode_name(mode);
      EXPECT_TRUE(stores().empty()) << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.gpr[6], 0u);
      EXPECT_EQ(cpu.gpr[7], kRoot);
    });
  }
}

TEST_F(GouraudQuadChain, SevenLevelsStopShortOfTheScratchpadEnd) {
  // A clip rectangle of one point keeps only the sub-quads around the screen
  // centre, so the chain goes all the way down along a narrow path.
  header(7, 2, 2);
  projected({{{-317, -211, 1000}, {331, -223, 1000}, {-301, 229, 1000}, {307, 241, 1000}}});
  header(6, 2, 2);
  const std::vector<Packet> want = expected();
  header(7, 2, 2);
  ASSERT_FALSE(want.empty());
  put_word(kWork + 0x3FCu, 0x57AC0000u); // what the stack at the top would hold
  record_stores();
  in_all_modes([&](RunMode mode) {
    expect_packets(want, run_head(), mode);
    for (const psx_test::Access &s : stores())
      EXPECT_FALSE(s.address >= 0x1F800400u && s.address < 0x1F801000u) << std::hex << s.address;
    EXPECT_EQ(word(kWork + 0x3FCu), 0x57AC0000u);
  });
}

TEST_F(GouraudQuadChain, TheEntryStubRunsFromACallerInRam) {
  projected(kInside);
  load_listing(PSX_LISTING("subdivision_quad_gouraud_chain_caller.s"), kCaller);
  allow_ram_code(kCaller, kCaller + 0x20);
  const std::vector<Packet> want = expected();
  in_all_modes([&](RunMode mode) { expect_packets(want, call(kCaller, {kPrims, kWork, 0x77u, 0x1234u}), mode); });
}

} // namespace
