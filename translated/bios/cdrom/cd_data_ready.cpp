// The data-ready case of the CD-ROM controller and the tails every case
// shares: the case exit, which returns 1 to the exception path, and the
// event tail, which delivers a CD-ROM event (class 0xF0000003). Several of
// the pieces begin at a branch's delay slot.
#include "translated/bios/cdrom/guest_bios_cdrom.h"
#include "translated/kit/xl_kit.h"

// The data-ready case. A = the saved state, B = the state: a read (0xF6,
// 0xFB in A, then in B) starts the sector's transfer, which returns into
// the case exit; the 0xE6/0xEB kinds and states 3-5 deliver specifier 0x40 (the
// latter after copying the response); anything else specifier 0x200. The first
// response byte is read on every road.
XL_BIOS_FN(00000B7C, 7, (BFC1EB6C, 2), (BFC1EB74, 2), (BFC1EB7C, 2), (BFC1EB84, 1), (BFC1EB88, 4), (BFC1EB98, 2), (BFC1EBA0, 2), (BFC1EBA8, 3), (BFC1EBB4, 1), (BFC1EBB8, 2), (BFC1EBC0, 3), (BFC1EBCC, 2))
XL_BLOCK(00000B7C)
  LUI(00000B7C, v0, 0x1F80);
  LBU(00000B80, v1, bios_io_cd_response, v0);
  LUI(00000B84, v0, 0);
  LW(00000B88, v0, bios_cd_saved_state, v0);
  LI(00000B8C, a0, 0xF6);
  BEQ(00000B90, v0, a0, 00000BF8, SLTIU(00000B94, a0, v0, 0xF7));
XL_BLOCK(00000B98)
  BEQ(00000B98, a0, zero, 00000BEC, LI(00000B9C, a0, 0xE6));
XL_BLOCK(00000BA0)
  BEQ(00000BA0, v0, a0, 00000C24, LI(00000BA4, a0, 0xEB));
XL_BLOCK(00000BA8)
  BEQ(00000BA8, v0, a0, 00000C28, LI(00000BAC, t1, 7));
XL_BLOCK(00000BB0)
  LUI(00000BB0, v0, 0);
XL_BLOCK(00000BB4)         // B: state
  LW(00000BB4, v0, bios_cd_state, v0);
  LI(00000BB8, a0, 0xEB);
  BEQ(00000BBC, v0, a0, 00000C24, SLTIU(00000BC0, a0, v0, 0xEC));
XL_BLOCK(00000BC4)
  BEQ(00000BC4, a0, zero, 00000C44, SLTIU(00000BC8, a0, v0, 6));
XL_BLOCK(00000BCC)
  BEQ(00000BCC, a0, zero, 00000C18, NOP(00000BD0));
XL_BLOCK(00000BD4)
  SLTIU(00000BD4, v0, v0, 3);
  BEQ(00000BD8, v0, zero, 00000C64, LUI(00000BDC, v0, 0));
XL_BLOCK(00000BE0)
  LI(00000BE0, t1, 7);
XL_BLOCK(00000BE4)
  J(00000BE4, 00000C2C, LI(00000BE8, a1, 0x200));
XL_BLOCK(00000BEC)
  LI(00000BEC, a0, 0xFB);
  BNE(00000BF0, v0, a0, 00000BB4, LUI(00000BF4, v0, 0));
XL_BLOCK(00000BF8)         // the sector transfer returns into the exit
  JAL(00000BF8, 00000810, NOP(00000BFC));
XL_END

// The case exit, in the pieces the image's code falls into: the frame's
// ra, s1 and s0 back, v0 = 1, the frame removed in the return's slot.
XL_BIOS_FN(00000C00, 1)
XL_BLOCK(00000C00)
  LW(00000C00, ra, 28, sp);
  XL_FALLS_INTO(00000C04);
XL_END

XL_BIOS_FN(00000C04, 1)
XL_BLOCK(00000C04)
  LW(00000C04, s1, 24, sp);
  XL_FALLS_INTO(00000C08);
XL_END

XL_BIOS_FN(00000C08, 4)
XL_BLOCK(00000C08)
  LW(00000C08, s0, 20, sp);
  LI(00000C0C, v0, 1);
  JR(00000C10, ra, ADDIU(00000C14, sp, sp, 32));
XL_END

// The return's delay slot as an entry.
XL_BIOS_FN(00000C14, 1)
XL_BLOCK(00000C14)
  ADDIU(00000C14, sp, sp, 32);
  XL_FALLS_INTO(00000C18);
XL_END

// Data-ready, B in 6..0xEA: 0xE6 delivers 0x40, the rest 0x200.
XL_BIOS_FN(00000C18, 1)
XL_BLOCK(00000C18)
  LI(00000C18, v1, 0xE6);
  XL_FALLS_INTO(00000C1C);
XL_END

XL_BIOS_FN(00000C1C, 2)
XL_BLOCK(00000C1C)
  BNE(00000C1C, v0, v1, 00000BE4, LI(00000C20, t1, 7));
XL_END

// The event tail: (0xF0000003, a1) through B0 function 07h, then the
// case exit. 0xC28 expects t1 = 7, 0xC2C also a1.
XL_BIOS_FN(00000C24, 1, (BFC1EBFC, 1), (BFC1EC00, 4))
XL_BLOCK(00000C24)
  LI(00000C24, t1, 7);
XL_BLOCK(00000C28)
  LI(00000C28, a1, 0x40);
XL_BLOCK(00000C2C)
  LUI(00000C2C, a0, 0xF000);
  LI(00000C30, v0, 0xB0);
  JALR(00000C34, ra, v0, ADDIU(00000C38, a0, a0, 3));
XL_END

// The call's delay slot as an entry.
XL_BIOS_FN(00000C38, 1)
XL_BLOCK(00000C38)
  ADDIU(00000C38, a0, a0, 3);
  XL_FALLS_INTO(00000C3C);
XL_END

XL_BIOS_FN(00000C3C, 2)
XL_BLOCK(00000C3C)
  J(00000C3C, 00000C00, NOP(00000C40));
XL_END

// Data-ready, B from 0xEC up: 0xF6 and 0xFB start the transfer, the rest
// deliver 0x200. Each piece begins at the slot before it.
XL_BIOS_FN(00000C40, 1, (BFC1EC18, 3))
XL_BLOCK(00000C40)
  NOP(00000C40);
XL_BLOCK(00000C44)
  LI(00000C44, v1, 0xF6);
  BEQ(00000C48, v0, v1, 00000BF8, NOP(00000C4C));
XL_END

XL_BIOS_FN(00000C4C, 1, (BFC1EC24, 3))
XL_BLOCK(00000C4C)
  NOP(00000C4C);
XL_BLOCK(00000C50)
  LI(00000C50, v1, 0xFB);
  BEQ(00000C54, v0, v1, 00000BF8, LI(00000C58, t1, 7));
XL_END

XL_BIOS_FN(00000C5C, 2)
XL_BLOCK(00000C5C)
  J(00000C5C, 00000BE4, NOP(00000C60));
XL_END

// Data-ready, B in 3..5: the eight response bytes to the buffer in order,
// then specifier 0x40.
XL_BIOS_FN(00000C60, 1, (BFC1EC38, 3))
XL_BLOCK(00000C60)
  NOP(00000C60);
XL_BLOCK(00000C64)
  SB(00000C64, v1, bios_cd_response, v0);
  LUI(00000C68, v1, 0x1F80);
  LBU(00000C6C, a0, bios_io_cd_response, v1);
  XL_FALLS_INTO(00000C70);
XL_END

XL_BIOS_FN(00000C70, 20)
XL_BLOCK(00000C70)
  LI(00000C70, v0, 0x4BE8);
  SB(00000C74, a0, 1, v0);
  LBU(00000C78, a0, bios_io_cd_response, v1);
  NOP(00000C7C);
  SB(00000C80, a0, 2, v0);
  LBU(00000C84, a0, bios_io_cd_response, v1);
  NOP(00000C88);
  SB(00000C8C, a0, 3, v0);
  LBU(00000C90, a0, bios_io_cd_response, v1);
  NOP(00000C94);
  SB(00000C98, a0, 4, v0);
  LBU(00000C9C, a0, bios_io_cd_response, v1);
  NOP(00000CA0);
  SB(00000CA4, a0, 5, v0);
  LBU(00000CA8, a0, bios_io_cd_response, v1);
  NOP(00000CAC);
  SB(00000CB0, a0, 6, v0);
  LBU(00000CB4, a0, bios_io_cd_response, v1);
  J(00000CB8, 00000C24, SB(00000CBC, a0, 7, v0));
XL_END

// The second-response case: its first response byte is consumed and not
// used.
XL_BIOS_FN(00000CC0, 3)
XL_BLOCK(00000CC0)
  LUI(00000CC0, a0, 0x1F80);
  LBU(00000CC4, v0, bios_io_cd_response, a0);
  LUI(00000CC8, v1, 0);
  XL_FALLS_INTO(00000CCC);
XL_END
