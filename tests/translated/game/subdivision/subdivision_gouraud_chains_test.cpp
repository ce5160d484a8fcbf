// The gouraud and gouraud textured triangles' level chains: the near and
// edge drops, the pieces and their packets at one and two levels, the
// midpoints of coordinates and bytes and the entry stub of the textured kind.
#include "core/gte/gte.h"
#include "translated/game/subdivision/guest_game_subdivision.h"
#include "tests/translated/game/model_gte.h"
#include "tests/translated/game/subdivision/chain_limits.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kWork = 0x1F800000u, kPrims = 0x80040000u, kOt = 0x80030010u;
// The entry's old word carries a top byte, which the tags keep: ORed, not cleared.
constexpr u32 kOldEntry = 0x10012340u, kCommand = 0x34u, kClut = 0x7A31u, kTexturePage = 0x0025u;
constexpr u32 kRoot = kWork + SUBDIV_TRI_ROOT_NODE;
constexpr u8 kFrameFill = 0xEE; // what the node memory holds before a call

struct Kind {
  const char *name;
  u32 head;
  u32 packet, tag;
  bool textured;
};
const Kind kKinds[] = {
    {"gouraud", 0x8010E2C4u, SUBDIV_GOURAUD_TRI_PACKET, SUBDIV_GOURAUD_TRI_TAG, false},
    {"gouraud textured", 0x8010E6D4u, SUBDIV_GOURAUD_TEXTURED_TRI_PACKET, SUBDIV_GOURAUD_TEXTURED_TRI_TAG, true},
};

// A vertex record as the chain sees it: coordinates, texture bytes, colour
// word (top byte included), screen word and depth.
struct Rec {
  s16 x, y, z;
  u8 u, v;
  u32 colour;
  s16 sx, sy;
  u32 sz;
};

u32 xy(s16 x, s16 y) { return (u32)(u16)x | (u32)(u16)y << 16; }
u8 channel(u32 colour, u32 k) { return (u8)(colour >> (8 * k)); }

class GouraudChains : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("subdivision_gouraud_chains.s"), 0x8010E2C4u);
    psx_test::load_model_gte(&cpu);
    gte_write_ctrl(&cpu, 26, 512);         // H
    gte_write_ctrl(&cpu, 24, 160u << 16);  // OFX
    gte_write_ctrl(&cpu, 25, 120u << 16);  // OFY
    gte_write_ctrl(&cpu, 6, 0);            // TRZ
    fresh_work_area();
  }
  // The work area and entry as a caller leaves them; every kind starts from it.
  void fresh_work_area() {
    for (u32 a = kPrims; a < kPrims + 0x1000u; a += 4) put_word(a, 0);
    for (u32 a = kRoot; a < kWork + 0x400u; ++a) cpu.write_byte(a, kFrameFill);
    header(1, 320, 240);
    // The gouraud kinds read only the command byte of the colour code.
    put_word(kWork + SUBDIV_COLOUR_CODE, 0x00FFFFFFu);
    cpu.write_byte(kWork + SUBDIV_COMMAND_BYTE, kCommand);
    put_half(kWork + SUBDIV_CLUT, (u16)kClut);
    put_half(kWork + SUBDIV_TEXTURE_PAGE, (u16)kTexturePage);
    put_word(kWork + SUBDIV_OT_ENTRY, kOt);
    put_word(kOt, kOldEntry);
    for (u32 k = 0; k < 3; ++k) put_word(kRoot + SUBDIV_TRI_CORNER_PTR(k), kWork + SUBDIV_CORNER(k));
  }

  void header(s32 levels, u32 width, u32 height) {
    put_word(kWork + SUBDIV_LEVEL_COUNT, (u32)levels);
    put_word(kWork + SUBDIV_SCREEN_WIDTH, width);
    put_word(kWork + SUBDIV_SCREEN_HEIGHT, height);
  }
  void put_rec(u32 r, const Rec &v) {
    put_word(r, xy(v.x, v.y));
    put_word(r + 4, (u32)(u16)v.z | 0x5A5A0000u);
    // The texture word's high half (a palette or page half) is never read.
    put_word(r + SUBDIV_VERTEX_TEXTURE, (u32)v.u | (u32)v.v << 8 | 0xBEEF0000u);
    put_word(r + SUBDIV_VERTEX_COLOUR, v.colour);
    put_word(r + SUBDIV_VERTEX_SCREEN_XY, xy(v.sx, v.sy));
    put_word(r + SUBDIV_VERTEX_SCREEN_Z, v.sz);
  }
  Rec get_rec(u32 r) {
    const u32 s = word(r + SUBDIV_VERTEX_SCREEN_XY), t = word(r + SUBDIV_VERTEX_TEXTURE);
    return {(s16)half(r), (s16)half(r + 2), (s16)half(r + 4), (u8)t, (u8)(t >> 8), word(r + SUBDIV_VERTEX_COLOUR),
            (s16)(s & 0xFFFF), (s16)(s >> 16), word(r + SUBDIV_VERTEX_SCREEN_Z)};
  }
  // Corners with distinct bytes and top bytes whose screen values are their
  // projection under the GTE above.
  void projected(const std::array<std::array<s16, 3>, 3> &model) {
    const u32 colours[3] = {0xA1102030u, 0xA2405060u, 0xA3708090u};
    for (u32 k = 0; k < 3; ++k) {
      CPUState g = cpu;
      gte_write_data(&g, 0, xy(model[k][0], model[k][1]));
      gte_write_data(&g, 1, (u32)(u16)model[k][2]);
      gte_execute(&g, 0x0180001u); // RTPS
      const u32 s = gte_read_data(&g, 14);
      put_rec(kWork + SUBDIV_CORNER(k), {model[k][0], model[k][1], model[k][2], (u8)(16 + 40 * k), (u8)(200 - 50 * k),
                                         colours[k], (s16)(s & 0xFFFF), (s16)(s >> 16), gte_read_data(&g, 19)});
    }
  }

  // What the chain writes, worked on host copies of the records (by guest
  // address, since a record's command byte outlives the piece that set it)
  // with the midpoints transformed on a copy of the GTE.
  struct Model {
    const Kind &kind;
    std::map<u32, Rec> mem;
    CPUState g;
    std::vector<std::vector<u32>> packets; // words 1 up
  };
  bool dropped(const std::array<Rec, 3> &c) {
    const u32 near = (u32)((s32)gte_read_ctrl(&cpu, 26) >> 1);
    const s32 ox = (s32)gte_read_ctrl(&cpu, 24) >> 16, oy = (s32)gte_read_ctrl(&cpu, 25) >> 16;
    const s32 hw = (s32)(word(kWork + SUBDIV_SCREEN_WIDTH) >> 1), hh = (s32)(word(kWork + SUBDIV_SCREEN_HEIGHT) >> 1);
    const auto all = [&](auto beyond) { return beyond(c[0]) && beyond(c[1]) && beyond(c[2]); };
    return all([&](const Rec &v) { return v.sz < near; }) || all([&](const Rec &v) { return v.sx > ox + hw; }) ||
           all([&](const Rec &v) { return v.sx < ox - hw; }) || all([&](const Rec &v) { return v.sy > oy + hh; }) ||
           all([&](const Rec &v) { return v.sy < oy - hh; });
  }
  static void write_packet(Model &md, u32 a0, u32 a1, u32 a2) {
    Rec &v0 = md.mem[a0];
    v0.colour = (v0.colour & 0x00FFFFFFu) | kCommand << 24;
    const Rec &v1 = md.mem[a1], &v2 = md.mem[a2];
    const auto sxy = [](const Rec &v) { return xy(v.sx, v.sy); };
    const auto uv = [](const Rec &v) { return (u32)v.u | (u32)v.v << 8; };
    if (md.kind.textured)
      md.packets.push_back({v0.colour, sxy(v0), kClut << 16 | uv(v0), v1.colour, sxy(v1), kTexturePage << 16 | uv(v1),
                            v2.colour, sxy(v2), uv(v2)});
    else
      md.packets.push_back({v0.colour, sxy(v0), v1.colour, sxy(v1), v2.colour, sxy(v2)});
  }
  void pieces(Model &md, const std::array<u32, 3> &c, u32 depth, u32 levels) {
    if (dropped({md.mem[c[0]], md.mem[c[1]], md.mem[c[2]]})) return;
    const u32 node = kRoot + SUBDIV_TRI_NODE_BYTES * depth;
    const u32 m[3] = {node + SUBDIV_TRI_MID01, node + SUBDIV_TRI_MID12, node + SUBDIV_TRI_MID20};
    const auto mean = [](s32 a, s32 b) { return (s32)(a + b) >> 1; };
    for (u32 k = 0; k < 3; ++k) {
      const Rec a = md.mem[c[k]], b = md.mem[c[(k + 1) % 3]];
      if (!md.mem.count(m[k])) md.mem[m[k]] = get_rec(m[k]);
      Rec &r = md.mem[m[k]];
      r.x = (s16)mean(a.x, b.x), r.y = (s16)mean(a.y, b.y), r.z = (s16)mean(a.z, b.z);
      if (md.kind.textured) r.u = (u8)mean(a.u, b.u), r.v = (u8)mean(a.v, b.v);
      u32 rgb = 0;
      for (u32 ch = 0; ch < 3; ++ch) rgb |= (u32)mean(channel(a.colour, ch), channel(b.colour, ch)) << (8 * ch);
      r.colour = (r.colour & 0xFF000000u) | rgb;
      gte_write_data(&md.g, 2 * k, xy(r.x, r.y));
      gte_write_data(&md.g, 2 * k + 1, (u32)(u16)r.z);
    }
    gte_execute(&md.g, 0x0280030u);
    for (u32 k = 0; k < 3; ++k) {
      const u32 s = gte_read_data(&md.g, 12 + k);
      md.mem[m[k]].sx = (s16)(s & 0xFFFF), md.mem[m[k]].sy = (s16)(s >> 16), md.mem[m[k]].sz = gte_read_data(&md.g, 17 + k);
    }
    if (depth + 1 == levels) {
      write_packet(md, c[1], m[1], m[0]);
      write_packet(md, m[0], m[1], m[2]);
      write_packet(md, c[0], m[0], m[2]);
      write_packet(md, c[2], m[2], m[1]);
      return;
    }
    pieces(md, {c[0], m[0], m[2]}, depth + 1, levels);
    pieces(md, {c[1], m[1], m[0]}, depth + 1, levels);
    pieces(md, {c[2], m[2], m[1]}, depth + 1, levels);
    pieces(md, {m[0], m[1], m[2]}, depth + 1, levels);
  }
  std::vector<std::vector<u32>> expected(const Kind &kind) {
    Model md{kind, {}, cpu, {}};
    std::array<u32, 3> c{};
    for (u32 k = 0; k < 3; ++k) c[k] = kWork + SUBDIV_CORNER(k), md.mem[c[k]] = get_rec(c[k]);
    pieces(md, c, 0, word(kWork + SUBDIV_LEVEL_COUNT));
    return md.packets;
  }

  u32 run(const Kind &kind) { return call(kind.head, {kPrims, kWork, 0, kRoot}); }
  // The packets at kPrims, each linked in front of the one before it, the
  // entry holding the last one's address; a2 and a3 as they went in.
  void expect_packets(const Kind &kind, const std::vector<std::vector<u32>> &want, u32 v0, RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    EXPECT_EQ(v0, kPrims + kind.packet * (u32)want.size()) << m;
    EXPECT_EQ(cpu.gpr[4], v0) << m;
    EXPECT_EQ(cpu.gpr[6], 0u) << m;
    EXPECT_EQ(cpu.gpr[7], kRoot) << m;
    u32 link = kOldEntry;
    for (size_t i = 0; i < want.size(); ++i) {
      const u32 p = kPrims + kind.packet * (u32)i;
      EXPECT_EQ(word(p), link | kind.tag) << m << " packet " << i;
      for (u32 w = 0; w < want[i].size(); ++w) EXPECT_EQ(word(p + 4 + 4 * w), want[i][w]) << m << " packet " << i << " word " << w + 1;
      link = p & 0x00FFFFFFu;
    }
    EXPECT_EQ(word(kOt), link) << m;
    EXPECT_EQ(word(kPrims + kind.packet * (u32)want.size()), 0u) << m << ": a packet too many";
  }
};

// A plain on-screen triangle in front of the camera.
const std::array<std::array<s16, 3>, 3> kInside = {{{-300, -200, 1000}, {300, -100, 1100}, {0, 300, 900}}};
// Corner 0 far right: the piece (c0, m01, m20) lies wholly beyond the edge.
const std::array<std::array<s16, 3>, 3> kFarRight = {{{2400, 0, 1000}, {300, -100, 1000}, {300, 100, 1000}}};

TEST_F(GouraudChains, DropsATriangleWhollyBeyondOneLimitOnly) {
  struct Case {
    const char *name;
    std::array<Rec, 3> c;
    u32 width;
    bool drawn;
  };
  const auto at = [](s16 sx, s16 sy, u32 sz) { return Rec{10, 20, 1000, 1, 2, 0x00102030u, sx, sy, sz}; };
  const Case cases[] = {
      {"all nearer than H / 2", {at(100, 100, 255), at(110, 100, 0), at(100, 110, 200)}, 320, false},
      {"one depth exactly H / 2", {at(100, 100, 100), at(110, 100, 256), at(100, 110, 255)}, 320, true},
      // Depths compare unsigned: a word from 2^31 up is far, whichever corner holds it.
      {"corner 0 depth 0x80000000", {at(100, 100, 0x80000000u), at(110, 100, 0), at(100, 110, 200)}, 320, true},
      {"corner 1 depth 0xFFFFFFFF", {at(100, 100, 255), at(110, 100, 0xFFFFFFFFu), at(100, 110, 200)}, 320, true},
      {"corner 2 depth 0x80000001", {at(100, 100, 255), at(110, 100, 0), at(100, 110, 0x80000001u)}, 320, true},
      {"x on the right bound", {at(320, 100, 900), at(320, 120, 900), at(320, 110, 900)}, 320, true},
      {"x a pixel right of it", {at(321, 100, 900), at(330, 120, 900), at(400, 110, 900)}, 320, false},
      {"x a pixel left of the left bound", {at(-1, 100, 900), at(-9, 120, 900), at(-300, 110, 900)}, 320, false},
      {"y on the bottom bound", {at(100, 240, 900), at(120, 240, 900), at(110, 240, 900)}, 320, true},
      {"y a pixel below it", {at(100, 241, 900), at(120, 250, 900), at(110, 500, 900)}, 320, false},
      {"y a pixel above the top bound", {at(100, -1, 900), at(120, -2, 900), at(110, -90, 900)}, 320, false},
      {"beyond left or bottom, none both", {at(-5, 100, 900), at(100, 300, 900), at(-20, 200, 900)}, 320, true},
      // The limits compare signed: a corner off the opposite side is not beyond.
      {"right of it but for a corner left of the screen", {at(-50, 100, 900), at(400, 120, 900), at(400, 110, 900)}, 320, true},
      {"below it but for a corner above the screen", {at(100, 300, 900), at(120, 300, 900), at(110, -50, 900)}, 320, true},
      {"odd width: right bound 320", {at(320, 100, 900), at(320, 120, 900), at(320, 110, 900)}, 321, true},
      {"odd width: beyond 320", {at(321, 100, 900), at(321, 120, 900), at(321, 110, 900)}, 321, false},
      {"odd width: left bound 0", {at(0, 100, 900), at(0, 120, 900), at(0, 110, 900)}, 321, true},
      {"odd width: beyond 0", {at(-1, 100, 900), at(-1, 120, 900), at(-1, 110, 900)}, 321, false},
  };
  for (const Kind &kind : kKinds) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
      header(1, c.width, 240);
      for (u32 k = 0; k < 3; ++k) put_rec(kWork + SUBDIV_CORNER(k), c.c[k]);
      record_stores();
      in_all_modes([&](RunMode mode) {
        const u32 v0 = run(kind);
        EXPECT_EQ(v0, c.drawn ? kPrims + 4 * kind.packet : kPrims) << psx_test::run_mode_name(mode);
        if (!c.drawn) {
          EXPECT_TRUE(stores().empty()) << psx_test::run_mode_name(mode);
        }
        EXPECT_EQ(cpu.gpr[6], 0u) << "a2 comes back";
        EXPECT_EQ(cpu.gpr[7], kRoot) << "a3 comes back";
      });
    }
  }
}

TEST_F(GouraudChains, EveryCornerCountsAndTheLimitsFollowTheGte) {
  for (const Kind &kind : kKinds)
    for (const psx_test::chain_limits::Case &c : psx_test::chain_limits::cases(3)) {
      SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
      psx_test::chain_limits::set_gte(cpu, c);
      for (u32 k = 0; k < 3; ++k)
        put_rec(kWork + SUBDIV_CORNER(k), {10, 20, 1000, 1, 2, 0x00102030u, c.c[k].sx, c.c[k].sy, c.c[k].sz});
      record_stores();
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(kind), c.drawn ? kPrims + 4 * kind.packet : kPrims) << psx_test::run_mode_name(mode);
        if (!c.drawn) {
          EXPECT_TRUE(stores().empty()) << psx_test::run_mode_name(mode);
        }
      });
    }
}

TEST_F(GouraudChains, OneLevelWritesFourLinkedPacketsWithTheCommandOnEachFirstVertex) {
  for (const Kind &kind : kKinds) {
    SCOPED_TRACE(kind.name);
    fresh_work_area();
    projected(kInside);
    const std::vector<std::vector<u32>> want = expected(kind);
    ASSERT_EQ(want.size(), 4u);
    in_all_modes([&](RunMode mode) {
      expect_packets(kind, want, run(kind), mode);
      // The first vertices of the pieces (c1, m01, c0, c2) carry the command
      // byte; m12 never is one and keeps the node memory's byte.
      for (const u32 r : {kWork + SUBDIV_CORNER(1), kRoot + SUBDIV_TRI_MID01, kWork + SUBDIV_CORNER(0),
                          kWork + SUBDIV_CORNER(2)})
        EXPECT_EQ(word(r + SUBDIV_VERTEX_COLOUR) >> 24, kCommand) << std::hex << r;
      EXPECT_EQ(word(kRoot + SUBDIV_TRI_MID12 + SUBDIV_VERTEX_COLOUR) >> 24, kFrameFill);
      // Piece 0 is (c1, m12, m01): m12's and m01's words go in with their old top byte.
      const u32 colour1 = kind.textured ? 16u : 12u, colour2 = kind.textured ? 28u : 20u;
      EXPECT_EQ(word(kPrims + colour1) >> 24, kFrameFill);
      EXPECT_EQ(word(kPrims + colour2) >> 24, kFrameFill);
      // Piece 2 is (c0, m01, m20): m01 was piece 1's first vertex.
      EXPECT_EQ(word(kPrims + 2 * kind.packet + colour1) >> 24, kCommand);
      if (kind.textured) {
        EXPECT_EQ(word(kPrims + 36) >> 16, 0u) << "vertex 2's texture word: upper half 0";
      }
    });
  }
}

TEST_F(GouraudChains, DeeperLevelsWritePieceByPieceAndTheLastLevelUntested) {
  struct Case {
    const char *name;
    s32 levels;
    const std::array<std::array<s16, 3>, 3> &model;
    size_t packets;
  };
  const Case cases[] = {
      {"one level, a piece off screen", 1, kFarRight, 4},
      {"two levels", 2, kInside, 16},
      {"two levels, a first-level piece beyond the edge", 2, kFarRight, 12},
      {"three levels", 3, kInside, 64},
  };
  for (const Kind &kind : kKinds) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
      fresh_work_area();
      header(c.levels, 320, 240);
      projected(c.model);
      const std::vector<std::vector<u32>> want = expected(kind);
      ASSERT_EQ(want.size(), c.packets);
      record_stores();
      in_all_modes([&](RunMode mode) {
        expect_packets(kind, want, run(kind), mode);
        // Only the nodes down to the last level are written in the work area.
        const u32 end = kRoot + (u32)c.levels * SUBDIV_TRI_NODE_BYTES;
        for (const psx_test::Access &s : stores()) {
          if ((s.address & 0xFFFFFC00u) == kWork) {
            EXPECT_LT(s.address, end) << std::hex << s.address;
          }
        }
        if (c.levels > 1) {
          EXPECT_EQ(word(kRoot + SUBDIV_TRI_NODE_BYTES + SUBDIV_TRI_SAVED_RETURN), psx_test::kSentinelRa);
        }
      });
    }
  }
}

TEST_F(GouraudChains, MidpointsHalveCoordinatesDownAndBytesUnsigned) {
  struct Case {
    s16 a, b, mid;
    u8 ba, bb, bmid;
  };
  const Case cases[] = {{-3, 0, -2, 255, 254, 254}, {3, 0, 1, 255, 255, 255}, {32767, 32767, 32767, 0, 1, 0},
                        {-1, -32768, -16385, 0, 2, 1}};
  for (const Kind &kind : kKinds) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(kind.name) + ": " + std::to_string(c.a));
      fresh_work_area();
      const auto bytes = [](u8 b) { return (u32)b | (u32)b << 8 | (u32)b << 16 | 0x77000000u; };
      put_rec(kWork + SUBDIV_CORNER(0), {c.a, c.a, c.a, c.ba, c.ba, bytes(c.ba), 100, 100, 900});
      put_rec(kWork + SUBDIV_CORNER(1), {c.b, c.b, c.b, c.bb, c.bb, bytes(c.bb), 100, 100, 900});
      put_rec(kWork + SUBDIV_CORNER(2), {7, -9, -11, 9, 9, bytes(9), 100, 100, 900});
      in_all_modes([&](RunMode mode) {
        run(kind);
        const std::string m = psx_test::run_mode_name(mode);
        const Rec r = get_rec(kRoot + SUBDIV_TRI_MID01);
        EXPECT_EQ(r.x, c.mid) << m;
        EXPECT_EQ(r.y, c.mid) << m;
        EXPECT_EQ(r.z, c.mid) << m;
        for (u32 ch = 0; ch < 3; ++ch) EXPECT_EQ(channel(r.colour, ch), c.bmid) << m << " channel " << ch;
        // The gouraud kind leaves the texture bytes as the node memory held them.
        EXPECT_EQ(r.u, kind.textured ? c.bmid : kFrameFill) << m;
        EXPECT_EQ(r.v, kind.textured ? c.bmid : kFrameFill) << m;
        EXPECT_EQ(half(kRoot + SUBDIV_TRI_MID01 + 6), (u32)kFrameFill * 0x101u) << "the pad is never written";
        EXPECT_EQ(get_rec(kRoot + SUBDIV_TRI_MID20).x, (s16)(((s32)c.a + 7) >> 1)) << m;
        EXPECT_EQ(get_rec(kRoot + SUBDIV_TRI_MID20).y, (s16)(((s32)c.a - 9) >> 1)) << m;
        EXPECT_EQ(get_rec(kRoot + SUBDIV_TRI_MID12).z, (s16)(((s32)c.b - 11) >> 1)) << m;
      });
    }
  }
}

TEST_F(GouraudChains, TheTexturedKindsEntryStubSetsTheRootAndRunsIntoItsHead) {
  projected(kInside);
  const Kind &kind = kKinds[1];
  const std::vector<std::vector<u32>> want = expected(kind);
  in_all_modes([&](RunMode mode) {
    // a2 and a3 start as anything: the stub sets them.
    expect_packets(kind, want, call(0x8010E6CCu, {kPrims, kWork, 0x77u, 0x1234u}), mode);
  });
}

} // namespace
