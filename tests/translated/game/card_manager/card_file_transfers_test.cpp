// Transfers on the open card file: the write request's refusals and record,
// and the read and write steps against the fake kernel's file services and
// scripted card events, in every run mode.
#include "tests/translated/game/card_manager/card_fixture.h"

#include <vector>

namespace {

using namespace card_test;
using psx_test::RunMode;

constexpr u32 kReadStep = 0x80126554u, kWriteRequest = 0x80126690u, kWriteStep = 0x80126748u;
// The steps get this address as their argument and keep their progress in its first word: 0 for
// the first call, 10 for a write about to start, 30 while a transfer is awaited.
constexpr u32 kFrame = guest_card_request_params;
// Both sizes are whole sectors of 0x80 bytes: the offset is three of them and the length two. The
// offset is not 0, so a seek that returns 0 can be told from one that arrived.
constexpr u32 kFd = 3u, kBuffer = 0x80150000u, kOffset = 0x180u, kLength = 0x100u;
// Software event bits in flag order: completion, error, time-out, new card.
constexpr u32 kDone = 0x1u, kError = 0x2u, kTimeOut = 0x4u, kNewCard = 0x8u;

// Drives the transfer routines directly, without the vertical blank: a test sets the step word and
// the event flags, calls a step, and reads back the record. The fake seek and start services
// succeed unless the two counters below ask for failures.
class CardFileTransferTest : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    load_layer_listings();
    load_listing(PSX_LISTING("card_file_transfers.s"), 0x80126554u);
    put_handles();
    // The seek lands where it was asked, the transfers start at once.
    kernel_call(0xB0, 0x33, 0, psx_test::kCallerSaved,
                [this](CPUState &m, const psx_test::StubCall &c) {
                  // A seek normally returns the position asked for in its second argument. While
                  // seeks_short lasts it returns 0, which the step sees as landing short of
                  // kOffset.
                  m.gpr[2] = seeks_short > 0 ? (--seeks_short, 0u) : c.gpr[5];
                });
    // A start returning 0 was taken, and 1 was refused. Reads and writes draw on the same counter.
    kernel_call(0xB0, 0x34, 0, psx_test::kCallerSaved,
                [this](CPUState &m, const psx_test::StubCall &) { m.gpr[2] = starts_refused > 0 ? (--starts_refused, 1u) : 0u; });
    kernel_call(0xB0, 0x35, 0, psx_test::kCallerSaved,
                [this](CPUState &m, const psx_test::StubCall &) { m.gpr[2] = starts_refused > 0 ? (--starts_refused, 1u) : 0u; });
  }
  // An idle manager with a file open and a transfer described. The two retry counters get
  // different marks, 0x55 and 0x66, so a step that touches the other one's counter can be noticed.
  // The request count of 0xFFFFFFFF stands for an empty stack; one push brings it to 0.
  void put_open_file() {
    put_word(guest_card_op, 0);
    put_word(guest_card_result, 0x77u);
    put_word(guest_card_done, 1);
    put_word(guest_card_file_fd, kFd);
    put_word(guest_card_file_offset, kOffset);
    put_word(guest_card_file_length, kLength);
    put_word(guest_card_file_buffer, kBuffer);
    put_word(guest_card_request_count, 0xFFFFFFFFu);
    put_word(guest_card_read_retries, 0x55u);
    put_word(guest_card_write_retries, 0x66u);
  }
  // Takes every word from the operation kind up to the path, relying on the record lying directly
  // before the path in guest memory. Comparing two copies shows that a refusal changed none of
  // them.
  std::vector<u32> record() {
    std::vector<u32> out;
    for (u32 a = guest_card_op; a < guest_card_path; a += 4) out.push_back(word(a));
    return out;
  }
  u32 seeks_short = 0, starts_refused = 0;
};

TEST_F(CardFileTransferTest, WriteRequestRefusesInItsOrder) {
  struct Case {
    const char *what;
    u32 fd, op, count, offset, message;
  };
  // Rows with several reasons to refuse settle the order: no file, then busy, then the count, then
  // the offset. The "busy" row also has the bad offset 0x40, yet the busy message wins. Note that
  // a row lists count before offset, while the call takes the offset first.
  const Case cases[] = {
      {"no file open, even when busy", 0xFFFFFFFFu, 2, 0x80, 0, guest_card_no_file_message},
      {"no file open", 0xFFFFFFFFu, 0, 0x80, 0, guest_card_no_file_message},
      {"busy", kFd, 2, 0x80, 0x40, guest_card_busy_message},
      {"offset not whole sectors", kFd, 0, 0x80, 0x40, guest_card_offset_message},
      {"count and offset: the count's message", kFd, 0, 0x40, 0x40, guest_card_count_message},
      {"count not whole sectors", kFd, 0, 0x81, 0, guest_card_count_message},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_open_file();
    put_word(guest_card_file_fd, c.fd);
    put_word(guest_card_op, c.op);
    const std::vector<u32> before = record();
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kWriteRequest, {kBuffer, c.offset, c.count}), 0u) << psx_test::run_mode_name(mode);
      const auto prints = stub_calls(kPrint);
      ASSERT_EQ(prints.size(), 1u);
      EXPECT_EQ(prints[0].gpr[4], c.message);
      EXPECT_EQ(prints[0].gpr[5], c.offset);
      EXPECT_EQ(prints[0].gpr[6], c.count);
      // The fourth argument register holds the address of the descriptor word, not the descriptor.
      EXPECT_EQ(prints[0].gpr[7], guest_card_file_fd);
      EXPECT_EQ(record(), before);
      EXPECT_EQ(word(guest_card_request_count), 0xFFFFFFFFu);
    });
  }
}

TEST_F(CardFileTransferTest, WriteRequestFillsTheRecordAndPushesTheWriteStep) {
  // A count of 0 passes: only the low seven bits are looked at.
  for (u32 count : {0x200u, 0u}) {
    SCOPED_TRACE(count);
    put_open_file();
    // A negative kind does not count as busy, unlike the 2 in the refusal rows.
    put_word(guest_card_op, 0xFFFFFFFFu);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kWriteRequest, {kBuffer + 0x80u, 0x380u, count}), 1u) << psx_test::run_mode_name(mode);
      EXPECT_TRUE(stub_calls(kPrint).empty());
      EXPECT_EQ(word(guest_card_op), (u32)CARD_OP_WRITE);
      EXPECT_EQ(word(guest_card_result), 0u);
      // It was 1 before the call. Clearing it keeps a waiter from taking the previous operation's
      // completion for this one's.
      EXPECT_EQ(word(guest_card_done), 0u);
      EXPECT_EQ(word(guest_card_file_offset), 0x380u);
      EXPECT_EQ(word(guest_card_file_buffer), kBuffer + 0x80u);
      EXPECT_EQ(word(guest_card_file_length), count);
      EXPECT_EQ(word(guest_card_file_fd), kFd);
      EXPECT_EQ(word(guest_card_request_count), 0u);
      EXPECT_EQ(word(guest_card_request_routines), kWriteStep);
      // The pushed frame begins with step 0, so the write step starts with its first-call branch.
      EXPECT_EQ(word(kFrame), 0u);
    });
  }
}

TEST_F(CardFileTransferTest, FirstCallReadStartsAtOnceWriteOnlyPrepares) {
  put_open_file();
  put_word(kFrame, 0);
  // Old events are pending on purpose. The step has to acknowledge them before it starts the
  // transfer, or they would be taken for the new transfer's outcome.
  put_flags(0xF, 0xF);
  seeks_short = 1;     // one seek that lands short is repeated
  starts_refused = 2;  // a refused start is asked again
  in_all_modes([&](RunMode mode) {
    // The fake services count these down, so they are set again for each mode.
    seeks_short = 1;
    starts_refused = 2;
    EXPECT_EQ(call(kReadStep, {kFrame}), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(kFrame), 30u);
    EXPECT_EQ(word(guest_card_read_retries), 0u);
    const auto seeks = kernel_calls(0xB0, 0x33);
    ASSERT_EQ(seeks.size(), 2u);
    for (const auto &s : seeks) EXPECT_EQ((std::vector<u32>{s.gpr[4], s.gpr[5], s.gpr[6]}), (std::vector<u32>{kFd, kOffset, 0}));
    // One round over the eight handles, even though the seek was made twice and the start asked
    // for three times.
    EXPECT_EQ(a0_of(kernel_calls(0xB0, 0x0B)), handles(0, 8));
    EXPECT_EQ(flags(0) | flags(4), 0u);
    const auto reads = kernel_calls(0xB0, 0x34);
    // Two refusals and the one that was taken.
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_EQ((std::vector<u32>{reads[2].gpr[4], reads[2].gpr[5], reads[2].gpr[6]}), (std::vector<u32>{kFd, kBuffer, kLength}));
    // Still the mark: a result is stored only when the transfer ends.
    EXPECT_EQ(word(guest_card_result), 0x77u);
  });

  put_open_file();
  put_word(kFrame, 0);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kWriteStep, {kFrame}), 0u) << psx_test::run_mode_name(mode);
    // The write's first call only clears its retry counter and moves on to step 10. The seek, the
    // acknowledgement and the start all wait for the next call, whereas the read does them in its
    // first.
    EXPECT_EQ(word(kFrame), 10u);
    EXPECT_EQ(word(guest_card_write_retries), 0u);
    EXPECT_TRUE(kernel_calls(0xB0, 0x33).empty());
    EXPECT_TRUE(kernel_calls(0xB0, 0x35).empty());
    EXPECT_TRUE(kernel_calls(0xB0, 0x0B).empty());
  });
}

TEST_F(CardFileTransferTest, WriteStepTenSeeksAgainAndAsksAgainUntilTheKernelTakesIt) {
  put_open_file();
  put_word(kFrame, 10);
  put_flags(0xF, 0xF);
  in_all_modes([&](RunMode mode) {
    seeks_short = 1;     // one seek that lands short is repeated
    starts_refused = 2;  // a refused start is asked again
    EXPECT_EQ(call(kWriteStep, {kFrame}), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(kFrame), 30u);
    // Step 10 keeps the count; it is step 0 that clears it.
    EXPECT_EQ(word(guest_card_write_retries), 0x66u);
    const auto seeks = kernel_calls(0xB0, 0x33);
    ASSERT_EQ(seeks.size(), 2u);
    for (const auto &s : seeks) EXPECT_EQ((std::vector<u32>{s.gpr[4], s.gpr[5], s.gpr[6]}), (std::vector<u32>{kFd, kOffset, 0}));
    EXPECT_EQ(a0_of(kernel_calls(0xB0, 0x0B)), handles(0, 8));
    EXPECT_EQ(flags(0) | flags(4), 0u);
    const auto writes = kernel_calls(0xB0, 0x35);
    ASSERT_EQ(writes.size(), 3u);
    for (const auto &w : writes) EXPECT_EQ((std::vector<u32>{w.gpr[4], w.gpr[5], w.gpr[6]}), (std::vector<u32>{kFd, kBuffer, kLength}));
    EXPECT_TRUE(kernel_calls(0xB0, 0x34).empty());
  });
}

TEST_F(CardFileTransferTest, AttemptsEndWithTheMappedCodeOfTheLast) {
  struct Case {
    const char *what;
    u32 step;
    std::vector<u32> events;  // the software flags before each collecting call
    u32 want_result, want_retries;
  };
  // A fourth failed attempt ends the transfer with the code of its event: time-out 1, error 2, new
  // card 3, and error together with time-out 0x8003. Three errors followed by completion still
  // give 0, with the counter left at 3.
  const Case cases[] = {
      {"read: three errors, then done", kReadStep, {kError, kError, kError, kDone}, 0, 3},
      {"read: done at once", kReadStep, {kDone}, 0, 0},
      {"read: four errors", kReadStep, {kError, kError, kError, kError}, 2, 4},
      {"write: four time-outs", kWriteStep, {kTimeOut, kTimeOut, kTimeOut, kTimeOut}, 1, 4},
      {"write: new card four times", kWriteStep, {kNewCard, kNewCard, kNewCard, kNewCard}, 3, 4},
      {"write: error with time-out four times", kWriteStep,
       {kError | kTimeOut, kError | kTimeOut, kError | kTimeOut, kError | kTimeOut}, 0x8003, 4},
      {"write: time-out, then done", kWriteStep, {kTimeOut, kDone}, 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_open_file();
    put_word(kFrame, 0);
    const u32 retries = c.step == kReadStep ? guest_card_read_retries : guest_card_write_retries;
    const u32 transfer = c.step == kReadStep ? 0x34u : 0x35u;
    in_all_modes([&](RunMode mode) {
      size_t next = 0;
      u32 v0 = 0;
      // The limit keeps a step that never finishes from hanging the test. Four attempts of at most
      // three steps each need 12 calls, well under 20.
      for (int turn = 0; turn < 20 && v0 == 0; ++turn) {
        // Events are raised only while the step waits at 30. Raised earlier, they would be wiped
        // by the acknowledgement before the start.
        if (word(kFrame) == 30u && next < c.events.size()) put_flags(c.events[next++], 0);
        v0 = call(c.step, {kFrame});
      }
      EXPECT_EQ(v0, 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(next, c.events.size());
      EXPECT_EQ(word(guest_card_result), c.want_result);
      EXPECT_EQ(word(retries), c.want_retries);
      // One start and one seek per attempt, since no short seek or refusal is scripted here; a
      // retry therefore seeks again before it transfers.
      EXPECT_EQ(kernel_calls(0xB0, transfer).size(), c.events.size());
      EXPECT_EQ(kernel_calls(0xB0, 0x33).size(), c.events.size());
      EXPECT_EQ(word(guest_card_op), 0u);
      // Running out of attempts does not close the file.
      EXPECT_EQ(word(guest_card_file_fd), kFd);
    });
  }
}

// Step words other than 0, 10 and 30 have no case: the steps store no other.
TEST_F(CardFileTransferTest, WaitingStepWithNoEventChangesNothing) {
  for (u32 step : {kReadStep, kWriteStep}) {
    SCOPED_TRACE(step);
    put_open_file();
    put_word(kFrame, 30);
    put_flags(0, 0xF);  // hardware events do not count
    in_all_modes([&](RunMode mode) {
      record_stores();
      EXPECT_EQ(call(step, {kFrame}), 0u) << psx_test::run_mode_name(mode);
      // Nothing but the routine's own frame is written.
      for (const auto &a : stores()) {
        // The subtraction is unsigned, so an address below the base wraps to a huge value and one
        // comparison covers both ends of the range.
        EXPECT_FALSE(a.address - guest_card_check_retries < 0x100u) << std::hex << a.address;
        EXPECT_FALSE(a.address - guest_card_read_retries < 0x20u) << std::hex << a.address;
      }
      EXPECT_TRUE(kernel_calls(0xB0, 0x33).empty());
      // The hardware flags are still pending, so the step did not acknowledge them while looking
      // for its software events.
      EXPECT_EQ(flags(4), 0xFu);
    });
  }
}

} // namespace
