// The textured rows hold a copy of their record loop per kind of drawn object:
// the lit copies cull, link and subdivide alike and differ in the subdivision
// level and in whether near polygons turn semi-transparent; row 6 has a third,
// unlit copy that subdivides every polygon it keeps.
#include "tests/translated/game/lit_renderers/lit_fixture.h"

#include <map>

namespace {

using namespace lit_test;
using psx_test::run_mode_name;

// A lit loop copy: the objects that select it, a few of them, its level and
// its return point.
struct Loop {
  bool (*takes)(s32 object);
  std::vector<s32> objects;
  u32 level, return_point;
  bool translucent;
};
bool object_zero(s32 o) { return o == 0; }
bool object_other(s32 o) { return o != 0; }
bool object_three_up(s32 o) { return o >= 3; }
const std::vector<s32> kOthers = {1, -1, 3, 100};
const std::map<u32, std::vector<Loop>> kLoops = {
    {2, {{object_zero, {0}, 2, 0x800E8014u, false}, {object_other, kOthers, 1, 0x800E8314u, true}}},
    {3, {{object_zero, {0}, 2, 0x800E919Cu, false}, {object_other, kOthers, 1, 0x800E94DCu, true}}},
    {6, {{object_zero, {0}, 2, 0x800E874Cu, false}, {object_three_up, {3, 4, 100}, 1, 0x800E8DECu, true}}},
    {7, {{object_zero, {0}, 2, 0x800E9984u, false}, {object_other, kOthers, 1, 0x800E9DB0u, true}}},
};
const Loop *loop_of(const Row &r, s32 object) {
  for (const Loop &l : kLoops.at(r.row))
    if (l.takes(object)) return &l;
  return nullptr;
}

std::string where(const Row &r, s32 object, RunMode mode) {
  return std::string(r.name) + " object " + std::to_string(object) + " " + run_mode_name(mode);
}

const std::array<std::array<s32, 2>, 4> kReversed = {{{0, 0}, {0, 60}, {60, 0}, {60, 60}}};

// Back-facing, outside the window, on its edge, far and near: every lit copy
// drops the first two, links the next two and hands the last one on.
TEST_F(LitRendererTest, EveryLoopCopyCullsLinksAndSubdividesAlike) {
  for (const Row &r : rows()) {
    if (!kLoops.count(r.row)) continue;
    for (const Loop &l : kLoops.at(r.row))
      for (s32 object : l.objects) {
        reset_tables();
        set_game(0, object);
        put_word(guest_translucent_depth, kTranslucentDepth);
        const Poly polys[] = {poly(r, 0, kReversed), square(r, 1, (s16)kH, 161, 0), square(r, 2, (s16)kH, -200, 0),
                              square(r, 3, 3000, -20, 10, 60), square(r, 4, 400)};
        for (u32 k = 0; k < 5; ++k) put(r, k, polys[k]);
        const Expect edge = expect(r, polys[2]), far = expect(r, polys[3]), near = expect(r, polys[4]);
        const u32 near_code = l.translucent ? r.translucent_code : r.code;
        in_all_modes([&](RunMode mode) {
          stub_subdivision(16);
          EXPECT_EQ(run(r, 5), kPrims + 2 * r.packet_bytes + 16) << where(r, object, mode);
          EXPECT_EQ(packet_body(r, kPrims), body(r, edge, r.code)) << where(r, object, mode);
          EXPECT_EQ(packet_body(r, kPrims + r.packet_bytes), body(r, far, r.code)) << where(r, object, mode);
          EXPECT_EQ(word(entry_address(far.depth >> kShift)), (kPrims + r.packet_bytes) & 0xFFFFFFu);
          ASSERT_EQ(subdiv_calls().size(), 1u) << where(r, object, mode);
          const SubdivCall &s = subdiv_calls()[0];
          EXPECT_EQ(s.level, l.level) << where(r, object, mode);
          EXPECT_EQ(s.ra, l.return_point) << where(r, object, mode);
          EXPECT_EQ(arg(r, s, Arg::packet), kPrims + 2 * r.packet_bytes);
          EXPECT_EQ(arg(r, s, Arg::entry), entry_address(near.depth >> kShift));
          if (r.param_reg >= 0) {
            EXPECT_EQ(r.param_reg == 9 ? s.t1 : s.t2, kSubdivideParam);
          }
          const std::vector<u32> handed(s.packet.begin() + 1, s.packet.end());
          EXPECT_EQ(handed, body(r, near, near_code)) << where(r, object, mode);
          EXPECT_EQ(drawn().size(), 2u);
        });
      }
  }
}

struct RuleCase {
  s16 state;
  s32 object;
  bool translucent;
};
// Only the translucent copy applies the rule, with its game-state exception;
// the standard copy keeps the record's code, a translucent one included.
constexpr RuleCase kRule[] = {{0, 0, false},   {12, 0, false}, {0, 1, true},   {0, -1, true}, {12, 6, false},
                              {12, 13, false}, {12, 5, true},  {12, 14, true}, {11, 6, true}, {0, 3, true}};

TEST_F(LitRendererTest, OnlyTheTranslucentCopyTurnsNearPolygonsTranslucent) {
  for (const Row &r : rows()) {
    if (!kLoops.count(r.row)) continue;
    for (const RuleCase &c : kRule) {
      if (!loop_of(r, c.object)) continue; // row 6's unlit copy
      for (bool subdivided : {false, true})
        for (u32 record_code : {r.code, r.code | 1, r.translucent_code}) {
          SCOPED_TRACE(std::string(subdivided ? "subdivided" : "linked") + ", state " + std::to_string(c.state) + ", code " +
                       std::to_string(record_code));
          reset_tables();
          set_game(c.state, c.object);
          put_word(guest_translucent_depth, kTranslucentDepth);
          put_word(guest_subdivide_depth, subdivided ? kSubdivideDepth : 0);
          Poly p = square(r, 0, 999); // depth 249: one below the threshold
          p.code = (u8)record_code;
          put(r, 0, p);
          const u32 code = c.translucent ? r.translucent_code : record_code; // the whole byte is replaced
          in_all_modes([&](RunMode mode) {
            run(r, 1);
            const u32 colour = subdivided ? subdiv_calls().at(0).packet[1] : word(kPrims + 4);
            EXPECT_EQ(colour >> 24, code) << where(r, c.object, mode);
          });
        }
    }
  }
}

// Row 6 for objects 1, 2 and negative ones: every quad it keeps goes to the
// subdivision entry at level 3 with the preset colour, far or near, and the
// record's code and normal are never read.
TEST_F(LitRendererTest, RowSixsUnlitCopySubdividesEveryQuadItKeeps) {
  const Row *row6 = nullptr;
  for (const Row &r : rows())
    if (r.row == 6) row6 = &r;
  ASSERT_NE(row6, nullptr);
  const Row &r = *row6;
  for (s32 object : {1, 2, -5}) {
    reset_tables();
    set_game(12, object);
    put_word(guest_translucent_depth, kTranslucentDepth);
    Poly polys[] = {poly(r, 0, kReversed), square(r, 1, (s16)kH, 161, 0), square(r, 2, 8000, -20, 10, 60), square(r, 3, 400)};
    polys[2].code = 0x2D;
    polys[3].code = 0x2E;
    for (u32 k = 0; k < 4; ++k) put(r, k, polys[k]);
    const Expect far = expect(r, polys[2]), near = expect(r, polys[3]);
    in_all_modes([&](RunMode mode) {
      stub_subdivision(24);
      EXPECT_EQ(run(r, 4), kPrims + 2 * 24) << where(r, object, mode);
      EXPECT_TRUE(drawn().empty()) << "nothing is linked";
      ASSERT_EQ(subdiv_calls().size(), 2u) << where(r, object, mode);
      const Expect *e[2] = {&far, &near};
      for (u32 k = 0; k < 2; ++k) {
        const SubdivCall &s = subdiv_calls()[k];
        EXPECT_EQ(s.level, 3u) << where(r, object, mode);
        EXPECT_EQ(s.ra, 0x800E8A80u);
        EXPECT_EQ(arg(r, s, Arg::packet), kPrims + 24 * k);
        EXPECT_EQ(arg(r, s, Arg::entry), entry_address(e[k]->depth >> kShift));
        for (u32 c = 0; c < 4; ++c) EXPECT_EQ(s.a[c], kVerts + 8u * polys[2 + k].v[c]) << "vertex " << c;
        const std::vector<u32> handed(s.packet.begin() + 1, s.packet.end());
        std::vector<u32> want = body(r, *e[k], 0);
        want[0] = 0x2C808080u; // unlit: the preset colour and code
        EXPECT_EQ(handed, want) << where(r, object, mode);
      }
      if (mode == RunMode::interpreted) return;
      for (const auto &l : loads())
        for (u32 k = 0; k < 4; ++k) {
          const u32 rec = kRecords + k * r.record_bytes;
          EXPECT_NE(l.address & 0x1FFFFFu, (rec + PRIM_BLOCK_CODE) & 0x1FFFFFu) << "record " << k << " code read";
          EXPECT_NE(l.address & 0x1FFFFFu, (rec + LTQ_NORMAL) & 0x1FFFFFu) << "record " << k << " normal read";
        }
    });
  }
}

} // namespace
