// The SPU's envelopes: the rate rule shared by the ADSR and the volume
// sweeps, the ADSR phases and the sweep step.
#include "devices/spu/spu_state.h"

namespace {

struct RateStep {
  s32 step;
  s32 inc;
};

// `frozen_rate` is the field's highest rate, whose increment stays 0.
RateStep rate_step(u32 r, bool decreasing, bool exponential, s32 level, u32 frozen_rate) {
  const u32 s = r >> 2, t = r & 3;
  RateStep rs;
  rs.step = decreasing ? -8 + (s32)t : 7 - (s32)t;
  if (r < 44)
    rs.step *= 1 << (11 - s);
  rs.inc = r < 48 ? 0x8000 : 0x8000 >> (s - 11);
  if (exponential) {
    if (decreasing) {
      rs.step = (s32)(((s64)rs.step * level) >> 15);
    } else if (level >= 0x6000) {
      if (r < 40) {
        rs.step >>= 2;
      } else if (r < 44) {
        rs.step >>= 1;
        rs.inc = 0x4000;
      } else {
        rs.inc >>= 2;
      }
    }
  }
  if (rs.inc == 0 && r != frozen_rate)
    rs.inc = 1;
  return rs;
}

// Adds the increment; true when the counter reached a step.
bool tick(s32 *counter, s32 inc) {
  *counter += inc;
  if (*counter < 0x8000)
    return false;
  *counter = 0;
  return true;
}

s32 clamp(s32 v, s32 lo, s32 hi) { return v < lo ? lo : v > hi ? hi : v; }

void decay_step(spu_voice *v, u16 lo) {
  const RateStep rs = rate_step(((lo >> 4) & 0xFu) * 4u, true, true, v->env, 0x7F);
  if (!tick(&v->env_counter, rs.inc))
    return;
  v->env = (s16)clamp(v->env + rs.step, 0, 0x7FFF);
  if (v->env < (s32)((lo & 0xFu) + 1) * 0x800)
    v->env_phase = SPU_ENV_SUSTAIN;
}

} // namespace

extern "C" void spu_adsr_step(spu_voice *v, u16 lo, u16 hi) {
  switch (v->env_phase) {
  case SPU_ENV_ATTACK: {
    if (v->env == 0x7FFF) {
      v->env_phase = SPU_ENV_DECAY;
      decay_step(v, lo);
      break;
    }
    const RateStep rs = rate_step((lo >> 8) & 0x7Fu, false, (lo & 0x8000u) != 0, v->env, 0x7F);
    if (tick(&v->env_counter, rs.inc))
      v->env = (s16)clamp(v->env + rs.step, 0, 0x7FFF);
    break;
  }
  case SPU_ENV_DECAY:
    decay_step(v, lo);
    break;
  case SPU_ENV_SUSTAIN: {
    const bool decreasing = (hi & 0x4000u) != 0;
    const RateStep rs = rate_step((hi >> 6) & 0x7Fu, decreasing, (hi & 0x8000u) != 0, v->env, 0x7F);
    if (tick(&v->env_counter, rs.inc)) {
      const s16 next = (s16)(u16)(v->env + rs.step);
      v->env = next < 0 ? (decreasing ? 0 : 0x7FFF) : next;
    }
    break;
  }
  default: {
    const RateStep rs = rate_step((hi & 0x1Fu) * 4u, true, (hi & 0x20u) != 0, v->env, 0x7C);
    if (tick(&v->env_counter, rs.inc))
      v->env = (s16)clamp(v->env + rs.step, 0, 0x7FFF);
    break;
  }
  }
}

extern "C" void sweep_env_step(spu_sweep_env *e, u16 reg) {
  if (!(reg & 0x8000u))
    return;
  const bool negative = (reg & 0x1000u) != 0;
  s32 mag = clamp(negative ? -(s32)e->level : e->level, 0, 0x7FFF);
  const RateStep rs = rate_step(reg & 0x7Fu, (reg & 0x2000u) != 0, (reg & 0x4000u) != 0, mag, 0x7F);
  if (!tick(&e->counter, rs.inc))
    return;
  mag = clamp(mag + rs.step, 0, 0x7FFF);
  e->level = (s16)(negative ? -mag : mag);
}
