// The command queue of a port record: each routine stores the command, its
// parameter address and its parameter count, a one-byte command its
// parameter in the record too.
#include "translated/kit/xl_kit.h"

// 0x43, configuration mode: 1 enter, 0 leave; 1.
XL_GAME_FN(8012B0B8, 8)
XL_BLOCK(8012B0B8)
  LI(8012B0B8, v0, 0x43);
  SB(8012B0BC, v0, 54, a0);               // queued_command
  ADDIU(8012B0C0, v0, a0, 36);
  SW(8012B0C4, v0, 44, a0);               // command_parameters = &command_parameter
  SB(8012B0C8, a1, 36, a0);               // command_parameter
  LI(8012B0CC, v0, 1);
  JR(8012B0D0, ra, SB(8012B0D4, v0, 53, a0)); // command_parameter_count
XL_END

// 0x45, controller information, no parameters; 0x45.
XL_GAME_FN(8012B0D8, 5)
XL_BLOCK(8012B0D8)
  LI(8012B0D8, v0, 0x45);
  SB(8012B0DC, v0, 54, a0);
  SW(8012B0E0, zero, 44, a0);
  JR(8012B0E4, ra, SB(8012B0E8, zero, 53, a0));
XL_END

// 0x4C, the ID of mode a1; 1.
XL_GAME_FN(8012B0EC, 8)
XL_BLOCK(8012B0EC)
  LI(8012B0EC, v0, 0x4C);
  SB(8012B0F0, v0, 54, a0);
  ADDIU(8012B0F4, v0, a0, 36);
  SW(8012B0F8, v0, 44, a0);
  SB(8012B0FC, a1, 36, a0);
  LI(8012B100, v0, 1);
  JR(8012B104, ra, SB(8012B108, v0, 53, a0));
XL_END

// 0x46, the information of actuator a1; 1.
XL_GAME_FN(8012B10C, 8)
XL_BLOCK(8012B10C)
  LI(8012B10C, v0, 0x46);
  SB(8012B110, v0, 54, a0);
  ADDIU(8012B114, v0, a0, 36);
  SW(8012B118, v0, 44, a0);
  SB(8012B11C, a1, 36, a0);
  LI(8012B120, v0, 1);
  JR(8012B124, ra, SB(8012B128, v0, 53, a0));
XL_END

// 0x47, the information of list a1; 1.
XL_GAME_FN(8012B12C, 8)
XL_BLOCK(8012B12C)
  LI(8012B12C, v0, 0x47);
  SB(8012B130, v0, 54, a0);
  ADDIU(8012B134, v0, a0, 36);
  SW(8012B138, v0, 44, a0);
  SB(8012B13C, a1, 36, a0);
  LI(8012B140, v0, 1);
  JR(8012B144, ra, SB(8012B148, v0, 53, a0));
XL_END

// 0x4B, the next bytes of the list, no parameters; 0x4B.
XL_GAME_FN(8012B14C, 5)
XL_BLOCK(8012B14C)
  LI(8012B14C, v0, 0x4B);
  SB(8012B150, v0, 54, a0);
  SW(8012B154, zero, 44, a0);
  JR(8012B158, ra, SB(8012B15C, zero, 53, a0));
XL_END
