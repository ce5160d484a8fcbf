// The GPU library's ordering-table clears, list draw and immediate packet.
#include "tests/translated/game/gpu_library/gpu_library_fixture.h"
#include "translated/game/gpu_driver/guest_game_gpu_driver.h"
#include "translated/game/gpu_library/guest_game_gpu_library.h"

#include <gtest/gtest.h>

namespace gpu_test {
namespace {

// Builds ordering tables in guest memory and checks their link words, the terminator packet and
// the driver calls. An entry is a tag word with a 24-bit link and a packet length in the top byte,
// which is 0 for an empty entry. The forward clear writes its links itself, while the reverse
// clear leaves them to the driver's slot and then supplies the end of the chain. The reverse clear
// is tried both with the real driver and with stubs, which separates the library's own writes from
// the driver's.
constexpr u32 kForward = 0x8012274Cu, kReverse = 0x80122814u, kImmediate = 0x801228C0u, kDrawList = 0x8012291Cu;
constexpr u32 kTerminator = guest_gpu_terminator_packet, kFinal = guest_gpu_final_packet, kOt = 0x80100000u;

class GpuLibraryTableTest : public GpuLibraryTest {
 protected:
  void SetUp() override {
    GpuLibraryTest::SetUp();
    SetUpTable();
  }
  void SetUpTable() {
    // The pattern covers 4096 entries plus eight guard bytes on either side. The byte at kOt + i
    // therefore holds 0x23 + 7 * (i + 8), cut to eight bits.
    scribble(kOt - 8, 4 * 4096 + 16, 0x23);
    // A wrong terminator word to start with, so the value expected later must come from the clear.
    put_word(kTerminator, 0x11223344u);
  }
};

TEST_F(GpuLibraryTableTest, ForwardClear) {
  struct Case {
    s32 n;
    u32 cleared; // entries written
    u8 trace;
  };
  // 0 and -1 clear one entry like 1.
  const Case cases[] = {{1, 1, 0}, {3, 3, 2}, {0, 1, 0}, {-1, 1, 2}, {64, 64, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.n);
    SetUpTable(); // each case sees the table before any clear
    cpu.write_byte(guest_gpu_trace_level, c.trace);
    each_case([&](RunMode mode) {
      // The forward clear returns the last entry, not the table: three entries at 0x80100000 give
      // 0x80100008.
      EXPECT_EQ(call(kForward, {kOt, (u32)c.n}), kOt + 4 * (c.cleared - 1)) << psx_test::run_mode_name(mode);
      for (u32 i = 0; i + 1 < c.cleared; ++i) ASSERT_EQ(word(kOt + 4 * i), (kOt + 4 * (i + 1)) & 0xFFFFFFu) << i;
      // The last entry links to the terminator packet, whose own word 0x0413A5C8 holds length 4
      // and the link 0x13A5C8.
      EXPECT_EQ(word(kOt + 4 * (c.cleared - 1)), kTerminator & 0xFFFFFFu);
      // The guards on both sides must survive. For three entries the byte at kOt + 12 is pattern
      // index 20, so 0xAF.
      EXPECT_EQ(cpu.read_byte(kOt + 4 * c.cleared), (u8)(0x23 + 7 * (4 * c.cleared + 8)));
      EXPECT_EQ(cpu.read_byte(kOt - 1), (u8)(0x23 + 7 * 7));
      EXPECT_EQ(word(kTerminator), 0x0413A5C8u);
      std::vector<Call> want;
      if (c.trace) want.push_back(to(kLibPrint, 0x800E2DF8u, kOt, (u32)c.n));
      EXPECT_EQ(calls(), want);
    });
  }
  // The example: three entries at 0x80100000.
  call(kForward, {kOt, 3});
  // Links drop the top address byte, so entry 0 points to 0x80100004 as 0x00100004 with length 0.
  EXPECT_EQ(word(kOt), 0x00100004u);
  EXPECT_EQ(word(kOt + 4), 0x00100008u);
  EXPECT_EQ(word(kOt + 8), 0x0013A5DCu);
}

// Through the driver's DMA 6 routine: every entry links down, entry 0 to
// the terminator.
TEST_F(GpuLibraryTableTest, ReverseClearThroughTheDriver) {
  // The real routines replace the stubs here, so register writes are checked instead of the call
  // log.
  put_word(guest_gpu_driver_table, guest_gpu_driver_routines);
  for (u32 n : {4096u, 1u}) {
    SCOPED_TRACE(n);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(kReverse, {kOt, n}), kOt) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kTerminator), 0x0413A5C8u);
      EXPECT_EQ(word(kOt), kTerminator & 0xFFFFFFu);
      // The first register write must set bit 27 of the DMA control register, which enables
      // channel 6, before the channel is used.
      EXPECT_EQ(writes().front(), (Write{kDpcr, 0x08000000u}));
    });
  }
}

// The count goes to the driver as the caller gave it: nothing here checks
// it, so an n of 0 or less is the driver's to take.
TEST_F(GpuLibraryTableTest, ReverseClearPassesAnyCountToTheDriver) {
  for (s32 n : {0, -1, -4096}) {
    SCOPED_TRACE(n);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(kReverse, {kOt, (u32)n}), kOt) << psx_test::run_mode_name(mode);
      EXPECT_EQ(calls(), (std::vector<Call>{slot(GPUDRV_OT_CLEAR, kOt, (u32)n)}));
      // The stubbed slot writes no memory, so this link and the terminator word are the library's
      // own work, done whatever the count is.
      EXPECT_EQ(word(kOt), 0x0013A5DCu);
      EXPECT_EQ(word(kTerminator), 0x0413A5C8u);
    });
  }
}

TEST_F(GpuLibraryTableTest, ReverseClearCallsTheDmaSlot) {
  for (u8 trace : {0, 2}) {
    cpu.write_byte(guest_gpu_trace_level, trace);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(kReverse, {kOt, 4096}), kOt) << psx_test::run_mode_name(mode);
      std::vector<Call> want;
      if (trace) want.push_back(to(kLibPrint, 0x800E2E10u, kOt, 4096));
      want.push_back(slot(GPUDRV_OT_CLEAR, kOt, 4096));
      EXPECT_EQ(calls(), want);
      EXPECT_EQ(word(kOt), 0x0013A5DCu);
      EXPECT_EQ(word(kTerminator), 0x0413A5C8u);
    });
  }
}

TEST_F(GpuLibraryTableTest, ImmediatePacketWaitsThenSendsItsWords) {
  for (u32 length : {3u, 0u}) {
    SCOPED_TRACE(length);
    // The length comes from the top byte alone: 0x03123456 sends three words and its link bits are
    // ignored.
    put_word(kOt, length << 24 | 0x123456u);
    logged(stub_routine(GPUDRV_SEND), 0);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(kImmediate, {kOt}), 0u) << psx_test::run_mode_name(mode);
      // The wait must come first, and the data starts after the tag word at kOt + 4. A length of 0
      // is still handed to the send slot.
      EXPECT_EQ(calls(), (std::vector<Call>{slot(GPUDRV_SYNC, 0), slot(GPUDRV_SEND, kOt + 4, length)}));
    });
  }
}

TEST_F(GpuLibraryTableTest, ListDrawQueuesTheListItself) {
  logged(stub_routine(GPUDRV_QUEUE_ADD), 2);
  for (u8 trace : {0, 2}) {
    cpu.write_byte(guest_gpu_trace_level, trace);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(kDrawList, {kOt}), 2u) << psx_test::run_mode_name(mode);
      std::vector<Call> want;
      if (trace) want.push_back(to(kLibPrint, 0x800E2E28u, kOt));
      // The queue gets the routine's address as read from the driver table, not a slot offset,
      // with size and word both 0.
      want.push_back(slot(GPUDRV_QUEUE_ADD, stub_routine(GPUDRV_LIST), kOt, 0, 0));
      EXPECT_EQ(calls(), want);
    });
  }
}

} // namespace
} // namespace gpu_test
