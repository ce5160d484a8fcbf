// The fixed delay the driver runs between SPU writes that need the chip to
// settle: its guest time is its whole purpose.
#include "translated/kit/xl_kit.h"

// The settling delay: 60 passes over two stack words, 972 instructions.
XL_GAME_FN(800FFFC4, 5, (800FFFD8, 11), (80100004, 5), (80100018, 2))
XL_BLOCK(800FFFC4)
  ADDIU(800FFFC4, sp, sp, -8);
  LI(800FFFC8, v0, 13);
  SW(800FFFCC, v0, 4, sp);
  J(800FFFD0, 80100004, SW(800FFFD4, zero, 0, sp));
XL_BLOCK(800FFFD8) // product times 13, counter plus 1
  LW(800FFFD8, v0, 4, sp);
  NOP(800FFFDC);
  SLL(800FFFE0, v1, v0, 1);
  ADDU(800FFFE4, v1, v1, v0);
  SLL(800FFFE8, v1, v1, 2);
  ADDU(800FFFEC, v1, v1, v0);
  SW(800FFFF0, v1, 4, sp);
  LW(800FFFF4, v0, 0, sp);
  NOP(800FFFF8);
  ADDIU(800FFFFC, v0, v0, 1);
  SW(80100000, v0, 0, sp);
XL_BLOCK(80100004)
  LW(80100004, v0, 0, sp);
  NOP(80100008);
  SLTI(8010000C, v0, v0, 60);
  BNE(80100010, v0, zero, 800FFFD8, NOP(80100014));
XL_BLOCK(80100018)
  JR(80100018, ra, ADDIU(8010001C, sp, sp, 8));
XL_END
