// The GTE matrix stack: 20 entries of control registers 0-7 (rotation and
// translation). Push and pop keep the depth in t6 for their second halves,
// which they branch to; with no frame, the message path keeps ra in
// guest_matrix_stack_return. The depth's start value is the data image's.
#include "translated/kit/xl_kit.h"

// Push the rotation and translation registers; on a full stack print
// the overflow message and store nothing.
XL_GAME_FN(801131BC, 6, (801131D4, 5), (801131E8, 5))
XL_BLOCK(801131BC)
  LUI(801131BC, t6, 0x8014);
  LW(801131C0, t6, -0x6B18, t6);  // guest_matrix_stack_depth
  NOP(801131C4);
  SLTI(801131C8, at, t6, 640);
  BNE(801131CC, at, zero, 801131FC, NOP(801131D0));
XL_BLOCK(801131D4)
  LUI(801131D4, at, 0x8014);
  SW(801131D8, ra, -0x6B24, at);  // guest_matrix_stack_return
  LUI(801131DC, a0, 0x8014);
  JAL(801131E0, 801282DC, ADDIU(801131E4, a0, a0, -0x6894));
XL_BLOCK(801131E8)
  LUI(801131E8, ra, 0x8014);
  LW(801131EC, ra, -0x6B24, ra);
  NOP(801131F0);
  JR(801131F4, ra, NOP(801131F8));
XL_END

// The storing half of the push: t6 = the depth.
XL_GAME_FN(801131FC, 25)
XL_BLOCK(801131FC)
  CFC2(801131FC, t0, RT11RT12);
  CFC2(80113200, t1, RT13RT21);
  CFC2(80113204, t2, RT22RT23);
  CFC2(80113208, t3, RT31RT32);
  CFC2(8011320C, t4, RT33);
  CFC2(80113210, t5, TRX);
  CFC2(80113214, t7, TRY);
  CFC2(80113218, t8, TRZ);
  NOP(8011321C);
  LUI(80113220, at, 0x8014);
  ADDIU(80113224, at, at, -0x6B14);  // guest_matrix_stack
  ADDU(80113228, at, at, t6);
  SW(8011322C, t0, 0, at);
  SW(80113230, t1, 4, at);
  SW(80113234, t2, 8, at);
  SW(80113238, t3, 12, at);
  SW(8011323C, t4, 16, at);
  SW(80113240, t5, 20, at);
  SW(80113244, t7, 24, at);
  SW(80113248, t8, 28, at);
  ADDIU(8011324C, t6, t6, 32);
  LUI(80113250, at, 0x8014);
  SW(80113254, t6, -0x6B18, at);
  JR(80113258, ra, NOP(8011325C));
XL_END

// Pop into the rotation and translation registers; on an empty stack
// print the underflow message and change nothing.
XL_GAME_FN(80113260, 5, (80113274, 5), (80113288, 5))
XL_BLOCK(80113260)
  LUI(80113260, t6, 0x8014);
  LW(80113264, t6, -0x6B18, t6);
  NOP(80113268);
  BGTZ(8011326C, t6, 8011329C, NOP(80113270));
XL_BLOCK(80113274)
  LUI(80113274, at, 0x8014);
  SW(80113278, ra, -0x6B24, at);
  LUI(8011327C, a0, 0x8014);
  JAL(80113280, 801282DC, ADDIU(80113284, a0, a0, -0x6863));
XL_BLOCK(80113288)
  LUI(80113288, ra, 0x8014);
  LW(8011328C, ra, -0x6B24, ra);
  NOP(80113290);
  JR(80113294, ra, NOP(80113298));
XL_END

// The loading half of the pop: t6 = the depth.
XL_GAME_FN(8011329C, 26)
XL_BLOCK(8011329C)
  ADDIU(8011329C, t6, t6, -32);
  LUI(801132A0, at, 0x8014);
  SW(801132A4, t6, -0x6B18, at);
  LUI(801132A8, at, 0x8014);
  ADDIU(801132AC, at, at, -0x6B14);
  ADDU(801132B0, at, at, t6);
  LW(801132B4, t0, 0, at);
  LW(801132B8, t1, 4, at);
  LW(801132BC, t2, 8, at);
  LW(801132C0, t3, 12, at);
  LW(801132C4, t4, 16, at);
  LW(801132C8, t5, 20, at);
  LW(801132CC, t7, 24, at);
  LW(801132D0, t8, 28, at);
  CTC2(801132D4, t0, RT11RT12);
  CTC2(801132D8, t1, RT13RT21);
  CTC2(801132DC, t2, RT22RT23);
  CTC2(801132E0, t3, RT31RT32);
  CTC2(801132E4, t4, RT33);
  CTC2(801132E8, t5, TRX);
  CTC2(801132EC, t7, TRY);
  CTC2(801132F0, t8, TRZ);
  NOP(801132F4);
  NOP(801132F8);
  JR(801132FC, ra, NOP(80113300));
XL_END
