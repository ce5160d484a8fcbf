// Damage and destruction of a player: the loss through the defence, the
// health that stops at 0, the damage total, and the destruction's sounds,
// resets and defeat marks.
#include "translated/kit/xl_kit.h"

// a0: player p, destroyed. Sounds 35 and 119, the record's and the other
// player's motion words cleared, both countdowns reset, the hit flag and the
// entry list cleared; then the defeat marks, or for player 1 in game state 12
// the game flow's two words and sound 128/129. Frame: 48 bytes, the fifth
// argument +16, s0-s3 +24.., ra +40.
XL_GAME_FN(800F2AE4, 30, (800F2B5C, 7), (800F2B78, 20), (800F2BC8, 2), (800F2BD0, 6), (800F2BE8, 2),
           (800F2BF0, 2), (800F2BF8, 7), (800F2C14, 4), (800F2C24, 3), (800F2C30, 2), (800F2C38, 2),
           (800F2C40, 3), (800F2C4C, 1), (800F2C50, 6), (800F2C68, 7))
XL_BLOCK(800F2AE4)
  ADDIU(800F2AE4, sp, sp, -48);
  SW(800F2AE8, s1, 28, sp);
  MOVE(800F2AEC, s1, a0);
  SW(800F2AF0, s2, 32, sp);
  XORI(800F2AF4, s2, s1, 1); // the other player
  SLL(800F2AF8, v0, s1, 3);
  LUI(800F2AFC, at, 0x8018);
  ADDU(800F2B00, at, at, v0);
  SH(800F2B04, zero, 0x4288, at); // health 0
  SW(800F2B08, s0, 24, sp);
  SLL(800F2B0C, v0, s1, 1);
  ADDU(800F2B10, v0, v0, s1);
  SLL(800F2B14, v0, v0, 2);
  SUBU(800F2B18, v0, v0, s1);
  SLL(800F2B1C, v0, v0, 2);
  SUBU(800F2B20, v0, v0, s1);
  SLL(800F2B24, v0, v0, 6); // player * 2752
  LUI(800F2B28, s0, 0x8018);
  ADDIU(800F2B2C, s0, s0, -0x06A8);
  ADDU(800F2B30, s0, s0, v0); // the player's record
  SW(800F2B34, ra, 40, sp);
  SW(800F2B38, s3, 36, sp);
  SH(800F2B3C, zero, 0x04BE, s0);
  SH(800F2B40, zero, 0x05F0, s0);
  SH(800F2B44, zero, 0x05EE, s0);
  LI(800F2B48, a0, 35);
  LI(800F2B4C, a1, 60);
  LI(800F2B50, a2, 127);
  JAL(800F2B54, 800E40F8, LI(800F2B58, a3, 127));
XL_BLOCK(800F2B5C)
  MOVE(800F2B5C, a0, s1);
  LI(800F2B60, a1, 119);
  LI(800F2B64, a2, 60);
  LI(800F2B68, a3, 127);
  LI(800F2B6C, v0, 127);
  JAL(800F2B70, 800E425C, SW(800F2B74, v0, 16, sp));
XL_BLOCK(800F2B78)
  LI(800F2B78, v0, 2);
  SH(800F2B7C, v0, 0x05E2, s0);
  LI(800F2B80, v0, -2000);
  SW(800F2B84, v0, 0x046C, s0);
  SH(800F2B88, zero, 0x05E4, s0);
  SH(800F2B8C, zero, 0x0568, s0);
  SW(800F2B90, zero, 0x0468, s0);
  SW(800F2B94, zero, 0x0470, s0);
  LI(800F2B98, v1, 2752);
  MULT(800F2B9C, s2, v1);
  MFLO(800F2BA0, v1); // the other's record
  LUI(800F2BA4, at, 0x8018);
  ADDU(800F2BA8, at, at, v1);
  SW(800F2BAC, zero, -0x0240, at);
  LUI(800F2BB0, at, 0x8018);
  ADDU(800F2BB4, at, at, v1);
  SW(800F2BB8, zero, -0x0238, at);
  MOVE(800F2BBC, a0, s2);
  JAL(800F2BC0, 800F3F98, NOP(800F2BC4));
XL_BLOCK(800F2BC8)
  JAL(800F2BC8, 800F3F98, MOVE(800F2BCC, a0, s1));
XL_BLOCK(800F2BD0)
  SLL(800F2BD0, v0, s1, 1);
  LUI(800F2BD4, at, 0x8014);
  ADDU(800F2BD8, at, at, v0);
  LI(800F2BDC, v1, 1);
  JAL(800F2BE0, 800F546C, SH(800F2BE4, v1, -0x4730, at)); // the hit flag
XL_BLOCK(800F2BE8)
  JAL(800F2BE8, 800E3570, MOVE(800F2BEC, a0, s1));
XL_BLOCK(800F2BF0)
  BNE(800F2BF0, v0, zero, 800F2C14, NOP(800F2BF4));
XL_BLOCK(800F2BF8) // player 1 in game state 12: the game flow reads the two words
  LI(800F2BF8, v0, -10);
  SW(800F2BFC, v0, 0x046C, s0);
  LI(800F2C00, v0, 1);
  SW(800F2C04, v0, 0x010C, gp);
  SW(800F2C08, v0, 0x0110, gp);
  J(800F2C0C, 800F2C24, NOP(800F2C10));
XL_BLOCK(800F2C14) // the defeat marks
  LI(800F2C14, v0, 1);
  SW(800F2C18, v0, 8, s0);
  LI(800F2C1C, v0, 6);
  SW(800F2C20, v0, 16, s0);
XL_BLOCK(800F2C24)
  LI(800F2C24, a0, 1);
  JAL(800F2C28, 800E3570, NOP(800F2C2C));
XL_BLOCK(800F2C30)
  BNE(800F2C30, v0, zero, 800F2C68, NOP(800F2C34));
XL_BLOCK(800F2C38)
  BNE(800F2C38, s1, zero, 800F2C4C, LI(800F2C3C, a0, 1));
XL_BLOCK(800F2C40)
  LI(800F2C40, a1, 129);
  J(800F2C44, 800F2C50, NOP(800F2C48));
XL_BLOCK(800F2C4C)
  LI(800F2C4C, a1, 128);
XL_BLOCK(800F2C50)
  LI(800F2C50, a2, 60);
  LI(800F2C54, a3, 127);
  LI(800F2C58, v0, 127);
  SW(800F2C5C, v0, 16, sp);
  JAL(800F2C60, 800E425C, NOP(800F2C64));
XL_BLOCK(800F2C68)
  LW(800F2C68, ra, 40, sp);
  LW(800F2C6C, s3, 36, sp);
  LW(800F2C70, s2, 32, sp);
  LW(800F2C74, s1, 28, sp);
  LW(800F2C78, s0, 24, sp);
  JR(800F2C7C, ra, ADDIU(800F2C80, sp, sp, 48));
XL_END

// a0: player, a1: amount. While both play states are below 90 and time is
// left: loss = amount * (100 - defence) / 100 (the special defence word for
// player 1 in game state 12), the countdown reset and the hit flag, the
// destruction at health 0 or less, then the loss onto the damage total.
// Frame: 48 bytes, s0-s5 +16.., ra +40.
XL_GAME_FN(800F2C84, 16, (800F2CC4, 5), (800F2CD8, 4), (800F2CE8, 12), (800F2D18, 2), (800F2D20, 1),
           (800F2D24, 21), (800F2D78, 2), (800F2D80, 2), (800F2D88, 7), (800F2DA4, 4), (800F2DB4, 3),
           (800F2DC0, 4), (800F2DD0, 9))
XL_BLOCK(800F2C84)
  ADDIU(800F2C84, sp, sp, -48);
  SW(800F2C88, s0, 16, sp);
  SW(800F2C8C, s1, 20, sp);
  SW(800F2C90, s2, 24, sp);
  SW(800F2C94, s3, 28, sp);
  SW(800F2C98, s4, 32, sp);
  SW(800F2C9C, s5, 36, sp);
  SW(800F2CA0, ra, 40, sp);
  MOVE(800F2CA4, s2, a0);
  MOVE(800F2CA8, s5, a1);
  LUI(800F2CAC, v0, 0x8018);
  LW(800F2CB0, v1, -0x06A4, v0); // player 0's play state
  NOP(800F2CB4);
  SLTI(800F2CB8, v1, v1, 90);
  BEQ(800F2CBC, v1, zero, 800F2DD0, NOP(800F2CC0));
XL_BLOCK(800F2CC4)
  LW(800F2CC4, v1, 0x041C, v0); // player 1's
  NOP(800F2CC8);
  SLTI(800F2CCC, v1, v1, 90);
  BEQ(800F2CD0, v1, zero, 800F2DD0, NOP(800F2CD4));
XL_BLOCK(800F2CD8)
  LW(800F2CD8, v1, 0x0138, gp); // the time left
  NOP(800F2CDC);
  BEQ(800F2CE0, v1, zero, 800F2DD0, NOP(800F2CE4));
XL_BLOCK(800F2CE8)
  SLL(800F2CE8, v0, s2, 1);
  ADDU(800F2CEC, v0, v0, s2);
  SLL(800F2CF0, v0, v0, 2);
  SUBU(800F2CF4, v0, v0, s2);
  SLL(800F2CF8, v0, v0, 2);
  SUBU(800F2CFC, v0, v0, s2);
  SLL(800F2D00, v0, v0, 6); // player * 2752
  LUI(800F2D04, s0, 0x8018);
  ADDIU(800F2D08, s0, s0, -0x06A8);
  ADDU(800F2D0C, s0, s0, v0);
  JAL(800F2D10, 800E3570, LH(800F2D14, s1, 0x05DA, s0)); // the defence
XL_BLOCK(800F2D18)
  BNE(800F2D18, v0, zero, 800F2D24, NOP(800F2D1C));
XL_BLOCK(800F2D20)
  LH(800F2D20, s1, 0x018C, gp); // player 1 in game state 12
XL_BLOCK(800F2D24) // loss = amount * (100 - defence) / 100
  LI(800F2D24, v0, 100);
  SUBU(800F2D28, v0, v0, s1);
  MULT(800F2D2C, s5, v0);
  SLL(800F2D30, s4, s2, 3);
  LUI(800F2D34, at, 0x8018);
  ADDU(800F2D38, at, at, s4);
  LHU(800F2D3C, a1, 0x4288, at); // the health
  MFLO(800F2D40, v0);
  LUI(800F2D44, v1, 0x51EB);
  ORI(800F2D48, v1, v1, 0x851F);
  MULT(800F2D4C, v0, v1);
  SRA(800F2D50, v0, v0, 31);
  MFHI(800F2D54, v1);
  SRA(800F2D58, v1, v1, 5);
  SUBU(800F2D5C, s3, v1, v0);
  SUBU(800F2D60, a1, a1, s3);
  SH(800F2D64, a1, 0x4288, at);
  SLL(800F2D68, s1, a1, 16);
  SRA(800F2D6C, s1, s1, 16);
  BGEZ(800F2D70, s1, 800F2D80, MOVE(800F2D74, a0, s2));
XL_BLOCK(800F2D78)
  SH(800F2D78, zero, 0x4288, at);
  MOVE(800F2D7C, s1, zero);
XL_BLOCK(800F2D80)
  JAL(800F2D80, 800F3F98, NOP(800F2D84));
XL_BLOCK(800F2D88)
  SLL(800F2D88, v0, s2, 1);
  LUI(800F2D8C, at, 0x8014);
  ADDU(800F2D90, at, at, v0);
  LI(800F2D94, v0, 1);
  SH(800F2D98, v0, -0x4730, at); // the hit flag
  BGTZ(800F2D9C, s1, 800F2DC0, NOP(800F2DA0));
XL_BLOCK(800F2DA4) // health 0: destroyed
  MOVE(800F2DA4, a0, s2);
  NOP(800F2DA8);
  JAL(800F2DAC, 800F2AE4, NOP(800F2DB0));
XL_BLOCK(800F2DB4)
  MOVE(800F2DB4, a0, s2);
  JAL(800F2DB8, 800E501C, LI(800F2DBC, a1, 5));
XL_BLOCK(800F2DC0)
  LHU(800F2DC0, v0, 0x0586, s0); // the damage total
  NOP(800F2DC4);
  ADDU(800F2DC8, v0, v0, s3);
  SH(800F2DCC, v0, 0x0586, s0);
XL_BLOCK(800F2DD0)
  LW(800F2DD0, ra, 40, sp);
  LW(800F2DD4, s5, 36, sp);
  LW(800F2DD8, s4, 32, sp);
  LW(800F2DDC, s3, 28, sp);
  LW(800F2DE0, s2, 24, sp);
  LW(800F2DE4, s1, 20, sp);
  LW(800F2DE8, s0, 16, sp);
  JR(800F2DEC, ra, ADDIU(800F2DF0, sp, sp, 48));
XL_END

// a0: player, a1: amount. As the one above with 30 % of the defence kept;
// for player 1 in game state 12 the factor is 35, and an odd draw while
// player 0's first entry value is 1 or 24 deals nothing. Frame: 40 bytes,
// s0-s3 +16.., ra +32.
XL_GAME_FN(800F2DF4, 14, (800F2E2C, 2), (800F2E34, 4), (800F2E44, 28), (800F2EB4, 2), (800F2EBC, 4),
           (800F2ECC, 2), (800F2ED4, 2), (800F2EDC, 3), (800F2EE8, 19), (800F2F34, 1), (800F2F38, 2),
           (800F2F40, 8), (800F2F60, 4), (800F2F70, 3), (800F2F7C, 13), (800F2FB0, 7))
XL_BLOCK(800F2DF4)
  ADDIU(800F2DF4, sp, sp, -40);
  SW(800F2DF8, s0, 16, sp);
  SW(800F2DFC, s1, 20, sp);
  SW(800F2E00, s2, 24, sp);
  SW(800F2E04, s3, 28, sp);
  SW(800F2E08, ra, 32, sp);
  MOVE(800F2E0C, s1, a0);
  MOVE(800F2E10, s2, a1);
  LUI(800F2E14, v0, 0x8018);
  LW(800F2E18, v1, -0x06A4, v0); // the play states
  LW(800F2E1C, a2, 0x041C, v0);
  SLTI(800F2E20, v1, v1, 90);
  BEQ(800F2E24, v1, zero, 800F2FB0, SLTI(800F2E28, a2, a2, 90));
XL_BLOCK(800F2E2C)
  BEQ(800F2E2C, a2, zero, 800F2FB0, NOP(800F2E30));
XL_BLOCK(800F2E34)
  LW(800F2E34, v1, 0x0138, gp); // the time left
  NOP(800F2E38);
  BEQ(800F2E3C, v1, zero, 800F2FB0, NOP(800F2E40));
XL_BLOCK(800F2E44)
  SLL(800F2E44, v0, s1, 1);
  ADDU(800F2E48, v0, v0, s1);
  SLL(800F2E4C, v0, v0, 2);
  SUBU(800F2E50, v0, v0, s1);
  SLL(800F2E54, v0, v0, 2);
  SUBU(800F2E58, v0, v0, s1);
  SLL(800F2E5C, v0, v0, 6); // player * 2752
  LUI(800F2E60, s0, 0x8018);
  ADDIU(800F2E64, s0, s0, -0x06A8);
  ADDU(800F2E68, s0, s0, v0);
  LH(800F2E6C, v0, 0x05DA, s0); // defence a; 30 % of it kept
  LI(800F2E70, s3, 100);
  SLL(800F2E74, v1, v0, 3);
  SUBU(800F2E78, v1, v1, v0);
  SLL(800F2E7C, v1, v1, 1);
  SLL(800F2E80, a0, v1, 2);
  ADDU(800F2E84, v1, a0, v1); // 70 * a
  LUI(800F2E88, a0, 0x51EB);
  ORI(800F2E8C, a0, a0, 0x851F);
  MULT(800F2E90, v1, a0);
  SRA(800F2E94, v1, v1, 31);
  MFHI(800F2E98, a0);
  SRA(800F2E9C, a0, a0, 5);
  SUBU(800F2EA0, a0, a0, v1);
  SUBU(800F2EA4, v0, v0, a0);
  SUBU(800F2EA8, s3, s3, v0); // factor 100 - d
  JAL(800F2EAC, 800E3570, MOVE(800F2EB0, a0, s1));
XL_BLOCK(800F2EB4)
  BNE(800F2EB4, v0, zero, 800F2EE8, LUI(800F2EB8, v1, 0x8018));
XL_BLOCK(800F2EBC) // player 1 in game state 12: factor 35, or nothing on an odd draw
  LH(800F2EBC, v0, 0x01FA, v1); // player 0's first entry value
  LI(800F2EC0, v1, 1);
  BEQ(800F2EC4, v0, v1, 800F2ED4, LI(800F2EC8, v1, 24));
XL_BLOCK(800F2ECC)
  BNE(800F2ECC, v0, v1, 800F2EE8, LI(800F2ED0, s3, 35));
XL_BLOCK(800F2ED4)
  JAL(800F2ED4, 801282BC, NOP(800F2ED8));
XL_BLOCK(800F2EDC)
  ANDI(800F2EDC, v0, v0, 1);
  BNE(800F2EE0, v0, zero, 800F2FB0, LI(800F2EE4, s3, 35));
XL_BLOCK(800F2EE8) // loss = amount * factor / 100
  MULT(800F2EE8, s2, s3);
  SLL(800F2EEC, v0, s1, 3);
  LUI(800F2EF0, at, 0x8018);
  ADDU(800F2EF4, at, at, v0);
  LHU(800F2EF8, a1, 0x4288, at); // the health
  MFLO(800F2EFC, v0);
  LUI(800F2F00, v1, 0x51EB);
  ORI(800F2F04, v1, v1, 0x851F);
  MULT(800F2F08, v0, v1);
  SRA(800F2F0C, v0, v0, 31);
  MFHI(800F2F10, v1);
  SRA(800F2F14, v1, v1, 5);
  SUBU(800F2F18, s3, v1, v0);
  SUBU(800F2F1C, a1, a1, s3);
  SH(800F2F20, a1, 0x4288, at);
  SLL(800F2F24, s2, a1, 16);
  SRA(800F2F28, s2, s2, 16);
  BGEZ(800F2F2C, s2, 800F2F38, NOP(800F2F30));
XL_BLOCK(800F2F34)
  SH(800F2F34, zero, 0x4288, at); // s2 stays negative: destroyed below
XL_BLOCK(800F2F38)
  JAL(800F2F38, 800F3F98, MOVE(800F2F3C, a0, s1));
XL_BLOCK(800F2F40)
  LUI(800F2F40, v0, 0x8014);
  ADDIU(800F2F44, v0, v0, -0x4730); // the hit flags
  SLL(800F2F48, v1, s1, 1);
  ADDU(800F2F4C, v1, v1, v0);
  LI(800F2F50, v0, 1);
  SH(800F2F54, v0, 0, v1);
  BGTZ(800F2F58, s2, 800F2F7C, NOP(800F2F5C));
XL_BLOCK(800F2F60) // health 0: destroyed
  MOVE(800F2F60, a0, s1);
  NOP(800F2F64);
  JAL(800F2F68, 800F2AE4, NOP(800F2F6C));
XL_BLOCK(800F2F70)
  MOVE(800F2F70, a0, s1);
  JAL(800F2F74, 800E501C, LI(800F2F78, a1, 5));
XL_BLOCK(800F2F7C)
  SLL(800F2F7C, v0, s1, 1);
  ADDU(800F2F80, v0, v0, s1);
  SLL(800F2F84, v0, v0, 2);
  SUBU(800F2F88, v0, v0, s1);
  SLL(800F2F8C, v0, v0, 2);
  SUBU(800F2F90, v0, v0, s1);
  SLL(800F2F94, v0, v0, 6);
  LUI(800F2F98, at, 0x8018);
  ADDU(800F2F9C, at, at, v0);
  LHU(800F2FA0, v0, -0x0122, at); // the damage total
  NOP(800F2FA4);
  ADDU(800F2FA8, v0, v0, s3);
  SH(800F2FAC, v0, -0x0122, at);
XL_BLOCK(800F2FB0)
  LW(800F2FB0, ra, 32, sp);
  LW(800F2FB4, s3, 28, sp);
  LW(800F2FB8, s2, 24, sp);
  LW(800F2FBC, s1, 20, sp);
  LW(800F2FC0, s0, 16, sp);
  JR(800F2FC4, ra, ADDIU(800F2FC8, sp, sp, 40));
XL_END

// a0: player, a1: loss, unscaled, with no reset and no hit flag. Frame: 32
// bytes, s0-s2 +16.., ra +28.
XL_GAME_FN(800F2FCC, 14, (800F3004, 2), (800F300C, 2), (800F3014, 17), (800F3058, 1), (800F305C, 2),
           (800F3064, 2), (800F306C, 3), (800F3078, 12), (800F30A8, 6))
XL_BLOCK(800F2FCC)
  ADDIU(800F2FCC, sp, sp, -32);
  SW(800F2FD0, s0, 16, sp);
  SW(800F2FD4, s1, 20, sp);
  SW(800F2FD8, s2, 24, sp);
  SW(800F2FDC, ra, 28, sp);
  MOVE(800F2FE0, s0, a0);
  MOVE(800F2FE4, s1, a1); // the loss, unscaled
  LUI(800F2FE8, v0, 0x8018);
  LW(800F2FEC, v1, -0x06A4, v0); // the play states
  LW(800F2FF0, a2, 0x041C, v0);
  LW(800F2FF4, a3, 0x0138, gp); // the time left
  SLTI(800F2FF8, v1, v1, 90);
  BEQ(800F2FFC, v1, zero, 800F30A8, SLTI(800F3000, a2, a2, 90));
XL_BLOCK(800F3004)
  BEQ(800F3004, a2, zero, 800F30A8, NOP(800F3008));
XL_BLOCK(800F300C)
  BEQ(800F300C, a3, zero, 800F30A8, NOP(800F3010));
XL_BLOCK(800F3014)
  SLL(800F3014, v0, s0, 3);
  LUI(800F3018, at, 0x8018);
  ADDU(800F301C, at, at, v0);
  LHU(800F3020, v0, 0x4288, at); // the health
  SLL(800F3024, s2, s0, 1);
  ADDU(800F3028, s2, s2, s0);
  SLL(800F302C, s2, s2, 2);
  SUBU(800F3030, s2, s2, s0);
  SLL(800F3034, s2, s2, 2);
  SUBU(800F3038, s2, s2, s0);
  SLL(800F303C, s2, s2, 6); // player * 2752
  SUBU(800F3040, v0, v0, s1);
  SH(800F3044, v0, 0x4288, at);
  SLL(800F3048, v0, v0, 16);
  SRA(800F304C, v0, v0, 16);
  BGEZ(800F3050, v0, 800F305C, NOP(800F3054));
XL_BLOCK(800F3058)
  SH(800F3058, zero, 0x4288, at); // v0 stays negative: destroyed below
XL_BLOCK(800F305C)
  BGTZ(800F305C, v0, 800F3078, NOP(800F3060));
XL_BLOCK(800F3064)
  JAL(800F3064, 800F2AE4, MOVE(800F3068, a0, s0));
XL_BLOCK(800F306C)
  MOVE(800F306C, a0, s0);
  JAL(800F3070, 800E501C, LI(800F3074, a1, 5));
XL_BLOCK(800F3078)
  LUI(800F3078, at, 0x8018);
  ADDU(800F307C, at, at, s2);
  LHU(800F3080, v0, -0x0122, at); // the damage total
  NOP(800F3084);
  ADDU(800F3088, v0, v0, s1);
  SH(800F308C, v0, -0x0122, at);
  LW(800F3090, ra, 28, sp);
  LW(800F3094, s2, 24, sp);
  LW(800F3098, s1, 20, sp);
  LW(800F309C, s0, 16, sp);
  JR(800F30A0, ra, ADDIU(800F30A4, sp, sp, 32));
XL_BLOCK(800F30A8)
  LW(800F30A8, ra, 28, sp);
  LW(800F30AC, s2, 24, sp);
  LW(800F30B0, s1, 20, sp);
  LW(800F30B4, s0, 16, sp);
  JR(800F30B8, ra, ADDIU(800F30BC, sp, sp, 32));
XL_END
