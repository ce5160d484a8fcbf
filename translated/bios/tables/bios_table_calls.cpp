// The stub installation, the jump-buffer setters, the small constant
// routines, the B0 and C0 table queries, the decimal conversion front end
// and the table patch.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/bios/tables/guest_bios_tables.h"
#include "translated/kit/xl_kit.h"

// Four words from a0 to a1, ascending; v1, a2 and a3 are used up, v0 ends
// at 16.
XL_BIOS_FN(1FC05AFC, 2, (BFC05B04, 6), (BFC05B1C, 2))
XL_BLOCK(BFC05AFC)
  MOVE(BFC05AFC, v1, zero);
  LI(BFC05B00, v0, 16);
XL_BLOCK(BFC05B04)
  ADDU(BFC05B04, a2, a0, v1);
  LW(BFC05B08, a3, 0, a2);
  ADDU(BFC05B0C, a2, a1, v1);
  ADDIU(BFC05B10, v1, v1, 4);
  BNE(BFC05B14, v1, v0, BFC05B04, SW(BFC05B18, a3, 0, a2));
XL_BLOCK(BFC05B1C)
  JR(BFC05B1C, ra, NOP(BFC05B20));
XL_END

// The table-call stubs to 0xA0 and 0xB0, then the last one to 0xC0 as a
// jump, so that copy returns to the installer's caller.
XL_BIOS_FN(1FC05B24, 6, (BFC05B3C, 4), (BFC05B4C, 6))
XL_BLOCK(BFC05B24)
  ADDIU(BFC05B24, sp, sp, -24);
  SW(BFC05B28, ra, 20, sp);
  LUI(BFC05B2C, a0, 0xBFC0);
  ADDIU(BFC05B30, a0, a0, (s16)(bios_rom_a0_stub & 0xFFFF));
  JAL(BFC05B34, BFC05AFC, LI(BFC05B38, a1, bios_a0_vector));
XL_BLOCK(BFC05B3C)
  LUI(BFC05B3C, a0, 0xBFC0);
  ADDIU(BFC05B40, a0, a0, (s16)(bios_rom_b0_stub & 0xFFFF));
  JAL(BFC05B44, BFC05AFC, LI(BFC05B48, a1, bios_b0_vector));
XL_BLOCK(BFC05B4C)
  LUI(BFC05B4C, a0, 0xBFC0);
  LW(BFC05B50, ra, 20, sp);
  ADDIU(BFC05B54, a0, a0, (s16)(bios_rom_c0_stub & 0xFFFF));
  LI(BFC05B58, a1, bios_c0_vector);
  J(BFC05B5C, BFC05AFC, ADDIU(BFC05B60, sp, sp, 24));
XL_END

// The exception stub to 0x80.
XL_BIOS_FN(1FC05B64, 4)
XL_BLOCK(BFC05B64)
  LUI(BFC05B64, a0, 0xBFC0);
  ADDIU(BFC05B68, a0, a0, (s16)(bios_rom_exception_stub & 0xFFFF));
  J(BFC05B6C, BFC05AFC, LI(BFC05B70, a1, bios_exception_vector));
XL_END

// The default exit resumes the kernel's own buffer again.
XL_BIOS_FN(1FC05B74, 5)
XL_BLOCK(BFC05B74)
  LUI(BFC05B74, v0, 0);
  ADDIU(BFC05B78, v0, v0, bios_kernel_buffer);
  LUI(BFC05B7C, at, 0);
  JR(BFC05B80, ra, SW(BFC05B84, v0, bios_exit_buffer, at));
XL_END

// The default exit resumes the buffer at a0.
XL_BIOS_FN(1FC05B88, 3)
XL_BLOCK(BFC05B88)
  LUI(BFC05B88, v0, 0);
  JR(BFC05B8C, ra, SW(BFC05B90, a0, bios_exit_buffer, v0));
XL_END

// Clears the word at a0 + 24; v0 stays.
XL_BIOS_FN(1FC05B94, 2)
XL_BLOCK(BFC05B94)
  JR(BFC05B94, ra, SW(BFC05B98, zero, 24, a0));
XL_END

XL_BIOS_FN(1FC05B9C, 2)
XL_BLOCK(BFC05B9C)
  JR(BFC05B9C, ra, MOVE(BFC05BA0, v0, zero));
XL_END

XL_BIOS_FN(1FC05BA4, 3)
XL_BLOCK(BFC05BA4)
  LUI(BFC05BA4, v0, 0xBFC0);
  JR(BFC05BA8, ra, ADDIU(BFC05BAC, v0, v0, (s16)(bios_rom_start_calls & 0xFFFF)));
XL_END

// The B0 table's address, after the known-code check has seen the caller's
// return site (a1 = 0); the check's result is dropped.
XL_BIOS_FN(1FC05BB0, 5, (BFC05BC4, 5))
XL_BLOCK(BFC05BB0)
  ADDIU(BFC05BB0, sp, sp, -24);
  SW(BFC05BB4, ra, 20, sp);
  MOVE(BFC05BB8, a0, ra);
  JAL(BFC05BBC, BFC07E84, MOVE(BFC05BC0, a1, zero));
XL_BLOCK(BFC05BC4)
  LW(BFC05BC4, ra, 20, sp);
  LUI(BFC05BC8, v0, 0);
  ADDIU(BFC05BCC, v0, v0, bios_b0_table);
  JR(BFC05BD0, ra, ADDIU(BFC05BD4, sp, sp, 24));
XL_END

// The same for the C0 table (a1 = 1).
XL_BIOS_FN(1FC05BD8, 5, (BFC05BEC, 5))
XL_BLOCK(BFC05BD8)
  ADDIU(BFC05BD8, sp, sp, -24);
  SW(BFC05BDC, ra, 20, sp);
  MOVE(BFC05BE0, a0, ra);
  JAL(BFC05BE4, BFC07E84, LI(BFC05BE8, a1, 1));
XL_BLOCK(BFC05BEC)
  LW(BFC05BEC, ra, 20, sp);
  LUI(BFC05BF0, v0, 0);
  ADDIU(BFC05BF4, v0, v0, bios_c0_table);
  JR(BFC05BF8, ra, ADDIU(BFC05BFC, sp, sp, 24));
XL_END

// Decimal, no end pointer: the engine's result goes straight back.
XL_BIOS_FN(1FC05C00, 3)
XL_BLOCK(BFC05C00)
  LI(BFC05C00, a2, 10);
  J(BFC05C04, BFC086E8, MOVE(BFC05C08, a1, zero));
XL_END

XL_BIOS_FN(1FC05C0C, 2)
XL_BLOCK(BFC05C0C)
  J(BFC05C0C, BFC05C00, NOP(BFC05C10));
XL_END

// B0 entries into the A0 table: ten in a row, four one below their number,
// then bit 0 of A0 entry 0Bh. Reads only the B0 table, so running it again
// changes nothing; v0 ends at the A0 table.
XL_BIOS_FN(1FC05C14, 7, (BFC05C30, 6), (BFC05C48, 17))
XL_BLOCK(BFC05C14)
  LUI(BFC05C14, v0, 0);
  LUI(BFC05C18, a1, 0);
  ADDIU(BFC05C1C, a1, a1, bios_a0_table);
  LUI(BFC05C20, v1, 0);
  ADDIU(BFC05C24, v1, v1, bios_patch_source);
  LUI(BFC05C28, a0, 0);
  ADDIU(BFC05C2C, a0, a0, bios_patch_source_end);
XL_BLOCK(BFC05C30)
  LW(BFC05C30, a2, 0, v1);
  NOP(BFC05C34);
  SW(BFC05C38, a2, 0, a1);
  ADDIU(BFC05C3C, v1, v1, 4);
  BNE(BFC05C40, v1, a0, BFC05C30, ADDIU(BFC05C44, a1, a1, 4));
XL_BLOCK(BFC05C48) // v1 = B0 entry 3Ch
  LW(BFC05C48, a2, 0, v1);
  ADDIU(BFC05C4C, v0, v0, bios_a0_table);
  SW(BFC05C50, a2, bios_patch_tail_offset, v0);
  LW(BFC05C54, a2, 4, v1);
  NOP(BFC05C58);
  SW(BFC05C5C, a2, bios_patch_tail_offset + 4, v0);
  LW(BFC05C60, a2, 8, v1);
  NOP(BFC05C64);
  SW(BFC05C68, a2, bios_patch_tail_offset + 8, v0);
  LW(BFC05C6C, a2, 12, v1);
  NOP(BFC05C70);
  SW(BFC05C74, a2, bios_patch_tail_offset + 12, v0);
  LW(BFC05C78, a2, bios_patch_flag_offset, v0);
  NOP(BFC05C7C);
  ORI(BFC05C80, a2, a2, 1);
  JR(BFC05C84, ra, SW(BFC05C88, a2, bios_patch_flag_offset, v0));
XL_END
