// The CD-ROM layer's set-up and shutdown: the device registrations, the
// five events the kernel driver reports through, the start-up that ends in
// the volume mount.
#include "translated/bios/cdfs/guest_bios_cdfs.h"
#include "translated/kit/xl_kit.h"

// Registers the CD-ROM device record of the image (B0 47h, tail call).
XL_BIOS_FN(1FC02DD8, 5)
XL_BLOCK(BFC02DD8)
  LUI(BFC02DD8, a0, 0xBFC1);
  ADDIU(BFC02DDC, a0, a0, (s16)(0xBFC09FD0 & 0xFFFF));
  LI(BFC02DE0, t2, 0xB0);
  JR(BFC02DE4, t2, LI(BFC02DE8, t1, 0x47));
XL_END

// Shutdown: closes the five events inside a critical section and leaves by
// A0 A3h, whose result is the shutdown's.
XL_BIOS_FN(1FC02DEC, 8, (BFC02E0C, 4), (BFC02E1C, 4), (BFC02E2C, 4), (BFC02E3C, 4), (BFC02E4C, 5))
XL_BLOCK(BFC02DEC)
  ADDIU(BFC02DEC, sp, sp, -24);
  SW(BFC02DF0, ra, 16, sp);
  LI(BFC02DF4, a0, 1);
  SYSCALL(BFC02DF8, 0); // enter the critical section
  LW(BFC02DFC, a0, bios_cd_event_dma_done, zero);
  LI(BFC02E00, t2, 0xB0);
  JALR(BFC02E04, ra, t2, LI(BFC02E08, t1, 0x09));
XL_BLOCK(BFC02E0C)
  LW(BFC02E0C, a0, bios_cd_event_complete, zero);
  LI(BFC02E10, t2, 0xB0);
  JALR(BFC02E14, ra, t2, LI(BFC02E18, t1, 0x09));
XL_BLOCK(BFC02E1C)
  LW(BFC02E1C, a0, bios_cd_event_response, zero);
  LI(BFC02E20, t2, 0xB0);
  JALR(BFC02E24, ra, t2, LI(BFC02E28, t1, 0x09));
XL_BLOCK(BFC02E2C)
  LW(BFC02E2C, a0, bios_cd_event_short_read, zero);
  LI(BFC02E30, t2, 0xB0);
  JALR(BFC02E34, ra, t2, LI(BFC02E38, t1, 0x09));
XL_BLOCK(BFC02E3C)
  LW(BFC02E3C, a0, bios_cd_event_error, zero);
  LI(BFC02E40, t2, 0xB0);
  JALR(BFC02E44, ra, t2, LI(BFC02E48, t1, 0x09));
XL_BLOCK(BFC02E4C)
  LW(BFC02E4C, ra, 16, sp);
  ADDIU(BFC02E50, sp, sp, 24);
  LI(BFC02E54, t2, 0xA0);
  JR(BFC02E58, t2, LI(BFC02E5C, t1, 0xA3));
XL_END

// Event set-up: closes the handles of an earlier set-up (0 none, -1 a
// failed open) so a second run does not use up the kernel's events, opens
// the five events in mark-ready mode, enables them, leaves the critical
// section and empties the current directory.
XL_BIOS_FN(1FC02E70, 7, (BFC02E8C, 2), (BFC02E94, 6), (BFC02EAC, 2), (BFC02EB4, 3), (BFC02EC0, 8),
           (BFC02EE0, 7), (BFC02EFC, 7), (BFC02F18, 7), (BFC02F34, 7), (BFC02F50, 4), (BFC02F60, 3),
           (BFC02F6C, 3), (BFC02F78, 3), (BFC02F84, 3), (BFC02F90, 9))
XL_BLOCK(BFC02E70)
  ADDIU(BFC02E70, sp, sp, -24);
  SW(BFC02E74, ra, 16, sp);
  SW(BFC02E78, s0, 20, sp);
  SW(BFC02E7C, s1, 12, sp);
  LI(BFC02E80, t2, 0xA0);
  JALR(BFC02E84, ra, t2, LI(BFC02E88, t1, 0xA2));
XL_BLOCK(BFC02E8C)
  LI(BFC02E8C, s1, 0xB0);
  LI(BFC02E90, s0, bios_cd_event_dma_done);
XL_BLOCK(BFC02E94) // an earlier set-up's handle
  LW(BFC02E94, a0, 0, s0);
  ADDIU(BFC02E98, s0, s0, -4);
  ADDIU(BFC02E9C, t0, a0, 1);
  SLTIU(BFC02EA0, t0, t0, 2);
  BNE(BFC02EA4, t0, zero, BFC02EB4, NOP(BFC02EA8));
XL_BLOCK(BFC02EAC)
  JALR(BFC02EAC, ra, s1, LI(BFC02EB0, t1, 0x09));
XL_BLOCK(BFC02EB4)
  SLTI(BFC02EB4, t0, s0, bios_cd_event_error);
  BEQ(BFC02EB8, t0, zero, BFC02E94, NOP(BFC02EBC));
XL_BLOCK(BFC02EC0)
  LUI(BFC02EC0, s0, 0xF000);
  ORI(BFC02EC4, s0, s0, 0x0003);
  MOVE(BFC02EC8, a0, s0);
  LI(BFC02ECC, a1, 0x10);
  LI(BFC02ED0, a2, 0x2000);
  MOVE(BFC02ED4, a3, zero);
  JALR(BFC02ED8, ra, s1, LI(BFC02EDC, t1, 0x08));
XL_BLOCK(BFC02EE0)
  SW(BFC02EE0, v0, bios_cd_event_dma_done, zero);
  MOVE(BFC02EE4, a0, s0);
  LI(BFC02EE8, a1, 0x20);
  LI(BFC02EEC, a2, 0x2000);
  MOVE(BFC02EF0, a3, zero);
  JALR(BFC02EF4, ra, s1, LI(BFC02EF8, t1, 0x08));
XL_BLOCK(BFC02EFC)
  SW(BFC02EFC, v0, bios_cd_event_complete, zero);
  MOVE(BFC02F00, a0, s0);
  LI(BFC02F04, a1, 0x40);
  LI(BFC02F08, a2, 0x2000);
  MOVE(BFC02F0C, a3, zero);
  JALR(BFC02F10, ra, s1, LI(BFC02F14, t1, 0x08));
XL_BLOCK(BFC02F18)
  SW(BFC02F18, v0, bios_cd_event_response, zero);
  MOVE(BFC02F1C, a0, s0);
  LI(BFC02F20, a1, 0x80);
  LI(BFC02F24, a2, 0x2000);
  MOVE(BFC02F28, a3, zero);
  JALR(BFC02F2C, ra, s1, LI(BFC02F30, t1, 0x08));
XL_BLOCK(BFC02F34)
  SW(BFC02F34, v0, bios_cd_event_short_read, zero);
  MOVE(BFC02F38, a0, s0);
  ORI(BFC02F3C, a1, zero, 0x8000);
  LI(BFC02F40, a2, 0x2000);
  MOVE(BFC02F44, a3, zero);
  JALR(BFC02F48, ra, s1, LI(BFC02F4C, t1, 0x08));
XL_BLOCK(BFC02F50)
  SW(BFC02F50, v0, bios_cd_event_error, zero);
  LW(BFC02F54, a0, bios_cd_event_dma_done, zero);
  JALR(BFC02F58, ra, s1, LI(BFC02F5C, t1, 0x0C));
XL_BLOCK(BFC02F60)
  LW(BFC02F60, a0, bios_cd_event_complete, zero);
  JALR(BFC02F64, ra, s1, LI(BFC02F68, t1, 0x0C));
XL_BLOCK(BFC02F6C)
  LW(BFC02F6C, a0, bios_cd_event_response, zero);
  JALR(BFC02F70, ra, s1, LI(BFC02F74, t1, 0x0C));
XL_BLOCK(BFC02F78)
  LW(BFC02F78, a0, bios_cd_event_short_read, zero);
  JALR(BFC02F7C, ra, s1, LI(BFC02F80, t1, 0x0C));
XL_BLOCK(BFC02F84)
  LW(BFC02F84, a0, bios_cd_event_error, zero);
  JALR(BFC02F88, ra, s1, LI(BFC02F8C, t1, 0x0C));
XL_BLOCK(BFC02F90)
  LI(BFC02F90, a0, 2);
  SYSCALL(BFC02F94, 0); // leave the critical section
  SB(BFC02F98, zero, bios_cd_current_dir, zero);
  LW(BFC02F9C, ra, 16, sp);
  LW(BFC02FA0, s0, 20, sp);
  LW(BFC02FA4, s1, 12, sp);
  MOVE(BFC02FA8, v0, zero);
  JR(BFC02FAC, ra, ADDIU(BFC02FB0, sp, sp, 24));
XL_END

// Start-up: the events, the driver's initialisation until it reports
// success, a settling delay, then on into the volume mount.
XL_BIOS_FN(1FC02FB8, 4, (BFC02FC8, 3), (BFC02FD4, 2), (BFC02FDC, 1), (BFC02FE0, 2), (BFC02FE8, 3))
XL_BLOCK(BFC02FB8)
  ADDIU(BFC02FB8, sp, sp, -24);
  SW(BFC02FBC, ra, 16, sp);
  JAL(BFC02FC0, BFC02E70, NOP(BFC02FC4));
XL_BLOCK(BFC02FC8)
  LI(BFC02FC8, t2, 0xA0);
  JALR(BFC02FCC, ra, t2, LI(BFC02FD0, t1, 0x95));
XL_BLOCK(BFC02FD4)
  BEQ(BFC02FD4, v0, zero, BFC02FC8, NOP(BFC02FD8));
XL_BLOCK(BFC02FDC)
  ORI(BFC02FDC, v0, zero, 0xC34F);
XL_BLOCK(BFC02FE0) // 49,999 turns
  BNE(BFC02FE0, v0, zero, BFC02FE0, ADDIU(BFC02FE4, v0, v0, -1));
XL_BLOCK(BFC02FE8)
  LW(BFC02FE8, ra, 16, sp);
  J(BFC02FEC, BFC03404, ADDIU(BFC02FF0, sp, sp, 24));
XL_END
