// The card file layer's completion waits: the five completion words polled
// once a pass, the reset that clears them and takes the card events back.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC07578, 18, (BFC075C0, 4), (BFC075D0, 4), (BFC075E0, 9))
XL_BLOCK(BFC07578)
  ADDIU(BFC07578, sp, sp, -32);
  SW(BFC0757C, zero, bios_card_done, zero);
  LUI(BFC07580, v0, 0x1);
  SW(BFC07584, zero, (s16)(bios_card_flags & 0xFFFF), v0);
  SW(BFC07588, ra, 28, sp);
  SW(BFC0758C, s1, 24, sp);
  SW(BFC07590, s0, 20, sp);
  LUI(BFC07594, v1, 0x1);
  SW(BFC07598, zero, (s16)(bios_card_flag1 & 0xFFFF), v1);
  SW(BFC0759C, zero, (s16)(bios_card_flag2 & 0xFFFF), v1);
  SW(BFC075A0, zero, (s16)(bios_card_flag3 & 0xFFFF), v1);
  LUI(BFC075A4, s0, 0xF400); // the card events' class
  ORI(BFC075A8, s0, s0, 1);
  LI(BFC075AC, s1, 0xB0);
  MOVE(BFC075B0, a0, s0);
  LI(BFC075B4, a1, 4);
  JALR(BFC075B8, ra, s1, LI(BFC075BC, t1, 0x20));
XL_BLOCK(BFC075C0)
  MOVE(BFC075C0, a0, s0);
  ORI(BFC075C4, a1, zero, 0x8000);
  JALR(BFC075C8, ra, s1, LI(BFC075CC, t1, 0x20));
XL_BLOCK(BFC075D0)
  MOVE(BFC075D0, a0, s0);
  LI(BFC075D4, a1, 0x2000);
  JALR(BFC075D8, ra, s1, LI(BFC075DC, t1, 0x20));
XL_BLOCK(BFC075E0) // the last one answers the caller
  MOVE(BFC075E0, a0, s0);
  LI(BFC075E4, a1, 0x100);
  LW(BFC075E8, ra, 28, sp);
  LW(BFC075EC, s0, 20, sp);
  LW(BFC075F0, s1, 24, sp);
  LI(BFC075F4, t2, 0xB0);
  LI(BFC075F8, t1, 0x20);
  JR(BFC075FC, t2, ADDIU(BFC07600, sp, sp, 32));
XL_END

XL_POLLING(1FC07604)
XL_PURE_WAIT(BFC07614) // a pass reads the done word and the flags, and changes nothing
XL_BIOS_FN(1FC07604, 4, (BFC07614, 4), (BFC07624, 2), (BFC0762C, 2), (BFC07630, 4), (BFC07640, 1),
           (BFC07644, 4), (BFC07654, 3), (BFC07660, 3), (BFC0766C, 2), (BFC07674, 2))
XL_BLOCK(BFC07604)
  ADDIU(BFC07604, sp, sp, -32);
  SW(BFC07608, ra, 28, sp);
  LUI(BFC0760C, a1, 0x1);
  ADDIU(BFC07610, a1, a1, (s16)(bios_card_flags & 0xFFFF));
XL_BLOCK(BFC07614) // one pass: the done word first
  LW(BFC07614, v1, bios_card_done, zero);
  NOP(BFC07618);
  BEQ(BFC0761C, v1, zero, BFC07630, LW(BFC07620, t3, 12, a1));
XL_BLOCK(BFC07624)
  JAL(BFC07624, BFC07578, NOP(BFC07628));
XL_BLOCK(BFC0762C)
  B(BFC0762C, BFC0766C, NOP(BFC07630));
XL_BLOCK(BFC07630) // then the flags: any of the four
  NOP(BFC07630);
  LW(BFC07634, t0, 0, a1);
  LW(BFC07638, t1, 4, a1);
  LW(BFC0763C, t2, 8, a1);
XL_BLOCK(BFC07640)
  OR(BFC07640, t0, t0, t1);
XL_BLOCK(BFC07644)
  OR(BFC07644, t2, t2, t3);
  OR(BFC07648, t0, t0, t2);
  BEQ(BFC0764C, t0, zero, BFC07614, NOP(BFC07650));
XL_BLOCK(BFC07654) // a flag: the done word's 0 is the result
  SW(BFC07654, v1, 16, sp);
  JAL(BFC07658, BFC07578, NOP(BFC0765C));
XL_BLOCK(BFC07660)
  LW(BFC07660, ra, 28, sp);
  B(BFC07664, BFC07674, LW(BFC07668, v0, 16, sp));
XL_BLOCK(BFC0766C)
  LW(BFC0766C, ra, 28, sp);
  LI(BFC07670, v0, 1);
XL_BLOCK(BFC07674)
  JR(BFC07674, ra, ADDIU(BFC07678, sp, sp, 32));
XL_END

XL_BIOS_FN(1FC0767C, 6, (BFC07694, 4), (BFC076A4, 2), (BFC076AC, 1), (BFC076B0, 4), (BFC076C0, 1),
           (BFC076C4, 4), (BFC076D4, 2), (BFC076DC, 2), (BFC076E4, 2), (BFC076EC, 2), (BFC076F4, 4))
XL_BLOCK(BFC0767C)
  ADDIU(BFC0767C, sp, sp, -24);
  SW(BFC07680, s0, 16, sp);
  SW(BFC07684, ra, 20, sp);
  LUI(BFC07688, a1, 0x1);
  ADDIU(BFC0768C, a1, a1, (s16)(bios_card_flags & 0xFFFF));
  LI(BFC07690, t1, 4);
XL_BLOCK(BFC07694) // one pass: the done word, then each flag
  LW(BFC07694, v1, bios_card_done, zero);
  MOVE(BFC07698, s0, zero);
  BEQ(BFC0769C, v1, zero, BFC076C0, MOVE(BFC076A0, a2, a1));
XL_BLOCK(BFC076A4)
  JAL(BFC076A4, BFC07578, NOP(BFC076A8));
XL_BLOCK(BFC076AC)
  MOVE(BFC076AC, v0, s0);
XL_BLOCK(BFC076B0)
  LW(BFC076B0, ra, 20, sp);
  LW(BFC076B4, s0, 16, sp);
  JR(BFC076B8, ra, ADDIU(BFC076BC, sp, sp, 24));
XL_BLOCK(BFC076C0)
  ADDIU(BFC076C0, s0, s0, 1);
XL_BLOCK(BFC076C4)
  LW(BFC076C4, t0, 0, a2);
  ADDIU(BFC076C8, a2, a2, 4);
  BEQ(BFC076CC, t0, zero, BFC076E4, NOP(BFC076D0));
XL_BLOCK(BFC076D4)
  JAL(BFC076D4, BFC07578, NOP(BFC076D8));
XL_BLOCK(BFC076DC)
  B(BFC076DC, BFC076AC, NOP(BFC076E0));
XL_BLOCK(BFC076E4)
  BNE(BFC076E4, s0, t1, BFC076C0, NOP(BFC076E8));
XL_BLOCK(BFC076EC)
  B(BFC076EC, BFC07694, NOP(BFC076F0));
XL_BLOCK(BFC076F4) // reached only by its entry: the fast SIO0 path, then 0xBFC07704
  LI(BFC076F4, v0, 0x3554);
  NOP(BFC076F8);
  JALR(BFC076FC, ra, v0, NOP(BFC07700));
XL_END
