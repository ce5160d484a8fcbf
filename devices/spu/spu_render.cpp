// The SPU mixer: 24 voices, CD input, capture, noise, reverb at half rate
// and the main volume, one 44,100 Hz stereo frame at a time.
#include <string.h>

#include "devices/spu/audio_trace.h"
#include "devices/spu/cd_audio.h"
#include "devices/spu/spu.h"
#include "devices/spu/spu_shadow.h"
#include "devices/spu/spu_state.h"

#define SPU_TAP_CHUNK 2048u
#define SPU_ZERO_PIECE 256u

namespace {

struct Latch {
  u16 ctrl;
  bool enabled, cd_enable, cd_reverb, reverb;
  u32 noise_step, noise_shift;
  s32 cd_vol_l, cd_vol_r;
  u32 send_mask;
  bool any_active;
  bool shadow;
};

struct Sums {
  s32 dry_l, dry_r, wet_l, wet_r;
};

s16 s_voice_sum[SPU_TAP_CHUNK * 2];
const s16 s_zero[SPU_ZERO_PIECE * 2] = {};

s32 clamp16(s32 v) { return v < -0x8000 ? -0x8000 : v > 0x7FFF ? 0x7FFF : v; }

// Decoded sample k of the current block; -1..-3 are the previous block's tail.
s32 block_sample(const spu_voice &v, s32 k) { return k >= 0 ? v.samples[k] : v.prev[3 + k]; }

s32 interpolate(const spu_voice &v) {
  const s32 k = v.sample_idx;
  const u32 i = (v.pitch_counter >> 4) & 0xFFu;
  const s16 *g = spu_gauss_table;
  return (g[255 - i] * block_sample(v, k - 3) + g[511 - i] * block_sample(v, k - 2) +
          g[256 + i] * block_sample(v, k - 1) + g[i] * block_sample(v, k)) >>
         15;
}

void fill_shadow_voice(spu_shadow_voice *sv, const spu_voice &v) {
  const s32 k = v.sample_idx;
  const s32 last = SPU_BLOCK_SAMPLES - 1;
  sv->s[0] = v.samples[k > 0 ? k - 1 : 0];
  sv->s[1] = v.samples[k];
  sv->s[2] = v.samples[k + 1 < last ? k + 1 : last];
  sv->s[3] = v.samples[k + 2 < last ? k + 2 : last];
  sv->frac = (float)v.pitch_counter / 4096.0f;
  sv->level = (u16)v.env;
  sv->present = 1;
}

// One frame of an active voice; returns its output.
s32 voice_frame(int index, spu_shadow_voice *shadow) {
  spu_voice &v = g_spu.voices[index];
  const u16 *r = &g_spu.regs[SPU_VOICE_REG(index, 0)];
  if (v.sample_idx > SPU_BLOCK_SAMPLES - 1)
    spu_voice_fetch_block(index);
  const s32 sample =
      (spu_reg_pair(SPU_R_NON_LO) >> index) & 1u ? (s32)(s16)g_spu.noise_lfsr : interpolate(v);
  const s32 out = clamp16((sample * v.env) >> 15);
  if (shadow)
    fill_shadow_voice(shadow, v);
  spu_adsr_step(&v, r[SPU_V_ADSR_LO], r[SPU_V_ADSR_HI]);
  if (v.env_phase == SPU_ENV_RELEASE && v.env == 0)
    v.active = 0;
  v.pitch_counter += r[SPU_V_PITCH] & 0x3FFFu;
  while (v.pitch_counter >= 0x1000u && v.sample_idx < SPU_BLOCK_SAMPLES) {
    v.pitch_counter -= 0x1000u;
    ++v.sample_idx;
  }
  return out;
}

void mix_voices(const Latch &l, Sums *s, spu_shadow_frame *shadow, s32 *v1, s32 *v3) {
  for (int v = 0; v < SPU_VOICES; ++v) {
    sweep_env_step(&g_spu.sweep_voice_env[v][0], g_spu.regs[SPU_VOICE_REG(v, SPU_V_VOL_L)]);
    sweep_env_step(&g_spu.sweep_voice_env[v][1], g_spu.regs[SPU_VOICE_REG(v, SPU_V_VOL_R)]);
  }
  for (int v = 0; v < SPU_VOICES; ++v) {
    const s32 out = g_spu.voices[v].active ? voice_frame(v, shadow ? &shadow->voices[v] : nullptr) : 0;
    const s32 vl = spu_voice_volume(v, 0), vr = spu_voice_volume(v, 1);
    if (shadow) {
      shadow->voices[v].vol_l = (s16)(vl >> 1);
      shadow->voices[v].vol_r = (s16)(vr >> 1);
    }
    if (out != 0) {
      const s32 left = (vl * out) >> 15, right = (vr * out) >> 15;
      s->dry_l += left;
      s->dry_r += right;
      if ((l.send_mask >> v) & 1u) {
        s->wet_l += left;
        s->wet_r += right;
      }
    }
    if (v == 1)
      *v1 = out;
    else if (v == 3)
      *v3 = out;
  }
}

void capture(u32 area, s32 value) {
  const u32 a = area + g_spu.capture_pos;
  spu_irq_check(a, 2);
  spu_ram_write16(a, (s16)value);
}

void noise_step(const Latch &l) {
  g_spu.noise_timer -= 4 + (s32)l.noise_step;
  if (g_spu.noise_timer >= 0)
    return;
  const u16 o = g_spu.noise_lfsr;
  const u16 fb = (1u ^ (o >> 15) ^ (o >> 12) ^ (o >> 11) ^ (o >> 10)) & 1u;
  g_spu.noise_lfsr = (u16)((o << 1) + fb);
  g_spu.noise_timer += 0x20000 >> l.noise_shift;
  if (g_spu.noise_timer < 0)
    g_spu.noise_timer += 0x20000 >> l.noise_shift;
}

void reverb_frame(const Latch &l, const Sums &s, s32 *out_l, s32 *out_r) {
  if (g_spu.rev_phase == 0) {
    g_spu.rev_in_hold_l = s.wet_l;
    g_spu.rev_in_hold_r = s.wet_r;
    g_spu.rev_phase = 1;
    *out_l = g_spu.rev_out_l;
    *out_r = g_spu.rev_out_r;
    return;
  }
  const s32 before_l = g_spu.rev_out_l, before_r = g_spu.rev_out_r;
  reverb_step(clamp16((s.wet_l + g_spu.rev_in_hold_l) >> 1), clamp16((s.wet_r + g_spu.rev_in_hold_r) >> 1),
              l.reverb);
  g_spu.rev_phase = 0;
  *out_l = (before_l + g_spu.rev_out_l) >> 1;
  *out_r = (before_r + g_spu.rev_out_r) >> 1;
}

s16 final_sample(s32 dry, s32 rev, s32 main) {
  const s32 v = (clamp16(dry + rev) * main) >> 15;
  return (s16)(v > 0x7FFF ? 0x7FFF : v);
}

Latch latch_call(void) {
  Latch l;
  l.ctrl = g_spu.regs[SPU_R_CTRL];
  l.enabled = (l.ctrl & SPU_CTRL_ENABLE) != 0;
  l.cd_enable = (l.ctrl & SPU_CTRL_CD_ENABLE) != 0;
  l.cd_reverb = (l.ctrl & SPU_CTRL_CD_REVERB) != 0;
  l.reverb = (l.ctrl & SPU_CTRL_REVERB) != 0;
  l.noise_step = (l.ctrl >> 8) & 3u;
  l.noise_shift = (l.ctrl >> 10) & 0xFu;
  l.cd_vol_l = (s16)g_spu.regs[SPU_R_CD_VOL_L];
  l.cd_vol_r = (s16)g_spu.regs[SPU_R_CD_VOL_R];
  l.send_mask = spu_reg_pair(SPU_R_EON_LO);
  l.any_active = false;
  if (l.enabled)
    for (const spu_voice &v : g_spu.voices)
      l.any_active = l.any_active || v.active != 0;
  l.shadow = spu_shadow_enabled() != 0;
  return l;
}

// One output frame with the SPU enabled: steps 3-10 of the mix.
void enabled_frame(const Latch &l, u32 f, s32 main_l, s32 main_r, spu_shadow_frame *shadow, s16 *out) {
  sweep_env_step(&g_spu.sweep_main_env[0], g_spu.regs[SPU_R_MAIN_L]);
  sweep_env_step(&g_spu.sweep_main_env[1], g_spu.regs[SPU_R_MAIN_R]);
  Sums s = {0, 0, 0, 0};
  s32 v1 = 0, v3 = 0;
  if (l.any_active)
    mix_voices(l, &s, shadow, &v1, &v3);
  if (f < SPU_TAP_CHUNK) {
    s_voice_sum[2 * f] = (s16)clamp16(s.dry_l);
    s_voice_sum[2 * f + 1] = (s16)clamp16(s.dry_r);
  }
  s16 cd[2];
  spu_cd_audio_pop(cd, l.cd_enable);
  if (l.cd_enable) {
    const s32 cl = (cd[0] * l.cd_vol_l) >> 15, cr = (cd[1] * l.cd_vol_r) >> 15;
    s.dry_l += cl;
    s.dry_r += cr;
    if (l.cd_reverb) {
      s.wet_l += cl;
      s.wet_r += cr;
    }
  }
  capture(0x000, cd[0]);
  capture(0x400, cd[1]);
  capture(0x800, v1);
  capture(0xC00, v3);
  g_spu.capture_pos = (g_spu.capture_pos + 2) & 0x3FFu;
  noise_step(l);
  s32 rev_l, rev_r;
  reverb_frame(l, s, &rev_l, &rev_r);
  out[0] = final_sample(s.dry_l, rev_l, main_l);
  out[1] = final_sample(s.dry_r, rev_r, main_r);
}

} // namespace

extern "C" void spu_render(s16 *out, u32 count) {
  if (!out || count < 1)
    return;
  const Latch l = latch_call();
  g_spu_shadow_tap_frame = 0;
  g_spu_shadow_tap_on = l.shadow;
  const u32 tapped = count < SPU_TAP_CHUNK ? count : SPU_TAP_CHUNK;
  if (l.shadow)
    memset(g_spu_shadow_tap, 0, tapped * sizeof g_spu_shadow_tap[0]);
  s32 peak = 0;
  for (u32 f = 0; f < count; ++f) {
    const s32 main_l = spu_main_volume(0), main_r = spu_main_volume(1);
    spu_shadow_frame *shadow = l.shadow && f < SPU_TAP_CHUNK ? &g_spu_shadow_tap[f] : nullptr;
    s16 *o = &out[2 * f];
    if (l.enabled) {
      enabled_frame(l, f, main_l, main_r, shadow, o);
    } else {
      o[0] = o[1] = 0;
    }
    const s32 al = o[0] < 0 ? -o[0] : o[0], ar = o[1] < 0 ? -o[1] : o[1];
    const s32 m = al > ar ? al : ar;
    if (m != 0) {
      ++g_spu.nonzero_frames;
      if (m > peak)
        peak = m;
    }
    if (shadow) {
      shadow->main_l = (s16)(main_l >> 1);
      shadow->main_r = (s16)(main_r >> 1);
      shadow->spu_enable = l.enabled;
      g_spu_shadow_tap_frame = f + 1;
    }
  }
  if (l.enabled) {
    audio_trace_pcm(AUDIO_TAP_SPU_VOICES, s_voice_sum, (s32)tapped);
    for (u32 rest = count - tapped; rest > 0;) {
      const u32 n = rest < SPU_ZERO_PIECE ? rest : SPU_ZERO_PIECE;
      audio_trace_pcm(AUDIO_TAP_SPU_VOICES, s_zero, (s32)n);
      rest -= n;
    }
  }
  g_spu.render_frames += count;
  g_spu.last_peak = peak;
  if (peak > g_spu.peak)
    g_spu.peak = peak;
  spu_shadow_process(out, count);
  audio_trace_pcm(AUDIO_TAP_SPU_OUT, out, (s32)count);
}
