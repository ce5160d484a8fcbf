// The system information query: indexes below 15 jump through the ROM
// table at 0xBFC0A2DC to one of the answers after it, which return straight
// to the query's caller; larger indexes answer 0.
#include "translated/bios/exec/guest_bios_exec.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC06220, 3, (BFC0622C, 7))
XL_BLOCK(BFC06220)
  SLTIU(BFC06220, v0, a0, 15);
  BEQ(BFC06224, v0, zero, BFC06270, SLL(BFC06228, a0, a0, 2));
XL_BLOCK(BFC0622C)
  LUI(BFC0622C, v0, 0xBFC1);
  ADDIU(BFC06230, v0, v0, (s16)(bios_system_info_table & 0xFFFF));
  ADDU(BFC06234, v0, v0, a0);
  LW(BFC06238, v0, 0, v0);
  NOP(BFC0623C);
  JR(BFC06240, v0, NOP(BFC06244));
XL_END

// The build date, as BCD digits.
XL_BIOS_FN(1FC06248, 3)
XL_BLOCK(BFC06248)
  LUI(BFC06248, v0, 0x2026);
  JR(BFC0624C, ra, ORI(BFC06250, v0, v0, 0x0101));
XL_END

// The address of the BIOS's name text.
XL_BIOS_FN(1FC06254, 3)
XL_BLOCK(BFC06254)
  LUI(BFC06254, v0, 0xBFC1);
  JR(BFC06258, ra, ADDIU(BFC0625C, v0, v0, (s16)(bios_text_system_name & 0xFFFF)));
XL_END

// The processor revision register.
XL_BIOS_FN(1FC06260, 4)
XL_BLOCK(BFC06260)
  MFC0(BFC06260, v0, PRID);
  NOP(BFC06264);
  JR(BFC06268, ra, NOP(BFC0626C));
XL_END

XL_BIOS_FN(1FC06270, 2)
XL_BLOCK(BFC06270)
  JR(BFC06270, ra, MOVE(BFC06274, v0, zero));
XL_END

// The RAM size in kilobytes.
XL_BIOS_FN(1FC06278, 4)
XL_BLOCK(BFC06278)
  LUI(BFC06278, v0, 0);
  LW(BFC0627C, v0, bios_ram_size_mb, v0);
  JR(BFC06280, ra, SLL(BFC06284, v0, v0, 10));
XL_END

XL_BIOS_FN(1FC06288, 2)
XL_BLOCK(BFC06288)
  JR(BFC06288, ra, LI(BFC0628C, v0, 0x400));
XL_END
XL_BIOS_FN(1FC06290, 2)
XL_BLOCK(BFC06290)
  JR(BFC06290, ra, LI(BFC06294, v0, 0x200));
XL_END
XL_BIOS_FN(1FC06298, 2)
XL_BLOCK(BFC06298)
  JR(BFC06298, ra, LI(BFC0629C, v0, 1));
XL_END
XL_BIOS_FN(1FC062A0, 2)
XL_BLOCK(BFC062A0)
  JR(BFC062A0, ra, LI(BFC062A4, v0, 3));
XL_END
