// The collision region test over groups of square quads (edge values
// +-4096 times the distance inside each edge) and the push-back out of the
// hit quad.
#include "translated/game/geometry/guest_game_geometry.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kRegion = 0x800F1AECu;
constexpr u32 kPushBack = 0x800F1DE4u;

constexpr u32 kQuads = 0x80150000u;
constexpr u32 kPoint = 0x80170000u;
constexpr u32 kFound = 0x80170010u;
constexpr u32 kQuadIndex = 0x80170014u;
constexpr u32 kResult = 0x80170018u;
// Preset in the quad index word, which a miss must leave as it was.
constexpr u32 kUntouched = 0xCCCCu;

// The square [x0, x0 + 100] x [z0, z0 + 100].
struct Square {
  s32 x0, z0;
};
// Only kind and the centre go into the group's record; enabled, state and the quads go into tables
// indexed by the group's number.
struct Group {
  s16 kind;
  u32 enabled, state;
  s16 cx, cz;
  std::vector<Square> quads;
};

class CollisionRegionTest : public psx_test::GuestHarness {
protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("collision_region.s"), kRegion);
  }
  void put_groups(const std::vector<Group> &groups) {
    cpu.write_word(guest_world_object_count, (u32)groups.size());
    // q runs on across the groups, so their quads lie back to back and each list address points at
    // the group's first quad. An empty group gets the address where the next group's quads start.
    u32 q = kQuads;
    for (u32 g = 0; g < groups.size(); ++g) {
      const Group &G = groups[g];
      const u32 rec = guest_world_objects + WORLD_OBJECT_BYTES * g;
      // The record is first filled with a different value in each halfword, so a read from a wrong
      // offset does not find a zero. The real fields must be written after this loop.
      for (u32 k = 0; k < WORLD_OBJECT_BYTES; k += 2)
        cpu.write_half(rec + k, (u16)(0x4400u + k));
      cpu.write_half(rec + WO_KIND, (u16)G.kind);
      cpu.write_half(rec + CG_CENTRE_X, (u16)G.cx);
      cpu.write_half(rec + CG_CENTRE_Z, (u16)G.cz);
      cpu.write_word(guest_world_object_visible(g), G.enabled);
      cpu.write_word(guest_object_hit_state(g), G.state);
      cpu.write_half(guest_collision_quad_counts + 2 * g, (u16)G.quads.size());
      cpu.write_word(guest_collision_quad_lists + 4 * g, q);
      for (const Square &s : G.quads) {
        put_square(q, s);
        q += COLLISION_QUAD_BYTES;
      }
    }
  }
  // The corners run from (x0, z0) along the bottom edge, then up. For the point (50, 30) in the
  // square at (0, 0) the bottom edge gives 4096 * 30, the value the tests expect back, and the
  // right edge 4096 * 50. A point on an edge gives 0 and counts as outside.
  void put_square(u32 q, Square s) {
    const s32 x[4] = {s.x0, s.x0 + 100, s.x0 + 100, s.x0}, z[4] = {s.z0, s.z0, s.z0 + 100, s.z0 + 100};
    // Edges bottom, right, top, left: A (z - z_j) - B (x - x_j) > 0 inside.
    const s16 a[4] = {4096, 0, -4096, 0}, b[4] = {0, 4096, 0, -4096};
    for (u32 j = 0; j < 4; ++j) {
      cpu.write_half(q + CQ_CORNER_X(j), (u16)x[j]);
      cpu.write_half(q + CQ_CORNER_Z(j), (u16)z[j]);
      cpu.write_half(q + CQ_EDGE_A(j), (u16)a[j]);
      cpu.write_half(q + CQ_EDGE_B(j), (u16)b[j]);
    }
  }
  void put_point(s32 x, s32 y, s32 z) {
    cpu.write_word(kPoint, (u32)x);
    cpu.write_word(kPoint + 4, (u32)y);
    cpu.write_word(kPoint + 8, (u32)z);
  }
};

TEST_F(CollisionRegionTest, TakesTheFirstQuadOfTheFirstGroupThatPasses) {
  struct Case {
    const char *what;
    s16 game_state;
    std::vector<Group> groups;
    s32 x, y, z;
    s32 v0;
    u32 found, quad;
    s32 group;
  };
  // The points with x 50 lie in the first square at most, not in the second. In the list {there,
  // here, here} the answer is therefore quad 1, though quad 2 would pass too.
  const Square here{0, 0}, there{500, 500};
  // One near axis is enough for a group under the distance test: (1050, 5050) is exactly 1000 from
  // the point in x and passes, while (-951, 1051) is more than 1000 away on both axes and fails.
  // Kind 7 is tested despite a far centre and a zero enable word.
  const Case cases[] = {
      {"y -1501 is below the regions", 3, {{6, 0, 0, 50, 50, {here}}}, 50, -1501, 30, -1, 0, kUntouched, -1},
      {"y -1500 is tested", 3, {{6, 0, 0, 50, 50, {here}}}, 50, -1500, 30, 4096 * 30, 1, 0, 0},
      {"game state 2 ignores the height", 2, {{6, 0, 0, 50, 50, {here}}}, 50, -5000, 30, 4096 * 30, 1, 0, 0},
      {"game state -2 is not 2", -2, {{6, 0, 0, 50, 50, {here}}}, 50, -1501, 30, -1, 0, kUntouched, -1},
      {"centre 1000 away in x, 5000 in z", 3, {{1, 1, 0, 1050, 5050, {here}}}, 50, 0, 30, 4096 * 30, 1, 0, 0},
      {"centre within 1000 in z only", 3, {{1, 1, 0, -5050, -950, {here}}}, 50, 0, 30, 4096 * 30, 1, 0, 0},
      {"centre 1001 away on both axes", 3, {{1, 1, 0, -951, 1051, {here}}}, 50, 0, 30, -1, 0, kUntouched, -1},
      // The quad's differences wrap to (50, 30); the centre's do not.
      {"centre 65536 away on both axes", 3, {{1, 1, 0, 50, 30, {here}}}, 65536 + 50, 0, 65536 + 30, -1, 0, kUntouched, -1},
      {"kind 8 never", 3, {{8, 1, 1, 50, 50, {here}}}, 50, 0, 30, -1, 0, kUntouched, -1},
      {"kind 7 without its enable word", 3, {{7, 0, 0, 30000, 30000, {here}}}, 50, 0, 30, 4096 * 30, 1, 0, 0},
      {"kind 5 disabled", 3, {{5, 0, 1, 50, 50, {here}}}, 50, 0, 30, -1, 0, kUntouched, -1},
      {"kind 2 in state 2", 3, {{2, 1, 2, 50, 50, {here}}}, 50, 0, 30, -1, 0, kUntouched, -1},
      {"kind 3 in state 2", 3, {{3, 1, 2, 50, 50, {here}}}, 50, 0, 30, -1, 0, kUntouched, -1},
      {"kind 3 in state 1", 3, {{3, 1, 1, 50, 50, {here}}}, 50, 0, 30, 4096 * 30, 1, 0, 0},
      {"negative kind disabled", 3, {{-1, 0, 1, 50, 50, {here}}}, 50, 0, 30, -1, 0, kUntouched, -1},
      {"negative kind enabled, near", 3, {{-2, 1, 0, 50, 50, {here}}}, 50, 0, 30, 4096 * 30, 1, 0, 0},
      {"on an edge's line", 3, {{6, 0, 0, 50, 50, {here}}}, 50, 0, 0, -1, 0, kUntouched, -1},
      {"on the far edge", 3, {{6, 0, 0, 50, 50, {here}}}, 100, 0, 30, -1, 0, kUntouched, -1},
      {"on the top edge", 3, {{6, 0, 0, 50, 50, {here}}}, 50, 0, 100, -1, 0, kUntouched, -1},
      {"on the left edge", 3, {{6, 0, 0, 50, 50, {here}}}, 0, 0, 30, -1, 0, kUntouched, -1},
      {"lower group, then lower quad",
       3,
       {{6, 0, 0, 0, 0, {there, here, here}}, {6, 0, 0, 0, 0, {here}}},
       50,
       0,
       30,
       4096 * 30,
       1,
       1,
       0},
      {"skipped and empty groups",
       3,
       {{8, 1, 1, 0, 0, {here}}, {6, 0, 0, 0, 0, {}}, {6, 0, 0, 0, 0, {there, here}}},
       50,
       0,
       70,
       4096 * 70,
       1,
       1,
       2},
      // 65586 - 100 is cut to 16 bits as 50 - 100.
      {"differences cut to 16 bits", 3, {{6, 0, 0, 0, 0, {here}}}, 65536 + 50, 0, 30, 4096 * 30, 1, 0, 0},
      {"no groups", 3, {}, 50, 0, 30, -1, 0, kUntouched, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_groups(c.groups);
    cpu.write_half(guest_game_state, (u16)c.game_state);
    put_point(c.x, c.y, c.z);
    cpu.write_word(kFound, 0x77u);
    cpu.write_word(kQuadIndex, kUntouched);
    // The preset shows that a miss writes -1 here. The found word is likewise written on every
    // path, from 0x77 to 0 or 1; only the quad index is left alone on a miss.
    cpu.write_word(guest_contact_object, 0x55u);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ((s32)call(kRegion, {kPoint, kFound, kQuadIndex}), c.v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.read_word(kFound), c.found);
      EXPECT_EQ(cpu.read_word(kQuadIndex), c.quad);
      EXPECT_EQ((s32)cpu.read_word(guest_contact_object), c.group);
    });
  }
}

// Diamonds |x| + |z| < 100 from the bottom and from the top corner: every
// edge coefficient and every corner difference takes each sign.
TEST_F(CollisionRegionTest, DiamondsTestEveryCoefficientWithItsSign) {
  struct Case {
    const char *what;
    std::array<std::array<s16, 2>, 4> corner; // x, z
    // The first edge's value at (0, -10). From the bottom corner it is 2896 * (-10 + 100), from
    // the top corner -2896 * (-10 - 100).
    s32 c0;
  };
  const Case cases[] = {
      {"from the bottom", {{{0, -100}, {100, 0}, {0, 100}, {-100, 0}}}, 2896 * 90},
      {"from the top", {{{0, 100}, {-100, 0}, {0, -100}, {100, 0}}}, 2896 * 110},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The square only gets the group, its count and its list set up; the loop below replaces all
    // its corners and edges.
    put_groups({{6, 0, 0, 0, 0, {{0, 0}}}});
    const u32 q = cpu.read_word(guest_collision_quad_lists);
    for (u32 j = 0; j < 4; ++j) {
      const auto &a = c.corner[j], &b = c.corner[(j + 1) % 4];
      // Inside lies left of each edge: A and B follow its direction.
      cpu.write_half(q + CQ_CORNER_X(j), (u16)a[0]);
      cpu.write_half(q + CQ_CORNER_Z(j), (u16)a[1]);
      // A takes the sign of the step in x and B that of the step in z. In the first case, edge 1
      // runs from (100, 0) to (0, 100), so A is -2896 and B 2896.
      cpu.write_half(q + CQ_EDGE_A(j), (u16)(b[0] > a[0] ? 2896 : -2896));
      cpu.write_half(q + CQ_EDGE_B(j), (u16)(b[1] > a[1] ? 2896 : -2896));
    }
    cpu.write_half(guest_game_state, 3);
    put_point(0, 0, -10);
    cpu.write_word(kQuadIndex, kUntouched);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ((s32)call(kRegion, {kPoint, kFound, kQuadIndex}), c.c0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.read_word(kFound), 1u);
      EXPECT_EQ(cpu.read_word(kQuadIndex), 0u);
    });
    put_point(0, 0, -101); // below the bottom corner: outside
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ((s32)call(kRegion, {kPoint, kFound, kQuadIndex}), -1) << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.read_word(kFound), 0u);
    });
  }
}

TEST_F(CollisionRegionTest, ANegativeQuadCountSkipsTheGroup) {
  put_groups({{6, 0, 0, 0, 0, {{0, 0}}}, {6, 0, 0, 0, 0, {{0, 0}}}});
  // Both groups hold the same square, so group 0 would win if its count were read as 65535.
  // Contact object 1 shows that the search went on to the next group.
  cpu.write_half(guest_collision_quad_counts, 0xFFFFu);
  cpu.write_half(guest_game_state, 3);
  put_point(50, 0, 30);
  cpu.write_word(kQuadIndex, kUntouched);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ((s32)call(kRegion, {kPoint, kFound, kQuadIndex}), 4096 * 30) << psx_test::run_mode_name(mode);
    EXPECT_EQ(cpu.read_word(kFound), 1u);
    EXPECT_EQ(cpu.read_word(kQuadIndex), 0u);
    EXPECT_EQ(cpu.read_word(guest_contact_object), 1u);
  });
}

TEST_F(CollisionRegionTest, PushBackMovesAlongTheEdgeNormal) {
  struct Case {
    const char *what;
    s16 nx, nz;
    s32 divisor, c, x, z, want_x, want_z;
  };
  // With d = c / divisor, the point moves by -d * N / 4096 plus 170 * N / 4096, each quotient
  // truncated toward zero by itself. For N 2896 and d 10 this is -7 + 120 = 113. The last case
  // tells this from a single product with 170 - d, which would wrap and move z by -524287 instead
  // of -524288.
  const Case cases[] = {
      {"unit normal: 170 - d", 0, 4096, 4096, 4096 * 30, 10, 20, 10, 20 + 140},
      {"diagonal, each term truncated", 2896, 2896, 4096, 4096 * 10, 0, 0, 113, 113},
      {"negative normal", -4096, 0, 4096, 4096 * 5, 1000, 7, 1000 + 5 - 170, 7},
      {"negative products truncated toward zero", -2896, 1, 4096, 4096 * 3, 0, 0, 2 - 120, 0},
      {"L 0 gives d -1", 2896, -2896, 0, 123, 0, 0, 120, -120},
      {"wraps", 0, 4096, 4096, 4096, 0, 2147483647 - 100, 0, -2147483647 - 1 + 68},
      {"L -1 gives d = -c", 0, 4096, -1, 30, 10, 20, 10, 20 + 30 + 170},
      // -2^31 / -1 stays -2^31; times -1 it is -2^31 again.
      {"L -1 under c = -2^31", 0, 1, -1, INT32_MIN, 10, 20, 10, 20 - 524288},
  };
  // The quad under test is number 1 of group 2, so neither index is 0 and a lookup that ignored
  // one of them would read another place.
  put_groups({{6, 0, 0, 0, 0, {}}, {6, 0, 0, 0, 0, {}}, {6, 0, 0, 0, 0, {{0, 0}, {0, 0}}}});
  const u32 q = cpu.read_word(guest_collision_quad_lists + 8) + COLLISION_QUAD_BYTES;
  // The push-back gets no group argument: it finds the group through this word, which the region
  // test writes, and the quad through the index passed by address.
  cpu.write_word(guest_contact_object, 2);
  cpu.write_word(kQuadIndex, 1);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    cpu.write_half(q + CQ_NORMAL_X, (u16)c.nx);
    cpu.write_half(q + CQ_NORMAL_Z, (u16)c.nz);
    cpu.write_word(q + CQ_DIVISOR, (u32)c.divisor);
    cpu.write_word(kResult, (u32)c.c);
    // The y word gets a mark of its own, because the push-back may change only x and z.
    put_point(c.x, 0x3333, c.z);
    in_all_modes([&](RunMode mode) {
      call(kPushBack, {kPoint, kQuadIndex, kResult});
      EXPECT_EQ((s32)cpu.read_word(kPoint), c.want_x) << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.read_word(kPoint + 4), 0x3333u);
      EXPECT_EQ((s32)cpu.read_word(kPoint + 8), c.want_z);
    });
  }
}

} // namespace
