// The polled character device in expansion region 2: its set-up, its open,
// the input poll, and the two entries that register its records.
#include "translated/bios/char_device/guest_bios_char_device.h"
#include "translated/kit/xl_kit.h"

// Each sequence of control writes ends with a ROM byte read, which the
// device's bus needs to settle; the byte is dropped.
XL_BIOS_FN(1FC07968, 24)
XL_BLOCK(BFC07968)
  LUI(BFC07968, v0, 0x1F80);
  ORI(BFC0796C, v0, v0, 0x2000);
  LUI(BFC07970, v1, 0x1);
  SW(BFC07974, v0, (s16)(bios_chardev_port & 0xFFFF), v1);
  LBU(BFC07978, t0, 0x32, v0);
  LI(BFC0797C, t1, -2);
  AND(BFC07980, t0, t0, t1);
  SB(BFC07984, t0, 0x32, v0);
  ADDIU(BFC07988, t2, v0, 0x30);
  SW(BFC0798C, t2, (s16)(bios_chardev_control & 0xFFFF), v1);
  LUI(BFC07990, t3, 0xBFC0);
  LBU(BFC07994, t4, 0, t3);
  LI(BFC07998, t5, 0x20);
  SB(BFC0799C, t5, 0, t2);
  LBU(BFC079A0, t0, 2, t2);
  NOP(BFC079A4);
  ORI(BFC079A8, t0, t0, 0x10);
  SB(BFC079AC, t0, 2, t2);
  LBU(BFC079B0, t4, 0, t3);
  ADDIU(BFC079B4, v0, v1, (s16)(bios_chardev_ring & 0xFFFF));
  SW(BFC079B8, zero, 8, v0); // no ring position until an open
  SW(BFC079BC, zero, 4, v0);
  JR(BFC079C0, ra, NOP(BFC079C4));
XL_END

XL_BIOS_FN(1FC079C8, 8, (BFC079E8, 11), (BFC07A14, 4))
XL_BLOCK(BFC079C8)
  LUI(BFC079C8, v0, 0xBF80);
  LI(BFC079CC, v1, 0x0C);
  SB(BFC079D0, v1, (s16)(bios_chardev_post & 0xFFFF), v0);
  LW(BFC079D4, t0, 4, a0);
  NOP(BFC079D8);
  SLTIU(BFC079DC, t1, t0, 2);
  BEQ(BFC079E0, t1, zero, BFC07A14, NOP(BFC079E4));
XL_BLOCK(BFC079E8) // units 0 and 1: mark the descriptor, empty the ring
  LW(BFC079E8, t2, 0, a0);
  NOP(BFC079EC);
  ORI(BFC079F0, t2, t2, 0x1000);
  SW(BFC079F4, t2, 0, a0);
  LUI(BFC079F8, t3, 0x1);
  ADDIU(BFC079FC, t5, t3, (s16)(bios_chardev_ring & 0xFFFF));
  ADDIU(BFC07A00, t4, t5, 12);
  SW(BFC07A04, t4, 8, t5);
  SW(BFC07A08, t4, 4, t5);
  JR(BFC07A0C, ra, MOVE(BFC07A10, v0, zero));
XL_BLOCK(BFC07A14)
  LI(BFC07A14, t4, 6);
  SW(BFC07A18, t4, 0x18, a0);
  JR(BFC07A1C, ra, LI(BFC07A20, v0, -1));
XL_END

// 0x100 marks a received character, so a NUL is not "nothing".
XL_BIOS_FN(1FC07A24, 8, (BFC07A44, 10), (BFC07A6C, 2))
XL_BLOCK(BFC07A24)
  LUI(BFC07A24, t0, 0x1);
  LW(BFC07A28, t1, (s16)(bios_chardev_port & 0xFFFF), t0);
  LW(BFC07A2C, t4, (s16)(bios_chardev_control & 0xFFFF), t0);
  LBU(BFC07A30, t2, 0, t1);
  NOP(BFC07A34);
  ANDI(BFC07A38, t2, t2, 0x10);
  BEQ(BFC07A3C, t2, zero, BFC07A6C, NOP(BFC07A40));
XL_BLOCK(BFC07A44) // take the character, acknowledge it
  LBU(BFC07A44, t3, 2, t1);
  LI(BFC07A48, t5, 0x20);
  SB(BFC07A4C, t5, 0, t4);
  LBU(BFC07A50, t6, 2, t4);
  LUI(BFC07A54, t7, 0xBFC0);
  ORI(BFC07A58, t6, t6, 0x10);
  SB(BFC07A5C, t6, 2, t4);
  LBU(BFC07A60, t8, 0, t7);
  JR(BFC07A64, ra, ORI(BFC07A68, v0, t3, 0x100));
XL_BLOCK(BFC07A6C)
  JR(BFC07A6C, ra, MOVE(BFC07A70, v0, zero));
XL_END

XL_BIOS_FN(1FC07D94, 5)
XL_BLOCK(BFC07D94)
  LUI(BFC07D94, a0, 0xBFC1);
  ADDIU(BFC07D98, a0, a0, (s16)(bios_chardev_record_a & 0xFFFF));
  LI(BFC07D9C, t2, 0xB0);
  JR(BFC07DA0, t2, LI(BFC07DA4, t1, 0x47));
XL_END

XL_BIOS_FN(1FC07DA8, 5)
XL_BLOCK(BFC07DA8)
  LUI(BFC07DA8, a0, 0xBFC1);
  ADDIU(BFC07DAC, a0, a0, (s16)(bios_chardev_record_b & 0xFFFF));
  LI(BFC07DB0, t2, 0xB0);
  JR(BFC07DB4, t2, LI(BFC07DB8, t1, 0x47));
XL_END
