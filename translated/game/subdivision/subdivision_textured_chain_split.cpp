// Flat textured triangle chain, the split and the packets: midpoints of the
// coordinates and of u, v, their transform, then either the four pieces of
// the last level as packets or each piece one level down through the head.
// The recursion is guest calls only: its depth lives in a2, a3 and the
// nodes of the work area.
#include "translated/kit/xl_kit.h"

// Split stage, t0-t2 = the corners, a3 = the node. A descent whose next
// node would end past the scratchpad draws this level instead.
XL_GAME_FN(8010DFF4, 71, (8010E110, 9), (8010E134, 5), (8010E148, 5), (8010E15C, 5), (8010E170, 4),
           (8010E180, 16), (8010E1C0, 8), (8010E1E0, 8), (8010E200, 8), (8010E220, 6))
XL_BLOCK(8010DFF4) // midpoints of x, y and z, signed
  LH(8010DFF4, t4, 0, t0);
  LH(8010DFF8, t5, 0, t1);
  LH(8010DFFC, t6, 0, t2);
  ADDU(8010E000, t7, t4, t5);
  ADDU(8010E004, t8, t5, t6);
  ADDU(8010E008, t9, t6, t4);
  SRA(8010E00C, t7, t7, 1);
  SRA(8010E010, t8, t8, 1);
  SRA(8010E014, t9, t9, 1);
  SH(8010E018, t7, 0, a3);
  SH(8010E01C, t8, 24, a3);
  SH(8010E020, t9, 48, a3);
  LH(8010E024, t4, 2, t0);
  LH(8010E028, t5, 2, t1);
  LH(8010E02C, t6, 2, t2);
  ADDU(8010E030, t7, t4, t5);
  ADDU(8010E034, t8, t5, t6);
  ADDU(8010E038, t9, t6, t4);
  SRA(8010E03C, t7, t7, 1);
  SRA(8010E040, t8, t8, 1);
  SRA(8010E044, t9, t9, 1);
  SH(8010E048, t7, 2, a3);
  SH(8010E04C, t8, 26, a3);
  SH(8010E050, t9, 50, a3);
  LH(8010E054, t4, 4, t0);
  LH(8010E058, t5, 4, t1);
  LH(8010E05C, t6, 4, t2);
  ADDU(8010E060, t7, t4, t5);
  ADDU(8010E064, t8, t5, t6);
  ADDU(8010E068, t9, t6, t4);
  SRA(8010E06C, t7, t7, 1);
  SRA(8010E070, t8, t8, 1);
  SRA(8010E074, t9, t9, 1);
  SH(8010E078, t7, 4, a3);
  SH(8010E07C, t8, 28, a3);
  SH(8010E080, t9, 52, a3);
  // the three midpoints through the GTE; the byte work covers its time
  LWC2(8010E084, VXY0, 0, a3);
  LWC2(8010E088, VZ0, 4, a3);
  LWC2(8010E08C, VXY1, 24, a3);
  LWC2(8010E090, VZ1, 28, a3);
  LWC2(8010E094, VXY2, 48, a3);
  LWC2(8010E098, VZ2, 52, a3);
  COP2(8010E09C, RTPT, 0x280030);
  LBU(8010E0A0, t4, 8, t0);
  LBU(8010E0A4, t5, 8, t1);
  LBU(8010E0A8, t6, 8, t2);
  ADDU(8010E0AC, t7, t4, t5);
  ADDU(8010E0B0, t8, t5, t6);
  ADDU(8010E0B4, t9, t6, t4);
  SRL(8010E0B8, t7, t7, 1);
  SRL(8010E0BC, t8, t8, 1);
  SRL(8010E0C0, t9, t9, 1);
  SB(8010E0C4, t7, 8, a3);
  SB(8010E0C8, t8, 32, a3);
  SB(8010E0CC, t9, 56, a3);
  LBU(8010E0D0, t4, 9, t0);
  LBU(8010E0D4, t5, 9, t1);
  LBU(8010E0D8, t6, 9, t2);
  ADDU(8010E0DC, t7, t4, t5);
  ADDU(8010E0E0, t8, t5, t6);
  ADDU(8010E0E4, t9, t6, t4);
  SRL(8010E0E8, t7, t7, 1);
  SRL(8010E0EC, t8, t8, 1);
  SRL(8010E0F0, t9, t9, 1);
  SB(8010E0F4, t7, 9, a3);
  SB(8010E0F8, t8, 33, a3);
  SB(8010E0FC, t9, 57, a3);
  LW(8010E100, t4, 0, a1);
  ADDIU(8010E104, a2, a2, 1);
  BNE(8010E108, a2, t4, 8010E180, NOP(8010E10C));
XL_BLOCK(8010E110) // last level: four packets, the depths unused
  MOVE(8010E110, v1, ra);
  SWC2(8010E114, SXY0, 16, a3);
  SWC2(8010E118, SXY1, 40, a3);
  SWC2(8010E11C, SXY2, 64, a3);
  LW(8010E120, t0, 76, a3);
  ADDIU(8010E124, t1, a3, 24);
  MOVE(8010E128, t2, a3);
  JAL(8010E12C, 8010E238, NOP(8010E130));
XL_BLOCK(8010E134)
  MOVE(8010E134, t0, a3);
  ADDIU(8010E138, t1, a3, 24);
  ADDIU(8010E13C, t2, a3, 48);
  JAL(8010E140, 8010E238, NOP(8010E144));
XL_BLOCK(8010E148)
  LW(8010E148, t0, 72, a3);
  MOVE(8010E14C, t1, a3);
  ADDIU(8010E150, t2, a3, 48);
  JAL(8010E154, 8010E238, NOP(8010E158));
XL_BLOCK(8010E15C)
  LW(8010E15C, t0, 80, a3);
  ADDIU(8010E160, t1, a3, 48);
  ADDIU(8010E164, t2, a3, 24);
  JAL(8010E168, 8010E238, NOP(8010E16C));
XL_BLOCK(8010E170)
  MOVE(8010E170, ra, v1);
  ADDIU(8010E174, a2, a2, -1);
  JR(8010E178, ra, MOVE(8010E17C, v0, a0));
XL_BLOCK(8010E180) // one level down: depths and screen words kept, then the four pieces through the head
  XL_GUARD_SCRATCH_PAST(8010E110, a1, a3, 0xB0);
  SWC2(8010E180, SZ1, 20, a3);
  SWC2(8010E184, SZ2, 44, a3);
  SWC2(8010E188, SZ3, 68, a3);
  SWC2(8010E18C, SXY0, 16, a3);
  SWC2(8010E190, SXY1, 40, a3);
  SWC2(8010E194, SXY2, 64, a3);
  ADDIU(8010E198, a3, a3, 88);
  SW(8010E19C, ra, 84, a3);
  LW(8010E1A0, t4, -16, a3);
  ADDIU(8010E1A4, t5, a3, -88);
  ADDIU(8010E1A8, t6, a3, -40);
  SW(8010E1AC, t4, 72, a3);
  SW(8010E1B0, t5, 76, a3);
  SW(8010E1B4, t6, 80, a3);
  JAL(8010E1B8, 8010DEC4, NOP(8010E1BC));
XL_BLOCK(8010E1C0)
  LW(8010E1C0, t4, -12, a3);
  ADDIU(8010E1C4, t5, a3, -64);
  ADDIU(8010E1C8, t6, a3, -88);
  SW(8010E1CC, t4, 72, a3);
  SW(8010E1D0, t5, 76, a3);
  SW(8010E1D4, t6, 80, a3);
  JAL(8010E1D8, 8010DEC4, NOP(8010E1DC));
XL_BLOCK(8010E1E0)
  LW(8010E1E0, t4, -8, a3);
  ADDIU(8010E1E4, t5, a3, -40);
  ADDIU(8010E1E8, t6, a3, -64);
  SW(8010E1EC, t4, 72, a3);
  SW(8010E1F0, t5, 76, a3);
  SW(8010E1F4, t6, 80, a3);
  JAL(8010E1F8, 8010DEC4, NOP(8010E1FC));
XL_BLOCK(8010E200)
  ADDIU(8010E200, t4, a3, -88);
  ADDIU(8010E204, t5, a3, -64);
  ADDIU(8010E208, t6, a3, -40);
  SW(8010E20C, t4, 72, a3);
  SW(8010E210, t5, 76, a3);
  SW(8010E214, t6, 80, a3);
  JAL(8010E218, 8010DEC4, NOP(8010E21C));
XL_BLOCK(8010E220)
  LW(8010E220, ra, 84, a3);
  ADDIU(8010E224, a3, a3, -88);
  ADDIU(8010E228, a2, a2, -1);
  MOVE(8010E22C, v0, a0);
  JR(8010E230, ra, NOP(8010E234));
XL_END

// Packet writer: one 8-word packet at a0, linked in front of the entry's list.
XL_GAME_FN(8010E238, 31)
XL_BLOCK(8010E238)
  LHU(8010E238, t4, 12, a1);
  LHU(8010E23C, t5, 8, t0);
  LHU(8010E240, t6, 14, a1);
  SLL(8010E244, t4, t4, 16);
  ADDU(8010E248, t4, t4, t5);
  LHU(8010E24C, t7, 8, t1);
  SW(8010E250, t4, 12, a0);
  SLL(8010E254, t6, t6, 16);
  ADDU(8010E258, t6, t6, t7);
  LHU(8010E25C, t8, 8, t2);
  SW(8010E260, t6, 20, a0);
  LW(8010E264, t9, 16, a1);
  SW(8010E268, t8, 28, a0);
  LW(8010E26C, t4, 16, t0);
  SW(8010E270, t9, 4, a0);
  LW(8010E274, t5, 16, t1);
  SW(8010E278, t4, 8, a0);
  LW(8010E27C, t6, 16, t2);
  SW(8010E280, t5, 16, a0);
  LW(8010E284, t7, 20, a1);
  SW(8010E288, t6, 24, a0);
  LUI(8010E28C, t9, 0x00FF);
  ORI(8010E290, t9, t9, 0xFFFF);
  LW(8010E294, t8, 0, t7);
  AND(8010E298, t9, a0, t9);
  SW(8010E29C, t9, 0, t7);
  LUI(8010E2A0, t9, 0x0700);
  OR(8010E2A4, t8, t8, t9);
  SW(8010E2A8, t8, 0, a0);
  JR(8010E2AC, ra, ADDIU(8010E2B0, a0, a0, 32));
XL_END

// The gouraud chain's prologue: frame 0 and level 0, on into its head.
XL_GAME_FN(8010E2BC, 2)
XL_BLOCK(8010E2BC)
  ADDIU(8010E2BC, a3, a1, 96);
  MOVE(8010E2C0, a2, zero);
  XL_FALLS_INTO(8010E2C4);
XL_END
