// The game's entry: the cleared area, stack, heap and the call of the main
// routine; the two list runners and the loop the entry's filler makes.
#include "generated/game/guest_game.h"
#include "tests/support/guest_harness.h"
#include "tests/support/guest_irq.h"

namespace {

using psx_test::RunMode;

constexpr u32 kEntry = 0x80105ECCu;
// The filler is the word directly before the first runner (0x80105F70 + 4 = 0x80105F74), so a
// routine that returns to it runs on into that runner.
constexpr u32 kInitRunner = 0x80105F74u, kFiniRunner = 0x80105FE4u, kFiller = 0x80105F70u;
constexpr u32 kHeapInit = 0x80128BFCu, kMain = 0x800E31B8u;

class StartupTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_startup.s"), kEntry);
    stub(kHeapInit, 0x39u);
    // A routine word in the list: the runners must never call it.
    put_word(guest_init_routine_list, 0x80107000u);
  }
};

TEST_F(StartupTest, ClearsTheAreaPlacesStackAndHeapAndEntersTheMainRoutine) {
  constexpr u32 kBiosRa = psx_test::kSentinelRa; // the return address enter() gives
  put_word(guest_memory_top, 0x00200000u);
  put_word(guest_stack_size, 0x8000u);
  stop_at(kMain);
  in_all_modes([&](RunMode mode) {
    // The words get a non-zero pattern again for each mode, because the previous run cleared them.
    // The loop includes the end address, so the word just past the area can show where the
    // clearing stopped.
    for (u32 a = guest_zero_area_start; a <= guest_zero_area_end; a += 4) put_word(a, a ^ 0x5A5A5A5Au);
    enter(kEntry);
    ASSERT_EQ(stopped_at(), kMain & 0x1FFFFFFFu) << psx_test::run_mode_name(mode);
    const auto &r = stop_regs().gpr;
    // 0x00200000 - 8 = 0x001FFFF8, moved into the 0x80000000 segment.
    EXPECT_EQ(r[29], 0x801FFFF8u);
    EXPECT_EQ(r[30], 0x801FFFF8u) << "fp = sp";
    EXPECT_EQ(r[28], guest_startup_gp);
    EXPECT_EQ(r[31], kFiller);
    // 0x001FFFF8 less the 0x8000 stack bytes is 0x001F7FF8, and less the heap's start at
    // 0x001B3080 leaves 0x44F78.
    EXPECT_EQ(word(guest_heap_size), 0x44F78u);
    EXPECT_EQ(word(guest_heap_base), 0x801B3080u);
    const auto &heap = stub_calls(kHeapInit);
    ASSERT_EQ(heap.size(), 1u);
    // The address handed over is one word above the stored base, while the size goes over as
    // stored.
    EXPECT_EQ(heap[0].gpr[4], 0x801B3084u);
    EXPECT_EQ(heap[0].gpr[5], 0x44F78u);
    u32 stray = 0;
    // The saved return address lies in the cleared area, so it is left out of the count and
    // checked on its own.
    for (u32 a = guest_zero_area_start; a < guest_zero_area_end; a += 4)
      if (a != guest_startup_return_address && word(a) != 0) ++stray;
    EXPECT_EQ(stray, 0u) << "words left uncleared";
    EXPECT_EQ(word(guest_startup_return_address), kBiosRa);
    EXPECT_EQ(word(guest_zero_area_end), guest_zero_area_end ^ 0x5A5A5A5Au) << "the end is exclusive";
  });
}

TEST_F(StartupTest, AHeapSizeBelowZeroIsHandedOverUnchecked) {
  put_word(guest_memory_top, 0x001B4000u);
  put_word(guest_stack_size, 0x8000u);
  stop_at(kMain);
  in_all_modes([&](RunMode) {
    enter(kEntry);
    // The top less 8 and the stack is 0x001ABFF8, which is 0x7088 below the heap's start, so the
    // unsigned difference wraps to 0xFFFF8F78.
    EXPECT_EQ(word(guest_heap_size), 0x001B4000u - 8u - 0x8000u - 0x001B3080u);
    EXPECT_EQ(stub_calls(kHeapInit).back().gpr[5], 0xFFFF8F78u);
  });
}

TEST_F(StartupTest, TheRunnersSetTheFlagOnceAndCallNothingFromTheEmptyList) {
  struct Case {
    u32 runner, before, after;
  };
  for (const Case c : {Case{kInitRunner, 0, 1}, Case{kInitRunner, 1, 1}, Case{kFiniRunner, 0, 0},
                       Case{kFiniRunner, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.runner << " flag " << c.before);
    put_word(guest_init_done, c.before);
    in_all_modes([&](RunMode) {
      call(c.runner);
      EXPECT_EQ(word(guest_init_done), c.after);
    });
  }
}

// Interrupts are delivered at block edges, which the interpreter does not
// model: this fixture runs the translations alone.
class StartupLoopTest : public psx_test::GuestHarness {
 protected:
  void TearDown() override {
    psx_test::interrupts_detach();
    GuestHarness::TearDown();
  }
};

TEST_F(StartupLoopTest, AMainRoutineThatCameBackLoopsThroughTheRunnerWithInterruptsServed) {
  constexpr u32 kHandler = 0x80100400u;
  put_word(guest_init_done, 1);
  stop_at(kHandler);
  in_all_modes([&](RunMode mode) {
    psx_test::pend_interrupt(cpu, kHandler);
    // With ra at the filler, as the entry's call of the main routine leaves it, the runner's
    // return lands there again. The run stops only when the pending interrupt reaches the
    // handler's address.
    cpu.gpr[31] = kFiller;
    enter(kFiller);
    EXPECT_EQ(stopped_at(), kHandler & 0x1FFFFFFFu) << psx_test::run_mode_name(mode);
    EXPECT_EQ(word(guest_init_done), 1u);
  });
}

} // namespace
