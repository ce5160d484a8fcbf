// The reverb unit: one stereo step at 22,050 Hz over the work area that
// runs from the reverb base register to the end of sound RAM.
#include "devices/spu/spu_state.h"

namespace {

enum {
  APF_OFF1, APF_OFF2, VOL_IIR, VOL_COMB1, VOL_COMB2, VOL_COMB3, VOL_COMB4, VOL_WALL,
  VOL_APF1, VOL_APF2, SAME_L, SAME_R, COMB1_L, COMB1_R, COMB2_L, COMB2_R,
  SAME_SRC_L, SAME_SRC_R, DIFF_L, DIFF_R, COMB3_L, COMB3_R, COMB4_L, COMB4_R,
  DIFF_SRC_L, DIFF_SRC_R, APF1_L, APF1_R, APF2_L, APF2_R, VOL_IN_L, VOL_IN_R,
};

struct Work {
  u32 base;
  u32 size;
  s32 enable;
};

s32 clamp16(s64 v) { return (s32)(v < -0x8000 ? -0x8000 : v > 0x7FFF ? 0x7FFF : v); }
s32 mul(s64 a, s64 b) { return (s32)((a * b) >> 15); }
u32 reg(int r) { return g_spu.regs[SPU_R_REVERB + r]; }
s32 vol(int r) { return (s16)g_spu.regs[SPU_R_REVERB + r]; }

// Byte offset x from rev_cur, reduced into the work area.
u32 address(const Work &w, s64 x) {
  s64 m = ((s64)g_spu.rev_cur - (s64)w.base + x) % (s64)w.size;
  if (m < 0)
    m += w.size;
  return (w.base + (u32)m) & 0x7FFFEu;
}

s32 rd(const Work &w, s64 x) {
  const u32 a = address(w, x);
  spu_irq_check(a, 2);
  return spu_ram_read16(a);
}

void wr(const Work &w, s64 x, s32 v) {
  const u32 a = address(w, x);
  spu_irq_check(a, 2);
  if (w.enable)
    spu_ram_write16(a, (s16)v);
}

s64 at(int r) { return (s64)reg(r) * 8; }
s64 at_minus(int r, int d) { return ((s64)reg(r) - (s64)reg(d)) * 8; }

// One reflection: the filtered mix of the input and its source tap.
void reflect(const Work &w, int dst, int src, s32 in) {
  const s32 a = rd(w, at(dst) - 2);
  const s32 b = rd(w, at(src));
  const s64 t = (s64)(in - a) + mul(b, vol(VOL_WALL));
  wr(w, at(dst), clamp16((s64)mul(t, vol(VOL_IIR)) + a));
}

s32 comb(s32 c1, s32 c2, s32 c3, s32 c4) {
  return mul(c1, vol(VOL_COMB1)) + mul(c2, vol(VOL_COMB2)) + mul(c3, vol(VOL_COMB3)) +
         mul(c4, vol(VOL_COMB4));
}

} // namespace

extern "C" void reverb_step(s32 in_l, s32 in_r, s32 write_enable) {
  Work w;
  w.base = (u32)g_spu.regs[SPU_R_REV_BASE] * 8u;
  w.size = SPU_RAM_BYTES - w.base;
  w.enable = write_enable;

  const s32 lin = mul(vol(VOL_IN_L), in_l);
  const s32 rin = mul(vol(VOL_IN_R), in_r);
  reflect(w, SAME_L, SAME_SRC_L, lin);
  reflect(w, SAME_R, SAME_SRC_R, rin);
  reflect(w, DIFF_L, DIFF_SRC_R, lin);
  reflect(w, DIFF_R, DIFF_SRC_L, rin);

  const s32 c1l = rd(w, at(COMB1_L)), c2l = rd(w, at(COMB2_L));
  const s32 c3l = rd(w, at(COMB3_L)), c4l = rd(w, at(COMB4_L));
  const s32 c1r = rd(w, at(COMB1_R)), c2r = rd(w, at(COMB2_R));
  const s32 c3r = rd(w, at(COMB3_R)), c4r = rd(w, at(COMB4_R));
  const s32 cl = comb(c1l, c2l, c3l, c4l);
  const s32 cr = comb(c1r, c2r, c3r, c4r);

  const s32 apf1 = vol(VOL_APF1), apf2 = vol(VOL_APF2);
  const s32 p = rd(w, at_minus(APF1_L, APF_OFF1));
  const s32 l1 = clamp16((s64)cl - mul(p, apf1));
  wr(w, at(APF1_L), l1);

  const s32 p2 = rd(w, at_minus(APF1_L, APF_OFF1));
  const s32 q = rd(w, at_minus(APF1_R, APF_OFF1));
  const s32 r1 = clamp16((s64)cr - mul(q, apf1));
  wr(w, at(APF1_R), r1);

  const s32 q2 = rd(w, at_minus(APF1_R, APF_OFF1));
  const s32 s = rd(w, at_minus(APF2_L, APF_OFF2));
  const s64 l2 = (s64)p2 + mul(l1, apf1) - mul(s, apf2);
  wr(w, at(APF2_L), clamp16(l2));

  const s32 s2 = rd(w, at_minus(APF2_L, APF_OFF2));
  const s32 u = rd(w, at_minus(APF2_R, APF_OFF2));
  const s64 r2 = (s64)q2 + mul(r1, apf1) - mul(u, apf2);
  wr(w, at(APF2_R), clamp16(r2));

  const s32 u2 = rd(w, at_minus(APF2_R, APF_OFF2));
  const s32 lf = clamp16((s64)s2 + mul(clamp16(l2), apf2));
  const s32 rf = clamp16((s64)u2 + mul(clamp16(r2), apf2));
  g_spu.rev_out_l = mul(lf, (s16)g_spu.regs[SPU_R_REV_OUT_L]);
  g_spu.rev_out_r = mul(rf, (s16)g_spu.regs[SPU_R_REV_OUT_R]);

  g_spu.rev_cur = (g_spu.rev_cur + 2) & 0x7FFFEu;
  if (g_spu.rev_cur <= w.base)
    g_spu.rev_cur = w.base;
}
