// The game's entry: the cleared area, stack, heap and the call of the main
// routine; the two list runners and the loop the entry's filler makes.
#include "translated/game/interrupts/guest_game_interrupts.h"
#include "tests/support/guest_harness.h"
#include "tests/support/guest_irq.h"

#include <algorithm>

namespace {

using psx_test::RunMode;

constexpr u32 kEntry = 0x80105ECCu;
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
    for (u32 a = guest_zero_area_start; a <= guest_zero_area_end; a += 4) put_word(a, a ^ 0x5A5A5A5Au);
    enter(kEntry);
    ASSERT_EQ(stopped_at(), kMain & 0x1FFFFFFFu) << psx_test::run_mode_name(mode);
    const auto &r = stop_regs().gpr;
    EXPECT_EQ(r[29], 0x801FFFF8u);
    EXPECT_EQ(r[30], 0x801FFFF8u) << "fp = sp";
    EXPECT_EQ(r[28], guest_startup_gp);
    EXPECT_EQ(r[31], kFiller);
    EXPECT_EQ(word(guest_heap_size), 0x44F78u);
    EXPECT_EQ(word(guest_heap_base), 0x801B3080u);
    const auto &heap = stub_calls(kHeapInit);
    ASSERT_EQ(heap.size(), 1u);
    EXPECT_EQ(heap[0].gpr[4], 0x801B3084u);
    EXPECT_EQ(heap[0].gpr[5], 0x44F78u);
    u32 stray = 0;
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
    EXPECT_EQ(word(guest_heap_size), 0x001B4000u - 8u - 0x8000u - 0x001B3080u);
    EXPECT_EQ(stub_calls(kHeapInit).back().gpr[5], 0xFFFF8F78u);
  });
}

// The list's count is the constant 0: its walk has no case.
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

// Interrupts are delivered at block edges, interpreted as translated. The
// handler is guest code in RAM.
class StartupLoopTest : public psx_test::GuestHarness {
 protected:
  static constexpr u32 kHandler = 0x80100400u, kInterruptedPc = 0x800FFF00u, kNextReturn = 0x800FFF04u,
                       kEntries = 0x800FFF08u;
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_startup.s"), kEntry);
    put_code(PSX_LISTING("loop_interrupt.s"), kHandler);
  }
  void TearDown() override {
    psx_test::interrupts_detach();
    GuestHarness::TearDown();
  }
};

// The main routine comes back to the filler its call left in ra with an
// interrupt pending. It is served there and again inside the runner the
// filler fell into, where the handler sends the runner's return to a stop.
TEST_F(StartupLoopTest, AMainRoutineThatCameBackLoopsThroughTheRunnerWithInterruptsServed) {
  constexpr u32 kDone = 0x80100800u;
  put_word(guest_init_done, 1);
  put_word(kNextReturn, kDone);
  stub(kMain, 0, psx_test::kCallerSaved,
       [](CPUState &c, const psx_test::StubCall &) { psx_test::pend_interrupt(c, kHandler); });
  stop_at(kDone);
  set_step_budget(1000); // a loop that never takes the interrupt fails, it does not hang
  in_all_modes([&](RunMode mode) {
    put_word(kInterruptedPc, 0);
    put_word(kEntries, 0);
    record_stores();
    enter(0x80105F5Cu); // where the heap's initialisation comes back to
    ASSERT_EQ(stopped_at(), kDone & 0x1FFFFFFFu) << psx_test::run_mode_name(mode);
    ASSERT_FALSE(stub_calls(kMain).empty());
    const psx_test::StubCall &main_call = stub_calls(kMain).back();
    EXPECT_EQ(main_call.gpr[31], kFiller) << "the call's return address";
    EXPECT_EQ(word(kEntries), 2u);
    EXPECT_EQ(word(kInterruptedPc), 0x80105FCCu) << "the second interrupt comes at the runner's branch";
    const u32 ra_slot = main_call.gpr[29] - 0x10u + 0xCu;
    const bool filler_kept = std::any_of(stores().begin(), stores().end(), [&](const psx_test::Access &s) {
      return s.address == ra_slot && s.value == kFiller;
    });
    EXPECT_TRUE(filler_kept) << "the runner returns to the filler it was entered from";
    EXPECT_EQ(stop_regs().gpr[29], main_call.gpr[29]) << "the runner drops its frame";
    EXPECT_EQ(word(guest_init_done), 1u);
  });
}

} // namespace
