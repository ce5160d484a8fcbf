// The per-tick effect steps that slide the volume before a pitch effect
// (codes 5 and 6: their voice-volume call returns straight into the tone
// portamento or the vibrato step), the tone portamento and the vibrato.
// Register roles as in the channel walk.
#include "translated/bios/shell_music/guest_bios_shell_music.h"
#include "translated/kit/xl_kit.h"

// Volume slide of code 5: a parameter below 17 slides down by all of it
// (not below 0); any other goes up by x in its branch at 0x80032D64 (held
// at 63); both sides get the result.
XL_BIOS_FN(1FC0D1B8, 4, (BFC0D1C8, 3), (BFC0D1D4, 1), (BFC0D1D8, 15))
XL_BLOCK(80032CB8)
  LBU(80032CB8, a2, 7, a3);
  SLTIU(80032CBC, v1, v0, 17);
  BEQ(80032CC0, v1, zero, 80032D64, ADDU(80032CC4, v1, a2, a0));
XL_BLOCK(80032CC8)
  SUBU(80032CC8, a2, a2, v0);
  BGEZ(80032CCC, a2, 80032CD8, NOP(80032CD0));
XL_BLOCK(80032CD4)
  MOVE(80032CD4, a2, zero);
XL_BLOCK(80032CD8)
  SB(80032CD8, a2, 7, a3);
  SLL(80032CDC, a1, a2, 8);
  SLL(80032CE0, a1, a1, 16);
  SRA(80032CE4, a1, a1, 16);
  MOVE(80032CE8, a2, a1);
  NOP(80032CEC);
  NOP(80032CF0);
  NOP(80032CF4);
  NOP(80032CF8);
  NOP(80032CFC);
  NOP(80032D00);
  NOP(80032D04);
  NOP(80032D08);
  JAL(80032D0C, 80032A50, MOVE(80032D10, a0, t0));
XL_END

// Tone portamento: the period moves by the speed toward the target and
// stops on it. Code 5's upward volume slide sits inside it.
XL_BIOS_FN(1FC0D214, 6, (BFC0D22C, 4), (BFC0D23C, 2), (BFC0D244, 2), (BFC0D24C, 4), (BFC0D25C, 2), (BFC0D264, 4), (BFC0D274, 1), (BFC0D278, 2), (BFC0D280, 2))
XL_BLOCK(80032D14)
  LH(80032D14, v0, 2, a3);
  LHU(80032D18, v1, 4, a3);
  LBU(80032D1C, a2, 6, a3);
  SLT(80032D20, a0, v0, v1);
  BEQ(80032D24, a0, zero, 80032D44, SLT(80032D28, a0, v1, v0));
XL_BLOCK(80032D2C)
  ADDU(80032D2C, v0, v0, a2);
  SLT(80032D30, a0, v1, v0);
  BEQ(80032D34, a0, zero, 80032D80, NOP(80032D38));
XL_BLOCK(80032D3C)
  B(80032D3C, 80032D80, MOVE(80032D40, v0, v1));
XL_BLOCK(80032D44)
  BEQ(80032D44, a0, zero, 80032D80, NOP(80032D48));
XL_BLOCK(80032D4C)
  SUBU(80032D4C, v0, v0, a2);
  SLT(80032D50, a0, v0, v1);
  BNE(80032D54, a0, zero, 80032D3C, NOP(80032D58));
XL_BLOCK(80032D5C)
  B(80032D5C, 80032D80, NOP(80032D60));
XL_BLOCK(80032D64)
  MOVE(80032D64, a2, v1);
  SLTIU(80032D68, a1, a2, 64);
  BNE(80032D6C, a1, zero, 80032D78, NOP(80032D70));
XL_BLOCK(80032D74)
  LI(80032D74, a2, 63);
XL_BLOCK(80032D78)
  J(80032D78, 80032CD8, NOP(80032D7C));
XL_BLOCK(80032D80)
  J(80032D80, 80032BE0, SH(80032D84, v0, 2, a3));
XL_END

// Volume slide of code 6, as for code 5; its upward branch is at
// 0x80032E78.
XL_BIOS_FN(1FC0D29C, 4, (BFC0D2AC, 3), (BFC0D2B8, 1), (BFC0D2BC, 15))
XL_BLOCK(80032D9C)
  LBU(80032D9C, a2, 7, a3);
  SLTIU(80032DA0, v1, v0, 17);
  BEQ(80032DA4, v1, zero, 80032E78, ADDU(80032DA8, v1, a2, a0));
XL_BLOCK(80032DAC)
  SUBU(80032DAC, a2, a2, v0);
  BGEZ(80032DB0, a2, 80032DBC, NOP(80032DB4));
XL_BLOCK(80032DB8)
  MOVE(80032DB8, a2, zero);
XL_BLOCK(80032DBC)
  SB(80032DBC, a2, 7, a3);
  SLL(80032DC0, a1, a2, 8);
  SLL(80032DC4, a1, a1, 16);
  SRA(80032DC8, a1, a1, 16);
  MOVE(80032DCC, a2, a1);
  NOP(80032DD0);
  NOP(80032DD4);
  NOP(80032DD8);
  NOP(80032DDC);
  NOP(80032DE0);
  NOP(80032DE4);
  NOP(80032DE8);
  NOP(80032DEC);
  JAL(80032DF0, 80032A50, MOVE(80032DF4, a0, t0));
XL_END

// Vibrato: the wave at the position (ramp, square or the table) times the
// depth >> 7 swings the pitch around the period; the position moves on by
// the speed and wraps from 32 to -32 (64 taken off and given back unless
// it reached 32, to keep clear of code 6's branch at 0x80032E78).
XL_BIOS_FN(1FC0D2F8, 7, (BFC0D314, 2), (BFC0D31C, 2), (BFC0D324, 2), (BFC0D32C, 2), (BFC0D334, 9), (BFC0D358, 2), (BFC0D360, 1), (BFC0D364, 5), (BFC0D378, 4), (BFC0D388, 1), (BFC0D38C, 2), (BFC0D394, 4))
XL_BLOCK(80032DF8)
  LB(80032DF8, v1, 9, a3);
  LBU(80032DFC, a2, 13, a3);
  ANDI(80032E00, a0, v1, 0x1F);
  ANDI(80032E04, a2, a2, 0x3);
  LI(80032E08, a1, 1);
  BNE(80032E0C, a2, a1, 80032E24, LI(80032E10, a1, 2));
XL_BLOCK(80032E14)
  BGEZ(80032E14, v1, 80032E34, SLL(80032E18, v0, a0, 3));
XL_BLOCK(80032E1C)
  B(80032E1C, 80032E34, XORI(80032E20, v0, v0, 0xFF));
XL_BLOCK(80032E24)
  BEQ(80032E24, a2, a1, 80032E34, LI(80032E28, v0, 255));
XL_BLOCK(80032E2C)
  ADDU(80032E2C, v0, t4, a0);
  LBU(80032E30, v0, 1320, v0);
XL_BLOCK(80032E34)
  LBU(80032E34, a1, 11, a3);
  LH(80032E38, t8, 2, a3);
  SRL(80032E3C, a2, a1, 4);
  MULT(80032E40, a2, v0);
  ANDI(80032E44, a1, a1, 0xF);
  MFLO(80032E48, v0);
  SRL(80032E4C, v0, v0, 7);
  BGEZ(80032E50, v1, 80032E60, ADDU(80032E54, v1, v1, a1));
XL_BLOCK(80032E58)
  B(80032E58, 80032E64, SUBU(80032E5C, v0, t8, v0));
XL_BLOCK(80032E60)
  ADDU(80032E60, v0, t8, v0);
XL_BLOCK(80032E64)
  SLL(80032E64, v1, v1, 24);
  SRA(80032E68, v1, v1, 24);
  SLTI(80032E6C, a0, v1, 32);
  J(80032E70, 80032E94, SLL(80032E74, a0, a0, 6));
XL_BLOCK(80032E78)
  MOVE(80032E78, a2, v1);
  SLTIU(80032E7C, a1, a2, 64);
  BNE(80032E80, a1, zero, 80032E8C, NOP(80032E84));
XL_BLOCK(80032E88)
  LI(80032E88, a2, 63);
XL_BLOCK(80032E8C)
  J(80032E8C, 80032DBC, NOP(80032E90));
XL_BLOCK(80032E94)
  ADDIU(80032E94, v1, v1, -64);
  ADDU(80032E98, v1, v1, a0);
  J(80032E9C, 80032BE0, SB(80032EA0, v1, 9, a3));
XL_END
