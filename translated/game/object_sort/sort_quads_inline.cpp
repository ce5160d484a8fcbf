// The object sort's quads: each drawn record gets its current buffer's
// packet's coordinates and tag and heads its depth slot.
#include "translated/kit/xl_kit.h"

// Flat quads, four vertices in the record.
XL_GAME_FN(8011567C, 3, (80115688, 11), (801156B4, 1), (801156B8, 5), (801156CC, 2), (801156D4, 6), (801156EC, 25), (80115750, 4), (80115760, 2))
XL_BLOCK(8011567C) // entry: the count, record 0, the no-cull flag
  LHU(8011567C, t0, 0, a0);
  ADDIU(80115680, a0, a0, 4);
  LW(80115684, t1, 0x10, sp);
XL_BLOCK(80115688) // loop head: vertices 0-2 from the record, RTPT, packet 0 or 1
  LWC2(80115688, VXY0, 0x30, a0);
  LWC2(8011568C, VZ0, 0x34, a0);
  LWC2(80115690, VXY1, 0x38, a0);
  LWC2(80115694, VZ1, 0x3C, a0);
  LWC2(80115698, VXY2, 0x40, a0);
  LWC2(8011569C, VZ2, 0x44, a0);
  NOP(801156A0);
  NOP(801156A4);
  COP2(801156A8, RTPT, 0x280030);
  BEQ(801156AC, a3, zero, 801156B8, MOVE(801156B0, t3, a0));
XL_BLOCK(801156B4) // buffer index set: packet 1
  ADDIU(801156B4, t3, t3, 0x18);
XL_BLOCK(801156B8) // projection test: divide overflow or depth saturation drops the quad
  CFC2(801156B8, t4, FLAG);
  LUI(801156BC, t5, 6);
  AND(801156C0, t4, t4, t5);
  BNE(801156C4, t4, zero, 80115750, NOP(801156C8));
XL_BLOCK(801156CC) // no-cull set: drawn without NCLIP
  BNE(801156CC, t1, zero, 801156EC, NOP(801156D0));
XL_BLOCK(801156D4) // front faces only
  COP2(801156D4, NCLIP, 0x1400006);
  NOP(801156D8);
  MFC2(801156DC, t4, MAC0);
  NOP(801156E0);
  BLEZ(801156E4, t4, 80115750, NOP(801156E8));
XL_BLOCK(801156EC) // draw: vertices 0-2, vertex 3 through RTPS, depth slot, tag at the 24-bit address, link
  SWC2(801156EC, SXY0, 8, t3);
  SWC2(801156F0, SXY1, 0xC, t3);
  SWC2(801156F4, SXY2, 0x10, t3);
  LWC2(801156F8, VXY0, 0x48, a0);
  LWC2(801156FC, VZ0, 0x4C, a0);
  NOP(80115700);
  NOP(80115704);
  COP2(80115708, RTPS, 0x180001);
  SWC2(8011570C, SXY2, 0x14, t3);
  COP2(80115710, AVSZ4, 0x168002E);
  NOP(80115714);
  MFC2(80115718, t4, OTZ);
  LI(8011571C, t5, 14);
  SUBU(80115720, t5, t5, a2);
  SRAV(80115724, t4, t4, t5);
  SLL(80115728, t4, t4, 2);
  ADDU(8011572C, t4, t4, a1);
  LW(80115730, t5, 0, t4);
  LUI(80115734, t6, 0x500);
  LUI(80115738, at, 0xFF);
  ORI(8011573C, at, at, 0xFFFF);
  AND(80115740, t3, t3, at);
  OR(80115744, t5, t5, t6);
  SW(80115748, t5, 0, t3);
  SW(8011574C, t3, 0, t4);
XL_BLOCK(80115750) // next record while the count before the decrement is 2 or more
  ADDIU(80115750, a0, a0, 0x50);
  SLTI(80115754, at, t0, 2);
  BEQ(80115758, at, zero, 80115688, ADDIU(8011575C, t0, t0, -1));
XL_BLOCK(80115760)
  JR(80115760, ra, NOP(80115764));
XL_END

// Gouraud quads, four vertices in the record.
XL_GAME_FN(80115768, 3, (80115774, 11), (801157A0, 1), (801157A4, 5), (801157B8, 2), (801157C0, 6), (801157D8, 25), (8011583C, 4), (8011584C, 2))
XL_BLOCK(80115768) // entry: the count, record 0, the no-cull flag
  LHU(80115768, t0, 0, a0);
  ADDIU(8011576C, a0, a0, 4);
  LW(80115770, t1, 0x10, sp);
XL_BLOCK(80115774) // loop head: vertices 0-2 from the record, RTPT, packet 0 or 1
  LWC2(80115774, VXY0, 0x48, a0);
  LWC2(80115778, VZ0, 0x4C, a0);
  LWC2(8011577C, VXY1, 0x50, a0);
  LWC2(80115780, VZ1, 0x54, a0);
  LWC2(80115784, VXY2, 0x58, a0);
  LWC2(80115788, VZ2, 0x5C, a0);
  NOP(8011578C);
  NOP(80115790);
  COP2(80115794, RTPT, 0x280030);
  BEQ(80115798, a3, zero, 801157A4, MOVE(8011579C, t3, a0));
XL_BLOCK(801157A0) // buffer index set: packet 1
  ADDIU(801157A0, t3, t3, 0x24);
XL_BLOCK(801157A4) // projection test: divide overflow or depth saturation drops the quad
  CFC2(801157A4, t4, FLAG);
  LUI(801157A8, t5, 6);
  AND(801157AC, t4, t4, t5);
  BNE(801157B0, t4, zero, 8011583C, NOP(801157B4));
XL_BLOCK(801157B8) // no-cull set: drawn without NCLIP
  BNE(801157B8, t1, zero, 801157D8, NOP(801157BC));
XL_BLOCK(801157C0) // front faces only
  COP2(801157C0, NCLIP, 0x1400006);
  NOP(801157C4);
  MFC2(801157C8, t4, MAC0);
  NOP(801157CC);
  BLEZ(801157D0, t4, 8011583C, NOP(801157D4));
XL_BLOCK(801157D8) // draw: vertices 0-2, vertex 3 through RTPS, depth slot, tag at the 24-bit address, link
  SWC2(801157D8, SXY0, 8, t3);
  SWC2(801157DC, SXY1, 0x10, t3);
  SWC2(801157E0, SXY2, 0x18, t3);
  LWC2(801157E4, VXY0, 0x60, a0);
  LWC2(801157E8, VZ0, 0x64, a0);
  NOP(801157EC);
  NOP(801157F0);
  COP2(801157F4, RTPS, 0x180001);
  SWC2(801157F8, SXY2, 0x20, t3);
  COP2(801157FC, AVSZ4, 0x168002E);
  NOP(80115800);
  MFC2(80115804, t4, OTZ);
  LI(80115808, t5, 14);
  SUBU(8011580C, t5, t5, a2);
  SRAV(80115810, t4, t4, t5);
  SLL(80115814, t4, t4, 2);
  ADDU(80115818, t4, t4, a1);
  LW(8011581C, t5, 0, t4);
  LUI(80115820, t6, 0x800);
  LUI(80115824, at, 0xFF);
  ORI(80115828, at, at, 0xFFFF);
  AND(8011582C, t3, t3, at);
  OR(80115830, t5, t5, t6);
  SW(80115834, t5, 0, t3);
  SW(80115838, t3, 0, t4);
XL_BLOCK(8011583C) // next record while the count before the decrement is 2 or more
  ADDIU(8011583C, a0, a0, 0x68);
  SLTI(80115840, at, t0, 2);
  BEQ(80115844, at, zero, 80115774, ADDIU(80115848, t0, t0, -1));
XL_BLOCK(8011584C)
  JR(8011584C, ra, NOP(80115850));
XL_END

// Flat-textured quads, four vertices in the record.
XL_GAME_FN(80115854, 3, (80115860, 11), (8011588C, 1), (80115890, 5), (801158A4, 4), (801158B4, 4), (801158C4, 2), (801158CC, 4), (801158DC, 25), (80115940, 4), (80115950, 2))
XL_BLOCK(80115854) // entry: the count, record 0, the no-cull flag
  LHU(80115854, t0, 0, a0);
  ADDIU(80115858, a0, a0, 4);
  LW(8011585C, t1, 0x10, sp);
XL_BLOCK(80115860) // loop head: vertices 0-2 from the record, RTPT, packet 0 or 1
  LWC2(80115860, VXY0, 0x50, a0);
  LWC2(80115864, VZ0, 0x54, a0);
  LWC2(80115868, VXY1, 0x58, a0);
  LWC2(8011586C, VZ1, 0x5C, a0);
  LWC2(80115870, VXY2, 0x60, a0);
  LWC2(80115874, VZ2, 0x64, a0);
  NOP(80115878);
  NOP(8011587C);
  COP2(80115880, RTPT, 0x280030);
  BEQ(80115884, a3, zero, 80115890, MOVE(80115888, t3, a0));
XL_BLOCK(8011588C) // buffer index set: packet 1
  ADDIU(8011588C, t3, t3, 0x28);
XL_BLOCK(80115890) // projection test: divide overflow or depth saturation drops the quad
  CFC2(80115890, t4, FLAG);
  LUI(80115894, t5, 6);
  AND(80115898, t4, t4, t5);
  BNE(8011589C, t4, zero, 80115940, NOP(801158A0));
XL_BLOCK(801158A4) // NCLIP always; the no-cull flag picks the test
  COP2(801158A4, NCLIP, 0x1400006);
  NOP(801158A8);
  BNE(801158AC, t1, zero, 801158CC, NOP(801158B0));
XL_BLOCK(801158B4) // front faces only
  MFC2(801158B4, t4, MAC0);
  NOP(801158B8);
  BLEZ(801158BC, t4, 80115940, NOP(801158C0));
XL_BLOCK(801158C4)
  B(801158C4, 801158DC, NOP(801158C8));
XL_BLOCK(801158CC) // either face, zero area dropped
  MFC2(801158CC, t4, MAC0);
  NOP(801158D0);
  BEQ(801158D4, t4, zero, 80115940, NOP(801158D8));
XL_BLOCK(801158DC) // draw: vertices 0-2, vertex 3 through RTPS, depth slot, tag at the 24-bit address, link
  SWC2(801158DC, SXY0, 8, t3);
  SWC2(801158E0, SXY1, 0x10, t3);
  SWC2(801158E4, SXY2, 0x18, t3);
  LWC2(801158E8, VXY0, 0x68, a0);
  LWC2(801158EC, VZ0, 0x6C, a0);
  NOP(801158F0);
  NOP(801158F4);
  COP2(801158F8, RTPS, 0x180001);
  SWC2(801158FC, SXY2, 0x20, t3);
  COP2(80115900, AVSZ4, 0x168002E);
  NOP(80115904);
  MFC2(80115908, t4, OTZ);
  LI(8011590C, t5, 14);
  SUBU(80115910, t5, t5, a2);
  SRAV(80115914, t4, t4, t5);
  SLL(80115918, t4, t4, 2);
  ADDU(8011591C, t4, t4, a1);
  LW(80115920, t5, 0, t4);
  LUI(80115924, t6, 0x900);
  LUI(80115928, at, 0xFF);
  ORI(8011592C, at, at, 0xFFFF);
  AND(80115930, t3, t3, at);
  OR(80115934, t5, t5, t6);
  SW(80115938, t5, 0, t3);
  SW(8011593C, t3, 0, t4);
XL_BLOCK(80115940) // next record while the count before the decrement is 2 or more
  ADDIU(80115940, a0, a0, 0x70);
  SLTI(80115944, at, t0, 2);
  BEQ(80115948, at, zero, 80115860, ADDIU(8011594C, t0, t0, -1));
XL_BLOCK(80115950)
  JR(80115950, ra, NOP(80115954));
XL_END

// Gouraud-textured quads, four vertices in the record.
XL_GAME_FN(80115958, 3, (80115964, 11), (80115990, 1), (80115994, 5), (801159A8, 4), (801159B8, 4), (801159C8, 2), (801159D0, 4), (801159E0, 25), (80115A44, 4), (80115A54, 2))
XL_BLOCK(80115958) // entry: the count, record 0, the no-cull flag
  LHU(80115958, t0, 0, a0);
  ADDIU(8011595C, a0, a0, 4);
  LW(80115960, t1, 0x10, sp);
XL_BLOCK(80115964) // loop head: vertices 0-2 from the record, RTPT, packet 0 or 1
  LWC2(80115964, VXY0, 0x68, a0);
  LWC2(80115968, VZ0, 0x6C, a0);
  LWC2(8011596C, VXY1, 0x70, a0);
  LWC2(80115970, VZ1, 0x74, a0);
  LWC2(80115974, VXY2, 0x78, a0);
  LWC2(80115978, VZ2, 0x7C, a0);
  NOP(8011597C);
  NOP(80115980);
  COP2(80115984, RTPT, 0x280030);
  BEQ(80115988, a3, zero, 80115994, MOVE(8011598C, t3, a0));
XL_BLOCK(80115990) // buffer index set: packet 1
  ADDIU(80115990, t3, t3, 0x34);
XL_BLOCK(80115994) // projection test: divide overflow or depth saturation drops the quad
  CFC2(80115994, t4, FLAG);
  LUI(80115998, t5, 6);
  AND(8011599C, t4, t4, t5);
  BNE(801159A0, t4, zero, 80115A44, NOP(801159A4));
XL_BLOCK(801159A8) // NCLIP always; the no-cull flag picks the test
  COP2(801159A8, NCLIP, 0x1400006);
  NOP(801159AC);
  BNE(801159B0, t1, zero, 801159D0, NOP(801159B4));
XL_BLOCK(801159B8) // front faces only
  MFC2(801159B8, t4, MAC0);
  NOP(801159BC);
  BLEZ(801159C0, t4, 80115A44, NOP(801159C4));
XL_BLOCK(801159C8)
  B(801159C8, 801159E0, NOP(801159CC));
XL_BLOCK(801159D0) // either face, zero area dropped
  MFC2(801159D0, t4, MAC0);
  NOP(801159D4);
  BEQ(801159D8, t4, zero, 80115A44, NOP(801159DC));
XL_BLOCK(801159E0) // draw: vertices 0-2, vertex 3 through RTPS, depth slot, tag at the 24-bit address, link
  SWC2(801159E0, SXY0, 8, t3);
  SWC2(801159E4, SXY1, 0x14, t3);
  SWC2(801159E8, SXY2, 0x20, t3);
  LWC2(801159EC, VXY0, 0x80, a0);
  LWC2(801159F0, VZ0, 0x84, a0);
  NOP(801159F4);
  NOP(801159F8);
  COP2(801159FC, RTPS, 0x180001);
  SWC2(80115A00, SXY2, 0x2C, t3);
  COP2(80115A04, AVSZ4, 0x168002E);
  NOP(80115A08);
  MFC2(80115A0C, t4, OTZ);
  LI(80115A10, t5, 14);
  SUBU(80115A14, t5, t5, a2);
  SRAV(80115A18, t4, t4, t5);
  SLL(80115A1C, t4, t4, 2);
  ADDU(80115A20, t4, t4, a1);
  LW(80115A24, t5, 0, t4);
  LUI(80115A28, t6, 0xC00);
  LUI(80115A2C, at, 0xFF);
  ORI(80115A30, at, at, 0xFFFF);
  AND(80115A34, t3, t3, at);
  OR(80115A38, t5, t5, t6);
  SW(80115A3C, t5, 0, t3);
  SW(80115A40, t3, 0, t4);
XL_BLOCK(80115A44) // next record while the count before the decrement is 2 or more
  ADDIU(80115A44, a0, a0, 0x88);
  SLTI(80115A48, at, t0, 2);
  BEQ(80115A4C, at, zero, 80115964, ADDIU(80115A50, t0, t0, -1));
XL_BLOCK(80115A54)
  JR(80115A54, ra, NOP(80115A58));
XL_END
