// The SPU's envelopes: the rate rule shared by the ADSR and the volume
// sweeps, and the one-frame steps built on it.
#include "devices/spu/spu.h"
#include "devices/spu/spu_envelope.h"

// Turns register bits into a step size and a counter increment; the header's tick functions add
// the increment each frame and take a step when the counter reaches 0x8000. Fast rates scale the
// step, as rate 0 going up gives 7 * 2048 = 14,336 per frame, and slow ones shrink the increment,
// as rate 48 steps every second frame. An increment shifted down to 0 is raised to 1 unless the
// rate is the frozen one.
extern "C" spu_rate spu_rate_of(u32 r, int decreasing, int exponential, u32 frozen_rate) {
  const u32 s = r >> 2, t = r & 3;
  spu_rate out;
  out.step = decreasing ? -8 + (s32)t : 7 - (s32)t;
  if (r < 44)
    out.step *= 1 << (11 - s);
  out.inc = r < 48 ? 0x8000 : 0x8000 >> (s - 11);
  out.slow_step = out.step;
  out.slow_inc = out.inc;
  out.kind = !exponential ? SPU_RATE_LINEAR : decreasing ? SPU_RATE_EXP_DOWN : SPU_RATE_EXP_UP;
  if (out.kind == SPU_RATE_EXP_UP) {
    // The climb is quartered in whichever way keeps the step whole: rate 40 has step 14, so it
    // halves both step and increment.
    if (r < 40) {
      out.slow_step >>= 2;
    } else if (r < 44) {
      out.slow_step >>= 1;
      out.slow_inc = 0x4000;
    } else {
      out.slow_inc >>= 2;
    }
  }
  if (out.inc == 0 && r != frozen_rate)
    out.inc = 1;
  if (out.slow_inc == 0 && r != frozen_rate)
    out.slow_inc = 1;
  return out;
}

extern "C" void spu_adsr_of(u16 lo, u16 hi, spu_adsr *out) {
  out->attack = spu_rate_of((lo >> 8) & 0x7Fu, 0, (lo & 0x8000u) != 0, 0x7F);
  out->decay = spu_rate_of(((lo >> 4) & 0xFu) * 4u, 1, 1, 0x7F);
  out->sustain_decreasing = (hi & 0x4000u) != 0;
  out->sustain = spu_rate_of((hi >> 6) & 0x7Fu, out->sustain_decreasing, (hi & 0x8000u) != 0, 0x7F);
  // Five bits times 4 reach at most 0x7C, hence that frozen rate.
  out->release = spu_rate_of((hi & 0x1Fu) * 4u, 1, (hi & 0x20u) != 0, 0x7C);
  // Field 0 gives 0x800; 15 gives 0x8000, above any level, so the first decay step already ends
  // the decay.
  out->sustain_level = (s32)((lo & 0xFu) + 1) * 0x800;
}

extern "C" spu_rate spu_sweep_rate(u16 reg) {
  return spu_rate_of(reg & 0x7Fu, (reg & 0x2000u) != 0, (reg & 0x4000u) != 0, 0x7F);
}

extern "C" void spu_adsr_step(spu_voice *v, u16 lo, u16 hi) {
  spu_adsr a;
  spu_adsr_of(lo, hi, &a);
  u8 phase = v->env_phase;
  spu_adsr_tick(&a, &v->env, &v->env_counter, &phase);
  v->env_phase = phase;
}

extern "C" void sweep_env_step(spu_sweep_env *e, u16 reg) {
  if (!(reg & 0x8000u))
    return;
  const spu_rate r = spu_sweep_rate(reg);
  spu_sweep_tick(&r, reg, e);
}
