// Public header of core/cpu.
// MULT, MULTU, DIV and DIVU as translated code and the interpreter perform
// them: the HI/LO result, then the unit's busy time.
#pragma once

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"

#define PSX_DIV_LATENCY 37u

static inline void psx_op_mult(CPUState *cpu, u32 rs, u32 rt) {
  s64 p = (s64)(s32)rs * (s64)(s32)rt;
  cpu->hi = (u32)((u64)p >> 32);
  cpu->lo = (u32)p;
  psx_muldiv_set(cpu, psx_mult_latency_s((s32)rs));
}

static inline void psx_op_multu(CPUState *cpu, u32 rs, u32 rt) {
  u64 p = (u64)rs * (u64)rt;
  cpu->hi = (u32)(p >> 32);
  cpu->lo = (u32)p;
  psx_muldiv_set(cpu, psx_mult_latency_u(rs));
}

// Only the zero divisor is guarded by the hardware rule; 0x80000000 / -1
// would trap the host, so it yields the wrapped quotient and remainder 0.
static inline void psx_op_div(CPUState *cpu, u32 rs, u32 rt) {
  s32 n = (s32)rs, d = (s32)rt;
  if (d == 0) {
    cpu->lo = n >= 0 ? 0xFFFFFFFFu : 1u;
    cpu->hi = rs;
  } else if (rs == 0x80000000u && d == -1) {
    cpu->lo = 0x80000000u;
    cpu->hi = 0;
  } else {
    cpu->lo = (u32)(n / d);
    cpu->hi = (u32)(n % d);
  }
  psx_muldiv_set(cpu, PSX_DIV_LATENCY);
}

static inline void psx_op_divu(CPUState *cpu, u32 rs, u32 rt) {
  if (rt == 0) {
    cpu->lo = 0xFFFFFFFFu;
    cpu->hi = rs;
  } else {
    cpu->lo = rs / rt;
    cpu->hi = rs % rt;
  }
  psx_muldiv_set(cpu, PSX_DIV_LATENCY);
}
