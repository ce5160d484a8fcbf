// The card device's file read: whole sectors from a file's blocks into a
// buffer, awaited run by run or handed to the card engine.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/bios/card_files/guest_bios_card_files.h"
#include "translated/bios/files/guest_bios_files.h"
#include "translated/kit/xl_kit.h"

// Card file read: a0 = descriptor, a1 = buffer, a2 = bytes; whole sectors
// from the descriptor's position. Synchronous: runs of sectors to the end of
// each block, each sector awaited; the bytes, or the negated failure word
// after a short transfer. Mode 0x8000: only the first sector started, 0
// then. -1 for a busy port, a bad position or a refused start.
XL_BIOS_FN(1FC02640, 25, (BFC026A4, 2), (BFC026AC, 5), (BFC026C0, 2), (BFC026C8, 9), (BFC026EC, 4),
           (BFC026FC, 6), (BFC02714, 2), (BFC0271C, 6), (BFC02734, 2), (BFC0273C, 4), (BFC0274C, 3),
           (BFC02758, 3), (BFC02764, 3), (BFC02770, 1), (BFC02774, 7), (BFC02790, 2), (BFC02798, 5),
           (BFC027AC, 3), (BFC027B8, 2), (BFC027C0, 6), (BFC027D8, 1), (BFC027DC, 5), (BFC027F0, 3),
           (BFC027FC, 3), (BFC02808, 3), (BFC02814, 1), (BFC02818, 5), (BFC0282C, 2), (BFC02834, 2),
           (BFC0283C, 2), (BFC02844, 8), (BFC02864, 6), (BFC0287C, 1), (BFC02880, 8), (BFC028A0, 4),
           (BFC028B0, 2), (BFC028B8, 5), (BFC028CC, 2), (BFC028D4, 1), (BFC028D8, 12))
XL_BLOCK(BFC02640)
  ADDIU(BFC02640, sp, sp, -64);
  SW(BFC02644, ra, 60, sp);
  SW(BFC02648, fp, 56, sp);
  SW(BFC0264C, s7, 52, sp);
  SW(BFC02650, s6, 48, sp);
  SW(BFC02654, s5, 44, sp);
  SW(BFC02658, s4, 40, sp);
  SW(BFC0265C, s3, 36, sp);
  SW(BFC02660, s2, 32, sp);
  SW(BFC02664, s1, 28, sp);
  SW(BFC02668, s0, 24, sp);
  MOVE(BFC0266C, s0, a0);
  MOVE(BFC02670, s1, a1);
  MOVE(BFC02674, s7, a2);
  LW(BFC02678, s4, BIOS_FD(unit), a0);
  NOP(BFC0267C);
  SRA(BFC02680, t0, s4, 31);
  SRL(BFC02684, t0, t0, 28);
  ADDU(BFC02688, t0, s4, t0);
  SRA(BFC0268C, t0, t0, 4);
  SLL(BFC02690, s5, t0, 2);
  LW(BFC02694, t0, bios_card_op_state, s5);
  NOP(BFC02698);
  BNE(BFC0269C, t0, zero, BFC028D4, NOP(BFC026A0));
XL_BLOCK(BFC026A4)
  JAL(BFC026A4, BFC07578, NOP(BFC026A8));
XL_BLOCK(BFC026AC)
  LW(BFC026AC, t0, BIOS_FD(position), s0);
  LW(BFC026B0, t1, BIOS_FD(size), s0);
  ANDI(BFC026B4, t2, t0, 127);
  BNE(BFC026B8, t2, zero, BFC028CC, SLTU(BFC026BC, t2, t0, t1));
XL_BLOCK(BFC026C0)
  BEQ(BFC026C0, t2, zero, BFC028CC, SRL(BFC026C4, s3, t0, 7));
XL_BLOCK(BFC026C8)
  SRA(BFC026C8, t0, s7, 31);
  SRL(BFC026CC, t0, t0, 25);
  ADDU(BFC026D0, t0, s7, t0);
  SRA(BFC026D4, s2, t0, 7);
  LW(BFC026D8, t0, BIOS_FD(mode), s0);
  NOP(BFC026DC);
  ANDI(BFC026E0, t0, t0, 0x8000);
  BEQ(BFC026E4, t0, zero, BFC027B8, NOP(BFC026E8));
XL_BLOCK(BFC026EC)
  LW(BFC026EC, t0, bios_card_op_state, s5);
  NOP(BFC026F0);
  BNE(BFC026F4, t0, zero, BFC028D4, LI(BFC026F8, t1, 2));
XL_BLOCK(BFC026FC)
  SW(BFC026FC, t1, bios_card_op_state, s5);
  SW(BFC02700, s0, bios_card_op_descriptor, s5);
  SW(BFC02704, s1, bios_card_op_buffer, s5);
  SW(BFC02708, s2, bios_card_op_count, s5);
  JAL(BFC0270C, BFC07578, SW(BFC02710, s3, bios_card_op_sector, s5));
XL_BLOCK(BFC02714)
  BNE(BFC02714, s2, zero, BFC0273C, NOP(BFC02718));
XL_BLOCK(BFC0271C)
  SW(BFC0271C, zero, BIOS_FD(error), s0);
  LI(BFC02720, t0, 1);
  SW(BFC02724, t0, bios_card_done, zero);
  SRA(BFC02728, a0, s5, 2);
  JAL(BFC0272C, BFC00E98, LI(BFC02730, a1, 4));
XL_BLOCK(BFC02734)
  B(BFC02734, BFC028D8, MOVE(BFC02738, v0, zero));
XL_BLOCK(BFC0273C)  // the first sector's request; the engine carries on
  SRA(BFC0273C, a0, s5, 2);
  LW(BFC02740, a1, BIOS_FD(first), s0);
  JAL(BFC02744, BFC02594, MOVE(BFC02748, a2, s3));
XL_BLOCK(BFC0274C)
  LI(BFC0274C, t0, -1);
  BEQ(BFC02750, v0, t0, BFC02798, MOVE(BFC02754, fp, v0));
XL_BLOCK(BFC02758)
  SRA(BFC02758, a0, s5, 2);
  JAL(BFC0275C, BFC025EC, MOVE(BFC02760, a1, fp));
XL_BLOCK(BFC02764)
  LI(BFC02764, t0, -1);
  BEQ(BFC02768, v0, t0, BFC02774, MOVE(BFC0276C, a1, fp));
XL_BLOCK(BFC02770)
  MOVE(BFC02770, a1, v0);
XL_BLOCK(BFC02774)
  LI(BFC02774, t0, 16);
  SW(BFC02778, t0, BIOS_FD(error), s0);
  MOVE(BFC0277C, a0, s4);
  MOVE(BFC02780, a2, s1);
  LI(BFC02784, t2, 0xB0);
  JALR(BFC02788, ra, t2, LI(BFC0278C, t1, 0x4F));
XL_BLOCK(BFC02790)
  BNE(BFC02790, v0, zero, BFC027AC, NOP(BFC02794));
XL_BLOCK(BFC02798)  // refused or past the chain: the port stays taken
  LI(BFC02798, t0, 16);
  SW(BFC0279C, t0, BIOS_FD(error), s0);
  NOP(BFC027A0);
  B(BFC027A4, BFC028D8, LI(BFC027A8, v0, -1));
XL_BLOCK(BFC027AC)
  SW(BFC027AC, zero, BIOS_FD(error), s0);
  B(BFC027B0, BFC028D8, MOVE(BFC027B4, v0, zero));
XL_BLOCK(BFC027B8)
  BLEZ(BFC027B8, s2, BFC0287C, MOVE(BFC027BC, s6, zero));
XL_BLOCK(BFC027C0)  // a run: the sectors to the end of the block, at most the rest
  ANDI(BFC027C0, t0, s3, 63);
  LI(BFC027C4, t1, 64);
  SUBU(BFC027C8, t0, t1, t0);
  SLT(BFC027CC, t1, s2, t0);
  BEQ(BFC027D0, t1, zero, BFC027DC, SW(BFC027D4, t0, 16, sp));
XL_BLOCK(BFC027D8)
  SW(BFC027D8, s2, 16, sp);
XL_BLOCK(BFC027DC)
  SW(BFC027DC, zero, 20, sp);
  SRA(BFC027E0, a0, s5, 2);
  LW(BFC027E4, a1, BIOS_FD(first), s0);
  JAL(BFC027E8, BFC02594, MOVE(BFC027EC, a2, s3));
XL_BLOCK(BFC027F0)
  LI(BFC027F0, t0, -1);
  BEQ(BFC027F4, v0, t0, BFC028B8, MOVE(BFC027F8, fp, v0));
XL_BLOCK(BFC027FC)  // one sector a turn, its replacement where it is broken
  SRA(BFC027FC, a0, s5, 2);
  JAL(BFC02800, BFC025EC, MOVE(BFC02804, a1, fp));
XL_BLOCK(BFC02808)
  LI(BFC02808, t0, -1);
  BEQ(BFC0280C, v0, t0, BFC02818, MOVE(BFC02810, a1, fp));
XL_BLOCK(BFC02814)
  MOVE(BFC02814, a1, v0);
XL_BLOCK(BFC02818)
  MOVE(BFC02818, a0, s4);
  MOVE(BFC0281C, a2, s1);
  LI(BFC02820, t2, 0xB0);
  JALR(BFC02824, ra, t2, LI(BFC02828, t1, 0x4F));
XL_BLOCK(BFC0282C)
  BEQ(BFC0282C, v0, zero, BFC0287C, NOP(BFC02830));  // refused: the run not counted
XL_BLOCK(BFC02834)
  JAL(BFC02834, BFC0767C, NOP(BFC02838));
XL_BLOCK(BFC0283C)
  BNE(BFC0283C, v0, zero, BFC028B0, NOP(BFC02840));
XL_BLOCK(BFC02844)
  LW(BFC02844, t0, 20, sp);
  LW(BFC02848, t1, 16, sp);
  ADDIU(BFC0284C, t0, t0, 1);
  ADDIU(BFC02850, fp, fp, 1);
  ADDIU(BFC02854, s1, s1, 128);
  SLT(BFC02858, t2, t0, t1);
  BNE(BFC0285C, t2, zero, BFC027FC, SW(BFC02860, t0, 20, sp));
XL_BLOCK(BFC02864)  // the run counts
  LW(BFC02864, t0, 16, sp);
  NOP(BFC02868);
  ADDU(BFC0286C, s6, s6, t0);
  SUBU(BFC02870, s2, s2, t0);
  BGTZ(BFC02874, s2, BFC027C0, ADDU(BFC02878, s3, s3, t0));
XL_BLOCK(BFC0287C)
  SW(BFC0287C, zero, BIOS_FD(error), s0);
XL_BLOCK(BFC02880)  // the counted bytes on the position; the port idle
  SLL(BFC02880, t1, s6, 7);
  LW(BFC02884, t0, BIOS_FD(position), s0);
  NOP(BFC02888);
  ADDU(BFC0288C, t0, t0, t1);
  SW(BFC02890, t0, BIOS_FD(position), s0);
  SW(BFC02894, zero, bios_card_op_state, s5);
  BEQ(BFC02898, t1, s7, BFC028D8, MOVE(BFC0289C, v0, t1));
XL_BLOCK(BFC028A0)
  LW(BFC028A0, v0, bios_card_transfer_failure, s5);
  NOP(BFC028A4);
  B(BFC028A8, BFC028D8, SUBU(BFC028AC, v0, zero, v0));
XL_BLOCK(BFC028B0)  // a completion flag: its number in the failure word
  B(BFC028B0, BFC0287C, SW(BFC028B4, v0, bios_card_transfer_failure, s5));
XL_BLOCK(BFC028B8)  // past the chain: failure 1, error 16
  LI(BFC028B8, t0, 1);
  SW(BFC028BC, t0, bios_card_transfer_failure, s5);
  LI(BFC028C0, t0, 16);
  B(BFC028C4, BFC02880, SW(BFC028C8, t0, BIOS_FD(error), s0));
XL_BLOCK(BFC028CC)
  LI(BFC028CC, t0, 22);
  SW(BFC028D0, t0, BIOS_FD(error), s0);
XL_BLOCK(BFC028D4)
  LI(BFC028D4, v0, -1);
XL_BLOCK(BFC028D8)
  LW(BFC028D8, ra, 60, sp);
  LW(BFC028DC, fp, 56, sp);
  LW(BFC028E0, s7, 52, sp);
  LW(BFC028E4, s6, 48, sp);
  LW(BFC028E8, s5, 44, sp);
  LW(BFC028EC, s4, 40, sp);
  LW(BFC028F0, s3, 36, sp);
  LW(BFC028F4, s2, 32, sp);
  LW(BFC028F8, s1, 28, sp);
  LW(BFC028FC, s0, 24, sp);
  JR(BFC02900, ra, ADDIU(BFC02904, sp, sp, 64));
XL_END
