// The start-up's helpers in every run mode, their guest code interpreted
// included: the blank test, the private compare, copy and append, the fatal
// start-up error and the program-start wrapper.
#include "core/bus/bus.h"
#include "tests/support/guest_harness.h"

#include <cstring>
#include <string>

namespace {

using psx_test::Access;
using psx_test::RunMode;

// The three listings are loaded at kBlank, kCopy and kProgramStart, so kCompare and kFatal are
// entered inside the first and kAppend inside the second. No listing is loaded at kStart, which is
// stubbed by the test that reaches it.
constexpr u32 kBlank = 0xBFC0699Cu, kCompare = 0xBFC069B8u, kFatal = 0xBFC06A10u, kCopy = 0xBFC06A8Cu,
              kAppend = 0xBFC06AA8u, kProgramStart = 0xBFC06C54u, kStart = 0xBFC06634u;
constexpr u32 kA = 0x80100000u, kB = 0x80100100u;

class BootHelpersTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("boot_helpers.s"), kBlank);
    load_listing(PSX_LISTING("string_helpers.s"), kCopy);
    load_listing(PSX_LISTING("program_start.s"), kProgramStart);
  }
  // Takes at most 63 characters, as the filler covers 0x40 bytes and kB lies only 0x100 past kA.
  // The filler is nonzero, so a copy that loses its NUL runs on into 0xEE bytes in string_at. The
  // mask turns the guest address into an offset in the 2 MB of RAM.
  void put_string(u32 at, const std::string &s) {
    for (u32 i = 0; i < 0x40; ++i) cpu.write_byte(at + i, 0xEE);
    std::memcpy(memory_get_ram_ptr() + (at & 0x1FFFFFu), s.c_str(), s.size() + 1);
  }
  std::string string_at(u32 at) {
    std::string s;
    for (u32 a = at; s.size() < 0x40 && cpu.read_byte(a); ++a) s += (char)cpu.read_byte(a);
    return s;
  }
};

TEST_F(BootHelpersTest, TheBlankTestTakesSpaceAndTabToCarriageReturn) {
  // Both ranges are tested just inside and just outside their ends. 0x109 has 9 in its low byte
  // and must still give 0, so the whole word counts, not only the byte.
  for (u32 c : {9u, 10u, 11u, 12u, 13u, 32u, 8u, 14u, 0u, 31u, 33u, 0xA0u, 0xFFFFFFA0u, 0x109u}) {
    SCOPED_TRACE(c);
    const bool blank = c == 32 || (c >= 9 && c <= 13);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kBlank, {c}), blank ? 1u : 0u);
      // The subtraction is unsigned and wraps: 13 leaves 4, while 8 leaves 0xFFFFFFFF.
      EXPECT_EQ(cpu.gpr[4], c == 32 ? 32 : c - 9) << "a0 less 9 unless it was 32";
    });
  }
}

TEST_F(BootHelpersTest, TheCompareGivesTheFirstDifferenceOfSignedBytes) {
  struct Case {
    const char *a, *b;
    u32 count;
    s32 v0;
  };
  // The count limits the compare: "abc" and "abd" are equal over 2 bytes and differ by 'c' - 'd' =
  // -1 over 3. A shorter string differs at its NUL, 0 - 'c' = -99. Byte 0x80 against 'a' gives
  // -128 - 97 = -225, where unsigned bytes would give 31.
  const Case cases[] = {
      {"abc", "abd", 2, 0}, {"abc", "abd", 3, -1}, {"abc", "abc", 10, 0}, {"ab", "abc", 3, -'c'},
      {"abd", "abc", 3, 1}, {"\x80", "a", 1, -128 - 'a'}, {"", "", 1, 0},
      {"a", "\x80", 1, 'a' + 128}, // the second string's byte signed too
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.count);
    put_string(kA, c.a);
    put_string(kB, c.b);
    in_all_modes([&](RunMode) {
      EXPECT_EQ((s32)call(kCompare, {kA, kB, c.count}), c.v0);
      EXPECT_EQ(cpu.gpr[4], kA);
      EXPECT_EQ(cpu.gpr[5], kB);
      EXPECT_EQ(cpu.gpr[6], c.count);
    });
  }
}

TEST_F(BootHelpersTest, TheCompareOfNoBytesReadsNothing) {
  record_loads_and_gte();
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kCompare, {0x80000001u, 0x80000003u, 0}), 0u);
    if (mode != RunMode::interpreted) { EXPECT_TRUE(loads().empty()); }
  });
}

TEST_F(BootHelpersTest, TheCopyAndTheAppendEndWithTheNulAndGiveIt) {
  struct Case {
    u32 routine;
    const char *dest, *src, *result;
  };
  // The literals are split after a hex escape because the escape would otherwise take the
  // following 'a' or 'b' as another digit.
  for (const Case c : {Case{kCopy, "old text", "new", "new"}, Case{kCopy, "old", "", ""},
                       Case{kAppend, "ab", "cd", "abcd"}, Case{kAppend, "", "x", "x"},
                       Case{kAppend, "ab", "", "ab"}, Case{kCopy, "old", "\xE9" "a", "\xE9" "a"},
                       Case{kAppend, "\xE9", "\xEA" "b", "\xE9\xEA" "b"}}) {
    SCOPED_TRACE(testing::Message() << c.dest << " " << c.src);
    put_string(kA, c.dest);
    put_string(kB, c.src);
    // The append changes the text at kA, so the expected result holds only if every mode starts
    // again from the strings placed above.
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(c.routine, {kA, kB}), 0u) << "the NUL, not the destination";
      EXPECT_EQ(string_at(kA), c.result);
    });
  }
}

TEST_F(BootHelpersTest, TheFatalErrorShowsPostCodeFifteenAndCallsTheKernelWithItsCode) {
  // A0 function A1h does not come back: the fake kernel ends the run.
  constexpr u32 kHalted = 0x80F0E000u;
  record_stores();
  // Changing the return address in gpr[31] makes the fake kernel's return land on kHalted, where
  // stop_at ends the run.
  kernel_call(0xA0, 0xA1, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) { m.gpr[31] = kHalted; });
  stop_at(kHalted);
  in_all_modes([&](RunMode) {
    cpu.gpr[4] = 905;
    enter(kFatal);
    EXPECT_EQ(stopped_at(), kHalted & 0x1FFFFFFFu);
    const auto &called = kernel_calls(0xA0, 0xA1);
    ASSERT_EQ(called.size(), 1u);
    EXPECT_EQ(called[0].gpr[4], 0x42u);
    EXPECT_EQ(called[0].gpr[5], 905u);
    EXPECT_EQ(called[0].gpr[31], 0xBFC06A38u);
    // The access is its size, address, value and the address of the storing instruction, here 0x14
    // into the routine.
    EXPECT_EQ(mmio_stores(), (std::vector<Access>{{1, 0xBF802041u, 0x0Fu, 0xBFC06A24u}}));
  });
}

TEST_F(BootHelpersTest, TheProgramStartLeavesAndEntersTheCriticalSectionTurnsTheDisplayOnAndStarts) {
  record_stores();
  stub(kStart, 0x5151u);
  // Bit 0 is the current interrupt enable. Starting with it clear and set must end in the same
  // 0x400, so the result doesn't depend on the caller's state.
  for (u32 sr : {0x400u, 0x401u}) {
    SCOPED_TRACE(sr);
    cpu.cop0[12] = sr;
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kProgramStart, {0x80008D98u, 1, 0}), 0x5151u) << "the start's result";
      const auto &started = stub_calls(kStart);
      ASSERT_EQ(started.size(), 1u);
      EXPECT_EQ(started[0].gpr[4], 0x80008D98u);
      EXPECT_EQ(started[0].gpr[5], 1u);
      EXPECT_EQ(started[0].gpr[6], 0u);
      EXPECT_EQ(started[0].gpr[31], psx_test::kSentinelRa) << "a tail jump";
      EXPECT_EQ(cpu.cop0[12], 0x400u) << "inside the critical section, the interrupt mask bit set";
      // Command 03h with parameter 0 to the GPU's control port switches the display on, and no
      // other hardware store is allowed.
      EXPECT_EQ(mmio_stores(), (std::vector<Access>{{4, 0x1F801814u, 0x03000000u, 0xBFC06C70u}}));
    });
  }
}

} // namespace
