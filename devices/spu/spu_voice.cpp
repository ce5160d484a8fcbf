// ADPCM block fetch and decoding of one voice.
#include "devices/spu/spu_state.h"

static const s32 s_f0[8] = {0, 60, 115, 98, 122, 0, 0, 0};
static const s32 s_f1[8] = {0, 0, -52, -55, -60, 0, 0, 0};

#define BLOCK_LOOP_END 0x01u
#define BLOCK_REPEAT 0x02u
#define BLOCK_LOOP_START 0x04u

static s16 clamp16(s32 v) { return (s16)(v < -0x8000 ? -0x8000 : v > 0x7FFF ? 0x7FFF : v); }

static void decode(spu_voice *v, const u8 *block) {
  const u8 header = block[0];
  u32 shift = header & 0xFu;
  if (shift > 12)
    shift = 12;
  const u32 filter = header > 0x4F ? 0 : header >> 4;
  const s32 f0 = s_f0[filter], f1 = s_f1[filter];
  for (int i = 0; i < SPU_BLOCK_SAMPLES; ++i) {
    const u32 nibble = (block[2 + i / 2] >> ((i & 1) * 4)) & 0xFu;
    const s32 t = (s32)(s16)(u16)(nibble << 12) >> shift;
    const s16 sample = clamp16(t + ((v->hist1 * f0 + v->hist2 * f1 + 32) >> 6));
    v->hist2 = v->hist1;
    v->hist1 = sample;
    v->samples[i] = sample;
  }
}

extern "C" void spu_voice_fetch_block(int index) {
  spu_voice *v = &g_spu.voices[index];
  if (v->block_flags & BLOCK_LOOP_END) {
    v->cur_addr = v->repeat_addr & SPU_RAM_MASK;
    if (!(v->block_flags & BLOCK_REPEAT)) {
      spu_event_append(SPU_EV_END_STOP, (u8)index, v->repeat_addr);
      v->env_phase = SPU_ENV_RELEASE;
      v->env = 0;
      v->env_counter = 0;
    } else {
      spu_event_append(SPU_EV_END_LOOP, (u8)index, v->repeat_addr);
    }
  }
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
