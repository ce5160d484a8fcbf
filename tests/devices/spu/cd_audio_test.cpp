// The CD-audio input ring: overflow at both ends, null pushes, reset and
// runs of pops.
#include "tests/devices/spu/spu_fixture.h"

#include <vector>

namespace spu_test {
namespace {

using CdAudio = SpuTest;

spu_cd_audio_counters counters() {
  spu_cd_audio_counters c;
  spu_cd_audio_get_counters(&c);
  return c;
}

std::vector<s16> ramp(u32 frames, s16 start) {
  std::vector<s16> v(2 * (size_t)frames);
  for (u32 i = 0; i < frames; ++i) {
    v[2 * i] = (s16)(start + (s16)i);
    v[2 * i + 1] = (s16)-(start + (s16)i);
  }
  return v;
}

TEST_F(CdAudio, PushLongerThanTheRingKeepsTheTail) {
  const std::vector<s16> in = ramp(SPU_CD_RING_FRAMES + 1, 0);
  spu_cd_audio_push(in.data(), (s32)SPU_CD_RING_FRAMES + 1);
  const spu_cd_audio_counters c = counters();
  EXPECT_EQ(c.overflow_frames, 1u);
  EXPECT_EQ(c.frame_count, SPU_CD_RING_FRAMES);
  EXPECT_EQ(c.read_pos, 0u);
  EXPECT_EQ(c.write_pos, 0u);
  EXPECT_EQ(c.push_frames, SPU_CD_RING_FRAMES);
  s16 f[2];
  spu_cd_audio_pop(f, 1);
  EXPECT_EQ(f[0], 1) << "the first input frame was skipped";
  EXPECT_EQ(audio_trace_tap_total(AUDIO_TAP_CD_IN), SPU_CD_RING_FRAMES);
}

TEST_F(CdAudio, FullRingDropsTheOldest) {
  const std::vector<s16> fill = ramp(352500, 0);
  spu_cd_audio_push(fill.data(), 352500);
  const std::vector<s16> sector = ramp(588, 100);
  spu_cd_audio_push(sector.data(), 588);
  const spu_cd_audio_counters c = counters();
  EXPECT_EQ(c.frame_count, SPU_CD_RING_FRAMES);
  EXPECT_EQ(c.overflow_frames, 288u);
  EXPECT_EQ(c.read_pos, 288u);
  EXPECT_EQ(c.write_pos, (352500u + 588u) % SPU_CD_RING_FRAMES);
  s16 f[2];
  spu_cd_audio_pop(f, 1);
  EXPECT_EQ(f[0], 288);
  audio_event ev[1];
  ASSERT_EQ(audio_trace_events_get(ev, 1), 1u);
  EXPECT_EQ(ev[0].kind, AUDIO_EV_CD_PUSH);
  EXPECT_EQ(ev[0].b, SPU_CD_RING_FRAMES);
}

TEST_F(CdAudio, EmptyPushesAndReset) {
  const s16 one[2] = {5, 6};
  spu_cd_audio_push(nullptr, 4);
  spu_cd_audio_push(one, 0);
  EXPECT_EQ(counters().push_frames, 0u);
  EXPECT_EQ(audio_trace_events_total(), 0u);

  spu_cd_audio_push(one, 1);
  s16 f[2];
  spu_cd_audio_pop(f, 1);
  spu_cd_audio_pop(f, 1);
  EXPECT_EQ(f[0], 0);
  EXPECT_EQ(counters().underflow_frames, 1u);
  spu_cd_audio_reset();
  spu_cd_audio_pop(f, 1);
  EXPECT_EQ(counters().underflow_frames, 0u) << "no push since the reset";
}

TEST_F(CdAudio, ResetDropsTheQueuedFramesAndStartsAgainAtTheRingStart) {
  const std::vector<s16> old = ramp(3, 40);
  spu_cd_audio_push(old.data(), 3);
  spu_cd_audio_reset();
  s16 f[2] = {1, 1};
  spu_cd_audio_pop(f, 1);
  EXPECT_EQ(f[0], 0) << "a frame queued before the reset was played";
  EXPECT_EQ(f[1], 0);

  const std::vector<s16> next = ramp(2, 70);
  spu_cd_audio_push(next.data(), 2);
  const spu_cd_audio_counters c = counters();
  EXPECT_EQ(c.read_pos, 0u);
  EXPECT_EQ(c.write_pos, 2u);
  for (s16 want : {70, 71, 0}) {
    spu_cd_audio_pop(f, 1);
    EXPECT_EQ(f[0], want);
    EXPECT_EQ(f[1], (s16)-want);
  }
}

// A run of pops takes the queued frames in order, across the ring's end,
// then gives silence, counting it as underflow only when asked to and
// something was pushed.
TEST_F(CdAudio, ARunOfPopsTakesTheQueueInOrderThenSilence) {
  struct Case {
    u32 skip;   // frames pushed and popped first, which moves the read position
    u32 queued; // frames of the ramp queued after that
    u32 run;
    int count_underflow;
  };
  const Case cases[] = {
      {0, 10, 4, 1},                        // part of the queue
      {0, 10, 10, 1},                       // all of it
      {0, 10, 25, 1},                       // past it
      {0, 10, 25, 0},                       // past it, not counted
      {SPU_CD_RING_FRAMES - 6, 20, 20, 1},  // across the ring's end
      {SPU_CD_RING_FRAMES - 6, 20, 30, 1},  // across the end and past the queue
      {SPU_CD_RING_FRAMES, 3, 5, 1},        // from the ring's start again
  };
  for (const Case &c : cases) {
    spu_cd_audio_reset();
    if (c.skip) {
      const std::vector<s16> before = ramp(c.skip, 0);
      spu_cd_audio_push(before.data(), (s32)c.skip);
      std::vector<s16> l(c.skip), r(c.skip);
      spu_cd_audio_pop_run(l.data(), r.data(), c.skip, 1);
    }
    const std::vector<s16> in = ramp(c.queued, 500);
    spu_cd_audio_push(in.data(), (s32)c.queued);
    std::vector<s16> l(c.run, 7), r(c.run, 7);
    spu_cd_audio_pop_run(l.data(), r.data(), c.run, c.count_underflow);
    for (u32 i = 0; i < c.run; ++i) {
      const s16 want = i < c.queued ? (s16)(500 + i) : 0;
      ASSERT_EQ(l[i], want) << "skip " << c.skip << " run " << c.run << " frame " << i;
      ASSERT_EQ(r[i], (s16)-want) << "skip " << c.skip << " run " << c.run << " frame " << i;
    }
    const spu_cd_audio_counters after = counters();
    const u32 taken = c.run < c.queued ? c.run : c.queued;
    EXPECT_EQ(after.frame_count, c.queued - taken);
    EXPECT_EQ(after.read_pos, (c.skip + taken) % SPU_CD_RING_FRAMES);
    EXPECT_EQ(after.underflow_frames, c.count_underflow ? (u64)(c.run - taken) : 0u);
  }
}

} // namespace
} // namespace spu_test
