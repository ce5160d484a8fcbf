// The transfer commands (set-ups with their bounded waits, the transfer
// address, the DMA start with its block count), the block write and read
// that issue them, and the channel priority and bus timing they set.
#include "tests/translated/game/sound_driver/spu_fixture.h"

#include <gtest/gtest.h>

namespace spu_test {
namespace {

// Runs the guest's SPU transfer routines in each run mode against scripted ports and checks return
// values, port accesses and guest variables. The command routine takes its command number first: 0
// sets up a read, 1 a write, 2 sets the transfer address and 3 starts the DMA. The commands share
// state in guest memory: the address command stores the half-word the set-ups wait for, and a
// set-up leaves the direction flag that the start reads. The block routines therefore issue
// address, set-up and start in that order.
constexpr u32 kCommand = 0x800FFA90u, kWriteBlock = 0x800FFD10u, kReadBlock = 0x800FFD94u,
              kPriority = 0x800FFF1Cu, kWriteTiming = 0x800FFF74u, kReadTiming = 0x800FFF9Cu,
              kCpuWrite = 0x800FF76Cu;
constexpr u32 kRam = 0x80040000u, kTiming = 0x1D0F1234u;

class SpuTransferTest : public SpuTest {
 protected:
  void SetUp() override {
    SpuTest::SetUp();
    load_listing(PSX_LISTING("spu_transfers.s"), kCommand);
    load_listing(PSX_LISTING("spu_dma_settings.s"), kPriority);
    put_word(kDelayWord, kTiming);
    put_half(transfer_start, 0x200);
    put_word(guest_spu_dma_read_flag, 7);
    stub(kCpuWrite, 0x31u);
  }
  // Channel 4 and DPCR accesses, in order.
  static std::vector<PortIo> dma_log() {
    std::vector<PortIo> out;
    for (const PortIo &io : ScriptedPorts::log())
      if (io.address >= 0x1F801080u && io.address < 0x1F801100u) out.push_back(io);
    return out;
  }
};

// bcr holds the block count in its high half and the block size, 16 words, in its low half. A
// block is 64 bytes, so 65 bytes round up to 2 blocks and give 0x00020010, while size 0 gives no
// blocks. Read flag 1 selects a read; 2 acts as a write.
struct StartCase {
  u32 read_flag, size, bcr, chcr, timing;
};

TEST_F(SpuTransferTest, StartCountsWholeBlocksAndWritesChcrLast) {
  const u32 write_timing = (kTiming & 0xF0FFFFFFu) | 0x20000000u, read_timing = (kTiming & 0xF0FFFFFFu) | 0x22000000u;
  const StartCase cases[] = {
      {0, 64, 0x00010010, 0x01000201, write_timing}, {0, 65, 0x00020010, 0x01000201, write_timing},
      {0, 1, 0x00010010, 0x01000201, write_timing},  {0, 0, 0x00000010, 0x01000201, write_timing},
      {1, 0x1000, 0x00400010, 0x01000200, read_timing}, {2, 0x41, 0x00020010, 0x01000201, write_timing},
  };
  for (const StartCase &c : cases) {
    SCOPED_TRACE(c.size + 0x10000 * c.read_flag);
    put_word(guest_spu_dma_read_flag, c.read_flag);
    // The start waits until bits 4 and 5 hold the mode of its direction, 0x30 for a read and 0x20
    // for a write. They match at once here, so one read is logged.
    ScriptedPorts::echo(spu(0x1AA), 0xC000u | (c.read_flag == 1 ? 0x30u : 0x20u));
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kCommand, {3, kRam, c.size}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(ScriptedPorts::log(), (std::vector<PortIo>{spu_read(0x1AA), dma_write(kMadr4, kRam),
                                                            dma_write(kBcr4, c.bcr), dma_write(kChcr4, c.chcr)}));
      EXPECT_EQ(word(kDelayWord), c.timing);
      EXPECT_EQ(word(guest_spu_dma_ram_addr), kRam);
      EXPECT_EQ(word(guest_spu_dma_block_count), c.bcr >> 16);
    });
  }
}

TEST_F(SpuTransferTest, StartWaitsForTheModeBitsAndGivesUpWithoutTouchingTheChannel) {
  put_word(guest_spu_dma_read_flag, 0);
  // 0x30 contains bit 5 but is still refused, so both mode bits are compared. 0x8020 ends the wait
  // at the third read, so bit 15 is ignored.
  ScriptedPorts::script(spu(0x1AA), 0, {0x30, 0x10, 0x8020});
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kCommand, {3, kRam, 64}), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(at('r', 0x1AA).size(), 3u);
    EXPECT_EQ(dma_log().size(), 3u);
  });
  // The mode now never matches: after kPoll reads the start answers -2, having stored neither the
  // timing nor the RAM address.
  ScriptedPorts::script(spu(0x1AA), 0, {0x30});
  put_word(kDelayWord, kTiming);
  put_word(guest_spu_dma_ram_addr, 0);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kCommand, {3, kRam, 64}), 0xFFFFFFFEu) << psx_test::run_mode_name(mode);
    EXPECT_EQ(at('r', 0x1AA).size(), kPoll);
    EXPECT_TRUE(dma_log().empty());
    EXPECT_EQ(word(kDelayWord), kTiming);
    EXPECT_EQ(word(guest_spu_dma_ram_addr), 0u);
  });
}

struct SetupCase {
  u32 command, flag;
  std::vector<u32> address_reads;
  u32 control, written;
};

TEST_F(SpuTransferTest, SetUpsSetTheDirectionWaitForTheAddressAndSetTheMode) {
  // The set-up polls the address register until it equals transfer_start, 0x200 here; 0x201 does
  // not end the wait. It then replaces bits 4 and 5 of the control value and keeps the rest:
  // 0x0C15 becomes 0x0C25, which needs bit 4 cleared as well as bit 5 set.
  const SetupCase cases[] = {
      {0, 1, {0x200}, 0x0C05, 0x0C35},
      {0, 1, {0, 0x1FF, 0x200}, 0x0C25, 0x0C35},
      {1, 0, {0x200}, 0x0C35, 0x0C25},
      {1, 0, {0x201, 0x200}, 0x0C15, 0x0C25},
  };
  for (const SetupCase &c : cases) {
    SCOPED_TRACE(c.command * 0x10 + c.address_reads.size());
    ScriptedPorts::script(spu(0x1A6), 0, c.address_reads);
    ScriptedPorts::script(spu(0x1AA), 0, {c.control});
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kCommand, {c.command}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_spu_dma_read_flag), c.flag);
      EXPECT_EQ(at('r', 0x1A6).size(), c.address_reads.size());
      EXPECT_EQ(values(at('w', 0x1AA)), std::vector<u32>{c.written});
      EXPECT_TRUE(dma_log().empty());
    });
  }
}

TEST_F(SpuTransferTest, SetUpWithAStuckAddressGivesUpAfterTheBoundWithTheDirectionSet) {
  ScriptedPorts::script(spu(0x1A6), 0, {0x1FF});
  for (u32 command : {0u, 1u}) {
    SCOPED_TRACE(command);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kCommand, {command}), 0xFFFFFFFEu) << psx_test::run_mode_name(mode);
      EXPECT_EQ(at('r', 0x1A6).size(), kPoll);
      // The direction flag is stored before the wait, so it has changed even though the set-up
      // fails and never reaches the control register.
      EXPECT_EQ(word(guest_spu_dma_read_flag), command == 0 ? 1u : 0u);
      EXPECT_TRUE(at('r', 0x1AA).empty());
      EXPECT_TRUE(at('w', 0x1AA).empty());
    });
  }
}

TEST_F(SpuTransferTest, AddressCommandStoresTheUnitsTwiceAndOtherCommandsDoNothing) {
  // The address is shifted right by 3 and cut to 16 bits: 0x1017 loses its low three bits and
  // gives 0x202, and 0x80008 gives 0x10001, kept as 0x0001.
  const std::pair<u32, u32> addresses[] = {{0x1010, 0x202}, {0x1017, 0x202}, {0x7FFF8, 0xFFFF}, {0x80008, 0x0001}};
  for (const auto &[address, units] : addresses) {
    SCOPED_TRACE(address);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kCommand, {2, address}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(transfer_start), units);
      EXPECT_EQ(ScriptedPorts::log(), std::vector<PortIo>{spu_write(0x1A6, units)});
    });
  }
  put_half(transfer_start, 0x200);
  for (u32 command : {4u, 0xFFFFFFFFu, 0x80000000u}) {
    SCOPED_TRACE(command);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kCommand, {command, 0x1010, 64}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_TRUE(ScriptedPorts::log().empty());
      EXPECT_EQ(half(transfer_start), 0x200u);
      EXPECT_EQ(word(guest_spu_dma_read_flag), 7u);
      EXPECT_EQ(word(kDelayWord), kTiming);
    });
  }
}

TEST_F(SpuTransferTest, BlockWriteAndReadIssueAddressSetUpAndStart) {
  put_half(transfer_start, 0x345);
  // An echoed port reads back the last value written, so the set-up finds 0x345 at its first read
  // and the start finds the mode the set-up has just written.
  ScriptedPorts::echo(spu(0x1A6), 0);
  ScriptedPorts::echo(spu(0x1AA), 0xC000);
  struct BlockCase {
    u32 routine, size, mode, chcr;
  };
  const BlockCase cases[] = {{kWriteBlock, 100, 0xC020, 0x01000201}, {kReadBlock, 100, 0xC030, 0x01000200}};
  for (const BlockCase &c : cases) {
    SCOPED_TRACE(c.routine);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(c.routine, {kRam, c.size}), c.size) << psx_test::run_mode_name(mode);
      EXPECT_EQ(ScriptedPorts::log(),
                (std::vector<PortIo>{spu_write(0x1A6, 0x345), spu_read(0x1A6), spu_read(0x1AA),
                                     spu_write(0x1AA, c.mode), spu_read(0x1AA), dma_write(kMadr4, kRam),
                                     dma_write(kBcr4, 0x00020010), dma_write(kChcr4, c.chcr)}));
      EXPECT_TRUE(stub_calls(kCpuWrite).empty());
    });
  }
}

TEST_F(SpuTransferTest, BlockWriteByCpuNeverTouchesTheChannelAndStillReturnsTheSize) {
  put_word(transfer_port_mode, 1);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kWriteBlock, {kRam, 0x7EFF0}), 0x7EFF0u) << psx_test::run_mode_name(mode);
    ASSERT_EQ(stub_calls(kCpuWrite).size(), 1u);
    EXPECT_EQ(stub_calls(kCpuWrite)[0].gpr[4], kRam);
    EXPECT_EQ(stub_calls(kCpuWrite)[0].gpr[5], 0x7EFF0u);
    EXPECT_TRUE(ScriptedPorts::log().empty());
  });
}

TEST_F(SpuTransferTest, BlockWritePassesNoTimeOutOn) {
  ScriptedPorts::script(spu(0x1A6), 0, {0x1FF});
  // Control value 0 never matches the write mode. The set-up times out before it reads this
  // register, so all kPoll reads belong to the start, which is issued in spite of the failed
  // set-up.
  ScriptedPorts::script(spu(0x1AA), 0, {0});
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kWriteBlock, {kRam, 64}), 64u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(at('r', 0x1A6).size(), kPoll);
    EXPECT_EQ(at('r', 0x1AA).size(), kPoll);
    EXPECT_TRUE(dma_log().empty());
  });
}

struct PriorityCase {
  u32 selector, dpcr, cleared, set;
};

TEST_F(SpuTransferTest, PriorityClearsChannelFourThenSetsThreeOrFive) {
  // Bits 16 to 18 of channel 4's field are replaced and bit 19 is kept. Nibble F becomes 8 after
  // the clear, then D for selector 0 or B for selectors 1 and 7.
  const PriorityCase cases[] = {
      {0, 0x0B8F4321, 0x0B884321, 0x0B8D4321},
      {1, 0x0B8F4321, 0x0B884321, 0x0B8B4321},
      {0, 0x00000000, 0x00000000, 0x00050000},
      {7, 0xFFFFFFFF, 0xFFF8FFFF, 0xFFFBFFFF},
  };
  for (const PriorityCase &c : cases) {
    SCOPED_TRACE(c.dpcr + c.selector);
    // The second read must return the cleared value: with the old nibble F, setting 5 or 3 in it
    // would change nothing.
    ScriptedPorts::echo(kDpcr, c.dpcr);
    each_mode([&](RunMode mode) {
      call(kPriority, {c.selector});
      EXPECT_EQ(ScriptedPorts::log(), (std::vector<PortIo>{{'r', kDpcr, 0, 0}, dma_write(kDpcr, c.cleared),
                                                            {'r', kDpcr, 0, 0}, dma_write(kDpcr, c.set)}))
          << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(SpuTransferTest, TimingsSetTheDmaFieldAndBit29) {
  const std::pair<u32, u32> cases[] = {{kWriteTiming, 0x20000000u}, {kReadTiming, 0x22000000u}};
  for (const auto &[routine, field] : cases) {
    // Bits 24 to 27 are replaced, bit 29 is set and the rest stays: 0x1D0F1234 becomes 0x300F1234
    // for a write and 0x320F1234 for a read.
    for (u32 before : {0u, 0xFFFFFFFFu, kTiming}) {
      put_word(kDelayWord, before);
      each_mode([&](RunMode mode) {
        call(routine);
        EXPECT_EQ(word(kDelayWord), (before & 0xF0FFFFFFu) | field) << psx_test::run_mode_name(mode);
      });
    }
  }
}

} // namespace
} // namespace spu_test
