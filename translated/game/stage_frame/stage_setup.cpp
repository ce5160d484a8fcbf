// The stage set-up of the two player records: both cleared, the game
// state and its position bounds from the game's tables, two players, and
// each player's set-up words copied into its record.
#include "translated/kit/xl_kit.h"

// s0 holds record 0. Frame: 48 bytes, the entry words' block +16, s0 +40,
// ra +44.
XL_GAME_FN(800E6FC4, 9, (800E6FE8, 38), (800E7080, 4), (800E7090, 25), (800E70F4, 2), (800E70FC, 1),
           (800E7100, 13), (800E7134, 8), (800E7154, 6), (800E716C, 1), (800E7170, 7), (800E718C, 1),
           (800E7190, 5), (800E71A4, 17))
XL_BLOCK(800E6FC4)
  ADDIU(800E6FC4, sp, sp, -48);
  SW(800E6FC8, s0, 40, sp);
  LUI(800E6FCC, s0, 0x8018);
  ADDIU(800E6FD0, s0, s0, -0x06A8);
  SW(800E6FD4, ra, 44, sp);
  MOVE(800E6FD8, a0, s0);
  MOVE(800E6FDC, a1, zero);
  JAL(800E6FE0, 801282AC, LI(800E6FE4, a2, 0x1580));
XL_BLOCK(800E6FE8) // the game state by the 1-based index, both unchecked
  LUI(800E6FE8, v0, 0x8014);
  LW(800E6FEC, v0, -0x4388, v0);
  NOP(800E6FF0);
  SLL(800E6FF4, v0, v0, 1);
  LUI(800E6FF8, at, 0x8013);
  ADDU(800E6FFC, at, at, v0);
  LHU(800E7000, v1, -0x287E, at);
  LUI(800E7004, at, 0x8014);
  SH(800E7008, v1, -0x45B6, at);
  SLL(800E700C, v0, v1, 16);
  SRA(800E7010, v0, v0, 16);
  SLL(800E7014, a0, v0, 3);
  LUI(800E7018, at, 0x8013);
  ADDU(800E701C, at, at, a0);
  LH(800E7020, t0, -0x2854, at);
  LH(800E7024, t1, -0x2852, at);
  LH(800E7028, t2, -0x2850, at);
  LH(800E702C, t3, -0x284E, at);
  LI(800E7030, a1, 2);
  LUI(800E7034, at, 0x8014);
  SH(800E7038, a1, -0x45B4, at);
  LUI(800E703C, a1, 0x8014);
  LW(800E7040, a1, -0x4378, a1);
  LUI(800E7044, a2, 0x8014);
  LW(800E7048, a2, -0x436C, a2);
  SW(800E704C, a1, 0x0014, s0);
  SW(800E7050, a2, 0x0AD4, s0);
  LUI(800E7054, at, 0x8014);
  SW(800E7058, t0, -0x47D0, at);
  LUI(800E705C, at, 0x8014);
  SW(800E7060, t1, -0x47C4, at);
  LUI(800E7064, at, 0x8014);
  SW(800E7068, t2, -0x47CC, at);
  LUI(800E706C, at, 0x8014);
  SW(800E7070, t3, -0x47B0, at);
  LI(800E7074, v1, 12);
  BNE(800E7078, v0, v1, 800E7090, NOP(800E707C));
XL_BLOCK(800E7080) // game state 12: player 1 takes kind 0 and the entry value 29
  SW(800E7080, zero, 0x0AD4, s0);
  LI(800E7084, v1, 29);
  LUI(800E7088, at, 0x8014);
  SW(800E708C, v1, -0x42F8, at);
XL_BLOCK(800E7090) // halves toward zero and the low bits
  LUI(800E7090, v0, 0x8014);
  LW(800E7094, v0, -0x42EC, v0);
  NOP(800E7098);
  SRL(800E709C, v1, v0, 31);
  ADDU(800E70A0, v1, v0, v1);
  SRA(800E70A4, v1, v1, 1);
  SW(800E70A8, v1, 0x0018, s0);
  ANDI(800E70AC, v0, v0, 1);
  SW(800E70B0, v0, 0x001C, s0);
  LUI(800E70B4, v0, 0x8014);
  LW(800E70B8, v0, -0x4350, v0);
  NOP(800E70BC);
  SRL(800E70C0, v1, v0, 31);
  ADDU(800E70C4, v1, v0, v1);
  SRA(800E70C8, v1, v1, 1);
  SW(800E70CC, v1, 0x0AD8, s0);
  ANDI(800E70D0, v0, v0, 1);
  ADDIU(800E70D4, v1, v0, 4);
  SW(800E70D8, v1, 0x0ADC, s0);
  LW(800E70DC, a0, 0x0014, s0);
  LW(800E70E0, a1, 0x0AD4, s0);
  LUI(800E70E4, v1, 0x8014);
  LW(800E70E8, v1, -0x42E0, v1);
  BNE(800E70EC, a0, a1, 800E7100, NOP(800E70F0));
XL_BLOCK(800E70F4)
  BNE(800E70F4, v1, zero, 800E7100, ADDIU(800E70F8, v0, v0, 2));
XL_BLOCK(800E70FC) // the same kind in play mode 0 takes the other pair
  SW(800E70FC, v0, 0x0ADC, s0);
XL_BLOCK(800E7100) // the entry words: 1 and the value for a word of 0 or more
  LUI(800E7100, v0, 0x8014);
  LW(800E7104, v0, -0x4358, v0);
  LUI(800E7108, v1, 0x8014);
  LW(800E710C, v1, -0x42F8, v1);
  SW(800E7110, v0, 16, sp);
  SW(800E7114, zero, 20, sp);
  SW(800E7118, v1, 24, sp);
  SW(800E711C, zero, 28, sp);
  SLT(800E7120, a1, v0, zero);
  XORI(800E7124, a1, a1, 1);
  MOVE(800E7128, a0, zero);
  JAL(800E712C, 800F5210, ADDIU(800E7130, a2, sp, 16));
XL_BLOCK(800E7134)
  LUI(800E7134, v1, 0x8014);
  LW(800E7138, v1, -0x42F8, v1);
  NOP(800E713C);
  SLT(800E7140, a1, v1, zero);
  XORI(800E7144, a1, a1, 1);
  LI(800E7148, a0, 1);
  JAL(800E714C, 800F5210, ADDIU(800E7150, a2, sp, 24));
XL_BLOCK(800E7154) // the extra words, raised to -1
  LUI(800E7154, v0, 0x8014);
  LW(800E7158, v0, -0x434C, v0);
  NOP(800E715C);
  SLTI(800E7160, v1, v0, -1);
  BEQ(800E7164, v1, zero, 800E7170, NOP(800E7168));
XL_BLOCK(800E716C)
  LI(800E716C, v0, -1);
XL_BLOCK(800E7170)
  SW(800E7170, v0, 0x0020, s0);
  LUI(800E7174, v0, 0x8014);
  LW(800E7178, v0, -0x42E4, v0);
  NOP(800E717C);
  SLTI(800E7180, v1, v0, -1);
  BEQ(800E7184, v1, zero, 800E7190, NOP(800E7188));
XL_BLOCK(800E718C)
  LI(800E718C, v0, -1);
XL_BLOCK(800E7190)
  SW(800E7190, v0, 0x0AE0, s0);
  LW(800E7194, ra, 44, sp);
  LW(800E7198, s0, 40, sp);
  JR(800E719C, ra, ADDIU(800E71A0, sp, sp, 48));
XL_BLOCK(800E71A4) // the rest of the guest range, up to the next routine; nothing runs here
  NOP(800E71A4);
  NOP(800E71A8);
  NOP(800E71AC);
  NOP(800E71B0);
  NOP(800E71B4);
  NOP(800E71B8);
  NOP(800E71BC);
  NOP(800E71C0);
  NOP(800E71C4);
  NOP(800E71C8);
  NOP(800E71CC);
  NOP(800E71D0);
  NOP(800E71D4);
  NOP(800E71D8);
  NOP(800E71DC);
  NOP(800E71E0);
  NOP(800E71E4);
  XL_FALLS_INTO(800E71E8);
XL_END
