// The widescreen step of the projection: ratios, far-depth rules, the dome
// expansion with its call sites, the statistics and the probe.
#include "core/gte/gte.h"
#include "core/gte/gte_hooks.h"
#include "core/gte/gte_hooks_ws.h"
#include "tests/core/gte/gte_precise_fixture.h"

namespace core_test {
namespace {

using GteWidescreen = GtePrecise;

TEST_F(GteWidescreen, DisplayAspectReducesTheRatio) {
  struct Case {
    s32 num, den;
    s64 in, out;
  };
  // X is scaled by 4den : 3num, reduced.
  const Case cases[] = {
      {16, 9, 0x40000, 0x30000}, // 3:4
      {21, 9, 0x70000, 0x40000}, // 36:63 = 4:7
      {4, 3, 0x12345, 0x12345},  // 1:1
      {0, 9, 0x12345, 0x12345},  // not positive: 1:1
      {16, -9, 0x12345, 0x12345},
  };
  for (const Case &c : cases) {
    gte_set_display_aspect(c.num, c.den);
    EXPECT_EQ(gte_ws_project_x(c.in, 100), c.out) << c.num << ":" << c.den;
  }
}

TEST_F(GteWidescreen, ScalingTruncatesTowardZero) {
  gte_set_display_aspect(16, 9);
  EXPECT_EQ(gte_ws_project_x(-0x10001, 100), -0xC000);
  EXPECT_EQ(gte_ws_project_x(0x10001, 100), 0xC000);
}

TEST_F(GteWidescreen, DomeRatioOnlyWiderThanFourThirds) {
  EXPECT_EQ(gte_ws_set_dome_expand(1, 4, 3), 1);
  EXPECT_EQ(gte_ws_set_dome_expand(1, 16, 9), 48);
  // Not widening (1:1): every vertex goes to the dome step; far ones expand by 48:36.
  EXPECT_EQ(gte_ws_project_x(36, 899), 36);
  EXPECT_EQ(gte_ws_project_x(36, 900), 48);
  s32 mn, mx, n, far;
  gte_ws_get_sz_stats(&mn, &mx, &n, &far);
  EXPECT_EQ(mn, 899);
  EXPECT_EQ(mx, 900);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(far, 1);
  gte_ws_get_sz_stats(&mn, &mx, &n, &far);
  EXPECT_EQ(mn, 0) << "min reads 0 without samples";
  EXPECT_EQ(n, 0);
}

TEST_F(GteWidescreen, SuppressKeepsFarGeometryUnsqueezed) {
  gte_set_display_aspect(16, 9);
  EXPECT_EQ(gte_ws_set_suppress(5), 1);
  gte_ws_set_far_threshold(500);
  EXPECT_EQ(gte_ws_project_x(0x40000, 499), 0x30000);
  EXPECT_EQ(gte_ws_project_x(0x40000, 500), 0x40000);
  gte_ws_set_dome_expand(1, 16, 9);
  EXPECT_EQ(gte_ws_project_x(36, 600), 48) << "far and dome on: expanded";
  s32 n, far;
  gte_ws_get_sz_stats(nullptr, nullptr, &n, &far);
  // The dome step records a second sample and a second far count for the last vertex.
  EXPECT_EQ(n, 4);
  EXPECT_EQ(far, 3);
}

TEST_F(GteWidescreen, ReplayGateLeavesNoStatistics) {
  gte_ws_set_dome_expand(1, 16, 9);
  gte_dome_probe(1, 100);
  ASSERT_EQ(gte_replay_side_effects_begin(), 1);
  EXPECT_EQ(gte_ws_project_x(36, 1000), 48) << "the arithmetic is unchanged";
  gte_replay_side_effects_end();
  s32 n;
  gte_ws_get_sz_stats(nullptr, nullptr, &n, nullptr);
  EXPECT_EQ(n, 0);
  u32 site;
  EXPECT_EQ(gte_dome_probe_dump(&site, nullptr, nullptr, 1), 0);
}

// A configured dome site matches the return address of the routine that
// issues the projection (the call instruction sits 8 bytes before it).
TEST_F(GteWidescreen, DomeCallSiteTakesTheDomeTreatment) {
  gte_set_display_aspect(16, 9);
  gte_ws_set_dome_expand(1, 16, 9);
  const u32 call = 0x80045000;
  gte_ws_configure_dome_sites(&call, 1);
  set_camera(1000, 1000);

  cpu.gpr[31] = 0x12345678;
  const s16 ordinary = (s16)project(64, 0);
  cpu.gpr[31] = 0xA0045008; // another segment of the same address
  const s16 dome = (s16)project(64, 0);
  // SZ3 1000 >= 900: the dome site expands by 4:3 where ordinary geometry squeezes by 3:4.
  EXPECT_EQ(ordinary, 48);
  EXPECT_EQ(dome, 85);
}

TEST_F(GteWidescreen, DomeSiteListIsCutTo32) {
  gte_ws_set_dome_expand(1, 16, 9);
  gte_set_display_aspect(16, 9);
  u32 sites[40];
  for (u32 i = 0; i < 40; ++i) sites[i] = 0x80010000 + 8 * i;
  gte_ws_configure_dome_sites(sites, 40);
  gte_ws_set_call_site(sites[31] + 8);
  EXPECT_EQ(gte_ws_project_x(36, 1000), 48);
  gte_ws_set_call_site(sites[32] + 8);
  EXPECT_EQ(gte_ws_project_x(36, 1000), 27);
}

TEST_F(GteWidescreen, ProbeKeysOnTheCallSite) {
  gte_dome_probe(1, 2000);
  struct Step {
    u32 ra, sz;
  };
  const Step steps[] = {{0x80011008, 2500}, {0x80022010, 3000}, {0x80011008, 2100}, {0x80011008, 1999}};
  for (const Step &s : steps) {
    gte_ws_set_call_site(s.ra);
    gte_ws_project_x(0, s.sz);
  }
  u32 sites[4], counts[4], maxes[4];
  ASSERT_EQ(gte_dome_probe_dump(sites, counts, maxes, 4), 2);
  EXPECT_EQ(sites[0], 0x80011008u);
  EXPECT_EQ(counts[0], 2u);
  EXPECT_EQ(maxes[0], 2500u);
  EXPECT_EQ(sites[1], 0x80022010u);
  EXPECT_EQ(gte_dome_probe_dump(sites, counts, maxes, 1), 1) << "capacity bounds the copy";

  // 48 records: the 49th site is not recorded.
  gte_dome_probe(1, 0);
  for (u32 i = 0; i < 49; ++i) {
    gte_ws_set_call_site(0x80030000 + 8 * i);
    gte_ws_project_x(0, 2500);
  }
  u32 all[64];
  EXPECT_EQ(gte_dome_probe_dump(all, nullptr, nullptr, 64), 48);
}

} // namespace
} // namespace core_test
