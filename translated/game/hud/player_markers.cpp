// The player markers over the projected position and the per-player
// countdown reset.
#include "translated/kit/xl_kit.h"

// a0: player p, o the other. o's flash counter shows p's flash sprite at a
// fixed place while it counts down; o's running countdown shows p's
// countdown marker and p's event timer p's event marker (image by kind),
// both blinking at p's position projected through the view matrix.
// Frame: 88 bytes, the point +16, the matrix copy +24, the screen position
// +56, the unused results +64 and +68, s0-s2 +72.., ra +84.
XL_GAME_FN(800F3C04, 22, (800F3C5C, 19), (800F3CA8, 4), (800F3CB8, 4), (800F3CC8, 4), (800F3CD8, 37),
           (800F3D6C, 5), (800F3D80, 8), (800F3DA0, 5), (800F3DB4, 22), (800F3E0C, 4), (800F3E1C, 3),
           (800F3E28, 13), (800F3E5C, 5), (800F3E70, 15), (800F3EAC, 13), (800F3EE0, 12), (800F3F10, 24),
           (800F3F70, 2), (800F3F78, 2), (800F3F80, 6))
XL_BLOCK(800F3C04)
  ADDIU(800F3C04, sp, sp, -88);
  SW(800F3C08, s0, 72, sp);
  SW(800F3C0C, s1, 76, sp);
  SW(800F3C10, s2, 80, sp);
  SW(800F3C14, ra, 84, sp);
  MOVE(800F3C18, s0, a0); // the player p
  XORI(800F3C1C, s1, s0, 1); // the other player o
  SLL(800F3C20, v0, s1, 1);
  ADDU(800F3C24, v0, v0, s1);
  SLL(800F3C28, v0, v0, 2);
  SUBU(800F3C2C, v0, v0, s1);
  SLL(800F3C30, v0, v0, 2);
  SUBU(800F3C34, v0, v0, s1);
  SLL(800F3C38, v0, v0, 6);
  LUI(800F3C3C, at, 0x8018);
  ADDU(800F3C40, at, at, v0);
  LH(800F3C44, v0, -0x013E, at); // o's flash counter
  SLL(800F3C48, s2, s0, 3);
  ADDU(800F3C4C, s2, s2, s0);
  SLL(800F3C50, s2, s2, 2); // p * 36
  BEQ(800F3C54, v0, zero, 800F3CC8, NOP(800F3C58));
XL_BLOCK(800F3C5C) // drawn, one down, at (80, 80) or (30, 80) with two views
  ADDIU(800F3C5C, v0, v0, -1);
  SLL(800F3C60, v1, s1, 1);
  ADDU(800F3C64, v1, v1, s1);
  SLL(800F3C68, v1, v1, 2);
  SUBU(800F3C6C, v1, v1, s1);
  SLL(800F3C70, v1, v1, 2);
  SUBU(800F3C74, v1, v1, s1);
  SLL(800F3C78, v1, v1, 6);
  LUI(800F3C7C, at, 0x8018);
  ADDU(800F3C80, at, at, v1);
  SH(800F3C84, v0, -0x013E, at);
  LUI(800F3C88, at, 0x8018);
  ADDU(800F3C8C, at, at, s2);
  SW(800F3C90, zero, -0x1CE0, at); // the flash sprite
  LH(800F3C94, v0, 0x028C, gp); // the second view
  LUI(800F3C98, at, 0x8018);
  ADDU(800F3C9C, at, at, s2);
  BNE(800F3CA0, v0, zero, 800F3CB8, LI(800F3CA4, v1, 80));
XL_BLOCK(800F3CA8)
  LI(800F3CA8, v0, 80);
  SH(800F3CAC, v0, -0x1CDC, at);
  J(800F3CB0, 800F3CD8, SH(800F3CB4, v1, -0x1CDA, at));
XL_BLOCK(800F3CB8)
  LI(800F3CB8, v0, 30);
  SH(800F3CBC, v0, -0x1CDC, at);
  J(800F3CC0, 800F3CD8, SH(800F3CC4, v1, -0x1CDA, at));
XL_BLOCK(800F3CC8)
  LUI(800F3CC8, at, 0x8018);
  ADDU(800F3CCC, at, at, s2);
  LUI(800F3CD0, v0, 0x8000);
  SW(800F3CD4, v0, -0x1CE0, at);
XL_BLOCK(800F3CD8) // p's position, y 280 up, through a copy of the view matrix
  SLL(800F3CD8, v0, s0, 1);
  ADDU(800F3CDC, v0, v0, s0);
  SLL(800F3CE0, v0, v0, 2);
  SUBU(800F3CE4, v0, v0, s0);
  SLL(800F3CE8, v0, v0, 2);
  SUBU(800F3CEC, v0, v0, s0);
  SLL(800F3CF0, v0, v0, 6);
  LUI(800F3CF4, at, 0x8018);
  ADDU(800F3CF8, at, at, v0);
  LHU(800F3CFC, v0, -0x0494, at);
  LHU(800F3D00, v1, -0x0490, at);
  LHU(800F3D04, a0, -0x048C, at);
  SH(800F3D08, v0, 16, sp);
  ADDIU(800F3D0C, v1, v1, -280);
  ANDI(800F3D10, v1, v1, 0xFFFF);
  SH(800F3D14, v1, 18, sp);
  SH(800F3D18, a0, 20, sp);
  LUI(800F3D1C, t0, 0x801B);
  ADDIU(800F3D20, t0, t0, -0x32A8); // the view matrix
  LW(800F3D24, t1, 0, t0);
  LW(800F3D28, t2, 4, t0);
  LW(800F3D2C, t3, 8, t0);
  LW(800F3D30, t4, 12, t0);
  SW(800F3D34, t1, 24, sp);
  SW(800F3D38, t2, 28, sp);
  SW(800F3D3C, t3, 32, sp);
  SW(800F3D40, t4, 36, sp);
  LW(800F3D44, t1, 16, t0);
  LW(800F3D48, t2, 20, t0);
  LW(800F3D4C, t3, 24, t0);
  LW(800F3D50, t4, 28, t0);
  SW(800F3D54, t1, 40, sp);
  SW(800F3D58, t2, 44, sp);
  SW(800F3D5C, t3, 48, sp);
  SW(800F3D60, t4, 52, sp);
  JAL(800F3D64, 80112E98, ADDIU(800F3D68, a0, sp, 24));
XL_BLOCK(800F3D6C)
  ADDIU(800F3D6C, a0, sp, 16);
  ADDIU(800F3D70, a1, sp, 56);
  ADDIU(800F3D74, a2, sp, 64);
  JAL(800F3D78, 8010C1BC, ADDIU(800F3D7C, a3, sp, 68));
XL_BLOCK(800F3D80) // the countdown marker while o's countdown runs, blinking
  SLL(800F3D80, v0, s1, 2);
  LUI(800F3D84, at, 0x8014);
  ADDU(800F3D88, at, at, v0);
  LW(800F3D8C, v1, -0x4780, at); // o's countdown
  LW(800F3D90, v0, 0x0264, gp); // the start value
  NOP(800F3D94);
  BNE(800F3D98, v1, v0, 800F3DB4, NOP(800F3D9C));
XL_BLOCK(800F3DA0)
  LUI(800F3DA0, at, 0x8014);
  ADDU(800F3DA4, at, at, s2);
  LUI(800F3DA8, v0, 0x8000);
  J(800F3DAC, 800F3E28, SW(800F3DB0, v0, -0x3EE8, at));
XL_BLOCK(800F3DB4)
  LH(800F3DB4, v0, 56, sp); // the screen position
  LH(800F3DB8, v1, 58, sp);
  LUI(800F3DBC, at, 0x8014);
  ADDU(800F3DC0, at, at, s2);
  SH(800F3DC4, v0, -0x3EE4, at);
  SH(800F3DC8, v1, -0x3EE2, at);
  SLL(800F3DCC, v0, s0, 1);
  ADDU(800F3DD0, v0, v0, s0);
  SLL(800F3DD4, v0, v0, 2);
  SUBU(800F3DD8, v0, v0, s0);
  SLL(800F3DDC, v0, v0, 2);
  SUBU(800F3DE0, v0, v0, s0);
  SLL(800F3DE4, v0, v0, 6);
  LUI(800F3DE8, at, 0x8018);
  ADDU(800F3DEC, at, at, v0);
  LHU(800F3DF0, v1, -0x013C, at); // p's blink counter
  NOP(800F3DF4);
  ADDIU(800F3DF8, v1, v1, 1);
  SH(800F3DFC, v1, -0x013C, at);
  ANDI(800F3E00, v1, v1, 2);
  BNE(800F3E04, v1, zero, 800F3E1C, LUI(800F3E08, v0, 0x8000));
XL_BLOCK(800F3E0C)
  LUI(800F3E0C, at, 0x8014);
  ADDU(800F3E10, at, at, s2);
  J(800F3E14, 800F3E28, SW(800F3E18, v0, -0x3EE8, at));
XL_BLOCK(800F3E1C)
  LUI(800F3E1C, at, 0x8014);
  ADDU(800F3E20, at, at, s2);
  SW(800F3E24, zero, -0x3EE8, at);
XL_BLOCK(800F3E28) // the event marker while p's event timer runs, image by kind
  SLL(800F3E28, v0, s0, 1);
  ADDU(800F3E2C, v0, v0, s0);
  SLL(800F3E30, v0, v0, 2);
  SUBU(800F3E34, v0, v0, s0);
  SLL(800F3E38, v0, v0, 2);
  SUBU(800F3E3C, v0, v0, s0);
  SLL(800F3E40, v0, v0, 6);
  LUI(800F3E44, at, 0x8018);
  ADDU(800F3E48, at, at, v0);
  LH(800F3E4C, v1, -0x013A, at); // p's event timer
  NOP(800F3E50);
  BNE(800F3E54, v1, zero, 800F3E70, NOP(800F3E58));
XL_BLOCK(800F3E5C)
  LUI(800F3E5C, at, 0x8014);
  ADDU(800F3E60, at, at, s2);
  LUI(800F3E64, v0, 0x8000);
  J(800F3E68, 800F3F80, SW(800F3E6C, v0, -0x0578, at));
XL_BLOCK(800F3E70)
  SLL(800F3E70, v0, s0, 1);
  ADDU(800F3E74, v0, v0, s0);
  SLL(800F3E78, v0, v0, 2);
  SUBU(800F3E7C, v0, v0, s0);
  SLL(800F3E80, v0, v0, 2);
  SUBU(800F3E84, v0, v0, s0);
  SLL(800F3E88, v0, v0, 6);
  LUI(800F3E8C, at, 0x8018);
  ADDU(800F3E90, at, at, v0);
  LH(800F3E94, v1, -0x0138, at); // p's event kind
  LUI(800F3E98, at, 0x8014);
  ADDU(800F3E9C, at, at, s2);
  LI(800F3EA0, v0, 1);
  BNE(800F3EA4, v1, v0, 800F3EE0, NOP(800F3EA8));
XL_BLOCK(800F3EAC)
  LI(800F3EAC, v0, 152);
  SB(800F3EB0, v0, -0x056A, at);
  LI(800F3EB4, v0, 40);
  SB(800F3EB8, v0, -0x0569, at);
  LI(800F3EBC, v0, 256);
  SH(800F3EC0, v0, -0x0568, at);
  LI(800F3EC4, v0, 507);
  SH(800F3EC8, v0, -0x0566, at);
  LI(800F3ECC, v0, 84);
  SH(800F3ED0, v0, -0x0570, at);
  LI(800F3ED4, v0, 42);
  J(800F3ED8, 800F3F10, SH(800F3EDC, v0, -0x0560, at));
XL_BLOCK(800F3EE0)
  LI(800F3EE0, v0, 104);
  SB(800F3EE4, v0, -0x056A, at);
  LI(800F3EE8, v0, 176);
  SB(800F3EEC, v0, -0x0569, at);
  LI(800F3EF0, v0, 112);
  SH(800F3EF4, v0, -0x0568, at);
  LI(800F3EF8, v0, 507);
  SH(800F3EFC, v0, -0x0566, at);
  LI(800F3F00, v0, 104);
  SH(800F3F04, v0, -0x0570, at);
  LI(800F3F08, v0, 52);
  SH(800F3F0C, v0, -0x0560, at);
XL_BLOCK(800F3F10)
  LH(800F3F10, v0, 56, sp);
  LH(800F3F14, v1, 58, sp);
  LUI(800F3F18, at, 0x8014);
  ADDU(800F3F1C, at, at, s2);
  SH(800F3F20, v0, -0x0574, at);
  SH(800F3F24, v1, -0x0572, at);
  SLL(800F3F28, v0, s0, 1);
  ADDU(800F3F2C, v0, v0, s0);
  SLL(800F3F30, v0, v0, 2);
  SUBU(800F3F34, v0, v0, s0);
  SLL(800F3F38, v0, v0, 2);
  SUBU(800F3F3C, v0, v0, s0);
  SLL(800F3F40, v0, v0, 6);
  LUI(800F3F44, at, 0x8018);
  ADDU(800F3F48, at, at, v0);
  LHU(800F3F4C, v1, -0x013A, at);
  NOP(800F3F50);
  ADDIU(800F3F54, v1, v1, -1);
  SH(800F3F58, v1, -0x013A, at);
  ANDI(800F3F5C, v1, v1, 2);
  LUI(800F3F60, at, 0x8014);
  ADDU(800F3F64, at, at, s2);
  BNE(800F3F68, v1, zero, 800F3F78, LUI(800F3F6C, v0, 0x8000));
XL_BLOCK(800F3F70)
  J(800F3F70, 800F3F80, SW(800F3F74, v0, -0x0578, at));
XL_BLOCK(800F3F78)
  J(800F3F78, 800F3F80, SW(800F3F7C, zero, -0x0578, at));
XL_BLOCK(800F3F80)
  LW(800F3F80, ra, 84, sp);
  LW(800F3F84, s2, 80, sp);
  LW(800F3F88, s1, 76, sp);
  LW(800F3F8C, s0, 72, sp);
  JR(800F3F90, ra, ADDIU(800F3F94, sp, sp, 88));
XL_END


// a0: player. Countdown back to its start value, not running, tick count 0.
XL_GAME_FN(800F3F98, 23)
XL_BLOCK(800F3F98)
  LUI(800F3F98, v0, 0x8014);
  ADDIU(800F3F9C, v0, v0, -0x4780); // the countdowns
  SLL(800F3FA0, a1, a0, 2);
  ADDU(800F3FA4, v0, a1, v0);
  LW(800F3FA8, v1, 0x0264, gp); // the start value
  NOP(800F3FAC);
  SW(800F3FB0, v1, 0, v0);
  LUI(800F3FB4, v0, 0x8014);
  ADDIU(800F3FB8, v0, v0, -0x46A8); // the run flags
  ADDU(800F3FBC, a1, a1, v0);
  SW(800F3FC0, zero, 0, a1);
  SLL(800F3FC4, v0, a0, 1);
  ADDU(800F3FC8, v0, v0, a0);
  SLL(800F3FCC, v0, v0, 2);
  SUBU(800F3FD0, v0, v0, a0);
  SLL(800F3FD4, v0, v0, 2);
  SUBU(800F3FD8, v0, v0, a0);
  SLL(800F3FDC, v0, v0, 6); // player * 2752
  LUI(800F3FE0, at, 0x8018);
  ADDU(800F3FE4, at, at, v0);
  SH(800F3FE8, zero, 0x0202, at); // the tick count
  JR(800F3FEC, ra, NOP(800F3FF0));
XL_END
