// The frame start on the scripted port: SIO0 programming, the select delay,
// the replies handed on from the port's last frame, the stuck-interrupt
// recovery and the decision to exchange, in every mode.
#include "tests/translated/game/pad_driver/pad_sio_fixture.h"

namespace {

using namespace pad_test;
using psx_test::RunMode;

constexpr u32 kFrameStart = 0x80129F48u;
constexpr u32 kProcessReply = 0x80150200u, kFinishCommand = 0x80150210u;
constexpr u32 kSubRecords = 0x80160000u;

class GamePadFrameStartTest : public GamePadDriverTest {
 protected:
  void SetUp() override {
    GamePadDriverTest::SetUp();
    put_word(PAD_SLOT_PROCESS_REPLY, kProcessReply);
    put_word(PAD_SLOT_FINISH_COMMAND, kFinishCommand);
    // Each call notes its record and the port's pending word as it saw it.
    stub(kProcessReply, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) {
      handed_.push_back({c.gpr[4], (s32)m.read_word(pending_word())});
    });
    stub(kFinishCommand, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) {
      handed_.push_back({c.gpr[4] | 1u, (s32)m.read_word(pending_word())});
    });
  }
  void fresh(u32 port, s32 pending = -1) {
    port_.reset();
    port_.clear_log();
    start_counter();
    handed_.clear();
    put_word(guest_pad_current_port, port);
    put_word(guest_pad_pending_replies, 0x0BADu);
    put_word(guest_pad_pending_replies + 4, 0x0BADu);
    put_word(pending_word(), (u32)pending);
    put_word(record(port) + PADREC_SUB_RECORDS, kSubRecords);
  }
  u32 pending_word() { return guest_pad_pending_replies + 4u * word(guest_pad_current_port); }
  // Record addresses in call order; finish_command's with bit 0 set.
  std::vector<std::pair<u32, s32>> handed_;
};

TEST_F(GamePadFrameStartTest, ProgramsTheSerialPortStartsTheSelectDelayAndSelectsThePort) {
  struct Case {
    u32 port, type, select, delay;
  };
  const Case cases[] = {{0, 0, 0x1003, 145}, {1, 4, 0x3003, 145}, {0, 8, 0x1003, 80}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode run) {
      fresh(c.port);
      cpu.write_byte(record(c.port) + PADREC_CONTROLLER_TYPE, (u8)c.type);
      EXPECT_EQ(call(kFrameStart, {record(c.port)}), 1u) << psx_test::run_mode_name(run);
      EXPECT_EQ(port_.log(), (std::vector<PadEvent>{control(0x40), control(0), mode(0x0D), baud(0x88),
                                                     control(c.select)}));
      EXPECT_EQ(word(guest_pad_timeout_limit), c.delay) << "type " << c.type;
      EXPECT_TRUE(handed_.empty());
      EXPECT_EQ((s32)word(pending_word()), -1);
    });
  }
}

TEST_F(GamePadFrameStartTest, HandsOnTheLastFramesRepliesSubRecordsFirst) {
  struct Case {
    s32 pending;
    std::vector<std::pair<u32, s32>> handed;
  };
  const u32 rec = record(1);
  const Case cases[] = {
      {-1, {}},
      {0, {{rec, -1}, {rec | 1u, -1}}},
      {2, {{kSubRecords + PADREC_BYTES, 1}, {kSubRecords, 0}, {rec, -1}, {rec | 1u, -1}}},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode run) {
      fresh(1, c.pending);
      EXPECT_EQ(call(kFrameStart, {rec}), 1u) << psx_test::run_mode_name(run);
      EXPECT_EQ(handed_, c.handed) << "pending " << c.pending;
      EXPECT_EQ((s32)word(pending_word()), -1);
      EXPECT_EQ(word(guest_pad_pending_replies), 0x0BADu) << "the other port's word is left";
    });
  }
}

// The word is read again after each hand-on: a reply handler that leaves
// it negative ends the hand-on, and the record's own reply is not handed on.
TEST_F(GamePadFrameStartTest, AWordLeftNegativeByAReplyEndsTheHandOn) {
  stub(kProcessReply, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) {
    handed_.push_back({c.gpr[4], (s32)m.read_word(pending_word())});
    m.write_word(pending_word(), (u32)-5);
  });
  in_all_modes([&](RunMode run) {
    fresh(1, 1);
    EXPECT_EQ(call(kFrameStart, {record(1)}), 1u) << psx_test::run_mode_name(run);
    EXPECT_EQ(handed_, (std::vector<std::pair<u32, s32>>{{kSubRecords, 0}}));
    EXPECT_EQ((s32)word(pending_word()), -5);
  });
}

TEST_F(GamePadFrameStartTest, AHeldExchangeWaitsWhileACommandIsQueued) {
  struct Case {
    u8 hold, command;
    u32 result;
  };
  const Case cases[] = {{0, 0x45, 1}, {1, 0x45, 0}, {1, 0, 1}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode run) {
      fresh(0);
      cpu.write_byte(record(0) + PADREC_EXCHANGE_HOLD, c.hold);
      cpu.write_byte(record(0) + PADREC_QUEUED_COMMAND, c.command);
      EXPECT_EQ(call(kFrameStart, {record(0)}), c.result)
          << psx_test::run_mode_name(run) << " hold " << (u32)c.hold << " command " << (u32)c.command;
    });
  }
}

TEST_F(GamePadFrameStartTest, AStandingInterruptIsAcknowledgedAndItsLineCleared) {
  in_all_modes([&](RunMode run) {
    fresh(0);
    port_.interrupt_request(true, false);
    g_i_stat = 0x81u;
    EXPECT_EQ(call(kFrameStart, {record(0)}), 1u) << psx_test::run_mode_name(run);
    EXPECT_EQ(g_i_stat, 0x01u) << "only the serial line is cleared";
    EXPECT_TRUE(port_.sent().empty());
  });
}

TEST_F(GamePadFrameStartTest, AStuckInterruptRunsTheRecoveryAndNoExchange) {
  struct Case {
    const char *what;
    PadDevice device;
    std::vector<u32> sent;
    u32 held = 0; // status reads with the acknowledge line low from the start
  };
  // The reply to 0x42 acknowledged at the n-th interrupt read (0: never).
  const auto acknowledging_at = [](u32 n) {
    return [n](u32 index, u8) -> PadReply { return index == 0 ? PadReply{0xFF, 1} : PadReply{0x41, n}; };
  };
  // Every byte acknowledged at once; the line stays low past any time-out
  // once the pulse after byte k came, so the handshake after the next byte
  // gives up.
  constexpr u32 kForever = 100000;
  const auto holding_after = [](u32 k) {
    return [k](u32 index, u8) -> PadReply { return PadReply{0xFF, 1, index == k ? kForever : 0u}; };
  };
  const Case cases[] = {
      {"a controller", pad_controller(0x41, {0x12, 0x34}), {0x01, 0x42, 0x01}},
      {"no controller", PadDevice{}, {0x01}},
      {"0x42 acknowledged late", acknowledging_at(3), {0x01, 0x42, 0x01}},
      {"0x42 never acknowledged: the 430-unit wait runs out", acknowledging_at(0), {0x01, 0x42}},
      {"the line low from the start: the first handshake gives up", pad_controller(0x41, {0x12, 0x34}), {0x01},
       kForever},
      {"the line low after 0x01's pulse: 0x42's handshake gives up", holding_after(0), {0x01, 0x42}},
      {"the line low after 0x42's pulse: the last handshake gives up", holding_after(1), {0x01, 0x42, 0x01}},
  };
  record_loads_and_gte();
  for (const Case &c : cases) {
    port_.plug(0, c.device);
    in_all_modes([&](RunMode run) {
      fresh(0);
      port_.interrupt_request(true, true);
      port_.hold_line(c.held);
      for (u32 i = 0; i < PAD_AREA_BYTES; ++i) {
        cpu.write_byte(guest_pad_receive_areas + i, (u8)(0x80 + i));
        cpu.write_byte(guest_pad_send_logs + i, (u8)(0x40 + i));
      }
      put_half(record(0) + PADREC_RECEIVE_INDEX, 0x0305u);
      EXPECT_EQ(call(kFrameStart, {record(0)}), 0u) << psx_test::run_mode_name(run);
      EXPECT_EQ(port_.sent(), c.sent) << c.what;
      for (u32 i = 0; i < PAD_AREA_BYTES; ++i) {
        EXPECT_EQ(byte(guest_pad_receive_areas + i), 0x80 + i);
        EXPECT_EQ(byte(guest_pad_send_logs + i), 0x40 + i);
      }
      EXPECT_EQ(half(record(0) + PADREC_RECEIVE_INDEX), 0x0305u) << "indices untouched";
      // Its dropped replies come through the SIO0 block's pointer; the data
      // register's own pointer is the data step's alone.
      for (const psx_test::Access &l : loads()) EXPECT_NE(l.address, guest_pad_sio_data_pointer) << std::hex << l.pc;
    });
  }
}

} // namespace
