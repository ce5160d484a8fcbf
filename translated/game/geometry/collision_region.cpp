// The collision region test and the push-back of the players' collision pass.
#include "translated/kit/xl_kit.h"

// Whether point a0 lies in a collision region: groups in index order (kind
// 8 or more never; below 6 only while enabled, kinds 2 and 3 only in state
// 1, and only within 1000 of the centre in x or z), their quads in order,
// each edge value A (z - z_j) - B (x - x_j) on 16-bit differences. The
// first quad with all four above 0 sets found a1 to 1, the quad index a2
// and the hit group, and returns c0; otherwise -1, and below y -1500 at
// once unless the game state is 2. Frame: 48 bytes, s0-s7 +0.., fp +32.
XL_GAME_FN(800F1AEC, 20, (800F1B3C, 5), (800F1B50, 5), (800F1B64, 11), (800F1B90, 2), (800F1B98, 6),
          (800F1BB0, 4), (800F1BC0, 6), (800F1BD8, 6), (800F1BF0, 1), (800F1BF4, 3), (800F1C00, 6),
          (800F1C18, 1), (800F1C1C, 3), (800F1C28, 7), (800F1C44, 4), (800F1C54, 19), (800F1CA0, 17),
          (800F1CE4, 17), (800F1D28, 17), (800F1D6C, 8), (800F1D8C, 4), (800F1D9C, 6), (800F1DB4, 1),
          (800F1DB8, 11))
XL_BLOCK(800F1AEC)
  ADDIU(800F1AEC, sp, sp, -48);
  SW(800F1AF0, s0, 0, sp);
  SW(800F1AF4, s1, 4, sp);
  SW(800F1AF8, s2, 8, sp);
  SW(800F1AFC, s3, 12, sp);
  SW(800F1B00, s4, 16, sp);
  SW(800F1B04, s5, 20, sp);
  SW(800F1B08, s6, 24, sp);
  SW(800F1B0C, s7, 28, sp);
  SW(800F1B10, fp, 32, sp);
  MOVE(800F1B14, s0, a0); // P
  SW(800F1B18, zero, 0, a1); // found 0, hit group -1
  LI(800F1B1C, v0, -1);
  LUI(800F1B20, at, 0x8014);
  SW(800F1B24, v0, -0x45F0, at);
  LUI(800F1B28, v0, 0x8014);
  LH(800F1B2C, v0, -0x45B6, v0); // game state 2 ignores the height
  LI(800F1B30, v1, 2);
  BEQ(800F1B34, v0, v1, 800F1B50, NOP(800F1B38));
XL_BLOCK(800F1B3C)
  LW(800F1B3C, v0, 4, s0);
  NOP(800F1B40);
  SLTI(800F1B44, v0, v0, -1500);
  BNE(800F1B48, v0, zero, 800F1DB4, NOP(800F1B4C));
XL_BLOCK(800F1B50)
  LUI(800F1B50, v0, 0x8014);
  LW(800F1B54, v0, -0x4608, v0); // the group count
  NOP(800F1B58);
  BLEZ(800F1B5C, v0, 800F1DB4, MOVE(800F1B60, s1, zero));
XL_BLOCK(800F1B64) // group g: its kind
  SLL(800F1B64, v0, s1, 2);
  ADDU(800F1B68, v0, v0, s1);
  SLL(800F1B6C, v0, v0, 2);
  LUI(800F1B70, v1, 0x8014);
  ADDIU(800F1B74, v1, v1, 0x2F30);
  ADDU(800F1B78, s2, v1, v0);
  LH(800F1B7C, v0, 0, s2);
  NOP(800F1B80);
  SLTI(800F1B84, v1, v0, 8);
  BEQ(800F1B88, v1, zero, 800F1D9C, SLTI(800F1B8C, v1, v0, 6));
XL_BLOCK(800F1B90)
  BEQ(800F1B90, v1, zero, 800F1C28, SLL(800F1B94, fp, s1, 2));
XL_BLOCK(800F1B98) // below 6: the enable word
  LUI(800F1B98, at, 0x8018);
  ADDU(800F1B9C, at, at, fp);
  LW(800F1BA0, v1, -0x20F0, at);
  NOP(800F1BA4);
  BEQ(800F1BA8, v1, zero, 800F1D9C, ANDI(800F1BAC, v0, v0, 0xFFFF));
XL_BLOCK(800F1BB0) // kinds 2 and 3: the state word
  ADDIU(800F1BB0, v0, v0, -2);
  SLTIU(800F1BB4, v0, v0, 2);
  BEQ(800F1BB8, v0, zero, 800F1BD8, NOP(800F1BBC));
XL_BLOCK(800F1BC0)
  LUI(800F1BC0, at, 0x8018);
  ADDU(800F1BC4, at, at, fp);
  LW(800F1BC8, v1, -0x2078, at);
  LI(800F1BCC, v0, 1);
  BNE(800F1BD0, v1, v0, 800F1D9C, NOP(800F1BD4));
XL_BLOCK(800F1BD8) // within 1000 of the centre in x or in z
  LH(800F1BD8, v0, 4, s2);
  LW(800F1BDC, v1, 0, s0);
  NOP(800F1BE0);
  SUBU(800F1BE4, v0, v1, v0);
  BGEZ(800F1BE8, v0, 800F1BF4, NOP(800F1BEC));
XL_BLOCK(800F1BF0)
  SUBU(800F1BF0, v0, zero, v0);
XL_BLOCK(800F1BF4)
  SLTI(800F1BF4, v0, v0, 1001);
  BNE(800F1BF8, v0, zero, 800F1C28, NOP(800F1BFC));
XL_BLOCK(800F1C00)
  LH(800F1C00, v0, 8, s2);
  LW(800F1C04, v1, 8, s0);
  NOP(800F1C08);
  SUBU(800F1C0C, v0, v1, v0);
  BGEZ(800F1C10, v0, 800F1C1C, NOP(800F1C14));
XL_BLOCK(800F1C18)
  SUBU(800F1C18, v0, zero, v0);
XL_BLOCK(800F1C1C)
  SLTI(800F1C1C, v0, v0, 1001);
  BEQ(800F1C20, v0, zero, 800F1D9C, NOP(800F1C24));
XL_BLOCK(800F1C28) // the quad count and array
  LUI(800F1C28, at, 0x8018);
  SLL(800F1C2C, v0, s1, 1);
  ADDU(800F1C30, at, at, v0);
  LH(800F1C34, s3, -0x06E6, at);
  NOP(800F1C38);
  BLEZ(800F1C3C, s3, 800F1D9C, SLL(800F1C40, v0, s1, 2));
XL_BLOCK(800F1C44)
  LUI(800F1C44, at, 0x8014);
  ADDU(800F1C48, at, at, v0);
  LW(800F1C4C, s4, -0x4208, at);
  MOVE(800F1C50, s5, zero);
XL_BLOCK(800F1C54) // quad k: all four edge values above 0
  LW(800F1C54, t0, 0, s0);
  LW(800F1C58, t1, 8, s0);
  LHU(800F1C5C, v0, 0, s4);
  LHU(800F1C60, v1, 2, s4);
  SUBU(800F1C64, v0, t0, v0);
  SUBU(800F1C68, v1, t1, v1);
  SLL(800F1C6C, v0, v0, 16);
  SRA(800F1C70, v0, v0, 16);
  SLL(800F1C74, v1, v1, 16);
  SRA(800F1C78, v1, v1, 16);
  LH(800F1C7C, a3, 16, s4);
  LH(800F1C80, t2, 18, s4);
  MULT(800F1C84, a3, v1);
  MFLO(800F1C88, s7);
  MULT(800F1C8C, t2, v0);
  MFLO(800F1C90, v0);
  SUBU(800F1C94, s7, s7, v0);
  BLEZ(800F1C98, s7, 800F1D8C, NOP(800F1C9C));
XL_BLOCK(800F1CA0)
  LHU(800F1CA0, v0, 4, s4);
  LHU(800F1CA4, v1, 6, s4);
  SUBU(800F1CA8, v0, t0, v0);
  SUBU(800F1CAC, v1, t1, v1);
  SLL(800F1CB0, v0, v0, 16);
  SRA(800F1CB4, v0, v0, 16);
  SLL(800F1CB8, v1, v1, 16);
  SRA(800F1CBC, v1, v1, 16);
  LH(800F1CC0, a3, 20, s4);
  LH(800F1CC4, t2, 22, s4);
  MULT(800F1CC8, a3, v1);
  MFLO(800F1CCC, s6);
  MULT(800F1CD0, t2, v0);
  MFLO(800F1CD4, v0);
  SUBU(800F1CD8, s6, s6, v0);
  BLEZ(800F1CDC, s6, 800F1D8C, NOP(800F1CE0));
XL_BLOCK(800F1CE4)
  LHU(800F1CE4, v0, 8, s4);
  LHU(800F1CE8, v1, 10, s4);
  SUBU(800F1CEC, v0, t0, v0);
  SUBU(800F1CF0, v1, t1, v1);
  SLL(800F1CF4, v0, v0, 16);
  SRA(800F1CF8, v0, v0, 16);
  SLL(800F1CFC, v1, v1, 16);
  SRA(800F1D00, v1, v1, 16);
  LH(800F1D04, a3, 24, s4);
  LH(800F1D08, t2, 26, s4);
  MULT(800F1D0C, a3, v1);
  MFLO(800F1D10, s6);
  MULT(800F1D14, t2, v0);
  MFLO(800F1D18, v0);
  SUBU(800F1D1C, s6, s6, v0);
  BLEZ(800F1D20, s6, 800F1D8C, NOP(800F1D24));
XL_BLOCK(800F1D28)
  LHU(800F1D28, v0, 12, s4);
  LHU(800F1D2C, v1, 14, s4);
  SUBU(800F1D30, v0, t0, v0);
  SUBU(800F1D34, v1, t1, v1);
  SLL(800F1D38, v0, v0, 16);
  SRA(800F1D3C, v0, v0, 16);
  SLL(800F1D40, v1, v1, 16);
  SRA(800F1D44, v1, v1, 16);
  LH(800F1D48, a3, 28, s4);
  LH(800F1D4C, t2, 30, s4);
  MULT(800F1D50, a3, v1);
  MFLO(800F1D54, s6);
  MULT(800F1D58, t2, v0);
  MFLO(800F1D5C, v0);
  SUBU(800F1D60, s6, s6, v0);
  BLEZ(800F1D64, s6, 800F1D8C, NOP(800F1D68));
XL_BLOCK(800F1D6C) // a hit: found + 1, the quad and the group, c0
  LW(800F1D6C, v0, 0, a1);
  SW(800F1D70, s5, 0, a2);
  ADDIU(800F1D74, v0, v0, 1);
  SW(800F1D78, v0, 0, a1);
  LUI(800F1D7C, at, 0x8014);
  SW(800F1D80, s1, -0x45F0, at);
  J(800F1D84, 800F1DB8, MOVE(800F1D88, v0, s7));
XL_BLOCK(800F1D8C)
  ADDIU(800F1D8C, s5, s5, 1);
  SLT(800F1D90, v0, s5, s3);
  BNE(800F1D94, v0, zero, 800F1C54, ADDIU(800F1D98, s4, s4, 60));
XL_BLOCK(800F1D9C) // the group count read again
  LUI(800F1D9C, v0, 0x8014);
  LW(800F1DA0, v0, -0x4608, v0);
  ADDIU(800F1DA4, s1, s1, 1);
  SLT(800F1DA8, v0, s1, v0);
  BNE(800F1DAC, v0, zero, 800F1B64, NOP(800F1DB0));
XL_BLOCK(800F1DB4)
  LI(800F1DB4, v0, -1);
XL_BLOCK(800F1DB8)
  LW(800F1DB8, s0, 0, sp);
  LW(800F1DBC, s1, 4, sp);
  LW(800F1DC0, s2, 8, sp);
  LW(800F1DC4, s3, 12, sp);
  LW(800F1DC8, s4, 16, sp);
  LW(800F1DCC, s5, 20, sp);
  LW(800F1DD0, s6, 24, sp);
  LW(800F1DD4, s7, 28, sp);
  LW(800F1DD8, fp, 32, sp);
  JR(800F1DDC, ra, ADDIU(800F1DE0, sp, sp, 48));
XL_END

// The push-back of point a0 out of the hit quad (index at a1, edge value
// at a2): d = c0 / L, then each axis moves by (-n d) / 4096 + (170 n) / 4096,
// both truncated toward zero; L = 0 takes the guest's quotient.
XL_GAME_FN(800F1DE4, 17, (800F1E28, 1), (800F1E2C, 3), (800F1E38, 2), (800F1E40, 1), (800F1E44, 15),
          (800F1E80, 1), (800F1E84, 6), (800F1E9C, 1), (800F1EA0, 6), (800F1EB8, 1), (800F1EBC, 5),
          (800F1ED0, 1), (800F1ED4, 12))
XL_BLOCK(800F1DE4) // the hit quad Q and d = c / L
  LUI(800F1DE4, v0, 0x8014);
  LW(800F1DE8, v0, -0x45F0, v0);
  LW(800F1DEC, v1, 0, a1);
  SLL(800F1DF0, v0, v0, 2);
  LUI(800F1DF4, at, 0x8014);
  ADDU(800F1DF8, at, at, v0);
  LW(800F1DFC, t0, -0x4208, at);
  SLL(800F1E00, v0, v1, 4);
  SUBU(800F1E04, v0, v0, v1);
  SLL(800F1E08, v0, v0, 2);
  ADDU(800F1E0C, t0, t0, v0);
  LW(800F1E10, t1, 56, t0);
  LW(800F1E14, v0, 0, a2);
  NOP(800F1E18);
  DIV(800F1E1C, v0, t1);
  BNE(800F1E20, t1, zero, 800F1E2C, NOP(800F1E24));
XL_BLOCK(800F1E28)
  STEP(800F1E28, 7);
XL_BLOCK(800F1E2C)
  LI(800F1E2C, at, -1);
  BNE(800F1E30, t1, at, 800F1E44, LUI(800F1E34, at, 0x8000));
XL_BLOCK(800F1E38)
  BNE(800F1E38, v0, at, 800F1E44, NOP(800F1E3C));
XL_BLOCK(800F1E40)
  STEP(800F1E40, 6);
XL_BLOCK(800F1E44)
  MFLO(800F1E44, t2);
  LH(800F1E48, t3, 48, t0);
  LH(800F1E4C, t4, 50, t0);
  NOP(800F1E50);
  NOP(800F1E54);
  NOP(800F1E58);
  NOP(800F1E5C);
  NOP(800F1E60);
  NOP(800F1E64);
  NOP(800F1E68);
  SUBU(800F1E6C, v0, zero, t3);
  MULT(800F1E70, v0, t2);
  MFLO(800F1E74, v0);
  BGEZ(800F1E78, v0, 800F1E84, NOP(800F1E7C));
XL_BLOCK(800F1E80)
  ADDIU(800F1E80, v0, v0, 4095);
XL_BLOCK(800F1E84)
  SRA(800F1E84, t5, v0, 12);
  SUBU(800F1E88, v0, zero, t4);
  MULT(800F1E8C, v0, t2);
  MFLO(800F1E90, v0);
  BGEZ(800F1E94, v0, 800F1EA0, NOP(800F1E98));
XL_BLOCK(800F1E9C)
  ADDIU(800F1E9C, v0, v0, 4095);
XL_BLOCK(800F1EA0)
  SRA(800F1EA0, t6, v0, 12);
  LI(800F1EA4, v1, 170);
  MULT(800F1EA8, t3, v1);
  MFLO(800F1EAC, v0);
  BGEZ(800F1EB0, v0, 800F1EBC, NOP(800F1EB4));
XL_BLOCK(800F1EB8)
  ADDIU(800F1EB8, v0, v0, 4095);
XL_BLOCK(800F1EBC)
  SRA(800F1EBC, t7, v0, 12);
  MULT(800F1EC0, t4, v1);
  MFLO(800F1EC4, v0);
  BGEZ(800F1EC8, v0, 800F1ED4, NOP(800F1ECC));
XL_BLOCK(800F1ED0)
  ADDIU(800F1ED0, v0, v0, 4095);
XL_BLOCK(800F1ED4)
  SRA(800F1ED4, t8, v0, 12);
  LW(800F1ED8, v0, 0, a0); // P.x += ox + mx, P.z += oz + mz
  NOP(800F1EDC);
  ADDU(800F1EE0, v0, v0, t5);
  ADDU(800F1EE4, v0, v0, t7);
  SW(800F1EE8, v0, 0, a0);
  LW(800F1EEC, v0, 8, a0);
  NOP(800F1EF0);
  ADDU(800F1EF4, v0, v0, t6);
  ADDU(800F1EF8, v0, v0, t8);
  JR(800F1EFC, ra, SW(800F1F00, v0, 8, a0));
XL_END
