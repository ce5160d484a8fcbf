// The reader's movers: the word copy and the DMA transfer start.
#include "tests/translated/game/cd_library/stream_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

// Runs the guest's word copy and its DMA channel 3 start against scripted hardware ports. A
// transfer polls the channel until it is idle or a bound is reached, sets up DICR, DPCR, the
// address and the count, waits for the drive's data, then writes the channel control and reads it
// back. The port log keeps these accesses in order, and most checks compare against it. The copy
// is checked through recorded memory stores instead.
constexpr u32 kCopy = 0x8010ACB8u, kTransfer = 0x8010ACE4u;
constexpr u32 kBusy = 0x01000000u, kBusyFormat = 0x800E2888u;
constexpr u32 kMadr = 0x1F8010B0u, kBcr = 0x1F8010B4u;
constexpr u32 kFrom = 0x80160000u, kTo = 0x80170000u;

class StreamTransferTest : public StreamTest {
 protected:
  void SetUp() override {
    StreamTest::SetUp();
    load_listing(PSX_LISTING("stream_transfers.s"), kCopy);
    // The routine reaches these three ports through pointers kept in guest memory, so they must be
    // set before a transfer runs.
    put_word(guest_stream_dpcr_pointer, kDpcr);
    put_word(guest_stream_dicr_pointer, kDicr);
    put_word(guest_stream_index_port_pointer, kIndexPort);
    ScriptedPorts::script(kDicr, 0, {0x00A20000u | 0x8800u});
    ScriptedPorts::script(kDpcr, 0, {0x07654321u});
    ScriptedPorts::script(kIndexPort, 0, {0x40});
  }
  // The channel-3 CHCR busy for `busy` reads, then idle.
  void channel_busy(u32 busy) {
    // The last scripted value repeats, so the idle value also answers the read-back at the end.
    // With busy = 0 the first poll already finds the channel idle.
    std::vector<u32> values(busy, kBusy | 0x200u);
    values.push_back(0x00000200u);
    ScriptedPorts::script(kChcr3, 0, std::move(values));
  }
  u32 transfer(u32 madr, u32 upper, u32 lower, u32 chcr, u32 irq) {
    // 3 is the channel. The upper and lower count halves follow the address in registers; the
    // control word and the interrupt flag go on the stack.
    return call(kTransfer, {3, madr, upper, lower}, {chcr, irq, 0});
  }
  // The accesses after the channel wait, in order.
  static std::vector<PortIo> after_wait() {
    std::vector<PortIo> out;
    // Skips control reads until some other access has been kept. The read-back at the end
    // therefore stays in the list, and index 1 is the DICR write and index 6 the count write.
    for (const PortIo &io : ScriptedPorts::log())
      if (!(io.kind == 'r' && io.address == kChcr3 && out.empty())) out.push_back(io);
    return out;
  }
  static u32 reads_of(u32 address) {
    u32 n = 0;
    for (const PortIo &io : ScriptedPorts::log()) n += io.kind == 'r' && io.address == address;
    return n;
  }
};

TEST_F(StreamTransferTest, AnIdleChannelIsProgrammedInTheRegistersOrder) {
  channel_busy(0);
  each_mode([&](RunMode mode) {
    transfer(0x80184908u, 0, 8, 0x11000000u, 1);
    // DICR starts as 0x00A28800. Its third byte 0xA2 gains bit 3 and is written back alone as
    // 0x00AA0000, without the 0x8800. Read entries carry 0 as their value whatever the script
    // returned.
    const std::vector<PortIo> expected = {
        {'r', kChcr3, 0, 0},          {'r', kDicr, 0, 0},       {'w', kDicr, 0, 0x00AA0000u},
        {'r', kDicr, 0, 0},           {'r', kDpcr, 0, 0},       {'w', kDpcr, 0, 0x07654321u | 0x8000u},
        {'w', kMadr, 0, 0x80184908u}, {'w', kBcr, 0, 8},        {'r', kIndexPort, 0, 0},
        {'w', kChcr3, 0, 0x11000000u}, {'r', kChcr3, 0, 0}};
    EXPECT_EQ(ScriptedPorts::log(), expected) << psx_test::run_mode_name(mode);
    EXPECT_TRUE(stub_calls(kPrintf).empty());
  });
}

TEST_F(StreamTransferTest, TheSixthArgumentsLowByteSetsOrClearsTheInterruptEnable) {
  // The enable bit is already set here, so the rows that must clear it (0xAA to 0xA2) can be told
  // apart from a plain write-back.
  ScriptedPorts::script(kDicr, 0, {0x00AA0000u | 0x00080000u});
  channel_busy(0);
  // sixth argument word -> DICR byte written (bit 19 is channel 3's enable)
  const std::pair<u32, u32> cases[] = {{1, 0xAAu | 0x08u}, {0x101, 0xAAu | 0x08u}, {0, 0xA2u}, {2, 0xA2u}};
  // The low byte must equal 1 to set the enable: 0x101 sets it, while 2 clears it just as 0 does.
  for (const auto &[irq, byte] : cases) {
    SCOPED_TRACE(irq);
    each_mode([&](RunMode mode) {
      transfer(0x80184908u, 0, 504, 0x11400100u, irq);
      const std::vector<PortIo> log = after_wait();
      ASSERT_GE(log.size(), 3u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(log[1], (PortIo{'w', kDicr, 0, byte << 16}));
    });
  }
}

TEST_F(StreamTransferTest, TheCountReachesTheUpperHalfUnmasked) {
  channel_busy(0);
  each_mode([&](RunMode mode) {
    transfer(0x80170000u, 0, 0x10008u, 0x11000000u, 0);
    EXPECT_EQ(after_wait()[6], (PortIo{'w', kBcr, 0, 0x00010008u})) << psx_test::run_mode_name(mode);
    // Drops the first transfer's accesses; otherwise index 6 would still be its count write.
    ScriptedPorts::rewind();
    transfer(0x80170000u, 0x12, 0x34, 0x11000000u, 0);
    EXPECT_EQ(after_wait()[6], (PortIo{'w', kBcr, 0, 0x00120034u}));
  });
}

TEST_F(StreamTransferTest, ABusyChannelIsPolledBoundedThenReportedOnceAndStarted) {
  // Up to 65537 polls per transfer need a larger step budget.
  set_step_budget(20000000);
  // busy reads -> CHCR reads in all (the read-back included), prints, the
  // value printed (the extra read's)
  const std::tuple<u32, u32, u32, u32> cases[] = {
      {1, 3, 0, 0}, {65536, 65538, 0, 0}, {65537, 65539, 1, 0x200u}, {70000, 65539, 1, kBusy | 0x200u}};
  // 65536 busy reads, one idle read and the read-back make 65538 with no print. After 65537 busy
  // reads polling stops; one more read supplies the printed value and the read-back brings the
  // total to 65539, the same for 70000.
  for (const auto &[busy, reads, prints, printed] : cases) {
    SCOPED_TRACE(busy);
    channel_busy(busy);
    each_mode([&](RunMode mode) {
      transfer(0x80184908u, 0, 8, 0x11000000u, 0);
      EXPECT_EQ(reads_of(kChcr3), reads) << psx_test::run_mode_name(mode);
      ASSERT_EQ(stub_calls(kPrintf).size(), prints);
      if (prints) {
        EXPECT_EQ(stub_calls(kPrintf)[0].gpr[4], kBusyFormat);
        EXPECT_EQ(stub_calls(kPrintf)[0].gpr[5], printed);
      }
      // After the polls and the print's read: the usual programming.
      const std::vector<PortIo> tail = after_wait();
      // The transfer goes ahead even if the channel never became idle. With the interrupt flag 0,
      // DICR's byte stays 0xA2, and DPCR 0x07654321 gains bit 15 to become 0x0765C321.
      const std::vector<PortIo> expected = {
          {'r', kDicr, 0, 0},           {'w', kDicr, 0, 0x00A20000u}, {'r', kDicr, 0, 0},
          {'r', kDpcr, 0, 0},           {'w', kDpcr, 0, 0x0765C321u}, {'w', kMadr, 0, 0x80184908u},
          {'w', kBcr, 0, 8},            {'r', kIndexPort, 0, 0},      {'w', kChcr3, 0, 0x11000000u},
          {'r', kChcr3, 0, 0}};
      EXPECT_EQ(tail, expected);
    });
  }
}

TEST_F(StreamTransferTest, TheStartWaitsForTheDrivesData) {
  channel_busy(0);
  // Bit 6 is the drive's data-ready bit. 0x00 and 0x18 lack it and 0x58 has it, so the fourth read
  // ends the wait.
  ScriptedPorts::script(kIndexPort, 0, {0x00, 0x18, 0x18, 0x58});
  each_mode([&](RunMode mode) {
    transfer(0x80184908u, 0, 8, 0x11000000u, 0);
    EXPECT_EQ(reads_of(kIndexPort), 4u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(ScriptedPorts::log().back(), (PortIo{'r', kChcr3, 0, 0}));
  });
}

TEST_F(StreamTransferTest, TheCopyMovesWordsAscendingAndNothingForZero) {
  for (u32 i = 0; i < 512; ++i) {
    // The multiplier is odd, so the 512 words all differ even where the sum wraps, and a misplaced
    // word would show.
    put_word(kFrom + 4 * i, 0x10000000u + i * 0x01010101u);
    put_word(kTo + 4 * i, 0xEEEEEEEEu);
  }
  record_stores();
  each_mode([&](RunMode mode) {
    call(kCopy, {kTo, kFrom, 0});
    EXPECT_TRUE(stores().empty()) << psx_test::run_mode_name(mode);
    call(kCopy, {kTo, kFrom, 504});
    // The count is in words: 504 stores end at byte offset 4 * 503 = 2012, and the word at 2016
    // must keep its filler.
    ASSERT_EQ(stores().size(), 504u);
    EXPECT_EQ(stores().front().address, kTo);
    EXPECT_EQ(stores().back().address, kTo + 2012);
    for (u32 i = 0; i < 504; ++i) EXPECT_EQ(word(kTo + 4 * i), 0x10000000u + i * 0x01010101u) << i;
    EXPECT_EQ(word(kTo + 2016), 0xEEEEEEEEu);
  });
}

} // namespace
} // namespace cd_test
