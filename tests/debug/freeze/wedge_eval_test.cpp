#include "debug/freeze/wedge_eval.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Samples i = 0.. built by one rule; returns the kinds wedge_arm_step gave.
std::vector<u32> feed(HeartbeatRing &ring, WedgeArm &arm, int samples,
                      const std::function<void(int, HeartbeatSample &)> &rule) {
  std::vector<u32> dumps;
  for (int i = 0; i < samples; ++i) {
    HeartbeatSample s{};
    s.wall = i;
    s.cur_fn = 0x80010000u + static_cast<u32>(i);
    s.store_pc = 0x80020000u + static_cast<u32>(i);
    s.dirty_insns = static_cast<u64>(i) * 100;
    rule(i, s);
    heartbeat_ring_push(&ring, &s);
    if (const u32 kind = wedge_arm_step(&arm, &ring)) dumps.push_back(kind);
  }
  return dumps;
}

TEST(WedgeEval, NoVerdictBeforeTheTwentiethSample) {
  HeartbeatRing ring{};
  WedgeArm arm{};
  const auto standing = [](int, HeartbeatSample &s) { s.frame = 5; };
  EXPECT_TRUE(feed(ring, arm, 19, standing).empty());
  EXPECT_EQ(feed(ring, arm, 1, standing), std::vector<u32>{WEDGE_HARD_FREEZE});
}

// A modal box holds the emulation thread: frames stand while the player
// reads it, and stand short for a while after. None of that is a freeze.
TEST(WedgeEval, NoVerdictWhileAModalBoxWasUpInTheWindow) {
  HeartbeatRing ring{};
  WedgeArm arm{};
  EXPECT_TRUE(feed(ring, arm, 60, [](int i, HeartbeatSample &s) {
                s.frame = i < 40 ? 7 : 7 + (u64)(i - 40) * 3;
                s.modal = i >= 5 && i < 40;
              }).empty());
  EXPECT_FALSE(arm.armed);
  // A freeze after the box is judged as ever: slow frames first, one dump.
  EXPECT_EQ(feed(ring, arm, 20, [](int, HeartbeatSample &s) { s.frame = 64; }), std::vector<u32>{WEDGE_SLOW_FRAMES});
}

TEST(WedgeEval, OneDumpPerEpisodeReArmedOnlyByAHealthyEvaluation) {
  HeartbeatRing ring{};
  WedgeArm arm{};
  int frame = 0;
  // 40 standing samples, 25 advancing by 3 (57 frames over 19 samples), then standing again.
  EXPECT_EQ(feed(ring, arm, 40, [&](int, HeartbeatSample &s) { s.frame = 7; }),
            std::vector<u32>{WEDGE_HARD_FREEZE});
  frame = 7;
  EXPECT_TRUE(feed(ring, arm, 25, [&](int, HeartbeatSample &s) { s.frame = frame += 3; }).empty());
  EXPECT_FALSE(arm.armed);
  // The new episode starts as slow frames and turns into a hard freeze: one dump.
  EXPECT_EQ(feed(ring, arm, 30, [&](int, HeartbeatSample &s) { s.frame = frame; }),
            std::vector<u32>{WEDGE_SLOW_FRAMES});
  EXPECT_EQ(wedge_evaluate(&ring), static_cast<u32>(WEDGE_HARD_FREEZE));
}

TEST(WedgeEval, KindsFromTheDifferenceOverNineteenSamples) {
  const struct {
    const char *name;
    u64 frames_per_19, reentries_per_19;
    bool spin;  // function, store pc and interpreted count stand still
    u32 kind;
    u64 gp0_per_19 = 0;  // GPU command words
  } cases[] = {
      {"storm", 60, 2000000, false, WEDGE_REENTRY_STORM},
      {"storm needs more than 20000 a frame", 60, 1200000, false, WEDGE_NONE},
      {"slow", 9, 0, false, WEDGE_SLOW_FRAMES},
      {"ten frames are enough", 10, 0, false, WEDGE_NONE},
      {"spin", 60, 0, true, WEDGE_SPIN_FREEZE},
      // Sampled each time in its wait for the next frame, a running guest
      // stands in one place, but it draws.
      {"waits for every frame in one place, and draws", 60, 0, true, WEDGE_NONE, 4000},
      {"healthy", 60, 0, false, WEDGE_NONE},
  };
  for (const auto &c : cases) {
    HeartbeatRing ring{};
    for (int i = 0; i < 20; ++i) {
      HeartbeatSample s{};
      const u64 step = i == 19 ? 1 : 0;  // all progress lands on the judged sample
      s.frame = 100 + step * c.frames_per_19;
      s.exc_re = 1000 + step * c.reentries_per_19;
      s.cur_fn = c.spin ? 0x80011000u : 0x80011000u + static_cast<u32>(i);
      s.store_pc = 0x80012000u;
      s.dirty_insns = c.spin ? 5 : static_cast<u64>(i);
      s.gp0_words = 70 + step * c.gp0_per_19;
      heartbeat_ring_push(&ring, &s);
    }
    EXPECT_EQ(wedge_evaluate(&ring), c.kind) << c.name;
  }
}

TEST(WedgeEval, KindNames) {
  const struct {
    u32 kind;
    const char *name;
  } cases[] = {{1, "hard_freeze"}, {2, "reentry_storm"}, {3, "slow_frames"},
               {4, "fatal"},       {5, "spin_freeze"},   {0, "unknown"}, {9, "unknown"}};
  for (const auto &c : cases) EXPECT_STREQ(wedge_kind_name(c.kind), c.name);
}

TEST(WedgeEval, RingListsTheStoredSamplesOldestFirst) {
  for (const int pushed : {3, 64, 70}) {
    HeartbeatRing ring{};
    for (int i = 0; i < pushed; ++i) {
      HeartbeatSample s{};
      s.wall = i;
      heartbeat_ring_push(&ring, &s);
    }
    HeartbeatSample out[HEARTBEAT_RING_SIZE];
    const u32 n = heartbeat_ring_ordered(&ring, out);
    ASSERT_EQ(n, static_cast<u32>(pushed < 64 ? pushed : 64));
    for (u32 i = 0; i < n; ++i) EXPECT_EQ(out[i].wall, static_cast<s64>(pushed - n + i));
  }
}

} // namespace
