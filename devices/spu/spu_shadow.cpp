// The float shadow mix: the voices of the tap the mixer filled, interpolated
// with a Catmull-Rom cubic and summed in single precision; it replaces the
// integer output only while the verifier accepts it.
#include <stdio.h>
#include <string.h>

#include "devices/spu/spu_shadow.h"
#include "devices/spu/spu_shadow_verifier.h"
#include "platform/env/env.h"

static_assert(sizeof(spu_shadow_info) == 192, "the debug server reads 192 bytes");

static s32 s_cfg;
static s32 s_enabled = -1;
static shadow_verifier s_verifier;
static spu_shadow_info s_info;
static float s_shadow_l[SPU_SHADOW_TAP_FRAMES];
static float s_shadow_r[SPU_SHADOW_TAP_FRAMES];

#define SHADOW_VOL_SCALE (1.0f / 16384.0f) // volumes are held halved
#define SHADOW_LEVEL_SCALE (1.0f / 32768.0f)

// PSX_AUDIO_SHADOW overrides the setting: on for a value beginning 1, T, Y
// or O, except "off" and the like, which must not turn it on.
static s32 resolve(void) {
  const char *s = psx_env_value("PSX_AUDIO_SHADOW");
  if (!s)
    return s_cfg;
  switch (s[0]) {
  case '1': case 'T': case 't': case 'Y': case 'y':
    return 1;
  case 'O': case 'o':
    return s[1] != 'f' && s[1] != 'F';
  default:
    return 0;
  }
}

extern "C" void spu_shadow_set_enabled(s32 on) {
  s_cfg = on != 0;
  s_enabled = -1;
}

extern "C" s32 spu_shadow_enabled(void) {
  if (s_enabled < 0)
    s_enabled = resolve();
  return s_enabled;
}

extern "C" void spu_shadow_reset(void) {
  shadow_verifier_init(&s_verifier);
  memset(&s_info, 0, sizeof s_info);
  s_info.enabled = (u32)spu_shadow_enabled();
  s_info.gain = 1.0f;
}

static float catmull_rom(const s16 s[4], float f) {
  const float sm = s[0], s0 = s[1], s1 = s[2], s2 = s[3];
  const float a3 = -0.5f * sm + 1.5f * s0 - 1.5f * s1 + 0.5f * s2;
  const float a2 = sm - 2.5f * s0 + 2.0f * s1 - 0.5f * s2;
  const float a1 = 0.5f * (s1 - sm);
  return ((a3 * f + a2) * f + a1) * f + s0;
}

static void mix_frame(const spu_shadow_frame &fr, float gain, float *out_l, float *out_r) {
  float left = 0.0f, right = 0.0f;
  if (fr.spu_enable) {
    for (const spu_shadow_voice &v : fr.voices) {
      if (!v.present)
        continue;
      // Samples taken at full scale 1.0, as the verifier and the output expect.
      const float y = catmull_rom(v.s, v.frac) * SHADOW_LEVEL_SCALE;
      const float o = (float)v.level * SHADOW_LEVEL_SCALE * y;
      left += o * (float)v.vol_l * SHADOW_VOL_SCALE;
      right += o * (float)v.vol_r * SHADOW_VOL_SCALE;
    }
  }
  left *= (float)fr.main_l * SHADOW_VOL_SCALE;
  right *= (float)fr.main_r * SHADOW_VOL_SCALE;
  *out_l = gain * left;
  *out_r = gain * right;
}

static s16 to_pcm(float v) {
  const float x = v * 32768.0f;
  return (s16)(x <= -32768.0f ? -32768.0f : x >= 32767.0f ? 32767.0f : x);
}

extern "C" void spu_shadow_process(s16 *out, u32 count) {
  if (!spu_shadow_enabled() || count < 1 || !out || g_spu_shadow_tap_frame == 0)
    return;
  const u32 n = g_spu_shadow_tap_frame < count ? g_spu_shadow_tap_frame : count;
  for (u32 i = 0; i < n; ++i)
    mix_frame(g_spu_shadow_tap[i], s_verifier.gain, &s_shadow_l[i], &s_shadow_r[i]);

  const bool was_accepted = s_verifier.accepted != 0;
  for (u32 i = 0; i < n; ++i)
    shadow_verifier_judge(&s_verifier, out[2 * i] * SHADOW_LEVEL_SCALE, out[2 * i + 1] * SHADOW_LEVEL_SCALE,
                          s_shadow_l[i], s_shadow_r[i]);

  s_info.enabled = 1;
  s_info.active = s_verifier.accepted;
  s_info.degradations = s_verifier.degradations;
  s_info.corr = s_verifier.last_corr;
  s_info.ratio = s_verifier.last_ratio;
  s_info.gain = s_verifier.gain;
  if (was_accepted && !s_verifier.accepted && s_verifier.reason[0]) {
    memcpy(s_info.reason, s_verifier.reason, sizeof s_info.reason);
    fprintf(stderr, "[spu_shadow] DEGRADED: reverting to canon SPU mix — %s\n", s_verifier.reason);
    s_verifier.reason[0] = '\0';
  }
  if (!s_info.active)
    return;
  for (u32 i = 0; i < n; ++i) {
    out[2 * i] = to_pcm(s_shadow_l[i]);
    out[2 * i + 1] = to_pcm(s_shadow_r[i]);
  }
}

extern "C" void spu_shadow_get_info(spu_shadow_info *out) {
  if (out)
    memcpy(out, &s_info, sizeof s_info);
}
