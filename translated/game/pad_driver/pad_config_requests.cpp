// The game's two configuration requests on a port: a new actuator map and
// a mode change, each a short sequence run by the port's state machine.
#include "translated/kit/xl_kit.h"

// a0: the port record, a1: the caller's six map bytes. 1 when the
// request was taken, 0 while the gate is closed.
XL_GAME_FN(8012AE20, 9, (8012AE44, 2), (8012AE4C, 10), (8012AE74, 5))
XL_BLOCK(8012AE20)
  ADDIU(8012AE20, sp, sp, -32);
  SW(8012AE24, s0, 16, sp);
  LUI(8012AE28, v0, 0x8014);
  SW(8012AE2C, s1, 20, sp);
  LW(8012AE30, v0, -0x48D0, v0); // request_gate
  SW(8012AE34, ra, 24, sp);
  MOVE(8012AE38, s1, a1);
  JALR(8012AE3C, ra, v0, MOVE(8012AE40, s0, a0));
XL_BLOCK(8012AE44)
  BNE(8012AE44, v0, zero, 8012AE74, MOVE(8012AE48, v0, zero));
XL_BLOCK(8012AE4C)
  LI(8012AE4C, v0, 1);
  SB(8012AE50, v0, 70, s0); // config_state first: the poll calls no handler in state 1
  LUI(8012AE54, v0, 0x8013);
  ADDIU(8012AE58, v0, v0, -0x5178);
  SW(8012AE5C, v0, 20, s0); // prepare_handler
  SW(8012AE60, s1, 32, s0); // map_request
  LUI(8012AE64, v0, 0x8013);
  ADDIU(8012AE68, v0, v0, -0x515C);
  SW(8012AE6C, v0, 24, s0); // response_handler
  LI(8012AE70, v0, 1);
XL_BLOCK(8012AE74)
  LW(8012AE74, ra, 24, sp);
  LW(8012AE78, s1, 20, sp);
  LW(8012AE7C, s0, 16, sp);
  JR(8012AE80, ra, ADDIU(8012AE84, sp, sp, 32));
XL_END

// Whatever the state: the caller's map bytes as they stand.
XL_GAME_FN(8012AE88, 7)
XL_BLOCK(8012AE88)
  LI(8012AE88, v0, 0x4D);
  SB(8012AE8C, v0, 54, a0); // queued_command
  LI(8012AE90, v0, 6);
  SB(8012AE94, v0, 53, a0); // command_parameter_count
  LW(8012AE98, v0, 32, a0); // map_request
  JR(8012AE9C, ra, SW(8012AEA0, v0, 44, a0)); // command_parameters
XL_END

// An actuator keeps the output bytes that name it only when they are at
// least as many as its entry asks for (0 counts as 1); otherwise each of
// them drives nothing. Bytes naming no actuator stay as they were. v0 = 0.
XL_GAME_FN(8012AEA4, 4, (8012AEB4, 3), (8012AEC0, 5), (8012AED4, 1), (8012AED8, 2), (8012AEE0, 8), (8012AF00, 1), (8012AF04, 5), (8012AF18, 3), (8012AF24, 3), (8012AF30, 1), (8012AF34, 4), (8012AF44, 5), (8012AF58, 5))
XL_BLOCK(8012AEA4)
  LBU(8012AEA4, t1, 233, a0); // actuator_count
  NOP(8012AEA8);
  BEQ(8012AEAC, t1, zero, 8012AF58, MOVE(8012AEB0, t0, zero));
XL_BLOCK(8012AEB4)
  LW(8012AEB4, a1, 32, a0); // map_request
  MOVE(8012AEB8, t2, zero);
  MOVE(8012AEBC, v1, zero);
XL_BLOCK(8012AEC0)
  ADDU(8012AEC0, v0, a1, v1);
  LBU(8012AEC4, v0, 0, v0);
  ADDIU(8012AEC8, v1, v1, 1);
  BNE(8012AECC, v0, t0, 8012AED8, SLTI(8012AED0, a2, v1, 6));
XL_BLOCK(8012AED4)
  ADDIU(8012AED4, t2, t2, 1);
XL_BLOCK(8012AED8)
  BNE(8012AED8, a2, zero, 8012AEC0, NOP(8012AEDC));
XL_BLOCK(8012AEE0)
  LW(8012AEE0, a2, 4, a0); // actuator_table: byte 2 of the entry
  SLL(8012AEE4, v0, t0, 2);
  ADDU(8012AEE8, v0, v0, t0);
  ADDU(8012AEEC, v0, a2, v0);
  LBU(8012AEF0, t3, 2, v0);
  NOP(8012AEF4);
  BNE(8012AEF8, t3, zero, 8012AF04, MOVE(8012AEFC, v1, zero));
XL_BLOCK(8012AF00)
  LI(8012AF00, t3, 1);
XL_BLOCK(8012AF04)
  ADDU(8012AF04, v0, a1, v1);
  LBU(8012AF08, v0, 0, v0);
  NOP(8012AF0C);
  BNE(8012AF10, v0, t0, 8012AF34, ADDU(8012AF14, a2, a0, v1));
XL_BLOCK(8012AF18)
  SLT(8012AF18, v0, t2, t3);
  BEQ(8012AF1C, v0, zero, 8012AF30, LI(8012AF20, v0, 0xFF));
XL_BLOCK(8012AF24)
  SB(8012AF24, v0, 93, a2); // actuator_map
  J(8012AF28, 8012AF34, ADDIU(8012AF2C, t2, t2, -1));
XL_BLOCK(8012AF30)
  SB(8012AF30, t0, 93, a2);
XL_BLOCK(8012AF34)
  ADDIU(8012AF34, v1, v1, 1);
  SLTI(8012AF38, v0, v1, 6);
  BNE(8012AF3C, v0, zero, 8012AF04, NOP(8012AF40));
XL_BLOCK(8012AF44)
  ADDIU(8012AF44, t0, t0, 1);
  ANDI(8012AF48, t0, t0, 0xFF);
  SLTU(8012AF4C, v0, t0, t1);
  BNE(8012AF50, v0, zero, 8012AEB4, NOP(8012AF54));
XL_BLOCK(8012AF58)
  LI(8012AF58, v0, 254);
  SB(8012AF5C, v0, 70, a0); // config_state: leave configuration mode
  MOVE(8012AF60, v0, zero);
  JR(8012AF64, ra, NOP(8012AF68));
XL_END

// a0: the port record, a1: the mode, a2: the lock byte. 1 when the
// request was taken, 0 while the gate is closed.
XL_GAME_FN(8012AF6C, 13, (8012AFA0, 2), (8012AFA8, 16), (8012AFE8, 7))
XL_BLOCK(8012AF6C)
  ADDIU(8012AF6C, sp, sp, -40);
  SW(8012AF70, s0, 16, sp);
  MOVE(8012AF74, s0, a0);
  SW(8012AF78, s1, 20, sp);
  MOVE(8012AF7C, s1, a1);
  SW(8012AF80, s2, 24, sp);
  MOVE(8012AF84, s2, a2);
  LUI(8012AF88, v0, 0x8014);
  SW(8012AF8C, s3, 28, sp);
  LW(8012AF90, v0, -0x48D0, v0); // request_gate
  SW(8012AF94, ra, 32, sp);
  JALR(8012AF98, ra, v0, ANDI(8012AF9C, s3, s1, 0xFF));
XL_BLOCK(8012AFA0)
  BNE(8012AFA0, v0, zero, 8012AFE8, MOVE(8012AFA4, v0, zero));
XL_BLOCK(8012AFA8)
  LI(8012AFA8, v0, 1);
  SB(8012AFAC, v0, 70, s0); // config_state
  LUI(8012AFB0, v0, 0x8013);
  ADDIU(8012AFB4, v0, v0, -0x4FFC);
  SW(8012AFB8, v0, 20, s0); // prepare_handler
  LUI(8012AFBC, v0, 0x8013);
  ADDIU(8012AFC0, v0, v0, -0x4FA8);
  SW(8012AFC4, v0, 24, s0); // response_handler
  SB(8012AFC8, s1, 81, s0); // requested_mode
  SB(8012AFCC, s2, 82, s0); // mode_lock
  LBU(8012AFD0, v1, 228, s0); // current_mode_index
  NOP(8012AFD4);
  XOR(8012AFD8, v1, s3, v1);
  SLTIU(8012AFDC, v1, v1, 1);
  SB(8012AFE0, v1, 83, s0); // mode_unchanged
  LI(8012AFE4, v0, 1);
XL_BLOCK(8012AFE8)
  LW(8012AFE8, ra, 32, sp);
  LW(8012AFEC, s3, 28, sp);
  LW(8012AFF0, s2, 24, sp);
  LW(8012AFF4, s1, 20, sp);
  LW(8012AFF8, s0, 16, sp);
  JR(8012AFFC, ra, ADDIU(8012B000, sp, sp, 40));
XL_END

// State 2 sends the mode and its lock, state 3 the stored actuator map.
XL_GAME_FN(8012B004, 4, (8012B014, 2), (8012B01C, 6), (8012B034, 7), (8012B050, 2))
XL_BLOCK(8012B004)
  LBU(8012B004, v1, 70, a0); // config_state
  LI(8012B008, v0, 2);
  BEQ(8012B00C, v1, v0, 8012B034, LI(8012B010, v0, 3));
XL_BLOCK(8012B014)
  BNE(8012B014, v1, v0, 8012B050, LI(8012B018, v0, 0x4D));
XL_BLOCK(8012B01C)
  SB(8012B01C, v0, 54, a0); // queued_command
  ADDIU(8012B020, v0, a0, 93); // actuator_map
  SW(8012B024, v0, 44, a0); // command_parameters
  LI(8012B028, v0, 6);
  JR(8012B02C, ra, SB(8012B030, v0, 53, a0)); // command_parameter_count
XL_BLOCK(8012B034)
  LI(8012B034, v0, 0x44);
  SB(8012B038, v0, 54, a0);
  ADDIU(8012B03C, v0, a0, 81); // requested_mode, mode_lock
  SW(8012B040, v0, 44, a0);
  LI(8012B044, v0, 2);
  JR(8012B048, ra, SB(8012B04C, v0, 53, a0));
XL_BLOCK(8012B050)
  JR(8012B050, ra, NOP(8012B054));
XL_END

// A new mode means a new controller to the driver: the port is reset and
// detected again. The same mode goes on to the map, then leaves.
XL_GAME_FN(8012B058, 6, (8012B070, 4), (8012B080, 4), (8012B090, 5), (8012B0A4, 1), (8012B0A8, 4))
XL_BLOCK(8012B058)
  ADDIU(8012B058, sp, sp, -24);
  SW(8012B05C, ra, 16, sp);
  LBU(8012B060, v0, 83, a0); // mode_unchanged
  NOP(8012B064);
  BEQ(8012B068, v0, zero, 8012B090, LI(8012B06C, v1, 2));
XL_BLOCK(8012B070)
  LBU(8012B070, v0, 70, a0); // config_state
  NOP(8012B074);
  BEQ(8012B078, v0, v1, 8012B0A8, LI(8012B07C, v0, 1));
XL_BLOCK(8012B080)
  LI(8012B080, v0, 254);
  SB(8012B084, v0, 70, a0);
  J(8012B088, 8012B0A8, MOVE(8012B08C, v0, zero));
XL_BLOCK(8012B090)
  LUI(8012B090, v0, 0x8014);
  LW(8012B094, v0, -0x48E8, v0); // reset_port_state
  NOP(8012B098);
  JALR(8012B09C, ra, v0, NOP(8012B0A0));
XL_BLOCK(8012B0A4)
  MOVE(8012B0A4, v0, zero);
XL_BLOCK(8012B0A8)
  LW(8012B0A8, ra, 16, sp);
  NOP(8012B0AC);
  JR(8012B0B0, ra, ADDIU(8012B0B4, sp, sp, 24));
XL_END
