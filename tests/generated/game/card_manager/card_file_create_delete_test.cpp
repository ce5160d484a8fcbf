// Card file creation and deletion against the fake kernel's file services,
// with the card check completing at its push as the vertical blank would
// finish it, in every run mode.
#include "tests/generated/game/card_manager/card_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace card_test;
using psx_test::RunMode;

constexpr u32 kCreate = 0x80127054u, kDelete = 0x8012725Cu, kMountHandler = 0x8012609Cu;
// The channel number appears in hexadecimal in the device name, so 0x10 gives the "bu10:" prefix
// tested below.
constexpr u32 kName = 0x80140000u, kCallback = 0x80100040u, kChannel = 0x10u;
constexpr u32 kNone = 0xFFFFFFFFu;

// Both routines run against scripts: opens, deletes and checks hold the answers, and opened,
// deleted and checked are the positions in them. A test fills the scripts once per case and
// rewinds the positions for each mode.
class CardCreateDeleteTest : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    load_layer_listings();
    load_listing(PSX_LISTING("card_file_create_delete.s"), kCreate);
    put_handles();
    serve_paths();
    kernel_call(0xB0, 0x32, 0, psx_test::kCallerSaved,
                [this](CPUState &m, const psx_test::StubCall &) { m.gpr[2] = next(opens, opened); });
    kernel_call(0xB0, 0x36, 0);
    kernel_call(0xB0, 0x45, 0, psx_test::kCallerSaved,
                [this](CPUState &m, const psx_test::StubCall &) { m.gpr[2] = next(deletes, deleted); });
    // The check finishes inside the push: the done flag, the operation and its scripted result are
    // stored and the current operation is cleared, so the routine's wait finds the answer at once
    // without a vertical blank.
    stub(kPush, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &) {
      m.write_word(guest_card_done, 1);
      m.write_word(guest_card_last_op, CARD_OP_CHECK_AND_LOAD);
      m.write_word(guest_card_last_result, next(checks, checked));
      m.write_word(guest_card_op, 0);
      m.write_word(guest_card_result, 0);
    });
  }
  // The scripted answers in turn; past the end, the last one again (or
  // failure when there are none).
  static u32 next(const std::vector<u32> &script, size_t &at) {
    if (script.empty()) return kNone;
    // For example, {kNone, 3} answers kNone, then 3 for every later call, and {2} is a card error
    // that never goes away.
    const u32 v = script[at < script.size() ? at : script.size() - 1];
    ++at;
    return v;
  }
  // The record's channel 1 differs from the kChannel passed in, and the mask starts as 0x4, so the
  // tests can tell which channel is marked: bit 1 makes it 0x6.
  void put_idle(const std::string &name = "BASLUS-00001") {
    put_word(guest_card_op, 0);
    put_word(guest_card_channel, 1);
    put_word(guest_card_known_mask, 0x4u);
    put_word(guest_card_done_callback, kCallback);
    put_text(kName, name);
  }
  // The body given to in_all_modes runs once per mode, and each run must see the scripts from
  // their start.
  void rewind() { opened = deleted = checked = 0; }
  std::vector<u32> opens, deletes, checks;
  size_t opened = 0, deleted = 0, checked = 0;
};

// Create first opens the name with mode 1; success means it exists, so the handle is closed and 6
// returned. Otherwise it opens with the block count in the high half and 0x200 below, so one block
// is 0x10200. A failure there asks for a card check, whose result decides whether to try again.
TEST_F(CardCreateDeleteTest, CreateTestsTheNameThenCreatesWithTheBlockCount) {
  struct Case {
    const char *what;
    u32 blocks;
    std::vector<u32> opens, checks;
    u32 want_v0;
    std::vector<u32> want_modes;
    u32 want_checks;
    std::vector<u32> want_closes;
  };
  // Check result 0 ends with 7 and 1 ends with 1, each after one attempt. Result 2 is retried
  // until it has come four times, and 3 is retried without being counted: {2, 3, 2, 3, 2, 2}
  // therefore takes six creating opens and six checks. Handle 0 is a success and must be closed
  // like the others.
  const Case cases[] = {
      {"the name exists", 1, {7}, {}, 6, {1}, 0, {7}},
      {"one block", 1, {kNone, 3}, {}, 0, {1, 0x10200}, 0, {3}},
      {"fifteen blocks", 15, {kNone, 0}, {}, 0, {1, 0xF0200}, 0, {0}},
      {"only the low half of the count", 0x10002, {kNone, 2}, {}, 0, {1, 0x20200}, 0, {2}},
      {"new card: again at once, then made", 2, {kNone, kNone, 5}, {3}, 0, {1, 0x20200, 0x20200}, 1, {5}},
      {"card error every time: four attempts", 2, {kNone}, {2}, 2, {1, 0x20200, 0x20200, 0x20200, 0x20200}, 4, {}},
      {"new cards are not counted", 2, {kNone}, {2, 3, 2, 3, 2, 2}, 2,
       {1, 0x20200, 0x20200, 0x20200, 0x20200, 0x20200, 0x20200}, 6, {}},
      {"no card: one attempt", 2, {kNone}, {1}, 1, {1, 0x20200}, 1, {}},
      {"card in order, create failed", 2, {kNone}, {0}, 7, {1, 0x20200}, 1, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_idle();
    opens = c.opens;
    checks = c.checks;
    in_all_modes([&](RunMode mode) {
      rewind();
      EXPECT_EQ(call(kCreate, {kChannel, kName, c.blocks}), c.want_v0) << psx_test::run_mode_name(mode);
      const auto calls = kernel_calls(0xB0, 0x32);
      std::vector<u32> modes;
      for (const auto &k : calls) modes.push_back(k.gpr[5]);
      EXPECT_EQ(modes, c.want_modes);
      // Stops here when nothing was opened, because back() on an empty vector is undefined.
      ASSERT_FALSE(calls.empty());
      EXPECT_EQ(text(calls.back().gpr[4], 32), "bu10:BASLUS-00001");
      EXPECT_EQ(a0_of(kernel_calls(0xB0, 0x36)), c.want_closes);
      const auto pushes = stub_calls(kPush);
      ASSERT_EQ(pushes.size(), c.want_checks);
      for (const auto &p : pushes) EXPECT_EQ(p.gpr[4], kMountHandler);
      EXPECT_EQ(word(guest_card_done_callback), kCallback);
      // Only a card check moves the record to the requested channel; without one it keeps the 1
      // from put_idle.
      EXPECT_EQ(word(guest_card_channel), c.want_checks ? kChannel : 1u);
      EXPECT_EQ(word(guest_card_known_mask), 0x6u);  // the record's channel 1, not a0
      // A check saves the program's callback while its own handler is in use. The callback is back
      // in place afterwards, and the done flag the push raised has been consumed.
      if (c.want_checks) {
        EXPECT_EQ(word(guest_card_saved_callback), kCallback);
        EXPECT_EQ(word(guest_card_done), 0u);
      }
      EXPECT_TRUE(stub_calls(kPrint).empty());
    });
  }
}

TEST_F(CardCreateDeleteTest, DeleteRetriesAsTheCardCheckSays) {
  struct Case {
    const char *what;
    std::vector<u32> deletes, checks;
    u32 want_v0, want_deletes, want_checks;
  };
  // The delete call answers 1 for success and 0 for failure. A failure on a card in order gives 5
  // here, where create gives 7; results 1, 2 and 3 follow the same retry rules as create, so a
  // lasting card error makes four deletes and four checks.
  const Case cases[] = {
      {"deleted", {1}, {}, 0, 1, 0},
      {"no such file on a good card", {0}, {0}, 5, 1, 1},
      {"new card, then deleted", {0, 1}, {3}, 0, 2, 1},
      {"card error every time", {0}, {2}, 2, 4, 4},
      {"no card", {0}, {1}, 1, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_idle();
    deletes = c.deletes;
    checks = c.checks;
    in_all_modes([&](RunMode mode) {
      rewind();
      EXPECT_EQ(call(kDelete, {kChannel, kName}), c.want_v0) << psx_test::run_mode_name(mode);
      const auto calls = kernel_calls(0xB0, 0x45);
      ASSERT_EQ(calls.size(), c.want_deletes);
      EXPECT_EQ(text(calls[0].gpr[4], 32), "bu10:BASLUS-00001");
      EXPECT_EQ(stub_calls(kPush).size(), c.want_checks);
      EXPECT_EQ(word(guest_card_done_callback), kCallback);
      EXPECT_EQ(word(guest_card_known_mask), 0x6u);
      EXPECT_TRUE(kernel_calls(0xB0, 0x32).empty());
    });
  }
}

TEST_F(CardCreateDeleteTest, CheckFindingAnotherOperationTakesItsResult) {
  // The other operation finished with 2 before the wait: counted like the
  // check's own error, after a message and with nothing pushed.
  put_idle();
  deletes = {0};
  // The record is idle when the routine starts, and the failing delete call itself makes it busy,
  // so the other operation is first met at the card check. Its stored result 1 ends the routine
  // after one attempt with 1.
  kernel_call(0xB0, 0x45, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &) {
    m.write_word(guest_card_op, 3);
    m.write_word(guest_card_done, 1);
    m.write_word(guest_card_last_result, 1);
  });
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kDelete, {kChannel, kName}), 1u) << psx_test::run_mode_name(mode);
    const auto prints = stub_calls(kPrint);
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].gpr[4], guest_card_busy_message);
    EXPECT_TRUE(stub_calls(kPush).empty());
    // The other operation's number is left in place; only its done flag is consumed.
    EXPECT_EQ(word(guest_card_op), 3u);
    EXPECT_EQ(word(guest_card_done), 0u);
    EXPECT_EQ(word(guest_card_done_callback), kCallback);
  });
}

TEST_F(CardCreateDeleteTest, BothRefuseWhenBusyOrTheNameIsTooLong) {
  struct Case {
    const char *what;
    u32 op;
    std::string name;
    u32 prints;
  };
  // Being busy prints a message, while a name that is too long is refused silently.
  const Case cases[] = {
      {"busy", 2, "BASLUS-00001", 1},
      {"27 characters", 0, std::string(27, 'N'), 0},
  };
  for (u32 routine : {kCreate, kDelete}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(routine == kCreate ? "create: " : "delete: ") + c.what);
      put_idle(c.name);
      put_word(guest_card_op, c.op);
      in_all_modes([&](RunMode mode) {
        // Both routines get the same arguments; the third is the block count that only create
        // takes.
        EXPECT_EQ(call(routine, {kChannel, kName, 1}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
        const auto prints = stub_calls(kPrint);
        ASSERT_EQ(prints.size(), c.prints);
        if (c.prints) EXPECT_EQ(prints[0].gpr[4], guest_card_op_busy_message);
        // No string was joined, no file service called and the known mask is still 0x4, so the
        // refusal comes before any work on the path or the card record.
        EXPECT_TRUE(stub_calls(kStrcat).empty());
        EXPECT_TRUE(kernel_calls(0xB0, 0x32).empty());
        EXPECT_TRUE(kernel_calls(0xB0, 0x45).empty());
        EXPECT_EQ(word(guest_card_known_mask), 0x4u);
      });
    }
  }
}

} // namespace
