// The array sort: when it does nothing, the pairs the comparison routine
// sees (lower address first, a gap apart, the gaps in falling order), the
// byte-wise exchange and sorted results, in every run mode.
#include "tests/support/guest_harness.h"

#include <algorithm>
#include <vector>

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kSort = 0xBFC08478u;
// The comparison routine's address, handed to the sort in a3. A stub answers there, so each test
// decides the order and can inspect the pairs.
constexpr u32 kCompare = 0x80070000u;
constexpr u32 kBase = 0x00030000u;

class ArraySortTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("sort.s"), kSort);
  }
  // Elements of `size` bytes (at most 4), compared as little-endian numbers.
  void ascending(u32 size) {
    // `size` is captured by value because the stub is called long after ascending() has returned.
    stub(kCompare, 0, psx_test::kCallerSaved, [size](CPUState &c, const StubCall &s) {
      auto value = [&](u32 a) {
        u32 v = 0;
        // The lowest address gives the lowest byte: 01 02 03 in memory reads as 0x030201.
        for (u32 i = 0; i < size; ++i) v |= (c.read_byte(a + i) & 0xFFu) << (8 * i);
        return v;
      };
      // The values are unsigned, as in the std::sort the results are held against, so 0x80000000
      // ranks above 3.
      const u32 lower = value(s.gpr[4]), higher = value(s.gpr[5]);
      c.gpr[2] = lower > higher ? 1u : lower == higher ? 0u : (u32)-1;
    });
  }
  // Only the low `size` bytes of a value are written, so a value must fit its element: 0x300 needs
  // a size of at least 2.
  void put_elements(const std::vector<u32> &values, u32 size) {
    for (size_t i = 0; i < values.size(); ++i)
      for (u32 b = 0; b < size; ++b) cpu.write_byte(kBase + (u32)i * size + b, (values[i] >> (8 * b)) & 0xFF);
  }
  // The vector starts out zeroed, which the OR below needs. The inverse of put_elements for values
  // that fit.
  std::vector<u32> elements(size_t count, u32 size) {
    std::vector<u32> out(count);
    for (size_t i = 0; i < count; ++i)
      for (u32 b = 0; b < size; ++b) out[i] |= (cpu.read_byte(kBase + (u32)i * size + b) & 0xFFu) << (8 * b);
    return out;
  }
};

TEST_F(ArraySortTest, FewerThanTwoElementsOrSizeZeroCompareNothing) {
  struct Case {
    u32 count, size, stores;
  };
  // Size 0 still saves and restores the nine registers.
  for (Case c : {Case{0, 4, 0}, Case{1, 4, 0}, Case{2, 0, 9}, Case{50, 0, 9}}) {
    SCOPED_TRACE(c.count);
    // Out of order on purpose: any exchange would change what is read back.
    put_elements({9, 3}, 4);
    ascending(4);
    record_stores();
    in_all_modes([&](RunMode) {
      call(kSort, {kBase, c.count, c.size, kCompare});
      EXPECT_TRUE(stub_calls(kCompare).empty());
      // All four arguments travel in a0 to a3, so no stack argument adds to the count and the
      // stores are the routine's own.
      EXPECT_EQ(stores().size(), c.stores);
      EXPECT_EQ(elements(2, 4), (std::vector<u32>{9, 3}));
    });
  }
}

TEST_F(ArraySortTest, TwoElementsAreComparedOnceAndExchangedByteByByteOnlyAboveZero) {
  // The answer counts as a signed number. 0x80000000 is negative and must not exchange, which a
  // test for nonzero or an unsigned test would get wrong.
  for (u32 answer : {1u, 0x7FFFFFFFu, 0u, (u32)-1, 0x80000000u}) {
    SCOPED_TRACE(answer);
    // Written once, outside the modes. The exchange is expected in each mode, so each has to start
    // from this memory and not from the last mode's result.
    put_elements({0x030201, 0x060504}, 3);
    stub(kCompare, answer);
    record_stores();
    in_all_modes([&](RunMode) {
      call(kSort, {kBase, 2, 3, kCompare});
      const auto &calls = stub_calls(kCompare);
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].gpr[4], kBase);
      EXPECT_EQ(calls[0].gpr[5], kBase + 3);
      const bool swap = (s32)answer > 0;
      EXPECT_EQ(elements(2, 3), swap ? (std::vector<u32>{0x060504, 0x030201}) : (std::vector<u32>{0x030201, 0x060504}));
      std::vector<u32> byte_stores;
      // Byte stores only, which leaves out the word stores that save registers. Each step writes
      // the lower element's byte and then the higher one's, hence 0, 3, 1, 4, 2, 5.
      for (const psx_test::Access &a : stores())
        if (a.width == 1) byte_stores.push_back(a.address - kBase);
      EXPECT_EQ(byte_stores, swap ? (std::vector<u32>{0, 3, 1, 4, 2, 5}) : std::vector<u32>{});
    });
  }
}

// 100 elements: (100 - 1) / 3 = 33, so the gaps 40, 13, 4 and 1.
TEST_F(ArraySortTest, AHundredElementsPassWithTheGapsFortyThirteenFourAndOne) {
  constexpr u32 kSize = 4, kCount = 100;
  std::vector<u32> values;
  // Gives 0 to 22 repeated through all four bytes: i = 0 gives 0x0B0B0B0B and i = 1 gives
  // 0x02020202. A hundred elements over 23 values are sure to hold duplicates.
  for (u32 i = 0; i < kCount; ++i) values.push_back((i * 37 + 11) % 23 * 0x01010101u);
  put_elements(values, kSize);
  ascending(kSize);
  std::vector<u32> expect = values;
  std::sort(expect.begin(), expect.end());
  in_all_modes([&](RunMode) {
    call(kSort, {kBase, kCount, kSize, kCompare});
    EXPECT_EQ(elements(kCount, kSize), expect);
    std::vector<u32> gaps;
    for (const StubCall &s : stub_calls(kCompare)) {
      // Checked before the gap is computed, as the unsigned difference would wrap if the higher
      // address came first.
      ASSERT_LT(s.gpr[4], s.gpr[5]) << "the lower address first";
      ASSERT_GE(s.gpr[4], kBase);
      ASSERT_LT(s.gpr[5], kBase + kCount * kSize);
      const u32 gap = (s.gpr[5] - s.gpr[4]) / kSize;
      ASSERT_EQ((s.gpr[5] - s.gpr[4]) % kSize, 0u);
      // A run of equal gaps is noted once. A gap that came back later would be noted again, so the
      // comparison with {40, 13, 4, 1} proves the falling order as well.
      if (gaps.empty() || gaps.back() != gap) gaps.push_back(gap);
    }
    EXPECT_EQ(gaps, (std::vector<u32>{40, 13, 4, 1}));
  });
}

TEST_F(ArraySortTest, ArraysWithDuplicatesComeOutSorted) {
  struct Case {
    const char *what;
    u32 size;
    std::vector<u32> values;
  };
  // The gap counts follow the same rule as for a hundred elements: six give (6 - 1) / 3 = 1, so
  // only gap 1, while seven give 6 / 3 = 2, which gap 1 does not exceed, so gap 4 comes first.
  const Case cases[] = {
      {"three, reversed", 1, {3, 2, 1}},
      {"six, one pass of gap 1", 2, {5, 5, 1, 0x300, 1, 0}},
      {"seven, gaps 4 and 1", 3, {0x10000, 7, 7, 0xFFFFFF, 2, 0x10000, 1}},
      {"all equal", 4, {9, 9, 9, 9, 9}},
      {"already sorted", 4, {1, 2, 2, 3, 0x80000000u, 0xFFFFFFFFu}},
      {"sixteen with repeats", 4, {8, 1, 8, 3, 0, 8, 5, 1, 9, 2, 2, 7, 0, 6, 4, 1}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_elements(c.values, c.size);
    // Set anew for each case, since the stub reads elements of the size it was given.
    ascending(c.size);
    std::vector<u32> expect = c.values;
    std::sort(expect.begin(), expect.end());
    in_all_modes([&](RunMode) {
      call(kSort, {kBase, (u32)c.values.size(), c.size, kCompare});
      EXPECT_EQ(elements(c.values.size(), c.size), expect);
    });
  }
}

} // namespace
