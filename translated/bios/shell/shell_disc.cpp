// The shell's disc check, two handlers of its CD-ROM driver's complete
// responses: the volume descriptor of sector 16 (then the Setloc to the
// root directory) and the scan of the root directory's first sector for
// the two file names. Failure restarts the sequence after a retry delay.
#include "translated/bios/shell/guest_bios_shell.h"
#include "translated/kit/xl_kit.h"

// "CD001" and version 1; the root's sector (two halves at offset 158, put
// together in the frame's scratch word) + 150 as BCD minute, second and
// frame. Also the failure tail, the tail that stores v0 as the retry delay,
// and the scan's record body (s1 the record, s3 the buffer's end, s4 and s5
// the names, v1 the match).
XL_BIOS_FN(1FC0B594, 4, (BFC0B5A4, 3), (BFC0B5B0, 3), (BFC0B5BC, 3), (BFC0B5C8, 3), (BFC0B5D4, 3),
           (BFC0B5E0, 7), (BFC0B5FC, 2), (BFC0B604, 2), (BFC0B60C, 3), (BFC0B618, 1), (BFC0B61C, 4),
           (BFC0B62C, 1), (BFC0B630, 5), (BFC0B644, 1), (BFC0B648, 8), (BFC0B668, 1), (BFC0B66C, 5),
           (BFC0B680, 1), (BFC0B684, 6), (BFC0B69C, 1), (BFC0B6A0, 5), (BFC0B6B4, 1), (BFC0B6B8, 14),
           (BFC0B6F0, 4), (BFC0B700, 3), (BFC0B70C, 2), (BFC0B714, 1), (BFC0B718, 4), (BFC0B728, 2),
           (BFC0B730, 1), (BFC0B734, 6), (BFC0B74C, 2), (BFC0B754, 2))
XL_BLOCK(80031094)
  LBU(80031094, v0, (s16)((shell_cd_sector + 1) & 0xFFFF), s0);
  LI(80031098, v1, 0x43);
  BNE(8003109C, v0, v1, 800310FC, LBU(800310A0, v0, (s16)((shell_cd_sector + 2) & 0xFFFF), s0));
XL_BLOCK(800310A4)
  LI(800310A4, v1, 0x44);
  BNE(800310A8, v0, v1, 800310FC, LBU(800310AC, v0, (s16)((shell_cd_sector + 3) & 0xFFFF), s0));
XL_BLOCK(800310B0)
  LI(800310B0, v1, 0x30);
  BNE(800310B4, v0, v1, 800310FC, LBU(800310B8, a0, (s16)((shell_cd_sector + 4) & 0xFFFF), s0));
XL_BLOCK(800310BC)
  NOP(800310BC);
  BNE(800310C0, a0, v0, 800310FC, LBU(800310C4, v0, (s16)((shell_cd_sector + 5) & 0xFFFF), s0));
XL_BLOCK(800310C8)
  LI(800310C8, v1, 0x31);
  BNE(800310CC, v0, v1, 800310FC, LBU(800310D0, v0, (s16)((shell_cd_sector + 6) & 0xFFFF), s0));
XL_BLOCK(800310D4)
  LI(800310D4, v1, 1);
  BNE(800310D8, v0, v1, 800310FC, LHU(800310DC, v0, (s16)((shell_cd_sector + 158) & 0xFFFF), s0));
XL_BLOCK(800310E0)
  LHU(800310E0, v1, (s16)((shell_cd_sector + 160) & 0xFFFF), s0);
  SH(800310E4, v0, 16, sp);
  SH(800310E8, v1, 18, sp);
  LW(800310EC, v0, 16, sp);
  LI(800310F0, t2, 4500);
  B(800310F4, 8003110C, ADDIU(800310F8, v0, v0, 150));
XL_BLOCK(800310FC)
  LI(800310FC, v0, 1);
  SW(80031100, v0, (s16)(shell_cd_state & 0xFFFF), s0);
XL_BLOCK(80031104)
  J(80031104, 80030E78, SW(80031108, v0, (s16)(shell_cd_retry_delay & 0xFFFF), s2));
XL_BLOCK(8003110C) // each division behind its guard
  DIVU(8003110C, v0, t2);
  BNE(80031110, t2, zero, 8003111C, NOP(80031114));
XL_BLOCK(80031118)
  BREAK(80031118, 0x1C00);
XL_BLOCK(8003111C)
  MFLO(8003111C, a0);
  DIVU(80031120, v0, t2);
  BNE(80031124, t2, zero, 80031130, NOP(80031128));
XL_BLOCK(8003112C)
  BREAK(8003112C, 0x1C00);
XL_BLOCK(80031130)
  MFHI(80031130, a1);
  LI(80031134, t2, 10);
  DIVU(80031138, a0, t2);
  BNE(8003113C, t2, zero, 80031148, NOP(80031140));
XL_BLOCK(80031144)
  BREAK(80031144, 0x1C00);
XL_BLOCK(80031148)
  MFLO(80031148, v0);
  MFHI(8003114C, v1);
  SLL(80031150, v0, v0, 4);
  ADDU(80031154, a2, v0, v1);
  LI(80031158, t2, 750);
  DIVU(8003115C, a1, t2);
  BNE(80031160, t2, zero, 8003116C, NOP(80031164));
XL_BLOCK(80031168)
  BREAK(80031168, 0x1C00);
XL_BLOCK(8003116C)
  MFLO(8003116C, v0);
  LI(80031170, t2, 75);
  DIVU(80031174, a1, t2);
  BNE(80031178, t2, zero, 80031184, SLL(8003117C, a3, v0, 4));
XL_BLOCK(80031180)
  BREAK(80031180, 0x1C00);
XL_BLOCK(80031184)
  MFLO(80031184, v0);
  MFHI(80031188, a1);
  LI(8003118C, t2, 10);
  DIVU(80031190, v0, t2);
  BNE(80031194, t2, zero, 800311A0, NOP(80031198));
XL_BLOCK(8003119C)
  BREAK(8003119C, 0x1C00);
XL_BLOCK(800311A0)
  MFHI(800311A0, v0);
  LI(800311A4, t2, 10);
  DIVU(800311A8, a1, t2);
  BNE(800311AC, t2, zero, 800311B8, ADDU(800311B0, a3, a3, v0));
XL_BLOCK(800311B4)
  BREAK(800311B4, 0x1C00);
XL_BLOCK(800311B8)
  MFLO(800311B8, v0);
  MFHI(800311BC, v1);
  SLL(800311C0, v0, v0, 4);
  ADDU(800311C4, v0, v0, v1);
  SB(800311C8, zero, 0x1800, t0);
  SB(800311CC, a2, 0x1802, t0);
  SB(800311D0, a3, 0x1802, t0);
  SB(800311D4, v0, 0x1802, t0);
  LI(800311D8, v1, 2);
  SB(800311DC, v1, 0x1801, t0);
  LI(800311E0, v0, 10);
  SW(800311E4, v0, (s16)(shell_cd_state & 0xFFFF), s0);
  J(800311E8, 80030E78, NOP(800311EC));
XL_BLOCK(800311F0) // identifiers of 9 and 12 characters are compared
  LBU(800311F0, a2, 32, s1);
  LI(800311F4, v0, 9);
  BEQ(800311F8, a2, v0, 80031214, ADDIU(800311FC, a0, s1, 33));
XL_BLOCK(80031200)
  LI(80031200, v0, 12);
  BNE(80031204, a2, v0, 80031234, NOP(80031208));
XL_BLOCK(8003120C)
  B(8003120C, 80031218, MOVE(80031210, a1, s5));
XL_BLOCK(80031214)
  ADDIU(80031214, a1, s4, (s16)(shell_cd_name9 & 0xFFFF));
XL_BLOCK(80031218) // one that runs past the buffer matches nothing
  ADDU(80031218, t2, a0, a2);
  SLTU(8003121C, t2, s3, t2);
  BNE(80031220, t2, zero, 80031234, LI(80031224, t1, 0x18));
XL_BLOCK(80031228)
  JAL(80031228, 000000A0, NOP(8003122C));
XL_BLOCK(80031230)
  SLTIU(80031230, v1, v0, 1);
XL_BLOCK(80031234)
  LBU(80031234, v0, 0, s1);
  NOP(80031238);
  ADDU(8003123C, s1, s1, v0);
  SLTU(80031240, v0, s1, s3);
  BNE(80031244, v0, zero, 80031274, NOP(80031248));
XL_BLOCK(8003124C)
  BNE(8003124C, v1, zero, 80031290, NOP(80031250));
XL_BLOCK(80031254)
  J(80031254, 800310FC, NOP(80031258));
XL_END

// The scan's set-up and loop head: a match passes (state 14), a record
// length of 0 ends the scan.
XL_BIOS_FN(1FC0B760, 5, (BFC0B774, 2), (BFC0B77C, 3), (BFC0B788, 2), (BFC0B790, 2))
XL_BLOCK(80031260)
  ADDIU(80031260, s1, s0, (s16)(shell_cd_sector & 0xFFFF));
  ADDIU(80031264, s3, s0, (s16)((shell_cd_sector + 2048) & 0xFFFF));
  MOVE(80031268, s4, s0);
  ADDIU(8003126C, s5, s0, (s16)(shell_cd_name12 & 0xFFFF));
  MOVE(80031270, v1, zero);
XL_BLOCK(80031274)
  BNE(80031274, v1, zero, 80031290, LBU(80031278, v0, 0, s1));
XL_BLOCK(8003127C)
  NOP(8003127C);
  BNE(80031280, v0, zero, 800311F0, NOP(80031284));
XL_BLOCK(80031288)
  J(80031288, 800310FC, NOP(8003128C));
XL_BLOCK(80031290)
  J(80031290, 80030FC8, LI(80031294, v0, 14));
XL_END

