// The byte helpers: copies with overlap, the unsigned compare, the fill and
// their one-access-per-byte order, in every run mode.
#include "tests/translated/bios/clib/clib_fixture.h"

namespace clib_test {
namespace {

using ByteHelpersTest = ClibTest;

// Copying up by one, the ascending copy reads back what it has just written, so the first 1
// spreads over four places. The move goes from the last byte down when the destination is above
// the source and keeps 1, 2, 3, 4.
TEST_F(ByteHelpersTest, CopiesOverAnOverlapRepeatOrMoveAsTheirDirectionGives) {
  struct Case {
    u32 routine, to, from, count;
    std::vector<u8> after; // the six bytes from kA
  };
  const Case cases[] = {
      {kByteCopy, kA + 1, kA, 4, {1, 1, 1, 1, 1, 6}},  // ascending over its own output
      {kByteMove, kA + 1, kA, 4, {1, 1, 2, 3, 4, 6}},  // descending: moved intact
      {kByteMove, kA, kA + 1, 4, {2, 3, 4, 5, 5, 6}},  // ascending: moved down intact
      {kByteMove, kA, kA, 4, {1, 2, 3, 4, 5, 6}},      // the same block
      {kByteCopy, kA + 3, kA, 0, {1, 2, 3, 4, 5, 6}},  // nothing to copy
      {kByteMove, kA + 3, kA, 0, {1, 2, 3, 4, 5, 6}},
      {kByteMove, kA, kA + 3, 0, {1, 2, 3, 4, 5, 6}},  // below the source, nothing to move
  };
  for (const Case &c : cases) {
    put_bytes(kA, {1, 2, 3, 4, 5, 6});
    record_stores();
    record_loads_and_gte();
    in_all_modes([&](RunMode mode) {
      // The destination is the result in each case, even when nothing is copied.
      EXPECT_EQ(call(c.routine, {c.to, c.from, c.count}), c.to);
      EXPECT_EQ(bytes_at(kA, 6), c.after) << std::hex << c.routine << " " << c.to << " " << c.count;
      for (const psx_test::Access &a : data_stores()) EXPECT_EQ(a.width, 1u);
      // The move returns early for one and the same block as well as for a count of zero; equal
      // bytes alone would not show this, so the access logs are checked.
      if (c.count == 0 || c.to == c.from) {
        EXPECT_TRUE(data_stores().empty());
        if (mode != RunMode::interpreted) {
          EXPECT_TRUE(data_loads().empty());
        }
      }
    });
  }
}

TEST_F(ByteHelpersTest, TheCopyReadsEachByteJustBeforeItWritesIt) {
  put_bytes(kA, {7, 8, 9});
  record_stores();
  record_loads_and_gte();
  in_all_modes([&](RunMode mode) {
    // Byte i must be loaded from kA + i and stored at kB + 1 + i with the value 7 + i, one access
    // each, in ascending order.
    call(kByteCopy, {kB + 1, kA, 3});
    if (mode == RunMode::interpreted) return; // the load log is the translations'
    const std::vector<psx_test::Access> loads = data_loads(), stores = data_stores();
    ASSERT_EQ(loads.size(), 3u);
    ASSERT_EQ(stores.size(), 3u);
    for (u32 i = 0; i < 3; ++i) {
      EXPECT_EQ(loads[i].address & 0x1FFFFFFFu, (kA + i) & 0x1FFFFFFFu);
      EXPECT_EQ(stores[i].address & 0x1FFFFFFFu, (kB + 1 + i) & 0x1FFFFFFFu);
      EXPECT_EQ(stores[i].value, 7u + i);
    }
  });
}

TEST_F(ByteHelpersTest, TheCompareGivesTheSignOfTheFirstUnsignedDifference) {
  struct Case {
    std::vector<u8> a, b;
    u32 count;
    s32 result;
    size_t loads; // bytes read from both blocks together
  };
  // The result is only a sign: 9 against 4 gives 1, not 5. 0x80 against 0x7F gives 1 because bytes
  // count as unsigned. The load counts show that the compare stops at the first difference: 2
  // loads when the first bytes differ, 6 when the third do.
  const Case cases[] = {
      {{0x80}, {0x7F}, 1, 1, 2},       {{0x00}, {0xFF}, 1, -1, 2},
      {{9, 1, 1}, {4, 1, 2}, 3, 1, 2}, {{1, 2, 3}, {1, 2, 4}, 3, -1, 6},
      {{1, 2, 3}, {1, 2, 4}, 2, 0, 4}, {{5}, {6}, 0, 0, 0},
  };
  for (const Case &c : cases) {
    put_bytes(kA, c.a);
    put_bytes(kB, c.b);
    record_loads_and_gte();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ((s32)call(kByteCompare, {kA, kB, c.count}), c.result);
      if (mode != RunMode::interpreted) {
        EXPECT_EQ(data_loads().size(), c.loads);
      }
    });
  }
}

TEST_F(ByteHelpersTest, TheFillWritesTheLowByteOnlyAndNothingForCountZero) {
  for (u32 count : {0u, 1u, 5u}) {
    // One byte before the filled range and at least one after it stay 1, so a fill that starts
    // early or runs on is seen: a count of 5 covers places 1 to 5 of 0 to 6.
    put_bytes(kA, {1, 1, 1, 1, 1, 1, 1});
    record_stores();
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kByteFill, {kA + 1, 0x1234, count}), kA + 1);
      std::vector<u8> want(7, 1);
      for (u32 i = 0; i < count; ++i) want[1 + i] = 0x34;
      EXPECT_EQ(bytes_at(kA, 7), want);
      EXPECT_EQ(data_stores().size(), count);
    });
  }
}

} // namespace
} // namespace clib_test
