// The tables of what a controller can do: their layout in the port's area
// and the extended query that fills them.
#include "translated/kit/xl_kit.h"

// a0: the port record, a1: the table storage. Lays the three tables out
// from the counts and installs the extended query's handlers; 0 when there
// is no storage, the tables exist already or the gate is closed.
XL_GAME_FN(8012AA30, 8, (8012AA50, 5), (8012AA64, 3), (8012AA70, 2), (8012AA78, 30), (8012AAF0, 5))
XL_BLOCK(8012AA30)
  ADDIU(8012AA30, sp, sp, -32);
  SW(8012AA34, s0, 16, sp);
  MOVE(8012AA38, s0, a0);
  SW(8012AA3C, s1, 20, sp);
  MOVE(8012AA40, s1, a1);
  SW(8012AA44, ra, 24, sp);
  BEQ(8012AA48, s1, zero, 8012AAF0, MOVE(8012AA4C, v0, zero));
XL_BLOCK(8012AA50)
  LW(8012AA50, v0, 4, s0); // actuator_table
  LUI(8012AA54, v1, 0x8014);
  LW(8012AA58, v1, -0x48D0, v1); // request_gate
  BNE(8012AA5C, v0, zero, 8012AAF0, MOVE(8012AA60, v0, zero));
XL_BLOCK(8012AA64)
  MOVE(8012AA64, a0, s0);
  JALR(8012AA68, ra, v1, MOVE(8012AA6C, a1, s1));
XL_BLOCK(8012AA70)
  BNE(8012AA70, v0, zero, 8012AAF0, MOVE(8012AA74, v0, zero));
XL_BLOCK(8012AA78)
  LI(8012AA78, v0, 4);
  SB(8012AA7C, v0, 73, s0); // capability_phase
  LI(8012AA80, v0, 1);
  SB(8012AA84, v0, 70, s0); // config_state
  LUI(8012AA88, v0, 0x8013);
  ADDIU(8012AA8C, v0, v0, -0x54FC);
  SW(8012AA90, v0, 20, s0); // prepare_handler
  LUI(8012AA94, v0, 0x8013);
  ADDIU(8012AA98, v0, v0, -0x5454);
  SW(8012AA9C, v0, 24, s0); // response_handler
  LBU(8012AAA0, v1, 227, s0); // mode_count
  ADDIU(8012AAA4, v0, s1, 3);
  SRL(8012AAA8, v0, v0, 2);
  SLL(8012AAAC, v0, v0, 2);
  SW(8012AAB0, v0, 0, s0); // mode_table
  SB(8012AAB4, zero, 71, s0); // step_index
  ADDIU(8012AAB8, v1, v1, 1);
  SRL(8012AABC, v1, v1, 1);
  SLL(8012AAC0, v1, v1, 2);
  ADDU(8012AAC4, v0, v0, v1);
  SW(8012AAC8, v0, 4, s0); // actuator_table
  LBU(8012AACC, v1, 233, s0); // actuator_count
  NOP(8012AAD0);
  SLL(8012AAD4, a0, v1, 2);
  ADDU(8012AAD8, a0, a0, v1);
  ADDIU(8012AADC, a0, a0, 3);
  ANDI(8012AAE0, a0, a0, 0xFFC);
  ADDU(8012AAE4, v0, v0, a0);
  SW(8012AAE8, v0, 8, s0); // list_table
  LI(8012AAEC, v0, 1);
XL_BLOCK(8012AAF0)
  LW(8012AAF0, ra, 24, sp);
  LW(8012AAF4, s1, 20, sp);
  LW(8012AAF8, s0, 16, sp);
  JR(8012AAFC, ra, ADDIU(8012AB00, sp, sp, 32));
XL_END

// The extended query's commands: 2 a mode's ID, 3 an actuator's entry, 4 a
// list's start or, while bytes are left, its next part.
XL_GAME_FN(8012AB04, 6, (8012AB1C, 2), (8012AB24, 2), (8012AB2C, 2), (8012AB34, 3), (8012AB40, 2), (8012AB48, 3), (8012AB54, 2), (8012AB5C, 3), (8012AB68, 2), (8012AB70, 4), (8012AB80, 3), (8012AB8C, 2), (8012AB94, 2), (8012AB9C, 4))
XL_BLOCK(8012AB04)
  ADDIU(8012AB04, sp, sp, -24);
  SW(8012AB08, ra, 16, sp);
  LBU(8012AB0C, v1, 70, a0); // config_state
  LI(8012AB10, v0, 3);
  BEQ(8012AB14, v1, v0, 8012AB5C, SLTI(8012AB18, v0, v1, 4));
XL_BLOCK(8012AB1C)
  BEQ(8012AB1C, v0, zero, 8012AB34, LI(8012AB20, v0, 2));
XL_BLOCK(8012AB24)
  BEQ(8012AB24, v1, v0, 8012AB48, NOP(8012AB28));
XL_BLOCK(8012AB2C)
  J(8012AB2C, 8012AB9C, NOP(8012AB30));
XL_BLOCK(8012AB34)
  LI(8012AB34, v0, 4);
  BEQ(8012AB38, v1, v0, 8012AB70, NOP(8012AB3C));
XL_BLOCK(8012AB40)
  J(8012AB40, 8012AB9C, NOP(8012AB44));
XL_BLOCK(8012AB48)
  LBU(8012AB48, a1, 71, a0); // step_index
  JAL(8012AB4C, 8012B0EC, NOP(8012AB50));
XL_BLOCK(8012AB54)
  J(8012AB54, 8012AB9C, NOP(8012AB58));
XL_BLOCK(8012AB5C)
  LBU(8012AB5C, a1, 71, a0);
  JAL(8012AB60, 8012B10C, NOP(8012AB64));
XL_BLOCK(8012AB68)
  J(8012AB68, 8012AB9C, NOP(8012AB6C));
XL_BLOCK(8012AB70)
  LBU(8012AB70, v0, 72, a0); // list_bytes_left
  NOP(8012AB74);
  BNE(8012AB78, v0, zero, 8012AB94, NOP(8012AB7C));
XL_BLOCK(8012AB80)
  LBU(8012AB80, a1, 71, a0);
  JAL(8012AB84, 8012B12C, NOP(8012AB88));
XL_BLOCK(8012AB8C)
  J(8012AB8C, 8012AB9C, NOP(8012AB90));
XL_BLOCK(8012AB94)
  JAL(8012AB94, 8012B14C, NOP(8012AB98));
XL_BLOCK(8012AB9C)
  LW(8012AB9C, ra, 16, sp);
  NOP(8012ABA0);
  JR(8012ABA4, ra, ADDIU(8012ABA8, sp, sp, 24));
XL_END

// Extended query replies, by config_state: 2 a mode's ID, 3 an actuator's
// entry, 4 a list (its count and first three bytes, then six a time).
// v0: the step to add to config_state.
XL_GAME_FN(8012ABAC, 5, (8012ABC0, 2), (8012ABC8, 2), (8012ABD0, 17), (8012AC14, 2), (8012AC1C, 40), (8012ACBC, 3), (8012ACC8, 3), (8012ACD4, 8), (8012ACF4, 9), (8012AD18, 5), (8012AD2C, 5), (8012AD40, 7), (8012AD5C, 3), (8012AD68, 3), (8012AD74, 4), (8012AD84, 5), (8012AD98, 2), (8012ADA0, 1), (8012ADA4, 8), (8012ADC4, 4), (8012ADD4, 10), (8012ADFC, 5), (8012AE10, 2), (8012AE18, 2))
XL_BLOCK(8012ABAC)
  LBU(8012ABAC, v1, 70, a0); // config_state
  LW(8012ABB0, t0, 60, a0); // receive_area
  LI(8012ABB4, v0, 3);
  BEQ(8012ABB8, v1, v0, 8012AC1C, SLTI(8012ABBC, v0, v1, 4));
XL_BLOCK(8012ABC0)
  BEQ(8012ABC0, v0, zero, 8012ACC8, LI(8012ABC4, v0, 2));
XL_BLOCK(8012ABC8)
  BNE(8012ABC8, v1, v0, 8012AE10, NOP(8012ABCC));
XL_BLOCK(8012ABD0)
  LBU(8012ABD0, v1, 71, a0); // step_index
  LW(8012ABD4, v0, 0, a0); // mode_table
  LBU(8012ABD8, a1, 4, t0);
  LBU(8012ABDC, a2, 5, t0);
  SLL(8012ABE0, a3, v1, 1);
  ADDU(8012ABE4, v0, v0, a3);
  SLL(8012ABE8, a1, a1, 8);
  OR(8012ABEC, a1, a1, a2);
  SH(8012ABF0, a1, 0, v0);
  ADDIU(8012ABF4, v1, v1, 1);
  ANDI(8012ABF8, v1, v1, 0xFF);
  SB(8012ABFC, v1, 71, a0);
  LBU(8012AC00, v0, 227, a0); // mode_count
  NOP(8012AC04);
  SLTU(8012AC08, v0, v1, v0);
  BNE(8012AC0C, v0, zero, 8012AE18, NOP(8012AC10));
XL_BLOCK(8012AC14)
  J(8012AC14, 8012AE10, SB(8012AC18, zero, 71, a0));
XL_BLOCK(8012AC1C)
  LBU(8012AC1C, v1, 71, a0);
  LW(8012AC20, a1, 4, a0); // actuator_table
  SLL(8012AC24, v0, v1, 2);
  ADDU(8012AC28, v0, v0, v1);
  ADDU(8012AC2C, a1, a1, v0);
  LBU(8012AC30, v0, 4, t0);
  NOP(8012AC34);
  SB(8012AC38, v0, 0, a1);
  LW(8012AC3C, t0, 60, a0);
  NOP(8012AC40);
  LBU(8012AC44, v0, 5, t0);
  NOP(8012AC48);
  ANDI(8012AC4C, v0, v0, 0x7F);
  SB(8012AC50, v0, 1, a1);
  LW(8012AC54, t0, 60, a0);
  NOP(8012AC58);
  LBU(8012AC5C, v0, 6, t0);
  NOP(8012AC60);
  SB(8012AC64, v0, 2, a1);
  LW(8012AC68, t0, 60, a0);
  NOP(8012AC6C);
  LBU(8012AC70, v0, 7, t0);
  NOP(8012AC74);
  SB(8012AC78, v0, 3, a1);
  LW(8012AC7C, t0, 60, a0);
  NOP(8012AC80);
  LBU(8012AC84, v0, 5, t0);
  NOP(8012AC88);
  SRL(8012AC8C, v0, v0, 7);
  SB(8012AC90, v0, 4, a1);
  LBU(8012AC94, v1, 71, a0);
  NOP(8012AC98);
  ADDIU(8012AC9C, v1, v1, 1);
  ANDI(8012ACA0, v1, v1, 0xFF);
  SB(8012ACA4, v1, 71, a0);
  LBU(8012ACA8, v0, 233, a0); // actuator_count
  NOP(8012ACAC);
  SLTU(8012ACB0, v0, v1, v0);
  BNE(8012ACB4, v0, zero, 8012AE18, NOP(8012ACB8));
XL_BLOCK(8012ACBC)
  SB(8012ACBC, zero, 71, a0);
  J(8012ACC0, 8012AE10, SB(8012ACC4, zero, 72, a0)); // list_bytes_left
XL_BLOCK(8012ACC8)
  LI(8012ACC8, v0, 4);
  BNE(8012ACCC, v1, v0, 8012AE10, NOP(8012ACD0));
XL_BLOCK(8012ACD4)
  LBU(8012ACD4, v1, 71, a0);
  LW(8012ACD8, a1, 8, a0); // list_table
  SLL(8012ACDC, v0, v1, 3);
  ADDU(8012ACE0, a1, a1, v0);
  LBU(8012ACE4, v0, 72, a0); // list_bytes_left
  NOP(8012ACE8);
  BNE(8012ACEC, v0, zero, 8012AD5C, NOP(8012ACF0));
XL_BLOCK(8012ACF4)
  LBU(8012ACF4, v0, 4, t0);
  NOP(8012ACF8);
  SB(8012ACFC, v0, 72, a0);
  LW(8012AD00, t0, 60, a0);
  NOP(8012AD04);
  LBU(8012AD08, v0, 4, t0);
  NOP(8012AD0C);
  BNE(8012AD10, v1, zero, 8012AD2C, SB(8012AD14, v0, 0, a1));
XL_BLOCK(8012AD18)
  LBU(8012AD18, v0, 234, a0); // list_count: list 0 follows the entries
  LW(8012AD1C, a2, 8, a0);
  SLL(8012AD20, v0, v0, 3);
  J(8012AD24, 8012AD40, ADDU(8012AD28, a2, a2, v0));
XL_BLOCK(8012AD2C)
  LBU(8012AD2C, v0, -8, a1);
  LW(8012AD30, a2, -4, a1);
  ADDIU(8012AD34, v0, v0, 3);
  ANDI(8012AD38, v0, v0, 0x1FC);
  ADDU(8012AD3C, a2, a2, v0);
XL_BLOCK(8012AD40)
  SW(8012AD40, a2, 4, a1);
  LUI(8012AD44, v0, 0x801B);
  SW(8012AD48, a2, 0x2DF8, v0); // guest_pad_list_cursor
  LW(8012AD4C, t0, 60, a0);
  LI(8012AD50, a3, 3);
  J(8012AD54, 8012AD68, ADDIU(8012AD58, a2, t0, 5));
XL_BLOCK(8012AD5C)
  LW(8012AD5C, t0, 60, a0);
  LI(8012AD60, a3, 6);
  ADDIU(8012AD64, a2, t0, 2);
  // A byte whose place lies outside this port's table area is dropped and
  // still counted, so a list that grew since the size check, or a cursor the
  // other port moved, cannot write past the area.
XL_BLOCK(8012AD68)
  ADDIU(8012AD68, t3, a0, 99); // table_area
  ADDIU(8012AD6C, t4, a0, 227);
  LUI(8012AD70, t1, 0x801B);
XL_BLOCK(8012AD74)
  LBU(8012AD74, v0, 72, a0);
  NOP(8012AD78);
  BEQ(8012AD7C, v0, zero, 8012ADC4, NOP(8012AD80));
XL_BLOCK(8012AD84)
  LW(8012AD84, t2, 0x2DF8, t1);
  LBU(8012AD88, t5, 0, a2);
  SLTU(8012AD8C, t6, t2, t3);
  BNE(8012AD90, t6, zero, 8012ADA4, SLTU(8012AD94, t6, t2, t4));
XL_BLOCK(8012AD98)
  BEQ(8012AD98, t6, zero, 8012ADA4, NOP(8012AD9C));
XL_BLOCK(8012ADA0)
  SB(8012ADA0, t5, 0, t2);
XL_BLOCK(8012ADA4)
  ADDIU(8012ADA4, t2, t2, 1);
  SW(8012ADA8, t2, 0x2DF8, t1);
  ADDIU(8012ADAC, a2, a2, 1);
  ADDIU(8012ADB0, v0, v0, -1);
  SB(8012ADB4, v0, 72, a0);
  ADDIU(8012ADB8, a3, a3, -1);
  BNE(8012ADBC, a3, zero, 8012AD74, NOP(8012ADC0));
XL_BLOCK(8012ADC4)
  LBU(8012ADC4, v0, 72, a0);
  NOP(8012ADC8);
  BNE(8012ADCC, v0, zero, 8012AE18, NOP(8012ADD0));
XL_BLOCK(8012ADD4)
  LBU(8012ADD4, v1, 71, a0);
  NOP(8012ADD8);
  ADDIU(8012ADDC, v1, v1, 1);
  ANDI(8012ADE0, v1, v1, 0xFF);
  SB(8012ADE4, v1, 71, a0);
  LBU(8012ADE8, v0, 234, a0);
  NOP(8012ADEC);
  SLTU(8012ADF0, v0, v1, v0);
  BNE(8012ADF4, v0, zero, 8012AE18, SB(8012ADF8, zero, 72, a0));
XL_BLOCK(8012ADFC)
  LI(8012ADFC, v0, 6);
  SB(8012AE00, v0, 73, a0); // capability_phase: complete
  LI(8012AE04, v0, 254);
  J(8012AE08, 8012AE18, SB(8012AE0C, v0, 70, a0));
XL_BLOCK(8012AE10)
  JR(8012AE10, ra, LI(8012AE14, v0, 1));
XL_BLOCK(8012AE18)
  JR(8012AE18, ra, MOVE(8012AE1C, v0, zero));
XL_END
