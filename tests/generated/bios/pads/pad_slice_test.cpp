// The driver end to end on the emulated SIO0 with a digital pad in port 0
// and port 1 empty: set up and started as a program does, it is entered by
// the vertical blank through the real exception path, whose entry the
// set-up patched (so that entry runs from RAM), and writes the pad's
// buttons into the pad word frame after frame. Every acknowledge must come
// within the 82 I_STAT reads of its wait, counted here.
#include "tests/generated/bios/pads/pads_fixture.h"

#include "core/bus/device_clocks.h"
#include "core/bus/mmio_devices.h"
#include "core/bus/timers.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "devices/sio/pad.h"
#include "devices/sio/sio.h"

#include <algorithm>

namespace pads_test {
namespace {

using psx_test::StubCall;

constexpr u32 kPadWord = 0x9800u;
constexpr u32 kFastPath = 0x3554u, kVblankVerifier = 0x371Cu;
constexpr int kFrames = 12;

// The I_STAT reads of each acknowledge wait: from the answer's read to the
// read that sees the pulse.
struct AckWaits {
  bool waiting = false;
  u32 reads = 0, most = 0, seen = 0;
};
AckWaits s_waits;

u32 sio_read_counted(u32 address) {
  const u32 v = sio_read(address);
  if (address == 0x1F801040u) s_waits = {true, 0, s_waits.most, s_waits.seen};
  return v;
}

// The core ticks the port before every I_STAT read, after the catch-up
// that raises a due pulse.
void sio_tick_counted(int cycles) {
  sio_tick(cycles);
  if (cycles != 0 || !s_waits.waiting) return;
  ++s_waits.reads;
  if (g_i_stat & 0x80u) {
    s_waits.most = std::max(s_waits.most, s_waits.reads);
    ++s_waits.seen;
    s_waits.waiting = false;
  }
}

u32 sio_distance() { return sio_cycles_to_irq(0xFFFFFFFFu); }
u32 timers_distance() { return timers_cycles_to_irq(0xFFFFFFFFu); }

const PsxDeviceClock kClocks[] = {
    {sio_distance, sio_advance},
    {timers_distance, timers_advance},
    {interrupts_cycles_to_vblank, interrupts_advance_cycles},
};

MmioDevices s_ports;

class PadSliceTest : public PadsTest {
 protected:
  void SetUp() override {
    PadsTest::SetUp();
    port_.uninstall();
    s_ports = *g_mmio_devices;
    s_ports.sio_read = sio_read_counted;
    s_ports.sio_write = sio_write;
    s_ports.sio_tick = sio_tick_counted;
    s_ports.sio_card_should_hold_imask_bit7 = sio_card_should_hold_imask_bit7;
    s_ports.sio_card_handoff_on_imask = sio_card_handoff_on_imask;
    mmio_devices_install(&s_ports);
    psx_device_clocks_install(kClocks, sizeof kClocks / sizeof kClocks[0]);
    psx_irq_set_cause_ptr(&cpu.cop0[13]);
    cpu.cop0[12] = 0x401u; // interrupts on, the vectors in RAM
    allow_ram_code(0x2810u, 0x296Cu); // the patched entry
    stub(kFastPath, 0, 0);            // no card byte: straight back
    stub(kVblankVerifier, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &) {
      m.gpr[2] = (g_i_mask & 1u) ? g_i_stat & 1u : 0u;
    });
  }
  void TearDown() override {
    psx_device_clocks_install(nullptr, 0);
    psx_irq_set_cause_ptr(nullptr);
    interrupts_init();
    PadsTest::TearDown();
  }
};

TEST_F(PadSliceTest, AStartedDriverWritesThePadsButtonsIntoThePadWordEveryFrame) {
  set_step_budget(20000000);
  in_all_modes([&](RunMode) {
    interrupts_init();
    sio_init();
    sio_set_pad_connected(0, 1);
    s_waits = {};
    call(kSetUp, {1});
    EXPECT_EQ(call(kStartUp, {0x20000001u, kPadWord}), 2u);
    for (int frame = 0; frame < kFrames; ++frame) {
      SCOPED_TRACE(frame);
      const u16 buttons = (u16)~(1u << (frame % 16));
      sio_set_pad_state_slot(0, buttons);
      interrupts_set_cycles_since_vblank(PSX_VBLANK_PERIOD - 2000);
      psx_devices_mmio_sync();
      call(kBusyWait, {20000});
      // The first data byte is the low one; the kernel puts it high.
      EXPECT_EQ(word(kPadWord), 0xFFFF0000u | (u32)(buttons & 0xFF) << 8 | buttons >> 8);
      EXPECT_EQ(cpu.read_byte(kPort0Buffer), 0x00u) << "a complete reply";
      EXPECT_EQ(cpu.read_byte(kPort1Buffer), 0xFFu) << "no controller";
    }
    EXPECT_EQ(s_waits.seen, 4u * kFrames) << "every acknowledge of port 0 seen";
    EXPECT_LE(s_waits.most, 82u);
    RecordProperty("most_ack_wait_reads", (int)s_waits.most);
  });
}

} // namespace
} // namespace pads_test
