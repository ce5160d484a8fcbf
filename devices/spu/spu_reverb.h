// Private to devices/spu.
// The reverb unit's registers resolved once for a run of steps in which
// they cannot change: the area, every tap as an offset into it, the gains.
#pragma once

#include "devices/spu/spu_state.h"

PSX_EXTERN_C_BEGIN

// Taps: each written reflection, the word before it and its source; the
// eight comb taps; each all-pass word and its delayed source.
enum {
  SPU_RT_SAME_L = 0,
  SPU_RT_SAME_SRC_L = 2,
  SPU_RT_SAME_R = 3,
  SPU_RT_SAME_SRC_R = 5,
  SPU_RT_DIFF_L = 6,
  SPU_RT_DIFF_SRC_R = 8,
  SPU_RT_DIFF_R = 9,
  SPU_RT_DIFF_SRC_L = 11,
  SPU_RT_COMB = 12, // comb1-4 left, then comb1-4 right
  SPU_RT_APF1_L = 20,
  SPU_RT_APF1_L_SRC,
  SPU_RT_APF1_R,
  SPU_RT_APF1_R_SRC,
  SPU_RT_APF2_L,
  SPU_RT_APF2_L_SRC,
  SPU_RT_APF2_R,
  SPU_RT_APF2_R_SRC,
  SPU_RT_TAPS
};

typedef struct spu_reverb_plan {
  u32 base, size;
  u32 tap[SPU_RT_TAPS]; // byte offsets from rev_cur, reduced into the area
  s32 vol_iir, vol_wall, vol_comb[4], vol_apf1, vol_apf2;
  s32 vol_in_l, vol_in_r, vol_out_l, vol_out_r;
  s32 write;
} spu_reverb_plan;

void spu_reverb_plan_of(spu_reverb_plan *w, s32 write_enable);
// One step, as reverb_step with the registers of the plan.
void spu_reverb_run(const spu_reverb_plan *w, s32 in_l, s32 in_r);

PSX_EXTERN_C_END
