// The report of a table call no routine serves: twelve formatter calls with
// the call and the registers saved in thread block 0, the stop byte, then a
// loop the caller never leaves.
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kReport = 0xBFC05C8Cu, kLoop = 0xBFC05E08u, kFormatter = 0xBFC091ECu;
constexpr u32 kBlock = 0x0000A000u;      // thread block 0
constexpr u32 kBadAddress = 0x8BAD0123u; // COP0 register 8
constexpr u32 kTable = 0xB0u, kNumber = 0x5Au, kReturn = 0x80012344u;

u32 saved(u32 offset) { return 0x51000000u | offset; }
u32 clobbered(u32 reg) { return psx_test::kClobberBase | reg; }

class UnservedCallReportTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("call_report.s"), kReport);
    put_word(0x110u, kBlock);
    for (u32 off = 0; off < 0xC0u; off += 4) put_word(kBlock + off, saved(off));
    // What the formatter found at its call: a0-a3 and its fourth variable
    // argument at the caller's sp+16.
    stub(kFormatter, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &s) {
      fifth_.push_back(c.read_word(s.gpr[29] + 16));
    });
    record_stores();
    stop_at(kLoop);
  }
  std::vector<u32> fifth_;
};

struct Step {
  u32 format, a1, a2, a3, fifth;
};

TEST_F(UnservedCallReportTest, PrintsTheCallAndBlockZeroInTwelveStepsThenStopsForGood) {
  const Step kSteps[] = {
      {0xBFC09830u, kTable, kNumber, kReturn, 0},  // the fifth word: whatever was there (checked apart)
      {0xBFC09860u, saved(0x88), saved(0x94), saved(0x98), kBadAddress},
      {0xBFC09894u, saved(0x08), saved(0x0C), saved(0x10), saved(0x14)},
      {0xBFC098BCu, saved(0x18), saved(0x1C), saved(0x20), saved(0x24)},
      {0xBFC098E4u, saved(0x28), saved(0x2C), saved(0x30), saved(0x34)},
      {0xBFC0990Cu, saved(0x38), saved(0x3C), saved(0x40), saved(0x44)},
      {0xBFC09934u, saved(0x48), saved(0x4C), saved(0x50), saved(0x54)},
      {0xBFC0995Cu, saved(0x58), saved(0x5C), saved(0x60), saved(0x64)},
      {0xBFC09984u, saved(0x68), saved(0x6C), saved(0x70), saved(0x74)},
      {0xBFC099ACu, saved(0x78), saved(0x7C), saved(0x80), saved(0x84)},
      {0xBFC099D4u, saved(0x88), saved(0x8C), clobbered(7), saved(0x84)},
      {0xBFC09670u, clobbered(5), clobbered(6), clobbered(7), saved(0x84)},
  };
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(psx_test::run_mode_name(mode));
    fifth_.clear();
    cpu.cop0[8] = kBadAddress;
    cpu.gpr[4] = kTable;
    cpu.gpr[5] = kNumber;
    cpu.gpr[6] = kReturn;
    cpu.gpr[31] = 0x8001FFF0u; // the table call's own return: never reached
    enter(kReport);
    EXPECT_EQ(stopped_at(), kLoop & 0x1FFFFFFFu);
    const std::vector<psx_test::StubCall> &calls = stub_calls(kFormatter);
    ASSERT_EQ(calls.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
      SCOPED_TRACE("step " + std::to_string(i + 1));
      const psx_test::StubCall &c = calls[i];
      EXPECT_EQ(c.gpr[4], kSteps[i].format);
      EXPECT_EQ(c.gpr[5], kSteps[i].a1);
      EXPECT_EQ(c.gpr[6], kSteps[i].a2);
      EXPECT_EQ(c.gpr[7], kSteps[i].a3);
      if (i > 0) { EXPECT_EQ(fifth_[i], kSteps[i].fifth); }
      EXPECT_EQ(c.gpr[29], calls[0].gpr[29]) << "one frame for every call";
    }
    for (const psx_test::StubCall &c : calls)
      for (u32 r = 5; r <= 7; ++r) EXPECT_NE(c.gpr[r], saved(0x90)) << "LO is not printed";
    const std::vector<psx_test::Access> dev = mmio_stores();
    ASSERT_EQ(dev.size(), 1u);
    EXPECT_EQ(dev[0], (psx_test::Access{1, 0x1F802081u, 0, 0xBFC05E04u})) << "the stop byte, after the prints";
  });
}

} // namespace
