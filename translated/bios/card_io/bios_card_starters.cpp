// The card transfer starters: a request on an idle port, its state byte
// written last, and the query of the port the driver finished.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC07760, 2, (BFC07768, 1), (BFC0776C, 9), (BFC07790, 2), (BFC07798, 3), (BFC077A4, 25))
XL_BLOCK(BFC07760)
  BGEZ(BFC07760, a0, BFC0776C, MOVE(BFC07764, v0, a0));
XL_BLOCK(BFC07768)
  ADDIU(BFC07768, v0, a0, 15);
XL_BLOCK(BFC0776C) // port index p = code / 16
  SRA(BFC0776C, v1, v0, 4);
  SLTIU(BFC07770, t1, a0, 0x20); // codes 0x00-0x1F only: the two ports
  ANDI(BFC07774, v1, v1, 1); // an index the state bytes hold
  LBU(BFC07778, t0, bios_card_port_state, v1);
  SLL(BFC0777C, t3, v1, 2);
  ANDI(BFC07780, t0, t0, 1);
  AND(BFC07784, t0, t0, t1);
  BNE(BFC07788, t0, zero, BFC07798, NOP(BFC0778C));
XL_BLOCK(BFC07790) // refused, nothing written
  JR(BFC07790, ra, MOVE(BFC07794, v0, zero));
XL_BLOCK(BFC07798) // sectors 0-0x400
  SLTIU(BFC07798, t2, a1, 0x401);
  BEQ(BFC0779C, t2, zero, BFC07790, NOP(BFC077A0));
XL_BLOCK(BFC077A4) // the state byte last: the driver starts on it
  SW(BFC077A4, zero, bios_card_step, zero);
  LUI(BFC077A8, t4, 0x0);
  ADDIU(BFC077AC, t4, t4, bios_card_port_code);
  ADDU(BFC077B0, t4, t4, t3);
  SW(BFC077B4, a0, 0, t4);
  LUI(BFC077B8, t4, 0x0);
  ADDIU(BFC077BC, t4, t4, bios_card_buffer);
  ADDU(BFC077C0, t4, t4, t3);
  SW(BFC077C4, a2, 0, t4);
  LUI(BFC077C8, t4, 0x0);
  ADDIU(BFC077CC, t4, t4, bios_card_step_routine);
  ADDU(BFC077D0, t4, t4, t3);
  LI(BFC077D4, t5, 0x2B5C);
  SW(BFC077D8, t5, 0, t4);
  LUI(BFC077DC, t4, 0x0);
  ADDIU(BFC077E0, t4, t4, bios_card_sector);
  ADDU(BFC077E4, t4, t4, t3);
  SW(BFC077E8, a1, 0, t4);
  LUI(BFC077EC, t4, 0x0);
  ADDIU(BFC077F0, t4, t4, bios_card_port_state);
  ADDU(BFC077F4, t4, t4, v1);
  LI(BFC077F8, t5, 2);
  SB(BFC077FC, t5, 0, t4);
  JR(BFC07800, ra, LI(BFC07804, v0, 1));
XL_END

XL_BIOS_FN(1FC07808, 2, (BFC07810, 1), (BFC07814, 9), (BFC07838, 2), (BFC07840, 3), (BFC0784C, 25))
XL_BLOCK(BFC07808)
  BGEZ(BFC07808, a0, BFC07814, MOVE(BFC0780C, v0, a0));
XL_BLOCK(BFC07810)
  ADDIU(BFC07810, v0, a0, 15);
XL_BLOCK(BFC07814) // port index p = code / 16
  SRA(BFC07814, v1, v0, 4);
  SLTIU(BFC07818, t1, a0, 0x20); // codes 0x00-0x1F only: the two ports
  ANDI(BFC0781C, v1, v1, 1); // an index the state bytes hold
  LBU(BFC07820, t0, bios_card_port_state, v1);
  SLL(BFC07824, t3, v1, 2);
  ANDI(BFC07828, t0, t0, 1);
  AND(BFC0782C, t0, t0, t1);
  BNE(BFC07830, t0, zero, BFC07840, NOP(BFC07834));
XL_BLOCK(BFC07838) // refused, nothing written
  JR(BFC07838, ra, MOVE(BFC0783C, v0, zero));
XL_BLOCK(BFC07840) // sectors 0-0x400
  SLTIU(BFC07840, t2, a1, 0x401);
  BEQ(BFC07844, t2, zero, BFC07838, NOP(BFC07848));
XL_BLOCK(BFC0784C) // the state byte last: the driver starts on it
  SW(BFC0784C, zero, bios_card_step, zero);
  LUI(BFC07850, t4, 0x0);
  ADDIU(BFC07854, t4, t4, bios_card_port_code);
  ADDU(BFC07858, t4, t4, t3);
  SW(BFC0785C, a0, 0, t4);
  LUI(BFC07860, t4, 0x0);
  ADDIU(BFC07864, t4, t4, bios_card_buffer);
  ADDU(BFC07868, t4, t4, t3);
  SW(BFC0786C, a2, 0, t4);
  LUI(BFC07870, t4, 0x0);
  ADDIU(BFC07874, t4, t4, bios_card_step_routine);
  ADDU(BFC07878, t4, t4, t3);
  LI(BFC0787C, t5, 0x2F44);
  SW(BFC07880, t5, 0, t4);
  LUI(BFC07884, t4, 0x0);
  ADDIU(BFC07888, t4, t4, bios_card_sector);
  ADDU(BFC0788C, t4, t4, t3);
  SW(BFC07890, a1, 0, t4);
  LUI(BFC07894, t4, 0x0);
  ADDIU(BFC07898, t4, t4, bios_card_port_state);
  ADDU(BFC0789C, t4, t4, v1);
  LI(BFC078A0, t5, 4);
  SB(BFC078A4, t5, 0, t4);
  JR(BFC078A8, ra, LI(BFC078AC, v0, 1));
XL_END

XL_BIOS_FN(1FC078B0, 2, (BFC078B8, 1), (BFC078BC, 9), (BFC078E0, 23), (BFC0793C, 2))
XL_BLOCK(BFC078B0)
  BGEZ(BFC078B0, a0, BFC078BC, MOVE(BFC078B4, v0, a0));
XL_BLOCK(BFC078B8)
  ADDIU(BFC078B8, v0, a0, 15);
XL_BLOCK(BFC078BC) // port index p = code / 16
  SRA(BFC078BC, v1, v0, 4);
  SLTIU(BFC078C0, t1, a0, 0x20); // codes 0x00-0x1F only: the two ports
  ANDI(BFC078C4, v1, v1, 1); // an index the state bytes hold
  LBU(BFC078C8, t0, bios_card_port_state, v1);
  SLL(BFC078CC, t3, v1, 2);
  ANDI(BFC078D0, t0, t0, 1);
  AND(BFC078D4, t0, t0, t1);
  BEQ(BFC078D8, t0, zero, BFC0793C, LUI(BFC078DC, t4, 0x0));
XL_BLOCK(BFC078E0) // the state byte last
  SW(BFC078E0, zero, bios_card_step, zero);
  ADDIU(BFC078E4, t4, t4, bios_card_port_code);
  ADDU(BFC078E8, t4, t4, t3);
  SW(BFC078EC, a0, 0, t4);
  LUI(BFC078F0, t4, 0x0);
  ADDIU(BFC078F4, t4, t4, bios_card_buffer);
  ADDU(BFC078F8, t4, t4, t3);
  SW(BFC078FC, zero, 0, t4);
  LUI(BFC07900, t4, 0x0);
  ADDIU(BFC07904, t4, t4, bios_card_step_routine);
  ADDU(BFC07908, t4, t4, t3);
  LI(BFC0790C, t5, 0x330C);
  SW(BFC07910, t5, 0, t4);
  LUI(BFC07914, t4, 0x0);
  ADDIU(BFC07918, t4, t4, bios_card_sector);
  ADDU(BFC0791C, t4, t4, t3);
  SW(BFC07920, zero, 0, t4);
  LUI(BFC07924, t4, 0x0);
  ADDIU(BFC07928, t4, t4, bios_card_port_state);
  ADDU(BFC0792C, t4, t4, v1);
  SB(BFC07930, zero, 0, t4);
  JR(BFC07934, ra, LI(BFC07938, v0, 1));
XL_BLOCK(BFC0793C) // refused, nothing written
  JR(BFC0793C, ra, MOVE(BFC07940, v0, zero));
XL_END

XL_BIOS_FN(1FC07944, 9)
XL_BLOCK(BFC07944)
  LW(BFC07944, v0, bios_card_finished_port, zero);
  NOP(BFC07948);
  SLL(BFC0794C, v0, v0, 2);
  LUI(BFC07950, t0, 0x0);
  ADDIU(BFC07954, t0, t0, bios_card_port_code);
  ADDU(BFC07958, v0, v0, t0);
  LW(BFC0795C, v0, 0, v0);
  JR(BFC07960, ra, NOP(BFC07964));
XL_END
