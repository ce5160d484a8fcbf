// Matrix-vector products, the outer product and squares.
#include "core/gte/gte.h"
#include "core/gte/gte_arith.h"
#include "core/gte/gte_commands.h"
#include "core/gte/gte_state_words.h"

namespace Vantrelix::GTE {

// mx = 3 multiplies by rows the hardware gathers from other registers:
// (-16 R, 16 R, IR0), RT13 three times and RT22 three times.
static void garbage_matrix(const GTEState *s, s16 m[3][3]) {
  const s16 r = (s16)(color_byte(s->rgbc, 1) << 4);
  m[0][0] = (s16)-r, m[0][1] = r, m[0][2] = s->ir[0];
  for (int j = 0; j < 3; ++j) {
    m[1][j] = s->rt[0][2];
    m[2][j] = s->rt[1][1];
  }
}

u32 gte_mvmva(GTEState *s, u32 instruction) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  s16 garbage[3][3];
  const s16(*m)[3] = op.mx == 0 ? s->rt : op.mx == 1 ? s->llm : op.mx == 2 ? s->lcm : garbage;
  if (op.mx == 3) garbage_matrix(s, garbage);
  s64 v[3];
  if (op.v == 3) {
    v[0] = s->ir[1], v[1] = s->ir[2], v[2] = s->ir[3];
  } else {
    v[0] = s->v[op.v].x, v[1] = s->v[op.v].y, v[2] = s->v[op.v].z;
  }
  for (int i = 1; i <= 3; ++i) {
    const s16 *row = m[i - 1];
    if (op.tx == 2) {
      // The far colour and the first column only raise flags; the result
      // starts afresh from the second column. Measurements never settled
      // whether the partial's check follows lm or sees more than 32 bits: it
      // is taken like the other IR limits, signed range on the low word.
      const s64 partial = mac_add(s, i, (s64)s->fc[i - 1] * 4096, row[0] * v[0]);
      limit(s, (s32)(partial >> op.shift), -0x8000, 0x7FFF, flag_ir(i));
      set_mac_ir(s, i, mac_add(s, i, row[1] * v[1], row[2] * v[2]), op);
    } else {
      const s64 t = op.tx == 0 ? s->tr[i - 1] : op.tx == 1 ? s->bk[i - 1] : 0;
      set_mac_ir(s, i, mac_row(s, i, t * 4096, row, v[0], v[1], v[2]), op);
    }
  }
  return finish_flag(s);
}

// On the CPU block: canonical first, as the whole set's store would leave
// every word MVMVA does not write, then only the matrix, vector and
// translation its fields select (and IR0-IR3, which the vector and the
// gathered matrix may take) into the set.
void gte_run_vector(CPUState *cpu, u32 instruction) {
  canonicalize_backing(cpu);
  const GteOp op = gte_decode(instruction);
  const u32 *d = cpu->gte_data, *c = cpu->gte_ctrl;
  GTEState s;
  for (int i = 0; i < 4; ++i) s.ir[i] = (s16)d[kIR0 + i];
  if (op.mx == 1)
    load_matrix(s.llm, c + 8);
  else if (op.mx == 2)
    load_matrix(s.lcm, c + 16);
  else
    load_matrix(s.rt, c + 0);
  if (op.mx == 3) s.rgbc = d[6];
  if (op.v < 3) {
    std::memcpy(&s.v[op.v], &d[2 * op.v], sizeof(u32)); // x and y
    s.v[op.v].z = (s16)d[2 * op.v + 1];
  }
  s32 *t = op.tx == 0 ? s.tr : op.tx == 1 ? s.bk : s.fc;
  if (op.tx < 3)
    for (int i = 0; i < 3; ++i) t[i] = (s32)c[5 + 8 * op.tx + i];
  gte_mvmva(&s, instruction);
  u32 *w = cpu->gte_data;
  w[kIRGB] = w[kORGB] = store_ir_and_pack(w, s.ir);
  for (int i = 1; i <= 3; ++i) w[24 + i] = (u32)s.mac[i];
  cpu->gte_ctrl[kFLAG] = s.flag;
}

u32 gte_op(GTEState *s, u32 instruction) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  const s64 d1 = s->rt[0][0], d2 = s->rt[1][1], d3 = s->rt[2][2];
  const s64 ir1 = s->ir[1], ir2 = s->ir[2], ir3 = s->ir[3];
  set_mac_ir(s, 1, mac_add(s, 1, ir3 * d2, -ir2 * d3), op);
  set_mac_ir(s, 2, mac_add(s, 2, ir1 * d3, -ir3 * d1), op);
  set_mac_ir(s, 3, mac_add(s, 3, ir2 * d1, -ir1 * d2), op);
  return finish_flag(s);
}

u32 gte_sqr(GTEState *s, u32 instruction) {
  s->flag = 0;
  const GteOp op = gte_decode(instruction);
  for (int i = 1; i <= 3; ++i) set_mac_ir(s, i, mac_add(s, i, 0, (s64)s->ir[i] * s->ir[i]), op);
  return finish_flag(s);
}

} // namespace Vantrelix::GTE
