// Lighting, colour and depth-cue commands.
#include "core/gte/gte_arith.h"
#include "core/gte/gte_commands.h"

namespace Vantrelix::GTE {

// Light transform: the light matrix times the normal, always shifted by 12.
static void light_transform(GTEState *s, const GTEVector &v, bool lm) {
  for (int i = 1; i <= 3; ++i) set_mac_ir(s, i, dot_row(s->llm, i - 1, v.x, v.y, v.z) >> 12, lm);
}

// Light colour: background plus the light colour matrix times IR, always
// shifted by 12.
static void light_color(GTEState *s, bool lm) {
  const s64 x = s->ir[1], y = s->ir[2], z = s->ir[3];
  for (int i = 1; i <= 3; ++i) set_mac_ir(s, i, ((s64)s->bk[i - 1] * 4096 + dot_row(s->lcm, i - 1, x, y, z)) >> 12, lm);
}

// Depth cue: IR moves towards the far colour by IR0. The step is limited to
// the signed range whatever lm says.
static void depth_cue_from_ir(GTEState *s, const GteOp &op) {
  for (int i = 1; i <= 3; ++i) {
    s64 t = limit(s, (((s64)s->fc[i - 1] - s->ir[i]) * 4096) >> op.shift, -0x8000, 0x7FFF, flag_ir(i));
    set_mac_ir(s, i, ((s64)s->ir[i] * 4096 + s->ir[0] * t) >> op.shift, op.lm);
  }
}

// Colour out: MAC / 16 per component.
static void color_output(GTEState *s) { push_color(s, s->mac[1] >> 4, s->mac[2] >> 4, s->mac[3] >> 4); }

// IR scaled by the RGBC colour: MAC = IR x C / 256. Returns the products.
static void color_scale(GTEState *s, bool lm, s64 p[3]) {
  for (int i = 1; i <= 3; ++i) {
    p[i - 1] = (s64)s->ir[i] * color_byte(s->rgbc, i);
    set_mac_ir(s, i, p[i - 1] >> 8, lm);
  }
}

// Colour product: the scaled IR, and the product / 4096 pushed as colour.
static void color_product(GTEState *s, bool lm) {
  s64 p[3];
  color_scale(s, lm, p);
  push_color(s, p[0] >> 12, p[1] >> 12, p[2] >> 12);
}

void gte_ncs_internal(GTEState *s, int v, u32 instruction) {
  const GteOp op = gte_decode(instruction);
  light_transform(s, s->v[v], op.lm);
  light_color(s, op.lm);
  color_output(s);
}

void gte_nccs_internal(GTEState *s, int v, u32 instruction) {
  const GteOp op = gte_decode(instruction);
  light_transform(s, s->v[v], op.lm);
  light_color(s, op.lm);
  color_product(s, op.lm);
}

// The depth cue acts on the light intensity before the colour product.
void gte_ncds_internal(GTEState *s, int v, u32 instruction) {
  const GteOp op = gte_decode(instruction);
  light_transform(s, s->v[v], op.lm);
  light_color(s, op.lm);
  depth_cue_from_ir(s, op);
  color_product(s, op.lm);
}

using NormalFn = void (*)(GTEState *, int, u32);

static u32 normals(GTEState *s, u32 instruction, NormalFn fn, int count) {
  s->flag = 0;
  for (int v = 0; v < count; ++v) fn(s, v, instruction);
  return finish_flag(s);
}

u32 gte_ncs(GTEState *s, u32 instruction) { return normals(s, instruction, gte_ncs_internal, 1); }
u32 gte_nct(GTEState *s, u32 instruction) { return normals(s, instruction, gte_ncs_internal, 3); }
u32 gte_nccs(GTEState *s, u32 instruction) { return normals(s, instruction, gte_nccs_internal, 1); }
u32 gte_ncct(GTEState *s, u32 instruction) { return normals(s, instruction, gte_nccs_internal, 3); }
u32 gte_ncds(GTEState *s, u32 instruction) { return normals(s, instruction, gte_ncds_internal, 1); }
u32 gte_ncdt(GTEState *s, u32 instruction) { return normals(s, instruction, gte_ncds_internal, 3); }

u32 gte_cc(GTEState *s, u32 instruction) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  light_color(s, op.lm);
  color_product(s, op.lm);
  return finish_flag(s);
}

u32 gte_cdp(GTEState *s, u32 instruction) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  light_color(s, op.lm);
  depth_cue_from_ir(s, op);
  color_product(s, op.lm);
  return finish_flag(s);
}

// IR = the colour bytes x 16, then depth cue and colour out.
static void depth_cue_color(GTEState *s, u32 rgb, const GteOp &op) {
  for (int i = 1; i <= 3; ++i) s->ir[i] = (s16)(color_byte(rgb, i) << 4);
  depth_cue_from_ir(s, op);
  color_output(s);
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

u32 gte_dpcl(GTEState *s, u32 instruction) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  s64 p[3];
  color_scale(s, op.lm, p);
  depth_cue_from_ir(s, op);
  color_output(s);
  return finish_flag(s);
}

u32 gte_intpl(GTEState *s, u32 instruction) {
  s->flag = 0;
  depth_cue_from_ir(s, gte_decode(instruction));
  color_output(s);
  return finish_flag(s);
}

u32 gte_gpf(GTEState *s, u32 instruction) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  for (int i = 1; i <= 3; ++i) set_mac_ir(s, i, ((s64)s->ir[i] * s->ir[0]) >> op.shift, op.lm);
  color_output(s);
  return finish_flag(s);
}

u32 gte_gpl(GTEState *s, u32 instruction) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  for (int i = 1; i <= 3; ++i) {
    s64 sum = op.shift ? ((s64)s->mac[i] * 4096 + (s64)s->ir[i] * s->ir[0]) >> 12 : (s64)s->mac[i] + (s64)s->ir[i] * s->ir[0];
    set_mac_ir(s, i, sum, op.lm);
  }
  color_output(s);
  return finish_flag(s);
}

} // namespace Vantrelix::GTE
