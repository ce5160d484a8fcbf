// SPU mixing cost: one emulated second (44,100 frames in pulls of 2,048 as
// the host pump makes them) with all 24 voices looping and reverb on.
#include "devices/spu/audio_trace.h"
#include "devices/spu/spu.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr u32 kFramesPerSecond = 44100;
constexpr u32 kChunk = 2048;
constexpr u32 kSample = 0x1000; // 64 looping blocks of noise-like ADPCM

void reg(u32 addr, u32 v) { spu_write(addr, v); }

void set_up() {
  audio_trace_init();
  spu_init();
  u8 *ram = spu_get_ram_ptr();
  u32 x = 12345;
  for (u32 b = 0; b < 64; ++b) {
    u8 *blk = ram + kSample + 16 * b;
    blk[0] = (u8)(((b % 5) << 4) | (b % 13));
    blk[1] = b == 0 ? 0x04 : b == 63 ? 0x03 : 0x00;
    for (int i = 2; i < 16; ++i) {
      x = x * 1103515245u + 12345u;
      blk[i] = (u8)(x >> 16);
    }
  }
  for (int v = 0; v < 24; ++v) {
    const u32 base = 0x1F801C00u + 16u * (u32)v;
    reg(base + 0, 0x1800);
    reg(base + 2, 0x1800);
    reg(base + 4, 0x0800 + 0x100 * (u32)v); // pitches around one sample per frame
    reg(base + 6, kSample / 8);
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
  reg(0x1F801DAAu, 0xC080); // SPU on, reverb master on
  reg(0x1F801D88u, 0xFFFF);
  reg(0x1F801D8Au, 0x00FF);
}

void BM_SpuRenderSecond24VoicesReverb(benchmark::State &state) {
  set_up();
  std::vector<s16> out(2 * kChunk);
  for (auto _ : state) {
    for (u32 done = 0; done < kFramesPerSecond;) {
      const u32 n = kFramesPerSecond - done < kChunk ? kFramesPerSecond - done : kChunk;
      spu_render(out.data(), n);
      done += n;
    }
    benchmark::DoNotOptimize(out.data());
  }
  int sounding = 0;
  for (u32 v = 0; v < 24; ++v)
    sounding += spu_read(0x1F801C0Cu + 16u * v) != 0;
  state.counters["voices_sounding"] = sounding;
}
BENCHMARK(BM_SpuRenderSecond24VoicesReverb)->Unit(benchmark::kMillisecond);

} // namespace
