// The sector transfer start and the DMA completion verifier: what each
// start programs into channel 3 and the memory control, the pause after the
// last sector, a start past the end of a read, and the verifier's count,
// acknowledgement and event. Every case also runs interpreted.
#include "tests/translated/bios/cdrom/cd_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

namespace cd_test {
namespace {

using psx_test::Access;
using psx_test::CdPortAccess;
using psx_test::RunMode;

constexpr u32 kStart = 0x810u, kVerifier = 0x978u;
constexpr u32 kBuffer = 0x80030000u;
constexpr u32 kMemDelay = 0x1F801018u, kMemCommon = 0x1F801020u;

class CdSectorDmaTest : public CdTest {
 protected:
  void SetUp() override {
    CdTest::SetUp();
    load_cd_listings();
    fake_event_calls();
    record_stores();
  }
  void read_under_way(u32 sectors, u32 words) {
    put_word(kToStart, sectors);
    put_word(kToFinish, sectors);
    put_word(kTransfer, kBuffer);
    put_word(kSectorWords, words);
    put_word(kState, 0xF6u);
  }
  // The stores one start makes to DMA and memory control.
  static std::vector<Access> one_start(u32 dicr, u32 dpcr, u32 madr, u32 words) {
    return {{4, kMemDelay, 0x00020943u, 0x850u},
            {4, kMemCommon, 0x0000132Cu, 0x858u},
            {4, kDicr, (dicr & 0x00FFFFFFu) | 0x00880000u, 0x890u},
            {4, kDpcr, dpcr | 0x8000u, 0x8A0u},
            {4, kDmaMadr, madr, 0x8ACu},
            {4, kDmaBcr, 0x00010000u | words, 0x8B0u},
            {4, kDmaChcr, 0x11000000u, 0x8B8u}};
  }
  // The controller accesses of one start: index 0, the request register
  // read around a reset to 0 and then set to 0x80.
  static std::vector<CdPortAccess> one_request() {
    return {{true, kCdIndex, 0, 0},  {false, kCdFlags, 0, 0}, {true, kCdFlags, 0, 0},
            {false, kCdFlags, 0, 0}, {true, kCdIndex, 0, 0},  {true, kCdFlags, 0, 0x80}};
  }
};

TEST_F(CdSectorDmaTest, ThreeSectorsLandBackToBackAndThePauseFollowsTheLastStart) {
  read_under_way(3, 0x200);
  cd->preset_dma(kDicr, 0x7F000012u); // flags set, one enable: the flags are written 0
  cd->preset_dma(kDpcr, 0x0800u);
  in_all_modes([&](RunMode) {
    restart();
    std::vector<Access> expected;
    std::vector<CdPortAccess> ports;
    for (u32 k = 0; k < 3; ++k) {
      call(kStart);
      const u32 dicr = k == 0 ? 0x7F000012u : 0x00880012u;
      for (const Access &a : one_start(dicr, 0x0800u, kBuffer + 0x800u * k, 0x200)) expected.push_back(a);
      for (const CdPortAccess &p : one_request()) ports.push_back(p);
      EXPECT_EQ(word(kToStart), 2u - k);
      EXPECT_EQ(word(kTransfer), kBuffer + 0x800u * (k + 1));
      EXPECT_EQ(word(kState), k < 2 ? 0xF6u : 0xFFFu);
      EXPECT_EQ(cd->commands().size(), k < 2 ? 0u : 1u);
    }
    EXPECT_EQ(dma_and_memory_control(stores()), expected);
    ports.push_back({true, kCdIndex, 0, 0});
    ports.push_back({true, kCdCommand, 0, 0x09});
    EXPECT_EQ(cd->accesses(), ports);
    EXPECT_EQ(cpu.gpr[2], 0u) << "v0 after the pause";
    EXPECT_EQ(word(kToFinish), 3u) << "the starts leave the finish count alone";
  });
}

TEST_F(CdSectorDmaTest, TheSizeWordGivesTheBlockAndThePointerStep) {
  read_under_way(2, 0x249);
  in_all_modes([&](RunMode) {
    restart();
    call(kStart);
    EXPECT_EQ(cd->dma(kDmaBcr), 0x00010249u);
    EXPECT_EQ(cd->dma(kDmaMadr), kBuffer);
    EXPECT_EQ(word(kTransfer), kBuffer + 0x924u);
    EXPECT_EQ(cpu.gpr[2], 0x1F800000u) << "v0 while sectors are left";
    EXPECT_TRUE(cd->commands().empty());
  });
}

TEST_F(CdSectorDmaTest, AStartPastTheEndOfTheReadCountsToMinusTwoAndSendsNoPause) {
  read_under_way(0, 0x200);
  put_word(kState, 0xFFFu);
  in_all_modes([&](RunMode) {
    restart();
    call(kStart);
    std::vector<u32> counts;
    for (const Access &a : stores())
      if (a.address == kToStart) counts.push_back(a.value);
    EXPECT_EQ(counts, (std::vector<u32>{0xFFFFFFFFu, 0xFFFFFFFEu}));
    EXPECT_EQ(cd->dma(kDmaChcr), 0x11000000u) << "one more sector moves";
    EXPECT_TRUE(cd->commands().empty());
    EXPECT_EQ(word(kState), 0xFFFu);
  });
}

TEST_F(CdSectorDmaTest, TheVerifierCountsEveryPendingDmaInterruptAndAnnouncesTheLastSector) {
  read_under_way(3, 0x200);
  cd->preset_dma(kDicr, 0x88880000u);
  in_all_modes([&](RunMode) {
    restart();
    g_i_mask = 8;
    g_i_stat = 8;
    std::vector<u32> counts;
    for (u32 k = 0; k < 4; ++k) {
      EXPECT_EQ(call(kVerifier), 1u);
      counts.push_back(word(kToFinish));
      EXPECT_EQ(delivered.size(), k < 2 ? 0u : 1u) << "completion " << k + 1;
    }
    EXPECT_EQ(counts, (std::vector<u32>{2, 1, 0, 0xFFFFFFFFu}));
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0], (EventCall{kCdClass, 0x10, 0}));
    EXPECT_EQ(g_i_stat, 8u) << "I_STAT is the handler's to acknowledge";
  });
}

TEST_F(CdSectorDmaTest, TheVerifierAcknowledgesChannelThreeAloneOrAnswersZeroWithoutAWrite) {
  struct Case {
    u32 mask, stat, dicr, v0, written;
  };
  const Case cases[] = {
      {8, 8, 0x88880000u, 1, 0x88880000u}, // flag set: written 1
      {8, 8, 0x00880000u, 1, 0x88880000u}, // flag already clear: the same write
      {8, 8, 0x7F8B00FFu, 1, 0x888B00FFu}, // the other flags written 0, enables and low bits kept
      {8, 0, 0x88880000u, 0, 0},           // enabled, not pending
      {0, 8, 0x88880000u, 0, 0},           // pending, not enabled
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.mask << " " << c.stat << " " << c.dicr);
    put_word(kToFinish, 5);
    cd->preset_dma(kDicr, c.dicr);
    in_all_modes([&](RunMode) {
      restart();
      g_i_mask = c.mask;
      g_i_stat = c.stat;
      EXPECT_EQ(call(kVerifier), c.v0);
      if (c.v0)
        EXPECT_EQ(cd->dma_stores(), (std::vector<std::pair<u32, u32>>{{kDicr, c.written}}));
      else
        EXPECT_TRUE(stores().empty()) << "nothing written";
      EXPECT_EQ(word(kToFinish), c.v0 ? 4u : 5u);
    });
  }
}

} // namespace
} // namespace cd_test
