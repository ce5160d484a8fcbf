// Lighting, colour and depth-cue commands.
#include "core/gte/gte.h"
#include "core/gte/gte_arith.h"
#include "core/gte/gte_commands.h"

namespace Vantrelix::GTE {

// Light transform: the light matrix times the normal.
PSX_INLINE void light_transform(GTEState *s, const GTEVector &v, const GteOp &op) {
  for (int i = 1; i <= 3; ++i) set_mac_ir(s, i, mac_row(s, i, 0, s->llm[i - 1], v.x, v.y, v.z), op);
}

// Light colour: background plus the light colour matrix times IR as it was
// before the step.
PSX_INLINE void light_color(GTEState *s, const GteOp &op) {
  const s64 x = s->ir[1], y = s->ir[2], z = s->ir[3];
  for (int i = 1; i <= 3; ++i) set_mac_ir(s, i, mac_row(s, i, (s64)s->bk[i - 1] * 4096, s->lcm[i - 1], x, y, z), op);
}

// The unshifted colour product RGBC x IR x 16 of each lane.
PSX_INLINE void color_product(GTEState *s, s64 p[3]) {
  for (int i = 1; i <= 3; ++i) p[i - 1] = mac_add(s, i, 0, (s64)color_byte(s->rgbc, i) * s->ir[i] * 16);
}

// Moves unshifted values towards the far colour by IR0. The difference is
// limited to the signed range whatever lm says; only the blend stays in MAC.
PSX_INLINE void interpolate(GTEState *s, const s64 in[3], const GteOp &op) {
  for (int i = 1; i <= 3; ++i) {
    const s64 d = mac_add(s, i, (s64)s->fc[i - 1] * 4096, -in[i - 1]);
    set_ir(s, i, (s32)(d >> op.shift), false);
    set_mac_ir(s, i, mac_add(s, i, in[i - 1], (s64)s->ir[i] * s->ir[0]), op);
  }
}

// The three ways a lit colour leaves: as it is, times RGBC, or times RGBC
// and then depth-cued.
PSX_INLINE void color_out(GTEState *s, const GteOp &) { push_color(s); }

PSX_INLINE void color_times_rgbc(GTEState *s, const GteOp &op) {
  s64 p[3];
  color_product(s, p);
  for (int i = 1; i <= 3; ++i) set_mac_ir(s, i, p[i - 1], op);
  push_color(s);
}

// The colour is multiplied first, at full precision; the depth cue acts on
// the coloured value.
PSX_INLINE void color_times_rgbc_cued(GTEState *s, const GteOp &op) {
  s64 p[3];
  color_product(s, p);
  interpolate(s, p, op);
  push_color(s);
}

using FinishFn = void (*)(GTEState *, const GteOp &);

// The finish a template argument, so that each command's steps are one
// piece of code with no call between them.
template <FinishFn finish> PSX_INLINE void normal(GTEState *s, int v, const GteOp &op) {
  light_transform(s, s->v[v], op);
  light_color(s, op);
  finish(s, op);
}

void gte_ncs_internal(GTEState *s, int v, u32 instruction) { normal<color_out>(s, v, gte_decode(instruction)); }
void gte_nccs_internal(GTEState *s, int v, u32 instruction) {
  normal<color_times_rgbc>(s, v, gte_decode(instruction));
}
void gte_ncds_internal(GTEState *s, int v, u32 instruction) {
  normal<color_times_rgbc_cued>(s, v, gte_decode(instruction));
}

template <FinishFn finish> static u32 normals(GTEState *s, u32 instruction, int count) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  for (int v = 0; v < count; ++v) normal<finish>(s, v, op);
  return finish_flag(s);
}

u32 gte_ncs(GTEState *s, u32 instruction) { return normals<color_out>(s, instruction, 1); }
u32 gte_nct(GTEState *s, u32 instruction) { return normals<color_out>(s, instruction, 3); }
u32 gte_nccs(GTEState *s, u32 instruction) { return normals<color_times_rgbc>(s, instruction, 1); }
u32 gte_ncct(GTEState *s, u32 instruction) { return normals<color_times_rgbc>(s, instruction, 3); }
u32 gte_ncds(GTEState *s, u32 instruction) { return normals<color_times_rgbc_cued>(s, instruction, 1); }
u32 gte_ncdt(GTEState *s, u32 instruction) { return normals<color_times_rgbc_cued>(s, instruction, 3); }

// CC and CDP: the light colour step and the finish, from the incoming IR.
static u32 colored(GTEState *s, u32 instruction, FinishFn finish) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  light_color(s, op);
  finish(s, op);
  return finish_flag(s);
}

u32 gte_cc(GTEState *s, u32 instruction) { return colored(s, instruction, color_times_rgbc); }
u32 gte_cdp(GTEState *s, u32 instruction) { return colored(s, instruction, color_times_rgbc_cued); }

// A colour's bytes x 65536, depth-cued and pushed.
static void depth_cue_color(GTEState *s, u32 rgb, const GteOp &op) {
  s64 in[3];
  for (int i = 1; i <= 3; ++i) in[i - 1] = (s64)color_byte(rgb, i) << 16;
  interpolate(s, in, op);
  push_color(s);
}

u32 gte_dpcs(GTEState *s, u32 instruction) {
  s->flag = 0;
  depth_cue_color(s, s->rgbc, gte_decode(instruction));
  return finish_flag(s);
}

// Each pass pushes, so the three passes read the former RGB0, RGB1, RGB2.
u32 gte_dpct(GTEState *s, u32 instruction) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  for (int n = 0; n < 3; ++n) depth_cue_color(s, s->rgb[0], op);
  return finish_flag(s);
}

// The incoming IR times RGBC, unshifted, into the depth cue.
u32 gte_dpcl(GTEState *s, u32 instruction) {
  s->flag = 0;
  color_times_rgbc_cued(s, gte_decode(instruction));
  return finish_flag(s);
}

u32 gte_intpl(GTEState *s, u32 instruction) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  s64 in[3];
  for (int i = 1; i <= 3; ++i) in[i - 1] = (s64)s->ir[i] * 4096;
  interpolate(s, in, op);
  push_color(s);
  return finish_flag(s);
}

u32 gte_gpf(GTEState *s, u32 instruction) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  for (int i = 1; i <= 3; ++i) set_mac_ir(s, i, mac_add(s, i, 0, (s64)s->ir[i] * s->ir[0]), op);
  push_color(s);
  return finish_flag(s);
}

// The incoming MAC is scaled up by sf before the product is added. With sf
// the sum can pass 44 bits; no measured case did, so it takes the ordinary
// check and wrap.
u32 gte_gpl(GTEState *s, u32 instruction) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  for (int i = 1; i <= 3; ++i)
    set_mac_ir(s, i, mac_add(s, i, (s64)s->mac[i] * (s64{1} << op.shift), (s64)s->ir[i] * s->ir[0]), op);
  push_color(s);
  return finish_flag(s);
}

} // namespace Vantrelix::GTE
