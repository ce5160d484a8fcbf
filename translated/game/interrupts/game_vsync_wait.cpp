// The frame clock: blank count, ticks since the last synchronisation and
// the waits that pace the frame loop.
#include "translated/kit/xl_kit.h"

// Frame wait. Negative mode: the blank count. Mode 1: the counter-1 ticks
// since the last synchronisation. Mode 0 and n >= 2: wait for the blank
// (and on an interlaced display the next field), record a new
// synchronisation point and return the ticks measured on entry.
XL_POLLING(801060EC)
XL_GAME_FN(801060EC, 9, (80106110, 8), (80106130, 7), (8010614C, 3), (80106158, 3), (80106164, 2), (8010616C, 2), (80106174, 6), (8010618C, 4), (8010619C, 2), (801061A4, 9), (801061C8, 4), (801061D8, 3), (801061E4, 5), (801061F8, 5), (8010620C, 15), (80106248, 1), (8010624C, 6))
XL_BLOCK(801060EC)
  LUI(801060EC, v0, 0x8013);
  LW(801060F0, v0, 0x2B14, v0); // guest_gpu_status_pointer
  LUI(801060F4, v1, 0x8013);
  LW(801060F8, v1, 0x2B18, v1); // guest_timer1_count_pointer
  ADDIU(801060FC, sp, sp, -0x28);
  SW(80106100, s0, 0x18, sp);
  SW(80106104, s1, 0x1C, sp);
  SW(80106108, ra, 0x20, sp);
  LW(8010610C, s0, 0, v0);
XL_BLOCK(80106110)
  LW(80106110, a1, 0, v1); // the count, read until two reads agree
  NOP(80106114);
  SW(80106118, a1, 0x10, sp);
  LW(8010611C, a2, 0x10, sp);
  LW(80106120, a3, 0, v1);
  NOP(80106124);
  BNE(80106128, a3, a2, 80106110, NOP(8010612C));
XL_BLOCK(80106130)
  LUI(80106130, v0, 0x8013);
  LW(80106134, v0, 0x2B1C, v0); // guest_last_sync_ticks
  LW(80106138, v1, 0x10, sp);
  NOP(8010613C);
  SUBU(80106140, v1, v1, v0);
  BGEZ(80106144, a0, 80106158, ANDI(80106148, s1, v1, 0xFFFF));
XL_BLOCK(8010614C)
  LUI(8010614C, v0, 0x8013);
  J(80106150, 8010624C, LW(80106154, v0, 0x3C4C, v0)); // guest_vblank_counter
XL_BLOCK(80106158)
  LI(80106158, v0, 1);
  BNE(8010615C, a0, v0, 8010616C, NOP(80106160));
XL_BLOCK(80106164)
  J(80106164, 8010624C, ADDU(80106168, v0, s1, zero));
XL_BLOCK(8010616C)
  BLEZ(8010616C, a0, 8010618C, NOP(80106170));
XL_BLOCK(80106174)
  LUI(80106174, v0, 0x8013);
  LW(80106178, v0, 0x2B20, v0); // guest_last_sync_vblank
  ADDIU(8010617C, a1, a0, -1);
  ADDIU(80106180, v0, v0, -1);
  J(80106184, 8010619C, ADDU(80106188, a0, v0, a0));
XL_BLOCK(8010618C)
  LUI(8010618C, a0, 0x8013);
  LW(80106190, a0, 0x2B20, a0);
  ADDU(80106194, a1, zero, zero); // no budget: an overdue target times out at once
  NOP(80106198);
XL_BLOCK(8010619C)
  JAL(8010619C, 80106264, NOP(801061A0));
XL_BLOCK(801061A4)
  LUI(801061A4, v0, 0x8013);
  LW(801061A8, v0, 0x2B14, v0);
  LUI(801061AC, v1, 0x8013);
  LW(801061B0, s0, 0, v0);
  LW(801061B4, a0, 0x3C4C, v1);
  LI(801061B8, a1, 1);
  ADDIU(801061BC, a0, a0, 1);
  JAL(801061C0, 80106264, NOP(801061C4)); // the next blank
XL_BLOCK(801061C8)
  LUI(801061C8, v0, 0x40);
  AND(801061CC, v0, s0, v0);
  BEQ(801061D0, v0, zero, 801061F8, LUI(801061D4, v1, 0x8000));
XL_BLOCK(801061D8)
  LUI(801061D8, v0, 0x8013);
  LW(801061DC, v0, 0x2B14, v0);
  AND(801061E0, a0, s0, v1);
XL_BLOCK(801061E4)
  LW(801061E4, a1, 0, v0); // interlaced: until the field bit changes, no time-out
  NOP(801061E8);
  AND(801061EC, a1, a1, v1);
  BEQ(801061F0, a1, a0, 801061E4, NOP(801061F4));
XL_BLOCK(801061F8)
  LUI(801061F8, v0, 0x8013);
  LW(801061FC, v0, 0x3C4C, v0);
  NOP(80106200);
  LUI(80106204, at, 0x8013);
  SW(80106208, v0, 0x2B20, at);
XL_BLOCK(8010620C)
  LUI(8010620C, v1, 0x8013);
  LW(80106210, v1, 0x2B18, v1);
  NOP(80106214);
  LW(80106218, a1, 0, v1);
  LUI(8010621C, at, 0x8013);
  SW(80106220, a1, 0x2B1C, at);
  LUI(80106224, a2, 0x8013);
  LW(80106228, a2, 0x2B1C, a2);
  LUI(8010622C, v1, 0x8013);
  LW(80106230, v1, 0x2B18, v1);
  NOP(80106234);
  LW(80106238, a3, 0, v1);
  NOP(8010623C);
  BNE(80106240, a3, a2, 8010620C, NOP(80106244));
XL_BLOCK(80106248)
  ADDU(80106248, v0, s1, zero);
XL_BLOCK(8010624C)
  LW(8010624C, ra, 0x20, sp);
  LW(80106250, s1, 0x1C, sp);
  LW(80106254, s0, 0x18, sp);
  NOP(80106258);
  JR(8010625C, ra, ADDIU(80106260, sp, sp, 0x28));
XL_END

// Wait until the blank count reaches a0, at most a1 x 32768 polls; a
// time-out prints, hands the vertical blank to the game's handler alone
// (kernel pad and counter-3 acknowledges off) and returns as if reached.
// A pass changes nothing but the budget, kept in v1 and at 0x10(sp).
XL_COUNTED_WAIT(8010628C, v1, 0x10, sp, -1, -1)
XL_GAME_FN(80106264, 10, (8010628C, 7), (801062A8, 4), (801062B8, 2), (801062C0, 3), (801062CC, 2), (801062D4, 6), (801062EC, 4))
XL_BLOCK(80106264)
  ADDIU(80106264, sp, sp, -0x20);
  SLL(80106268, a1, a1, 15);
  SW(8010626C, a1, 0x10, sp);
  SW(80106270, ra, 0x18, sp);
  LUI(80106274, v0, 0x8013);
  LW(80106278, v0, 0x3C4C, v0);
  NOP(8010627C);
  SLT(80106280, v0, v0, a0);
  BEQ(80106284, v0, zero, 801062EC, ADDU(80106288, v0, zero, zero));
XL_BLOCK(8010628C)
  LW(8010628C, v1, 0x10, sp);
  NOP(80106290);
  ADDIU(80106294, v1, v1, -1);
  LI(80106298, v0, -1);
  SW(8010629C, v1, 0x10, sp);
  BNE(801062A0, v1, v0, 801062D4, NOP(801062A4));
XL_BLOCK(801062A8)
  LUI(801062A8, a0, 0x800E);
  ADDIU(801062AC, a0, a0, 0x2308);
  JAL(801062B0, 80128234, NOP(801062B4)); // B0 3Fh
XL_BLOCK(801062B8)
  JAL(801062B8, 80128D9C, ADDU(801062BC, a0, zero, zero)); // B0 5Bh(0)
XL_BLOCK(801062C0)
  LI(801062C0, a0, 3);
  JAL(801062C4, 80128DBC, ADDU(801062C8, a1, zero, zero)); // C0 0Ah(3, 0)
XL_BLOCK(801062CC)
  J(801062CC, 801062EC, NOP(801062D0));
XL_BLOCK(801062D4)
  LUI(801062D4, v0, 0x8013);
  LW(801062D8, v0, 0x3C4C, v0);
  NOP(801062DC);
  SLT(801062E0, v0, v0, a0);
  BNE(801062E4, v0, zero, 8010628C, ADDU(801062E8, v0, zero, zero));
XL_BLOCK(801062EC)
  LW(801062EC, ra, 0x18, sp);
  NOP(801062F0);
  JR(801062F4, ra, ADDIU(801062F8, sp, sp, 0x20));
XL_END
