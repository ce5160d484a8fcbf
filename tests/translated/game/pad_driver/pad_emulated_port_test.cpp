// The driver set up and installed, its handler run once a frame on the
// emulated SIO0 and its standard controllers, with root counter 2 running
// on the guest's cycles: first with the reply and configuration layers as
// stubs, then with them in place.
#include "tests/translated/game/pad_driver/pad_sio_fixture.h"

#include "core/irq/irq.h"
#include "tests/support/guest_irq.h"
#include "tests/support/wait_skip_runs.h"
#include "devices/sio/sio.h"
#include "devices/sio/pad.h"

namespace {

using namespace pad_test;
using psx_test::RunMode;

constexpr u32 kSetup = 0x8012B75Cu, kInstall = 0x80129E38u, kHandler = 0x80129CB8u;
constexpr u32 kSteps[PAD_EXCHANGE_STEPS] = {0x8012B16Cu, 0x8012B1B4u, 0x8012B28Cu, 0x8012B34Cu, 0x8012B3D8u};
constexpr u32 kBuffer0 = 0x8017D6F0u, kBuffer1 = 0x8017D712u;
constexpr u32 kFailure = 0x8012C150u;
constexpr int kFrames = 100;

u32 sio_distance() { return sio_cycles_to_irq(0xFFFFFFFFu); }
u32 timers_distance() { return timers_cycles_to_irq(0xFFFFFFFFu); }
const PsxDeviceClock kDeviceClocks[] = {{sio_distance, sio_advance, nullptr},
                                        {timers_distance, timers_advance, nullptr}};
MmioDevices s_ports;

class GamePadEmulatedPortTest : public GamePadDriverTest {
 protected:
  void SetUp() override {
    GamePadDriverTest::SetUp();
    port_.uninstall();
    s_ports = *g_mmio_devices;
    s_ports.sio_read = sio_read;
    s_ports.sio_write = sio_write;
    s_ports.sio_tick = sio_tick;
    s_ports.sio_card_should_hold_imask_bit7 = sio_card_should_hold_imask_bit7;
    s_ports.sio_card_handoff_on_imask = sio_card_handoff_on_imask;
    mmio_devices_install(&s_ports);
    psx_device_clocks_install(kDeviceClocks, sizeof kDeviceClocks / sizeof kDeviceClocks[0]);
    psx_irq_set_cause_ptr(&cpu.cop0[13]);
    for (u32 i = 0; i < PAD_EXCHANGE_STEPS; ++i) put_word(guest_pad_step_table + 4 * i, kSteps[i]);
    stub(0x8012BDBCu, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      for (u32 i = 0; i < c.gpr[5]; ++i) m.write_byte(c.gpr[4] + i, 0);
    });
    for (u32 kernel : {0x80128CECu, 0x80128CFCu, 0x8012952Cu, 0x8012953Cu, 0x80128DBCu}) stub(kernel, 0);
    for (u32 layer : {0x8012BE00u, 0x8012BF00u, 0x8012BAE4u}) stub(layer, 0);
    // end_port keeps the code in s1 while the failure handling runs.
    stub(kFailure, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &c) {
      failures_.push_back({c.gpr[4] == record(0) ? 0u : 1u, (s32)c.gpr[17]});
    });
  }
  void TearDown() override {
    psx_device_clocks_install(nullptr, 0);
    psx_irq_set_cause_ptr(nullptr);
    GamePadDriverTest::TearDown();
  }
  std::vector<std::pair<u32, s32>> failures_; // port, end code
};

TEST_F(GamePadEmulatedPortTest, EveryFrameReadsThePadOrEndsAnEmptyPortWithoutAcknowledge) {
  set_step_budget(20000000);
  for (const bool pad : {true, false}) {
    in_all_modes([&](RunMode mode) {
      const std::string what = std::string(pad ? "pad" : "no pad") + " " + psx_test::run_mode_name(mode);
      timers_init();
      start_counter();
      sio_set_legacy_cfg(0);
      sio_init();
      sio_set_pad_connected(0, pad ? 1 : 0);
      sio_set_pad_connected(1, 0);
      g_i_stat = 0;
      g_i_mask = 0;
      put_word(guest_pad_first_port, 0);
      put_word(guest_pad_last_port, 1);
      put_word(guest_pad_pending_replies, (u32)-1);
      put_word(guest_pad_pending_replies + 4, (u32)-1);
      ASSERT_EQ(call(kSetup, {kBuffer0, kBuffer1}), 1u) << what;
      ASSERT_EQ(call(kInstall), 1u) << what;
      for (int frame = 0; frame < kFrames; ++frame) {
        const u16 buttons = (u16) ~(0x0101u << (frame % 8) ^ (u32)frame << 4);
        sio_set_pad_state_slot(0, buttons);
        failures_.clear();
        const u32 area = guest_pad_receive_areas;
        for (u32 i = 0; i < 4; ++i) cpu.write_byte(area + i, 0xEE);
        const u32 written = sio_get_tx_writes();
        EXPECT_EQ(call(kHandler, {1}), 0u) << what;
        // The address, the read, a zero and two data bytes, or the
        // address alone; port 1 is empty.
        EXPECT_EQ(sio_get_tx_writes() - written, pad ? 5u + 1u : 1u + 1u) << what << " frame " << frame;
        EXPECT_EQ(word(guest_pad_current_port), 2u) << what << " frame " << frame;
        const std::vector<std::pair<u32, s32>> empty_port1 = {{1u, -2}};
        if (pad) {
          EXPECT_EQ(bytes(area, 4), (std::vector<u32>{0x41, 0x5A, buttons & 0xFFu, (u32)buttons >> 8})) << what << " frame " << frame;
          EXPECT_EQ(byte(record(0) + PADREC_RECEIVE_INDEX), 4u) << what << " frame " << frame;
          EXPECT_EQ(word(guest_pad_pending_replies), 0u) << "port 0 ended with 0: " << what << " frame " << frame;
          EXPECT_EQ(failures_, empty_port1) << what << " frame " << frame;
        } else {
          EXPECT_EQ(failures_, (std::vector<std::pair<u32, s32>>{{0u, -2}, {1u, -2}})) << what << " frame " << frame;
        }
        if (::testing::Test::HasFailure()) return;
      }
    });
  }
}

// The same with the configuration layer in place: the state machine, the
// capability query and the output enabling run on the pad model's replies.
class GamePadConfiguredPortTest : public GamePadEmulatedPortTest {
 protected:
  void SetUp() override {
    GamePadEmulatedPortTest::SetUp();
    for (u32 layer : {0x8012BE00u, 0x8012BF00u, 0x8012BAE4u, kFailure}) unstub(layer);
  }
  void start(bool analog) {
    timers_init();
    start_counter();
    sio_set_legacy_cfg(0);
    sio_init();
    sio_set_pad_connected(0, 1);
    sio_set_pad_connected(1, 0);
    if (analog) sio_set_pad_analog(0, 1, 0x10, 0x20, 0x30, 0x40);
    else sio_set_pad_config_capable(0, 0);
    g_i_stat = 0;
    g_i_mask = 0;
    put_word(guest_pad_first_port, 0);
    put_word(guest_pad_last_port, 1);
    put_word(guest_pad_pending_replies, (u32)-1);
    put_word(guest_pad_pending_replies + 4, (u32)-1);
    ASSERT_EQ(call(kSetup, {kBuffer0, kBuffer1}), 1u);
    ASSERT_EQ(call(kInstall), 1u);
  }
};

u16 frame_buttons(int frame) { return (u16) ~(0x0101u << (frame % 8) ^ (u32)frame << 4); }

// A plain digital pad refuses the configuration command: three refusals end
// the detection without tables, and from then on every read is good. The
// input buffer holds each good read's reply from the next frame on.
TEST_F(GamePadConfiguredPortTest, ADigitalPadIsReadEveryFrameAfterItsDetection) {
  set_step_budget(20000000);
  in_all_modes([&](RunMode mode) {
    const std::string what = psx_test::run_mode_name(mode);
    start(false);
    std::vector<int> refused;
    u16 last_read = 0;
    bool read = false;
    for (int frame = 0; frame < kFrames; ++frame) {
      sio_set_pad_state_slot(0, frame_buttons(frame));
      EXPECT_EQ(call(kHandler, {1}), 0u) << what;
      if (read) {
        EXPECT_EQ(bytes(kBuffer0, 4), (std::vector<u32>{0x00, 0x41, last_read & 0xFFu, (u32)last_read >> 8}))
            << what << " frame " << frame;
      }
      if (word(guest_pad_pending_replies) == 0) {
        last_read = frame_buttons(frame);
        read = true;
      } else {
        refused.push_back(frame);
      }
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(refused, (std::vector<int>{1, 2, 3})) << what;
    EXPECT_EQ(byte(record(0) + PADREC_CAPABILITY_PHASE), 2u) << "detection ended without tables: " << what;
    EXPECT_EQ(call(0x80129708u, {0}), 2u) << "the game sees the detection's end: " << what;
    EXPECT_EQ(byte(record(0) + PADREC_CONFIG_STATE), 255u) << what;
    EXPECT_EQ(byte(record(0) + PADREC_CONTROLLER_TYPE), 4u) << what;
    EXPECT_EQ(half(record(0) + PADREC_CURRENT_MODE_ID), 0u) << what;
  });
}

// An analog pad: the whole configuration sequence runs on the model's
// replies without a failed exchange; afterwards the game's actuator map and
// two output bytes reach the motors within the power budget.
TEST_F(GamePadConfiguredPortTest, AnAnalogPadIsConfiguredAndDrivesItsMotors) {
  constexpr u32 kMap = 0x80170000u, kOutput = 0x80170010u, kRequestMap = 0x8012AE20u, kSetOutput = 0x8012A80Cu;
  constexpr int kRequestFrame = 50;
  set_step_budget(20000000);
  in_all_modes([&](RunMode mode) {
    const std::string what = psx_test::run_mode_name(mode);
    start(true);
    const u32 rec = record(0);
    int configured = -1, reconfigured = -1;
    bool was_read = false; // the frame before was a plain read
    int handed_over = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const u16 buttons = frame_buttons(frame);
      sio_set_pad_state_slot(0, buttons);
      if (frame == kRequestFrame) {
        for (u32 i = 0; i < PAD_OUTPUT_SLOTS; ++i) cpu.write_byte(kMap + i, (u8)(i < 2 ? i : 0xFFu));
        cpu.write_byte(kOutput, 0x01);
        cpu.write_byte(kOutput + 1, 0x81);
        ASSERT_EQ(call(kRequestMap, {rec, kMap}), 1u) << what;
        call(kSetOutput, {rec, kOutput, 2});
      }
      const bool read = byte(rec + PADREC_CONFIG_STATE) == 255u;
      EXPECT_EQ(call(kHandler, {1}), 0u) << what;
      EXPECT_EQ(word(guest_pad_pending_replies), 0u) << "a failed exchange: " << what << " frame " << frame;
      const bool idle = byte(rec + PADREC_CONFIG_STATE) == 255u;
      if (idle && configured < 0) configured = frame;
      if (idle && frame >= kRequestFrame && reconfigured < 0) reconfigured = frame;
      // The frame after a read hands its reply over: ID, buttons, sticks.
      if (was_read) {
        const u16 before = frame_buttons(frame - 1);
        EXPECT_EQ(bytes(kBuffer0, 8),
                  (std::vector<u32>{0x00, 0x73, before & 0xFFu, (u32)before >> 8, 0x30, 0x40, 0x10, 0x20}))
            << what << " frame " << frame;
        ++handed_over;
      }
      was_read = read;
      if (::testing::Test::HasFailure()) return;
    }
    ASSERT_GE(configured, 0) << "never configured: " << what;
    EXPECT_GT(handed_over, kFrames * 3 / 4) << what;
    ASSERT_GE(reconfigured, kRequestFrame) << "the map request never ended: " << what;
    EXPECT_EQ(byte(rec + PADREC_CAPABILITY_PHASE), 6u) << what;
    EXPECT_NE(half(rec + PADREC_CURRENT_MODE_ID), 0u) << what;
    ASSERT_EQ(byte(rec + PADREC_ACTUATOR_COUNT), 2u) << what;
    // Both motors draw what the pad reported for them, within one poll's 60.
    const u32 table = word(rec + PADREC_ACTUATOR_TABLE);
    const u32 units = byte(table + PADACT_POWER) + byte(table + PADACT_BYTES + PADACT_POWER);
    EXPECT_LE(units, 60u) << what;
    EXPECT_EQ(word(guest_pad_power_used), units) << what;
    EXPECT_EQ(bytes(rec + PADREC_OUTPUT_ENABLE, 2), (std::vector<u32>{1, 1})) << what;
    u8 small = 0, large = 0;
    sio_get_pad_rumble(0, &small, &large);
    EXPECT_EQ(small, 0x01u) << what;
    EXPECT_EQ(large, 0x81u) << what;
  });
}

// The wait for a received byte reads the status alone, so its passes are
// skipped up to the port's next event (the byte shifted in, its
// acknowledge). A frame run with the skip and one pass by pass leave at the
// same cycle with the same registers, memory and I_STAT: alone, with a root
// counter's line raised mid-frame (seen only in I_STAT, or taken by a
// handler at the next check), and inside a handler that runs the frame;
// while a record takes every port access, no pass is skipped.
class GamePadSkippedWaitTest : public GamePadEmulatedPortTest {
 protected:
  static constexpr u32 kLineHandler = 0x80100400u, kFrameHandler = 0x80100600u;
  void SetUp() override {
    GamePadEmulatedPortTest::SetUp();
    put_code(PSX_LISTING("../../bios/events/event_delivery.s"), kLineHandler);
    put_code(PSX_LISTING("pad_frame_in_handler.s"), kFrameHandler);
    put_word(0x800FFF00u, 0x800FFF08u); // the line's handler marks this word
    put_word(0x800FFF04u, 1);
  }
  void TearDown() override {
    psx_wait_skip_enable(1);
    psx_wait_skip_ports_recorded(0);
    psx_test::interrupts_detach();
    psx_irq_set_cause_ptr(&cpu.cop0[13]);
    GamePadEmulatedPortTest::TearDown();
  }
  struct Case {
    const char *name;
    u32 line_at;         // cycles to root counter 0's line (4), 0 for none
    bool taken = false;  // interrupts on: a handler takes the line
    bool in_handler = false;
    bool recorded = false; // every port access recorded: each pass runs
    bool no_pad = false;   // port 0 empty too: every byte's acknowledge times out
  };
  void arm(const Case &c) {
    timers_init();
    start_counter();
    sio_set_legacy_cfg(0);
    sio_init();
    sio_set_pad_connected(0, c.no_pad ? 0 : 1);
    sio_set_pad_connected(1, 0);
    g_i_stat = 0;
    g_i_mask = 0;
    put_word(guest_pad_first_port, 0);
    put_word(guest_pad_last_port, 1);
    put_word(guest_pad_pending_replies, (u32)-1);
    put_word(guest_pad_pending_replies + 4, (u32)-1);
    put_word(0x800FFF08u, 0);
    ASSERT_EQ(call(kSetup, {kBuffer0, kBuffer1}), 1u);
    ASSERT_EQ(call(kInstall), 1u);
    sio_set_pad_state_slot(0, 0x5AA5u);
    if (c.in_handler) {
      psx_test::pend_interrupt(cpu, kFrameHandler, 1);
    } else if (c.taken) {
      psx_test::pend_interrupt(cpu, kLineHandler, 0x10u);
      g_i_stat = 0; // the line comes with the counter
    }
    if (c.line_at) {
      put_half(0x1F801104u, 0x10u); // line at the target, on the system clock
      put_half(0x1F801108u, c.line_at);
    }
    psx_devices_service_to_now();
  }
  psx_test::WaitLeave run(bool skip, const Case &c) {
    psx_wait_skip_ports_recorded(c.recorded);
    return psx_test::wait_leave(cpu, skip, [&] {
      arm(c);
      // Inside a handler: the interrupted routine is the time-out start.
      return c.in_handler ? call(0x8012C25Cu, {0}) : call(kHandler, {1});
    });
  }
};

TEST_F(GamePadSkippedWaitTest, SkippedPassesLeaveWhereTheStepsLeave) {
  set_step_budget(20000000);
  let_loops_spin();
  const Case cases[] = {{"alone", 0},
                        {"a line mid-frame", 3001},
                        {"another line mid-frame", 7919},
                        {"a line taken mid-frame", 3001, true},
                        {"another line taken mid-frame", 5003, true},
                        {"inside a handler", 0, false, true},
                        {"inside a handler, a line raised meanwhile", 4001, false, true},
                        {"its port accesses recorded", 0, false, false, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    run(false, c); // the instruction cache as each of the two finds it
    const psx_test::WaitLeave stepped = run(false, c), skipped = run(true, c);
    psx_test::expect_same_leave(skipped, stepped);
    if (c.recorded) {
      EXPECT_EQ(skipped.skipped, 0u) << "a record of the accesses misses none";
    } else {
      EXPECT_GT(skipped.skipped, 100u) << "the skip ran";
    }
    if (c.line_at && !c.taken) {
      EXPECT_EQ(stepped.i_stat & 0x10u, 0x10u) << "the line came";
    }
    if (c.taken) {
      EXPECT_EQ(stepped.ram[0xFFF08u], 1u) << "the handler took the line";
    }
    if (::testing::Test::HasFailure()) return;
  }
}

// The waits on the time-out (the acknowledge's, the pause before the
// command byte, the select delay, a data byte's acknowledge) take counter
// 2's count into a register each pass: their passes are skipped up to the
// acknowledge, the time-out or the next device event, and the frame leaves
// where the passes one by one leave it, with a pad that acknowledges every
// byte and with none (every acknowledge times out), and with a counter's
// line landing anywhere in the frame, seen in I_STAT or taken by a handler.
TEST_F(GamePadSkippedWaitTest, TimeOutWaitsSkipToTheAcknowledgeTheTimeOutOrALine) {
  set_step_budget(20000000);
  let_loops_spin();
  for (const bool no_pad : {false, true}) {
    SCOPED_TRACE(no_pad ? "no pad" : "a pad");
    for (u32 line_at = 0; line_at < 15000; line_at = line_at ? line_at + 523 : 311) {
      SCOPED_TRACE(line_at);
      Case c{"", line_at};
      c.no_pad = no_pad;
      c.taken = line_at && (line_at / 523) % 2;
      run(false, c);
      const psx_test::WaitLeave stepped = run(false, c), skipped = run(true, c);
      psx_test::expect_same_leave(skipped, stepped);
      if (!line_at) {
        // Without the time-out's skip the received bytes' waits alone skip
        // a seventh of the frame, a tenth without a pad.
        EXPECT_GT(skipped.skipped_cycles * (no_pad ? 2 : 3), stepped.cycles) << "the waits on the time-out skipped";
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

} // namespace
