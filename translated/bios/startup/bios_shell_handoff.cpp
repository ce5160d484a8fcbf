// The shell hand-off: the shell image copied from the ROM to its RAM in
// pieces of at most 0x8000 bytes, the instruction cache flushed, then a
// jump to it with a0 = the argument and the caller's ra and sp, so the
// shell returns straight to the hand-off's caller.
#include "translated/bios/startup/guest_bios_startup.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC074DC, 13, (BFC07510, 3), (BFC0751C, 1), (BFC07520, 5), (BFC07534, 7), (BFC07550, 2), (BFC07558, 8))
XL_BLOCK(BFC074DC) // s0 the bytes left, s1 the largest piece, s2 the argument
  ADDIU(BFC074DC, sp, sp, -0x30);
  SW(BFC074E0, s0, 0x20, sp);
  SW(BFC074E4, s2, 0x28, sp);
  SW(BFC074E8, s1, 0x24, sp);
  SW(BFC074EC, ra, 0x2C, sp);
  MOVE(BFC074F0, s2, a0);
  LUI(BFC074F4, a1, 0xBFC1);
  ADDIU(BFC074F8, a1, a1, (s16)(bios_rom_shell & 0xFFFF));
  LUI(BFC074FC, s0, 0xBFC2);
  ADDIU(BFC07500, s0, s0, (s16)(bios_rom_shell_end & 0xFFFF));
  SUBU(BFC07504, s0, s0, a1);
  LUI(BFC07508, a0, bios_shell_ram >> 16);
  ORI(BFC0750C, s1, zero, bios_shell_piece);
XL_BLOCK(BFC07510) // the rest when it fits in a piece
  SLTU(BFC07510, v0, s1, s0);
  BEQ(BFC07514, v0, zero, BFC07520, MOVE(BFC07518, a2, s0));
XL_BLOCK(BFC0751C)
  MOVE(BFC0751C, a2, s1);
XL_BLOCK(BFC07520) // piece, source and destination kept across the copy
  SW(BFC07520, a2, 0x18, sp);
  SW(BFC07524, a1, 0x14, sp);
  SW(BFC07528, a0, 0x10, sp);
  JAL(BFC0752C, BFC085D8, NOP(BFC07530));
XL_BLOCK(BFC07534)
  LW(BFC07534, a2, 0x18, sp);
  LW(BFC07538, a0, 0x10, sp);
  LW(BFC0753C, a1, 0x14, sp);
  SUBU(BFC07540, s0, s0, a2);
  ADDU(BFC07544, a0, a0, a2);
  BNE(BFC07548, s0, zero, BFC07510, ADDU(BFC0754C, a1, a1, a2));
XL_BLOCK(BFC07550)
  JAL(BFC07550, BFC057F0, NOP(BFC07554));
XL_BLOCK(BFC07558)
  LW(BFC07558, ra, 0x2C, sp);
  LW(BFC0755C, s1, 0x24, sp);
  LW(BFC07560, s0, 0x20, sp);
  MOVE(BFC07564, a0, s2);
  LW(BFC07568, s2, 0x28, sp);
  LUI(BFC0756C, v0, bios_shell_ram >> 16);
  JR(BFC07570, v0, ADDIU(BFC07574, sp, sp, 0x30));
XL_END
