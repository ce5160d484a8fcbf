// The sound output over a recording device: what it asks the device for, the
// pump's cycle accounting, the per-vblank step's gate and fades, the gains
// and the legacy queue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "devices/spu/spu.h"
#include "devices/spu/audio_trace.h"
#include "devices/spu/cd_audio.h"
#include "frontend/audio/audio.h"
#include "frontend/audio/audio_device.h"
#include "frontend/audio/audio_gain.h"
#include "frontend/audio/null/null.h"
#include "frontend/audio/host_audio.h"
#include "frontend/host_osd/host_osd.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/turn/sdl_host.h"
#include "tests/support/test_env.h"

namespace {

constexpr u64 kCyclesPerFrame = 768;

// A device that records what it is asked and plays nothing.
struct FakeDevice {
  int init_ok = 1;
  s32 obtained_freq = 44100;
  PsxAudioSpec want{};
  int opens = 0, resumes = 0, locks = 0, unlocks = 0, clears = 0, closes = 0;
  std::vector<u8> queued;
  bool open = false;
};
FakeDevice g_fake;

int fake_init(void) { return g_fake.init_ok; }
u32 fake_open(const PsxAudioSpec *want, PsxAudioSpec *have) {
  g_fake.opens++;
  g_fake.want = *want;
  g_fake.open = true;
  *have = *want;
  have->freq = g_fake.obtained_freq;
  return 7;
}
int fake_resume(u32) { return g_fake.resumes++, 0; }
int fake_queue(u32, const void *data, u32 bytes) {
  const u8 *p = static_cast<const u8 *>(data);
  g_fake.queued.insert(g_fake.queued.end(), p, p + bytes);
  return 0;
}
u32 fake_queued(u32) { return (u32)g_fake.queued.size(); }
void fake_clear(u32) { g_fake.clears++, g_fake.queued.clear(); }
void fake_lock(u32) { g_fake.locks++; }
void fake_unlock(u32) { g_fake.unlocks++; }
void fake_close(void) { g_fake.closes++, g_fake.open = false; }

const AudioDeviceOps kFakeOps = {fake_init,  fake_open, fake_resume, fake_queue, fake_queued,
                                 fake_clear, fake_lock, fake_unlock, fake_close};

// The newest event of a kind after `since`, if any.
bool newest_event(u16 kind, u64 since, audio_event *found) {
  const u64 total = audio_trace_events_total();
  if (total <= since) return false;
  std::vector<audio_event> ev(total - since);
  const u32 n = audio_trace_events_get(ev.data(), (u32)ev.size());
  for (u32 i = n; i-- > 0;) {
    if (ev[i].kind == kind) {
      *found = ev[i];
      return true;
    }
  }
  return false;
}

class AudioOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    g_fake = FakeDevice{};
    g_fake.obtained_freq = obtained_freq();
    spu_init();
    audio_device_install(&kFakeOps);
    sdl_audio_open();
    rebase();
  }
  void TearDown() override {
    sdl_audio_shutdown();
    audio_device_install(nullptr);
    g_turbo_audio_sink_enabled = 0;
  }
  virtual s32 obtained_freq() const { return 44100; }

  // Starts the pump's cycle accounting afresh.
  void rebase() {
    psx_cycle_count += 1000;
    g_audio_cycle_resync = 1;
    sdl_audio_pump(0);
  }
  // Frames the pump rendered after `cycles` more guest cycles (0: no render).
  u32 pump_after(u64 cycles, int sink = 0) {
    const u64 since = audio_trace_events_total();
    psx_cycle_count += cycles;
    sdl_audio_pump(sink);
    audio_event e;
    return newest_event(AUDIO_EV_RENDER, since, &e) ? e.a : 0;
  }
  void feed_frames(u32 frames) {
    while (frames > 0) {
      const u32 n = frames < 2048 ? frames : 2048;
      ASSERT_EQ(pump_after(n * kCyclesPerFrame), n);
      frames -= n;
    }
  }
  double fill_ms() {
    double fill = -1;
    psx_audio_out_stats(&fill, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    return fill;
  }
  void pull(int frames) {
    std::vector<s16> buf(2 * (size_t)frames);
    g_fake.want.callback(g_fake.want.userdata, reinterpret_cast<u8 *>(buf.data()), frames * 4);
  }
};

TEST_F(AudioOutput, OpensThePullDeviceAtTheConfiguredRate) {
  EXPECT_EQ(g_fake.opens, 1);
  EXPECT_EQ(g_fake.want.freq, g_audio_freq);
  EXPECT_EQ(g_fake.want.format, 0x8010);
  EXPECT_EQ(g_fake.want.channels, 2);
  EXPECT_EQ(g_fake.want.samples, 1024);
  EXPECT_EQ(g_fake.want.pull, 1);
  EXPECT_EQ(g_fake.want.callback, &sdl_drc_callback);
  EXPECT_EQ(g_fake.resumes, 1);
  EXPECT_EQ(sdl_audio_device, 7u);

  double target = 0;
  int legacy = -1, rate = 0;
  EXPECT_EQ(psx_audio_out_stats(nullptr, &target, nullptr, nullptr, nullptr, &legacy, &rate), 1);
  EXPECT_EQ(target, 180.0);
  EXPECT_EQ(legacy, 0);
  EXPECT_EQ(rate, 44100);

  sdl_audio_shutdown();
  EXPECT_EQ(g_fake.clears, 1);
  EXPECT_EQ(g_fake.closes, 1);
  EXPECT_EQ(sdl_audio_device, 0u);
  EXPECT_EQ(psx_audio_out_stats(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  // A callback that outlives the resampler gives silence.
  s16 buf[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  sdl_drc_callback(nullptr, reinterpret_cast<u8 *>(buf), sizeof buf);
  for (s16 v : buf) EXPECT_EQ(v, 0);
}

TEST_F(AudioOutput, WithoutADeviceThePumpStillRendersButOutputsNothing) {
  // No audio service on the fake (open is never tried), and the null back end.
  for (const AudioDeviceOps *ops : {&kFakeOps, &g_audio_device_null}) {
    sdl_audio_shutdown();
    g_fake = FakeDevice{};
    g_fake.init_ok = 0;
    audio_device_install(ops);
    sdl_audio_open();
    EXPECT_EQ(g_fake.opens, 0);
    EXPECT_EQ(sdl_audio_device, 0u);
    rebase();
    EXPECT_EQ(pump_after(735 * kCyclesPerFrame), 735u);
    sdl_audio_update(0, 0); // the fade-out renders and goes nowhere
    sdl_audio_update(1, 0);
    EXPECT_EQ(g_fake.locks, 0);
    EXPECT_EQ(psx_audio_out_stats(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
              0);
    for (int vb = 0; vb < 9; ++vb) sdl_audio_update(1, 0); // past the hangover
  }
}

TEST_F(AudioOutput, PumpTurnsCyclesIntoFramesAndCarriesTheRest) {
  // Each row: cycles elapsed, frames expected; rows run in sequence.
  struct Step {
    u64 cycles;
    u32 frames;
  };
  const std::vector<std::vector<Step>> runs = {
      {{1536, 2}, {767, 0}, {1, 1}},         // 1536 leaves no carry
      {{1535, 1}, {1, 1}},                   // 1535 carries 767
      {{100, 0}, {100, 0}, {568, 1}},        // carries add up
      {{0, 0}, {768 * 2048, 2048}},          // a full buffer
      {{768 * 5000 + 100, 2048}, {767, 0}},  // owed time beyond the buffer is dropped
  };
  for (size_t r = 0; r < runs.size(); ++r) {
    SCOPED_TRACE(r);
    rebase();
    for (const Step &s : runs[r]) EXPECT_EQ(pump_after(s.cycles), s.frames) << s.cycles;
  }
}

TEST_F(AudioOutput, StateLoadRebasesWithoutRendering) {
  feed_frames(1000);
  g_audio_cycle_resync = 1;
  EXPECT_EQ(pump_after(768 * 100000), 0u);
  EXPECT_EQ(g_audio_cycle_resync, 0);
  EXPECT_EQ(g_audio_unmute_resync, 1);
  EXPECT_EQ(pump_after(768 * 3), 3u);
  EXPECT_EQ(g_audio_unmute_resync, 0); // consumed by the pull-mode check
}

TEST_F(AudioOutput, PushesHappenUnderTheDeviceLock) {
  feed_frames(3000);
  EXPECT_GT(g_fake.locks, 0);
  EXPECT_EQ(g_fake.locks, g_fake.unlocks);
  EXPECT_NEAR(fill_ms(), 0.0, 1e-9); // no pull has measured yet
  pull(1);
  EXPECT_NEAR(fill_ms(), (3000 - 15) * 1000.0 / 44100.0, 1e-6);
}

// The resampler must run at the rate the device actually plays our data at,
// not the rate that was asked for.
class AudioOutputRate : public AudioOutput, public ::testing::WithParamInterface<s32> {
 protected:
  s32 obtained_freq() const override { return GetParam(); }
};

TEST_P(AudioOutputRate, ResamplerOutputRateIsTheObtainedRate) {
  const s32 rate = GetParam();
  EXPECT_EQ(g_fake.want.freq, 44100);
  EXPECT_EQ(g_audio_host_rate, rate);
  EXPECT_EQ(audio_trace_tap_rate(AUDIO_TAP_HOST), (u32)rate);

  feed_frames(9000); // 204 ms, past the priming threshold
  pull(1);
  const double before = fill_ms();
  const int frames = rate / 10; // 100 ms of output at the obtained rate
  for (int done = 0; done < frames; done += 1024) pull(frames - done < 1024 ? frames - done : 1024);
  pull(1);
  const double consumed = before - fill_ms();
  // 100 ms of input, give or take the half per cent of drift correction.
  EXPECT_NEAR(consumed, 100.0, 0.7) << "obtained " << rate;
}

INSTANTIATE_TEST_SUITE_P(Rates, AudioOutputRate, ::testing::Values(44100, 48000, 32000, 96000));

TEST_F(AudioOutput, MuteFadesOutGatesThePumpAndReturnsAfterTheHangover) {
  audio_trace_init();
  sdl_audio_update(1, 0);
  u64 since = audio_trace_events_total();
  const int locks = g_fake.locks;
  sdl_audio_update(0, 0);
  audio_event e;
  ASSERT_TRUE(newest_event(AUDIO_EV_MUTE, since, &e));
  EXPECT_EQ(e.a, 1764u);
  EXPECT_EQ(e.b, 0u);
  EXPECT_EQ(g_fake.locks, locks + 1); // the 40 ms fade-out was pushed
  // Muted: the after-vblank pump and 8 allowed vertical blanks do nothing.
  since = audio_trace_events_total();
  for (int vb = 0; vb < 8; ++vb) {
    psx_cycle_count += 735 * kCyclesPerFrame;
    sdl_audio_pump_midframe();
    sdl_audio_update(1, 0);
  }
  EXPECT_EQ(audio_trace_events_total(), since);
  psx_cycle_count += 735 * kCyclesPerFrame;
  sdl_audio_update(1, 0);
  ASSERT_TRUE(newest_event(AUDIO_EV_UNMUTE, since, &e));
  EXPECT_EQ(e.a, 1764u);
  ASSERT_TRUE(newest_event(AUDIO_EV_RENDER, since, &e));
  EXPECT_EQ(e.a, 2048u); // far more was owed
  // Open again: the after-vblank pump renders.
  psx_cycle_count += 10 * kCyclesPerFrame;
  since = audio_trace_events_total();
  sdl_audio_pump_midframe();
  ASSERT_TRUE(newest_event(AUDIO_EV_RENDER, since, &e));
  EXPECT_EQ(e.a, 10u);
}

TEST_F(AudioOutput, SinkDiscardsRenderedFramesThenFadesBackIn) {
  g_turbo_audio_sink_enabled = 1;
  sdl_audio_update(1, 0);
  const u64 sunk = g_turbo_audio_sink_frames;
  const int locks = g_fake.locks;
  u64 since = audio_trace_events_total();
  psx_cycle_count += 500 * kCyclesPerFrame;
  sdl_audio_update(1, 1);
  audio_event e;
  ASSERT_TRUE(newest_event(AUDIO_EV_MUTE, since, &e));
  EXPECT_EQ(e.a, 0u);
  EXPECT_EQ(e.b, 2u);
  EXPECT_EQ(g_turbo_audio_sink_active, 1);
  psx_cycle_count += 300 * kCyclesPerFrame;
  sdl_audio_pump_midframe(); // the gate sends this one to the sink too
  EXPECT_EQ(g_turbo_audio_sink_frames, sunk + 800);
  EXPECT_EQ(g_fake.locks, locks);
  ASSERT_TRUE(newest_event(AUDIO_EV_SINK_DROP, since, &e));
  EXPECT_EQ(e.a, 300u);

  since = audio_trace_events_total();
  sdl_audio_update(1, 0);
  ASSERT_TRUE(newest_event(AUDIO_EV_UNMUTE, since, &e));
  EXPECT_EQ(e.a, 1764u);
  EXPECT_EQ(e.b, 2u);
  EXPECT_EQ(g_turbo_audio_sink_active, 0);

  // Without the game's permission the sink is never used.
  g_turbo_audio_sink_enabled = 0;
  psx_cycle_count += 100 * kCyclesPerFrame;
  sdl_audio_update(1, 1);
  EXPECT_EQ(g_turbo_audio_sink_active, 0);
  EXPECT_EQ(g_turbo_audio_sink_frames, sunk + 800);
}

TEST(AudioGain, VolumeScalesWithTruncationTowardZero) {
  struct Case {
    int volume;
    s16 in, out;
  } cases[] = {{100, -3, -3}, {50, -3, -1}, {50, 3, 1}, {50, -32768, -16384},
               {99, 32767, 32439}, {0, 12345, 0}, {-5, 100, 0}, {150, 7, 7}};
  for (const Case &c : cases) {
    s16 frame[2] = {c.in, c.in};
    audio_gain_volume(frame, 1, c.volume);
    EXPECT_EQ(frame[0], c.out) << c.volume << " " << c.in;
    EXPECT_EQ(frame[1], c.out);
  }
}

TEST(AudioGain, FadeInOf1764FramesOverA735FramePump) {
  std::vector<s16> buf(2 * 800, 10000);
  int left = 1764;
  audio_gain_fade_in(buf.data(), 735, &left);
  EXPECT_EQ(left, 1029);
  EXPECT_EQ(buf[0], 0);
  EXPECT_EQ(buf[1], 0);
  EXPECT_EQ(buf[2 * 734], (s16)(10000 * (734.0 / 1764.0))); // just below 735/1764
  for (int k = 1; k < 735; ++k) ASSERT_GE(buf[2 * k], buf[2 * (k - 1)]);
  EXPECT_EQ(buf[2 * 735], 10000); // beyond the pump untouched

  // The rest of the fade continues from where it stopped and ends at unity.
  std::vector<s16> more(2 * 2048, -10000);
  audio_gain_fade_in(more.data(), 2048, &left);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(more[0], (s16)(-10000 * (735.0 / 1764.0)));
  EXPECT_EQ(more[2 * 1028], (s16)(-10000 * (1763.0 / 1764.0)));
  EXPECT_EQ(more[2 * 1029], -10000);
}

TEST(AudioGain, FadeOutRampsToSilence) {
  std::vector<s16> buf(2 * 1764, 20000);
  audio_gain_ramp(buf.data(), 1764, 0.5, 0.0);
  EXPECT_EQ(buf[0], 10000);
  EXPECT_EQ(buf[2 * 882], 5000);
  EXPECT_EQ(buf[2 * 1763], (s16)(20000 * (0.5 - 1763 * 0.5 / 1764)));
}

// The legacy switch is read once per process, so each case runs in a fresh one.
TEST(AudioLegacy, SwitchValues) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char *value;
    int legacy;
  } cases[] = {{"", 0}, {"0", 0}, {"yes", 1}}; // unset: every other test here
  for (const Case &c : cases) {
    psx_test::ScopedEnv env("VANTRELIX_AUDIO_LEGACY", c.value);
    EXPECT_EXIT(std::exit(audio_legacy_mode() == c.legacy ? 0 : 1), ::testing::ExitedWithCode(0),
                "")
        << '"' << c.value << '"';
  }
}

// Legacy mode queues the SPU's frames unresampled, at their own rate.
int legacy_child() {
  g_audio_freq = 48000;
  g_fake = FakeDevice{};
  g_fake.obtained_freq = 44100;
  spu_init();
  audio_device_install(&kFakeOps);
  sdl_audio_open();
  if (g_fake.want.freq != 44100 || g_fake.want.callback || g_fake.want.pull) return 1;
  psx_cycle_count += 1000;
  g_audio_cycle_resync = 1;
  sdl_audio_pump(0);
  if (g_fake.clears != 1) return 2; // a state load drops what was queued
  psx_cycle_count += 735 * 768;
  sdl_audio_pump(0);
  if (g_fake.queued.size() != 735u * 4) return 3;
  // Over 200 ms queued: the next frames are rendered and dropped.
  g_fake.queued.resize(35281);
  const u64 since = audio_trace_events_total();
  psx_cycle_count += 735 * 768;
  sdl_audio_pump(0);
  audio_event e;
  if (g_fake.queued.size() != 35281u || !newest_event(AUDIO_EV_SKIP, since, &e) || e.a != 35281u)
    return 4;
  // Empty after feeding: an underrun.
  g_fake.queued.clear();
  psx_cycle_count += 735 * 768;
  sdl_audio_pump(0);
  if (g_legacy_underruns != 1 || g_fake.queued.size() != 735u * 4) return 5;
  double fill = 0;
  u64 under = 0;
  int legacy = 0;
  if (psx_audio_out_stats(&fill, nullptr, &under, nullptr, nullptr, &legacy, nullptr) != 1 ||
      !legacy || under != 1 || fill != 735.0 * 4 / 176400.0 * 1000.0)
    return 6;
  return 0;
}

// Left samples of the queued frames from frame `from` on.
std::vector<s16> queued_left(size_t from) {
  std::vector<s16> left;
  for (size_t at = from * 4; at + 4 <= g_fake.queued.size(); at += 4) {
    s16 v;
    std::memcpy(&v, &g_fake.queued[at], 2);
    left.push_back(v);
  }
  return left;
}

// The fades and the volume, as they reach the device: the SPU plays a
// constant level from its CD input, queued unresampled in legacy mode.
int gains_child() {
  g_fake = FakeDevice{};
  spu_init();
  audio_device_install(&kFakeOps);
  sdl_audio_open();
  spu_write(0x1F801DAAu, 0x8001); // SPU on, CD input on
  spu_write(0x1F801DB0u, 0x7FFF);
  spu_write(0x1F801DB2u, 0x7FFF);
  spu_write(0x1F801D80u, 0x3FFF);
  spu_write(0x1F801D82u, 0x3FFF);
  std::vector<s16> cd(2 * 20000, 16000);
  spu_cd_audio_push(cd.data(), 20000);
  psx_cycle_count += 1000;
  g_audio_cycle_resync = 1;
  sdl_audio_pump(0);
  psx_cycle_count += 100 * 768;
  sdl_audio_pump(0);
  const std::vector<s16> steady = queued_left(0);
  if (steady.size() != 100u) return 1;
  const s16 level = steady[99];
  if (level < 8000) return 2;

  // Mute: 1,764 frames fading from the level down to silence.
  size_t mark = g_fake.queued.size() / 4;
  sdl_audio_update(0, 0);
  std::vector<s16> out = queued_left(mark);
  if (out.size() != 1764u || out[0] != level || out[1763] != (s16)(level * (1.0 / 1764)))
    return 3;
  // Back after the hangover: the first pump (2,048 frames owed) fades in.
  mark = g_fake.queued.size() / 4;
  for (int vb = 0; vb < 9; ++vb) {
    psx_cycle_count += 735 * 768;
    sdl_audio_update(1, 0);
  }
  out = queued_left(mark);
  if (out.size() != 2048u || out[0] != 0 || out[1763] != (s16)(level * (1763.0 / 1764)) ||
      out[1764] != level)
    return 4;
  // Volume 50 halves what goes out.
  host_volume_adjust(-50);
  mark = g_fake.queued.size() / 4;
  psx_cycle_count += 10 * 768;
  sdl_audio_pump(0);
  out = queued_left(mark);
  if (host_volume_get() != 50 || out.size() != 10u || out[9] != level * 50 / 100) return 5;
  return 0;
}

TEST(AudioLegacy, QueuesAtTheGuestRateWithOverflowAndUnderrunChecks) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  psx_test::ScopedEnv env("VANTRELIX_AUDIO_LEGACY", "1");
  EXPECT_EXIT(std::exit(legacy_child()), ::testing::ExitedWithCode(0), "");
}

TEST(AudioLegacy, FadesAndVolumeReachTheDevice) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  psx_test::ScopedEnv env("VANTRELIX_AUDIO_LEGACY", "1");
  EXPECT_EXIT(std::exit(gains_child()), ::testing::ExitedWithCode(0), "");
}

} // namespace
