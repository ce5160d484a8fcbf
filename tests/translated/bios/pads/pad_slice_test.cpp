// The driver end to end on the emulated SIO0 with a digital pad in port 0
// and port 1 empty: set up and started as a program does, it is entered by
// the vertical blank through the real exception path, whose entry the
// set-up patched (so that entry runs from RAM and calls the fast data path
// at every exception), and writes the pad's buttons into the pad word frame
// after frame. Every acknowledge must come within the 82 I_STAT reads of
// its wait, counted here.
#include "tests/translated/bios/pads/sio_slice.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "devices/sio/sio.h"
#include "devices/sio/pad.h"

#include <algorithm>

namespace pads_test {
namespace {

constexpr u32 kPadWord = 0x9800u;
constexpr int kFrames = 12;

// The I_STAT reads of each acknowledge wait: from the answer's read to the
// read that sees the pulse.
struct AckWaits {
  bool waiting = false;
  u32 reads = 0, most = 0, seen = 0;
};
AckWaits s_waits;

class PadSliceTest : public SioSliceTest {
 protected:
  void SetUp() override {
    SioSliceTest::SetUp();
    s_on_read = [](u32 address, u32) {
      if (address == 0x1F801040u) s_waits = {true, 0, s_waits.most, s_waits.seen};
    };
    // The core ticks the port before every I_STAT read, after the catch-up
    // that raises a due pulse.
    s_on_tick = [](int cycles) {
      if (cycles != 0 || !s_waits.waiting) return;
      ++s_waits.reads;
      if (g_i_stat & 0x80u) {
        s_waits.most = std::max(s_waits.most, s_waits.reads);
        ++s_waits.seen;
        s_waits.waiting = false;
      }
    };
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
