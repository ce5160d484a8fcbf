// Loading a transform into the GTE, composing two transforms and the 3x3
// product into the second operand. The products run on the GTE and leave
// their first operand in the rotation registers; nothing restores them.
#include "translated/kit/xl_kit.h"

// M into the rotation and translation registers: a0 = M.
XL_GAME_FN(80112E98, 4, (80112EA8, 3), (80112EB4, 4))
XL_BLOCK(80112E98)
  ADDIU(80112E98, sp, sp, -24);
  SW(80112E9C, ra, 16, sp);
  JAL(80112EA0, 8010BBEC, SW(80112EA4, a0, 24, sp));
XL_BLOCK(80112EA8)
  LW(80112EA8, a0, 24, sp); // in place before the callee's first instruction reads it
  JAL(80112EAC, 8011258C, NOP(80112EB0));
XL_BLOCK(80112EB4)
  LW(80112EB4, ra, 16, sp);
  NOP(80112EB8);
  JR(80112EBC, ra, ADDIU(80112EC0, sp, sp, 24));
XL_END

// out = m1 composed with m2 (m2 first): a0 = m1, a1 = m2, a2 = out. The
// product lands in out's translation before m1's is added, so out must
// not be m1; out = m2 is allowed.
XL_GAME_FN(80112F88, 11, (80112FB4, 4), (80112FC4, 21))
XL_BLOCK(80112F88)
  ADDIU(80112F88, sp, sp, -32);
  SW(80112F8C, s0, 16, sp);
  SW(80112F90, s1, 20, sp);
  SW(80112F94, s2, 24, sp);
  SW(80112F98, ra, 28, sp);
  MOVE(80112F9C, s0, a0);
  MOVE(80112FA0, s1, a1);
  MOVE(80112FA4, s2, a2);
  ADDIU(80112FA8, a1, a1, 20);
  JAL(80112FAC, 8010B75C, ADDIU(80112FB0, a2, a2, 20));
XL_BLOCK(80112FB4)
  MOVE(80112FB4, a0, s0);
  MOVE(80112FB8, a1, s1);
  JAL(80112FBC, 8010B4EC, MOVE(80112FC0, a2, s2));
XL_BLOCK(80112FC4)
  LW(80112FC4, v0, 20, s2);
  LW(80112FC8, v1, 20, s0);
  NOP(80112FCC);
  ADDU(80112FD0, v0, v0, v1);
  SW(80112FD4, v0, 20, s2);
  LW(80112FD8, v0, 24, s2);
  LW(80112FDC, v1, 24, s0);
  NOP(80112FE0);
  ADDU(80112FE4, v0, v0, v1);
  SW(80112FE8, v0, 24, s2);
  LW(80112FEC, v0, 28, s2);
  LW(80112FF0, v1, 28, s0);
  NOP(80112FF4);
  ADDU(80112FF8, v0, v0, v1);
  SW(80112FFC, v0, 28, s2);
  LW(80113000, ra, 28, sp);
  LW(80113004, s2, 24, sp);
  LW(80113008, s1, 20, sp);
  LW(8011300C, s0, 16, sp);
  JR(80113010, ra, ADDIU(80113014, sp, sp, 32));
XL_END

// m2 = m1 composed with m2, through a temporary on the frame.
XL_GAME_FN(80113018, 9, (8011303C, 3), (80113048, 20))
XL_BLOCK(80113018)
  ADDIU(80113018, sp, sp, -40);
  SW(8011301C, s0, 28, sp);
  SW(80113020, s1, 32, sp);
  SW(80113024, ra, 36, sp);
  MOVE(80113028, s0, a0);
  MOVE(8011302C, s1, a1);
  ADDIU(80113030, a1, a1, 20);
  JAL(80113034, 8010B75C, ADDIU(80113038, a2, sp, 16));
XL_BLOCK(8011303C)
  MOVE(8011303C, a0, s0);
  JAL(80113040, 8011330C, MOVE(80113044, a1, s1));
XL_BLOCK(80113048)
  LW(80113048, v0, 16, sp);
  LW(8011304C, v1, 20, s0);
  NOP(80113050);
  ADDU(80113054, v0, v0, v1);
  SW(80113058, v0, 20, s1);
  LW(8011305C, v0, 20, sp);
  LW(80113060, v1, 24, s0);
  NOP(80113064);
  ADDU(80113068, v0, v0, v1);
  SW(8011306C, v0, 24, s1);
  LW(80113070, v0, 24, sp);
  LW(80113074, v1, 28, s0);
  NOP(80113078);
  ADDU(8011307C, v0, v0, v1);
  SW(80113080, v0, 28, s1);
  LW(80113084, ra, 36, sp);
  LW(80113088, s1, 32, sp);
  LW(8011308C, s0, 28, sp);
  JR(80113090, ra, ADDIU(80113094, sp, sp, 40));
XL_END

// m1 = m1 composed with m2; the product leaves m1's translation, so the
// sums use it as it was on entry.
XL_GAME_FN(80113098, 9, (801130BC, 3), (801130C8, 20))
XL_BLOCK(80113098)
  ADDIU(80113098, sp, sp, -40);
  SW(8011309C, s0, 28, sp);
  SW(801130A0, s1, 32, sp);
  SW(801130A4, ra, 36, sp);
  MOVE(801130A8, s0, a0);
  MOVE(801130AC, s1, a1);
  ADDIU(801130B0, a1, a1, 20);
  JAL(801130B4, 8010B75C, ADDIU(801130B8, a2, sp, 16));
XL_BLOCK(801130BC)
  MOVE(801130BC, a0, s0);
  JAL(801130C0, 8010B8EC, MOVE(801130C4, a1, s1));
XL_BLOCK(801130C8)
  LW(801130C8, v0, 16, sp);
  LW(801130CC, v1, 20, s0);
  NOP(801130D0);
  ADDU(801130D4, v0, v0, v1);
  SW(801130D8, v0, 20, s0);
  LW(801130DC, v0, 20, sp);
  LW(801130E0, v1, 24, s0);
  NOP(801130E4);
  ADDU(801130E8, v0, v0, v1);
  SW(801130EC, v0, 24, s0);
  LW(801130F0, v0, 24, sp);
  LW(801130F4, v1, 28, s0);
  NOP(801130F8);
  ADDU(801130FC, v0, v0, v1);
  SW(80113100, v0, 28, s0);
  LW(80113104, ra, 36, sp);
  LW(80113108, s1, 32, sp);
  LW(8011310C, s0, 28, sp);
  JR(80113110, ra, ADDIU(80113114, sp, sp, 40));
XL_END

// Prints M's nine elements, the last six in the outgoing stack words.
XL_GAME_FN(80113118, 23, (80113174, 5))
XL_BLOCK(80113118)
  ADDIU(80113118, sp, sp, -48);
  SW(8011311C, s0, 40, sp);
  SW(80113120, ra, 44, sp);
  MOVE(80113124, s0, a0);
  LH(80113128, a1, 0, s0);
  LH(8011312C, a2, 2, s0);
  LH(80113130, a3, 4, s0);
  LH(80113134, t0, 6, s0);
  LH(80113138, t1, 8, s0);
  LH(8011313C, t2, 10, s0);
  LH(80113140, t3, 12, s0);
  LH(80113144, t4, 14, s0);
  LH(80113148, t5, 16, s0);
  NOP(8011314C);
  SW(80113150, t5, 36, sp);
  SW(80113154, t0, 16, sp);
  SW(80113158, t1, 20, sp);
  SW(8011315C, t2, 24, sp);
  SW(80113160, t3, 28, sp);
  SW(80113164, t4, 32, sp);
  LUI(80113168, a0, 0x800E);
  JAL(8011316C, 801282DC, ADDIU(80113170, a0, a0, 0x2908));
XL_BLOCK(80113174)
  LW(80113174, s0, 40, sp);
  LW(80113178, ra, 44, sp);
  NOP(8011317C);
  JR(80113180, ra, ADDIU(80113184, sp, sp, 48));
XL_END

// Prints M's translation.
XL_GAME_FN(80113188, 8, (801131A8, 4))
XL_BLOCK(80113188)
  ADDIU(80113188, sp, sp, -24);
  SW(8011318C, ra, 16, sp);
  LW(80113190, a1, 20, a0);
  LW(80113194, a2, 24, a0);
  LW(80113198, a3, 28, a0);
  LUI(8011319C, a0, 0x800E);
  JAL(801131A0, 801282DC, ADDIU(801131A4, a0, a0, 0x292C));
XL_BLOCK(801131A8)
  LW(801131A8, ra, 16, sp);
  NOP(801131AC);
  JR(801131B0, ra, ADDIU(801131B4, sp, sp, 24));
XL_END

// B.elements = A.elements B.elements: a0 = A, a1 = B; v0 = B. All of B
// is read before the first store; the word at 16 carries the sign of
// element [2][2] into the pad.
XL_GAME_FN(8011330C, 67)
XL_BLOCK(8011330C)
  LW(8011330C, t0, 0, a0);
  LW(80113310, t1, 4, a0);
  LW(80113314, t2, 8, a0);
  LW(80113318, t3, 12, a0);
  LW(8011331C, t4, 16, a0);
  CTC2(80113320, t0, RT11RT12);
  CTC2(80113324, t1, RT13RT21);
  CTC2(80113328, t2, RT22RT23);
  CTC2(8011332C, t3, RT31RT32);
  CTC2(80113330, t4, RT33);
  LHU(80113334, t0, 0, a1);
  LW(80113338, t1, 4, a1);
  LW(8011333C, t2, 12, a1);
  LUI(80113340, at, 0xFFFF);
  AND(80113344, t1, t1, at);
  OR(80113348, t0, t0, t1);
  MTC2(8011334C, t0, VXY0);
  MTC2(80113350, t2, VZ0);
  NOP(80113354);
  COP2(80113358, MVMVA, 0x486012);  // MVMVA
  LHU(8011335C, t0, 2, a1);
  LW(80113360, t1, 8, a1);
  LH(80113364, t2, 14, a1);
  SLL(80113368, t1, t1, 16);
  OR(8011336C, t0, t0, t1);
  MFC2(80113370, t3, IR1);
  MFC2(80113374, t4, IR2);
  MFC2(80113378, t5, IR3);
  MTC2(8011337C, t0, VXY0);
  MTC2(80113380, t2, VZ0);
  NOP(80113384);
  COP2(80113388, MVMVA, 0x486012);  // MVMVA
  LHU(8011338C, t0, 4, a1);
  LW(80113390, t1, 8, a1);
  LW(80113394, t2, 16, a1);
  LUI(80113398, at, 0xFFFF);
  AND(8011339C, t1, t1, at);
  OR(801133A0, t0, t0, t1);
  MFC2(801133A4, t6, IR1);
  MFC2(801133A8, t7, IR2);
  MFC2(801133AC, t8, IR3);
  MTC2(801133B0, t0, VXY0);
  MTC2(801133B4, t2, VZ0);
  NOP(801133B8);
  COP2(801133BC, MVMVA, 0x486012);  // MVMVA
  ANDI(801133C0, t3, t3, 0xFFFF);
  SLL(801133C4, t6, t6, 16);
  OR(801133C8, t6, t6, t3);
  SW(801133CC, t6, 0, a1);
  ANDI(801133D0, t5, t5, 0xFFFF);
  SLL(801133D4, t8, t8, 16);
  OR(801133D8, t8, t8, t5);
  SW(801133DC, t8, 12, a1);
  MFC2(801133E0, t0, IR1);
  MFC2(801133E4, t1, IR2);
  ANDI(801133E8, t0, t0, 0xFFFF);
  SLL(801133EC, t4, t4, 16);
  OR(801133F0, t0, t0, t4);
  SW(801133F4, t0, 4, a1);
  ANDI(801133F8, t7, t7, 0xFFFF);
  SLL(801133FC, t1, t1, 16);
  OR(80113400, t1, t1, t7);
  SW(80113404, t1, 8, a1);
  SWC2(80113408, IR3, 16, a1);
  MOVE(8011340C, v0, a1);
  JR(80113410, ra, NOP(80113414));
XL_END

// Sets the projection-plane distance to a0.
XL_GAME_FN(801135AC, 4, (801135BC, 4))
XL_BLOCK(801135AC)
  ADDIU(801135AC, sp, sp, -24);
  SW(801135B0, ra, 16, sp);
  JAL(801135B4, 801135CC, NOP(801135B8));
XL_BLOCK(801135BC)
  LW(801135BC, ra, 16, sp);
  NOP(801135C0);
  JR(801135C4, ra, ADDIU(801135C8, sp, sp, 24));
XL_END

// H = a0.
XL_GAME_FN(801135CC, 3)
XL_BLOCK(801135CC)
  CTC2(801135CC, a0, H);
  JR(801135D0, ra, NOP(801135D4));
XL_END
