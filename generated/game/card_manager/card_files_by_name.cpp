// Card file transfers by name: each request builds the path and pushes its
// step, which runs the card check, opens the file, pushes the transfer step
// and closes the file. The write pair is the read pair's code, cut into
// pieces that share its frames and registers (requests: s0 the path, s1 the
// record, s2 offset, s3 name, s4 channel, s5 buffer, s6 count).
#include "generated/game/guest_game.h"
#include "generated/kit/xl_kit.h"

// Starts a read by name (kind 3): the card check, then open, read
// and close run from the request stack. 0 with a message when the manager
// is busy, a file is open or the count or offset is not whole sectors; 0
// without one when the name would not fit the path (27 characters or more).
XL_GAME_FN(80126884, 21, (801268D8, 4), (801268E8, 2), (801268F0, 3), (801268FC, 3), (80126908, 4),
           (80126918, 2), (80126920, 3), (8012692C, 11), (80126958, 2), (80126960, 2), (80126968, 2),
           (80126970, 1), (80126974, 10))
XL_BLOCK(80126884)
  ADDIU(80126884, sp, sp, -48);
  SW(80126888, s0, 16, sp);
  SW(8012688C, s1, 20, sp);
  SW(80126890, s2, 24, sp);
  SW(80126894, s3, 28, sp);
  SW(80126898, s4, 32, sp);
  SW(8012689C, s5, 36, sp);
  SW(801268A0, s6, 40, sp);
  SW(801268A4, ra, 44, sp);
  LUI(801268A8, s1, 0x801B);
  ADDIU(801268AC, s1, s1, 0x2C70);
  ADDIU(801268B0, s0, s1, 0x20);
  MOVE(801268B4, s2, a3);
  MOVE(801268B8, s3, a1);
  MOVE(801268BC, s4, a0);
  MOVE(801268C0, s5, a2);
  LW(801268C4, s6, 64, sp);
  LW(801268C8, v0, 0, s1);
  LUI(801268CC, t1, 0x800E);
  BGTZ(801268D0, v0, 80126968, ADDIU(801268D4, a0, t1, 0x3068));
XL_BLOCK(801268D8)
  LW(801268D8, v0, 16, s1);
  ANDI(801268DC, t0, s6, 0x7F);
  BGEZ(801268E0, v0, 80126968, ADDIU(801268E4, a0, t1, 0x2FC0));
XL_BLOCK(801268E8)
  BNE(801268E8, t0, zero, 80126968, ADDIU(801268EC, a0, t1, 0x300C));
XL_BLOCK(801268F0)
  ANDI(801268F0, v0, s2, 0x7F);
  BNE(801268F4, v0, zero, 80126960, LI(801268F8, v0, 28));
XL_BLOCK(801268FC) // measure the name: 26 characters and the NUL fit after the prefix
  ADDIU(801268FC, v0, v0, -1);
  BEQ(80126900, v0, zero, 80126974, ADDIU(80126904, a1, a1, 1));
XL_BLOCK(80126908)
  LBU(80126908, v1, -1, a1);
  NOP(8012690C);
  BNE(80126910, v1, zero, 801268FC, MOVE(80126914, a0, s4));
XL_BLOCK(80126918)
  JAL(80126918, 80127630, MOVE(8012691C, a1, s0));
XL_BLOCK(80126920)
  MOVE(80126920, a0, s0);
  JAL(80126924, 8012825C, MOVE(80126928, a1, s3));
XL_BLOCK(8012692C)
  LI(8012692C, v0, 3);
  SW(80126930, v0, 0, s1);
  SW(80126934, zero, 4, s1);
  SW(80126938, zero, 8, s1);
  SW(8012693C, s2, 0x14, s1);
  SW(80126940, s5, 0x1C, s1);
  SW(80126944, s6, 0x18, s1);
  SW(80126948, s4, 0xC, s1);
  LUI(8012694C, a0, 0x8012);
  JAL(80126950, 8012771C, ADDIU(80126954, a0, a0, 0x699C));
XL_BLOCK(80126958)
  J(80126958, 80126974, LI(8012695C, v0, 1));
XL_BLOCK(80126960) // the offset's refusal
  LUI(80126960, a0, 0x800E);
  ADDIU(80126964, a0, a0, 0x3038);
XL_BLOCK(80126968) // prints the refusal in a0
  JAL(80126968, 801282DC, NOP(8012696C));
XL_BLOCK(80126970)
  MOVE(80126970, v0, zero);
XL_BLOCK(80126974)
  LW(80126974, ra, 44, sp);
  LW(80126978, s6, 40, sp);
  LW(8012697C, s5, 36, sp);
  LW(80126980, s4, 32, sp);
  LW(80126984, s3, 28, sp);
  LW(80126988, s2, 24, sp);
  LW(8012698C, s1, 20, sp);
  LW(80126990, s0, 16, sp);
  JR(80126994, ra, ADDIU(80126998, sp, sp, 48));
XL_END

// The read-by-name step: step 0 pushes the card check, step 10 opens
// the file and pushes the read step, step 20 closes it.
XL_GAME_FN(8012699C, 9, (801269C0, 2), (801269C8, 2), (801269D0, 2), (801269D8, 4), (801269E8, 2),
           (801269F0, 5), (80126A04, 2), (80126A0C, 6), (80126A24, 3), (80126A30, 3), (80126A3C, 4),
           (80126A4C, 5), (80126A60, 2), (80126A68, 5), (80126A7C, 4), (80126A8C, 1), (80126A90, 5))
XL_BLOCK(8012699C)
  ADDIU(8012699C, sp, sp, -32);
  SW(801269A0, s0, 16, sp);
  SW(801269A4, s1, 20, sp);
  SW(801269A8, ra, 24, sp);
  MOVE(801269AC, s1, a0);
  LW(801269B0, v1, 0, a0);
  LI(801269B4, s0, 10);
  BEQ(801269B8, v1, s0, 80126A0C, SLT(801269BC, v0, s0, v1));
XL_BLOCK(801269C0)
  BNE(801269C0, v0, zero, 801269D8, LI(801269C4, v0, 11));
XL_BLOCK(801269C8)
  BEQ(801269C8, v1, zero, 801269F0, NOP(801269CC));
XL_BLOCK(801269D0)
  J(801269D0, 80126A90, MOVE(801269D4, v0, zero));
XL_BLOCK(801269D8)
  LW(801269D8, v1, 0, s1);
  ADDIU(801269DC, v0, v0, 9);
  BEQ(801269E0, v1, v0, 80126A68, NOP(801269E4));
XL_BLOCK(801269E8)
  J(801269E8, 80126A90, MOVE(801269EC, v0, zero));
XL_BLOCK(801269F0) // step 0: the card check of the channel goes first
  LUI(801269F0, at, 0x8014);
  SW(801269F4, zero, -0x49F4, at); // guest_card_read_name_word
  LUI(801269F8, a0, 0x8012);
  JAL(801269FC, 8012771C, ADDIU(80126A00, a0, a0, 0x5E60));
XL_BLOCK(80126A04)
  J(80126A04, 80126A8C, SW(80126A08, s0, 0, s1));
XL_BLOCK(80126A0C) // step 10: open the file unless the check failed; 5 when it cannot
  LUI(80126A0C, s0, 0x801B);
  ADDIU(80126A10, s0, s0, 0x2C70);
  LW(80126A14, v0, 4, s0);
  NOP(80126A18);
  BNE(80126A1C, v0, zero, 80126A90, LI(80126A20, v0, 1));
XL_BLOCK(80126A24)
  ADDIU(80126A24, a0, s0, 0x20);
  JAL(80126A28, 80128D1C, ORI(80126A2C, a1, zero, 0x8001));
XL_BLOCK(80126A30)
  SW(80126A30, v0, 0x10, s0);
  BGEZ(80126A34, v0, 80126A4C, NOP(80126A38));
XL_BLOCK(80126A3C)
  LI(80126A3C, v1, 5);
  SW(80126A40, v1, 4, s0);
  J(80126A44, 80126A90, LI(80126A48, v0, 1));
XL_BLOCK(80126A4C)
  LI(80126A4C, v0, 20);
  SW(80126A50, v0, 0, s1);
  LUI(80126A54, a0, 0x8012);
  JAL(80126A58, 8012771C, ADDIU(80126A5C, a0, a0, 0x6554));
XL_BLOCK(80126A60)
  J(80126A60, 80126A90, MOVE(80126A64, v0, zero));
XL_BLOCK(80126A68) // step 20: the transfer is over, whatever its result
  LUI(80126A68, s0, 0x801B);
  ADDIU(80126A6C, s0, s0, 0x2C70);
  LW(80126A70, a0, 0x10, s0);
  JAL(80126A74, 80128D5C, NOP(80126A78));
XL_BLOCK(80126A7C)
  LI(80126A7C, v0, -1);
  SW(80126A80, v0, 0x10, s0);
  J(80126A84, 80126A90, LI(80126A88, v0, 1));
XL_BLOCK(80126A8C)
  MOVE(80126A8C, v0, zero);
XL_BLOCK(80126A90)
  LW(80126A90, ra, 24, sp);
  LW(80126A94, s1, 20, sp);
  LW(80126A98, s0, 16, sp);
  JR(80126A9C, ra, ADDIU(80126AA0, sp, sp, 32));
XL_END

// Starts a write by name (kind 4): the card check, then open, write
// and close run from the request stack. 0 with a message when the manager
// is busy, a file is open or the count or offset is not whole sectors; 0
// without one when the name would not fit the path (27 characters or more).
XL_GAME_FN(80126AA4, 21, (80126AF8, 4), (80126B08, 2), (80126B10, 3), (80126B1C, 3), (80126B28, 4),
           (80126B38, 2))
XL_BLOCK(80126AA4)
  ADDIU(80126AA4, sp, sp, -48);
  SW(80126AA8, s0, 16, sp);
  SW(80126AAC, s1, 20, sp);
  SW(80126AB0, s2, 24, sp);
  SW(80126AB4, s3, 28, sp);
  SW(80126AB8, s4, 32, sp);
  SW(80126ABC, s5, 36, sp);
  SW(80126AC0, s6, 40, sp);
  SW(80126AC4, ra, 44, sp);
  LUI(80126AC8, s1, 0x801B);
  ADDIU(80126ACC, s1, s1, 0x2C70);
  ADDIU(80126AD0, s0, s1, 0x20);
  MOVE(80126AD4, s2, a3);
  MOVE(80126AD8, s3, a1);
  MOVE(80126ADC, s4, a0);
  MOVE(80126AE0, s5, a2);
  LW(80126AE4, s6, 64, sp);
  LW(80126AE8, v0, 0, s1);
  LUI(80126AEC, t1, 0x800E);
  BGTZ(80126AF0, v0, 80126B88, ADDIU(80126AF4, a0, t1, 0x3068));
XL_BLOCK(80126AF8)
  LW(80126AF8, v0, 16, s1);
  ANDI(80126AFC, t0, s6, 0x7F);
  BGEZ(80126B00, v0, 80126B88, ADDIU(80126B04, a0, t1, 0x2FC0));
XL_BLOCK(80126B08)
  BNE(80126B08, t0, zero, 80126B88, ADDIU(80126B0C, a0, t1, 0x300C));
XL_BLOCK(80126B10)
  ANDI(80126B10, v0, s2, 0x7F);
  BNE(80126B14, v0, zero, 80126B80, LI(80126B18, v0, 28));
XL_BLOCK(80126B1C) // measure the name: 26 characters and the NUL fit after the prefix
  ADDIU(80126B1C, v0, v0, -1);
  BEQ(80126B20, v0, zero, 80126B94, ADDIU(80126B24, a1, a1, 1));
XL_BLOCK(80126B28)
  LBU(80126B28, v1, -1, a1);
  NOP(80126B2C);
  BNE(80126B30, v1, zero, 80126B1C, MOVE(80126B34, a0, s4));
XL_BLOCK(80126B38)
  JAL(80126B38, 80127630, MOVE(80126B3C, a1, s0));
XL_END

XL_GAME_FN(80126B3C, 1)
XL_BLOCK(80126B3C)
  MOVE(80126B3C, a1, s0);
  XL_FALLS_INTO(80126B40);
XL_END

// The name after the prefix, the record, the step.
XL_GAME_FN(80126B40, 3, (80126B4C, 11), (80126B78, 2))
XL_BLOCK(80126B40)
  MOVE(80126B40, a0, s0);
  JAL(80126B44, 8012825C, MOVE(80126B48, a1, s3));
XL_BLOCK(80126B4C)
  LI(80126B4C, v0, 4);
  SW(80126B50, v0, 0, s1);
  SW(80126B54, zero, 4, s1);
  SW(80126B58, zero, 8, s1);
  SW(80126B5C, s2, 0x14, s1);
  SW(80126B60, s5, 0x1C, s1);
  SW(80126B64, s6, 0x18, s1);
  SW(80126B68, s4, 0xC, s1);
  LUI(80126B6C, a0, 0x8012);
  JAL(80126B70, 8012771C, ADDIU(80126B74, a0, a0, 0x6BBC));
XL_BLOCK(80126B78)
  J(80126B78, 80126B94, LI(80126B7C, v0, 1));
XL_END

// The offset's refusal.
XL_GAME_FN(80126B80, 2)
XL_BLOCK(80126B80)
  LUI(80126B80, a0, 0x800E);
  ADDIU(80126B84, a0, a0, 0x3038);
  XL_FALLS_INTO(80126B88);
XL_END

// Prints the refusal in a0.
XL_GAME_FN(80126B88, 2, (80126B90, 1))
XL_BLOCK(80126B88)
  JAL(80126B88, 801282DC, NOP(80126B8C));
XL_BLOCK(80126B90)
  MOVE(80126B90, v0, zero);
  XL_FALLS_INTO(80126B94);
XL_END

XL_GAME_FN(80126B94, 10)
XL_BLOCK(80126B94)
  LW(80126B94, ra, 44, sp);
  LW(80126B98, s6, 40, sp);
  LW(80126B9C, s5, 36, sp);
  LW(80126BA0, s4, 32, sp);
  LW(80126BA4, s3, 28, sp);
  LW(80126BA8, s2, 24, sp);
  LW(80126BAC, s1, 20, sp);
  LW(80126BB0, s0, 16, sp);
  JR(80126BB4, ra, ADDIU(80126BB8, sp, sp, 48));
XL_END

XL_GAME_FN(80126BB8, 1)
XL_BLOCK(80126BB8)
  ADDIU(80126BB8, sp, sp, 48);
  XL_FALLS_INTO(80126BBC);
XL_END

// The write-by-name step: step 0 pushes the card check, step 10 opens
// the file and pushes the write step, step 20 closes it.
XL_GAME_FN(80126BBC, 9)
XL_BLOCK(80126BBC)
  ADDIU(80126BBC, sp, sp, -32);
  SW(80126BC0, s0, 16, sp);
  SW(80126BC4, s1, 20, sp);
  SW(80126BC8, ra, 24, sp);
  MOVE(80126BCC, s1, a0);
  LW(80126BD0, v1, 0, a0);
  LI(80126BD4, s0, 10);
  BEQ(80126BD8, v1, s0, 80126C2C, SLT(80126BDC, v0, s0, v1));
XL_END

XL_GAME_FN(80126BE0, 2)
XL_BLOCK(80126BE0)
  BNE(80126BE0, v0, zero, 80126BF8, LI(80126BE4, v0, 11));
XL_END

XL_GAME_FN(80126BE4, 1)
XL_BLOCK(80126BE4)
  LI(80126BE4, v0, 11);
  XL_FALLS_INTO(80126BE8);
XL_END

XL_GAME_FN(80126BE8, 2, (80126BF0, 2))
XL_BLOCK(80126BE8)
  BEQ(80126BE8, v1, zero, 80126C10, NOP(80126BEC));
XL_BLOCK(80126BF0)
  J(80126BF0, 80126CB0, MOVE(80126BF4, v0, zero));
XL_END

XL_GAME_FN(80126BF8, 4, (80126C08, 2))
XL_BLOCK(80126BF8)
  LW(80126BF8, v1, 0, s1);
  ADDIU(80126BFC, v0, v0, 9);
  BEQ(80126C00, v1, v0, 80126C88, NOP(80126C04));
XL_BLOCK(80126C08)
  J(80126C08, 80126CB0, MOVE(80126C0C, v0, zero));
XL_END

// Step 0: the card check of the channel goes first.
XL_GAME_FN(80126C10, 5, (80126C24, 2))
XL_BLOCK(80126C10)
  LUI(80126C10, at, 0x8014);
  SW(80126C14, zero, -0x49F0, at); // guest_card_write_name_word
  LUI(80126C18, a0, 0x8012);
  JAL(80126C1C, 8012771C, ADDIU(80126C20, a0, a0, 0x5E60));
XL_BLOCK(80126C24)
  J(80126C24, 80126CAC, SW(80126C28, s0, 0, s1));
XL_END

// Step 10: open the file unless the check failed; 5 when it cannot.
XL_GAME_FN(80126C2C, 6, (80126C44, 3), (80126C50, 3), (80126C5C, 4))
XL_BLOCK(80126C2C)
  LUI(80126C2C, s0, 0x801B);
  ADDIU(80126C30, s0, s0, 0x2C70);
  LW(80126C34, v0, 4, s0);
  NOP(80126C38);
  BNE(80126C3C, v0, zero, 80126CB0, LI(80126C40, v0, 1));
XL_BLOCK(80126C44)
  ADDIU(80126C44, a0, s0, 0x20);
  JAL(80126C48, 80128D1C, ORI(80126C4C, a1, zero, 0x8001));
XL_BLOCK(80126C50)
  SW(80126C50, v0, 0x10, s0);
  BGEZ(80126C54, v0, 80126C6C, NOP(80126C58));
XL_BLOCK(80126C5C)
  LI(80126C5C, v1, 5);
  SW(80126C60, v1, 4, s0);
  J(80126C64, 80126CB0, LI(80126C68, v0, 1));
XL_END

XL_GAME_FN(80126C6C, 5, (80126C80, 2))
XL_BLOCK(80126C6C)
  LI(80126C6C, v0, 20);
  SW(80126C70, v0, 0, s1);
  LUI(80126C74, a0, 0x8012);
  JAL(80126C78, 8012771C, ADDIU(80126C7C, a0, a0, 0x6748));
XL_BLOCK(80126C80)
  J(80126C80, 80126CB0, MOVE(80126C84, v0, zero));
XL_END

// Step 20: the transfer is over, whatever its result.
XL_GAME_FN(80126C88, 5, (80126C9C, 4))
XL_BLOCK(80126C88)
  LUI(80126C88, s0, 0x801B);
  ADDIU(80126C8C, s0, s0, 0x2C70);
  LW(80126C90, a0, 0x10, s0);
  JAL(80126C94, 80128D5C, NOP(80126C98));
XL_BLOCK(80126C9C)
  LI(80126C9C, v0, -1);
  SW(80126CA0, v0, 0x10, s0);
  J(80126CA4, 80126CB0, LI(80126CA8, v0, 1));
XL_END

XL_GAME_FN(80126CAC, 1)
XL_BLOCK(80126CAC)
  MOVE(80126CAC, v0, zero);
  XL_FALLS_INTO(80126CB0);
XL_END

XL_GAME_FN(80126CB0, 5)
XL_BLOCK(80126CB0)
  LW(80126CB0, ra, 24, sp);
  LW(80126CB4, s1, 20, sp);
  LW(80126CB8, s0, 16, sp);
  JR(80126CBC, ra, ADDIU(80126CC0, sp, sp, 32));
XL_END
