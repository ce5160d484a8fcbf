// The extended row-start effects (effect E by its sub-code x, y the value).
// Register roles as in the sequencer tick.
#include "translated/kit/xl_kit.h"

// E1: fine slide up by y; from 0x800339AC the period stored and its pitch
// written (a period of 0 leaves the pitch register alone).
XL_BIOS_FN(1FC0DEA0, 3, (BFC0DEAC, 3), (BFC0DEB8, 9), (BFC0DEDC, 2))
XL_BLOCK(800339A0)
  LH(800339A0, v0, 2, a3);
  NOP(800339A4);
  SUBU(800339A8, v0, v0, t2);
XL_BLOCK(800339AC)
  SH(800339AC, v0, 2, a3);
  BEQ(800339B0, v0, zero, 800339DC, SLL(800339B4, v0, v0, 1));
XL_BLOCK(800339B8)
  LUI(800339B8, v1, 0x6C);
  ORI(800339BC, v1, v1, 0x3E1D);
  DIV(800339C0, v1, v0);
  MFLO(800339C4, v0);
  ORI(800339C8, v1, zero, 0xAC44);
  SLL(800339CC, v0, v0, 12);
  DIV(800339D0, v0, v1);
  MFLO(800339D4, v0);
  SH(800339D8, v0, 4, t6);
XL_BLOCK(800339DC)
  J(800339DC, 80033838, ADDIU(800339E0, t5, t5, 4));
XL_END

// E2: fine slide down by y.
XL_BIOS_FN(1FC0DEF4, 3)
XL_BLOCK(800339F4)
  LH(800339F4, v0, 2, a3);
  J(800339F8, 800339AC, ADDU(800339FC, v0, v0, t2));
XL_END

// E4: the vibrato waveform.
XL_BIOS_FN(1FC0DF00, 6)
XL_BLOCK(80033A00)
  LBU(80033A00, v0, 13, a3);
  NOP(80033A04);
  ANDI(80033A08, v0, v0, 0xF0);
  OR(80033A0C, v0, v0, t2);
  J(80033A10, 80033834, SB(80033A14, v0, 13, a3));
XL_END

// E5: the finetune of the row's sample (the first when it names none).
XL_BIOS_FN(1FC0DF18, 4)
XL_BLOCK(80033A18)
  SLL(80033A18, v0, t8, 2);
  ADDU(80033A1C, v0, v0, s1);
  J(80033A20, 80033834, SB(80033A24, t2, 2, v0));
XL_END

// E6: the pattern loop; one counter for the whole player, loaded from y
// when 0, and while it runs the row goes back to the loop row.
XL_BIOS_FN(1FC0DF30, 4, (BFC0DF40, 1), (BFC0DF44, 3), (BFC0DF50, 4))
XL_BLOCK(80033A30)
  LW(80033A30, v0, 0x3D4C, s0);
  NOP(80033A34);
  BNE(80033A38, v0, zero, 80033A44, ADDIU(80033A3C, v0, v0, -1));
XL_BLOCK(80033A40)
  MOVE(80033A40, v0, t2);
XL_BLOCK(80033A44)
  SW(80033A44, v0, 0x3D4C, s0);
  BEQ(80033A48, v0, zero, 80033834, NOP(80033A4C));
XL_BLOCK(80033A50)
  LW(80033A50, v1, 0x3D50, s0);
  NOP(80033A54);
  J(80033A58, 80033834, SW(80033A5C, v1, 0x3D78, s0));
XL_END

// E7: the tremolo waveform.
XL_BIOS_FN(1FC0DF68, 6)
XL_BLOCK(80033A68)
  LBU(80033A68, v0, 13, a3);
  SLL(80033A6C, v1, t2, 4);
  ANDI(80033A70, v0, v0, 0xF);
  OR(80033A74, v0, v0, v1);
  J(80033A78, 80033834, SB(80033A7C, v0, 13, a3));
XL_END

// EA: fine volume up, held at 63.
XL_BIOS_FN(1FC0DF80, 6, (BFC0DF98, 2), (BFC0DFA0, 2))
XL_BLOCK(80033A80)
  LBU(80033A80, v0, 7, a3);
  NOP(80033A84);
  ADDU(80033A88, a2, v0, t2);
  SLTIU(80033A8C, v0, a2, 64);
  BNE(80033A90, v0, zero, 80033AA0, NOP(80033A94));
XL_BLOCK(80033A98)
  LI(80033A98, a2, 63);
  NOP(80033A9C);
XL_BLOCK(80033AA0)
  J(80033AA0, 8003390C, SB(80033AA4, a2, 7, a3));
XL_END

// EB: fine volume down, held at 0.
XL_BIOS_FN(1FC0DFAC, 5, (BFC0DFC0, 3))
XL_BLOCK(80033AAC)
  LBU(80033AAC, v0, 7, a3);
  NOP(80033AB0);
  SUBU(80033AB4, a2, v0, t2);
  BGEZ(80033AB8, a2, 80033AA0, NOP(80033ABC));
XL_BLOCK(80033AC0)
  MOVE(80033AC0, a2, zero);
  J(80033AC4, 8003390C, SB(80033AC8, a2, 7, a3));
XL_END

// EE: the pattern delay.
XL_BIOS_FN(1FC0DFD4, 2)
XL_BLOCK(80033AD4)
  J(80033AD4, 80033834, SB(80033AD8, t2, 0x3D54, s0));
XL_END

