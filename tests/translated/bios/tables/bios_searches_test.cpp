// The linear and the binary search: which elements the comparison routine
// sees, in which argument order, and what comes back, in every run mode.
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kLinear = 0xBFC0611Cu, kBinary = 0xBFC06180u;
constexpr u32 kCompare = 0x80070000u; // the caller's comparison routine
constexpr u32 kBase = 0x00030000u;
constexpr u32 kKey = 0x00040000u;
constexpr u32 kA3 = 1u << 7;

class ArraySearchTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("searches.s"), kLinear);
  }
  // The comparison answers 0 for the element at `match`, else `other`. The
  // linear search keeps the element size in a3 across it, as the guest's
  // comparison routines leave a3 alone.
  void linear_compare(u32 match, u32 other) {
    stub(kCompare, 0, psx_test::kCallerSaved & ~kA3,
         [=](CPUState &c, const StubCall &s) { c.gpr[2] = s.gpr[5] == match ? 0 : other; });
  }
  // Elements of `size` bytes whose first word is values[i]; the comparison
  // gets (element, key) and answers the sign of key - element.
  void sorted(const std::vector<s32> &values, u32 size) {
    for (size_t i = 0; i < values.size(); ++i) put_word(kBase + (u32)i * size, (u32)values[i]);
    stub(kCompare, 0, psx_test::kCallerSaved, [](CPUState &c, const StubCall &s) {
      const s32 element = (s32)c.read_word(s.gpr[4]), key = (s32)s.gpr[5];
      c.gpr[2] = key < element ? (u32)-7 : key > element ? 5u : 0u;
    });
  }
};

TEST_F(ArraySearchTest, LinearWithNoElementsMakesNoCallAndTouchesNoStack) {
  linear_compare(0, 1);
  record_stores();
  for (u32 count : {0u, 0xFFFFFFFFu, 0x80000000u}) {
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kLinear, {kKey, kBase, count, 8}, {kCompare}), 0u) << count;
      EXPECT_TRUE(stub_calls(kCompare).empty());
      // Only the stack argument the call put there, which has no guest pc.
      for (const psx_test::Access &a : stores()) EXPECT_EQ(a.pc, 0u) << "a guest store at 0x" << std::hex << a.address;
    });
  }
}

TEST_F(ArraySearchTest, LinearComparesKeyWithEachElementInTurnAndTheFirstMatchWins) {
  struct Case {
    const char *what;
    u32 count, match, other, result, calls;
  };
  const Case cases[] = {
      {"the third of three", 3, kBase + 16, 1, kBase + 16, 3},
      {"the first: one call", 3, kBase, 1, kBase, 1},
      {"none, answers below 0", 3, 0, (u32)-1, 0, 3},
      {"none, answers above 0", 5, 0, 0x7FFFFFFFu, 0, 5},
      {"past the count: not seen", 2, kBase + 16, 1, 0, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    linear_compare(c.match, c.other);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kLinear, {kKey, kBase, c.count, 8}, {kCompare}), c.result);
      const auto &calls = stub_calls(kCompare);
      ASSERT_EQ(calls.size(), c.calls);
      for (u32 i = 0; i < c.calls; ++i) {
        EXPECT_EQ(calls[i].gpr[4], kKey) << "call " << i;
        EXPECT_EQ(calls[i].gpr[5], kBase + 8 * i) << "call " << i;
      }
    });
  }
}

TEST_F(ArraySearchTest, BinaryWithNoElementsMakesNoCall) {
  sorted({1}, 4);
  for (u32 count : {0u, (u32)-3}) {
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kBinary, {kKey, kBase, count, 4}, {kCompare}), 0u);
      EXPECT_TRUE(stub_calls(kCompare).empty());
    });
  }
}

TEST_F(ArraySearchTest, BinaryOverOneElementMakesOneCallElementFirst) {
  sorted({50}, 4);
  for (s32 key : {50, 49, 51}) {
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kBinary, {(u32)key, kBase, 1, 4}, {kCompare}), key == 50 ? kBase : 0u);
      const auto &calls = stub_calls(kCompare);
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].gpr[4], kBase) << "the element";
      EXPECT_EQ(calls[0].gpr[5], (u32)key) << "the key";
    });
  }
}

// Every key present is found, absent ones give 0, and each probe lies in
// the range the answers so far leave: [lo, hi) from [0, count).
TEST_F(ArraySearchTest, BinaryFindsEveryKeyAndProbesOnlyInsideTheRemainingRange) {
  constexpr u32 kSize = 12;
  const std::vector<s32> values = {-40, -3, 0, 7, 8, 21, 22, 90, 1000, 1001, 5000};
  sorted(values, kSize);
  const u32 n = (u32)values.size();
  std::vector<s32> keys = values;
  for (s32 absent : {-41, 1, 9, 500, 6000}) keys.push_back(absent);
  for (s32 key : keys) {
    SCOPED_TRACE(key);
    u32 expect = 0;
    for (u32 i = 0; i < n; ++i)
      if (values[i] == key) expect = kBase + i * kSize;
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kBinary, {(u32)key, kBase, n, kSize}, {kCompare}), expect);
      u32 lo = 0, hi = n;
      const auto &calls = stub_calls(kCompare);
      EXPECT_LE(calls.size(), 4u) << "a bisection of 11";
      for (const StubCall &s : calls) {
        EXPECT_EQ(s.gpr[5], (u32)key) << "the key second";
        const u32 offset = s.gpr[4] - kBase, m = offset / kSize;
        ASSERT_EQ(offset % kSize, 0u);
        ASSERT_TRUE(lo <= m && m < hi) << "probe " << m << " outside [" << lo << ", " << hi << ")";
        if (key < values[m]) hi = m;
        else lo = m + 1;
      }
    });
  }
}

} // namespace
