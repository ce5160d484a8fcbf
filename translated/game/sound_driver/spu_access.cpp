// SPU registers by half-word index, the sound-memory address conversion
// into 8-byte units and the fixed delay between chip writes.
#include "translated/kit/xl_kit.h"

// Writes SPU register a0 with a1, converted from a byte address when a2 is set.
XL_GAME_FN(800FFDF8, 2, (800FFE00, 6), (800FFE18, 7), (800FFE34, 2))
XL_BLOCK(800FFDF8)
  BNE(800FFDF8, a2, zero, 800FFE18, SLL(800FFDFC, a0, a0, 1));
XL_BLOCK(800FFE00) // the value as it stands
  LUI(800FFE00, v0, 0x8013);
  LW(800FFE04, v0, 0x2320, v0);  // guest_spu_base
  NOP(800FFE08);
  ADDU(800FFE0C, a0, a0, v0);
  J(800FFE10, 800FFE34, SH(800FFE14, a1, 0, a0));
XL_BLOCK(800FFE18) // a byte address: into units
  LUI(800FFE18, v0, 0x8013);
  LW(800FFE1C, v0, 0x2348, v0);  // guest_spu_addr_shift
  LUI(800FFE20, v1, 0x8013);
  LW(800FFE24, v1, 0x2320, v1);
  SRLV(800FFE28, a1, a1, v0);
  ADDU(800FFE2C, a0, a0, v1);
  SH(800FFE30, a1, 0, a0);
XL_BLOCK(800FFE34)
  JR(800FFE34, ra, NOP(800FFE38));
XL_END

// Aligns a1 up to the block size and converts it into units: selector -2
// returns the aligned value, -1 the units, any other writes them to that
// register and returns the aligned value.
XL_GAME_FN(800FFE3C, 5, (800FFE50, 6), (800FFE68, 1), (800FFE6C, 3), (800FFE78, 5), (800FFE8C, 7), (800FFEA8, 3), (800FFEB4, 2), (800FFEBC, 2), (800FFEC4, 5), (800FFED8, 2))
XL_BLOCK(800FFE3C)
  LUI(800FFE3C, v0, 0x8013);
  LW(800FFE40, v0, 0x2344, v0);  // guest_spu_align_mode
  NOP(800FFE44);
  BEQ(800FFE48, v0, zero, 800FFE8C, NOP(800FFE4C));
XL_BLOCK(800FFE50)
  LUI(800FFE50, v1, 0x8013);
  LW(800FFE54, v1, 0x234C, v1);  // guest_spu_addr_unit
  NOP(800FFE58);
  DIVU(800FFE5C, a1, v1);
  BNE(800FFE60, v1, zero, 800FFE6C, NOP(800FFE64));
XL_BLOCK(800FFE68) // the divide guard: a zero unit traps nothing
  STEP(800FFE68, 7);
XL_BLOCK(800FFE6C)
  MFHI(800FFE6C, v0);
  BEQ(800FFE70, v0, zero, 800FFE8C, NOP(800FFE74));
XL_BLOCK(800FFE78) // not a multiple: up to the next one
  LUI(800FFE78, v0, 0x8013);
  LW(800FFE7C, v0, 0x2350, v0);  // guest_spu_addr_mask
  ADDU(800FFE80, a1, a1, v1);
  NOR(800FFE84, v0, zero, v0);
  AND(800FFE88, a1, a1, v0);
XL_BLOCK(800FFE8C)
  LUI(800FFE8C, v0, 0x8013);
  LW(800FFE90, v0, 0x2348, v0);  // guest_spu_addr_shift
  NOP(800FFE94);
  SRLV(800FFE98, a2, a1, v0);
  LI(800FFE9C, v0, -2);
  BNE(800FFEA0, a0, v0, 800FFEB4, LI(800FFEA4, v1, -1));
XL_BLOCK(800FFEA8) // -2: the aligned value
  MOVE(800FFEA8, v0, a1);
  J(800FFEAC, 800FFED8, NOP(800FFEB0));
XL_BLOCK(800FFEB4)
  BNE(800FFEB4, a0, v1, 800FFEC4, MOVE(800FFEB8, v0, a1));
XL_BLOCK(800FFEBC) // -1: the units
  J(800FFEBC, 800FFED8, ANDI(800FFEC0, v0, a2, 0xFFFF));
XL_BLOCK(800FFEC4) // a register index: write the units there
  LUI(800FFEC4, v1, 0x8013);
  LW(800FFEC8, v1, 0x2320, v1);
  SLL(800FFECC, a0, a0, 1);
  ADDU(800FFED0, a0, a0, v1);
  SH(800FFED4, a2, 0, a0);
XL_BLOCK(800FFED8)
  JR(800FFED8, ra, NOP(800FFEDC));
XL_END

// Reads SPU register a0: as it stands when a1 is -1, else as a byte address.
XL_GAME_FN(800FFEE0, 8, (800FFF00, 4), (800FFF10, 1), (800FFF14, 2))
XL_BLOCK(800FFEE0)
  LUI(800FFEE0, v0, 0x8013);
  LW(800FFEE4, v0, 0x2320, v0);
  SLL(800FFEE8, a0, a0, 1);
  ADDU(800FFEEC, a0, a0, v0);
  LHU(800FFEF0, v1, 0, a0);
  LI(800FFEF4, v0, -1);
  BEQ(800FFEF8, a1, v0, 800FFF10, NOP(800FFEFC));
XL_BLOCK(800FFF00)
  LUI(800FFF00, v0, 0x8013);
  LW(800FFF04, v0, 0x2348, v0);
  J(800FFF08, 800FFF14, SLLV(800FFF0C, v0, v1, v0));
XL_BLOCK(800FFF10)
  MOVE(800FFF10, v0, v1);
XL_BLOCK(800FFF14)
  JR(800FFF14, ra, NOP(800FFF18));
XL_END
