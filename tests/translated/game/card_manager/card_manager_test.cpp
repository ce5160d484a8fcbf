// The card manager's start-up steps, its card-library stop and its close,
// in every run mode, the close while busy through a vertical blank taken at
// a block edge.
#include "tests/translated/game/card_manager/card_fixture.h"
#include "tests/support/guest_irq.h"

namespace {

using namespace card_test;
using psx_test::RunMode;

constexpr u32 kFirstStep = 0x80125D1Cu, kLibraryStop = 0x80125D48u, kSecondStep = 0x80125D68u,
              kClose = 0x80125DB8u;
constexpr u32 kLibraryStart = 0x801278BCu, kDriverStopAndRewrite = 0x80127F80u;

// Starts from a manager in the middle of an operation, with its fields set to values other than
// the idle ones, so start-up has to write each of them. Operation 3 counts as busy: a test of the
// idle close must clear it first.
class CardManagerFixture : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    stub(kLibraryStart, 0x1B);
    stub(kDriverStopAndRewrite, 0xF8);
    put_word(guest_card_known_mask, 0xFFFFu);
    put_word(guest_card_done_callback, 0x80105000u);
    put_word(guest_card_request_count, 2);
    put_word(guest_card_op, 3);
    put_word(guest_card_result, 4);
    put_word(guest_card_done, 1);
    put_word(guest_card_file_fd, 2);
    put_word(guest_card_channel, 0x10);
  }
};

// Adds the real routines for tests that need no interrupt. The close while busy has a fixture of
// its own, because it also needs a handler in RAM.
class CardManagerTest : public CardManagerFixture {
 protected:
  void SetUp() override {
    CardManagerFixture::SetUp();
    load_layer_listings();
    load_listing(PSX_LISTING("card_manager_startup.s"), 0x80125D1Cu);
  }
};

TEST_F(CardManagerTest, StartUpLeavesAnIdleManagerWithItsStepInSlot7) {
  in_all_modes([&](RunMode mode) {
    // The two steps run in the game's order on one machine state, and the checks below look at
    // their combined effect. The argument 1 must reach the library start unchanged.
    call(kFirstStep, {1});
    call(kSecondStep);
    ASSERT_EQ(stub_calls(kLibraryStart).size(), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stub_calls(kLibraryStart)[0].gpr[4], 1u);
    EXPECT_EQ(word(guest_card_request_count), 0xFFFFFFFFu);
    EXPECT_EQ(word(guest_card_op), 0u);
    EXPECT_EQ(word(guest_card_result), 0u);
    EXPECT_EQ(word(guest_card_done), 0u);
    EXPECT_EQ(word(guest_card_file_fd), 0xFFFFFFFFu);
    EXPECT_EQ(word(guest_card_known_mask), 0u);
    EXPECT_EQ(word(guest_card_done_callback), 0u);
    // Still the value from SetUp: start-up leaves the channel alone, unlike the fields around it.
    EXPECT_EQ(word(guest_card_channel), 0x10u);
    EXPECT_EQ(kernel_calls(0xB0, 0x08).size(), 8u);
    const auto &slot = stub_calls(kSetVblank);
    ASSERT_EQ(slot.size(), 1u);
    EXPECT_EQ(slot[0].gpr[4], 7u);
    EXPECT_EQ(slot[0].gpr[5], kStep);
    // Nothing to report yet, in either mode.
    EXPECT_EQ(call(kPoll, {0, 0x80101000u, 0x80101004u}), 0xFFFFFFFFu);
    EXPECT_EQ(call(kPoll, {1, 0x80101000u, 0x80101004u}), 0xFFFFFFFFu);
  });
}

TEST_F(CardManagerTest, LibraryStopStopsTheDriverAndLeavesTheStepInPlace) {
  in_all_modes([&](RunMode mode) {
    call(kLibraryStop);
    EXPECT_EQ(stub_calls(kDriverStopAndRewrite).size(), 1u) << psx_test::run_mode_name(mode);
    // The slot setter is not called at all, so the request step stays installed, and no event is
    // closed. Both of those belong to the close.
    EXPECT_TRUE(stub_calls(kSetVblank).empty());
    EXPECT_TRUE(kernel_calls(0xB0, 0x09).empty());
  });
}

TEST_F(CardManagerTest, CloseWhenIdleEmptiesSlot7AndClosesTheEvents) {
  // With the operation left at 3 the close would wait for a vertical blank, and none is armed in
  // this test.
  put_word(guest_card_op, 0);
  put_handles();
  in_all_modes([&](RunMode mode) {
    call(kClose);
    const auto &slot = stub_calls(kSetVblank);
    ASSERT_EQ(slot.size(), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(slot[0].gpr[4], 7u);
    EXPECT_EQ(slot[0].gpr[5], 0u);
    // Compares the handles themselves and their order, software events 0 to 3 before hardware
    // events 4 to 7, not just the number of calls.
    EXPECT_EQ(a0_of(kernel_calls(0xB0, 0x09)), handles(0, 8));
  });
}

// The vertical blank runs the request step, which finishes the operation.
class CardManagerCloseTest : public CardManagerFixture {
 protected:
  static constexpr u32 kHandler = 0x80100400u;
  void SetUp() override {
    CardManagerFixture::SetUp();
    load_layer_listings();
    load_listing(PSX_LISTING("card_manager_startup.s"), 0x80125D1Cu);
    // Stands for a request routine that finishes on its first call: returning 1 lets the step
    // complete the operation.
    stub(kDone, 1);
    const std::vector<u32> code = psx_test::listing_words(PSX_LISTING("vblank_step.s"), kHandler);
    for (size_t i = 0; i < code.size(); ++i) put_word(kHandler + 4 * (u32)i, code[i]);
    // The handler is copied into guest RAM as data, so its range has to be allowed as code before
    // an interrupt may run it.
    allow_ram_code(kHandler, kHandler + 4 * (u32)code.size());
    // Index 0 is one entry on the stack, the finishing routine, so a single blank is enough to end
    // the operation.
    put_word(guest_card_request_count, 0);
    put_word(guest_card_request_routines, kDone);
    put_word(guest_card_done, 0);
    put_word(guest_card_done_callback, 0);
    put_handles();
  }
  void TearDown() override {
    // The base class detaches only what blank_after armed. The case that pends its interrupt
    // directly does not set that flag, so the interrupts are detached here in every case.
    psx_test::interrupts_detach();
    CardManagerFixture::TearDown();
  }
  static constexpr u32 kDone = 0x80100000u;
};

TEST_F(CardManagerCloseTest, CloseWhileBusyReturnsAfterTheStepFinishedTheOperation) {
  // The blank pending at the call, or coming after some passes of the wait.
  for (const u32 after : {0u, 400u}) {
    SCOPED_TRACE(after);
    put_word(guest_card_op, 3);
    put_word(guest_card_done, 0);
    put_word(guest_card_request_count, 0);
    in_all_modes([&](RunMode mode) {
      // Armed inside the lambda because the modes do not restore the interrupt controller; armed
      // once outside, later modes could wait for a blank that never comes.
      if (after) {
        blank_after(after, kHandler);
      } else {
        psx_test::pend_interrupt(cpu, kHandler);
      }
      // Returns only if the blank is taken during the wait: nothing else here clears the
      // operation.
      call(kClose);
      EXPECT_EQ(stub_calls(kDone).size(), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_card_op), 0u);
      EXPECT_EQ(word(guest_card_done), 1u);
      // The finished operation moves from the current word, now 0, to the last-operation word,
      // which shows that the step completed it and the close did not just drop it.
      EXPECT_EQ(word(guest_card_last_op), 3u);
      ASSERT_EQ(stub_calls(kSetVblank).size(), 1u);
      // Slot 7 is emptied once the wait is over. Emptied sooner, the step that ends the wait would
      // no longer be run.
      EXPECT_EQ(stub_calls(kSetVblank)[0].gpr[5], 0u);
      EXPECT_EQ(kernel_calls(0xB0, 0x09).size(), 8u);
    });
  }
}

} // namespace
