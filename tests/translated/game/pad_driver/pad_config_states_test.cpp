// The configuration sequence of a port record: the command each exchange
// carries, the reply handed to the game, failed exchanges and the request
// gate, in every run mode. The receive area is filled by hand; the port
// reset and the sequence handlers are stubs.
#include "translated/game/pad_driver/guest_game_pad_driver.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// Runs four guest routines on one port record and compares the record, the game's input buffer and
// the stub call counts with tables of expected values. The fixture loads the routines under test
// and wires the first record to its two buffers. Each test then describes a starting record as a
// Port, writes it out with put and calls one routine by its address. put runs again inside every
// run mode's pass, because the routines change the record and each mode has to start from the same
// bytes.
constexpr u32 kPrepare = 0x8012BE00u, kReply = 0x8012BF00u, kFailed = 0x8012C150u, kGate = 0x8012C22Cu;
constexpr u32 kQueue43 = 0x8012B0B8u, kDefaultPrepare = 0x8012A828u, kDefaultResponse = 0x8012A8ACu;
// Addresses for the stubs: the reset is reached through a pointer slot, the two handlers through
// pointers in the record.
constexpr u32 kReset = 0x80170000u, kPrepareHandler = 0x80170100u, kResponseHandler = 0x80170200u;
constexpr u32 kRec = guest_pad_port_records, kArea = guest_pad_receive_areas, kInput = 0x80100000u;

// The starting contents of a port record; a case names only the fields that differ from an idle,
// unknown port.
struct Port {
  u32 state = 0, phase = 0, mode_id = 0, type = 0, queued = 0, previous = 0, retry = 0;
  // The bytes as received, ID first. The high nibble of the ID becomes the recorded controller
  // type, so 0x41 gives type 4 and 0x73 gives type 7.
  std::vector<u32> reply = {0x41, 0x5A, 0x12, 0x34};
  // False stores null in both handler pointers, which makes the routines fall back to the default
  // handlers.
  bool handlers = false;
  u32 hold = 0; // exchange_hold
};

class GamePadConfigStatesTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // The queue routine is loaded as real code, not stubbed, so the 0x43 command and its parameter
    // in the prepare test come from the routine itself.
    load_listing(PSX_LISTING("pad_queue.s"), kQueue43);
    load_listing(PSX_LISTING("pad_config_states.s"), kPrepare);
    put_word(PAD_SLOT_RESET_PORT_STATE, kReset);
    // Forgets what is known of a port, as the driver's reset does.
    stub(kReset, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &call) {
      // Register 4 is a0, the first argument: the record to reset.
      const u32 rec = call.gpr[4];
      // A port whose phase is already 0 is left alone, state included. The case of a zero second
      // byte on an unknown port relies on this: the reset is called once, yet the state stays 255.
      if ((c.read_byte(rec + PADREC_CAPABILITY_PHASE) & 0xFFu) == 0) return;
      c.write_byte(rec + PADREC_CAPABILITY_PHASE, 0);
      c.write_byte(rec + PADREC_CONFIG_STATE, 0);
      c.write_half(rec + PADREC_CURRENT_MODE_ID, 0);
    });
    // The two prepare stubs return values other than 0, so a handler's result leaking out of the
    // prepare routine would fail the check for 0.
    stub(kPrepareHandler, 0x77);
    stub(kDefaultPrepare, 0x66);
    put_word(kRec + PADREC_RECEIVE_AREA, kArea);
    put_word(kRec + PADREC_INPUT_BUFFER, kInput);
  }
  void put(const Port &p) {
    // Marks the input buffer with 0xA0 to 0xA7, so a byte the routine did not write can be told
    // from one it did.
    for (u32 i = 0; i < 8; ++i) cpu.write_byte(kInput + i, (u8)(0xA0u + i));
    cpu.write_byte(kRec + PADREC_CONFIG_STATE, (u8)p.state);
    cpu.write_byte(kRec + PADREC_CAPABILITY_PHASE, (u8)p.phase);
    put_half(kRec + PADREC_CURRENT_MODE_ID, (u16)p.mode_id);
    cpu.write_byte(kRec + PADREC_CONTROLLER_TYPE, (u8)p.type);
    cpu.write_byte(kRec + PADREC_QUEUED_COMMAND, (u8)p.queued);
    cpu.write_byte(kRec + PADREC_PREVIOUS_COMMAND, (u8)p.previous);
    cpu.write_byte(kRec + PADREC_RETRY_COUNT, (u8)p.retry);
    put_word(kRec + PADREC_PREPARE_HANDLER, p.handlers ? kPrepareHandler : 0u);
    put_word(kRec + PADREC_RESPONSE_HANDLER, p.handlers ? kResponseHandler : 0u);
    cpu.write_byte(kRec + PADREC_EXCHANGE_HOLD, (u8)p.hold);
    for (u32 i = 0; i < p.reply.size(); ++i) cpu.write_byte(kArea + i, (u8)p.reply[i]);
    // The receive index is the number of bytes that arrived. With a two-byte reply, input bytes 2
    // and 3 must keep their marks 0xA2 and 0xA3.
    cpu.write_byte(kRec + PADREC_RECEIVE_INDEX, (u8)p.reply.size());
  }
  // Masked to the low byte so that values such as 0xFF compare as unsigned numbers.
  u32 byte(u32 a) { return cpu.read_byte(a) & 0xFFu; }
  std::vector<u32> input(u32 n) {
    std::vector<u32> out;
    for (u32 i = 0; i < n; ++i) out.push_back(byte(kInput + i));
    return out;
  }
  u32 state() { return byte(kRec + PADREC_CONFIG_STATE); }
  u32 phase() { return byte(kRec + PADREC_CAPABILITY_PHASE); }
  u32 type() { return byte(kRec + PADREC_CONTROLLER_TYPE); }
  const std::vector<u32> untouched_ = {0xA0, 0xA1, 0xA2, 0xA3};
};

// Hands one received reply to the reply routine per case. Outside configuration mode the ID and
// data reach the input buffer and the type is updated; an ID of 0xF3 leaves both as they were. The
// state then moves on by its own rule, or by the response handler's result during the steps.
TEST_F(GamePadConfigStatesTest, AReplyReachesTheInputBufferAndMovesTheSequenceOn) {
  struct Case {
    const char *what;
    Port port;
    // What the response handler returns. It is added to the state, which is one byte wide: 2 + 3
    // gives 5, and 200 + 60 = 260 wraps to 4.
    u32 handler_result;
    u32 state, phase, type;
    std::vector<u32> input;
    size_t resets;
  };
  // The game's layout of the default reply: a zero status byte, the ID, then the data. The second
  // received byte, 0x5A, is not copied.
  const std::vector<u32> pad = {0x00, 0x41, 0x12, 0x34};
  // Where a known port is reset and redetected, the reset leaves state and phase 0 and the same
  // call goes on from there, so the expected end is 1 and 1, not 0 and 0. A changed type does this
  // only with no retry pending and no previous command; the two cases after it break one condition
  // each.
  const Case cases[] = {
      {"state 0 without a command starts the detection", {.state = 0}, 0, 1, 1, 4, pad, 0},
      {"state 1 with no command carried waits", {.state = 1, .phase = 1}, 0, 1, 1, 4, pad, 0},
      {"state 1 with its command enters the steps", {.state = 1, .phase = 1, .queued = 0x43}, 0, 2, 1, 4, pad, 0},
      {"state 254 with its command finishes", {.state = 254, .phase = 3, .queued = 0x43}, 0, 255, 3, 4, pad, 0},
      {"state 255 stays", {.state = 255, .phase = 6, .mode_id = 0x0301, .type = 4, .queued = 0x42}, 0, 255, 6, 4,
       pad, 0},
      {"the handler's result wraps the state", {.state = 200, .phase = 3, .type = 7, .queued = 0x4C, .reply = {0xF3, 0x5A}, .handlers = true},
       60, 4, 3, 7, {0xA0, 0xA1, 0xA2, 0xA3}, 0},
      {"configuration mode keeps buffer and type",
       {.state = 2, .phase = 1, .type = 7, .queued = 0x45, .reply = {0xF3, 0x5A, 0x01, 0x02}, .handlers = true},
       3, 5, 1, 7, {0xA0, 0xA1, 0xA2, 0xA3}, 0},
      {"leaving configuration mode mid-sequence resets and redetects",
       {.state = 3, .phase = 3, .type = 15, .queued = 0x4C, .reply = {0x73, 0x5A, 0x7F, 0x80}, .handlers = true}, 1,
       1, 1, 7, {0x00, 0x73, 0x7F, 0x80}, 1},
      {"a new type on a configured quiet port resets and redetects",
       {.state = 255, .phase = 6, .mode_id = 0x0301, .type = 7}, 0, 1, 1, 4, pad, 1},
      {"a new type with a retry pending is kept",
       {.state = 255, .phase = 6, .mode_id = 0x0301, .type = 7, .retry = 2}, 0, 255, 6, 4, pad, 0},
      {"a new type after a command is kept",
       {.state = 255, .phase = 6, .mode_id = 0x0301, .type = 7, .previous = 0x43}, 0, 255, 6, 4, pad, 0},
      {"a zero second byte resets a known port",
       {.state = 255, .phase = 6, .mode_id = 0x0301, .type = 4, .reply = {0x41, 0x00, 0xFF, 0xFF}}, 0, 1, 1, 4,
       {0x00, 0x41, 0xFF, 0xFF}, 1},
      {"a zero second byte on an unknown port leaves state 255",
       {.state = 255, .phase = 0, .type = 4, .reply = {0x41, 0x00, 0xFF, 0xFF}}, 0, 255, 0, 4,
       {0x00, 0x41, 0xFF, 0xFF}, 1},
      {"a zero second byte while entering configuration without handlers waits",
       {.state = 1, .phase = 1, .type = 4, .reply = {0x41, 0x00, 0xFF, 0xFF}}, 0, 1, 1, 4, {0x00, 0x41, 0xFF, 0xFF},
       0},
      {"a zero second byte while entering configuration with handlers resets",
       {.state = 1, .phase = 1, .type = 4, .reply = {0x41, 0x00, 0xFF, 0xFF}, .handlers = true}, 0, 1, 1, 4,
       {0x00, 0x41, 0xFF, 0xFF}, 1},
      {"a zero second byte with the exchange held only checks for a change",
       {.state = 255, .phase = 6, .mode_id = 0x0301, .type = 4, .reply = {0x41, 0x00, 0xFF, 0xFF}, .hold = 1}, 0,
       255, 6, 4, {0x00, 0x41, 0xFF, 0xFF}, 0},
      {"a short reply copies no data bytes", {.state = 255, .phase = 6, .reply = {0x23, 0x5A}}, 0, 255, 6, 2,
       {0x00, 0x23, 0xA2, 0xA3}, 0},
  };
  for (const Case &c : cases) {
    // The handler is stubbed again for every case, since its result is part of the case.
    stub(kResponseHandler, c.handler_result);
    in_all_modes([&](RunMode mode) {
      put(c.port);
      call(kReply, {kRec});
      const std::string where = std::string(c.what) + " / " + psx_test::run_mode_name(mode);
      EXPECT_EQ(state(), c.state) << where;
      EXPECT_EQ(phase(), c.phase) << where;
      EXPECT_EQ(type(), c.type) << where;
      EXPECT_EQ(input(4), c.input) << where;
      // Any reply handled here clears the retry count, including the case that starts with 2.
      EXPECT_EQ(byte(kRec + PADREC_RETRY_COUNT), 0u) << where;
      EXPECT_EQ(stub_calls(kReset).size(), c.resets) << where;
    });
  }
}

// With both handler pointers null, the default response handler must be called once and its result
// added to the state like an installed one's: 2 + 2 = 4.
TEST_F(GamePadConfigStatesTest, TheDefaultResponseHandlerRunsWhenNoneIsInstalled) {
  stub(kDefaultResponse, 2);
  in_all_modes([&](RunMode mode) {
    put({.state = 2, .phase = 1, .type = 7, .queued = 0x45, .reply = {0xF3, 0x5A}});
    call(kReply, {kRec});
    EXPECT_EQ(state(), 4u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stub_calls(kDefaultResponse).size(), 1u);
  });
}

// Calls the prepare routine before an exchange. The state picks the command, but the ID left in
// the receive area is looked at too: 0xF3 means the pad is still in configuration mode, which can
// call for leaving it or for a reset instead.
TEST_F(GamePadConfigStatesTest, PrepareQueuesWhatTheStateCallsFor) {
  struct Case {
    const char *what;
    Port port;
    u32 queued, parameter;
    size_t handler, default_handler, resets;
  };
  // Entering and leaving configuration mode both queue 0x43 and differ only in the parameter, 1 or
  // 0. The handler stubs queue nothing, so the step cases expect command 0 and an unchanged
  // parameter.
  const Case cases[] = {
      {"state 0 queues nothing", {.state = 0}, 0, 0xEE, 0, 0, 0},
      {"state 1 enters configuration mode", {.state = 1, .phase = 1}, 0x43, 1, 0, 0, 0},
      {"state 254 leaves it", {.state = 254, .phase = 3}, 0x43, 0, 0, 0, 0},
      {"state 255 queues nothing", {.state = 255, .phase = 6}, 0, 0xEE, 0, 0, 0},
      {"a step runs the installed handler", {.state = 5, .phase = 6, .handlers = true}, 0, 0xEE, 1, 0, 0},
      {"a step runs the default handler", {.state = 2, .phase = 1}, 0, 0xEE, 0, 1, 0},
      {"configuration mode with no type recorded is left",
       {.state = 2, .phase = 1, .type = 0, .reply = {0xF3, 0x5A}, .handlers = true}, 0x43, 0, 0, 0, 0},
      {"configuration mode after the detection gave up resets first",
       {.state = 255, .phase = 2, .type = 7, .reply = {0xF3, 0x5A}}, 0, 0xEE, 0, 0, 1},
      {"configuration mode with a type goes on with the steps",
       {.state = 3, .phase = 1, .type = 7, .reply = {0xF3, 0x5A}, .handlers = true}, 0, 0xEE, 1, 0, 0},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      put(c.port);
      // 0xEE marks the parameter as unwritten; it must survive wherever nothing is queued.
      cpu.write_byte(kRec + PADREC_COMMAND_PARAMETER, 0xEE);
      const std::string where = std::string(c.what) + " / " + psx_test::run_mode_name(mode);
      EXPECT_EQ(call(kPrepare, {kRec}), 0u) << where;
      EXPECT_EQ(byte(kRec + PADREC_QUEUED_COMMAND), c.queued) << where;
      EXPECT_EQ(byte(kRec + PADREC_COMMAND_PARAMETER), c.parameter) << where;
      EXPECT_EQ(stub_calls(kPrepareHandler).size(), c.handler) << where;
      EXPECT_EQ(stub_calls(kDefaultPrepare).size(), c.default_handler) << where;
      EXPECT_EQ(stub_calls(kReset).size(), c.resets) << where;
    });
  }
}

// Calls the failure routine repeatedly on one record and checks it after every call. State 1
// allows two retries and state 255 four before acting; the call that acts does not raise the
// count, so it stays at 2 or 4. Reporting no controller sets the type to 0 and the first input
// bytes to 0xFF and 0x00.
TEST_F(GamePadConfigStatesTest, FailedExchangesRetryThenGiveUpOrReportNoController) {
  struct Case {
    const char *what;
    Port port;
    // Must equal the number of entries in after, which is indexed by the failure.
    u32 failures;
    // After each failure: retry_count, state, phase, type and input bytes 0-1.
    std::vector<std::array<u32, 6>> after;
    size_t resets;
  };
  // The reset is called only if the phase is not 0: the fifth failure in state 255 has phase 6 and
  // resets, while the step with phase 0 reports without one and keeps state 3.
  const Case cases[] = {
      {"state 1 gives the detection up on the third",
       {.state = 1, .phase = 1, .type = 4},
       3,
       {{{1, 1, 1, 4, 0xA0, 0xA1}}, {{2, 1, 1, 4, 0xA0, 0xA1}}, {{2, 255, 2, 4, 0xA0, 0xA1}}},
       0},
      {"state 255 reports no controller on the fifth",
       {.state = 255, .phase = 6, .mode_id = 0x0301, .type = 4, .reply = {0x00, 0x00}},
       5,
       {{{1, 255, 6, 4, 0xA0, 0xA1}},
        {{2, 255, 6, 4, 0xA0, 0xA1}},
        {{3, 255, 6, 4, 0xA0, 0xA1}},
        {{4, 255, 6, 4, 0xA0, 0xA1}},
        {{4, 0, 0, 0, 0xFF, 0x00}}},
       1},
      {"state 0 reports at once", {.state = 0, .type = 4, .reply = {0x00}}, 1, {{{0, 0, 0, 0, 0xFF, 0x00}}}, 0},
      {"state 0 in configuration mode only counts",
       {.state = 0, .type = 4, .reply = {0xF3}},
       1,
       {{{0, 0, 0, 4, 0xA0, 0xA1}}},
       0},
      {"a sequence step with phase 0 reports without a reset",
       {.state = 3, .phase = 0, .type = 4, .retry = 4, .reply = {0x41}},
       1,
       {{{4, 3, 0, 0, 0xFF, 0x00}}},
       0},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      put(c.port);
      // Starts two below the wrap, so three failures end at 1 and five at 3.
      put_word(kRec + PADREC_FAILURE_COUNT, 0xFFFFFFFEu);
      const std::string where = std::string(c.what) + " / " + psx_test::run_mode_name(mode);
      // The record is not written again between failures; each call continues from what the last
      // one left.
      for (u32 i = 0; i < c.failures; ++i) {
        call(kFailed, {kRec});
        const std::array<u32, 6> got = {byte(kRec + PADREC_RETRY_COUNT), state(), phase(), type(), byte(kInput),
                                        byte(kInput + 1)};
        EXPECT_EQ(got, c.after[i]) << where << " failure " << i + 1;
      }
      // The count wraps at 32 bits.
      EXPECT_EQ(word(kRec + PADREC_FAILURE_COUNT), 0xFFFFFFFEu + c.failures) << where;
      EXPECT_EQ(stub_calls(kReset).size(), c.resets) << where;
    });
  }
}

// A result of 0 means the gate is open, which takes both state 255 and a mode ID other than 0.
TEST_F(GamePadConfigStatesTest, TheGateOpensOnlyOnAFinishedPortWithAKnownMode) {
  struct Case {
    u32 mode_id, state, result;
  };
  // 0x7300 and 0x0001 each have one zero byte and still open the gate, so the mode ID has to be
  // tested as a whole halfword. 0x7300 with state 254 shows that the last step before the end is
  // still closed.
  const Case cases[] = {{0, 255, 1}, {0, 0, 1}, {0x7300, 254, 1}, {0x7300, 255, 0}, {0x0001, 255, 0}, {0x0301, 1, 1}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      put({.state = c.state, .mode_id = c.mode_id});
      EXPECT_EQ(call(kGate, {kRec}), c.result) << std::hex << c.mode_id << " " << c.state << " "
                                                << psx_test::run_mode_name(mode);
    });
  }
}

} // namespace
