// The command queue, the byte chosen for each data byte, the finish of a
// command, the request setters and the default prepare handler, on a port
// record in every run mode.
#include "translated/game/pad_driver/guest_game_pad_driver.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// Port 1's record, so a routine that ignored its record argument and used the first record would
// fail.
constexpr u32 kRec = guest_pad_port1_record;
constexpr u32 kSetOutput = 0x8012A80Cu, kQueueAny = 0x8012A818u, kPrepare = 0x8012A828u;
constexpr u32 kFinish = 0x8012BA18u, kNextByte = 0x8012BA28u;
// Output bytes count up from 0x40 and parameters from 0x80, so a sent byte names both its source
// and its position: 0x45 is output byte 5.
constexpr u32 kOutput = 0x80100000u, kParams = 0x80100100u;

class GamePadQueueTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("pad_requests.s"), kSetOutput);
    load_listing(PSX_LISTING("pad_queue.s"), 0x8012B0B8u);
    load_listing(PSX_LISTING("pad_send_byte.s"), kFinish);
    for (u32 i = 0; i < 16; ++i) {
      cpu.write_byte(kOutput + i, 0x40u + i);
      cpu.write_byte(kParams + i, 0x80u + i);
    }
  }
  u32 byte(u32 a) { return cpu.read_byte(a) & 0xFFu; }
  // The data bytes sent for send_index 3 .. 3 + n - 1.
  std::vector<u32> data_bytes(u32 n) {
    std::vector<u32> out;
    for (u32 i = 0; i < n; ++i) {
      // Data byte 0 belongs to send_index 3, so the index is set by hand before each call.
      cpu.write_byte(kRec + PADREC_SEND_INDEX, (u8)(3 + i));
      out.push_back(call(kNextByte, {kRec, 1}));
    }
    return out;
  }
  // Packs each guest store as its offset in the record plus its width shifted up 16 bits, so one
  // list compares place, size and order. Entries with no pc are left out.
  std::vector<u32> store_offsets() {
    std::vector<u32> out;
    for (const auto &s : stores())
      if (s.pc) out.push_back(((s.address - kRec) & 0x1FFFFFFFu) | s.width << 16);
    return out;
  }
};

TEST_F(GamePadQueueTest, EachQueueRoutineStoresCommandParametersAndCountInOrder) {
  // v0 is the routine's return value: 1 for those that store a parameter byte, the command itself
  // for the two that take none.
  struct Case {
    u32 routine, command, v0;
    bool one_byte;
  };
  const Case cases[] = {{0x8012B0B8u, 0x43, 1, true},  {0x8012B0D8u, 0x45, 0x45, false},
                        {0x8012B0ECu, 0x4C, 1, true},  {0x8012B10Cu, 0x46, 1, true},
                        {0x8012B12Cu, 0x47, 1, true},  {0x8012B14Cu, 0x4B, 0x4B, false}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      // A nonzero pointer beforehand, so the routines without a parameter must really write the 0.
      put_word(kRec + PADREC_COMMAND_PARAMETERS, 0xDEADBEEFu);
      record_stores();
      EXPECT_EQ(call(c.routine, {kRec, 0x1FF}), c.v0) << psx_test::run_mode_name(mode) << std::hex << c.routine;
      EXPECT_EQ(byte(kRec + PADREC_QUEUED_COMMAND), c.command);
      // The pointer leads to the parameter byte kept inside the record, so the caller's argument
      // need not stay in memory.
      EXPECT_EQ(word(kRec + PADREC_COMMAND_PARAMETERS), c.one_byte ? kRec + PADREC_COMMAND_PARAMETER : 0u);
      EXPECT_EQ(byte(kRec + PADREC_PARAMETER_COUNT), c.one_byte ? 1u : 0u);
      // The command is stored first and the count last; the parameter byte, where there is one,
      // goes in between, after the pointer.
      std::vector<u32> want = {1u << 16 | PADREC_QUEUED_COMMAND, 4u << 16 | PADREC_COMMAND_PARAMETERS};
      if (c.one_byte) want.push_back(1u << 16 | PADREC_COMMAND_PARAMETER);
      want.push_back(1u << 16 | PADREC_PARAMETER_COUNT);
      EXPECT_EQ(store_offsets(), want) << std::hex << c.routine;
      // 0x1FF keeps its low byte: data byte 0 is 0xFF, the rest 0.
      const std::vector<u32> sent = data_bytes(3);
      const std::vector<u32> want_sent = {c.one_byte ? 0xFFu : 0u, 0u, 0u};
      EXPECT_EQ(sent, want_sent) << std::hex << c.routine;
    });
  }
}

TEST_F(GamePadQueueTest, TheDataByteFollowsTheCommandTheCountAndTheEnables) {
  struct Case {
    const char *what;
    u32 command, count, output_length;
    std::array<u8, 6> enable;
    std::vector<u32> sent;
  };
  // With no command queued, positions 0 to 5 need both a set enable and a place within the length,
  // while 6 and 7 go by the length alone: length 8 sends 0x46 and 0x47, then 0. A queued command
  // sends its parameters and then padding, 0xFF for 0x4D and 0 for 0x44.
  const Case cases[] = {
      {"read: enabled positions within the length", 0, 0, 2, {1, 0, 1, 1, 1, 1}, {0x40, 0x00, 0x00}},
      {"read: positions 6 and 7 have no enable", 0, 0, 8, {0, 0, 0, 0, 0, 1},
       {0, 0, 0, 0, 0, 0x45, 0x46, 0x47, 0}},
      {"actuator map pads with 0xFF", 0x4D, 6, 0, {}, {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0xFF, 0xFF}},
      {"actuator map without parameters", 0x4D, 0, 0, {}, {0xFF, 0xFF}},
      {"other commands pad with 0", 0x44, 2, 0, {}, {0x80, 0x81, 0x00, 0x00}},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      // The added 0x100 and 0x300 must be dropped, as the command and the count are stored as
      // bytes.
      call(kQueueAny, {kRec, c.command | 0x100u, kParams, c.count | 0x300u});
      call(kSetOutput, {kRec, kOutput, c.output_length | 0x100u});
      EXPECT_EQ(byte(kRec + PADREC_OUTPUT_LENGTH), c.output_length) << "low byte of the count";
      for (u32 i = 0; i < 6; ++i) cpu.write_byte(kRec + PADREC_OUTPUT_ENABLE + i, c.enable[i]);
      EXPECT_EQ(data_bytes((u32)c.sent.size()), c.sent) << c.what << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(GamePadQueueTest, FinishMovesTheCommandToPreviousAndTwiceLeavesBothZero) {
  in_all_modes([&](RunMode) {
    cpu.write_byte(kRec + PADREC_QUEUED_COMMAND, 0x47);
    EXPECT_EQ(call(kFinish, {kRec}), 0x47u);
    EXPECT_EQ(byte(kRec + PADREC_QUEUED_COMMAND), 0u);
    EXPECT_EQ(byte(kRec + PADREC_PREVIOUS_COMMAND), 0x47u);
    // A second finish moves the now empty command over the previous one, so 0x47 is lost; a caller
    // that needs it must read it between the two.
    EXPECT_EQ(call(kFinish, {kRec}), 0u);
    EXPECT_EQ(byte(kRec + PADREC_PREVIOUS_COMMAND), 0u);
  });
}

TEST_F(GamePadQueueTest, ThePrepareHandlerQueuesTheDetectionCommandOfItsState) {
  struct Case {
    u32 state, command, parameter;
  };
  // State 3 sends the current mode index and state 4 the step index. Any other state queues
  // nothing; 253 and 255 would be -3 and -1 as signed bytes and must not slip past the range test.
  const Case cases[] = {{2, 0x45, 0}, {3, 0x4C, 0x03}, {4, 0x47, 0x05}, {0, 0x99, 0},
                        {1, 0x99, 0}, {5, 0x99, 0},    {253, 0x99, 0},  {255, 0x99, 0}};
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      // 0x99 is a marker that the handler does not queue, so finding it afterwards means that
      // nothing was stored.
      cpu.write_byte(kRec + PADREC_QUEUED_COMMAND, 0x99);
      cpu.write_byte(kRec + PADREC_CONFIG_STATE, (u8)c.state);
      cpu.write_byte(kRec + PADREC_STEP_INDEX, 0x05);
      // The step index is 5 and the mode index 3, so a parameter taken from the wrong field shows.
      cpu.write_byte(kRec + PADREC_CURRENT_MODE_INDEX, 0x03);
      call(kPrepare, {kRec});
      EXPECT_EQ(byte(kRec + PADREC_QUEUED_COMMAND), c.command) << "state " << c.state << " "
                                                                << psx_test::run_mode_name(mode);
      if (c.command == 0x4C || c.command == 0x47) {
        EXPECT_EQ(byte(kRec + PADREC_COMMAND_PARAMETER), c.parameter);
      }
      if (c.command == 0x45) {
        EXPECT_EQ(byte(kRec + PADREC_PARAMETER_COUNT), 0u);
      }
    });
  }
}

} // namespace
