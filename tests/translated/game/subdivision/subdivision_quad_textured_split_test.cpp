// The flat textured quad's split stage through the whole chain: the
// sub-quads, their u, v and order at one and two levels, the midpoints and
// the centre and the room left in the scratchpad.
#include "tests/translated/game/subdivision/quad_chain_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace psx_test::quad_chain;
using psx_test::RunMode;

constexpr u32 kHead = 0x8010EFF4u;
constexpr u32 kColour = 0x2C406080u;
constexpr u16 kClut = 0x7A40u, kPage = 0x001Du;

struct Vertex {
  s16 x, y, z;
  s16 sx, sy;
  u32 sz;
  u32 uv; // u | v << 8
};
using Quad = std::array<Vertex, 4>;
// Corner texture bytes whose u and v differ, so a byte mix-up shows.
constexpr std::array<u32, 4> kUv = {0x10FFu, 0xFE01u, 0x8081u, 0x037Fu};
using Packet = std::array<u32, 8>; // per corner: screen word, texture word

u32 bytes(const std::vector<u32> &c, u32 shift) {
  u32 out = 0;
  for (u32 k = 0; k < 2; ++k) {
    u32 sum = 0;
    for (const u32 w : c) sum += w >> 8 * k & 0xFF;
    out |= (sum >> shift) << 8 * k;
  }
  return out;
}
Vertex mid(const Vertex &a, const Vertex &b) {
  return {mean(a.x, b.x), mean(a.y, b.y), mean(a.z, b.z), 0, 0, 0, bytes({a.uv, b.uv}, 1)};
}
Vertex centre(const Vertex &a, const Vertex &b, const Vertex &c, const Vertex &d) {
  return {quarter(a.x, b.x, c.x, d.x), quarter(a.y, b.y, c.y, d.y), quarter(a.z, b.z, c.z, d.z), 0, 0, 0,
          bytes({a.uv, b.uv, c.uv, d.uv}, 2)};
}

class TexturedQuadSplit : public Harness {
 protected:
  void SetUp() override {
    start(with_listing() ? PSX_LISTING("subdivision_quad_textured_chain.s") : std::string(), 0x8010EFECu);
    put_word(kWork + SUBDIV_COLOUR_CODE, kColour);
    put_half(kWork + SUBDIV_CLUT, kClut);
    put_half(kWork + SUBDIV_TEXTURE_PAGE, kPage);
  }
  virtual bool with_listing() const { return true; }

  void corner(u32 k, const Vertex &v) {
    const u32 r = kWork + SUBDIV_CORNER(k);
    put_geometry(r, v);
    put_word(r + SUBDIV_VERTEX_TEXTURE, v.uv | 0x1100000u * (k + 1)); // upper halves differ per corner
  }
  // Corners whose screen values are their projection under the GTE above.
  void projected(const std::array<std::array<s16, 3>, 4> &model) {
    for (u32 k = 0; k < 4; ++k) {
      Vertex v = {model[k][0], model[k][1], model[k][2], 0, 0, 0, kUv[k]};
      CPUState g = cpu;
      project<Vertex>(g, {&v});
      corner(k, v);
    }
  }
  Vertex read_vertex(u32 r) {
    Vertex v{};
    read_geometry(r, v);
    v.uv = half(r + SUBDIV_VERTEX_TEXTURE);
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
        out.push_back({sxy(s[0]), (u32)kClut << 16 | s[0].uv, sxy(s[1]), (u32)kPage << 16 | s[1].uv, sxy(s[2]),
                       s[2].uv, sxy(s[3]), s[3].uv});
      else
        pieces(s, depth + 1, levels, g, out);
    }
  }
  std::vector<Packet> expected(u32 levels) {
    CPUState g = cpu;
    std::vector<Packet> out;
    Quad c;
    for (u32 k = 0; k < 4; ++k) c[k] = read_vertex(kWork + SUBDIV_CORNER(k));
    pieces(c, 0, levels, g, out);
    return out;
  }

  u32 run_head() { return call(kHead, {kPrims, kWork, 0, kRoot}); }
  // The packets at kPrims, each linked in front of the one before it, the
  // entry holding the last one's address; a1-a3 as they went in.
  void expect_packets(const std::vector<Packet> &want, u32 v0, RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    EXPECT_EQ(v0, kPrims + SUBDIV_FLAT_TEXTURED_QUAD_PACKET * (u32)want.size()) << m;
    EXPECT_EQ(cpu.gpr[4], v0) << m;
    EXPECT_EQ(cpu.gpr[5], kWork) << m;
    EXPECT_EQ(cpu.gpr[6], 0u) << m;
    EXPECT_EQ(cpu.gpr[7], kRoot) << m;
    u32 link = kOldEntry;
    for (size_t i = 0; i < want.size(); ++i) {
      const u32 p = kPrims + SUBDIV_FLAT_TEXTURED_QUAD_PACKET * (u32)i;
      EXPECT_EQ(word(p), link | SUBDIV_FLAT_TEXTURED_QUAD_TAG) << m << " packet " << i;
      EXPECT_EQ(word(p + 4), kColour) << m << " packet " << i;
      for (u32 k = 0; k < 8; ++k) EXPECT_EQ(word(p + 8 + 4 * k), want[i][k]) << m << " packet " << i << " word " << k;
      link = p & 0x00FFFFFFu;
    }
    EXPECT_EQ(word(kOt), link) << m;
    EXPECT_EQ(word(kPrims + SUBDIV_FLAT_TEXTURED_QUAD_PACKET * (u32)want.size()), 0u) << m << ": a packet too many";
  }
};

TEST_F(TexturedQuadSplit, OneLevelWritesFourLinkedSubQuadsInTheirOrder) {
  projected(kInside);
  const std::vector<Packet> want = expected(1);
  ASSERT_EQ(want.size(), 4u);
  in_all_modes([&](RunMode mode) {
    expect_packets(want, run_head(), mode);
    // The sub-quads name the frame's own records: (c0, M01, M02, C) first, (c1, M13, ...) next.
    EXPECT_EQ(word(kPrims + 16), word(kRoot + SUBDIV_QUAD_MID01 + SUBDIV_VERTEX_SCREEN_XY));
    EXPECT_EQ(word(kPrims + SUBDIV_FLAT_TEXTURED_QUAD_PACKET + 16),
              word(kRoot + SUBDIV_QUAD_MID13 + SUBDIV_VERTEX_SCREEN_XY));
    // The last level stores no depth of the second transform, the centre's of the first.
    EXPECT_NE(word(kRoot + SUBDIV_QUAD_CENTRE + SUBDIV_VERTEX_SCREEN_Z), 0u);
    EXPECT_EQ(word(kRoot + SUBDIV_QUAD_MID13 + SUBDIV_VERTEX_SCREEN_Z), 0u);
  });
}

TEST_F(TexturedQuadSplit, MidpointsAndTheCentreRoundTowardMinusInfinity) {
  // x: corners 1, 0, 1, 2 (centre 1 from the sum of four); y: -1 and 0 on
  // edge 0-1; u, v at the carries' edges.
  struct Case {
    const char *name;
    std::array<u32, 4> uv;
  };
  const Case cases[] = {
      {"255, 255, 255, 254", {0xFFFFu, 0xFFFFu, 0xFFFFu, 0xFEFEu}},
      {"sum of four with every halving's bit", {0x0203u, 0x0102u, 0x0101u, 0x0000u}},
      {"bytes that differ", {0xFF00u, 0x00FFu, 0x0101u, 0x0303u}},
  };
  // Every other case with x and z negative in corners 2 and 3.
  const s16 xsets[2][4] = {{1, 0, 1, 2}, {1, 0, -1, -2}}, ys[4] = {-1, 0, 7, -9};
  const s16 zsets[2][4] = {{-32768, -32767, 32767, 32766}, {5, 3, -32768, -3}};
  for (const Case &cs : cases) {
    SCOPED_TRACE(cs.name);
    const size_t set = (size_t)(&cs - cases) % 2;
    const s16 *xs = xsets[set], *zs = zsets[set];
    Quad c;
    for (u32 k = 0; k < 4; ++k) c[k] = {xs[k], ys[k], zs[k], 100, 100, 900, cs.uv[k]}, corner(k, c[k]);
    const u32 recs[5] = {SUBDIV_QUAD_MID01, SUBDIV_QUAD_MID02, SUBDIV_QUAD_MID13, SUBDIV_QUAD_MID23, SUBDIV_QUAD_CENTRE};
    for (const u32 r : recs) put_word(kRoot + r + SUBDIV_VERTEX_TEXTURE, 0x5A5A0000u);
    const Vertex want[5] = {mid(c[0], c[1]), mid(c[0], c[2]), mid(c[1], c[3]), mid(c[2], c[3]),
                            centre(c[0], c[1], c[2], c[3])};
    // The host model itself on the edge cases that matter.
    EXPECT_EQ(want[4].x, set ? -1 : 1);
    EXPECT_EQ(want[0].y, -1);
    if (&cs == &cases[0]) {
      EXPECT_EQ(want[4].uv, 0xFEFEu);
      EXPECT_EQ(want[3].uv, 0xFEFEu);
    }
    in_all_modes([&](RunMode mode) {
      run_head();
      for (u32 i = 0; i < 5; ++i) {
        const Vertex v = read_vertex(kRoot + recs[i]);
        EXPECT_EQ(v.x, want[i].x) << i << " " << psx_test::run_mode_name(mode);
        EXPECT_EQ(v.y, want[i].y) << i;
        EXPECT_EQ(v.z, want[i].z) << i;
        EXPECT_EQ(v.uv, want[i].uv) << i;
        EXPECT_EQ(half(kRoot + recs[i] + 10), 0x5A5Au) << i << ": +0x0A keeps what the frame held";
      }
    });
  }
}

TEST_F(TexturedQuadSplit, TwoLevelsWriteSixteenSubQuadsDepthFirstInTheirOwnFrames) {
  header(2, 320, 240);
  projected(kInside);
  const std::vector<Packet> want = expected(2);
  ASSERT_EQ(want.size(), 16u);
  record_stores();
  in_all_modes([&](RunMode mode) {
    expect_packets(want, run_head(), mode);
    const u32 end = kRoot + 2 * SUBDIV_QUAD_NODE_BYTES;
    for (const psx_test::Access &s : stores())
      if ((s.address & 0xFFFFFC00u) == kWork) {
        EXPECT_TRUE(s.address >= kRoot && s.address < end) << std::hex << s.address;
      }
    EXPECT_EQ(word(kRoot + SUBDIV_QUAD_NODE_BYTES + SUBDIV_QUAD_SAVED_RETURN), psx_test::kSentinelRa);
  });
}

TEST_F(TexturedQuadSplit, AFirstLevelSubQuadBeyondAnEdgeTakesExactlyFourPackets) {
  header(2, 320, 240);
  // Corner 0 far right: its sub-quad (c0, M01, M02, C) lies wholly beyond it.
  projected({{{2400, 0, 1000}, {300, -100, 1000}, {300, 100, 1000}, {250, 0, 1000}}});
  const std::vector<Packet> want = expected(2);
  ASSERT_EQ(want.size(), 12u);
  in_all_modes([&](RunMode mode) { expect_packets(want, run_head(), mode); });
}

// Input outside the callers' contract: the guards, which the guest words lack.
class TexturedQuadSplitGuard : public TexturedQuadSplit {
 protected:
  bool with_listing() const override { return false; }
};

TEST_F(TexturedQuadSplitGuard, SevenLevelsStopShortOfTheScratchpadEnd) {
  // A clip rectangle of one point keeps only the sub-quads around the screen
  // centre, so the chain goes all the way down along a narrow path; the
  // sixth level is the deepest that fits, and it is drawn.
  header(7, 2, 2);
  projected({{{-317, -211, 1000}, {331, -223, 1000}, {-301, 229, 1000}, {307, 241, 1000}}});
  const std::vector<Packet> want = expected(6);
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

} // namespace
