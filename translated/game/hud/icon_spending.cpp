// Icon spending and the held-icons test of the head-up display.
#include "translated/kit/xl_kit.h"

// a0: player, a1: icons to spend. Books them for removal (16-bit count) and
// restarts the gauge timer.
XL_GAME_FN(800F30C0, 13)
XL_BLOCK(800F30C0)
  SLL(800F30C0, v0, a0, 1);
  LUI(800F30C4, at, 0x8014);
  ADDU(800F30C8, at, at, v0);
  LHU(800F30CC, v1, -0x44DC, at); // icons to remove
  SLL(800F30D0, a0, a0, 2);
  ADDU(800F30D4, v1, v1, a1);
  LUI(800F30D8, at, 0x8014);
  ADDU(800F30DC, at, at, v0);
  SH(800F30E0, v1, -0x44DC, at);
  LUI(800F30E4, at, 0x8014);
  ADDU(800F30E8, at, at, a0);
  JR(800F30EC, ra, SW(800F30F0, zero, -0x4798, at)); // the gauge timer
XL_END

// a0: player. 1 when the landed icons less those still to remove reach the
// player's icon target, else 0.
XL_GAME_FN(800F30F4, 24)
XL_BLOCK(800F30F4)
  SLL(800F30F4, v0, a0, 3);
  LUI(800F30F8, v1, 0x8018);
  ADDIU(800F30FC, v1, v1, 0x4288);
  ADDU(800F3100, v0, v0, v1);
  LH(800F3104, v1, 2, v0); // landed count
  SLL(800F3108, v0, a0, 1);
  LUI(800F310C, a1, 0x8014);
  ADDIU(800F3110, a1, a1, -0x44DC);
  ADDU(800F3114, v0, v0, a1);
  LH(800F3118, v0, 0, v0); // icons to remove
  SLL(800F311C, a1, a0, 1);
  ADDU(800F3120, a1, a1, a0);
  SLL(800F3124, a1, a1, 2);
  SUBU(800F3128, a1, a1, a0);
  SLL(800F312C, a1, a1, 2);
  SUBU(800F3130, a1, a1, a0);
  SLL(800F3134, a1, a1, 6); // player * 2752
  LUI(800F3138, at, 0x8018);
  ADDU(800F313C, at, at, a1);
  LH(800F3140, a1, 0x01E4, at); // icon target
  SUBU(800F3144, v1, v1, v0);
  SLT(800F3148, v1, v1, a1);
  JR(800F314C, ra, XORI(800F3150, v0, v1, 1));
XL_END
