// DMA channel 3 from the drive's FIFO: the register writes of the two
// transfers in order, and the channel wait with its time-out.
#include "tests/translated/game/cd_library/cd_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

constexpr u32 kWait = 0x801089E4u, kSync = 0x80108B4Cu, kChopped = 0x80108C4Cu, kReset = 0x801085F4u;
constexpr u32 kDest = 0x80020000u, kBusy = 0x01000000u, kStart = 7000;
constexpr u32 kOtherChannels = 0x07654321u; // enables and priorities of the other channels

class CdSectorTransferTest : public CdLibraryTest {
 protected:
  void SetUp() override {
    CdLibraryTest::SetUp();
    load_listing(PSX_LISTING("cd_sector_transfer.s"), kWait);
    ScriptedPorts::script(kDpcr, 0, {kOtherChannels});
  }
  // The device writes in order, as (address, value).
  std::vector<std::pair<u32, u32>> device_writes() {
    std::vector<std::pair<u32, u32>> out;
    for (const psx_test::Access &a : mmio_stores()) out.push_back({a.address, a.value});
    return out;
  }
  size_t reads_of(u32 address) {
    size_t n = 0;
    for (const PortIo &io : ScriptedPorts::log()) n += io.kind == 'r' && io.address == address;
    return n;
  }
};

TEST_F(CdSectorTransferTest, SynchronousTransferSetsUpStartsAndWaitsForTheChannel) {
  ScriptedPorts::script(kIndexPort, 0, {0x18, 0x18, 0x58});  // FIFO empty twice
  ScriptedPorts::script(kChcr3, 0, {kBusy, kBusy, kBusy, 0}); // busy for three reads
  each_mode([&](RunMode mode) {
    record_stores();
    EXPECT_EQ(call(kSync, {kDest, 3}), 0u) << psx_test::run_mode_name(mode);
    const std::vector<std::pair<u32, u32>> expected = {
        {kIndexPort, 0},        {kFlagPort, 0x80},       {kDelaySize, 0x00020943u}, {kCommonDelay, 0x1323u},
        {kDpcr, kOtherChannels | 0x8000u}, {kMadr3, kDest}, {kBcr3, 0x00010003u},   {kChcr3, 0x11000000u},
        {kCommonDelay, 0x1325u}};
    EXPECT_EQ(device_writes(), expected);
    EXPECT_EQ(reads_of(kIndexPort), 3u);
    EXPECT_EQ(reads_of(kChcr3), 4u);
    // The request goes to index 0's register; the channel starts only after data showed.
    const auto &log = ScriptedPorts::log();
    EXPECT_EQ(log[1], cd_write(kFlagPort, 0, 0x80));
    size_t chcr_write = 0, last_status = 0;
    for (size_t i = 0; i < log.size(); ++i) {
      if (log[i].kind == 'w' && log[i].address == kChcr3) chcr_write = i;
      if (log[i].kind == 'r' && log[i].address == kIndexPort) last_status = i;
    }
    EXPECT_LT(last_status, chcr_write);
  });
}

TEST_F(CdSectorTransferTest, ChoppedTransferStartsTheChannelAndReturnsWhileItRuns) {
  // Data in the FIFO at once, or after two reads of an empty one.
  for (const std::vector<u32> &index : {std::vector<u32>{0x58}, std::vector<u32>{0x18, 0x18, 0x58}}) {
    SCOPED_TRACE(index.size());
    ScriptedPorts::script(kIndexPort, 0, index);
    ScriptedPorts::script(kChcr3, 0, {kBusy | 0x11400100u});
    each_mode([&](RunMode mode) {
      record_stores();
      EXPECT_EQ(call(kChopped, {kDest, 0x200}), 0u) << psx_test::run_mode_name(mode);
      const std::vector<std::pair<u32, u32>> expected = {
          {kIndexPort, 0},        {kFlagPort, 0x80},       {kDelaySize, 0x21020843u}, {kCommonDelay, 0x1325u},
          {kDpcr, kOtherChannels | 0x8000u}, {kMadr3, kDest}, {kBcr3, 0x00010200u},   {kChcr3, 0x11400100u}};
      EXPECT_EQ(device_writes(), expected);
      EXPECT_EQ(reads_of(kIndexPort), index.size());
      EXPECT_EQ(reads_of(kChcr3), 1u);
    });
  }
}

TEST_F(CdSectorTransferTest, OneTestOfTheChannelArmsTheWaitRecord) {
  stub(kReset, 0);
  const struct {
    u32 chcr, v0;
  } cases[] = {{0x11000000u & ~kBusy, 0}, {kBusy, 1}, {0xFEFFFFFFu, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.chcr);
    vblank_counter(kStart, 1);
    ScriptedPorts::script(kChcr3, 0, {c.chcr});
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kWait, {1}), c.v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_DEADLINE), kStart + 960);
      EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_PASSES), 1u);
      EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_NAME), 0x800E2630u);
      EXPECT_TRUE(stub_calls(kReset).empty());
    });
  }
}

TEST_F(CdSectorTransferTest, WaitingGivesUpAfter960BlanksWithTheTwoLines) {
  stub(kReset, 0);
  vblank_counter(kStart, 97); // the tenth pass is past the deadline
  ScriptedPorts::script(kChcr3, 0, {kBusy});
  put_byte(guest_cd_last_command, 0x06);
  put_byte(guest_cd_sync_status, 3);
  put_byte(guest_cd_ready_status, 1);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kWait, {0}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(guest_cd_wait_timeout + CDWAIT_PASSES), 9u);
    ASSERT_EQ(stub_calls(kPuts).size(), 1u);
    EXPECT_EQ(stub_calls(kPuts)[0].gpr[4], guest_cd_timeout_text);
    ASSERT_EQ(stub_calls(kPrintf).size(), 1u);
    const auto &r = stub_calls(kPrintf)[0].gpr;
    EXPECT_EQ(r[4], guest_cd_timeout_format);
    EXPECT_EQ(r[5], 0x800E2630u);
    EXPECT_EQ(r[6], 0x800E2410u) << "ReadN's name";
    EXPECT_EQ(r[7], word(guest_cd_status_names + 4 * 3));
    EXPECT_EQ(word(r[29] + 16), word(guest_cd_status_names + 4 * 1));
    EXPECT_EQ(stub_calls(kReset).size(), 1u);
  });
}

TEST_F(CdSectorTransferTest, WaitingGivesUpAfterThePassBound) {
  stub(kReset, 0);
  ScriptedPorts::script(kChcr3, 0, {kBusy});
  // The blanks stand still; after the first pass the count jumps to the bound,
  // which the next pass still takes and the one after gives up on.
  constexpr u32 kPasses = guest_cd_wait_timeout + CDWAIT_PASSES;
  stub(kVblankCount, kStart, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
    if (m.read_word(kPasses) == 1) m.write_word(kPasses, 0x3C0000u);
  });
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kWait, {0}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(kPasses), 0x3C0002u);
    EXPECT_EQ(stub_calls(kReset).size(), 1u);
  });
}

} // namespace
} // namespace cd_test
