// The expansion hooks before the boot and after the shell: code in the
// expansion region runs only when the reset word is the reset address and
// the region starts with the ROM's expansion text; the jump to its entry
// word does not link, so the expansion code returns to the hook's caller.
#include "translated/bios/startup/guest_bios_startup.h"
#include "translated/kit/xl_kit.h"

// Before the boot: text at 0x1F000084, entry word at 0x1F000080.
XL_BIOS_FN(1FC0742C, 5, (BFC07440, 3), (BFC0744C, 5), (BFC07460, 2), (BFC07468, 5), (BFC0747C, 2))
XL_BLOCK(BFC0742C)
  LUI(BFC0742C, v1, 0xBFC0);
  LW(BFC07430, v0, 0, v1); // the word at the reset address
  NOP(BFC07434);
  BNE(BFC07438, v0, v1, BFC0747C, LUI(BFC0743C, a0, 0x1F00));
XL_BLOCK(BFC07440)
  ADDIU(BFC07440, a0, a0, bios_expansion_preboot_text - 0x1F000000u);
  LUI(BFC07444, a1, 0xBFC1);
  ADDIU(BFC07448, a1, a1, (s16)(bios_rom_expansion_text & 0xFFFF));
XL_BLOCK(BFC0744C) // signed bytes compared up to the first difference
  LB(BFC0744C, v0, 0, a0);
  LB(BFC07450, v1, 0, a1);
  ADDIU(BFC07454, a0, a0, 1);
  BNE(BFC07458, v0, v1, BFC0747C, ADDIU(BFC0745C, a1, a1, 1));
XL_BLOCK(BFC07460)
  BNE(BFC07460, v0, zero, BFC0744C, NOP(BFC07464));
XL_BLOCK(BFC07468) // both texts ended together
  LUI(BFC07468, v0, 0x1F00);
  LW(BFC0746C, v0, bios_expansion_preboot_entry - 0x1F000000u, v0);
  NOP(BFC07470);
  JR(BFC07474, v0, NOP(BFC07478));
XL_BLOCK(BFC0747C)
  JR(BFC0747C, ra, NOP(BFC07480));
XL_END

// After the shell: text at 0x1F000004, entry word at 0x1F000000.
XL_BIOS_FN(1FC07484, 5, (BFC07498, 3), (BFC074A4, 5), (BFC074B8, 2), (BFC074C0, 5), (BFC074D4, 2))
XL_BLOCK(BFC07484)
  LUI(BFC07484, v1, 0xBFC0);
  LW(BFC07488, v0, 0, v1);
  NOP(BFC0748C);
  BNE(BFC07490, v0, v1, BFC074D4, LUI(BFC07494, a0, 0x1F00));
XL_BLOCK(BFC07498)
  ADDIU(BFC07498, a0, a0, bios_expansion_postshell_text - 0x1F000000u);
  LUI(BFC0749C, a1, 0xBFC1);
  ADDIU(BFC074A0, a1, a1, (s16)(bios_rom_expansion_text & 0xFFFF));
XL_BLOCK(BFC074A4)
  LB(BFC074A4, v0, 0, a0);
  LB(BFC074A8, v1, 0, a1);
  ADDIU(BFC074AC, a0, a0, 1);
  BNE(BFC074B0, v0, v1, BFC074D4, ADDIU(BFC074B4, a1, a1, 1));
XL_BLOCK(BFC074B8)
  BNE(BFC074B8, v0, zero, BFC074A4, NOP(BFC074BC));
XL_BLOCK(BFC074C0)
  LUI(BFC074C0, v0, 0x1F00);
  LW(BFC074C4, v0, bios_expansion_postshell_entry - 0x1F000000u, v0);
  NOP(BFC074C8);
  JR(BFC074CC, v0, NOP(BFC074D0));
XL_BLOCK(BFC074D4)
  JR(BFC074D4, ra, NOP(BFC074D8));
XL_END
