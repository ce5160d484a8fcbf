// The driver interface's entry queries: a byte of an actuator entry through
// the executable's case table, and a byte of a list. A table not laid out
// yet reads as 0; a negative index asks for the count.
#include "translated/kit/xl_kit.h"

// a0: port code, a1: actuator index, a2: byte selector 1-5.
XL_GAME_SWITCH_FN(801298C0, (80129940, 8012994C, 80129958, 80129964, 80129970), 9, (801298E4, 5), (801298F8, 3),
                  (80129904, 2), (8012990C, 2), (80129914, 9), (80129938, 2), (80129940, 3), (8012994C, 3),
                  (80129958, 3), (80129964, 3), (80129970, 4), (80129980, 5))
XL_BLOCK(801298C0)
  ADDIU(801298C0, sp, sp, -32);
  SW(801298C4, s0, 16, sp);
  MOVE(801298C8, s0, a1);
  SW(801298CC, s1, 20, sp);
  LUI(801298D0, v0, 0x8014);
  LW(801298D4, v0, -0x48D8, v0); // port_to_record
  SW(801298D8, ra, 24, sp);
  JALR(801298DC, ra, v0, MOVE(801298E0, s1, a2));
XL_BLOCK(801298E4)
  LBU(801298E4, v1, 233, v0);    // actuator_count
  LW(801298E8, a3, 4, v0);       // actuator_table
  NOP(801298EC);
  BLTZ(801298F0, s0, 80129980, MOVE(801298F4, v0, v1));
XL_BLOCK(801298F8)
  SLT(801298F8, a1, s0, v1);
  BEQ(801298FC, a1, zero, 80129938, ADDIU(80129900, a2, s1, -1));
XL_BLOCK(80129904)
  BEQ(80129904, a3, zero, 80129938, SLTIU(80129908, a1, a2, 5));
XL_BLOCK(8012990C)
  BEQ(8012990C, a1, zero, 80129938, SLL(80129910, v1, s0, 2));
XL_BLOCK(80129914)
  ADDU(80129914, v1, v1, s0);
  ADDU(80129918, v1, a3, v1);    // the entry: 5 bytes an actuator
  SLL(8012991C, a2, a2, 2);
  LUI(80129920, at, 0x800E);
  ADDU(80129924, at, at, a2);
  LW(80129928, v0, 0x3198, at);  // guest_pad_actuator_byte_cases
  NOP(8012992C);
  JR(80129930, v0, NOP(80129934));
XL_BLOCK(80129938)
  J(80129938, 80129980, MOVE(8012993C, v0, zero));
XL_END
XL_ALIAS_BODY(801298C0)
XL_BLOCK(80129940)
  LBU(80129940, v0, 0, v1);
  J(80129944, 80129980, NOP(80129948));
XL_BLOCK(8012994C)
  LBU(8012994C, v0, 1, v1);
  J(80129950, 80129980, NOP(80129954));
XL_BLOCK(80129958)
  LBU(80129958, v0, 2, v1);
  J(8012995C, 80129980, NOP(80129960));
XL_BLOCK(80129964)
  LBU(80129964, v0, 3, v1);
  J(80129968, 80129980, NOP(8012996C));
XL_BLOCK(80129970) // the last case runs into the epilogue
  LBU(80129970, v0, 4, v1);
  NOP(80129974);
  NOP(80129978);
  NOP(8012997C);
XL_BLOCK(80129980)
  LW(80129980, ra, 24, sp);
  LW(80129984, s1, 20, sp);
  LW(80129988, s0, 16, sp);
  JR(8012998C, ra, ADDIU(80129990, sp, sp, 32));
XL_END

// a0: port code, a1: list index, a2: byte index.
XL_GAME_FN(80129994, 9, (801299B8, 2), (801299C0, 3), (801299CC, 5), (801299E0, 4), (801299F0, 4), (80129A00, 3),
           (80129A0C, 6), (80129A24, 1), (80129A28, 5))
XL_BLOCK(80129994)
  ADDIU(80129994, sp, sp, -32);
  SW(80129998, s0, 16, sp);
  MOVE(8012999C, s0, a1);
  SW(801299A0, s1, 20, sp);
  LUI(801299A4, v0, 0x8014);
  LW(801299A8, v0, -0x48D8, v0); // port_to_record
  SW(801299AC, ra, 24, sp);
  JALR(801299B0, ra, v0, MOVE(801299B4, s1, a2));
XL_BLOCK(801299B8)
  BGEZ(801299B8, s0, 801299CC, NOP(801299BC));
XL_BLOCK(801299C0)
  LBU(801299C0, v0, 234, v0);    // list_count
  J(801299C4, 80129A28, NOP(801299C8));
XL_BLOCK(801299CC)
  LBU(801299CC, v1, 234, v0);
  NOP(801299D0);
  SLT(801299D4, v1, s0, v1);
  BEQ(801299D8, v1, zero, 80129A24, NOP(801299DC));
XL_BLOCK(801299E0)
  LW(801299E0, v1, 8, v0);       // list_table
  NOP(801299E4);
  BEQ(801299E8, v1, zero, 80129A24, SLL(801299EC, v0, s0, 3));
XL_BLOCK(801299F0)
  ADDU(801299F0, v1, v1, v0);    // the entry: 8 bytes a list
  LBU(801299F4, v0, 0, v1);      // its byte count
  BLTZ(801299F8, s1, 80129A28, NOP(801299FC));
XL_BLOCK(80129A00)
  SLT(80129A00, v0, s1, v0);
  BEQ(80129A04, v0, zero, 80129A24, NOP(80129A08));
XL_BLOCK(80129A0C)
  LW(80129A0C, v0, 4, v1);       // the list's bytes
  NOP(80129A10);
  ADDU(80129A14, v0, v0, s1);
  LBU(80129A18, v0, 0, v0);
  J(80129A1C, 80129A28, NOP(80129A20));
XL_BLOCK(80129A24)
  MOVE(80129A24, v0, zero);
XL_BLOCK(80129A28)
  LW(80129A28, ra, 24, sp);
  LW(80129A2C, s1, 20, sp);
  LW(80129A30, s0, 16, sp);
  JR(80129A34, ra, ADDIU(80129A38, sp, sp, 32));
XL_END
