// The detection's side of the capability query: the counts a controller
// reports and, after its last list, the size check.
#include "translated/kit/xl_kit.h"

// Detection replies, by config_state: 2 the counts, 3 the current mode's
// ID, 4 one list's size; after the last list the tables are laid out when
// they fit the port's area, else configuration mode is left without them.
// v0: the step to add to config_state.
XL_GAME_FN(8012A8AC, 8, (8012A8CC, 2), (8012A8D4, 2), (8012A8DC, 16), (8012A91C, 8), (8012A93C, 2), (8012A944, 3), (8012A950, 19), (8012A99C, 3), (8012A9A8, 3), (8012A9B4, 4), (8012A9C4, 5), (8012A9D8, 2), (8012A9E0, 2), (8012A9E8, 4))
XL_BLOCK(8012A8AC)
  ADDIU(8012A8AC, sp, sp, -24);
  SW(8012A8B0, s0, 16, sp);
  MOVE(8012A8B4, s0, a0);
  SW(8012A8B8, ra, 20, sp);
  LBU(8012A8BC, v1, 70, a0); // config_state
  LI(8012A8C0, v0, 3);
  BEQ(8012A8C4, v1, v0, 8012A91C, SLTI(8012A8C8, v0, v1, 4));
XL_BLOCK(8012A8CC)
  BEQ(8012A8CC, v0, zero, 8012A944, LI(8012A8D0, v0, 2));
XL_BLOCK(8012A8D4)
  BNE(8012A8D4, v1, v0, 8012A93C, NOP(8012A8D8));
XL_BLOCK(8012A8DC)
  LW(8012A8DC, v0, 60, s0); // receive_area
  NOP(8012A8E0);
  LBU(8012A8E4, v1, 3, v0);
  SH(8012A8E8, zero, 230, s0); // current_mode_id
  SB(8012A8EC, v1, 227, s0); // mode_count
  LBU(8012A8F0, v1, 4, v0);
  NOP(8012A8F4);
  SB(8012A8F8, v1, 228, s0); // current_mode_index
  LBU(8012A8FC, v1, 5, v0);
  NOP(8012A900);
  SB(8012A904, v1, 233, s0); // actuator_count
  LBU(8012A908, v1, 6, v0);
  SW(8012A90C, zero, 236, s0); // list_bytes_needed
  SB(8012A910, v1, 234, s0); // list_count
  J(8012A914, 8012A9E8, LI(8012A918, v0, 1));
XL_BLOCK(8012A91C)
  LW(8012A91C, v0, 60, s0);
  NOP(8012A920);
  LBU(8012A924, v1, 4, v0);
  LBU(8012A928, v0, 5, v0);
  SB(8012A92C, zero, 71, s0); // step_index
  SLL(8012A930, v1, v1, 8);
  OR(8012A934, v1, v1, v0);
  SH(8012A938, v1, 230, s0);
XL_BLOCK(8012A93C)
  J(8012A93C, 8012A9E8, LI(8012A940, v0, 1));
XL_BLOCK(8012A944)
  LI(8012A944, v0, 4);
  BNE(8012A948, v1, v0, 8012A93C, NOP(8012A94C));
XL_BLOCK(8012A950)
  LW(8012A950, v0, 60, s0);
  NOP(8012A954);
  LBU(8012A958, v0, 4, v0);
  LBU(8012A95C, v1, 71, s0);
  NOP(8012A960);
  ADDIU(8012A964, v1, v1, 1);
  SB(8012A968, v1, 71, s0);
  ADDIU(8012A96C, v0, v0, 3);
  ANDI(8012A970, v0, v0, 0x1FC);
  ADDIU(8012A974, v0, v0, 8);
  LW(8012A978, a0, 236, s0);
  ANDI(8012A97C, v1, v1, 0xFF);
  ADDU(8012A980, v0, a0, v0);
  SW(8012A984, v0, 236, s0);
  LBU(8012A988, v0, 234, s0); // list_count
  NOP(8012A98C);
  SLTU(8012A990, v0, v1, v0);
  BNE(8012A994, v0, zero, 8012A9E0, NOP(8012A998));
XL_BLOCK(8012A99C)
  MOVE(8012A99C, a0, s0);
  JAL(8012A9A0, 8012A9F8, NOP(8012A9A4));
XL_BLOCK(8012A9A8)
  SLTIU(8012A9A8, v0, v0, 129);
  BNE(8012A9AC, v0, zero, 8012A9C4, LI(8012A9B0, v0, 254));
XL_BLOCK(8012A9B4)
  SB(8012A9B4, v0, 70, s0);
  LI(8012A9B8, v0, 2);
  J(8012A9BC, 8012A9E0, SB(8012A9C0, v0, 73, s0)); // capability_phase: no tables
  // The gate lets the start through only in state 255; the extended query
  // then begins at state 2, still in configuration mode.
XL_BLOCK(8012A9C4)
  LI(8012A9C4, v0, 255);
  SB(8012A9C8, v0, 70, s0);
  MOVE(8012A9CC, a0, s0);
  JAL(8012A9D0, 8012AA30, ADDIU(8012A9D4, a1, s0, 99)); // table_area
XL_BLOCK(8012A9D8)
  LI(8012A9D8, v0, 2);
  SB(8012A9DC, v0, 70, s0);
XL_BLOCK(8012A9E0)
  J(8012A9E0, 8012A9E8, MOVE(8012A9E4, v0, zero));
XL_BLOCK(8012A9E8)
  LW(8012A9E8, ra, 20, sp);
  LW(8012A9EC, s0, 16, sp);
  JR(8012A9F0, ra, ADDIU(8012A9F4, sp, sp, 24));
XL_END
