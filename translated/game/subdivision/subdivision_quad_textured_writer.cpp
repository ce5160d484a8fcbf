// The flat textured quad's packet writer.
#include "translated/kit/xl_kit.h"

// One flat textured quad at a0 (t0-t3 its corners): the clut rides with
// corner 0's texture word, the texture page with corner 1's; the packet is
// linked in front of the entry's list, the entry's old top byte kept in the tag.
XL_GAME_FN(8010F47C, 35)
XL_BLOCK(8010F47C)
  LW(8010F47C, t4, 16, a1);
  LW(8010F480, t5, 16, t0);
  LHU(8010F484, t6, 8, t0);
  LHU(8010F488, t7, 12, a1);
  LW(8010F48C, t8, 16, t1);
  SLL(8010F490, t7, t7, 16);
  ADDU(8010F494, t6, t6, t7);
  SW(8010F498, t4, 4, a0);
  SW(8010F49C, t5, 8, a0);
  SW(8010F4A0, t6, 12, a0);
  LHU(8010F4A4, t6, 8, t1);
  LHU(8010F4A8, t7, 14, a1);
  SW(8010F4AC, t8, 16, a0);
  SLL(8010F4B0, t7, t7, 16);
  ADDU(8010F4B4, t6, t6, t7);
  SW(8010F4B8, t6, 20, a0);
  LW(8010F4BC, t4, 16, t2);
  LHU(8010F4C0, t5, 8, t2);
  LW(8010F4C4, t6, 16, t3);
  LHU(8010F4C8, t7, 8, t3);
  SW(8010F4CC, t4, 24, a0);
  SW(8010F4D0, t5, 28, a0);
  SW(8010F4D4, t6, 32, a0);
  SW(8010F4D8, t7, 36, a0);
  LW(8010F4DC, t9, 20, a1);
  NOP(8010F4E0);
  SLL(8010F4E4, t4, a0, 8);
  SRL(8010F4E8, t4, t4, 8);
  LW(8010F4EC, t5, 0, t9);
  LUI(8010F4F0, t6, 0x0900);
  SW(8010F4F4, t4, 0, t9);
  OR(8010F4F8, t5, t5, t6);
  SW(8010F4FC, t5, 0, a0);
  JR(8010F500, ra, ADDIU(8010F504, a0, a0, 40));
XL_END
