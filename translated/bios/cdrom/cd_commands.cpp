// The CD-ROM driver's command entries, reached through the A0 table: each
// acts only while the state word is idle (0xFFFF), resets the pending CD
// events, writes the first controller command, records the operation in
// the state word and returns 1 at once; the interrupt cases carry the
// operation on. s0 holds the state word's upper half across the event
// reset, and the caller's argument words keep the arguments.
#include "translated/bios/cdrom/guest_bios_cdrom.h"
#include "translated/kit/xl_kit.h"

// Set location, a0 = the three BCD bytes minute, second, frame: refused
// before the event reset when the parameter FIFO is full; the state word
// goes after the command byte. A busy state of the read kind 0xE6 or 0xEB,
// which the driver never stores, is told apart but refused like any other:
// the road that would accept it and park its state is not built. After the
// event reset the state is looked at again, and one that is no longer idle
// is refused as well.
XL_BIOS_FN(000012BC, 7, (BFC1F2AC, 3), (BFC1F2B8, 5), (BFC1F2CC, 1), (BFC1F2D0, 4), (BFC1F2E0, 2),
           (BFC1F2E8, 5), (BFC1F2FC, 2), (BFC1F304, 5), (BFC1F318, 2), (BFC1F320, 2), (BFC1F328, 17))
XL_BLOCK(000012BC)
  ADDIU(000012BC, sp, sp, -24);
  SW(000012C0, s0, 16, sp);
  LUI(000012C4, s0, 0);
  LW(000012C8, v0, bios_cd_state, s0);
  ORI(000012CC, v1, zero, 0xFFFF);
  BEQ(000012D0, v0, v1, 0000130C, SW(000012D4, ra, 20, sp));
XL_BLOCK(000012D8)                     // busy: a read state of the 0xE6/0xEB kind?
  ADDIU(000012D8, a1, v0, -0xE6);
  BLTZ(000012DC, a1, 000012F8, SLTIU(000012E0, a2, a1, 6));
XL_BLOCK(000012E4)
  LI(000012E4, a3, 0x21);
  SRLV(000012E8, a3, a3, a1);
  AND(000012EC, a3, a3, a2);
  BNE(000012F0, a3, zero, 0000130C, NOP(000012F4));
XL_BLOCK(000012F8)                     // refused
  MOVE(000012F8, v0, zero);
XL_BLOCK(000012FC)
  LW(000012FC, ra, 20, sp);
  LW(00001300, s0, 16, sp);
  JR(00001304, ra, ADDIU(00001308, sp, sp, 24));
XL_BLOCK(0000130C)                     // only idle goes on
  BNE(0000130C, v0, v1, 000012F8, LUI(00001310, a1, 0x1F80));
XL_BLOCK(00001314)                     // room in the parameter FIFO?
  LBU(00001314, v0, bios_io_cd_index, a1);
  NOP(00001318);
  ANDI(0000131C, v0, v0, 0x10);
  BEQ(00001320, v0, zero, 000012F8, NOP(00001324));
XL_BLOCK(00001328)
  JAL(00001328, 000006F8, SW(0000132C, a0, 24, sp));
XL_BLOCK(00001330)
  LW(00001330, a0, 24, sp);
  LW(00001334, v0, bios_cd_state, s0);
  ORI(00001338, v1, zero, 0xFFFF);
  BEQ(0000133C, v0, v1, 0000134C, NOP(00001340));
XL_BLOCK(00001344)
  B(00001344, 000012FC, MOVE(00001348, v0, zero));
XL_BLOCK(0000134C)
  LUI(0000134C, v0, 0x1F80);
  SB(00001350, zero, bios_io_cd_index, v0);
XL_BLOCK(00001354)                     // the three bytes in address order, command 0x02
  LBU(00001354, v1, 0, a0);
  NOP(00001358);
  SB(0000135C, v1, bios_io_cd_parameter, v0);
  LBU(00001360, v1, 1, a0);
  NOP(00001364);
  SB(00001368, v1, bios_io_cd_parameter, v0);
  LBU(0000136C, v1, 2, a0);
  LI(00001370, a1, 2);
  SB(00001374, v1, bios_io_cd_parameter, v0);
  SB(00001378, a1, bios_io_cd_command, v0);
  LI(0000137C, v1, 0xF2);
  SW(00001380, v1, bios_cd_state, s0);
  LW(00001384, ra, 20, sp);
  LI(00001388, v0, 1);
  LW(0000138C, s0, 16, sp);
  JR(00001390, ra, ADDIU(00001394, sp, sp, 24));
XL_END

// Get status, a0 = where the status byte goes (the first-response case
// stores it). The parameter FIFO is not tested; the pointer is stored
// right after the command byte.
XL_BIOS_FN(00001398, 8, (BFC1F38C, 2), (BFC1F394, 9), (BFC1F3B8, 4))
XL_BLOCK(00001398)
  ADDIU(00001398, sp, sp, -24);
  SW(0000139C, s0, 16, sp);
  LUI(000013A0, s0, 0);
  LW(000013A4, a1, bios_cd_state, s0);
  ORI(000013A8, v1, zero, 0xFFFF);
  SW(000013AC, ra, 20, sp);
  BNE(000013B0, a1, v1, 000013E4, MOVE(000013B4, v0, zero));
XL_BLOCK(000013B8)
  JAL(000013B8, 00000774, SW(000013BC, a0, 24, sp));
XL_BLOCK(000013C0)
  LUI(000013C0, v0, 0x1F80);
  LI(000013C4, v1, 1);
  SB(000013C8, zero, bios_io_cd_index, v0);
  SW(000013CC, v1, bios_cd_state, s0);
  SB(000013D0, v1, bios_io_cd_command, v0);
  LW(000013D4, a0, 24, sp);
  LUI(000013D8, v1, 0);
  SW(000013DC, a0, bios_cd_status_pointer, v1);
  LI(000013E0, v0, 1);
XL_BLOCK(000013E4)
  LW(000013E4, ra, 20, sp);
  LW(000013E8, s0, 16, sp);
  JR(000013EC, ra, ADDIU(000013F0, sp, sp, 24));
XL_END

// Read, a0 = sector count, a1 = buffer, a2 = mode: the image cuts it in
// four. Its start and the return of 0 or 1:
XL_BIOS_FN(000013F4, 7, (BFC1F3E4, 1), (BFC1F3E8, 2))
XL_BLOCK(000013F4)
  ADDIU(000013F4, sp, sp, -24);
  SW(000013F8, s0, 16, sp);
  LUI(000013FC, s0, 0);
  LW(00001400, v1, bios_cd_state, s0);
  ORI(00001404, v0, zero, 0xFFFF);
  BEQ(00001408, v1, v0, 00001424, SW(0000140C, ra, 20, sp));
XL_BLOCK(00001410)
  MOVE(00001410, v0, zero);
XL_BLOCK(00001414)
  LW(00001414, ra, 20, sp);
  LW(00001418, s0, 16, sp);
  XL_FALLS_INTO(0000141C);
XL_END

XL_BIOS_FN(0000141C, 2)
XL_BLOCK(0000141C)
  JR(0000141C, ra, ADDIU(00001420, sp, sp, 24));
XL_END

// A count not above 0 (signed) is refused before anything is stored.
XL_BIOS_FN(00001424, 2, (BFC1F400, 2))
XL_BLOCK(00001424)
  BLEZ(00001424, a0, 00001414, MOVE(00001428, v0, zero));
XL_BLOCK(0000142C)
  SW(0000142C, a0, 24, sp);
  SW(00001430, a1, 28, sp);
  XL_FALLS_INTO(00001434);
XL_END

// The sector size from the mode (0x10 wins over 0x20), the read's words,
// each its own upper half, all before the FIFO test; then the mode to the
// controller with command 0x0E, the state word first.
XL_BIOS_FN(00001434, 2, (BFC1F410, 6), (BFC1F428, 3), (BFC1F434, 1), (BFC1F438, 18), (BFC1F480, 7))
XL_BLOCK(00001434)
  JAL(00001434, 00000774, SW(00001438, a2, 32, sp));
XL_BLOCK(0000143C)
  LW(0000143C, a2, 32, sp);
  LW(00001440, a0, 24, sp);
  ANDI(00001444, v1, a2, 0x10);
  LW(00001448, a1, 28, sp);
  BNE(0000144C, v1, zero, 00001464, LI(00001450, v0, 0x246));
XL_BLOCK(00001454)
  ANDI(00001454, v1, a2, 0x20);
  BEQ(00001458, v1, zero, 00001464, LI(0000145C, v0, 0x200));
XL_BLOCK(00001460)
  LI(00001460, v0, 0x249);
XL_BLOCK(00001464)
  LUI(00001464, v1, 0);
  SW(00001468, zero, bios_cd_read_acked, v1);
  LUI(0000146C, v1, 0);
  SW(00001470, v0, bios_cd_sector_words, v1);
  LUI(00001474, v1, 0);
  SW(00001478, a0, bios_cd_sectors_to_start, v1);
  LUI(0000147C, v1, 0);
  SW(00001480, a0, bios_cd_sectors_to_finish, v1);
  LUI(00001484, v1, 0);
  SW(00001488, a1, bios_cd_transfer_pointer, v1);
  LUI(0000148C, v1, 0);
  SW(00001490, a2, bios_cd_mode, v1);
  LUI(00001494, v0, 0x1F80);
  LBU(00001498, v1, bios_io_cd_index, v0);
  NOP(0000149C);
  ANDI(000014A0, v1, v1, 0x10);
  BEQ(000014A4, v1, zero, 00001410, LI(000014A8, v1, 0xFE));
XL_BLOCK(000014AC)
  SW(000014AC, v1, bios_cd_state, s0);
  SB(000014B0, zero, bios_io_cd_index, v0);
  SB(000014B4, a2, bios_io_cd_parameter, v0);
  LI(000014B8, v1, 0x0E);
  SB(000014BC, v1, bios_io_cd_command, v0);
  B(000014C0, 00001414, LI(000014C4, v0, 1));
XL_END

// Set mode, a0 = mode: the mode word is stored before the FIFO test; the
// state word goes before command 0x0E.
XL_BIOS_FN(000014C8, 7, (BFC1F4B8, 1), (BFC1F4BC, 4), (BFC1F4CC, 2), (BFC1F4D4, 9), (BFC1F4F8, 6))
XL_BLOCK(000014C8)
  ADDIU(000014C8, sp, sp, -24);
  SW(000014CC, s0, 16, sp);
  LUI(000014D0, s0, 0);
  LW(000014D4, v1, bios_cd_state, s0);
  ORI(000014D8, v0, zero, 0xFFFF);
  BEQ(000014DC, v1, v0, 000014F8, SW(000014E0, ra, 20, sp));
XL_BLOCK(000014E4)
  MOVE(000014E4, v0, zero);
XL_BLOCK(000014E8)
  LW(000014E8, ra, 20, sp);
  LW(000014EC, s0, 16, sp);
  JR(000014F0, ra, ADDIU(000014F4, sp, sp, 24));
XL_BLOCK(000014F8)
  JAL(000014F8, 00000774, SW(000014FC, a0, 24, sp));
XL_BLOCK(00001500)
  LW(00001500, a0, 24, sp);
  LUI(00001504, v1, 0);
  SW(00001508, a0, bios_cd_mode, v1);
  LUI(0000150C, v0, 0x1F80);
  LBU(00001510, v1, bios_io_cd_index, v0);
  NOP(00001514);
  ANDI(00001518, v1, v1, 0x10);
  BEQ(0000151C, v1, zero, 000014E4, LI(00001520, v1, 0x0E));
XL_BLOCK(00001524)
  SB(00001524, zero, bios_io_cd_index, v0);
  SB(00001528, a0, bios_io_cd_parameter, v0);
  SW(0000152C, v1, bios_cd_state, s0);
  SB(00001530, v1, bios_io_cd_command, v0);
  B(00001534, 000014E8, LI(00001538, v0, 1));
XL_END
