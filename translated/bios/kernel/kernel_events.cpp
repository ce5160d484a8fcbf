// Event delivery and its undoing over the kernel's event blocks {class,
// status, specifier, mode, handler, ...}, 28 bytes each, from word[0x120] for
// word[0x124] bytes. Every block of the array is looked at once, in order;
// class and specifier match only as whole words.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

// Delivery of (a0 = class, a1 = specifier): an enabled (0x2000) block of mode
// 0x2000 becomes ready (0x4000); one of mode 0x1000 has its handler called
// with a0/a1 = class/specifier, which come back from the caller's argument
// words. The walk lives in s0 (block), s1 (end), s2 (0x2000) and the frame,
// since the handler call leaves the function. v0 := 0.
XL_BIOS_FN(00002610, 11, (BFC20610, 3), (BFC2061C, 6), (BFC20634, 4), (BFC20644, 4), (BFC20654, 4),
           (BFC20664, 4), (BFC20674, 2), (BFC2067C, 2), (BFC20684, 2), (BFC2068C, 4), (BFC2069C, 3),
           (BFC206A8, 4))
XL_BLOCK(00002610)
  ADDIU(00002610, sp, sp, -32);
  SW(00002614, s2, 24, sp);
  SW(00002618, ra, 28, sp);
  SW(0000261C, s1, 20, sp);
  SW(00002620, s0, 16, sp);
  LUI(00002624, v0, 0);
  ADDIU(00002628, v0, v0, bios_system_table);
  LW(0000262C, s0, bios_systab_event_blocks - bios_system_table, v0);
  LW(00002630, s1, bios_systab_event_blocks_size - bios_system_table, v0);
  LI(00002634, s2, 0x2000);
  ADDU(00002638, s1, s1, s0);           // the end, fixed for the whole walk
XL_BLOCK(0000263C)
  SLTU(0000263C, v0, s0, s1);
  BNE(00002640, v0, zero, 00002660, NOP(00002644));
XL_BLOCK(00002648)                     // past the end: v0 is 0
  LW(00002648, ra, 28, sp);
  LW(0000264C, s2, 24, sp);
  LW(00002650, s1, 20, sp);
  LW(00002654, s0, 16, sp);
  JR(00002658, ra, ADDIU(0000265C, sp, sp, 32));
XL_BLOCK(00002660)                     // enabled?
  LW(00002660, v0, 4, s0);
  NOP(00002664);
  BNE(00002668, v0, s2, 000026A8, NOP(0000266C));
XL_BLOCK(00002670)                     // the class?
  LW(00002670, v0, 0, s0);
  NOP(00002674);
  BNE(00002678, v0, a0, 000026A8, NOP(0000267C));
XL_BLOCK(00002680)                     // the specifier?
  LW(00002680, v0, 8, s0);
  NOP(00002684);
  BNE(00002688, v0, a1, 000026A8, NOP(0000268C));
XL_BLOCK(00002690)                     // the mode
  LW(00002690, v0, 12, s0);
  LI(00002694, v1, 0x1000);
  BNE(00002698, v0, s2, 000026B0, NOP(0000269C));
XL_BLOCK(000026A0)                     // mode 0x2000: ready
  LI(000026A0, v0, 0x4000);
  SW(000026A4, v0, 4, s0);
XL_BLOCK(000026A8)                     // the next block (v0 is never 0x1000 here)
  B(000026A8, 0000263C, ADDIU(000026AC, s0, s0, 28));
XL_BLOCK(000026B0)
  BNE(000026B0, v0, v1, 000026A8, NOP(000026B4));
XL_BLOCK(000026B8)                     // mode 0x1000: the handler, unless it is 0
  LW(000026B8, v0, 16, s0);
  NOP(000026BC);
  BEQ(000026C0, v0, zero, 000026A8, NOP(000026C4));
XL_BLOCK(000026C8)
  SW(000026C8, a1, 36, sp);
  JALR(000026CC, ra, v0, SW(000026D0, a0, 32, sp));
XL_BLOCK(000026D4)
  LW(000026D4, a1, 36, sp);
  LW(000026D8, a0, 32, sp);
  B(000026DC, 0000263C, ADDIU(000026E0, s0, s0, 28));
XL_END

// Un-delivery of (a0 = class, a1 = specifier): a ready (0x4000) block of mode
// 0x2000 goes back to enabled. A leaf; v0 ends at the first block address
// at or past the end.
XL_BIOS_FN(000026E4, 6, (BFC206D0, 3), (BFC206DC, 2), (BFC206E4, 4), (BFC206F4, 4), (BFC20704, 4),
           (BFC20714, 4), (BFC20724, 1), (BFC20728, 2))
XL_BLOCK(000026E4)
  LUI(000026E4, v1, 0);
  ADDIU(000026E8, v1, v1, bios_system_table);
  LW(000026EC, v0, bios_systab_event_blocks - bios_system_table, v1);
  LW(000026F0, v1, bios_systab_event_blocks_size - bios_system_table, v1);
  LI(000026F4, a3, 0x4000);
  ADDU(000026F8, v1, v1, v0);
XL_BLOCK(000026FC)
  SLTU(000026FC, a2, v0, v1);
  BNE(00002700, a2, zero, 00002710, NOP(00002704));
XL_BLOCK(00002708)
  JR(00002708, ra, NOP(0000270C));
XL_BLOCK(00002710)                     // ready?
  LW(00002710, a2, 4, v0);
  NOP(00002714);
  BNE(00002718, a2, a3, 00002754, NOP(0000271C));
XL_BLOCK(00002720)                     // the class?
  LW(00002720, a2, 0, v0);
  NOP(00002724);
  BNE(00002728, a2, a0, 00002754, NOP(0000272C));
XL_BLOCK(00002730)                     // the specifier?
  LW(00002730, a2, 8, v0);
  NOP(00002734);
  BNE(00002738, a2, a1, 00002754, LI(0000273C, t0, 0x2000));
XL_BLOCK(00002740)                     // mode 0x2000?
  LW(00002740, a2, 12, v0);
  NOP(00002744);
  BNE(00002748, a2, t0, 00002754, NOP(0000274C));
XL_BLOCK(00002750)                     // enabled again (a2 is 0x2000)
  SW(00002750, a2, 4, v0);
XL_BLOCK(00002754)
  B(00002754, 000026FC, ADDIU(00002758, v0, v0, 28));
XL_END
