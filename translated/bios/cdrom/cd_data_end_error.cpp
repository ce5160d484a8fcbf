// The data-end and error cases of the CD-ROM controller.
#include "translated/bios/cdrom/guest_bios_cdrom.h"
#include "translated/kit/xl_kit.h"

// The data-end case: during a read (saved state or state 0xF6/0xFB) specifier
// 0x80 while sectors are outstanding, then idle and, as the idle state is
// none of 3-5, specifier 0x200; in any other state specifier 0x200 alone. s0 and s1
// hold the driver's base across the B0 calls; the exit restores them.
XL_BIOS_FN(00001128, 5, (BFC1F110, 3), (BFC1F11C, 4), (BFC1F12C, 2), (BFC1F134, 5), (BFC1F148, 5), (BFC1F15C, 4), (BFC1F16C, 2), (BFC1F174, 2), (BFC1F17C, 4), (BFC1F18C, 2), (BFC1F194, 2), (BFC1F19C, 4), (BFC1F1AC, 5), (BFC1F1C0, 3), (BFC1F1CC, 2), (BFC1F1D4, 2), (BFC1F1DC, 2), (BFC1F1E4, 3))
XL_BLOCK(00001128)
  LUI(00001128, s1, 0);
  LW(0000112C, v0, bios_cd_saved_state, s1);
  LI(00001130, a0, 0xF6);
  BEQ(00001134, v0, a0, 00001160, LUI(00001138, s0, 0));
XL_BLOCK(0000113C)
  LI(0000113C, v1, 0xFB);
  BEQ(00001140, v0, v1, 00001160, NOP(00001144));
XL_BLOCK(00001148)         // state
  LW(00001148, v0, bios_cd_state, s0);
  LI(0000114C, a1, 0xFB);
  BEQ(00001150, v0, a0, 00001160, LI(00001154, v1, 0xE6));
XL_BLOCK(00001158)
  BNE(00001158, v0, a1, 00001200, NOP(0000115C));
XL_BLOCK(00001160)         // sectors to finish
  LW(00001160, v0, bios_cd_sectors_to_finish, s0);
  LI(00001164, t1, 7);
  NOP(00001168);
  BLEZ(0000116C, v0, 00001188, LUI(00001170, a0, 0xF000));
XL_BLOCK(00001174)
  ORI(00001174, a0, a0, 3);
  LI(00001178, a1, 0x80);
  LI(0000117C, v0, 0xB0);
  JALR(00001180, ra, v0, NOP(00001184));
XL_BLOCK(00001188)
  LW(00001188, v0, bios_cd_state, s0);
  LI(0000118C, a0, 0xF6);
  BEQ(00001190, v0, a0, 000011A0, LI(00001194, v1, 0xFB));
XL_BLOCK(00001198)
  BNE(00001198, v0, v1, 000011F8, LI(0000119C, v1, 0xE6));
XL_BLOCK(000011A0)
  ORI(000011A0, v0, zero, 0xFFFF);
  SW(000011A4, v0, bios_cd_state, s0);
XL_BLOCK(000011A8)
  LW(000011A8, a0, bios_cd_saved_state, s1);
  LI(000011AC, a1, 0xE6);
  BEQ(000011B0, a0, a1, 000011C0, LI(000011B4, a1, 0xEB));
XL_BLOCK(000011B8)
  BNE(000011B8, a0, a1, 000011C8, NOP(000011BC));
XL_BLOCK(000011C0)
  ORI(000011C0, a1, zero, 0xFFFF);
  SW(000011C4, a1, bios_cd_saved_state, s1);
XL_BLOCK(000011C8)
  ADDIU(000011C8, v0, v0, -3);
  SLTIU(000011CC, v0, v0, 3);
  BEQ(000011D0, v0, zero, 00000BE0, LI(000011D4, a1, 0x80));
XL_BLOCK(000011D8)
  LUI(000011D8, a0, 0xF000);
  LI(000011DC, t1, 7);
  LI(000011E0, v0, 0xB0);
  JALR(000011E4, ra, v0, ORI(000011E8, a0, a0, 3));
XL_BLOCK(000011EC)
  ORI(000011EC, v0, zero, 0xFFFF);
  J(000011F0, 00000C00, SW(000011F4, v0, bios_cd_state, s0));
XL_BLOCK(000011F8)
  ORI(000011F8, a0, zero, 0xFFFF);
  SW(000011FC, a0, bios_cd_saved_state, s1);
XL_BLOCK(00001200)
  BEQ(00001200, v0, v1, 00001210, LI(00001204, a0, 0xEB));
XL_BLOCK(00001208)
  BNE(00001208, v0, a0, 000011A8, NOP(0000120C));
XL_BLOCK(00001210)
  ORI(00001210, a0, zero, 0xFFFF);
  J(00001214, 00000BE0, SW(00001218, a0, bios_cd_state, s0));
XL_END

// The error case: both response bytes kept for the CD layer. During
// initialisation the init result becomes 2; the first error of an
// operation re-initialises (command 0x0A, state 0xDDD) with no event yet; an
// error during that recovery ends it with specifier 0x8000. 0x12B0 and 0x12B4 are
// the controller verifier's return tails.
XL_BIOS_FN(0000121C, 12, (BFC1F220, 2), (BFC1F228, 4), (BFC1F238, 10), (BFC1F260, 2), (BFC1F268, 3), (BFC1F274, 4), (BFC1F284, 1), (BFC1F288, 2))
XL_BLOCK(0000121C)
  LUI(0000121C, v0, 0x1F80);
  LBU(00001220, a0, bios_io_cd_response, v0);
  LUI(00001224, v1, 0);
  SB(00001228, a0, bios_cd_error_status, v1);
  LBU(0000122C, a0, bios_io_cd_response, v0);
  NOP(00001230);
  SB(00001234, a0, bios_cd_error_code, v1);
  NOP(00001238);
  LW(0000123C, a0, bios_cd_state, v1);
  LI(00001240, a1, 0x1A);
  BEQ(00001244, a0, a1, 0000128C, LI(00001248, a1, 0xCCC));
XL_BLOCK(0000124C)
  BEQ(0000124C, a0, a1, 00001294, NOP(00001250));
XL_BLOCK(00001254)         // retry flag
  LW(00001254, a2, bios_cd_retry, v1);
  LUI(00001258, a0, 0);
  BNE(0000125C, a2, zero, 000012A0, LUI(00001260, a1, 0));
XL_BLOCK(00001264)         // first error, re-initialise
  LI(00001264, v1, 1);
  SW(00001268, v1, bios_cd_retry, a0);
  ORI(0000126C, v1, zero, 0xFFFF);
  SW(00001270, v1, bios_cd_saved_state, a1);
  LI(00001274, v1, 0x0A);
  SB(00001278, zero, bios_io_cd_index, v0);
  SB(0000127C, v1, bios_io_cd_command, v0);
  LI(00001280, v1, 0xDDD);
  J(00001284, 00000C00, SW(00001288, v1, bios_cd_state, a0));
XL_BLOCK(0000128C)
  J(0000128C, 00000C00, NOP(00001290));
XL_BLOCK(00001294)
  LUI(00001294, v0, 0);
  J(00001298, 00000D48, LI(0000129C, v1, 2));
XL_BLOCK(000012A0)
  ORI(000012A0, v0, zero, 0xFFFF);
  SW(000012A4, zero, bios_cd_retry, a0);
  J(000012A8, 00000DE0, SW(000012AC, v0, bios_cd_saved_state, a1));
XL_BLOCK(000012B0)
  LI(000012B0, v0, 1);
XL_BLOCK(000012B4)
  JR(000012B4, ra, NOP(000012B8));
XL_END
