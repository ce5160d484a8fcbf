// Matrix-vector products, the outer product and squares.
#include "core/gte/gte_arith.h"
#include "core/gte/gte_commands.h"

namespace Vantrelix::GTE {

// The console's accumulator is 44 bits wide: overflow is judged on the sum
// before the shift.
static void set_mac_checked(GTEState *s, int i, s64 sum, const GteOp &op) {
  constexpr s64 kMacMax = (s64{1} << 43) - 1;
  if (sum > kMacMax) s->flag |= flag_mac_pos(i);
  if (sum < -kMacMax - 1) s->flag |= flag_mac_neg(i);
  set_mac_ir(s, i, sum >> op.shift, op.lm);
}

u32 gte_mvmva(GTEState *s, u32 instruction) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  static const s16 kZero[3][3] = {};
  const s16(*m)[3] = op.mx == 0 ? s->rt : op.mx == 1 ? s->llm : op.mx == 2 ? s->lcm : kZero;
  static const s32 kNone[3] = {};
  const s32 *t = op.tx == 0 ? s->tr : op.tx == 1 ? s->bk : op.tx == 2 ? s->fc : kNone;
  s64 x, y, z;
  if (op.v == 3) {
    x = s->ir[1], y = s->ir[2], z = s->ir[3];
  } else {
    x = s->v[op.v].x, y = s->v[op.v].y, z = s->v[op.v].z;
  }
  for (int i = 1; i <= 3; ++i) set_mac_checked(s, i, (s64)t[i - 1] * 4096 + dot_row(m, i - 1, x, y, z), op);
  return finish_flag(s);
}

u32 gte_op(GTEState *s, u32 instruction) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  const s64 d1 = s->rt[0][0], d2 = s->rt[1][1], d3 = s->rt[2][2];
  const s64 ir1 = s->ir[1], ir2 = s->ir[2], ir3 = s->ir[3];
  set_mac_ir(s, 1, (ir3 * d2 - ir2 * d3) >> op.shift, op.lm);
  set_mac_ir(s, 2, (ir1 * d3 - ir3 * d1) >> op.shift, op.lm);
  set_mac_ir(s, 3, (ir2 * d1 - ir1 * d2) >> op.shift, op.lm);
  return finish_flag(s);
}

u32 gte_sqr(GTEState *s, u32 instruction) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  for (int i = 1; i <= 3; ++i) set_mac_ir(s, i, ((s64)s->ir[i] * s->ir[i]) >> op.shift, op.lm);
  return finish_flag(s);
}

} // namespace Vantrelix::GTE
