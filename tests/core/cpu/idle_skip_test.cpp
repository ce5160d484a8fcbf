// The idle-loop detector driven the way the interrupt check drives it: one
// note per loop pass at the same location, guest time moved between notes.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/idle_skip.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "core/replay/replay.h"
#include "core/replay/lockstep.h"
#include "core/bus/timers.h"
#include "tests/core/core_fixture.h"

namespace core_test {
namespace {

constexpr u32 kLoopPc = 0x80012340u;
constexpr u32 kPass = 120;

u32 s_fixed_horizon;
u32 fixed_horizon() { return s_fixed_horizon; }

class IdleSkipTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    g_idle_skip_enabled = 1;
    g_idle_note_suppress = 0;
    g_idle_skip_count = 0;
    g_idle_skip_cycles = 0;
    g_i_mask = 0x0001;
    g_i_stat = 0;
    timers_init();
    interrupts_set_cycles_since_vblank(0);
    psx_idle_detector_reset(psx_cycle_count);
  }
  void TearDown() override {
    psx_idle_horizon_install(nullptr);
    g_idle_skip_enabled = 0;
    interrupts_set_cycles_since_vblank(0);
    CoreTest::TearDown();
  }

  // One pass of the loop: `body` runs, time moves by a pass, then the note.
  // Returns the cycles the note skipped.
  u64 pass(const std::function<void()> &body = [] {}) {
    body();
    psx_cycle_count += kPass;
    const u64 before = psx_cycle_count;
    psx_idle_note_check(&cpu, kLoopPc);
    return psx_cycle_count - before;
  }
};

TEST_F(IdleSkipTest, QuietLoopSkipsAtSixthNoteToFirstPassBoundaryAfterEvent) {
  interrupts_set_cycles_since_vblank(PSX_VBLANK_PERIOD - 5000);
  for (int note = 1; note <= 5; ++note) ASSERT_EQ(pass(), 0u) << "note " << note;
  // The fixture devices leave the vertical-blank clock where it was.
  const u32 horizon = interrupts_cycles_to_vblank();
  const u64 expected = (u64)((horizon + kPass - 1) / kPass) * kPass;
  EXPECT_EQ(pass(), expected);
  EXPECT_GE(expected, horizon);
  EXPECT_LT(expected - horizon, kPass);
  EXPECT_EQ(g_idle_skip_count, 1u);
  EXPECT_EQ(g_idle_skip_cycles, expected);
  EXPECT_EQ(g_idle_skip_last_pc, kLoopPc);
  EXPECT_EQ(g_idle_skip_last_quantum, kPass);
  // The pattern is counted again from a fresh snapshot.
  for (int note = 1; note <= 3; ++note) EXPECT_EQ(pass(), 0u);
}

TEST_F(IdleSkipTest, CounterLoopStopsWithTheCounterAtOne) {
  interrupts_set_cycles_since_vblank(0);
  cpu.gpr[5] = 20;
  u64 skipped = 0;
  for (int note = 1; note <= 6; ++note) skipped += pass([&] { --cpu.gpr[5]; });
  // Six decrements before the skip leave 14; the skip stops at 1.
  EXPECT_EQ(skipped, 13u * kPass);
  EXPECT_EQ(cpu.gpr[5], 1u);
}

TEST_F(IdleSkipTest, LoopsThatTouchTheMachineAreNeverSkipped) {
  struct Case {
    const char *what;
    std::function<void(CPUState &)> body;
  } cases[] = {
      {"RAM store", [](CPUState &) { psx_write_word(0x80001000u, 7); }},
      {"I_STAT poll", [](CPUState &) { (void)psx_read_word(0x1F801070u); }},
      {"timer poll", [](CPUState &) { (void)psx_read_word(0x1F801100u); }},
      {"two registers move", [](CPUState &c) { --c.gpr[5], ++c.gpr[6]; }},
      {"counter goes up", [](CPUState &c) { ++c.gpr[5]; }},
      {"HI changes", [](CPUState &c) { ++c.hi; }},
  };
  interrupts_set_cycles_since_vblank(PSX_VBLANK_PERIOD - 5000);
  for (const Case &c : cases) {
    psx_idle_detector_reset(psx_cycle_count);
    cpu.gpr[5] = 1000;
    for (int note = 1; note <= 20; ++note) EXPECT_EQ(pass([&] { c.body(cpu); }), 0u) << c.what;
  }
  EXPECT_EQ(g_idle_skip_count, 0u);
}

TEST_F(IdleSkipTest, SkipLongerThanTheCapIsNotTaken) {
  struct Case {
    u32 horizon;
    u64 skipped;
  } cases[] = {
      {1200000, 1200000}, // exactly the cap (a multiple of the pass)
      {1200001, 0},       // rounds up past the cap
  };
  psx_idle_horizon_install(fixed_horizon);
  for (const Case &c : cases) {
    s_fixed_horizon = c.horizon;
    psx_idle_detector_reset(psx_cycle_count);
    u64 skipped = 0;
    for (int note = 1; note <= 6; ++note) skipped += pass();
    EXPECT_EQ(skipped, c.skipped) << c.horizon;
  }
}

TEST_F(IdleSkipTest, HorizonCountsOnlyLinesThatIMaskEnables) {
  // Root counter 0 interrupts at target 1000 on the system clock.
  timers_write(0x1F801108u, 1000);
  timers_write(0x1F801104u, 0x0018);
  interrupts_set_cycles_since_vblank(PSX_VBLANK_PERIOD - 100000);
  ASSERT_LT(timers_cycles_to_irq(0x10), 2000u);

  struct Case {
    u32 mask;
    bool to_vblank;
  } cases[] = {{0x0001, true}, {0x0011, false}};
  for (const Case &c : cases) {
    g_i_mask = c.mask;
    psx_idle_detector_reset(psx_cycle_count);
    for (int note = 1; note <= 5; ++note) ASSERT_EQ(pass(), 0u);
    const u32 horizon = c.to_vblank ? interrupts_cycles_to_vblank() : timers_cycles_to_irq(0x10);
    EXPECT_EQ(pass(), (u64)((horizon + kPass - 1) / kPass) * kPass) << std::hex << c.mask;
  }
}

TEST_F(IdleSkipTest, NothingIsSkippedWhileOffOrExcluded) {
  struct Case {
    const char *what;
    std::function<void()> set, undo;
  } cases[] = {
      {"switch off", [] { g_idle_skip_enabled = 0; }, [] { g_idle_skip_enabled = 1; }},
      {"suppressed", [] { g_idle_note_suppress = 1; }, [] { g_idle_note_suppress = 0; }},
      {"lockstep mode", [] { psx_ls_mode_set(1); }, [] { psx_ls_mode_set(0); }},
  };
  interrupts_set_cycles_since_vblank(PSX_VBLANK_PERIOD - 5000);
  for (const Case &c : cases) {
    c.set();
    psx_idle_detector_reset(psx_cycle_count);
    for (int note = 1; note <= 12; ++note) EXPECT_EQ(pass(), 0u) << c.what;
    c.undo();
  }
}

TEST(IdleSkipSwitch, OnOnlyWhenTheValueBeginsWith1) {
  expect_in_fresh_process("PSX_IDLE_SKIP", "0", [] {
    g_idle_skip_enabled = -1;
    return psx_idle_skip_is_enabled() == 0;
  });
  expect_in_fresh_process("PSX_IDLE_SKIP", "1", [] {
    g_idle_skip_enabled = -1;
    return psx_idle_skip_is_enabled() == 1;
  });
}

} // namespace
} // namespace core_test
