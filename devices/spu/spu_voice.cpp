// ADPCM block fetch and decoding of one voice.
#include "devices/spu/spu.h"
#include "devices/spu/spu_state.h"

#include <string.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

static const s32 s_f0[8] = {0, 60, 115, 98, 122, 0, 0, 0};
static const s32 s_f1[8] = {0, 0, -52, -55, -60, 0, 0, 0};

#define BLOCK_LOOP_END 0x01u
#define BLOCK_REPEAT 0x02u
#define BLOCK_LOOP_START 0x04u

// The 28 signed nibbles of a block, each shifted left 12 and then right by
// `shift` (arithmetically).
static void unpack(const u8 *block, u32 shift, s16 *t) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_srli_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(block)), 2);
  const __m128i low = _mm_and_si128(bytes, _mm_set1_epi8(0x0F));
  const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), _mm_set1_epi8(0x0F));
  const __m128i first = _mm_unpacklo_epi8(low, high), second = _mm_unpackhi_epi8(low, high);
  const __m128i zero = _mm_setzero_si128(), count = _mm_cvtsi32_si128((int)shift);
  const __m128i n[4] = {_mm_unpacklo_epi8(zero, first), _mm_unpackhi_epi8(zero, first),
                        _mm_unpacklo_epi8(zero, second), _mm_unpackhi_epi8(zero, second)};
  for (int i = 0; i < 4; ++i)
    _mm_storeu_si128(reinterpret_cast<__m128i *>(t + 8 * i), _mm_sra_epi16(_mm_slli_epi16(n[i], 4), count));
#else
  for (int i = 0; i < SPU_BLOCK_SAMPLES; ++i) {
    const u32 nibble = (block[2 + i / 2] >> ((i & 1) * 4)) & 0xFu;
    t[i] = (s16)((s32)(s16)(u16)(nibble << 12) >> shift);
  }
#endif
}

static void decode(spu_voice *v, const u8 *block) {
  const u8 header = block[0];
  u32 shift = header & 0xFu;
  if (shift > 12)
    shift = 12;
  const u32 filter = header > 0x4F ? 0 : header >> 4;
  const s32 f0 = s_f0[filter], f1 = s_f1[filter];
  s16 t[32];
  unpack(block, shift, t);
  if (filter == 0) { // no prediction: (t * 64 + 32) >> 6 is t
    memcpy(v->samples, t, sizeof v->samples);
    v->hist1 = t[SPU_BLOCK_SAMPLES - 1];
    v->hist2 = t[SPU_BLOCK_SAMPLES - 2];
    return;
  }
  // Each sample is t + ((h1 f0 + h2 f1 + 32) >> 6). Everything but h1 f0
  // goes inside the shift first, so that from one sample to the next there
  // is one multiply, an add and a shift; the clamp is a branch, rarely
  // taken, to stay off that chain too.
  s32 h1 = v->hist1, h2 = v->hist2;
  for (int i = 0; i < SPU_BLOCK_SAMPLES; ++i) {
    s32 s = (h1 * f0 + (h2 * f1 + t[i] * 64 + 32)) >> 6;
    if ((u32)(s + 0x8000) > 0xFFFFu)
      s = s < 0 ? -0x8000 : 0x7FFF;
    h2 = h1;
    h1 = s;
    v->samples[i] = (s16)s;
  }
  v->hist1 = (s16)h1;
  v->hist2 = (s16)h2;
}

extern "C" u8 spu_voice_block_end(spu_voice *v) {
  if (!(v->block_flags & BLOCK_LOOP_END))
    return 0;
  v->cur_addr = v->repeat_addr & SPU_RAM_MASK;
  if (v->block_flags & BLOCK_REPEAT)
    return SPU_EV_END_LOOP;
  v->env_phase = SPU_ENV_RELEASE;
  v->env = 0;
  v->env_counter = 0;
  return SPU_EV_END_STOP;
}

extern "C" void spu_voice_block_fetch(spu_voice *v, int index) {
  u32 addr = v->cur_addr;
  if (addr > 0x7FFF0u)
    addr = 0;
  spu_irq_check(addr, 16);
  v->prev[0] = v->samples[25];
  v->prev[1] = v->samples[26];
  v->prev[2] = v->samples[27];
  const u8 *block = &g_spu.ram[addr];
  const u8 flags = block[1];
  decode(v, block);
  if (flags & BLOCK_LOOP_START) {
    v->repeat_addr = addr;
    g_spu.regs[SPU_VOICE_REG(index, SPU_V_REPEAT)] = (u16)(addr / 8);
  }
  v->block_flags = flags;
  v->sample_idx = 0;
  v->cur_addr = (addr + 16) & SPU_RAM_MASK;
  if (flags & BLOCK_LOOP_END)
    g_spu.endx_latch |= 1u << index;
}
