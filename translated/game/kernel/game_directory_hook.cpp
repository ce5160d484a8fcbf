// The memory-card manager's directory-search front end: it points the
// first-file routine of the device named by the path at a hook for one
// call, then asks the kernel for the first entry; the hook marks the
// kernel's file descriptor in use, puts the device's routine back and
// chains to it. Table bounds: size / 80 by the multiply with 0xCCCCCCCD.
#include "translated/kit/xl_kit.h"

// Front end: a0 path, a1 entry buffer; 0 without a kernel call when no
// device record has the path's device name. The name is cut at 39 bytes,
// and a device still hooked from an earlier call keeps its saved routine,
// so the hook never chains to itself.
XL_GAME_FN(80128F3C, 12, (80128F6C, 5), (80128F80, 2), (80128F88, 4), (80128F98, 12), (80128FC8, 3), (80128FD4, 4), (80128FE4, 3), (80128FF0, 2), (80128FF8, 2), (80129000, 2), (80129008, 6), (80129020, 2), (80129028, 17), (8012906C, 1), (80129070, 3), (8012907C, 4), (8012908C, 3), (80129098, 2), (801290A0, 4), (801290B0, 3), (801290BC, 7))
XL_BLOCK(80128F3C)
  ADDIU(80128F3C, sp, sp, -40);
  SW(80128F40, s0, 16, sp);
  SW(80128F44, s1, 20, sp);
  SW(80128F48, s2, 24, sp);
  SW(80128F4C, s3, 28, sp);
  SW(80128F50, ra, 32, sp);
  MOVE(80128F54, s2, a0);
  MOVE(80128F58, s3, a1);
  LUI(80128F5C, v1, 0x801B);
  ADDIU(80128F60, v1, v1, 0x2D80); // guest_device_name_buffer
  LI(80128F64, t0, 39);
  MOVE(80128F68, v0, a0);
XL_BLOCK(80128F6C)
  LB(80128F6C, a0, 0, v0);
  NOP(80128F70);
  SLTI(80128F74, at, a0, 0x3B);
  BNE(80128F78, at, zero, 80128F98, NOP(80128F7C));
XL_BLOCK(80128F80)
  BEQ(80128F80, t0, zero, 80128F98, ADDIU(80128F84, v0, v0, 1)); // 39 bytes: the rest is cut
XL_BLOCK(80128F88)
  SB(80128F88, a0, 0, v1);
  ADDIU(80128F8C, t0, t0, -1);
  J(80128F90, 80128F6C, ADDIU(80128F94, v1, v1, 1));
XL_BLOCK(80128F98)
  SB(80128F98, zero, 0, v1);
  LW(80128F9C, s0, 0x150, zero); // the device table
  LW(80128FA0, v1, 0x154, zero);
  LUI(80128FA4, at, 0xCCCC);
  ORI(80128FA8, at, at, 0xCCCD);
  MULTU(80128FAC, v1, at);
  MFHI(80128FB0, v1);
  SRL(80128FB4, v1, v1, 6); // size / 80
  SLL(80128FB8, v0, v1, 2);
  ADDU(80128FBC, v0, v0, v1);
  SLL(80128FC0, v0, v0, 4);
  ADDU(80128FC4, s1, s0, v0); // its end
XL_BLOCK(80128FC8)
  SLTU(80128FC8, v0, s0, s1);
  BEQ(80128FCC, v0, zero, 80129000, NOP(80128FD0));
XL_BLOCK(80128FD4)
  LW(80128FD4, a0, 0, s0);
  NOP(80128FD8);
  BEQ(80128FDC, a0, zero, 80128FF8, NOP(80128FE0));
XL_BLOCK(80128FE4)
  LUI(80128FE4, a1, 0x801B);
  JAL(80128FE8, 8012826C, ADDIU(80128FEC, a1, a1, 0x2D80));
XL_BLOCK(80128FF0)
  BEQ(80128FF0, v0, zero, 80129008, NOP(80128FF4));
XL_BLOCK(80128FF8)
  J(80128FF8, 80128FC8, ADDIU(80128FFC, s0, s0, 80));
XL_BLOCK(80129000)
  J(80129000, 801290BC, MOVE(80129004, v0, zero));
XL_BLOCK(80129008)
  LW(80129008, v0, 0x34, s0);
  NOP(8012900C);
  LUI(80129010, at, 0x8013);
  ADDIU(80129014, at, at, -0x6F28);
  BEQ(80129018, v0, at, 80129028, NOP(8012901C)); // still hooked: the saved routine stays
XL_BLOCK(80129020)
  LUI(80129020, at, 0x801B);
  SW(80129024, v0, 0x2D78, at); // guest_saved_first_file_routine
XL_BLOCK(80129028)
  LW(80129028, s0, 0x150, zero); // the device table
  LW(8012902C, v1, 0x154, zero);
  LUI(80129030, at, 0xCCCC);
  ORI(80129034, at, at, 0xCCCD);
  MULTU(80129038, v1, at);
  MFHI(8012903C, v1);
  NOP(80129040);
  NOP(80129044);
  NOP(80129048);
  NOP(8012904C);
  SRL(80129050, v1, v1, 6); // size / 80
  SLL(80129054, v0, v1, 2);
  ADDU(80129058, v0, v0, v1);
  SLL(8012905C, v0, v0, 4);
  ADDU(80129060, s1, s0, v0); // its end
  J(80129064, 80129070, NOP(80129068));
XL_BLOCK(8012906C)
  ADDIU(8012906C, s0, s0, 80);
XL_BLOCK(80129070)
  SLTU(80129070, v0, s0, s1);
  BEQ(80129074, v0, zero, 801290B0, NOP(80129078));
XL_BLOCK(8012907C)
  LW(8012907C, a0, 0, s0);
  NOP(80129080);
  BEQ(80129084, a0, zero, 8012906C, NOP(80129088));
XL_BLOCK(8012908C)
  LUI(8012908C, a1, 0x801B);
  JAL(80129090, 8012826C, ADDIU(80129094, a1, a1, 0x2D80));
XL_BLOCK(80129098)
  BNE(80129098, v0, zero, 8012906C, NOP(8012909C));
XL_BLOCK(801290A0)
  LUI(801290A0, v0, 0x8013);
  ADDIU(801290A4, v0, v0, -0x6F28);
  J(801290A8, 801290B0, SW(801290AC, v0, 0x34, s0));
XL_BLOCK(801290B0)
  MOVE(801290B0, a0, s2);
  JAL(801290B4, 801291DC, MOVE(801290B8, a1, s3));
XL_BLOCK(801290BC)
  LW(801290BC, ra, 32, sp);
  LW(801290C0, s3, 28, sp);
  LW(801290C4, s2, 24, sp);
  LW(801290C8, s1, 20, sp);
  LW(801290CC, s0, 16, sp);
  JR(801290D0, ra, ADDIU(801290D4, sp, sp, 40));
XL_END

// Hook: entered by the kernel as the device's first-file routine (a0
// descriptor, a1 path rest, a2 entry buffer); the idle words after the
// reload fill the routine's length.
XL_GAME_FN(801290D8, 15, (80129114, 1), (80129118, 14), (80129150, 3), (8012915C, 4), (8012916C, 3), (80129178, 2), (80129180, 2), (80129188, 1), (8012918C, 10), (801291B4, 9))
XL_BLOCK(801290D8)
  ADDIU(801290D8, sp, sp, -48);
  SW(801290DC, s0, 16, sp);
  SW(801290E0, s1, 20, sp);
  SW(801290E4, s2, 24, sp);
  SW(801290E8, s3, 28, sp);
  SW(801290EC, s4, 32, sp);
  SW(801290F0, s5, 36, sp);
  SW(801290F4, ra, 40, sp);
  MOVE(801290F8, s2, a0);
  MOVE(801290FC, s4, a1);
  MOVE(80129100, s5, a2);
  LW(80129104, v0, 0, a0); // the descriptor's open mode
  NOP(80129108);
  BNE(8012910C, v0, zero, 80129118, LI(80129110, v1, 1));
XL_BLOCK(80129114)
  SW(80129114, v1, 0, s2);
XL_BLOCK(80129118)
  LUI(80129118, s3, 0x801B);
  LW(8012911C, s3, 0x2D78, s3);
  NOP(80129120);
  LW(80129124, s0, 0x150, zero); // the device table
  LW(80129128, v1, 0x154, zero);
  LUI(8012912C, at, 0xCCCC);
  ORI(80129130, at, at, 0xCCCD);
  MULTU(80129134, v1, at);
  MFHI(80129138, v1);
  SRL(8012913C, v1, v1, 6); // size / 80
  SLL(80129140, v0, v1, 2);
  ADDU(80129144, v0, v0, v1);
  SLL(80129148, v0, v0, 4);
  ADDU(8012914C, s1, s0, v0); // its end
XL_BLOCK(80129150)
  SLTU(80129150, v0, s0, s1);
  BEQ(80129154, v0, zero, 8012918C, NOP(80129158));
XL_BLOCK(8012915C)
  LW(8012915C, a0, 0, s0);
  NOP(80129160);
  BEQ(80129164, a0, zero, 80129180, NOP(80129168));
XL_BLOCK(8012916C)
  LUI(8012916C, a1, 0x801B);
  JAL(80129170, 8012826C, ADDIU(80129174, a1, a1, 0x2D80));
XL_BLOCK(80129178)
  BEQ(80129178, v0, zero, 80129188, NOP(8012917C));
XL_BLOCK(80129180)
  J(80129180, 80129150, ADDIU(80129184, s0, s0, 80));
XL_BLOCK(80129188)
  SW(80129188, s3, 0x34, s0); // the device's routine back
XL_BLOCK(8012918C)
  LUI(8012918C, v0, 0x801B);
  LW(80129190, v0, 0x2D78, v0);
  NOP(80129194);
  NOP(80129198);
  NOP(8012919C);
  NOP(801291A0);
  MOVE(801291A4, a0, s2);
  MOVE(801291A8, a1, s4);
  JALR(801291AC, ra, v0, MOVE(801291B0, a2, s5));
XL_BLOCK(801291B4)
  LW(801291B4, ra, 40, sp);
  LW(801291B8, s5, 36, sp);
  LW(801291BC, s4, 32, sp);
  LW(801291C0, s3, 28, sp);
  LW(801291C4, s2, 24, sp);
  LW(801291C8, s1, 20, sp);
  LW(801291CC, s0, 16, sp);
  JR(801291D0, ra, ADDIU(801291D4, sp, sp, 48));
XL_END
