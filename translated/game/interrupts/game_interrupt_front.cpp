// The manager's front ends, each calling one word of the service table, and
// the accessors of the in-interrupt flag and I_MASK.
#include "translated/kit/xl_kit.h"

// Front end: start, through the service table.
XL_GAME_FN(801062FC, 8, (8010631C, 4))
XL_BLOCK(801062FC)
  LUI(801062FC, v0, 0x8013);
  LW(80106300, v0, 0x3C0C, v0); // guest_service_table_pointer
  ADDIU(80106304, sp, sp, -0x18);
  SW(80106308, ra, 0x10, sp);
  LW(8010630C, v0, 0xC, v0);
  NOP(80106310);
  JALR(80106314, ra, v0, NOP(80106318));
XL_BLOCK(8010631C)
  LW(8010631C, ra, 0x10, sp);
  NOP(80106320);
  JR(80106324, ra, ADDIU(80106328, sp, sp, 0x18));
XL_END

// Front end: install a handler, through the service table.
XL_GAME_FN(8010632C, 8, (8010634C, 4))
XL_BLOCK(8010632C)
  LUI(8010632C, v0, 0x8013);
  LW(80106330, v0, 0x3C0C, v0); // guest_service_table_pointer
  ADDIU(80106334, sp, sp, -0x18);
  SW(80106338, ra, 0x10, sp);
  LW(8010633C, v0, 8, v0);
  NOP(80106340);
  JALR(80106344, ra, v0, NOP(80106348));
XL_BLOCK(8010634C)
  LW(8010634C, ra, 0x10, sp);
  NOP(80106350);
  JR(80106354, ra, ADDIU(80106358, sp, sp, 0x18));
XL_END

// Front end: set a DMA completion callback, through the service table.
XL_GAME_FN(8010635C, 8, (8010637C, 4))
XL_BLOCK(8010635C)
  LUI(8010635C, v0, 0x8013);
  LW(80106360, v0, 0x3C0C, v0); // guest_service_table_pointer
  ADDIU(80106364, sp, sp, -0x18);
  SW(80106368, ra, 0x10, sp);
  LW(8010636C, v0, 4, v0);
  NOP(80106370);
  JALR(80106374, ra, v0, NOP(80106378));
XL_BLOCK(8010637C)
  LW(8010637C, ra, 0x10, sp);
  NOP(80106380);
  JR(80106384, ra, ADDIU(80106388, sp, sp, 0x18));
XL_END

// Front end: set vertical-blank callback 4 to a0, through the service table.
XL_GAME_FN(8010638C, 9, (801063B0, 4))
XL_BLOCK(8010638C)
  LUI(8010638C, v0, 0x8013);
  LW(80106390, v0, 0x3C0C, v0); // guest_service_table_pointer
  ADDIU(80106394, sp, sp, -0x18);
  SW(80106398, ra, 0x10, sp);
  LW(8010639C, v0, 0x14, v0);
  ADDU(801063A0, a1, a0, zero);
  LI(801063A4, a0, 4);
  JALR(801063A8, ra, v0, NOP(801063AC));
XL_BLOCK(801063B0)
  LW(801063B0, ra, 0x10, sp);
  NOP(801063B4);
  JR(801063B8, ra, ADDIU(801063BC, sp, sp, 0x18));
XL_END

// Front end: set a vertical-blank callback, through the service table.
XL_GAME_FN(801063C0, 8, (801063E0, 4))
XL_BLOCK(801063C0)
  LUI(801063C0, v0, 0x8013);
  LW(801063C4, v0, 0x3C0C, v0); // guest_service_table_pointer
  ADDIU(801063C8, sp, sp, -0x18);
  SW(801063CC, ra, 0x10, sp);
  LW(801063D0, v0, 0x14, v0);
  NOP(801063D4);
  JALR(801063D8, ra, v0, NOP(801063DC));
XL_BLOCK(801063E0)
  LW(801063E0, ra, 0x10, sp);
  NOP(801063E4);
  JR(801063E8, ra, ADDIU(801063EC, sp, sp, 0x18));
XL_END

// Front end: slot 4, unused here, through the service table.
XL_GAME_FN(801063F0, 8, (80106410, 4))
XL_BLOCK(801063F0)
  LUI(801063F0, v0, 0x8013);
  LW(801063F4, v0, 0x3C0C, v0); // guest_service_table_pointer
  ADDIU(801063F8, sp, sp, -0x18);
  SW(801063FC, ra, 0x10, sp);
  LW(80106400, v0, 0x10, v0);
  NOP(80106404);
  JALR(80106408, ra, v0, NOP(8010640C));
XL_BLOCK(80106410)
  LW(80106410, ra, 0x10, sp);
  NOP(80106414);
  JR(80106418, ra, ADDIU(8010641C, sp, sp, 0x18));
XL_END

// Front end: slot 6, unused here, through the service table.
XL_GAME_FN(80106420, 8, (80106440, 4))
XL_BLOCK(80106420)
  LUI(80106420, v0, 0x8013);
  LW(80106424, v0, 0x3C0C, v0); // guest_service_table_pointer
  ADDIU(80106428, sp, sp, -0x18);
  SW(8010642C, ra, 0x10, sp);
  LW(80106430, v0, 0x18, v0);
  NOP(80106434);
  JALR(80106438, ra, v0, NOP(8010643C));
XL_BLOCK(80106440)
  LW(80106440, ra, 0x10, sp);
  NOP(80106444);
  JR(80106448, ra, ADDIU(8010644C, sp, sp, 0x18));
XL_END

// In-interrupt flag.
XL_GAME_FN(80106450, 4)
XL_BLOCK(80106450)
  LUI(80106450, v0, 0x8013);
  LHU(80106454, v0, 0x2B86, v0);
  JR(80106458, ra, NOP(8010645C));
XL_END

// I_MASK read.
XL_GAME_FN(80106460, 6)
XL_BLOCK(80106460)
  LUI(80106460, v0, 0x8013);
  LW(80106464, v0, 0x3C14, v0); // guest_interrupt_mask_pointer
  NOP(80106468);
  LHU(8010646C, v0, 0, v0);
  JR(80106470, ra, NOP(80106474));
XL_END

// I_MASK exchange: the old mask back, the new one stored after the read.
XL_GAME_FN(80106478, 6)
XL_BLOCK(80106478)
  LUI(80106478, v1, 0x8013);
  LW(8010647C, v1, 0x3C14, v1);
  NOP(80106480);
  LHU(80106484, v0, 0, v1);
  JR(80106488, ra, SH(8010648C, a0, 0, v1));
XL_END
