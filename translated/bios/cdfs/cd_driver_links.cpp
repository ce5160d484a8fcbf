// The CD-ROM driver's hooks: its response bytes, its acknowledge switches
// and its two interrupt-handler records.
#include "translated/bios/cdfs/guest_bios_cdfs.h"
#include "translated/bios/cdrom/guest_bios_cdrom.h"
#include "translated/kit/xl_kit.h"

// The driver's two response bytes through a0 and a1; returns the second.
XL_BIOS_FN(1FC03CEC, 5)
XL_BLOCK(BFC03CEC)
  LBU(BFC03CEC, t0, bios_cd_error_status, zero);
  LBU(BFC03CF0, v0, bios_cd_error_code, zero);
  SB(BFC03CF4, t0, 0, a0);
  JR(BFC03CF8, ra, SB(BFC03CFC, v0, 0, a1));
XL_END

// Exchanges acknowledge switch a0 (0 controller, 1 DMA) for a1; returns the old.
XL_BIOS_FN(1FC03D0C, 4)
XL_BLOCK(BFC03D0C)
  SLL(BFC03D0C, t0, a0, 2);
  LW(BFC03D10, v0, bios_cd_handler_flags, t0);
  JR(BFC03D14, ra, SW(BFC03D18, a1, bios_cd_handler_flags, t0));
XL_END

// Hooks the controller's and the DMA's handler records into the priority-0
// list (C0 02h); the second call is a tail call.
XL_BIOS_FN(1FC03D28, 12, (BFC03D58, 12))
XL_BLOCK(BFC03D28)
  ADDIU(BFC03D28, sp, sp, -24);
  SW(BFC03D2C, ra, 16, sp);
  LI(BFC03D30, a1, bios_cd_controller_record);
  SW(BFC03D34, zero, 0, a1);
  LI(BFC03D38, t0, bios_cd_controller_handler);
  SW(BFC03D3C, t0, 4, a1);
  LI(BFC03D40, t0, bios_cd_controller_verifier);
  SW(BFC03D44, t0, 8, a1);
  MOVE(BFC03D48, a0, zero);
  LI(BFC03D4C, t2, 0xC0);
  JALR(BFC03D50, ra, t2, LI(BFC03D54, t1, 0x02));
XL_BLOCK(BFC03D58)
  LI(BFC03D58, a1, bios_cd_dma_record);
  SW(BFC03D5C, zero, 0, a1);
  LI(BFC03D60, t0, bios_cd_dma_handler);
  SW(BFC03D64, t0, 4, a1);
  LI(BFC03D68, t0, bios_cd_dma_verifier);
  SW(BFC03D6C, t0, 8, a1);
  MOVE(BFC03D70, a0, zero);
  LW(BFC03D74, ra, 16, sp);
  ADDIU(BFC03D78, sp, sp, 24);
  LI(BFC03D7C, t2, 0xC0);
  JR(BFC03D80, t2, LI(BFC03D84, t1, 0x02));
XL_END

// Unhooks both records (C0 03h), the controller's first; the records stay.
XL_BIOS_FN(1FC03DA0, 7, (BFC03DBC, 7))
XL_BLOCK(BFC03DA0)
  ADDIU(BFC03DA0, sp, sp, -24);
  SW(BFC03DA4, ra, 16, sp);
  MOVE(BFC03DA8, a0, zero);
  LI(BFC03DAC, a1, bios_cd_controller_record);
  LI(BFC03DB0, t2, 0xC0);
  JALR(BFC03DB4, ra, t2, LI(BFC03DB8, t1, 0x03));
XL_BLOCK(BFC03DBC)
  MOVE(BFC03DBC, a0, zero);
  LI(BFC03DC0, a1, bios_cd_dma_record);
  LW(BFC03DC4, ra, 16, sp);
  ADDIU(BFC03DC8, sp, sp, 24);
  LI(BFC03DCC, t2, 0xC0);
  JR(BFC03DD0, t2, LI(BFC03DD4, t1, 0x03));
XL_END
