// The model relocation in every run mode: offsets become addresses once,
// relative to the first object record, and the mark keeps later calls out.
#include "tests/translated/game/graphics/graphics_fixture.h"

#include <vector>

namespace {

using namespace graphics_test;

constexpr u32 kRelocate = 0x8011353Cu;
constexpr u32 kBlock = 0x80100000u, kBase = kBlock + RELMODEL_OBJECTS;
constexpr u32 kRecords = 3; // written, whatever the count says

class ModelRelocationTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    load_listing(PSX_LISTING("graphics_model_relocation.s"), kRelocate);
  }
  // Word j of record k: list offsets that differ per record (0 for record 1's
  // vertex list, and one that wraps past the top), other words marked.
  static u32 stored(u32 k, u32 j) {
    if (k == 1 && j == 0) return 0u;
    if (k == 2 && j == 4) return 0xFFFFFFF0u;
    return 0x100u * (k + 1) + 4u * j;
  }
};

TEST_F(ModelRelocationTest, ListOffsetsBecomeAddressesOnce) {
  struct Case {
    u32 flags;
    s32 count;
    u32 flags_after;
    u32 relocated; // records whose lists move
  };
  const Case cases[] = {
      {0x80000002u, 3, 0x80000003u, 3},  // other bits survive
      {0u, 2, 1u, 2},
      {0x10u, 0, 0x11u, 0},               // no records: marked all the same
      {0u, -1, 1u, 0},                    // a negative count is none
      {0x00000101u, 3, 0x00000101u, 0},   // already marked: offsets stay
  };
  for (const Case &c : cases) {
    put_word(kBlock, 0xDEADBEEFu);
    put_word(kBlock + RELMODEL_FLAGS, c.flags);
    put_word(kBlock + RELMODEL_COUNT, (u32)c.count);
    for (u32 k = 0; k < kRecords; ++k)
      for (u32 j = 0; j < MODENTRY_BYTES / 4; ++j) put_word(kBase + MODENTRY_BYTES * k + 4 * j, stored(k, j));
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      for (int turn = 0; turn < 2; ++turn) { // the second call changes nothing
        call(kRelocate, {kBlock + RELMODEL_FLAGS});
        EXPECT_EQ(word(kBlock), 0xDEADBEEFu) << m;
        EXPECT_EQ(word(kBlock + RELMODEL_FLAGS), c.flags_after) << c.flags << " " << m;
        EXPECT_EQ(word(kBlock + RELMODEL_COUNT), (u32)c.count);
        for (u32 k = 0; k < kRecords; ++k)
          for (u32 j = 0; j < MODENTRY_BYTES / 4; ++j) {
            const u32 at = 4 * j;
            const bool list = at == MODENTRY_VERTICES || at == MODENTRY_NORMALS || at == MODENTRY_PRIMITIVES;
            const u32 want = stored(k, j) + (list && k < c.relocated ? kBase : 0u);
            EXPECT_EQ(word(kBase + MODENTRY_BYTES * k + at), want)
                << "count " << c.count << " record " << k << " +" << at << " turn " << turn << " " << m;
          }
      }
    });
  }
}

} // namespace
