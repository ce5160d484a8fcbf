// Every level chain, triangles and quads alike, on input outside its
// callers' contract: a level count outside 1-7 draws nothing, and a descent
// that would run past the scratchpad draws its level instead. The guards are
// no guest instructions, so these cases run without the listings.
#include "core/gte/gte.h"
#include "translated/game/subdivision/guest_game_subdivision.h"
#include "tests/translated/game/model_gte.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using psx_test::RunMode;

constexpr u32 kScratch = 0x1F800000u, kPrims = 0x80040000u, kOt = 0x80030010u, kOldEntry = 0x00012340u;

struct Chain {
  const char *name;
  u32 head;
  bool quad;
  u32 packet;
};
const Chain kChains[] = {
    {"flat triangle", 0x8010DB54u, false, SUBDIV_FLAT_TRI_PACKET},
    {"flat textured triangle", 0x8010DEC4u, false, SUBDIV_TEXTURED_TRI_PACKET},
    {"gouraud triangle", 0x8010E2C4u, false, SUBDIV_GOURAUD_TRI_PACKET},
    {"gouraud textured triangle", 0x8010E6D4u, false, SUBDIV_GOURAUD_TEXTURED_TRI_PACKET},
    {"flat quad", 0x8010EB74u, true, SUBDIV_FLAT_QUAD_PACKET},
    {"flat textured quad", 0x8010EFF4u, true, SUBDIV_FLAT_TEXTURED_QUAD_PACKET},
    {"gouraud quad", 0x8010F514u, true, SUBDIV_GOURAUD_QUAD_PACKET},
    {"gouraud textured quad", 0x8010FA64u, true, SUBDIV_GOURAUD_TEXTURED_QUAD_PACKET},
};

// Around the screen centre, so a clip rectangle of one point keeps a narrow
// path of pieces all the way down.
const std::array<std::array<s16, 3>, 4> kAroundCentre = {
    {{-317, -211, 1000}, {331, -223, 1000}, {-301, 229, 1000}, {307, 241, 1000}}};

class SubdivisionLevelGuard : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    psx_test::load_model_gte(&cpu);
    gte_write_ctrl(&cpu, 26, 512);        // H
    gte_write_ctrl(&cpu, 24, 160u << 16); // OFX
    gte_write_ctrl(&cpu, 25, 120u << 16); // OFY
    gte_write_ctrl(&cpu, 6, 0);           // TRZ
    put_word(kOt, kOldEntry);
  }
  u32 root(const Chain &c, u32 area) const { return area + (c.quad ? SUBDIV_QUAD_ROOT_NODE : SUBDIV_TRI_ROOT_NODE); }
  // The header and the corners, their screen words and depths from the GTE.
  void put_area(const Chain &c, u32 area, s32 levels, u32 clip) {
    put_word(area + SUBDIV_LEVEL_COUNT, (u32)levels);
    put_word(area + SUBDIV_SCREEN_WIDTH, clip);
    put_word(area + SUBDIV_SCREEN_HEIGHT, clip);
    put_word(area + SUBDIV_COLOUR_CODE, 0x3C808080u);
    put_word(area + SUBDIV_OT_ENTRY, kOt);
    const u32 n = c.quad ? 4 : 3;
    for (u32 k = 0; k < n; ++k) {
      const u32 r = area + SUBDIV_CORNER(k);
      const u32 vxy = (u32)(u16)kAroundCentre[k][0] | (u32)(u16)kAroundCentre[k][1] << 16;
      CPUState g = cpu;
      gte_write_data(&g, 0, vxy);
      gte_write_data(&g, 1, (u32)(u16)kAroundCentre[k][2]);
      gte_execute(&g, 0x0180001u); // RTPS
      put_word(r, vxy);
      put_word(r + SUBDIV_VERTEX_ZPAD, (u32)(u16)kAroundCentre[k][2]);
      put_word(r + SUBDIV_VERTEX_TEXTURE, 0x1020u * (k + 1));
      put_word(r + SUBDIV_VERTEX_COLOUR, 0x00406080u + k);
      put_word(r + SUBDIV_VERTEX_SCREEN_XY, gte_read_data(&g, 14));
      put_word(r + SUBDIV_VERTEX_SCREEN_Z, gte_read_data(&g, 19));
      put_word(root(c, area) + (c.quad ? SUBDIV_QUAD_CORNER_PTR(k) : SUBDIV_TRI_CORNER_PTR(k)), r);
    }
  }
};

TEST_F(SubdivisionLevelGuard, LevelCountsOutsideOneToSevenDrawNothing) {
  for (const Chain &c : kChains) {
    for (const s32 levels : {0, 8, -1}) {
      SCOPED_TRACE(std::string(c.name) + ", levels " + std::to_string(levels));
      put_area(c, kScratch, levels, 320);
      record_stores();
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(call(c.head, {kPrims, kScratch, 0, root(c, kScratch)}), kPrims) << psx_test::run_mode_name(mode);
        EXPECT_TRUE(stores().empty()) << psx_test::run_mode_name(mode);
        EXPECT_EQ(cpu.gpr[6], 0u);
        EXPECT_EQ(cpu.gpr[7], root(c, kScratch));
      });
    }
  }
}

TEST_F(SubdivisionLevelGuard, SevenLevelsStayInsideTheScratchpadAndStillDraw) {
  // At the base seven quad levels would need 0x44C bytes; from +0x160 the
  // triangles' seven would need up to +0x428 and the quads' room ends sooner.
  for (const Chain &c : kChains) {
    for (const u32 area : {kScratch, kScratch + 0x160u}) {
      SCOPED_TRACE(std::string(c.name) + ", work area at +" + std::to_string(area - kScratch));
      put_area(c, area, 7, 2);
      put_word(kScratch + 0x3FCu, 0x57AC0000u); // what the stack at the top would hold
      record_stores();
      in_all_modes([&](RunMode mode) {
        const u32 v0 = call(c.head, {kPrims, area, 0, root(c, area)});
        EXPECT_GT(v0, kPrims) << psx_test::run_mode_name(mode);
        EXPECT_EQ((v0 - kPrims) % c.packet, 0u);
        for (const psx_test::Access &s : stores())
          EXPECT_FALSE(s.address >= kScratch + 0x400u && s.address < 0x1F801000u) << std::hex << s.address;
        EXPECT_EQ(word(kScratch + 0x3FCu), 0x57AC0000u);
        EXPECT_EQ(cpu.gpr[5], area);
        EXPECT_EQ(cpu.gpr[6], 0u);
        EXPECT_EQ(cpu.gpr[7], root(c, area));
      });
    }
  }
}

} // namespace
