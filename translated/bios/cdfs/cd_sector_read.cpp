// The sector read: a logical sector number turned into the drive's BCD
// address, positioning and reading with their issue and attempt budgets.
#include "translated/bios/cdfs/guest_bios_cdfs.h"
#include "translated/kit/xl_kit.h"

// a0 sectors from logical sector a1 to a2, as 2,048-byte data sectors.
// Returns a0, or -1 after the report. An error after the read request
// starts a new attempt, positioning included, ten in all. A -1 handle is
// an event that never comes: the completion's and the error's count as the
// error, the short read's is not polled.
// Each pass of the positioning's and the read's event polls tests its events
// and changes nothing until one is ready: its passes are skipped as one.
XL_PURE_WAIT(BFC03B5C)
XL_PURE_WAIT(BFC03BEC)
XL_BIOS_FN(1FC03A78, 37, (BFC03B0C, 2), (BFC03B14, 4), (BFC03B24, 3), (BFC03B30, 2), (BFC03B38, 2),
           (BFC03B40, 5), (BFC03B54, 2), (BFC03B5C, 4), (BFC03B6C, 2), (BFC03B74, 4), (BFC03B84, 2),
           (BFC03B8C, 2), (BFC03B94, 2), (BFC03B9C, 6), (BFC03BB4, 3), (BFC03BC0, 2), (BFC03BC8, 2),
           (BFC03BD0, 5), (BFC03BE4, 2), (BFC03BEC, 4), (BFC03BFC, 2), (BFC03C04, 4), (BFC03C14, 2),
           (BFC03C1C, 5), (BFC03C30, 3), (BFC03C3C, 2), (BFC03C44, 2), (BFC03C4C, 5), (BFC03C60, 3),
           (BFC03C6C, 1), (BFC03C70, 4), (BFC03C80, 2), (BFC03C88, 1), (BFC03C8C, 7))
XL_BLOCK(BFC03A78)
  ADDIU(BFC03A78, sp, sp, -48);
  SW(BFC03A7C, ra, 40, sp);
  SW(BFC03A80, s0, 24, sp);
  SW(BFC03A84, s1, 28, sp);
  SW(BFC03A88, s2, 32, sp);
  SW(BFC03A8C, s3, 36, sp);
  MOVE(BFC03A90, s0, a0);
  MOVE(BFC03A94, s1, a2);
  ADDIU(BFC03A98, t0, a1, 150); // two seconds before sector 0
  LI(BFC03A9C, t1, 4500);
  DIVU(BFC03AA0, t0, t1);
  MFLO(BFC03AA4, t2); // minute
  MFHI(BFC03AA8, t0);
  LI(BFC03AAC, t1, 75);
  DIVU(BFC03AB0, t0, t1);
  MFLO(BFC03AB4, t3); // second
  MFHI(BFC03AB8, t4); // frame
  LI(BFC03ABC, t1, 10);
  DIVU(BFC03AC0, t2, t1);
  MFLO(BFC03AC4, t5);
  MFHI(BFC03AC8, t6);
  SLL(BFC03ACC, t5, t5, 4);
  ADDU(BFC03AD0, t5, t5, t6);
  SB(BFC03AD4, t5, 16, sp);
  DIVU(BFC03AD8, t3, t1);
  MFLO(BFC03ADC, t5);
  MFHI(BFC03AE0, t6);
  SLL(BFC03AE4, t5, t5, 4);
  ADDU(BFC03AE8, t5, t5, t6);
  SB(BFC03AEC, t5, 17, sp);
  DIVU(BFC03AF0, t4, t1);
  MFLO(BFC03AF4, t5);
  MFHI(BFC03AF8, t6);
  SLL(BFC03AFC, t5, t5, 4);
  ADDU(BFC03B00, t5, t5, t6);
  SB(BFC03B04, t5, 18, sp);
  LI(BFC03B08, s2, 10);
XL_BLOCK(BFC03B0C) // positioning, a fresh issue budget
  LUI(BFC03B0C, s3, 0x0001);
  ORI(BFC03B10, s3, s3, 0x869F);
XL_BLOCK(BFC03B14)
  ADDIU(BFC03B14, a0, sp, 16);
  LI(BFC03B18, t2, 0xA0);
  JALR(BFC03B1C, ra, t2, LI(BFC03B20, t1, 0x78));
XL_BLOCK(BFC03B24)
  ADDIU(BFC03B24, s3, s3, -1);
  BNE(BFC03B28, v0, zero, BFC03B40, NOP(BFC03B2C));
XL_BLOCK(BFC03B30)
  BGTZ(BFC03B30, s3, BFC03B14, NOP(BFC03B34));
XL_BLOCK(BFC03B38)
  B(BFC03B38, BFC03C70, LI(BFC03B3C, a1, 0x0B));
XL_BLOCK(BFC03B40)
  LW(BFC03B40, v1, bios_cd_event_complete, zero);
  LW(BFC03B44, a0, bios_cd_event_error, zero);
  ADDIU(BFC03B48, v1, v1, 1);
  BEQ(BFC03B4C, v1, zero, BFC03B8C, ADDIU(BFC03B50, a0, a0, 1));
XL_BLOCK(BFC03B54)
  BEQ(BFC03B54, a0, zero, BFC03B8C, NOP(BFC03B58));
XL_BLOCK(BFC03B5C)
  LW(BFC03B5C, a0, bios_cd_event_complete, zero);
  LI(BFC03B60, t2, 0xB0);
  JALR(BFC03B64, ra, t2, LI(BFC03B68, t1, 0x0B));
XL_BLOCK(BFC03B6C)
  BNE(BFC03B6C, v0, zero, BFC03B94, NOP(BFC03B70));
XL_BLOCK(BFC03B74)
  LW(BFC03B74, a0, bios_cd_event_error, zero);
  LI(BFC03B78, t2, 0xB0);
  JALR(BFC03B7C, ra, t2, LI(BFC03B80, t1, 0x0B));
XL_BLOCK(BFC03B84)
  BEQ(BFC03B84, v0, zero, BFC03B5C, NOP(BFC03B88));
XL_BLOCK(BFC03B8C)
  B(BFC03B8C, BFC03C70, LI(BFC03B90, a1, 0x0C));
XL_BLOCK(BFC03B94) // the read, a fresh issue budget
  LUI(BFC03B94, s3, 0x0001);
  ORI(BFC03B98, s3, s3, 0x869F);
XL_BLOCK(BFC03B9C)
  MOVE(BFC03B9C, a0, s0);
  MOVE(BFC03BA0, a1, s1);
  LI(BFC03BA4, a2, 0x80);
  LI(BFC03BA8, t2, 0xA0);
  JALR(BFC03BAC, ra, t2, LI(BFC03BB0, t1, 0x7E));
XL_BLOCK(BFC03BB4)
  ADDIU(BFC03BB4, s3, s3, -1);
  BNE(BFC03BB8, v0, zero, BFC03BD0, NOP(BFC03BBC));
XL_BLOCK(BFC03BC0)
  BGTZ(BFC03BC0, s3, BFC03B9C, NOP(BFC03BC4));
XL_BLOCK(BFC03BC8)
  B(BFC03BC8, BFC03C70, LI(BFC03BCC, a1, 0x0C));
XL_BLOCK(BFC03BD0)
  LW(BFC03BD0, v1, bios_cd_event_complete, zero);
  LW(BFC03BD4, a0, bios_cd_event_error, zero);
  ADDIU(BFC03BD8, v1, v1, 1);
  BEQ(BFC03BDC, v1, zero, BFC03C4C, ADDIU(BFC03BE0, a0, a0, 1));
XL_BLOCK(BFC03BE4)
  BEQ(BFC03BE4, a0, zero, BFC03C4C, NOP(BFC03BE8));
XL_BLOCK(BFC03BEC) // completion first, then error, then short read
  LW(BFC03BEC, a0, bios_cd_event_complete, zero);
  LI(BFC03BF0, t2, 0xB0);
  JALR(BFC03BF4, ra, t2, LI(BFC03BF8, t1, 0x0B));
XL_BLOCK(BFC03BFC)
  BNE(BFC03BFC, v0, zero, BFC03C88, NOP(BFC03C00));
XL_BLOCK(BFC03C04)
  LW(BFC03C04, a0, bios_cd_event_error, zero);
  LI(BFC03C08, t2, 0xB0);
  JALR(BFC03C0C, ra, t2, LI(BFC03C10, t1, 0x0B));
XL_BLOCK(BFC03C14)
  BNE(BFC03C14, v0, zero, BFC03C4C, NOP(BFC03C18));
XL_BLOCK(BFC03C1C)
  LW(BFC03C1C, a0, bios_cd_event_short_read, zero);
  NOP(BFC03C20);
  ADDIU(BFC03C24, t0, a0, 1);
  BEQ(BFC03C28, t0, zero, BFC03BEC, NOP(BFC03C2C));
XL_BLOCK(BFC03C30)
  LI(BFC03C30, t2, 0xB0);
  JALR(BFC03C34, ra, t2, LI(BFC03C38, t1, 0x0B));
XL_BLOCK(BFC03C3C)
  BEQ(BFC03C3C, v0, zero, BFC03BEC, NOP(BFC03C40));
XL_BLOCK(BFC03C44)
  B(BFC03C44, BFC03C70, LI(BFC03C48, a1, 0x17));
XL_BLOCK(BFC03C4C)
  LI(BFC03C4C, a0, 0x44);
  LI(BFC03C50, a1, 0x16);
  LI(BFC03C54, t2, 0xA0);
  JALR(BFC03C58, ra, t2, LI(BFC03C5C, t1, 0xA1));
XL_BLOCK(BFC03C60)
  ADDIU(BFC03C60, s2, s2, -1);
  BGTZ(BFC03C64, s2, BFC03B0C, NOP(BFC03C68));
XL_BLOCK(BFC03C6C)
  LI(BFC03C6C, a1, 0x0C);
XL_BLOCK(BFC03C70)
  LI(BFC03C70, a0, 0x44);
  LI(BFC03C74, t2, 0xA0);
  JALR(BFC03C78, ra, t2, LI(BFC03C7C, t1, 0xA1));
XL_BLOCK(BFC03C80)
  B(BFC03C80, BFC03C8C, LI(BFC03C84, v0, -1));
XL_BLOCK(BFC03C88)
  MOVE(BFC03C88, v0, s0);
XL_BLOCK(BFC03C8C)
  LW(BFC03C8C, ra, 40, sp);
  LW(BFC03C90, s0, 24, sp);
  LW(BFC03C94, s1, 28, sp);
  LW(BFC03C98, s2, 32, sp);
  LW(BFC03C9C, s3, 36, sp);
  JR(BFC03CA0, ra, ADDIU(BFC03CA4, sp, sp, 48));
XL_END
