// The gouraud textured quad's level chain: the near and edge drops at this
// chain's addresses, the sub-quads' packets with colour and texture words,
// the centre from the four corners, the byte means, the command byte left in
// corner 0, two levels, the level-count range, the scratchpad end and the
// entry stub.
#include "tests/translated/game/subdivision/quad_chain_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

namespace {

using namespace psx_test::quad_chain;
using psx_test::RunMode;

constexpr u32 kHead = 0x8010FA64u;
constexpr u32 kColour = 0x3C000000u, kClut = 0x7A13u, kTpage = 0x002Du;
constexpr u32 kPacket = SUBDIV_GOURAUD_TEXTURED_QUAD_PACKET;
constexpr u8 kFill = 0xC3; // what the frames held before the chain ran

struct Vertex {
  s16 x, y, z;
  u8 u, v, r, g, b;
  s16 sx, sy;
  u32 sz;
  u32 record; // where the chain keeps it
};
using Quad = std::array<Vertex, 4>;
using Packet = std::array<u32, 13>;

u8 byte_half(u32 s) { return (u8)(s >> 1); }

class QuadGouraudTexturedChain : public Harness {
 protected:
  void SetUp() override {
    start(PSX_LISTING("subdivision_quad_gouraud_textured_chain.s"), 0x8010FA5Cu);
    put_word(kWork + SUBDIV_CLUT, kClut | kTpage << 16);
    put_word(kWork + SUBDIV_COLOUR_CODE, kColour | 0x00ABCDEFu); // only the command byte is used
    for (u32 a = kRoot; a < kWork + 0x400u; ++a)
      if (a < kRoot + SUBDIV_QUAD_CORNER_PTR(0) || a >= kRoot + SUBDIV_QUAD_NODE_BYTES) cpu.write_byte(a, kFill);
  }

  // A corner record; its unread bytes hold values of their own.
  void corner(u32 k, const Vertex &v) {
    const u32 r = kWork + SUBDIV_CORNER(k);
    put_geometry(r, v);
    put_word(r + SUBDIV_VERTEX_TEXTURE, (u32)v.u | (u32)v.v << 8 | 0x66770000u);
    put_word(r + SUBDIV_VERTEX_COLOUR, (u32)v.r | (u32)v.g << 8 | (u32)v.b << 16 | (0x10u + k) << 24);
  }
  // Corners whose screen values are their projection under the GTE above;
  // bytes differ per corner.
  void projected(const std::array<std::array<s16, 3>, 4> &model) {
    for (u32 k = 0; k < 4; ++k) {
      Vertex v = {model[k][0], model[k][1], model[k][2], (u8)(10 + 60 * k), (u8)(250 - 50 * k), (u8)(255 - 7 * k),
                  (u8)(3 + 40 * k), (u8)(128 + k), 0, 0, 0, 0};
      CPUState g = cpu;
      project<Vertex>(g, {&v});
      corner(k, v);
    }
  }
  Vertex read_vertex(u32 r) {
    const auto b = [&](u32 o) { return (u8)cpu.read_byte(r + o); };
    Vertex v{};
    read_geometry(r, v);
    v.u = b(8), v.v = b(9), v.r = b(12), v.g = b(13), v.b = b(14), v.record = r;
    return v;
  }

  // What the chain writes, worked on host copies of the records with the
  // new vertices transformed on a copy of the GTE; `top` follows the byte
  // +0x0F of every record, which corner 0 of each packet receives.
  static Vertex mid(const Vertex &a, const Vertex &b, u32 record) {
    return {mean(a.x, b.x), mean(a.y, b.y), mean(a.z, b.z), byte_half(a.u + b.u), byte_half(a.v + b.v),
            byte_half(a.r + b.r), byte_half(a.g + b.g), byte_half(a.b + b.b), 0, 0, 0, record};
  }
  static Vertex centre(const Quad &c, u32 record) {
    const auto s = [&](auto f) { return f(c[0]) + f(c[1]) + f(c[2]) + f(c[3]); };
    return {(s16)(s([](const Vertex &v) { return (s32)v.x; }) >> 2),
            (s16)(s([](const Vertex &v) { return (s32)v.y; }) >> 2),
            (s16)(s([](const Vertex &v) { return (s32)v.z; }) >> 2),
            (u8)(s([](const Vertex &v) { return (u32)v.u; }) >> 2),
            (u8)(s([](const Vertex &v) { return (u32)v.v; }) >> 2),
            (u8)(s([](const Vertex &v) { return (u32)v.r; }) >> 2),
            (u8)(s([](const Vertex &v) { return (u32)v.g; }) >> 2),
            (u8)(s([](const Vertex &v) { return (u32)v.b; }) >> 2),
            0, 0, 0, record};
  }
  Packet packet(const Quad &s) {
    top_[s[0].record] = (u8)(kColour >> 24);
    const u32 texture_high[4] = {kClut << 16, kTpage << 16, 0, 0};
    Packet p{};
    for (u32 k = 0; k < 4; ++k) {
      const Vertex &v = s[k];
      p[1 + 3 * k] = (u32)v.r | (u32)v.g << 8 | (u32)v.b << 16 | (u32)top_[v.record] << 24;
      p[2 + 3 * k] = xy(v.sx, v.sy);
      p[3 + 3 * k] = ((u32)v.u | (u32)v.v << 8) + texture_high[k];
    }
    return p;
  }
  void pieces(const Quad &c, u32 depth, u32 levels, CPUState &g, std::vector<Packet> &out) {
    if (dropped(c, g)) return;
    const u32 f = kRoot + SUBDIV_QUAD_NODE_BYTES * depth;
    Vertex m01 = mid(c[0], c[1], f + SUBDIV_QUAD_MID01), m02 = mid(c[0], c[2], f + SUBDIV_QUAD_MID02);
    Vertex m13 = mid(c[1], c[3], f + SUBDIV_QUAD_MID13), m23 = mid(c[2], c[3], f + SUBDIV_QUAD_MID23);
    Vertex ce = centre(c, f + SUBDIV_QUAD_CENTRE);
    for (const Vertex *v : {&m01, &m02, &m13, &m23, &ce}) top_[v->record] = kFill;
    project<Vertex>(g, {&m01, &m02, &ce});
    project<Vertex>(g, {&m13, &m23});
    for (const Quad &s : sub_quads(c, m01, m02, m13, m23, ce)) {
      if (depth + 1 == levels)
        out.push_back(packet(s));
      else
        pieces(s, depth + 1, levels, g, out);
    }
  }
  std::vector<Packet> expected() {
    CPUState g = cpu;
    std::vector<Packet> out;
    Quad c;
    top_.clear();
    for (u32 k = 0; k < 4; ++k) {
      c[k] = read_vertex(kWork + SUBDIV_CORNER(k));
      top_[c[k].record] = (u8)cpu.read_byte(c[k].record + 15);
    }
    pieces(c, 0, word(kWork + SUBDIV_LEVEL_COUNT), g, out);
    return out;
  }

  u32 run_head() { return call(kHead, {kPrims, kWork, 0, kRoot}); }
  // The packets at kPrims, each linked in front of the one before it, the
  // entry holding the last one's address; a1-a3 as they went in.
  void expect_packets(const std::vector<Packet> &want, u32 v0, RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    EXPECT_EQ(v0, kPrims + kPacket * (u32)want.size()) << m;
    EXPECT_EQ(cpu.gpr[4], v0) << m;
    EXPECT_EQ(cpu.gpr[5], kWork) << m;
    EXPECT_EQ(cpu.gpr[6], 0u) << m;
    EXPECT_EQ(cpu.gpr[7], kRoot) << m;
    u32 link = kOldEntry;
    for (size_t i = 0; i < want.size(); ++i) {
      const u32 p = kPrims + kPacket * (u32)i;
      EXPECT_EQ(word(p), link | SUBDIV_GOURAUD_TEXTURED_QUAD_TAG) << m << " packet " << i;
      for (u32 w = 1; w < 13; ++w) EXPECT_EQ(word(p + 4 * w), want[i][w]) << m << " packet " << i << " word " << w;
      link = p & 0x00FFFFFFu;
    }
    EXPECT_EQ(word(kOt), link) << m;
    EXPECT_EQ(word(kPrims + kPacket * (u32)want.size()), 0u) << m << ": a packet too many";
  }

  std::map<u32, u8> top_;
};

TEST_F(QuadGouraudTexturedChain, DropsAQuadWhollyBeyondOneLimitOnly) {
  struct Case {
    const char *name;
    Quad c;
    bool drawn;
  };
  const auto at = [](s16 sx, s16 sy, u32 sz) { return Vertex{10, 20, 1000, 1, 2, 3, 4, 5, sx, sy, sz, 0}; };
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
      EXPECT_EQ(v0, c.drawn ? kPrims + 4 * kPacket : kPrims) << psx_test::run_mode_name(mode);
      if (!c.drawn) { EXPECT_TRUE(stores().empty()) << psx_test::run_mode_name(mode); }
      EXPECT_EQ(cpu.gpr[6], 0u) << "a2 comes back";
      EXPECT_EQ(cpu.gpr[7], kRoot) << "a3 comes back";
    });
  }
}

TEST_F(QuadGouraudTexturedChain, EveryCornerCountsAndTheLimitsFollowTheGte) {
  for (const psx_test::chain_limits::Case &c : psx_test::chain_limits::cases(4)) {
    SCOPED_TRACE(c.name);
    psx_test::chain_limits::set_gte(cpu, c);
    for (u32 k = 0; k < 4; ++k) corner(k, {10, 20, 1000, 1, 2, 3, 4, 5, c.c[k].sx, c.c[k].sy, c.c[k].sz, 0});
    record_stores();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run_head(), c.drawn ? kPrims + 4 * kPacket : kPrims) << psx_test::run_mode_name(mode);
      if (!c.drawn) { EXPECT_TRUE(stores().empty()) << psx_test::run_mode_name(mode); }
    });
  }
}

TEST_F(QuadGouraudTexturedChain, OneLevelWritesFourLinkedSubQuadsInTheirOrder) {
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
    const u32 order[4][4] = {{c[0], m01, m02, ce}, {c[1], m13, m01, ce}, {c[2], m02, m23, ce}, {c[3], m23, m13, ce}};
    for (u32 i = 0; i < 4; ++i)
      for (u32 k = 0; k < 4; ++k) EXPECT_EQ(word(kPrims + kPacket * i + 8 + 12 * k), order[i][k]) << i << " " << k;
    expect_packets(model, v0, mode);
    // Both transforms' depths are stored before the level test.
    for (const u32 r : {SUBDIV_QUAD_MID01, SUBDIV_QUAD_MID02, SUBDIV_QUAD_MID13, SUBDIV_QUAD_MID23, SUBDIV_QUAD_CENTRE})
      EXPECT_LT(word(kRoot + r + SUBDIV_VERTEX_SCREEN_Z), 0x10000u) << r;
    // Each original corner led one packet and carries the command byte.
    for (u32 k = 0; k < 4; ++k) EXPECT_EQ(cpu.read_byte(kWork + SUBDIV_CORNER(k) + 15) & 0xFFu, kColour >> 24) << k;
  });
}

// The texture and colour bytes are loaded unsigned (red and blue as masked
// lanes), so their sums are never negative: only the coordinates' are.
TEST_F(QuadGouraudTexturedChain, NewRecordsTakeMeansAndLeaveTheirOtherBytes) {
  // x: corners 1, 0, 1, 2 (centre 1 from the sum); y: -1 and 0 on edge 0-1;
  // red 255, 255, 255, 254 (centre 254, edge 2-3 254); the other bytes reach
  // the top of their range.
  Quad c{};
  const s16 xs[4] = {1, 0, 1, 2}, ys[4] = {-1, 0, 7, -9}, zs[4] = {-32768, -32767, 32767, 32766};
  const u8 us[4] = {255, 254, 1, 0}, vs[4] = {0, 1, 255, 255}, rs[4] = {255, 255, 255, 254};
  const u8 gs[4] = {255, 255, 255, 255}, bs[4] = {0, 0, 1, 2};
  for (u32 k = 0; k < 4; ++k)
    c[k] = {xs[k], ys[k], zs[k], us[k], vs[k], rs[k], gs[k], bs[k], 100, 100, 900, 0}, corner(k, c[k]);
  struct Want {
    const char *name;
    u32 record;
    s16 x, y, z;
    u8 u, v, r, g, b;
  };
  const Want wants[] = {
      {"mid01", SUBDIV_QUAD_MID01, 0, -1, -32768, 254, 0, 255, 255, 0},
      {"mid02", SUBDIV_QUAD_MID02, 1, 3, -1, 128, 127, 255, 255, 0},
      {"mid13", SUBDIV_QUAD_MID13, 1, -5, -1, 127, 128, 254, 255, 1},
      {"mid23", SUBDIV_QUAD_MID23, 1, -1, 32766, 0, 255, 254, 255, 1},
      {"centre", SUBDIV_QUAD_CENTRE, 1, -1, -1, 127, 127, 254, 255, 0},
  };
  in_all_modes([&](RunMode mode) {
    run_head();
    for (const Want &w : wants) {
      SCOPED_TRACE(w.name);
      const Vertex v = read_vertex(kRoot + w.record);
      EXPECT_EQ(v.x, w.x) << psx_test::run_mode_name(mode);
      EXPECT_EQ(v.y, w.y);
      EXPECT_EQ(v.z, w.z);
      EXPECT_EQ(v.u, w.u);
      EXPECT_EQ(v.v, w.v);
      EXPECT_EQ(v.r, w.r);
      EXPECT_EQ(v.g, w.g);
      EXPECT_EQ(v.b, w.b);
      for (const u32 o : {6u, 7u, 10u, 11u, 15u})
        EXPECT_EQ(cpu.read_byte(kRoot + w.record + o) & 0xFFu, kFill) << "byte " << o << " is never written";
    }
  });
  // Depths negative in corners 2 and 3: the centre is the sum of four, quartered.
  const s16 zs2[4] = {5, 3, -32768, -3};
  for (u32 k = 0; k < 4; ++k) c[k].z = zs2[k], corner(k, c[k]);
  const Want wants2[] = {
      {"mid01", SUBDIV_QUAD_MID01, 0, -1, 4, 0, 0, 0, 0, 0},       {"mid02", SUBDIV_QUAD_MID02, 1, 3, -16382, 0, 0, 0, 0, 0},
      {"mid13", SUBDIV_QUAD_MID13, 1, -5, 0, 0, 0, 0, 0, 0},       {"mid23", SUBDIV_QUAD_MID23, 1, -1, -16386, 0, 0, 0, 0, 0},
      {"centre", SUBDIV_QUAD_CENTRE, 1, -1, -8191, 0, 0, 0, 0, 0},
  };
  in_all_modes([&](RunMode mode) {
    run_head();
    for (const Want &w : wants2) EXPECT_EQ(read_vertex(kRoot + w.record).z, w.z) << w.name << " " << psx_test::run_mode_name(mode);
  });
}

TEST_F(QuadGouraudTexturedChain, TwoLevelsCarryTheCommandByteIntoTheirRecords) {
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
      EXPECT_TRUE(s.address >= kRoot ? s.address < end : (s.address - kWork - SUBDIV_CORNER(0)) % 24u == 15u)
          << std::hex << s.address;
    }
    EXPECT_EQ(word(kRoot + SUBDIV_QUAD_NODE_BYTES + SUBDIV_QUAD_SAVED_RETURN), psx_test::kSentinelRa);
  });
}

TEST_F(QuadGouraudTexturedChain, AFirstLevelSubQuadBeyondAnEdgeTakesExactlyFourPackets) {
  header(2, 320, 240);
  projected({{{2400, 0, 1000}, {300, -100, 1000}, {300, 100, 1000}, {250, 0, 1000}}});
  const std::vector<Packet> want = expected();
  ASSERT_EQ(want.size(), 12u);
  in_all_modes([&](RunMode mode) { expect_packets(want, run_head(), mode); });
}

TEST_F(QuadGouraudTexturedChain, LevelCountsOutsideOneToSevenDrawNothing) {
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

TEST_F(QuadGouraudTexturedChain, SevenLevelsStopShortOfTheScratchpadEnd) {
  // A clip rectangle of one point keeps only the sub-quads around the screen
  // centre, so the chain goes all the way down along a narrow path.
  projected({{{-317, -211, 1000}, {331, -223, 1000}, {-301, 229, 1000}, {307, 241, 1000}}});
  header(6, 2, 2); // six levels are what fits: the seventh descent draws instead
  const std::vector<Packet> want = expected();
  ASSERT_FALSE(want.empty());
  header(7, 2, 2);
  put_word(kWork + 0x3FCu, 0x57AC0000u); // what the stack at the top would hold
  record_stores();
  in_all_modes([&](RunMode mode) {
    expect_packets(want, run_head(), mode);
    for (const psx_test::Access &s : stores())
      EXPECT_FALSE(s.address >= 0x1F800400u && s.address < 0x1F801000u) << std::hex << s.address;
    EXPECT_EQ(word(kWork + 0x3FCu), 0x57AC0000u);
    EXPECT_EQ(word(kRoot + 5 * SUBDIV_QUAD_NODE_BYTES + SUBDIV_QUAD_SAVED_RETURN) >> 16, 0x8010u);
  });
}

TEST_F(QuadGouraudTexturedChain, TheEntryStubRunsFromACallerInRam) {
  projected(kInside);
  load_listing(PSX_LISTING("subdivision_quad_gouraud_textured_chain_caller.s"), kCaller);
  allow_ram_code(kCaller, kCaller + 0x20);
  const std::vector<Packet> want = expected();
  in_all_modes([&](RunMode mode) { expect_packets(want, call(kCaller, {kPrims, kWork, 0x77u, 0x1234u}), mode); });
}

} // namespace
