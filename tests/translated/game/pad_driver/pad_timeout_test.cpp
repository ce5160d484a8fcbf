// The driver's time-out on root counter 2 and its port lookups and late
// slots, in every run mode.
#include "core/diag/diag.h"
#include "core/diag/crash_trace.h"
#include "core/dispatch/dispatch.h"
#include "core/dispatch/syscall.h"
#include "translated/game/pad_driver/guest_game_pad_driver.h"
#include "translated/kit/xl_tables.h"
#include "tests/core/core_fixture.h"
#include "tests/support/guest_harness.h"

// The stub for address 0x8012C31C. The last test calls it directly, since no dispatch row leads
// there.
extern "C" void func_8012C31C(CPUState *cpu);

namespace {

using psx_test::RunMode;

constexpr u32 kStart = 0x8012C25Cu, kCheck = 0x8012C27Cu;
// Three entries of one listing: pad_lookups.s is loaded at kRecordToPort, and the other two lie
// 0x38 and 0x6C bytes into it.
constexpr u32 kRecordToPort = 0x8012BD60u, kPortToRecord = 0x8012BD98u, kLateSlots = 0x8012BDCCu;
constexpr u32 kCount = 0x1F801120u, kMode = 0x1F801124u, kTarget = 0x1F801128u;

class GamePadTimeoutTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("pad_timeout.s"), kStart);
    load_listing(PSX_LISTING("pad_lookups.s"), kRecordToPort);
  }
  // Counter 2 with this mode and target, standing at `count`.
  void counter(u32 mode, u32 target, u32 count) {
    // The count goes last because a write to the mode register sets the counter back to 0.
    put_half(kMode, (u16)mode);
    put_half(kTarget, (u16)target);
    put_half(kCount, (u16)count);
  }
};

TEST_F(GamePadTimeoutTest, StartStoresTheLimitAndThenTheCount) {
  in_all_modes([&](RunMode mode) {
    counter(0x200, 0, 0x1234);
    record_stores();
    const u32 v0 = call(kStart, {430});
    EXPECT_EQ(word(guest_pad_timeout_limit), 430u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(guest_pad_timeout_start), v0);
    // The counter may move on a little between being set and being read, so up to 4 units are
    // allowed. As the difference is unsigned, a value below 0x1234 fails too.
    EXPECT_LE(v0 - 0x1234u, 4u) << "the count read at the start";
    ASSERT_EQ(stores().size(), 2u);
    EXPECT_EQ(stores()[0].address & 0x1FFFFFFFu, guest_pad_timeout_limit & 0x1FFFFFFFu);
    EXPECT_EQ(stores()[1].address & 0x1FFFFFFFu, guest_pad_timeout_start & 0x1FFFFFFFu);
  });
}

TEST_F(GamePadTimeoutTest, CheckMeasuresTheTimeSinceTheStartInUnitsOfEightClocks) {
  struct Case {
    u32 mode, target, start, limit, count, expired, now;
  };
  // With mode 0x200 the count is already in units of eight clocks: 160 - 100 reaches the limit of
  // 60. With mode 0 it is in clocks, so 60 units are 480 clocks and time runs out at 580, not 579.
  // A count below the start has wrapped and gets the target added, or 0x10000 for a target of 0:
  // 0x10 becomes 0x1010, which is 0x110 after 0x0F00. Time is up when the elapsed units equal the
  // limit.
  const Case cases[] = {
      {0x200, 0, 100, 60, 159, 0, 159},         {0x200, 0, 100, 60, 160, 1, 160},
      {0x000, 0, 100, 60, 579, 0, 579},         {0x000, 0, 100, 60, 580, 1, 580},
      {0x300, 0, 100, 60, 160, 1, 160},         // bit 8 changes nothing
      {0x200, 0, 0xFFF0, 0x21, 0x10, 0, 0x10010}, {0x200, 0, 0xFFF0, 0x20, 0x10, 1, 0x10010},
      {0x200, 0x1000, 0x0F00, 0x111, 0x10, 0, 0x1010}, {0x200, 0x1000, 0x0F00, 0x110, 0x10, 1, 0x1010},
      {0x200, 0x1000, 0x0010, 5, 0x0F00, 1, 0x0F00}, // not below the start: no correction
      {0x200, 0, 0x500, 0, 0x500, 1, 0x500},     // a limit of 0 has run out at once
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      counter(c.mode, c.target, c.count);
      put_word(guest_pad_timeout_start, c.start);
      put_word(guest_pad_timeout_limit, c.limit);
      EXPECT_EQ(call(kCheck), c.expired) << psx_test::run_mode_name(mode) << std::hex << " start " << c.start
                                          << " count " << c.count;
      // The correction covers the wrap only: in mode 0 this is still the count in clocks, 579 or
      // 580.
      EXPECT_EQ(cpu.gpr[4], c.now) << "a0 holds the corrected count";
      EXPECT_EQ(cpu.gpr[3], c.limit) << "v1 holds the limit";
    });
  }
}

TEST_F(GamePadTimeoutTest, PortCodesAndRecordsMapBothWays) {
  // Only the high four bits choose: 0x0F still means the first record, and any non-zero high part,
  // even 0xF0, means port 1's.
  for (const u32 code : {0x00u, 0x0Fu, 0x10u, 0x13u, 0xF0u, 0x20u}) {
    in_all_modes([&](RunMode) {
      const u32 want = (code & 0xF0u) ? guest_pad_port1_record : guest_pad_port_records;
      EXPECT_EQ(call(kPortToRecord, {code}), want) << std::hex << code;
      EXPECT_EQ(cpu.gpr[4], code & 0xF0u);
    });
  }
  // The two lookups are not inverses. The first record gives 0x10, yet kPortToRecord turns 0x10
  // into port 1's record. The address must match exactly; one byte past a record, or 0, gives
  // 0xFF.
  const std::pair<u32, u32> records[] = {{guest_pad_port_records, 0x10},  {guest_pad_port1_record, 0x20},
                                         {0, 0xFF},                       {guest_pad_port_records + 1, 0xFF},
                                         {guest_pad_port1_record + 1, 0xFF}};
  for (const auto &[record, code] : records) {
    in_all_modes([&](RunMode) { EXPECT_EQ(call(kRecordToPort, {record}), code) << std::hex << record; });
  }
}

TEST_F(GamePadTimeoutTest, LateSlotsHoldTheConfigurationRoutinesInOrder) {
  in_all_modes([&](RunMode) {
    record_stores();
    EXPECT_EQ(call(kLateSlots), 0x8012BF00u);
    // The same three addresses that kSetup leaves in its table. The last one stored is also the
    // result in v0.
    const u32 want[][2] = {{PAD_SLOT_PREPARE_EXCHANGE, 0x8012BE00u},
                           {PAD_SLOT_REQUEST_GATE, 0x8012C22Cu},
                           {PAD_SLOT_PROCESS_REPLY, 0x8012BF00u}};
    ASSERT_EQ(stores().size(), 3u);
    for (u32 i = 0; i < 3; ++i) {
      EXPECT_EQ(stores()[i].address & 0x1FFFFFFFu, want[i][0] & 0x1FFFFFFFu);
      EXPECT_EQ(word(want[i][0]), want[i][1]);
    }
  });
}

TEST_F(GamePadTimeoutTest, TheWordAfterTheTextIsLeftToTheMissHandler) {
  // No row; its stub hands the address and its physical form on.
  constexpr u32 kEnd = 0x8012C31Cu;
  u32 n = 0, rn = 0;
  const PsxCodeRange *ranges = nullptr;
  const PsxGameDispatchEntry *rows = xl_game_rows(&n, &ranges, &rn);
  // Compared as physical addresses, so a row for the same word in another segment would be caught
  // as well.
  for (u32 i = 0; i < n; ++i) EXPECT_NE(rows[i].address & 0x1FFFFFFFu, kEnd & 0x1FFFFFFFu);
  // A separate process keeps the setting and the recorded miss away from the other tests. The stub
  // must end with pc at 0, reason 4 and one more unknown address than was counted just before.
  core_test::expect_in_fresh_process("PSX_FAIL_FAST_UNKNOWN_DISPATCH", "0", [this] {
    const u64 before = crash_trace_unknown_unique_get(kEnd & 0x1FFFFFFFu);
    cpu.pc = kEnd;
    func_8012C31C(&cpu);
    return cpu.pc == 0 && g_pc0_reason == 4 && crash_trace_unknown_unique_get(kEnd & 0x1FFFFFFFu) == before + 1;
  });
}

} // namespace
