// Digit value, absolute value, the decimal number's hand-over to the engine
// and the random generator, in every run mode.
#include "translated/bios/clib/guest_bios_clib.h"
#include "tests/translated/bios/clib/clib_fixture.h"

namespace clib_test {
namespace {

using NumberRoutinesTest = ClibTest;

// 9999999 stands for no digit. '/', ':' and 0x40 are the neighbours of the digit ranges; 0x130 and
// 0x141 would pass for '0' and 'A' if the argument were cut to a byte.
TEST_F(NumberRoutinesTest, OnlyHexadecimalDigitsHaveAValue) {
  struct Case {
    u32 c, value;
  };
  const Case cases[] = {{'0', 0},        {'9', 9},        {'A', 10},       {'a', 10},      {'F', 15},
                        {'f', 15},       {'G', 9999999},  {'g', 9999999},  {'z', 9999999}, {'/', 9999999},
                        {':', 9999999},  {0x40, 9999999}, {0, 9999999},    {0x130, 9999999},
                        {0x141, 9999999}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) { EXPECT_EQ(call(kDigit, {c.c}), c.value) << std::hex << c.c; });
  }
}

// With s as the sign spread over the word, the result is (a0 ^ s) - s: for -5 that is 4 + 1 = 5.
// For 0x80000000 it is 0x7FFFFFFF + 1, which is 0x80000000 again.
TEST_F(NumberRoutinesTest, TheAbsoluteValueKeepsTheMostNegativeNumber) {
  struct Case {
    u32 in, out;
  };
  const Case cases[] = {{(u32)-5, 5}, {7, 7}, {0, 0}, {0x80000000u, 0x80000000u}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kAbs, {c.in}), c.out);
      EXPECT_EQ(cpu.gpr[4], c.in ^ (u32)((s32)c.in >> 31)) << "a0 keeps a0 ^ s";
    });
  }
}

TEST_F(NumberRoutinesTest, TheDecimalNumberStoresTheValueAndReturnsTheEndPointer) {
  put_text(kA, "123abc");
  // The stub plays the engine's two outputs: the value as its result and, through the pointer in
  // a1, the address of the first character not used, here three past the text's start.
  stub(kEngine, 123, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
    m.write_word(c.gpr[5], c.gpr[4] + 3);
  });
  put_word(kResult, 0xDEADBEEFu);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kDecimal, {kA, kResult}), kA + 3);
    EXPECT_EQ(word(kResult), 123u);
    ASSERT_EQ(stub_calls(kEngine).size(), 1u);
    const StubCall &c = stub_calls(kEngine)[0];
    EXPECT_EQ(c.gpr[4], kA);
    EXPECT_EQ(c.gpr[5], kStackTop - 16 - 32 + 16) << "the end pointer goes to the local word of its frame";
    EXPECT_EQ(c.gpr[6], 10u);
  });
}

// The first number can be traced: 1 * 1103515245 + 12345 = 1103527590, whose upper half is 16838.
// A seed of 0 leaves 12345, whose upper half is 0.
TEST_F(NumberRoutinesTest, TheGeneratorFollowsTheSeed) {
  in_all_modes([&](RunMode) {
    call(kSeed, {1});
    EXPECT_EQ(word(bios_clib_random_seed), 1u);
    for (u32 want : {16838u, 5758u, 10113u, 17515u}) EXPECT_EQ(call(kRandom), want);
  });
  put_word(bios_clib_random_seed, 0);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kRandom), 0u);
    EXPECT_EQ(word(bios_clib_random_seed), 12345u);
    for (u32 want : {21468u, 9988u, 22117u}) EXPECT_EQ(call(kRandom), want);
  });
}

} // namespace
} // namespace clib_test
