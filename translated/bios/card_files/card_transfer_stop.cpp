// The card device's stops for the operations it does not support: the
// report with the caller's address, the debug port's stop byte, the loop.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/bios/card_files/guest_bios_card_files.h"
#include "translated/kit/xl_kit.h"

// Transfer stop: "card" and the caller's return address, then the loop.
XL_BIOS_FN(1FC01A44, 8, (BFC01A64, 3), (BFC01A70, 2), (BFC01A78, 2))
XL_BLOCK(BFC01A44)
  ADDIU(BFC01A44, sp, sp, -24);
  SW(BFC01A48, ra, 16, sp);
  LUI(BFC01A4C, a0, 0xBFC1);
  ADDIU(BFC01A50, a0, a0, (s16)(bios_rom_card_unsupported_format & 0xFFFF));
  MOVE(BFC01A54, a2, ra);
  LUI(BFC01A58, a1, 0xBFC1);
  JAL(BFC01A5C, BFC091EC, ADDIU(BFC01A60, a1, a1, (s16)(bios_rom_card_unsupported_transfer & 0xFFFF)));
XL_BLOCK(BFC01A64)
  LUI(BFC01A64, a0, 0xBFC1);
  JAL(BFC01A68, BFC091EC, ADDIU(BFC01A6C, a0, a0, (s16)(bios_rom_card_fatal_line & 0xFFFF)));
XL_BLOCK(BFC01A70)
  LUI(BFC01A70, t0, 0x1F80);
  SB(BFC01A74, zero, 0x2081, t0);
XL_BLOCK(BFC01A78)
  B(BFC01A78, BFC01A78, NOP(BFC01A7C));
XL_END
