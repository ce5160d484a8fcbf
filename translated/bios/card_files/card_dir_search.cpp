// The card device's first and next directory entry: one search for the
// whole system, its index and pattern kept between the calls.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/bios/card_files/guest_bios_card_files.h"
#include "translated/bios/files/guest_bios_files.h"
#include "translated/kit/xl_kit.h"

// Next directory entry: a0 = descriptor, a1 = BiosDirEntry. The scan from
// the entry after the last match; the record filled with the name last,
// bounded at 20 characters and its zero. a1, or 0 with error 16 (busy) or
// 2 (no more).
XL_BIOS_FN(1FC02144, 22, (BFC0219C, 2), (BFC021A4, 2), (BFC021AC, 5), (BFC021C0, 3), (BFC021CC, 1),
           (BFC021D0, 3), (BFC021DC, 11), (BFC02208, 3), (BFC02214, 5), (BFC02228, 2), (BFC02230, 2),
           (BFC02238, 2), (BFC02240, 6))
XL_BLOCK(BFC02144)
  ADDIU(BFC02144, sp, sp, -32);
  SW(BFC02148, ra, 28, sp);
  SW(BFC0214C, s2, 24, sp);
  SW(BFC02150, s1, 20, sp);
  SW(BFC02154, s0, 16, sp);
  MOVE(BFC02158, s0, a0);
  MOVE(BFC0215C, s1, a1);
  LW(BFC02160, t0, BIOS_FD(unit), a0);
  NOP(BFC02164);
  SRA(BFC02168, t1, t0, 31);
  SRL(BFC0216C, t1, t1, 28);
  ADDU(BFC02170, t0, t0, t1);
  SRA(BFC02174, t0, t0, 4);
  SLL(BFC02178, t1, t0, 9);
  SLL(BFC0217C, t2, t0, 5);
  SUBU(BFC02180, t1, t1, t2);
  ADDIU(BFC02184, s2, t1, bios_card_directory);
  SLL(BFC02188, t0, t0, 2);
  LW(BFC0218C, t0, bios_card_op_state, t0);
  NOP(BFC02190);
  BEQ(BFC02194, t0, zero, BFC021A4, NOP(BFC02198));
XL_BLOCK(BFC0219C)
  B(BFC0219C, BFC021D0, LI(BFC021A0, t0, 16));
XL_BLOCK(BFC021A4)
  JAL(BFC021A4, BFC07578, NOP(BFC021A8));
XL_BLOCK(BFC021AC)
  LW(BFC021AC, a0, BIOS_FD(unit), s0);
  LW(BFC021B0, a1, BiosCardSearchIndex, zero);
  LI(BFC021B4, a2, BiosCardSearchPattern);
  JAL(BFC021B8, BFC01A84, ADDIU(BFC021BC, a1, a1, 1));
XL_BLOCK(BFC021C0)
  LI(BFC021C0, t0, -1);
  BNE(BFC021C4, v0, t0, BFC021DC, NOP(BFC021C8));
XL_BLOCK(BFC021CC)
  LI(BFC021CC, t0, 2);
XL_BLOCK(BFC021D0)
  SW(BFC021D0, t0, BIOS_FD(error), s0);
  B(BFC021D4, BFC02240, MOVE(BFC021D8, v0, zero));
XL_BLOCK(BFC021DC)  // attributes, first sector and size, then the name
  SLL(BFC021DC, t0, v0, 5);
  ADDU(BFC021E0, t1, s2, t0);
  LW(BFC021E4, t2, 0, t1);
  ADDIU(BFC021E8, t3, v0, 1);
  ANDI(BFC021EC, t2, t2, 0xF0);
  SW(BFC021F0, t2, bios_dirent_attributes, s1);
  SLL(BFC021F4, t3, t3, 6);
  SW(BFC021F8, t3, bios_dirent_first, s1);
  LW(BFC021FC, t2, 4, t1);
  MOVE(BFC02200, t3, zero);
  SW(BFC02204, t2, bios_dirent_size, s1);
XL_BLOCK(BFC02208)
  SLTI(BFC02208, t7, t3, 20);
  BEQ(BFC0220C, t7, zero, BFC02230, ADDU(BFC02210, t4, t1, t3));
XL_BLOCK(BFC02214)
  LB(BFC02214, t5, 10, t4);
  ADDU(BFC02218, t6, s1, t3);
  SB(BFC0221C, t5, 0, t6);
  BNE(BFC02220, t5, zero, BFC02208, ADDIU(BFC02224, t3, t3, 1));
XL_BLOCK(BFC02228)
  B(BFC02228, BFC02238, NOP(BFC0222C));
XL_BLOCK(BFC02230)  // a name without its zero within 20 characters gets one
  ADDU(BFC02230, t6, s1, t3);
  SB(BFC02234, zero, 0, t6);
XL_BLOCK(BFC02238)
  SW(BFC02238, zero, BIOS_FD(error), s0);
  MOVE(BFC0223C, v0, s1);
XL_BLOCK(BFC02240)
  LW(BFC02240, ra, 28, sp);
  LW(BFC02244, s2, 24, sp);
  LW(BFC02248, s1, 20, sp);
  LW(BFC0224C, s0, 16, sp);
  JR(BFC02250, ra, ADDIU(BFC02254, sp, sp, 32));
XL_END

// First directory entry: a0 = descriptor, a1 = pattern, a2 = BiosDirEntry.
// The port checked, the pattern kept (empty: 20 '?'; '*' fills the rest
// with '?'; at most 20 characters, the terminator only after fewer), the
// index reset, then on as the next entry.
XL_BIOS_FN(1FC02258, 20, (BFC022A8, 2), (BFC022B0, 3), (BFC022BC, 2), (BFC022C4, 4), (BFC022D4, 1),
           (BFC022D8, 5), (BFC022EC, 2), (BFC022F4, 3), (BFC02300, 4), (BFC02310, 3), (BFC0231C, 2),
           (BFC02324, 2), (BFC0232C, 10), (BFC02354, 7))
XL_BLOCK(BFC02258)
  ADDIU(BFC02258, sp, sp, -32);
  SW(BFC0225C, ra, 28, sp);
  SW(BFC02260, s2, 24, sp);
  SW(BFC02264, s1, 20, sp);
  SW(BFC02268, s0, 16, sp);
  MOVE(BFC0226C, s0, a0);
  MOVE(BFC02270, s1, a1);
  MOVE(BFC02274, s2, a2);
  LW(BFC02278, t0, BIOS_FD(unit), a0);
  LI(BFC0227C, t1, 16);
  SW(BFC02280, t1, BIOS_FD(error), a0);
  SRA(BFC02284, t2, t0, 31);
  SRL(BFC02288, t2, t2, 28);
  ADDU(BFC0228C, t0, t0, t2);
  SRA(BFC02290, t0, t0, 4);
  SLL(BFC02294, t0, t0, 2);
  LW(BFC02298, t0, bios_card_op_state, t0);
  NOP(BFC0229C);
  BNE(BFC022A0, t0, zero, BFC02354, NOP(BFC022A4));
XL_BLOCK(BFC022A8)
  JAL(BFC022A8, BFC07578, NOP(BFC022AC));
XL_BLOCK(BFC022B0)
  LW(BFC022B0, a0, BIOS_FD(unit), s0);
  JAL(BFC022B4, BFC01830, NOP(BFC022B8));
XL_BLOCK(BFC022BC)
  BEQ(BFC022BC, v0, zero, BFC02354, NOP(BFC022C0));
XL_BLOCK(BFC022C4)
  LB(BFC022C4, t0, 0, s1);
  LI(BFC022C8, t1, BiosCardSearchPattern);
  BNE(BFC022CC, t0, zero, BFC022F4, MOVE(BFC022D0, t2, zero));
XL_BLOCK(BFC022D4)
  LI(BFC022D4, t3, 0x3F);
XL_BLOCK(BFC022D8)  // '?' up to the pattern's 20th character
  SB(BFC022D8, t3, 0, t1);
  ADDIU(BFC022DC, t1, t1, 1);
  SLTI(BFC022E0, t4, t1, BiosCardSearchPattern + 20);
  BNE(BFC022E4, t4, zero, BFC022D8, NOP(BFC022E8));
XL_BLOCK(BFC022EC)
  B(BFC022EC, BFC0232C, NOP(BFC022F0));
XL_BLOCK(BFC022F4)  // up to the terminator, a '*' or 20 characters
  SLTI(BFC022F4, t4, t2, 20);
  BEQ(BFC022F8, t4, zero, BFC0232C, ADDU(BFC022FC, t5, s1, t2));
XL_BLOCK(BFC02300)
  LB(BFC02300, t5, 0, t5);
  LI(BFC02304, t6, 0x2A);
  BEQ(BFC02308, t5, t6, BFC02324, NOP(BFC0230C));
XL_BLOCK(BFC02310)
  SB(BFC02310, t5, 0, t1);
  BEQ(BFC02314, t5, zero, BFC0232C, ADDIU(BFC02318, t1, t1, 1));
XL_BLOCK(BFC0231C)
  B(BFC0231C, BFC022F4, ADDIU(BFC02320, t2, t2, 1));
XL_BLOCK(BFC02324)
  B(BFC02324, BFC022D8, LI(BFC02328, t3, 0x3F));
XL_BLOCK(BFC0232C)
  LI(BFC0232C, t0, -1);
  SW(BFC02330, t0, BiosCardSearchIndex, zero);
  MOVE(BFC02334, a0, s0);
  MOVE(BFC02338, a1, s2);
  LW(BFC0233C, ra, 28, sp);
  LW(BFC02340, s2, 24, sp);
  LW(BFC02344, s1, 20, sp);
  LW(BFC02348, s0, 16, sp);
  J(BFC0234C, BFC02144, ADDIU(BFC02350, sp, sp, 32));
XL_BLOCK(BFC02354)
  MOVE(BFC02354, v0, zero);
  LW(BFC02358, ra, 28, sp);
  LW(BFC0235C, s2, 24, sp);
  LW(BFC02360, s1, 20, sp);
  LW(BFC02364, s0, 16, sp);
  JR(BFC02368, ra, ADDIU(BFC0236C, sp, sp, 32));
XL_END
