// Block copy, clear and compare: their argument tests and the calls into
// the byte helpers, in every run mode.
#include "tests/translated/bios/clib/clib_fixture.h"

namespace clib_test {
namespace {

using MemoryBlocksTest = ClibTest;

// The block copy takes source, destination, count, while the byte copy takes destination, source,
// count. A null source returns 0 and a negative count returns the source, both without a call; a
// count of 0 still makes the call.
TEST_F(MemoryBlocksTest, TheCopyTestsItsSourceAndCountAndPassesTheAddressesExchanged) {
  struct Case {
    u32 from, count, result;
    bool copies;
  };
  const Case cases[] = {{0, 3, 0, false}, {kA, (u32)-1, kA, false}, {kA, 0, kA, true}, {kA, 3, kA, true}};
  // The stub's 0x55 differs from each expected result, which shows that the block copy returns its
  // source and not what the helper gave.
  stub(kByteCopy, 0x55);
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kBlockCopy, {c.from, kB, c.count}), c.result);
      ASSERT_EQ(stub_calls(kByteCopy).size(), c.copies ? 1u : 0u);
      if (c.copies) {
        const StubCall &s = stub_calls(kByteCopy)[0];
        EXPECT_EQ(s.gpr[4], kB);
        EXPECT_EQ(s.gpr[5], kA);
        EXPECT_EQ(s.gpr[6], c.count);
      }
    });
  }
}

// Here the real byte copy runs; the fourth 9 must survive a count of 3.
TEST_F(MemoryBlocksTest, TheCopyMovesTheBytesThroughTheByteCopy) {
  put_bytes(kA, {1, 2, 3, 4});
  put_bytes(kB, {9, 9, 9, 9});
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kBlockCopy, {kA, kB, 3}), kA);
    EXPECT_EQ(bytes_at(kB, 4), (std::vector<u8>{1, 2, 3, 9}));
  });
}

TEST_F(MemoryBlocksTest, TheClearRefusesANullBlockAndACountOfZeroOrBelow) {
  struct Case {
    u32 to, count, result;
    std::vector<u8> after;
  };
  const Case cases[] = {{kA, 0, 0, {7, 7, 7, 7, 7}},
                        {kA, (u32)-4, 0, {7, 7, 7, 7, 7}},
                        {0, 4, 0, {7, 7, 7, 7, 7}},
                        {kA, 4, kA, {0, 0, 0, 0, 7}}};
  for (const Case &c : cases) {
    put_bytes(kA, {7, 7, 7, 7, 7});
    record_stores();
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kBlockClear, {c.to, c.count}), c.result);
      EXPECT_EQ(bytes_at(kA, 5), c.after);
      // For a null block the bytes at kA would not change in any case, so the empty store log is
      // what proves the refusal.
      if (c.result == 0) { EXPECT_TRUE(data_stores().empty()); }
    });
  }
}

// A null block gives 0, the same answer as equal blocks, and is told apart here only by the
// missing loads. The last case compares 0xFF with 0x01 and gives 1, as unsigned bytes do.
TEST_F(MemoryBlocksTest, TheCompareGivesZeroForANullBlockAndElseTheByteCompare) {
  struct Case {
    u32 a, b, count;
    s32 result;
  };
  const Case cases[] = {{0, kB, 2, 0}, {kA, 0, 2, 0}, {kA, kB, 2, -1}, {kA, kB, 1, 0}, {kA + 2, kB + 2, 1, 1}};
  for (const Case &c : cases) {
    put_bytes(kA, {1, 2, 0xFF});
    put_bytes(kB, {1, 3, 0x01});
    record_loads_and_gte();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ((s32)call(kBlockCompare, {c.a, c.b, c.count}), c.result);
      if ((!c.a || !c.b) && mode != RunMode::interpreted) { EXPECT_TRUE(data_loads().empty()); }
    });
  }
}

} // namespace
} // namespace clib_test
