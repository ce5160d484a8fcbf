// The load-buffer marker: the stamp's copy and flag, the check stopping at
// the first differing word, and the continuations returning to the first routine's caller.
#include "translated/game/loading/guest_game_loading.h"
#include "tests/translated/game/object_logic/object_fixture.h"

namespace {

using namespace object_test;

constexpr u32 kStamp = 0x800F53D8u, kCheck = 0x800F5418u;

class LoadMarkerTest : public ObjectFixture {
 protected:
  void SetUp() override {
    ObjectFixture::SetUp();
    load_listing(PSX_LISTING("load_marker.s"), kStamp);
    for (u32 k = 0; k < 4; ++k) put_word(guest_header_template + 4 * k, 0x1F2E3D4Cu * (k + 1));
    put_word(guest_fixed_load_header - 4, 0xAAAAAAAAu);
    put_word(guest_fixed_load_buffer, 0xBBBBBBBBu);
  }
  // Marker words the check read, in order.
  u32 marker_loads() {
    u32 n = 0;
    for (const psx_test::Access &a : loads())
      if ((a.address & 0x1FFFFFFFu) >= (guest_header_template & 0x1FFFFFFFu) &&
          (a.address & 0x1FFFFFFFu) < (guest_header_template & 0x1FFFFFFFu) + 16)
        ++n;
    return n;
  }
};

TEST_F(LoadMarkerTest, StampCopiesTheMarkerAndSetsTheFlag) {
  put_word(guest_header_ready, 0);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(run(kStamp), 1) << mode_name(mode);
    for (u32 k = 0; k < 4; ++k) EXPECT_EQ(word(guest_fixed_load_header + 4 * k), 0x1F2E3D4Cu * (k + 1));
    EXPECT_EQ(word(guest_header_ready), 1u);
    EXPECT_EQ(word(guest_fixed_load_header - 4), 0xAAAAAAAAu);
    EXPECT_EQ(word(guest_fixed_load_buffer), 0xBBBBBBBBu);
  });
}

TEST_F(LoadMarkerTest, CheckStopsAtTheFirstDifferingWord) {
  // -1: the head as stamped (or rewritten with the same bytes).
  for (s32 differs : {-1, 0, 1, 3}) {
    SCOPED_TRACE(differs);
    for (u32 k = 0; k < 4; ++k)
      put_word(guest_fixed_load_header + 4 * k, 0x1F2E3D4Cu * (k + 1) ^ ((s32)k == differs ? 0x100u : 0u));
    put_word(guest_header_ready, differs < 0 ? 0 : 1);
    in_all_modes([&](RunMode mode) {
      record_loads_and_gte();
      EXPECT_EQ(run(kCheck), differs < 0 ? 1 : 0) << mode_name(mode);
      EXPECT_EQ(word(guest_header_ready), differs < 0 ? 1u : 0u);
      if (mode != RunMode::interpreted) {
        EXPECT_EQ(marker_loads(), differs < 0 ? 4u : (u32)differs + 1);
      }
    });
  }
}

} // namespace
