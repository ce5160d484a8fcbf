// Object-sort triangles with their vertices in the record: each pass
// projects one record while the next record's vertices load, and a drawn
// triangle gets its screen words and tag in the chosen packet. Flat and
// gouraud skip NCLIP when culling is off; the textured kinds run it and drop
// a zero area even then. All but the flat member cut the packet pointer
// itself to 24 bits at the link, so later records of the call are written
// through that form of their address.
#include "translated/kit/xl_kit.h"

// Flat: stores at the full packet address, the entry takes a cut copy.
XL_GAME_FN(8011528C, 15, (801152C8, 15), (80115304, 2), (8011530C, 5), (80115320, 18), (80115368, 3), (80115374, 2))
XL_BLOCK(8011528C) // entry: the count, the no-cull flag, record 0's vertices, the shift and the packet choice
  LHU(8011528C, t0, 0, a0);
  ADDIU(80115290, a0, a0, 4);
  LW(80115294, t1, 0x10, sp);
  LWC2(80115298, VXY0, 0x28, a0);
  LWC2(8011529C, VZ0, 0x2C, a0);
  LWC2(801152A0, VXY1, 0x30, a0);
  LWC2(801152A4, VZ1, 0x34, a0);
  LWC2(801152A8, VXY2, 0x38, a0);
  LWC2(801152AC, VZ2, 0x3C, a0);
  LI(801152B0, t2, 14);
  SUBU(801152B4, t2, t2, a2);
  ADDIU(801152B8, t3, a0, -0x40);
  BEQ_OVER(801152BC, a3, zero, 801152C8, NOP(801152C0));
  ADDIU(801152C4, t3, t3, 0x14);
XL_BLOCK(801152C8) // loop head: RTPT, the next record's vertices, the projection test
  COP2(801152C8, RTPT, 0x280030);
  ADDIU(801152CC, a0, a0, 0x40);
  ADDIU(801152D0, t3, t3, 0x40);
  LWC2(801152D4, VXY0, 0x28, a0);
  LWC2(801152D8, VZ0, 0x2C, a0);
  LWC2(801152DC, VXY1, 0x30, a0);
  LWC2(801152E0, VZ1, 0x34, a0);
  LWC2(801152E4, VXY2, 0x38, a0);
  LWC2(801152E8, VZ2, 0x3C, a0);
  CFC2(801152EC, t4, FLAG);
  NOP(801152F0);
  LUI(801152F4, at, 6);
  AND(801152F8, t4, t4, at);
  BNE(801152FC, t4, zero, 80115368, NOP(80115300));
XL_BLOCK(80115304) // no-cull: drawn without NCLIP
  BNE(80115304, t1, zero, 80115320, NOP(80115308));
XL_BLOCK(8011530C) // the back-face test
  COP2(8011530C, NCLIP, 0x1400006);
  MFC2(80115310, t5, MAC0);
  NOP(80115314);
  BLEZ(80115318, t5, 80115368, NOP(8011531C));
XL_BLOCK(80115320) // the screen words, the depth slot and the link (a cut copy in the entry)
  SWC2(80115320, SXY0, 8, t3);
  SWC2(80115324, SXY1, 0xC, t3);
  SWC2(80115328, SXY2, 0x10, t3);
  COP2(8011532C, AVSZ3, 0x158002D);
  NOP(80115330);
  MFC2(80115334, t5, OTZ);
  NOP(80115338);
  SRAV(8011533C, t5, t5, t2);
  SLL(80115340, t5, t5, 2);
  ADDU(80115344, t5, t5, a1);
  LW(80115348, t6, 0, t5);
  LUI(8011534C, at, 0xFF);
  ORI(80115350, at, at, 0xFFFF);
  AND(80115354, t4, t3, at);
  LUI(80115358, at, 0x400);
  OR(8011535C, t6, t6, at);
  SW(80115360, t6, 0, t3);
  SW(80115364, t4, 0, t5);
XL_BLOCK(80115368) // loop end
  SLTI(80115368, at, t0, 2);
  BEQ(8011536C, at, zero, 801152C8, ADDIU(80115370, t0, t0, -0x1));
XL_BLOCK(80115374)
  JR(80115374, ra, NOP(80115378));
XL_END

// Gouraud.
XL_GAME_FN(8011537C, 15, (801153B8, 15), (801153F4, 2), (801153FC, 5), (80115410, 18), (80115458, 3), (80115464, 2))
XL_BLOCK(8011537C) // entry: the count, the no-cull flag, record 0's vertices, the shift and the packet choice
  LHU(8011537C, t0, 0, a0);
  ADDIU(80115380, a0, a0, 4);
  LW(80115384, t1, 0x10, sp);
  LWC2(80115388, VXY0, 0x38, a0);
  LWC2(8011538C, VZ0, 0x3C, a0);
  LWC2(80115390, VXY1, 0x40, a0);
  LWC2(80115394, VZ1, 0x44, a0);
  LWC2(80115398, VXY2, 0x48, a0);
  LWC2(8011539C, VZ2, 0x4C, a0);
  LI(801153A0, t2, 14);
  SUBU(801153A4, t2, t2, a2);
  ADDIU(801153A8, t3, a0, -0x50);
  BEQ_OVER(801153AC, a3, zero, 801153B8, NOP(801153B0));
  ADDIU(801153B4, t3, t3, 0x1C);
XL_BLOCK(801153B8) // loop head: RTPT, the next record's vertices, the projection test
  COP2(801153B8, RTPT, 0x280030);
  ADDIU(801153BC, a0, a0, 0x50);
  ADDIU(801153C0, t3, t3, 0x50);
  LWC2(801153C4, VXY0, 0x38, a0);
  LWC2(801153C8, VZ0, 0x3C, a0);
  LWC2(801153CC, VXY1, 0x40, a0);
  LWC2(801153D0, VZ1, 0x44, a0);
  LWC2(801153D4, VXY2, 0x48, a0);
  LWC2(801153D8, VZ2, 0x4C, a0);
  CFC2(801153DC, t4, FLAG);
  NOP(801153E0);
  LUI(801153E4, at, 6);
  AND(801153E8, t4, t4, at);
  BNE(801153EC, t4, zero, 80115458, NOP(801153F0));
XL_BLOCK(801153F4) // no-cull: drawn without NCLIP
  BNE(801153F4, t1, zero, 80115410, NOP(801153F8));
XL_BLOCK(801153FC) // the back-face test
  COP2(801153FC, NCLIP, 0x1400006);
  MFC2(80115400, t5, MAC0);
  NOP(80115404);
  BLEZ(80115408, t5, 80115458, NOP(8011540C));
XL_BLOCK(80115410) // the screen words, the depth slot and the link
  SWC2(80115410, SXY0, 8, t3);
  SWC2(80115414, SXY1, 0x10, t3);
  SWC2(80115418, SXY2, 0x18, t3);
  COP2(8011541C, AVSZ3, 0x158002D);
  NOP(80115420);
  MFC2(80115424, t5, OTZ);
  NOP(80115428);
  SRAV(8011542C, t5, t5, t2);
  SLL(80115430, t5, t5, 2);
  ADDU(80115434, t5, t5, a1);
  LW(80115438, t6, 0, t5);
  LUI(8011543C, at, 0xFF);
  ORI(80115440, at, at, 0xFFFF);
  AND(80115444, t3, t3, at);
  LUI(80115448, at, 0x600);
  OR(8011544C, t6, t6, at);
  SW(80115450, t6, 0, t3);
  SW(80115454, t3, 0, t5);
XL_BLOCK(80115458) // loop end
  SLTI(80115458, at, t0, 2);
  BEQ(8011545C, at, zero, 801153B8, ADDIU(80115460, t0, t0, -0x1));
XL_BLOCK(80115464)
  JR(80115464, ra, NOP(80115468));
XL_END

// Flat-textured.
XL_GAME_FN(8011546C, 15, (801154A8, 15), (801154E4, 3), (801154F0, 4), (80115500, 2), (80115508, 4), (80115518, 18), (80115560, 3), (8011556C, 2))
XL_BLOCK(8011546C) // entry: the count, the no-cull flag, record 0's vertices, the shift and the packet choice
  LHU(8011546C, t0, 0, a0);
  ADDIU(80115470, a0, a0, 4);
  LW(80115474, t1, 0x10, sp);
  LWC2(80115478, VXY0, 0x40, a0);
  LWC2(8011547C, VZ0, 0x44, a0);
  LWC2(80115480, VXY1, 0x48, a0);
  LWC2(80115484, VZ1, 0x4C, a0);
  LWC2(80115488, VXY2, 0x50, a0);
  LWC2(8011548C, VZ2, 0x54, a0);
  LI(80115490, t2, 14);
  SUBU(80115494, t2, t2, a2);
  ADDIU(80115498, t3, a0, -0x58);
  BEQ_OVER(8011549C, a3, zero, 801154A8, NOP(801154A0));
  ADDIU(801154A4, t3, t3, 0x20);
XL_BLOCK(801154A8) // loop head: RTPT, the next record's vertices, the projection test
  COP2(801154A8, RTPT, 0x280030);
  ADDIU(801154AC, a0, a0, 0x58);
  ADDIU(801154B0, t3, t3, 0x58);
  LWC2(801154B4, VXY0, 0x40, a0);
  LWC2(801154B8, VZ0, 0x44, a0);
  LWC2(801154BC, VXY1, 0x48, a0);
  LWC2(801154C0, VZ1, 0x4C, a0);
  LWC2(801154C4, VXY2, 0x50, a0);
  LWC2(801154C8, VZ2, 0x54, a0);
  CFC2(801154CC, t4, FLAG);
  NOP(801154D0);
  LUI(801154D4, at, 6);
  AND(801154D8, t4, t4, at);
  BNE(801154DC, t4, zero, 80115560, NOP(801154E0));
XL_BLOCK(801154E4) // NCLIP, then the cull rule by the flag
  COP2(801154E4, NCLIP, 0x1400006);
  BEQ(801154E8, t1, zero, 80115508, NOP(801154EC));
XL_BLOCK(801154F0) // no-cull: only a zero area is dropped
  MFC2(801154F0, t5, MAC0);
  NOP(801154F4);
  BEQ(801154F8, t5, zero, 80115560, NOP(801154FC));
XL_BLOCK(80115500)
  B(80115500, 80115518, NOP(80115504));
XL_BLOCK(80115508) // the back-face test
  MFC2(80115508, t5, MAC0);
  NOP(8011550C);
  BLEZ(80115510, t5, 80115560, NOP(80115514));
XL_BLOCK(80115518) // the screen words, the depth slot and the link
  SWC2(80115518, SXY0, 8, t3);
  SWC2(8011551C, SXY1, 0x10, t3);
  SWC2(80115520, SXY2, 0x18, t3);
  COP2(80115524, AVSZ3, 0x158002D);
  NOP(80115528);
  MFC2(8011552C, t5, OTZ);
  NOP(80115530);
  SRAV(80115534, t5, t5, t2);
  SLL(80115538, t5, t5, 2);
  ADDU(8011553C, t5, t5, a1);
  LW(80115540, t6, 0, t5);
  LUI(80115544, at, 0xFF);
  ORI(80115548, at, at, 0xFFFF);
  AND(8011554C, t3, t3, at);
  LUI(80115550, at, 0x700);
  OR(80115554, t6, t6, at);
  SW(80115558, t6, 0, t3);
  SW(8011555C, t3, 0, t5);
XL_BLOCK(80115560) // loop end
  SLTI(80115560, at, t0, 2);
  BEQ(80115564, at, zero, 801154A8, ADDIU(80115568, t0, t0, -0x1));
XL_BLOCK(8011556C)
  JR(8011556C, ra, NOP(80115570));
XL_END

// Gouraud-textured.
XL_GAME_FN(80115574, 15, (801155B0, 15), (801155EC, 3), (801155F8, 4), (80115608, 2), (80115610, 4), (80115620, 18), (80115668, 3), (80115674, 2))
XL_BLOCK(80115574) // entry: the count, the no-cull flag, record 0's vertices, the shift and the packet choice
  LHU(80115574, t0, 0, a0);
  ADDIU(80115578, a0, a0, 4);
  LW(8011557C, t1, 0x10, sp);
  LWC2(80115580, VXY0, 0x50, a0);
  LWC2(80115584, VZ0, 0x54, a0);
  LWC2(80115588, VXY1, 0x58, a0);
  LWC2(8011558C, VZ1, 0x5C, a0);
  LWC2(80115590, VXY2, 0x60, a0);
  LWC2(80115594, VZ2, 0x64, a0);
  LI(80115598, t2, 14);
  SUBU(8011559C, t2, t2, a2);
  ADDIU(801155A0, t3, a0, -0x68);
  BEQ_OVER(801155A4, a3, zero, 801155B0, NOP(801155A8));
  ADDIU(801155AC, t3, t3, 0x28);
XL_BLOCK(801155B0) // loop head: RTPT, the next record's vertices, the projection test
  COP2(801155B0, RTPT, 0x280030);
  ADDIU(801155B4, a0, a0, 0x68);
  ADDIU(801155B8, t3, t3, 0x68);
  LWC2(801155BC, VXY0, 0x50, a0);
  LWC2(801155C0, VZ0, 0x54, a0);
  LWC2(801155C4, VXY1, 0x58, a0);
  LWC2(801155C8, VZ1, 0x5C, a0);
  LWC2(801155CC, VXY2, 0x60, a0);
  LWC2(801155D0, VZ2, 0x64, a0);
  CFC2(801155D4, t4, FLAG);
  NOP(801155D8);
  LUI(801155DC, at, 6);
  AND(801155E0, t4, t4, at);
  BNE(801155E4, t4, zero, 80115668, NOP(801155E8));
XL_BLOCK(801155EC) // NCLIP, then the cull rule by the flag
  COP2(801155EC, NCLIP, 0x1400006);
  BEQ(801155F0, t1, zero, 80115610, NOP(801155F4));
XL_BLOCK(801155F8) // no-cull: only a zero area is dropped
  MFC2(801155F8, t5, MAC0);
  NOP(801155FC);
  BEQ(80115600, t5, zero, 80115668, NOP(80115604));
XL_BLOCK(80115608)
  B(80115608, 80115620, NOP(8011560C));
XL_BLOCK(80115610) // the back-face test
  MFC2(80115610, t5, MAC0);
  NOP(80115614);
  BLEZ(80115618, t5, 80115668, NOP(8011561C));
XL_BLOCK(80115620) // the screen words, the depth slot and the link
  SWC2(80115620, SXY0, 8, t3);
  SWC2(80115624, SXY1, 0x14, t3);
  SWC2(80115628, SXY2, 0x20, t3);
  COP2(8011562C, AVSZ3, 0x158002D);
  NOP(80115630);
  MFC2(80115634, t5, OTZ);
  NOP(80115638);
  SRAV(8011563C, t5, t5, t2);
  SLL(80115640, t5, t5, 2);
  ADDU(80115644, t5, t5, a1);
  LW(80115648, t6, 0, t5);
  LUI(8011564C, at, 0xFF);
  ORI(80115650, at, at, 0xFFFF);
  AND(80115654, t3, t3, at);
  LUI(80115658, at, 0x900);
  OR(8011565C, t6, t6, at);
  SW(80115660, t6, 0, t3);
  SW(80115664, t3, 0, t5);
XL_BLOCK(80115668) // loop end
  SLTI(80115668, at, t0, 2);
  BEQ(8011566C, at, zero, 801155B0, ADDIU(80115670, t0, t0, -0x1));
XL_BLOCK(80115674)
  JR(80115674, ra, NOP(80115678));
XL_END
