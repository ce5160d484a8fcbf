// The wall-clock pacer on an injected counter.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/frame_pacer/frame_pacer.h"

namespace {

constexpr double kPeriodMs = 16.683350016683352;
constexpr u64 kFreq = 10000000; // 10 MHz
constexpr u64 kPeriod = 166833;

// Every read of the counter moves it on a little, so the final spin ends;
// a sleep moves it on by the time slept.
u64 s_now;
u64 s_freq;
std::vector<u32> s_sleeps;
int s_reads;

u64 fake_counter() {
  ++s_reads;
  return s_now += 100;
}
u64 fake_frequency() { return s_freq; }
void fake_sleep(u32 ms) {
  s_sleeps.push_back(ms);
  s_now += (u64)ms * s_freq / 1000;
}

const FramePacerClock kClock = {fake_counter, fake_frequency, fake_sleep};

void reset(u64 now, u64 freq = kFreq) {
  s_now = now;
  s_freq = freq;
  s_sleeps.clear();
  s_reads = 0;
}

TEST(FramePacer, FirstCallStartsTheCadence) {
  FramePacer p = {0};
  reset(1000000);
  frame_pacer_wait_with(&p, kPeriodMs, &kClock);
  EXPECT_EQ(p.deadline, 1000100 + kPeriod);
  EXPECT_TRUE(s_sleeps.empty());
  EXPECT_EQ(s_reads, 1);
}

TEST(FramePacer, EarlyCallSleepsThenSpinsAndAdvancesOnePeriod) {
  FramePacer p = {0};
  reset(1000000);
  frame_pacer_wait_with(&p, kPeriodMs, &kClock);
  const u64 first = p.deadline;
  frame_pacer_wait_with(&p, kPeriodMs, &kClock);
  EXPECT_EQ(p.deadline - first, kPeriod);
  EXPECT_GE(s_now, first); // returned at or after the deadline
  ASSERT_FALSE(s_sleeps.empty());
  EXPECT_EQ(s_sleeps[0], 15u); // 16.68 ms left: all but the last millisecond
  frame_pacer_wait_with(&p, kPeriodMs, &kClock);
  EXPECT_EQ(p.deadline - first, 2 * kPeriod);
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
    EXPECT_TRUE(s_sleeps.empty());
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
  EXPECT_TRUE(s_sleeps.empty());
}

TEST(FramePacer, SleepMilliseconds) {
  struct Case {
    u64 now, deadline, freq, cap;
    u32 ms;
  } cases[] = {
      {100, 100, kFreq, kPeriod, 0},      // at the deadline
      {200, 100, kFreq, kPeriod, 0},      // past it
      {0, 166833, 0, kPeriod, 0},         // no frequency
      {0, 19999, kFreq, kPeriod, 0},      // 1.9999 ms
      {0, 20000, kFreq, kPeriod, 1},      // 2 ms
      {0, 166833, kFreq, kPeriod, 15},    // one period
      {0, 10 * kPeriod, kFreq, kPeriod, 15}, // capped at one period
  };
  for (const Case &c : cases)
    EXPECT_EQ(frame_pacing_sleep_ms(c.now, c.deadline, c.freq, c.cap), c.ms)
        << c.now << " " << c.deadline;
}

TEST(FramePacer, HostClockPacesInRealTime) {
  FramePacer p = {0};
  frame_pacer_wait(&p, 5.0);
  const u64 first = p.deadline;
  frame_pacer_wait(&p, 5.0);
  EXPECT_EQ(p.deadline - first, 5000000u); // nanosecond counter
}

} // namespace
