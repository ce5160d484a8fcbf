// The card file open with its card-check fallback (the check completes at
// its push, as the vertical blank would finish it), the close and the read
// start, in every run mode.
#include "tests/translated/game/card_manager/card_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace card_test;
using psx_test::RunMode;

// Guest addresses of the routines under test. kOpen is also where the card_file_open.s listing is
// loaded, so the three entry points must lie inside that listing. kMount and kReadStep are not
// called from here; they are only compared with the first argument of a push.
constexpr u32 kOpen = 0x801262D0u, kClose = 0x80126458u, kReadStart = 0x8012649Cu;
constexpr u32 kMount = 0x8012609Cu, kReadStep = 0x80126554u;
constexpr u32 kName = 0x80140000u, kBuffer = 0x80150000u, kCallback = 0x80100040u;
// kNone plays two parts: it is the descriptor word's value for "no file open" and the result of an
// open that failed. kChannel shows up in the path as its hex digits, 0x10 giving "bu10:".
constexpr u32 kChannel = 0x10u, kNone = 0xFFFFFFFFu;

class CardFileOpenTest : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    load_layer_listings();
    load_listing(PSX_LISTING("card_file_open.s"), kOpen);
    put_handles();
    serve_paths();
    // The result goes into gpr[2], the return register. The script is read through `this` at each
    // call, so a test can set `opens` after SetUp has run.
    kernel_call(0xB0, 0x32, 0, psx_test::kCallerSaved,
                [this](CPUState &m, const psx_test::StubCall &) { m.gpr[2] = next(opens, opened); });
    kernel_call(0xB0, 0x36, 0);
    // A push leaves memory as a finished card check would: done set, the result recorded as the
    // last one, the current operation cleared. Without this the open's wait on the done word would
    // have nothing to end it.
    stub(kPush, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &) {
      if (!push_completes) return;
      m.write_word(guest_card_done, 1);
      m.write_word(guest_card_last_op, CARD_OP_CHECK_AND_LOAD);
      m.write_word(guest_card_last_result, next(checks, checked));
      m.write_word(guest_card_op, 0);
      m.write_word(guest_card_result, 0);
    });
  }
  // Serves a script one entry per call and repeats the last entry once the script has run out.
  // With {kNone, 6} the calls get kNone, 6, 6 and so on; {kNone} alone therefore fails every
  // attempt. An empty script also gives kNone.
  static u32 next(const std::vector<u32> &script, size_t &at) {
    if (script.empty()) return kNone;
    const u32 v = script[at < script.size() ? at : script.size() - 1];
    ++at;
    return v;
  }
  // Sets up an idle manager with no file open. The odd values (0x77, 0x99, the 0xA0 pattern in the
  // path) are marks: a word that still holds its mark was not written by the routine.
  void put_idle(const std::string &name = "BASLUS-00001") {
    put_word(guest_card_op, 0);
    put_word(guest_card_result, 0x77u);
    put_word(guest_card_channel, 1);
    put_word(guest_card_file_fd, kNone);
    put_word(guest_card_done_callback, kCallback);
    put_word(guest_card_saved_callback, 0x99u);
    for (u32 i = 0; i < CARD_PATH_BYTES; ++i) put_byte(guest_card_path + i, (u8)(0xA0 + i));
    put_text(kName, name);
  }
  std::vector<u8> path_bytes() {
    std::vector<u8> out;
    for (u32 i = 0; i < CARD_PATH_BYTES; ++i) out.push_back(byte(guest_card_path + i));
    return out;
  }
  std::vector<u32> opens, checks;
  size_t opened = 0, checked = 0;
  // Set to false when a test has to see the operation words as the caller of the push left them.
  bool push_completes = true;
};

TEST_F(CardFileOpenTest, OpenRetriesAsTheCardCheckSays) {
  struct Case {
    const char *what;
    std::vector<u32> opens, checks;
    u32 want_v0, want_opens, want_checks, want_fd;
  };
  // A failed open costs one check, and the check's result decides: 0 ends with 5, 1 ends with 1,
  // while 2 and 3 lead to another open. In "new card, then opened" the first open fails, the check
  // gives 3, and the second open returns 6: two opens, one check. When the card error never
  // clears, the fifth failure ends with 2. The descriptor word keeps whatever the last open
  // returned, even 0xFFFFFFFE.
  const Case cases[] = {
      {"opened at once", {4}, {}, 0, 1, 0, 4},
      {"descriptor 0", {0}, {}, 0, 1, 0, 0},
      {"missing file on a good card", {0xFFFFFFFEu}, {0}, 5, 1, 1, 0xFFFFFFFEu},
      {"new card, then opened", {kNone, 6}, {3}, 0, 2, 1, 6},
      {"new cards are not counted", {kNone, kNone, kNone, 2}, {2, 3, 2}, 0, 4, 3, 2},
      {"card error every time: five attempts", {kNone}, {2}, 2, 5, 5, kNone},
      {"no card", {kNone}, {1}, 1, 1, 1, kNone},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_idle();
    opens = c.opens;
    checks = c.checks;
    in_all_modes([&](RunMode mode) {
      // The script positions live in the test and not in guest memory, so each mode has to rewind
      // them; otherwise the next mode would begin at the end of the script.
      opened = checked = 0;
      EXPECT_EQ(call(kOpen, {kChannel, kName, 0x1}), c.want_v0) << psx_test::run_mode_name(mode);
      const auto calls = kernel_calls(0xB0, 0x32);
      ASSERT_EQ(calls.size(), c.want_opens);
      // The mode argument 0x1 reaches the kernel as 0x8001, and each retry passes the same path
      // again.
      for (const auto &k : calls) EXPECT_EQ((std::vector<u32>{k.gpr[4], k.gpr[5]}), (std::vector<u32>{guest_card_path, 0x8001u}));
      EXPECT_EQ(text(guest_card_path, CARD_PATH_BYTES), "bu10:BASLUS-00001");
      // Every attempt follows the acknowledgement of all eight events.
      EXPECT_EQ(kernel_calls(0xB0, 0x0B).size(), 8u * c.want_opens);
      const auto pushes = stub_calls(kPush);
      ASSERT_EQ(pushes.size(), c.want_checks);
      for (const auto &p : pushes) EXPECT_EQ(p.gpr[4], kMount);
      EXPECT_EQ(word(guest_card_file_fd), c.want_fd);
      EXPECT_EQ(word(guest_card_channel), kChannel);
      // The callback is back after every wait.
      EXPECT_EQ(word(guest_card_done_callback), kCallback);
      // The saved word takes the callback only when a check was waited for; an open that succeeds
      // at once leaves the 0x99 mark.
      EXPECT_EQ(word(guest_card_saved_callback), c.want_checks ? kCallback : 0x99u);
      EXPECT_TRUE(stub_calls(kPrint).empty());
      EXPECT_TRUE(kernel_calls(0xB0, 0x36).empty());
    });
  }
}

TEST_F(CardFileOpenTest, OpenWaitsForAnOperationAlreadyRunning) {
  put_idle();
  opens = {kNone};
  // The other operation started after the open's first attempt and has
  // finished with 1 by the time the open waits.
  kernel_call(0xB0, 0x32, 0xFFFFFFFFu, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
    // A nonzero kind makes the open wait for this operation instead of pushing its own check. Done
    // is already 1, so the wait ends at once, and the result 1 is then treated like the "no card"
    // row above.
    m.write_word(guest_card_op, 3);
    m.write_word(guest_card_done, 1);
    m.write_word(guest_card_last_result, 1);
  });
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kOpen, {kChannel, kName, 0x1}), 1u) << psx_test::run_mode_name(mode);
    const auto prints = stub_calls(kPrint);
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].gpr[4], guest_card_busy_message);
    EXPECT_TRUE(stub_calls(kPush).empty());
    EXPECT_EQ(word(guest_card_channel), kChannel);  // written before the kind is looked at
    EXPECT_EQ(word(guest_card_op), 3u);
    // The wait uses up the done word, but the other operation's kind stays as it was.
    EXPECT_EQ(word(guest_card_done), 0u);
    EXPECT_EQ(word(guest_card_done_callback), kCallback);
  });
}

TEST_F(CardFileOpenTest, OpenRefusesWhileAFileIsOpen) {
  put_idle();
  // Descriptor 0 is a valid open file, so the refusal must not take a zero word for "none".
  put_word(guest_card_file_fd, 0);
  const std::vector<u8> before = path_bytes();
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kOpen, {kChannel, kName, 0x1}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
    const auto prints = stub_calls(kPrint);
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ((std::vector<u32>{prints[0].gpr[4], prints[0].gpr[5], prints[0].gpr[6]}),
              (std::vector<u32>{guest_card_file_open_message, kName, 0x1}));
    EXPECT_EQ(path_bytes(), before);
    // Still the value from put_idle: the refusal comes before the channel, the path or the kernel
    // is touched.
    EXPECT_EQ(word(guest_card_channel), 1u);
    EXPECT_EQ(word(guest_card_file_fd), 0u);
    EXPECT_TRUE(kernel_calls(0xB0, 0x32).empty());
    EXPECT_EQ(word(guest_card_done_callback), kCallback);
  });
}

// The name is not measured: 26 characters fill the path with the prefix and
// the NUL, a longer one runs on over the words after it (the completion
// callback, the last operation's record) as the game's code does, and what
// lies past its NUL stays.
TEST_F(CardFileOpenTest, OpenTakesAnyNameAndALongOneRunsOverThePath) {
  constexpr u32 kAfter = guest_card_path + CARD_PATH_BYTES, kAfterBytes = 32;
  opens = {4};
  // The prefix takes 5 bytes. 26 characters make 31 plus the NUL, exactly the path's 32; with 27
  // the NUL falls on the first byte after it; with 40 the text is 45 long, so 13 characters run
  // over and the NUL lands at kAfter + 13.
  for (u32 length : {0u, 26u, 27u, 40u}) {
    SCOPED_TRACE(length);
    std::string name;
    for (u32 i = 0; i < length; ++i) name += (char)('A' + i % 26);
    put_idle(name);
    for (u32 i = 0; i < kAfterBytes; ++i) put_byte(kAfter + i, (u8)(0xC0 + i));
    const std::string full = "bu10:" + name;
    in_all_modes([&](RunMode mode) {
      opened = checked = 0;
      EXPECT_EQ(call(kOpen, {kChannel, kName, 0x1}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_TRUE(stub_calls(kPrint).empty());
      EXPECT_EQ(kernel_calls(0xB0, 0x32).size(), 1u);
      EXPECT_EQ(text(guest_card_path, CARD_PATH_BYTES + kAfterBytes), full);
      for (u32 i = 0; i < kAfterBytes; ++i) {
        const u32 at = CARD_PATH_BYTES + i;
        // Three zones: characters of the name that ran over, the single NUL, then the untouched
        // 0xC0 pattern. For length 27, byte 32 is 0 and byte 33 is still 0xC1.
        const u8 want = at < full.size() ? (u8)full[at] : at == full.size() ? 0 : (u8)(0xC0 + i);
        EXPECT_EQ(byte(kAfter + i), want) << "byte " << at;
      }
      EXPECT_EQ(word(guest_card_file_fd), 4u);
    });
  }
}

TEST_F(CardFileOpenTest, CloseOnlyAnOpenFile) {
  // 0xFFFFFFFB is negative without being kNone. It counts as closed, and the close leaves it alone
  // instead of turning it into kNone.
  for (u32 fd : {3u, 0u, kNone, 0xFFFFFFFBu}) {
    SCOPED_TRACE(fd);
    put_idle();
    put_word(guest_card_file_fd, fd);
    const bool open = (s32)fd >= 0;
    in_all_modes([&](RunMode mode) {
      call(kClose);
      EXPECT_EQ(a0_of(kernel_calls(0xB0, 0x36)), open ? std::vector<u32>{fd} : std::vector<u32>{})
          << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_card_file_fd), open ? kNone : fd);
    });
  }
}

TEST_F(CardFileOpenTest, ReadStartChecksInOrderThenPushesTheReadStep) {
  struct Case {
    const char *what;
    u32 fd, op, offset, count;
    u32 want_v0, message;
  };
  // Sizes must be multiples of 0x80: 0x81 and 0x40 both leave low bits set. The rows with two
  // reasons fix the order, since only the first one found is printed: no file comes before busy,
  // and the count before the offset.
  const Case cases[] = {
      {"whole sectors", 3, 0, 0x80, 0x100, 1, 0},
      {"count 0x81", 3, 0, 0x80, 0x81, 0, guest_card_count_message},
      {"offset 0x40", 3, 0, 0x40, 0x100, 0, guest_card_offset_message},
      {"both misaligned: the count's message", 3, 0, 0x40, 0x81, 0, guest_card_count_message},
      {"busy", 3, 6, 0x80, 0x100, 0, guest_card_busy_message},
      {"no file, even when busy", kNone, 6, 0x80, 0x100, 0, guest_card_no_file_message},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_idle();
    put_word(guest_card_file_fd, c.fd);
    put_word(guest_card_op, c.op);
    // A mark that is no valid offset, so a refusal that stored anything here would show.
    put_word(guest_card_file_offset, 0x11u);
    // A completing push would clear the operation kind and result, hiding the CARD_OP_READ that
    // the read start has just stored.
    push_completes = false;
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kReadStart, {kBuffer, c.offset, c.count}), c.want_v0) << psx_test::run_mode_name(mode);
      const auto prints = stub_calls(kPrint);
      if (c.want_v0 == 0) {
        ASSERT_EQ(prints.size(), 1u);
        EXPECT_EQ((std::vector<u32>{prints[0].gpr[4], prints[0].gpr[5], prints[0].gpr[6]}),
                  (std::vector<u32>{c.message, c.offset, c.count}));
        EXPECT_EQ(word(guest_card_op), c.op);
        EXPECT_EQ(word(guest_card_file_offset), 0x11u);
        EXPECT_TRUE(stub_calls(kPush).empty());
        // Leaves only this mode's run; the remaining modes and cases still follow.
        return;
      }
      EXPECT_TRUE(prints.empty());
      EXPECT_EQ(word(guest_card_op), (u32)CARD_OP_READ);
      EXPECT_EQ(word(guest_card_result), 0u);
      EXPECT_EQ(word(guest_card_file_offset), c.offset);
      EXPECT_EQ(word(guest_card_file_buffer), kBuffer);
      EXPECT_EQ(word(guest_card_file_length), c.count);
      EXPECT_EQ(a0_of(stub_calls(kPush)), std::vector<u32>{kReadStep});
    });
  }
}

} // namespace
