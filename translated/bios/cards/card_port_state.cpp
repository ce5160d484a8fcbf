// A port's card state byte, read once or waited on until it says idle (bit 0
// set); the wait has no limit, but every pass takes pending interrupts, so
// the handler can end the operation meanwhile.
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(0000350C, 6)
XL_BLOCK(0000350C)
  LUI(0000350C, v0, 0);
  ADDU(00003510, v0, v0, a0);
  LBU(00003514, v0, bios_card_port_state, v0);
  NOP(00003518);
  JR(0000351C, ra, NOP(00003520));
XL_END

XL_BIOS_FN(00003524, 3, (BFC21504, 5), (BFC21518, 4))
XL_BLOCK(00003524)
  LUI(00003524, v1, 0);
  ADDU(00003528, v1, v1, a0);
  ADDIU(0000352C, v1, v1, bios_card_port_state);
XL_BLOCK(00003530)                     // until bit 0 says idle
  LBU(00003530, v0, 0, v1);
  NOP(00003534);
  ANDI(00003538, v0, v0, 1);
  BEQ(0000353C, v0, zero, 00003530, NOP(00003540));
XL_BLOCK(00003544)
  LBU(00003544, v0, 0, v1);
  NOP(00003548);
  JR(0000354C, ra, NOP(00003550));
XL_END
