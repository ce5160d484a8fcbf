// The quad transform helpers and the four quad entries: what reaches the
// outputs for a front-facing, a back-facing and an edge-on quad, and what
// each entry leaves in the work area before it hands the quad to its chain
// head (a stub here).
#include "core/gte/gte.h"
#include "translated/game/subdivision/guest_game_subdivision.h"
#include "tests/translated/game/model_gte.h"
#include "tests/support/gpu_packets.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kTransform = 0x8010D46Cu, kDepths = 0x8010D44Cu;
constexpr u32 kWork = 0x1F800000u, kPrims = 0x80040000u, kOt = 0x80030010u;
constexpr u32 kVerts = 0x80050000u, kOut = 0x80060000u, kWords = 0x80070000u;
constexpr u32 kRtpt = 0x280030u, kNclip = 0x1400006u, kRtps = 0x180001u, kAvsz4 = 0x168002Eu;

struct V {
  s16 x, y, z;
};
using Quad = std::array<V, 4>;

bool logs(RunMode mode) { return mode != RunMode::interpreted; }
u32 xy(s32 x, s32 y) { return (u32)(u16)x | (u32)(u16)y << 16; }

// What the GTE makes of a quad, worked on a copy of it.
struct Projection {
  s32 nclip;
  u32 rtpt_flag, flag;
  std::array<u32, 4> sxy, sz;
  u32 ir0, otz;
};

class QuadSubdivision : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("subdivision_quad_entries.s"), 0x8010D2CCu);
    psx_test::load_model_gte(&cpu);
    gte_write_ctrl(&cpu, 24, 160u << 16); // OFX
    gte_write_ctrl(&cpu, 25, 120u << 16); // OFY
    gte_write_ctrl(&cpu, 30, 0x7FFF);     // ZSF4: a far quad saturates OTZ
  }

  // A vertex record at any byte address; `pad` fills the high half of its
  // second word.
  void vertex(u32 at, const V &v, u16 pad) {
    const u16 h[4] = {(u16)v.x, (u16)v.y, (u16)v.z, pad};
    for (u32 i = 0; i < 8; ++i) cpu.write_byte(at + i, (u8)(h[i / 2] >> (8 * (i & 1))));
  }

  Projection project(const Quad &q) {
    CPUState g = cpu;
    for (u32 k = 0; k < 3; ++k) {
      gte_write_data(&g, 2 * k, xy(q[k].x, q[k].y));
      gte_write_data(&g, 2 * k + 1, (u32)(u16)q[k].z);
    }
    gte_execute(&g, kRtpt);
    Projection p{};
    p.rtpt_flag = p.flag = gte_read_ctrl(&g, 31);
    for (u32 k = 0; k < 3; ++k) p.sxy[k] = gte_read_data(&g, 12 + k);
    gte_execute(&g, kNclip);
    p.nclip = (s32)gte_read_data(&g, 24);
    gte_write_data(&g, 0, xy(q[3].x, q[3].y));
    gte_write_data(&g, 1, (u32)(u16)q[3].z);
    gte_execute(&g, kRtps);
    p.sxy[3] = gte_read_data(&g, 14);
    p.flag |= gte_read_ctrl(&g, 31);
    p.ir0 = gte_read_data(&g, 8);
    for (u32 k = 0; k < 4; ++k) p.sz[k] = gte_read_data(&g, 16 + k);
    gte_execute(&g, kAvsz4);
    p.otz = gte_read_data(&g, 7);
    return p;
  }
};

// Corners 0 1 / 2 3 on the screen face the camera; at z 3000 corner 1
// saturates screen x in the RTPT, corner 3 screen y in the RTPS, and the
// four depths saturate OTZ.
const Quad kFront = {{{-300, -300, 3000}, {4000, -300, 3000}, {-300, 300, 3000}, {300, 4000, 3000}}};
const Quad kBack = {{kFront[0], kFront[2], kFront[1], kFront[3]}};
const Quad kEdgeOn = {{{-300, 0, 3000}, {4000, 0, 3000}, {600, 0, 3000}, {300, 4000, 3000}}};

TEST_F(QuadSubdivision, TransformWritesScreenWordsOnlyForAFrontFacingQuad) {
  struct Case {
    const char *name;
    Quad quad;
    u16 pad;
    int facing; // sign of the back-face value
  };
  const Case cases[] = {
      {"front", kFront, 0x0000, 1},
      {"front, pad set", kFront, 0xA5A5, 1},
      {"back", kBack, 0x5A5A, -1},
      {"edge-on", kEdgeOn, 0x1234, 0},
  };
  const u32 sentinel = 0xDEAD0000u;
  for (const Case &c : cases) {
    for (u32 k = 0; k < 4; ++k) vertex(kVerts + 8 * k, c.quad[k], c.pad);
    for (u32 k = 0; k < 7; ++k) put_word(kOut + 4 * k, sentinel + k);
    const Projection p = project(c.quad);
    ASSERT_EQ((p.nclip > 0) - (p.nclip < 0), c.facing) << c.name;
    ASSERT_NE(p.rtpt_flag, 0u) << c.name;
    ASSERT_NE(p.flag, p.rtpt_flag) << c.name;
    in_all_modes([&](RunMode mode) {
      record_loads_and_gte();
      const u32 v0 = call(kTransform, {kVerts, kVerts + 8, kVerts + 16, kVerts + 24},
                          {kOut, kOut + 4, kOut + 8, kOut + 12, kOut + 16, kOut + 20, kOut + 24});
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ((s32)v0, p.nclip) << c.name << " " << m;
      EXPECT_EQ(cpu.gpr[3], p.rtpt_flag) << c.name << " v1 " << m;
      const bool front = c.facing > 0;
      for (u32 k = 0; k < 4; ++k) EXPECT_EQ(word(kOut + 4 * k), front ? p.sxy[k] : sentinel + k) << c.name << k << m;
      EXPECT_EQ(word(kOut + 16), front ? p.ir0 : sentinel + 4) << c.name << " IR0 " << m;
      EXPECT_EQ(word(kOut + 20), front ? p.otz : sentinel + 5) << c.name << " OTZ " << m;
      EXPECT_EQ(word(kOut + 24), front ? p.flag : p.rtpt_flag) << c.name << " flag " << m;
      if (logs(mode)) {
        const std::vector<u32> want =
            front ? std::vector<u32>{kRtpt, kNclip, kRtps, kAvsz4} : std::vector<u32>{kRtpt, kNclip};
        EXPECT_EQ(gte_commands(), want) << c.name;
      }
    });
  }
}

TEST_F(QuadSubdivision, DepthStoreWritesTheFourDepthRegistersInOrder) {
  for (u32 k = 0; k < 4; ++k) gte_write_data(&cpu, 16 + k, 0x1111u * (k + 3));
  in_all_modes([&](RunMode mode) {
    // Out of order on purpose: each register goes to its own argument.
    call(kDepths, {kOut + 12, kOut, kOut + 8, kOut + 4});
    const u32 want[4] = {0x4444u, 0x6666u, 0x5555u, 0x3333u};
    for (u32 k = 0; k < 4; ++k) EXPECT_EQ(word(kOut + 4 * k), want[k]) << k << psx_test::run_mode_name(mode);
  });
}

// ---- the entries ----------------------------------------------------------------

struct Kind {
  const char *name;
  u32 entry, head;
  bool textured, gouraud;
  u32 packets; // bytes of four packets, what the stub head returns past a0
};
const Kind kKinds[] = {
    {"flat", 0x8010D2CCu, 0x8010EB74u, false, false, 96},
    {"flat textured", 0x8010D51Cu, 0x8010EFF4u, true, false, 160},
    {"gouraud", 0x8010D71Cu, 0x8010F514u, false, true, 144},
    {"gouraud textured", 0x8010D8FCu, 0x8010FA64u, true, true, 208},
};

// The caller's words: texture words at kWords, colour words at kWords + 16;
// a flat kind's single colour word at an odd address.
constexpr u32 kTex = kWords, kColours = kWords + 16, kOddColour = kWords + 0x41;
constexpr u32 kTexWord[4] = {0x7A2B1310u, 0x0C4D2F11u, 0xBEEF3312u, 0xCAFE3513u};
constexpr u32 kColourWord[4] = {0x3C102030u, 0x3C405060u, 0x3C708090u, 0x3CA0B0C0u};
constexpr u32 kFlatColour = 0x2C8899AAu;
constexpr u32 kArea = 0x104; // the bytes an entry and a one-level chain may touch

class QuadEntries : public QuadSubdivision {
 protected:
  void SetUp() override {
    QuadSubdivision::SetUp();
    for (u32 k = 0; k < 4; ++k) {
      put_word(kTex + 4 * k, kTexWord[k]);
      put_word(kColours + 4 * k, kColourWord[k]);
    }
    for (u32 i = 0; i < 4; ++i) cpu.write_byte(kOddColour + i, (u8)(kFlatColour >> (8 * i)));
  }
  // What an earlier polygon left: a pattern that differs per byte, laid
  // afresh before each kind so that no kind sees another's fields.
  void stale_area() {
    for (u32 i = 0; i < kArea; ++i) cpu.write_byte(kWork + i, (u8)(i * 7 + 3));
    put_word(kWork + SUBDIV_LEVEL_COUNT, 1);
  }
  // Vertex n at an odd address of its own alignment.
  u32 vertex_at(u32 n) { return kVerts + 1 + 9 * n; }
  void quad(const Quad &q) {
    for (u32 k = 0; k < 4; ++k) vertex(vertex_at(k), q[k], (u16)(0x5A50 + k));
  }
  u32 run(const Kind &k) {
    const std::array<u32, 4> v = {vertex_at(0), vertex_at(1), vertex_at(2), vertex_at(3)};
    const u32 t0 = kTex, t1 = kTex + 4, t2 = kTex + 8, t3 = kTex + 12;
    const u32 c0 = kColours, c1 = kColours + 4, c2 = kColours + 8, c3 = kColours + 12;
    if (!k.textured && !k.gouraud) return call(k.entry, v, {kOddColour, kPrims, kOt, kWork});
    if (!k.gouraud) return call(k.entry, v, {t0, t1, t2, t3, kOddColour, kPrims, kOt, kWork});
    if (!k.textured) return call(k.entry, v, {c0, c1, c2, c3, kPrims, kOt, kWork});
    return call(k.entry, v, {t0, t1, t2, t3, c0, c1, c2, c3, kPrims, kOt, kWork});
  }
  // The work area as it was, with what the entry writes laid over it.
  std::vector<u8> expected(const Kind &k, const Quad &q, const Projection &p, bool front) {
    std::vector<u8> out(kArea);
    for (u32 i = 0; i < kArea; ++i) out[i] = cpu.read_byte(kWork + i);
    const auto put = [&](u32 off, u32 w) {
      for (u32 i = 0; i < 4; ++i) out[off + i] = (u8)(w >> (8 * i));
    };
    for (u32 n = 0; n < 4; ++n) {
      const u32 c = SUBDIV_CORNER(n);
      put(SUBDIV_QUAD_ROOT_NODE + SUBDIV_QUAD_CORNER_PTR(n), kWork + c);
      put(c, xy(q[n].x, q[n].y));
      put(c + 4, (u32)(u16)q[n].z | (0x5A50u + n) << 16);
    }
    if (!front) return out;
    for (u32 n = 0; n < 4; ++n) {
      const u32 c = SUBDIV_CORNER(n);
      put(c + SUBDIV_VERTEX_SCREEN_XY, p.sxy[n]);
      put(c + SUBDIV_VERTEX_SCREEN_Z, p.sz[n]);
      if (k.textured) put(c + SUBDIV_VERTEX_TEXTURE, kTexWord[n]);
      if (k.gouraud) put(c + SUBDIV_VERTEX_COLOUR, kColourWord[n]);
    }
    put(SUBDIV_OT_ENTRY, kOt);
    put(SUBDIV_COLOUR_CODE, k.gouraud ? kColourWord[0] : kFlatColour);
    if (k.textured) put(SUBDIV_CLUT, (kTexWord[0] >> 16) | (kTexWord[1] & 0xFFFF0000u));
    return out;
  }
  std::vector<u8> area() {
    std::vector<u8> out(kArea);
    for (u32 i = 0; i < kArea; ++i) out[i] = cpu.read_byte(kWork + i);
    return out;
  }
};

// A quad at z 1000 well inside the screen, facing the camera.
const Quad kNear = {{{-200, -150, 1000}, {200, -140, 1010}, {-190, 150, 990}, {210, 160, 1020}}};

TEST_F(QuadEntries, AFrontFacingQuadFillsTheWorkAreaAndGoesToTheHead) {
  quad(kNear);
  const Projection p = project(kNear);
  ASSERT_GT(p.nclip, 0);
  for (const Kind &k : kKinds) {
    stale_area();
    stub(k.head, 0, psx_test::kCallerSaved,
         [&](CPUState &c, const psx_test::StubCall &s) { c.gpr[2] = s.gpr[4] + k.packets; });
    const std::vector<u8> want = expected(k, kNear, p, true);
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(run(k), kPrims + k.packets) << k.name << " " << m;
      EXPECT_EQ(area(), want) << k.name << " " << m;
    });
    ASSERT_FALSE(stub_calls(k.head).empty()) << k.name;
    const auto &g = stub_calls(k.head).back().gpr;
    EXPECT_EQ(g[4], kPrims) << k.name;
    EXPECT_EQ(g[5], kWork) << k.name;
    EXPECT_EQ(g[6], 0u) << k.name;
    EXPECT_EQ(g[7], kWork + SUBDIV_QUAD_ROOT_NODE) << k.name;
  }
}

TEST_F(QuadEntries, ABackFacingOrEdgeOnQuadLeavesOnlyTheCornerCopies) {
  const struct {
    const char *name;
    Quad quad;
  } cases[] = {{"back", {{kNear[0], kNear[2], kNear[1], kNear[3]}}},
               {"edge-on", {{{-200, 0, 1000}, {200, 0, 1000}, {100, 0, 1000}, {210, 160, 1020}}}}};
  for (const auto &c : cases) {
    quad(c.quad);
    const Projection p = project(c.quad);
    ASSERT_LE(p.nclip, 0) << c.name;
    for (const Kind &k : kKinds) {
      stale_area();
      stub(k.head, 0x5EEDu);
      const std::vector<u8> want = expected(k, c.quad, p, false);
      in_all_modes([&](RunMode mode) {
        const char *m = psx_test::run_mode_name(mode);
        EXPECT_EQ(run(k), kPrims) << c.name << " " << k.name << " " << m;
        EXPECT_EQ(area(), want) << c.name << " " << k.name << " " << m;
      });
      EXPECT_TRUE(stub_calls(k.head).empty()) << c.name << " " << k.name;
    }
  }
}

// Every kind with its real chain: one level, nothing culled, four packets
// of its kind that the GPU takes as four-point polygons tiling the quad:
// each has a corner of the quad first and the centre last, and neighbours
// share their edge midpoints.
TEST_F(QuadEntries, EachEntryAndItsChainYieldFourPolygonsCoveringTheQuad) {
  load_listing(PSX_LISTING("subdivision_quad_chain.s"), 0x8010EB6Cu);
  load_listing(PSX_LISTING("subdivision_quad_textured_chain.s"), 0x8010EFECu);
  load_listing(PSX_LISTING("subdivision_quad_gouraud_chain.s"), 0x8010F50Cu);
  load_listing(PSX_LISTING("subdivision_quad_gouraud_textured_chain.s"), 0x8010FA5Cu);
  quad(kNear);
  const Projection p = project(kNear);
  ASSERT_GT(p.nclip, 0);
  for (const Kind &k : kKinds) {
    SCOPED_TRACE(k.name);
    stale_area();
    put_word(kWork + SUBDIV_SCREEN_WIDTH, 320);
    put_word(kWork + SUBDIV_SCREEN_HEIGHT, 240);
    put_word(kOt, 0x00FFFFFFu);
    // The caller's colour word carries the kind's GPU command.
    const u8 command = k.gouraud ? (k.textured ? 0x3C : 0x38) : (k.textured ? 0x2C : 0x28);
    cpu.write_byte(kOddColour + 3, command);
    put_word(kColours, (kColourWord[0] & 0x00FFFFFFu) | (u32)command << 24);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(k), kPrims + k.packets) << psx_test::run_mode_name(mode);
      const std::vector<psx_test::GpuPacket> polys = psx_test::gpu_decode_ot(psx_test::ot_walk(kOt));
      ASSERT_EQ(polys.size(), 4u);
      // The list runs from the last packet written to the first.
      const auto sub = [&](u32 i) -> const psx_test::GpuPacket & { return polys[3 - i]; };
      const auto at = [&](u32 i, u32 v) { return xy((s16)sub(i).vertices[v].x, (s16)sub(i).vertices[v].y); };
      for (u32 i = 0; i < 4; ++i) {
        EXPECT_EQ(sub(i).kind, psx_test::GpuKind::polygon) << i;
        ASSERT_EQ(sub(i).vertices.size(), 4u) << i;
        EXPECT_EQ(sub(i).textured, k.textured) << i;
        EXPECT_EQ(sub(i).shaded, k.gouraud) << i;
        EXPECT_EQ(at(i, 0), p.sxy[i]) << "sub-quad " << i << " starts at its corner";
        EXPECT_EQ(at(i, 3), at(0, 3)) << "sub-quad " << i << " ends at the centre";
      }
      EXPECT_EQ(at(0, 1), at(1, 2)) << "M01";
      EXPECT_EQ(at(0, 2), at(2, 1)) << "M02";
      EXPECT_EQ(at(1, 1), at(3, 2)) << "M13";
      EXPECT_EQ(at(2, 2), at(3, 1)) << "M23";
    });
  }
}

} // namespace
