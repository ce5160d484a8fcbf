// The ROM bodies of the 16-byte stubs the start-up copies to 0x80, 0xA0,
// 0xB0 and 0xC0, as the image holds them (they run only when the guest
// executes the ROM copies), and the forwarder to A0 function 3Fh.
#include "translated/bios/tables/guest_bios_tables.h"
#include "translated/kit/xl_kit.h"

// On to the kernel's exception entry; only k0 changes.
XL_BIOS_FN(1FC06950, 4)
XL_BLOCK(BFC06950)
  LUI(BFC06950, k0, 0);
  ADDIU(BFC06954, k0, k0, bios_exception_entry);
  JR(BFC06958, k0, NOP(BFC0695C));
XL_END

// On to a dispatcher with the number in t1 and a0-a3, ra untouched.
XL_BIOS_FN(1FC06960, 4)
XL_BLOCK(BFC06960)
  LUI(BFC06960, t0, 0);
  ADDIU(BFC06964, t0, t0, bios_a0_dispatch);
  JR(BFC06968, t0, NOP(BFC0696C));
XL_END

XL_BIOS_FN(1FC06970, 4)
XL_BLOCK(BFC06970)
  LUI(BFC06970, t0, 0);
  ADDIU(BFC06974, t0, t0, bios_b0_dispatch);
  JR(BFC06978, t0, NOP(BFC0697C));
XL_END

XL_BIOS_FN(1FC06980, 4)
XL_BLOCK(BFC06980)
  LUI(BFC06980, t0, 0);
  ADDIU(BFC06984, t0, t0, bios_c0_dispatch);
  JR(BFC06988, t0, NOP(BFC0698C));
XL_END

// A0 function 3Fh with the caller's a0-a3 and ra: it returns to the caller.
XL_BIOS_FN(1FC06990, 3)
XL_BLOCK(BFC06990)
  LI(BFC06990, t2, bios_a0_vector);
  JR(BFC06994, t2, LI(BFC06998, t1, 0x3F));
XL_END
