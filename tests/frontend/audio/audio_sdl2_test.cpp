// The SDL2 audio back end under SDL's dummy driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cstring>

#include "frontend/audio/audio.h"
#include "frontend/audio/sdl2/sdl2.h"
#include "frontend/audio/host_audio.h"
#include "tests/support/test_env.h"

namespace {

// Runs the back end against a real SDL device that makes no sound. The fixture starts SDL audio,
// each test opens a device in pull or queue mode, and teardown closes it again, so closing twice
// must be harmless. The counters are atomic because SDL calls the feed on its own thread while the
// test reads them.
std::atomic<int> g_feeds{0};
std::atomic<int> g_bad_fill{0};

void counting_feed(void *userdata, u8 *buffer, int bytes) {
  // Bad arguments are only counted here and checked later on the test's thread. A 1,024-frame
  // stereo request is 4,096 bytes, well inside the bound.
  if (userdata != &g_feeds || bytes <= 0 || bytes > 16384) g_bad_fill++;
  memset(buffer, 0x11, (size_t)bytes);
  g_feeds++;
}

class AudioSdl2 : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(psx_sdl_audio_init(), 1) << SDL_GetError(); }
  void TearDown() override {
    psx_sdl_audio_close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // As a member this is set before SetUp runs, so SDL already sees the dummy driver when it
  // initialises.
  psx_test::ScopedEnv driver_{"SDL_AUDIODRIVER", "dummy"};

  static PsxAudioSpec want(PsxAudioFeed feed) {
    PsxAudioSpec w;
    memset(&w, 0, sizeof w);
    w.freq = 44100;
    w.format = PSX_AUDIO_S16LSB;
    w.channels = 2;
    w.samples = 1024;
    w.pull = feed != nullptr;
    w.callback = feed;
    w.userdata = &g_feeds;
    return w;
  }
};

TEST_F(AudioSdl2, OpensResumesFeedsLocksAndCloses) {
  EXPECT_EQ(psx_sdl_audio_open(nullptr, nullptr), 0u);
  const PsxAudioSpec w = want(counting_feed);
  PsxAudioSpec have;
  // Filled with junk so that the checks below prove open wrote each field, including the null
  // callback.
  memset(&have, 0xAB, sizeof have);
  const u32 dev = psx_sdl_audio_open(&w, &have);
  ASSERT_NE(dev, 0u) << SDL_GetError();
  EXPECT_EQ(have.freq, 44100);
  EXPECT_EQ(have.format, PSX_AUDIO_S16LSB);
  EXPECT_EQ(have.channels, 2);
  EXPECT_EQ(have.samples, 1024);
  EXPECT_EQ(have.callback, nullptr);
  EXPECT_EQ(psx_sdl_audio_open(&w, nullptr), 0u); // one device per process

  g_feeds = 0;
  EXPECT_EQ(psx_sdl_audio_resume(dev), 0);
  for (int i = 0; i < 200 && g_feeds == 0; ++i) SDL_Delay(5);
  EXPECT_GT(g_feeds.load(), 0);
  EXPECT_EQ(g_bad_fill.load(), 0);

  // Holding the lock keeps the callback out.
  psx_sdl_audio_lock(dev);
  // Read after locking, when no callback can be running. The 60 ms wait covers two 23 ms buffer
  // periods, so a lock that failed would show.
  const int held = g_feeds;
  SDL_Delay(60);
  EXPECT_EQ(g_feeds.load(), held);
  psx_sdl_audio_unlock(dev);

  psx_sdl_audio_close();
  const int after = g_feeds;
  SDL_Delay(60);
  EXPECT_EQ(g_feeds.load(), after);
  EXPECT_EQ(psx_sdl_audio_resume(dev), -1);
  EXPECT_EQ(psx_sdl_audio_queue(dev, &have, 4), -1);
  EXPECT_EQ(psx_sdl_audio_queued_size(dev), 0u);
  psx_sdl_audio_lock(dev); // without a device these do nothing
  psx_sdl_audio_unlock(dev);
  psx_sdl_audio_clear(dev);
}

TEST_F(AudioSdl2, QueueModeQueuesAndClears) {
  const PsxAudioSpec w = want(nullptr);
  const u32 dev = psx_sdl_audio_open(&w, nullptr);
  ASSERT_NE(dev, 0u) << SDL_GetError();
  s16 frames[2 * 735] = {};
  EXPECT_EQ(psx_sdl_audio_queue(dev, frames, sizeof frames), 0);
  EXPECT_EQ(psx_sdl_audio_queued_size(dev), sizeof frames); // still paused
  psx_sdl_audio_clear(dev);
  EXPECT_EQ(psx_sdl_audio_queued_size(dev), 0u);
  EXPECT_EQ(psx_sdl_audio_resume(dev), 0);
}

TEST_F(AudioSdl2, SoundOutputOpensThroughTheSdl2BackEnd) {
  // No device table is installed here, so this exercises the one in place by default.
  sdl_audio_open();
  EXPECT_NE(sdl_audio_device, 0u);
  int rate = 0, legacy = -1;
  EXPECT_EQ(psx_audio_out_stats(nullptr, nullptr, nullptr, nullptr, nullptr, &legacy, &rate), 1);
  EXPECT_EQ(rate, 44100);
  EXPECT_EQ(legacy, 0);
  SDL_Delay(30); // the device pulls silence from the unprimed resampler
  sdl_audio_shutdown();
  EXPECT_EQ(sdl_audio_device, 0u);
}

} // namespace
