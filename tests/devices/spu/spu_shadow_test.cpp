// The float shadow mix: the switch, the verifier's windows, calibration,
// acceptance and degradation, and the mix replacing the integer output.
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include "devices/spu/cd_audio.h"
#include "devices/spu/spu.h"
#include "devices/spu/spu_shadow.h"
#include "devices/spu/spu_shadow_verifier.h"
#include "tests/devices/spu/spu_fixture.h"

namespace spu_test {
namespace {

constexpr u32 kWindow = 65536;
constexpr double kPi = 3.14159265358979323846;

// A slowly modulated loudness: 4 cycles per window, and an unrelated one.
float loud_a(u64 t) { return (float)(0.2 + 0.1 * sin(2 * kPi * (double)t / 16384.0)); }
float wave_b(u64 t) { return (float)sin(2 * kPi * (double)t / 5958.0 + 1.0); }

class ShadowVerifier : public ::testing::Test {
protected:
  void SetUp() override { shadow_verifier_init(&v); }

  // One window of frames; canon and shadow are given per frame. Returns the
  // verdict of the window's last frame; no earlier frame may give one.
  int window(const std::function<float(u64)> &canon, const std::function<float(u64)> &shadow) {
    int verdict = 0;
    for (u32 i = 0; i < kWindow; ++i, ++t) {
      const float c = canon(t), s = shadow(t);
      verdict = shadow_verifier_judge(&v, c, -c, s, -s);
      if (i + 1 < kWindow && verdict != SHADOW_NO_VERDICT) {
        ADD_FAILURE() << "verdict inside a window at frame " << i;
        return -1;
      }
    }
    return verdict;
  }

  // The shadow mix as spu_shadow_process scales it: raw loudness times gain.
  int scaled(float k) {
    return window(loud_a, [this, k](u64 t) { return v.gain * k * loud_a(t); });
  }

  shadow_verifier v;
  u64 t = 0;
};

TEST_F(ShadowVerifier, CorrelatedLouderMixCalibratesForThreeWindowsThenIsAccepted) {
  for (int w = 0; w < 3; ++w) {
    EXPECT_EQ(scaled(1.3f), SHADOW_NO_VERDICT) << "window " << w;
    EXPECT_NEAR(v.last_ratio, 1.3f, 0.01f);
    EXPECT_FALSE(v.accepted);
  }
  EXPECT_TRUE(v.calibrated);
  EXPECT_NEAR(v.gain, 1.0f / 1.3f, 0.002f);
  EXPECT_EQ(scaled(1.3f), SHADOW_GOOD_WINDOW);
  EXPECT_TRUE(v.accepted);
  EXPECT_NEAR(v.last_ratio, 1.0f, 0.02f);
}

TEST_F(ShadowVerifier, ModeratelyCorrelatedMixIsAcceptedWithoutCalibration) {
  const auto shadow = [](u64 t) {
    return 1.3f * (0.2f + 0.1f * (0.6f * (loud_a(t) - 0.2f) / 0.1f + 0.8f * wave_b(t)));
  };
  EXPECT_EQ(window(loud_a, shadow), SHADOW_GOOD_WINDOW);
  EXPECT_GE(v.last_corr, 0.5f);
  EXPECT_LT(v.last_corr, 0.7f);
  EXPECT_TRUE(v.accepted);
  EXPECT_FALSE(v.calibrated);
  EXPECT_EQ(v.gain, 1.0f);
}

TEST_F(ShadowVerifier, SilenceIsNeverJudged) {
  const auto zero = [](u64) { return 0.0f; };
  for (int w = 0; w < 4; ++w)
    EXPECT_EQ(window(zero, zero), SHADOW_NO_VERDICT);
  EXPECT_FALSE(v.accepted);
  EXPECT_EQ(v.hist_count, 0u);
  EXPECT_EQ(v.last_corr, 0.0f);
}

TEST_F(ShadowVerifier, StrikesDegradeAndTheNextAcceptanceNeedsALongerRun) {
  const auto same = [](u64 t) { return loud_a(t); };
  const auto quiet = [](u64 t) { return 0.1f * loud_a(t); };
  const auto unrelated = [](u64 t) { return 0.2f + 0.1f * wave_b(t); };
  struct Step {
    std::function<float(u64)> shadow;
    int verdict;
    bool accepted;
    u32 strikes;
  } steps[] = {
      {same, SHADOW_GOOD_WINDOW, true, 0},
      {quiet, SHADOW_BAD_WINDOW, true, 1},
      {same, SHADOW_GOOD_WINDOW, true, 0},
      {unrelated, SHADOW_BAD_WINDOW, true, 1},
      {quiet, SHADOW_BAD_WINDOW, true, 2},
      {quiet, SHADOW_BAD_WINDOW, false, 0}, // third outstanding strike
      {same, SHADOW_GOOD_WINDOW, false, 0},
      {quiet, SHADOW_BAD_WINDOW, false, 0}, // the good run starts over
      {same, SHADOW_GOOD_WINDOW, false, 0},
      {same, SHADOW_GOOD_WINDOW, true, 0},
  };
  for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(window(loud_a, steps[i].shadow), steps[i].verdict);
    EXPECT_EQ(v.accepted != 0, steps[i].accepted);
    EXPECT_EQ(v.strikes, steps[i].strikes);
    if (i == 3) {
      EXPECT_TRUE(v.decorrelated);
    }
    if (i == 5) {
      EXPECT_EQ(v.degradations, 1u);
      EXPECT_EQ(v.required, 2u);
      EXPECT_STREQ(v.reason,
                   "shadow/canon correlation 1.00, level ratio 0.10 (driver variant or unsupported feature)");
    }
  }
  EXPECT_FALSE(v.calibrated) << "quiet and unrelated windows are outside calibration";

  // Each further degradation doubles the run needed, up to 16.
  for (u32 want : {4u, 8u, 16u, 16u}) {
    for (int k = 0; k < 3; ++k)
      window(loud_a, quiet);
    ASSERT_FALSE(v.accepted);
    EXPECT_EQ(v.required, want);
    for (u32 k = 0; k < want; ++k)
      window(loud_a, same);
    ASSERT_TRUE(v.accepted);
  }
}

struct EnvCase {
  const char *value; // null: unset
  s32 setting;
  s32 enabled;
};

TEST(SpuShadowSwitch, EnvironmentOverridesTheSetting) {
  const EnvCase cases[] = {
      {"yes", 0, 1}, {"1", 0, 1}, {"true", 0, 1}, {"on", 0, 1}, {"On", 0, 1},
      {"0", 1, 0},   {"n", 1, 0}, {"off", 1, 0}, {"OFF", 1, 0}, {"false", 1, 0},
      {nullptr, 1, 1}, {nullptr, 0, 0},
  };
  for (const EnvCase &c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    if (c.value)
      setenv("PSX_AUDIO_SHADOW", c.value, 1);
    else
      unsetenv("PSX_AUDIO_SHADOW");
    spu_shadow_set_enabled(c.setting);
    EXPECT_EQ(spu_shadow_enabled(), c.enabled);
  }
  // Read once per setting: a later change of the variable is not seen.
  setenv("PSX_AUDIO_SHADOW", "1", 1);
  EXPECT_EQ(spu_shadow_enabled(), 0);
  unsetenv("PSX_AUDIO_SHADOW");
  spu_shadow_set_enabled(0);
}

// The whole path: the mixer's tap, the shadow mix and the verifier.
class SpuShadowMix : public SpuTest {
protected:
  void SetUp() override {
    unsetenv("PSX_AUDIO_SHADOW");
    spu_shadow_set_enabled(1);
    SpuTest::SetUp();
    std::vector<int> sine(28);
    for (int i = 0; i < 28; ++i)
      sine[i] = (int)lround(7.0 * sin(2 * kPi * i / 28.0));
    put_block(0x1000, 0x00, 0x07, sine); // loops on itself
    key_on(0, 0x1000, 0x1000, 0x000F, 0x1FC0, 0x2000);
    write(kMainL, 0x3FFF);
    write(kMainR, 0x3FFF);
    write(kCdVolL, 0x7FFF);
    write(kCdVolR, 0x7FFF);
    write(kCtrl, 0x8000);
  }
  void TearDown() override { spu_shadow_set_enabled(0); }

  // One host pull; the voice's volume alternates every four pulls so that
  // the loudness has a shape to correlate.
  std::vector<s16> pull() {
    const u16 vol = (calls / 4) % 2 ? 0x0C00 : 0x2000;
    write(voice_reg(0, 0), vol);
    write(voice_reg(0, 2), vol);
    ++calls;
    return render(2048);
  }

  static spu_shadow_info info() {
    spu_shadow_info i;
    spu_shadow_get_info(&i);
    return i;
  }

  static double mean_left(const std::vector<s16> &f) {
    double s = 0;
    for (size_t i = 0; i < f.size(); i += 2)
      s += f[i];
    return s / (double)(f.size() / 2);
  }

  u32 calls = 0;
};

TEST_F(SpuShadowMix, AcceptedDegradedAndAcceptedAgain) {
  // Window 1 (pulls 0-31): accepted at its end.
  while (calls < 31)
    pull();
  ASSERT_EQ(info().active, 0u);
  pull();
  spu_shadow_info i = info();
  ASSERT_EQ(i.active, 1u) << "corr " << i.corr << " ratio " << i.ratio;
  EXPECT_EQ(i.enabled, 1u);
  EXPECT_EQ(i.gain, 1.0f);

  // The accepted output is the shadow mix: the same pull rendered again with
  // the shadow mix off, from the same saved state, differs from it.
  std::vector<u8> sec0(SPU_SNAPSHOT_BYTES), sec1(SPU_SNAPSHOT_BYTES);
  std::vector<u8> ram0(spu_get_ram_ptr(), spu_get_ram_ptr() + spu_get_ram_bytes());
  spu_snapshot_write(sec0.data());
  const u32 at = calls;
  const std::vector<s16> shadow = pull();
  std::vector<u8> ram1(spu_get_ram_ptr(), spu_get_ram_ptr() + spu_get_ram_bytes());
  spu_snapshot_write(sec1.data());
  ASSERT_EQ(spu_snapshot_read(sec0.data(), (s32)sec0.size()), 1);
  memcpy(spu_get_ram_ptr(), ram0.data(), ram0.size());
  spu_shadow_set_enabled(0);
  calls = at;
  const std::vector<s16> canon = pull();
  ASSERT_EQ(spu_snapshot_read(sec1.data(), (s32)sec1.size()), 1);
  memcpy(spu_get_ram_ptr(), ram1.data(), ram1.size());
  spu_shadow_set_enabled(1);
  EXPECT_NE(shadow, canon);
  double e_shadow = 0, e_canon = 0, diff = 0;
  for (size_t k = 0; k < shadow.size(); ++k) {
    e_shadow += fabs((double)shadow[k]);
    e_canon += fabs((double)canon[k]);
    diff += fabs((double)shadow[k] - canon[k]);
  }
  EXPECT_GT(e_canon, 0.0);
  EXPECT_NEAR(e_shadow / e_canon, 1.0, 0.15);
  EXPECT_GT(diff, 0.0);

  // Window 2 good; windows 3-5 with loud CD input that only the integer mix
  // hears: three strikes, degraded in the last pull of window 5.
  while (calls < 64)
    pull();
  std::vector<s16> cd(2 * 200000, 0x6000);
  spu_cd_audio_push(cd.data(), 200000);
  write(kCtrl, 0x8001);
  testing::internal::CaptureStderr();
  while (calls < 159) {
    const std::vector<s16> out = pull();
    ASSERT_EQ(info().active, 1u) << "pull " << calls - 1;
    EXPECT_LT(fabs(mean_left(out)), 3000.0) << "the shadow mix has no CD input";
  }
  const std::vector<s16> out = pull();
  const std::string err = testing::internal::GetCapturedStderr();
  i = info();
  EXPECT_EQ(i.active, 0u);
  EXPECT_EQ(i.degradations, 1u);
  EXPECT_GT(mean_left(out), 20000.0) << "the integer mix is heard in the pull that degraded";
  const std::string reason = i.reason;
  EXPECT_EQ(reason.rfind("shadow/canon correlation ", 0), 0u) << reason;
  EXPECT_EQ(err, "[spu_shadow] DEGRADED: reverting to canon SPU mix — " + reason + "\n");

  // CD off: two good windows are needed now.
  write(kCtrl, 0x8000);
  while (calls < 192)
    pull();
  EXPECT_EQ(info().active, 0u);
  while (calls < 224)
    pull();
  i = info();
  EXPECT_EQ(i.active, 1u) << "corr " << i.corr << " ratio " << i.ratio;
}

TEST_F(SpuShadowMix, SilenceNeverAccepts) {
  write(kKoffLo, 1);
  write(voice_reg(0, 0), 0);
  write(voice_reg(0, 2), 0);
  for (int c = 0; c < 70; ++c) {
    render(2048);
    ASSERT_EQ(info().active, 0u);
  }
  EXPECT_EQ(info().enabled, 1u);
  EXPECT_EQ(info().degradations, 0u);
}

} // namespace
} // namespace spu_test
