// ADPCM block fetch and decoding of one voice.
#include "devices/spu/spu_state.h"

static const s32 s_f0[8] = {0, 60, 115, 98, 122, 0, 0, 0};
static const s32 s_f1[8] = {0, 0, -52, -55, -60, 0, 0, 0};

#define BLOCK_LOOP_END 0x01u
#define BLOCK_REPEAT 0x02u
#define BLOCK_LOOP_START 0x04u

static void decode(spu_voice *v, const u8 *block) {
  const u8 header = block[0];
  u32 shift = header & 0xFu;
  if (shift > 12)
    shift = 12;
  const u32 filter = header > 0x4F ? 0 : header >> 4;
  const s32 f0 = s_f0[filter], f1 = s_f1[filter];
  // Each sample is t + ((h1 f0 + h2 f1 + 32) >> 6). Everything but the
  // products goes inside the shift, worked out for all 28 first, so that
  // from one sample to the next there is one multiply, an add and a shift.
  s32 c[SPU_BLOCK_SAMPLES];
  for (int i = 0; i < SPU_BLOCK_SAMPLES; ++i) {
    const u32 nibble = (block[2 + i / 2] >> ((i & 1) * 4)) & 0xFu;
    c[i] = ((s32)(s16)(u16)(nibble << 12) >> shift) * 64 + 32;
  }
  s32 h1 = v->hist1, h2 = v->hist2;
  for (int i = 0; i < SPU_BLOCK_SAMPLES; ++i) {
    s32 s = (h1 * f0 + (h2 * f1 + c[i])) >> 6;
    // Rarely taken: a branch keeps the clamp off that chain too.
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
