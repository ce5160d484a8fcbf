// The driver's kernel handler record: the fill, the verifier, the scan of
// one vertical blank, and the install and remove, in every mode, with the
// frame start, the step runner and the kernel calls as stubs.
#include "tests/translated/game/pad_driver/pad_sio_fixture.h"

#include <string>

namespace {

using namespace pad_test;
using psx_test::RunMode;

// Three entries of pad_vblank.s, which the fixture loads at kFill.
constexpr u32 kFill = 0x80129C24u, kVerifier = 0x80129C50u, kHandler = 0x80129CB8u;
constexpr u32 kInstall = 0x80129E38u, kRemove = 0x80129F04u;
// kFrameStart and kRunner are stubbed for the scan, while kReset stays the real routine, so the
// install test can look at its effect on the records.
constexpr u32 kFrameStart = 0x80129F48u, kRunner = 0x8012A27Cu, kReset = 0x8012B8BCu;
constexpr u32 kEnter = 0x80128CECu, kLeave = 0x80128CFCu, kAdd = 0x8012952Cu, kRemoveRecord = 0x8012953Cu,
              kAcknowledgeMode = 0x80128DBCu;
// Addresses used only for stubs. They differ from the real routines, so a stub at kEndPort is
// reached only if the handler goes through the table slot.
constexpr u32 kHook = 0x80150400u, kEndPort = 0x80150410u;

class GamePadVblankTest : public GamePadDriverTest {
 protected:
  // The driver's set-up routine is not run in these tests, so the record pointer and the two table
  // slots they depend on are filled by hand.
  void SetUp() override {
    GamePadDriverTest::SetUp();
    put_word(guest_pad_records, guest_pad_port_records);
    put_word(PAD_SLOT_END_PORT, kEndPort);
    put_word(PAD_SLOT_RESET_PORT_STATE, kReset);
  }
  // The calls in order, by name, with a0 and a1 where they are arguments,
  // and whether polling was on then.
  void trace(u32 address, const char *name, bool args, u32 v0 = 0) {
    // The polling flag is read while the call is being made, which is how the tests see whether it
    // was off in the middle of a routine. `name` is kept as a pointer, so it must outlive the
    // stub, as the literals below do.
    stub(address, v0, psx_test::kCallerSaved, [this, name, args](CPUState &m, const psx_test::StubCall &c) {
      std::string line = name;
      if (args) line += " " + std::to_string(c.gpr[4]) + "," + std::to_string(c.gpr[5]);
      calls_.push_back(line + (m.read_word(guest_pad_polling_enabled) ? " on" : " off"));
    });
  }
  void trace_kernel() {
    trace(kEnter, "enter", false);
    trace(kRemoveRecord, "remove", true);
    trace(kAdd, "add", true);
    trace(kAcknowledgeMode, "acknowledge-mode", true, 1);
    // A result of its own, 0x77, tells apart a routine that passes on the leave's result, as the
    // remove does, from the install, which returns 1.
    trace(kLeave, "leave", false, 0x77);
  }
  std::vector<std::string> calls_;
};

TEST_F(GamePadVblankTest, TheRecordHoldsTheHandlerAndTheVerifier) {
  // Non-zero start values, so the zeros expected in the first and last words have to be stored.
  for (u32 i = 0; i < 4; ++i) put_word(guest_pad_handler_record + 4 * i, 0x51u + i);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kFill), guest_pad_handler_record + 4) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(guest_pad_handler_record), 0u);
    EXPECT_EQ(word(guest_pad_handler_record + 4), kHandler);
    EXPECT_EQ(word(guest_pad_handler_record + 8), kVerifier);
    EXPECT_EQ(word(guest_pad_handler_record + 12), 0u);
  });
}

TEST_F(GamePadVblankTest, TheVerifierAcceptsAnEnabledPendingBlankAfterTheHook) {
  struct Case {
    u32 mask, stat, hook;
    u32 result, hook_calls;
  };
  // Bit 0 must be set in both mask and status: 0xFFFE with 0xFFFF has every other source enabled
  // and pending and is still refused. The hook is called only for an accepted blank, and a hook of
  // 0 is skipped without changing the result.
  const Case cases[] = {{0x0u, 0x1u, kHook, 0, 0},  {0x1u, 0x0u, kHook, 0, 0}, {0xFFFEu, 0xFFFFu, kHook, 0, 0},
                        {0x1u, 0x1u, 0, 1, 0},      {0x1u, 0x1u, kHook, 1, 1}, {0x81u, 0x85u, kHook, 1, 1}};
  for (const Case &c : cases) {
    // The hook returns 0x55, so the expected 1 shows that its result is not passed on.
    stub(kHook, 0x55);
    in_all_modes([&](RunMode mode) {
      g_i_mask = c.mask;
      g_i_stat = c.stat;
      put_word(PAD_SLOT_VBLANK_HOOK, c.hook);
      EXPECT_EQ(call(kVerifier), c.result) << std::hex << c.mask << " " << c.stat << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kHook).size(), c.hook_calls);
      EXPECT_EQ(g_i_stat, c.stat) << "nothing acknowledged";
    });
  }
}

TEST_F(GamePadVblankTest, AnEmptyRangeOnlyCountsTheIdlePortsUpToTheirLimit) {
  struct Case {
    u32 first, last, polling;
    u32 idle0, idle1;   // before
    u32 after0, after1; // after one run
  };
  // A port outside first to last counts up by one until 150, whether polling is on or off; a port
  // inside the range does not count. With 1 to 0 both are outside, with 1 to 1 only port 0 is. The
  // limit is a signed comparison: 0x80000000 is negative, so it still goes up.
  const Case cases[] = {
      {1, 0, 1, 0, 7, 1, 8},     {1, 0, 1, 149, 150, 150, 150}, {1, 0, 0, 150, 0x80000000u, 150, 0x80000001u},
      {0, 1, 0, 5, 5, 5, 5},     {1, 1, 0, 3, 4, 4, 4},         {0, 0, 0, 3, 4, 3, 5},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      const std::string what = std::to_string(c.first) + "-" + std::to_string(c.last) + " " + psx_test::run_mode_name(mode);
      put_word(guest_pad_first_port, c.first);
      put_word(guest_pad_last_port, c.last);
      put_word(guest_pad_polling_enabled, c.polling);
      put_word(guest_pad_idle_frames, c.idle0);
      put_word(guest_pad_idle_frames + 4, c.idle1);
      put_word(guest_pad_poll_ran, 0);
      port_.clear_log();
      EXPECT_EQ(call(kHandler, {1}), 0u) << what;
      EXPECT_EQ(word(guest_pad_idle_frames), c.after0) << what;
      EXPECT_EQ(word(guest_pad_idle_frames + 4), c.after1) << what;
      // Set even when polling is off or no port is in the range, while the serial port is not
      // touched at all.
      EXPECT_EQ(word(guest_pad_poll_ran), 1u) << what;
      EXPECT_TRUE(port_.log().empty()) << what;
    });
  }
  // Run after run, the counters stop at the limit.
  put_word(guest_pad_first_port, 1);
  put_word(guest_pad_last_port, 0);
  put_word(guest_pad_idle_frames, 0);
  put_word(guest_pad_idle_frames + 4, 140);
  // From 140 the second counter is full after 10 runs and the first, from 0, after 150, so the
  // last 10 runs must change neither.
  for (int run = 0; run < 160; ++run) call(kHandler);
  EXPECT_EQ(word(guest_pad_idle_frames), 150u);
  EXPECT_EQ(word(guest_pad_idle_frames + 4), 150u);
}

TEST_F(GamePadVblankTest, TheScanRunsEachPortOfTheRangeToItsEnd) {
  struct Case {
    const char *what;
    u32 first, last;
    std::vector<u32> declines; // ports whose frame start returns 0
    std::vector<std::string> calls;
  };
  const std::string r0 = std::to_string(record(0)), r1 = std::to_string(record(1));
  // The handler starts only the first port itself; later ports are started by the end of the one
  // before, so no second "start" is expected. If the first port declines, the handler ends it with
  // code 65535 and goes on with the runner, unless that was the last port.
  const Case cases[] = {
      {"both ports", 0, 1, {}, {"start " + r0, "step " + r0, "step " + r0, "step " + r1, "step " + r1}},
      {"port 1 only", 1, 1, {}, {"start " + r1, "step " + r1, "step " + r1}},
      {"port 0 declines", 0, 1, {0}, {"start " + r0, "end 65535", "step " + r1, "step " + r1}},
      {"the only port declines", 0, 0, {0}, {"start " + r0, "end 65535"}},
  };
  for (const Case &c : cases) {
    std::vector<std::string> calls;
    // The stubs hold `calls`, `c` and `end_port` by reference, so every run that uses them has to
    // stay inside this loop body.
    stub(kFrameStart, 1, psx_test::kCallerSaved, [&](CPUState &m, const psx_test::StubCall &s) {
      calls.push_back("start " + std::to_string(s.gpr[4]));
      for (u32 p : c.declines)
        if (s.gpr[4] == record(p)) m.gpr[2] = 0;
    });
    // end_port as the real one sequences: the next port starts with step 0.
    auto end_port = [&](CPUState &m) {
      const u32 port = m.read_word(guest_pad_current_port) + 1;
      m.write_word(guest_pad_current_port, port);
      m.write_word(guest_pad_exchange_step, 0);
    };
    stub(kEndPort, 1, psx_test::kCallerSaved, [&](CPUState &m, const psx_test::StubCall &s) {
      calls.push_back("end " + std::to_string(s.gpr[4]));
      end_port(m);
    });
    // Two steps a port: the second ends it.
    stub(kRunner, 0, psx_test::kCallerSaved, [&](CPUState &m, const psx_test::StubCall &s) {
      calls.push_back("step " + std::to_string(s.gpr[4]));
      const u32 step = m.read_word(guest_pad_exchange_step) + 1;
      m.write_word(guest_pad_exchange_step, step);
      // The runner ends the port itself here, without the table slot, so "end" appears in the
      // trace only when a start was declined.
      if (step == 2) end_port(m);
    });
    in_all_modes([&](RunMode mode) {
      calls.clear();
      put_word(guest_pad_first_port, c.first);
      put_word(guest_pad_last_port, c.last);
      put_word(guest_pad_polling_enabled, 1);
      // A stale step the handler must clear before the first runner call. Otherwise the runner
      // stub would count on from 5, never meet 2, and the scan would not end.
      put_word(guest_pad_exchange_step, 4);
      put_word(guest_pad_power_used, 33);
      port_.clear_log();
      EXPECT_EQ(call(kHandler), 0u) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(calls, c.calls) << c.what;
      EXPECT_EQ(word(guest_pad_current_port), c.last + 1) << c.what;
      EXPECT_EQ(word(guest_pad_power_used), 0u) << c.what;
      // One baud write for the whole scan, not one for each port.
      EXPECT_EQ(port_.log(), std::vector<PadEvent>{baud(0x88)}) << c.what;
    });
  }
}

TEST_F(GamePadVblankTest, InstallEntersTheRecordEnablesTheBlankAndResetsBothPorts) {
  trace_kernel();
  in_all_modes([&](RunMode mode) {
    calls_.clear();
    // Bits 0, 2 and 7 are pending. Only bit 0 may be cleared, giving 0x84, and only bit 0 added to
    // the mask, 0x80 to 0x81.
    g_i_stat = 0x85u;
    g_i_mask = 0x80u;
    put_word(guest_pad_polling_enabled, 1);
    put_word(guest_pad_idle_frames, 150);
    put_word(guest_pad_idle_frames + 4, 12);
    for (u32 p = 0; p < 2; ++p) {
      // Phases 2 and 6: the real reset does nothing at phase 0, so both must be non-zero for the
      // configuration state to be cleared.
      cpu.write_byte(record(p) + PADREC_CAPABILITY_PHASE, (u8)(2 + 4 * p));
      cpu.write_byte(record(p) + PADREC_CONFIG_STATE, 0x21);
    }
    EXPECT_EQ(call(kInstall), 1u) << psx_test::run_mode_name(mode);
    const std::string rec = std::to_string(guest_pad_handler_record);
    // Polling was on before the call and is off through all five kernel calls, then on again at
    // the return. The record is taken out before it is added.
    EXPECT_EQ(calls_, (std::vector<std::string>{"enter off", "remove 2," + rec + " off", "add 2," + rec + " off",
                                                "acknowledge-mode 3,0 off", "leave off"}));
    EXPECT_EQ(g_i_stat, 0x84u) << "only the blank acknowledged";
    EXPECT_EQ(g_i_mask, 0x81u);
    for (u32 p = 0; p < 2; ++p) {
      EXPECT_EQ(byte(record(p) + PADREC_CAPABILITY_PHASE), 0u) << "port " << p;
      EXPECT_EQ(byte(record(p) + PADREC_CONFIG_STATE), 0u) << "port " << p;
    }
    EXPECT_EQ(word(guest_pad_idle_frames), 0u);
    EXPECT_EQ(word(guest_pad_idle_frames + 4), 0u);
    EXPECT_EQ(word(guest_pad_polling_enabled), 1u);
  });
}

TEST_F(GamePadVblankTest, RemoveTakesTheRecordOutAndLeavesTheRestAsItWas) {
  trace_kernel();
  in_all_modes([&](RunMode mode) {
    calls_.clear();
    g_i_stat = 0x1u;
    g_i_mask = 0x81u;
    put_word(guest_pad_polling_enabled, 1);
    put_word(guest_pad_idle_frames, 9);
    cpu.write_byte(record(0) + PADREC_CAPABILITY_PHASE, 6);
    EXPECT_EQ(call(kRemove), 0x77u) << "the leave's result " << psx_test::run_mode_name(mode);
    const std::string rec = std::to_string(guest_pad_handler_record);
    // Unlike the install, polling stays on throughout, and the acknowledge mode is set, with 1 in
    // place of 0, before the record goes.
    EXPECT_EQ(calls_, (std::vector<std::string>{"enter on", "acknowledge-mode 3,1 on", "remove 2," + rec + " on", "leave on"}));
    // The blank stays enabled and pending, and the counters and learnt state are kept: removing
    // the record undoes nothing else that the install did.
    EXPECT_EQ(g_i_mask, 0x81u);
    EXPECT_EQ(g_i_stat, 0x1u);
    EXPECT_EQ(word(guest_pad_idle_frames), 9u);
    EXPECT_EQ(byte(record(0) + PADREC_CAPABILITY_PHASE), 6u);
  });
}

} // namespace
