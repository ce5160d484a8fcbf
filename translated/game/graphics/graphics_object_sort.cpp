// Objects of a packed model: their records linked to the model, and the
// object sort that hands each primitive block to the renderer of its kind.
#include "translated/kit/xl_kit.h"

// The N = model word +12 records from a1 get the model (a0), its vertex
// table and their primitive lists, which follow each other from +16.
// Returns N; N of 0 or less writes nothing.
XL_GAME_FN(80114EDC, 8, (80114EFC, 2), (80114F04, 12), (80114F34, 2), (80114F3C, 4), (80114F4C, 2))
XL_BLOCK(80114EDC)
  MOVE(80114EDC, t3, a0);
  LW(80114EE0, v1, 8, t3);  // vertex table offset
  LW(80114EE4, v0, 12, t3);  // N
  ADDIU(80114EE8, at, zero, -4);
  AND(80114EEC, v1, v1, at);
  ADDU(80114EF0, t0, t3, v1);
  BLEZ(80114EF4, v0, 80114F4C, NOP(80114EF8));
XL_BLOCK(80114EFC)
  ADDIU(80114EFC, a2, t3, 16);  // the first primitive list
  MOVE(80114F00, t1, zero);
XL_BLOCK(80114F04) // one record a turn
  SLL(80114F04, t2, t1, 1);
  ADDU(80114F08, t2, t2, t1);
  SLL(80114F0C, t2, t2, 3);
  ADDU(80114F10, t2, t2, a1);
  SW(80114F14, t3, 8, t2);  // model
  SW(80114F18, t0, 16, t2);  // vertex_table
  SW(80114F1C, a2, 12, t2);  // primitive_list
  LW(80114F20, v1, 0, a2);  // its count
  NOP(80114F24);
  ADDIU(80114F28, a2, a2, 4);
  BLEZ(80114F2C, v1, 80114F3C, NOP(80114F30));
XL_BLOCK(80114F34)
  SLL(80114F34, v1, v1, 2);
  ADDU(80114F38, a2, a2, v1);
XL_BLOCK(80114F3C)
  ADDIU(80114F3C, t1, t1, 1);
  SLT(80114F40, at, t1, v0);
  BNE(80114F44, at, zero, 80114F04, NOP(80114F48));
XL_BLOCK(80114F4C)
  JR(80114F4C, ra, NOP(80114F50));
XL_END

// The object a0 drawn into the table of header a1 at depth shift a2: each
// block of its primitive list goes to the case guest_sort_case_table names
// for its kind, with flag 1 when the block's kind word has bit 5 or the
// object's attributes bit 8. s0 header, s1 shift, s2 object, s3 14, s4
// entry pointer, s5 entry index, s6 count. The loop, from its head to the
// dispatch, runs in the alias body with the cases.
XL_GAME_SWITCH_FN_SHARED(80114F54,
                         (80115018, 80115038, 80115058, 80115078, 80115098, 801150B8, 801150D8, 801150F8, 80115118,
                          80115140, 80115168, 80115190, 801151B8, 801151E0, 80115208, 80115230),
                         (80114FAC, 80114FD4, 80114FE8, 80114FEC, 80114FFC),
                         15, (80114F90, 6), (80114FA8, 2), (80114FAC, 10), (80114FD4, 5), (80114FE8, 1), (80114FEC, 4),
                         (80114FFC, 7), (80115018, 6), (80115030, 2), (80115038, 6), (80115050, 2), (80115058, 6),
                         (80115070, 2), (80115078, 6), (80115090, 2), (80115098, 6), (801150B0, 2), (801150B8, 6),
                         (801150D0, 2), (801150D8, 6), (801150F0, 2), (801150F8, 6), (80115110, 2), (80115118, 8),
                         (80115138, 2), (80115140, 8), (80115160, 2), (80115168, 8), (80115188, 2), (80115190, 8),
                         (801151B0, 2), (801151B8, 8), (801151D8, 2), (801151E0, 8), (80115200, 2), (80115208, 8),
                         (80115228, 2), (80115230, 8), (80115250, 1), (80115254, 4), (80115264, 10))
XL_BLOCK(80114F54)
  ADDIU(80114F54, sp, sp, -56);
  SW(80114F58, s0, 24, sp);
  SW(80114F5C, s1, 28, sp);
  SW(80114F60, s2, 32, sp);
  SW(80114F64, s3, 36, sp);
  SW(80114F68, s4, 40, sp);
  SW(80114F6C, s5, 44, sp);
  SW(80114F70, s6, 48, sp);
  SW(80114F74, ra, 52, sp);
  MOVE(80114F78, s2, a0);
  LW(80114F7C, v0, 0, a0);  // attributes: bit 31, do not draw
  MOVE(80114F80, s0, a1);
  MOVE(80114F84, s1, a2);
  BLTZ(80114F88, v0, 80115264, LI(80114F8C, s3, 14));
XL_BLOCK(80114F90)
  LW(80114F90, s4, 12, s2);  // primitive_list
  NOP(80114F94);
  LW(80114F98, s6, 0, s4);  // its count
  MOVE(80114F9C, s5, zero);
  BEQ(80114FA0, s6, zero, 80115264, ADDIU(80114FA4, s4, s4, 4));
XL_BLOCK(80114FA8)
  J(80114FA8, 80115254, LW(80114FAC, v1, 0, s4));
XL_END
XL_ALIAS_BODY(80114F54)
XL_BLOCK(80114FAC) // the loop head: one block a turn
  LW(80114FAC, v1, 0, s4);  // the entry, low bits cleared
  LW(80114FB0, v0, 8, s2);  // model
  ADDIU(80114FB4, at, zero, -4);
  AND(80114FB8, v1, v1, at);
  ADDU(80114FBC, a0, v0, v1);  // the PrimitiveBlock
  LHU(80114FC0, v1, 2, a0);  // its kind word
  NOP(80114FC4);
  ANDI(80114FC8, v0, v1, 0x20);
  BNE(80114FCC, v0, zero, 80114FE8, NOP(80114FD0));
XL_BLOCK(80114FD4)
  LW(80114FD4, v0, 0, s2);  // attributes bit 8
  NOP(80114FD8);
  ANDI(80114FDC, v0, v0, 0x100);
  BEQ(80114FE0, v0, zero, 80114FEC, MOVE(80114FE4, t0, zero));
XL_BLOCK(80114FE8)
  LI(80114FE8, t0, 1);
XL_BLOCK(80114FEC)
  ANDI(80114FEC, v0, v1, 15);
  SLTIU(80114FF0, at, v0, 16);
  BEQ(80114FF4, at, zero, 80115250, SLL(80114FF8, v0, v0, 2));
XL_BLOCK(80114FFC)
  LUI(80114FFC, at, 0x800E);
  ADDIU(80115000, at, at, 0x29E8);  // guest_sort_case_table
  ADDU(80115004, at, at, v0);
  LW(80115008, v0, 0, at);
  NOP(8011500C);
  JR(80115010, v0, NOP(80115014));
XL_BLOCK(80115018)
  LUI(80115018, a3, 0x801B);
  LH(8011501C, a3, -0x33D4, a3);  // buffer_index
  SW(80115020, t0, 16, sp);
  LW(80115024, a1, 4, s0);  // first_entry
  JAL(80115028, 8011546C, SUBU(8011502C, a2, s3, s1));
XL_BLOCK(80115030)
  B(80115030, 80115254, ADDIU(80115034, s4, s4, 4));
XL_BLOCK(80115038)
  LUI(80115038, a3, 0x801B);
  LH(8011503C, a3, -0x33D4, a3);  // buffer_index
  SW(80115040, t0, 16, sp);
  LW(80115044, a1, 4, s0);  // first_entry
  JAL(80115048, 80115854, SUBU(8011504C, a2, s3, s1));
XL_BLOCK(80115050)
  B(80115050, 80115254, ADDIU(80115054, s4, s4, 4));
XL_BLOCK(80115058)
  LUI(80115058, a3, 0x801B);
  LH(8011505C, a3, -0x33D4, a3);  // buffer_index
  SW(80115060, t0, 16, sp);
  LW(80115064, a1, 4, s0);  // first_entry
  JAL(80115068, 80115574, SUBU(8011506C, a2, s3, s1));
XL_BLOCK(80115070)
  B(80115070, 80115254, ADDIU(80115074, s4, s4, 4));
XL_BLOCK(80115078)
  LUI(80115078, a3, 0x801B);
  LH(8011507C, a3, -0x33D4, a3);  // buffer_index
  SW(80115080, t0, 16, sp);
  LW(80115084, a1, 4, s0);  // first_entry
  JAL(80115088, 80115958, SUBU(8011508C, a2, s3, s1));
XL_BLOCK(80115090)
  B(80115090, 80115254, ADDIU(80115094, s4, s4, 4));
XL_BLOCK(80115098)
  LUI(80115098, a3, 0x801B);
  LH(8011509C, a3, -0x33D4, a3);  // buffer_index
  SW(801150A0, t0, 16, sp);
  LW(801150A4, a1, 4, s0);  // first_entry
  JAL(801150A8, 8011528C, SUBU(801150AC, a2, s3, s1));
XL_BLOCK(801150B0)
  B(801150B0, 80115254, ADDIU(801150B4, s4, s4, 4));
XL_BLOCK(801150B8)
  LUI(801150B8, a3, 0x801B);
  LH(801150BC, a3, -0x33D4, a3);  // buffer_index
  SW(801150C0, t0, 16, sp);
  LW(801150C4, a1, 4, s0);  // first_entry
  JAL(801150C8, 8011567C, SUBU(801150CC, a2, s3, s1));
XL_BLOCK(801150D0)
  B(801150D0, 80115254, ADDIU(801150D4, s4, s4, 4));
XL_BLOCK(801150D8)
  LUI(801150D8, a3, 0x801B);
  LH(801150DC, a3, -0x33D4, a3);  // buffer_index
  SW(801150E0, t0, 16, sp);
  LW(801150E4, a1, 4, s0);  // first_entry
  JAL(801150E8, 8011537C, SUBU(801150EC, a2, s3, s1));
XL_BLOCK(801150F0)
  B(801150F0, 80115254, ADDIU(801150F4, s4, s4, 4));
XL_BLOCK(801150F8)
  LUI(801150F8, a3, 0x801B);
  LH(801150FC, a3, -0x33D4, a3);  // buffer_index
  SW(80115100, t0, 16, sp);
  LW(80115104, a1, 4, s0);  // first_entry
  JAL(80115108, 80115768, SUBU(8011510C, a2, s3, s1));
XL_BLOCK(80115110)
  B(80115110, 80115254, ADDIU(80115114, s4, s4, 4));
XL_BLOCK(80115118)
  LUI(80115118, v0, 0x801B);
  LH(8011511C, v0, -0x33D4, v0);  // buffer_index
  SW(80115120, t0, 20, sp);
  SW(80115124, v0, 16, sp);
  LW(80115128, a1, 16, s2);  // vertex_table
  LW(8011512C, a2, 4, s0);  // first_entry
  JAL(80115130, 80115C74, SUBU(80115134, a3, s3, s1));
XL_BLOCK(80115138)
  B(80115138, 80115254, ADDIU(8011513C, s4, s4, 4));
XL_BLOCK(80115140)
  LUI(80115140, v0, 0x801B);
  LH(80115144, v0, -0x33D4, v0);  // buffer_index
  SW(80115148, t0, 20, sp);
  SW(8011514C, v0, 16, sp);
  LW(80115150, a1, 16, s2);  // vertex_table
  LW(80115154, a2, 4, s0);  // first_entry
  JAL(80115158, 80116114, SUBU(8011515C, a3, s3, s1));
XL_BLOCK(80115160)
  B(80115160, 80115254, ADDIU(80115164, s4, s4, 4));
XL_BLOCK(80115168)
  LUI(80115168, v0, 0x801B);
  LH(8011516C, v0, -0x33D4, v0);  // buffer_index
  SW(80115170, t0, 20, sp);
  SW(80115174, v0, 16, sp);
  LW(80115178, a1, 16, s2);  // vertex_table
  LW(8011517C, a2, 4, s0);  // first_entry
  JAL(80115180, 80115D98, SUBU(80115184, a3, s3, s1));
XL_BLOCK(80115188)
  B(80115188, 80115254, ADDIU(8011518C, s4, s4, 4));
XL_BLOCK(80115190)
  LUI(80115190, v0, 0x801B);
  LH(80115194, v0, -0x33D4, v0);  // buffer_index
  SW(80115198, t0, 20, sp);
  SW(8011519C, v0, 16, sp);
  LW(801151A0, a1, 16, s2);  // vertex_table
  LW(801151A4, a2, 4, s0);  // first_entry
  JAL(801151A8, 80116258, SUBU(801151AC, a3, s3, s1));
XL_BLOCK(801151B0)
  B(801151B0, 80115254, ADDIU(801151B4, s4, s4, 4));
XL_BLOCK(801151B8)
  LUI(801151B8, v0, 0x801B);
  LH(801151BC, v0, -0x33D4, v0);  // buffer_index
  SW(801151C0, t0, 20, sp);
  SW(801151C4, v0, 16, sp);
  LW(801151C8, a1, 16, s2);  // vertex_table
  LW(801151CC, a2, 4, s0);  // first_entry
  JAL(801151D0, 80115A5C, SUBU(801151D4, a3, s3, s1));
XL_BLOCK(801151D8)
  B(801151D8, 80115254, ADDIU(801151DC, s4, s4, 4));
XL_BLOCK(801151E0)
  LUI(801151E0, v0, 0x801B);
  LH(801151E4, v0, -0x33D4, v0);  // buffer_index
  SW(801151E8, t0, 20, sp);
  SW(801151EC, v0, 16, sp);
  LW(801151F0, a1, 16, s2);  // vertex_table
  LW(801151F4, a2, 4, s0);  // first_entry
  JAL(801151F8, 80115EBC, SUBU(801151FC, a3, s3, s1));
XL_BLOCK(80115200)
  B(80115200, 80115254, ADDIU(80115204, s4, s4, 4));
XL_BLOCK(80115208)
  LUI(80115208, v0, 0x801B);
  LH(8011520C, v0, -0x33D4, v0);  // buffer_index
  SW(80115210, t0, 20, sp);
  SW(80115214, v0, 16, sp);
  LW(80115218, a1, 16, s2);  // vertex_table
  LW(8011521C, a2, 4, s0);  // first_entry
  JAL(80115220, 80115B68, SUBU(80115224, a3, s3, s1));
XL_BLOCK(80115228)
  B(80115228, 80115254, ADDIU(8011522C, s4, s4, 4));
XL_BLOCK(80115230)
  LUI(80115230, v0, 0x801B);
  LH(80115234, v0, -0x33D4, v0);  // buffer_index
  SW(80115238, t0, 20, sp);
  SW(8011523C, v0, 16, sp);
  LW(80115240, a1, 16, s2);  // vertex_table
  LW(80115244, a2, 4, s0);  // first_entry
  JAL(80115248, 80115FE8, SUBU(8011524C, a3, s3, s1));
XL_BLOCK(80115250)
  ADDIU(80115250, s4, s4, 4);
XL_BLOCK(80115254) // the loop test, unsigned: while (index++ < count)
  SLTU(80115254, v0, s5, s6);
  ADDIU(80115258, s5, s5, 1);
  BNE(8011525C, v0, zero, 80114FAC, NOP(80115260));
XL_BLOCK(80115264)
  LW(80115264, ra, 52, sp);
  LW(80115268, s6, 48, sp);
  LW(8011526C, s5, 44, sp);
  LW(80115270, s4, 40, sp);
  LW(80115274, s3, 36, sp);
  LW(80115278, s2, 32, sp);
  LW(8011527C, s1, 28, sp);
  LW(80115280, s0, 24, sp);
  JR(80115284, ra, ADDIU(80115288, sp, sp, 56));
XL_END
