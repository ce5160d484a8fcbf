/*
 * Drives the guest's byte, half and word accesses through the I/O port decode and compares the
 * device calls that come out with an expected list. Because the log keeps order, these comparisons
 * also prove that a read-modify-write reads first, and that a port which should stay untouched got
 * no call. Accesses that no device takes are checked through the open-bus counters, as
 * differences, since those counters are global. Register values are set before the access, and the
 * log is cleared between the steps of a case.
 */
#include "core/bus/bus.h"
#include "core/bus/guest_sites.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/bus/mmio.h"
#include "core/bus/timers.h"
#include "core/diag/diag.h"
#include "tests/core/bus/bus_fixture.h"

#include <vector>

namespace core_test {
namespace {

using Mmio = BusTest;
using Calls = std::vector<DeviceCall>;

TEST_F(Mmio, EveryAccessFirstBringsTheDevicesToNow) {
  sync_now();
  // The charged cycles wait in a batch, so the global count is still 0. The port read must flush
  // them and advance the devices by the same 5 before it is answered.
  psx_cyc_charge(5);
  ASSERT_EQ(psx_cycle_count, 0u) << "still in the batch";
  u64 accesses = g_mmio_access_count;
  psx_read_word(0x1F801814u);
  EXPECT_EQ(psx_cycle_count, 5u);
  EXPECT_EQ(FixtureDevice::advanced_total(), 5u);
  EXPECT_EQ(g_mmio_access_count, accesses + 1);
}

// Byte accesses to the SIO's 16-bit registers land in their own register
// and lane; the data port takes bytes as they are.
TEST_F(Mmio, SioByteAccessesKeepTheirLane) {
  // The registers hold distinct bytes in both lanes, so a merge into the wrong lane or a lost
  // neighbour shows in the result.
  FakeDevices::regs[{"sio_read", 0x1F80104Au}] = 0xAB00u;
  FakeDevices::regs[{"sio_read", 0x1F801048u}] = 0x00CDu;
  FakeDevices::regs[{"sio_read", 0x1F801044u}] = 0x0285u;
  FakeDevices::regs[{"sio_read", 0x1F801040u}] = 0x5Au;

  // An even address replaces the low byte: 0xAB00 becomes 0xAB12.
  psx_write_byte(0x1F80104Au, 0x12);
  EXPECT_EQ(FakeDevices::calls,
            (Calls{{"sio_read", 0x1F80104Au, 0, 0}, {"sio_write", 0x1F80104Au, 0xAB12u, 0}}));
  FakeDevices::calls.clear();
  // An odd address goes to the register below it and replaces the high byte: 0x00CD at 0x1F801048
  // becomes 0x34CD.
  psx_write_byte(0x1F801049u, 0x34);
  EXPECT_EQ(FakeDevices::calls,
            (Calls{{"sio_read", 0x1F801048u, 0, 0}, {"sio_write", 0x1F801048u, 0x34CDu, 0}}));
  FakeDevices::calls.clear();
  // Reading the data port would take a byte out of the receive FIFO, so this write must not be
  // done as a read and a merge.
  psx_write_byte(0x1F801040u, 0x01);
  EXPECT_EQ(FakeDevices::calls, (Calls{{"sio_write", 0x1F801040u, 0x01u, 0}})) << "no read of the data FIFO";

  // The high lane of 0x0285 is 0x02, the low one 0x85.
  EXPECT_EQ(psx_read_byte(0x1F801045u), 0x02u);
  EXPECT_EQ(psx_read_byte(0x1F801044u), 0x85u);
  EXPECT_EQ(psx_read_byte(0x1F80104Bu), 0xABu);
  EXPECT_EQ(psx_read_byte(0x1F801040u), 0x5Au);
  EXPECT_EQ(psx_read_half(0x1F80104Au), 0xAB00u);
  u64 open = g_io_openbus_reads;
  EXPECT_EQ(psx_read_byte(0x1F801054u), 0u) << "SIO port 1 has no byte read";
  EXPECT_EQ(g_io_openbus_reads, open + 1);
}

TEST_F(Mmio, NarrowAccessesToWordDevicesUseTheirLane) {
  FakeDevices::regs[{"dma_read", 0x1F8010F4u}] = 0xAABBCCDDu;
  FakeDevices::regs[{"mdec_read", 0x1F801824u}] = 0x11223344u;
  // Lanes are little-endian: offset 1 of 0xAABBCCDD is 0xCC, and the half at offset 2 is 0xAABB.
  EXPECT_EQ(psx_read_byte(0x1F8010F5u), 0xCCu);
  EXPECT_EQ(psx_read_half(0x1F8010F6u), 0xAABBu);
  EXPECT_EQ(psx_read_half(0x1F8010F4u), 0xCCDDu) << "zero-extended half";
  EXPECT_EQ(psx_read_byte(0x1F801827u), 0x11u);
  FakeDevices::calls.clear();

  // Narrow DMA writes pass the shifted value with a mask and do no read first: 0x1234 at offset 2
  // becomes 0x12340000 under 0xFFFF0000. A full word takes the plain write.
  psx_write_half(0x1F8010F6u, 0x1234u);
  psx_write_byte(0x1F8010F1u, 0x56u);
  psx_write_word(0x1F8010F0u, 0x07654321u);
  // The MDEC has no masked write, so the byte is merged into the word read back: 0x11223344
  // becomes 0x11993344.
  psx_write_byte(0x1F801826u, 0x99u);
  EXPECT_EQ(FakeDevices::calls, (Calls{
                                    {"dma_write_masked", 0x1F8010F4u, 0x12340000u, 0xFFFF0000u},
                                    {"dma_write_masked", 0x1F8010F0u, 0x00005600u, 0x0000FF00u},
                                    {"dma_write", 0x1F8010F0u, 0x07654321u, 0},
                                    {"mdec_read", 0x1F801824u, 0, 0},
                                    {"mdec_write", 0x1F801824u, 0x11993344u, 0},
                                }));
}

TEST_F(Mmio, PortsWithoutAWidthAreOpenBus) {
  struct Case {
    u32 P;
    unsigned width;
    bool counted;
  };
  // Each read must give 0; counted says whether it also raises the open-bus count. At 0x1F802080
  // the three widths differ: a word is silent, a byte goes to the region's device, which answers 0
  // for lack of a set value, and a half counts.
  const Case reads[] = {
      {0x1F801800u, 2, true},  {0x1F801810u, 2, true},  {0x1F801814u, 1, true}, {0x1F801C00u, 1, true},
      {0x1F801104u, 1, true},  {0x1F802080u, 4, false}, {0x1F802080u, 1, false}, {0x1F802080u, 2, true},
      {0x1F803000u, 4, true},  {0x1F801822u, 4, true},
  };
  for (const Case &c : reads) {
    u64 before = g_io_openbus_reads;
    u32 v = c.width == 4 ? psx_read_word(c.P) : c.width == 2 ? psx_read_half(c.P) : psx_read_byte(c.P);
    EXPECT_EQ(v, 0u) << std::hex << c.P << " width " << c.width;
    EXPECT_EQ(g_io_openbus_reads - before, c.counted ? 1u : 0u) << std::hex << c.P << " width " << c.width;
  }
  EXPECT_EQ(FakeDevices::calls, (Calls{{"exp2_read", 0x1F802080u, 0, 0}})) << "only the region-2 byte";
  FakeDevices::calls.clear();

  u64 before = g_io_openbus_writes;
  psx_write_byte(0x1F801C00u, 1);
  psx_write_half(0x1F801802u, 1);
  psx_write_half(0x1F801810u, 1);
  psx_write_word(0x1F802000u, 1);
  // Four writes but three counts: the word store to expansion region 2 is dropped without being
  // counted.
  EXPECT_EQ(g_io_openbus_writes - before, 3u);
  // The streamed front() is evaluated only on failure, when the log has an entry; on an empty
  // vector it would be undefined.
  EXPECT_TRUE(FakeDevices::calls.empty()) << FakeDevices::calls.front();
}

TEST_F(Mmio, TheDebugPortAndTheStopRegisterTakeBytesOnly) {
  psx_write_byte(0x1F802080u, 0x41);
  // The 0xBF... address is the uncached mirror, and the device sees it as 0x1F802081.
  psx_write_byte(0xBF802081u, 0);
  psx_write_word(0x1F802080u, 0x42);
  psx_write_half(0x1F802080u, 0x43);
  psx_write_byte(0x1F802082u, 0x44);
  psx_write_byte(0x1F802041u, 0x45);
  // Word and half stores reach nothing; the region's other bytes go to its device.
  EXPECT_EQ(FakeDevices::calls, (Calls{{"debug_port_write", 0x1F802080u, 0x41, 0},
                                       {"debug_stop_write", 0x1F802081u, 0, 0},
                                       {"exp2_write", 0x1F802082u, 0x44, 0},
                                       {"exp2_write", 0x1F802041u, 0x45, 0}}));
}

TEST_F(Mmio, Gp0WordsNameTheirSource) {
  static const PsxBusSite copy = {0xBFC38B1Cu, PSX_BUS_SITE_GP0_COPY};
  psx_bus_sites_add(&copy, 1);
  // With no copy site involved, the source named is the GP0 port itself.
  psx_write_word(0x1F801810u, 0xE1000000u);
  CPUState guest{};
  // The register holds the address already moved past the word being sent, so the source is 4 less
  // with the segment bits removed: 0x80100010 gives 0x0010000C.
  guest.gpr[4] = 0x80100010u;
  debug_cpu_ptr = &guest;
  g_debug_last_store_pc = 0xBFC38B1Cu;
  psx_write_word(0x1F801810u, 0x02000000u);
  // A GP1 write names no source, so the log holds just the command.
  psx_write_word(0x1F801814u, 0x03000001u);
  EXPECT_EQ(FakeDevices::calls, (Calls{
                                    {"gpu_set_gp0_source", 0x1F801810u, 0, 0},
                                    {"gpu_write_gp0", 0x1F801810u, 0xE1000000u, 0},
                                    {"gpu_set_gp0_source", 0x0010000Cu, 0, 0},
                                    {"gpu_write_gp0", 0x1F801810u, 0x02000000u, 0},
                                    {"gpu_write_gp1", 0x1F801814u, 0x03000001u, 0},
                                }));
}

TEST_F(Mmio, PlainRegistersMergeNarrowWrites) {
  psx_write_word(0x1F801060u, 0x00000B88u);
  // Byte 2 is replaced and the others stay: 0x00000B88 becomes 0x00120B88.
  psx_write_byte(0x1F801062u, 0x12u);
  // Two halves at 0x1F801008 and 0x1F80100A build one word, the second in the upper lane:
  // 0x1F80BEEF.
  psx_write_half(0x1F801008u, 0xBEEFu);
  psx_write_half(0x1F80100Au, 0x1F80u);
  EXPECT_EQ(psx_read_word(0x1F801060u), 0x00120B88u);
  EXPECT_EQ(psx_read_word(0x1F801008u), 0x1F80BEEFu);
  EXPECT_EQ(psx_read_byte(0x1F80100Bu), 0x1Fu);
  mmio_reset_registers();
  EXPECT_EQ(psx_read_word(0x1F801060u), 0u);
}

TEST_F(Mmio, CdromAndSpuTakeTheirWidths) {
  FakeDevices::regs[{"cdrom_read", 0x1F801801u}] = 0x18u;
  FakeDevices::regs[{"spu_read", 0x1F801DAAu}] = 0xC001u;
  EXPECT_EQ(psx_read_byte(0x1F801801u), 0x18u);
  EXPECT_EQ(psx_read_half(0x1F801DAAu), 0xC001u);
  FakeDevices::calls.clear();
  psx_write_byte(0x1F801803u, 0x1F);
  // A half store carries 16 bits, so the upper half of the argument must not reach the device.
  psx_write_half(0x1F801DAAu, 0xFFFF8000u);
  // A word reaches the SPU callback as one call with the full value, not as two halves.
  psx_write_word(0x1F801D80u, 0x3FFF3FFFu);
  EXPECT_EQ(FakeDevices::calls, (Calls{
                                    {"cdrom_write", 0x1F801803u, 0x1Fu, 0},
                                    {"spu_write", 0x1F801DAAu, 0x8000u, 0},
                                    {"spu_write", 0x1F801D80u, 0x3FFF3FFFu, 0},
                                }));
}

// A device in expansion region 2 sees its byte accesses, with their own
// address; words stay silent and halves open bus, as without one.
TEST_F(Mmio, ExpansionRegionTwoBytesReachItsDevice) {
  // The first and last byte of the region, to pin both ends of the decode; 0x1F803000 below is
  // already outside.
  FakeDevices::regs[{"exp2_read", 0x1F802000u}] = 0x18u;
  FakeDevices::regs[{"exp2_read", 0x1F802FFFu}] = 0x7Eu;
  FakeDevices::calls.clear();
  EXPECT_EQ(psx_read_byte(0x1F802000u), 0x18u);
  EXPECT_EQ(psx_read_byte(0x1F802FFFu), 0x7Eu);
  psx_write_byte(0x1F802002u, 0x41u);
  psx_write_byte(0xBF802041u, 0x0Cu);
  EXPECT_EQ(FakeDevices::calls, (Calls{{"exp2_read", 0x1F802000u, 0, 0},
                                       {"exp2_read", 0x1F802FFFu, 0, 0},
                                       {"exp2_write", 0x1F802002u, 0x41u, 0},
                                       {"exp2_write", 0x1F802041u, 0x0Cu, 0}}));
  FakeDevices::calls.clear();
  u64 open_reads = g_io_openbus_reads, open_writes = g_io_openbus_writes;
  EXPECT_EQ(psx_read_word(0x1F802000u), 0u);
  psx_write_word(0x1F802000u, 1u);
  // Checked between the two reads, so the single count that follows belongs to the half and not to
  // the word.
  EXPECT_EQ(g_io_openbus_reads, open_reads);
  EXPECT_EQ(psx_read_half(0x1F802000u), 0u);
  psx_write_half(0x1F802000u, 1u);
  EXPECT_EQ(g_io_openbus_reads, open_reads + 1);
  // Covers both stores above: the word adds nothing and the half adds one.
  EXPECT_EQ(g_io_openbus_writes, open_writes + 1);
  EXPECT_EQ(psx_read_byte(0x1F803000u), 0u) << "past the region";
  EXPECT_TRUE(FakeDevices::calls.empty());
}

} // namespace
} // namespace core_test
