// The byte exchanges, the handshake and the step runner on the scripted
// port, with root counter 2 running on the guest's cycles, in every mode.
#include "tests/translated/game/pad_driver/pad_sio_fixture.h"

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"

namespace {

using namespace pad_test;
using psx_test::RunMode;

constexpr u32 kStartTimeout = 0x8012C25Cu, kFirstOrData = 0x8012A344u, kHeader = 0x8012A51Cu,
              kHandshake = 0x8012A754u, kWaitReceived = 0x8012A7E4u, kRunner = 0x8012A27Cu;
constexpr u32 kRec = guest_pad_port_records, kArea = guest_pad_receive_areas;

class GamePadExchangeTest : public GamePadDriverTest {
 protected:
  // What every run of a case starts from: the port deselected, counter 2
  // from 0, port 0 selected as the frame start leaves it.
  void fresh(u32 exchange_step = 1) {
    // The log is cleared after the select write, so it holds only what the tested calls do; the
    // handshake test compares the whole log.
    port_.reset();
    start_counter();
    put_half(0x1F80104Au, 0x1003u);
    port_.clear_log();
    // Tests that call an exchange directly set this word to the step being driven plus one: 1 for
    // the opening byte of step 0, 5 for the data step. The runner tests pass the step itself,
    // because the runner picks its table entry by this word.
    put_word(guest_pad_exchange_step, exchange_step);
  }
  // The header of a frame as steps 0-2 drive it: the address byte after a
  // select delay of `delay`, the command byte, the third byte; returns the
  // results of the two header exchanges.
  std::pair<u32, u32> header(u32 command, u32 delay = 145) {
    call(kStartTimeout, {delay});
    // The value -2 opens the frame with 0x01; the data exchanges pass 0 here. Each later exchange
    // first collects the reply to the byte before it and then sends its own, so the command's
    // exchange returns the reply to 0x01 and the one after it returns the ID.
    call(kFirstOrData, {kRec, (u32)-2});
    call(kStartTimeout, {60});
    call(kHandshake);
    put_word(guest_pad_exchange_step, 2);
    const u32 first = call(kHeader, {kRec, command});
    // A negative result is a failure code. The command has not gone out then, so there is no ID to
    // fetch.
    if ((s32)first < 0) return {first, 0};
    call(kStartTimeout, {60});
    call(kHandshake);
    put_word(guest_pad_exchange_step, 3);
    return {first, call(kHeader, {kRec, 0})};
  }
};

TEST_F(GamePadExchangeTest, TheFirstByteOpensTheFrameOnceTheSelectDelayHasRunOut) {
  port_.plug(0, pad_controller(0x41, {0xFF, 0xFF}));
  // The transmitter ready at once, or after three status reads.
  for (const u32 busy : {0u, 3u}) {
    SCOPED_TRACE(busy);
    in_all_modes([&](RunMode mode) {
      fresh();
      port_.transmitter_busy(busy);
      // The old index values show that the opening byte sets both afresh. Receive index 0xFF acts
      // as -1: the reply to 0x01 moves it to 0 without being kept, and the ID then lands at 0.
      put_word(kRec + PADREC_RECEIVE_INDEX, 0x0707u);
      call(kStartTimeout, {145});
      const u64 started = psx_get_cycle_count();
      EXPECT_EQ(call(kFirstOrData, {kRec, (u32)-2}), 0xFFu) << psx_test::run_mode_name(mode);
      EXPECT_GE(psx_get_cycle_count() - started, 145u * 8u) << "the select delay";
      EXPECT_EQ(port_.sent(), std::vector<u32>{0x01});
      EXPECT_EQ(byte(kRec + PADREC_RECEIVE_INDEX), 0xFFu);
      EXPECT_EQ(byte(kRec + PADREC_SEND_INDEX), 1u);
      EXPECT_EQ(byte(guest_pad_send_logs), 0x01u);
    });
  }
}

TEST_F(GamePadExchangeTest, AHeaderStoresTheIdAndMarkerButNotTheReplyToTheAddress) {
  struct Case {
    u8 id;
    u32 type;
    std::vector<u32> bauds;
  };
  // An adapter (type 8) switches to the fast clock right after its ID byte.
  const Case cases[] = {{0x41, 0, {136, 136}}, {0x73, 0, {136, 136}}, {0x80, 8, {136, 34}}};
  for (const Case &c : cases) {
    port_.plug(0, pad_controller(c.id, std::vector<u8>(32, 0x11)));
    in_all_modes([&](RunMode mode) {
      fresh();
      cpu.write_byte(kRec + PADREC_CONTROLLER_TYPE, (u8)c.type);
      // The area starts with a value no case uses as an ID, so the ID found there later was stored
      // by this frame.
      cpu.write_byte(kArea, 0x33);
      const auto [first, second] = header(0x42);
      EXPECT_EQ(first, 0xFFu) << psx_test::run_mode_name(mode);
      EXPECT_EQ(second, c.id);
      EXPECT_EQ(port_.sent(), (std::vector<u32>{0x01, 0x42, 0x00}));
      EXPECT_EQ(bytes(kArea, 1), std::vector<u32>{c.id}) << "the reply to 0x01 is dropped";
      EXPECT_EQ(byte(kRec + PADREC_RECEIVE_INDEX), 1u);
      EXPECT_EQ(byte(kRec + PADREC_SEND_INDEX), 3u);
      // The opening byte writes no baud value; each header exchange writes one. 34 is a quarter of
      // 136, so the adapter's second exchange runs at four times the rate.
      std::vector<u32> bauds;
      for (const PadEvent &e : port_.log())
        if (e.kind == PadEvent::baud) bauds.push_back(e.value);
      EXPECT_EQ(bauds, c.bauds) << std::hex << (u32)c.id;
    });
  }
}

// An adapter's area (byte 0 0x8_) takes the fast clock from receive index 9
// on, in the data bytes and in the header exchange alike.
TEST_F(GamePadExchangeTest, AnAdaptersBytesTakeTheFastClockFromReceiveIndexNineOn) {
  // With 32 data bytes no exchange here reaches the device's last byte, which would go
  // unacknowledged.
  port_.plug(0, pad_controller(0x80, std::vector<u8>(32, 0x11)));
  const auto bauds = [this] {
    std::vector<u32> b;
    for (const PadEvent &e : port_.log())
      if (e.kind == PadEvent::baud) b.push_back(e.value);
    return b;
  };
  in_all_modes([&](RunMode mode) {
    fresh();
    cpu.write_byte(kRec + PADREC_CONTROLLER_TYPE, 8);
    header(0x42);
    call(kStartTimeout, {60});
    call(kHandshake);
    put_word(guest_pad_exchange_step, 4);
    call(kHeader, {kRec, 0});
    // The third header exchange has stored the marker and left the receive index at 2. Clearing
    // the log now leaves just the nine data exchanges of the loop to compare.
    port_.clear_log();
    for (u32 index = 2; index <= 10; ++index) {
      ASSERT_EQ(byte(kRec + PADREC_RECEIVE_INDEX), index) << psx_test::run_mode_name(mode);
      call(kStartTimeout, {60});
      call(kHandshake);
      put_word(guest_pad_exchange_step, 5);
      call(kFirstOrData, {kRec, 0});
    }
    std::vector<u32> want(7, 136);
    want.insert(want.end(), {34, 34});
    EXPECT_EQ(bauds(), want) << "indices 2-8, then 9 and 10 " << psx_test::run_mode_name(mode);
    // The index is set by hand to put the header exchange on both sides of the switch.
    for (const u32 index : {8u, 9u}) {
      cpu.write_byte(kRec + PADREC_RECEIVE_INDEX, (u8)index);
      port_.clear_log();
      call(kStartTimeout, {60});
      call(kHandshake);
      call(kHeader, {kRec, 0});
      EXPECT_EQ(bauds(), std::vector<u32>{index < 9 ? 136u : 34u}) << "the header exchange at index " << index;
    }
  });
}

TEST_F(GamePadExchangeTest, TheCommandByteWaitsSixtyUnitsUnlessTheControllerIsAnAdapter) {
  // The device is a 0x41 controller both times. The pause follows the type in the record, since
  // the ID has not arrived yet when the command is sent.
  for (const u32 type : {0u, 8u}) {
    port_.plug(0, pad_controller(0x41, {0, 0}));
    in_all_modes([&](RunMode) {
      fresh();
      cpu.write_byte(kRec + PADREC_CONTROLLER_TYPE, (u8)type);
      call(kStartTimeout, {145});
      call(kFirstOrData, {kRec, (u32)-2});
      call(kStartTimeout, {60});
      call(kHandshake);
      put_word(guest_pad_exchange_step, 2);
      // Timing starts after the handshake, so the 60 units, 480 cycles, can come only from inside
      // the header exchange.
      const u64 before = psx_get_cycle_count();
      call(kHeader, {kRec, 0x42});
      const u64 took = psx_get_cycle_count() - before;
      if (type == 8) {
        EXPECT_LT(took, 60u * 8u) << "no pause for an adapter";
      } else {
        EXPECT_GE(took, 60u * 8u) << "the pause before the command byte";
      }
    });
  }
}

// A missing acknowledge is noticed by the exchange after the byte concerned: 0x01 goes out
// normally, and the command's exchange then returns -2 instead of sending.
TEST_F(GamePadExchangeTest, MissingAcknowledgesEndTheExchangeWithTheirCodes) {
  // Nothing on the port: the address byte goes out, no acknowledge comes.
  port_.plug(0, nullptr);
  in_all_modes([&](RunMode mode) {
    fresh();
    EXPECT_EQ((s32)header(0x42).first, -2) << psx_test::run_mode_name(mode);
    EXPECT_EQ(port_.sent(), std::vector<u32>{0x01}) << "the command is never sent";
    EXPECT_EQ(byte(kArea), 0u) << "area byte 0 as step 0 left it";
  });
  // A data byte whose predecessor is never acknowledged.
  port_.plug(0, pad_controller(0x41, {0x12, 0x34}, 0x5A));
  in_all_modes([&](RunMode mode) {
    fresh();
    header(0x42);
    call(kStartTimeout, {60});
    call(kHandshake);
    put_word(guest_pad_exchange_step, 4);
    EXPECT_EQ(call(kHeader, {kRec, 0}), 0x5Au);
    call(kStartTimeout, {60});
    call(kHandshake);
    put_word(guest_pad_exchange_step, 5);
    EXPECT_EQ(call(kFirstOrData, {kRec, 0}), 0x12u) << psx_test::run_mode_name(mode);
    call(kStartTimeout, {60});
    call(kHandshake);
    // 0x34 is the last byte: no acknowledge follows it.
    EXPECT_EQ((s32)call(kFirstOrData, {kRec, 0}), -20);
    // The data exchange reports the missing acknowledge with -20 where the header exchange uses
    // -2. The receive index stays at 3, the place 0x34 would have taken.
    EXPECT_EQ(bytes(kArea, 4), (std::vector<u32>{0x41, 0x5A, 0x12, 0x00})) << "a failed byte stores nothing";
    EXPECT_EQ(byte(kRec + PADREC_RECEIVE_INDEX), 3u);
  });
}

// The acknowledge wait's own copy of the time-out check: 400 units of 8
// system clocks on either counter clock, also across a restart at a target.
TEST_F(GamePadExchangeTest, TheMissingAcknowledgeTimesOutAfterFourHundredUnitsOnAnyClock) {
  struct Case {
    const char *what;
    u16 mode, target, count;
  };
  // The limit is 400 * 8 = 3200 system clocks. The first case counts up from 0 without a restart.
  // The second needs 400 ticks and restarts after 0x1000 - 0x0F80 = 128 of them; the third
  // restarts after 256 of its 3200. A plain difference of two counts would be wrong across either
  // restart.
  const Case cases[] = {
      {"the system clock", 0x0000, 0, 0},
      {"divided by 8, restarting at a target", 0x0208, 0x1000, 0x0F80},
      {"the system clock, restarting at a target", 0x0008, 0x1000, 0x0F00},
  };
  port_.plug(0, nullptr);
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      fresh();
      call(kStartTimeout, {145});
      call(kFirstOrData, {kRec, (u32)-2});
      call(kStartTimeout, {60});
      call(kHandshake);
      put_word(guest_pad_exchange_step, 2);
      // The counter is switched only now, so the earlier delays run on the fixture's setting. The
      // count is written last because a write to the mode register sets it to 0.
      put_half(0x1F801124u, c.mode);
      put_half(0x1F801128u, c.target);
      put_half(0x1F801120u, c.count);
      const u64 before = psx_get_cycle_count();
      EXPECT_EQ((s32)call(kHeader, {kRec, 0x42}), -2) << c.what << " " << psx_test::run_mode_name(mode);
      const u64 took = psx_get_cycle_count() - before;
      EXPECT_GE(took, 400u * 8u) << c.what;
      EXPECT_LT(took, 2u * 400u * 8u) << c.what;
    });
  }
}

TEST_F(GamePadExchangeTest, TheHandshakeWaitsForTheLineAndAcknowledgesTheRequest) {
  struct Case {
    u32 low_reads, v0;
  };
  // Three low status reads are over well within the 60 units; a million outlast them, and the
  // handshake gives up with 0.
  const Case cases[] = {{0, 1}, {3, 1}, {1000000, 0}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      fresh();
      // Bit 7 is the serial port's interrupt and bit 0 the vertical blank's. Bit 0 has to survive,
      // and bit 7 is cleared even when the handshake times out.
      g_i_stat |= 0x81u;
      port_.hold_line(c.low_reads);
      call(kStartTimeout, {60});
      const u64 before = psx_get_cycle_count();
      EXPECT_EQ(call(kHandshake), c.v0) << c.low_reads << " " << psx_test::run_mode_name(mode);
      if (!c.v0) {
        EXPECT_GE(psx_get_cycle_count() - before, 60u * 8u);
      }
      EXPECT_EQ(g_i_stat & 0x81u, 0x01u) << "only bit 7 is cleared";
      // 0x1013 is the select value 0x1003 with the acknowledge bit, bit 4, added. It is written
      // only when the line has come free, so a time-out leaves the log empty.
      const std::vector<PadEvent> acked = {control(0x1013u)};
      EXPECT_EQ(port_.log(), c.v0 ? acked : std::vector<PadEvent>{});
      g_i_stat = 0;
    });
  }
}

TEST_F(GamePadExchangeTest, TheHeaderStepsCheckTheIdAndTheMarker) {
  constexpr u32 kPrepare = 0x80150200u, kStep0 = 0x8012B16Cu, kStep1 = 0x8012B1B4u, kStep2 = 0x8012B28Cu,
                kStep3 = 0x8012B34Cu;
  struct Case {
    u8 id, marker;
    s32 step2;
    // Twice the low nibble of the ID, with 0 standing for 16: 0x73 gives 6 and 0x80 gives 32. A
    // high nibble of 0, as in 0x0F, is refused with -9 and leaves the count at 0.
    u32 bytes_left;
    // The marker itself when it is accepted, as 0x5A and 0x00 both are; 0xFF turns into -9.
    s32 step3;
    bool marker_acknowledged = true;
  };
  // A marker left unacknowledged: step 3 hands on the exchange's -2 and
  // sends nothing more.
  const Case cases[] = {{0x41, 0x5A, 0, 2, 0x5A},  {0x73, 0x00, 0, 6, 0},  {0x80, 0x5A, 0, 32, 0x5A},
                        {0xF3, 0x5A, 0, 6, 0x5A},  {0x0F, 0x5A, -9, 0, 0}, {0x41, 0xFF, 0, 2, -9},
                        {0x41, 0x5A, 0, 2, -2, false}};
  stub(kPrepare, 0);
  for (const Case &c : cases) {
    // Without data bytes the marker is the last byte of the device, and a last byte gets no
    // acknowledge.
    port_.plug(0, pad_controller(c.id, c.marker_acknowledged ? std::vector<u8>(32, 0x11) : std::vector<u8>{}, c.marker));
    in_all_modes([&](RunMode mode) {
      fresh();
      put_word(PAD_SLOT_PREPARE_EXCHANGE, kPrepare);
      put_word(PAD_SLOT_NEXT_SEND_BYTE, 0x8012BA28u);
      // The stub never returns 7, so the 0 read after step 0 has to be the stored prepare result.
      put_word(guest_pad_sub_prepare, 7);
      put_word(guest_pad_bytes_left, 0);
      cpu.write_byte(kArea, 0x99);
      call(kStartTimeout, {145});
      call(kStep0, {kRec});
      EXPECT_EQ(word(guest_pad_sub_prepare), 0u) << "the prepare result";
      EXPECT_EQ(stub_calls(kPrepare).back().gpr[4], kRec);
      call(kStartTimeout, {60});
      call(kHandshake);
      put_word(guest_pad_exchange_step, 2);
      EXPECT_EQ(call(kStep1, {kRec}), 0xFFu) << "the reply to the address byte";
      call(kStartTimeout, {60});
      call(kHandshake);
      put_word(guest_pad_exchange_step, 3);
      EXPECT_EQ((s32)call(kStep2, {kRec}), c.step2) << std::hex << (u32)c.id << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_pad_bytes_left), c.bytes_left);
      EXPECT_EQ(byte(kArea), c.id) << "area byte 0 holds the ID";
      if (c.step2 < 0) return;
      call(kStartTimeout, {60});
      call(kHandshake);
      put_word(guest_pad_exchange_step, 4);
      EXPECT_EQ((s32)call(kStep3, {kRec}), c.step3) << std::hex << (u32)c.marker;
      if (!c.marker_acknowledged) {
        EXPECT_EQ(port_.sent(), (std::vector<u32>{0x01, 0x42, 0x00}));
        return;
      }
      EXPECT_EQ(port_.sent(), (std::vector<u32>{0x01, 0x42, 0x00, 0x00}));
      EXPECT_EQ(bytes(kArea, 2), (std::vector<u32>{c.id, c.marker}));
      EXPECT_EQ(byte(kRec + PADREC_RECEIVE_INDEX), 2u);
      EXPECT_EQ(byte(kRec + PADREC_SEND_INDEX), 4u);
    });
  }
}

TEST_F(GamePadExchangeTest, TheCommandAndThirdBytesFollowTheQueueTheHooksAndTheMultiPortByte) {
  constexpr u32 kPrepare = 0x80150200u, kHookFirst = 0x80150300u, kHookSecond = 0x80150400u,
                kSubs = 0x80160000u;
  struct Case {
    u32 current, first, hooks, sub_prepare, queued, multitap;
    u32 hook_calls;
    std::vector<u32> prepared, sent;
  };
  // The hooks run when they are enabled and the current port is the first one. A queued 0x45
  // replaces 0x42, and in that row the third byte stays 0x00 despite 0x77. With 0x42, the mode
  // 0x177 goes out as its low byte 0x77. A nonzero prepare result gets the four sub-records, 240
  // bytes apart, prepared as well.
  const Case cases[] = {
      {0, 0, 1, 0, 0, 0, 1, {}, {0x01, 0x42, 0x00}},
      {1, 0, 1, 0, 0x45, 0x77, 0, {}, {0x01, 0x45, 0x00}},
      {1, 1, 0, 0, 0, 0x177, 0, {}, {0x01, 0x42, 0x77}},
      {0, 0, 0, 1, 0, 0, 0, {kSubs, kSubs + 240, kSubs + 480, kSubs + 720}, {0x01, 0x42, 0x00}},
  };
  stub(kHookFirst, 0);
  stub(kHookSecond, 0);
  for (const Case &c : cases) {
    port_.plug(0, pad_controller(0x41, {0, 0}));
    // Stubbed anew for each case, because its return value decides whether the sub-records are
    // prepared too.
    stub(kPrepare, c.sub_prepare);
    in_all_modes([&](RunMode mode) {
      fresh();
      put_word(PAD_SLOT_PREPARE_EXCHANGE, kPrepare);
      put_word(PAD_SLOT_SCAN_HOOK_FIRST, kHookFirst);
      put_word(PAD_SLOT_SCAN_HOOK_SECOND, kHookSecond);
      put_word(guest_pad_current_port, c.current);
      put_word(guest_pad_first_port, c.first);
      put_word(guest_pad_scan_hooks_enabled, c.hooks);
      put_word(guest_pad_multitap_mode, c.multitap);
      put_word(kRec + PADREC_SUB_RECORDS, kSubs);
      cpu.write_byte(kRec + PADREC_QUEUED_COMMAND, (u8)c.queued);
      call(kStartTimeout, {145});
      call(0x8012B16Cu, {kRec});
      call(kStartTimeout, {60});
      call(kHandshake);
      put_word(guest_pad_exchange_step, 2);
      call(0x8012B1B4u, {kRec});
      call(kStartTimeout, {60});
      call(kHandshake);
      put_word(guest_pad_exchange_step, 3);
      EXPECT_EQ(call(0x8012B28Cu, {kRec}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(port_.sent(), c.sent) << std::hex << c.queued;
      EXPECT_EQ(stub_calls(kHookFirst).size(), c.hook_calls);
      EXPECT_EQ(stub_calls(kHookSecond).size(), c.hook_calls);
      if (c.hook_calls) {
        EXPECT_EQ(stub_calls(kHookFirst)[0].gpr[4], kRec) << "the first hook gets the record";
      }
      std::vector<u32> prepared;
      for (const auto &p : stub_calls(kPrepare)) prepared.push_back(p.gpr[4]);
      prepared.erase(prepared.begin()); // the port record's own, at step 0
      EXPECT_EQ(prepared, c.prepared);
    });
  }
}

// Steps as stubs at addresses of their own: each returns its script's
// result and may end the port as end_port does.
class GamePadRunnerTest : public GamePadExchangeTest {
 protected:
  static constexpr u32 kSteps = 0x80150000u, kEndPort = 0x80150100u;
  void SetUp() override {
    GamePadExchangeTest::SetUp();
    // This has to follow the base setup. The entries lie 16 bytes apart, so each step has a stub
    // and a call list of its own.
    for (u32 i = 0; i < PAD_EXCHANGE_STEPS; ++i) put_word(guest_pad_step_table + 4 * i, kSteps + 16 * i);
    put_word(PAD_SLOT_END_PORT, kEndPort);
    // A step word of 0 marks the port as ended; the failure cases below expect to find it.
    stub(kEndPort, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
      m.write_word(guest_pad_exchange_step, 0);
    });
  }
  void step_result(u32 step, s32 v0, bool ends_port = false) {
    // The flag is captured by value because the stub runs after step_result has returned.
    stub(kSteps + 16 * step, (u32)v0, psx_test::kCallerSaved, [ends_port](CPUState &m, const psx_test::StubCall &) {
      if (ends_port) m.write_word(guest_pad_exchange_step, 0);
    });
  }
};

TEST_F(GamePadRunnerTest, EachCallRunsOneStepThroughTheTableAndEndsThePortOnFailure) {
  struct Case {
    const char *what;
    u32 step;
    s32 result;
    bool ends_port;
    u32 line_low;
    u32 step_after;
    std::vector<s32> end_port;
  };
  // The step itself runs in every row. With the line low, step 0 succeeds but the handshake after
  // it times out, which ends the port with -3. A good step 1 moves the word to 2, while step 4
  // leaves it at 4 so that the data step can repeat. If the step has already ended the port, the
  // word stays 0 and end_port is not called again.
  const Case cases[] = {
      {"a good step", 1, 0x5A, false, 0, 2, {}},
      {"a reply that is no frame", 2, -9, false, 0, 0, {-9}},
      {"the line held low", 0, 1, false, 1000000, 0, {-3}},
      {"the last step stays", 4, 0, false, 0, 4, {}},
      {"a step that ended the port", 4, 0, true, 0, 0, {}},
  };
  for (const Case &c : cases) {
    step_result(c.step, c.result, c.ends_port);
    in_all_modes([&](RunMode mode) {
      fresh(c.step);
      port_.hold_line(c.line_low);
      call(kRunner, {kRec});
      const auto &calls = stub_calls(kSteps + 16 * c.step);
      ASSERT_EQ(calls.size(), 1u) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(calls[0].gpr[4], kRec) << "the record goes to the step";
      EXPECT_EQ(word(guest_pad_exchange_step), c.step_after) << c.what;
      std::vector<s32> ends;
      // Register 4 carries the first argument, here the code the port ended with; the list stays
      // empty while the port goes on.
      for (const auto &e : stub_calls(kEndPort)) ends.push_back((s32)e.gpr[4]);
      EXPECT_EQ(ends, c.end_port) << c.what;
    });
  }
}

} // namespace
