// The library's GTE start-up: coprocessor 2 on, its fixed control values,
// and the patch of the kernel's exception handler that leaves the cause
// register in v0.
#include "translated/kit/xl_kit.h"

// The GTE in the library's default state: fixed values, far colour black,
// screen offset (0, 0) and the library's copy of it cleared.
XL_GAME_FN(80113E6C, 4, (80113E7C, 4), (80113E8C, 3), (80113E98, 8))
XL_BLOCK(80113E6C)
  ADDIU(80113E6C, sp, sp, -24);
  SW(80113E70, ra, 16, sp);
  JAL(80113E74, 80113EC4, NOP(80113E78));
XL_BLOCK(80113E7C)
  MOVE(80113E7C, a0, zero);
  MOVE(80113E80, a1, zero);
  JAL(80113E84, 8010BDAC, MOVE(80113E88, a2, zero));  // far colour
XL_BLOCK(80113E8C)
  MOVE(80113E8C, a0, zero);
  JAL(80113E90, 80112CAC, MOVE(80113E94, a1, zero));  // screen offset
XL_BLOCK(80113E98)
  LUI(80113E98, at, 0x801B);
  SH(80113E9C, zero, -0x33E2, at);  // gte_offset_y first
  LUI(80113EA0, at, 0x801B);
  SH(80113EA4, zero, -0x33E4, at);  // then gte_offset_x
  LW(80113EA8, ra, 16, sp);
  NOP(80113EAC);
  JR(80113EB0, ra, ADDIU(80113EB4, sp, sp, 24));
XL_END

// Two words ahead of the start-up that run as code when entered here.
XL_GAME_FN(80113EBC, 2)
XL_BLOCK(80113EBC)
  ADDIU(80113EBC, t1, t0, 0x7350);
  DIVU(80113EC0, v0, v1);
  XL_FALLS_INTO(80113EC4);
XL_END

// The handler patch, then SR bit 30 (coprocessor 2 usable) and the fixed
// control values. No stack frame: ra waits in a fixed word.
XL_GAME_FN(80113EC4, 4, (80113ED4, 28))
XL_BLOCK(80113EC4)
  LUI(80113EC4, at, 0x8014);
  SW(80113EC8, ra, -0x6814, at);  // guest_gte_setup_return
  JAL(80113ECC, 80113F4C, NOP(80113ED0));
XL_BLOCK(80113ED4)
  LUI(80113ED4, at, 0x8014);
  LW(80113ED8, ra, -0x6814, at);
  NOP(80113EDC);
  MFC0(80113EE0, v0, SR);
  NOP(80113EE4);
  LUI(80113EE8, v1, 0x4000);
  OR(80113EEC, v0, v0, v1);
  MTC0(80113EF0, v0, SR);
  NOP(80113EF4);
  NOP(80113EF8);
  LI(80113EFC, v0, 341);
  CTC2(80113F00, v0, ZSF3);
  LI(80113F04, v0, 256);
  CTC2(80113F08, v0, ZSF4);
  LI(80113F0C, v0, 1000);
  CTC2(80113F10, v0, H);
  LI(80113F14, v0, -4194);
  CTC2(80113F18, v0, DQA);
  LUI(80113F1C, v0, 0x0140);
  CTC2(80113F20, v0, DQB);
  CTC2(80113F24, zero, OFX);
  CTC2(80113F28, zero, OFY);
  NOP(80113F2C);  // the control writes settle before a caller's command
  NOP(80113F30);
  NOP(80113F34);
  NOP(80113F38);
  JR(80113F3C, ra, NOP(80113F40));
XL_END

// Inside a critical section: when the six handler words at E + 40 are the
// expected ones, the replacements go there in ascending order; the
// instruction cache is flushed either way.
XL_GAME_FN(80113F4C, 4, (80113F5C, 3), (80113F68, 5), (80113F7C, 5), (80113F90, 3), (80113F9C, 14),
           (80113FD4, 2), (80113FDC, 2), (80113FE4, 5))
XL_BLOCK(80113F4C)
  LUI(80113F4C, at, 0x801B);
  SW(80113F50, ra, -0x32F8, at);  // guest_gte_init_return
  JAL(80113F54, 80128CEC, NOP(80113F58));  // enter the critical section
XL_BLOCK(80113F5C)
  LI(80113F5C, t0, 0xB0);
  JALR(80113F60, ra, t0, LI(80113F64, t1, 0x56));  // the kernel's C0 table
XL_BLOCK(80113F68)
  LW(80113F68, t0, 24, v0);  // E, the exception handler
  LUI(80113F6C, t1, 0x8011);
  ADDIU(80113F70, t1, t1, 0x3FF8);  // the expected words
  ADDIU(80113F74, t0, t0, 40);
  LI(80113F78, t2, 6);
XL_BLOCK(80113F7C)
  LW(80113F7C, t3, 0, t1);
  LW(80113F80, t4, 0, t0);
  ADDIU(80113F84, t1, t1, 4);
  BNE(80113F88, t3, t4, 80113FD4, ADDIU(80113F8C, t0, t0, 4));  // a difference: write nothing
XL_BLOCK(80113F90)
  ADDIU(80113F90, t2, t2, -1);
  BNE(80113F94, t2, zero, 80113F7C, NOP(80113F98));
XL_BLOCK(80113F9C)
  LUI(80113F9C, t1, 0x8011);
  ADDIU(80113FA0, t1, t1, 0x4010);  // the replacement words, t0 = E + 64
  LW(80113FA4, t3, 0, t1);
  LW(80113FA8, t4, 4, t1);
  SW(80113FAC, t3, -24, t0);
  LW(80113FB0, t3, 8, t1);
  SW(80113FB4, t4, -20, t0);
  LW(80113FB8, t4, 12, t1);
  SW(80113FBC, t3, -16, t0);
  LW(80113FC0, t3, 16, t1);
  SW(80113FC4, t4, -12, t0);
  LW(80113FC8, t4, 20, t1);
  SW(80113FCC, t3, -8, t0);
  SW(80113FD0, t4, -4, t0);
XL_BLOCK(80113FD4)
  JAL(80113FD4, 80128C0C, NOP(80113FD8));  // flush the instruction cache
XL_BLOCK(80113FDC)
  JAL(80113FDC, 80128CFC, NOP(80113FE0));  // leave the critical section
XL_BLOCK(80113FE4)
  LUI(80113FE4, at, 0x801B);
  LW(80113FE8, ra, -0x32F8, at);
  NOP(80113FEC);
  JR(80113FF0, ra, NOP(80113FF4));
XL_END

// The patch's data words entered as code: both handler sequences through
// the save area at k0 and the no-op after them.
XL_GAME_FN(80113FF8, 13)
XL_BLOCK(80113FF8)
  SW(80113FF8, at, 4, k0);
  SW(80113FFC, v0, 8, k0);
  SW(80114000, v1, 12, k0);
  SW(80114004, ra, 124, k0);
  MFC0(80114008, v1, EPC);
  NOP(8011400C);
  SW(80114010, at, 4, k0);
  SW(80114014, v0, 8, k0);
  MFC0(80114018, v0, CAUSE);
  SW(8011401C, v1, 12, k0);
  MFC0(80114020, v1, EPC);
  SW(80114024, ra, 124, k0);
  NOP(80114028);
  XL_FALLS_INTO(8011402C);
XL_END
