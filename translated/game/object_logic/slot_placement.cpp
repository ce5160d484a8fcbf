// Placing an object slot: its start position, unit direction, step and
// orientation from a source matrix, and its default matrices.
#include "translated/kit/xl_kit.h"

// Slot a0 placed by the matrix M at a1: P = M's translation plus M times
// the offset a2 when one with a non-zero component is given; else, while
// the placement flag is set, the 16-bit sums of the translation and M
// times (0, -1100, 2500); else the translation. D = M times the direction
// a3 (the default one when 0), (0, 4096, 0) when it comes out zero,
// normalised; the step D / 64, times the speed in state 13; the loaded
// orientation for D in R, R's translation P. Then the slot's fields in
// order; +156 and +222 take the frame words the guest copies unset.
// Frame: 128 bytes, R +16, P +48, D +64, S +72, the fixed offset +80, its
// product +88; s0 the slot, s1 M, s2 the direction, s3 the parameter at
// +104 .. +116, ra +120.
XL_GAME_FN(800F6A18, 21, (800F6A6C, 4), (800F6A7C, 3), (800F6A88, 3), (800F6A94, 5), (800F6AA8, 14), (800F6AE0, 5),
           (800F6AF4, 8), (800F6B14, 23), (800F6B70, 9), (800F6B94, 3), (800F6BA0, 1), (800F6BA4, 4), (800F6BB4, 4),
           (800F6BC4, 4), (800F6BD4, 4), (800F6BE4, 2), (800F6BEC, 4), (800F6BFC, 16), (800F6C3C, 16), (800F6C7C, 5),
           (800F6C90, 16), (800F6CD0, 2), (800F6CD8, 110))
XL_BLOCK(800F6A18)
  ADDIU(800F6A18, sp, sp, -128);
  SW(800F6A1C, s0, 104, sp);
  MOVE(800F6A20, s0, a0);
  SW(800F6A24, s1, 108, sp);
  MOVE(800F6A28, s1, a1);
  SW(800F6A2C, s2, 112, sp);
  // The direction must move to s2 before 0x800F6A4C reuses a3 as a copy register. The offset can
  // stay in a2, since nothing is called before its last use.
  MOVE(800F6A30, s2, a3);
  SW(800F6A34, s3, 116, sp);
  // The fifth argument lies in the caller's frame: this frame's 128 bytes plus 16 give sp + 144,
  // so the offset has to follow any change of the frame size.
  LW(800F6A38, s3, 144, sp);
  SW(800F6A3C, ra, 120, sp);
  // 0x80140000 - 18480 is 0x8013B7D0, guest_base_direction. Its 8 bytes go to sp+72 even when the
  // caller gives a direction; each LWL/LWR pair reads one word that need not be aligned.
  LUI(800F6A40, v0, 0x8014);
  LWL(800F6A44, v1, -18477, v0);
  LWR(800F6A48, v1, -18480, v0);
  LWL(800F6A4C, a3, -18473, v0);
  LWR(800F6A50, a3, -18476, v0);
  SWL(800F6A54, v1, 75, sp);
  SWR(800F6A58, v1, 72, sp);
  SWL(800F6A5C, a3, 79, sp);
  SWR(800F6A60, a3, 76, sp);
  BEQ(800F6A64, a2, zero, 800F6AE0, NOP(800F6A68));
XL_BLOCK(800F6A6C)
  LH(800F6A6C, v0, 0, a2);
  NOP(800F6A70);
  // The delay slot loads y whether or not the branch is taken, while the branch itself still tests
  // x. An offset of (0, 0, 5) passes both early tests and is caught by the z test at 0x800F6A8C.
  BNE(800F6A74, v0, zero, 800F6A94, LH(800F6A78, v0, 2, a2));
XL_BLOCK(800F6A7C)
  NOP(800F6A7C);
  BNE(800F6A80, v0, zero, 800F6A94, LH(800F6A84, v0, 4, a2));
XL_BLOCK(800F6A88)
  NOP(800F6A88);
  // An offset of all zeros joins the path of a null one, so it too can end up with the fixed
  // offset when the placement flag is set.
  BEQ(800F6A8C, v0, zero, 800F6AE0, NOP(800F6A90));
XL_BLOCK(800F6A94) // P = M x the offset + M's translation
  MOVE(800F6A94, a0, s1);
  MOVE(800F6A98, a1, a2);
  ADDIU(800F6A9C, a2, sp, 48);
  JAL(800F6AA0, 8010B9FC, NOP(800F6AA4));
// The product carries no translation, so M's own, the words at +20, +24 and +28, is added here.
// These sums keep 32 bits, unlike those of the flag path.
XL_BLOCK(800F6AA8)
  LW(800F6AA8, v0, 48, sp);
  LW(800F6AAC, v1, 20, s1);
  LW(800F6AB0, a0, 52, sp);
  LW(800F6AB4, a1, 24, s1);
  LW(800F6AB8, a2, 56, sp);
  LW(800F6ABC, a3, 28, s1);
  ADDU(800F6AC0, v0, v0, v1);
  ADDU(800F6AC4, a0, a0, a1);
  ADDU(800F6AC8, a2, a2, a3);
  SW(800F6ACC, v0, 48, sp);
  SW(800F6AD0, a0, 52, sp);
  SW(800F6AD4, a2, 56, sp);
  J(800F6AD8, 800F6B94, NOP(800F6ADC));
XL_BLOCK(800F6AE0)
  LUI(800F6AE0, v0, 0x8014);
  LH(800F6AE4, v0, -0x468C, v0);
  // This clears x of the fixed offset and also fills the load delay before the flag is tested.
  SH(800F6AE8, zero, 80, sp);
  BEQ(800F6AEC, v0, zero, 800F6B70, LI(800F6AF0, v1, -1100));
XL_BLOCK(800F6AF4)
  SH(800F6AF4, v1, 82, sp);
  LI(800F6AF8, v1, 2500);
  SH(800F6AFC, v1, 84, sp);
  MOVE(800F6B00, a0, s1);
  ADDIU(800F6B04, a1, sp, 80);
  SH(800F6B08, zero, 86, sp);
  JAL(800F6B0C, 8010B9FC, ADDIU(800F6B10, a2, sp, 88));
// Only the low halves are added and the sum is sign-extended from 16 bits: 30000 + 5000 gives
// -30536 here, where the path with a given offset would keep 35000.
XL_BLOCK(800F6B14)
  LHU(800F6B14, v0, 20, s1);
  LHU(800F6B18, v1, 88, sp);
  NOP(800F6B1C);
  ADDU(800F6B20, v0, v0, v1);
  SLL(800F6B24, v0, v0, 16);
  SRA(800F6B28, v0, v0, 16);
  SW(800F6B2C, v0, 48, sp);
  LHU(800F6B30, v0, 24, s1);
  LHU(800F6B34, v1, 92, sp);
  NOP(800F6B38);
  ADDU(800F6B3C, v0, v0, v1);
  SLL(800F6B40, v0, v0, 16);
  SRA(800F6B44, v0, v0, 16);
  SW(800F6B48, v0, 52, sp);
  LHU(800F6B4C, v0, 28, s1);
  LHU(800F6B50, v1, 96, sp);
  NOP(800F6B54);
  ADDU(800F6B58, v0, v0, v1);
  SLL(800F6B5C, v0, v0, 16);
  SRA(800F6B60, v0, v0, 16);
  SW(800F6B64, v0, 56, sp);
  J(800F6B68, 800F6B94, NOP(800F6B6C));
XL_BLOCK(800F6B70) // P = M's translation
  LW(800F6B70, v0, 20, s1);
  NOP(800F6B74);
  SW(800F6B78, v0, 48, sp);
  LW(800F6B7C, v0, 24, s1);
  NOP(800F6B80);
  SW(800F6B84, v0, 52, sp);
  LW(800F6B88, v0, 28, s1);
  NOP(800F6B8C);
  SW(800F6B90, v0, 56, sp);
// All three ways of finding P meet here. The delay slot points a1 at the default direction in
// sp+72, and the next block replaces it only when s2 is non-zero.
XL_BLOCK(800F6B94) // D = M x the direction
  MOVE(800F6B94, a0, s1);
  BEQ(800F6B98, s2, zero, 800F6BA4, ADDIU(800F6B9C, a1, sp, 72));
XL_BLOCK(800F6BA0)
  MOVE(800F6BA0, a1, s2);
XL_BLOCK(800F6BA4)
  ADDIU(800F6BA4, a2, sp, 64);
  NOP(800F6BA8);
  JAL(800F6BAC, 8010BA4C, NOP(800F6BB0));
XL_BLOCK(800F6BB4)
  LH(800F6BB4, v0, 64, sp);
  NOP(800F6BB8);
  BNE(800F6BBC, v0, zero, 800F6BEC, NOP(800F6BC0));
XL_BLOCK(800F6BC4)
  LH(800F6BC4, v0, 66, sp);
  NOP(800F6BC8);
  BNE(800F6BCC, v0, zero, 800F6BEC, NOP(800F6BD0));
XL_BLOCK(800F6BD4)
  LH(800F6BD4, v0, 68, sp);
  NOP(800F6BD8);
  BNE(800F6BDC, v0, zero, 800F6BEC, NOP(800F6BE0));
// Reached only with x, y and z all zero, so setting y alone is enough to give (0, 4096, 0) and the
// normalising call does not get a zero vector.
XL_BLOCK(800F6BE4)
  LI(800F6BE4, v1, 4096);
  SH(800F6BE8, v1, 66, sp);
// Input and output are both sp+64, so D is replaced by its normalised form and everything below
// uses that.
XL_BLOCK(800F6BEC)
  ADDIU(800F6BEC, a0, sp, 64);
  NOP(800F6BF0);
  JAL(800F6BF4, 8010B26C, ADDIU(800F6BF8, a1, sp, 64));
// The step overwrites the default direction in sp+72, which must have been used by now. The shift
// rounds toward minus infinity: 4096 gives 64, -100 gives -2. No store here touches sp+78, the
// fourth halfword copied from the default direction.
XL_BLOCK(800F6BFC)
  LH(800F6BFC, v0, 64, sp);
  NOP(800F6C00);
  SRA(800F6C04, v0, v0, 6);
  SH(800F6C08, v0, 72, sp);
  LH(800F6C0C, v0, 66, sp);
  NOP(800F6C10);
  SRA(800F6C14, v0, v0, 6);
  SH(800F6C18, v0, 74, sp);
  LH(800F6C1C, v0, 68, sp);
  NOP(800F6C20);
  SRA(800F6C24, v0, v0, 6);
  SH(800F6C28, v0, 76, sp);
  LBU(800F6C2C, v0, 134, s0);
  LI(800F6C30, v1, 13);
  BNE(800F6C34, v0, v1, 800F6C7C, NOP(800F6C38));
// State (+134) and speed (+128) are read from the slot and not set here, so the caller must fill
// them first. The low 16 bits of each product are kept: step 64 at speed 10 gives 640, but at
// speed 512 it wraps to -32768.
XL_BLOCK(800F6C3C)
  LHU(800F6C3C, v1, 128, s0);
  LH(800F6C40, v0, 72, sp);
  NOP(800F6C44);
  MULT(800F6C48, v0, v1);
  MFLO(800F6C4C, v0);
  SH(800F6C50, v0, 72, sp);
  LH(800F6C54, v0, 74, sp);
  NOP(800F6C58);
  MULT(800F6C5C, v0, v1);
  MFLO(800F6C60, v0);
  SH(800F6C64, v0, 74, sp);
  LH(800F6C68, v0, 76, sp);
  NOP(800F6C6C);
  MULT(800F6C70, v0, v1);
  MFLO(800F6C74, v0);
  SH(800F6C78, v0, 76, sp);
XL_BLOCK(800F6C7C)
  ADDIU(800F6C7C, a0, sp, 64);
  NOP(800F6C80);
  NOP(800F6C84);
  JAL(800F6C88, 801C7D54, ADDIU(800F6C8C, a1, sp, 16));
// P goes into R's translation, sp+36 = R + 20, after the orientation call, so it replaces whatever
// the call left there.
XL_BLOCK(800F6C90)
  LW(800F6C90, v0, 48, sp);
  LW(800F6C94, v1, 52, sp);
  LW(800F6C98, a0, 56, sp);
  SW(800F6C9C, v0, 36, sp);
  SW(800F6CA0, v1, 40, sp);
  SW(800F6CA4, a0, 44, sp);
  LWL(800F6CA8, v0, 75, sp);
  LWR(800F6CAC, v0, 72, sp);
  LWL(800F6CB0, v1, 79, sp);
  LWR(800F6CB4, v1, 76, sp);
  SWL(800F6CB8, v0, 19, s0);
  SWR(800F6CBC, v0, 16, s0);
  SWL(800F6CC0, v1, 23, s0);
  SWR(800F6CC4, v1, 20, s0);
  // A zero fifth argument selects guest_default_param; otherwise s3 must point at 8 readable
  // bytes.
  BNE(800F6CC8, s3, zero, 800F6CD8, NOP(800F6CCC));
XL_BLOCK(800F6CD0)
  LUI(800F6CD0, s3, 0x801B);
  ADDIU(800F6CD4, s3, s3, 0x3408);
XL_BLOCK(800F6CD8)
  LWL(800F6CD8, v0, 3, s3);
  LWR(800F6CDC, v0, 0, s3);
  LWL(800F6CE0, v1, 7, s3);
  LWR(800F6CE4, v1, 4, s3);
  SWL(800F6CE8, v0, 27, s0);
  SWR(800F6CEC, v0, 24, s0);
  SWL(800F6CF0, v1, 31, s0);
  SWR(800F6CF4, v1, 28, s0);
  // All 32 bytes of R go to the slot's matrix at +32, which puts P at +52, the position that the
  // event step in object_step.cpp reads.
  LWL(800F6CF8, v0, 19, sp);
  LWR(800F6CFC, v0, 16, sp);
  LWL(800F6D00, v1, 23, sp);
  LWR(800F6D04, v1, 20, sp);
  SWL(800F6D08, v0, 35, s0);
  SWR(800F6D0C, v0, 32, s0);
  SWL(800F6D10, v1, 39, s0);
  SWR(800F6D14, v1, 36, s0);
  LWL(800F6D18, v0, 27, sp);
  LWR(800F6D1C, v0, 24, sp);
  LWL(800F6D20, v1, 31, sp);
  LWR(800F6D24, v1, 28, sp);
  SWL(800F6D28, v0, 43, s0);
  SWR(800F6D2C, v0, 40, s0);
  SWL(800F6D30, v1, 47, s0);
  SWR(800F6D34, v1, 44, s0);
  LWL(800F6D38, v0, 35, sp);
  LWR(800F6D3C, v0, 32, sp);
  LWL(800F6D40, v1, 39, sp);
  LWR(800F6D44, v1, 36, sp);
  SWL(800F6D48, v0, 51, s0);
  SWR(800F6D4C, v0, 48, s0);
  SWL(800F6D50, v1, 55, s0);
  SWR(800F6D54, v1, 52, s0);
  LWL(800F6D58, v0, 43, sp);
  LWR(800F6D5C, v0, 40, sp);
  LWL(800F6D60, v1, 47, sp);
  LWR(800F6D64, v1, 44, sp);
  SWL(800F6D68, v0, 59, s0);
  SWR(800F6D6C, v0, 56, s0);
  SWL(800F6D70, v1, 63, s0);
  SWR(800F6D74, v1, 60, s0);
  // t0 becomes 0x801ACD38, a 32-byte record. Each half is loaded once and stored twice, at +64 and
  // +96 and then at +80 and +112, so both matrices start out equal.
  LUI(800F6D78, t0, 0x801B);
  ADDIU(800F6D7C, t0, t0, -0x32C8);
  LW(800F6D80, v0, 0, t0);
  LW(800F6D84, v1, 4, t0);
  LW(800F6D88, a0, 8, t0);
  LW(800F6D8C, a1, 12, t0);
  SW(800F6D90, v0, 64, s0);
  SW(800F6D94, v1, 68, s0);
  SW(800F6D98, a0, 72, s0);
  SW(800F6D9C, a1, 76, s0);
  SW(800F6DA0, v0, 96, s0);
  SW(800F6DA4, v1, 100, s0);
  SW(800F6DA8, a0, 104, s0);
  SW(800F6DAC, a1, 108, s0);
  LW(800F6DB0, v0, 16, t0);
  LW(800F6DB4, v1, 20, t0);
  LW(800F6DB8, a0, 24, t0);
  LW(800F6DBC, a1, 28, t0);
  SW(800F6DC0, v0, 80, s0);
  SW(800F6DC4, v1, 84, s0);
  SW(800F6DC8, a0, 88, s0);
  SW(800F6DCC, a1, 92, s0);
  SW(800F6DD0, v0, 112, s0);
  SW(800F6DD4, v1, 116, s0);
  SW(800F6DD8, a0, 120, s0);
  SW(800F6DDC, a1, 124, s0);
  // P's x, y and z go to +144 and +160. As +52 holds the same point, the kind 91 step finds a zero
  // difference and does nothing until the position or the launch point changes.
  LW(800F6DE0, v0, 48, sp);
  LW(800F6DE4, v1, 52, sp);
  LW(800F6DE8, a0, 56, sp);
  LW(800F6DEC, a1, 60, sp);
  SW(800F6DF0, v0, 144, s0);
  SW(800F6DF4, v1, 148, s0);
  SW(800F6DF8, a0, 152, s0);
  SW(800F6DFC, a1, 156, s0);
  SW(800F6E00, v0, 160, s0);
  SW(800F6E04, v1, 164, s0);
  SW(800F6E08, a0, 168, s0);
  SW(800F6E0C, v0, 172, s0);
  // This relies on t0 still holding 0x801ACD38: adding 0x66D8 gives 0x801B3410,
  // guest_default_record, whose 16 bytes fill the slot's record at +200.
  ADDIU(800F6E10, t0, t0, 0x66D8);
  LWL(800F6E14, v0, 3, t0);
  LWR(800F6E18, v0, 0, t0);
  LWL(800F6E1C, v1, 7, t0);
  LWR(800F6E20, v1, 4, t0);
  SWL(800F6E24, v0, 203, s0);
  SWR(800F6E28, v0, 200, s0);
  SWL(800F6E2C, v1, 207, s0);
  SWR(800F6E30, v1, 204, s0);
  LWL(800F6E34, v0, 11, t0);
  LWR(800F6E38, v0, 8, t0);
  LWL(800F6E3C, v1, 15, t0);
  LWR(800F6E40, v1, 12, t0);
  SWL(800F6E44, v0, 211, s0);
  SWR(800F6E48, v0, 208, s0);
  SWL(800F6E4C, v1, 215, s0);
  SWR(800F6E50, v1, 212, s0);
  // The normalised D is stored as the slot's direction, without the speed factor that state 13
  // puts into the step.
  LWL(800F6E54, v0, 67, sp);
  LWR(800F6E58, v0, 64, sp);
  LWL(800F6E5C, v1, 71, sp);
  LWR(800F6E60, v1, 68, sp);
  SWL(800F6E64, v0, 219, s0);
  SWR(800F6E68, v0, 216, s0);
  SWL(800F6E6C, v1, 223, s0);
  SWR(800F6E70, v1, 220, s0);
  // No result is set up: v0 still holds the first word of D on return. The registers are restored
  // before the delay slot of the jump releases the frame.
  LW(800F6E74, ra, 120, sp);
  LW(800F6E78, s3, 116, sp);
  LW(800F6E7C, s2, 112, sp);
  LW(800F6E80, s1, 108, sp);
  LW(800F6E84, s0, 104, sp);
  JR(800F6E88, ra, ADDIU(800F6E8C, sp, sp, 128));
XL_END
