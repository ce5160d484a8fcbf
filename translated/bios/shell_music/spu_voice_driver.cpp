// The music player's SPU voice driver. Each routine changes only the guest
// registers its callers expect it to (the sequencer keeps its channel state
// in the others across these calls): v0, v1, a0 and the upload's a1, a2.
#include "translated/kit/xl_kit.h"

// SPU reset: DMA channel 4 on at priority 3, main volume 0x3800, every voice
// keyed off, CD and external inputs silent, then the SPU on and muted.
XL_BIOS_FN(1FC0CE9C, 29)
XL_BLOCK(8003299C)
  LUI(8003299C, v1, 0x1F80);
  LW(800329A0, v0, 0x10F0, v1);
  LUI(800329A4, a0, 0xB);
  OR(800329A8, v0, v0, a0);
  SW(800329AC, v0, 0x10F0, v1);
  LI(800329B0, v0, 0x3800);
  SH(800329B4, v0, 0x1D80, v1);
  SH(800329B8, v0, 0x1D82, v1);
  SH(800329BC, zero, 0x1DAA, v1);
  SH(800329C0, zero, 0x1D88, v1);
  SH(800329C4, zero, 0x1D8A, v1);
  ORI(800329C8, v0, zero, 0xFFFF);
  SH(800329CC, v0, 0x1D8C, v1);
  SH(800329D0, v0, 0x1D8E, v1);
  LI(800329D4, v0, 4);
  SH(800329D8, v0, 0x1DAC, v1);
  SH(800329DC, zero, 0x1DB0, v1);
  SH(800329E0, zero, 0x1DB2, v1);
  SH(800329E4, zero, 0x1D90, v1);
  SH(800329E8, zero, 0x1D92, v1);
  SH(800329EC, zero, 0x1D94, v1);
  SH(800329F0, zero, 0x1D96, v1);
  SH(800329F4, zero, 0x1D98, v1);
  SH(800329F8, zero, 0x1D9A, v1);
  SH(800329FC, zero, 0x1DB4, v1);
  SH(80032A00, zero, 0x1DB6, v1);
  ORI(80032A04, v0, zero, 0x8000);
  JR(80032A08, ra, SH(80032A0C, v0, 0x1DAA, v1));
XL_END

// Voice reset, a0 = voice: all eight registers idle, the envelope's low half 0x000F.
XL_BIOS_FN(1FC0CF14, 14)
XL_BLOCK(80032A14)
  SLL(80032A14, a0, a0, 4);
  LUI(80032A18, v0, 0x1F80);
  ORI(80032A1C, v0, v0, 0x1C00);
  ADDU(80032A20, a0, a0, v0);
  SH(80032A24, zero, 0, a0);
  SH(80032A28, zero, 2, a0);
  SH(80032A2C, zero, 4, a0);
  SH(80032A30, zero, 6, a0);
  LI(80032A34, v0, 15);
  SH(80032A38, v0, 8, a0);
  SH(80032A3C, zero, 12, a0);
  SH(80032A40, zero, 14, a0);
  JR(80032A44, ra, SH(80032A48, zero, 10, a0));
XL_END

// Voice volume, a0 = voice, a1/a2 = left/right level: each side gets bits 16-31
// of master x level (a logical shift of the product's low word).
XL_BIOS_FN(1FC0CF50, 15)
XL_BLOCK(80032A50)
  LUI(80032A50, v0, 0x8004);
  LW(80032A54, v1, 0x3D40, v0);
  SLL(80032A58, a0, a0, 4);
  LUI(80032A5C, v0, 0x1F80);
  ORI(80032A60, v0, v0, 0x1C00);
  ADDU(80032A64, a0, a0, v0);
  MULT(80032A68, v1, a1);
  MFLO(80032A6C, v0);
  SRL(80032A70, v0, v0, 16);
  SH(80032A74, v0, 0, a0);
  MULT(80032A78, v1, a2);
  MFLO(80032A7C, v0);
  SRL(80032A80, v0, v0, 16);
  JR(80032A84, ra, SH(80032A88, v0, 2, a0));
XL_END

// Idle wait: a delay of 2045 turns, again until the status's low 11 bits read 0.
XL_BIOS_FN(1FC0CF90, 1, (BFC0CF94, 3), (BFC0CFA0, 6), (BFC0CFB8, 2))
XL_BLOCK(80032A90)
  LI(80032A90, v1, 0x7FD);
XL_BLOCK(80032A94)
  ADDIU(80032A94, v1, v1, -1);
  BNE(80032A98, v1, zero, 80032A94, NOP(80032A9C));
XL_BLOCK(80032AA0)
  LUI(80032AA0, v0, 0x1F80);
  LHU(80032AA4, v0, 0x1DAE, v0);
  NOP(80032AA8);
  ANDI(80032AAC, v0, v0, 0x7FF);
  BNE(80032AB0, v0, zero, 80032A90, NOP(80032AB4));
XL_BLOCK(80032AB8)
  JR(80032AB8, ra, NOP(80032ABC));
XL_END

// Sample upload, a0 = data, a1 = bytes: whole 64-byte blocks by DMA channel 4 to SPU
// RAM 0x1010; the SPU is left in DMA-write mode.
XL_BIOS_FN(1FC0D588, 12, (BFC0D5B8, 6), (BFC0D5D0, 12), (BFC0D600, 5), (BFC0D614, 2))
XL_BLOCK(80033088)
  SRL(80033088, v0, a1, 6);
  ANDI(8003308C, a1, a1, 0x3F);
  SLTU(80033090, a1, zero, a1);
  ADDU(80033094, a2, v0, a1);
  LUI(80033098, v1, 0x1F80);
  LI(8003309C, v0, 0x202);
  SH(800330A0, v0, 0x1DA6, v1);
  LHU(800330A4, v0, 0x1DAA, v1);
  NOP(800330A8);
  ANDI(800330AC, v0, v0, 0xFFCF);
  ORI(800330B0, v0, v0, 0x20);
  SH(800330B4, v0, 0x1DAA, v1);
XL_BLOCK(800330B8)
  LHU(800330B8, v0, 0x1DAA, v1);
  NOP(800330BC);
  ANDI(800330C0, v0, v0, 0x30);
  XORI(800330C4, v0, v0, 0x20);
  BNE(800330C8, v0, zero, 800330B8, NOP(800330CC));
XL_BLOCK(800330D0)
  LW(800330D0, v0, 0x1014, v1);
  LUI(800330D4, a1, 0xF0FF);
  ORI(800330D8, a1, a1, 0xFFFF);
  AND(800330DC, v0, v0, a1);
  SW(800330E0, v0, 0x1014, v1);
  SW(800330E4, a0, 0x10C0, v1);
  SLL(800330E8, a2, a2, 16);
  ORI(800330EC, a2, a2, 0x10);
  SW(800330F0, a2, 0x10C4, v1);
  LUI(800330F4, v0, 0x100);
  ORI(800330F8, v0, v0, 0x201);
  SW(800330FC, v0, 0x10C8, v1);
XL_BLOCK(80033100)
  LW(80033100, v0, 0x10C8, v1);
  LUI(80033104, a1, 0x100);
  AND(80033108, v0, v0, a1);
  BNE(8003310C, v0, zero, 80033100, NOP(80033110));
XL_BLOCK(80033114)
  JR(80033114, ra, NOP(80033118));
XL_END

