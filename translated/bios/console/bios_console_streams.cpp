// The console streams: start-up, the standard streams' open and reset,
// and the counted write the formatted print writes through.
#include "translated/bios/console/guest_bios_console.h"
#include "translated/bios/files/guest_bios_files.h"
#include "translated/bios/guest_bios.h"
#include "translated/kit/xl_kit.h"

// The standard streams anew: every descriptor closed, the console started
// with its stored kind, then A0 3Ah with our argument.
XL_BIOS_FN(1FC04538, 5, (BFC0454C, 2), (BFC04554, 4), (BFC04564, 3), (BFC04570, 7))
XL_BLOCK(BFC04538)
  ADDIU(BFC04538, sp, sp, -24);
  SW(BFC0453C, s0, 16, sp);
  SW(BFC04540, ra, 20, sp);
  SW(BFC04544, a0, 24, sp);
  MOVE(BFC04548, s0, zero);
XL_BLOCK(BFC0454C)
  JAL(BFC0454C, BFC04AA8, MOVE(BFC04550, a0, s0));
XL_BLOCK(BFC04554)
  ADDIU(BFC04554, s0, s0, 1);
  SLTI(BFC04558, v0, s0, 16);
  BNE(BFC0455C, v0, zero, BFC0454C, NOP(BFC04560));
XL_BLOCK(BFC04564)
  LW(BFC04564, a0, bios_console_kind, zero);
  JAL(BFC04568, BFC04B84, NOP(BFC0456C));
XL_BLOCK(BFC04570)
  LW(BFC04570, a0, 24, sp);
  LW(BFC04574, ra, 20, sp);
  LW(BFC04578, s0, 16, sp);
  LI(BFC0457C, t2, 0xA0);
  ADDIU(BFC04580, sp, sp, 24);
  JR(BFC04584, t2, LI(BFC04588, t1, 0x3A)); // A0 3Ah
XL_END

// The counted console write, the formatted print's output: each byte through
// B0 3Dh.
XL_BIOS_FN(1FC04668, 9, (BFC0468C, 6), (BFC046A4, 2), (BFC046AC, 3), (BFC046B8, 2))
XL_BLOCK(BFC04668)
  ADDIU(BFC04668, sp, sp, -32);
  SW(BFC0466C, s0, 16, sp);
  SW(BFC04670, s1, 20, sp);
  SW(BFC04674, s2, 24, sp);
  SW(BFC04678, ra, 28, sp);
  MOVE(BFC0467C, s0, a0); // the next byte
  MOVE(BFC04680, s1, a1); // bytes left
  B(BFC04684, BFC046A4, LI(BFC04688, s2, 0xB0));
XL_BLOCK(BFC0468C)
  LW(BFC0468C, ra, 28, sp);
  LW(BFC04690, s2, 24, sp);
  LW(BFC04694, s1, 20, sp);
  LW(BFC04698, s0, 16, sp);
  JR(BFC0469C, ra, ADDIU(BFC046A0, sp, sp, 32));
XL_BLOCK(BFC046A4)
  BLEZ(BFC046A4, s1, BFC0468C, LB(BFC046A8, a0, 0, s0));
XL_BLOCK(BFC046AC)
  ADDIU(BFC046AC, s1, s1, -1);
  JALR(BFC046B0, ra, s2, LI(BFC046B4, t1, 0x3D)); // B0 3Dh
XL_BLOCK(BFC046B8)
  B(BFC046B8, BFC046A4, ADDIU(BFC046BC, s0, s0, 1));
XL_END

// The standard streams: descriptor 0 for input, then 1 for output only when
// input got 0.
XL_BIOS_FN(1FC04B2C, 4, (BFC04B3C, 2), (BFC04B44, 4), (BFC04B54, 2), (BFC04B5C, 5), (BFC04B70, 3))
XL_BLOCK(BFC04B2C)
  ADDIU(BFC04B2C, sp, sp, -24);
  SW(BFC04B30, ra, 16, sp);
  JAL(BFC04B34, BFC04AA8, MOVE(BFC04B38, a0, zero));
XL_BLOCK(BFC04B3C)
  JAL(BFC04B3C, BFC04AA8, LI(BFC04B40, a0, 1));
XL_BLOCK(BFC04B44)
  LUI(BFC04B44, a0, 0xBFC1);
  ADDIU(BFC04B48, a0, a0, (s16)(bios_rom_console_path & 0xFFFF));
  JAL(BFC04B4C, BFC046C0, LI(BFC04B50, a1, 1));
XL_BLOCK(BFC04B54)
  BNE(BFC04B54, v0, zero, BFC04B70, LW(BFC04B58, ra, 16, sp));
XL_BLOCK(BFC04B5C)
  LUI(BFC04B5C, a0, 0xBFC1);
  ADDIU(BFC04B60, a0, a0, (s16)(bios_rom_console_path & 0xFFFF));
  LI(BFC04B64, a1, 2);
  J(BFC04B68, BFC046C0, ADDIU(BFC04B6C, sp, sp, 24));
XL_BLOCK(BFC04B70)
  ADDIU(BFC04B70, sp, sp, 24);
  JR(BFC04B74, ra, NOP(BFC04B78));
XL_END

// Console start-up: the console device removed between POST 3 and 4; kind 0
// or 1 installs it again (A0 99h or 98h) and opens the streams between POST
// 5 and 6, any other kind stops after 4.
XL_BIOS_FN(1FC04B84, 11, (BFC04BB0, 6), (BFC04BC8, 3), (BFC04BD4, 4), (BFC04BE4, 3), (BFC04BF0, 4))
XL_BLOCK(BFC04B84)
  ADDIU(BFC04B84, sp, sp, -24);
  SW(BFC04B88, s0, 16, sp);
  SW(BFC04B8C, ra, 20, sp);
  MOVE(BFC04B90, s0, a0);
  LUI(BFC04B94, v1, 0xBF80);
  LI(BFC04B98, v0, 3);
  SB(BFC04B9C, v0, (s16)(bios_post_register & 0xFFFF), v1);
  SW(BFC04BA0, zero, bios_console_column, zero);
  LUI(BFC04BA4, a0, 0xBFC1);
  JAL(BFC04BA8, BFC04270, ADDIU(BFC04BAC, a0, a0, (s16)(bios_rom_console_name & 0xFFFF)));
XL_BLOCK(BFC04BB0)
  LUI(BFC04BB0, v1, 0xBF80);
  LI(BFC04BB4, v0, 4);
  SB(BFC04BB8, v0, (s16)(bios_post_register & 0xFFFF), v1);
  SLTIU(BFC04BBC, v0, s0, 2);
  BEQ(BFC04BC0, v0, zero, BFC04BF0, LI(BFC04BC4, t2, 0xA0));
XL_BLOCK(BFC04BC8)
  LI(BFC04BC8, t1, 0x99);
  JALR(BFC04BCC, ra, t2, SUBU(BFC04BD0, t1, t1, s0)); // kind 0: A0 99h, kind 1: A0 98h
XL_BLOCK(BFC04BD4)
  LUI(BFC04BD4, v1, 0xBF80);
  LI(BFC04BD8, v0, 5);
  JAL(BFC04BDC, BFC04B2C, SB(BFC04BE0, v0, (s16)(bios_post_register & 0xFFFF), v1));
XL_BLOCK(BFC04BE4)
  LUI(BFC04BE4, v1, 0xBF80);
  LI(BFC04BE8, v0, 6);
  SB(BFC04BEC, v0, (s16)(bios_post_register & 0xFFFF), v1);
XL_BLOCK(BFC04BF0)
  LW(BFC04BF0, ra, 20, sp);
  LW(BFC04BF4, s0, 16, sp);
  JR(BFC04BF8, ra, ADDIU(BFC04BFC, sp, sp, 24));
XL_END
