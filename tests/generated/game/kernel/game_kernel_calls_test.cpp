// The game's kernel-call stubs against a fake kernel, the critical sections
// and the stack pointer routines, in every run mode.
#include "generated/game/guest_game.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

struct Stub {
  u32 address, vector, fn;
};
// Every stub of the run, in address order, and the one of the flag setter's
// file and the controller service's.
constexpr Stub kStubs[] = {
    {0x80128C0Cu, 0xA0, 0x44}, {0x80128C1Cu, 0xA0, 0x49}, {0x80128C34u, 0xA0, 0x72}, {0x80128C4Cu, 0xB0, 0x07},
    {0x80128C5Cu, 0xB0, 0x08}, {0x80128C6Cu, 0xB0, 0x09}, {0x80128C7Cu, 0xB0, 0x0A}, {0x80128C8Cu, 0xB0, 0x0B},
    {0x80128C9Cu, 0xB0, 0x0C}, {0x80128CACu, 0xB0, 0x16}, {0x80128CBCu, 0xB0, 0x17}, {0x80128CCCu, 0xB0, 0x18},
    {0x80128CDCu, 0xB0, 0x19}, {0x80128D1Cu, 0xB0, 0x32}, {0x80128D2Cu, 0xB0, 0x33}, {0x80128D3Cu, 0xB0, 0x34},
    {0x80128D4Cu, 0xB0, 0x35}, {0x80128D5Cu, 0xB0, 0x36}, {0x80128D6Cu, 0xB0, 0x41}, {0x80128D7Cu, 0xB0, 0x43},
    {0x80128D8Cu, 0xB0, 0x45}, {0x80128D9Cu, 0xB0, 0x5B}, {0x80128DBCu, 0xC0, 0x0A}, {0x8012BDBCu, 0xA0, 0x28},
    {0x801291DCu, 0xB0, 0x42}, {0x801294ECu, 0xB0, 0x12}, {0x801294FCu, 0xB0, 0x13}, {0x8012950Cu, 0xB0, 0x14},
    {0x8012951Cu, 0xB0, 0x15}, {0x8012952Cu, 0xC0, 0x02}, {0x8012953Cu, 0xC0, 0x03},
};

class KernelCallsTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // The answer carries the function number, 0x5E000044 for A0:44, so a stub that reaches another
    // function is noticed. B0:0A and C0:0A answer alike and are told apart by the vector they are
    // logged under.
    for (const Stub &s : kStubs) kernel_call(s.vector, s.fn, 0x5E000000u | s.fn);
  }
};

TEST_F(KernelCallsTest, EachStubHandsItsArgumentsAndStackToItsTableFunction) {
  for (const Stub &s : kStubs) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(s.address, {0xA0A0u, 0xA1A1u, 0xA2A2u, 0xA3A3u}, {0x5A5A0001u}), 0x5E000000u | s.fn)
          << std::hex << s.address << " " << psx_test::run_mode_name(mode);
      const auto &calls = kernel_calls(s.vector, s.fn);
      ASSERT_FALSE(calls.empty()) << std::hex << s.address;
      const auto &r = calls.back().gpr;
      // t1 names the function and t2 holds the vector the stub jumps to.
      EXPECT_EQ(r[9], s.fn) << std::hex << s.address;
      EXPECT_EQ(r[10], s.vector) << std::hex << s.address;
      EXPECT_EQ((std::array<u32, 4>{r[4], r[5], r[6], r[7]}), (std::array<u32, 4>{0xA0A0u, 0xA1A1u, 0xA2A2u, 0xA3A3u}));
      // The stub jumps without linking, so the kernel function returns straight to the stub's
      // caller. It does not move sp either, or the fifth argument would not be found at sp + 16.
      EXPECT_EQ(r[31], psx_test::kSentinelRa) << std::hex << s.address;
      EXPECT_EQ(word(r[29] + 16), 0x5A5A0001u) << "the stack argument";
    });
  }
}

TEST_F(KernelCallsTest, EnterReturnsTheOldInterruptEnableAndOneLeaveEndsAnyNumberOfEnters) {
  // cop0[12] is the status register. From 0x401 the first enter leaves 0x400 and returns 1, the
  // second returns 0, and a single leave gives 0x401 again. There is no nesting count, so an inner
  // leave also turns interrupts on for the outer section.
  for (const u32 sr : {0x00000401u, 0x00000001u}) {
    in_all_modes([&](RunMode) {
      cpu.cop0[12] = sr;
      EXPECT_EQ(call(0x80128CECu), 1u);
      EXPECT_EQ(cpu.cop0[12], sr & ~1u);
      EXPECT_EQ(call(0x80128CECu), 0u) << "the second enter finds interrupts off";
      EXPECT_EQ(call(0x80128CFCu), 0u);
      EXPECT_EQ(cpu.cop0[12], sr | 0x401u) << "bits 0 and 10 set, also when 10 was clear";
    });
  }
}

TEST_F(KernelCallsTest, TheStackPointerIsReplacedForTheCallerAndReadBack) {
  in_all_modes([&](RunMode) {
    const u32 old_sp = cpu.gpr[29];
    cpu.gpr[4] = 0x1F8003FCu;
    enter(0x80128D0Cu);
    EXPECT_EQ(cpu.gpr[2], old_sp);
    EXPECT_EQ(cpu.gpr[29], 0x1F8003FCu);
    enter(0x80128DACu);
    EXPECT_EQ(cpu.gpr[2], 0x1F8003FCu);
    // Puts the normal stack back for the next mode, whose old_sp could otherwise be the
    // replacement value itself, and the checks would prove nothing.
    cpu.gpr[29] = old_sp;
  });
}

TEST_F(KernelCallsTest, TheExceptionReturnNeverComesBackToItsCaller) {
  constexpr u32 kInterrupted = 0x80107000u;
  // Replaces the plain answer from SetUp: the kernel function sets ra to the interrupted address,
  // so its return goes there and not to the stub's caller.
  kernel_call(0xB0, 0x17, 0, psx_test::kCallerSaved,
              [](CPUState &m, const psx_test::StubCall &) { m.gpr[31] = kInterrupted; });
  stop_at(kInterrupted);
  in_all_modes([&](RunMode) {
    enter(0x80128CBCu);
    EXPECT_EQ(stopped_at(), kInterrupted & 0x1FFFFFFFu);
    // The next stub, 16 bytes on at 0x80128CCC, calls B0:18, so an entry in this log would mean
    // that control fell through.
    EXPECT_TRUE(kernel_calls(0xB0, 0x18).empty()) << "the words after the stub did not run";
  });
}

} // namespace
