// The object sort's quads through vertex offsets: each drawn record gets its
// current buffer's packet's coordinates and tag and heads its depth slot.
#include "translated/kit/xl_kit.h"

// Flat quads, four vertex offsets into the object's vertex array.
XL_GAME_FN(80115EBC, 12, (80115EEC, 20), (80115F3C, 2), (80115F44, 6), (80115F5C, 2), (80115F64, 1), (80115F68, 25), (80115FCC, 5), (80115FE0, 2))
XL_BLOCK(80115EBC) // entry: the count, record 0, the stack words, vertex addresses of record 0
  LHU(80115EBC, t0, 0, a0);
  ADDIU(80115EC0, a0, a0, 4);
  LW(80115EC4, t1, 0x14, sp);
  LW(80115EC8, t2, 0x10, sp);
  LW(80115ECC, t3, 0x30, a0);
  LW(80115ED0, t4, 0x34, a0);
  LW(80115ED4, t5, 0x38, a0);
  LW(80115ED8, t6, 0x3C, a0);
  ADDU(80115EDC, t3, t3, a1);
  ADDU(80115EE0, t4, t4, a1);
  ADDU(80115EE4, t5, t5, a1);
  ADDU(80115EE8, t6, t6, a1);
XL_BLOCK(80115EEC) // loop head: vertices 0-2, RTPT, the next record's first three offsets, projection test
  LWC2(80115EEC, VXY0, 0, t3);
  LWC2(80115EF0, VZ0, 4, t3);
  LWC2(80115EF4, VXY1, 0, t4);
  LWC2(80115EF8, VZ1, 4, t4);
  LWC2(80115EFC, VXY2, 0, t5);
  LWC2(80115F00, VZ2, 4, t5);
  COP2(80115F04, RTPT, 0x280030);
  MOVE(80115F08, t7, a0);
  ADDIU(80115F0C, a0, a0, 0x40);
  LW(80115F10, t3, 0x30, a0);
  LW(80115F14, t4, 0x34, a0);
  LW(80115F18, t5, 0x38, a0);
  ADDU(80115F1C, t3, t3, a1);
  ADDU(80115F20, t4, t4, a1);
  ADDU(80115F24, t5, t5, a1);
  CFC2(80115F28, t8, FLAG);
  LUI(80115F2C, t9, 6);
  AND(80115F30, t8, t8, t9);
  BNE(80115F34, t8, zero, 80115FCC, NOP(80115F38));
XL_BLOCK(80115F3C) // no-cull set: drawn without NCLIP
  BNE(80115F3C, t1, zero, 80115F5C, NOP(80115F40));
XL_BLOCK(80115F44) // front faces only
  COP2(80115F44, NCLIP, 0x1400006);
  NOP(80115F48);
  MFC2(80115F4C, t8, MAC0);
  NOP(80115F50);
  BLEZ(80115F54, t8, 80115FCC, NOP(80115F58));
XL_BLOCK(80115F5C) // packet 0 or 1
  BEQ(80115F5C, t2, zero, 80115F68, NOP(80115F60));
XL_BLOCK(80115F64)
  ADDIU(80115F64, t7, t7, 0x18);
XL_BLOCK(80115F68) // draw: vertices 0-2, vertex 3 through RTPS, depth slot, tag at the 24-bit address, link
  SWC2(80115F68, SXY0, 8, t7);
  SWC2(80115F6C, SXY1, 0xC, t7);
  SWC2(80115F70, SXY2, 0x10, t7);
  LWC2(80115F74, VXY0, 0, t6);
  LWC2(80115F78, VZ0, 4, t6);
  NOP(80115F7C);
  NOP(80115F80);
  COP2(80115F84, RTPS, 0x180001);
  SWC2(80115F88, SXY2, 0x14, t7);
  COP2(80115F8C, AVSZ4, 0x168002E);
  NOP(80115F90);
  MFC2(80115F94, t8, OTZ);
  LI(80115F98, t9, 14);
  SUBU(80115F9C, t9, t9, a3);
  SRAV(80115FA0, t8, t8, t9);
  SLL(80115FA4, t8, t8, 2);
  ADDU(80115FA8, t8, t8, a2);
  LW(80115FAC, t9, 0, t8);
  LUI(80115FB0, v1, 0x500);
  LUI(80115FB4, at, 0xFF);
  ORI(80115FB8, at, at, 0xFFFF);
  AND(80115FBC, t7, t7, at);
  OR(80115FC0, t9, t9, v1);
  SW(80115FC4, t9, 0, t7);
  SW(80115FC8, t7, 0, t8);
XL_BLOCK(80115FCC) // the next record's fourth vertex; next record while the count stays above 0
  LW(80115FCC, t6, 0x3C, a0);
  ADDIU(80115FD0, t0, t0, -1);
  ADDU(80115FD4, t6, t6, a1);
  BGTZ(80115FD8, t0, 80115EEC, NOP(80115FDC));
XL_BLOCK(80115FE0)
  JR(80115FE0, ra, NOP(80115FE4));
XL_END

// Gouraud quads, four vertex offsets into the object's vertex array.
XL_GAME_FN(80115FE8, 12, (80116018, 20), (80116068, 2), (80116070, 6), (80116088, 2), (80116090, 1), (80116094, 25), (801160F8, 5), (8011610C, 2))
XL_BLOCK(80115FE8) // entry: the count, record 0, the stack words, vertex addresses of record 0
  LHU(80115FE8, t0, 0, a0);
  ADDIU(80115FEC, a0, a0, 4);
  LW(80115FF0, t1, 0x14, sp);
  LW(80115FF4, t2, 0x10, sp);
  LW(80115FF8, t3, 0x48, a0);
  LW(80115FFC, t4, 0x4C, a0);
  LW(80116000, t5, 0x50, a0);
  LW(80116004, t6, 0x54, a0);
  ADDU(80116008, t3, t3, a1);
  ADDU(8011600C, t4, t4, a1);
  ADDU(80116010, t5, t5, a1);
  ADDU(80116014, t6, t6, a1);
XL_BLOCK(80116018) // loop head: vertices 0-2, RTPT, the next record's first three offsets, projection test
  LWC2(80116018, VXY0, 0, t3);
  LWC2(8011601C, VZ0, 4, t3);
  LWC2(80116020, VXY1, 0, t4);
  LWC2(80116024, VZ1, 4, t4);
  LWC2(80116028, VXY2, 0, t5);
  LWC2(8011602C, VZ2, 4, t5);
  COP2(80116030, RTPT, 0x280030);
  MOVE(80116034, t7, a0);
  ADDIU(80116038, a0, a0, 0x58);
  LW(8011603C, t3, 0x48, a0);
  LW(80116040, t4, 0x4C, a0);
  LW(80116044, t5, 0x50, a0);
  ADDU(80116048, t3, t3, a1);
  ADDU(8011604C, t4, t4, a1);
  ADDU(80116050, t5, t5, a1);
  CFC2(80116054, t8, FLAG);
  LUI(80116058, t9, 6);
  AND(8011605C, t8, t8, t9);
  BNE(80116060, t8, zero, 801160F8, NOP(80116064));
XL_BLOCK(80116068) // no-cull set: drawn without NCLIP
  BNE(80116068, t1, zero, 80116088, NOP(8011606C));
XL_BLOCK(80116070) // front faces only
  COP2(80116070, NCLIP, 0x1400006);
  NOP(80116074);
  MFC2(80116078, t8, MAC0);
  NOP(8011607C);
  BLEZ(80116080, t8, 801160F8, NOP(80116084));
XL_BLOCK(80116088) // packet 0 or 1
  BEQ(80116088, t2, zero, 80116094, NOP(8011608C));
XL_BLOCK(80116090)
  ADDIU(80116090, t7, t7, 0x24);
XL_BLOCK(80116094) // draw: vertices 0-2, vertex 3 through RTPS, depth slot, tag at the 24-bit address, link
  SWC2(80116094, SXY0, 8, t7);
  SWC2(80116098, SXY1, 0x10, t7);
  SWC2(8011609C, SXY2, 0x18, t7);
  LWC2(801160A0, VXY0, 0, t6);
  LWC2(801160A4, VZ0, 4, t6);
  NOP(801160A8);
  NOP(801160AC);
  COP2(801160B0, RTPS, 0x180001);
  SWC2(801160B4, SXY2, 0x20, t7);
  COP2(801160B8, AVSZ4, 0x168002E);
  NOP(801160BC);
  MFC2(801160C0, t8, OTZ);
  LI(801160C4, t9, 14);
  SUBU(801160C8, t9, t9, a3);
  SRAV(801160CC, t8, t8, t9);
  SLL(801160D0, t8, t8, 2);
  ADDU(801160D4, t8, t8, a2);
  LW(801160D8, t9, 0, t8);
  LUI(801160DC, v1, 0x800);
  LUI(801160E0, at, 0xFF);
  ORI(801160E4, at, at, 0xFFFF);
  AND(801160E8, t7, t7, at);
  OR(801160EC, t9, t9, v1);
  SW(801160F0, t9, 0, t7);
  SW(801160F4, t7, 0, t8);
XL_BLOCK(801160F8) // the next record's fourth vertex; next record while the count stays above 0
  LW(801160F8, t6, 0x54, a0);
  ADDIU(801160FC, t0, t0, -1);
  ADDU(80116100, t6, t6, a1);
  BGTZ(80116104, t0, 80116018, NOP(80116108));
XL_BLOCK(8011610C)
  JR(8011610C, ra, NOP(80116110));
XL_END

// Flat-textured quads, four vertex offsets into the object's vertex array.
XL_GAME_FN(80116114, 12, (80116144, 20), (80116194, 4), (801161A4, 1), (801161A8, 2), (801161B0, 4), (801161C0, 2), (801161C8, 4), (801161D8, 25), (8011623C, 5), (80116250, 2))
XL_BLOCK(80116114) // entry: the count, record 0, the stack words, vertex addresses of record 0
  LHU(80116114, t0, 0, a0);
  ADDIU(80116118, a0, a0, 4);
  LW(8011611C, t1, 0x14, sp);
  LW(80116120, t2, 0x10, sp);
  LW(80116124, t3, 0x50, a0);
  LW(80116128, t4, 0x54, a0);
  LW(8011612C, t5, 0x58, a0);
  LW(80116130, t6, 0x5C, a0);
  ADDU(80116134, t3, t3, a1);
  ADDU(80116138, t4, t4, a1);
  ADDU(8011613C, t5, t5, a1);
  ADDU(80116140, t6, t6, a1);
XL_BLOCK(80116144) // loop head: vertices 0-2, RTPT, the next record's first three offsets, projection test
  LWC2(80116144, VXY0, 0, t3);
  LWC2(80116148, VZ0, 4, t3);
  LWC2(8011614C, VXY1, 0, t4);
  LWC2(80116150, VZ1, 4, t4);
  LWC2(80116154, VXY2, 0, t5);
  LWC2(80116158, VZ2, 4, t5);
  COP2(8011615C, RTPT, 0x280030);
  MOVE(80116160, t7, a0);
  ADDIU(80116164, a0, a0, 0x60);
  LW(80116168, t3, 0x50, a0);
  LW(8011616C, t4, 0x54, a0);
  LW(80116170, t5, 0x58, a0);
  ADDU(80116174, t3, t3, a1);
  ADDU(80116178, t4, t4, a1);
  ADDU(8011617C, t5, t5, a1);
  CFC2(80116180, t8, FLAG);
  LUI(80116184, t9, 6);
  AND(80116188, t8, t8, t9);
  BNE(8011618C, t8, zero, 8011623C, NOP(80116190));
XL_BLOCK(80116194) // NCLIP always, then packet 0 or 1
  COP2(80116194, NCLIP, 0x1400006);
  NOP(80116198);
  BEQ(8011619C, t2, zero, 801161A8, NOP(801161A0));
XL_BLOCK(801161A4)
  ADDIU(801161A4, t7, t7, 0x28);
XL_BLOCK(801161A8) // the no-cull flag picks the test
  BNE(801161A8, t1, zero, 801161C8, NOP(801161AC));
XL_BLOCK(801161B0) // front faces only
  MFC2(801161B0, t8, MAC0);
  NOP(801161B4);
  BLEZ(801161B8, t8, 8011623C, NOP(801161BC));
XL_BLOCK(801161C0)
  B(801161C0, 801161D8, NOP(801161C4));
XL_BLOCK(801161C8) // either face, zero area dropped
  MFC2(801161C8, t8, MAC0);
  NOP(801161CC);
  BEQ(801161D0, t8, zero, 8011623C, NOP(801161D4));
XL_BLOCK(801161D8) // draw: vertices 0-2, vertex 3 through RTPS, depth slot, tag at the 24-bit address, link
  SWC2(801161D8, SXY0, 8, t7);
  SWC2(801161DC, SXY1, 0x10, t7);
  SWC2(801161E0, SXY2, 0x18, t7);
  LWC2(801161E4, VXY0, 0, t6);
  LWC2(801161E8, VZ0, 4, t6);
  NOP(801161EC);
  NOP(801161F0);
  COP2(801161F4, RTPS, 0x180001);
  SWC2(801161F8, SXY2, 0x20, t7);
  COP2(801161FC, AVSZ4, 0x168002E);
  NOP(80116200);
  MFC2(80116204, t8, OTZ);
  LI(80116208, t9, 14);
  SUBU(8011620C, t9, t9, a3);
  SRAV(80116210, t8, t8, t9);
  SLL(80116214, t8, t8, 2);
  ADDU(80116218, t8, t8, a2);
  LW(8011621C, t9, 0, t8);
  LUI(80116220, v1, 0x900);
  LUI(80116224, at, 0xFF);
  ORI(80116228, at, at, 0xFFFF);
  AND(8011622C, t7, t7, at);
  OR(80116230, t9, t9, v1);
  SW(80116234, t9, 0, t7);
  SW(80116238, t7, 0, t8);
XL_BLOCK(8011623C) // the next record's fourth vertex; next record while the count stays above 0
  LW(8011623C, t6, 0x5C, a0);
  ADDIU(80116240, t0, t0, -1);
  ADDU(80116244, t6, t6, a1);
  BGTZ(80116248, t0, 80116144, NOP(8011624C));
XL_BLOCK(80116250)
  JR(80116250, ra, NOP(80116254));
XL_END

// Gouraud-textured quads, four vertex offsets into the object's vertex array.
XL_GAME_FN(80116258, 12, (80116288, 20), (801162D8, 4), (801162E8, 1), (801162EC, 2), (801162F4, 4), (80116304, 2), (8011630C, 4), (8011631C, 25), (80116380, 5), (80116394, 2))
XL_BLOCK(80116258) // entry: the count, record 0, the stack words, vertex addresses of record 0
  LHU(80116258, t0, 0, a0);
  ADDIU(8011625C, a0, a0, 4);
  LW(80116260, t1, 0x14, sp);
  LW(80116264, t2, 0x10, sp);
  LW(80116268, t3, 0x68, a0);
  LW(8011626C, t4, 0x6C, a0);
  LW(80116270, t5, 0x70, a0);
  LW(80116274, t6, 0x74, a0);
  ADDU(80116278, t3, t3, a1);
  ADDU(8011627C, t4, t4, a1);
  ADDU(80116280, t5, t5, a1);
  ADDU(80116284, t6, t6, a1);
XL_BLOCK(80116288) // loop head: vertices 0-2, RTPT, the next record's first three offsets, projection test
  LWC2(80116288, VXY0, 0, t3);
  LWC2(8011628C, VZ0, 4, t3);
  LWC2(80116290, VXY1, 0, t4);
  LWC2(80116294, VZ1, 4, t4);
  LWC2(80116298, VXY2, 0, t5);
  LWC2(8011629C, VZ2, 4, t5);
  COP2(801162A0, RTPT, 0x280030);
  MOVE(801162A4, t7, a0);
  ADDIU(801162A8, a0, a0, 0x78);
  LW(801162AC, t3, 0x68, a0);
  LW(801162B0, t4, 0x6C, a0);
  LW(801162B4, t5, 0x70, a0);
  ADDU(801162B8, t3, t3, a1);
  ADDU(801162BC, t4, t4, a1);
  ADDU(801162C0, t5, t5, a1);
  CFC2(801162C4, t8, FLAG);
  LUI(801162C8, t9, 6);
  AND(801162CC, t8, t8, t9);
  BNE(801162D0, t8, zero, 80116380, NOP(801162D4));
XL_BLOCK(801162D8) // NCLIP always, then packet 0 or 1
  COP2(801162D8, NCLIP, 0x1400006);
  NOP(801162DC);
  BEQ(801162E0, t2, zero, 801162EC, NOP(801162E4));
XL_BLOCK(801162E8)
  ADDIU(801162E8, t7, t7, 0x34);
XL_BLOCK(801162EC) // the no-cull flag picks the test
  BNE(801162EC, t1, zero, 8011630C, NOP(801162F0));
XL_BLOCK(801162F4) // front faces only
  MFC2(801162F4, t8, MAC0);
  NOP(801162F8);
  BLEZ(801162FC, t8, 80116380, NOP(80116300));
XL_BLOCK(80116304)
  B(80116304, 8011631C, NOP(80116308));
XL_BLOCK(8011630C) // either face, zero area dropped
  MFC2(8011630C, t8, MAC0);
  NOP(80116310);
  BEQ(80116314, t8, zero, 80116380, NOP(80116318));
XL_BLOCK(8011631C) // draw: vertices 0-2, vertex 3 through RTPS, depth slot, tag at the 24-bit address, link
  SWC2(8011631C, SXY0, 8, t7);
  SWC2(80116320, SXY1, 0x14, t7);
  SWC2(80116324, SXY2, 0x20, t7);
  LWC2(80116328, VXY0, 0, t6);
  LWC2(8011632C, VZ0, 4, t6);
  NOP(80116330);
  NOP(80116334);
  COP2(80116338, RTPS, 0x180001);
  SWC2(8011633C, SXY2, 0x2C, t7);
  COP2(80116340, AVSZ4, 0x168002E);
  NOP(80116344);
  MFC2(80116348, t8, OTZ);
  LI(8011634C, t9, 14);
  SUBU(80116350, t9, t9, a3);
  SRAV(80116354, t8, t8, t9);
  SLL(80116358, t8, t8, 2);
  ADDU(8011635C, t8, t8, a2);
  LW(80116360, t9, 0, t8);
  LUI(80116364, v1, 0xC00);
  LUI(80116368, at, 0xFF);
  ORI(8011636C, at, at, 0xFFFF);
  AND(80116370, t7, t7, at);
  OR(80116374, t9, t9, v1);
  SW(80116378, t9, 0, t7);
  SW(8011637C, t7, 0, t8);
XL_BLOCK(80116380) // the next record's fourth vertex; next record while the count stays above 0
  LW(80116380, t6, 0x74, a0);
  ADDIU(80116384, t0, t0, -1);
  ADDU(80116388, t6, t6, a1);
  BGTZ(8011638C, t0, 80116288, NOP(80116390));
XL_BLOCK(80116394)
  JR(80116394, ra, NOP(80116398));
XL_END
