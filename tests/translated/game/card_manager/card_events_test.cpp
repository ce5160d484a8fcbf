// The card events against the fake kernel: open and close inside the
// caller's critical section, the handlers, the reset, the two waits and the
// flag codes, in every run mode.
#include "tests/translated/game/card_manager/card_fixture.h"

namespace {

using namespace card_test;
using psx_test::RunMode;

// Checks how the card layer opens, closes, resets and waits on eight kernel events, four of a
// software class followed by four of a hardware class. Each event has a handle and a flag at the
// same index; its handler sets the flag, and the waits turn the flags of one class into an event
// code. The kernel services are stubs whose recorded arguments are compared with the handles.
// Flags and handles live in guest memory, so a case sets them before entering the code.
class CardEventsTest : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    load_layer_listings();
  }
};

TEST_F(CardEventsTest, OpenOpensEnablesAndResetsTheEightEventsInsideTheCallersSection) {
  // The value is what entering the critical section returns. On 0 the caller was already inside
  // one, so open must not leave it; the leave count therefore equals this value.
  for (u32 entered : {1u, 0u}) {
    SCOPED_TRACE(entered);
    enter_result = entered;
    // All flags start set and the handle words start with junk, so cleared flags and stored
    // handles can be seen to come from the open itself.
    put_flags(0xF, 0xF);
    for (u32 n = 0; n < 8; ++n) put_word(guest_card_sw_event_handles + 4 * n, 0xBAD0u + n);
    in_all_modes([&](RunMode mode) {
      call(kOpenEvents);
      const auto &opens = kernel_calls(0xB0, 0x08);
      ASSERT_EQ(opens.size(), 8u) << psx_test::run_mode_name(mode);
      for (u32 n = 0; n < 8; ++n) {
        EXPECT_EQ(opens[n].gpr[4], n < 4 ? CARD_EVENT_SW_CLASS : CARD_EVENT_HW_CLASS) << n;
        // Both classes use the same four specs in the same order, so events 1 and 5 differ in
        // class and handler but share a spec.
        EXPECT_EQ(opens[n].gpr[5], kSpecs[n % 4]) << n;
        EXPECT_EQ(opens[n].gpr[6], CARD_EVENT_MODE_HANDLER) << n;
        EXPECT_EQ(opens[n].gpr[7], handler(n)) << n;
        EXPECT_EQ(word(guest_card_sw_event_handles + 4 * n), handle(n)) << n;
      }
      EXPECT_EQ(a0_of(kernel_calls(0xB0, 0x0C)), handles(0, 8));
      EXPECT_EQ(a0_of(kernel_calls(0xB0, 0x0B)), handles(0, 8));
      EXPECT_EQ(flags(0), 0u);
      EXPECT_EQ(flags(4), 0u);
      EXPECT_EQ(stub_calls(kEnterCritical).size(), 1u);
      EXPECT_EQ(stub_calls(kLeaveCritical).size(), entered);
    });
  }
}

TEST_F(CardEventsTest, CloseClosesTheEightHandlesInsideTheCallersSection) {
  for (u32 entered : {1u, 0u}) {
    SCOPED_TRACE(entered);
    enter_result = entered;
    put_handles();
    in_all_modes([&](RunMode mode) {
      call(kCloseEvents);
      EXPECT_EQ(a0_of(kernel_calls(0xB0, 0x09)), handles(0, 8)) << psx_test::run_mode_name(mode);
      // Close leaves the handle words as they were; the last one, at 7 * 4 = 28, still holds its
      // old value.
      EXPECT_EQ(word(guest_card_sw_event_handles + 28), handle(7));
      EXPECT_EQ(stub_calls(kLeaveCritical).size(), entered);
    });
  }
}

TEST_F(CardEventsTest, TheLibraryStartSetsUpAndStartsTheDriverThenTheKernelsCardFiles) {
  std::vector<std::string> order;
  const auto note = [&order](const char *name) {
    return [&order, name](CPUState &, const psx_test::StubCall &) { order.push_back(name); };
  };
  stub(0x80127EDCu, 0x11, psx_test::kCallerSaved, note("set up"));
  stub(0x80127F48u, 0x22, psx_test::kCallerSaved, note("start"));
  stub(kKernelFilesStart, 0x70, psx_test::kCallerSaved, note("files"));
  in_all_modes([&](RunMode mode) {
    order.clear();
    // The return value is that of the last of the three calls, 0x70, not the driver's 0x11 or
    // 0x22.
    EXPECT_EQ(call(0x801278BCu, {7}), 0x70u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(order, (std::vector<std::string>{"set up", "start", "files"}));
    EXPECT_EQ(stub_calls(0x80127EDCu).at(0).gpr[4], 7u) << "the caller's flag reaches the driver";
  });
}

TEST_F(CardEventsTest, EachHandlerSetsOnlyItsFlag) {
  for (u32 n = 0; n < 8; ++n) {
    SCOPED_TRACE(n);
    put_flags(0, 0);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(handler(n)), 0u) << psx_test::run_mode_name(mode);
      // Software flags take bits 0 to 3 and hardware flags bits 4 to 7, so handler 6 must give 1
      // << 6 = 0x40 and nothing else.
      EXPECT_EQ(flags(0) | flags(4) << 4, 1u << n);
    });
  }
}

TEST_F(CardEventsTest, ResetTestsTheEightEventsAndClearsTheFlags) {
  put_handles();
  // Both classes start with some flags set and some clear, and the reset tests all eight events
  // whichever flags were set.
  put_flags(0xB, 0x6);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kResetEvents), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(a0_of(kernel_calls(0xB0, 0x0B)), handles(0, 8));
    EXPECT_EQ(flags(0), 0u);
    EXPECT_EQ(flags(4), 0u);
  });
}

// Flags are 0 or 1, so a flag code is 0 to 15 and never negative.
// One table for both classes: the flags of the waited class, its flag code,
// the event code the wait returns and the result the map makes of it.
TEST_F(CardEventsTest, WaitsCollectTheFlagsOfTheirClassAndLeaveTheOthers) {
  struct Case {
    u32 bits, code, event, result;
  };
  // The flag code is the flags read as a four-bit number, and the event is that code shifted right
  // by one: flags 0x9 give code 9, event 4, result 3. Flag 0 adds nothing to the event, so 0x1
  // alone gives event 0, while 0x6 gives 3, which the map returns as 0x8003.
  const Case cases[] = {{0x8, 8, 4, 3}, {0x3, 3, 1, 2}, {0x5, 5, 2, 1}, {0x9, 9, 4, 3},
                        {0x6, 6, 3, 0x8003u}, {0x1, 1, 0, 0}, {0xF, 15, 7, 0x8007u}};
  struct Class {
    const char *name;
    u32 wait, code, first, other_first;
  };
  const Class classes[] = {{"software", kSwWait, kSwCode, 0, 4}, {"hardware", kHwWait, kHwCode, 4, 0}};
  put_handles();
  for (const Class &k : classes) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(k.name) + " " + std::to_string(c.bits));
      // Nonzero flags in the class not waited for, which must come through the wait unchanged.
      const u32 other = 0xA;
      k.first == 0 ? put_flags(c.bits, other) : put_flags(other, c.bits);
      in_all_modes([&](RunMode mode) {
        // Reading a flag code clears nothing.
        EXPECT_EQ(call(k.code), c.code) << psx_test::run_mode_name(mode);
        EXPECT_EQ(call(k.code), c.code);
        EXPECT_EQ(flags(k.first), c.bits);
        const u32 event = call(k.wait);
        EXPECT_EQ(event, c.event);
        EXPECT_EQ(call(kMap, {event}), c.result);
        EXPECT_EQ(flags(k.first), 0u);
        EXPECT_EQ(flags(k.other_first), other);
        // The other class's events are re-armed.
        EXPECT_EQ(a0_of(kernel_calls(0xB0, 0x0B)), handles(k.other_first, 4));
      });
    }
  }
}

// With no flag of its class set, a wait spins until a handler sets one.
TEST_F(CardEventsTest, WaitsSpinUntilAHandlerSetsAFlagOfTheirClass) {
  put_handles();
  for (const auto &[wait, first] : {std::pair{kSwWait, 0u}, std::pair{kHwWait, 4u}}) {
    SCOPED_TRACE(first);
    put_flags(0, 0);
    in_all_modes([&](RunMode mode) {
      // Both classes start with no flag set, so the wait can end only through this store. Flag 2
      // of the class gives code 4, and 4 >> 1 is the expected event 2.
      store_at_blank(400, flag(first + 2), 1); // the time-out's flag: code 4
      EXPECT_EQ(call(wait), 2u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(flags(first), 0u);
      EXPECT_EQ(word(flag(first + 2)), 0u);
    });
  }
}

TEST_F(CardEventsTest, FlagCodesAreZeroAfterTheOpen) {
  // Flags left over from before the open would give codes 7 and 9 if the open did not clear them.
  put_flags(0x7, 0x9);
  in_all_modes([&](RunMode mode) {
    call(kOpenEvents);
    EXPECT_EQ(call(kSwCode), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(call(kHwCode), 0u);
  });
}

} // namespace
