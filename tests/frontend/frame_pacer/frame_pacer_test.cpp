// The wall-clock pacer on an injected counter, and on the host's.
#include <gtest/gtest.h>

#include <time.h>

#include <vector>

#include "frontend/frame_pacer/frame_pacer.h"
#include "platform/time/time.h"

namespace {

constexpr double kPeriodMs = 16.683350016683352;
constexpr u64 kFreq = 10000000; // 10 MHz
constexpr u64 kPeriod = 166833;
constexpr u64 kSpin = kFreq * FRAME_PACER_SPIN_US / 1000000; // 2,000 ticks

// Every read of the counter moves it on a little, so the final spin ends;
// a sleep moves it on to its wake-up, late by s_late.
u64 s_now;
u64 s_freq;
u64 s_late;
std::vector<u64> s_wakes;
int s_reads;

u64 fake_counter() {
  ++s_reads;
  return s_now += 100;
}
u64 fake_frequency() { return s_freq; }
void fake_sleep_until(u64 ticks) {
  s_wakes.push_back(ticks);
  if (ticks + s_late > s_now) s_now = ticks + s_late;
}

const FramePacerClock kClock = {fake_counter, fake_frequency, fake_sleep_until};

void reset(u64 now, u64 freq = kFreq, u64 late = 0) {
  s_now = now;
  s_freq = freq;
  s_late = late;
  s_wakes.clear();
  s_reads = 0;
}

TEST(FramePacer, FirstCallStartsTheCadence) {
  FramePacer p = {0};
  reset(1000000);
  frame_pacer_wait_with(&p, kPeriodMs, &kClock);
  EXPECT_EQ(p.deadline, 1000100 + kPeriod);
  EXPECT_TRUE(s_wakes.empty());
  EXPECT_EQ(s_reads, 1);
}

// One absolute sleep to the spin's stretch before the deadline, then the
// spin; a late wake-up shortens the spin and never moves the next deadline.
TEST(FramePacer, EarlyCallSleepsToJustBeforeTheDeadlineThenSpins) {
  for (const u64 late : {0ull, 1500ull, 5000ull}) {
    SCOPED_TRACE(late);
    FramePacer p = {0};
    reset(1000000, kFreq, late);
    frame_pacer_wait_with(&p, kPeriodMs, &kClock);
    const u64 first = p.deadline;
    s_reads = 0;
    frame_pacer_wait_with(&p, kPeriodMs, &kClock);
    ASSERT_EQ(s_wakes.size(), 1u);
    EXPECT_EQ(s_wakes[0], first - kSpin);
    EXPECT_GE(s_now, first); // returned at or after the deadline
    // The spin reads the counter every 100 ticks from the wake-up on.
    const u64 spun = late >= kSpin ? 0 : (kSpin - late + 99) / 100;
    EXPECT_LE((u64)s_reads, 1 + spun + 1);
    EXPECT_EQ(p.deadline - first, kPeriod);
    frame_pacer_wait_with(&p, kPeriodMs, &kClock);
    EXPECT_EQ(p.deadline - first, 2 * kPeriod);
  }
}

TEST(FramePacer, LateCallsCatchUpOrResync) {
  struct Case {
    u64 periods_late;
    bool resync;
  } cases[] = {{0, false}, {5, false}, {11, false}, {12, true}, {40, true}};
  for (const Case &c : cases) {
    FramePacer p = {5000000};
    reset(5000000 + c.periods_late * kPeriod - 100); // the read adds 100
    frame_pacer_wait_with(&p, kPeriodMs, &kClock);
    SCOPED_TRACE(c.periods_late);
    EXPECT_TRUE(s_wakes.empty());
    EXPECT_EQ(s_reads, 1);
    EXPECT_EQ(p.deadline, c.resync ? s_now + kPeriod : 5000000 + kPeriod);
  }
}

TEST(FramePacer, NoFrequencyNeverWaits) {
  FramePacer p = {0};
  reset(1000, 0);
  frame_pacer_wait_with(&p, kPeriodMs, &kClock);
  frame_pacer_wait_with(&p, kPeriodMs, &kClock);
  EXPECT_EQ(p.deadline, s_now);
  EXPECT_TRUE(s_wakes.empty());
}

TEST(FramePacer, WakeBeforeTheSpin) {
  struct Case {
    u64 now, deadline, freq, cap;
    u64 wake;
  } cases[] = {
      {100, 100, kFreq, kPeriod, 0},                         // at the deadline
      {200, 100, kFreq, kPeriod, 0},                         // past it
      {0, 166833, 0, kPeriod, 0},                            // no frequency
      {0, kSpin, kFreq, kPeriod, 0},                         // only the spin's stretch left
      {0, kSpin + 1, kFreq, kPeriod, 1},                     // one tick more
      {1000, 1000 + kPeriod, kFreq, kPeriod, 1000 + kPeriod - kSpin}, // one period
      {1000, 1000 + 10 * kPeriod, kFreq, kPeriod, 1000 + kPeriod - kSpin}, // capped at one period
  };
  for (const Case &c : cases)
    EXPECT_EQ(frame_pacing_wake(c.now, c.deadline, c.freq, c.cap), c.wake) << c.now << " " << c.deadline;
}

u64 thread_cpu_ns() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return (u64)ts.tv_sec * 1000000000ull + (u64)ts.tv_nsec;
}

// On the host's clock every frame ends in its own slot, never before its
// deadline, while the thread spends a small share of the time on the CPU:
// a spin of 1 ms in every 4 ms period would be a quarter.
TEST(FramePacer, HostClockHoldsFramesInTheirSlotsAtLittleCpu) {
  constexpr double kMs = 4.0;
  constexpr u64 kNs = 4000000u;
  constexpr int kFrames = 50;
  FramePacer p = {0};
  frame_pacer_wait(&p, kMs);
  const u64 cpu0 = thread_cpu_ns(), wall0 = plat_monotonic_ns();
  int in_slot = 0;
  for (int i = 0; i < kFrames; ++i) {
    const u64 deadline = p.deadline;
    frame_pacer_wait(&p, kMs);
    const u64 t = plat_monotonic_ns();
    ASSERT_GE(t, deadline);
    if (p.deadline == deadline + kNs && t < deadline + kNs) ++in_slot;
  }
  const u64 cpu = thread_cpu_ns() - cpu0, wall = plat_monotonic_ns() - wall0;
  // A loaded machine may wake a thread late now and then.
  EXPECT_GE(in_slot, kFrames * 3 / 4);
  EXPECT_LT(cpu * 8, wall) << cpu << " ns on the CPU in " << wall << " ns";
}

} // namespace
