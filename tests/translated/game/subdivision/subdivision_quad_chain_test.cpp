// The flat quad's level chain: the near and edge drops, the sub-quads and
// their order at one and two levels, the midpoints and the centre, the
// level-count range, the room left in the scratchpad and the entry stub.
#include "tests/translated/game/subdivision/quad_chain_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using namespace psx_test::quad_chain;
using psx_test::RunMode;

constexpr u32 kHead = 0x8010EB74u;
constexpr u32 kColour = 0x28A0B0C0u;

struct Vertex {
  s16 x, y, z;
  s16 sx, sy;
  u32 sz;
};
using Quad = std::array<Vertex, 4>;
using Packet = std::array<u32, 4>; // the screen words of its four corners

Vertex mid(const Vertex &a, const Vertex &b) { return {mean(a.x, b.x), mean(a.y, b.y), mean(a.z, b.z), 0, 0, 0}; }

class QuadChain : public Harness {
 protected:
  void SetUp() override {
    start(PSX_LISTING("subdivision_quad_chain.s"), 0x8010EB6Cu);
    put_word(kWork + SUBDIV_COLOUR_CODE, kColour);
  }

  void corner(u32 k, const Vertex &v) { put_geometry(kWork + SUBDIV_CORNER(k), v); }
  // Corners whose screen values are their projection under the GTE above.
  void projected(const std::array<std::array<s16, 3>, 4> &model) {
    for (u32 k = 0; k < 4; ++k) {
      Vertex v = {model[k][0], model[k][1], model[k][2], 0, 0, 0};
      CPUState g = cpu;
      project<Vertex>(g, {&v});
      corner(k, v);
    }
  }
  Vertex read_vertex(u32 r) {
    Vertex v{};
    read_geometry(r, v);
    return v;
  }

  // What the chain writes, worked on host copies of the records with the
  // new vertices transformed on a copy of the GTE.
  void pieces(const Quad &c, u32 depth, u32 levels, CPUState &g, std::vector<Packet> &out) {
    if (dropped(c, g)) return;
    Vertex m01 = mid(c[0], c[1]), m02 = mid(c[0], c[2]), m13 = mid(c[1], c[3]), m23 = mid(c[2], c[3]);
    Vertex ce = mid(m01, m23);
    project<Vertex>(g, {&m01, &m02});
    project<Vertex>(g, {&m13, &m23, &ce});
    for (const Quad &s : sub_quads(c, m01, m02, m13, m23, ce)) {
      if (depth + 1 == levels)
        out.push_back({sxy(s[0]), sxy(s[1]), sxy(s[2]), sxy(s[3])});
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
    EXPECT_EQ(v0, kPrims + SUBDIV_FLAT_QUAD_PACKET * (u32)want.size()) << m;
    EXPECT_EQ(cpu.gpr[4], v0) << m;
    EXPECT_EQ(cpu.gpr[5], kWork) << m;
    EXPECT_EQ(cpu.gpr[6], 0u) << m;
    EXPECT_EQ(cpu.gpr[7], kRoot) << m;
    u32 link = kOldEntry;
    for (size_t i = 0; i < want.size(); ++i) {
      const u32 p = kPrims + SUBDIV_FLAT_QUAD_PACKET * (u32)i;
      EXPECT_EQ(word(p), link | SUBDIV_FLAT_QUAD_TAG) << m << " packet " << i;
      EXPECT_EQ(word(p + 4), kColour) << m << " packet " << i;
      for (u32 k = 0; k < 4; ++k) EXPECT_EQ(word(p + 8 + 4 * k), want[i][k]) << m << " packet " << i << " corner " << k;
      link = p & 0x00FFFFFFu;
    }
    EXPECT_EQ(word(kOt), link) << m;
    EXPECT_EQ(word(kPrims + SUBDIV_FLAT_QUAD_PACKET * (u32)want.size()), 0u) << m << ": a packet too many";
  }
};

TEST_F(QuadChain, DropsAQuadWhollyBeyondOneLimitOnly) {
  struct Case {
    const char *name;
    Quad c;
    bool drawn;
  };
  const auto at = [](s16 sx, s16 sy, u32 sz) { return Vertex{10, 20, 1000, sx, sy, sz}; };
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
      {"beyond left or bottom, none both", {at(-5, 100, 900), at(100, 300, 900), at(-20, 200, 900), at(50, 250, 900)},
       true},
      {"encloses the clip rectangle", {at(-500, -400, 900), at(800, -400, 900), at(-500, 700, 900), at(800, 700, 900)},
       true},
      // The limits compare signed: a corner off the opposite side is not beyond.
      {"right of it but for a corner left of the screen",
       {at(-50, 100, 900), at(400, 120, 900), at(400, 110, 900), at(400, 130, 900)}, true},
      {"below it but for a corner above the screen",
       {at(100, 300, 900), at(120, 300, 900), at(110, 300, 900), at(130, -50, 900)}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (u32 k = 0; k < 4; ++k) corner(k, c.c[k]);
    record_stores();
    in_all_modes([&](RunMode mode) {
      const u32 v0 = run_head();
      EXPECT_EQ(v0, c.drawn ? kPrims + 4 * SUBDIV_FLAT_QUAD_PACKET : kPrims) << psx_test::run_mode_name(mode);
      if (!c.drawn) { EXPECT_TRUE(stores().empty()) << psx_test::run_mode_name(mode); }
      EXPECT_EQ(cpu.gpr[6], 0u) << "a2 comes back";
      EXPECT_EQ(cpu.gpr[7], kRoot) << "a3 comes back";
    });
  }
}

TEST_F(QuadChain, EveryCornerCountsAndTheLimitsFollowTheGte) {
  for (const psx_test::chain_limits::Case &c : psx_test::chain_limits::cases(4)) {
    SCOPED_TRACE(c.name);
    psx_test::chain_limits::set_gte(cpu, c);
    for (u32 k = 0; k < 4; ++k) corner(k, {10, 20, 1000, c.c[k].sx, c.c[k].sy, c.c[k].sz});
    record_stores();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run_head(), c.drawn ? kPrims + 4 * SUBDIV_FLAT_QUAD_PACKET : kPrims) << psx_test::run_mode_name(mode);
      if (!c.drawn) { EXPECT_TRUE(stores().empty()) << psx_test::run_mode_name(mode); }
    });
  }
}

TEST_F(QuadChain, OneLevelWritesFourLinkedSubQuadsInTheirOrder) {
  projected(kInside);
  const std::vector<Packet> model = expected();
  in_all_modes([&](RunMode mode) {
    const u32 v0 = run_head();
    // The sub-quads name the frame's own records, which carry the GTE's results.
    const auto w = [&](u32 r) { return word(r + SUBDIV_VERTEX_SCREEN_XY); };
    u32 c[4];
    for (u32 k = 0; k < 4; ++k) c[k] = w(kWork + SUBDIV_CORNER(k));
    const u32 m01 = w(kRoot + SUBDIV_QUAD_MID01), m02 = w(kRoot + SUBDIV_QUAD_MID02);
    const u32 m13 = w(kRoot + SUBDIV_QUAD_MID13), m23 = w(kRoot + SUBDIV_QUAD_MID23);
    const u32 ce = w(kRoot + SUBDIV_QUAD_CENTRE);
    const std::vector<Packet> want = {
        {c[0], m01, m02, ce}, {c[1], m13, m01, ce}, {c[2], m02, m23, ce}, {c[3], m23, m13, ce}};
    expect_packets(want, v0, mode);
    EXPECT_EQ(model, want);
    // Depths of the first transform are kept; the last level stores none of the second's.
    EXPECT_NE(word(kRoot + SUBDIV_QUAD_MID01 + SUBDIV_VERTEX_SCREEN_Z), 0u);
    EXPECT_EQ(word(kRoot + SUBDIV_QUAD_CENTRE + SUBDIV_VERTEX_SCREEN_Z), 0u);
  });
}

TEST_F(QuadChain, MidpointsAndTheCentreHalveTowardMinusInfinity) {
  // x: corners 1, 0, 1, 2 (centre 0 from the midpoints, not 1 from the sum);
  // y: -1 and 0 on edge 0-1; z differs per corner.
  const Vertex on = {0, 0, 0, 100, 100, 900};
  Quad c = {on, on, on, on};
  const s16 xs[4] = {1, 0, 1, 2}, ys[4] = {-1, 0, 7, -9}, zs[4] = {-32768, -32767, 32767, 32766};
  for (u32 k = 0; k < 4; ++k) c[k].x = xs[k], c[k].y = ys[k], c[k].z = zs[k], corner(k, c[k]);
  put_word(kRoot + SUBDIV_QUAD_CENTRE + 4, 0xDEAD0000u);
  struct Want {
    const char *name;
    u32 record;
    s16 x, y, z;
  };
  const Want wants[] = {
      {"mid01", SUBDIV_QUAD_MID01, 0, -1, -32768}, {"mid02", SUBDIV_QUAD_MID02, 1, 3, -1},
      {"mid13", SUBDIV_QUAD_MID13, 1, -5, -1},     {"mid23", SUBDIV_QUAD_MID23, 1, -1, 32766},
      {"centre", SUBDIV_QUAD_CENTRE, 0, -1, -1},
  };
  in_all_modes([&](RunMode mode) {
    run_head();
    for (const Want &w : wants) {
      const Vertex v = read_vertex(kRoot + w.record);
      EXPECT_EQ(v.x, w.x) << w.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(v.y, w.y) << w.name;
      EXPECT_EQ(v.z, w.z) << w.name;
    }
    EXPECT_EQ(half(kRoot + SUBDIV_QUAD_CENTRE + 6), 0xDEADu) << "the pad is never written";
  });
  // Depths negative in corners 2 and 3.
  const s16 zs2[4] = {5, 3, -32768, -3};
  for (u32 k = 0; k < 4; ++k) c[k].z = zs2[k], corner(k, c[k]);
  const Want wants2[] = {
      {"mid01", SUBDIV_QUAD_MID01, 0, -1, 4},      {"mid02", SUBDIV_QUAD_MID02, 1, 3, -16382},
      {"mid13", SUBDIV_QUAD_MID13, 1, -5, 0},      {"mid23", SUBDIV_QUAD_MID23, 1, -1, -16386},
      {"centre", SUBDIV_QUAD_CENTRE, 0, -1, -8191},
  };
  in_all_modes([&](RunMode mode) {
    run_head();
    for (const Want &w : wants2) {
      const Vertex v = read_vertex(kRoot + w.record);
      EXPECT_EQ(v.x, w.x) << w.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(v.z, w.z) << w.name << " " << psx_test::run_mode_name(mode);
    }
  });
}

TEST_F(QuadChain, PacketsDoNotDependOnTheThirdVertexSlot) {
  projected(kInside);
  const std::vector<Packet> want = expected();
  for (const u32 slot : {0u, 0x7FFF7FFFu, 0x80008000u}) {
    SCOPED_TRACE(slot);
    gte_write_data(&cpu, 4, slot);
    gte_write_data(&cpu, 5, slot & 0xFFFF);
    put_word(kOt, kOldEntry);
    in_all_modes([&](RunMode mode) { expect_packets(want, run_head(), mode); });
  }
}

TEST_F(QuadChain, TwoLevelsWriteSixteenSubQuadsDepthFirstInTheirOwnFrames) {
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
      EXPECT_GE(s.address, kRoot) << std::hex << s.address;
      EXPECT_LT(s.address, end) << std::hex << s.address;
    }
    // The frame one level down keeps the return into the chain's caller.
    EXPECT_EQ(word(kRoot + SUBDIV_QUAD_NODE_BYTES + SUBDIV_QUAD_SAVED_RETURN), psx_test::kSentinelRa);
  });
}

TEST_F(QuadChain, AFirstLevelSubQuadBeyondAnEdgeTakesExactlyFourPackets) {
  header(2, 320, 240);
  // Corner 0 far right: its sub-quad (c0, M01, M02, C) lies wholly beyond it.
  projected({{{2400, 0, 1000}, {300, -100, 1000}, {300, 100, 1000}, {250, 0, 1000}}});
  const std::vector<Packet> want = expected();
  ASSERT_EQ(want.size(), 12u);
  in_all_modes([&](RunMode mode) { expect_packets(want, run_head(), mode); });
}

TEST_F(QuadChain, LevelCountsOutsideOneToSevenDrawNothing) {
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

TEST_F(QuadChain, SevenLevelsStopShortOfTheScratchpadEnd) {
  // A clip rectangle of one point keeps only the sub-quads around the screen
  // centre, so the chain goes all the way down along a narrow path.
  header(7, 2, 2);
  projected({{{-317, -211, 1000}, {331, -223, 1000}, {-301, 229, 1000}, {307, 241, 1000}}});
  // Six levels are what fits: the seventh descent takes the last-level path.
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
    // Frame 5, the deepest, ends at 0x3C0.
    EXPECT_EQ(word(kRoot + 5 * SUBDIV_QUAD_NODE_BYTES + SUBDIV_QUAD_SAVED_RETURN) >> 16, 0x8010u);
  });
}

TEST_F(QuadChain, TheEntryStubRunsFromACallerInRam) {
  projected(kInside);
  load_listing(PSX_LISTING("subdivision_quad_chain_caller.s"), kCaller);
  allow_ram_code(kCaller, kCaller + 0x20);
  const std::vector<Packet> want = expected();
  in_all_modes([&](RunMode mode) {
    // a2 and a3 start as anything: the stub sets them.
    expect_packets(want, call(kCaller, {kPrims, kWork, 0x77u, 0x1234u}), mode);
  });
}

} // namespace
