// The completion and data-ready waits: what each status consumes, the
// time-out by blanks and by passes, and the poll inside a handler.
#include "tests/translated/game/cd_library/cd_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

// Runs the two wait routines on status bytes set up in guest RAM and checks the value returned,
// the record copied to the caller's buffer and what is left behind. The blank counter moves on by
// a fixed step per read, so time passes only as the waits look at it. Argument 0 makes a wait loop
// until a status or the time-out, argument 1 makes one pass. Statuses are set before each_mode
// while the calls inside it consume them, so every mode has to start from the same guest state.
constexpr u32 kCompletionWait = 0x80107C18u, kDataWait = 0x80107E98u, kReset = 0x801085F4u,
              kService = 0x801076BCu;
constexpr u32 kBuffer = 0x80010000u;
constexpr u32 kStart = 5000;
constexpr u32 kCallOrder = 0x800F0010u; // the callbacks' stubs note their order here

class CdWaitTest : public CdLibraryTest {
 protected:
  void SetUp() override {
    CdLibraryTest::SetUp();
    load_listing(PSX_LISTING("cd_command_layer.s"), kCompletionWait);
    vblank_counter(kStart, 1);
    in_interrupt(0);
    // An answer of 0 means the service found nothing, which is what ends a poll; the handler tests
    // replace this stub with one that reports something first.
    stub(kService, 0);
    stub(kReset, 0x1325u);
    // The three result records share no byte value, so a buffer compared with one of them also
    // shows that the copy came from the right record.
    put_bytes(guest_cd_sync_result, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18});
    put_bytes(guest_cd_ready_result, {0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28});
    put_bytes(guest_cd_data_end_result, {0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38});
    put_byte(guest_cd_last_command, 0x06);
    // The 0xEE fill occurs in none of the records; a buffer still full of it proves that nothing
    // was copied.
    put_bytes(kBuffer, std::vector<u8>(8, 0xEE));
  }
  void statuses(u8 sync, u8 ready, u8 end) {
    put_byte(guest_cd_sync_status, sync);
    put_byte(guest_cd_ready_status, ready);
    put_byte(guest_cd_data_end_status, end);
  }
};

TEST_F(CdWaitTest, OnePassWithNothingRecordedArmsTheRecordAndReturnsZero) {
  const std::pair<u32, u32> waits[] = {{kCompletionWait, guest_cd_completion_wait_name},
                                       {kDataWait, guest_cd_data_wait_name}};
  for (const auto &[wait, name] : waits) {
    SCOPED_TRACE(wait);
    vblank_counter(kStart, 1);
    statuses(3, 0, 0);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(wait, {1, kBuffer}), 0u) << psx_test::run_mode_name(mode);
      // The first counter read gives 5000, so the deadline is 5960. The pass then counts itself,
      // which leaves 1 in the pass count even though no status was found.
      EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_DEADLINE), kStart + 960);
      EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_PASSES), 1u);
      EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_NAME), name);
      EXPECT_EQ(bytes(kBuffer, 8), std::vector<u8>(8, 0xEE));
      EXPECT_EQ(byte(guest_cd_sync_status), 3u);
      EXPECT_TRUE(stub_calls(kService).empty()) << "no poll outside a handler";
      EXPECT_TRUE(ScriptedPorts::log().empty());
    });
  }
}

// What one call of a wait returns and leaves, from the status bytes it finds.
struct StatusCase {
  const char *name;
  u32 wait;
  u8 sync, ready, end;
  u32 v0;
  u32 copied; // the record copied to the buffer, 0 none
  u8 sync_after, ready_after, end_after;
};

// The completion wait looks at the sync byte alone and rewrites a 5 as 2; a 2 stays, so it can be
// read again. The data wait never changes the sync byte. It takes the data end byte before the
// ready byte and clears just the one it took, so with both at 4 the ready byte is still there for
// the next call.
TEST_F(CdWaitTest, EachStatusIsConsumedOnce) {
  const StatusCase cases[] = {
      {"complete", kCompletionWait, 2, 1, 4, 2, guest_cd_sync_result, 2, 1, 4},
      {"drive error reads as complete after", kCompletionWait, 5, 0, 0, 5, guest_cd_sync_result, 2, 0, 0},
      {"acknowledged only", kCompletionWait, 3, 1, 0, 0, 0, 3, 1, 0},
      {"data end first", kDataWait, 2, 4, 4, 4, guest_cd_data_end_result, 2, 4, 0},
      {"then the ready byte", kDataWait, 2, 4, 0, 4, guest_cd_ready_result, 2, 0, 0},
      {"data ready", kDataWait, 3, 1, 0, 1, guest_cd_ready_result, 3, 0, 0},
      {"ready side error", kDataWait, 5, 5, 0, 5, guest_cd_ready_result, 5, 0, 0},
      {"nothing on the data side", kDataWait, 2, 0, 0, 0, 0, 2, 0, 0},
  };
  for (const StatusCase &c : cases) {
    SCOPED_TRACE(c.name);
    statuses(c.sync, c.ready, c.end);
    put_bytes(kBuffer, std::vector<u8>(8, 0xEE));
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(c.wait, {1, kBuffer}), c.v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(bytes(kBuffer, 8), c.copied ? bytes(c.copied, 8) : std::vector<u8>(8, 0xEE));
      EXPECT_EQ(byte(guest_cd_sync_status), c.sync_after);
      EXPECT_EQ(byte(guest_cd_ready_status), c.ready_after);
      EXPECT_EQ(byte(guest_cd_data_end_status), c.end_after);
    });
  }
}

TEST_F(CdWaitTest, ADataEndGivesFourTwiceThenNothing) {
  statuses(2, 4, 4);
  each_mode([&](RunMode mode) {
    const u32 u = kBuffer + 1; // no alignment needed
    EXPECT_EQ(call(kDataWait, {0, u}), 4u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(bytes(u, 8), bytes(guest_cd_data_end_result, 8));
    EXPECT_EQ(call(kDataWait, {0, u}), 4u);
    EXPECT_EQ(bytes(u, 8), bytes(guest_cd_ready_result, 8));
    // Both bytes are used up by now, so this call asks for one pass; with argument 0 it would loop
    // until the time-out.
    EXPECT_EQ(call(kDataWait, {1, 0}), 0u);
  });
}

// The first call leaves 2 in place of the 5. That is why the second call, also in wait mode,
// returns at once and does not run into the time-out.
TEST_F(CdWaitTest, AnErrorIsReportedOnceThenReadsAsComplete) {
  statuses(5, 0, 0);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kCompletionWait, {0, kBuffer}), 5u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(bytes(kBuffer, 8), bytes(guest_cd_sync_result, 8));
    EXPECT_EQ(call(kCompletionWait, {0, 0}), 2u);
  });
}

TEST_F(CdWaitTest, WaitModeLoopsUntilTheStatusArrives) {
  // The third blank read brings the status, as an interrupt would: the
  // completion for the completion wait, data ready for the data-ready wait.
  const struct {
    u32 wait, status, value;
  } cases[] = {{kCompletionWait, guest_cd_sync_status, 2}, {kDataWait, guest_cd_ready_status, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.wait == kCompletionWait ? "completion" : "data ready");
    // The hook runs on every counter read with n as the number of that read, so the status changes
    // in the middle of the wait's loop.
    vblank_counter(kStart, 1, [&c](CPUState &m, u32 n) {
      if (n == 3) m.write_byte(c.status, (u8)c.value);
    });
    statuses(3, 0, 0);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(c.wait, {0, 0}), c.value) << psx_test::run_mode_name(mode);
      // Read 1 arms the deadline, read 2 belongs to the first pass, which finds nothing, and read
      // 3 to the second. A pass reads the counter before it looks at the status, so the status
      // written by read 3 is taken in that same pass.
      EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_PASSES), 2u);
      EXPECT_EQ(word(kVblankReads), 3u);
    });
  }
}

// The time-out: by blanks past the deadline, or by the pass count with the
// counter frozen (the first pass's blank read presets the count).
struct TimeoutCase {
  const char *name;
  // The step is added to the counter on each read, and 0 freezes it. The preset is written into
  // the pass count, and 0 leaves the count alone.
  u32 step, preset;
  bool times_out;
};

TEST_F(CdWaitTest, TimeOutByBlanksOrByPasses) {
  // Both limits are strict. With the deadline at 5960, a second read of 5961 times out and one of
  // 5960 does not; a pass count of 0x3C0001 times out and one of 0x3C0000 does not.
  const TimeoutCase cases[] = {
      {"961 blanks later", 961, 0, true},
      {"960 blanks later", 960, 0, false},
      {"frozen, pass count above the bound", 0, 0x3C0001, true},
      {"frozen, pass count at the bound", 0, 0x3C0000, false},
  };
  for (const u32 wait : {kCompletionWait, kDataWait}) {
    for (const TimeoutCase &c : cases) {
      SCOPED_TRACE(c.name);
      const u32 preset = c.preset;
      vblank_counter(kStart, c.step, [preset](CPUState &m, u32 n) {
        // At read 2 the record is already armed and the first pass is under way, so the preset is
        // the count that this pass tests.
        if (n == 2 && preset) m.write_word(guest_cd_wait_timeout + CDWAIT_PASSES, preset);
      });
      statuses(0, 0, 0);
      each_mode([&](RunMode mode) {
        const u32 v0 = call(wait, {1, kBuffer});
        EXPECT_EQ(v0, c.times_out ? (u32)-1 : 0u) << psx_test::run_mode_name(mode);
        EXPECT_EQ(bytes(kBuffer, 8), std::vector<u8>(8, 0xEE));
        if (preset) {
          // The pass count goes up by one whether or not its old value ends the wait, so 0x3C0001
          // is left as 0x3C0002.
          EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_PASSES), preset + 1);
        }
        // ASSERT and not EXPECT, because the checks below index the first recorded call.
        ASSERT_EQ(stub_calls(kPuts).size(), c.times_out ? 1u : 0u);
        ASSERT_EQ(stub_calls(kPrintf).size(), c.times_out ? 1u : 0u);
        EXPECT_EQ(stub_calls(kReset).size(), c.times_out ? 1u : 0u);
        if (!c.times_out) return;
        // Registers 4 to 7 hold the first four arguments of a MIPS call; the fifth lies on the
        // stack at offset 16 from register 29, the stack pointer.
        EXPECT_EQ(stub_calls(kPuts)[0].gpr[4], guest_cd_timeout_text);
        const auto &r = stub_calls(kPrintf)[0].gpr;
        EXPECT_EQ(r[4], guest_cd_timeout_format);
        EXPECT_EQ(r[5], wait == kCompletionWait ? guest_cd_completion_wait_name : guest_cd_data_wait_name);
        EXPECT_EQ(r[6], 0x800E2410u) << "the last command's name (ReadN)";
        EXPECT_EQ(r[7], 0x800E2380u) << "sync status 0";
        EXPECT_EQ(word(r[29] + 16), 0x800E2380u) << "ready status 0";
      });
    }
  }
}

// The deadline is compared signed: armed within 960 blanks of the largest
// count it is already below the next count, so the first pass times out.
TEST_F(CdWaitTest, ADeadlinePastTheLargestCountTimesOutAtOnce) {
  for (const u32 wait : {kCompletionWait, kDataWait}) {
    SCOPED_TRACE(wait);
    vblank_counter(0x7FFFFD00u, 1);
    statuses(3, 0, 0);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(wait, {0, kBuffer}), (u32)-1) << psx_test::run_mode_name(mode);
      // 0x7FFFFD00 + 0x3C0 is 0x800000C0, a negative number when signed. The next count,
      // 0x7FFFFD01, is therefore past it, and the wait ends by blanks before the pass is counted.
      EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_DEADLINE), 0x800000C0u);
      EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_PASSES), 0u);
      EXPECT_EQ(word(kVblankReads), 2u);
      EXPECT_EQ(stub_calls(kReset).size(), 1u);
    });
  }
}

// Neither status ends the completion wait: sync 3 is not complete, and ready 1 belongs to the
// other side. The name pointers lie four bytes apart by status value, so 3 gives 0x800E238C and 1
// gives 0x800E2384.
TEST_F(CdWaitTest, TheTimeOutNamesTheStatuses) {
  vblank_counter(kStart, 2000);
  statuses(3, 1, 0);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kCompletionWait, {0, 0}), (u32)-1) << psx_test::run_mode_name(mode);
    const auto &r = stub_calls(kPrintf).at(0).gpr;
    EXPECT_EQ(r[7], 0x800E2380u + 3 * 4);
    EXPECT_EQ(word(r[29] + 16), 0x800E2380u + 1 * 4);
  });
}

TEST_F(CdWaitTest, InsideAHandlerThePollServicesTheDrive) {
  in_interrupt(1);
  // The service finds one drive error (both sides), then nothing.
  stub(kService, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
    // The count of service calls is kept in guest RAM next to the order word, and both are cleared
    // before each wait's runs.
    const u32 n = m.read_word(kCallOrder + 4) + 1;
    m.write_word(kCallOrder + 4, n);
    // In the service's answer 4 stands for the ready side and 2 for the sync side, so 6 reports
    // both at once and calls both callbacks. The second call answers 0 and stops the poll.
    m.gpr[2] = n == 1 ? 6u : 0u;
    if (n == 1) {
      m.write_byte(guest_cd_sync_status, 5);
      m.write_byte(guest_cd_ready_status, 5);
    }
  });
  stub_callbacks(kCallOrder);
  put_word(guest_cd_ready_callback, kReadyCallback);
  put_word(guest_cd_sync_callback, kSyncCallback);
  ScriptedPorts::script(kIndexPort, 0, {0x1A}); // index 2 selected when the poll starts
  // Both waits poll alike; each then takes the 5 its own status byte holds.
  for (const u32 wait : {kCompletionWait, kDataWait}) {
    put_word(kCallOrder, 0);
    put_word(kCallOrder + 4, 0);
    statuses(0, 0, 0);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(wait, {1, kBuffer}), 5u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kCallOrder), 0x12u) << "ready first, then sync";
      EXPECT_EQ(stub_calls(kService).size(), 2u);
      expect_each_callback_once(5, 5);
      // The poll reads the index port once and puts the selection back at the end: the low two
      // bits of 0x1A are 2, and 2 is what gets written.
      EXPECT_EQ(ScriptedPorts::log(), (std::vector<PortIo>{cd_read(kIndexPort, 0), cd_write(kIndexPort, 0, 2)}));
    });
  }
}

TEST_F(CdWaitTest, EmptyCallbackWordsCallNothing) {
  in_interrupt(1);
  // A data-side report, an acknowledge (neither side), a sync-side report,
  // then nothing: each is serviced and the poll goes on to the next.
  stub(kService, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
    const u32 n = m.read_word(kCallOrder + 4) + 1;
    m.write_word(kCallOrder + 4, n);
    // An answer of 1 names neither side but is not 0, so the poll must go on; if it stopped there,
    // the sync report of the third call would be missed and the completion wait would return 0.
    m.gpr[2] = n == 1 ? 4u : n == 2 ? 1u : n == 3 ? 2u : 0u;
    if (n == 1) m.write_byte(guest_cd_ready_status, 1);
    if (n == 3) m.write_byte(guest_cd_sync_status, 2);
  });
  put_word(guest_cd_ready_callback, 0);
  put_word(guest_cd_sync_callback, 0);
  // Each wait then takes its own side's status.
  for (const auto &[wait, want] : {std::pair{kDataWait, 1u}, std::pair{kCompletionWait, 2u}}) {
    SCOPED_TRACE(wait == kDataWait ? "data ready" : "completion");
    put_word(kCallOrder + 4, 0);
    statuses(0, 0, 0);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(wait, {1, 0}), want) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kService).size(), 4u);
    });
  }
}

} // namespace
} // namespace cd_test
