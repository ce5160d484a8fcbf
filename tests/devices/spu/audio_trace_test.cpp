// The audio trace: tap statistics, the event ring and the WAV dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "devices/spu/audio_trace.h"
#include "devices/spu/audio_trace_state.h"
#include "tests/support/test_env.h"

namespace {

// The trace state is shared by the whole process, so each test starts it afresh; the exact totals
// and ring positions expected below depend on that.
class AudioTrace : public ::testing::Test {
protected:
  void SetUp() override { audio_trace_init(); }
};

// Runs a scope inside a temporary working directory.
class InDir {
public:
  // The old directory is stored by the initialiser before the body changes it; the destructor
  // needs it to go back.
  explicit InDir(const std::filesystem::path &p) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(p);
  }
  ~InDir() { std::filesystem::current_path(old_); }

private:
  std::filesystem::path old_;
};

TEST_F(AudioTrace, MagnitudeCounting) {
  // The four frames have magnitudes 32768, 256, 0 and 300. Three are nonzero, but only two are
  // audible, because a magnitude of exactly 256 does not count.
  const s16 frames[] = {-32768, 0, 256, -256, 0, 0, 300, 1};
  audio_trace_pcm(AUDIO_TAP_CD_IN, frames, 4);
  // Neither an unknown tap nor a null buffer may count: the null push names the same tap and would
  // raise its total to 8.
  audio_trace_pcm(4, frames, 4);
  audio_trace_pcm(AUDIO_TAP_CD_IN, nullptr, 4);
  audio_trace_stats st;
  audio_trace_get_stats(&st);
  EXPECT_EQ(st.frames[1], 4u);
  EXPECT_EQ(st.nonzero[1], 3u);
  EXPECT_EQ(st.audible[1], 2u);
  EXPECT_EQ(st.peak[1], 32768u);
  EXPECT_EQ(st.queue_lowater, 0u) << "no RENDER event yet";
}

// Runs of every length around a multiple of four frames, with the loudest
// and the quietest values on either side: the counts follow the larger
// magnitude of each frame, and the ring holds the frames as given.
TEST_F(AudioTrace, MagnitudeCountingOverRuns) {
  struct Run {
    u32 frames;
    s16 loudest_left, loudest_right;
  };
  const Run runs[] = {{1, -32768, 0}, {3, 0, -32768}, {4, 257, 256}, {5, -1, 0}, {7, 0, 0},
                      {8, 32767, -32767}, {9, 0, -257}, {31, -32768, -32768}, {33, 256, -256}};
  u64 total = 0, nonzero = 0, audible = 0;
  u32 peak = 0;
  for (const Run &r : runs) {
    std::vector<s16> f(2 * (size_t)r.frames, 0);
    // Quiet frames, then the loud one last, so that it falls in a tail or
    // in the last lane of a group of four.
    for (u32 i = 0; i + 1 < r.frames; ++i)
      f[2 * i + (i & 1)] = (s16)((i % 3 == 0) ? 0 : (i % 3 == 1) ? 256 : -100);
    f[2 * (r.frames - 1)] = r.loudest_left;
    f[2 * (r.frames - 1) + 1] = r.loudest_right;
    for (u32 i = 0; i < r.frames; ++i) {
      // The samples are widened to int first, because the magnitude of -32768 does not fit in an
      // s16.
      const u32 l = (u32)std::abs((int)f[2 * i]), rr = (u32)std::abs((int)f[2 * i + 1]);
      const u32 m = std::max(l, rr);
      nonzero += m != 0;
      audible += m > 256;
      peak = std::max(peak, m);
    }
    audio_trace_pcm(AUDIO_TAP_SPU_OUT, f.data(), (s32)r.frames);
    const s16 *ring = audio_trace_tap_ring(AUDIO_TAP_SPU_OUT);
    // The ring is indexed from the running total without wrapping, which works because the runs
    // add up to only 101 frames.
    for (u32 i = 0; i < 2 * r.frames; ++i)
      ASSERT_EQ(ring[2 * total + i], f[i]) << r.frames << " frames, word " << i;
    total += r.frames;
    audio_trace_stats st;
    audio_trace_get_stats(&st);
    EXPECT_EQ(st.frames[AUDIO_TAP_SPU_OUT], total) << r.frames;
    EXPECT_EQ(st.nonzero[AUDIO_TAP_SPU_OUT], nonzero) << r.frames;
    EXPECT_EQ(st.audible[AUDIO_TAP_SPU_OUT], audible) << r.frames;
    EXPECT_EQ(st.peak[AUDIO_TAP_SPU_OUT], peak) << r.frames;
  }
  // This checks the table itself: without a -32768 in it, the widest magnitude would go untested.
  EXPECT_EQ(peak, 32768u);
}

TEST_F(AudioTrace, EventsAndCounters) {
  // The frame number set here is stamped on the events that follow.
  audio_trace_note_frame(77);
  audio_trace_event(AUDIO_EV_RENDER, 512, 3000);
  audio_trace_event(AUDIO_EV_RENDER, 512, 1000);
  audio_trace_event(AUDIO_EV_SKIP, 0, 0);
  audio_trace_event(AUDIO_EV_DMA_READ, 16, 0x1000);
  audio_trace_stats st;
  audio_trace_get_stats(&st);
  // Only RENDER events count as pump calls, and their last argument, 3000 and then 1000, feeds the
  // high and low marks. The skip has a counter of its own and its 0 does not touch the low mark.
  EXPECT_EQ(st.pump_calls, 2u);
  EXPECT_EQ(st.pump_skips, 1u);
  EXPECT_EQ(st.queue_hiwater, 3000u);
  EXPECT_EQ(st.queue_lowater, 1000u);
  EXPECT_EQ(st.events_total, 4u);
  audio_event ev[8];
  ASSERT_EQ(audio_trace_events_get(ev, 8), 4u);
  EXPECT_EQ(ev[0].seq, 0u);
  EXPECT_EQ(ev[0].frame, 77u);
  EXPECT_EQ(ev[3].kind, AUDIO_EV_DMA_READ);
  EXPECT_STREQ(audio_trace_event_name(AUDIO_EV_CD_PUSH), "CD_PUSH");
  EXPECT_STREQ(audio_trace_event_name(AUDIO_EV_DMA_READ), "?");
}

TEST_F(AudioTrace, WavDumpOfTenFrames) {
  psx_test::TempDir dir;
  // Declared after dir, so it is destroyed first and the working directory is left before the
  // temporary one goes away.
  InDir in(dir.path());
  std::vector<s16> f(20);
  for (int i = 0; i < 20; ++i)
    f[i] = (s16)(i * 100 - 1000);
  audio_trace_pcm(AUDIO_TAP_SPU_OUT, f.data(), 10);
  // A start of -1 with a count of 0 takes everything retained.
  EXPECT_EQ(audio_trace_dump_wav(AUDIO_TAP_SPU_OUT, "tap0.wav", -1, 0), 10);
  const std::string bytes = psx_test::read_file(dir / "tap0.wav");
  // A 44-byte header and 10 frames of 4 bytes make 84.
  ASSERT_EQ(bytes.size(), 84u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(36, 4), "data");
  // The RIFF size leaves out the first 8 bytes of the file: 84 - 8 = 76, small enough to sit in
  // one byte.
  EXPECT_EQ((u8)bytes[4], 36 + 40);
  EXPECT_EQ((u8)bytes[24] | (u8)bytes[25] << 8, 44100);
  EXPECT_EQ((s16)((u8)bytes[44] | (u8)bytes[45] << 8), -1000);

  EXPECT_EQ(audio_trace_dump_wav(AUDIO_TAP_SPU_OUT, "part.wav", 7, 2), 2);
  EXPECT_EQ(psx_test::read_file(dir / "part.wav").size(), 44u + 8u);
  EXPECT_EQ(audio_trace_dump_wav(AUDIO_TAP_SPU_OUT, "all.wav", 8, 50), 2) << "count beyond the end takes all";
  EXPECT_EQ(audio_trace_dump_wav(AUDIO_TAP_HOST, "empty.wav", -1, 0), -1);
  // Ten frames were pushed, numbered 0 to 9, so a start of 10 selects nothing and fails like the
  // empty tap.
  EXPECT_EQ(audio_trace_dump_wav(AUDIO_TAP_SPU_OUT, "late.wav", 10, 0), -1);
}

TEST_F(AudioTrace, WavDumpTakesOnlyABareFileName) {
  psx_test::TempDir dir;
  InDir in(dir.path());
  const s16 f[2] = {1, 2};
  audio_trace_pcm(AUDIO_TAP_SPU_OUT, f, 1);
  for (const char *bad : {"", ".", "..", "../x.wav", "sub/x.wav", "/tmp/x.wav", "a\\b.wav"})
    EXPECT_EQ(audio_trace_dump_wav(AUDIO_TAP_SPU_OUT, bad, -1, 0), -1) << bad;
  EXPECT_EQ(audio_trace_dump_wav(AUDIO_TAP_SPU_OUT, nullptr, -1, 0), -1);
  // An empty directory shows that a refused name leaves no file behind in it.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(AudioTrace, DumpStartsAtTheOldestRetainedFrame) {
  psx_test::TempDir dir;
  InDir in(dir.path());
  std::vector<s16> chunk(2 * 100000);
  for (u64 done = 0; done < 5000000;) {
    // The left sample is the frame's own number modulo 32768, so a dumped frame tells where it
    // came from.
    for (u32 i = 0; i < 100000; ++i)
      chunk[2 * i] = (s16)((done + i) & 0x7FFF);
    audio_trace_pcm(AUDIO_TAP_SPU_VOICES, chunk.data(), 100000);
    done += 100000;
  }
  EXPECT_EQ(audio_trace_dump_wav(AUDIO_TAP_SPU_VOICES, "old.wav", 0, 1), 1);
  const std::string bytes = psx_test::read_file(dir / "old.wav");
  ASSERT_EQ(bytes.size(), 48u);
  // Of 5,000,000 frames the ring keeps the last 4,194,304, so the oldest is number 805,696. A
  // start of 0 is moved up to it, and its left sample is 805,696 - 24 * 32,768 = 19,264.
  EXPECT_EQ((u8)bytes[44] | (u8)bytes[45] << 8, 805696 & 0x7FFF);
  EXPECT_EQ(audio_trace_dump_wav(AUDIO_TAP_SPU_VOICES, "none.wav", 5000000, 0), -1);
}

} // namespace
