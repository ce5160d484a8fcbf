// Private to devices/spu.
// The SPU record shared by the port, mixer, reverb and savestate code.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define SPU_RAM_BYTES 0x80000u
#define SPU_RAM_MASK 0x7FFFFu
#define SPU_VOICES 24
#define SPU_BLOCK_SAMPLES 28

// Register-file indices (16-bit words from 0x1F801C00).
#define SPU_VOICE_REG(v, r) ((v) * 8 + (r))
#define SPU_V_VOL_L 0
#define SPU_V_VOL_R 1
#define SPU_V_PITCH 2
#define SPU_V_START 3
#define SPU_V_ADSR_LO 4
#define SPU_V_ADSR_HI 5
#define SPU_V_ENV 6
#define SPU_V_REPEAT 7
#define SPU_R_MAIN_L 0xC0
#define SPU_R_MAIN_R 0xC1
#define SPU_R_REV_OUT_L 0xC2
#define SPU_R_REV_OUT_R 0xC3
#define SPU_R_KON_LO 0xC4
#define SPU_R_KON_HI 0xC5
#define SPU_R_KOFF_LO 0xC6
#define SPU_R_KOFF_HI 0xC7
#define SPU_R_PMON_LO 0xC8
#define SPU_R_NON_LO 0xCA
#define SPU_R_EON_LO 0xCC
#define SPU_R_ENDX_LO 0xCE
#define SPU_R_ENDX_HI 0xCF
#define SPU_R_REV_BASE 0xD1
#define SPU_R_IRQ_ADDR 0xD2
#define SPU_R_TRANSFER_ADDR 0xD3
#define SPU_R_FIFO 0xD4
#define SPU_R_CTRL 0xD5
#define SPU_R_STAT 0xD7
#define SPU_R_CD_VOL_L 0xD8
#define SPU_R_CD_VOL_R 0xD9
#define SPU_R_CUR_MAIN_L 0xDC
#define SPU_R_CUR_MAIN_R 0xDD
#define SPU_R_REVERB 0xE0 // 32 reverb configuration registers

// Control register bits.
#define SPU_CTRL_CD_ENABLE 0x0001u
#define SPU_CTRL_CD_REVERB 0x0004u
#define SPU_CTRL_IRQ_ENABLE 0x0040u
#define SPU_CTRL_REVERB 0x0080u
#define SPU_CTRL_ENABLE 0x8000u

// Envelope phases.
#define SPU_ENV_ATTACK 0
#define SPU_ENV_DECAY 1
#define SPU_ENV_SUSTAIN 2
#define SPU_ENV_RELEASE 3

// SPU event kinds.
#define SPU_EV_KEYON 1
#define SPU_EV_KEYOFF 2
#define SPU_EV_END_STOP 3
#define SPU_EV_END_LOOP 4
#define SPU_EV_IRQ 5

typedef struct spu_voice {
  s32 active;
  u32 cur_addr;
  u32 repeat_addr;
  s16 samples[SPU_BLOCK_SAMPLES];
  s16 prev[3]; // last three samples of the previous block, oldest first
  s32 sample_idx;
  u32 pitch_counter;
  s16 hist1, hist2;
  u8 block_flags;
  s16 env;
  s32 env_counter;
  u8 env_phase;
} spu_voice;

typedef struct spu_sweep_env {
  s16 level;
  s32 counter;
} spu_sweep_env;

typedef struct SpuState {
  u8 ram[SPU_RAM_BYTES];
  u16 regs[256];
  spu_voice voices[SPU_VOICES];
  spu_sweep_env sweep_voice_env[SPU_VOICES][2];
  spu_sweep_env sweep_main_env[2];
  u32 transfer_addr;
  u32 kon_latch;
  u32 koff_latch;
  u32 endx_latch;
  u8 irq_flag;
  u32 key_on_count;
  u32 capture_pos;
  u16 noise_lfsr;
  s32 noise_timer;
  u32 rev_cur;
  u8 rev_phase;
  s32 rev_in_hold_l, rev_in_hold_r;
  s32 rev_out_l, rev_out_r;
  u64 render_frames;
  u64 nonzero_frames;
  s32 last_peak;
  s32 peak;
} SpuState;

extern SpuState g_spu;

// The current volume a volume register gives: the sweep level in sweep mode,
// else the register times two as a signed 16-bit number.
static inline s16 spu_live_volume(u16 reg, const spu_sweep_env *e) {
  return (reg & 0x8000u) ? e->level : (s16)(u16)(reg << 1);
}

// A register pair (voices 0-15 low, 16-23 high) as one 32-bit mask.
// A mix sum held to the signed 16-bit range.
static inline s32 spu_clamp16(s64 v) { return (s32)(v < -0x8000 ? -0x8000 : v > 0x7FFF ? 0x7FFF : v); }
static inline u32 spu_reg_pair(int lo) { return g_spu.regs[lo] | ((u32)g_spu.regs[lo + 1] << 16); }

static inline s16 spu_main_volume(int side) {
  return spu_live_volume(g_spu.regs[SPU_R_MAIN_L + side], &g_spu.sweep_main_env[side]);
}

static inline s16 spu_voice_volume(int v, int side) {
  return spu_live_volume(g_spu.regs[SPU_VOICE_REG(v, side)], &g_spu.sweep_voice_env[v][side]);
}

static inline s16 spu_ram_read16(u32 addr) {
  addr &= SPU_RAM_MASK & ~1u;
  return (s16)(u16)(g_spu.ram[addr] | (g_spu.ram[addr + 1] << 8));
}

static inline void spu_ram_write16(u32 addr, s16 v) {
  addr &= SPU_RAM_MASK & ~1u;
  g_spu.ram[addr] = (u8)v;
  g_spu.ram[addr + 1] = (u8)((u16)v >> 8);
}

// The IRQ address check over the sound RAM bytes [addr, addr + n - 1].
void spu_irq_check(u32 addr, u32 n);

// An access can raise the IRQ: it is enabled and its flag is clear.
static inline int spu_irq_armed(void) {
  return (g_spu.regs[SPU_R_CTRL] & SPU_CTRL_IRQ_ENABLE) && !g_spu.irq_flag;
}

// Appends an SPU event; for a voice (< 24) its registers are recorded.
void spu_event_append(u8 kind, u8 voice, u32 addr);

// One frame of a volume register's sweep (nothing in fixed mode).
void sweep_env_step(spu_sweep_env *e, u16 reg);
// One frame of a voice's ADSR envelope.
void spu_adsr_step(spu_voice *v, u16 adsr_lo, u16 adsr_hi);

// A block fetch in two halves, with the end-of-sample event between them:
// the jump of a loop end, giving the event kind (0 for none, the address
// is then `repeat_addr`), then the fetch and decoding of the next block.
u8 spu_voice_block_end(spu_voice *v);
void spu_voice_block_fetch(spu_voice *v, int index);

void reverb_step(s32 in_l, s32 in_r, s32 write_enable);

extern const s16 spu_gauss_table[512];

PSX_EXTERN_C_END
