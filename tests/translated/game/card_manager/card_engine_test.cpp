// The card layer's request stack, its vertical-blank step, the result map
// and the completion wait, in every run mode, the rebuilt guest code
// interpreted included.
#include "tests/translated/game/card_manager/card_fixture.h"

#include <string>

namespace {

using namespace card_test;
using psx_test::RunMode;

// Drives the card layer's request stack and its completion words with stub routines that report
// finished or not finished. A push adds a routine, a step runs the top one and pops it when it
// finishes, and emptying the stack moves the current operation and result into the last-operation
// words, sets the done word and calls the callback. The poll later hands that completion over and
// clears the done word. The cases set these shared guest words directly before running, and
// prefill outputs with marker values to show what was left untouched.
constexpr u32 kDone = 0x80100000u, kAgain = 0x80100010u, kPusher = 0x80100020u, kSub = 0x80100030u;
constexpr u32 kCallback = 0x80100040u;

// An entry's parameters are four words, held in an array parallel to the one-word routine slots
// below; the same index n selects both.
u32 params(u32 n) { return guest_card_request_params + CARD_REQUEST_PARAMS_BYTES * n; }
u32 routine(u32 n) { return guest_card_request_routines + 4u * n; }

class CardEngineTest : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    load_layer_listings();
    // The return value tells the step what to do with the entry: 1 means finished and pops it, 0
    // keeps it for the next step.
    stub(kDone, 1);
    stub(kAgain, 0);
    stub(kSub, 1);
    // A routine that pushes a sub-request and says it has finished.
    stub(kPusher, 1, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
      // The count word holds the index of the top entry, not the number of entries: 0xFFFFFFFF is
      // an empty stack, and adding 1 wraps it to 0 for the first push.
      const u32 top = m.read_word(guest_card_request_count) + 1u;
      m.write_word(guest_card_request_count, top);
      m.write_word(guest_card_request_routines + 4u * (top & 3u), kSub);
    });
    // An unusual return value, so that a step passing the callback's v0 through to its caller can
    // be recognised.
    stub(kCallback, 0x5A5Au);
  }
  // Entries filled with values that differ per word.
  void fill_entries() {
    // Sixteen words cover four entries of four words, so word w of entry n holds 0xD0000000 + 4 *
    // n + w; entry 3 starts at 0xD000000C.
    for (u32 w = 0; w < 16; ++w) put_word(params(0) + 4 * w, 0xD0000000u + w);
    for (u32 n = 0; n < 4; ++n) put_word(routine(n), 0xE0000000u + n);
  }
  // The first routine listed is the bottom entry and the last is the top. An empty list leaves the
  // count at 0 - 1 = 0xFFFFFFFF, the empty state.
  void put_stack(std::initializer_list<u32> routines) {
    u32 n = 0;
    for (u32 r : routines) put_word(routine(n++), r);
    put_word(guest_card_request_count, n - 1u);
  }
};

TEST_F(CardEngineTest, PushFillsTheNextEntryUntilTheStackIsFull) {
  struct Case {
    u32 count, want_count;
    bool pushed;
  };
  // A count of 2 still has room because it means three entries; 3 means four, so that push is
  // refused.
  const Case cases[] = {{0xFFFFFFFFu, 0, true}, {1, 2, true}, {2, 3, true}, {3, 3, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.count);
    fill_entries();
    put_word(guest_card_request_count, c.count);
    in_all_modes([&](RunMode mode) {
      call(kPush, {kDone});
      EXPECT_EQ(word(guest_card_request_count), c.want_count) << psx_test::run_mode_name(mode);
      const u32 n = c.want_count;
      // After a refused push n is 3, and the top entry must still hold its fill values: the push
      // neither overwrites it nor wraps round to entry 0.
      EXPECT_EQ(word(routine(n)), c.pushed ? kDone : 0xE0000000u + n);
      // A successful push also zeroes the entry's four parameter words, so a routine does not
      // start with what an earlier request left there.
      for (u32 w = 0; w < 4; ++w) EXPECT_EQ(word(params(n) + 4 * w), c.pushed ? 0u : 0xD0000000u + 4 * n + w);
      if (c.pushed) {
        EXPECT_TRUE(stub_calls(kPrint).empty());
      } else {
        ASSERT_EQ(stub_calls(kPrint).size(), 1u);
        EXPECT_EQ(stub_calls(kPrint)[0].gpr[4], guest_card_stack_full_message);
      }
    });
  }
}

TEST_F(CardEngineTest, StepRunsTheTopRoutineAndCompletesWhenTheStackRunsEmpty) {
  struct Case {
    const char *what;
    std::vector<u32> stack;
    u32 callback;
    u32 want_v0, want_count, want_done, want_op, want_result;
  };
  // In the last case the pusher raises the count from 0 to 1 and puts kSub in slot 1, then returns
  // 1. The step pops whatever is on top now, which takes the count back to 0: kSub is dropped
  // unrun, the pusher stays, and nothing completes. In the v0 column, 7 is the result left in the
  // register when there is no callback, and 0x5A5A is the callback's own return value.
  const std::vector<Case> cases = {
      {"empty stack: nothing", {}, kCallback, 1, 0xFFFFFFFFu, 0, 4, 7},
      {"finished at its first call", {kDone}, 0, 7, 0xFFFFFFFFu, 1, 0, 0},
      {"finished, with a callback", {kDone}, kCallback, 0x5A5Au, 0xFFFFFFFFu, 1, 0, 0},
      {"not finished", {kDone, kAgain}, kCallback, 1, 1, 0, 4, 7},
      {"the top finished, one below", {kAgain, kDone}, kCallback, 1, 0, 0, 4, 7},
      {"pushed and finished: the sub-request is lost", {kPusher}, kCallback, 1, 0, 0, 4, 7},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_word(guest_card_request_count, 0xFFFFFFFFu);
    for (u32 n = 0; n < c.stack.size(); ++n) put_word(routine(n), c.stack[n]);
    put_word(guest_card_request_count, (u32)c.stack.size() - 1u);
    put_word(guest_card_op, 4);
    put_word(guest_card_result, 7);
    put_word(guest_card_done, 0);
    // 0xEE and 0xEF must survive in the cases that do not complete, which shows the last-operation
    // words are written at completion alone.
    put_word(guest_card_last_op, 0xEEu);
    put_word(guest_card_last_result, 0xEFu);
    put_word(guest_card_done_callback, c.callback);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kStep), c.want_v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_card_request_count), c.want_count);
      EXPECT_EQ(word(guest_card_done), c.want_done);
      // Completion zeroes the current operation and result after saving them, which marks the
      // layer idle; without it they keep 4 and 7.
      EXPECT_EQ(word(guest_card_op), c.want_op);
      EXPECT_EQ(word(guest_card_result), c.want_result);
      EXPECT_EQ(word(guest_card_last_op), c.want_done ? 4u : 0xEEu);
      EXPECT_EQ(word(guest_card_last_result), c.want_done ? 7u : 0xEFu);
      if (!c.stack.empty()) {
        const u32 top = (u32)c.stack.size() - 1u;
        ASSERT_EQ(stub_calls(c.stack[top]).size(), 1u);
        // The routine receives the address of its own entry's parameters in a0, not the base of
        // the array.
        EXPECT_EQ(stub_calls(c.stack[top])[0].gpr[4], params(top));
      }
      EXPECT_TRUE(stub_calls(kSub).empty());
      const auto &cb = stub_calls(kCallback);
      ASSERT_EQ(cb.size(), c.want_done && c.callback ? 1u : 0u);
      if (!cb.empty()) {
        // The callback gets the operation and result from before they were zeroed.
        EXPECT_EQ(cb[0].gpr[4], 4u);
        EXPECT_EQ(cb[0].gpr[5], 7u);
      }
    });
  }
}

// The pusher's entry survives the pop, so a second step calls it again, and the operation stays in
// progress with the count at 0.
TEST_F(CardEngineTest, TheLosingPusherRunsAgainAtTheNextStep) {
  put_stack({kPusher});
  put_word(guest_card_op, 1);
  in_all_modes([&](RunMode mode) {
    call(kStep);
    call(kStep);
    EXPECT_EQ(stub_calls(kPusher).size(), 2u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(routine(0)), kPusher);
    EXPECT_EQ(word(guest_card_request_count), 0u);
    EXPECT_EQ(word(guest_card_op), 1u);
  });
}

TEST_F(CardEngineTest, ResultMapTurnsEventCodesIntoResults) {
  // Codes 0, 1, 2 and 4 have results of their own; the others come back with 0x8000 set, as 3
  // gives 0x8003. For 0xFFFFFFFF that bit is already set, so it comes back unchanged.
  const std::pair<u32, u32> cases[] = {{0, 0},         {1, 2},         {2, 1},     {4, 3},
                                       {3, 0x8003u},   {5, 0x8005u},   {0xFFFFFFFFu, 0xFFFFFFFFu},
                                       {0x10, 0x8010u}};
  in_all_modes([&](RunMode mode) {
    for (const auto &[code, result] : cases) EXPECT_EQ(call(kMap, {code}), result) << psx_test::run_mode_name(mode) << code;
  });
}

// The completion words as the request step leaves them, then one report.
TEST_F(CardEngineTest, PollAndWaitReportACompletionOnce) {
  constexpr u32 kKind = 0x80101000u, kResult = 0x80101004u;
  struct Case {
    const char *what;
    u32 op, done, mode, kind_word, result_word;
    u32 want_v0, want_kind, want_result, want_done;
  };
  // The return value is 1 for a completion, 0 for an operation still running and 0xFFFFFFFF for
  // neither. A completion reports the last operation's words (3 and 5), a running operation the
  // current ones (2 and 9). A completion goes first even when a new operation has started, waiting
  // while idle returns at once, and a zero pointer skips that output.
  const Case cases[] = {
      {"idle, poll", 0, 0, 1, kKind, kResult, 0xFFFFFFFFu, 0xAAu, 0xBBu, 0},
      {"idle, wait", 0, 0, 0, kKind, kResult, 0xFFFFFFFFu, 0xAAu, 0xBBu, 0},
      {"in progress, poll", 2, 0, 1, kKind, kResult, 0, 2, 9, 0},
      {"completed, poll", 0, 1, 1, kKind, kResult, 1, 3, 5, 0},
      {"completed, wait", 0, 1, 0, kKind, kResult, 1, 3, 5, 0},
      {"completed while a new one runs, wait", 2, 1, 0, kKind, kResult, 1, 3, 5, 0},
      {"completed, no words", 0, 1, 1, 0, 0, 1, 0xAAu, 0xBBu, 0},
      {"in progress, no words", 2, 0, 1, 0, 0, 0, 0xAAu, 0xBBu, 0},
      {"completed, wait, no words", 0, 1, 0, 0, 0, 1, 0xAAu, 0xBBu, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_word(guest_card_op, c.op);
    put_word(guest_card_result, 9);
    put_word(guest_card_done, c.done);
    put_word(guest_card_last_op, 3);
    put_word(guest_card_last_result, 5);
    put_word(kKind, 0xAAu);
    put_word(kResult, 0xBBu);
    in_all_modes([&](RunMode mode) {
      record_stores();
      EXPECT_EQ(call(kPoll, {c.mode, c.kind_word, c.result_word}), c.want_v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kKind), c.want_kind);
      EXPECT_EQ(word(kResult), c.want_result);
      EXPECT_EQ(word(guest_card_done), c.want_done);
      // The result word is written before the kind word.
      std::vector<u32> order;
      for (const auto &a : stores())
        if (a.address == kKind || a.address == kResult) order.push_back(a.address);
      if (c.kind_word && c.want_v0 != 0xFFFFFFFFu) {
        EXPECT_EQ(order, (std::vector<u32>{kResult, kKind}));
      } else {
        EXPECT_TRUE(order.empty());
      }
      // Reported once: the next poll has nothing unless an operation runs.
      EXPECT_EQ(call(kPoll, {1, 0, 0}), c.op ? 0u : 0xFFFFFFFFu);
    });
  }
}

// In mode 0 the wait polls the done word until the blank that completes
// the operation sets it; the completion is then reported once.
TEST_F(CardEngineTest, TheWaitPollsUntilABlankCompletesTheOperation) {
  constexpr u32 kKind = 0x80101000u, kResult = 0x80101004u;
  put_word(guest_card_op, 2);
  put_word(guest_card_result, 9);
  put_word(guest_card_done, 0);
  put_word(guest_card_last_op, 3);
  put_word(guest_card_last_result, 5);
  in_all_modes([&](RunMode mode) {
    // The operation word is nonzero and the done word 0 at entry, so the wait has to loop; this
    // store is what lets it end.
    store_at_blank(400, guest_card_done, 1);
    EXPECT_EQ(call(kPoll, {0, kKind, kResult}), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(kKind), 3u);
    EXPECT_EQ(word(kResult), 5u);
    EXPECT_EQ(word(guest_card_done), 0u);
  });
}

TEST_F(CardEngineTest, RunWithAnEmptyStackCallsNothing) {
  fill_entries();
  // Slot 0 holds a callable routine although the count says empty, so a run that ignored the count
  // would be caught calling it.
  put_word(routine(0), kDone);
  put_word(guest_card_request_count, 0xFFFFFFFFu);
  in_all_modes([&](RunMode mode) {
    call(kRun);
    EXPECT_TRUE(stub_calls(kDone).empty()) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(guest_card_request_count), 0xFFFFFFFFu);
  });
}

TEST_F(CardEngineTest, ExchangeReturnsTheOldCallback) {
  put_word(guest_card_done_callback, 0);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kExchange, {0x80105000u}), 0u) << psx_test::run_mode_name(mode);
    // The second exchange returns what the first one stored, so the old value is read before the
    // new one is written.
    EXPECT_EQ(call(kExchange, {0x80106000u}), 0x80105000u);
    EXPECT_EQ(word(guest_card_done_callback), 0x80106000u);
  });
}

TEST_F(CardEngineTest, TheWaitsPiecesRunFromTheirOwnRows) {
  // Entered at each piece with the registers the pieces before it leave:
  // v1 the record (the exchange's high half only), v0 the last load.
  constexpr u32 kKind = 0x80101000u, kResult = 0x80101004u;
  struct Case {
    const char *what;
    u32 entry, v0, v1, op, done;
    u32 want_v0, want_kind, want_result, want_callback;
  };
  // In the exchange row v1 holds just the upper half of the callback's address and the piece
  // supplies the rest; it returns the old callback and stores 0x80105000. The row entered at
  // 0x80126F64 is past the load of the kind, so it stores the 0xCC found in t0 rather than
  // operation 2. The return row passes v0 through unchanged.
  const Case cases[] = {
      {"the exchange's second half", 0x80126F28u, 0, 0x801B0000u, 0, 0, kCallback, 0xAAu, 0xBBu, 0x80105000u},
      {"idle: the done word", 0x80126F50u, 7, guest_card_op, 0, 0, 0xFFFFFFFFu, 0xAAu, 0xBBu, kCallback},
      {"done: after the load", 0x80126F54u, 1, guest_card_op, 0, 1, 1, 3, 5, kCallback},
      {"nothing to report", 0x80126F58u, 0, guest_card_op, 0, 0, 0xFFFFFFFFu, 0xAAu, 0xBBu, kCallback},
      {"busy: the kind of now", 0x80126F60u, 0, guest_card_op, 2, 0, 0, 2, 9, kCallback},
      {"busy: the result of now", 0x80126F64u, 0, guest_card_op, 2, 0, 0, 0xCCu, 9, kCallback},
      {"the return", 0x8012704Cu, 0x1234u, 0, 0, 0, 0x1234u, 0xAAu, 0xBBu, kCallback},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_word(guest_card_op, c.op);
    put_word(guest_card_result, 9);
    put_word(guest_card_done, c.done);
    put_word(guest_card_last_op, 3);
    put_word(guest_card_last_result, 5);
    put_word(guest_card_done_callback, kCallback);
    put_word(kKind, 0xAAu);
    put_word(kResult, 0xBBu);
    in_all_modes([&](RunMode mode) {
      cpu.gpr[2] = c.v0;
      cpu.gpr[3] = c.v1;
      cpu.gpr[8] = 0xCCu; // t0: the kind the piece before 0x80126F64 loaded
      // The first argument differs by entry: the exchange piece takes the new callback in a0, the
      // others the poll mode 1.
      EXPECT_EQ(call(c.entry, {c.entry == 0x80126F28u ? 0x80105000u : 1u, kKind, kResult}), c.want_v0)
          << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kKind), c.want_kind);
      EXPECT_EQ(word(kResult), c.want_result);
      EXPECT_EQ(word(guest_card_done_callback), c.want_callback);
    });
  }
}

} // namespace
