// The driver set up and installed, its handler run once a frame on the
// emulated SIO0 and its standard controllers, with root counter 2 running
// on the guest's cycles; the reply and configuration layers are stubs.
#include "tests/generated/game/pad_driver/pad_sio_fixture.h"

#include "core/irq/irq.h"
#include "devices/sio/pad.h"
#include "devices/sio/sio.h"

namespace {

using namespace pad_test;
using psx_test::RunMode;

constexpr u32 kSetup = 0x8012B75Cu, kInstall = 0x80129E38u, kHandler = 0x80129CB8u;
constexpr u32 kSteps[PAD_EXCHANGE_STEPS] = {0x8012B16Cu, 0x8012B1B4u, 0x8012B28Cu, 0x8012B34Cu, 0x8012B3D8u};
constexpr u32 kBuffer0 = 0x8017D6F0u, kBuffer1 = 0x8017D712u;
constexpr u32 kFailure = 0x8012C150u;
constexpr int kFrames = 100;

// Gives the device's query the argument-free form that the clock table takes.
u32 sio_distance() { return sio_cycles_to_irq(0xFFFFFFFFu); }
u32 timers_distance() { return timers_cycles_to_irq(0xFFFFFFFFu); }
const PsxDeviceClock kDeviceClocks[] = {{sio_distance, sio_advance}, {timers_distance, timers_advance}};
// Has static storage because its address is installed and still used after SetUp has returned.
MmioDevices s_ports;

class GamePadEmulatedPortTest : public GamePadDriverTest {
 protected:
  void SetUp() override {
    GamePadDriverTest::SetUp();
    port_.uninstall();
    // Copied after the base fixture's port is uninstalled. The other devices keep their entries,
    // and only the serial port's are replaced.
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
    // A working zero fill and not a bare answer: a0 is the address and a1 the byte count, so
    // memory the driver clears really becomes zero.
    stub(0x8012BDBCu, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      for (u32 i = 0; i < c.gpr[5]; ++i) m.write_byte(c.gpr[4] + i, 0);
    });
    for (u32 kernel : {0x80128CECu, 0x80128CFCu, 0x8012952Cu, 0x8012953Cu, 0x80128DBCu}) stub(kernel, 0);
    for (u32 layer : {0x8012BE00u, 0x8012BF00u, 0x8012BAE4u}) stub(layer, 0);
    // end_port keeps the code in s1 while the failure handling runs.
    stub(kFailure, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &c) {
      // a0 is the failing port's record, and the code in s1 is read as signed, so 0xFFFFFFFE is
      // kept as -2.
      failures_.push_back({c.gpr[4] == record(0) ? 0u : 1u, (s32)c.gpr[17]});
    });
  }
  void TearDown() override {
    // The clocks and the cause pointer are dropped before the base teardown; the pointer leads
    // into this fixture's cpu and must not outlive it.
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
      // Starts both entries at -1, so the 0 expected for port 0 with a pad can only come from the
      // run.
      put_word(guest_pad_pending_replies, (u32)-1);
      put_word(guest_pad_pending_replies + 4, (u32)-1);
      ASSERT_EQ(call(kSetup, {kBuffer0, kBuffer1}), 1u) << what;
      ASSERT_EQ(call(kInstall), 1u) << what;
      for (int frame = 0; frame < kFrames; ++frame) {
        // Shifts bind tighter than ^, so frame 1 gives ~(0x0202 ^ 0x0010) = 0xFDED; a pressed
        // button is a 0 bit. The value differs from the frame before, so a stale reply is noticed.
        const u16 buttons = (u16) ~(0x0101u << (frame % 8) ^ (u32)frame << 4);
        sio_set_pad_state_slot(0, buttons);
        failures_.clear();
        const u32 area = guest_pad_receive_areas;
        // Overwrites the last frame's reply, so the check below depends on bytes received in this
        // frame.
        for (u32 i = 0; i < 4; ++i) cpu.write_byte(area + i, 0xEE);
        const u32 written = sio_get_tx_writes();
        EXPECT_EQ(call(kHandler, {1}), 0u) << what;
        // The address, the read, a zero and two data bytes, or the
        // address alone; port 1 is empty.
        EXPECT_EQ(sio_get_tx_writes() - written, pad ? 5u + 1u : 1u + 1u) << what << " frame " << frame;
        // The port number walks from the first to the last port and ends one past it: 1 + 1 = 2.
        EXPECT_EQ(word(guest_pad_current_port), 2u) << what << " frame " << frame;
        const std::vector<std::pair<u32, s32>> empty_port1 = {{1u, -2}};
        if (pad) {
          EXPECT_EQ(bytes(area, 4), (std::vector<u32>{0x41, 0x5A, buttons & 0xFFu, (u32)buttons >> 8})) << what << " frame " << frame;
          // Five bytes go out but four are stored: what comes back with the address byte is not
          // kept.
          EXPECT_EQ(byte(record(0) + PADREC_RECEIVE_INDEX), 4u) << what << " frame " << frame;
          EXPECT_EQ(word(guest_pad_pending_replies), 0u) << "port 0 ended with 0: " << what << " frame " << frame;
          EXPECT_EQ(failures_, empty_port1) << what << " frame " << frame;
        } else {
          EXPECT_EQ(failures_, (std::vector<std::pair<u32, s32>>{{0u, -2}, {1u, -2}})) << what << " frame " << frame;
        }
        // Leaves the mode at the first bad frame, so one fault is not reported up to 100 times.
        if (::testing::Test::HasFailure()) return;
      }
    });
  }
}

} // namespace
