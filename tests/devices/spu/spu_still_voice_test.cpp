// Voices that stand still: pitch 0 with an envelope whose step leaves it
// where it is. Long calls must give every frame the output the rules give,
// keep the voice's state, feed the capture area, and let the voice move on
// (and fetch, with the IRQ address test) once its pitch is set again.
#include "tests/devices/spu/spu_fixture.h"

#include <algorithm>

namespace spu_test {
namespace {

constexpr u32 kBlock = 0x1000;
constexpr int kVoice = 1; // the voice whose output is captured
constexpr u32 kVoiceCapture = 0x800;

// Block 0 at shift 0 and filter 0: sample k is its nibble times 4,096.
const std::vector<int> kNibbles = {5, 7, 3, 14, 1, 6, 9, 2, 4, 7, 12, 3, 5, 0, 8, 7, 6, 11, 2, 1, 7, 15, 4, 3, 6, 9, 5, 7};

s32 decoded(int k) {
  if (k < 0)
    return 0; // a fresh key-on has no previous block
  const int n = kNibbles[(size_t)k];
  return (n >= 8 ? n - 16 : n) * 4096;
}

// The voice's output at sample k and fraction i with envelope `env`.
s32 voice_out(int k, u32 i, s32 env) {
  const s16 *g = spu_gauss_table;
  const s64 interp = ((s64)g[255 - i] * decoded(k - 3) + (s64)g[511 - i] * decoded(k - 2) + (s64)g[256 + i] * decoded(k - 1) +
                      (s64)g[i] * decoded(k)) >>
                     15;
  return std::clamp((s32)((interp * env) >> 15), -32768, 32767);
}

// The output sample of that voice alone at volume 0x3FFF and main 0x3FFF.
s16 frame_out(s32 voice) {
  const s32 dry = (0x7FFE * voice) >> 15;
  return (s16)((std::clamp(dry, -32768, 32767) * 0x7FFE) >> 15);
}

struct StillCase {
  const char *name;
  u16 adsr_lo, adsr_hi;
  bool key_off; // after the first ten frames
  std::vector<s32> env_before; // the envelope before each of the first frames
  s32 held_env;
  u8 held_phase;
};

// Attack rate 0 reaches 0x7FFF in three frames; decay shift 0 then takes
// 16,384 once and the level (under 16 x 0x800) turns to sustain.
const StillCase kCases[] = {
    {"SustainRisingAtTheTop", 0x000F, 0x0000, false, {0, 14336, 28672, 32767, 16383, 30719}, 32767, SPU_ENV_SUSTAIN},
    {"SustainFrozen", 0x000F, 0x1FC0, false, {0, 14336, 28672, 32767}, 16383, SPU_ENV_SUSTAIN},
    {"SustainFallenToZero", 0x000F, 0x4000, false, {0, 14336, 28672, 32767, 16383}, 0, SPU_ENV_SUSTAIN},
    {"ReleaseFrozen", 0x000F, 0x1FDF, true, {0, 14336, 28672, 32767}, 16383, SPU_ENV_RELEASE},
};

class SpuStillVoice : public SpuTest {
protected:
  // Key-on at pitch 0x1800 for one frame (sample 1, fraction 0x80), then
  // pitch 0; calls of 9, 2,047 and 2,050 frames.
  static std::vector<s16> hold_round(const StillCase &c) {
    key_on(kVoice, kBlock, 0x1800, c.adsr_lo, c.adsr_hi);
    std::vector<s16> out = render(1);
    write(voice_reg(kVoice, 4), 0);
    for (u32 n : {9u, 2047u, 2050u}) {
      if (c.key_off && out.size() == 2 * 10)
        write(kKoffLo, 1u << kVoice);
      const std::vector<s16> more = render(n);
      out.insert(out.end(), more.begin(), more.end());
    }
    return out;
  }
};

TEST_F(SpuStillVoice, HeldOutputStateAndResume) {
  for (const StillCase &c : kCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    put_block(kBlock, 0x00, 0x00, kNibbles);
    put_block(kBlock + 16, 0x00, 0x00, {});
    write(kCtrl, 0x8000);
    write(kRevBase, 0xF000); // the reverb's reads stay far from the IRQ address
    write(kIrqAddr, (kBlock + 16) / 8);
    write(kCtrl, 0x8040);
    write(kMainL, 0x3FFF);
    write(kMainR, 0x3FFF);
    const auto env_at = [&](size_t n) { return n < c.env_before.size() ? c.env_before[n] : c.held_env; };
    // Keyed on twice: the second key-on meets the voice standing still.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      const std::vector<s16> out = hold_round(c);
      ASSERT_EQ(out[0], 0);
      for (size_t n = 1; n < out.size() / 2; ++n) {
        const s16 expect = frame_out(voice_out(1, 0x80, env_at(n)));
        ASSERT_EQ(out[2 * n], expect) << "frame " << n;
        ASSERT_EQ(out[2 * n + 1], expect) << "frame " << n;
      }
      const spu_voice &v = g_spu.voices[kVoice];
      EXPECT_TRUE(v.active);
      EXPECT_EQ(v.sample_idx, 1);
      EXPECT_EQ(v.pitch_counter, 0x800u);
      EXPECT_EQ(v.env, c.held_env);
      EXPECT_EQ(v.env_phase, c.held_phase);
      const s16 held = (s16)voice_out(1, 0x80, c.held_env);
      const s16 *capture = reinterpret_cast<const s16 *>(spu_get_ram_ptr() + kVoiceCapture);
      for (int i = 0; i < 512; ++i)
        ASSERT_EQ(capture[i], held) << "capture word " << i;
    }
    EXPECT_EQ(istat_irq9(), 0u);
    // Pitch 0x1000 again: samples 1 .. 27 at fraction 0x80, then the fetch
    // of the next block meets the IRQ address.
    write(voice_reg(kVoice, 4), 0x1000);
    const std::vector<s16> out = render(27);
    for (int j = 0; j < 27; ++j)
      ASSERT_EQ(out[2 * (size_t)j], frame_out(voice_out(1 + j, 0x80, c.held_env))) << "resumed frame " << j;
    EXPECT_EQ(istat_irq9(), 0u);
    render(1);
    EXPECT_EQ(istat_irq9(), 1u);
  }
}

} // namespace
} // namespace spu_test
