// Image packs to VRAM: each texture image's header parsed into the image
// record on the scratchpad and its pixels, then its colour table, queued for
// upload; the pack walked image by image by its size table.
#include "translated/kit/xl_kit.h"

// a0: one texture image (its identifier word).
XL_GAME_FN(800E3D9C, 6, (800E3DB4, 4), (800E3DC4, 4), (800E3DD4, 5), (800E3DE8, 4), (800E3DF8, 4))
XL_BLOCK(800E3D9C)
  ADDIU(800E3D9C, sp, sp, -24);
  LW(800E3DA0, v1, 0, a0);
  LI(800E3DA4, v0, 0x10); // IMAGE_ID
  SW(800E3DA8, ra, 20, sp);
  BNE(800E3DAC, v1, v0, 800E3DF8, SW(800E3DB0, s0, 16, sp));
XL_BLOCK(800E3DB4)
  LUI(800E3DB4, s0, 0x1F80); // guest_image_info
  ADDIU(800E3DB8, a0, a0, 4);
  JAL(800E3DBC, 8011402C, MOVE(800E3DC0, a1, s0));
XL_BLOCK(800E3DC4)
  LUI(800E3DC4, a0, 0x1F80);
  LW(800E3DC8, a1, 12, s0);
  JAL(800E3DCC, 801225D4, ORI(800E3DD0, a0, a0, 4));
XL_BLOCK(800E3DD4)
  LW(800E3DD4, v0, 0, s0);
  NOP(800E3DD8);
  ANDI(800E3DDC, v0, v0, 8); // IMAGE_HAS_CLUT
  BEQ(800E3DE0, v0, zero, 800E3DF8, NOP(800E3DE4));
XL_BLOCK(800E3DE8)
  LUI(800E3DE8, a0, 0x1F80);
  LW(800E3DEC, a1, 24, s0);
  JAL(800E3DF0, 801225D4, ORI(800E3DF4, a0, a0, 16));
XL_BLOCK(800E3DF8)
  LW(800E3DF8, ra, 20, sp);
  LW(800E3DFC, s0, 16, sp);
  JR(800E3E00, ra, ADDIU(800E3E04, sp, sp, 24));
XL_END

// a0: an image pack. s3: its count, s0: the image, s1: the image's address,
// s2: its size word.
XL_GAME_FN(800E3E08, 9, (800E3E2C, 1), (800E3E30, 4), (800E3E40, 2), (800E3E48, 3), (800E3E54, 2),
           (800E3E5C, 8), (800E3E7C, 7))
XL_BLOCK(800E3E08)
  ADDIU(800E3E08, sp, sp, -40);
  SW(800E3E0C, s3, 28, sp);
  LW(800E3E10, s3, 0, a0);
  SW(800E3E14, s1, 20, sp);
  ADDIU(800E3E18, s1, a0, 4);
  SW(800E3E1C, ra, 32, sp);
  SW(800E3E20, s2, 24, sp);
  BLEZ(800E3E24, s3, 800E3E40, SW(800E3E28, s0, 16, sp));
XL_BLOCK(800E3E2C)
  MOVE(800E3E2C, v0, zero);
XL_BLOCK(800E3E30)
  ADDIU(800E3E30, v0, v0, 1);
  SLT(800E3E34, v1, v0, s3);
  BNE(800E3E38, v1, zero, 800E3E30, ADDIU(800E3E3C, s1, s1, 4));
XL_BLOCK(800E3E40)
  BLEZ(800E3E40, s3, 800E3E7C, NOP(800E3E44));
XL_BLOCK(800E3E48)
  SLL(800E3E48, v0, s3, 2);
  SUBU(800E3E4C, s2, s1, v0);
  MOVE(800E3E50, s0, zero);
XL_BLOCK(800E3E54)
  JAL(800E3E54, 800E3D9C, MOVE(800E3E58, a0, s1));
XL_BLOCK(800E3E5C)
  LW(800E3E5C, v0, 0, s2);
  ADDIU(800E3E60, s0, s0, 1);
  SRL(800E3E64, v0, v0, 2);
  SLL(800E3E68, v0, v0, 2); // whole words only
  ADDU(800E3E6C, s1, s1, v0);
  SLT(800E3E70, v0, s0, s3);
  BNE(800E3E74, v0, zero, 800E3E54, ADDIU(800E3E78, s2, s2, 4));
XL_BLOCK(800E3E7C)
  LW(800E3E7C, ra, 32, sp);
  LW(800E3E80, s3, 28, sp);
  LW(800E3E84, s2, 24, sp);
  LW(800E3E88, s1, 20, sp);
  LW(800E3E8C, s0, 16, sp);
  JR(800E3E90, ra, ADDIU(800E3E94, sp, sp, 40));
XL_END
