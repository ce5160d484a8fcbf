// The CPU write's chunks and FIFO stores with its two bounded waits, the
// DMA read's register order, and the completion callback's delay, stop,
// silent poll and its routine or event.
#include "tests/translated/game/sound_driver/spu_fixture.h"

#include <gtest/gtest.h>

namespace spu_test {
namespace {

constexpr u32 kCpuWrite = 0x800FF76Cu, kCompletion = 0x800FF92Cu, kDmaRead = 0x800FF9E8u,
              kReadTiming = 0x800FFF9Cu, kPriority = 0x800FFF1Cu;
constexpr u32 kSource = 0x80050000u, kRoutine = 0x80150000u, kRam = 0x80060000u;
constexpr u32 kStatus = 0x0123u; // status bits a write starts and ends with

class SpuCpuWriteTest : public SpuTest {
 protected:
  void SetUp() override {
    SpuTest::SetUp();
    load_listing(PSX_LISTING("spu_cpu_write.s"), kCpuWrite);
    load_listing(PSX_LISTING("spu_dma_settings.s"), kPriority);
    for (u32 i = 0; i < 80; ++i) put_half(kSource + 2 * i, (u16)(0x1000u + 0x0101u * i));
    put_half(transfer_start, 0x0345);
    // The delay as a stub: each call notes how many register accesses came before it.
    stub(kDelay, 0, psx_test::kCallerSaved,
         [this](CPUState &, const psx_test::StubCall &) { delays_.push_back(ScriptedPorts::log().size()); });
    stub(kDeliverEvent, 0x51u);
    stub(kRoutine, 0x52u);
  }
  std::vector<size_t> delays_;
};

struct ChunkCase {
  u32 bytes;
  std::vector<u32> stores; // FIFO stores per chunk
};

// A chunk is 1 to 64 bytes (none is made for 0 bytes left), so its signed
// test for a size above 0 always passes.
TEST_F(SpuCpuWriteTest, WritePushesChunksOfAtMost64BytesAfterOneAddressWrite) {
  const ChunkCase cases[] = {{16, {8}}, {130, {32, 32, 1}}, {17, {9}}, {64, {32}}, {65, {32, 1}}, {0, {}}};
  ScriptedPorts::script(spu(0x1AE), 0, {kStatus});
  ScriptedPorts::echo(spu(0x1AA), 0xC0B5);
  for (const ChunkCase &c : cases) {
    SCOPED_TRACE(c.bytes);
    each_mode([&](RunMode mode) {
      delays_.clear();
      call(kCpuWrite, {kSource, c.bytes});
      std::vector<PortIo> expected{spu_read(0x1AE), spu_write(0x1A6, 0x0345)};
      u32 at_half = 0;
      std::vector<size_t> delays{expected.size()};
      for (u32 n : c.stores) {
        for (u32 i = 0; i < n; ++i, ++at_half) expected.push_back(spu_write(0x1A8, 0x1000u + 0x0101u * at_half));
        expected.push_back(spu_read(0x1AA));
        expected.push_back(spu_write(0x1AA, 0xC095));
        delays.push_back(expected.size());
        expected.push_back(spu_read(0x1AE));
        delays.push_back(expected.size());
        delays.push_back(expected.size());
      }
      expected.push_back(spu_read(0x1AA));
      expected.push_back(spu_write(0x1AA, 0xC085));
      expected.push_back(spu_read(0x1AE));
      EXPECT_EQ(ScriptedPorts::log(), expected) << psx_test::run_mode_name(mode);
      EXPECT_EQ(delays_, delays);
      EXPECT_EQ(half(transfer_start), 0x0345u);
      EXPECT_TRUE(stub_calls(kPrint).empty());
      EXPECT_TRUE(stub_calls(kDeliverEvent).empty());
    });
  }
}

struct WaitCase {
  const char *name;
  std::vector<u32> status;
  u32 reads;
  std::vector<u32> printed;
};

TEST_F(SpuCpuWriteTest, WriteWaitsAreBoundedAndPrintThenGoOn) {
  const WaitCase cases[] = {
      {"busy for two reads", {kStatus, 0x0400 | kStatus, 0x0400 | kStatus, kStatus}, 5, {}},
      {"final status late", {kStatus, kStatus, 0x0001, 0x0002, kStatus}, 5, {}},
      {"busy for good", {kStatus, 0x0400 | kStatus}, 1 + 2 * kPoll, {guest_spu_busy_wait_name, guest_spu_status_wait_name}},
      {"status never back", {kStatus, 0x0002}, 2 + kPoll, {guest_spu_status_wait_name}},
  };
  ScriptedPorts::echo(spu(0x1AA), 0xC000);
  for (const WaitCase &c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPorts::script(spu(0x1AE), 0, c.status);
    each_mode([&](RunMode mode) {
      call(kCpuWrite, {kSource, 16});
      EXPECT_EQ(at('r', 0x1AE).size(), c.reads) << psx_test::run_mode_name(mode);
      std::vector<u32> printed;
      for (const psx_test::StubCall &p : stub_calls(kPrint)) {
        EXPECT_EQ(p.gpr[4], guest_spu_print_format);
        printed.push_back(p.gpr[5]);
      }
      EXPECT_EQ(printed, c.printed);
      EXPECT_EQ(values(at('w', 0x1AA)), (std::vector<u32>{0xC010, 0xC000}));
    });
  }
}

TEST_F(SpuCpuWriteTest, DmaReadProgramsTheChannelWithTheFlagSetBeforeTheStart) {
  ScriptedPorts::echo(spu(0x1AA), 0xC025);
  put_word(kDelayWord, 0x1D0F1234u);
  const std::pair<u32, u32> cases[] = {{4, 0x00040010}, {0x10001, 0x00010010}};
  for (const auto &[blocks, bcr] : cases) {
    SCOPED_TRACE(blocks);
    put_word(guest_spu_dma_read_flag, 0);
    record_stores();
    each_mode([&](RunMode mode) {
      delays_.clear();
      EXPECT_EQ(call(kDmaRead, {kRam, 0x12345, blocks}), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(ScriptedPorts::log(),
                (std::vector<PortIo>{spu_write(0x1A6, 0x2345), spu_read(0x1AA), spu_write(0x1AA, 0xC035),
                                     dma_write(kMadr4, kRam), dma_write(kBcr4, bcr), dma_write(kChcr4, 0x01000200)}));
      EXPECT_EQ(delays_, (std::vector<size_t>{1, 3}));
      EXPECT_EQ(word(kDelayWord), 0x320F1234u);
      EXPECT_EQ(word(guest_spu_dma_read_flag), 1u);
      size_t flag_at = 0, start_at = 0;
      for (size_t i = 0; i < stores().size(); ++i) {
        if (stores()[i].address == guest_spu_dma_read_flag) flag_at = i + 1;
        if (stores()[i].address == kChcr4) start_at = i + 1;
      }
      EXPECT_TRUE(flag_at && start_at && flag_at < start_at);
    });
  }
}

struct CompletionCase {
  const char *name;
  u32 read_flag, routine;
  std::vector<size_t> delays;
};

TEST_F(SpuCpuWriteTest, CompletionStopsTheModeAndCallsTheRoutineOrDeliversTheEvent) {
  const CompletionCase cases[] = {
      {"after a write", 0, 0, {0}},
      {"after a read", 1, 0, {}},
      {"a routine set", 0, kRoutine, {0}},
      {"a read, a routine set", 1, kRoutine, {}},
  };
  ScriptedPorts::echo(spu(0x1AA), 0xC035);
  for (const CompletionCase &c : cases) {
    SCOPED_TRACE(c.name);
    put_word(guest_spu_dma_read_flag, c.read_flag);
    put_word(transfer_done_hook, c.routine);
    each_mode([&](RunMode mode) {
      delays_.clear();
      EXPECT_EQ(call(kCompletion), c.routine ? 0x52u : 0x51u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(delays_, c.delays);
      EXPECT_EQ(ScriptedPorts::log(),
                (std::vector<PortIo>{spu_read(0x1AA), spu_write(0x1AA, 0xC005), spu_read(0x1AA)}));
      const auto &events = stub_calls(kDeliverEvent);
      const auto &routines = stub_calls(kRoutine);
      if (c.routine) {
        EXPECT_TRUE(events.empty());
        ASSERT_EQ(routines.size(), 1u);
        EXPECT_EQ(routines[0].gpr[4], 0xF0000000u);
      } else {
        EXPECT_TRUE(routines.empty());
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].gpr[4], 0xF0000009u);
        EXPECT_EQ(events[0].gpr[5], 0x20u);
      }
    });
  }
}

TEST_F(SpuCpuWriteTest, CompletionWaitsForTheModeBitsToClear) {
  put_word(guest_spu_dma_read_flag, 1);
  // The read-modify-write's read, the first test, two busy polls, then clear.
  ScriptedPorts::script(spu(0x1AA), 0, {0xC035, 0x0030, 0x0010, 0x0020, 0x0000});
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kCompletion), 0x51u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(at('r', 0x1AA).size(), 5u);
    EXPECT_EQ(values(at('w', 0x1AA)), std::vector<u32>{0xC005});
    EXPECT_EQ(stub_calls(kDeliverEvent).size(), 1u);
  });
}

TEST_F(SpuCpuWriteTest, CompletionWithModeBitsThatNeverClearStillCompletes) {
  put_word(guest_spu_dma_read_flag, 1);
  ScriptedPorts::script(spu(0x1AA), 0, {0x0030});
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kCompletion), 0x51u) << psx_test::run_mode_name(mode);
    const auto reads = at('r', 0x1AA);
    EXPECT_EQ(reads.size(), 1 + kPoll);
    EXPECT_EQ(values(at('w', 0x1AA)), std::vector<u32>{0});
    EXPECT_EQ(stub_calls(kDeliverEvent).size(), 1u);
    EXPECT_TRUE(stub_calls(kPrint).empty());
  });
}

} // namespace
} // namespace spu_test
