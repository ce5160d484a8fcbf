// Shared fixture of the model passes: the current frame area, the depth
// shift and the matrix routines as logging stubs.
#pragma once
#include "tests/translated/game/stage_frame/stage_fixture.h"
#include "translated/game/lit_renderers/guest_game_lit_renderers.h"
#include "translated/game/draw2d/guest_game_draw2d.h"

namespace scene_test {

using namespace stage_test;

constexpr u32 kCompose = 0x80114BBCu, kLight = 0x80112EC4u, kScreen = 0x80112E98u;
constexpr u32 kArea = 0x80143188u;

class SceneFixture : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    for (u32 at : {kCompose, kLight, kScreen}) logged(at);
    put_word(guest_current_frame_area, kArea);
    put_word(guest_ot_shift, 2);
  }
  // The calls at `at`, as their a0.
  std::vector<u32> a0_of(u32 at) const {
    std::vector<u32> v;
    for (const Call &c : calls_)
      if (c.at == at) v.push_back(c.a[0]);
    return v;
  }
  // Every draw goes through the three matrix calls first, with the frame's
  // two matrix slots.
  void expect_matrices_before(u32 draw) const {
    for (size_t i = 0; i < calls_.size(); ++i) {
      if (calls_[i].at != draw) continue;
      ASSERT_GE(i, 3u);
      const Call &c = calls_[i - 3], &l = calls_[i - 2], &s = calls_[i - 1];
      EXPECT_EQ(c.at, kCompose);
      EXPECT_EQ(l.at, kLight);
      EXPECT_EQ(s.at, kScreen);
      EXPECT_EQ(c.a[1], c.sp + 16);
      EXPECT_EQ(c.a[2], c.sp + 48);
      EXPECT_EQ(l.a[0], l.sp + 16);
      EXPECT_EQ(s.a[0], s.sp + 48);
    }
  }
};

} // namespace scene_test
