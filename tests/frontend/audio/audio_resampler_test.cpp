// The resampling ring: its fill accounting, priming, the fill controller and
// what it does to a signal.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "frontend/audio/audio.h"
#include "frontend/audio/resampler.h"

namespace {

// Drives the resampler directly with made-up input, so the length of each pull stands in for
// elapsed time. Tests push 44.1 kHz frames into a ring, pull output and compare samples, counters
// or controller fields with figures worked out by hand. Fill is write_pos minus read_pos in input
// frames; its distance from 180 ms becomes a correction to the step. Nothing is consumed before
// priming, so the signal tests first push more than 7,953 frames.
constexpr double kIn = 44100.0;

RabConfig startup_config(double out_rate) {
  RabConfig c;
  rab_config_defaults(&c);
  c.input_rate = kIn;
  c.output_rate = out_rate;
  return c;
}

struct Ring {
  RabState s{};
  explicit Ring(double out_rate = 48000.0) {
    const RabConfig c = startup_config(out_rate);
    EXPECT_EQ(rab_init(&s, &c), RAB_OK);
  }
  ~Ring() { rab_free(&s); }
  void push_const(int frames, s16 left, s16 right) {
    std::vector<s16> buf(2 * (size_t)frames);
    for (int i = 0; i < frames; ++i) {
      buf[2 * i] = left;
      buf[2 * i + 1] = right;
    }
    rab_push(&s, buf.data(), frames);
  }
  std::vector<s16> pull(int frames) {
    // Prefilled with a non-zero pattern, so a zero in the result proves that the pull wrote it.
    std::vector<s16> out(2 * (size_t)frames, 0x7777);
    EXPECT_EQ(rab_pull(&s, out.data(), frames), frames);
    return out;
  }
  // Puts the fill at exactly `ms` without touching the controller.
  void set_fill_ms(double ms) {
    // Only the difference matters: 180 ms puts read_pos 7,938 frames back, at 92,062. No samples
    // are pushed to match, so request 0 frames afterwards.
    s.write_pos = 100000;
    s.read_pos = 100000.0 - ms * kIn / 1000.0;
  }
};

TEST(AudioResampler, FreshRingStartsBehindByTheFilterAndOverrunsOnlyWhenFull) {
  Ring r;
  EXPECT_EQ(r.s.capacity, 12382); // 280 ms at 44,100 Hz plus 34
  EXPECT_EQ(r.s.read_pos, 15.0);
  EXPECT_EQ(rab_fill_ms(&r.s), 0.0); // fill is -15 frames, reported as 0
  EXPECT_DOUBLE_EQ(r.s.step, kIn / 48000.0);

  // With read_pos at 15 this leaves 12,381 unread frames, one short of capacity. Each one-frame
  // push below would reach 12,382, so it drops the oldest frame and counts an overrun.
  r.push_const((int)r.s.capacity + 14, 100, 100);
  RabStats st;
  rab_get_stats(&r.s, &st);
  EXPECT_EQ(st.overruns, 0u);
  EXPECT_EQ(r.s.read_pos, 15.0);
  for (int extra = 1; extra <= 3; ++extra) {
    r.push_const(1, 100, 100);
    rab_get_stats(&r.s, &st);
    EXPECT_EQ(st.overruns, (u64)extra);
    EXPECT_EQ(r.s.read_pos, 15.0 + extra);
  }
  EXPECT_EQ(st.frames_pushed, (u64)r.s.capacity + 17);
}

TEST(AudioResampler, SilentAndUncountedUntilPrimedAt7953Frames) {
  Ring r;
  // Priming takes the 180 ms target, 180 x 44.1 = 7,938 frames, plus the 15 that read_pos starts
  // at: 7,953. This push stops one short.
  r.push_const(7952, 12000, -12000);
  std::vector<s16> out = r.pull(256);
  for (s16 v : out) ASSERT_EQ(v, 0);
  RabStats st;
  rab_get_stats(&r.s, &st);
  EXPECT_EQ(r.s.primed, 0);
  EXPECT_EQ(st.underruns, 0u);
  EXPECT_EQ(r.s.read_pos, 15.0); // nothing consumed before priming
  EXPECT_EQ(st.frames_pulled, 256u);

  r.push_const(1, 12000, -12000);
  r.pull(1);
  EXPECT_EQ(r.s.primed, 1);
  EXPECT_GT(r.s.read_pos, 15.0);
}

TEST(AudioResampler, StarvedAfterPrimingHoldsAndFadesAndCountsUnderruns) {
  Ring r;
  r.push_const(8000, 16000, 16000);
  // At 0.91875 input frames per output frame this uses about 7,900 of the 7,985 readable. The next
  // 400 outputs want about 367 more, so they run dry with room for the whole fade.
  r.pull(8600); // consumes all but a few frames
  RabStats before;
  rab_get_stats(&r.s, &before);
  std::vector<s16> out = r.pull(400); // 3 ms fade is 144 frames at 48 kHz
  RabStats after;
  rab_get_stats(&r.s, &after);
  EXPECT_GT(after.underruns, before.underruns);
  EXPECT_EQ(out[2 * 399], 0);
  EXPECT_EQ(r.s.primed, 1); // priming never clears
}

TEST(AudioResampler, DeadBandAroundTheTargetFill) {
  struct Case {
    double fill_ms;
    bool zero_error;
  } cases[] = {{180.0, true}, {180.5, true}, {179.2, true}, {181.2, false}, {178.8, false},
               {260.0, false}, {10.0, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fill_ms);
    Ring r;
    r.set_fill_ms(c.fill_ms);
    EXPECT_EQ(rab_pull(&r.s, nullptr, 0), 0); // null output: nothing to write
    s16 none[2];
    EXPECT_EQ(rab_pull(&r.s, none, 0), 0);
    const double fill = rab_fill_ms(&r.s);
    // A request of 0 frames still runs the controller, with dt clamped to 0.1 ms.
    const double e = c.zero_error ? 0.0 : (fill - 180.0) / 180.0;
    // One step of a 75 ms low-pass filter. Outside the dead band the whole deviation counts, not
    // just the part past the edge: 181.2 ms gives e = 1.2 / 180 = 0.00667 and a filt_err near
    // 0.0000089.
    EXPECT_DOUBLE_EQ(r.s.filt_err, e * 0.1 / 75.1);
    EXPECT_EQ(r.s.filt_err == 0.0, c.zero_error);
  }
}

// Pulls `chunks` requests of `count` frames and tops the ring up so that it
// stays near `fill_ms`; checks the correction's bounds after every pull.
void run_steady(Ring &r, double fill_ms, int chunks, int count) {
  const double out_rate = r.s.cfg.output_rate;
  double prev = r.s.correction;
  for (int n = 0; n < chunks; ++n) {
    const double want_frames = fill_ms * kIn / 1000.0 + r.s.half_taps;
    const double have = (double)r.s.write_pos - r.s.read_pos;
    // The extra frame makes up for the cast rounding down. A ring already above the wanted fill
    // gets nothing and drains through the pulls until it settles.
    if (have < want_frames) r.push_const((int)(want_frames - have) + 1, 1000, 1000);
    r.pull(count);
    const double dt_s = count / out_rate;
    ASSERT_LE(std::fabs(r.s.correction), 0.005 + 1e-12);
    // The correction may move by 0.0075 per second of output. A 1,024-frame pull at 48 kHz lasts
    // 21.3 ms, which allows 0.00016, so reaching 0.005 from zero takes at least 0.67 s.
    ASSERT_LE(std::fabs(r.s.correction - prev), 0.0075 * dt_s + 1e-12) << "pull " << n;
    prev = r.s.correction;
  }
}

TEST(AudioResampler, CorrectionStaysWithinItsLimitAndSlewRate) {
  for (double fill : {270.0, 100.0}) {
    SCOPED_TRACE(fill);
    Ring r;
    r.push_const(8500, 0, 0);
    run_steady(r, fill, 120, 1024); // 2.6 s of output
    // Both fills ask for more than the limit, which is reached and held.
    EXPECT_DOUBLE_EQ(std::fabs(r.s.correction), 0.005);
    RabStats st;
    rab_get_stats(&r.s, &st);
    EXPECT_EQ(st.correction, r.s.correction);
  }
}

TEST(AudioResampler, SteadyFillAboveTargetRaisesTheStepAndBelowLowersIt) {
  const double nominal = kIn / 48000.0;
  struct Case {
    double fill_ms;
    int sign;
  } cases[] = {{230.0, +1}, {185.0, +1}, {140.0, -1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fill_ms);
    Ring r;
    r.push_const(8500, 0, 0);
    // One second of output in 20 ms pulls. A larger step takes more input per output frame and
    // drains an overfull ring; a smaller one lets a low ring recover.
    run_steady(r, c.fill_ms, 50, 960);
    if (c.sign > 0)
      EXPECT_GT(r.s.step, nominal);
    else
      EXPECT_LT(r.s.step, nominal);
  }
}

TEST(AudioResampler, DcPassesAtUnityGain) {
  for (double out_rate : {48000.0, 44100.0, 32000.0}) {
    SCOPED_TRACE(out_rate);
    Ring r(out_rate);
    r.push_const(8500, 16384, -20000);
    r.pull(512); // primes and fades in
    // Equal pushes and pulls do not balance: each round gains about 32 frames at 48 kHz and loses
    // about 151 at 32 kHz. Over 20 rounds the 8,500 frames pushed first absorb either without an
    // underrun or overrun.
    for (int n = 0; n < 20; ++n) {
      r.push_const(400, 16384, -20000);
      std::vector<s16> out = r.pull(400);
      for (int i = 0; i < 400; ++i) {
        ASSERT_NEAR(out[2 * i], 16384, 1) << i;
        ASSERT_NEAR(out[2 * i + 1], -20000, 1) << i;
      }
    }
  }
}

// Correlates the signal with a single complex tone and divides by the length, so a sine of
// amplitude A reads about A / 2 at its own frequency.
double magnitude_at(const std::vector<double> &x, double freq, double rate) {
  std::complex<double> acc = 0;
  for (size_t n = 0; n < x.size(); ++n)
    acc += x[n] * std::polar(1.0, -2.0 * M_PI * freq * (double)n / rate);
  return std::abs(acc) / (double)x.size();
}

TEST(AudioResampler, SineKeepsItsFrequencyAcrossRates) {
  Ring r(48000.0);
  u64 phase = 0;
  auto push_sine = [&](int frames) {
    std::vector<s16> buf(2 * (size_t)frames);
    for (int i = 0; i < frames; ++i, ++phase) {
      const s16 v = (s16)std::lrint(12000.0 * std::sin(2.0 * M_PI * 1000.0 * (double)phase / kIn));
      buf[2 * i] = v;
      buf[2 * i + 1] = v;
    }
    rab_push(&r.s, buf.data(), frames);
  };
  push_sine(7953 + 441);
  r.pull(480); // primes, fades in
  std::vector<double> left;
  for (int n = 0; n < 10; ++n) {
    push_sine(441);
    std::vector<s16> out = r.pull(480);
    for (int i = 0; i < 480; ++i) left.push_back(out[2 * i]);
  }
  const double at_1000 = magnitude_at(left, 1000.0, 48000.0);
  EXPECT_NEAR(at_1000, 6000.0, 300.0); // amplitude / 2, nearly unattenuated
  // Played without resampling, 1 kHz would come out at 1,088 Hz.
  for (double other : {500.0, 919.0, 960.0, 1040.0, 1088.0, 2000.0})
    EXPECT_LT(magnitude_at(left, other, 48000.0), at_1000 / 20.0) << other;
}

TEST(AudioResampler, InitRejectsBadConfigurations) {
  struct Case {
    const char *what;
    void (*edit)(RabConfig &);
    int code;
  } cases[] = {
      {"three channels", [](RabConfig &c) { c.channels = 3; }, RAB_ERR_CHANNELS},
      {"no channels", [](RabConfig &c) { c.channels = 0; }, RAB_ERR_CHANNELS},
      {"odd taps", [](RabConfig &c) { c.taps = 31; }, RAB_ERR_TAPS},
      {"two taps", [](RabConfig &c) { c.taps = 2; }, RAB_ERR_TAPS},
      {"few phases", [](RabConfig &c) { c.phases = 15; }, RAB_ERR_PHASES},
      {"zero input rate", [](RabConfig &c) { c.input_rate = 0; }, RAB_ERR_RATE},
      {"negative output rate", [](RabConfig &c) { c.output_rate = -48000; }, RAB_ERR_RATE},
      {"NaN output rate", [](RabConfig &c) { c.output_rate = NAN; }, RAB_ERR_RATE},
      {"infinite input rate", [](RabConfig &c) { c.input_rate = INFINITY; }, RAB_ERR_RATE},
      {"zero target fill", [](RabConfig &c) { c.target_fill_ms = 0; }, RAB_ERR_RATE},
      {"ring of hours", [](RabConfig &c) { c.capacity_basis_ms = 1e9; }, RAB_ERR_RING},
  };
  EXPECT_EQ(rab_init(nullptr, nullptr), RAB_ERR_NULL);
  RabState s{};
  EXPECT_EQ(rab_init(&s, nullptr), RAB_ERR_NULL);
  for (const Case &c : cases) {
    // Each case spoils one field of an otherwise valid configuration, so the code returned must
    // come from that field.
    RabConfig cfg = startup_config(48000.0);
    c.edit(cfg);
    EXPECT_EQ(rab_init(&s, &cfg), c.code) << c.what;
    EXPECT_EQ(s.ring, nullptr) << c.what;
  }
  // An unready state pulls silence and ignores pushes.
  s16 frames[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(rab_push(&s, frames, 4), 4);
  EXPECT_EQ(rab_pull(&s, frames, 4), 4);
  for (s16 v : frames) EXPECT_EQ(v, 0);
  rab_free(&s);
  rab_free(nullptr);
}

TEST(AudioResampler, MonoAndBankRowsAtUnityGain) {
  RabConfig c = startup_config(22050.0); // down-sampling narrows the cut-off
  c.channels = 1;
  RabState s{};
  ASSERT_EQ(rab_init(&s, &c), RAB_OK);
  for (int p = 0; p < c.phases; p += 37) {
    double sum = 0;
    // The bank holds one row of coefficients per phase. If a row did not sum to 1, a constant
    // input would change level with the phase.
    for (int j = 0; j < c.taps; ++j) sum += s.bank[p * c.taps + j];
    EXPECT_NEAR(sum, 1.0, 1e-5) << "phase " << p;
  }
  // Mono has one sample per frame, so this is 9,000 frames, enough to prime. The last output is
  // checked because it lies past the fade-in.
  std::vector<s16> in(9000, -8000);
  rab_push(&s, in.data(), 9000);
  std::vector<s16> out(600);
  rab_pull(&s, out.data(), 600);
  EXPECT_NEAR(out[599], -8000, 1);
  rab_free(&s);
}

} // namespace
