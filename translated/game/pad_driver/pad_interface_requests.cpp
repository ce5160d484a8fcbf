// The driver interface's requests: an actuator map, a mode change and the
// game's output bytes for a port, each handed to the driver's own routine.
#include "translated/kit/xl_kit.h"

// a0: port code, a1: the six map bytes. 1 when the request was taken.
XL_GAME_FN(80129A3C, 7, (80129A58, 3), (80129A64, 4))
XL_BLOCK(80129A3C)
  ADDIU(80129A3C, sp, sp, -24);
  SW(80129A40, s0, 16, sp);
  LUI(80129A44, v0, 0x8014);
  LW(80129A48, v0, -0x48D8, v0); // port_to_record
  SW(80129A4C, ra, 20, sp);
  JALR(80129A50, ra, v0, MOVE(80129A54, s0, a1));
XL_BLOCK(80129A58)
  MOVE(80129A58, a0, v0);
  JAL(80129A5C, 8012AE20, MOVE(80129A60, a1, s0));
XL_BLOCK(80129A64)
  LW(80129A64, ra, 20, sp);
  LW(80129A68, s0, 16, sp);
  JR(80129A6C, ra, ADDIU(80129A70, sp, sp, 24));
XL_END

// a0: port code, a1: mode, a2: lock byte, both cut to 8 bits. 1 when the
// request was taken.
XL_GAME_FN(80129A74, 9, (80129A98, 4), (80129AA8, 5))
XL_BLOCK(80129A74)
  ADDIU(80129A74, sp, sp, -32);
  SW(80129A78, s0, 16, sp);
  MOVE(80129A7C, s0, a1);
  SW(80129A80, s1, 20, sp);
  LUI(80129A84, v0, 0x8014);
  LW(80129A88, v0, -0x48D8, v0); // port_to_record
  SW(80129A8C, ra, 24, sp);
  JALR(80129A90, ra, v0, MOVE(80129A94, s1, a2));
XL_BLOCK(80129A98)
  MOVE(80129A98, a0, v0);
  ANDI(80129A9C, a1, s0, 0xFF);
  JAL(80129AA0, 8012AF6C, ANDI(80129AA4, a2, s1, 0xFF));
XL_BLOCK(80129AA8)
  LW(80129AA8, ra, 24, sp);
  LW(80129AAC, s1, 20, sp);
  LW(80129AB0, s0, 16, sp);
  JR(80129AB4, ra, ADDIU(80129AB8, sp, sp, 32));
XL_END

// a0: port code, a1: the output bytes, a2: their number. v0 keeps the
// record the lookup gave.
XL_GAME_FN(80129ABC, 9, (80129AE0, 4), (80129AF0, 7))
XL_BLOCK(80129ABC)
  ADDIU(80129ABC, sp, sp, -32);
  SW(80129AC0, s0, 16, sp);
  MOVE(80129AC4, s0, a1);
  SW(80129AC8, s1, 20, sp);
  LUI(80129ACC, v0, 0x8014);
  LW(80129AD0, v0, -0x48D8, v0); // port_to_record
  SW(80129AD4, ra, 24, sp);
  JALR(80129AD8, ra, v0, MOVE(80129ADC, s1, a2));
XL_BLOCK(80129AE0)
  MOVE(80129AE0, a0, v0);
  MOVE(80129AE4, a1, s0);
  JAL(80129AE8, 8012A80C, MOVE(80129AEC, a2, s1));
XL_BLOCK(80129AF0)
  NOP(80129AF0);
  NOP(80129AF4);
  LW(80129AF8, ra, 24, sp);
  LW(80129AFC, s1, 20, sp);
  LW(80129B00, s0, 16, sp);
  JR(80129B04, ra, ADDIU(80129B08, sp, sp, 32));
XL_END
