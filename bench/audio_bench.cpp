// Resampler cost: output frames per second at 48 kHz from 44,100 Hz input,
// pulled in the device's 1,024-frame requests with the ring kept at its
// target fill, as during play. core_share is the CPU time one second of
// output costs (6 ms would be 0.6 per cent of a core).
#include "frontend/audio/audio.h"
#include "frontend/audio/resampler.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kPull = 1024;
constexpr double kOut = 48000.0;

void BM_ResamplerPull48k(benchmark::State &state) {
  RabConfig cfg;
  rab_config_defaults(&cfg);
  cfg.input_rate = 44100.0;
  cfg.output_rate = kOut;
  RabState s{};
  if (rab_init(&s, &cfg) != RAB_OK) {
    state.SkipWithError("rab_init failed");
    return;
  }
  std::vector<s16> in(2 * 4096), out(2 * kPull);
  for (size_t i = 0; i < in.size() / 2; ++i) {
    const s16 v = (s16)std::lrint(12000.0 * std::sin(2.0 * M_PI * 440.0 * (double)i / 44100.0));
    in[2 * i] = v;
    in[2 * i + 1] = (s16)-v;
  }
  rab_push(&s, in.data(), 4096);
  rab_push(&s, in.data(), 4096); // past the 180 ms target
  u64 frames = 0;
  for (auto _ : state) {
    const double target = cfg.target_fill_ms * cfg.input_rate / 1000.0;
    const double fill = (double)s.write_pos - s.read_pos;
    if (fill < target + 2048) rab_push(&s, in.data(), 2048);
    rab_pull(&s, out.data(), kPull);
    benchmark::DoNotOptimize(out.data());
    frames += kPull;
  }
  RabStats st;
  rab_get_stats(&s, &st);
  state.counters["frames"] = benchmark::Counter((double)frames, benchmark::Counter::kIsRate);
  state.counters["core_share"] = benchmark::Counter(
      (double)frames / kOut, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["underruns"] = (double)st.underruns;
  rab_free(&s);
}
BENCHMARK(BM_ResamplerPull48k);

} // namespace
