// Object-sort triangles whose records hold byte offsets into the object's
// vertex array: each pass loads and projects one record while the next
// record's offsets are read, and a drawn triangle gets its screen words and
// tag in the packet of the buffer index. The packet pointer is taken from
// the record on every pass, so only its tag store goes through the 24-bit
// form of the address. Flat and gouraud skip NCLIP when culling is off; the
// textured kinds run it and drop a zero area even then.
#include "translated/kit/xl_kit.h"

// Flat.
XL_GAME_FN(80115A5C, 10, (80115A84, 21), (80115AD8, 2), (80115AE0, 5), (80115AF4, 3), (80115B00, 21), (80115B54, 3), (80115B60, 2))
XL_BLOCK(80115A5C) // entry: the count, the stack words, record 0's vertex addresses
  LHU(80115A5C, t0, 0, a0);
  ADDIU(80115A60, a0, a0, 4);
  LW(80115A64, t1, 0x14, sp);
  LW(80115A68, t2, 0x10, sp);
  LW(80115A6C, t4, 0x28, a0);
  LW(80115A70, t5, 0x2C, a0);
  LW(80115A74, t6, 0x30, a0);
  ADDU(80115A78, t4, t4, a1);
  ADDU(80115A7C, t5, t5, a1);
  ADDU(80115A80, t6, t6, a1);
XL_BLOCK(80115A84) // loop head: RTPT, the next record's vertex addresses, the projection test
  LWC2(80115A84, VXY0, 0, t4);
  LWC2(80115A88, VZ0, 4, t4);
  LWC2(80115A8C, VXY1, 0, t5);
  LWC2(80115A90, VZ1, 4, t5);
  LWC2(80115A94, VXY2, 0, t6);
  LWC2(80115A98, VZ2, 4, t6);
  COP2(80115A9C, RTPT, 0x280030);
  MOVE(80115AA0, t3, a0);
  ADDIU(80115AA4, a0, a0, 0x34);
  LW(80115AA8, t4, 0x28, a0);
  LW(80115AAC, t5, 0x2C, a0);
  LW(80115AB0, t6, 0x30, a0);
  ADDU(80115AB4, t4, t4, a1);
  ADDU(80115AB8, t5, t5, a1);
  ADDU(80115ABC, t6, t6, a1);
  CFC2(80115AC0, t7, FLAG);
  NOP(80115AC4);
  LUI(80115AC8, at, 6);
  AND(80115ACC, t7, t7, at);
  BNE(80115AD0, t7, zero, 80115B54, NOP(80115AD4));
XL_BLOCK(80115AD8) // no-cull: drawn without NCLIP
  BNE(80115AD8, t1, zero, 80115AF4, NOP(80115ADC));
XL_BLOCK(80115AE0) // the back-face test
  COP2(80115AE0, NCLIP, 0x1400006);
  MFC2(80115AE4, t9, MAC0);
  NOP(80115AE8);
  BLEZ(80115AEC, t9, 80115B54, NOP(80115AF0));
XL_BLOCK(80115AF4) // the packet of the buffer
  BEQ_OVER(80115AF4, t2, zero, 80115B00, NOP(80115AF8));
  ADDIU(80115AFC, t3, t3, 0x14);
XL_BLOCK(80115B00) // the screen words, the depth slot and the link
  SWC2(80115B00, SXY0, 8, t3);
  SWC2(80115B04, SXY1, 0xC, t3);
  SWC2(80115B08, SXY2, 0x10, t3);
  COP2(80115B0C, AVSZ3, 0x158002D);
  NOP(80115B10);
  MFC2(80115B14, t8, OTZ);
  NOP(80115B18);
  LI(80115B1C, t7, 14);
  SUBU(80115B20, t7, t7, a3);
  ANDI(80115B24, t7, t7, 0x1F);
  SRAV(80115B28, t8, t8, t7);
  SLL(80115B2C, t8, t8, 2);
  ADDU(80115B30, t8, t8, a2);
  LW(80115B34, t9, 0, t8);
  LUI(80115B38, at, 0xFF);
  ORI(80115B3C, at, at, 0xFFFF);
  AND(80115B40, t3, t3, at);
  LUI(80115B44, at, 0x400);
  OR(80115B48, t9, t9, at);
  SW(80115B4C, t9, 0, t3);
  SW(80115B50, t3, 0, t8);
XL_BLOCK(80115B54) // loop end
  SLTI(80115B54, at, t0, 2);
  BEQ(80115B58, at, zero, 80115A84, ADDIU(80115B5C, t0, t0, -0x1));
XL_BLOCK(80115B60)
  JR(80115B60, ra, NOP(80115B64));
XL_END

// Gouraud.
XL_GAME_FN(80115B68, 10, (80115B90, 21), (80115BE4, 2), (80115BEC, 5), (80115C00, 3), (80115C0C, 21), (80115C60, 3), (80115C6C, 2))
XL_BLOCK(80115B68) // entry: the count, the stack words, record 0's vertex addresses
  LHU(80115B68, t0, 0, a0);
  ADDIU(80115B6C, a0, a0, 4);
  LW(80115B70, t1, 0x14, sp);
  LW(80115B74, t2, 0x10, sp);
  LW(80115B78, t4, 0x38, a0);
  LW(80115B7C, t5, 0x3C, a0);
  LW(80115B80, t6, 0x40, a0);
  ADDU(80115B84, t4, t4, a1);
  ADDU(80115B88, t5, t5, a1);
  ADDU(80115B8C, t6, t6, a1);
XL_BLOCK(80115B90) // loop head: RTPT, the next record's vertex addresses, the projection test
  LWC2(80115B90, VXY0, 0, t4);
  LWC2(80115B94, VZ0, 4, t4);
  LWC2(80115B98, VXY1, 0, t5);
  LWC2(80115B9C, VZ1, 4, t5);
  LWC2(80115BA0, VXY2, 0, t6);
  LWC2(80115BA4, VZ2, 4, t6);
  COP2(80115BA8, RTPT, 0x280030);
  MOVE(80115BAC, t3, a0);
  ADDIU(80115BB0, a0, a0, 0x44);
  LW(80115BB4, t4, 0x38, a0);
  LW(80115BB8, t5, 0x3C, a0);
  LW(80115BBC, t6, 0x40, a0);
  ADDU(80115BC0, t4, t4, a1);
  ADDU(80115BC4, t5, t5, a1);
  ADDU(80115BC8, t6, t6, a1);
  CFC2(80115BCC, t7, FLAG);
  NOP(80115BD0);
  LUI(80115BD4, at, 6);
  AND(80115BD8, t7, t7, at);
  BNE(80115BDC, t7, zero, 80115C60, NOP(80115BE0));
XL_BLOCK(80115BE4) // no-cull: drawn without NCLIP
  BNE(80115BE4, t1, zero, 80115C00, NOP(80115BE8));
XL_BLOCK(80115BEC) // the back-face test
  COP2(80115BEC, NCLIP, 0x1400006);
  MFC2(80115BF0, t9, MAC0);
  NOP(80115BF4);
  BLEZ(80115BF8, t9, 80115C60, NOP(80115BFC));
XL_BLOCK(80115C00) // the packet of the buffer
  BEQ_OVER(80115C00, t2, zero, 80115C0C, NOP(80115C04));
  ADDIU(80115C08, t3, t3, 0x1C);
XL_BLOCK(80115C0C) // the screen words, the depth slot and the link
  SWC2(80115C0C, SXY0, 8, t3);
  SWC2(80115C10, SXY1, 0x10, t3);
  SWC2(80115C14, SXY2, 0x18, t3);
  COP2(80115C18, AVSZ3, 0x158002D);
  NOP(80115C1C);
  MFC2(80115C20, t8, OTZ);
  NOP(80115C24);
  LI(80115C28, t7, 14);
  SUBU(80115C2C, t7, t7, a3);
  ANDI(80115C30, t7, t7, 0x1F);
  SRAV(80115C34, t8, t8, t7);
  SLL(80115C38, t8, t8, 2);
  ADDU(80115C3C, t8, t8, a2);
  LW(80115C40, t9, 0, t8);
  LUI(80115C44, at, 0xFF);
  ORI(80115C48, at, at, 0xFFFF);
  AND(80115C4C, t3, t3, at);
  LUI(80115C50, at, 0x600);
  OR(80115C54, t9, t9, at);
  SW(80115C58, t9, 0, t3);
  SW(80115C5C, t3, 0, t8);
XL_BLOCK(80115C60) // loop end
  SLTI(80115C60, at, t0, 2);
  BEQ(80115C64, at, zero, 80115B90, ADDIU(80115C68, t0, t0, -0x1));
XL_BLOCK(80115C6C)
  JR(80115C6C, ra, NOP(80115C70));
XL_END

// Flat-textured.
XL_GAME_FN(80115C74, 10, (80115C9C, 21), (80115CF0, 4), (80115D00, 2), (80115D08, 4), (80115D18, 2), (80115D20, 4), (80115D30, 21), (80115D84, 3), (80115D90, 2))
XL_BLOCK(80115C74) // entry: the count, the stack words, record 0's vertex addresses
  LHU(80115C74, t0, 0, a0);
  ADDIU(80115C78, a0, a0, 4);
  LW(80115C7C, t1, 0x14, sp);
  LW(80115C80, t2, 0x10, sp);
  LW(80115C84, t4, 0x40, a0);
  LW(80115C88, t5, 0x44, a0);
  LW(80115C8C, t6, 0x48, a0);
  ADDU(80115C90, t4, t4, a1);
  ADDU(80115C94, t5, t5, a1);
  ADDU(80115C98, t6, t6, a1);
XL_BLOCK(80115C9C) // loop head: RTPT, the next record's vertex addresses, the projection test
  LWC2(80115C9C, VXY0, 0, t4);
  LWC2(80115CA0, VZ0, 4, t4);
  LWC2(80115CA4, VXY1, 0, t5);
  LWC2(80115CA8, VZ1, 4, t5);
  LWC2(80115CAC, VXY2, 0, t6);
  LWC2(80115CB0, VZ2, 4, t6);
  COP2(80115CB4, RTPT, 0x280030);
  MOVE(80115CB8, t3, a0);
  ADDIU(80115CBC, a0, a0, 0x4C);
  LW(80115CC0, t4, 0x40, a0);
  LW(80115CC4, t5, 0x44, a0);
  LW(80115CC8, t6, 0x48, a0);
  ADDU(80115CCC, t4, t4, a1);
  ADDU(80115CD0, t5, t5, a1);
  ADDU(80115CD4, t6, t6, a1);
  CFC2(80115CD8, t7, FLAG);
  NOP(80115CDC);
  LUI(80115CE0, at, 6);
  AND(80115CE4, t7, t7, at);
  BNE(80115CE8, t7, zero, 80115D84, NOP(80115CEC));
XL_BLOCK(80115CF0) // NCLIP and the packet of the buffer
  COP2(80115CF0, NCLIP, 0x1400006);
  BEQ_OVER(80115CF4, t2, zero, 80115D00, NOP(80115CF8));
  ADDIU(80115CFC, t3, t3, 0x20);
XL_BLOCK(80115D00) // the cull rule by the flag
  BEQ(80115D00, t1, zero, 80115D20, NOP(80115D04));
XL_BLOCK(80115D08) // no-cull: only a zero area is dropped
  MFC2(80115D08, t9, MAC0);
  NOP(80115D0C);
  BEQ(80115D10, t9, zero, 80115D84, NOP(80115D14));
XL_BLOCK(80115D18)
  B(80115D18, 80115D30, NOP(80115D1C));
XL_BLOCK(80115D20) // the back-face test
  MFC2(80115D20, t9, MAC0);
  NOP(80115D24);
  BLEZ(80115D28, t9, 80115D84, NOP(80115D2C));
XL_BLOCK(80115D30) // the screen words, the depth slot and the link
  SWC2(80115D30, SXY0, 8, t3);
  SWC2(80115D34, SXY1, 0x10, t3);
  SWC2(80115D38, SXY2, 0x18, t3);
  COP2(80115D3C, AVSZ3, 0x158002D);
  NOP(80115D40);
  MFC2(80115D44, t8, OTZ);
  NOP(80115D48);
  LI(80115D4C, t7, 14);
  SUBU(80115D50, t7, t7, a3);
  ANDI(80115D54, t7, t7, 0x1F);
  SRAV(80115D58, t8, t8, t7);
  SLL(80115D5C, t8, t8, 2);
  ADDU(80115D60, t8, t8, a2);
  LW(80115D64, t9, 0, t8);
  LUI(80115D68, at, 0xFF);
  ORI(80115D6C, at, at, 0xFFFF);
  AND(80115D70, t3, t3, at);
  LUI(80115D74, at, 0x700);
  OR(80115D78, t9, t9, at);
  SW(80115D7C, t9, 0, t3);
  SW(80115D80, t3, 0, t8);
XL_BLOCK(80115D84) // loop end
  SLTI(80115D84, at, t0, 2);
  BEQ(80115D88, at, zero, 80115C9C, ADDIU(80115D8C, t0, t0, -0x1));
XL_BLOCK(80115D90)
  JR(80115D90, ra, NOP(80115D94));
XL_END

// Gouraud-textured.
XL_GAME_FN(80115D98, 10, (80115DC0, 21), (80115E14, 4), (80115E24, 2), (80115E2C, 4), (80115E3C, 2), (80115E44, 4), (80115E54, 21), (80115EA8, 3), (80115EB4, 2))
XL_BLOCK(80115D98) // entry: the count, the stack words, record 0's vertex addresses
  LHU(80115D98, t0, 0, a0);
  ADDIU(80115D9C, a0, a0, 4);
  LW(80115DA0, t1, 0x14, sp);
  LW(80115DA4, t2, 0x10, sp);
  LW(80115DA8, t4, 0x50, a0);
  LW(80115DAC, t5, 0x54, a0);
  LW(80115DB0, t6, 0x58, a0);
  ADDU(80115DB4, t4, t4, a1);
  ADDU(80115DB8, t5, t5, a1);
  ADDU(80115DBC, t6, t6, a1);
XL_BLOCK(80115DC0) // loop head: RTPT, the next record's vertex addresses, the projection test
  LWC2(80115DC0, VXY0, 0, t4);
  LWC2(80115DC4, VZ0, 4, t4);
  LWC2(80115DC8, VXY1, 0, t5);
  LWC2(80115DCC, VZ1, 4, t5);
  LWC2(80115DD0, VXY2, 0, t6);
  LWC2(80115DD4, VZ2, 4, t6);
  COP2(80115DD8, RTPT, 0x280030);
  MOVE(80115DDC, t3, a0);
  ADDIU(80115DE0, a0, a0, 0x5C);
  LW(80115DE4, t4, 0x50, a0);
  LW(80115DE8, t5, 0x54, a0);
  LW(80115DEC, t6, 0x58, a0);
  ADDU(80115DF0, t4, t4, a1);
  ADDU(80115DF4, t5, t5, a1);
  ADDU(80115DF8, t6, t6, a1);
  CFC2(80115DFC, t7, FLAG);
  NOP(80115E00);
  LUI(80115E04, at, 6);
  AND(80115E08, t7, t7, at);
  BNE(80115E0C, t7, zero, 80115EA8, NOP(80115E10));
XL_BLOCK(80115E14) // NCLIP and the packet of the buffer
  COP2(80115E14, NCLIP, 0x1400006);
  BEQ_OVER(80115E18, t2, zero, 80115E24, NOP(80115E1C));
  ADDIU(80115E20, t3, t3, 0x28);
XL_BLOCK(80115E24) // the cull rule by the flag
  BEQ(80115E24, t1, zero, 80115E44, NOP(80115E28));
XL_BLOCK(80115E2C) // no-cull: only a zero area is dropped
  MFC2(80115E2C, t9, MAC0);
  NOP(80115E30);
  BEQ(80115E34, t9, zero, 80115EA8, NOP(80115E38));
XL_BLOCK(80115E3C)
  B(80115E3C, 80115E54, NOP(80115E40));
XL_BLOCK(80115E44) // the back-face test
  MFC2(80115E44, t9, MAC0);
  NOP(80115E48);
  BLEZ(80115E4C, t9, 80115EA8, NOP(80115E50));
XL_BLOCK(80115E54) // the screen words, the depth slot and the link
  SWC2(80115E54, SXY0, 8, t3);
  SWC2(80115E58, SXY1, 0x14, t3);
  SWC2(80115E5C, SXY2, 0x20, t3);
  COP2(80115E60, AVSZ3, 0x158002D);
  NOP(80115E64);
  MFC2(80115E68, t8, OTZ);
  NOP(80115E6C);
  LI(80115E70, t7, 14);
  SUBU(80115E74, t7, t7, a3);
  ANDI(80115E78, t7, t7, 0x1F);
  SRAV(80115E7C, t8, t8, t7);
  SLL(80115E80, t8, t8, 2);
  ADDU(80115E84, t8, t8, a2);
  LW(80115E88, t9, 0, t8);
  LUI(80115E8C, at, 0xFF);
  ORI(80115E90, at, at, 0xFFFF);
  AND(80115E94, t3, t3, at);
  LUI(80115E98, at, 0x900);
  OR(80115E9C, t9, t9, at);
  SW(80115EA0, t9, 0, t3);
  SW(80115EA4, t3, 0, t8);
XL_BLOCK(80115EA8) // loop end
  SLTI(80115EA8, at, t0, 2);
  BEQ(80115EAC, at, zero, 80115DC0, ADDIU(80115EB0, t0, t0, -0x1));
XL_BLOCK(80115EB4)
  JR(80115EB4, ra, NOP(80115EB8));
XL_END
