// The drawing-mode word and the ordering-table header routines, in every
// run mode.
#include "tests/translated/game/graphics/graphics_fixture.h"

namespace {

using namespace graphics_test;

constexpr u32 kSetMode = 0x80113B4Cu, kDrawTable = 0x80113BFCu, kPrepare = 0x80113C2Cu;
constexpr u32 kClear = 0x80122814u, kDrawNow = 0x8012291Cu;
constexpr u32 kHeader = 0x80100000u, kTable = 0x80104000u;

class OrderingHeaderTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    load_listing(PSX_LISTING("graphics_ordering_header.s"), kSetMode);
    stub(kPrint, 0);
    stub(kClear, 0);
    stub(kDrawNow, 0);
  }
};

TEST_F(OrderingHeaderTest, OnlyModesZeroToThreeAreTaken) {
  struct Case {
    s32 mode;
    bool taken;
  };
  // 4 and -1 are the nearest values outside the accepted range; -1 also shows that a signed
  // upper-bound test alone is not enough.
  const Case cases[] = {{0, true}, {1, true}, {2, true}, {3, true}, {4, false}, {-1, false}};
  for (const Case &c : cases) {
    // 0x55 is itself no accepted mode, so a refused call that stored anything from 0 to 3, or the
    // refused value, would be noticed.
    put_word(draw_mode, 0x55u);
    in_all_modes([&](RunMode mode) {
      call(kSetMode, {(u32)c.mode});
      EXPECT_EQ(word(draw_mode), c.taken ? (u32)c.mode : 0x55u) << c.mode << " " << psx_test::run_mode_name(mode);
      // A refusal prints exactly once, with the format and the refused mode as arguments; an
      // accepted mode prints nothing.
      ASSERT_EQ(stub_calls(kPrint).size(), c.taken ? 0u : 1u) << c.mode;
      if (!c.taken) {
        EXPECT_EQ(stub_calls(kPrint)[0].gpr[4], guest_draw_mode_format);
        EXPECT_EQ(stub_calls(kPrint)[0].gpr[5], (u32)c.mode);
      }
    });
  }
}

TEST_F(OrderingHeaderTest, APreparedHeaderNamesItsLastEntryAndClearsItsTable) {
  struct Case {
    u32 shift, a0, a1;
    u32 depth_base, value_b, entries;
  };
  // The entry count is 1 shifted left by the stored shift: 12 gives 4096, 0 gives 1, and 36 acts
  // as 4 and gives 16. Both arguments keep their low 16 bits without sign extension, so 0x12345
  // becomes 0x2345 and 0x8001FFFF becomes 0xFFFF.
  const Case cases[] = {{12, 0x12345u, 7u, 0x2345u, 7u, 4096u},
                        {0, 0xFFFF0010u, 0x8001FFFFu, 0x10u, 0xFFFFu, 1u},
                        {36, 3u, 4u, 3u, 4u, 16u}};  // only the low five bits of the shift count
  for (const Case &c : cases) {
    put_word(kHeader + OTHDR_SIZE_SHIFT, c.shift);
    put_word(kHeader + OTHDR_FIRST, kTable);
    in_all_modes([&](RunMode mode) {
      call(kPrepare, {c.a0, c.a1, kHeader});
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kHeader + OTHDR_DEPTH_BASE), c.depth_base) << c.shift << " " << m;
      EXPECT_EQ(word(kHeader + OTHDR_VALUE_B), c.value_b);
      // With 4096 entries of four bytes the last one is at 0x80107FFC; with a single entry, first
      // and last are the same address.
      EXPECT_EQ(word(kHeader + OTHDR_LAST), kTable + 4 * c.entries - 4);
      EXPECT_EQ(word(kHeader + OTHDR_FIRST), kTable);
      ASSERT_EQ(stub_calls(kClear).size(), 1u);
      EXPECT_EQ(stub_calls(kClear)[0].gpr[4], kTable);
      EXPECT_EQ(stub_calls(kClear)[0].gpr[5], c.entries);
      // Drawing must follow preparation here, because the address passed on is the last entry that
      // kPrepare has just worked out for this header.
      call(kDrawTable, {kHeader});
      ASSERT_EQ(stub_calls(kDrawNow).size(), 1u);
      EXPECT_EQ(stub_calls(kDrawNow)[0].gpr[4], kTable + 4 * c.entries - 4) << "drawn from its last entry";
    });
  }
}

} // namespace
