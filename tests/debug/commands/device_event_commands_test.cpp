// The interrupt, timer, CD-ROM and DMA commands over a real loopback
// connection: a synthetic disc read through the drive, DMA transfers through
// the controller.
#include "core/diag/diag.h"
#include "devices/dma/dma.h"
#include "devices/dma/dma_debug.h"
#include "disc/cdrom/cdrom_debug.h"
#include "tests/debug/debug_fixture.h"
#include "tests/devices/dma/dma_fixture.h"
#include "tests/disc/cdrom/cdrom_read_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the emulated CD-ROM and DMA hardware through their own test fixtures, then asks the debug
// server what it recorded. DriveCommands mounts a generated image, reads sectors from it and
// checks the state, sector dump, history and trace replies. DmaCommands, further down, feeds
// made-up words to the CD-ROM channel and checks the DMA history. The records live outside the
// fixtures, so they are cleared before a test counts them, and sequence numbers then start at 0.
class DriveCommands : public cdrom_test::CdromTest {
protected:
  void SetUp() override {
    CdromTest::SetUp();
    mount(cdrom_test::write_image(dir, "events.bin", cdrom_test::raw_image(64)));
    // Cleared after the mount, so the totals start from zero when the test body begins.
    cdrom_debug_clear_sector_history();
    cdrom_debug_clear_command_history();
    cdrom_debug_clear_trace();
  }
  // Reads from lba and leaves the drive paused. The wait is bounded, so a drive that raises no
  // interrupt fails the assertion instead of hanging; that assertion returns from this helper
  // only, not from the calling test.
  static void read_sector(s32 lba) {
    cdrom_test::start_read(lba);
    ASSERT_NE(run_until_irq(2000000), 0u);
    ack();
    // A read carries on into the following sectors until it is stopped, so without the pause the
    // last sector would not stay at lba.
    command(0x09); // Pause
    run_until_irq(2000000);
    ack();
  }
  psx_test::LiveServer server;
};

TEST_F(DriveCommands, IrqStateWithoutCpuAndTimers) {
  // The pointer is null for one request only and is put back before the other commands run. With
  // no CPU the status word reads as 0, and so do the bits taken from it.
  CPUState *const was = debug_cpu_ptr;
  debug_cpu_ptr = nullptr;
  auto r = server.ask(R"({"id":1,"cmd":"irq_state"})");
  debug_cpu_ptr = was;
  EXPECT_EQ(r["cop0_sr"], "0x00000000");
  EXPECT_EQ(r["IEc"], 0);
  EXPECT_EQ(r["IM2"], 0);
  EXPECT_EQ(r["BEV"], 0);
  r = server.ask(R"({"id":1,"cmd":"timers_state"})");
  ASSERT_EQ(r["timers"].size(), 3u);
  EXPECT_EQ(r["timers"][2]["ch"], 2);
  for (const char *cmd : {"vblank_rate", "cycles_to_next_event", "cdrom_state", "dma_state"})
    EXPECT_EQ(server.ask(std::string(R"({"id":1,"cmd":")") + cmd + "\"}")["ok"], true) << cmd;
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"cdrom_state"})")["has_disc"], 1);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"dma_state"})")["channels"].size(), 7u);
}

TEST_F(DriveCommands, SectorDumpStaysInsideTheLastSector) {
  read_sector(5);
  // A sector holds 2048 bytes of user data. Offset 2000 with length 100 is cut to the 48 bytes
  // left; offset 5000 lies past the end, is echoed and gives length 0. A negative offset becomes
  // 0, a requested length of 0 becomes 1, and 99999 becomes 2048.
  struct Case {
    const char *args;
    int offset;
    unsigned len;
  } cases[] = {
      {R"("offset":0,"len":4)", 0, 4},
      {R"("offset":2000,"len":100)", 2000, 48},
      {R"("offset":5000)", 5000, 0},
      {R"("offset":-7,"len":0)", 0, 1},
      {R"("len":99999)", 0, 2048},
  };
  for (const Case &c : cases) {
    const std::string line = std::string(R"({"id":1,"cmd":"cdrom_sector_dump",)") + c.args + "}";
    const auto r = server.ask(line);
    EXPECT_EQ(r["offset"], c.offset) << line;
    EXPECT_EQ(r["len"], c.len) << line;
    EXPECT_EQ(r["hex"].get<std::string>().size(), 2 * c.len) << line;
  }
  const auto r = server.ask(R"({"id":1,"cmd":"cdrom_sector_dump","len":2})");
  char want[5];
  // Two bytes make four hex digits, and the fifth char holds the terminator.
  snprintf(want, sizeof want, "%02x%02x", cdrom_test::user_data(5)[0], cdrom_test::user_data(5)[1]);
  EXPECT_EQ(r["hex"], want);
  EXPECT_EQ(r["last"]["lba"], 5);
}

TEST_F(DriveCommands, HistoriesFilterListNewestFirstAndClear) {
  read_sector(16);
  read_sector(20);
  read_sector(16);

  auto r = server.ask(R"({"id":1,"cmd":"cdrom_sector_history","lba":"0x10","count":1})");
  ASSERT_EQ(r["emitted"], 1);
  const u64 total = r["total"];
  EXPECT_EQ(r["entries"][0]["lba"], 16);
  // Sector 16 was read first and third. Its first record has seq 0 and at least one record of
  // sector 20 follows, so the newest one has seq 2 or more.
  EXPECT_GT(r["entries"][0]["seq"].get<u64>(), 1u) << "the newest read of sector 16";
  r = server.ask(R"({"id":1,"cmd":"cdrom_sector_history"})");
  ASSERT_EQ(r["emitted"], (int)total);
  // Sequence numbers start at 0, so the newest is total - 1.
  EXPECT_EQ(r["entries"][0]["seq"], total - 1) << "newest first";

  r = server.ask(R"({"id":1,"cmd":"cdrom_command_history","count":2})");
  EXPECT_EQ(r["emitted"], 2);
  EXPECT_GT(r["entries"][0]["seq"].get<u64>(), r["entries"][1]["seq"].get<u64>());
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"cdrom_command_history","frame_lo":2000000000})")["emitted"], 0);
  // The trace lists in the opposite order to the two histories, so its newest record is the last
  // entry.
  r = server.ask(R"({"id":1,"cmd":"cdrom_trace_dump","count":3})");
  ASSERT_EQ(r["emitted"], 3);
  EXPECT_EQ(r["entries"][2]["seq"], r["total"].get<u64>() - 1) << "oldest first, ending at the newest";

  for (const char *ring : {"cdrom_sector_history", "cdrom_command_history", "cdrom_trace"}) {
    const std::string clear = std::string(R"({"id":2,"cmd":")") + ring + "_clear\"}";
    EXPECT_EQ(server.ask(clear)["ok"], true) << ring;
  }
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"cdrom_sector_history"})")["total"], 0);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"cdrom_command_history"})")["total"], 0);
}

TEST_F(DriveCommands, TraceBeyondItsRingReportsTheOldestHeld) {
  // Port reads are traced, so this many of them push the oldest records out of the ring.
  for (u32 i = 0; i < CDROM_TRACE_SIZE + 100; ++i) read_port(0, 0);
  const auto r = server.ask(R"({"id":1,"cmd":"cdrom_trace_dump","count":2})");
  const u64 total = r["total"];
  ASSERT_GT(total, (u64)CDROM_TRACE_SIZE);
  // The ring keeps the last CDROM_TRACE_SIZE records. With a total of CDROM_TRACE_SIZE + 100, for
  // example, the oldest held has seq 100.
  EXPECT_EQ(r["oldest"], total - CDROM_TRACE_SIZE);
  EXPECT_EQ(r["entries"][0]["seq"], total - 2);
}

class DmaCommands : public dma_test::DmaTest {
protected:
  psx_test::LiveServer server;
};

TEST_F(DmaCommands, CdromHistoryNewestWindowAndTraceClear) {
  using dma_test::FakeEnds;
  dma_debug_clear_cdrom_history();
  for (u32 k = 0; k < 6; ++k) {
    FakeEnds::cd_sector_words = 8;
    // Transfer k carries the words k * 100 to k * 100 + 7, so a history entry shows which transfer
    // it came from: the sixth starts with 500, which is 0x1F4.
    for (u32 i = 0; i < 8; ++i) FakeEnds::cd_words.push_back(k * 100 + i);
    start(3, 0x30000 + 0x100 * k, 0, 0);
    dma_advance(8);
  }
  // Six transfers have seq 0 to 5. newest picks the last four, 2 to 5, and still lists them in
  // ascending order.
  auto r = server.ask(R"({"id":1,"cmd":"dma_cdrom_history","newest":1,"count":4})");
  ASSERT_EQ(r["emitted"], 4);
  EXPECT_EQ(r["entries"][0]["seq"], 2) << "the four newest, oldest of them first";
  EXPECT_EQ(r["entries"][3]["seq"], 5);
  EXPECT_EQ(r["entries"][3]["first_words"][0], "0x000001F4");
  r = server.ask(R"({"id":1,"cmd":"dma_cdrom_history","count":4})");
  EXPECT_EQ(r["entries"][0]["seq"], 0) << "without newest from the oldest held";

  r = server.ask(R"({"id":1,"cmd":"dma_trace_dump","count":2})");
  EXPECT_EQ(r["emitted"], 2);
  EXPECT_EQ(r["entries"][1]["kind"], "complete");
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"dma_trace_clear"})")["ok"], true);
  EXPECT_EQ(server.ask(R"({"id":1,"cmd":"dma_trace_dump"})")["total"], 0);
}

} // namespace
