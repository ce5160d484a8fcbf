// The voices of a piece, one voice at a time over all its frames: sweeps,
// block fetches, Gaussian interpolation or noise, the envelope and pitch,
// with the voice's registers and running state held in locals.
#include "devices/spu/spu_shadow.h"
#include "devices/spu/spu_envelope.h"
#include "devices/spu/spu_mix.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The four Gaussian weights of each fraction side by side, in the order of
// the samples they weigh (oldest first).
struct GaussRows {
  alignas(8) s16 w[256][4];
  GaussRows() {
    for (int i = 0; i < 256; ++i) {
      w[i][0] = spu_gauss_table[255 - i];
      w[i][1] = spu_gauss_table[511 - i];
      w[i][2] = spu_gauss_table[256 + i];
      w[i][3] = spu_gauss_table[i];
    }
  }
};
const GaussRows s_gauss;

// The weighted sum of four samples. Every product and partial sum fits
// 32 bits (the weights add up to under 32,768), so the pairwise
// multiply-add gives the plain sum.
s32 interpolate(const s16 *samples, const s16 *weights) {
#if defined(__SSE2__)
  const __m128i s = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(samples));
  const __m128i g = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(weights));
  const __m128i pairs = _mm_madd_epi16(s, g);
  return _mm_cvtsi128_si32(_mm_add_epi32(pairs, _mm_shuffle_epi32(pairs, 0x55))) >> 15;
#else
  return (weights[0] * samples[0] + weights[1] * samples[1] + weights[2] * samples[2] + weights[3] * samples[3]) >> 15;
#endif
}

// The samples interpolation reads as one run: the previous block's last
// three, then the current block's 28.
s16 window_sample(const spu_voice &v, u32 j) { return j < 3 ? v.prev[j] : v.samples[j - 3]; }

void load_window(const spu_voice &v, s16 *w) {
  w[0] = v.prev[0];
  w[1] = v.prev[1];
  w[2] = v.prev[2];
  for (int i = 0; i < SPU_BLOCK_SAMPLES; ++i)
    w[3 + i] = v.samples[i];
}

// Samples k-1 .. k+2 held inside the block, for the float shadow mix.
void fill_shadow(spu_shadow_voice *sv, const s16 *block, u32 k, u32 counter, s16 env) {
  const u32 last = SPU_BLOCK_SAMPLES - 1;
  sv->s[0] = block[k > 0 ? k - 1 : 0];
  sv->s[1] = block[k];
  sv->s[2] = block[k + 1 < last ? k + 1 : last];
  sv->s[3] = block[k + 2 < last ? k + 2 : last];
  sv->frac = (float)counter / 4096.0f;
  sv->level = (u16)env;
  sv->present = 1;
}

// A voice's running state, held in registers over a block's frames.
struct Run {
  u32 idx, counter;
  s16 env;
  s32 env_counter;
  u8 phase;
  spu_sweep_env sweep_l, sweep_r;
};

// What a voice's registers give for the whole piece.
struct Setup {
  int index;
  u16 reg_l, reg_r;
  bool noise;
  spu_rate rate_l, rate_r; // for the volume sweeps of the full mix
  spu_adsr adsr;
  u32 pitch;
  s32 wet; // all ones when the voice feeds the reverb
  s16 *capture;
};

// A voice's resolved ADSR, kept while its two registers stay the same.
struct AdsrOf {
  bool valid;
  u16 lo, hi;
  spu_adsr adsr;
};
AdsrOf s_adsr[SPU_VOICES];

const spu_adsr &adsr_of(int index, u16 lo, u16 hi) {
  AdsrOf &a = s_adsr[index];
  if (!a.valid || a.lo != lo || a.hi != hi) {
    spu_adsr_of(lo, hi, &a.adsr);
    a.valid = true;
    a.lo = lo;
    a.hi = hi;
  }
  return a.adsr;
}

// Frames of a sounding voice from `f` on, until the block is used up (the
// next frame fetches), the voice falls silent or the piece ends; returns
// the frame after the last one done. `Full` adds the volume sweeps and
// the shadow tap; without them the volumes are constants. No calls, and
// the volumes, pitch, masks and row pointers held in locals, so that the
// stores to the sums cannot be taken to change them.
template <bool Full> u32 run_block(spu_piece &p, const Setup &s, const s16 *w, Run &r, u32 f) {
  const spu_adsr &adsr = s.adsr;
  const spu_rate rate_l = s.rate_l, rate_r = s.rate_r;
  const u16 reg_l = s.reg_l, reg_r = s.reg_r;
  const u32 pitch = s.pitch, count = p.count, shadow_count = p.shadow_count;
  const s32 wet = s.wet;
  const bool noise = s.noise;
  s16 *const capture = s.capture;
  s32 *__restrict dry_l = p.dry_l, *__restrict dry_r = p.dry_r;
  s32 *__restrict wet_l = p.wet_l, *__restrict wet_r = p.wet_r;
  spu_sweep_env sweep_l = r.sweep_l, sweep_r = r.sweep_r;
  s32 vl = spu_live_volume(reg_l, &sweep_l), vr = spu_live_volume(reg_r, &sweep_r);
  u32 idx = r.idx, counter = r.counter;
  s16 env = r.env;
  s32 env_counter = r.env_counter;
  u8 phase = r.phase;
  while (f < count) {
    if constexpr (Full) {
      spu_sweep_tick(&rate_l, reg_l, &sweep_l);
      spu_sweep_tick(&rate_r, reg_r, &sweep_r);
      vl = spu_live_volume(reg_l, &sweep_l);
      vr = spu_live_volume(reg_r, &sweep_r);
    }
    const s32 sample = noise ? p.noise[f] : interpolate(w + idx, s_gauss.w[(counter >> 4) & 0xFFu]);
    const s32 scaled = (sample * env) >> 15;
    const s32 out = scaled < -0x8000 ? -0x8000 : scaled > 0x7FFF ? 0x7FFF : scaled;
    if (Full && f < shadow_count) {
      spu_shadow_voice *sv = &p.shadow[f].voices[s.index];
      fill_shadow(sv, w + 3, idx, counter, env);
      sv->vol_l = (s16)(vl >> 1);
      sv->vol_r = (s16)(vr >> 1);
    }
    spu_adsr_tick(&adsr, &env, &env_counter, &phase);
    counter += pitch;
    const u32 whole = counter >> 12, room = SPU_BLOCK_SAMPLES - idx;
    const u32 steps = whole < room ? whole : room;
    idx += steps;
    counter -= steps << 12;
    const s32 left = (vl * out) >> 15, right = (vr * out) >> 15;
    dry_l[f] += left;
    dry_r[f] += right;
    wet_l[f] += left & wet;
    wet_r[f] += right & wet;
    if (capture)
      capture[f] = (s16)out;
    ++f;
    if (idx >= SPU_BLOCK_SAMPLES || (phase == SPU_ENV_RELEASE && env == 0))
      break;
  }
  r.sweep_l = sweep_l;
  r.sweep_r = sweep_r;
  r.idx = idx;
  r.counter = counter;
  r.env = env;
  r.env_counter = env_counter;
  r.phase = phase;
  return f;
}

// Frames of a silent voice from `f` to the end of the piece: its output
// is 0, but its volumes sweep and the shadow tap shows them.
void run_silent(spu_piece &p, const Setup &s, Run &r, u32 f) {
  for (; f < p.count; ++f) {
    spu_sweep_tick(&s.rate_l, s.reg_l, &r.sweep_l);
    spu_sweep_tick(&s.rate_r, s.reg_r, &r.sweep_r);
    if (f < p.shadow_count) {
      spu_shadow_voice *sv = &p.shadow[f].voices[s.index];
      sv->vol_l = (s16)(spu_live_volume(s.reg_l, &r.sweep_l) >> 1);
      sv->vol_r = (s16)(spu_live_volume(s.reg_r, &r.sweep_r) >> 1);
    }
  }
}

// A voice that stands still: no pitch to move its position and an envelope
// step that leaves the envelope as it was, so that every frame to come
// gives the same output from the same state.
bool held(const Setup &s, const Run &r) {
  if (s.noise || s.pitch != 0 || r.counter >= 0x1000u || (r.phase == SPU_ENV_RELEASE && r.env == 0))
    return false;
  s16 env = r.env;
  s32 env_counter = r.env_counter;
  u8 phase = r.phase;
  spu_adsr_tick(&s.adsr, &env, &env_counter, &phase);
  return env == r.env && env_counter == r.env_counter && phase == r.phase;
}

void add_each(s32 *__restrict sums, u32 n, s32 value) {
  if (value != 0)
    for (u32 i = 0; i < n; ++i)
      sums[i] += value;
}

// The frames of a held voice with fixed volumes from `f` to the end of
// the piece: one output, added to every frame; returns the piece's end.
u32 run_held(spu_piece &p, const Setup &s, const spu_voice &v, const Run &r, u32 f) {
  s16 four[4];
  for (u32 k = 0; k < 4; ++k)
    four[k] = window_sample(v, r.idx + k);
  const s32 sample = interpolate(four, s_gauss.w[(r.counter >> 4) & 0xFFu]);
  const s32 out = spu_clamp16((sample * r.env) >> 15);
  const s32 left = (spu_live_volume(s.reg_l, &r.sweep_l) * out) >> 15;
  const s32 right = (spu_live_volume(s.reg_r, &r.sweep_r) * out) >> 15;
  const u32 n = p.count - f;
  add_each(p.dry_l + f, n, left);
  add_each(p.dry_r + f, n, right);
  add_each(p.wet_l + f, n, left & s.wet);
  add_each(p.wet_r + f, n, right & s.wet);
  if (s.capture && out != 0) // the capture rows start at 0
    for (u32 i = f; i < p.count; ++i)
      s.capture[i] = (s16)out;
  return p.count;
}

// A block fetch, with the voice record brought up to date around it.
void fetch(spu_piece &p, const Setup &s, spu_voice &v, Run &r, u32 f) {
  v.env = r.env;
  v.env_counter = r.env_counter;
  v.env_phase = r.phase;
  if (const u8 kind = spu_voice_block_end(&v)) {
    if (p.defer_events) {
      spu_event_defer(kind, (u8)s.index, v.repeat_addr, f);
      p.deferred = 1;
    } else {
      spu_event_append(kind, (u8)s.index, v.repeat_addr);
    }
  }
  spu_voice_block_fetch(&v, s.index);
  r.env = v.env;
  r.env_counter = v.env_counter;
  r.phase = v.env_phase;
  r.idx = 0;
}

void mix_voice(spu_piece &p, int index) {
  spu_voice &v = g_spu.voices[index];
  const u16 *regs = &g_spu.regs[SPU_VOICE_REG(index, 0)];
  Setup s{};
  s.index = index;
  s.reg_l = regs[SPU_V_VOL_L];
  s.reg_r = regs[SPU_V_VOL_R];
  const bool full = ((s.reg_l | s.reg_r) & 0x8000u) != 0 || p.shadow;
  if (!v.active && !full)
    return; // silent with fixed volumes: nothing moves
  s.noise = (p.noise_mask >> index) & 1u;
  if (full) {
    s.rate_l = spu_sweep_rate(s.reg_l);
    s.rate_r = spu_sweep_rate(s.reg_r);
  }
  s.adsr = adsr_of(index, regs[SPU_V_ADSR_LO], regs[SPU_V_ADSR_HI]);
  s.pitch = regs[SPU_V_PITCH] & 0x3FFFu;
  s.wet = (p.send_mask >> index) & 1u ? -1 : 0;
  s.capture = index == 1 ? p.voice1 : index == 3 ? p.voice3 : nullptr;

  spu_sweep_env *sweep = g_spu.sweep_voice_env[index];
  Run r{(u32)v.sample_idx, v.pitch_counter, v.env, v.env_counter, v.env_phase, sweep[0], sweep[1]};
  s16 w[3 + SPU_BLOCK_SAMPLES];
  bool loaded = false; // w holds the current block's window
  u32 f = 0;
  while (v.active && f < p.count) {
    if (r.idx >= SPU_BLOCK_SAMPLES) {
      fetch(p, s, v, r, f);
      loaded = false;
    }
    if (!full && held(s, r)) {
      f = run_held(p, s, v, r, f);
      continue;
    }
    if (!loaded)
      load_window(v, w);
    loaded = true;
    f = full ? run_block<true>(p, s, w, r, f) : run_block<false>(p, s, w, r, f);
    if (r.phase == SPU_ENV_RELEASE && r.env == 0)
      v.active = 0;
  }
  if (full)
    run_silent(p, s, r, f);
  v.sample_idx = (s32)r.idx;
  v.pitch_counter = r.counter;
  v.env = r.env;
  v.env_counter = r.env_counter;
  v.env_phase = r.phase;
  sweep[0] = r.sweep_l;
  sweep[1] = r.sweep_r;
}

} // namespace

extern "C" void spu_piece_mix_voices(spu_piece *p) {
  for (int v = 0; v < SPU_VOICES; ++v)
    mix_voice(*p, v);
}
