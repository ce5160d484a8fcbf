// The driver's transfer queue: the add's run-at-once and queued paths, the
// runner as DMA 2 completion, the full ring under a stuck GPU, the sync,
// the reset with its version check and the time-out guard.
#include "tests/translated/game/gpu_driver/gpu_driver_fixture.h"

#include <gtest/gtest-spi.h>

namespace {

using namespace gpu_test;

constexpr u32 kAdd = 0x8012419Cu, kAddByAddress = 0x80124178u, kSync = 0x801247FCu, kReset = 0x801246ACu;
constexpr u32 kStart = 0x80124938u, kCheck = 0x8012496Cu;
constexpr u32 kRoutine = 0x80071000u, kBlock = 0x80060000u, kDrawDone = 0x80072000u;
constexpr u32 kBusy = 0x01000000u;

u32 entry(u32 i) { return guest_gpu_queue + GPUQ_BYTES * i; }

class GpuQueueTest : public GpuDriverTest {
 protected:
  void SetUp() override {
    GpuDriverTest::SetUp();
    stub(kRoutine, 0x77);
    for (u32 i = 0; i < 24; ++i) put_word(kBlock + 4 * i, 0xB10C0000u + i);
  }
  std::vector<std::pair<u32, u32>> callbacks() {
    std::vector<std::pair<u32, u32>> out;
    for (const auto &c : stub_calls(kSetDmaCallback)) out.push_back({c.gpr[4], c.gpr[5]});
    return out;
  }
};

TEST_F(GpuQueueTest, RunsAtOnceWhenNothingIsInFlight) {
  struct Case {
    const char *what;
    u8 mode;
    u32 chcr, waiting, draw_callback;
  };
  const Case cases[] = {{"mode 1, idle", 1, 0, 0, 0},
                        {"mode 0, channel busy", 0, kBusy, 0, 0},
                        {"mode 0, entries waiting and a draw callback", 0, kBusy, 3, kDrawDone}};
  for (const Case &k : cases) {
    cpu.write_byte(guest_gpu_queue_mode, k.mode);
    dma(kChcr2, k.chcr);
    put_word(guest_gpu_queue_write, k.waiting);
    put_word(guest_gpu_draw_callback, k.draw_callback);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kAdd, {kRoutine, kBlock, 8, 0x5EC0}), 0u) << k.what << ' ' << run_mode_name(mode);
      ASSERT_EQ(stub_calls(kRoutine).size(), 1u) << k.what;
      EXPECT_EQ(stub_calls(kRoutine)[0].gpr[4], kBlock) << "the caller's block, never a copy";
      EXPECT_EQ(stub_calls(kRoutine)[0].gpr[5], 0x5EC0u);
      EXPECT_TRUE(callbacks().empty()) << k.what;
      EXPECT_EQ(queued(), k.waiting);
      EXPECT_EQ(word(guest_gpu_draw_pending), 1u);
      const auto &masks = stub_calls(kSetMask);
      ASSERT_EQ(masks.size(), 2u);
      EXPECT_EQ(masks[0].gpr[4], 0u);
      EXPECT_EQ(masks[1].gpr[4], kOldMask) << "the saved mask comes back";
    });
  }
}

// A draw callback sends even an idle queue's request through the ring; the
// runner takes it at once and, the queue drained, calls the callback.
TEST_F(GpuQueueTest, ADrawCallbackQueuesTheRequestAndTheRunnerTakesItAtOnce) {
  stub(kDrawDone, 0);
  put_word(guest_gpu_draw_callback, kDrawDone);
  dma(kChcr2, 0);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kAdd, {kRoutine, kBlock, 8, 0x5EC0}), 0u) << run_mode_name(mode);
    EXPECT_EQ(callbacks(), (std::vector<std::pair<u32, u32>>{{2, kRunner}})) << "kept for the draw callback";
    ASSERT_EQ(stub_calls(kRoutine).size(), 1u);
    EXPECT_EQ(stub_calls(kRoutine)[0].gpr[4], entry(0) + GPUQ_COPY);
    EXPECT_EQ(stub_calls(kRoutine)[0].gpr[5], 0x5EC0u);
    EXPECT_EQ(word(guest_gpu_queue_read), 1u);
    EXPECT_EQ(stub_calls(kDrawDone).size(), 1u);
    EXPECT_EQ(word(guest_gpu_draw_pending), 0u);
  });
}

// A last entry that starts a DMA leaves the draw callback to the completion.
TEST_F(GpuQueueTest, ALastEntryThatStartsADmaLeavesTheDrawCallbackForLater) {
  stub(0x80071100u, 0, psx_test::kCallerSaved, [](CPUState &, const psx_test::StubCall &) { dma(kChcr2, kBusy); });
  stub(kDrawDone, 0);
  put_word(entry(0) + GPUQ_ROUTINE, 0x80071100u);
  put_word(guest_gpu_queue_write, 1);
  put_word(guest_gpu_draw_callback, kDrawDone);
  put_word(guest_gpu_draw_pending, 1);
  each_mode([&](RunMode mode) {
    dma(kChcr2, 0);
    EXPECT_EQ(call(kRunner), 0u) << run_mode_name(mode);
    EXPECT_EQ(stub_calls(0x80071100u).size(), 1u);
    EXPECT_TRUE(stub_calls(kDrawDone).empty());
    EXPECT_EQ(word(guest_gpu_draw_pending), 1u);
  });
}

// The waits for a GPU ready for a command word have no time-out: the add's
// own (true) and the runner's (false) poll on until the budget ends the run.
// The fixture's status never turns ready within a run, so no case that ends
// takes a poll's repeat.
class GpuReadyWaitTest : public GpuQueueTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GpuReadyWaitTest, PollsOnWithoutATimeOut) {
  const bool add = GetParam();
  put_word(entry(0) + GPUQ_ROUTINE, kRoutine);
  status(0x10000000u);
  dma(kChcr2, 0);
  cpu.write_byte(guest_gpu_queue_mode, add ? 0 : 1);
  put_word(guest_gpu_queue_write, add ? 0 : 1);
  set_step_budget(3000);
  EXPECT_NONFATAL_FAILURE(in_all_modes([&](RunMode) {
    const u32 a[] = {kRoutine, kBlock, 8, 0x5EC0};
    for (u32 r = 0; r < 4; ++r) cpu.gpr[4 + r] = a[r];
    enter(add ? kAdd : kRunner);
    EXPECT_TRUE(stub_calls(kRoutine).empty());
    EXPECT_TRUE(stub_calls(kPrint).empty());
  }),
                          "step budget of 3000 turns");
  EXPECT_TRUE(budget_spent());
}
INSTANTIATE_TEST_SUITE_P(AddAndRunner, GpuReadyWaitTest, ::testing::Bool());

TEST_F(GpuQueueTest, ARequestDuringADmaWaitsAndRunsFromTheCompletion) {
  dma(kChcr2, kBusy);
  each_mode([&](RunMode mode) {
    dma(kChcr2, kBusy);
    EXPECT_EQ(call(kAdd, {kRoutine, kBlock, 20, 0x5EC0}), 1u) << run_mode_name(mode);
    EXPECT_TRUE(stub_calls(kRoutine).empty());
    EXPECT_EQ(callbacks(), (std::vector<std::pair<u32, u32>>{{2, kRunner}}));
    EXPECT_EQ(word(entry(0) + GPUQ_ROUTINE), kRoutine);
    EXPECT_EQ(word(entry(0) + GPUQ_ARG), entry(0) + GPUQ_COPY);
    EXPECT_EQ(word(entry(0) + GPUQ_ARG2), 0x5EC0u);
    for (u32 i = 0; i < 5; ++i) EXPECT_EQ(word(entry(0) + GPUQ_COPY + 4 * i), 0xB10C0000u + i);
    EXPECT_EQ(word(entry(0) + GPUQ_COPY + 20), 0u) << "only the five words asked for";

    dma(kChcr2, 0); // the transfer completes: the runner is called as its callback
    EXPECT_EQ(call(kRunner), 0u);
    ASSERT_EQ(stub_calls(kRoutine).size(), 1u);
    EXPECT_EQ(stub_calls(kRoutine)[0].gpr[4], entry(0) + GPUQ_COPY);
    EXPECT_EQ(stub_calls(kRoutine)[0].gpr[5], 0x5EC0u);
    EXPECT_EQ(callbacks().back(), (std::pair<u32, u32>{2, 0})) << "the last entry drops the completion";
    EXPECT_EQ(queued(), 0u);
  });
}

// size / 4 words, a signed division with nothing bounding it: past the
// entry's 84 bytes the copy runs on over the next entries (88 reaches the
// next one's routine word).
TEST_F(GpuQueueTest, TheCopyTakesSizeOverFourWordsAndRunsOnPastTheEntry) {
  constexpr u32 kSpan = 64; // words from the first entry's copy on
  dma(kChcr2, kBusy);
  for (u32 i = 0; i < kSpan; ++i) put_word(kBlock + 4 * i, 0xB10C0000u + i);
  struct Case {
    u32 size, words;
  };
  for (const Case k : {Case{0, 0}, Case{3, 0}, Case{7, 1}, Case{84, 21}, Case{88, 22}, Case{200, 50}}) {
    SCOPED_TRACE(k.size);
    put_word(guest_gpu_queue_write, 0);
    for (u32 i = 0; i < kSpan; ++i) put_word(entry(0) + GPUQ_COPY + 4 * i, 0x5A5A0000u + i);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kAdd, {kRoutine, kBlock, k.size, 0x0A0A0A0Au}), 1u) << run_mode_name(mode);
      for (u32 i = 0; i < kSpan; ++i)
        EXPECT_EQ(word(entry(0) + GPUQ_COPY + 4 * i), i < k.words ? 0xB10C0000u + i : 0x5A5A0000u + i) << i;
      EXPECT_EQ(word(entry(0) + GPUQ_ARG), k.size ? entry(0) + GPUQ_COPY : kBlock);
      EXPECT_EQ(word(entry(0) + GPUQ_ROUTINE), kRoutine);
      EXPECT_EQ(word(guest_gpu_queue_write), 1u);
    });
  }
}

class GpuQueueGuardTest : public GpuQueueTest {
 protected:
  bool with_listings() const override { return false; }
};

TEST_F(GpuQueueGuardTest, ACopyThatWouldRunPastTheEndOfRamStopsThere) {
  // A size the callers never pass (above 84 bytes, or negative: a count that
  // would take four billion turns) overwrites everything from the entry to
  // the end of RAM, as the game's copy does, and stops there instead of
  // wrapping round; the entry is completed and queued.
  constexpr u32 kRamEnd = 0x80200000u;
  const u32 copy = entry(0) + GPUQ_COPY, words = (kRamEnd - copy) / 4;
  dma(kChcr2, kBusy);
  for (u32 i = 0; i < words; i += 997) put_word(kBlock + 4 * i, 0xB10C0000u + i);
  for (u32 size : {0x7FFFFFFCu, 0xFFFFFFFBu}) {
    SCOPED_TRACE(size);
    put_word(guest_gpu_queue_write, 0);
    put_word(kRamEnd - 4, 0x5A5A5A5Au);
    each_mode([&](RunMode mode) {
      cpu.gpr[29] = 0x80100000u; // a stack below the copy
      EXPECT_EQ(call(kAdd, {kRoutine, kBlock, size, 0x0A0A0A0Au}), 1u) << run_mode_name(mode);
      for (u32 i = 0; i < words; i += 997) EXPECT_EQ(word(copy + 4 * i), 0xB10C0000u + i) << i;
      EXPECT_EQ(word(kRamEnd - 4), word(kBlock + 4 * (words - 1)));
      EXPECT_EQ(word(entry(0) + GPUQ_ARG), copy);
      EXPECT_EQ(word(entry(0) + GPUQ_ARG2), 0x0A0A0A0Au);
      EXPECT_EQ(word(entry(0) + GPUQ_ROUTINE), kRoutine);
      EXPECT_EQ(word(guest_gpu_queue_write), 1u);
    });
  }
}

// The last entry of the ring takes the request and write comes round to 0;
// the count of waiting entries is taken modulo 64.
TEST_F(GpuQueueTest, AnAddIntoTheLastEntryWrapsTheRing) {
  dma(kChcr2, kBusy);
  put_word(guest_gpu_queue_write, 63);
  put_word(guest_gpu_queue_read, 5);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kAdd, {kRoutine, kBlock, 8, 0x5EC0}), 59u) << run_mode_name(mode);
    EXPECT_EQ(word(guest_gpu_queue_write), 0u);
    EXPECT_EQ(word(guest_gpu_queue_read), 5u);
    EXPECT_EQ(word(entry(63) + GPUQ_ROUTINE), kRoutine);
    EXPECT_EQ(word(entry(63) + GPUQ_ARG), entry(63) + GPUQ_COPY);
    EXPECT_EQ(word(entry(63) + GPUQ_ARG2), 0x5EC0u);
    for (u32 i = 0; i < 2; ++i) EXPECT_EQ(word(entry(63) + GPUQ_COPY + 4 * i), 0xB10C0000u + i);
    EXPECT_TRUE(stub_calls(kRoutine).empty());
  });
}

// Asking with entries waiting hands over to the runner and answers the
// count it found, even when the runner empties the ring (here across its
// end: entries 63 and 0).
TEST_F(GpuQueueTest, SyncAnswersTheCountBeforeTheRunnerRan) {
  for (u32 i : {63u, 0u}) {
    put_word(entry(i) + GPUQ_ROUTINE, kRoutine);
    put_word(entry(i) + GPUQ_ARG, 0xA0 + i);
    put_word(entry(i) + GPUQ_ARG2, 0xB0 + i);
  }
  put_word(guest_gpu_queue_write, 1);
  put_word(guest_gpu_queue_read, 63);
  dma(kChcr2, 0);
  status(0x14000000u);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kSync, {1}), 2u) << run_mode_name(mode);
    EXPECT_EQ(queued(), 0u);
    EXPECT_EQ(word(guest_gpu_queue_read), 1u);
    const auto &runs = stub_calls(kRoutine);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].gpr[4], 0xA0u + 63);
    EXPECT_EQ(runs[1].gpr[4], 0xA0u);
  });
}

TEST_F(GpuQueueTest, ByAddressPassesTheBlockItself) {
  dma(kChcr2, kBusy);
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kAddByAddress, {kRoutine, kBlock, 0x5EC0}), 1u) << run_mode_name(mode);
    EXPECT_EQ(word(entry(0) + GPUQ_ARG), kBlock);
    EXPECT_EQ(word(entry(0) + GPUQ_ARG2), 0x5EC0u);
  });
}

// A full ring waits in the add until the runner frees an entry: here the
// oldest one starts a DMA, which frees one place, and the request takes
// the last entry behind the 62 still waiting.
TEST_F(GpuQueueTest, AnAddToAFullRingWaitsForTheRunnerToFreeAnEntry) {
  constexpr u32 kStartsDma = 0x80071100u;
  stub(kStartsDma, 0, psx_test::kCallerSaved, [](CPUState &, const psx_test::StubCall &) { dma(kChcr2, kBusy); });
  put_word(entry(0) + GPUQ_ROUTINE, kStartsDma);
  put_word(entry(0) + GPUQ_ARG, 0xA0);
  put_word(guest_gpu_queue_write, 63);
  put_word(guest_gpu_queue_read, 0);
  each_mode([&](RunMode mode) {
    dma(kChcr2, 0);
    EXPECT_EQ(call(kAdd, {kRoutine, kBlock, 8, 0x5EC0}), 63u) << run_mode_name(mode);
    ASSERT_EQ(stub_calls(kStartsDma).size(), 1u);
    EXPECT_EQ(stub_calls(kStartsDma)[0].gpr[4], 0xA0u);
    EXPECT_TRUE(stub_calls(kRoutine).empty());
    EXPECT_EQ(word(guest_gpu_queue_read), 1u);
    EXPECT_EQ(word(guest_gpu_queue_write), 0u);
    EXPECT_EQ(word(entry(63) + GPUQ_ROUTINE), kRoutine);
    EXPECT_EQ(word(entry(63) + GPUQ_ARG), entry(63) + GPUQ_COPY);
    EXPECT_TRUE(stub_calls(kPrint).empty()) << "no time-out";
  });
}

TEST_F(GpuQueueTest, AFullRingWithAStuckGpuTimesOutEmpty) {
  dma(kChcr2, kBusy);
  put_word(guest_gpu_queue_write, 63);
  dma(kMadr2, 0x000A5A5Au);
  vblanks_ = {100, 341}; // the start, then a check past the deadline
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kAdd, {kRoutine, kBlock, 8, 0}), 0xFFFFFFFFu) << run_mode_name(mode);
    EXPECT_EQ(queued(), 0u);
    EXPECT_EQ(word(guest_gpu_queue_write), 0u);
    EXPECT_TRUE(stub_calls(kRoutine).empty());
    ASSERT_EQ(stub_calls(kPrint).size(), 1u);
    EXPECT_EQ(stub_calls(kPrint)[0].gpr[5], 63u);
  });
}

TEST_F(GpuQueueTest, TheRunnerStopsAtABusyChannelAndCallsTheDrawCallbackLast) {
  // Two entries; the first starts a DMA (its stub sets the channel busy).
  stub(0x80071100u, 0, psx_test::kCallerSaved, [](CPUState &, const psx_test::StubCall &) { dma(kChcr2, kBusy); });
  stub(kDrawDone, 0);
  for (u32 i = 0; i < 2; ++i) {
    put_word(entry(i) + GPUQ_ROUTINE, i ? kRoutine : 0x80071100u);
    put_word(entry(i) + GPUQ_ARG, 0xA0 + i);
    put_word(entry(i) + GPUQ_ARG2, 0xB0 + i);
  }
  put_word(guest_gpu_queue_write, 2);
  put_word(guest_gpu_draw_callback, kDrawDone);
  put_word(guest_gpu_draw_pending, 1);
  each_mode([&](RunMode mode) {
    dma(kChcr2, 0);
    EXPECT_EQ(call(kRunner), 1u) << run_mode_name(mode);
    EXPECT_EQ(stub_calls(0x80071100u).size(), 1u);
    EXPECT_TRUE(stub_calls(kRoutine).empty());
    EXPECT_EQ(call(kRunner), 1u) << "busy on entry";
    dma(kChcr2, 0);
    EXPECT_EQ(call(kRunner), 0u);
    ASSERT_EQ(stub_calls(kRoutine).size(), 1u);
    EXPECT_EQ(stub_calls(kRoutine)[0].gpr[4], 0xA1u);
    EXPECT_EQ(stub_calls(kRoutine)[0].gpr[5], 0xB1u);
    ASSERT_EQ(stub_calls(kDrawDone).size(), 1u);
    EXPECT_EQ(stub_calls(kDrawDone)[0].gpr[4], kDrawDone);
    EXPECT_EQ(word(guest_gpu_draw_pending), 0u);
    EXPECT_TRUE(callbacks().empty()) << "a draw callback keeps the runner installed";
  });
}

TEST_F(GpuQueueTest, SyncAsksOrWaits) {
  struct Case {
    const char *what;
    u32 mode, waiting, chcr, stat, result;
  };
  const Case cases[] = {{"ask, idle", 1, 0, 0, 0x14000000u, 0},
                        {"ask, two waiting", 1, 2, kBusy, 0x14000000u, 2},
                        {"ask, channel busy", 1, 0, kBusy, 0x14000000u, 1},
                        {"ask, GPU not ready", 1, 0, 0, 0x10000000u, 1},
                        {"wait, idle", 0, 0, 0, 0x14000000u, 0},
                        {"wait, stuck", 0, 0, kBusy, 0x14000000u, 0xFFFFFFFFu},
                        {"wait, two run", 0, 2, 0, 0x14000000u, 0},
                        {"wait, two behind a busy channel", 0, 2, kBusy, 0x14000000u, 0xFFFFFFFFu},
                        {"wait, GPU not ready", 0, 0, 0, 0x10000000u, 0xFFFFFFFFu}};
  vblanks_ = {100, 200, 341};
  for (u32 i = 0; i < 2; ++i) put_word(entry(i) + GPUQ_ROUTINE, kRoutine);
  for (const Case &k : cases) {
    put_word(guest_gpu_queue_write, k.waiting);
    put_word(guest_gpu_queue_read, 0);
    dma(kChcr2, k.chcr);
    status(k.stat);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kSync, {k.mode}), k.result) << k.what << ' ' << run_mode_name(mode);
    });
  }
}

TEST_F(GpuQueueTest, ResetByMode) {
  dma(kDpcr, 0x07654321u);
  gpuread(0x00000002u);
  struct Case {
    u32 mode, result;
    std::vector<Write> writes;
    bool cleared;
  };
  const Write stop{kChcr2, 0x401}, enable{kDpcr, 0x07654B21u};
  const Case cases[] = {
      {2, 0, {}, false},
      {0, 1, {stop, enable, {kGp1, 0}, {kGp1, 0x10000007u}}, true},
      {8, 2, {stop, enable, {kGp1, 0}, {kGp1, 0x10000007u}, {kGp1, 0x09000001u}}, true},
      {5, 0, {stop, enable, {kGp1, 0}}, true},
      {1, 0, {stop, enable, {kGp1, 0x02000000u}, {kGp1, 0x01000000u}}, false},
      {3, 0, {stop, enable, {kGp1, 0x02000000u}, {kGp1, 0x01000000u}}, false},
  };
  for (const Case &k : cases) {
    put_word(guest_gpu_queue_write, 5);
    put_word(guest_gpu_queue_read, 2);
    put_word(guest_gpu_control_params, 0x01020304u);
    put_word(entry(63) + 92, 0xFFFFFFFFu);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kReset, {k.mode}), k.result) << k.mode << ' ' << run_mode_name(mode);
      EXPECT_EQ(writes(), k.writes) << k.mode;
      EXPECT_EQ(word(guest_gpu_queue_write), 0u);
      EXPECT_EQ(word(guest_gpu_queue_read), 0u);
      EXPECT_EQ(word(guest_gpu_control_params), k.cleared ? 0u : 0x01020304u) << k.mode;
      EXPECT_EQ(word(entry(63) + 92), k.cleared ? 0u : 0xFFFFFFFFu) << k.mode;
    });
  }
}

TEST_F(GpuQueueTest, VersionCheck) {
  struct Case {
    u32 info, mode, result;
    std::vector<Write> writes;
  };
  status(0x1480ABCDu);
  const Case cases[] = {{0xFF000002u, 8, 2, {{kGp1, 0x10000007u}, {kGp1, 0x09000001u}}},
                        {2, 0, 1, {{kGp1, 0x10000007u}}},
                        {1, 8, 0, {{kGp1, 0x10000007u}, {kGp0, 0xE1003BCDu}}}};
  for (const Case &k : cases) {
    gpuread(k.info);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(0x80124AB0u, {k.mode}), k.result) << k.info << ' ' << run_mode_name(mode);
      EXPECT_EQ(writes(), k.writes);
    });
  }
}

TEST_F(GpuQueueTest, TimeOutGuard) {
  struct Case {
    const char *what;
    u32 start, count, polls, result, polls_after;
  };
  // The deadline is compared signed: one past the top of the signed range
  // lies below every positive count.
  const Case cases[] = {{"240 blanks on", 1000, 1240, 0, 0, 1},
                        {"241 blanks on", 1000, 1241, 0, 0xFFFFFFFFu, 0},
                        {"poll count at the limit", 1000, 1000, 0xF0000u, 0, 0xF0001u},
                        {"poll count over it", 1000, 1000, 0xF0001u, 0xFFFFFFFFu, 0xF0002u},
                        {"deadline wrapped negative", 0x7FFFFF80u, 0x7FFFFF81u, 0, 0xFFFFFFFFu, 0}};
  u32 fifth = 0;
  stub(kPrint, 0, psx_test::kCallerSaved,
       [&](CPUState &c, const psx_test::StubCall &in) { fifth = c.read_word(in.gpr[29] + 16); });
  dma(kChcr2, 0x01000401u);
  dma(kMadr2, 0x00123450u);
  dma(kDpcr, 0x00000001u);
  status(0x1C000000u);
  for (const Case &k : cases) {
    put_word(guest_gpu_queue_write, 7);
    put_word(guest_gpu_queue_read, 3);
    vblanks_ = {k.start, k.count};
    each_mode([&](RunMode mode) {
      call(kStart);
      EXPECT_EQ(word(guest_gpu_timeout_deadline), k.start + 240);
      put_word(guest_gpu_timeout_polls, k.polls);
      EXPECT_EQ(call(kCheck), k.result) << k.what << ' ' << run_mode_name(mode);
      EXPECT_EQ(word(guest_gpu_timeout_polls), k.polls_after) << k.what;
      if (!k.result) {
        EXPECT_TRUE(writes().empty());
        return;
      }
      ASSERT_EQ(stub_calls(kPrint).size(), 1u);
      const auto &report = stub_calls(kPrint)[0];
      EXPECT_EQ(report.gpr[4], 0x800E2E88u);
      EXPECT_EQ(report.gpr[5], 4u);
      EXPECT_EQ(report.gpr[6], 0x1C000000u);
      EXPECT_EQ(report.gpr[7], 0x01000401u);
      EXPECT_EQ(fifth, 0x00123450u);
      EXPECT_EQ(writes(), (std::vector<Write>{{kChcr2, 0x401}, {kDpcr, 0x801}, {kGp1, 0x02000000u},
                                              {kGp1, 0x01000000u}}));
      EXPECT_EQ(queued(), 0u);
      EXPECT_EQ(word(guest_gpu_queue_reset_mask), kOldMask);
    });
  }
}

} // namespace
