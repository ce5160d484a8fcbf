// Card file creation and deletion against the fake kernel's file services,
// with the card check completing at its push as the vertical blank would
// finish it, in every run mode.
#include "tests/translated/game/card_manager/card_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace card_test;
using psx_test::RunMode;

constexpr u32 kCreate = 0x80127054u, kDelete = 0x8012725Cu, kMountHandler = 0x8012609Cu;
constexpr u32 kName = 0x80140000u, kCallback = 0x80100040u, kChannel = 0x10u;
constexpr u32 kNone = 0xFFFFFFFFu;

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
    stub(kPush, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &) {
      if (push == Push::reported) {
        m.write_word(guest_card_op, 0);
        return;
      }
      m.write_word(guest_card_last_op, CARD_OP_CHECK_AND_LOAD);
      m.write_word(guest_card_last_result, next(checks, checked));
      if (push == Push::at_blank) return;
      m.write_word(guest_card_done, 1);
      m.write_word(guest_card_op, 0);
      m.write_word(guest_card_result, 0);
    });
  }
  // How the pushed card check ends: completed at once; completed but for
  // the done word, which a later blank sets; finished with its completion
  // reported before the wait looks.
  enum class Push { completes, at_blank, reported };
  Push push = Push::completes;
  // The scripted answers in turn; past the end, the last one again (or
  // failure when there are none).
  static u32 next(const std::vector<u32> &script, size_t &at) {
    if (script.empty()) return kNone;
    const u32 v = script[at < script.size() ? at : script.size() - 1];
    ++at;
    return v;
  }
  void put_idle(const std::string &name = "BASLUS-00001") {
    put_word(guest_card_op, 0);
    put_word(guest_card_channel, 1);
    put_word(guest_card_known_mask, 0x4u);
    put_word(guest_card_done_callback, kCallback);
    put_text(kName, name);
  }
  void rewind() { opened = deleted = checked = 0; }
  std::vector<u32> opens, deletes, checks;
  size_t opened = 0, deleted = 0, checked = 0;
};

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
  const Case cases[] = {
      {"the name exists", 1, {7}, {}, 6, {1}, 0, {7}},
      {"the name exists as descriptor 0", 1, {0}, {}, 6, {1}, 0, {0}},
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
      ASSERT_FALSE(calls.empty());
      EXPECT_EQ(text(calls.back().gpr[4], 32), "bu10:BASLUS-00001");
      EXPECT_EQ(a0_of(kernel_calls(0xB0, 0x36)), c.want_closes);
      const auto pushes = stub_calls(kPush);
      ASSERT_EQ(pushes.size(), c.want_checks);
      for (const auto &p : pushes) EXPECT_EQ(p.gpr[4], kMountHandler);
      EXPECT_EQ(word(guest_card_done_callback), kCallback);
      EXPECT_EQ(word(guest_card_channel), c.want_checks ? kChannel : 1u);
      EXPECT_EQ(word(guest_card_known_mask), 0x6u);  // the record's channel 1, not a0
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
  // Another operation started during the failed attempt and finished with
  // 1 before the wait: its result is taken, after a message and with
  // nothing pushed.
  for (u32 routine : {kDelete, kCreate}) {
    SCOPED_TRACE(routine == kCreate ? "create" : "delete");
    put_idle();
    deletes = {0};
    const auto another = [](CPUState &m) {
      m.write_word(guest_card_op, 3);
      m.write_word(guest_card_done, 1);
      m.write_word(guest_card_last_result, 1);
    };
    kernel_call(0xB0, 0x45, 0, psx_test::kCallerSaved,
                [another](CPUState &m, const psx_test::StubCall &) { another(m); });
    kernel_call(0xB0, 0x32, kNone, psx_test::kCallerSaved, [another](CPUState &m, const psx_test::StubCall &c) {
      m.gpr[2] = kNone;
      if (c.gpr[5] != 1) another(m); // the create attempt, after the existence test
    });
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(routine, {kChannel, kName, 1}), 1u) << psx_test::run_mode_name(mode);
      const auto prints = stub_calls(kPrint);
      ASSERT_EQ(prints.size(), 1u);
      EXPECT_EQ(prints[0].gpr[4], guest_card_busy_message);
      EXPECT_TRUE(stub_calls(kPush).empty());
      EXPECT_EQ(word(guest_card_op), 3u);
      EXPECT_EQ(word(guest_card_done), 0u);
      EXPECT_EQ(word(guest_card_done_callback), kCallback);
    });
  }
}

// The wait polls the done word until a later blank sets it, then goes on
// with the check's result; with nothing to report it leaves the local result
// word as it was: the failed delete's 0, and for the create the word the
// stack held there.
TEST_F(CardCreateDeleteTest, TheWaitTakesALaterCompletionOrNothing) {
  struct Case {
    const char *what;
    u32 routine;
    Push push;
    u32 want_v0, want_attempts;
  };
  constexpr u32 kStackWord = 0x8123u;
  const Case cases[] = {
      {"delete: a new card at a later blank, then deleted", kDelete, Push::at_blank, 0, 2},
      {"create: a new card at a later blank, then made", kCreate, Push::at_blank, 0, 3},
      {"delete: nothing to report", kDelete, Push::reported, 5, 1},
      {"create: nothing to report", kCreate, Push::reported, kStackWord, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_idle();
    push = c.push;
    deletes = {0, 1};
    opens = {kNone, kNone, 4};
    checks = {3};
    in_all_modes([&](RunMode mode) {
      rewind();
      // The local result word of the frame to come, below the call's 16
      // argument bytes.
      put_word(cpu.gpr[29] - 16 - 80 + 48, kStackWord);
      if (c.push == Push::at_blank) store_at_blank(3000, guest_card_done, 1);
      EXPECT_EQ(call(c.routine, {kChannel, kName, 1}), c.want_v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(kernel_calls(0xB0, c.routine == kCreate ? 0x32 : 0x45).size(), c.want_attempts);
      EXPECT_EQ(stub_calls(kPush).size(), 1u);
      EXPECT_EQ(word(guest_card_done), 0u);
      EXPECT_EQ(word(guest_card_done_callback), kCallback);
    });
  }
}

TEST_F(CardCreateDeleteTest, BothRefuseWhenBusy) {
  for (u32 routine : {kCreate, kDelete}) {
    SCOPED_TRACE(routine == kCreate ? "create" : "delete");
    put_idle();
    put_word(guest_card_op, 2);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(routine, {kChannel, kName, 1}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
      const auto prints = stub_calls(kPrint);
      ASSERT_EQ(prints.size(), 1u);
      EXPECT_EQ(prints[0].gpr[4], guest_card_op_busy_message);
      EXPECT_TRUE(stub_calls(kStrcat).empty());
      EXPECT_TRUE(kernel_calls(0xB0, 0x32).empty());
      EXPECT_TRUE(kernel_calls(0xB0, 0x45).empty());
      EXPECT_EQ(word(guest_card_known_mask), 0x4u);
    });
  }
}

TEST_F(CardCreateDeleteTest, TheNameIsNotMeasuredAndALongOneRunsOverTheFrame) {
  // The path is the first 32 bytes of the frame: 26 characters fill it with
  // the prefix and the NUL, 27 put the NUL on the local result word, 40 run
  // on over the saved s0 and the first byte of the saved s1, which the
  // routine then hands back to its caller.
  constexpr u32 kS0 = 0x5A5A0010u, kS1 = 0x5A5A0011u;
  std::vector<u8> seen;
  const auto keep_path = [&seen](CPUState &m, const psx_test::StubCall &c) {
    seen.clear();
    for (u32 i = 0; i < 64; ++i) seen.push_back((u8)m.read_byte(c.gpr[4] + i));
  };
  for (u32 routine : {kCreate, kDelete}) {
    for (u32 length : {0u, 26u, 27u, 40u}) {
      SCOPED_TRACE(std::string(routine == kCreate ? "create " : "delete ") + std::to_string(length));
      std::string name;
      for (u32 i = 0; i < length; ++i) name += (char)('A' + i % 26);
      put_idle(name);
      kernel_call(0xB0, 0x32, 0, psx_test::kCallerSaved, [&](CPUState &m, const psx_test::StubCall &c) {
        keep_path(m, c);
        m.gpr[2] = c.gpr[5] == 1 ? kNone : 3; // no such file yet, then made
      });
      kernel_call(0xB0, 0x45, 1, psx_test::kCallerSaved, keep_path);
      const std::string full = "bu10:" + name;
      in_all_modes([&](RunMode mode) {
        cpu.gpr[4] = kChannel;
        cpu.gpr[5] = kName;
        cpu.gpr[6] = 1;
        cpu.gpr[16] = kS0;
        cpu.gpr[17] = kS1;
        const u32 sp = cpu.gpr[29];
        enter(routine);
        EXPECT_EQ(cpu.gpr[2], 0u) << psx_test::run_mode_name(mode);
        EXPECT_EQ(cpu.gpr[29], sp);
        ASSERT_EQ(seen.size(), 64u);
        EXPECT_EQ(std::string(seen.begin(), seen.begin() + (long)full.size()), full);
        EXPECT_EQ(seen[full.size()], 0u);
        u32 s0 = kS0, s1 = kS1;
        if (full.size() > 40) {
          s0 = 0;
          for (u32 i = 0; i < 4; ++i) s0 |= (u32)(u8)full[40 + i] << (8 * i);
          s1 = (kS1 & 0xFFFF0000u) | (u8)full[44];
        }
        EXPECT_EQ(cpu.gpr[16], s0);
        EXPECT_EQ(cpu.gpr[17], s1);
        EXPECT_EQ(word(guest_card_known_mask), 0x6u);
      });
    }
  }
}

TEST_F(CardCreateDeleteTest, TheCreatesPiecesHaveTheirOwnRows) {
  // The pieces, and the delete as one routine; the cases above run through
  // each of them in every mode.
  expect_own_rows({{0x80127054u, 0x80127104u}, {0x80127104u, 0x8012710Cu}, {0x8012710Cu, 0x80127114u},
                   {0x80127114u, 0x80127118u}, {0x80127118u, 0x80127144u}, {0x80127140u, 0x80127144u},
                   {0x80127144u, 0x80127154u}, {0x80127154u, 0x80127174u}, {0x80127174u, 0x80127230u},
                   {0x80127230u, 0x8012723Cu}, {0x8012723Cu, 0x8012725Cu}, {0x8012725Cu, 0x80127418u}});
}

TEST_F(CardCreateDeleteTest, EachPieceRunsFromItsOwnRow) {
  // Entered at a piece's own address with the frame and registers the
  // pieces before it leave, up to the piece it hands on to (the stops stay
  // for the cases after, which hand on before them): the result 7, and the
  // retries after a card error and after a new card.
  struct Case {
    const char *what;
    u32 entry, until, want_v0, want_creates;
  };
  const Case cases[] = {
      {"result 7", 0x80127104u, 0x8012723Cu, 7, 0},
      {"existence failed", 0x8012710Cu, 0x80127230u, 4, 1},
      {"retry after a card error", 0x80127114u, 0x80127230u, 4, 1},
      {"retry after a new card", 0x80127118u, 0x80127230u, 4, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_idle();
    opens = {4};
    stop_at(c.until);
    in_all_modes([&](RunMode mode) {
      rewind();
      const u32 sp = cpu.gpr[29] - 80;
      put_text(sp + 16, "bu10:BASLUS-00001");
      cpu.gpr[29] = sp;
      cpu.gpr[2] = 0x77u;
      cpu.gpr[4] = sp + 16;
      cpu.gpr[16] = c.entry == 0x8012710Cu ? 0xDEADu : guest_card_op;
      cpu.gpr[18] = c.entry == 0x8012710Cu ? guest_card_op : 2u;
      cpu.gpr[20] = 0x20200u;
      enter(c.entry);
      EXPECT_EQ(stopped_at(), c.until & 0x1FFFFFFFu) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stop_regs().gpr[2], c.want_v0);
      EXPECT_EQ(stop_regs().gpr[29], sp);
      if (c.want_creates) {
        EXPECT_EQ(stop_regs().gpr[16], guest_card_op);
        EXPECT_EQ(stop_regs().gpr[18], 2u);
      }
      const auto creates = kernel_calls(0xB0, 0x32);
      ASSERT_EQ(creates.size(), c.want_creates);
      for (const auto &k : creates) {
        EXPECT_EQ(k.gpr[5], 0x20200u);
        EXPECT_EQ(text(k.gpr[4], 32), "bu10:BASLUS-00001");
      }
    });
  }
}

} // namespace
