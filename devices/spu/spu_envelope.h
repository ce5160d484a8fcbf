// Private to devices/spu.
// The rate rule of the ADSR envelopes and the volume sweeps, resolved once
// for a register value so that the per-frame step is a few operations.
#pragma once

#include "devices/spu/spu_state.h"

PSX_EXTERN_C_BEGIN

#define SPU_RATE_LINEAR 0
#define SPU_RATE_EXP_DOWN 1 // the step scales with the level
#define SPU_RATE_EXP_UP 2   // slower from level 0x6000 up

typedef struct spu_rate {
  s32 step, inc;
  s32 slow_step, slow_inc; // SPU_RATE_EXP_UP at level 0x6000 and above
  u8 kind;
} spu_rate;

// A 7-bit rate; `frozen_rate` is the field's highest rate, which never moves.
spu_rate spu_rate_of(u32 rate, int decreasing, int exponential, u32 frozen_rate);

// The four phases of a voice's ADSR registers.
typedef struct spu_adsr {
  spu_rate attack, decay, sustain, release;
  s32 sustain_level;
  u8 sustain_decreasing;
} spu_adsr;

void spu_adsr_of(u16 adsr_lo, u16 adsr_hi, spu_adsr *out);

// Adds the increment for `level`; nonzero, with the step in *step, when the
// counter reached a step.
static inline int spu_rate_tick(const spu_rate *r, s32 level, s32 *counter, s32 *step) {
  const int slow = r->kind == SPU_RATE_EXP_UP && level >= 0x6000;
  *counter += slow ? r->slow_inc : r->inc;
  if (*counter < 0x8000)
    return 0;
  *counter = 0;
  const s32 s = slow ? r->slow_step : r->step;
  *step = r->kind == SPU_RATE_EXP_DOWN ? (s32)(((s64)s * level) >> 15) : s;
  return 1;
}

static inline s32 spu_clamp_level(s32 v) { return v < 0 ? 0 : v > 0x7FFF ? 0x7FFF : v; }

// One frame of an ADSR envelope.
PSX_INLINE void spu_adsr_tick(const spu_adsr *a, s16 *env, s32 *counter, u8 *phase) {
  s32 step;
  // A full attack turns to decay, whose rule applies in this frame.
  if (*phase == SPU_ENV_ATTACK && *env == 0x7FFF)
    *phase = SPU_ENV_DECAY;
  switch (*phase) {
  case SPU_ENV_ATTACK:
    if (spu_rate_tick(&a->attack, *env, counter, &step))
      *env = (s16)spu_clamp_level(*env + step);
    return;
  case SPU_ENV_DECAY:
    if (spu_rate_tick(&a->decay, *env, counter, &step)) {
      *env = (s16)spu_clamp_level(*env + step);
      if (*env < a->sustain_level)
        *phase = SPU_ENV_SUSTAIN;
    }
    return;
  case SPU_ENV_SUSTAIN:
    if (spu_rate_tick(&a->sustain, *env, counter, &step)) {
      const s16 next = (s16)(u16)(*env + step);
      *env = next < 0 ? (a->sustain_decreasing ? 0 : 0x7FFF) : next;
    }
    return;
  default:
    if (spu_rate_tick(&a->release, *env, counter, &step))
      *env = (s16)spu_clamp_level(*env + step);
    return;
  }
}

// One frame of a volume register's sweep with its resolved rate.
static inline void spu_sweep_tick(const spu_rate *r, u16 reg, spu_sweep_env *e) {
  if (!(reg & 0x8000u))
    return;
  const int negative = (reg & 0x1000u) != 0;
  s32 mag = spu_clamp_level(negative ? -(s32)e->level : e->level);
  s32 step;
  if (!spu_rate_tick(r, mag, &e->counter, &step))
    return;
  mag = spu_clamp_level(mag + step);
  e->level = (s16)(negative ? -mag : mag);
}

spu_rate spu_sweep_rate(u16 reg);

PSX_EXTERN_C_END
