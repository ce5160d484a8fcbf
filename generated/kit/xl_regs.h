// Guest register names for translated code: GPR(v0) is the guest's v0,
// B(v0) its bit in an instruction's register mask.
#pragma once

#include "core/cpu/psx_types.h"

enum XlReg : u32 {
  xl_zero, xl_at, xl_v0, xl_v1, xl_a0, xl_a1, xl_a2, xl_a3,
  xl_t0, xl_t1, xl_t2, xl_t3, xl_t4, xl_t5, xl_t6, xl_t7,
  xl_s0, xl_s1, xl_s2, xl_s3, xl_s4, xl_s5, xl_s6, xl_s7,
  xl_t8, xl_t9, xl_k0, xl_k1, xl_gp, xl_sp, xl_fp, xl_ra,
};

#define GPR(r) cpu->gpr[xl_##r]
#define B(r) (1u << xl_##r)
