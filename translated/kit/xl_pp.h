// Private to translated/kit.
// Preprocessor helpers and register names of the kit, which the listing
// check shares: guest addresses are written as eight hex
// digits without a prefix (8010AEC8), so one token serves as a number, in a
// name and in a message.
#pragma once

#include "core/types/types.h"
#include "translated/kit/xl_count.h"

#define XL_CAT(a, b) XL_CAT_(a, b)
#define XL_CAT_(a, b) a##b
// The number an address token stands for.
#define XL_HEX(a) 0x##a##u
// m applied to the contents of a parenthesised list: XL_APPLY(m, (1, 2)) is m(1, 2).
#define XL_APPLY(m, args) m args
#define XL_UNPAREN(...) __VA_ARGS__

// Register names of translated code: the general registers by their MIPS
// names, the GTE data and control registers and the coprocessor-0 registers
// by their hardware names, and the GTE command numbers. The instruction
// forms paste a name onto its prefix, so a name of the wrong kind does not
// compile.
enum XlReg : u32 {
  xl_zero, xl_at, xl_v0, xl_v1, xl_a0, xl_a1, xl_a2, xl_a3,
  xl_t0, xl_t1, xl_t2, xl_t3, xl_t4, xl_t5, xl_t6, xl_t7,
  xl_s0, xl_s1, xl_s2, xl_s3, xl_s4, xl_s5, xl_s6, xl_s7,
  xl_t8, xl_t9, xl_k0, xl_k1, xl_gp, xl_sp, xl_fp, xl_ra,
};

// GTE data registers (MFC2, MTC2, LWC2, SWC2).
enum XlGteData : u32 {
  xl_gd_VXY0, xl_gd_VZ0, xl_gd_VXY1, xl_gd_VZ1, xl_gd_VXY2, xl_gd_VZ2, xl_gd_RGBC, xl_gd_OTZ,
  xl_gd_IR0, xl_gd_IR1, xl_gd_IR2, xl_gd_IR3, xl_gd_SXY0, xl_gd_SXY1, xl_gd_SXY2, xl_gd_SXYP,
  xl_gd_SZ0, xl_gd_SZ1, xl_gd_SZ2, xl_gd_SZ3, xl_gd_RGB0, xl_gd_RGB1, xl_gd_RGB2, xl_gd_RES1,
  xl_gd_MAC0, xl_gd_MAC1, xl_gd_MAC2, xl_gd_MAC3, xl_gd_IRGB, xl_gd_ORGB, xl_gd_LZCS, xl_gd_LZCR,
};

// GTE control registers (CFC2, CTC2).
enum XlGteCtrl : u32 {
  xl_gc_RT11RT12, xl_gc_RT13RT21, xl_gc_RT22RT23, xl_gc_RT31RT32, xl_gc_RT33, xl_gc_TRX, xl_gc_TRY, xl_gc_TRZ,
  xl_gc_L11L12, xl_gc_L13L21, xl_gc_L22L23, xl_gc_L31L32, xl_gc_L33, xl_gc_RBK, xl_gc_GBK, xl_gc_BBK,
  xl_gc_LR1LR2, xl_gc_LR3LG1, xl_gc_LG2LG3, xl_gc_LB1LB2, xl_gc_LB3, xl_gc_RFC, xl_gc_GFC, xl_gc_BFC,
  xl_gc_OFX, xl_gc_OFY, xl_gc_H, xl_gc_DQA, xl_gc_DQB, xl_gc_ZSF3, xl_gc_ZSF4, xl_gc_FLAG,
};

// GTE commands: the number in bits 0-5 of the command field.
enum XlGteOp : u32 {
  xl_gte_RTPS = 0x01, xl_gte_NCLIP = 0x06, xl_gte_OP = 0x0C, xl_gte_DPCS = 0x10, xl_gte_INTPL = 0x11,
  xl_gte_MVMVA = 0x12, xl_gte_NCDS = 0x13, xl_gte_CDP = 0x14, xl_gte_NCDT = 0x16, xl_gte_NCCS = 0x1B,
  xl_gte_CC = 0x1C, xl_gte_NCS = 0x1E, xl_gte_NCT = 0x20, xl_gte_SQR = 0x28, xl_gte_DCPL = 0x29,
  xl_gte_DPCT = 0x2A, xl_gte_AVSZ3 = 0x2D, xl_gte_AVSZ4 = 0x2E, xl_gte_RTPT = 0x30, xl_gte_GPF = 0x3D,
  xl_gte_GPL = 0x3E, xl_gte_NCCT = 0x3F,
};

// Coprocessor-0 registers (MFC0, MTC0).
enum XlCop0 : u32 {
  xl_c0_BPC = 3, xl_c0_BDA = 5, xl_c0_TAR = 6, xl_c0_DCIC = 7, xl_c0_BADA = 8, xl_c0_BDAM = 9,
  xl_c0_BPCM = 11, xl_c0_SR = 12, xl_c0_CAUSE = 13, xl_c0_EPC = 14, xl_c0_PRID = 15,
};
