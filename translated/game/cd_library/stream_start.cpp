// The stream's start, its ready callback, the ring reset and the frame
// completion that DMA channel 3's interrupt runs.
#include "translated/kit/xl_kit.h"

// Stream start: the drive mode from the mode's low byte; bit 8 installs the stream's callbacks and records the sector kind; then ReadS.
XL_GAME_FN(80109F3C, 9, (80109F60, 3), (80109F6C, 6), (80109F84, 3), (80109F90, 4), (80109FA0, 4))
XL_BLOCK(80109F3C)
  ADDIU(80109F3C, sp, sp, -32);
  SW(80109F40, s0, 24, sp);
  MOVE(80109F44, s0, a0);
  SW(80109F48, ra, 28, sp);
  SB(80109F4C, a0, 16, sp); // Setmode's parameter byte
  LI(80109F50, a0, 14);
  ADDIU(80109F54, a1, sp, 16);
  JAL(80109F58, 801070D8, MOVE(80109F5C, a2, zero));
XL_BLOCK(80109F60)
  ANDI(80109F60, v0, s0, 0x100);
  BEQ(80109F64, v0, zero, 80109F90, ANDI(80109F68, v0, s0, 32));
XL_BLOCK(80109F6C) // whole sectors (0x20) record 0, 2048-byte sectors 1
  SLTIU(80109F6C, v0, v0, 1);
  LUI(80109F70, at, 0x801B);
  SW(80109F74, v0, -0x58C0, at);
  LUI(80109F78, a0, 0x8011);
  JAL(80109F7C, 801074F4, ADDIU(80109F80, a0, a0, -0x5FB4));
XL_BLOCK(80109F84)
  LUI(80109F84, a0, 0x8011);
  JAL(80109F88, 801070C4, ADDIU(80109F8C, a0, a0, -0x6040));
XL_BLOCK(80109F90)
  LI(80109F90, a0, 27);
  MOVE(80109F94, a1, zero);
  JAL(80109F98, 801070D8, MOVE(80109F9C, a2, zero));
XL_BLOCK(80109FA0)
  LW(80109FA0, ra, 28, sp);
  LW(80109FA4, s0, 24, sp);
  JR(80109FA8, ra, ADDIU(80109FAC, sp, sp, 32));
XL_END

// The stream's ready callback: one sector to the reader.
XL_GAME_FN(80109FC0, 4, (80109FD0, 4))
XL_BLOCK(80109FC0)
  ADDIU(80109FC0, sp, sp, -24);
  SW(80109FC4, ra, 16, sp);
  JAL(80109FC8, 8010A39C, NOP(80109FCC));
XL_BLOCK(80109FD0)
  LW(80109FD0, ra, 16, sp);
  NOP(80109FD4);
  JR(80109FD8, ra, ADDIU(80109FDC, sp, sp, 24));
XL_END

// Ring reset: indices, pending completion and every slot header cleared.
XL_GAME_FN(80109FEC, 14, (8010A024, 10))
XL_BLOCK(80109FEC)
  ADDIU(80109FEC, sp, sp, -24);
  LUI(80109FF0, a1, 0x801B);
  LW(80109FF4, a1, -0x58F4, a1);
  SW(80109FF8, ra, 16, sp);
  LUI(80109FFC, at, 0x801B);
  SW(8010A000, zero, -0x590C, at);
  LUI(8010A004, at, 0x801B);
  SW(8010A008, zero, -0x5910, at);
  LUI(8010A00C, at, 0x801B);
  SW(8010A010, zero, -0x5914, at);
  LUI(8010A014, at, 0x801B);
  SW(8010A018, zero, -0x591C, at);
  JAL(8010A01C, 8010A27C, MOVE(8010A020, a0, zero));
XL_BLOCK(8010A024)
  LUI(8010A024, at, 0x801B);
  SW(8010A028, zero, -0x592C, at);
  LUI(8010A02C, at, 0x801B);
  SH(8010A030, zero, -0x5934, at);
  LUI(8010A034, at, 0x801B);
  SW(8010A038, zero, -0x5938, at);
  LW(8010A03C, ra, 16, sp);
  NOP(8010A040);
  JR(8010A044, ra, ADDIU(8010A048, sp, sp, 24));
XL_END

// Frame completion: the frame's first slot becomes complete, its position and number are kept, the next frame starts at w.
XL_GAME_FN(8010A04C, 26, (8010A0B4, 2), (8010A0BC, 6))
XL_BLOCK(8010A04C)
  ADDIU(8010A04C, sp, sp, -24);
  SW(8010A050, ra, 16, sp);
  LUI(8010A054, v0, 0x801B);
  LW(8010A058, v0, -0x5910, v0);
  LUI(8010A05C, v1, 0x801B);
  LW(8010A060, v1, -0x58F8, v1);
  SLL(8010A064, v0, v0, 5);
  ADDU(8010A068, v1, v1, v0);
  LI(8010A06C, v0, 2);
  SH(8010A070, v0, 0, v1);
  LWL(8010A074, v0, 31, v1);
  LWR(8010A078, v0, 28, v1);
  LUI(8010A07C, at, 0x801B);
  SWL(8010A080, v0, -0x34B5, at);
  SWR(8010A084, v0, -0x34B8, at);
  LW(8010A088, v1, 8, v1);
  LUI(8010A08C, v0, 0x801B);
  LW(8010A090, v0, -0x5914, v0);
  LUI(8010A094, a0, 0x801B);
  LW(8010A098, a0, -0x34A8, a0);
  LUI(8010A09C, at, 0x801B);
  SW(8010A0A0, v1, -0x34B4, at);
  LUI(8010A0A4, at, 0x801B);
  SW(8010A0A8, v0, -0x5910, at);
  BEQ(8010A0AC, a0, zero, 8010A0BC, NOP(8010A0B0));
XL_BLOCK(8010A0B4)
  JALR(8010A0B4, ra, a0, NOP(8010A0B8));
XL_BLOCK(8010A0BC)
  LUI(8010A0BC, at, 0x801B);
  SW(8010A0C0, zero, -0x591C, at);
  LW(8010A0C4, ra, 16, sp);
  NOP(8010A0C8);
  JR(8010A0CC, ra, ADDIU(8010A0D0, sp, sp, 24));
XL_END
