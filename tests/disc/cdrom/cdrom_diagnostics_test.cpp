/*
 * Checks the drive's debugging interface: forced disc reinsertion, the copy of the last sector,
 * the timing statistics and the sector history. Reads are started with start_read and carried on
 * by run_until_irq, which stops at each latched data interrupt. Sector contents are compared with
 * what user_data gives for the same LBA. The statistics are matched as pieces of JSON text, so the
 * order and spacing of the members matter.
 */
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_debug.h"
#include "disc/cdrom/cdrom_state.h"
#include "tests/disc/cdrom/cdrom_read_fixture.h"

#include <string>

namespace cdrom_test {
namespace {

class CdromDiagnostics : public CdromTest {
 protected:
  void SetUp() override {
    CdromTest::SetUp();
    mount(write_image(dir, "diag.bin", raw_image(64)));
  }
  static std::string timing() {
    char buf[2048];
    cdrom_timing_stats_json(buf, sizeof buf);
    return buf;
  }
  // A plain substring search: members listed together in one pattern must be neighbours in the
  // output, in that order and without spaces.
  static bool has(const std::string &member) { return timing().find(member) != std::string::npos; }
};

TEST_F(CdromDiagnostics, ReinsertWithADiscRaisesInt3WithAnEmptyResponse) {
  start_read(0);
  run_until_irq(2000000);
  ack();
  // The read interrupt was acknowledged first, so this command runs at once and its unread reply
  // is there for the reinsertion to discard.
  command(0x19, {0x20}); // Test: leaves four bytes behind
  ack();
  debug_force_cd_reinsert();
  EXPECT_EQ(irq_flag(), 3);
  EXPECT_EQ(read_port(0, 0) & 0x20, 0) << "response FIFO empty";
  CdromDebugSnapshot s;
  cdrom_debug_snapshot(&s);
  EXPECT_EQ(s.stat_reg, 0x02);
  EXPECT_EQ(s.reading, 0);
  const u64 at = psx_cycle_count;
  // The forced interrupt takes the usual path and reaches I_STAT 5000 cycles after the latch.
  run_until(at + 5000);
  EXPECT_TRUE(i_stat_cd());
}

TEST_F(CdromDiagnostics, ReinsertWithoutADiscShowsTheShellOpen) {
  unmount();
  debug_force_cd_reinsert();
  EXPECT_EQ(irq_flag(), 3);
  CdromDebugSnapshot s;
  cdrom_debug_snapshot(&s);
  EXPECT_EQ(s.stat_reg, 0x10);
}

TEST_F(CdromDiagnostics, LastSectorCopyStaysInsideTheSector) {
  u8 dst[2400];
  EXPECT_EQ(cdrom_debug_copy_last_sector(0, 100, dst, nullptr), 0) << "nothing read yet";
  start_read(5);
  run_until_irq(2000000);
  CdromLastSectorInfo info;
  // The copy is cut at the sector's end: 2048 - 2000 leaves 48 of the 100 bytes asked for. An
  // offset at or outside the sector's bounds, or a null destination, copies nothing.
  EXPECT_EQ(cdrom_debug_copy_last_sector(2000, 100, dst, &info), 48);
  EXPECT_EQ(dst[0], user_data(5)[2000]);
  EXPECT_EQ(info.last_sector_lba, 5);
  EXPECT_EQ(info.last_sector_size, 2048);
  EXPECT_EQ(cdrom_debug_copy_last_sector(2048, 100, dst, nullptr), 0);
  EXPECT_EQ(cdrom_debug_copy_last_sector(-1, 100, dst, nullptr), 0);
  EXPECT_EQ(cdrom_debug_copy_last_sector(0, 100, nullptr, nullptr), 0);
  EXPECT_EQ(cdrom_get_dataready_fires(), 1u);
}

TEST_F(CdromDiagnostics, TimingStatisticsCoverTheWindow) {
  start_read(0);
  run_until_irq(2000000);
  // The first read is left running, so the zeros below show that the reset discards what was
  // already counted.
  cdrom_timing_reset();
  EXPECT_TRUE(has("\"stream_starts\":0,\"records\":0,\"dropped\":0,\"data_sectors\":0,"));
  EXPECT_TRUE(has("\"read_start_count\":0,\"read_start_cycles\":0,"));
  EXPECT_TRUE(has("\"latency_upper_cycles\":0"));

  ack();
  start_read(10);
  run_until_irq(2000000);
  ack();
  run_until_irq(2000000); // held for a while below
  // 451584 cycles is one sector time, so a third sector arrives while the second one's interrupt
  // is still latched. It is counted as pended rather than lost, because the acknowledge below
  // releases it.
  run_until(psx_cycle_count + 451584);
  ack();
  EXPECT_TRUE(has("\"stream_starts\":1,\"records\":3,\"dropped\":0,\"data_sectors\":3,\"schedule_exact\":3,"))
      << timing();
  EXPECT_TRUE(has("\"irq_armed\":3,")) << timing();
  EXPECT_TRUE(has("\"pended\":1,\"lost\":0,\"dma_refills\":0,")) << timing();
  // The read's start-up time is two sector times: 2 * 451584 = 903168.
  EXPECT_TRUE(has("\"read_start_count\":1,\"read_start_cycles\":903168,")) << timing();
  EXPECT_TRUE(has("\"late_bins\":[3,0,0,0,0]"));

  char tiny[1];
  // The return value is still positive when nothing but the terminator fits, so it is no count of
  // the bytes stored in the buffer.
  EXPECT_GT(cdrom_timing_stats_json(tiny, 1), 0);
  EXPECT_EQ(tiny[0], '\0');
}

TEST_F(CdromDiagnostics, SectorHistoryKeepsTheFirstBytes) {
  start_read(7);
  run_until_irq(2000000);
  const CdromSectorRecord *ring = nullptr;
  // The return value counts the records and the pointer receives the ring; passing null asks for
  // the count alone.
  ASSERT_EQ(cdrom_debug_get_sector_history(&ring), 1u);
  EXPECT_EQ(ring[0].lba, 7);
  EXPECT_EQ(ring[0].length, 2048);
  EXPECT_EQ(ring[0].delivered, 1);
  EXPECT_EQ(ring[0].raw_mode, 2);
  // A record keeps only the first 128 of the sector's 2048 bytes, while length still gives the
  // full size.
  EXPECT_EQ(ring[0].bytes_kept, 128);
  const Bytes data = user_data(7);
  EXPECT_EQ(Bytes(ring[0].bytes, ring[0].bytes + 128), Bytes(data.begin(), data.begin() + 128));
  cdrom_debug_clear_sector_history();
  EXPECT_EQ(cdrom_debug_get_sector_history(nullptr), 0u);
}

} // namespace
} // namespace cdrom_test
