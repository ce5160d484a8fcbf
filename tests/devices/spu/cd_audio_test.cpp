// The CD-audio input ring: overflow at both ends, null pushes and reset.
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

} // namespace
} // namespace spu_test
