// The card search mode that the card directory scan asks for at every entry
// and that the operations set before they scan: one kernel word.
#include "translated/bios/card_files/guest_bios_card_files.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC22B88, 3)
XL_BLOCK(BFC22B88)
  LUI(BFC22B88, at, 0x1);
  JR(BFC22B8C, ra, SW(BFC22B90, a0, (s16)(bios_card_search_mode & 0xFFFF), at));
XL_END

XL_BIOS_FN(1FC22B94, 3)
XL_BLOCK(BFC22B94)
  LUI(BFC22B94, v0, 0x1);
  JR(BFC22B98, ra, LW(BFC22B9C, v0, (s16)(bios_card_search_mode & 0xFFFF), v0));
XL_END
