// The small routines the known-code fix-ups call or hand to the game: each
// sets one word of the pad or card driver, the store in its return's slot.
#include "translated/bios/known_code/guest_bios_known_code.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC07704, 4)
XL_BLOCK(BFC07704)
  LUI(BFC07704, v0, 0x1);
  LI(BFC07708, v1, 1);
  JR(BFC0770C, ra, SW(BFC07710, v1, (s16)(bios_pad_vblank_ack_hold & 0xFFFF), v0));
XL_END

XL_BIOS_FN(1FC07714, 4)
XL_BLOCK(BFC07714)
  LUI(BFC07714, v0, 0x1);
  LI(BFC07718, v1, 1);
  JR(BFC0771C, ra, SW(BFC07720, v1, (s16)(bios_pad_port_exchange_switch & 0xFFFF), v0));
XL_END

XL_BIOS_FN(1FC07724, 4)
XL_BLOCK(BFC07724)
  LUI(BFC07724, v0, 0x1);
  LI(BFC07728, v1, 1);
  JR(BFC0772C, ra, SW(BFC07730, v1, (s16)(bios_pad_frame_exchange_switch & 0xFFFF), v0));
XL_END

XL_BIOS_FN(1FC07734, 4)
XL_BLOCK(BFC07734)
  LUI(BFC07734, v0, 0x1);
  LI(BFC07738, v1, 1);
  JR(BFC0773C, ra, SW(BFC07740, v1, (s16)(bios_pad_poll_switch & 0xFFFF), v0));
XL_END

XL_BIOS_FN(1FC07744, 3)
XL_BLOCK(BFC07744)
  LUI(BFC07744, v0, 0x1);
  JR(BFC07748, ra, SW(BFC0774C, zero, (s16)(bios_pad_poll_switch & 0xFFFF), v0));
XL_END

XL_BIOS_FN(1FC07750, 4)
XL_BLOCK(BFC07750)
  LI(BFC07750, v1, 1);
  MOVE(BFC07754, v0, zero);
  JR(BFC07758, ra, SW(BFC0775C, v1, bios_card_transfer_flag, zero));
XL_END
