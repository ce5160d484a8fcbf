// HEADER
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

// @@00003A4C
XL_BIOS_FN(00003A4C, 29, (BFC21A94, 4), (BFC21AA4, 1), (BFC21AA8, 5), (BFC21ABC, 2), (BFC21AC4, 5), (BFC21AD8, 6), (BFC21AF0, 6), (BFC21B08, 5), (BFC21B1C, 5), (BFC21B30, 6), (BFC21B48, 6), (BFC21B60, 6), (BFC21B78, 5), (BFC21B8C, 6), (BFC21BA4, 1), (BFC21BA8, 6), (BFC21BC0, 5))
XL_BLOCK(00003A4C)                     // a0 = port
  ADDIU(00003A4C, sp, sp, -64);
  // s0 to s7 and fp carry the exchange's state across the wait calls and from one routine to the
  // next, so all of them are saved before use.
  SW(00003A50, s0, 16, sp);
  SW(00003A54, s1, 20, sp);
  SW(00003A58, s2, 24, sp);
  SW(00003A5C, s3, 28, sp);
  SW(00003A60, s4, 32, sp);
  SW(00003A64, s5, 36, sp);
  SW(00003A68, s6, 40, sp);
  SW(00003A6C, s7, 44, sp);
  SW(00003A70, fp, 48, sp);
  SW(00003A74, ra, 52, sp);
  MOVE(00003A78, fp, a0);
  SLL(00003A7C, v0, a0, 2);
  // The low half 0xAEDC is negative as an s16, so the base has to be 0x10000: for port 1, 0x10000
  // + 4 - 0x5124 = 0xAEE0. The transmit pointer further down is reached the same way.
  LUI(00003A80, v1, 1);
  ADDU(00003A84, v1, v1, v0);
  LW(00003A88, s0, (s16)bios_pad_receive_pointers, v1);  // the receive buffer (0xAEDC + 4p)
  LI(00003A8C, v0, 0xFF);
  SB(00003A90, v0, 0, s0);  // no reply yet
  // Bit 13 of the control value picks the port: s7 is 0 for port 0 and 0x2000 for port 1, which
  // makes the first control write 2 or 0x2002.
  SLL(00003A94, s7, a0, 13);
  LUI(00003A98, s4, 0x1F80);
  ORI(00003A9C, v0, s7, 2);
  SH(00003AA0, v0, (s16)(bios_sio0_control & 0xFFFF), s4);  // select the port, no transmit
  SLL(00003AA4, v0, a0, 2);
  LUI(00003AA8, v1, 1);
  ADDU(00003AAC, v1, v1, v0);
  LW(00003AB0, s1, (s16)bios_pad_transmit_pointers, v1);  // the transmit bytes (0xAEC0 + 4p)
  // s2 ends as 0 when the transmit pointer is null or its byte 0 is zero, and as all ones
  // otherwise. The null test comes first because the next block reads through the pointer. The
  // load of s5 sits in the branch slot, so it happens on both paths.
  MOVE(00003AB4, s2, zero);
  BEQ(00003AB8, s1, zero, 00003AD4, LUI(00003ABC, s5, 0xBF80));
XL_BLOCK(00003AC0)                     // byte 0 enables them
  LBU(00003AC0, v0, 0, s1);
  NOP(00003AC4);
  BEQ(00003AC8, v0, zero, 00003AD4, NOP(00003ACC));
XL_BLOCK(00003AD0)
  LI(00003AD0, s2, -1);
// Takes a leftover byte out of the receiver, so that the wait after the access byte is not
// satisfied by an old one.
XL_BLOCK(00003AD4)                     // one byte read and dropped
  LUI(00003AD4, v0, 0x1F80);
  LBU(00003AD8, v0, (s16)(bios_sio0_data & 0xFFFF), v0);
  NOP(00003ADC);
  JAL(00003AE0, 00002B20, LI(00003AE4, a0, 40));
XL_BLOCK(00003AE8)                     // transmit, acknowledge interrupt
  ORI(00003AE8, v0, s7, 0x1003);
  SH(00003AEC, v0, (s16)(bios_sio0_control & 0xFFFF), s4);
// Spins until status bit 0 allows a transmit. The loop has no count, so only the hardware ends it.
XL_BLOCK(00003AF0)
  LHU(00003AF0, v0, (s16)(bios_sio0_status & 0xFFFF), s4);
  NOP(00003AF4);
  ANDI(00003AF8, v0, v0, 1);
  BEQ(00003AFC, v0, zero, 00003AF0, NOP(00003B00));
XL_BLOCK(00003B04)
  LUI(00003B04, at, 0);
  SW(00003B08, s7, bios_card_select_bits, at);  // the port select bits
  LI(00003B0C, v0, 1);
  SB(00003B10, v0, (s16)(bios_sio0_data & 0xFFFF), s4);  // the access byte
  JAL(00003B14, 00002B20, LI(00003B18, a0, 20));
// SIO0's own interrupt is acknowledged first, then I_STAT bit 7. I_STAT clears the bits written as
// 0, and -0x81 has a 0 only in bit 7, so other pending interrupts survive. Bit 7 must be cleared
// before the device answers, because the test at 00003B64 takes it as the device's acknowledge.
XL_BLOCK(00003B1C)                     // acknowledge
  LHU(00003B1C, v0, (s16)(bios_sio0_control & 0xFFFF), s4);
  NOP(00003B20);
  ORI(00003B24, v0, v0, 0x10);
  SH(00003B28, v0, (s16)(bios_sio0_control & 0xFFFF), s4);
  LI(00003B2C, v0, -0x81);
  SW(00003B30, v0, (s16)(bios_irq_status & 0xFFFF), s5);
XL_BLOCK(00003B34)
  LHU(00003B34, v0, (s16)(bios_sio0_status & 0xFFFF), s4);
  NOP(00003B38);
  ANDI(00003B3C, v0, v0, 2);
  // The slot replaces the tested status with 0x1F800000, which the next block needs in v0 as its
  // base.
  BEQ(00003B40, v0, zero, 00003B34, LUI(00003B44, v0, 0x1F80));
XL_BLOCK(00003B48)                     // dropped
  LBU(00003B48, v0, (s16)(bios_sio0_data & 0xFFFF), v0);
  // The count for the acknowledge wait. It is loaded afresh for the later waits, and the first
  // test has already lowered it to 81 when it leaves for 00003D9C.
  LI(00003B4C, s6, 82);
  NOP(00003B50);
  JAL(00003B54, 00002B20, LI(00003B58, a0, 40));
XL_BLOCK(00003B5C)                     // the device takes the access byte?
  LW(00003B5C, v0, (s16)(bios_irq_status & 0xFFFF), s5);
  NOP(00003B60);
  ANDI(00003B64, v0, v0, 0x80);
  ADDIU(00003B68, s6, s6, -1);
  BEQ(00003B6C, v0, zero, 00003D9C, NOP(00003B70));
XL_BLOCK(00003B74)                     // the poll command
  LI(00003B74, v0, 0x42);
  SB(00003B78, v0, (s16)(bios_sio0_data & 0xFFFF), s4);
  LI(00003B7C, s6, 82);
  NOP(00003B80);
  JAL(00003B84, 00002B20, LI(00003B88, a0, 25));
XL_BLOCK(00003B8C)                     // acknowledge
  LHU(00003B8C, v0, (s16)(bios_sio0_control & 0xFFFF), s4);
  NOP(00003B90);
  ORI(00003B94, v0, v0, 0x10);
  SH(00003B98, v0, (s16)(bios_sio0_control & 0xFFFF), s4);
  LI(00003B9C, v0, -0x81);
  SW(00003BA0, v0, (s16)(bios_irq_status & 0xFFFF), s5);
XL_BLOCK(00003BA4)
  LHU(00003BA4, v0, (s16)(bios_sio0_status & 0xFFFF), s4);
  NOP(00003BA8);
  ANDI(00003BAC, v0, v0, 2);
  BEQ(00003BB0, v0, zero, 00003BA4, LUI(00003BB4, v0, 0x1F80));
XL_BLOCK(00003BB8)                     // the type byte
  LBU(00003BB8, v1, (s16)(bios_sio0_data & 0xFFFF), v0);
  NOP(00003BBC);
  SB(00003BC0, v1, 1, s0);
  // The low four bits count 16-bit words: type 0x41 gives 1 word, or 2 data bytes, while a low
  // nibble of 0 gives 16 words, or 32 bytes.
  ANDI(00003BC4, s3, v1, 0xF);  // its words
  BNE(00003BC8, s3, zero, 00003BD4, NOP(00003BCC));
XL_BLOCK(00003BD0)                     // 0 stands for 16
  LI(00003BD0, s3, 16);
XL_BLOCK(00003BD4)
  LW(00003BD4, v0, (s16)(bios_irq_status & 0xFFFF), s5);
  NOP(00003BD8);
  ANDI(00003BDC, v0, v0, 0x80);
  ADDIU(00003BE0, s6, s6, -1);
  BEQ(00003BE4, v0, zero, 00003DD8, NOP(00003BE8));
XL_BLOCK(00003BEC)
  LI(00003BEC, v0, 0);
  SB(00003BF0, v0, (s16)(bios_sio0_data & 0xFFFF), s4);
  NOP(00003BF4);
  JAL(00003BF8, 00002B20, LI(00003BFC, a0, 20));
XL_END

// @@00003C00
XL_BIOS_FN(00003C00, 2)
XL_BLOCK(00003C00)                     // acknowledge
  LHU(00003C00, v0, (s16)(bios_sio0_control & 0xFFFF), s4);
  NOP(00003C04);
  XL_FALLS_INTO(00003C08);
XL_END

// @@00003C08
XL_BIOS_FN(00003C08, 2)
XL_BLOCK(00003C08)
  ORI(00003C08, v0, v0, 0x10);
  SH(00003C0C, v0, (s16)(bios_sio0_control & 0xFFFF), s4);
  XL_FALLS_INTO(00003C10);
XL_END

// @@00003C10
XL_BIOS_FN(00003C10, 2)
XL_BLOCK(00003C10)
  LI(00003C10, v0, -0x81);
  SW(00003C14, v0, (s16)(bios_irq_status & 0xFFFF), s5);
  XL_FALLS_INTO(00003C18);
XL_END

// @@00003C18
XL_BIOS_FN(00003C18, 5)
XL_BLOCK(00003C18)
  LHU(00003C18, v0, (s16)(bios_sio0_status & 0xFFFF), s4);
  NOP(00003C1C);
  ANDI(00003C20, v0, v0, 2);
  BEQ(00003C24, v0, zero, 00003C18, LUI(00003C28, v0, 0x1F80));
XL_END

// @@00003C28
XL_BIOS_FN(00003C28, 1, (BFC21C00, 1))
XL_BLOCK(00003C28)
  LUI(00003C28, v0, 0x1F80);
// The loop at 00003C18 loads the same base in its branch slot, so its exit has v0 ready for this
// read.
XL_BLOCK(00003C2C)
  LBU(00003C2C, v1, (s16)(bios_sio0_data & 0xFFFF), v0);  // the third answer
  XL_FALLS_INTO(00003C30);
XL_END

// @@00003C30
XL_BIOS_FN(00003C30, 3)
XL_BLOCK(00003C30)
  LI(00003C30, v0, 0x5A);
  // Anything but 0x5A ends the normal path. The shift is in the branch slot, so s3 is a byte count
  // whichever way the branch goes.
  BNE(00003C34, v1, v0, 00003DA4, SLL(00003C38, s3, s3, 1));
XL_END

// @@00003C38
XL_BIOS_FN(00003C38, 1, (BFC21C10, 1))
XL_BLOCK(00003C38)
  SLL(00003C38, s3, s3, 1);
// The path through the branch slot has to join here and not at 00003C38, or s3 would be doubled
// twice. For type 0x41 it goes from 1 to 2 and then to s0 + 2.
XL_BLOCK(00003C3C)
  ADDU(00003C3C, s3, s0, s3);  // the end of the data
  XL_FALLS_INTO(00003C40);
XL_END

// @@00003C40
XL_BIOS_FN(00003C40, 2)
XL_BLOCK(00003C40)
  LI(00003C40, s6, 82);
  // Steps over byte 0, whose only part was to set s2.
  ADDIU(00003C44, s1, s1, 1);  // the first data byte's transmit byte
  XL_FALLS_INTO(00003C48);
XL_END

// @@00003C48
XL_BIOS_FN(00003C48, 1)
XL_BLOCK(00003C48)                     // a pair starts when the device takes the last byte
  LW(00003C48, v0, (s16)(bios_irq_status & 0xFFFF), s5);
  XL_FALLS_INTO(00003C4C);
XL_END

// @@00003C4C
XL_BIOS_FN(00003C4C, 5)
XL_BLOCK(00003C4C)
  NOP(00003C4C);
  // No acknowledge yet means leaving for 00003DE8 with s6 one lower.
  ANDI(00003C50, v0, v0, 0x80);
  ADDIU(00003C54, s6, s6, -1);
  BEQ(00003C58, v0, zero, 00003DE8, NOP(00003C5C));
XL_END

// @@00003C60
XL_BIOS_FN(00003C60, 5)
XL_BLOCK(00003C60)
  LUI(00003C60, v0, 1);
  LW(00003C64, v0, (s16)bios_pad_raw_transmit, v0);  // the raw transmit flag (0xAEEC)
  NOP(00003C68);
  // The load is in the slot, so v1 holds the transmit byte on both the raw and the ordinary path.
  BEQ(00003C6C, v0, zero, 00003E00, LBU(00003C70, v1, 0, s1));  // the pair's first transmit byte
XL_END
