// The world object pass: each kind's rule in one view and in two, the
// partner of a hidden kind 1, the table, index and call site the dispatcher
// sees, and the count read again after every object.
#include "translated/game/stage_frame/guest_game_stage_frame.h"
#include "tests/translated/game/scene_draw/scene_fixture.h"

#include <array>

namespace {

using namespace scene_test;

constexpr u32 kPass = 0x800E730Cu, kDispatch = 0x8011F11Cu;

struct Object {
  s16 kind, partner;
  u32 visible;
};
// Index: 0 never, 1-3 the variants, 4 always, 5 shown, 6 hidden, 7 shows
// its partner 9, 8 shows itself, 9 has no partner.
const Object kObjects[] = {{9, 0, 1}, {10, 0, 1}, {11, 0, 0}, {12, 0, 0}, {8, 0, 0},
                           {3, 0, 1}, {3, 0, 0},  {1, 2, 0},  {1, 3, 1},  {1, 0, 0}};

struct Draw {
  u32 index, header, shift, work, drawn_index, ret, coord;
  bool operator==(const Draw &) const = default;
};

class WorldObjectsTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    load_listing(PSX_LISTING("world_objects.s"), kPass);
    logged(kDispatch, 0, [this](CPUState &c, const StubCall &s) {
      draws_.push_back({(s.gpr[4] - guest_world_object_models - WM_HANDLE) / WORLD_MODEL_BYTES, s.gpr[5] - kArea,
                        s.gpr[6], s.gpr[7], c.read_word(guest_draw_object_index), s.gpr[31], 0});
    });
    put_word(guest_world_object_count, 10);
    for (u32 i = 0; i < 10; ++i) {
      put_shalf(guest_world_objects + WORLD_OBJECT_BYTES * i + WO_KIND, kObjects[i].kind);
      put_shalf(guest_world_objects + WORLD_OBJECT_BYTES * i + WO_PARTNER, kObjects[i].partner);
      put_word(guest_world_object_visible(i), kObjects[i].visible);
      put_word(model(i) + WM_HANDLE + HANDLE_COORD, coord(i));
    }
    put_shalf(pr(1, PR_CYCLE_INDEX), 1);
    put_shalf(guest_player_count, 1); // the selector is read all the same
    put_word(guest_draw_object_index, 77);
  }
  static u32 model(u32 i) { return guest_world_object_models + WORLD_MODEL_BYTES * i; }
  static u32 coord(u32 i) { return 0x80080000u + 0x100u * i; }
  std::vector<Draw> drawn() const {
    std::vector<Draw> v = draws_;
    const std::vector<u32> coords = a0_of(kCompose);
    for (size_t i = 0; i < v.size() && i < coords.size(); ++i) v[i].coord = coords[i];
    return v;
  }
  std::vector<Draw> draws_;
};

TEST_F(WorldObjectsTest, KindsFollowTheirRulesPerLayout) {
  struct Case {
    s16 layout;
    u32 view, header, ret; // ret: the call site of that layout's loop
    std::vector<u32> want;
  };
  const Case cases[] = {
      {0, 0, 0xCC, 0x800E74D8u, {2, 4, 5, 9, 8}}, {0, 1, 0xCC, 0x800E74D8u, {2, 4, 5, 9, 8}}, // the view ignored
      {1, 0, 0xCC, 0x800E7620u, {1, 4, 5, 9, 8}}, {2, 1, 0xE0, 0x800E7768u, {1, 4, 5, 9, 8}},
      {-1, 1, 0xE0, 0x800E7768u, {1, 4, 5, 9, 8}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "layout " << k.layout << " view " << k.view);
    put_shalf(guest_second_view, k.layout);
    in_all_modes([&](RunMode mode) {
      draws_.clear();
      run(kPass, {k.view});
      std::vector<Draw> want;
      for (u32 i : k.want) want.push_back({i, k.header, 2, 0x1F800000u, i, k.ret, coord(i)});
      EXPECT_EQ(drawn(), want) << mode_name(mode);
      expect_matrices_before(kDispatch);
      EXPECT_EQ(word(guest_render_view), k.view);
      EXPECT_EQ(word(guest_draw_object_index), 8u); // the last one drawn
    });
  }
}

TEST_F(WorldObjectsTest, SelectorPicksTheVariantInOneView) {
  for (s16 selector : {0, 2, 3, -1}) {
    SCOPED_TRACE(selector);
    put_shalf(pr(1, PR_CYCLE_INDEX), selector);
    put_word(guest_world_object_count, 4);
    in_all_modes([&](RunMode mode) {
      draws_.clear();
      run(kPass, {0});
      std::vector<u32> got;
      for (const Draw &d : draws_) got.push_back(d.index);
      const std::vector<u32> want = selector >= 0 && selector < 3 ? std::vector<u32>{1u + (u32)selector} : std::vector<u32>{};
      EXPECT_EQ(got, want) << mode_name(mode);
    });
  }
}

TEST_F(WorldObjectsTest, CountBoundsTheLoopAndIsReadAgain) {
  struct Case {
    s32 count, lowered_to;
    size_t draws;
  };
  // A dispatcher that lowers the count ends the loop at once.
  const Case cases[] = {{0, -1, 0}, {-3, -1, 0}, {6, -1, 3}, {10, 3, 1}};
  // Each loop: one view, and two views with view 0 and with view 1.
  const std::array<std::pair<s16, u32>, 3> loops = {{{0, 1}, {1, 0}, {2, 1}}};
  for (const auto &[layout, view] : loops)
    for (const Case &k : cases) {
      SCOPED_TRACE(::testing::Message() << "layout " << layout << " view " << view << " count " << k.count);
      put_shalf(guest_second_view, layout);
      put_word(guest_world_object_count, (u32)k.count);
      logged(kDispatch, 0, [&](CPUState &c, const StubCall &) {
        draws_.push_back({});
        if (k.lowered_to >= 0) c.write_word(guest_world_object_count, (u32)k.lowered_to);
      });
      in_all_modes([&](RunMode mode) {
        draws_.clear();
        run(kPass, {view});
        EXPECT_EQ(draws_.size(), k.draws) << mode_name(mode);
        EXPECT_EQ(word(guest_render_view), view);
      });
    }
}

// A negative kind has no rule of its own: its visibility word shows it. A
// negative partner offset shows an object before the hidden kind 1.
TEST_F(WorldObjectsTest, NegativeKindsAndPartnerOffsetsInEachLoop) {
  struct Case {
    s16 layout;
    u32 view, header, ret;
  };
  const Case cases[] = {{0, 0, 0xCC, 0x800E74D8u}, {1, 0, 0xCC, 0x800E7620u}, {2, 1, 0xE0, 0x800E7768u}};
  const Object objects[] = {{8, 0, 0}, {-1, 0, 1}, {1, -2, 0}};
  for (u32 i = 0; i < 3; ++i) {
    put_shalf(guest_world_objects + WORLD_OBJECT_BYTES * i + WO_KIND, objects[i].kind);
    put_shalf(guest_world_objects + WORLD_OBJECT_BYTES * i + WO_PARTNER, objects[i].partner);
    put_word(guest_world_object_visible(i), objects[i].visible);
  }
  put_word(guest_world_object_count, 3);
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "layout " << k.layout << " view " << k.view);
    put_shalf(guest_second_view, k.layout);
    in_all_modes([&](RunMode mode) {
      draws_.clear();
      run(kPass, {k.view});
      std::vector<Draw> want;
      for (u32 i : {0u, 1u, 0u}) want.push_back({i, k.header, 2, 0x1F800000u, i, k.ret, coord(i)});
      EXPECT_EQ(drawn(), want) << mode_name(mode);
      EXPECT_EQ(word(guest_draw_object_index), 0u);
    });
  }
}

} // namespace
