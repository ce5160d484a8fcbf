// The polled character device's transfer: a read drains the port into the
// console input ring and takes the descriptor's count out of it; a write
// sends the buffer one character at a time. Every wait calls C0 function
// 16h once a pass, and one transfer gives up after the budget's passes: the
// port in region 2 never answers on this machine.
#include "translated/bios/char_device/guest_bios_char_device.h"
#include "translated/kit/xl_kit.h"

// s0 descriptor, s1 the ring (its neighbours the register words), s2 the C0
// vector, s3 the working count, s4 the character being sent, s5 the passes
// left. t0 = direction - 1 and t3 = the mode word decide the way.
// A pass of the write's wait on a port that is not ready reads the port
// and calls C0 16h, and changes nothing but the budget in s5, one down: a
// counter in the register alone, out when a pass begins with it at 0.
XL_REG_COUNTED_WAIT(BFC07C34, s5, -1, -1)
XL_BIOS_FN(1FC07A74, 12, (BFC07AA4, 3), (BFC07AB0, 2), (BFC07AB8, 2), (BFC07AC0, 3), (BFC07ACC, 12),
           (BFC07AFC, 3), (BFC07B08, 2), (BFC07B10, 2), (BFC07B18, 5), (BFC07B2C, 5), (BFC07B40, 2), (BFC07B48, 2),
           (BFC07B50, 5), (BFC07B64, 1), (BFC07B68, 2), (BFC07B70, 10), (BFC07B98, 5), (BFC07BAC, 3),
           (BFC07BB8, 10), (BFC07BE0, 5), (BFC07BF4, 4), (BFC07C04, 2), (BFC07C0C, 5), (BFC07C20, 5),
           (BFC07C34, 7), (BFC07C50, 13), (BFC07C84, 2), (BFC07C8C, 2), (BFC07C94, 2), (BFC07C9C, 2))
XL_BLOCK(BFC07A74)
  ADDIU(BFC07A74, sp, sp, -48);
  SW(BFC07A78, s0, 20, sp);
  SW(BFC07A7C, s1, 24, sp);
  SW(BFC07A80, s2, 28, sp);
  SW(BFC07A84, s3, 32, sp);
  SW(BFC07A88, s4, 36, sp);
  SW(BFC07A8C, s5, 40, sp);
  SW(BFC07A90, ra, 44, sp);
  MOVE(BFC07A94, s0, a0);
  LW(BFC07A98, s3, 12, a0);
  LW(BFC07A9C, t3, 0, a0);
  LUI(BFC07AA0, s1, 0x1);
XL_BLOCK(BFC07AA4)
  ADDIU(BFC07AA4, s1, s1, (s16)(bios_chardev_ring & 0xFFFF));
  LUI(BFC07AA8, s5, bios_chardev_wait_budget >> 16);
  ADDIU(BFC07AAC, t0, a1, -1);
XL_BLOCK(BFC07AB0)
  BNE(BFC07AB0, t0, zero, BFC07B98, ORI(BFC07AB4, s5, s5, bios_chardev_wait_budget & 0xFFFF));
XL_BLOCK(BFC07AB8) // read: one pass per character
  BLEZ(BFC07AB8, s3, BFC07BB8, NOP(BFC07ABC));
XL_BLOCK(BFC07AC0)
  LI(BFC07AC0, s2, 0xC0);
  B(BFC07AC4, BFC07B08, NOP(BFC07AC8));
XL_BLOCK(BFC07ACC) // refused: the report's result is the transfer's
  ADDIU(BFC07ACC, a0, a0, (s16)(bios_chardev_bad_transfer & 0xFFFF));
  LW(BFC07AD0, ra, 44, sp);
  LW(BFC07AD4, s0, 20, sp);
  LW(BFC07AD8, s1, 24, sp);
  LW(BFC07ADC, s2, 28, sp);
  LW(BFC07AE0, s3, 32, sp);
  LW(BFC07AE4, s4, 36, sp);
  LW(BFC07AE8, s5, 40, sp);
  LI(BFC07AEC, t2, 0xC0);
  LI(BFC07AF0, t1, 0x19);
  JR(BFC07AF4, t2, ADDIU(BFC07AF8, sp, sp, 48));
XL_BLOCK(BFC07AFC) // the drain: each received value into the ring
  MOVE(BFC07AFC, a0, s1);
  JALR(BFC07B00, ra, s2, LI(BFC07B04, t1, 0x15));
XL_BLOCK(BFC07B08)
  JAL(BFC07B08, BFC07A24, NOP(BFC07B0C));
XL_BLOCK(BFC07B10)
  BNE(BFC07B10, v0, zero, BFC07AFC, MOVE(BFC07B14, a1, v0));
XL_BLOCK(BFC07B18) // a character in the ring; any way out from here returns 0
  LW(BFC07B18, t1, 4, s1);
  LW(BFC07B1C, t2, 8, s1);
  MOVE(BFC07B20, s3, zero);
  BNE(BFC07B24, t1, t2, BFC07B64, NOP(BFC07B28));
XL_BLOCK(BFC07B2C) // empty: a non-blocking read returns
  LW(BFC07B2C, t3, 0, s0);
  NOP(BFC07B30);
  ANDI(BFC07B34, t3, t3, 4);
  BNE(BFC07B38, t3, zero, BFC07BB8, NOP(BFC07B3C));
XL_BLOCK(BFC07B40) // a blocking read waits, as long as the budget lasts
  BEQ(BFC07B40, s5, zero, BFC07BB8, LI(BFC07B44, t1, 0x16));
XL_BLOCK(BFC07B48)
  JALR(BFC07B48, ra, s2, ADDIU(BFC07B4C, s5, s5, -1));
XL_BLOCK(BFC07B50)
  LW(BFC07B50, t1, 4, s1);
  LW(BFC07B54, t2, 8, s1);
  NOP(BFC07B58);
  BEQ(BFC07B5C, t1, t2, BFC07B40, NOP(BFC07B60));
XL_BLOCK(BFC07B64)
  MOVE(BFC07B64, a0, s1);
XL_BLOCK(BFC07B68)
  JALR(BFC07B68, ra, s2, LI(BFC07B6C, t1, 0x17));
XL_BLOCK(BFC07B70) // the character to the buffer, one less to read
  LW(BFC07B70, t0, 8, s0);
  NOP(BFC07B74);
  ADDIU(BFC07B78, t1, t0, 1);
  SW(BFC07B7C, t1, 8, s0);
  SB(BFC07B80, v0, 0, t0);
  LW(BFC07B84, t2, 12, s0);
  NOP(BFC07B88);
  ADDIU(BFC07B8C, s3, t2, -1);
  B(BFC07B90, BFC07AB8, SW(BFC07B94, s3, 12, s0));
XL_BLOCK(BFC07B98) // a write needs direction 2 and mode bit 1: t0 = 1 and bit 1 = 1
  SRL(BFC07B98, t3, t3, 1);
  ANDI(BFC07B9C, t3, t3, 1);
  LI(BFC07BA0, s2, 0xC0);
  BNE(BFC07BA4, t0, t3, BFC07ACC, LUI(BFC07BA8, a0, 0xBFC1));
XL_BLOCK(BFC07BAC) // write: one pass per character
  NOP(BFC07BAC);
  BGTZ(BFC07BB0, s3, BFC07C0C, NOP(BFC07BB4));
XL_BLOCK(BFC07BB8) // the working count is the result
  MOVE(BFC07BB8, v0, s3);
  LW(BFC07BBC, ra, 44, sp);
  LW(BFC07BC0, s0, 20, sp);
  LW(BFC07BC4, s1, 24, sp);
  LW(BFC07BC8, s2, 28, sp);
  LW(BFC07BCC, s3, 32, sp);
  LW(BFC07BD0, s4, 36, sp);
  LW(BFC07BD4, s5, 40, sp);
  JR(BFC07BD8, ra, ADDIU(BFC07BDC, sp, sp, 48));
XL_BLOCK(BFC07BE0) // the ring holds the output: wait while the budget lasts
  NOP(BFC07BE0);
  NOP(BFC07BE4);
  NOP(BFC07BE8);
  BNE(BFC07BEC, s5, zero, BFC07C84, LI(BFC07BF0, t1, 0x16));
XL_BLOCK(BFC07BF4) // the port is not ready: the same, then give up
  LI(BFC07BF4, t0, (s16)bios_chardev_io_error);
  LI(BFC07BF8, s3, -1);
  BNE(BFC07BFC, s5, zero, BFC07C94, LI(BFC07C00, t1, 0x16));
XL_BLOCK(BFC07C04)
  B(BFC07C04, BFC07BB8, SW(BFC07C08, t0, 0x18, s0));
XL_BLOCK(BFC07C0C) // take the character, advance the buffer
  LW(BFC07C0C, t4, 8, s0);
  NOP(BFC07C10);
  LB(BFC07C14, s4, 0, t4);
  ADDIU(BFC07C18, t4, t4, 1);
  SW(BFC07C1C, t4, 8, s0);
XL_BLOCK(BFC07C20)
  LW(BFC07C20, t1, 0, s1);
  NOP(BFC07C24);
  ANDI(BFC07C28, t1, t1, 2);
  BNE(BFC07C2C, t1, zero, BFC07BE0, NOP(BFC07C30));
XL_BLOCK(BFC07C34)
  LW(BFC07C34, t2, (s16)(bios_chardev_port - bios_chardev_ring), s1);
  NOP(BFC07C38);
  LBU(BFC07C3C, t3, 0, t2);
  NOP(BFC07C40);
  ANDI(BFC07C44, t3, t3, 0x08);
  BEQ(BFC07C48, t3, zero, BFC07BF4, NOP(BFC07C4C));
XL_BLOCK(BFC07C50) // send, acknowledge, one less to write
  SB(BFC07C50, s4, 2, t2);
  LW(BFC07C54, t4, (s16)(bios_chardev_control - bios_chardev_ring), s1);
  NOP(BFC07C58);
  LBU(BFC07C5C, t5, 2, t4);
  LUI(BFC07C60, t6, 0xBFC0);
  ORI(BFC07C64, t5, t5, 0x10);
  SB(BFC07C68, t5, 2, t4);
  LBU(BFC07C6C, t7, 0, t6);
  LW(BFC07C70, t8, 12, s0);
  NOP(BFC07C74);
  ADDIU(BFC07C78, s3, t8, -1);
  B(BFC07C7C, BFC07BAC, SW(BFC07C80, s3, 12, s0));
XL_BLOCK(BFC07C84)
  JALR(BFC07C84, ra, s2, ADDIU(BFC07C88, s5, s5, -1));
XL_BLOCK(BFC07C8C)
  B(BFC07C8C, BFC07C20, NOP(BFC07C90));
XL_BLOCK(BFC07C94)
  JALR(BFC07C94, ra, s2, ADDIU(BFC07C98, s5, s5, -1));
XL_BLOCK(BFC07C9C)
  B(BFC07C9C, BFC07C34, NOP(BFC07CA0));
XL_END
