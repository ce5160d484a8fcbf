// The second response of the CD-ROM controller: it ends the operation
// under way (idle, one CD-ROM event), ends an initialisation or the
// recovery after an error. Its roads also serve the other cases.
#include "translated/bios/cdrom/guest_bios_cdrom.h"
#include "translated/kit/xl_kit.h"

// The second response by state: 0x1A and 0x12 never occur; 8, 9, 0x15 and
// 0x16 go through the saved state, the others below 0x1B go idle with
// specifier 0x20; from 0x1B up see 0xD24.
XL_BIOS_FN(00000CCC, 4, (BFC1ECB0, 2), (BFC1ECB8, 2), (BFC1ECC0, 3), (BFC1ECCC, 1), (BFC1ECD0, 1))
XL_BLOCK(00000CCC)         // state
  LW(00000CCC, v0, bios_cd_state, v1);
  LI(00000CD0, a1, 0x1A);
  BEQ(00000CD4, v0, a1, 00000DC8, SLTIU(00000CD8, a1, v0, 0x1B));
XL_BLOCK(00000CDC)
  BEQ(00000CDC, a1, zero, 00000D24, LI(00000CE0, a1, 0x12));
XL_BLOCK(00000CE4)
  BEQ(00000CE4, v0, a1, 00000D50, NOP(00000CE8));
XL_BLOCK(00000CEC)
  SLTIU(00000CEC, a0, v0, 0x13);
  BEQ(00000CF0, a0, zero, 00000D1C, NOP(00000CF4));
XL_BLOCK(00000CF8)
  ADDIU(00000CF8, v0, v0, -8);
XL_BLOCK(00000CFC)
  SLTIU(00000CFC, v0, v0, 2);
  XL_FALLS_INTO(00000D00);
XL_END

XL_BIOS_FN(00000D00, 2)
XL_BLOCK(00000D00)         // 8, 9, 0x15, 0x16
  BNE(00000D00, v0, zero, 00000D80, MOVE(00000D04, a0, zero));
XL_END

// The second-response roads, shared by the other cases: 0xD08 idle and
// specifier 0x20, 0xD10 specifier 0x20 alone, 0xD48 the init result, 0xD74 the
// command write, 0xDE0 idle and specifier 0x8000. From 0xD24: the end of the
// recovery (0xDDD) delivers 0x8000, a response while idle 0x200, the end
// of initialisation (0xCCC) sets the init result 1 with no event, any
// other state goes idle with 0x20. The blocks for states 0x12 and 0x1A,
// which the driver never stores, return.
XL_BIOS_FN(00000D08, 1, (BFC1ECE0, 1), (BFC1ECE4, 3), (BFC1ECF0, 2), (BFC1ECF8, 3), (BFC1ED04, 2), (BFC1ED0C, 2), (BFC1ED14, 2), (BFC1ED1C, 2), (BFC1ED24, 5), (BFC1ED38, 4), (BFC1ED48, 3), (BFC1ED54, 4), (BFC1ED64, 2), (BFC1ED6C, 4), (BFC1ED7C, 3), (BFC1ED88, 3), (BFC1ED94, 2), (BFC1ED9C, 3), (BFC1EDA8, 3), (BFC1EDB4, 4))
XL_BLOCK(00000D08)
  ORI(00000D08, v0, zero, 0xFFFF);
XL_BLOCK(00000D0C)
  SW(00000D0C, v0, bios_cd_state, zero);
XL_BLOCK(00000D10)
  LI(00000D10, t1, 7);
  J(00000D14, 00000C2C, LI(00000D18, a1, 0x20));
XL_BLOCK(00000D1C)
  J(00000D1C, 00000CFC, ADDIU(00000D20, v0, v0, -0x15));
XL_BLOCK(00000D24)
  LI(00000D24, a0, 0xDDD);
  BEQ(00000D28, v0, a0, 00000DD4, ORI(00000D2C, a0, zero, 0xFFFF));
XL_BLOCK(00000D30)         // idle
  BEQ(00000D30, v0, a0, 00000BE0, LI(00000D34, a1, 0xCCC));
XL_BLOCK(00000D38)
  BNE(00000D38, v0, a1, 00000D08, LUI(00000D3C, v0, 0));
XL_BLOCK(00000D40)         // initialisation done
  SW(00000D40, a0, bios_cd_state, v0);
  LI(00000D44, v1, 1);
XL_BLOCK(00000D48)
  J(00000D48, 00000C00, SW(00000D4C, v1, bios_cd_init_result, v0));
XL_BLOCK(00000D50)
  NOP(00000D50);
  NOP(00000D54);
  NOP(00000D58);
  J(00000D5C, 00000C00, NOP(00000D60));
XL_BLOCK(00000D64)
  NOP(00000D64);
  NOP(00000D68);
  J(00000D6C, 00000C00, NOP(00000D70));
XL_BLOCK(00000D74)
  SB(00000D74, v0, bios_io_cd_command, a0);
  J(00000D78, 00000C00, NOP(00000D7C));
XL_BLOCK(00000D80)         // saved state
  LW(00000D80, v0, bios_cd_saved_state, a0);
  LI(00000D84, v1, 0xE6);
  BEQ(00000D88, v0, v1, 00000DB4, SLTIU(00000D8C, a1, v0, 6));
XL_BLOCK(00000D90)
  BEQ(00000D90, a1, zero, 00000DA8, NOP(00000D94));
XL_BLOCK(00000D98)         // 3, 4 or 5
  ADDIU(00000D98, a1, v0, -3);
  SLTIU(00000D9C, a1, a1, 3);
  BNE(00000DA0, a1, zero, 00000DB4, NOP(00000DA4));
XL_BLOCK(00000DA8)
  LI(00000DA8, v1, 0xEB);
  BNE(00000DAC, v0, v1, 00000DC0, ORI(00000DB0, v0, zero, 0xFFFF));
XL_BLOCK(00000DB4)
  ORI(00000DB4, v0, zero, 0xFFFF);
  J(00000DB8, 00000D0C, SW(00000DBC, v0, bios_cd_saved_state, a0));
XL_BLOCK(00000DC0)
  J(00000DC0, 00000D0C, NOP(00000DC4));
XL_BLOCK(00000DC8)
  NOP(00000DC8);
  J(00000DCC, 00000C00, NOP(00000DD0));
XL_BLOCK(00000DD4)
  LUI(00000DD4, v1, 0);
  SW(00000DD8, zero, bios_cd_retry, v1);
  ORI(00000DDC, v0, zero, 0xFFFF);
XL_BLOCK(00000DE0)
  SW(00000DE0, v0, bios_cd_state, zero);
  LI(00000DE4, t1, 7);
  J(00000DE8, 00000C2C, ORI(00000DEC, a1, zero, 0x8000));
XL_END
