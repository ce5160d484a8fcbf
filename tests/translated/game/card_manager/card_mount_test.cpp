// The card check with directory load: its starter, and whole requests
// through the vertical-blank step with the card check stubbed, the load's
// software event and the acknowledgement's hardware event raised by the
// fake kernel as it starts them, in every run mode.
#include "tests/translated/game/card_manager/card_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace card_test;
using psx_test::RunMode;

constexpr u32 kMountStart = 0x80126034u, kMount = 0x8012609Cu, kReturn0 = 0x801262B8u;
constexpr u32 kFrame = guest_card_request_params;
constexpr u32 kChannel = 0x10u;
// Software event bits in flag order: completion, error, time-out, new card.
constexpr u32 kDone = 0x1u, kError = 0x2u, kTimeOut = 0x4u, kNewCard = 0x8u;

// Drives the mount routine with three scripted outcomes: the check's result, a list of load
// events, and a new-card write that always completes. The counter of loads lives on the host and
// is not restored between modes.
class CardMountTest : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    load_layer_listings();
    load_listing(PSX_LISTING("card_mount.s"), kMountStart);
    put_handles();
    // Step numbers with code of their own and the guest address of each. The routine jumps through
    // this table, so the addresses must match the listing loaded above.
    const u32 entries[][2] = {{0, 0x801260DCu}, {10, 0x8012610Cu}, {21, 0x80126170u}, {30, 0x80126190u}, {31, 0x801261BCu}};
    // Every entry first gets the address that returns 0, and the next line then overwrites the
    // five live ones. In the other order the live steps would be lost.
    for (u32 n = 0; n < CARD_MOUNT_STEP_WORDS; ++n) put_word(guest_card_mount_steps + 4 * n, kReturn0);
    for (const auto &e : entries) put_word(guest_card_mount_steps + 4 * e[0], e[1]);
    stub(kCheck, 1, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &) {
      m.write_word(guest_card_result, check_result);
    });
    // The directory load ends with the next scripted software event, the
    // new-card sector write with the hardware completion.
    kernel_call(0xA0, 0xAC, 1, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) {
      // Once the script runs out its last event repeats, so a list with one error serves all five
      // loads. The list must therefore never be empty.
      put_flags(loads_done < loads.size() ? loads[loads_done] : loads.back(), 0);
      ++loads_done;
    });
    kernel_call(0xB0, 0x4E, 1, psx_test::kCallerSaved,
                [this](CPUState &, const psx_test::StubCall &) { put_flags(0, kDone); });
  }
  // The new-card flag, load code and retry count start at values that no case expects, so a
  // request has to clear them even when it ends before the load. Bit 0 of the mask stands for
  // another card already known, which must survive.
  void put_idle() {
    put_word(guest_card_op, 0);
    put_word(guest_card_result, 0x77u);
    put_word(guest_card_done, 0);
    put_word(guest_card_done_callback, 0);
    put_word(guest_card_request_count, 0xFFFFFFFFu);
    put_word(guest_card_new_flag, 0x55u);
    put_word(guest_card_load_code, 0x66u);
    put_word(guest_card_load_retries, 0x77u);
    put_word(guest_card_known_mask, 0x1u);
  }
  u32 check_result = 0;
  std::vector<u32> loads{kDone};
  size_t loads_done = 0;
};

TEST_F(CardMountTest, StarterRecordsTheRequestOrRefusesWhenBusy) {
  for (u32 op : {0u, 0xFFFFFFFFu, 1u}) {
    SCOPED_TRACE(op);
    put_idle();
    put_word(guest_card_op, op);
    // The test for busy is signed: -1 is accepted like 0, and only a positive operation is
    // refused.
    const bool busy = (s32)op > 0;
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kMountStart, {kChannel}), busy ? 0u : 1u) << psx_test::run_mode_name(mode);
      const auto prints = stub_calls(kPrint);
      ASSERT_EQ(prints.size(), busy ? 1u : 0u);
      if (busy) {
        EXPECT_EQ((std::vector<u32>{prints[0].gpr[4], prints[0].gpr[5]}), (std::vector<u32>{guest_card_busy_message, kChannel}));
        EXPECT_EQ(word(guest_card_op), op);
        EXPECT_EQ(word(guest_card_result), 0x77u);
        // A refusal must push nothing, or the next vertical blank would start a request that the
        // caller was told had failed.
        EXPECT_EQ(word(guest_card_request_count), 0xFFFFFFFFu);
        return;
      }
      EXPECT_EQ(word(guest_card_op), (u32)CARD_OP_CHECK_AND_LOAD);
      EXPECT_EQ(word(guest_card_result), 0u);
      EXPECT_EQ(word(guest_card_done), 0u);
      EXPECT_EQ(word(guest_card_channel), kChannel);
      EXPECT_EQ(word(guest_card_request_count), 0u);
      EXPECT_EQ(word(guest_card_request_routines), kMount);
    });
  }
}

// The load's event code is 0 to 7: the negative side has no case.
TEST_F(CardMountTest, RequestsEndWithTheCheckOrTheLoad) {
  struct Case {
    const char *what;
    u32 check;
    std::vector<u32> loads;
    u32 want_result, want_loads, want_new_flag, want_mask, want_load_code, want_retries;
  };
  // Errors are retried up to five loads: two errors and a completion make three loads and two
  // retries. Code 3, error with time-out, ends at once with 0x8003 and never uses its second
  // event. A new card keeps result 3 although its load succeeds, and its mask 0x10001 is the old
  // bit 0 plus bit 16, the channel number 0x10.
  const Case cases[] = {
      {"known good card", 0, {kDone}, 0, 1, 0, 0x1, 0, 0},
      {"new card taken in", 3, {kDone}, 3, 1, 1, 0x10001, 0, 0},
      {"check fails", 2, {kDone}, 2, 0, 0, 0x1, 0, 0},
      {"no card", 1, {kDone}, 1, 0, 0, 0x1, 0, 0},
      {"two errors, then loaded", 0, {kError, kError, kDone}, 0, 3, 0, 0x1, 0, 2},
      {"five loads with code 4", 0, {kNewCard}, 4, 5, 0, 0x1, 4, 5},
      {"five loads with code 1", 0, {kError}, 2, 5, 0, 0x1, 1, 5},
      {"code 3 at once", 0, {kError | kTimeOut, kDone}, 0x8003, 1, 0, 0x1, 3, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_idle();
    check_result = c.check;
    loads = c.loads;
    ASSERT_EQ(call(kMountStart, {kChannel}), 1u);
    in_all_modes([&](RunMode mode) {
      // Guest memory is put back for each mode but this counter is not; without the reset a later
      // mode would begin in the middle of the script.
      loads_done = 0;
      for (int turn = 0; turn < 40 && word(guest_card_done) == 0; ++turn) call(kStep);
      EXPECT_EQ(word(guest_card_done), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_card_last_op), (u32)CARD_OP_CHECK_AND_LOAD);
      EXPECT_EQ(word(guest_card_last_result), c.want_result);
      // The round brackets matter: they build want_loads copies of the channel, so both the number
      // of loads and the argument of each are checked. Braces would make a list of two values.
      EXPECT_EQ(a0_of(kernel_calls(0xA0, 0xAC)), std::vector<u32>(c.want_loads, kChannel));
      EXPECT_EQ(word(guest_card_new_flag), c.want_new_flag);
      EXPECT_EQ(word(guest_card_known_mask), c.want_mask);
      EXPECT_EQ(word(guest_card_load_code), c.want_load_code);
      EXPECT_EQ(word(guest_card_load_retries), c.want_retries);
      const auto writes = kernel_calls(0xB0, 0x4E);
      const bool new_card = c.check == 3;
      ASSERT_EQ(writes.size(), new_card ? 1u : 0u);
      EXPECT_EQ(kernel_calls(0xB0, 0x50).size(), new_card ? 1u : 0u);
      if (new_card) {
        // The write that takes in a new card passes a null buffer, and only the sector number is
        // checked against the acknowledgement constant.
        EXPECT_EQ((std::vector<u32>{writes[0].gpr[4], writes[0].gpr[5], writes[0].gpr[6]}),
                  (std::vector<u32>{kChannel, CARD_ACK_SECTOR, 0}));
      }
    });
  }
}

TEST_F(CardMountTest, StepsThatAreNotTheRoutinesDoNothing) {
  // 32 and up are outside the table; 5 and 11 are table entries that return.
  for (u32 step : {32u, 0xFFFFFFFFu, 5u, 11u}) {
    SCOPED_TRACE(step);
    put_idle();
    put_word(kFrame, step);
    in_all_modes([&](RunMode mode) {
      record_stores();
      EXPECT_EQ(call(kMount, {kFrame}), 0u) << psx_test::run_mode_name(mode);
      // Only stores in the 0x100 bytes from the retry counter are forbidden, since the routine may
      // still save registers on its stack. An address below that range wraps in the unsigned
      // subtraction and is let through.
      for (const auto &a : stores()) EXPECT_FALSE(a.address - guest_card_check_retries < 0x100u) << std::hex << a.address;
      EXPECT_EQ(word(kFrame), step);
    });
  }
}

TEST_F(CardMountTest, WaitingStepsReturnUntilTheirEventArrives) {
  struct Case {
    u32 step, want_step;
  };
  // 21 without a hardware event, 31 without a software one.
  for (const Case &c : {Case{21, 21}, Case{31, 31}}) {
    SCOPED_TRACE(c.step);
    put_idle();
    put_word(kFrame, c.step);
    // The group of flags that the step does not wait for is fully set and its own is clear, so a
    // step that looked at the wrong group would move on and fail.
    put_flags(c.step == 21 ? 0xF : 0, c.step == 31 ? 0xF : 0);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kMount, {kFrame}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kFrame), c.want_step);
      EXPECT_TRUE(kernel_calls(0xA0, 0xAC).empty());
      // The marker from put_idle: no load result may be recorded before the event arrives.
      EXPECT_EQ(word(guest_card_load_code), 0x66u);
    });
  }
}

} // namespace
