// The reverb unit: one stereo step at 22,050 Hz over the work area that
// runs from the reverb base register to the end of sound RAM.
#include "devices/spu/spu.h"
#include "devices/spu/spu_reverb.h"

namespace {

// Advances the reverb by one step and leaves a stereo result in g_spu.rev_out_l and rev_out_r,
// which the mixer reads afterwards. A plan first turns the registers into gains and wrapped
// offsets, so a run of steps does no register decoding; it must be built again once those
// registers change. Each step turns rev_cur into a place inside the work area, runs the
// reflections, combs and two all-pass stages from there, then moves rev_cur on by one 16-bit word.
// Since the offsets are relative to rev_cur, the whole set of taps slides through the area and
// wraps at its end.
enum {
  APF_OFF1, APF_OFF2, VOL_IIR, VOL_COMB1, VOL_COMB2, VOL_COMB3, VOL_COMB4, VOL_WALL,
  VOL_APF1, VOL_APF2, SAME_L, SAME_R, COMB1_L, COMB1_R, COMB2_L, COMB2_R,
  SAME_SRC_L, SAME_SRC_R, DIFF_L, DIFF_R, COMB3_L, COMB3_R, COMB4_L, COMB4_R,
  DIFF_SRC_L, DIFF_SRC_R, APF1_L, APF1_R, APF2_L, APF2_R, VOL_IN_L, VOL_IN_R,
};

// The 64-bit product cannot overflow for 32-bit operands. A gain of 0x4000 halves, and the shift
// rounds down, so -1 times 1 gives -1, not 0.
s32 mul(s64 a, s64 b) { return (s32)((a * b) >> 15); }
// Widened to s64 so that the difference of two registers can go negative before reduce wraps it.
s64 reg(int r) { return g_spu.regs[SPU_R_REVERB + r]; }
s32 vol(int r) { return (s16)g_spu.regs[SPU_R_REVERB + r]; }

// A byte offset from rev_cur, reduced into 0 .. size - 1.
u32 reduce(const spu_reverb_plan &w, s64 x) {
  // The remainder takes the sign of x: with a size of 0x1000, -2 stays -2 here and becomes 0xFFE
  // below.
  s64 m = x % (s64)w.size;
  return (u32)(m < 0 ? m + w.size : m);
}

// The address of a tap, rev_cur's place in the area being `rel`.
u32 address(const spu_reverb_plan &w, u32 rel, int tap) {
  // Both terms must already be below size, so one subtraction is enough: with size 0x1000, 0xF00 +
  // 0x200 wraps to 0x100.
  u32 m = rel + w.tap[tap];
  if (m >= w.size)
    m -= w.size;
  return (w.base + m) & 0x7FFFEu;
}

// `irq`: the IRQ was armed when the step began (nothing arms it during one).
s32 rd(const spu_reverb_plan &w, u32 rel, int tap, bool irq) {
  const u32 a = address(w, rel, tap);
  if (irq)
    spu_irq_check(a, 2);
  return spu_ram_read16(a);
}

void wr(const spu_reverb_plan &w, u32 rel, int tap, s32 v, bool irq) {
  const u32 a = address(w, rel, tap);
  // The address is tested even when writing is off, so a disabled reverb can still raise the IRQ.
  if (irq)
    spu_irq_check(a, 2);
  if (w.write)
    spu_ram_write16(a, (s16)v);
}

// One reflection: the filtered mix of the input and its source tap.
inline void reflect(const spu_reverb_plan &w, u32 rel, int dst, int src, s32 in, bool irq) {
  const s32 a = rd(w, rel, dst + 1, irq);
  const s32 b = rd(w, rel, src, irq);
  // Moves the previous word `a` towards the input plus the wall-scaled source, by the fraction
  // vol_iir. With a = 0, b = 0, in = 1000 and vol_iir = 0x4000, 500 is written.
  const s64 t = (s64)(in - a) + mul(b, w.vol_wall);
  wr(w, rel, dst, spu_clamp16((s64)mul(t, w.vol_iir) + a), irq);
}

// The step. Without `Full`, nothing is written and no IRQ can be raised:
// the reflections have no effect, and a tap read again reads what it read
// the first time.
template <bool Full> void run(const spu_reverb_plan &w, u32 rel, s32 in_l, s32 in_r, bool irq) {
  if constexpr (Full) {
    const s32 lin = mul(w.vol_in_l, in_l);
    const s32 rin = mul(w.vol_in_r, in_r);
    reflect(w, rel, SPU_RT_SAME_L, SPU_RT_SAME_SRC_L, lin, irq);
    reflect(w, rel, SPU_RT_SAME_R, SPU_RT_SAME_SRC_R, rin, irq);
    // The DIFF pair crosses channels: the left word is fed from the right source, and the right
    // from the left.
    reflect(w, rel, SPU_RT_DIFF_L, SPU_RT_DIFF_SRC_R, lin, irq);
    reflect(w, rel, SPU_RT_DIFF_R, SPU_RT_DIFF_SRC_L, rin, irq);
  }
  s32 c[8];
  for (int i = 0; i < 8; ++i)
    c[i] = rd(w, rel, SPU_RT_COMB + i, irq);
  const s32 cl = mul(c[0], w.vol_comb[0]) + mul(c[1], w.vol_comb[1]) + mul(c[2], w.vol_comb[2]) +
                 mul(c[3], w.vol_comb[3]);
  const s32 cr = mul(c[4], w.vol_comb[0]) + mul(c[5], w.vol_comb[1]) + mul(c[6], w.vol_comb[2]) +
                 mul(c[7], w.vol_comb[3]);

  const s32 apf1 = w.vol_apf1, apf2 = w.vol_apf2;
  const s32 p = rd(w, rel, SPU_RT_APF1_L_SRC, irq);
  const s32 l1 = spu_clamp16((s64)cl - mul(p, apf1));
  if constexpr (Full)
    wr(w, rel, SPU_RT_APF1_L, l1, irq);

  // Read again after the write, because an all-pass offset of 0 makes the source the very word
  // just written. The later second reads have the same reason.
  const s32 p2 = Full ? rd(w, rel, SPU_RT_APF1_L_SRC, irq) : p;
  const s32 q = rd(w, rel, SPU_RT_APF1_R_SRC, irq);
  const s32 r1 = spu_clamp16((s64)cr - mul(q, apf1));
  if constexpr (Full)
    wr(w, rel, SPU_RT_APF1_R, r1, irq);

  const s32 q2 = Full ? rd(w, rel, SPU_RT_APF1_R_SRC, irq) : q;
  const s32 s = rd(w, rel, SPU_RT_APF2_L_SRC, irq);
  // Kept unclamped in 64 bits; the RAM write and the output stage each clamp it.
  const s64 l2 = (s64)p2 + mul(l1, apf1) - mul(s, apf2);
  if constexpr (Full)
    wr(w, rel, SPU_RT_APF2_L, spu_clamp16(l2), irq);

  const s32 s2 = Full ? rd(w, rel, SPU_RT_APF2_L_SRC, irq) : s;
  const s32 u = rd(w, rel, SPU_RT_APF2_R_SRC, irq);
  const s64 r2 = (s64)q2 + mul(r1, apf1) - mul(u, apf2);
  if constexpr (Full)
    wr(w, rel, SPU_RT_APF2_R, spu_clamp16(r2), irq);

  const s32 u2 = Full ? rd(w, rel, SPU_RT_APF2_R_SRC, irq) : u;
  const s32 lf = spu_clamp16((s64)s2 + mul(spu_clamp16(l2), apf2));
  const s32 rf = spu_clamp16((s64)u2 + mul(spu_clamp16(r2), apf2));
  g_spu.rev_out_l = mul(lf, w.vol_out_l);
  g_spu.rev_out_r = mul(rf, w.vol_out_r);
}

} // namespace

extern "C" void spu_reverb_plan_of(spu_reverb_plan *w, s32 write_enable) {
  // Base and size must be set before any tap, since reduce divides by size.
  w->base = (u32)g_spu.regs[SPU_R_REV_BASE] * 8u;
  w->size = SPU_RAM_BYTES - w->base;
  w->write = write_enable != 0;
  auto at = [](int r) { return reg(r) * 8; };
  // For registers 0x10 and 0x20 this gives -0x80, which reduce turns into 0xF80 in an area of
  // 0x1000 bytes.
  auto at_minus = [](int r, int d) { return (reg(r) - reg(d)) * 8; };
  static const int kWritten[4][2] = {
      {SAME_L, SAME_SRC_L}, {SAME_R, SAME_SRC_R}, {DIFF_L, DIFF_SRC_R}, {DIFF_R, DIFF_SRC_L}};
  for (int i = 0; i < 4; ++i) {
    w->tap[SPU_RT_SAME_L + 3 * i] = reduce(*w, at(kWritten[i][0]));
    // The word just before the written one, which reflect reads as `dst + 1`.
    w->tap[SPU_RT_SAME_L + 3 * i + 1] = reduce(*w, at(kWritten[i][0]) - 2);
    w->tap[SPU_RT_SAME_L + 3 * i + 2] = reduce(*w, at(kWritten[i][1]));
  }
  // Grouped by channel, not in register order, so that run finds the left combs in c[0..3] and the
  // right in c[4..7].
  static const int kComb[8] = {COMB1_L, COMB2_L, COMB3_L, COMB4_L, COMB1_R, COMB2_R, COMB3_R, COMB4_R};
  for (int i = 0; i < 8; ++i)
    w->tap[SPU_RT_COMB + i] = reduce(*w, at(kComb[i]));
  w->tap[SPU_RT_APF1_L] = reduce(*w, at(APF1_L));
  w->tap[SPU_RT_APF1_L_SRC] = reduce(*w, at_minus(APF1_L, APF_OFF1));
  w->tap[SPU_RT_APF1_R] = reduce(*w, at(APF1_R));
  w->tap[SPU_RT_APF1_R_SRC] = reduce(*w, at_minus(APF1_R, APF_OFF1));
  w->tap[SPU_RT_APF2_L] = reduce(*w, at(APF2_L));
  w->tap[SPU_RT_APF2_L_SRC] = reduce(*w, at_minus(APF2_L, APF_OFF2));
  w->tap[SPU_RT_APF2_R] = reduce(*w, at(APF2_R));
  w->tap[SPU_RT_APF2_R_SRC] = reduce(*w, at_minus(APF2_R, APF_OFF2));
  w->vol_iir = vol(VOL_IIR);
  w->vol_wall = vol(VOL_WALL);
  for (int i = 0; i < 4; ++i)
    w->vol_comb[i] = vol(VOL_COMB1 + i);
  w->vol_apf1 = vol(VOL_APF1);
  w->vol_apf2 = vol(VOL_APF2);
  w->vol_in_l = vol(VOL_IN_L);
  w->vol_in_r = vol(VOL_IN_R);
  w->vol_out_l = (s16)g_spu.regs[SPU_R_REV_OUT_L];
  w->vol_out_r = (s16)g_spu.regs[SPU_R_REV_OUT_R];
}

extern "C" void spu_reverb_run(const spu_reverb_plan *w, s32 in_l, s32 in_r) {
  const u32 cur = g_spu.rev_cur;
  // The cursor can lie below the base if the base register was raised since the last step.
  const u32 rel = cur >= w->base ? cur - w->base : reduce(*w, (s64)cur - (s64)w->base);
  const bool irq = spu_irq_armed() != 0;
  if (w->write || irq) {
    run<true>(*w, rel, in_l, in_r, irq);
  } else if (w->vol_out_l || w->vol_out_r) {
    run<false>(*w, rel, in_l, in_r, false);
  } else {
    // Nothing could be heard, written or watched, so the step is skipped, but the cursor below
    // still advances to keep its timing.
    g_spu.rev_out_l = 0;
    g_spu.rev_out_r = 0;
  }
  // From 0x7FFFE the mask wraps to 0, and the test below then restarts the cursor at the base.
  g_spu.rev_cur = (cur + 2) & 0x7FFFEu;
  if (g_spu.rev_cur <= w->base)
    g_spu.rev_cur = w->base;
}

// Resolves the plan afresh for a single step, so it follows the registers as they stand at the
// call.
extern "C" void reverb_step(s32 in_l, s32 in_r, s32 write_enable) {
  spu_reverb_plan w;
  spu_reverb_plan_of(&w, write_enable);
  spu_reverb_run(&w, in_l, in_r);
}
