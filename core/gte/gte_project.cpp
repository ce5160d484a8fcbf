// Perspective projection, the winding test and the average depths.
#include "core/gte/gte.h"
#include "core/gte/gte_arith.h"
#include "core/gte/gte_commands.h"
#include "core/gte/gte_div.h"
#include "core/gte/gte_hooks.h"
#include "core/gte/gte_state_words.h"

namespace Vantrelix::GTE {

// One projection of vector v (0-2); `last` also sets MAC0 and IR0 from the
// depth-cue coefficients. Adds to FLAG without clearing it. Inlined into
// both commands, so RTPT's three vertices take constant indices, and the
// fields, the replay gate and the hooks are read once per command. Without
// the hooks (both off) the set stays in host registers.
template <bool hooks> PSX_INLINE void project_vertex(GTEState *s, int v, bool last, const GteOp &op, bool gated) {
  const GTEVector &V = s->v[v];
  s64 acc[3];
#pragma GCC unroll 3
  for (int i = 1; i <= 3; ++i) acc[i - 1] = mac_row(s, i, (s64)s->tr[i - 1] * 4096, s->rt[i - 1], V.x, V.y, V.z);
#pragma GCC unroll 2
  for (int i = 1; i <= 2; ++i) set_mac_ir(s, i, acc[i - 1], op);

  // The depth is the wrapped accumulator shifted by 12 whatever sf says; IR3
  // saturates from MAC3 but only the depth's range raises bit 22.
  const s64 z = acc[2] >> 12;
  s->mac[3] = (s32)(acc[2] >> op.shift);
  if (z < -0x8000 || z > 0x7FFF) s->flag |= flag_ir(3);
  s->ir[3] = (s16)limit(s, s->mac[3], op.lm ? 0 : -0x8000, 0x7FFF, 0);

  s->sz[0] = s->sz[1];
  s->sz[1] = s->sz[2];
  s->sz[2] = s->sz[3];
  s->sz[3] = (u16)limit(s, z, 0, 0xFFFF, kFlagSzOtz);

  bool overflow;
  s64 q = gte_divide_inline(s->h, s->sz[3], &overflow);
  if (overflow) s->flag |= kFlagDivide;

  // Both screen sums are MAC0-type: checked, never stored. X is checked as
  // the widescreen step leaves it, like its saturation.
  const s64 xq = s->ir[1] * q;
  const s64 xf = (hooks ? gte_ws_project_x(xq, s->sz[3]) : xq) + s->ofx;
  const s64 yf = s->ir[2] * q + s->ofy;
  check_mac0(s, xf);
  check_mac0(s, yf);
  u32 sx = (u16)limit(s, xf >> 16, -0x400, 0x3FF, kFlagSx2);
  u32 sy = (u16)limit(s, yf >> 16, -0x400, 0x3FF, kFlagSy2);
  s->sxy[0] = s->sxy[1];
  s->sxy[1] = s->sxy[2];
  s->sxy[2] = s->sxy[3] = (sy << 16) | sx;
  if (hooks && !gated) gte_precision_projected(xf, yf, s->sz[3], s->sxy[2]);

  if (last) {
    s64 mac0 = q * s->dqa + s->dqb;
    set_mac0(s, mac0);
    s->ir[0] = (s16)limit(s, mac0 >> 12, 0, 0x1000, kFlagIr0);
  }
}

// Whether a projection may leave the hooks out: the widescreen step passes
// every x unchanged and nothing keeps a precise position (the gate keeps
// none either).
static bool hooks_off(bool gated) {
  return gte_ws_passes_unchanged() && (gated || !gte_precision_keeps_projections());
}

template <bool hooks> PSX_INLINE void project_all(GTEState *s, const GteOp &op, bool gated, bool three) {
  if (!three) return project_vertex<hooks>(s, 0, true, op, gated);
  project_vertex<hooks>(s, 0, false, op, gated);
  project_vertex<hooks>(s, 1, false, op, gated);
  project_vertex<hooks>(s, 2, true, op, gated);
}

// RTPS (one vertex) or RTPT (three).
PSX_INLINE u32 project(GTEState *s, u32 instruction, bool three) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  const bool gated = gte_replay_side_effects_active();
  if (hooks_off(gated))
    project_all<false>(s, op, gated, three);
  else
    project_all<true>(s, op, gated, three);
  return finish_flag(s);
}

u32 gte_rtps(GTEState *s, u32 instruction) { return project(s, instruction, false); }
u32 gte_rtpt(GTEState *s, u32 instruction) { return project(s, instruction, true); }

PSX_INLINE u32 nclip(GTEState *s) {
  s->flag = 0;
  s32 x[3], y[3];
  if (!gte_precision_nclip_xy(x, y)) {
    for (int i = 0; i < 3; ++i) {
      x[i] = (s16)s->sxy[i];
      y[i] = (s16)(s->sxy[i] >> 16);
    }
  }
  set_mac0(s, (s64)x[0] * (y[1] - y[2]) + (s64)x[1] * (y[2] - y[0]) + (s64)x[2] * (y[0] - y[1]));
  return finish_flag(s);
}

// MAC0 = scale x sum of depths; OTZ = MAC0 >> 12 limited to 0..0xFFFF.
PSX_INLINE u32 average_depth(GTEState *s, s16 scale, s64 depth_sum) {
  s->flag = 0;
  s64 mac0 = scale * depth_sum;
  set_mac0(s, mac0);
  s->otz = (u16)limit(s, mac0 >> 12, 0, 0xFFFF, kFlagSzOtz);
  return finish_flag(s);
}

PSX_INLINE u32 avsz3(GTEState *s) { return average_depth(s, s->zsf3, (s64)s->sz[1] + s->sz[2] + s->sz[3]); }

PSX_INLINE u32 avsz4(GTEState *s) {
  return average_depth(s, s->zsf4, (s64)s->sz[0] + s->sz[1] + s->sz[2] + s->sz[3]);
}

u32 gte_nclip(GTEState *s, u32) { return nclip(s); }
u32 gte_avsz3(GTEState *s, u32) { return avsz3(s); }
u32 gte_avsz4(GTEState *s, u32) { return avsz4(s); }

// On the CPU block, the set each reads built, computed and written back in
// one piece: it needs no memory of its own. The colour FIFO keeps its words
// and OTZ its value, in canonical form as the whole set's store leaves it.
void gte_run_projection(CPUState *cpu, u32 instruction) {
  GTEState s;
  state_load_projection_words(&s, cpu);
  project(&s, instruction, (instruction & 0x3Fu) == 0x30u);
  state_store_projection_words(&s, cpu);
  cpu->gte_data[kOTZ] = zext16(cpu->gte_data[kOTZ]);
}

void gte_run_screen(CPUState *cpu, u32 instruction) {
  GTEState s;
  state_load_screen_words(&s, cpu);
  switch (instruction & 0x3Fu) {
  case 0x06: nclip(&s); break;
  case 0x2D: avsz3(&s); break;
  default: avsz4(&s); break;
  }
  state_store_screen_words(&s, cpu);
}

} // namespace Vantrelix::GTE
