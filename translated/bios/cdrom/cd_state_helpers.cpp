// Two helpers of the CD-ROM driver's interrupt cases: the re-initialisation
// after an error, and the completion that makes the parked state current.
#include "translated/bios/cdrom/guest_bios_cdrom.h"
#include "translated/kit/xl_kit.h"

// Command 0x0A to the controller, then the driver's words into the
// re-initialisation state: state 0xDDD, saved state 0xFFFF, error bytes 1
// and 0x80, retry flag 1. v0 = 0, v1 = 1. Only the first-response case's
// roads for states the driver never stores call it.
XL_BIOS_FN(000008F8, 20)
XL_BLOCK(000008F8)
  LUI(000008F8, v0, 0x1F80);
  LI(000008FC, v1, 0x0A);
  SB(00000900, zero, bios_io_cd_index, v0);
  SB(00000904, v1, bios_io_cd_command, v0);
  LUI(00000908, v0, 0);
  LI(0000090C, v1, 0xDDD);
  SW(00000910, v1, bios_cd_state, v0);
  LUI(00000914, v0, 0);
  ORI(00000918, v1, zero, 0xFFFF);
  SW(0000091C, v1, bios_cd_saved_state, v0);
  LUI(00000920, v0, 0);
  LI(00000924, v1, 1);
  SB(00000928, v1, bios_cd_error_status, v0);
  LUI(0000092C, v0, 0);
  LI(00000930, v1, -0x80);
  SB(00000934, v1, bios_cd_error_code, v0);
  LUI(00000938, v0, 0);
  LI(0000093C, v1, 1);
  JR(00000940, ra, SW(00000944, v1, bios_cd_retry, v0));
XL_END

// The saved state becomes the state, the saved state 0xFFFF, and
// (0xF0000003, 0x20) goes out through B0 function 07h, which returns to
// the helper's caller.
XL_BIOS_FN(00000948, 12)
XL_BLOCK(00000948)
  LUI(00000948, v0, 0);
  LW(0000094C, a0, bios_cd_saved_state, v0);
  LUI(00000950, v1, 0);
  SW(00000954, a0, bios_cd_state, v1);
  ORI(00000958, v1, zero, 0xFFFF);
  SW(0000095C, v1, bios_cd_saved_state, v0);
  LI(00000960, t1, 7);
  LUI(00000964, a0, 0xF000);
  LI(00000968, a1, 0x20);
  LI(0000096C, t9, 0xB0);
  JR(00000970, t9, ORI(00000974, a0, a0, 3));
XL_END
