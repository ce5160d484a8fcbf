/*
 * Checks the path of a data sector from the image to the guest: when it arrives, how its INT1 is
 * latched, held or lost, and which bytes the data port returns. Tests start a read through the
 * fixture, advance the guest clock to the interrupt, then compare cycle counts, debug snapshots
 * and FIFO contents. Speed divisor and instant rate are set through global calls, so tests that
 * change them put them back at the end.
 */
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_debug.h"
#include "disc/cdrom/cdrom_state.h"
#include "disc/image/chd/chd_ecc.h"
#include "tests/disc/cdrom/cdrom_read_fixture.h"
#include "tests/support/disc_builder.h"

namespace cdrom_test {
namespace {

class CdromRead : public CdromTest {
 protected:
  void SetUp() override {
    CdromTest::SetUp();
    mount(write_image(dir, "read.bin", raw_image(64)));
  }
  static CdromDebugSnapshot snap() {
    CdromDebugSnapshot s;
    cdrom_debug_snapshot(&s);
    return s;
  }
};

TEST_F(CdromRead, SectorTimesFollowModeDivisorAndBudget) {
  struct Case {
    u8 mode;
    s32 divisor, budget;
    u64 first, period;
  };
  // At real-time pace the first sector takes two periods: 2 x 451,584 = 903,168. A divisor of 2
  // halves both numbers, except in whole-sector mode (0x20). Divisor 0 selects instant mode, where
  // the period is 564,480 / budget and the first sector takes just one: 564,480 / 32 = 17,640. A
  // budget of 4,096 would give 137, which is raised to the floor of 500.
  const Case cases[] = {
      {0x00, 1, 32, 903168, 451584},   // single speed
      {0x80, 2, 32, 225792, 112896},   // double speed, divisor 2
      {0x20, 2, 4096, 903168, 451584}, // whole sectors: real time whatever the settings
      {0xA0, 0, 4096, 451584, 225792},
      {0x00, 0, 4096, 500, 500}, // instant mode at the floor
      {0x00, 0, 32, 17640, 17640},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " divisor " << c.divisor);
    mount(write_image(dir, "read.bin", raw_image(64)));
    cdrom_set_speed(c.divisor);
    cdrom_set_instant_rate(c.budget);
    const u64 issued = start_read(0, c.mode);
    const u64 first = run_until_irq(2000000);
    EXPECT_EQ(first - issued, c.first);
    EXPECT_EQ(irq_flag(), 1);
    EXPECT_EQ(response(), (Bytes{0x22}));
    if (c.period > 5000) { // else the next sectors would come under this INT1
      // Cleared so that the bit seen below can come only from this INT1 and not from the earlier
      // command responses.
      g_i_stat = 0;
      run_until(first + 4999);
      EXPECT_FALSE(i_stat_cd());
      run_until(first + 5000);
      EXPECT_TRUE(i_stat_cd()) << "INT1 reaches I_STAT 5,000 cycles after the latch";
    }
    u64 previous = first;
    for (int i = 0; i < 3; ++i) {
      // The latched INT1 has to be acknowledged first, or run_until_irq would see the old flag
      // instead of the next sector.
      ack();
      const u64 next = run_until_irq(2000000);
      EXPECT_EQ(next - previous, c.period);
      previous = next;
    }
    EXPECT_EQ(snap().last_sector_lba, 3);
  }
  // Divisor 1 is what the 451,584-cycle periods in the other tests rest on.
  cdrom_set_speed(1);
  cdrom_set_instant_rate(32);
}

TEST_F(CdromRead, InstantRateIsClamped) {
  // The accepted range is 1 to 4,096: 0 is raised to 1 and 10,000 is cut to 4,096.
  for (auto [in, out] : {std::pair{0, 1}, {1, 1}, {2, 2}, {10000, 4096}}) {
    cdrom_set_instant_rate(in);
    EXPECT_EQ(cdrom_get_instant_rate(), out) << in;
  }
  cdrom_set_instant_rate(32);
}

TEST_F(CdromRead, GameSpeedAppliesOnceTheGameStarts) {
  cdrom_set_game_speed(4);
  EXPECT_EQ(g_disc_speed_divisor, 1);
  cdrom_notify_game_started();
  EXPECT_EQ(g_disc_speed_divisor, 4);
  // Setting the speed alone leaves the divisor as it is, so the notification is needed again to
  // bring it back to 1.
  cdrom_set_game_speed(1);
  cdrom_notify_game_started();
}

TEST_F(CdromRead, Int1HeldWhileInt3WaitsIsDeliveredAtTheAcknowledge) {
  setloc(0);
  command(0x06);
  const u64 issued = psx_cycle_count;
  ASSERT_EQ(irq_flag(), 3);
  // The first sector is due 903,168 cycles after ReadN, and the INT3 of that command is
  // deliberately still unacknowledged.
  run_until(issued + 903168);
  CdromDebugSnapshot s = snap();
  EXPECT_EQ(s.last_sector_lba, 0) << "the sector is fetched on time";
  EXPECT_EQ(s.pending_dataready, 1);
  EXPECT_EQ(s.int1_pended, 1u);
  EXPECT_EQ(irq_flag(), 3);
  g_cdrom.stat_reg = 0x02; // what the status says later must not matter
  run_until(issued + 1000000);
  const u64 acked = psx_cycle_count;
  ack();
  EXPECT_EQ(irq_flag(), 1);
  EXPECT_EQ(response(), (Bytes{0x22})) << "the status of the moment INT1 was held";
  g_i_stat = 0;
  // The 5,000 cycles to I_STAT count from the acknowledge that released INT1, not from the arrival
  // of the sector.
  run_until(acked + 4999);
  EXPECT_FALSE(i_stat_cd());
  run_until(acked + 5000);
  EXPECT_TRUE(i_stat_cd());
  EXPECT_EQ(read_data_fifo(), user_data(0));
}

TEST_F(CdromRead, OnlyOneInt1IsHeldAndOlderOnesAreLost) {
  start_read(0);
  run_until_irq(2000000);
  // Sector 0 holds the latched INT1 while sectors 1, 2 and 3 arrive. All three are pended, but
  // there is one place to hold them, so 2 replaces 1 and 3 replaces 2: three pended, two lost.
  run_until(psx_cycle_count + 3 * 451584); // three more sectors under the unacknowledged INT1
  const CdromDebugSnapshot s = snap();
  EXPECT_EQ(s.int1_pended, 3u);
  EXPECT_EQ(s.int1_lost, 2u);
  EXPECT_EQ(s.last_sector_lba, 3);
}

TEST_F(CdromRead, UserDataComesFromTheOffsetOfTheSectorMode) {
  // Mode 1 carries its data right after the header, Mode 2 Form 1 after the subheader.
  Bytes mode1(64 * psx_test::kRawSector);
  for (u32 n = 0; n < 64; ++n) psx_test::make_mode1_sector(n, user_data(n).data(), &mode1[n * psx_test::kRawSector]);
  struct Case {
    const char *name;
    Bytes image;
    u8 raw_mode;
  };
  for (const Case &c : {Case{"mode1.bin", mode1, 1}, Case{"mode2.bin", raw_image(64), 2}}) {
    SCOPED_TRACE(c.name);
    mount(write_image(dir, c.name, c.image));
    start_read(20);
    ASSERT_NE(run_until_irq(2000000), 0u);
    EXPECT_EQ(read_data_fifo(), user_data(20));
    ack();
    command(0x10); // GetlocL
    const Bytes loc = response();
    ASSERT_EQ(loc.size(), 8u);
    // GetlocL begins with the sector header, three address bytes and then the mode byte.
    EXPECT_EQ(loc[3], c.raw_mode);

    // Whole sectors are raw bytes 12-2,351 whatever the mode.
    ack();
    start_read(21, 0x20);
    ASSERT_NE(run_until_irq(2000000), 0u);
    const Bytes whole = read_data_fifo();
    ASSERT_EQ(whole.size(), 2340u);
    EXPECT_TRUE(std::equal(whole.begin(), whole.end(), c.image.begin() + 21 * psx_test::kRawSector + 12));
    ack();
  }
}

// A 2,048-byte image holds the user data of Mode 2 Form 1 sectors: whole
// sectors are rebuilt around it, header, subheader, EDC and ECC included.
TEST_F(CdromRead, CookedImageInWholeSectorModeGetsTheRebuiltSector) {
  psx_test::DiscBuilder disc;
  disc.min_sectors(40);
  const Bytes cooked = disc.cooked();
  mount(write_image(dir, "cooked.iso", cooked));
  start_read(16, 0x20); // 00:02:16
  ASSERT_NE(run_until_irq(2000000), 0u);
  const Bytes fifo = read_data_fifo();
  ASSERT_EQ(fifo.size(), 2340u);
  // The header is the BCD address 00:02:16 (LBA 16 + 150) and mode 2, followed by the four
  // subheader bytes written twice.
  EXPECT_EQ(Bytes(fifo.begin(), fifo.begin() + 12), (Bytes{0x00, 0x02, 0x16, 0x02, 0, 0, 8, 0, 0, 0, 8, 0}));
  EXPECT_TRUE(std::equal(fifo.begin() + 12, fifo.begin() + 12 + 2048, cooked.begin() + 16 * psx_test::kCookedSector));
  // The FIFO leaves out the 12 sync bytes. Putting them back gives 12 + 2,340 = 2,352 bytes, so
  // the offsets below are those of a full raw sector.
  Bytes raw(12, 0);
  raw.insert(raw.end(), fifo.begin(), fifo.end());
  std::copy(g_chd_cd_sync, g_chd_cd_sync + 12, raw.begin());
  EXPECT_TRUE(chd_ecc_verify(raw.data()));
  // The EDC covers the 8 subheader bytes and 2,048 data bytes from offset 16, and is stored
  // little-endian right behind them at 16 + 2,056 = 2,072. The top byte is widened to unsigned
  // before the shift because 24 places could reach the sign bit of an int.
  const uint32_t edc = chd_edc(raw.data() + 16, 2056);
  EXPECT_EQ(raw[2072] | raw[2073] << 8 | raw[2074] << 16 | uint32_t(raw[2075]) << 24, edc);
}

TEST_F(CdromRead, RealTimeAudioSectorIsDroppedOnlyUnderTheFilter) {
  Bytes image = raw_image(8);
  std::vector<u8> groups(psx_test::kXaGroupBytes, 0);
  psx_test::make_xa_audio_sector(4, 1, 0, 0x01, groups.data(), &image[4 * psx_test::kRawSector]);
  struct Case {
    u8 mode;
    s32 int1_lba; // the sector of the first INT1
  };
  // With the filter bit 0x08, sector 4 is dropped and the first INT1 belongs to sector 5. Without
  // it sector 4 arrives as data. That case runs last because the history record checked after the
  // loop must show sector 4 as delivered.
  for (const Case c : {Case{0x08, 5}, Case{0x00, 4}}) {
    SCOPED_TRACE(int(c.mode));
    mount(write_image(dir, "xa.bin", image));
    start_read(4, c.mode);
    ASSERT_NE(run_until_irq(3000000), 0u);
    EXPECT_EQ(snap().last_sector_lba, c.int1_lba);
  }
  const CdromSectorRecord *ring = nullptr;
  const u64 n = cdrom_debug_get_sector_history(&ring);
  ASSERT_GE(n, 1u);
  EXPECT_EQ(ring[0].lba, 4);
  EXPECT_EQ(ring[0].delivered, 1);
  EXPECT_EQ(ring[0].xa_submode, 0x64);
}

TEST_F(CdromRead, NewSectorOverwritesAnUnreadOne) {
  start_read(0);
  run_until_irq(2000000);
  // Requests sector 0 without reading a byte of it, so that it is still unread when sector 1 comes
  // in.
  port(3, 0, 0x80);
  ack();
  run_until_irq(2000000);
  EXPECT_EQ(read_data_fifo(), user_data(1));
  const CdromTraceRecord *trace = nullptr;
  const u64 count = cdrom_debug_get_trace(&trace);
  bool overwritten = false;
  for (u64 i = 0; i < count; ++i) overwritten |= trace[i].kind == 'O';
  EXPECT_TRUE(overwritten);
}

TEST_F(CdromRead, LoadQueriesFollowTheRead) {
  EXPECT_FALSE(cdrom_data_read_active());
  start_read(0, 0x20);
  EXPECT_TRUE(cdrom_load_in_progress());
  EXPECT_TRUE(cdrom_data_read_active());
  EXPECT_TRUE(cdrom_fmv_stream_pending()) << "whole-sector mode streams";
  const u32 bursts = cdrom_get_burst_total();
  run_until_irq(2000000);
  CdromBurst b[2];
  // The vertical-blank count stays 0 here, so every sector joins one burst.
  ASSERT_EQ(cdrom_get_bursts(b, 2), 1);
  EXPECT_GE(cdrom_get_burst_total(), bursts);
  EXPECT_GE(b[0].sectors, 1u);
  // With no room for results the call returns 0, although a burst exists.
  EXPECT_EQ(cdrom_get_bursts(b, 0), 0);
}

} // namespace
} // namespace cdrom_test
