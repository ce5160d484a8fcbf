/*
 * Checks the drive at register level: status bits, FIFO limits, interrupt latching and
 * acknowledgement, the data port, and the trace and history rings. An interrupt is first latched
 * in the drive and reaches I_STAT 5000 cycles later if enabled; the tests look at the two stages
 * separately. While one is latched, further events wait, and several tests pin the order in which
 * acknowledgements release them. Some states are written straight into g_cdrom, because reaching
 * them by commands would need a disc read or playback.
 */
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_debug.h"
#include "disc/cdrom/cdrom_state.h"
#include "tests/disc/cdrom/cdrom_fixture.h"

#include <cstring>

namespace cdrom_test {
namespace {

using CdromPorts = CdromTest;

TEST_F(CdromPorts, ResetWithADiscShowsIdlePortsAndAMotorOnStatus) {
  // 0x18 is the two parameter FIFO bits, empty (0x08) and not full (0x10), with index 0 selected.
  EXPECT_EQ(cdrom_read(0x1F801800u), 0x18u);
  EXPECT_EQ(read_port(3, 1), 0xE0);
  EXPECT_EQ(read_port(3, 0), 0x1F);
  // Indexes 2 and 3 mirror 0 and 1 on this port: the enable mask reads 0x1F and the flag 0xE0,
  // whose upper three bits are set with nothing latched.
  EXPECT_EQ(read_port(3, 3), 0xE0);
  EXPECT_EQ(read_port(3, 2), 0x1F);
  EXPECT_EQ(cdrom_read(0x1F801804u), 0u);
  command(0x01);
  EXPECT_EQ(response(), (Bytes{0x02}));

  unmount();
  command(0x01);
  EXPECT_EQ(response(), (Bytes{0x10}));
}

TEST_F(CdromPorts, LatchedInterruptReachesIStatOnlyWhenEnabledAndAfter5000Cycles) {
  struct Case {
    u8 enable;
    bool presented;
  };
  // The enable bits are matched against the INT number's bits: 3 & 4 is 0.
  for (const Case c : {Case{0x04, false}, Case{0x01, true}, Case{0x02, true}, Case{0x1F, true}}) {
    SCOPED_TRACE(c.enable);
    mount(write_data_disc(dir, "SLES_123.45"));
    port(2, 1, c.enable);
    command(0x01);
    ASSERT_EQ(irq_flag(), 3);
    const u64 latched = psx_cycle_count;
    // The time to the next event counts down to the presentation in I_STAT. A masked interrupt has
    // no such event, so the drive reports none.
    EXPECT_EQ(cdrom_cycles_to_irq(0xFF), c.presented ? 5000u : 0xFFFFFFFFu);
    EXPECT_EQ(cdrom_cycles_to_irq(0x08), 0xFFFFFFFFu) << "only line 2 matters";
    run_until(latched + 4999);
    EXPECT_FALSE(i_stat_cd());
    run_until(latched + 5000);
    EXPECT_EQ(i_stat_cd(), c.presented);
    run_until(latched + 200000);
    EXPECT_EQ(i_stat_cd(), c.presented);
    EXPECT_EQ(irq_flag(), 3) << "latched until acknowledged";
    if (c.presented) {
      EXPECT_EQ(cdrom_cycles_to_irq(0xFF), 0xFFFFFFFFu) << "no event once presented";
    }
  }
  // A masked interrupt is presented once the guest enables it.
  mount(write_data_disc(dir, "SLES_123.45"));
  port(2, 1, 0x04);
  command(0x01);
  run_for(100000);
  EXPECT_FALSE(i_stat_cd());
  // The 5000 cycles went by while the interrupt was masked, so it shows after a single further
  // cycle.
  port(2, 1, 0x01);
  run_for(1);
  EXPECT_TRUE(i_stat_cd());
}

TEST_F(CdromPorts, AcknowledgeClearsWrittenBitsAndOptionallyTheParameters) {
  command(0x01);
  // INT3 is binary 11, so clearing bit 0 alone leaves a latched 2.
  ack(0x01);
  EXPECT_EQ(irq_flag(), 2) << "only bit 0 of INT3 was cleared";
  ack(0x02);
  EXPECT_EQ(irq_flag(), 0);

  port(2, 0, 0x11);
  port(2, 0, 0x22);
  EXPECT_EQ(cdrom_read(0x1F801800u) & 0x08, 0u);
  ack(0x40);
  EXPECT_EQ(cdrom_read(0x1F801800u) & 0x08, 0x08u) << "bit 6 empties the parameter FIFO";
}

TEST_F(CdromPorts, ParameterAndResponseFifosHaveLimits) {
  for (int i = 0; i < 15; ++i) port(2, 0, (u8)i);
  // Fifteen entries are neither empty nor full, so only 0x10 is set. The sixteenth clears that as
  // well.
  EXPECT_EQ(cdrom_read(0x1F801800u) & 0x18, 0x10u);
  port(2, 0, 15);
  EXPECT_EQ(cdrom_read(0x1F801800u) & 0x18, 0x00u) << "full";
  port(2, 0, 0xEE); // dropped
  CdromDebugSnapshot snap;
  cdrom_debug_snapshot(&snap);
  EXPECT_EQ(snap.param_count, 16);
  EXPECT_EQ(g_cdrom.param_fifo[15], 15);

  // Without this the sixteen leftover bytes would stand in front of the sub-function 0x20.
  ack(0x40);
  command(0x19, {0x20});
  EXPECT_EQ(response(), (Bytes{0x94, 0x09, 0x19, 0xC0}));
  EXPECT_EQ(cdrom_read(0x1F801801u), 0u) << "no wrap-around";
  EXPECT_EQ(cdrom_read(0x1F801800u) & 0x20, 0u);
}

TEST_F(CdromPorts, CommandWrittenWhileAnInterruptIsUnacknowledgedWaitsForTheAcknowledge) {
  command(0x01);
  // The queue holds one command with its parameters, so the next one written takes its place.
  command(0x0E, {0x80}); // replaced before it runs
  command(0x19, {0x20});
  EXPECT_EQ(cdrom_read(0x1F801800u) & 0x80, 0x80u) << "busy while a command is queued";
  EXPECT_EQ(response(), (Bytes{0x02})) << "the first command's reply is untouched";
  // Clearing the flag starts the queued command at once, without any cycles passing.
  ack(0x07);
  EXPECT_EQ(cdrom_read(0x1F801800u) & 0x80, 0u);
  EXPECT_EQ(irq_flag(), 3);
  EXPECT_EQ(response(), (Bytes{0x94, 0x09, 0x19, 0xC0}));
  ack();
  command(0x0F);
  EXPECT_EQ(response(), (Bytes{0x02, 0x00, 0x00, 0x00, 0x00})) << "the replaced Setmode never ran";

  const CdromCommandRecord *h = nullptr;
  const u64 n = cdrom_debug_get_command_history(&h);
  ASSERT_EQ(n, 5u);
  // 'C' marks a command that ran and 'Q' one that was queued. 0x19 appears under both, first when
  // written and again when the acknowledge starts it, while the replaced 0x0E never gets a 'C'.
  const char kinds[] = {'C', 'Q', 'Q', 'C', 'C'};
  const u8 cmds[] = {0x01, 0x0E, 0x19, 0x19, 0x0F};
  for (u64 i = 0; i < 5; ++i) {
    EXPECT_EQ(h[i].seq, i);
    EXPECT_EQ(h[i].kind, kinds[i]) << i;
    EXPECT_EQ(h[i].command, cmds[i]) << i;
  }
  EXPECT_EQ(h[2].param_count, 1);
  EXPECT_EQ(h[2].params[0], 0x20);
  EXPECT_EQ(h[2].irq_flag, 3);
}

TEST_F(CdromPorts, SecondResponseDueWhileUnacknowledgedGoesBeforeTheQueuedCommand) {
  command(0x1A); // GetID: INT3 now, INT2 33,868 cycles later
  const u64 issued = psx_cycle_count;
  command(0x19, {0x20});
  // Well past the 33868 cycles, so the second response is already due and held back only by the
  // latched INT3.
  run_until(issued + 100000);
  EXPECT_EQ(irq_flag(), 3) << "the second response waits for the acknowledge";
  ack();
  EXPECT_EQ(irq_flag(), 2);
  EXPECT_EQ(response().size(), 8u);
  EXPECT_EQ(cdrom_read(0x1F801800u) & 0x80, 0x80u) << "the queued command still waits";
  // Each acknowledge releases one waiting item: the first gave the second response, this one the
  // queued command.
  ack();
  EXPECT_EQ(irq_flag(), 3);
  EXPECT_EQ(response(), (Bytes{0x94, 0x09, 0x19, 0xC0}));
}

TEST_F(CdromPorts, QueuedCommandAlsoRunsFromTheSchedulerStepOnceTheFlagIsClear) {
  command(0x01);
  command(0x19, {0x20});
  g_cdrom.irq_flag = 0; // cleared without the acknowledge path
  // One cycle is enough, because the drive looks at the queue whenever it advances and not only on
  // an acknowledge.
  run_for(1);
  EXPECT_EQ(irq_flag(), 3);
  EXPECT_EQ(response(), (Bytes{0x94, 0x09, 0x19, 0xC0}));
}

TEST_F(CdromPorts, HeldDataReadyIsReleasedFirstByTheAcknowledge) {
  command(0x1A);
  const u64 issued = psx_cycle_count;
  // Stands in for a sector that became ready while INT3 was latched. After 50000 cycles GetID's
  // second response is due too, so the acknowledge has two items to choose from.
  g_cdrom.pending_dataready = 1;
  g_cdrom.pending_dataready_stat = 0x22;
  run_until(issued + 50000);
  ack();
  EXPECT_EQ(irq_flag(), 1);
  EXPECT_EQ(response(), (Bytes{0x22}));
  EXPECT_EQ(g_cdrom.dataready_fires, 1u);
  ack();
  EXPECT_EQ(irq_flag(), 2) << "then the second response";
}

TEST_F(CdromPorts, DataEndIsDeliveredAsInt4WhenNothingIsLatched) {
  g_cdrom.cdda_data_end = 1;
  command(0x01);
  // INT3 is still latched, so the data end has to wait however often the drive advances.
  run_for(10);
  EXPECT_EQ(irq_flag(), 3);
  ack();
  run_for(1);
  EXPECT_EQ(irq_flag(), 4);
  EXPECT_EQ(response(), (Bytes{0x02}));
  EXPECT_EQ(g_cdrom.cdda_data_end, 0);
}

// A sector put straight into the data FIFO, as the sector path leaves it.
void load_sector(const u8 *bytes, s32 size) {
  // The copy is unchecked, so size must fit sector_buffer.
  std::memcpy(g_cdrom.sector_buffer, bytes, (size_t)size);
  g_cdrom.sector_size = size;
  g_cdrom.sector_read_pos = 0;
  g_cdrom.sector_available = 1;
}

TEST_F(CdromPorts, DataFifoServesBytesAndDmaWordsWhileRequested) {
  const u8 sector[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  load_sector(sector, 10);
  // A loaded sector stays out of sight until the guest sets the request bit, and the reads below
  // must not use up any of it.
  EXPECT_EQ(cdrom_dma_ready(), 0u) << "not requested";
  EXPECT_EQ(cdrom_dma_read(), 0u);
  EXPECT_EQ(cdrom_read(0x1F801802u), 0u);
  EXPECT_EQ(cdrom_read(0x1F801800u) & 0x40, 0u);

  port(3, 0, 0x80);
  EXPECT_EQ(cdrom_read(0x1F801800u) & 0x40, 0x40u);
  EXPECT_EQ(cdrom_dma_ready(), 1u);
  // Words are little-endian, and DMA and byte reads share one position: bytes 1 to 4 make the
  // word, the port gives 5, and the next word holds 6 to 9.
  EXPECT_EQ(cdrom_dma_read(), 0x04030201u);
  EXPECT_EQ(cdrom_read(0x1F801802u), 5u);
  EXPECT_EQ(cdrom_dma_read(), 0x09080706u);
  EXPECT_EQ(cdrom_dma_ready(), 0u) << "one byte left is no whole word";
  // A word read with fewer than four bytes left returns 0 and consumes nothing, so byte 10 can
  // still be read through the port.
  EXPECT_EQ(cdrom_dma_read(), 0u);
  EXPECT_EQ(cdrom_read(0x1F801802u), 10u);
  EXPECT_EQ(g_cdrom.sector_available, 0);
  EXPECT_EQ(cdrom_read(0x1F801802u), 0u);

  load_sector(sector, 10);
  port(3, 0, 0x80);
  EXPECT_EQ(cdrom_read(0x1F801802u), 1u);
  EXPECT_EQ(cdrom_read(0x1F801802u), 2u);
  // Dropping the request and raising it again moves the read position back to the start.
  port(3, 0, 0x00);
  port(3, 0, 0x80);
  EXPECT_EQ(cdrom_read(0x1F801802u), 1u) << "replayed from its first byte";

  g_cdrom.sector_size = 100000; // a bad size never reaches past the buffer
  EXPECT_EQ(cdrom_dma_ready(), 0u);
  EXPECT_EQ(cdrom_read(0x1F801802u), 0u);
}

TEST_F(CdromPorts, DmaWordCountFollowsTheSectorOrTheMode) {
  // Without a sector the mode decides: 2048 / 4 = 512 words, or 2340 / 4 = 585 with mode 0x20. A
  // loaded sector's own size takes precedence: 2060 / 4 = 515.
  EXPECT_EQ(cdrom_dma_sector_word_count(), 512u);
  command(0x0E, {0x20});
  EXPECT_EQ(cdrom_dma_sector_word_count(), 585u);
  const u8 sector[2060] = {};
  load_sector(sector, 2060);
  EXPECT_EQ(cdrom_dma_sector_word_count(), 515u);
}

TEST_F(CdromPorts, TraceRingWrapsAndKeepsItsCount) {
  const CdromTraceRecord *t = nullptr;
  ASSERT_EQ(cdrom_debug_get_trace(&t), 1u);
  EXPECT_EQ(t[0].kind, 'N');
  EXPECT_EQ(t[0].datum, 1) << "a disc is mounted";
  // Mounting left one record, so this many reads overrun the ring by one. The last read has
  // sequence number 65536 and lands in slot 0, over the 'N' record, while the returned count goes
  // on growing.
  for (u32 i = 0; i < CDROM_TRACE_SIZE; ++i) cdrom_read(0x1F801800u);
  EXPECT_EQ(cdrom_debug_get_trace(nullptr), CDROM_TRACE_SIZE + 1u);
  EXPECT_EQ(t[0].seq, 65536u);
  EXPECT_EQ(t[0].kind, 'R');
  EXPECT_EQ(t[0].value, (s32)0x1F801800u);
  EXPECT_EQ(t[0].datum, 0x18);
  EXPECT_EQ(t[0].width, 1);

  cdrom_debug_clear_trace();
  port(2, 1, 0x1F); // index, enable
  command(0x01);    // index, command: issued and latched
  ASSERT_EQ(cdrom_debug_get_trace(nullptr), 6u);
  // Each helper writes the index and then the port, which makes four writes. The command record
  // and the latched interrupt follow the write that caused them.
  const char kinds[] = {'W', 'W', 'W', 'W', 'C', 'I'};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(t[i].kind, kinds[i]) << i;
  EXPECT_EQ(t[3].value, (s32)0x1F801801u);
  EXPECT_EQ(t[4].datum, 0x01);
  EXPECT_EQ(t[5].datum, 3);
  EXPECT_EQ(t[5].stat_reg, 0x02);
  run_for(5000);
  ASSERT_EQ(cdrom_debug_get_trace(nullptr), 7u);
  EXPECT_EQ(t[6].kind, 'F');
  EXPECT_EQ(t[6].i_stat & 4u, 4u);
}

TEST_F(CdromPorts, MaskedLatchIsTraced) {
  port(2, 1, 0x04);
  cdrom_debug_clear_trace();
  command(0x01);
  const CdromTraceRecord *t = nullptr;
  const u64 n = cdrom_debug_get_trace(&t);
  ASSERT_GE(n, 1u);
  // With enable 0x04 masking INT3, the newest record is an 'f' holding the interrupt number.
  EXPECT_EQ(t[n - 1].kind, 'f');
  EXPECT_EQ(t[n - 1].datum, 3);
}

TEST_F(CdromPorts, SnapshotReportsTheRegisterFile) {
  command(0x0E, {0xA0});
  ack();
  command(0x02, {0x00, 0x02, 0x05});
  // The Setloc before it is not acknowledged, so this command stays queued and the snapshot
  // catches a latched interrupt, an unread reply and a waiting command together.
  command(0x19, {0x20});
  CdromDebugSnapshot s;
  // The fill pattern makes any checked field that the snapshot fails to write stand out.
  std::memset(&s, 0x5A, sizeof s);
  cdrom_debug_snapshot(&s);
  EXPECT_EQ(s.trace_count, cdrom_debug_get_trace(nullptr));
  EXPECT_EQ(s.mode_reg, 0xA0);
  EXPECT_EQ(s.stat_reg, 0x02);
  EXPECT_EQ(s.irq_flag, 3);
  // No cycles have run since the latch, so the whole delay is still to come.
  EXPECT_EQ(s.irq_present_cycles, 5000);
  EXPECT_EQ(s.seek_sect, 5);
  EXPECT_EQ(s.queued_command, 0x19);
  EXPECT_EQ(s.queued_valid, 1);
  EXPECT_EQ(s.queued_param_count, 1);
  EXPECT_EQ(s.disc_mounted, 1);
  EXPECT_EQ(s.response_count, 1);
  EXPECT_EQ(s.last_sector_lba, -1);
  EXPECT_EQ(s.disc_speed_divisor, 1);
  EXPECT_EQ(s.pending_active, 0);
  EXPECT_EQ(s.i_stat, g_i_stat);
  // A null pointer has to be accepted; the call only needs to return.
  cdrom_debug_snapshot(nullptr);
}

} // namespace
} // namespace cdrom_test
