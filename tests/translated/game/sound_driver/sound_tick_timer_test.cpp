// The sound tick start and its handlers in every run mode, with the kernel's
// critical section, the root-counter routines and the interrupt manager's
// front ends as stubs; the manager's source handlers live in the fixture.
#include "translated/game/sound_driver/guest_game_sound_driver.h"
#include "tests/support/guest_harness.h"

#include <map>
#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kStart = 0x80100A4Cu, kStartChained = 0x80100C7Cu, kStartSlot = 0x80100C9Cu,
              kChainHandler = 0x80100CBCu, kHalved = 0x80100D08u;
constexpr u32 kEnter = 0x80128CECu, kLeave = 0x80128CFCu, kSlot4 = 0x8010638Cu, kCountReset = 0x80128F04u,
              kCounterSet = 0x80128DCCu, kOnSource = 0x8010632Cu;
constexpr u32 kRoutine = 0x80170000u, kManagerVblank = 0x80106A00u;

struct Call {
  u32 address = 0, a0 = 0, a1 = 0, a2 = 0;
  bool operator==(const Call &) const = default;
};
std::ostream &operator<<(std::ostream &os, const Call &c) {
  return os << std::hex << "0x" << c.address << "(0x" << c.a0 << ", 0x" << c.a1 << ", 0x" << c.a2 << ")";
}

class SoundTickTimerTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    if (with_listing()) load_listing(PSX_LISTING("sound_tick_timer.s"), kStart);
    put_word(guest_sound_tick_routine, kRoutine);
    const std::pair<u32, u32> args[] = {{kEnter, 0}, {kLeave, 0}, {kSlot4, 1}, {kCountReset, 1}, {kCounterSet, 3}};
    for (const auto &[a, used] : args)
      stub(a, 0, psx_test::kCallerSaved, [this, a = a, used = used](CPUState &, const psx_test::StubCall &at) {
        calls_.push_back({a, used > 0 ? at.gpr[4] : 0, used > 1 ? at.gpr[5] : 0, used > 2 ? at.gpr[6] : 0});
      });
    stub(kOnSource, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      calls_.push_back({kOnSource, at.gpr[4], at.gpr[5], 0});
      c.gpr[2] = handlers_[at.gpr[4]];
      handlers_[at.gpr[4]] = at.gpr[5];
    });
  }
  virtual bool with_listing() const { return true; }
  void begin(std::map<u32, u32> handlers = {{0, kManagerVblank}}) {
    calls_.clear();
    handlers_ = std::move(handlers);
  }
  // Other values first in what the start presets.
  void tick_state(u32 kind, u32 timer_off) {
    put_word(guest_sound_tick_mode, kind);
    put_word(guest_sound_tick_timer_off, timer_off);
    put_word(guest_sound_tick_prev_handler, 0x80105550u);
    cpu.write_byte(guest_sound_tick_vblank_slot, 0x7E);
    cpu.write_byte(guest_sound_tick_halved, 0x7E);
    cpu.write_byte(guest_sound_tick_source, 0x7E);
  }
  u32 byte(u32 a) { return cpu.read_byte(a) & 0xFFu; }
  std::vector<Call> calls_;
  std::map<u32, u32> handlers_;
};

// Each kind's calls inside the critical section, and what it records. A
// rate of 70 or more never makes a divisor of 0 or -1, and the slot and
// source bytes read back are the ones stored just before.
TEST_F(SoundTickTimerTest, EachTickKindProgramsItsSource) {
  const u32 spec = 0xF2000002u;
  const struct {
    u32 kind, timer_off, a0;
    std::vector<Call> inside; // between entering and leaving the critical section
    u32 source, slot, halved, prev;
  } cases[] = {
      {2, 1, 1, {{kCountReset, spec}, {kCounterSet, spec, 17640, 0x1000}, {kOnSource, 6, kRoutine}}, 6, 0, 0, 0},
      {2, 0, 0, {{kCountReset, spec}, {kCounterSet, spec, 17640, 0x1000}, {kOnSource, 6, kRoutine}}, 6, 0, 0, 0},
      {3, 1, 0, {{kCountReset, spec}, {kCounterSet, spec, 35280, 0x1000}, {kOnSource, 6, kRoutine}}, 6, 0, 0, 0},
      {5, 1, 1,
       {{kCountReset, 0xF2000003u}, {kCounterSet, 0xF2000003u, 1, 0x1000}, {kOnSource, 0, 0},
        {kOnSource, 0, kChainHandler}},
       0, 0, 0, kManagerVblank},
      {5, 1, 0, {{kSlot4, kRoutine}}, 0, 1, 0, 0},
      {60, 0, 0, {{kCountReset, spec}, {kCounterSet, spec, 35280, 0x1000}, {kOnSource, 6, kHalved}}, 6, 0, 1, 0},
      {69, 0, 1, {{kCountReset, spec}, {kCounterSet, spec, 30678, 0x1000}, {kOnSource, 6, kHalved}}, 6, 0, 1, 0},
      {70, 0, 0, {{kCountReset, spec}, {kCounterSet, spec, 60480, 0x1000}, {kOnSource, 6, kRoutine}}, 6, 0, 0, 0},
      {1, 0, 0, {{kCountReset, spec}, {kCounterSet, spec, 19648, 0x1000}, {kOnSource, 6, kHalved}}, 6, 0, 1, 0},
      {(u32)-30, 0, 0, {{kCountReset, spec}, {kCounterSet, spec, 60512, 0x1000}, {kOnSource, 6, kHalved}},
       6, 0, 1, 0},
      // -2,116,800, cut to its low 16 bits
      {(u32)-1, 0, 0, {{kCountReset, spec}, {kCounterSet, spec, 45888, 0x1000}, {kOnSource, 6, kHalved}},
       6, 0, 1, 0},
      {240, 0, 0, {{kCountReset, spec}, {kCounterSet, spec, 17640, 0x1000}, {kOnSource, 6, kRoutine}}, 6, 0, 0, 0},
  };
  for (const auto &c : cases) {
    tick_state(c.kind, c.timer_off);
    in_all_modes([&](RunMode mode) {
      begin();
      call(kStart, {c.a0});
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      SCOPED_TRACE(testing::Message() << "kind " << (s32)c.kind << ", a0 " << c.a0);
      std::vector<Call> expected = {{kEnter}};
      expected.insert(expected.end(), c.inside.begin(), c.inside.end());
      expected.push_back({kLeave});
      EXPECT_EQ(calls_, expected);
      EXPECT_EQ(byte(guest_sound_tick_source), c.source);
      EXPECT_EQ(byte(guest_sound_tick_vblank_slot), c.slot);
      EXPECT_EQ(byte(guest_sound_tick_halved), c.halved);
      EXPECT_EQ(word(guest_sound_tick_prev_handler), c.prev);
    });
  }
}

// Kind 0 and a rate with the timer off return before the critical section.
TEST_F(SoundTickTimerTest, NoTickOrATimerOffRateMakesNoKernelCall) {
  const struct {
    u32 kind, timer_off, source;
  } cases[] = {{0, 0, SOUND_TICK_NO_SOURCE}, {0, 1, SOUND_TICK_NO_SOURCE}, {60, 1, 6}, {240, 1, 6}};
  for (const auto &c : cases) {
    tick_state(c.kind, c.timer_off);
    in_all_modes([&](RunMode mode) {
      begin();
      const u64 before = psx_cycle_count;
      call(kStart, {1});
      EXPECT_GE(psx_cycle_count - before, 2000u) << "the fixed delay comes first";
      EXPECT_TRUE(calls_.empty()) << psx_test::run_mode_name(mode) << ", kind " << c.kind;
      EXPECT_EQ(byte(guest_sound_tick_source), c.source);
      EXPECT_EQ(byte(guest_sound_tick_vblank_slot), 0u);
      EXPECT_EQ(byte(guest_sound_tick_halved), 0u);
      EXPECT_EQ(word(guest_sound_tick_prev_handler), 0u);
    });
  }
}

// The two entries fix the argument: the chaining handler or slot 4.
TEST_F(SoundTickTimerTest, TheEntriesChooseTheVerticalBlankVariant) {
  tick_state(5, 0);
  in_all_modes([&](RunMode) {
    begin();
    call(kStartChained);
    EXPECT_EQ(handlers_[0], kChainHandler);
    EXPECT_EQ(word(guest_sound_tick_prev_handler), kManagerVblank);
  });
  in_all_modes([&](RunMode) {
    begin();
    call(kStartSlot);
    EXPECT_EQ(calls_, (std::vector<Call>{{kEnter}, {kSlot4, kRoutine}, {kLeave}}));
  });
}

// A start over a start keeps the handler the first one replaced, so the
// chaining handler never calls itself.
TEST_F(SoundTickTimerTest, ASecondStartNeverChainsTheHandlerToItself) {
  tick_state(5, 0);
  stub(kManagerVblank, 0);
  stub(kRoutine, 0x33);
  in_all_modes([&](RunMode mode) {
    begin();
    call(kStart, {1});
    call(kStart, {1});
    SCOPED_TRACE(psx_test::run_mode_name(mode));
    EXPECT_EQ(word(guest_sound_tick_prev_handler), kManagerVblank);
    EXPECT_EQ(handlers_[0], kChainHandler);
    EXPECT_EQ(call(kChainHandler), 0x33u);
    EXPECT_EQ(stub_calls(kManagerVblank).size(), 1u);
    EXPECT_EQ(stub_calls(kRoutine).size(), 1u);
  });
}

TEST_F(SoundTickTimerTest, TheHandlersCallTheTickRoutine) {
  stub(kManagerVblank, 0x11);
  stub(kRoutine, 0x22);
  const struct {
    u32 prev;
    size_t prev_calls;
  } chained[] = {{kManagerVblank, 1}, {0, 0}};
  for (const auto &c : chained) {
    put_word(guest_sound_tick_prev_handler, c.prev);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kChainHandler), 0x22u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kManagerVblank).size(), c.prev_calls);
      EXPECT_EQ(stub_calls(kRoutine).size(), 1u);
    });
  }
  // The halved handler passes every second interrupt on.
  const struct {
    u32 phase, after;
    size_t calls;
  } halved[] = {{1, 0, 1}, {0, 1, 0}, {0x80, 0, 1}};
  for (const auto &c : halved) {
    put_word(guest_sound_tick_phase, c.phase);
    in_all_modes([&](RunMode mode) {
      call(kHalved);
      EXPECT_EQ(word(guest_sound_tick_phase), c.after) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kRoutine).size(), c.calls);
    });
  }
}

// With no tick routine the handlers call nothing: a call of address 0
// would stop the machine. The listing's plain calls would, so no listing.
class SoundTickNoRoutineTest : public SoundTickTimerTest {
  bool with_listing() const override { return false; }
};

TEST_F(SoundTickNoRoutineTest, AMissingTickRoutineIsNotCalled) {
  put_word(guest_sound_tick_routine, 0);
  put_word(guest_sound_tick_prev_handler, kManagerVblank);
  stub(kManagerVblank, 0x11);
  in_all_modes([&](RunMode mode) {
    call(kChainHandler);
    EXPECT_EQ(stub_calls(kManagerVblank).size(), 1u) << psx_test::run_mode_name(mode);
    put_word(guest_sound_tick_phase, 1);
    call(kHalved);
    EXPECT_EQ(word(guest_sound_tick_phase), 0u);
  });
}

} // namespace
