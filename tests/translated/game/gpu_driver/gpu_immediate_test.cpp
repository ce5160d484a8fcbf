// The immediate transfers: the ready wait under the time-out, the one-shot
// completion callback, the copy packet and the list send's trace line.
#include "tests/translated/game/gpu_driver/gpu_driver_fixture.h"

namespace {

using namespace gpu_test;

// Calls guest routines by address and checks the registers they pass to stubs, the words they
// leave in memory and the value they return. SetUp puts stubs behind the driver's routine table
// and print pointer, so a send ends in a recorded call. The tests steer the path through the GPU
// status, the DMA 2 control word and the vertical-blank count. The order they pin down is wait,
// completion callback, table routine: a time-out stops before the callback, a refused copy after
// it.
constexpr u32 kUpload = 0x80124B50u, kDownload = 0x80124C3Cu, kCopy = 0x80124D28u, kList = 0x80124E6Cu;
constexpr u32 kRect = 0x80060000u, kData = 0x80061000u;
constexpr u32 kListSlot = 0x80073018u, kToRamSlot = 0x8007301Cu, kToVramSlot = 0x80073020u;

class GpuImmediateTest : public GpuDriverTest {
 protected:
  void SetUp() override {
    GpuDriverTest::SetUp();
    for (u32 slot : {kListSlot, kToRamSlot, kToVramSlot}) {
      // The low byte of a stub's address doubles as its offset in the routine table: 0x80073018 is
      // stored at offset 0x18. Moving a stub means keeping that byte, or the driver finds no
      // pointer to it.
      put_word(guest_gpu_driver_routines + (slot & 0xFFu), slot);
      // 0x55 differs from the 0 a successful send must return, so passing the slot's own result
      // through would fail.
      stub(slot, 0x55);
    }
    put_word(guest_gpu_print, 0x80074000u);
    stub(0x80074000u, 0);
    put_rect(kRect, 5, 6, 7, 8);
  }
};

TEST_F(GpuImmediateTest, EachCallsItsSlotAfterHandingOverTheCompletion) {
  struct Case {
    // A text of 0 marks the list send, which takes its address as first argument and has no
    // rectangle to check. A slot_a1 of 0 leaves the second register uncompared.
    u32 fn, a1, a2, text, slot, slot_a0, slot_a1;
  };
  const Case cases[] = {{kUpload, kData, 0, 0x800E2EBCu, kToVramSlot, kRect, kData},
                        {kDownload, kData, 0, 0x800E2DE0u, kToRamSlot, kRect, kData},
                        {kCopy, 0x12345u, 0x10002u, 0x800E2DECu, kListSlot, guest_gpu_copy_packet, 0},
                        {kList, 0x80062000u, 0, 0, kListSlot, 0x80062000u, 0}};
  for (const Case &k : cases) {
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(k.fn, {k.text == 0 ? k.a1 : kRect, k.text == 0 ? 0 : k.a1, k.a2}), 0u)
          << std::hex << k.fn << ' ' << run_mode_name(mode);
      if (k.text) {
        ASSERT_EQ(stub_calls(kRectCheck).size(), 1u);
        EXPECT_EQ(stub_calls(kRectCheck)[0].gpr[4], k.text);
        EXPECT_EQ(stub_calls(kRectCheck)[0].gpr[5], kRect);
      }
      ASSERT_EQ(stub_calls(kSetDmaCallback).size(), 1u);
      EXPECT_EQ(stub_calls(kSetDmaCallback)[0].gpr[4], 2u);
      EXPECT_EQ(stub_calls(kSetDmaCallback)[0].gpr[5], kOneShot);
      ASSERT_EQ(stub_calls(k.slot).size(), 1u);
      EXPECT_EQ(stub_calls(k.slot)[0].gpr[4], k.slot_a0);
      if (k.slot_a1) { EXPECT_EQ(stub_calls(k.slot)[0].gpr[5], k.slot_a1); }
      // A blank count of 1000 plus the allowance of 240.
      EXPECT_EQ(word(guest_gpu_timeout_deadline), 1240u);
      EXPECT_TRUE(stub_calls(0x80074000u).empty()) << "trace level 0 prints nothing";
      if (k.fn != kCopy) return;
      // The second coordinate sits in the high half of each word: x 5 and y 6 give 0x00060005.
      EXPECT_EQ(word(guest_gpu_copy_packet + 8), 0x00060005u);
      EXPECT_EQ(word(guest_gpu_copy_packet + 12), 0x00022345u) << "only the low halves of x and y";
      EXPECT_EQ(word(guest_gpu_copy_packet + 16), 0x00080007u);
    });
  }
}

TEST_F(GpuImmediateTest, AGpuNeverReadyTimesOutWithTheCallbackUnchanged) {
  status(0x10000000u);
  // The start reads 100 and sets the deadline to 340, so 200 is still in time and 341 is the first
  // count past it.
  vblanks_ = {100, 200, 341};
  for (u32 fn : {kUpload, kDownload, kCopy, kList}) {
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(fn, {kRect, kData, 0}), 0xFFFFFFFFu) << std::hex << fn << ' ' << run_mode_name(mode);
      EXPECT_TRUE(stub_calls(kSetDmaCallback).empty());
      EXPECT_TRUE(stub_calls(kListSlot).empty() && stub_calls(kToRamSlot).empty() &&
                  stub_calls(kToVramSlot).empty());
      EXPECT_EQ(stub_calls(kPrint).size(), 1u);
    });
  }
}

TEST_F(GpuImmediateTest, ABusyChannelIsWaitedFor) {
  dma(kChcr2, 0x01000000u);
  // The second check finds the channel done (the count stub's effect).
  stub(kVblankCount, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &) {
    // A count that stands still never reaches the deadline, so only the channel can end the wait.
    c.gpr[2] = 1000;
    if (stub_calls(kVblankCount).size() == 3) dma(kChcr2, 0);
  });
  struct Case {
    u32 fn, slot;
  };
  const Case cases[] = {{kUpload, kToVramSlot}, {kDownload, kToRamSlot}, {kCopy, kListSlot}, {kList, kListSlot}};
  for (const Case &k : cases) {
    each_mode([&](RunMode mode) {
      // The stub clears the channel during a run, so it has to be made busy again before the next
      // call.
      dma(kChcr2, 0x01000000u);
      EXPECT_EQ(call(k.fn, {kRect, kData}), 0u) << std::hex << k.fn << ' ' << run_mode_name(mode);
      EXPECT_EQ(stub_calls(kVblankCount).size(), 3u);
      EXPECT_EQ(stub_calls(k.slot).size(), 1u);
    });
  }
}

// Only a size of 0 is refused: negative ones are copied as they stand.
TEST_F(GpuImmediateTest, ACopyOfNegativeSizesGoesAhead) {
  put_rect(kRect, 5, 6, -7, -8);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kCopy, {kRect, 1, 2}), 0u) << run_mode_name(mode);
    EXPECT_EQ(stub_calls(kListSlot).size(), 1u);
    EXPECT_EQ(word(guest_gpu_copy_packet + 12), 0x00020001u);
    // As 16-bit halves, -7 is 0xFFF9 and -8 is 0xFFF8.
    EXPECT_EQ(word(guest_gpu_copy_packet + 16), 0xFFF8FFF9u);
  });
}

TEST_F(GpuImmediateTest, ACopyOfNoWidthOrHeightKeepsTheOneShot) {
  for (s16 w : {0, 1}) {
    // Gives 0 by 1, then 1 by 0, so each dimension is refused on its own.
    put_rect(kRect, 5, 6, w, (s16)(1 - w));
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kCopy, {kRect, 1, 2}), 0xFFFFFFFFu) << w << ' ' << run_mode_name(mode);
      // The size is tested after the hand-over: the callback is already replaced when the copy
      // gives up, though the packet stays unwritten.
      EXPECT_EQ(stub_calls(kSetDmaCallback).size(), 1u);
      EXPECT_TRUE(stub_calls(kListSlot).empty());
      EXPECT_EQ(word(guest_gpu_copy_packet + 12), 0u);
    });
  }
}

TEST_F(GpuImmediateTest, TheListSendTracesFromLevelTwo) {
  for (u8 level : {1, 2, 3}) {
    cpu.write_byte(guest_gpu_trace_level, level);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kList, {0x80062000u}), 0u) << (int)level << ' ' << run_mode_name(mode);
      const auto &prints = stub_calls(0x80074000u);
      ASSERT_EQ(prints.size(), level >= 2 ? 1u : 0u);
      if (level >= 2) {
        EXPECT_EQ(prints[0].gpr[4], 0x800E2E28u);
        EXPECT_EQ(prints[0].gpr[5], 0x80062000u);
      }
    });
  }
}

TEST_F(GpuImmediateTest, TheOneShotGivesTheChannelBackToTheRunner) {
  each_mode([&](RunMode mode) {
    call(kOneShot);
    ASSERT_EQ(stub_calls(kSetDmaCallback).size(), 1u) << run_mode_name(mode);
    EXPECT_EQ(stub_calls(kSetDmaCallback)[0].gpr[4], 2u);
    EXPECT_EQ(stub_calls(kSetDmaCallback)[0].gpr[5], kRunner);
  });
}

} // namespace
