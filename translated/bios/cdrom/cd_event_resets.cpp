// The CD-ROM event resets: before a new command an entry takes back the
// ready marks an earlier one may have left, one specifier after the other
// through B0 function 20h, class 0xF0000003. The last call is a tail call
// that returns to the entry. s0 holds the vector and s1 the class's upper
// half across the calls.
#include "translated/kit/xl_kit.h"

// Reset A (set location): specs 0x20, 0x80, 0x8000, 0x100, then 0x200.
// 0x40 and 0x10 stay as they are.
XL_BIOS_FN(000006F8, 5)
XL_BLOCK(000006F8)
  ADDIU(000006F8, sp, sp, -32);
  LI(000006FC, t1, 0x20);
  SW(00000700, ra, 28, sp);
  SW(00000704, s1, 24, sp);
  SW(00000708, s0, 20, sp);
  XL_FALLS_INTO(0000070C);
XL_END

XL_BIOS_FN(0000070C, 5, (BFC1E6F4, 4), (BFC1E704, 4), (BFC1E714, 4), (BFC1E724, 9))
XL_BLOCK(0000070C)
  LUI(0000070C, s1, 0xF000);
  LI(00000710, s0, 0xB0);
  LI(00000714, a1, 0x20);
  JALR(00000718, ra, s0, ADDIU(0000071C, a0, s1, 3));
XL_BLOCK(00000720)
  LI(00000720, t1, 0x20);
  LI(00000724, a1, 0x80);
  JALR(00000728, ra, s0, ORI(0000072C, a0, s1, 3));
XL_BLOCK(00000730)
  LI(00000730, t1, 0x20);
  ORI(00000734, a1, zero, 0x8000);
  JALR(00000738, ra, s0, ORI(0000073C, a0, s1, 3));
XL_BLOCK(00000740)
  LI(00000740, t1, 0x20);
  LI(00000744, a1, 0x100);
  JALR(00000748, ra, s0, ORI(0000074C, a0, s1, 3));
XL_BLOCK(00000750)                     // the last one returns to the caller
  LI(00000750, t1, 0x20);
  LW(00000754, ra, 28, sp);
  ORI(00000758, a0, s1, 3);
  MOVE(0000075C, t9, s0);
  LW(00000760, s1, 24, sp);
  LW(00000764, s0, 20, sp);
  LI(00000768, a1, 0x200);
  JR(0000076C, t9, ADDIU(00000770, sp, sp, 32));
XL_END

// Reset B (get status, read, set mode): specs 0x40, 0x10, 0x20, 0x80,
// 0x8000, 0x100, then 0x200. Its tail is cut in three.
XL_BIOS_FN(00000774, 10, (BFC1E770, 4), (BFC1E780, 4), (BFC1E790, 4), (BFC1E7A0, 4), (BFC1E7B0, 4),
           (BFC1E7C0, 5))
XL_BLOCK(00000774)
  ADDIU(00000774, sp, sp, -32);
  LI(00000778, t1, 0x20);
  SW(0000077C, ra, 28, sp);
  SW(00000780, s1, 24, sp);
  SW(00000784, s0, 20, sp);
  LUI(00000788, s1, 0xF000);
  LI(0000078C, s0, 0xB0);
  LI(00000790, a1, 0x40);
  JALR(00000794, ra, s0, ADDIU(00000798, a0, s1, 3));
XL_BLOCK(0000079C)
  LI(0000079C, t1, 0x20);
  LI(000007A0, a1, 0x10);
  JALR(000007A4, ra, s0, ORI(000007A8, a0, s1, 3));
XL_BLOCK(000007AC)
  LI(000007AC, t1, 0x20);
  LI(000007B0, a1, 0x20);
  JALR(000007B4, ra, s0, ORI(000007B8, a0, s1, 3));
XL_BLOCK(000007BC)
  LI(000007BC, t1, 0x20);
  LI(000007C0, a1, 0x80);
  JALR(000007C4, ra, s0, ORI(000007C8, a0, s1, 3));
XL_BLOCK(000007CC)
  LI(000007CC, t1, 0x20);
  ORI(000007D0, a1, zero, 0x8000);
  JALR(000007D4, ra, s0, ORI(000007D8, a0, s1, 3));
XL_BLOCK(000007DC)
  LI(000007DC, t1, 0x20);
  LI(000007E0, a1, 0x100);
  JALR(000007E4, ra, s0, ORI(000007E8, a0, s1, 3));
XL_BLOCK(000007EC)
  LI(000007EC, t1, 0x20);
  LW(000007F0, ra, 28, sp);
  ORI(000007F4, a0, s1, 3);
  MOVE(000007F8, t9, s0);
  LW(000007FC, s1, 24, sp);
  XL_FALLS_INTO(00000800);
XL_END

XL_BIOS_FN(00000800, 2)
XL_BLOCK(00000800)
  LW(00000800, s0, 20, sp);
  LI(00000804, a1, 0x200);
  XL_FALLS_INTO(00000808);
XL_END

XL_BIOS_FN(00000808, 2)
XL_BLOCK(00000808)
  JR(00000808, t9, ADDIU(0000080C, sp, sp, 32));
XL_END
