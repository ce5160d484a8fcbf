// Private to devices/spu.
// The verifier that lets the float shadow mix replace the integer mix only
// while the loudness envelopes of the two agree.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define SHADOW_HIST 1024u

// Verdicts of shadow_verifier_judge.
#define SHADOW_NO_VERDICT 0
#define SHADOW_GOOD_WINDOW 1
#define SHADOW_BAD_WINDOW 2

typedef struct shadow_verifier {
  float env[4]; // followers: canon left, canon right, shadow left, shadow right
  float canon_hist[SHADOW_HIST][2];
  float shadow_hist[SHADOW_HIST][2];
  u32 hist_count;
  u32 decim_phase;
  u32 strikes;
  float gain;
  u8 calibrated;
  float calib_ratio[3];
  u32 calib_count;
  u8 accepted; // the shadow mix is heard
  u32 required; // good windows needed to accept
  u32 good_run;
  u64 degradations;
  char reason[160];
  float last_corr;
  float last_ratio;
  u8 decorrelated;
} shadow_verifier;

void shadow_verifier_init(shadow_verifier *v);
// Feeds one frame of both mixes (full scale 1.0); a verdict comes once per
// 65,536 frames.
int shadow_verifier_judge(shadow_verifier *v, float canon_l, float canon_r, float shadow_l,
                          float shadow_r);

PSX_EXTERN_C_END
