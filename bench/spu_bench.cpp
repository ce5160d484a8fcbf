// SPU mixing cost as a share of one core: the CPU time of one emulated
// second (44,100 frames in pulls of 2,048, as the host pump makes them)
// with all 24 voices sounding, reverb writes on and off measured in turn in
// the same run. Each voice loops its own tone, encoded as a sound encoder
// would (best filter and shift per block), so the mix stays below full
// scale and the ADPCM decoder meets what game data gives it.
#include "devices/spu/spu.h"
#include "devices/spu/audio_trace.h"
#include "devices/spu/spu_state.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace {

constexpr u32 kFramesPerSecond = 44100;
constexpr u32 kChunk = 2048;
constexpr u32 kBlocks = 64; // per voice, looping
constexpr u32 kSamples = 0x1000;
constexpr u16 kCtrlReverbOn = 0xC080, kCtrlReverbOff = 0xC000;

void reg(u32 addr, u32 v) { spu_write(addr, v); }

const int kF0[5] = {0, 60, 115, 98, 122}, kF1[5] = {0, 0, -52, -55, -60};

// One decoded sample from a signed nibble, moving the history along.
s32 decode(s32 nibble, int filter, int shift, s32 *h1, s32 *h2) {
  const s32 s = std::clamp(((nibble * 4096) >> shift) + ((*h1 * kF0[filter] + *h2 * kF1[filter] + 32) >> 6), -32768, 32767);
  *h2 = *h1;
  *h1 = s;
  return s;
}

// 28 samples of `x` as one block, from the decoder history h1, h2: every
// filter and shift tried, the smallest squared error kept. The history
// moves on as the decoder's will.
void encode_block(const s32 *x, s32 *h1, s32 *h2, u8 flags, u8 *out) {
  double best = -1;
  s32 best_h1 = 0, best_h2 = 0;
  for (int filter = 0; filter < 5; ++filter)
    for (int shift = 0; shift <= 12; ++shift) {
      s32 a = *h1, b = *h2;
      u8 nib[28];
      double err = 0;
      for (int i = 0; i < 28; ++i) {
        const s32 pred = (a * kF0[filter] + b * kF1[filter] + 32) >> 6;
        const s32 n = std::clamp((s32)std::lround((double)(x[i] - pred) * (1 << shift) / 4096.0), -8, 7);
        const double e = decode(n, filter, shift, &a, &b) - x[i];
        err += e * e;
        nib[i] = (u8)(n & 0xF);
      }
      if (best >= 0 && err >= best)
        continue;
      best = err;
      best_h1 = a;
      best_h2 = b;
      out[0] = (u8)(filter << 4 | shift);
      out[1] = flags;
      for (int i = 0; i < 14; ++i)
        out[2 + i] = (u8)(nib[2 * i] | nib[2 * i + 1] << 4);
    }
  *h1 = best_h1;
  *h2 = best_h2;
}

// Voice v's loop: a chord of three partials that repeats every 64 blocks,
// with a little noise.
void encode_voice(int v, u8 *ram) {
  const u32 n = kBlocks * 28;
  std::vector<s32> x(n);
  u32 noise = 1u + (u32)v;
  for (u32 i = 0; i < n; ++i) {
    noise = noise * 1103515245u + 12345u;
    const double t = 2.0 * M_PI * i / n;
    const double y = 6000 * std::sin((3 + v) * t) + 3000 * std::sin((7 + 2 * v) * t + v) +
                     1500 * std::sin((19 + 3 * v) * t) + (double)((noise >> 16) & 0x1FF) - 256;
    x[i] = (s32)std::lround(y);
  }
  s32 h1 = 0, h2 = 0;
  for (u32 b = 0; b < kBlocks; ++b)
    encode_block(&x[28 * b], &h1, &h2, b == 0 ? 0x04 : b == kBlocks - 1 ? 0x03 : 0x00,
                 ram + kSamples + (u32)v * kBlocks * 16 + 16 * b);
}

void set_up() {
  audio_trace_init();
  spu_init();
  u8 *ram = spu_get_ram_ptr();
  for (int v = 0; v < 24; ++v) {
    encode_voice(v, ram);
    const u32 base = 0x1F801C00u + 16u * (u32)v;
    reg(base + 0, 0x0500 + 0x40 * (u32)(v % 5));
    reg(base + 2, 0x0500 + 0x40 * (u32)(v % 7));
    reg(base + 4, 0x0800 + 0x100 * (u32)v); // pitches around one sample per frame
    reg(base + 6, (kSamples + (u32)v * kBlocks * 16) / 8);
    reg(base + 8, 0x8F7F);  // exponential attack, slow decay
    reg(base + 10, 0x1FC0); // held sustain
  }
  reg(0x1F801D98u, 0xFFFF); // every voice sends to reverb
  reg(0x1F801D9Au, 0x00FF);
  reg(0x1F801DA2u, 0xE000); // reverb area at 0x70000
  const u16 rev[32] = {0x00E3, 0x00A9, 0x6F60, 0x4FA8, 0xBCE0, 0x4510, 0xBEF0, 0xB4C0,
                       0x5280, 0x4EC0, 0x0904, 0x0876, 0x0D4C, 0x0E9A, 0x0C68, 0x0DDE,
                       0x0A8C, 0x096C, 0x0608, 0x0574, 0x0BFC, 0x0A4E, 0x0A08, 0x0928,
                       0x04A4, 0x03F6, 0x0328, 0x02A6, 0x00F8, 0x0078, 0x8000, 0x8000};
  for (int i = 0; i < 32; ++i)
    reg(0x1F801DC0u + 2u * (u32)i, rev[i]);
  reg(0x1F801D84u, 0x3000);
  reg(0x1F801D86u, 0x3000);
  reg(0x1F801D80u, 0x3FFF);
  reg(0x1F801D82u, 0x3FFF);
  reg(0x1F801DAAu, kCtrlReverbOn);
  reg(0x1F801D88u, 0xFFFF);
  reg(0x1F801D8Au, 0x00FF);
}

double thread_seconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

// One emulated second; returns its CPU time.
double one_second(u16 ctrl, std::vector<s16> &out) {
  reg(0x1F801DAAu, ctrl);
  const double t0 = thread_seconds();
  for (u32 done = 0; done < kFramesPerSecond;) {
    const u32 n = std::min(kFramesPerSecond - done, kChunk);
    spu_render(out.data(), n);
    done += n;
  }
  benchmark::DoNotOptimize(out.data());
  return thread_seconds() - t0;
}

void BM_SpuCoreShare24Voices(benchmark::State &state) {
  set_up();
  std::vector<s16> out(2 * kChunk);
  one_second(kCtrlReverbOn, out); // past the attacks
  double on = 0, off = 0;
  const u64 frames_before = g_spu.render_frames, nonzero_before = g_spu.nonzero_frames;
  g_spu.peak = 0;
  for (auto _ : state) {
    on += one_second(kCtrlReverbOn, out);
    off += one_second(kCtrlReverbOff, out);
  }
  int sounding = 0;
  for (const spu_voice &v : g_spu.voices)
    sounding += v.active && v.env > 0x1000;
  const double audible = (double)(g_spu.nonzero_frames - nonzero_before) / (double)(g_spu.render_frames - frames_before);
  if (sounding != 24 || audible < 0.99)
    state.SkipWithError("the voices are not all sounding");
  if (g_spu.peak >= 32766)
    state.SkipWithError("the mix clips");
  const double n = (double)state.iterations();
  state.counters["reverb_on_pct_core"] = 100.0 * on / n;
  state.counters["reverb_off_pct_core"] = 100.0 * off / n;
  state.counters["voices_sounding"] = sounding;
  state.counters["peak"] = g_spu.peak;
}
BENCHMARK(BM_SpuCoreShare24Voices)->Unit(benchmark::kMillisecond);

} // namespace
