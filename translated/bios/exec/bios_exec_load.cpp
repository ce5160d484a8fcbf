// Executable loading through the file calls (B0 functions 32h open, 34h
// read, 36h close): the header read into the kernel buffer, the header-only
// load and the full load, which reads the body from file offset 2048 and
// flushes the instruction cache.
#include "translated/bios/exec/guest_bios_exec.h"
#include "translated/kit/xl_kit.h"

// Header read (descriptor a0, BiosExecInfo a1): 2048 bytes into the kernel
// buffer; 1 with the block copied from header bytes 16-75, 0 after a short
// or failed read with nothing copied.
XL_BIOS_FN(1FC06324, 9, (BFC06348, 3), (BFC06354, 5), (BFC06368, 1), (BFC0636C, 4))
XL_BLOCK(BFC06324)
  ADDIU(BFC06324, sp, sp, -24);
  SW(BFC06328, ra, 20, sp);
  SW(BFC0632C, a1, 28, sp);
  LUI(BFC06330, a1, 0);
  ORI(BFC06334, a1, a1, bios_exec_header_buffer);
  LI(BFC06338, a2, BIOS_EXEC_HEADER_BYTES);
  LI(BFC0633C, v0, 0xB0);
  JALR(BFC06340, ra, v0, LI(BFC06344, t1, 0x34));
XL_BLOCK(BFC06348)
  SLTI(BFC06348, v1, v0, BIOS_EXEC_HEADER_BYTES);
  BNE(BFC0634C, v1, zero, BFC0636C, MOVE(BFC06350, v0, zero));
XL_BLOCK(BFC06354)
  LW(BFC06354, a0, 28, sp);
  LUI(BFC06358, a1, 0);
  ORI(BFC0635C, a1, a1, bios_exec_header_info);
  JAL(BFC06360, BFC085D8, LI(BFC06364, a2, BIOS_EXEC_BYTES)); // byte copy
XL_BLOCK(BFC06368)
  LI(BFC06368, v0, 1);
XL_BLOCK(BFC0636C)
  LW(BFC0636C, ra, 20, sp);
  NOP(BFC06370);
  JR(BFC06374, ra, ADDIU(BFC06378, sp, sp, 24));
XL_END

// Header load (name a0, BiosExecInfo a1): the header read's result, 0 when
// the open failed (nothing to close).
XL_BIOS_FN(1FC0637C, 9, (BFC063A0, 2), (BFC063A8, 4), (BFC063B8, 5), (BFC063CC, 6))
XL_BLOCK(BFC0637C)
  ADDIU(BFC0637C, sp, sp, -40);
  SW(BFC06380, s1, 32, sp);
  LI(BFC06384, s1, 0xB0);
  SW(BFC06388, s0, 28, sp);
  SW(BFC0638C, ra, 36, sp);
  SW(BFC06390, a1, 44, sp);
  LI(BFC06394, a1, 1);
  JALR(BFC06398, ra, s1, LI(BFC0639C, t1, 0x32));
XL_BLOCK(BFC063A0)
  BLTZ(BFC063A0, v0, BFC063CC, MOVE(BFC063A4, s0, zero));
XL_BLOCK(BFC063A8)
  SW(BFC063A8, v0, 16, sp);
  MOVE(BFC063AC, a0, v0);
  JAL(BFC063B0, BFC06324, LW(BFC063B4, a1, 44, sp));
XL_BLOCK(BFC063B8)
  MOVE(BFC063B8, s0, v0);
  LW(BFC063BC, a0, 16, sp);
  LI(BFC063C0, t1, 0x36);
  JALR(BFC063C4, ra, s1, NOP(BFC063C8));
XL_BLOCK(BFC063CC)
  MOVE(BFC063CC, v0, s0);
  LW(BFC063D0, ra, 36, sp);
  LW(BFC063D4, s1, 32, sp);
  LW(BFC063D8, s0, 28, sp);
  JR(BFC063DC, ra, ADDIU(BFC063E0, sp, sp, 40));
XL_END

// Load (name a0, BiosExecInfo a1): header, then the body to the text
// address, its text size long, then close and flush; 1 when loaded. A short
// body still loads; a failed body read gives 0. s2 holds the result.
XL_BIOS_FN(1FC063E4, 10, (BFC0640C, 2), (BFC06414, 4), (BFC06424, 3), (BFC06430, 3), (BFC0643C, 7),
           (BFC06458, 5), (BFC0646C, 4), (BFC0647C, 2), (BFC06484, 2))
XL_BLOCK(BFC063E4)
  ADDIU(BFC063E4, sp, sp, -40);
  SW(BFC063E8, s0, 24, sp);
  MOVE(BFC063EC, s0, a1);
  SW(BFC063F0, s1, 28, sp);
  LI(BFC063F4, s1, 0xB0);
  SW(BFC063F8, s2, 32, sp);
  SW(BFC063FC, ra, 36, sp);
  LI(BFC06400, a1, 1);
  JALR(BFC06404, ra, s1, LI(BFC06408, t1, 0x32));
XL_BLOCK(BFC0640C)
  BLTZ(BFC0640C, v0, BFC0643C, MOVE(BFC06410, s2, zero));
XL_BLOCK(BFC06414)
  SW(BFC06414, v0, 16, sp);
  MOVE(BFC06418, a0, v0);
  JAL(BFC0641C, BFC06324, MOVE(BFC06420, a1, s0));
XL_BLOCK(BFC06424)
  LW(BFC06424, a0, 16, sp);
  BNE(BFC06428, v0, zero, BFC06458, NOP(BFC0642C));
XL_BLOCK(BFC06430) // no header: close, 0
  LI(BFC06430, t1, 0x36);
  JALR(BFC06434, ra, s1, NOP(BFC06438));
XL_BLOCK(BFC0643C)
  MOVE(BFC0643C, v0, s2);
  LW(BFC06440, ra, 36, sp);
  LW(BFC06444, s2, 32, sp);
  LW(BFC06448, s1, 28, sp);
  LW(BFC0644C, s0, 24, sp);
  JR(BFC06450, ra, ADDIU(BFC06454, sp, sp, 40));
XL_BLOCK(BFC06458)
  LW(BFC06458, a1, BIOS_EXEC_TEXT, s0);
  LW(BFC0645C, a2, BIOS_EXEC_TEXT_SIZE, s0);
  LI(BFC06460, t1, 0x34);
  JALR(BFC06464, ra, s1, NOP(BFC06468));
XL_BLOCK(BFC0646C) // s2: 1 when the body read failed
  LW(BFC0646C, a0, 16, sp);
  SRL(BFC06470, s2, v0, 31);
  JALR(BFC06474, ra, s1, LI(BFC06478, t1, 0x36));
XL_BLOCK(BFC0647C)
  JAL(BFC0647C, BFC057F0, NOP(BFC06480)); // instruction-cache flush
XL_BLOCK(BFC06484)
  B(BFC06484, BFC0643C, XORI(BFC06488, s2, s2, 1));
XL_END
