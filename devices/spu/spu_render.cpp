// The SPU mixer: each call in pieces, the voices of a piece mixed voice by
// voice, then the CD input, capture, reverb at half rate and the main
// volume, a step at a time over the piece's frames where no IRQ or sound
// RAM word ties one frame's rest to another's, else frame by frame.
#include <string.h>

#include "devices/spu/spu.h"
#include "devices/spu/audio_trace.h"
#include "devices/spu/cd_audio.h"
#include "devices/spu/spu_envelope.h"
#include "devices/spu/spu_mix.h"
#include "devices/spu/spu_reverb.h"
#include "devices/spu/spu_shadow.h"

#define SPU_TAP_CHUNK 2048u
#define SPU_ZERO_PIECE 256u

namespace {

constexpr u32 kCaptureEnd = 0x1000;

// What a call reads once: the guest cannot write registers during it.
struct Latch {
  bool enabled, cd_enable, cd_reverb;
  u32 noise_step, noise_shift;
  s32 cd_vol_l, cd_vol_r;
  bool any_active;
  bool shadow;
  spu_rate main_rate[2];
  spu_reverb_plan reverb;
};

s16 s_voice_sum[SPU_TAP_CHUNK * 2];
const s16 s_zero[SPU_ZERO_PIECE * 2] = {};
spu_piece s_piece;

// The frame's four capture words: CD left, CD right, voice 1, voice 3.
// The IRQ address tests come first, in that order; they do not look at
// what is written.
void capture(s16 cd_l, s16 cd_r, s16 voice1, s16 voice3) {
  const u32 pos = g_spu.capture_pos;
  if (spu_irq_armed())
    for (u32 area = 0; area < 0x1000; area += 0x400)
      spu_irq_check(area + pos, 2);
  spu_ram_write16(pos, cd_l);
  spu_ram_write16(0x400 + pos, cd_r);
  spu_ram_write16(0x800 + pos, voice1);
  spu_ram_write16(0xC00 + pos, voice3);
  g_spu.capture_pos = (pos + 2) & 0x3FFu;
}

// One frame of the noise generator, on the caller's copy of its state.
void noise_step(const Latch &l, u16 *lfsr, s32 *timer) {
  *timer -= 4 + (s32)l.noise_step;
  if (*timer >= 0)
    return;
  const u16 o = *lfsr;
  const u16 fb = (1u ^ (o >> 15) ^ (o >> 12) ^ (o >> 11) ^ (o >> 10)) & 1u;
  *lfsr = (u16)((o << 1) + fb);
  *timer += 0x20000 >> l.noise_shift;
  if (*timer < 0)
    *timer += 0x20000 >> l.noise_shift;
}

void reverb_frame(const Latch &l, s32 wet_l, s32 wet_r, s32 *out_l, s32 *out_r) {
  if (g_spu.rev_phase == 0) {
    g_spu.rev_in_hold_l = wet_l;
    g_spu.rev_in_hold_r = wet_r;
    g_spu.rev_phase = 1;
    *out_l = g_spu.rev_out_l;
    *out_r = g_spu.rev_out_r;
    return;
  }
  const s32 before_l = g_spu.rev_out_l, before_r = g_spu.rev_out_r;
  spu_reverb_run(&l.reverb, spu_clamp16((wet_l + g_spu.rev_in_hold_l) >> 1), spu_clamp16((wet_r + g_spu.rev_in_hold_r) >> 1));
  g_spu.rev_phase = 0;
  *out_l = (before_l + g_spu.rev_out_l) >> 1;
  *out_r = (before_r + g_spu.rev_out_r) >> 1;
}

s16 final_sample(s32 dry, s32 rev, s32 main) {
  const s32 v = (spu_clamp16(dry + rev) * main) >> 15;
  return (s16)(v > 0x7FFF ? 0x7FFF : v);
}

Latch latch_call(void) {
  Latch l;
  const u16 ctrl = g_spu.regs[SPU_R_CTRL];
  l.enabled = (ctrl & SPU_CTRL_ENABLE) != 0;
  l.cd_enable = (ctrl & SPU_CTRL_CD_ENABLE) != 0;
  l.cd_reverb = (ctrl & SPU_CTRL_CD_REVERB) != 0;
  l.noise_step = (ctrl >> 8) & 3u;
  l.noise_shift = (ctrl >> 10) & 0xFu;
  l.cd_vol_l = (s16)g_spu.regs[SPU_R_CD_VOL_L];
  l.cd_vol_r = (s16)g_spu.regs[SPU_R_CD_VOL_R];
  l.any_active = false;
  if (l.enabled)
    for (const spu_voice &v : g_spu.voices)
      l.any_active = l.any_active || v.active != 0;
  l.shadow = spu_shadow_enabled() != 0;
  l.main_rate[0] = spu_sweep_rate(g_spu.regs[SPU_R_MAIN_L]);
  l.main_rate[1] = spu_sweep_rate(g_spu.regs[SPU_R_MAIN_R]);
  spu_reverb_plan_of(&l.reverb, (ctrl & SPU_CTRL_REVERB) != 0);
  return l;
}

// The main volumes of each frame of a piece, before that frame's sweep.
s16 s_main_l[SPU_PIECE_FRAMES], s_main_r[SPU_PIECE_FRAMES];
s16 s_cd_l[SPU_PIECE_FRAMES], s_cd_r[SPU_PIECE_FRAMES];

// The rest of frame `i` of the piece, frame `f` of the call, once its
// voices are summed: main sweeps, the voices tap, held-back events, CD
// input, capture, reverb and the output.
void frame_rest(const Latch &l, const spu_piece &p, u32 i, u32 f, s16 *out) {
  const s32 main_l = s_main_l[i] = spu_main_volume(0), main_r = s_main_r[i] = spu_main_volume(1);
  spu_sweep_tick(&l.main_rate[0], g_spu.regs[SPU_R_MAIN_L], &g_spu.sweep_main_env[0]);
  spu_sweep_tick(&l.main_rate[1], g_spu.regs[SPU_R_MAIN_R], &g_spu.sweep_main_env[1]);
  s32 dry_l = p.dry_l[i], dry_r = p.dry_r[i], wet_l = p.wet_l[i], wet_r = p.wet_r[i];
  if (f < SPU_TAP_CHUNK) {
    s_voice_sum[2 * f] = (s16)spu_clamp16(dry_l);
    s_voice_sum[2 * f + 1] = (s16)spu_clamp16(dry_r);
  }
  if (p.deferred)
    spu_event_flush(i);
  s16 cd[2];
  spu_cd_audio_pop(cd, l.cd_enable);
  if (l.cd_enable) {
    const s32 cl = (cd[0] * l.cd_vol_l) >> 15, cr = (cd[1] * l.cd_vol_r) >> 15;
    dry_l += cl;
    dry_r += cr;
    if (l.cd_reverb) {
      wet_l += cl;
      wet_r += cr;
    }
  }
  capture(cd[0], cd[1], p.voice1[i], p.voice3[i]);
  s32 rev_l, rev_r;
  reverb_frame(l, wet_l, wet_r, &rev_l, &rev_r);
  out[0] = final_sample(dry_l, rev_l, main_l);
  out[1] = final_sample(dry_r, rev_r, main_r);
}

// Whether the rest of a piece may run one step at a time over all its
// frames instead of frame by frame: no capture or reverb access can raise
// the IRQ, and the reverb reads none of the words the captures write (it
// reads nothing when it neither writes, nor watches the IRQ, nor is heard).
// Nothing else in the rest of a frame sees another frame's effects.
bool by_steps(const Latch &l) {
  const bool armed = spu_irq_armed() != 0;
  const u32 at = (u32)g_spu.regs[SPU_R_IRQ_ADDR] * 8u;
  if (armed && at < kCaptureEnd)
    return false;
  if (!l.reverb.write && !armed && l.reverb.vol_out_l == 0 && l.reverb.vol_out_r == 0)
    return true;
  return l.reverb.base >= kCaptureEnd && (!armed || at < l.reverb.base);
}

void put_run(u32 addr, const s16 *v, u32 n) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  memcpy(&g_spu.ram[addr], v, n * sizeof v[0]);
#else
  for (u32 i = 0; i < n; ++i)
    spu_ram_write16(addr + 2 * i, v[i]);
#endif
}

// The four capture words of `n` frames, where no write can raise the IRQ.
void capture_run(const s16 *cd_l, const s16 *cd_r, const s16 *voice1, const s16 *voice3, u32 n) {
  for (u32 done = 0; done < n;) {
    const u32 pos = g_spu.capture_pos, room = (0x400u - pos) / 2, k = n - done < room ? n - done : room;
    put_run(pos, cd_l + done, k);
    put_run(0x400 + pos, cd_r + done, k);
    put_run(0x800 + pos, voice1 + done, k);
    put_run(0xC00 + pos, voice3 + done, k);
    g_spu.capture_pos = (pos + 2 * k) & 0x3FFu;
    done += k;
  }
}

// The reverb of `n` frames as reverb_frame gives it, each frame's output
// in place of its input, the half-rate state held in locals.
void reverb_run(const Latch &l, s32 *wet_l, s32 *wet_r, u32 n) {
  u8 phase = g_spu.rev_phase;
  s32 hold_l = g_spu.rev_in_hold_l, hold_r = g_spu.rev_in_hold_r;
  for (u32 i = 0; i < n; ++i) {
    if (phase == 0) {
      hold_l = wet_l[i];
      hold_r = wet_r[i];
      phase = 1;
      wet_l[i] = g_spu.rev_out_l;
      wet_r[i] = g_spu.rev_out_r;
      continue;
    }
    const s32 before_l = g_spu.rev_out_l, before_r = g_spu.rev_out_r;
    spu_reverb_run(&l.reverb, spu_clamp16((wet_l[i] + hold_l) >> 1), spu_clamp16((wet_r[i] + hold_r) >> 1));
    phase = 0;
    wet_l[i] = (before_l + g_spu.rev_out_l) >> 1;
    wet_r[i] = (before_r + g_spu.rev_out_r) >> 1;
  }
  g_spu.rev_phase = phase;
  g_spu.rev_in_hold_l = hold_l;
  g_spu.rev_in_hold_r = hold_r;
}

// The main volumes of the next `n` frames, each before its frame's sweep.
void main_volumes(const Latch &l, u32 n) {
  if (((g_spu.regs[SPU_R_MAIN_L] | g_spu.regs[SPU_R_MAIN_R]) & 0x8000u) == 0) {
    const s16 main_l = spu_main_volume(0), main_r = spu_main_volume(1);
    for (u32 i = 0; i < n; ++i) {
      s_main_l[i] = main_l;
      s_main_r[i] = main_r;
    }
    return;
  }
  for (u32 i = 0; i < n; ++i) {
    s_main_l[i] = spu_main_volume(0);
    s_main_r[i] = spu_main_volume(1);
    spu_sweep_tick(&l.main_rate[0], g_spu.regs[SPU_R_MAIN_L], &g_spu.sweep_main_env[0]);
    spu_sweep_tick(&l.main_rate[1], g_spu.regs[SPU_R_MAIN_R], &g_spu.sweep_main_env[1]);
  }
}

// The rest of all the frames of a piece that starts at frame `f` of the
// call, one step at a time, each step in frame order.
void rest_by_steps(const Latch &l, spu_piece &p, u32 f, s16 *out) {
  const u32 n = p.count;
  main_volumes(l, n);
  const u32 tapped = f >= SPU_TAP_CHUNK ? 0 : SPU_TAP_CHUNK - f < n ? SPU_TAP_CHUNK - f : n;
  // A piece past the tap's chunk taps nothing, and has no place in it.
  if (tapped) spu_steps_tap(p.dry_l, p.dry_r, &s_voice_sum[2 * f], tapped);
  if (p.deferred)
    spu_event_flush_run(n);
  spu_cd_audio_pop_run(s_cd_l, s_cd_r, n, l.cd_enable);
  if (l.cd_enable) {
    spu_steps_add_scaled(s_cd_l, (s16)l.cd_vol_l, p.dry_l, l.cd_reverb ? p.wet_l : nullptr, n);
    spu_steps_add_scaled(s_cd_r, (s16)l.cd_vol_r, p.dry_r, l.cd_reverb ? p.wet_r : nullptr, n);
  }
  capture_run(s_cd_l, s_cd_r, p.voice1, p.voice3, n);
  reverb_run(l, p.wet_l, p.wet_r, n);
  const spu_steps_rows rows{p.dry_l, p.dry_r, p.wet_l, p.wet_r, s_main_l, s_main_r};
  spu_steps_out(&rows, &out[2 * f], n);
}

// The rest of the frames of a piece that starts at frame `f` of the call.
void piece_rest(const Latch &l, spu_piece &p, u32 f, s16 *out) {
  if (by_steps(l)) {
    rest_by_steps(l, p, f, out);
    return;
  }
  for (u32 i = 0; i < p.count; ++i)
    frame_rest(l, p, i, f + i, &out[2 * (f + i)]);
}

// The next piece of the call from frame `first`, its voices mixed.
spu_piece &start_piece(const Latch &l, u32 first, u32 left) {
  spu_piece &p = s_piece;
  u32 n = left < SPU_PIECE_FRAMES ? left : SPU_PIECE_FRAMES;
  p.defer_events = 0;
  p.deferred = 0;
  if (l.any_active) {
    n = spu_piece_frames(n, l.reverb.write);
    p.defer_events = n > 1;
    if (n == 0)
      n = 1;
  }
  p.count = n;
  p.shadow = l.shadow && first < SPU_TAP_CHUNK ? &g_spu_shadow_tap[first] : nullptr;
  p.shadow_count = p.shadow ? (SPU_TAP_CHUNK - first < n ? SPU_TAP_CHUNK - first : n) : 0;
  p.send_mask = spu_reg_pair(SPU_R_EON_LO);
  p.noise_mask = spu_reg_pair(SPU_R_NON_LO);
  // Noise moves on its own: its value at the start of each frame, for the voices.
  u16 lfsr = g_spu.noise_lfsr;
  s32 timer = g_spu.noise_timer;
  for (u32 i = 0; i < n; ++i) {
    p.noise[i] = (s16)lfsr;
    noise_step(l, &lfsr, &timer);
  }
  g_spu.noise_lfsr = lfsr;
  g_spu.noise_timer = timer;
  memset(p.dry_l, 0, n * sizeof p.dry_l[0]);
  memset(p.dry_r, 0, n * sizeof p.dry_r[0]);
  memset(p.wet_l, 0, n * sizeof p.wet_l[0]);
  memset(p.wet_r, 0, n * sizeof p.wet_r[0]);
  memset(p.voice1, 0, n * sizeof p.voice1[0]);
  memset(p.voice3, 0, n * sizeof p.voice3[0]);
  if (l.any_active)
    spu_piece_mix_voices(&p);
  return p;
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
  u64 nonzero = 0;
  for (u32 f = 0; f < count;) {
    u32 n = count - f;
    if (l.enabled) {
      spu_piece &p = start_piece(l, f, n);
      n = p.count;
      piece_rest(l, p, f, out);
    } else {
      memset(&out[2 * f], 0, 2 * (size_t)n * sizeof out[0]);
      if (n > SPU_PIECE_FRAMES)
        n = SPU_PIECE_FRAMES;
      for (u32 i = 0; i < n; ++i) { // nothing sweeps them
        s_main_l[i] = spu_main_volume(0);
        s_main_r[i] = spu_main_volume(1);
      }
    }
    nonzero += spu_steps_level(&out[2 * f], n, &peak);
    if (l.shadow)
      for (u32 i = 0; i < n && f + i < SPU_TAP_CHUNK; ++i) {
        spu_shadow_frame *shadow = &g_spu_shadow_tap[f + i];
        shadow->main_l = (s16)(s_main_l[i] >> 1);
        shadow->main_r = (s16)(s_main_r[i] >> 1);
        shadow->spu_enable = l.enabled;
        g_spu_shadow_tap_frame = f + i + 1;
      }
    f += n;
  }
  g_spu.nonzero_frames += nonzero;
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
