// The card device's stop for the control operation it does not support.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/bios/card_files/guest_bios_card_files.h"
#include "translated/kit/xl_kit.h"

// Control stop: "card control" and the caller's return address, then the
// loop.
XL_BIOS_FN(1FC02554, 8, (BFC02574, 3), (BFC02580, 2), (BFC02588, 2))
XL_BLOCK(BFC02554)
  ADDIU(BFC02554, sp, sp, -24);
  SW(BFC02558, ra, 16, sp);
  LUI(BFC0255C, a0, 0xBFC1);
  ADDIU(BFC02560, a0, a0, (s16)(bios_rom_card_unsupported_format & 0xFFFF));
  MOVE(BFC02564, a2, ra);
  LUI(BFC02568, a1, 0xBFC1);
  JAL(BFC0256C, BFC091EC, ADDIU(BFC02570, a1, a1, (s16)(bios_rom_card_unsupported_control & 0xFFFF)));
XL_BLOCK(BFC02574)
  LUI(BFC02574, a0, 0xBFC1);
  JAL(BFC02578, BFC091EC, ADDIU(BFC0257C, a0, a0, (s16)(bios_rom_card_fatal_line & 0xFFFF)));
XL_BLOCK(BFC02580)
  LUI(BFC02580, t0, 0x1F80);
  SB(BFC02584, zero, 0x2081, t0);
XL_BLOCK(BFC02588)
  B(BFC02588, BFC02588, NOP(BFC0258C));
XL_END
