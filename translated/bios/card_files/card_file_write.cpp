// The card device's file write: whole sectors from a buffer into a file's
// blocks, each run closed by a status request, or handed to the card engine.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/bios/card_files/guest_bios_card_files.h"
#include "translated/bios/files/guest_bios_files.h"
#include "translated/kit/xl_kit.h"

// Card file write: a0 = descriptor, a1 = buffer, a2 = bytes; whole sectors
// from the descriptor's position. Synchronous: runs of sectors to the end of
// each block, each sector awaited and each run closed by a status request;
// the bytes, or the negated failure word after a short transfer. Mode
// 0x8000: only the first sector started, 0 then. -1 for a busy port, a bad
// position or a refused start.
XL_BIOS_FN(1FC029A4, 25, (BFC02A08, 2), (BFC02A10, 5), (BFC02A24, 2), (BFC02A2C, 9), (BFC02A50, 4),
           (BFC02A60, 6), (BFC02A78, 2), (BFC02A80, 6), (BFC02A98, 2), (BFC02AA0, 4), (BFC02AB0, 3),
           (BFC02ABC, 3), (BFC02AC8, 3), (BFC02AD4, 1), (BFC02AD8, 7), (BFC02AF4, 2), (BFC02AFC, 5),
           (BFC02B10, 3), (BFC02B1C, 2), (BFC02B24, 6), (BFC02B3C, 1), (BFC02B40, 5), (BFC02B54, 3),
           (BFC02B60, 3), (BFC02B6C, 3), (BFC02B78, 1), (BFC02B7C, 5), (BFC02B90, 2), (BFC02B98, 2),
           (BFC02BA0, 2), (BFC02BA8, 8), (BFC02BC8, 2), (BFC02BD0, 2), (BFC02BD8, 2), (BFC02BE0, 2),
           (BFC02BE8, 6), (BFC02C00, 1), (BFC02C04, 8), (BFC02C24, 4), (BFC02C34, 2), (BFC02C3C, 5),
           (BFC02C50, 2), (BFC02C58, 1), (BFC02C5C, 12))
XL_BLOCK(BFC029A4)
  ADDIU(BFC029A4, sp, sp, -64);
  SW(BFC029A8, ra, 60, sp);
  SW(BFC029AC, fp, 56, sp);
  SW(BFC029B0, s7, 52, sp);
  SW(BFC029B4, s6, 48, sp);
  SW(BFC029B8, s5, 44, sp);
  SW(BFC029BC, s4, 40, sp);
  SW(BFC029C0, s3, 36, sp);
  SW(BFC029C4, s2, 32, sp);
  SW(BFC029C8, s1, 28, sp);
  SW(BFC029CC, s0, 24, sp);
  MOVE(BFC029D0, s0, a0);
  MOVE(BFC029D4, s1, a1);
  MOVE(BFC029D8, s7, a2);
  LW(BFC029DC, s4, BIOS_FD(unit), a0);
  NOP(BFC029E0);
  SRA(BFC029E4, t0, s4, 31);
  SRL(BFC029E8, t0, t0, 28);
  ADDU(BFC029EC, t0, s4, t0);
  SRA(BFC029F0, t0, t0, 4);
  SLL(BFC029F4, s5, t0, 2);
  LW(BFC029F8, t0, bios_card_op_state, s5);
  NOP(BFC029FC);
  BNE(BFC02A00, t0, zero, BFC02C58, NOP(BFC02A04));
XL_BLOCK(BFC02A08)
  JAL(BFC02A08, BFC07578, NOP(BFC02A0C));
XL_BLOCK(BFC02A10)
  LW(BFC02A10, t0, BIOS_FD(position), s0);
  LW(BFC02A14, t1, BIOS_FD(size), s0);
  ANDI(BFC02A18, t2, t0, 127);
  BNE(BFC02A1C, t2, zero, BFC02C50, SLTU(BFC02A20, t2, t0, t1));
XL_BLOCK(BFC02A24)
  BEQ(BFC02A24, t2, zero, BFC02C50, SRL(BFC02A28, s3, t0, 7));
XL_BLOCK(BFC02A2C)
  SRA(BFC02A2C, t0, s7, 31);
  SRL(BFC02A30, t0, t0, 25);
  ADDU(BFC02A34, t0, s7, t0);
  SRA(BFC02A38, s2, t0, 7);
  LW(BFC02A3C, t0, BIOS_FD(mode), s0);
  NOP(BFC02A40);
  ANDI(BFC02A44, t0, t0, 0x8000);
  BEQ(BFC02A48, t0, zero, BFC02B1C, NOP(BFC02A4C));
XL_BLOCK(BFC02A50)
  LW(BFC02A50, t0, bios_card_op_state, s5);
  NOP(BFC02A54);
  BNE(BFC02A58, t0, zero, BFC02C58, LI(BFC02A5C, t1, 3));
XL_BLOCK(BFC02A60)
  SW(BFC02A60, t1, bios_card_op_state, s5);
  SW(BFC02A64, s0, bios_card_op_descriptor, s5);
  SW(BFC02A68, s1, bios_card_op_buffer, s5);
  SW(BFC02A6C, s2, bios_card_op_count, s5);
  JAL(BFC02A70, BFC07578, SW(BFC02A74, s3, bios_card_op_sector, s5));
XL_BLOCK(BFC02A78)
  BNE(BFC02A78, s2, zero, BFC02AA0, NOP(BFC02A7C));
XL_BLOCK(BFC02A80)
  SW(BFC02A80, zero, BIOS_FD(error), s0);
  LI(BFC02A84, t0, 1);
  SW(BFC02A88, t0, bios_card_done, zero);
  SRA(BFC02A8C, a0, s5, 2);
  JAL(BFC02A90, BFC00E98, LI(BFC02A94, a1, 4));
XL_BLOCK(BFC02A98)
  B(BFC02A98, BFC02C5C, MOVE(BFC02A9C, v0, zero));
XL_BLOCK(BFC02AA0)  // the first sector's request; the engine carries on
  SRA(BFC02AA0, a0, s5, 2);
  LW(BFC02AA4, a1, BIOS_FD(first), s0);
  JAL(BFC02AA8, BFC02594, MOVE(BFC02AAC, a2, s3));
XL_BLOCK(BFC02AB0)
  LI(BFC02AB0, t0, -1);
  BEQ(BFC02AB4, v0, t0, BFC02AFC, MOVE(BFC02AB8, fp, v0));
XL_BLOCK(BFC02ABC)
  SRA(BFC02ABC, a0, s5, 2);
  JAL(BFC02AC0, BFC025EC, MOVE(BFC02AC4, a1, fp));
XL_BLOCK(BFC02AC8)
  LI(BFC02AC8, t0, -1);
  BEQ(BFC02ACC, v0, t0, BFC02AD8, MOVE(BFC02AD0, a1, fp));
XL_BLOCK(BFC02AD4)
  MOVE(BFC02AD4, a1, v0);
XL_BLOCK(BFC02AD8)
  LI(BFC02AD8, t0, 16);
  SW(BFC02ADC, t0, BIOS_FD(error), s0);
  MOVE(BFC02AE0, a0, s4);
  MOVE(BFC02AE4, a2, s1);
  LI(BFC02AE8, t2, 0xB0);
  JALR(BFC02AEC, ra, t2, LI(BFC02AF0, t1, 0x4E));
XL_BLOCK(BFC02AF4)
  BNE(BFC02AF4, v0, zero, BFC02B10, NOP(BFC02AF8));
XL_BLOCK(BFC02AFC)  // refused or past the chain: the port stays taken
  LI(BFC02AFC, t0, 16);
  SW(BFC02B00, t0, BIOS_FD(error), s0);
  NOP(BFC02B04);
  B(BFC02B08, BFC02C5C, LI(BFC02B0C, v0, -1));
XL_BLOCK(BFC02B10)
  SW(BFC02B10, zero, BIOS_FD(error), s0);
  B(BFC02B14, BFC02C5C, MOVE(BFC02B18, v0, zero));
XL_BLOCK(BFC02B1C)
  BLEZ(BFC02B1C, s2, BFC02C00, MOVE(BFC02B20, s6, zero));
XL_BLOCK(BFC02B24)  // a run: the sectors to the end of the block, at most the rest
  ANDI(BFC02B24, t0, s3, 63);
  LI(BFC02B28, t1, 64);
  SUBU(BFC02B2C, t0, t1, t0);
  SLT(BFC02B30, t1, s2, t0);
  BEQ(BFC02B34, t1, zero, BFC02B40, SW(BFC02B38, t0, 16, sp));
XL_BLOCK(BFC02B3C)
  SW(BFC02B3C, s2, 16, sp);
XL_BLOCK(BFC02B40)
  SW(BFC02B40, zero, 20, sp);
  SRA(BFC02B44, a0, s5, 2);
  LW(BFC02B48, a1, BIOS_FD(first), s0);
  JAL(BFC02B4C, BFC02594, MOVE(BFC02B50, a2, s3));
XL_BLOCK(BFC02B54)
  LI(BFC02B54, t0, -1);
  BEQ(BFC02B58, v0, t0, BFC02C3C, MOVE(BFC02B5C, fp, v0));
XL_BLOCK(BFC02B60)  // one sector a turn, its replacement where it is broken
  SRA(BFC02B60, a0, s5, 2);
  JAL(BFC02B64, BFC025EC, MOVE(BFC02B68, a1, fp));
XL_BLOCK(BFC02B6C)
  LI(BFC02B6C, t0, -1);
  BEQ(BFC02B70, v0, t0, BFC02B7C, MOVE(BFC02B74, a1, fp));
XL_BLOCK(BFC02B78)
  MOVE(BFC02B78, a1, v0);
XL_BLOCK(BFC02B7C)
  MOVE(BFC02B7C, a0, s4);
  MOVE(BFC02B80, a2, s1);
  LI(BFC02B84, t2, 0xB0);
  JALR(BFC02B88, ra, t2, LI(BFC02B8C, t1, 0x4E));
XL_BLOCK(BFC02B90)
  BEQ(BFC02B90, v0, zero, BFC02C00, NOP(BFC02B94));  // refused: the run not counted
XL_BLOCK(BFC02B98)
  JAL(BFC02B98, BFC0767C, NOP(BFC02B9C));
XL_BLOCK(BFC02BA0)
  BNE(BFC02BA0, v0, zero, BFC02C34, NOP(BFC02BA4));
XL_BLOCK(BFC02BA8)
  LW(BFC02BA8, t0, 20, sp);
  LW(BFC02BAC, t1, 16, sp);
  ADDIU(BFC02BB0, t0, t0, 1);
  ADDIU(BFC02BB4, fp, fp, 1);
  ADDIU(BFC02BB8, s1, s1, 128);
  SLT(BFC02BBC, t2, t0, t1);
  BNE(BFC02BC0, t2, zero, BFC02B60, SW(BFC02BC4, t0, 20, sp));
XL_BLOCK(BFC02BC8)
  JAL(BFC02BC8, BFC00CFC, MOVE(BFC02BCC, a0, s4));
XL_BLOCK(BFC02BD0)
  BEQ(BFC02BD0, v0, zero, BFC02C00, NOP(BFC02BD4));
XL_BLOCK(BFC02BD8)
  JAL(BFC02BD8, BFC0767C, NOP(BFC02BDC));
XL_BLOCK(BFC02BE0)
  BNE(BFC02BE0, v0, zero, BFC02C34, NOP(BFC02BE4));
XL_BLOCK(BFC02BE8)  // the run counts
  LW(BFC02BE8, t0, 16, sp);
  NOP(BFC02BEC);
  ADDU(BFC02BF0, s6, s6, t0);
  SUBU(BFC02BF4, s2, s2, t0);
  BGTZ(BFC02BF8, s2, BFC02B24, ADDU(BFC02BFC, s3, s3, t0));
XL_BLOCK(BFC02C00)
  SW(BFC02C00, zero, BIOS_FD(error), s0);
XL_BLOCK(BFC02C04)  // the counted bytes on the position; the port idle
  SLL(BFC02C04, t1, s6, 7);
  LW(BFC02C08, t0, BIOS_FD(position), s0);
  NOP(BFC02C0C);
  ADDU(BFC02C10, t0, t0, t1);
  SW(BFC02C14, t0, BIOS_FD(position), s0);
  SW(BFC02C18, zero, bios_card_op_state, s5);
  BEQ(BFC02C1C, t1, s7, BFC02C5C, MOVE(BFC02C20, v0, t1));
XL_BLOCK(BFC02C24)
  LW(BFC02C24, v0, bios_card_transfer_failure, s5);
  NOP(BFC02C28);
  B(BFC02C2C, BFC02C5C, SUBU(BFC02C30, v0, zero, v0));
XL_BLOCK(BFC02C34)  // a completion flag: its number in the failure word
  B(BFC02C34, BFC02C00, SW(BFC02C38, v0, bios_card_transfer_failure, s5));
XL_BLOCK(BFC02C3C)  // past the chain: failure 1, error 16
  LI(BFC02C3C, t0, 1);
  SW(BFC02C40, t0, bios_card_transfer_failure, s5);
  LI(BFC02C44, t0, 16);
  B(BFC02C48, BFC02C04, SW(BFC02C4C, t0, BIOS_FD(error), s0));
XL_BLOCK(BFC02C50)
  LI(BFC02C50, t0, 22);
  SW(BFC02C54, t0, BIOS_FD(error), s0);
XL_BLOCK(BFC02C58)
  LI(BFC02C58, v0, -1);
XL_BLOCK(BFC02C5C)
  LW(BFC02C5C, ra, 60, sp);
  LW(BFC02C60, fp, 56, sp);
  LW(BFC02C64, s7, 52, sp);
  LW(BFC02C68, s6, 48, sp);
  LW(BFC02C6C, s5, 44, sp);
  LW(BFC02C70, s4, 40, sp);
  LW(BFC02C74, s3, 36, sp);
  LW(BFC02C78, s2, 32, sp);
  LW(BFC02C7C, s1, 28, sp);
  LW(BFC02C80, s0, 24, sp);
  JR(BFC02C84, ra, ADDIU(BFC02C88, sp, sp, 64));
XL_END
