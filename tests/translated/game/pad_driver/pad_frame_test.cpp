// Whole frames on the scripted port: the frame start, then the step runner
// with the five steps until the port ends, the reply and configuration
// layers as stubs, in every mode.
#include "tests/translated/game/pad_driver/pad_sio_fixture.h"

namespace {

using namespace pad_test;
using psx_test::RunMode;

constexpr u32 kFrameStart = 0x80129F48u, kRunner = 0x8012A27Cu;
constexpr u32 kSteps[PAD_EXCHANGE_STEPS] = {0x8012B16Cu, 0x8012B1B4u, 0x8012B28Cu, 0x8012B34Cu, 0x8012B3D8u};
constexpr u32 kEndPort = 0x80150300u, kPrepare = 0x80150310u, kEnableOutputs = 0x80150320u,
              kProcessReply = 0x80150330u;

class GamePadFrameTest : public GamePadDriverTest {
 protected:
  void SetUp() override {
    GamePadDriverTest::SetUp();
    for (u32 i = 0; i < PAD_EXCHANGE_STEPS; ++i) put_word(guest_pad_step_table + 4 * i, kSteps[i]);
    put_word(PAD_SLOT_END_PORT, kEndPort);
    put_word(PAD_SLOT_PREPARE_EXCHANGE, kPrepare);
    put_word(PAD_SLOT_ENABLE_OUTPUTS, kEnableOutputs);
    put_word(PAD_SLOT_PROCESS_REPLY, kProcessReply);
    put_word(PAD_SLOT_NEXT_SEND_BYTE, 0x8012BA28u);
    put_word(PAD_SLOT_FINISH_COMMAND, 0x8012BA18u);
    stub(kPrepare, 0);
    stub(kEnableOutputs, 0);
    stub(kEndPort, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
      m.write_word(guest_pad_exchange_step, 0);
    });
    stub(kProcessReply, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &c) {
      handed_.push_back({c.gpr[4], (u32)port_.sent().size()});
    });
  }
  // One frame of port `port`: the frame start and runner calls until the
  // port ends; the end_port codes.
  std::vector<s32> frame(u32 port) {
    port_.clear_log();
    start_counter();
    handed_.clear();
    put_word(guest_pad_current_port, port);
    put_word(guest_pad_pending_replies + 4 * port, (u32)-1); // nothing of its own waits
    put_word(guest_pad_exchange_step, 0);
    put_word(guest_pad_records, guest_pad_port_records);
    if (call(kFrameStart, {record(port)}) != 1u) return {};
    for (int i = 0; i < 8 && stub_calls(kEndPort).empty(); ++i) call(kRunner, {record(port)});
    std::vector<s32> ends;
    for (const auto &e : stub_calls(kEndPort)) ends.push_back((s32)e.gpr[4]);
    return ends;
  }
  std::vector<std::pair<u32, u32>> handed_; // record, bytes sent by then
};

TEST_F(GamePadFrameTest, AFrameSendsAndStoresAsManyDataBytesAsTheIdSays) {
  struct Case {
    u8 id;
    u32 data;
    s32 end;
  };
  const Case cases[] = {{0x41, 2, 0}, {0x73, 6, 0}, {0xF3, 6, 0}, {0x80, 32, 0}, {0x03, 0, -9}};
  for (const Case &c : cases) {
    std::vector<u8> data;
    for (u32 i = 0; i < (c.data ? c.data : 2u); ++i) data.push_back((u8)(0xA0 + 3 * i));
    port_.plug(0, pad_controller(c.id, data));
    in_all_modes([&](RunMode mode) {
      put_word(guest_pad_pending_replies + 4, (u32)-1);
      port_.reset();
      EXPECT_EQ(frame(0), std::vector<s32>{c.end}) << psx_test::run_mode_name(mode) << std::hex << " id " << (u32)c.id;
      const std::vector<u32> sent = port_.sent();
      ASSERT_EQ(sent.size(), 3u + c.data);
      EXPECT_EQ(std::vector<u32>(sent.begin(), sent.begin() + 3), (std::vector<u32>{0x01, 0x42, 0x00}));
      if (c.end != 0) return;
      std::vector<u32> area{c.id, 0x5A};
      for (u32 i = 0; i < c.data; ++i) area.push_back(data[i]);
      EXPECT_EQ(bytes(guest_pad_receive_areas, 2 + c.data), area);
      EXPECT_EQ(byte(record(0) + PADREC_RECEIVE_INDEX), 2 + c.data);
      EXPECT_TRUE(handed_.empty());
    });
  }
}

TEST_F(GamePadFrameTest, TheOtherPortsReplyIsHandedOnBetweenTheDataBytes) {
  port_.plug(1, pad_controller(0x41, {0x12, 0x34}));
  in_all_modes([&](RunMode mode) {
    put_word(guest_pad_pending_replies, 0);
    port_.reset();
    EXPECT_EQ(frame(1), std::vector<s32>{0}) << psx_test::run_mode_name(mode);
    EXPECT_EQ(handed_, (std::vector<std::pair<u32, u32>>{{record(0), 4u}})) << "before data byte 1";
    EXPECT_EQ((s32)word(guest_pad_pending_replies), -1);
    EXPECT_EQ(bytes(guest_pad_receive_areas + PAD_AREA_BYTES, 4), (std::vector<u32>{0x41, 0x5A, 0x12, 0x34}));
  });
}

// A pending count above 0 hands on sub-records of the other port first:
// w - 1, then for 1 the record itself, for 3 also the one before it and the
// record; 4 becomes 3.
TEST_F(GamePadFrameTest, APendingCountHandsOnTheOtherPortsSubRecords) {
  constexpr u32 kSubRecords = 0x80160000u;
  const auto sub = [](u32 k) { return kSubRecords + PADREC_BYTES * k; };
  struct Case {
    s32 pending, after;
    std::vector<u32> handed;
  };
  const Case cases[] = {
      {1, -1, {sub(0), record(0)}},
      {2, 2, {sub(1)}},
      {3, -1, {sub(2), sub(1), record(0)}},
      {4, 3, {sub(3)}},
      {7, 7, {sub(6)}},
  };
  port_.plug(1, pad_controller(0x41, {0x12, 0x34}));
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      put_word(guest_pad_pending_replies, (u32)c.pending);
      put_word(record(0) + PADREC_SUB_RECORDS, kSubRecords);
      port_.reset();
      EXPECT_EQ(frame(1), std::vector<s32>{0}) << psx_test::run_mode_name(mode) << " pending " << c.pending;
      std::vector<std::pair<u32, u32>> handed;
      for (u32 r : c.handed) handed.push_back({r, 4u});
      EXPECT_EQ(handed_, handed) << "pending " << c.pending;
      EXPECT_EQ((s32)word(guest_pad_pending_replies), c.after) << "pending " << c.pending;
      EXPECT_EQ(bytes(guest_pad_receive_areas + PAD_AREA_BYTES, 4), (std::vector<u32>{0x41, 0x5A, 0x12, 0x34}));
    });
  }
}

// An adapter's frame with the multi-port paths on: the multi-port phase
// takes turns k = -1 to 3 and enables the outputs of sub-record k from
// k = 0 on, each once, and the frame still sends N data bytes.
TEST_F(GamePadFrameTest, AnAdaptersFrameEnablesEachOfItsFourSubRecordsOnce) {
  constexpr u32 kSubs = 0x80160000u;
  std::vector<u8> data;
  for (u32 i = 0; i < 32; ++i) data.push_back((u8)(0xA0 + 3 * i));
  port_.plug(0, pad_controller(0x80, data));
  in_all_modes([&](RunMode mode) {
    put_word(guest_pad_pending_replies + 4, (u32)-1);
    put_word(guest_pad_multitap_mode, 1);
    put_word(record(0) + PADREC_SUB_RECORDS, kSubs);
    port_.reset();
    EXPECT_EQ(frame(0), std::vector<s32>{0}) << psx_test::run_mode_name(mode);
    EXPECT_EQ(port_.sent().size(), 3u + 32u);
    std::vector<u32> enabled;
    for (const auto &e : stub_calls(kEnableOutputs)) enabled.push_back(e.gpr[4]);
    EXPECT_EQ(enabled, (std::vector<u32>{record(0), kSubs, kSubs + 240, kSubs + 480, kSubs + 720}));
  });
}

TEST_F(GamePadFrameTest, MissingControllersAndAcknowledgesEndThePortWithTheirCodes) {
  struct Case {
    const char *what;
    bool controller;
    u32 line_low;
    s32 end;
  };
  const Case cases[] = {{"no controller", false, 0, -2}, {"the line held low", true, 1000000, -3}};
  for (const Case &c : cases) {
    port_.plug(0, c.controller ? pad_controller(0x41, {1, 2}) : PadDevice{});
    in_all_modes([&](RunMode mode) {
      put_word(guest_pad_pending_replies + 4, (u32)-1);
      port_.reset();
      port_.hold_line(c.line_low);
      std::vector<s32> ends = frame(0);
      EXPECT_EQ(ends, std::vector<s32>{c.end}) << c.what << " " << psx_test::run_mode_name(mode);
    });
  }
}

// The data phase on each of its paths, and the codes a failure inside it
// ends the port with: a reply left unacknowledged (-20 from the data-byte
// exchange, -2 from the multi-port one) or the line held low past the
// handshake's time-out (-3). The multi-port phase runs only for an adapter
// with the mode on, and ends when the bytes left run out.
TEST_F(GamePadFrameTest, TheDataPhasesPathsAndTheirFailures) {
  constexpr u32 kForever = 100000, kNone = 0xFFu;
  // 0x01, the command and 0x00 answered with 0xFF, `id` and 0x5A, then
  // `count` data bytes 0x11 + i; each reply acknowledged at once but the
  // last and reply `silent`; the line low past any time-out after reply
  // `held`'s pulse.
  const auto device = [](u8 id, u32 count, u32 silent, u32 held) -> PadDevice {
    return [=](u32 index, u8) -> PadReply {
      if (index >= 3 + count) return {};
      const u8 answer = index == 0 ? 0xFF : index == 1 ? id : index == 2 ? 0x5A : (u8)(0x11 + index - 3);
      const bool last = index + 1 == 3 + count;
      return {answer, last || index == silent ? 0u : 1u, index == held ? kForever : 0u};
    };
  };
  struct Case {
    const char *what;
    u32 port;
    PadDevice device;
    u32 multitap;
    s32 other_pending, end;
    size_t sent;
  };
  const Case cases[] = {
      {"plain: data reply 0 unacknowledged", 0, device(0x41, 2, 3, kNone), 0, -1, -20, 4},
      {"plain: the line held after data reply 0", 0, device(0x41, 2, kNone, 3), 0, -1, -3, 5},
      {"hand-on: data reply 0 unacknowledged", 1, device(0x41, 2, 3, kNone), 0, 0, -20, 4},
      {"hand-on: the line held after data reply 0", 1, device(0x41, 2, kNone, 3), 0, 0, -3, 5},
      {"the mode on, not an adapter: plain", 0, device(0x41, 2, kNone, kNone), 1, -1, 0, 5},
      {"adapter: the bytes left run out in the multi-port phase", 0, device(0x82, 4, kNone, kNone), 1, -1, 0, 7},
      {"adapter: data reply 1 unacknowledged", 0, device(0x82, 4, 4, kNone), 1, -1, -2, 5},
      {"adapter: the line held after data reply 0", 0, device(0x82, 4, kNone, 3), 1, -1, -3, 5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    port_.plug((int)c.port, c.device);
    in_all_modes([&](RunMode mode) {
      put_word(guest_pad_pending_replies + 4 * (1 - c.port), (u32)c.other_pending);
      put_word(guest_pad_multitap_mode, c.multitap);
      put_word(record(c.port) + PADREC_SUB_RECORDS, 0x80160000u);
      port_.reset();
      EXPECT_EQ(frame(c.port), std::vector<s32>{c.end}) << psx_test::run_mode_name(mode);
      EXPECT_EQ(port_.sent().size(), c.sent);
      if (c.other_pending == 0) {
        EXPECT_EQ(handed_, (std::vector<std::pair<u32, u32>>{{record(1 - c.port), 4u}}));
      }
      if (c.multitap && c.end == 0 && c.sent == 7) {
        // Data bytes 1 to 3 go at k = -1, 0 and 1; at k = 2 none is left.
        std::vector<u32> enabled;
        for (const auto &e : stub_calls(kEnableOutputs)) enabled.push_back(e.gpr[4]);
        EXPECT_EQ(enabled, (std::vector<u32>{record(0), 0x80160000u, 0x80160000u + 240}));
      }
    });
  }
}

} // namespace
