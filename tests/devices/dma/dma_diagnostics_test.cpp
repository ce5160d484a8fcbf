// The trace ring, the CD-ROM transfer history, the CD read log and the
// per-channel state record.
#include "tests/devices/dma/dma_fixture.h"

#include "devices/dma/dma.h"
#include "devices/dma/dma_debug.h"

namespace dma_test {
namespace {

using DmaDiagnostics = DmaTest;

TEST_F(DmaDiagnostics, TraceRecordsStartsCompletionsAndDicrWrites) {
  // The master enable and channel 6's enable, which together make 0x00C00000.
  dma_write(kDicr, 1u << 23 | 1u << 22);
  start(6, 0x100, 3, 0);
  const DmaTraceRecord *ring = nullptr;
  // One DICR write, one start and one completion. The DPCR, MADR and BCR stores made by start()
  // leave no records of their own.
  ASSERT_EQ(dma_debug_get_trace(&ring), 3u);

  const DmaTraceRecord &w = ring[0];
  EXPECT_EQ(w.kind, DMA_TRACE_WRITE);
  // A DICR write belongs to no channel.
  EXPECT_EQ(w.ch, -1);
  EXPECT_EQ(w.port, 0x1F8010F4u);
  EXPECT_EQ(w.value, 0x00C00000u);
  EXPECT_EQ(w.mask, 0xFFFFFFFFu);
  EXPECT_EQ(w.dicr_after, 0x00C00000u);

  const DmaTraceRecord &s = ring[1];
  EXPECT_EQ(s.seq, 1u);
  EXPECT_EQ(s.kind, DMA_TRACE_START);
  EXPECT_EQ(s.ch, 6);
  EXPECT_EQ(s.words, 3u);
  EXPECT_EQ(s.chcr, kBusy);
  EXPECT_EQ(s.madr, 0x100u);
  EXPECT_EQ(s.dpcr, 0x0FEDCBA9u);

  const DmaTraceRecord &c = ring[2];
  EXPECT_EQ(c.kind, DMA_TRACE_COMPLETE);
  // The record is taken after the busy bit is cleared, and start() had set nothing else in CHCR.
  EXPECT_EQ(c.chcr, 0u);
  EXPECT_EQ(c.dicr_before, 0x00C00000u);
  // Channel 6's flag, bit 30, and the master flag join the enables. Bit 3 of the interrupt status
  // rises within the same record.
  EXPECT_EQ(c.dicr_after, 0x80C00000u | 1u << 30);
  EXPECT_EQ(c.i_stat_before & 8u, 0u);
  EXPECT_EQ(c.i_stat_after & 8u, 8u);

  dma_debug_clear_trace();
  EXPECT_EQ(dma_debug_get_trace(nullptr), 0u);
}

TEST_F(DmaDiagnostics, TraceRingWraps) {
  // One write more than the ring holds. The returned count is the total ever recorded, not the
  // number held: record 16384 lands in slot 0, and slot 1 still has record 1. The values stay
  // within bits 0-6, so no flag or interrupt comes into play.
  for (u32 i = 0; i <= DMA_TRACE_SIZE; ++i) dma_write(kDicr, i & 0x7Fu);
  const DmaTraceRecord *ring = nullptr;
  EXPECT_EQ(dma_debug_get_trace(&ring), 16385u);
  EXPECT_EQ(ring[0].seq, 16384u);
  EXPECT_EQ(ring[1].seq, 1u);
}

// Finds an entry by its sequence number. The count must exceed it, and the number stored in the
// slot proves that a later transfer has not taken its place.
static const DmaCdromHistoryEntry &history_entry(u64 seq) {
  const DmaCdromHistoryEntry *ring = nullptr;
  EXPECT_GT(dma_debug_get_cdrom_history(&ring), seq);
  const DmaCdromHistoryEntry &e = ring[seq % DMA_CDROM_HISTORY_SIZE];
  EXPECT_EQ(e.seq, seq);
  return e;
}

TEST_F(DmaDiagnostics, HistoryKeepsTheFirstAndLastSixteenWords) {
  FakeEnds::cd_sector_words = 585;
  FakeEnds::setloc_lba = 777;
  for (u32 i = 0; i < 585; ++i) FakeEnds::cd_words.push_back(i);
  const u32 logged = cd_dma_log_get_total(); // the log lives for the whole process
  // BCR 0 makes the length the sector's 585 words, which is 2340 bytes.
  start(3, 0x30000, 0, 0);
  dma_advance(585);
  const DmaCdromHistoryEntry &e = history_entry(0);
  EXPECT_EQ(e.requested_words, 585u);
  EXPECT_EQ(e.moved_words, 585u);
  EXPECT_EQ(e.completed, 1);
  EXPECT_EQ(e.start_addr, 0x30000u);
  EXPECT_EQ(e.final_addr, 0x30000u + 4 * 585);
  ASSERT_EQ(e.first_count, 16);
  ASSERT_EQ(e.last_count, 16);
  for (u32 i = 0; i < 16; ++i) {
    EXPECT_EQ(e.first_words[i], i);
    // The last 16 of 585 words start at index 585 - 16 = 569.
    EXPECT_EQ(e.last_words[i], 569 + i);
  }
  // This sector comes from the drive's snapshot, while the read log below records the Setloc
  // target, 777. The two are kept apart on purpose in the fixture's values.
  EXPECT_EQ(e.lba, 1234);
  EXPECT_EQ(e.sector_size, 2340);
  EXPECT_EQ(e.mode, 0x20);
  EXPECT_EQ(e.sector_read_pos_start, 0);
  EXPECT_EQ(e.sector_read_pos_end, 2340);
  EXPECT_EQ(e.sector_available_start, 1);
  // The last word emptied the fake drive, so the end snapshot finds no data available.
  EXPECT_EQ(e.sector_available_end, 0);

  ASSERT_EQ(cd_dma_log_get_total(), logged + 1);
  s32 lba = 0;
  u32 dest = 0, size = 0;
  cd_dma_log_get_entry(logged, &lba, &dest, &size);
  EXPECT_EQ(lba, 777);
  EXPECT_EQ(dest, 0x30000u);
  EXPECT_EQ(size, 2340u);
  // For an index out of range, the sector reads -1 and dest still shows the earlier entry's
  // address, so callers must check the sector first.
  cd_dma_log_get_entry(logged + 1, &lba, &dest, &size);
  EXPECT_EQ(lba, -1) << "an index equal to the total is not held";
  EXPECT_EQ(dest, 0x30000u);
}

TEST_F(DmaDiagnostics, ShortAndCancelledTransfers) {
  for (u32 i = 0; i < 10; ++i) FakeEnds::cd_words.push_back(100 + i);
  const u32 logged = cd_dma_log_get_total();
  start(3, 0x1000, 10, 0);
  dma_advance(10);
  const DmaCdromHistoryEntry &s = history_entry(0);
  // With fewer than 16 words, both lists hold the whole transfer in the same order.
  EXPECT_EQ(s.first_count, 10);
  EXPECT_EQ(s.last_count, 10);
  EXPECT_TRUE(std::equal(s.first_words, s.first_words + 10, s.last_words));

  FakeEnds::cd_words = {1, 2, 3};
  start(3, 0x2000, 10, 0);
  dma_advance(3);
  // Clearing the busy bit after 3 of 10 words closes the entry as not completed. The final address
  // is 0x2000 + 4 * 3 = 0x200C.
  dma_write(chcr_port(3), 0);
  const DmaCdromHistoryEntry &c = history_entry(1);
  EXPECT_EQ(c.completed, 0);
  EXPECT_EQ(c.moved_words, 3u);
  EXPECT_EQ(c.final_addr, 0x200Cu);
  EXPECT_EQ(cd_dma_log_get_total(), logged) << "no Setloc target, nothing logged";

  dma_debug_clear_cdrom_history();
  EXPECT_EQ(dma_debug_get_cdrom_history(nullptr), 0u);
}

TEST_F(DmaDiagnostics, StateRecord) {
  start(4, 0x4000, 4, kFromRam);
  start(3, 0x8000, 8, 0);
  FakeEnds::cd_words = {1};
  dma_advance(5);
  DmaDebugState st{};
  dma_debug_get_state(&st);
  EXPECT_EQ(st.dpcr, 0x0FEDCBA9u);
  EXPECT_EQ(st.channels[4].active, 1u);
  EXPECT_EQ(st.channels[4].remaining_words, 4u);
  // For a delayed completion this field counts down the cycles left: 4 words at 48 make 192, less
  // the 5 that passed.
  EXPECT_EQ(st.channels[4].cycles_accum, 192u - 5);
  EXPECT_EQ(st.channels[3].active, 1u);
  EXPECT_EQ(st.channels[3].remaining_words, 7u);
  // For the drive the same field holds unspent cycles: of 5 cycles, one moved the only ready word
  // and 4 remain.
  EXPECT_EQ(st.channels[3].cycles_accum, 4u);
  EXPECT_EQ(st.channels[3].madr, 0x8004u);
  dma_debug_get_state(nullptr);
}

} // namespace
} // namespace dma_test
