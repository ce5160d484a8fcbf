// The card device's delete: the file's blocks marked deleted in the cache,
// their links and size kept, and written back through the guarded update.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/bios/card_files/guest_bios_card_files.h"
#include "translated/bios/files/guest_bios_files.h"
#include "translated/kit/xl_kit.h"

// Delete: a0 = descriptor, a1 = name (a pattern). The first block 0xA1,
// then along the chain the middle blocks 0xA2 and the last 0xA3, as many as
// the size gives; a link naming no entry ends the walk. 0, or 1 with error
// 16 or 2; a failed write-back leaves the marked entries free.
XL_BIOS_FN(1FC01EEC, 25, (BFC01F50, 2), (BFC01F58, 3), (BFC01F64, 2), (BFC01F6C, 4), (BFC01F7C, 4),
           (BFC01F8C, 3), (BFC01F98, 2), (BFC01FA0, 4), (BFC01FB0, 17), (BFC01FF4, 2), (BFC01FFC, 3),
           (BFC02008, 8), (BFC02028, 2), (BFC02030, 6), (BFC02048, 2), (BFC02050, 3), (BFC0205C, 3),
           (BFC02068, 3), (BFC02074, 2), (BFC0207C, 3), (BFC02088, 5), (BFC0209C, 4), (BFC020AC, 3),
           (BFC020B8, 2), (BFC020C0, 1), (BFC020C4, 2), (BFC020CC, 8))
XL_BLOCK(BFC01EEC)
  ADDIU(BFC01EEC, sp, sp, -104);
  SW(BFC01EF0, ra, 100, sp);
  SW(BFC01EF4, s4, 96, sp);
  SW(BFC01EF8, s3, 92, sp);
  SW(BFC01EFC, s2, 88, sp);
  SW(BFC01F00, s1, 84, sp);
  SW(BFC01F04, s0, 80, sp);
  MOVE(BFC01F08, s0, a0);
  MOVE(BFC01F0C, s1, a1);
  LW(BFC01F10, t0, BIOS_FD(unit), a0);
  LI(BFC01F14, t1, 16);
  SW(BFC01F18, t1, BIOS_FD(error), a0);
  SRA(BFC01F1C, t2, t0, 31);
  SRL(BFC01F20, t2, t2, 28);
  ADDU(BFC01F24, t0, t0, t2);
  SRA(BFC01F28, t0, t0, 4);
  SLL(BFC01F2C, t1, t0, 9);
  SLL(BFC01F30, t2, t0, 5);
  SUBU(BFC01F34, t1, t1, t2);
  ADDIU(BFC01F38, s3, t1, bios_card_directory);
  SLL(BFC01F3C, t0, t0, 2);
  LW(BFC01F40, t0, bios_card_op_state, t0);
  NOP(BFC01F44);
  BNE(BFC01F48, t0, zero, BFC020C4, LI(BFC01F4C, t0, 16));
XL_BLOCK(BFC01F50)
  JAL(BFC01F50, BFC07578, NOP(BFC01F54));
XL_BLOCK(BFC01F58)
  LW(BFC01F58, a0, BIOS_FD(unit), s0);
  JAL(BFC01F5C, BFC01830, NOP(BFC01F60));
XL_BLOCK(BFC01F64)
  BEQ(BFC01F64, v0, zero, BFC020C4, LI(BFC01F68, t0, 16));
XL_BLOCK(BFC01F6C)
  MOVE(BFC01F6C, a0, zero);
  LI(BFC01F70, t2, 0xC0);
  JALR(BFC01F74, ra, t2, LI(BFC01F78, t1, 0x1A));
XL_BLOCK(BFC01F7C)
  LW(BFC01F7C, a0, BIOS_FD(unit), s0);
  MOVE(BFC01F80, a1, zero);
  JAL(BFC01F84, BFC01A84, MOVE(BFC01F88, a2, s1));
XL_BLOCK(BFC01F8C)
  LI(BFC01F8C, t1, -1);
  BEQ(BFC01F90, v0, t1, BFC020C4, LI(BFC01F94, t0, 2));
XL_BLOCK(BFC01F98)
  ADDIU(BFC01F98, t0, sp, 16);
  ADDIU(BFC01F9C, t1, sp, 16 + 4 * BiosCardDirWriteMarks_entries);
XL_BLOCK(BFC01FA0)
  SW(BFC01FA0, zero, 0, t0);
  ADDIU(BFC01FA4, t0, t0, 4);
  BNE(BFC01FA8, t0, t1, BFC01FA0, NOP(BFC01FAC));
XL_BLOCK(BFC01FB0)
  SLL(BFC01FB0, t0, v0, 5);
  ADDU(BFC01FB4, s4, s3, t0);
  LI(BFC01FB8, t1, 0xA1);
  SW(BFC01FBC, t1, 0, s4);
  SLL(BFC01FC0, t2, v0, 2);
  ADDU(BFC01FC4, t2, sp, t2);
  LI(BFC01FC8, t1, bios_card_mark_second);
  SW(BFC01FCC, t1, 16, t2);
  LW(BFC01FD0, t0, 4, s4);
  NOP(BFC01FD4);
  SRA(BFC01FD8, t1, t0, 31);
  SRL(BFC01FDC, t1, t1, 19);
  ADDU(BFC01FE0, t0, t0, t1);
  SRA(BFC01FE4, t0, t0, 13);
  ADDIU(BFC01FE8, s2, t0, -1);
  BLEZ(BFC01FEC, s2, BFC02068, NOP(BFC01FF0));
XL_BLOCK(BFC01FF4)
  LH(BFC01FF4, t0, 8, s4);
  NOP(BFC01FF8);
XL_BLOCK(BFC01FFC)  // one linked entry a turn while blocks are left
  SLTIU(BFC01FFC, t1, t0, 15);
  BEQ(BFC02000, t1, zero, BFC02068, SLL(BFC02004, t1, t0, 5));
XL_BLOCK(BFC02008)
  ADDU(BFC02008, t1, s3, t1);
  LW(BFC0200C, t2, 0, t1);
  LH(BFC02010, t3, 8, t1);
  SLL(BFC02014, t4, t0, 2);
  ADDU(BFC02018, t4, sp, t4);
  LI(BFC0201C, t5, -1);
  BEQ(BFC02020, t3, t5, BFC02050, LI(BFC02024, t5, 0x52));
XL_BLOCK(BFC02028)
  BNE(BFC02028, t2, t5, BFC02068, LI(BFC0202C, t5, 0xA2));
XL_BLOCK(BFC02030)
  SW(BFC02030, t5, 0, t1);
  LI(BFC02034, t5, bios_card_mark_first);
  SW(BFC02038, t5, 16, t4);
  ADDIU(BFC0203C, s2, s2, -1);
  BLEZ(BFC02040, s2, BFC02068, NOP(BFC02044));
XL_BLOCK(BFC02048)
  B(BFC02048, BFC01FFC, MOVE(BFC0204C, t0, t3));
XL_BLOCK(BFC02050)  // the chain's end: a last block only
  LI(BFC02050, t5, 0x53);
  BNE(BFC02054, t2, t5, BFC02068, LI(BFC02058, t5, 0xA3));
XL_BLOCK(BFC0205C)
  SW(BFC0205C, t5, 0, t1);
  LI(BFC02060, t5, bios_card_mark_first);
  SW(BFC02064, t5, 16, t4);
XL_BLOCK(BFC02068)
  LW(BFC02068, a0, BIOS_FD(unit), s0);
  JAL(BFC0206C, BFC0175C, ADDIU(BFC02070, a1, sp, 16));
XL_BLOCK(BFC02074)
  BNE(BFC02074, v0, zero, BFC02088, NOP(BFC02078));
XL_BLOCK(BFC0207C)
  SW(BFC0207C, zero, BIOS_FD(error), s0);
  B(BFC02080, BFC020CC, MOVE(BFC02084, v0, zero));
XL_BLOCK(BFC02088)  // the marked entries free, whatever the card holds
  MOVE(BFC02088, t0, s3);
  ADDIU(BFC0208C, t1, sp, 16);
  ADDIU(BFC02090, t2, sp, 16 + 4 * BiosCardDirWriteMarks_entries);
  LI(BFC02094, t3, 0xA0);
  LI(BFC02098, t4, -1);
XL_BLOCK(BFC0209C)
  LW(BFC0209C, t5, 0, t1);
  ADDIU(BFC020A0, t1, t1, 4);
  BEQ(BFC020A4, t5, zero, BFC020B8, NOP(BFC020A8));
XL_BLOCK(BFC020AC)
  SW(BFC020AC, zero, 4, t0);
  SH(BFC020B0, t4, 8, t0);
  SW(BFC020B4, t3, 0, t0);
XL_BLOCK(BFC020B8)
  BNE(BFC020B8, t1, t2, BFC0209C, ADDIU(BFC020BC, t0, t0, 32));
XL_BLOCK(BFC020C0)
  LI(BFC020C0, t0, 16);
XL_BLOCK(BFC020C4)  // the code in t0
  SW(BFC020C4, t0, BIOS_FD(error), s0);
  LI(BFC020C8, v0, 1);
XL_BLOCK(BFC020CC)
  LW(BFC020CC, ra, 100, sp);
  LW(BFC020D0, s4, 96, sp);
  LW(BFC020D4, s3, 92, sp);
  LW(BFC020D8, s2, 88, sp);
  LW(BFC020DC, s1, 84, sp);
  LW(BFC020E0, s0, 80, sp);
  JR(BFC020E4, ra, ADDIU(BFC020E8, sp, sp, 104));
XL_END
