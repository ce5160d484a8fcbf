// The command write: parameters checked and kept, statuses cleared, the
// bytes in order at the ports, the first response waited for.
#include "tests/translated/game/cd_library/cd_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

constexpr u32 kWrite = 0x80108160u, kCompletionWait = 0x80107C18u, kReset = 0x801085F4u,
              kService = 0x801076BCu;
constexpr u32 kParams = 0x80011000u, kBuffer = 0x80010000u;
constexpr u32 kStart = 700;

class CdCommandWriteTest : public CdLibraryTest {
 protected:
  // The stubs go in after the listing because the completion wait and the reset are routines of
  // that same listing; only the command write is to run for real.
  void SetUp() override {
    CdLibraryTest::SetUp();
    load_listing(PSX_LISTING("cd_command_layer.s"), kCompletionWait);
    stub(kCompletionWait, 2);
    stub(kReset, 0x1325u);
    stub(kService, 0);
    in_interrupt(0);
    preset();
  }
  // The words every case starts from.
  void preset() {
    // Cases with another response call answer_at or vblank_counter after preset, which replaces
    // this one.
    answer_at(2, 2); // the first pass brings the response
    put_bytes(kParams, {0x00, 0x02, 0x16, 0x99});
    // The result bytes differ from the buffer's 0xEE, so a copied buffer and an untouched one can
    // be told apart.
    put_bytes(guest_cd_sync_result, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18});
    put_bytes(kBuffer, std::vector<u8>(8, 0xEE));
    put_bytes(guest_cd_setloc_parameters, {0x5A, 0x5B, 0x5C, 0x5D});
    put_byte(guest_cd_setmode_parameter, 0x5E);
    // 0x77 is nonzero and not a status used by the tests here, so both a clear to 0 and a byte
    // left alone are visible.
    put_byte(guest_cd_sync_status, 0x77);
    put_byte(guest_cd_ready_status, 0x77);
  }
  // The first response lands at the n-th blank read with this sync status.
  void answer_at(u32 n, u8 status) {
    // The hook runs long after answer_at has returned, hence the captures by value.
    vblank_counter(kStart, 1, [n, status](CPUState &m, u32 k) {
      if (k == n) m.write_byte(guest_cd_sync_status, status);
    });
  }
  // Parameters must precede the command byte, because the drive starts on the command with
  // whatever its parameter queue holds at that moment.
  static std::vector<PortIo> command_bytes(u32 code, const std::vector<u8> &params) {
    std::vector<PortIo> out{cd_write(kIndexPort, 0, 0)};
    for (u8 p : params) out.push_back(cd_write(kParameterPort, 0, p));
    out.push_back(cd_write(kResponsePort, 0, code));
    return out;
  }
};

TEST_F(CdCommandWriteTest, MissingParametersFailBeforeAnyWrite) {
  // At level 1 the only line is the missing-parameters message; at level 2 the command trace comes
  // before it. Levels of 0 and below print nothing, and -1 checks that the level is compared as
  // signed.
  const std::pair<s32, u32> levels[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}}; // level, prints
  for (const auto &[level, prints] : levels) {
    SCOPED_TRACE(level);
    put_word(guest_cd_message_level, (u32)level);
    // 0x1F is the code with a negative parameter count, as the cases further down show. With a
    // null pointer it is refused like the codes with a positive count.
    for (const u32 code : {0x02u, 0x0Eu, 0x1Fu}) {
      each_mode([&](RunMode mode) {
        EXPECT_EQ(call(kWrite, {code, 0, kBuffer, 0}), (u32)-2) << psx_test::run_mode_name(mode);
        EXPECT_TRUE(ScriptedPorts::log().empty());
        // Both statuses still read 0x77: the refusal comes before they are cleared, so a failed
        // call leaves the earlier command's state intact.
        EXPECT_EQ(byte(guest_cd_sync_status), 0x77u);
        EXPECT_EQ(byte(guest_cd_ready_status), 0x77u);
        EXPECT_TRUE(stub_calls(kCompletionWait).empty());
        ASSERT_EQ(stub_calls(kPrintf).size(), prints);
        const u32 name = word(guest_cd_command_names + 4 * code);
        if (level >= 2) {
          EXPECT_EQ(stub_calls(kPrintf)[0].gpr[4], guest_cd_command_trace_format);
          EXPECT_EQ(stub_calls(kPrintf)[0].gpr[5], name);
        }
        // The message is looked up from the back since it is the first line at level 1 but the
        // second at level 2.
        if (level >= 1) {
          EXPECT_EQ(stub_calls(kPrintf).back().gpr[4], guest_cd_missing_parameters_format);
          EXPECT_EQ(stub_calls(kPrintf).back().gpr[5], name);
        }
      });
    }
  }
}

// One command through the ports: what reaches the drive and what is kept.
struct WriteCase {
  // The last three fields are the kept state after the call. Where a command has no business with
  // one of them, the value expected is the one preset put there.
  const char *name;
  u32 a0, params;
  std::vector<u8> sent;
  u8 ready_after;
  std::vector<u8> setloc;
  u8 setmode;
};

TEST_F(CdCommandWriteTest, ParametersAndCommandReachTheDriveInOrder) {
  // Setloc sends three bytes but keeps four, so 0x99 reaches the kept copy and not the drive.
  // Setmode starts at the fourth byte and sends and keeps just that 0x99. Getstat takes no
  // parameters, so its pointer is ignored. Of these commands only ReadN clears the ready byte.
  const WriteCase cases[] = {
      {"Setloc as 0x102", 0x102, kParams, {0x00, 0x02, 0x16}, 0x77, {0x00, 0x02, 0x16, 0x99}, 0x5E},
      {"Setmode", 0x0E, kParams + 3, {0x99}, 0x77, {0x5A, 0x5B, 0x5C, 0x5D}, 0x99},
      {"ReadN clears the ready byte", 0x06, 0, {}, 0, {0x5A, 0x5B, 0x5C, 0x5D}, 0x5E},
      {"Getstat with a stray pointer", 0x01, kParams, {}, 0x77, {0x5A, 0x5B, 0x5C, 0x5D}, 0x5E},
      {"a negative count writes none", 0x1F, kParams, {}, 0x77, {0x5A, 0x5B, 0x5C, 0x5D}, 0x5E},
  };
  for (const WriteCase &c : cases) {
    SCOPED_TRACE(c.name);
    preset();
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kWrite, {c.a0, c.params, kBuffer, 0}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(ScriptedPorts::log(), command_bytes(c.a0 & 0xFF, c.sent));
      EXPECT_EQ(stub_calls(kCompletionWait).size(), 1u);
      EXPECT_EQ(stub_calls(kCompletionWait)[0].gpr[4], 0u);
      EXPECT_EQ(stub_calls(kCompletionWait)[0].gpr[5], 0u);
      // The code is cut to its low byte before use: 0x102 is sent and remembered as 0x02.
      EXPECT_EQ(byte(guest_cd_last_command), c.a0 & 0xFF);
      EXPECT_EQ(byte(guest_cd_ready_status), c.ready_after);
      EXPECT_EQ(bytes(guest_cd_setloc_parameters, 4), c.setloc);
      EXPECT_EQ(byte(guest_cd_setmode_parameter), c.setmode);
      EXPECT_EQ(bytes(kBuffer, 8), bytes(guest_cd_sync_result, 8));
      // The first blank read returns 700 and sets the deadline at 1660. The second read belongs to
      // the first pass and brings the response, so one pass is counted.
      EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_DEADLINE), kStart + 960);
      EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_PASSES), 1u);
      EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_NAME), guest_cd_command_write_name);
      EXPECT_TRUE(stub_calls(kPrintf).empty());
    });
  }
}

// With the flag set, the sync status is still cleared from 0x77 to 0 so that a later wait can't
// mistake an old status for the answer. No deadline is armed, as the lack of blank reads shows,
// and the caller's buffer isn't touched.
TEST_F(CdCommandWriteTest, NoWaitReturnsRightAfterTheCommandByte) {
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kWrite, {0x09, 0, kBuffer, 1}), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(ScriptedPorts::log(), command_bytes(0x09, {}));
    EXPECT_EQ(byte(guest_cd_last_command), 0x09u);
    EXPECT_EQ(byte(guest_cd_sync_status), 0u);
    EXPECT_TRUE(stub_calls(kVblankCount).empty());
    EXPECT_EQ(bytes(kBuffer, 8), std::vector<u8>(8, 0xEE));
  });
}

// How the first response ends the wait.
struct ResponseCase {
  // The arming takes one blank read and each pass one more, so passes are reads less one: a
  // response at read 4 ends the third pass. A response at read 1 must survive, which requires the
  // status to be cleared before the arming.
  const char *name;
  u32 at; // the blank read that brings it: 1 arming, 2 the first pass
  u8 status;
  u32 v0, reads, passes;
};

TEST_F(CdCommandWriteTest, TheFirstResponseEndsTheWait) {
  const ResponseCase cases[] = {
      {"recorded before arming: no pass", 1, 3, 0, 1, 0},
      {"acknowledge in the first pass", 2, 3, 0, 2, 1},
      {"complete in the third pass", 4, 2, 0, 4, 3},
      {"drive error", 2, 5, (u32)-1, 2, 1},
  };
  for (const ResponseCase &c : cases) {
    SCOPED_TRACE(c.name);
    preset();
    answer_at(c.at, c.status);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kWrite, {0x0A, 0, kBuffer, 0}), c.v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kVblankReads), c.reads);
      EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_PASSES), c.passes);
      // The result is copied for a drive error too, although the call returns -1. The controller
      // reset, checked below, is kept for the time-out.
      EXPECT_EQ(bytes(kBuffer, 8), bytes(guest_cd_sync_result, 8));
      EXPECT_TRUE(stub_calls(kReset).empty());
    });
  }
}

TEST_F(CdCommandWriteTest, NoResponseTimesOutWithTheMessagesAndAReset) {
  // By blanks past the deadline, or by the pass count with the counter
  // frozen (the first pass's blank read presets the count).
  const struct {
    // The first case arms at 700 with deadline 1660 and reads 1661 in the first pass, one blank
    // past it. In the second the counter stays at 700, so the deadline never passes and only the
    // pass count can end the wait. The hook puts in 0x3C0001, and the pass adds one to make
    // 0x3C0002.
    const char *name;
    u32 step, preset;
  } cases[] = {{"961 blanks later", 961, 0}, {"frozen, pass count above the bound", 0, 0x3C0001}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const u32 preset = c.preset;
    vblank_counter(kStart, c.step, [preset](CPUState &m, u32 n) {
      if (n == 2 && preset) m.write_word(guest_cd_wait_timeout + CDWAIT_PASSES, preset);
    });
    put_byte(guest_cd_ready_status, 1); // Demute leaves it
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kWrite, {0x0C, 0, kBuffer, 0}), (u32)-1) << psx_test::run_mode_name(mode);
      if (preset) { EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_PASSES), preset + 1); }
      ASSERT_EQ(stub_calls(kPuts).size(), 1u);
      EXPECT_EQ(stub_calls(kPuts)[0].gpr[4], guest_cd_timeout_text);
      ASSERT_EQ(stub_calls(kPrintf).size(), 1u);
      const auto &r = stub_calls(kPrintf)[0].gpr;
      EXPECT_EQ(r[4], guest_cd_timeout_format);
      EXPECT_EQ(r[5], guest_cd_command_write_name);
      EXPECT_EQ(r[6], 0x800E2428u) << "Demute";
      EXPECT_EQ(r[7], 0x800E2380u);
      // The format takes five arguments. Under the MIPS calling convention the fifth lies on the
      // stack at sp + 16, above the 16 bytes reserved for a0 to a3.
      EXPECT_EQ(word(r[29] + 16), 0x800E2384u);
      EXPECT_EQ(stub_calls(kReset).size(), 1u);
      // A time-out has no result to hand over, so the buffer keeps its 0xEE.
      EXPECT_EQ(bytes(kBuffer, 8), std::vector<u8>(8, 0xEE));
    });
  }
}

TEST_F(CdCommandWriteTest, InsideAHandlerThePollTakesTheResponse) {
  in_interrupt(1);
  // This replaces the counter set up by preset, whose hook would deliver a response by itself. Now
  // only the service stub can end the wait.
  vblank_counter(kStart, 1);
  // The command write has cleared the sync status, so a 0 there marks the first call. The second
  // returns 0, which ends the poll's loop, hence two service calls.
  stub(kService, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
    const bool first = m.read_byte(guest_cd_sync_status) == 0;
    if (first) m.write_byte(guest_cd_sync_status, 2);
    m.gpr[2] = first ? 2u : 0u;
  });
  put_word(guest_cd_sync_callback, 0);
  put_word(guest_cd_ready_callback, 0);
  // The poll saves the index from the low two bits of this port and writes it back at the end:
  // 0x1B gives 3.
  ScriptedPorts::script(kIndexPort, 0, {0x1B});
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kWrite, {0x01, 0, 0, 0}), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stub_calls(kService).size(), 2u);
    std::vector<PortIo> expected = command_bytes(0x01, {});
    expected.push_back(cd_read(kIndexPort, 0));
    expected.push_back(cd_write(kIndexPort, 0, 3));
    EXPECT_EQ(ScriptedPorts::log(), expected);
  });
}

TEST_F(CdCommandWriteTest, InsideAHandlerEmptyCallbackWordsCallNothing) {
  in_interrupt(1);
  vblank_counter(kStart, 1);
  // A data-side report, an acknowledge (neither side), the first response
  // on the sync side, then nothing: each is serviced in the one pass.
  constexpr u32 kCount = 0x800F0014u;
  // In the returned bits, 4 stands for the data side and 2 for the sync side; 1 sets neither. The
  // first response comes with the third call, yet a fourth is expected: the poll goes on until the
  // service returns 0, and only then does the wait look at the status.
  stub(kService, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
    const u32 n = m.read_word(kCount) + 1;
    m.write_word(kCount, n);
    m.gpr[2] = n == 1 ? 4u : n == 2 ? 1u : n == 3 ? 2u : 0u;
    if (n == 1) m.write_byte(guest_cd_ready_status, 1);
    if (n == 3) m.write_byte(guest_cd_sync_status, 3);
  });
  // With both words 0, the events on either side must be taken without a call through the empty
  // pointer.
  put_word(guest_cd_sync_callback, 0);
  put_word(guest_cd_ready_callback, 0);
  put_word(kCount, 0);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kWrite, {0x01, 0, 0, 0}), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stub_calls(kService).size(), 4u);
    EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_PASSES), 1u);
  });
}

TEST_F(CdCommandWriteTest, InsideAHandlerThePollCallsTheReadyThenTheSyncCallback) {
  constexpr u32 kOrder = 0x800F0010u;
  in_interrupt(1);
  vblank_counter(kStart, 1);
  // One event with both sides, then nothing.
  stub(kService, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
    const bool first = m.read_byte(guest_cd_sync_status) == 0;
    if (first) {
      m.write_byte(guest_cd_sync_status, 2);
      m.write_byte(guest_cd_ready_status, 1);
    }
    // 6 is 4 and 2 together, one event reported on both sides, which is what makes the order of
    // the two callbacks observable.
    m.gpr[2] = first ? 6u : 0u;
  });
  stub_callbacks(kOrder);
  put_word(guest_cd_ready_callback, kReadyCallback);
  put_word(guest_cd_sync_callback, kSyncCallback);
  put_word(kOrder, 0);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kWrite, {0x01, 0, 0, 0}), 0u) << psx_test::run_mode_name(mode);
    // The callbacks leave their marks in one word, so a sync callback that ran first would give a
    // different value.
    EXPECT_EQ(word(kOrder), 0x12u) << "ready first, then sync";
    expect_each_callback_once(1, 2);
  });
}

TEST_F(CdCommandWriteTest, InsideAHandlerTheRealServiceTakesTheAcknowledge) {
  // The stub has to go before the listing is loaded at its address; the poll then runs the real
  // service against scripted ports.
  unstub(kService);
  load_listing(PSX_LISTING("cd_interrupt_service.s"), kService);
  in_interrupt(1);
  vblank_counter(kStart, 1);
  put_word(guest_cd_sync_callback, 0);
  put_word(guest_cd_ready_callback, 0);
  put_word(guest_cd_status_word, 0x02);
  ScriptedPorts::script(kIndexPort, 0, {0x1A});     // index 2 when the poll starts
  // The low three bits give the type: 0xE3 is 3, the acknowledge, and 0xE0 is 0, nothing pending.
  ScriptedPorts::script(kFlagPort, 1, {0xE3, 0xE3, 0xE0}); // one acknowledge, then nothing
  // Bit 0x20 says that a response byte is waiting. It is set for two reads, matching the two bytes
  // scripted below, and the 0x00 ends the reading; the rest of the eight-byte result is expected
  // as 0.
  ScriptedPorts::script(kIndexPort, 1, {0x20, 0x20, 0x00});
  ScriptedPorts::script(kResponsePort, 1, {0x02, 0x81});
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kWrite, {0x0A, 0, kBuffer, 0}), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(byte(guest_cd_sync_status), 3u) << "Init: its completion follows";
    EXPECT_EQ(bytes(kBuffer, 8), (std::vector<u8>{0x02, 0x81, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_PASSES), 1u);
    const PortIo last = ScriptedPorts::log().back();
    EXPECT_EQ(last.address, kIndexPort);
    // 0x1A has 2 in its low two bits, so 2 is what must be written back, as the last port access
    // of the call.
    EXPECT_EQ(last.value, 2u) << "the poll puts the index back";
  });
}

} // namespace
} // namespace cd_test
