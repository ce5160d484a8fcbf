#include "core/bus/bus.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "core/bus/timers.h"
#include "tests/core/bus/bus_fixture.h"

#include <array>
#include <cstring>
#include <vector>

namespace core_test {
namespace {

constexpr u32 kBase[3] = {0x1F801100u, 0x1F801110u, 0x1F801120u};

struct Timers : BusTest {
  static void set_up(unsigned i, u32 mode, u32 target) {
    timers_write(kBase[i] + 8, target);
    timers_write(kBase[i] + 4, mode);
  }
  static u32 counter(unsigned i) { return timers_read(kBase[i]); }
  // The mode without clearing bits 11 and 12.
  static u32 mode(unsigned i) {
    u32 m = 0;
    timers_get_debug(i, nullptr, nullptr, &m, nullptr);
    return m;
  }
  static u32 frac(unsigned i) {
    u16 c[3], t[3];
    u32 m[3], tg[3], f[3];
    timers_get_snapshot(c, m, t, tg, f);
    return f[i];
  }
  // Timer i's partial tick put back as a snapshot restore would.
  static void restore_frac(unsigned i, u32 v) {
    u16 c[3], t[3];
    u32 m[3], tg[3], f[3];
    timers_get_snapshot(c, m, t, tg, f);
    f[i] = v;
    timers_set_snapshot(c, m, t, tg, f);
  }
};

// Counters that count across targets and wraps, on divided clocks, with a
// restored partial tick past its divider: the runs that compare counting
// in bulk with counting step by step.
struct CountingCase {
  u32 mode;
  u16 target0, target1, target2;
  u32 frac2; // timer 2's partial tick, restored
};
constexpr CountingCase kCountingCases[] = {{0x0058u, 700, 0xFFF0u, 3, 0}, {0x0070u, 40, 9, 1, 0},
                                           {0x00F8u, 2, 0x8000u, 500, 0}, {0x0038u, 0, 1, 0xFFFFu, 0},
                                           {0x0000u, 100, 100, 100, 0},   {0x0058u, 300, 20, 90, 21}};

TEST_F(Timers, TargetInterruptsRepeatOrStopAfterOne) {
  struct Case {
    const char *name;
    u32 mode;
    u32 next_distance;
  };
  const Case cases[] = {{"repeat", 0x0258u, 8000u}, {"one-shot", 0x0218u, 0xFFFFFFFFu}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    timers_init();
    g_i_stat = 0;
    u64 fired = g_timer_irq_fired[2];
    set_up(2, c.mode, 1000);
    EXPECT_EQ(timers_cycles_to_irq(0xFFFFFFFFu), 8000u);
    EXPECT_EQ(timers_cycles_to_irq(~0x40u), 0xFFFFFFFFu) << "line 6 masked";
    timers_advance(7999);
    EXPECT_EQ(counter(2), 999u);
    EXPECT_EQ(g_timer_irq_fired[2], fired);
    timers_advance(1);
    EXPECT_EQ(counter(2), 0u);
    EXPECT_TRUE(mode(2) & 0x800u);
    EXPECT_EQ(g_timer_irq_fired[2], fired + 1);
    EXPECT_EQ(g_i_stat, 0x40u) << "one interrupt on line 6";
    EXPECT_TRUE(mode(2) & 0x400u) << "a pulse leaves the request line high";
    EXPECT_EQ(timers_cycles_to_irq(0xFFFFFFFFu), c.next_distance);
  }
  EXPECT_EQ(mode(2) & 0x70u, 0u) << "one-shot clears bits 4-6";
}

TEST_F(Timers, TargetZeroMeetsTheWrapInOneStep) {
  u64 fired = g_timer_irq_fired[0];
  set_up(0, 0x0050u, 0);
  EXPECT_EQ(timers_cycles_to_irq(0xFFFFFFFFu), 65536u);
  timers_advance(65535);
  EXPECT_EQ(mode(0) & 0x1800u, 0u);
  timers_advance(1);
  EXPECT_EQ(mode(0) & 0x1800u, 0x1800u);
  EXPECT_EQ(g_timer_irq_fired[0], fired + 1) << "bit 5 is clear: the wrap raises nothing";
}

TEST_F(Timers, DividedClocksCarryTheirFraction) {
  set_up(0, 0x0100u, 0);
  timers_advance(7);
  EXPECT_EQ(counter(0), 1u);
  EXPECT_EQ(frac(0), 2u);
  timers_advance(3);
  EXPECT_EQ(counter(0), 2u);
  EXPECT_EQ(frac(0), 0u);

  set_up(1, 0x0130u, 2); // horizontal blanks, interrupt at target or wrap
  timers_advance(2146 + 100);
  EXPECT_EQ(counter(1), 1u);
  EXPECT_EQ(timers_cycles_to_irq(0xFFFFFFFFu), 2146u - 100u);

  timers_write(kBase[1] + 4, 0x0130u);
  EXPECT_EQ(counter(1), 0u);
  EXPECT_EQ(frac(1), 0u) << "a mode write drops the partial tick";
}

TEST_F(Timers, ToggleModeAlternatesRequestAndWithdrawal) {
  u64 fired = g_timer_irq_fired[1];
  set_up(1, 0x00D8u, 10); // reset at target, interrupt at target, repeat, toggle
  timers_advance(10);
  EXPECT_EQ(g_i_stat, 0x20u);
  EXPECT_EQ(mode(1) & 0x400u, 0u) << "request held low";
  g_i_stat = 0;
  timers_advance(10);
  EXPECT_EQ(g_i_stat, 0u) << "the second event raises nothing";
  EXPECT_EQ(mode(1) & 0x400u, 0x400u);
  EXPECT_EQ(g_timer_irq_fired[1], fired + 2);
}

TEST_F(Timers, ModeReadReturnsAndClearsTheReachedBits) {
  set_up(2, 0x0008u, 3);
  timers_advance(0x10000 * 2);
  EXPECT_EQ(timers_read(kBase[2] + 4) & 0x1C00u, 0x0C00u);
  EXPECT_EQ(timers_read(kBase[2] + 4) & 0x1800u, 0u);
  EXPECT_EQ(timers_read(kBase[2] + 0xC), 0u);
  EXPECT_EQ(timers_read(0x1F801130u), 0u);
}

// Ahead of where the counters stand a count is known while the counter only
// counts: up to its next target or wrap, and not while a status bit that a
// mode read clears is set.
TEST_F(Timers, TheCountAheadHoldsUntilTheNextTargetOrWrap) {
  struct Case {
    const char *what;
    u32 mode, target, advance;
    u64 ahead;
    int known;
    u16 count;
    u64 to_event;
  };
  const Case cases[] = {
      {"system clock", 0x0000u, 0, 100, 50, 1, 150, 0x10000u - 100},
      {"system clock, the last count before the wrap", 0x0000u, 0, 100, 0xFFFFu - 100, 1, 0xFFFF, 0x10000u - 100},
      {"system clock, at the wrap", 0x0000u, 0, 100, 0x10000u - 100, 0, 0, 0x10000u - 100},
      {"eighths, short of a tick", 0x0200u, 0, 21, 2, 1, 2, (0x10000u - 2) * 8 - 5},
      {"eighths, a tick later", 0x0200u, 0, 21, 3, 1, 3, (0x10000u - 2) * 8 - 5},
      {"a target ahead", 0x0000u, 300, 100, 199, 1, 299, 200},
      {"at the target", 0x0000u, 300, 100, 200, 0, 0, 200},
      {"past the target, its bit set", 0x0000u, 300, 400, 0, 0, 0, 0x10000u - 400},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    set_up(2, c.mode, c.target);
    timers_advance(c.advance);
    u16 count = 0;
    EXPECT_EQ(timers_count_ahead(2, c.ahead, &count), c.known);
    if (c.known) {
      EXPECT_EQ(count, c.count);
    }
    EXPECT_EQ(timers_cycles_to_count_event(2), c.to_event);
  }
  (void)timers_read(kBase[2] + 4); // the mode read clears the bit
  u16 count = 0;
  EXPECT_EQ(timers_count_ahead(2, 0, &count), 1);
  EXPECT_EQ(count, 400u);
}

TEST_F(Timers, ByteWriteMergesIntoTheRegister) {
  timers_write(0x1F801108u, 0x0034u);
  psx_write_byte(0x1F801109u, 0x12);
  EXPECT_EQ(timers_read(0x1F801108u), 0x1234u);
  psx_write_half(0x1F801100u, 0xFFFF0042u);
  EXPECT_EQ(psx_read_half(0x1F801100u), 0x0042u);
}

// Whole runs must land exactly where single ticks do.
TEST_F(Timers, OneLongAdvanceEqualsManyShortOnes) {
  const u32 modes[] = {0x0058u, 0x0070u, 0x00F8u, 0x0038u};
  for (u32 m : modes) {
    SCOPED_TRACE(m);
    std::array<u8, PSX_TIMERS_SECTION_BYTES> once{}, stepped{};
    u64 fired_once[3], fired_stepped[3];
    for (int pass = 0; pass < 2; ++pass) {
      timers_init();
      set_up(0, m | 0x100u, 700);
      set_up(1, m, 0xFFF0u);
      set_up(2, m | 0x200u, 3);
      u64 before[3] = {g_timer_irq_fired[0], g_timer_irq_fired[1], g_timer_irq_fired[2]};
      if (pass == 0)
        timers_advance(200003);
      else
        for (u32 left = 200003; left;) {
          u32 k = left < 37 ? left : 37;
          timers_advance(k);
          left -= k;
        }
      timers_section_save(pass == 0 ? once.data() : stepped.data());
      for (int i = 0; i < 3; ++i) (pass == 0 ? fired_once : fired_stepped)[i] = g_timer_irq_fired[i] - before[i];
    }
    EXPECT_EQ(once, stepped);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fired_once[i], fired_stepped[i]) << "timer " << i;
  }
}

// Counters looked at only now and then must read, and interrupt, exactly as
// when looked at and written after every advance: short steps, steps across targets and
// wraps, divided clocks, a restored partial tick past its divider, and
// registers written between steps.
TEST_F(Timers, ReadsBetweenShortAdvancesSeeWhatEveryAdvanceShows) {
  for (const CountingCase &c : kCountingCases) {
    SCOPED_TRACE(c.mode);
    std::vector<std::array<u8, PSX_TIMERS_SECTION_BYTES>> saves[2];
    std::vector<std::array<u64, 4>> events[2];
    for (int pass = 0; pass < 2; ++pass) {
      timers_init();
      set_up(0, c.mode | 0x100u, c.target0);
      set_up(1, c.mode | 0x100u, c.target1);
      set_up(2, c.mode | 0x200u, c.target2);
      if (c.frac2) {
        restore_frac(2, c.frac2);
        EXPECT_EQ(frac(2), c.frac2) << "read back as restored";
      }
      g_i_stat = 0;
      const u64 fired[3] = {g_timer_irq_fired[0], g_timer_irq_fired[1], g_timer_irq_fired[2]};
      u32 seed = 12345;
      for (int step = 0; step < 600; ++step) {
        seed = seed * 1103515245u + 12345u;
        timers_advance(step % 40 == 39 ? 20000u : step >= 100 && step < 160 ? 1u : 1u + (seed >> 16) % 400u);
        events[pass].push_back({g_i_stat, g_timer_irq_fired[0] - fired[0], g_timer_irq_fired[1] - fired[1],
                                g_timer_irq_fired[2] - fired[2]});
        g_i_stat = 0;
        if (step == 200) timers_write(kBase[0], 650);
        if (step == 300) timers_write(kBase[2] + 8, 7);
        if (step == 400) { EXPECT_NE(timers_cycles_to_irq(0xFFFFFFFFu), 0u); }
        // The first pass writes the unused fourth register after every step:
        // each advance then starts from counters just looked at and changed.
        if (pass == 0) timers_write(kBase[step % 3] + 0xC, 0);
        if (step % 9 == 0 || step == 599) {
          saves[pass].emplace_back();
          timers_section_save(saves[pass].back().data());
        }
      }
    }
    EXPECT_EQ(saves[0], saves[1]);
    EXPECT_EQ(events[0], events[1]);
  }
}

// The catch-up asks for the distance to the next interrupt of any counter
// at every measurement; between events it counts down by exactly the cycles
// advanced, as asked for the lines one at a time after every step: short
// steps, steps across targets and wraps, divided clocks, a restored partial
// tick, registers written and modes read between steps.
TEST_F(Timers, TheDistanceToTheNextInterruptCountsDownWithEveryAdvance) {
  struct Fixed {
    u32 advance, distance;
  } fixed[] = {{0, 700}, {200, 500}, {499, 1}, {1, 700}, {350, 350}};
  timers_init();
  set_up(0, 0x0058u, 700); // reset and interrupt at the target, repeat
  for (const Fixed &f : fixed) {
    timers_advance(f.advance);
    EXPECT_EQ(timers_cycles_to_irq(0xFFFFFFFFu), f.distance) << "after " << f.advance;
  }
  set_up(2, 0x0258u, 3); // the 1/8 clock: 24 cycles away
  EXPECT_EQ(timers_cycles_to_irq(0xFFFFFFFFu), 24u);
  timers_advance(5);
  EXPECT_EQ(timers_cycles_to_irq(0xFFFFFFFFu), 19u);
  EXPECT_EQ(timers_cycles_to_irq(0x40u), 19u);
  EXPECT_EQ(timers_cycles_to_irq(0x10u), 345u);

  for (const CountingCase &c : kCountingCases) {
    SCOPED_TRACE(c.mode);
    timers_init();
    set_up(0, c.mode | 0x100u, c.target0);
    set_up(1, c.mode, c.target1);
    set_up(2, c.mode | 0x200u, c.target2);
    if (c.frac2) restore_frac(2, c.frac2);
    u32 seed = 777;
    for (int step = 0; step < 600; ++step) {
      seed = seed * 1103515245u + 12345u;
      timers_advance(step % 40 == 39 ? 20000u : step >= 100 && step < 160 ? 1u : 1u + (seed >> 16) % 400u);
      const u32 kept = timers_cycles_to_irq(0xFFFFFFFFu);
      u32 each = 0xFFFFFFFFu;
      for (unsigned i = 0; i < 3; ++i) {
        const u32 d = timers_cycles_to_irq(0x10u << i);
        if (d < each) each = d;
      }
      ASSERT_EQ(kept, each) << "step " << step;
      if (step == 200) timers_write(kBase[0], 650);
      if (step == 300) timers_write(kBase[2] + 8, 7);
      if (step % 7 == 0) timers_read(kBase[step % 3] + 4);
    }
  }
}

// The stepping form must follow the same event rules as the catch-up: each
// case names the span the catch-up needs to cover the same ticks.
TEST_F(Timers, TickStepsLikeTheCatchUpOverTheSameTicks) {
  struct Case {
    const char *name;
    unsigned timer;
    u32 mode;
    u32 target;
    int tick_cycles;
    u32 advance_cycles;
    u64 events;
  };
  const Case cases[] = {
      {"system clock, restart at target, repeat", 0, 0x0058u, 300, 1000, 1000, 3},
      {"system clock, one-shot at target", 1, 0x0018u, 250, 999, 999, 1},
      {"system clock, wrap interrupt", 2, 0x0060u, 0, 70000, 70000, 1},
      {"toggle at target", 0, 0x00D8u, 100, 450, 450, 4},
      {"timer 2 on the 1/8 clock", 2, 0x0258u, 40, 4000, 4000, 12},
      {"timer 1 on horizontal blanks", 1, 0x0158u, 100, 0, 263u * 2146u, 2},
      {"timer 0 on the pixel clock stands still", 0, 0x0158u, 10, 5000, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    struct Result {
      u16 counter, target;
      u32 mode, istat;
      u64 fired;
    } got[2];
    for (int pass = 0; pass < 2; ++pass) {
      timers_init();
      g_i_stat = 0;
      set_up(c.timer, c.mode, c.target);
      u64 before = g_timer_irq_fired[c.timer];
      if (pass == 0)
        timers_tick(c.tick_cycles);
      else
        timers_advance(c.advance_cycles);
      Result &r = got[pass];
      timers_get_debug(c.timer, &r.counter, &r.target, &r.mode, &r.fired);
      r.fired -= before;
      r.istat = g_i_stat & (0x10u << c.timer);
    }
    EXPECT_EQ(got[0].counter, got[1].counter);
    EXPECT_EQ(got[0].mode, got[1].mode);
    EXPECT_EQ(got[0].istat, got[1].istat);
    EXPECT_EQ(got[0].fired, got[1].fired);
    EXPECT_EQ(got[0].fired, c.events);
  }
  timers_init();
  set_up(1, 0x0100u, 0);
  timers_tick(-5);
  EXPECT_EQ(counter(1), 263u) << "a negative span still counts the frame's blanks";
}

TEST_F(Timers, SnapshotSectionRoundTripsAndRefusesOtherLengths) {
  set_up(0, 0x0158u, 123);
  set_up(2, 0x02F0u, 9);
  timers_advance(1001);
  std::array<u8, PSX_TIMERS_SECTION_BYTES + 1> saved{};
  timers_section_save(saved.data());
  timers_init();
  EXPECT_EQ(timers_section_load(saved.data(), 47), 0);
  EXPECT_EQ(timers_section_load(saved.data(), 49), 0);
  EXPECT_EQ(timers_section_load(nullptr, 48), 0);
  std::array<u8, PSX_TIMERS_SECTION_BYTES + 1> after{};
  timers_section_save(after.data());
  EXPECT_EQ(after, (std::array<u8, PSX_TIMERS_SECTION_BYTES + 1>{})) << "a refused load changes nothing";
  EXPECT_EQ(timers_section_load(saved.data(), 48), 1);
  timers_section_save(after.data());
  EXPECT_EQ(after, saved);
  EXPECT_EQ(saved[0] | saved[1] << 8, (int)counter(0)) << "counter 0 leads the section";
}

} // namespace
} // namespace core_test
