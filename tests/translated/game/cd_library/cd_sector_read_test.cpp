// The sector read from the caller's side: start, (re)start, synchronisation,
// abort and setters; the callbacks run as the drive's reports would call them.
#include "tests/translated/game/cd_library/cd_read_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

constexpr u32 kRestart = 0x80109AD8u, kAbort = 0x80109CC0u, kSetCallback = 0x80109F14u, kSetFlags = 0x80109F28u;
constexpr u32 kFirst = 1000, kShellOpenText = 0x800E2850u;

// These cases call the guest's read routines directly. Where no start comes first, they write the
// read's state words by hand, so a case must fill in each field that the routine under test relies
// on.
class CdSectorReadTest : public CdReadTest {
 protected:
  void SetUp() override {
    CdReadTest::SetUp();
    put_bytes(guest_cd_setloc_parameters, bcd_position(kFirst));
  }
};

TEST_F(CdSectorReadTest, TheModeSetsWordsPerSectorAndTheDriveMode) {
  // The mode sets the words per sector: 512 for 0x80, 585 for 0x20 and 582 for 0x10, which also
  // wins when both bits are set, as 0x30 shows. Setmode is sent only when mode | 0x20 differs from
  // last_mode, and Pause comes first when the status has one of the bits 0x20, 0x40 or 0x80.
  const struct {
    u32 mode;
    u8 status, last_mode;
    u32 words, drive;
    std::vector<std::pair<u32, u32>> sent;
  } cases[] = {
      {0x80, 0x02, 0x00, 512, 0xA0, {{0x0E, 0xA0}, {0x06 | kNoWait, kNoParameter}}},
      {0x80, 0x22, 0xA0, 512, 0xA0, {{0x09 | kWithDone, kNoParameter}, {0x06 | kNoWait, kNoParameter}}},
      {0x20, 0x82, 0x20, 585, 0x20, {{0x09 | kWithDone, kNoParameter}, {0x06 | kNoWait, kNoParameter}}},
      {0x10, 0x42, 0x00, 582, 0x30, {{0x09 | kWithDone, kNoParameter}, {0x0E, 0x30}, {0x06 | kNoWait, kNoParameter}}},
      {0x30, 0x02, 0x00, 582, 0x30, {{0x0E, 0x30}, {0x06 | kNoWait, kNoParameter}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.mode);
    fresh();
    put_byte(guest_cd_status_word, c.status);
    put_byte(guest_cd_setmode_parameter, c.last_mode);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kStartRead, {3, kDest, c.mode}), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(state(CDREAD_WORDS), c.words);
      EXPECT_EQ(state(CDREAD_MODE), c.mode | 0x20);
      EXPECT_EQ(state(CDREAD_TOTAL), 3u);
      EXPECT_EQ(state(CDREAD_REMAINING), 3u);
      EXPECT_EQ(state(CDREAD_BUFFER), kDest);
      EXPECT_EQ(state(CDREAD_NEXT), kDest);
      // Nothing passes the sector to the start: it is worked out from the last Setloc parameters,
      // so a Setloc has to come before the read.
      EXPECT_EQ(state(CDREAD_EXPECTED), kFirst);
      EXPECT_EQ(state(CDREAD_SAVED_SYNC), kCallerSync);
      EXPECT_EQ(state(CDREAD_SAVED_READY), kCallerReady);
      EXPECT_EQ(commands(), c.sent);
      // The caller's sync callback is saved and cleared for the length of the read, while the
      // ready callback is replaced by the read's own.
      EXPECT_EQ(word(guest_cd_sync_callback), 0u);
      EXPECT_EQ(word(guest_cd_ready_callback), kReadyCallbackRoutine);
      EXPECT_EQ(word(kDmaCallback), kCallerDma) << "the synchronous transfer leaves DMA alone";
      EXPECT_EQ(stub_calls(kControllerReset).size(), 1u);
    });
  }
}

TEST_F(CdSectorReadTest, ARetrySendsPauseSetlocAndSetmodeAndAFailedCommandLeavesTheCallbacksCleared) {
  put_byte(guest_cd_setmode_parameter, 0xA0);
  // A restart takes its mode, count and buffer from the read's state and not from arguments, so
  // these must be in place before the call.
  put_word(guest_cd_read_state + CDREAD_MODE, 0xA0);
  put_word(guest_cd_read_state + CDREAD_TOTAL, 4);
  put_word(guest_cd_read_state + CDREAD_BUFFER, kDest);
  const u8 setloc = bcd_position(kFirst)[0];
  each_mode([&](RunMode mode) {
    // The restart returns the full count, here 4, because a retry reads all the sectors again.
    EXPECT_EQ(call(kRestart, {1}), 4u) << psx_test::run_mode_name(mode);
    const std::vector<std::pair<u32, u32>> sent = {
        {0x09, kNoParameter}, {0x02, setloc}, {0x0E, 0xA0}, {0x06 | kNoWait, kNoParameter}};
    EXPECT_EQ(commands(), sent);
    ASSERT_EQ(stub_calls(kPuts).size(), 1u);
    EXPECT_EQ(stub_calls(kPuts)[0].gpr[4], kRetryText);
    EXPECT_EQ(state(CDREAD_LAST_SECTOR), kStartBlank + 0);
  });
  // Setloc, then Setmode, not acknowledged.
  for (u32 failing : {2u, 14u}) {
    SCOPED_TRACE(failing);
    fresh();
    // Replaces the acknowledged command's stub with one that returns 0 in v0 for the chosen
    // command and 1 for the others, so the restart stops at exactly that step.
    stub(kCommandAck, 1, psx_test::kCallerSaved, [failing](CPUState &m, const psx_test::StubCall &c) {
      m.gpr[2] = (c.gpr[4] == failing) ? 0 : 1;
    });
    each_mode([&](RunMode) {
      EXPECT_EQ(call(kRestart, {1}), 0xFFFFFFFFu);
      // The count of -1 marks the attempt as failed, which is what a later synchronisation looks
      // for when it decides to restart.
      EXPECT_EQ(state(CDREAD_REMAINING), 0xFFFFFFFFu);
      EXPECT_EQ(word(guest_cd_ready_callback), 0u);
      EXPECT_EQ(word(guest_cd_sync_callback), 0u);
      EXPECT_TRUE(stub_calls(kCommandNoWait).empty()) << "no ReadN";
    });
  }
}

TEST_F(CdSectorReadTest, AnOpenShellFailsEachAttemptAndRenewsTheStartTime) {
  put_byte(guest_cd_status_word, 0x12);
  // The message comes at a count whose low six bits are clear, and only then.
  const u32 blank64 = (kStartBlank | 63u) + 1;
  for (u32 now : {blank64, blank64 + 5}) {
    SCOPED_TRACE(now);
    fresh();
    // A step of 0 holds the counter still, so the renewed start time can be compared exactly with
    // now.
    vblank_counter(now, 0);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kRestart, {1}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
      EXPECT_EQ(state(CDREAD_REMAINING), 0xFFFFFFFFu);
      EXPECT_EQ(state(CDREAD_STARTED), now);
      // With the shell open only Getstat is sent. The attempt ends before Pause, Setloc, Setmode
      // or ReadN.
      const std::vector<std::pair<u32, u32>> getstat = {{0x01 | kNoWait, kNoParameter}};
      EXPECT_EQ(commands(), getstat);
      ASSERT_EQ(stub_calls(kPuts).size(), now == blank64 ? 1u : 0u);
      if (now == blank64) { EXPECT_EQ(stub_calls(kPuts)[0].gpr[4], kShellOpenText); }
    });
  }
}

// Synchronisation of a running read, from the counts and times it finds.
TEST_F(CdSectorReadTest, SynchronisationRestartsStalledOrFailedReadsAndGivesUpAtTheLimit) {
  // v0 is the count left after the call, so a restart shows as the full 5 and the limit as -1.
  // Mode 1 looks once and returns; mode 0 waits, so it is used only where the read is over
  // already. The last case shows that the limit counts even when no sector is left.
  const struct {
    const char *name;
    u32 mode;
    s32 remaining;
    u32 last_sector, started, v0;
    bool restarts;
  } cases[] = {
      {"running", 1, 2, kStartBlank - 10, kStartBlank - 100, 2, false},
      {"complete", 0, 0, kStartBlank - 10, kStartBlank - 100, 0, false},
      {"failed", 1, -1, kStartBlank - 10, kStartBlank - 100, 5, true},
      {"stalled for 61 blanks", 1, 2, kStartBlank - 60, kStartBlank - 100, 5, true},
      {"60 blanks is no stall yet", 1, 2, kStartBlank - 59, kStartBlank - 100, 2, false},
      {"complete but past the limit", 0, 0, kStartBlank - 10, kStartBlank - 1201, 0xFFFFFFFFu, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    put_word(guest_cd_read_state + CDREAD_TOTAL, 5);
    put_word(guest_cd_read_state + CDREAD_MODE, 0xA0);
    put_byte(guest_cd_setmode_parameter, 0xA0);
    put_word(guest_cd_read_state + CDREAD_REMAINING, (u32)c.remaining);
    put_word(guest_cd_read_state + CDREAD_LAST_SECTOR, c.last_sector);
    put_word(guest_cd_read_state + CDREAD_STARTED, c.started);
    // A read with no sectors left has already given the caller's callback back, so the state
    // written here must match that.
    put_word(guest_cd_ready_callback, c.remaining == 0 ? kCallerReady : kReadyCallbackRoutine);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kSyncRead, {c.mode, kDest}), c.v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kCommandNoWait).size(), c.restarts ? 1u : 0u) << "ReadN of a restart";
      ASSERT_EQ(stub_calls(kPuts).size(), c.restarts ? 1u : 0u);
      if (c.restarts) { EXPECT_EQ(stub_calls(kPuts)[0].gpr[4], kRetryText); }
      // The wait for data runs once in each case, restarted or not, with 1 as its first argument
      // whatever mode the caller passed, and with the caller's pointer as its second.
      ASSERT_EQ(stub_calls(kDataWait).size(), 1u);
      EXPECT_EQ(stub_calls(kDataWait)[0].gpr[4], 1u);
      EXPECT_EQ(stub_calls(kDataWait)[0].gpr[5], kDest);
    });
  }
}

TEST_F(CdSectorReadTest, WaitingOnAnOpenShellKeepsRestartingUntilItCloses) {
  put_word(guest_cd_read_state + CDREAD_TOTAL, 2);
  put_word(guest_cd_read_state + CDREAD_REMAINING, (u32)-1);
  // Leaves about ten blanks before the limit, so the wait succeeds only if each attempt on the
  // open shell renews the start time.
  put_word(guest_cd_read_state + CDREAD_STARTED, kStartBlank - 1190);
  put_byte(guest_cd_status_word, 0x12);
  put_byte(guest_cd_setmode_parameter, 0xA0);
  put_word(guest_cd_read_state + CDREAD_MODE, 0xA0);
  // The shell closes after the fourth Getstat; the read then completes.
  stub(kCommandNoWait, 1, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
    const u32 n = m.read_word(kCommandCount) + 1;
    m.write_word(kCommandCount, n);
    // While the shell is open each attempt sends Getstat alone, so the fourth command is the
    // fourth Getstat. Closing the shell here lets the next attempt go through.
    if (c.gpr[4] == 1 && n == 4) m.write_byte(guest_cd_status_word, 0x02);
    // Stands in for the sectors arriving: with a total of 0 the restart leaves nothing to read and
    // the wait can end. This relies on the restart taking the total after it has sent ReadN.
    if (c.gpr[4] == 6) m.write_word(guest_cd_read_state + CDREAD_TOTAL, 0);
    m.gpr[2] = 1;
  });
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kSyncRead, {0, 0}), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(kCommandCount), 8u) << "four Getstats, then Pause, Setloc, Setmode and ReadN";
    EXPECT_GT(state(CDREAD_STARTED), kStartBlank) << "the limit did not run while the shell was open";
  });
}

TEST_F(CdSectorReadTest, AbortAndSettersLeaveTheReadAsTheCallerHadIt) {
  put_word(guest_cd_read_state + CDREAD_REMAINING, 3);
  put_word(guest_cd_read_state + CDREAD_LAST_SECTOR, kStartBlank);
  // A start time of now keeps the limit out of play, so the synchronisation after the abort can
  // return 0 and not -1.
  put_word(guest_cd_read_state + CDREAD_STARTED, kStartBlank);
  put_word(guest_cd_read_state + CDREAD_SAVED_SYNC, kCallerSync);
  put_word(guest_cd_read_state + CDREAD_SAVED_READY, kCallerReady);
  put_word(guest_cd_read_state + CDREAD_SAVED_DMA, kCallerDma);
  for (u32 flags : {0u, 1u}) {
    SCOPED_TRACE(flags);
    put_word(guest_cd_read_flags, flags);
    put_word(guest_cd_ready_callback, kReadyCallbackRoutine);
    put_word(guest_cd_sync_callback, 0);
    // The read's own routine is installed for both flags, so that a synchronous abort, which must
    // not touch the DMA callback, visibly leaves it there.
    put_word(kDmaCallback, kDmaDoneRoutine);
    put_word(kCommandCount, 0);
    each_mode([&](RunMode mode) {
      call(kAbort);
      EXPECT_EQ(state(CDREAD_REMAINING), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_cd_ready_callback), kCallerReady);
      EXPECT_EQ(word(guest_cd_sync_callback), kCallerSync);
      EXPECT_EQ(word(kDmaCallback), flags ? kCallerDma : kDmaDoneRoutine);
      // flags doubles as the expected number of waits: an asynchronous abort waits for the channel
      // once, a synchronous one not at all.
      EXPECT_EQ(stub_calls(kChannelWait).size(), flags);
      const std::vector<std::pair<u32, u32>> pause = {{0x09 | kWithDone, kNoParameter}};
      EXPECT_EQ(commands(), pause);
      EXPECT_EQ(call(kSyncRead, {0, 0}), 0u) << "an aborted read is over";
    });
  }
  // Both setters store the new value and return the one before it, which lets a caller put the old
  // setting back later.
  const std::pair<u32, u32> setters[] = {{kSetCallback, guest_cd_read_callback}, {kSetFlags, guest_cd_read_flags}};
  for (const auto &[setter, address] : setters) {
    put_word(address, 0x1234u);
    each_mode([&](RunMode) {
      EXPECT_EQ(call(setter, {0x80105600u}), 0x1234u);
      EXPECT_EQ(word(address), 0x80105600u);
    });
  }
}

} // namespace
} // namespace cd_test
