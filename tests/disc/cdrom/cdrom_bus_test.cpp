// The drive as the guest meets it: byte stores and loads through the bus, and
// guest time through the cycle charges and the device catch-up.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "devices/machine/machine.h"
#include "disc/cdrom/cdrom.h"
#include "tests/disc/cdrom/cdrom_fixture.h"

namespace cdrom_test {
namespace {

class CdromOnTheBus : public CdromTest {
 protected:
  void SetUp() override {
    machine_wiring_install();
    CdromTest::SetUp();
  }
  void TearDown() override { psx_cycles_reset_for_boot(); }

  static void store(u32 offset, u8 value) { psx_write_byte(0x1F801800u + offset, value); }
  static u8 load(u32 offset) { return (u8)psx_read_byte(0x1F801800u + offset); }
  // Charges guest time one cycle at a time until I_STAT bit 2 rises; returns
  // the cycles charged, or 0 when `limit` passed first.
  static u64 charge_until_cd_irq(u64 limit) {
    for (u64 n = 1; n <= limit; ++n) {
      psx_advance_cycles(1);
      if (g_i_stat & 4u) return n;
    }
    return 0;
  }
};

TEST_F(CdromOnTheBus, GuestStoresReachTheDriveAndItsInterruptReachesIStatOnTime) {
  EXPECT_EQ(load(0), 0x18);
  store(0, 1);
  store(2, 0x1F); // enable every INT
  store(0, 0);
  psx_advance_cycles(123); // the command is stored at some later cycle
  store(1, 0x01);          // Getstat
  // The guest's next port access sets the deadline from the new event;
  // without one the drive is caught up at the 16,384-cycle horizon.
  EXPECT_EQ(load(0), 0x38) << "a response waits";
  EXPECT_EQ(charge_until_cd_irq(20000), 5000u);
  store(0, 1);
  EXPECT_EQ(load(3), 0xE3);
  EXPECT_EQ(load(1), 0x02);

  // A seek acknowledged at once: its second response is latched by the
  // catch-up 2,048 cycles after the command and presented 5,000 later.
  store(3, 0x07);
  g_i_stat = 0;
  store(0, 0);
  store(1, 0x15);
  store(0, 1);
  EXPECT_EQ(load(3), 0xE3);
  store(3, 0x07);
  EXPECT_EQ(charge_until_cd_irq(20000), 2048u + 5000u);
  EXPECT_EQ(load(3), 0xE2);
  EXPECT_EQ(load(1), 0x02);
}

} // namespace
} // namespace cdrom_test
