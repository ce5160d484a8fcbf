// The card check: its starter and its request routine, step by step and
// through the request step, against the fake kernel, in every run mode.
#include "tests/translated/game/card_manager/card_fixture.h"

namespace {

using namespace card_test;
using psx_test::RunMode;

// The routine is given the address of its parameter frame, whose first word is the step it is at.
constexpr u32 kFrame = guest_card_request_params;

class CardRequestCheckTest : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    load_layer_listings();
    load_listing(PSX_LISTING("card_check.s"), 0x80125DF8u);
    put_handles();
  }
  // The code 0xC0DE and the result 0x77 are marks that the routine does not produce in these
  // tests: where they are still there afterwards, it has not written the word.
  void put_record(u32 channel, u32 mask, u32 retries) {
    put_word(guest_card_channel, channel);
    put_word(guest_card_known_mask, mask);
    put_word(guest_card_check_retries, retries);
    put_word(guest_card_check_code, 0xC0DEu);
    put_word(guest_card_result, 0x77u);
  }
};

// Step 0 starts a new check and clears the attempt count and the code. Step 10 is the entry for a
// further attempt, so it must keep both: with the count cleared there, the limit of five would
// never be reached. Both go on to step 11.
TEST_F(CardRequestCheckTest, FirstCallClearsTheCountAndQueriesTheChannel) {
  for (u32 step : {0u, 10u}) {
    SCOPED_TRACE(step);
    put_record(0x10, 0, 3);
    put_word(kFrame, step);
    // The first argument sets the four software flags, the second the four hardware ones.
    put_flags(0x5, 0x3);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kCheck, {kFrame}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kFrame), 11u);
      EXPECT_EQ(word(guest_card_check_retries), step == 0 ? 0u : 3u);
      EXPECT_EQ(word(guest_card_check_code), step == 0 ? 0u : 0xC0DEu);
      EXPECT_EQ(a0_of(kernel_calls(0xB0, 0x0B)), handles(0, 8));
      // All eight events are acknowledged, or one left from earlier would pass for the answer to
      // this query.
      EXPECT_EQ(flags(0) | flags(4), 0u);
      EXPECT_EQ(a0_of(kernel_calls(0xA0, 0xAB)), (std::vector<u32>{0x10}));
    });
  }
}

TEST_F(CardRequestCheckTest, StepsWithNothingToDoChangeNothing) {
  // Step 11 before any software event (a hardware one does not count), a
  // negative step and an unknown one.
  for (u32 step : {11u, 0xFFFFFFFFu, 12u, 5u}) {
    SCOPED_TRACE(step);
    put_record(0x00, 1, 2);
    put_word(kFrame, step);
    put_flags(0, 0x1);
    in_all_modes([&](RunMode mode) {
      // Recording starts inside the body, so each mode checks its own stores. The check below
      // subtracts unsigned: an address under the record wraps to a large number, and one
      // comparison covers both ends of the 0x200 bytes.
      record_stores();
      EXPECT_EQ(call(kCheck, {kFrame}), 0u) << psx_test::run_mode_name(mode);
      // Nothing but the routine's own frame is written.
      for (const auto &a : stores()) EXPECT_FALSE(a.address - guest_card_check_retries < 0x200u) << std::hex << a.address;
      EXPECT_TRUE(kernel_calls(0xA0, 0xAB).empty());
      EXPECT_TRUE(kernel_calls(0xB0, 0x0B).empty());
    });
  }
}

// The event code is the flag code >> 1, 0 to 7: no case is negative.
TEST_F(CardRequestCheckTest, AnswerIsClassifiedByItsEventCode) {
  struct Case {
    const char *what;
    // sw_flags has one bit per software event: 0x1 gives code 0, 0x2 code 1, 0x4 code 2, 0x6 code
    // 3 and 0x8 code 4.
    u32 channel, mask, retries, sw_flags;
    // want_v0 is 1 when the check has finished and 0 when it needs another call.
    u32 want_v0, want_step, want_result, want_code, want_retries, want_mask;
  };
  // Codes 1 and 2 count an attempt and give up when the count reaches 5: 3 becomes 4 and goes back
  // to step 10, 4 becomes 5 and ends. Code 3 ends without counting. A failure also clears the
  // channel's bit in the mask, bit 0 for channel 0x00 and bit 16 for 0x10, and leaves the other
  // bits alone.
  const Case cases[] = {
      {"known card, code 0", 0x00, 0x1, 2, 0x1, 1, 11, 0, 0, 2, 0x1},
      {"bit clear, code 0: new card", 0x00, 0x2, 2, 0x1, 1, 11, 3, 4, 2, 0x2},
      {"code 4", 0x00, 0x1, 2, 0x8, 1, 11, 3, 4, 2, 0x1},
      {"code 1, an attempt left", 0x00, 0x1, 3, 0x2, 0, 10, 0x77, 1, 4, 0x1},
      {"code 1, the fifth attempt", 0x00, 0x3, 4, 0x2, 1, 11, 2, 1, 5, 0x2},
      {"code 2, the fifth attempt", 0x00, 0x1, 4, 0x4, 1, 11, 1, 2, 5, 0x0},
      {"code 3 at once", 0x00, 0x1, 0, 0x6, 1, 11, 0x8003, 3, 0, 0x0},
      {"channel 0x10, known", 0x10, 0x10000, 2, 0x1, 1, 11, 0, 0, 2, 0x10000},
      {"channel 0x10, failed", 0x10, 0x10001, 4, 0x2, 1, 11, 2, 1, 5, 0x1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_record(c.channel, c.mask, c.retries);
    put_word(kFrame, 11);
    put_flags(c.sw_flags, 0xA);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kCheck, {kFrame}), c.want_v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kFrame), c.want_step);
      EXPECT_EQ(word(guest_card_result), c.want_result);
      EXPECT_EQ(word(guest_card_check_code), c.want_code);
      EXPECT_EQ(word(guest_card_check_retries), c.want_retries);
      EXPECT_EQ(word(guest_card_known_mask), c.want_mask);
      // The software wait collected the flags; the hardware ones stay.
      EXPECT_EQ(flags(0), 0u);
      EXPECT_EQ(flags(4), 0xAu);
    });
  }
}

TEST_F(CardRequestCheckTest, StarterRefusesWhileBusyAndOtherwisePushesTheCheck) {
  for (u32 op : {0u, 0xFFFFFFFFu, 3u}) {
    SCOPED_TRACE(op);
    put_word(guest_card_op, op);
    put_word(guest_card_result, 9);
    put_word(guest_card_done, 1);
    put_word(guest_card_channel, 0x55);
    // The count is the index of the top entry, so a push from 0 fills entry 1, the word at +4
    // checked below.
    put_word(guest_card_request_count, 0);
    // Busy means above zero as a signed number, so 0xFFFFFFFF does not block the starter.
    const bool busy = (s32)op > 0;
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kCheckStart, {0x10}), busy ? 0u : 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_card_op), busy ? op : 1u);
      EXPECT_EQ(word(guest_card_result), busy ? 9u : 0u);
      EXPECT_EQ(word(guest_card_done), busy ? 1u : 0u);
      EXPECT_EQ(word(guest_card_channel), busy ? 0x55u : 0x10u);
      EXPECT_EQ(word(guest_card_request_count), busy ? 0u : 1u);
      if (!busy) { EXPECT_EQ(word(guest_card_request_routines + 4), kCheck); }
      ASSERT_EQ(stub_calls(kPrint).size(), busy ? 1u : 0u);
      if (busy) {
        // The message is printed with the refused channel. The record keeps the channel of the
        // operation under way.
        EXPECT_EQ(stub_calls(kPrint)[0].gpr[4], guest_card_busy_message);
        EXPECT_EQ(stub_calls(kPrint)[0].gpr[5], 0x10u);
      }
    });
  }
}

// A check that fails five times with code 1, the kernel delivering an error
// event after each query, run by the request step from its starter on.
TEST_F(CardRequestCheckTest, FiveErrorsThroughTheRequestStepEndTheCheckWithResult2) {
  put_word(guest_card_op, 0);
  // An empty stack is -1, so the starter's push lands in entry 0.
  put_word(guest_card_request_count, 0xFFFFFFFFu);
  put_word(guest_card_done_callback, 0);
  put_word(guest_card_known_mask, 0x3);
  // Software flag 1 is flag code 0x2, which the check reads as event code 1, the error that is
  // tried again.
  kernel_call(0xA0, 0xAB, 1, psx_test::kCallerSaved,
              [](CPUState &m, const psx_test::StubCall &) { m.write_word(flag(1), 1); });
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kCheckStart, {0x01}), 1u) << psx_test::run_mode_name(mode);
    u32 steps = 0;
    // The limit of 20 keeps a check that never finishes from hanging the test.
    while (word(guest_card_done) == 0 && steps < 20) {
      call(kStep);
      ++steps;
    }
    // An attempt takes two steps, the query (step 0 or 10) and the reading of its answer (step
    // 11): 5 * 2 = 10.
    EXPECT_EQ(steps, 10u);
    EXPECT_EQ(kernel_calls(0xA0, 0xAB).size(), 5u);
    EXPECT_EQ(word(guest_card_last_op), 1u);
    EXPECT_EQ(word(guest_card_last_result), 2u);
    EXPECT_EQ(word(guest_card_check_retries), 5u);
    // Channel 1 owns bit 1, so 0x3 becomes 0x1.
    EXPECT_EQ(word(guest_card_known_mask), 0x1u);
    // The running operation is back to 0 by the time done is seen. What it was and how it ended is
    // left in the last-op and last-result words.
    EXPECT_EQ(word(guest_card_op), 0u);
  });
}

} // namespace
