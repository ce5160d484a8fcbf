// The streaming ring's consumer side and the stream's parameters: take,
// release and clear of slots, the restart position.
#include "translated/kit/xl_kit.h"

// Restart position: the sector after the last completed frame's first, for whole-sector streams only.
XL_GAME_FN(8010A0D8, 8, (8010A0F8, 2), (8010A100, 3), (8010A10C, 4), (8010A11C, 1), (8010A120, 4))
XL_BLOCK(8010A0D8)
  ADDIU(8010A0D8, sp, sp, -24);
  SW(8010A0DC, s0, 16, sp);
  MOVE(8010A0E0, s0, a0);
  LUI(8010A0E4, v0, 0x801B);
  LW(8010A0E8, v0, -0x58C0, v0);
  SW(8010A0EC, ra, 20, sp);
  BNE(8010A0F0, v0, zero, 8010A11C, LUI(8010A0F4, a0, 0x801B));
XL_BLOCK(8010A0F8)
  JAL(8010A0F8, 8010763C, ADDIU(8010A0FC, a0, a0, -0x34B8));
XL_BLOCK(8010A100)
  ADDIU(8010A100, a0, v0, 1);
  JAL(8010A104, 80107538, MOVE(8010A108, a1, s0));
XL_BLOCK(8010A10C)
  LUI(8010A10C, v0, 0x801B);
  LW(8010A110, v0, -0x34B4, v0);
  J(8010A114, 8010A120, NOP(8010A118));
XL_BLOCK(8010A11C) // 2048-byte sectors carry no position
  LI(8010A11C, v0, -1);
XL_BLOCK(8010A120)
  LW(8010A120, ra, 20, sp);
  LW(8010A124, s0, 16, sp);
  JR(8010A128, ra, ADDIU(8010A12C, sp, sp, 24));
XL_END

// Stream parameters: transfer mode, start and end frame, the two callbacks; the frame assembly starts afresh.
XL_GAME_FN(8010A13C, 10, (8010A164, 23))
XL_BLOCK(8010A13C)
  ADDIU(8010A13C, sp, sp, -32);
  SW(8010A140, s0, 16, sp);
  MOVE(8010A144, s0, a0);
  SW(8010A148, s1, 20, sp);
  MOVE(8010A14C, s1, a3);
  SW(8010A150, s2, 24, sp);
  LW(8010A154, s2, 48, sp); // the fifth argument
  SW(8010A158, ra, 28, sp);
  JAL(8010A15C, 8010A37C, LI(8010A160, a0, 1));
XL_BLOCK(8010A164)
  LUI(8010A164, at, 0x801B);
  SW(8010A168, zero, -0x5908, at);
  LUI(8010A16C, at, 0x801B);
  SW(8010A170, s1, -0x34A8, at);
  ANDI(8010A174, s0, s0, 1);
  LUI(8010A178, at, 0x801B);
  SW(8010A17C, s0, -0x5930, at);
  LUI(8010A180, at, 0x801B);
  SW(8010A184, zero, -0x5920, at);
  LUI(8010A188, at, 0x801B);
  SW(8010A18C, zero, -0x5928, at);
  LUI(8010A190, at, 0x801B);
  SH(8010A194, zero, -0x5934, at);
  LUI(8010A198, at, 0x801B);
  SW(8010A19C, zero, -0x5938, at);
  LUI(8010A1A0, at, 0x801B);
  SW(8010A1A4, s2, -0x34A4, at);
  LW(8010A1A8, ra, 28, sp);
  LW(8010A1AC, s2, 24, sp);
  LW(8010A1B0, s1, 20, sp);
  LW(8010A1B4, s0, 16, sp);
  JR(8010A1B8, ra, ADDIU(8010A1BC, sp, sp, 32));
XL_END

// Release: the slot is found from any address in its data, (address - data start) / 2016 by a reciprocal multiply.
XL_GAME_FN(8010A1CC, 24, (8010A22C, 4), (8010A23C, 10), (8010A264, 1), (8010A268, 3), (8010A274, 2))
XL_BLOCK(8010A1CC)
  LUI(8010A1CC, v0, 0x801B);
  LW(8010A1D0, v0, -0x58F4, v0);
  LUI(8010A1D4, v1, 0x801B);
  LW(8010A1D8, v1, -0x58F8, v1);
  SLL(8010A1DC, v0, v0, 5);
  ADDU(8010A1E0, v1, v1, v0);
  SUBU(8010A1E4, a0, a0, v1);
  SRA(8010A1E8, v1, a0, 2);
  LUI(8010A1EC, v0, 0x8208);
  ORI(8010A1F0, v0, v0, 0x2083);
  MULT(8010A1F4, v1, v0);
  SRA(8010A1F8, a0, a0, 31);
  MFHI(8010A1FC, t0);
  ADDU(8010A200, t0, t0, v1);
  SRA(8010A204, t0, t0, 8);
  SUBU(8010A208, a1, t0, a0); // k
  LUI(8010A20C, v0, 0x801B);
  LW(8010A210, v0, -0x58F8, v0);
  SLL(8010A214, v1, a1, 5);
  ADDU(8010A218, v1, v0, v1);
  LH(8010A21C, v0, 0, v1);
  LI(8010A220, a0, 4);
  BNE(8010A224, v0, a0, 8010A274, LI(8010A228, v0, 1));
XL_BLOCK(8010A22C) // free the frame's slots, in order
  LH(8010A22C, a2, 6, v1);
  NOP(8010A230);
  BLEZ(8010A234, a2, 8010A268, MOVE(8010A238, a3, zero));
XL_BLOCK(8010A23C)
  LUI(8010A23C, v0, 0x801B);
  LW(8010A240, v0, -0x58F8, v0);
  ADDU(8010A244, v1, a1, a3);
  SLL(8010A248, v1, v1, 5);
  ADDU(8010A24C, v1, v0, v1);
  SH(8010A250, zero, 0, v1);
  ADDIU(8010A254, a3, a3, 1);
  SLT(8010A258, v0, a3, a2);
  BNE(8010A25C, v0, zero, 8010A23C, NOP(8010A260));
XL_BLOCK(8010A264)
  ADDU(8010A264, a1, a1, a2);
XL_BLOCK(8010A268) // r past the released frame
  LUI(8010A268, at, 0x801B);
  SW(8010A26C, a1, -0x590C, at);
  MOVE(8010A270, v0, zero);
XL_BLOCK(8010A274)
  JR(8010A274, ra, NOP(8010A278));
XL_END

// Clear: the first word of each slot header in the range.
XL_GAME_FN(8010A27C, 2, (8010A284, 10), (8010A2AC, 2))
XL_BLOCK(8010A27C)
  BEQ(8010A27C, a1, zero, 8010A2AC, MOVE(8010A280, a2, zero));
XL_BLOCK(8010A284)
  LUI(8010A284, v0, 0x801B);
  LW(8010A288, v0, -0x58F8, v0);
  ADDU(8010A28C, v1, a0, a2);
  SLL(8010A290, v1, v1, 5);
  ADDU(8010A294, v1, v0, v1);
  SW(8010A298, zero, 0, v1);
  ADDIU(8010A29C, a2, a2, 1);
  SLTU(8010A2A0, v0, a2, a1);
  BNE(8010A2A4, v0, zero, 8010A284, NOP(8010A2A8));
XL_BLOCK(8010A2AC)
  JR(8010A2AC, ra, NOP(8010A2B0));
XL_END

// Take: the frame at r, or at slot 0 past a wrap marker; r stays until the release.
XL_GAME_FN(8010A2BC, 10, (8010A2E4, 7), (8010A300, 1), (8010A304, 6), (8010A31C, 4), (8010A32C, 17), (8010A370, 2))
XL_BLOCK(8010A2BC)
  LUI(8010A2BC, v1, 0x801B);
  LW(8010A2C0, v1, -0x590C, v1);
  LUI(8010A2C4, v0, 0x801B);
  LW(8010A2C8, v0, -0x58F8, v0);
  SLL(8010A2CC, v1, v1, 5);
  ADDU(8010A2D0, a2, v0, v1);
  LHU(8010A2D4, v1, 0, a2);
  LI(8010A2D8, v0, 1);
  BNE(8010A2DC, v1, v0, 8010A31C, NOP(8010A2E0));
XL_BLOCK(8010A2E4) // back to slot 0; the marker goes only while an end frame is set
  LUI(8010A2E4, at, 0x801B);
  SW(8010A2E8, zero, -0x590C, at);
  LUI(8010A2EC, v0, 0x801B);
  LW(8010A2F0, v0, -0x5904, v0);
  NOP(8010A2F4);
  BEQ(8010A2F8, v0, zero, 8010A304, NOP(8010A2FC));
XL_BLOCK(8010A300)
  SH(8010A300, zero, 0, a2);
XL_BLOCK(8010A304)
  LUI(8010A304, v1, 0x801B);
  LW(8010A308, v1, -0x590C, v1);
  LUI(8010A30C, v0, 0x801B);
  LW(8010A310, v0, -0x58F8, v0);
  SLL(8010A314, v1, v1, 5);
  ADDU(8010A318, a2, v0, v1);
XL_BLOCK(8010A31C)
  LHU(8010A31C, v1, 0, a2);
  LI(8010A320, v0, 2);
  BNE(8010A324, v1, v0, 8010A370, LI(8010A328, v0, 1));
XL_BLOCK(8010A32C)
  LI(8010A32C, v0, 4);
  SH(8010A330, v0, 0, a2);
  LUI(8010A334, v0, 0x801B);
  LW(8010A338, v0, -0x58F4, v0);
  LUI(8010A33C, v1, 0x801B);
  LW(8010A340, v1, -0x590C, v1);
  SLL(8010A344, v0, v0, 5);
  SLL(8010A348, t0, v1, 11);
  SLL(8010A34C, v1, v1, 5);
  SUBU(8010A350, t0, t0, v1);
  LUI(8010A354, v1, 0x801B);
  LW(8010A358, v1, -0x58F8, v1);
  ADDU(8010A35C, v0, v0, t0);
  ADDU(8010A360, v0, v1, v0);
  SW(8010A364, v0, 0, a0);
  SW(8010A368, a2, 0, a1);
  MOVE(8010A36C, v0, zero);
XL_BLOCK(8010A370)
  JR(8010A370, ra, NOP(8010A374));
XL_END

// The stream's waiting flag, start frame and end frame.
XL_GAME_FN(8010A37C, 8)
XL_BLOCK(8010A37C)
  LUI(8010A37C, at, 0x801B);
  SW(8010A380, a0, -0x5900, at);
  LUI(8010A384, at, 0x801B);
  SW(8010A388, a1, -0x5924, at);
  LUI(8010A38C, at, 0x801B);
  SW(8010A390, a2, -0x5904, at);
  JR(8010A394, ra, NOP(8010A398));
XL_END
