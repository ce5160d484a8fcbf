// The kernel re-install (its image copied to RAM, the area behind it
// cleared, both by lengths the ROM gives) and the A0 table install from the
// master copy that comes with it.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/bios/tables/guest_bios_tables.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC05E10, 9, (BFC05E34, 8))
XL_BLOCK(BFC05E10)
  ADDIU(BFC05E10, sp, sp, -24);
  SW(BFC05E14, ra, 20, sp);
  LUI(BFC05E18, a2, 0xBFC1);
  LW(BFC05E1C, a2, (s16)(bios_rom_kernel_size & 0xFFFF), a2);
  LUI(BFC05E20, a1, 0xBFC2);
  ADDIU(BFC05E24, a1, a1, (s16)(bios_rom_kernel_image & 0xFFFF));
  LUI(BFC05E28, a0, 0);
  JAL(BFC05E2C, BFC085D8, ADDIU(BFC05E30, a0, a0, bios_kernel_image));
XL_BLOCK(BFC05E34) // the fill returns to the caller
  LW(BFC05E34, ra, 20, sp);
  LUI(BFC05E38, a2, 0xBFC1);
  LW(BFC05E3C, a2, (s16)(bios_rom_kernel_clear_size & 0xFFFF), a2);
  LUI(BFC05E40, a0, 0);
  ADDIU(BFC05E44, a0, a0, bios_kernel_clear);
  MOVE(BFC05E48, a1, zero);
  J(BFC05E4C, BFC086C4, ADDIU(BFC05E50, sp, sp, 24));
XL_END

// A table patched earlier is undone here.
XL_BIOS_FN(1FC05E54, 6)
XL_BLOCK(BFC05E54)
  LUI(BFC05E54, a0, 0);
  ADDIU(BFC05E58, a0, a0, bios_a0_table);
  LUI(BFC05E5C, a1, 0);
  ADDIU(BFC05E60, a1, a1, bios_a0_master);
  J(BFC05E64, BFC085D8, LI(BFC05E68, a2, bios_a0_table_size));
XL_END

XL_BIOS_FN(1FC05E6C, 2)
XL_BLOCK(BFC05E6C)
  JR(BFC05E6C, ra, MOVE(BFC05E70, v0, zero));
XL_END
