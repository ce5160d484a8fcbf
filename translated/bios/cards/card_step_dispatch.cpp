// The step dispatchers of a sector read and a sector write: the step number
// picks the step from the ROM's tables, read at run time, and the step finds
// the port, its sector word and the I/O base in registers. A number outside
// the table returns -1 before any device access. The write's steps run in a
// frame the dispatcher pushes, and leave through the shared write exit.
#include "translated/bios/cards/guest_bios_cards.h"
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(00002B5C, 13, (BFC20B64, 7))
XL_BLOCK(00002B5C)
  MOVE(00002B5C, a3, zero);
  LUI(00002B60, v0, 0);
  LW(00002B64, a0, bios_card_current_port, v0);
  LUI(00002B68, v1, 0);
  LW(00002B6C, v1, bios_card_step, v1);
  SLL(00002B70, a2, a0, 2);
  LUI(00002B74, v0, 0);
  ADDU(00002B78, v0, v0, a2);
  LW(00002B7C, v0, bios_card_sectors, v0);
  ADDIU(00002B80, v1, v1, -1);
  SLTIU(00002B84, at, v1, 13);
  BEQ(00002B88, at, zero, 00002F38, NOP(00002B8C));
XL_BLOCK(00002B90)                     // the step from the read table
  SLL(00002B90, v1, v1, 2);
  LUI(00002B94, at, 0xBFC1);
  ADDU(00002B98, at, at, v1);
  LW(00002B9C, a1, (s16)(bios_card_read_steps & 0xFFFF), at);
  NOP(00002BA0);
  JR(00002BA4, a1, LUI(00002BA8, v1, 0x1F80));
XL_END

XL_BIOS_FN(00002F44, 13, (BFC20F4C, 9))
XL_BLOCK(00002F44)
  MOVE(00002F44, a3, zero);
  LUI(00002F48, v0, 0);
  LW(00002F4C, a0, bios_card_current_port, v0);
  LUI(00002F50, v1, 0);
  LW(00002F54, v1, bios_card_step, v1);
  SLL(00002F58, a1, a0, 2);
  LUI(00002F5C, v0, 0);
  ADDU(00002F60, v0, v0, a1);
  LW(00002F64, v0, bios_card_sectors, v0);
  ADDIU(00002F68, v1, v1, -1);
  SLTIU(00002F6C, at, v1, 10);
  BEQ(00002F70, at, zero, 00003304, NOP(00002F74));
XL_BLOCK(00002F78)                     // the step from the write table, in a frame of its own
  SLL(00002F78, v1, v1, 2);
  LUI(00002F7C, at, 0xBFC1);
  ADDU(00002F80, at, at, v1);
  LW(00002F84, a2, (s16)(bios_card_write_steps & 0xFFFF), at);
  NOP(00002F88);
  ADDIU(00002F8C, sp, sp, -24);
  LUI(00002F90, v1, 0x1F80);
  JR(00002F94, a2, SW(00002F98, ra, 20, sp));
XL_END
