// A sounding voice's envelope over calls of many frames against the
// one-frame rule applied frame by frame: every phase, linear and
// exponential, rising and falling, slow, fast and frozen rates, register
// rewrites between calls and key-offs at any point.
#include "tests/devices/spu/spu_fixture.h"

namespace spu_test {
namespace {

using SpuEnvelopeRun = SpuTest;

constexpr int kVoice = 5;
constexpr u32 kLoop = 0x3000;

struct Reference {
  spu_voice v;
  bool sounding;
};

Reference reference_of(const spu_voice &v) { return {v, v.active != 0}; }

// `n` frames of the one-frame rule, stopping where a voice falls silent.
void step(Reference *r, u32 n) {
  const u16 lo = (u16)spu_read(voice_reg(kVoice, 8)), hi = (u16)spu_read(voice_reg(kVoice, 10));
  for (u32 i = 0; i < n && r->sounding; ++i) {
    spu_adsr_step(&r->v, lo, hi);
    if (r->v.env_phase == SPU_ENV_RELEASE && r->v.env == 0)
      r->sounding = false;
  }
}

void expect_same(const Reference &r, const char *when, u32 call) {
  const spu_voice &v = g_spu.voices[kVoice];
  ASSERT_EQ(v.active != 0, r.sounding) << when << " call " << call;
  ASSERT_EQ(v.env, r.v.env) << when << " call " << call;
  ASSERT_EQ(v.env_counter, r.v.env_counter) << when << " call " << call;
  ASSERT_EQ(v.env_phase, r.v.env_phase) << when << " call " << call;
}

TEST_F(SpuEnvelopeRun, LongCallsStepTheEnvelopeAsTheOneFrameRule) {
  struct Case {
    u16 lo, hi;       // at key-on
    u16 lo2, hi2;     // rewritten before the key-off
    const char *what;
  };
  const Case cases[] = {
      {0x00FF, 0x1FC0, 0x00FF, 0x1FC0, "fastest attack, held sustain"},
      {0x8F7F, 0x1FC0, 0x8F7F, 0x1FC0, "exponential attack, slow decay"},
      {0x7F00, 0x0000, 0x7F00, 0x0000, "frozen attack, key-off at level 0"},
      {0x3A48, 0x4A5F, 0x3A48, 0x4A4F, "decay into a falling linear sustain"},
      {0x2A37, 0xC78E, 0x2A37, 0xC7AE, "falling exponential sustain"},
      {0x9C18, 0x8D43, 0x9C18, 0x8D63, "rising exponential sustain, slower above 0x6000"},
      {0x0404, 0x0B2A, 0x0404, 0x8B2A, "rising linear sustain to the top"},
      {0x1F3F, 0x5FFF, 0x1F3F, 0x5FC4, "slowest release, then the fastest"},
      {0xC0F0, 0x3E25, 0x40F0, 0x3E05, "exponential release rewritten linear"},
  };
  const u32 before_off[] = {1, 7, 300, 2048, 999, 28, 5000, 3};
  const u32 after_off[] = {1, 100, 29, 3000, 2048, 17000};
  for (const Case &c : cases) {
    spu_init();
    put_block(kLoop, 0x00, 0x07, {1, 3, 5, 7, 9, 11, 13, 15, 2, 4, 6, 8, 10, 12, 14});
    write(kCtrl, 0x8000);
    key_on(kVoice, kLoop, 0x1234, c.lo, c.hi);
    Reference r = reference_of(g_spu.voices[kVoice]);
    u32 call = 0;
    for (u32 n : before_off) {
      render(n);
      step(&r, n);
      expect_same(r, c.what, call++);
    }
    write(voice_reg(kVoice, 8), c.lo2);
    write(voice_reg(kVoice, 10), c.hi2);
    write(kKoffLo, 1u << kVoice);
    r = reference_of(g_spu.voices[kVoice]);
    for (u32 n : after_off) {
      render(n);
      step(&r, n);
      expect_same(r, c.what, call++);
    }
  }
}

} // namespace
} // namespace spu_test
