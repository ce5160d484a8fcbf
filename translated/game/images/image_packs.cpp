// Image packs into the image record: the whole pack loaded from the disc,
// or one entry of a pack already in RAM, each image's header parsed and,
// when asked, its pixels and then its colour table uploaded to VRAM.
#include "translated/kit/xl_kit.h"

// a0 file number, a1 destination, a2 upload flag. s0 the pack, s1 the
// flag, s2 the count, s3 the index, s4 the size word, s5 the entry, s6 the
// upload rectangle. Frame 48: s0-s6 +16, ra +44.
XL_GAME_FN(800FB9FC, 15, (800FBA38, 6), (800FBA50, 2), (800FBA58, 4), (800FBA68, 2), (800FBA70, 12), (800FBAA0, 13),
           (800FBAD4, 8), (800FBAF4, 10), (800FBB1C, 5))
XL_BLOCK(800FB9FC)
  ADDIU(800FB9FC, sp, sp, -48);
  SW(800FBA00, s0, 16, sp);
  SW(800FBA04, s1, 20, sp);
  SW(800FBA08, s2, 24, sp);
  SW(800FBA0C, s3, 28, sp);
  SW(800FBA10, s4, 32, sp);
  SW(800FBA14, s5, 36, sp);
  SW(800FBA18, s6, 40, sp);
  SW(800FBA1C, ra, 44, sp);
  MOVE(800FBA20, s0, a1);
  MOVE(800FBA24, s1, a2);
  LUI(800FBA28, at, 0x8014);
  SW(800FBA2C, a1, -0x4790, at); // guest_load_address
  JAL(800FBA30, 800E3AFC, LI(800FBA34, a1, 1));
XL_BLOCK(800FBA38)
  LW(800FBA38, s2, 0, s0); // nothing parsed for a count of 0 or less
  ADDIU(800FBA3C, s4, s0, 4);
  SLL(800FBA40, v0, s2, 2);
  ADDU(800FBA44, s5, s4, v0);
  BLEZ(800FBA48, s2, 800FBAF4, MOVE(800FBA4C, s3, zero));
XL_BLOCK(800FBA50)
  LUI(800FBA50, s6, 0x8014);
  ADDIU(800FBA54, s6, s6, -0x42D8); // guest_upload_rect
XL_BLOCK(800FBA58)
  LUI(800FBA58, a1, 0x801B);
  ADDIU(800FBA5C, a1, a1, -0x6C90); // the image record
  JAL(800FBA60, 8011402C, ADDIU(800FBA64, a0, s5, 4));
XL_BLOCK(800FBA68)
  BEQ(800FBA68, s1, zero, 800FBAD4, LUI(800FBA6C, v1, 0x801B));
XL_BLOCK(800FBA70)
  ADDIU(800FBA70, v1, v1, -0x6C90); // pixels, then the colour table (stale without bit 3)
  LH(800FBA74, v0, 4, v1);
  LH(800FBA78, a0, 6, v1);
  SH(800FBA7C, v0, 0, s6);
  LHU(800FBA80, v0, 8, v1);
  SH(800FBA84, a0, 2, s6);
  LHU(800FBA88, a0, 10, v1);
  SH(800FBA8C, v0, 4, s6);
  LW(800FBA90, a1, 12, v1);
  SH(800FBA94, a0, 6, s6);
  JAL(800FBA98, 80124B50, MOVE(800FBA9C, a0, s6));
XL_BLOCK(800FBAA0)
  LUI(800FBAA0, v1, 0x801B);
  ADDIU(800FBAA4, v1, v1, -0x6C90);
  LHU(800FBAA8, v0, 16, v1);
  LHU(800FBAAC, a0, 18, v1);
  SH(800FBAB0, v0, 0, s6);
  LHU(800FBAB4, v0, 20, v1);
  SH(800FBAB8, a0, 2, s6);
  LHU(800FBABC, a0, 22, v1);
  SH(800FBAC0, v0, 4, s6);
  LW(800FBAC4, a1, 24, v1);
  SH(800FBAC8, a0, 6, s6);
  JAL(800FBACC, 80124B50, MOVE(800FBAD0, a0, s6));
XL_BLOCK(800FBAD4)
  LW(800FBAD4, v0, 0, s4); // the next entry: the size rounded down to words
  ADDIU(800FBAD8, s3, s3, 1);
  ADDIU(800FBADC, s4, s4, 4);
  LI(800FBAE0, at, -4);
  AND(800FBAE4, v0, v0, at);
  SLT(800FBAE8, v1, s3, s2);
  BNE(800FBAEC, v1, zero, 800FBA58, ADDU(800FBAF0, s5, s5, v0));
XL_BLOCK(800FBAF4)
  LW(800FBAF4, ra, 44, sp);
  LW(800FBAF8, s6, 40, sp);
  LW(800FBAFC, s5, 36, sp);
  LW(800FBB00, s4, 32, sp);
  LW(800FBB04, s3, 28, sp);
  LW(800FBB08, s2, 24, sp);
  LW(800FBB0C, s1, 20, sp);
  LW(800FBB10, s0, 16, sp);
  JR(800FBB14, ra, ADDIU(800FBB18, sp, sp, 48));
XL_BLOCK(800FBB1C) // the rest of the guest range, up to the next routine; nothing runs here
  NOP(800FBB1C);
  NOP(800FBB20);
  NOP(800FBB24);
  NOP(800FBB28);
  NOP(800FBB2C);
  XL_FALLS_INTO(800FBB30);
XL_END

// As the one before, with a0 the path of the pack.
XL_GAME_FN(800FBB30, 15, (800FBB6C, 6), (800FBB84, 2), (800FBB8C, 4), (800FBB9C, 2), (800FBBA4, 12), (800FBBD4, 13),
           (800FBC08, 8), (800FBC28, 10), (800FBC50, 5))
XL_BLOCK(800FBB30)
  ADDIU(800FBB30, sp, sp, -48);
  SW(800FBB34, s0, 16, sp);
  SW(800FBB38, s1, 20, sp);
  SW(800FBB3C, s2, 24, sp);
  SW(800FBB40, s3, 28, sp);
  SW(800FBB44, s4, 32, sp);
  SW(800FBB48, s5, 36, sp);
  SW(800FBB4C, s6, 40, sp);
  SW(800FBB50, ra, 44, sp);
  MOVE(800FBB54, s0, a1);
  MOVE(800FBB58, s1, a2);
  LUI(800FBB5C, at, 0x8014);
  SW(800FBB60, a1, -0x4790, at); // guest_load_address
  JAL(800FBB64, 800E3BF4, LI(800FBB68, a1, 1));
XL_BLOCK(800FBB6C)
  LW(800FBB6C, s2, 0, s0); // nothing parsed for a count of 0 or less
  ADDIU(800FBB70, s4, s0, 4);
  SLL(800FBB74, v0, s2, 2);
  ADDU(800FBB78, s5, s4, v0);
  BLEZ(800FBB7C, s2, 800FBC28, MOVE(800FBB80, s3, zero));
XL_BLOCK(800FBB84)
  LUI(800FBB84, s6, 0x8014);
  ADDIU(800FBB88, s6, s6, -0x42D8); // guest_upload_rect
XL_BLOCK(800FBB8C)
  LUI(800FBB8C, a1, 0x801B);
  ADDIU(800FBB90, a1, a1, -0x6C90); // the image record
  JAL(800FBB94, 8011402C, ADDIU(800FBB98, a0, s5, 4));
XL_BLOCK(800FBB9C)
  BEQ(800FBB9C, s1, zero, 800FBC08, LUI(800FBBA0, v1, 0x801B));
XL_BLOCK(800FBBA4)
  ADDIU(800FBBA4, v1, v1, -0x6C90); // pixels, then the colour table (stale without bit 3)
  LH(800FBBA8, v0, 4, v1);
  LH(800FBBAC, a0, 6, v1);
  SH(800FBBB0, v0, 0, s6);
  LHU(800FBBB4, v0, 8, v1);
  SH(800FBBB8, a0, 2, s6);
  LHU(800FBBBC, a0, 10, v1);
  SH(800FBBC0, v0, 4, s6);
  LW(800FBBC4, a1, 12, v1);
  SH(800FBBC8, a0, 6, s6);
  JAL(800FBBCC, 80124B50, MOVE(800FBBD0, a0, s6));
XL_BLOCK(800FBBD4)
  LUI(800FBBD4, v1, 0x801B);
  ADDIU(800FBBD8, v1, v1, -0x6C90);
  LHU(800FBBDC, v0, 16, v1);
  LHU(800FBBE0, a0, 18, v1);
  SH(800FBBE4, v0, 0, s6);
  LHU(800FBBE8, v0, 20, v1);
  SH(800FBBEC, a0, 2, s6);
  LHU(800FBBF0, a0, 22, v1);
  SH(800FBBF4, v0, 4, s6);
  LW(800FBBF8, a1, 24, v1);
  SH(800FBBFC, a0, 6, s6);
  JAL(800FBC00, 80124B50, MOVE(800FBC04, a0, s6));
XL_BLOCK(800FBC08)
  LW(800FBC08, v0, 0, s4); // the next entry: the size rounded down to words
  ADDIU(800FBC0C, s3, s3, 1);
  ADDIU(800FBC10, s4, s4, 4);
  LI(800FBC14, at, -4);
  AND(800FBC18, v0, v0, at);
  SLT(800FBC1C, v1, s3, s2);
  BNE(800FBC20, v1, zero, 800FBB8C, ADDU(800FBC24, s5, s5, v0));
XL_BLOCK(800FBC28)
  LW(800FBC28, ra, 44, sp);
  LW(800FBC2C, s6, 40, sp);
  LW(800FBC30, s5, 36, sp);
  LW(800FBC34, s4, 32, sp);
  LW(800FBC38, s3, 28, sp);
  LW(800FBC3C, s2, 24, sp);
  LW(800FBC40, s1, 20, sp);
  LW(800FBC44, s0, 16, sp);
  JR(800FBC48, ra, ADDIU(800FBC4C, sp, sp, 48));
XL_BLOCK(800FBC50) // the rest of the guest range, up to the next routine; nothing runs here
  NOP(800FBC50);
  NOP(800FBC54);
  NOP(800FBC58);
  NOP(800FBC5C);
  NOP(800FBC60);
  XL_FALLS_INTO(800FBC64);
XL_END

// a0 entry index, a1 pack in RAM, a2 upload flag: the entries before the
// index are stepped over by their sizes, the index not compared with the
// count. s0 the entry, then the upload rectangle; s1 the flag. Frame 32:
// s0 +16, s1 +20, ra +24.
XL_GAME_FN(800FBC64, 9, (800FBC88, 2), (800FBC90, 2), (800FBC98, 7), (800FBCB4, 4), (800FBCC4, 2), (800FBCCC, 14),
           (800FBD04, 13), (800FBD38, 5), (800FBD4C, 4))
XL_BLOCK(800FBC64)
  ADDIU(800FBC64, sp, sp, -32);
  SW(800FBC68, s0, 16, sp);
  SW(800FBC6C, s1, 20, sp);
  SW(800FBC70, ra, 24, sp);
  MOVE(800FBC74, s1, a2);
  LW(800FBC78, v0, 0, a1);
  ADDIU(800FBC7C, v1, a1, 4);
  BLEZ(800FBC80, v0, 800FBC90, MOVE(800FBC84, s0, v1));
XL_BLOCK(800FBC88)
  SLL(800FBC88, v0, v0, 2);
  ADDU(800FBC8C, s0, v1, v0);
XL_BLOCK(800FBC90)
  BLEZ(800FBC90, a0, 800FBCB4, NOP(800FBC94));
XL_BLOCK(800FBC98)
  LW(800FBC98, v0, 0, v1);
  ADDIU(800FBC9C, a0, a0, -1);
  ADDIU(800FBCA0, v1, v1, 4);
  LI(800FBCA4, at, -4);
  AND(800FBCA8, v0, v0, at);
  BGTZ(800FBCAC, a0, 800FBC98, ADDU(800FBCB0, s0, s0, v0));
XL_BLOCK(800FBCB4)
  LUI(800FBCB4, a1, 0x801B);
  ADDIU(800FBCB8, a1, a1, -0x6C90); // the image record
  JAL(800FBCBC, 8011402C, ADDIU(800FBCC0, a0, s0, 4));
XL_BLOCK(800FBCC4)
  BEQ(800FBCC4, s1, zero, 800FBD38, LUI(800FBCC8, v1, 0x801B));
XL_BLOCK(800FBCCC)
  ADDIU(800FBCCC, v1, v1, -0x6C90);
  LUI(800FBCD0, s0, 0x8014);
  ADDIU(800FBCD4, s0, s0, -0x42D8); // guest_upload_rect
  LH(800FBCD8, v0, 4, v1);
  LH(800FBCDC, a0, 6, v1);
  SH(800FBCE0, v0, 0, s0);
  LHU(800FBCE4, v0, 8, v1);
  SH(800FBCE8, a0, 2, s0);
  LHU(800FBCEC, a0, 10, v1);
  SH(800FBCF0, v0, 4, s0);
  LW(800FBCF4, a1, 12, v1);
  SH(800FBCF8, a0, 6, s0);
  JAL(800FBCFC, 80124B50, MOVE(800FBD00, a0, s0));
XL_BLOCK(800FBD04)
  LUI(800FBD04, v1, 0x801B);
  ADDIU(800FBD08, v1, v1, -0x6C90);
  LHU(800FBD0C, v0, 16, v1);
  LHU(800FBD10, a0, 18, v1);
  SH(800FBD14, v0, 0, s0);
  LHU(800FBD18, v0, 20, v1);
  SH(800FBD1C, a0, 2, s0);
  LHU(800FBD20, a0, 22, v1);
  SH(800FBD24, v0, 4, s0);
  LW(800FBD28, a1, 24, v1);
  SH(800FBD2C, a0, 6, s0);
  JAL(800FBD30, 80124B50, MOVE(800FBD34, a0, s0));
XL_BLOCK(800FBD38)
  LW(800FBD38, ra, 24, sp);
  LW(800FBD3C, s1, 20, sp);
  LW(800FBD40, s0, 16, sp);
  JR(800FBD44, ra, ADDIU(800FBD48, sp, sp, 32));
XL_BLOCK(800FBD4C) // the rest of the guest range, up to the next routine; nothing runs here
  NOP(800FBD4C);
  NOP(800FBD50);
  NOP(800FBD54);
  NOP(800FBD58);
  XL_FALLS_INTO(800FBD5C);
XL_END

// As the one before, the image placed at VRAM x 576 when uploaded.
XL_GAME_FN(800FBD5C, 9, (800FBD80, 2), (800FBD88, 2), (800FBD90, 7), (800FBDAC, 4), (800FBDBC, 2), (800FBDC4, 15),
           (800FBE00, 13), (800FBE34, 5), (800FBE48, 3))
XL_BLOCK(800FBD5C)
  ADDIU(800FBD5C, sp, sp, -32);
  SW(800FBD60, s0, 16, sp);
  SW(800FBD64, s1, 20, sp);
  SW(800FBD68, ra, 24, sp);
  MOVE(800FBD6C, s1, a2);
  LW(800FBD70, v0, 0, a1);
  ADDIU(800FBD74, v1, a1, 4);
  BLEZ(800FBD78, v0, 800FBD88, MOVE(800FBD7C, s0, v1));
XL_BLOCK(800FBD80)
  SLL(800FBD80, v0, v0, 2);
  ADDU(800FBD84, s0, v1, v0);
XL_BLOCK(800FBD88)
  BLEZ(800FBD88, a0, 800FBDAC, NOP(800FBD8C));
XL_BLOCK(800FBD90)
  LW(800FBD90, v0, 0, v1);
  ADDIU(800FBD94, a0, a0, -1);
  ADDIU(800FBD98, v1, v1, 4);
  LI(800FBD9C, at, -4);
  AND(800FBDA0, v0, v0, at);
  BGTZ(800FBDA4, a0, 800FBD90, ADDU(800FBDA8, s0, s0, v0));
XL_BLOCK(800FBDAC)
  LUI(800FBDAC, a1, 0x801B);
  ADDIU(800FBDB0, a1, a1, -0x6C90); // the image record
  JAL(800FBDB4, 8011402C, ADDIU(800FBDB8, a0, s0, 4));
XL_BLOCK(800FBDBC)
  BEQ(800FBDBC, s1, zero, 800FBE34, LUI(800FBDC0, v1, 0x801B));
XL_BLOCK(800FBDC4)
  ADDIU(800FBDC4, v1, v1, -0x6C90);
  LUI(800FBDC8, s0, 0x8014);
  ADDIU(800FBDCC, s0, s0, -0x42D8); // guest_upload_rect
  LI(800FBDD0, v0, 576); // the image forced to x 576
  SH(800FBDD4, v0, 4, v1);
  SH(800FBDD8, v0, 0, s0);
  LH(800FBDDC, v0, 6, v1);
  LHU(800FBDE0, a0, 8, v1);
  SH(800FBDE4, v0, 2, s0);
  LHU(800FBDE8, v0, 10, v1);
  SH(800FBDEC, a0, 4, s0);
  LW(800FBDF0, a1, 12, v1);
  SH(800FBDF4, v0, 6, s0);
  JAL(800FBDF8, 80124B50, MOVE(800FBDFC, a0, s0));
XL_BLOCK(800FBE00)
  LUI(800FBE00, v1, 0x801B);
  ADDIU(800FBE04, v1, v1, -0x6C90);
  LHU(800FBE08, v0, 16, v1);
  LHU(800FBE0C, a0, 18, v1);
  SH(800FBE10, v0, 0, s0);
  LHU(800FBE14, v0, 20, v1);
  SH(800FBE18, a0, 2, s0);
  LHU(800FBE1C, a0, 22, v1);
  SH(800FBE20, v0, 4, s0);
  LW(800FBE24, a1, 24, v1);
  SH(800FBE28, a0, 6, s0);
  JAL(800FBE2C, 80124B50, MOVE(800FBE30, a0, s0));
XL_BLOCK(800FBE34)
  LW(800FBE34, ra, 24, sp);
  LW(800FBE38, s1, 20, sp);
  LW(800FBE3C, s0, 16, sp);
  JR(800FBE40, ra, ADDIU(800FBE44, sp, sp, 32));
XL_BLOCK(800FBE48) // the rest of the guest range, up to the next routine; nothing runs here
  NOP(800FBE48);
  NOP(800FBE4C);
  NOP(800FBE50);
  XL_FALLS_INTO(800FBE54);
XL_END

// As the one before, the colour table placed at VRAM (0, 510) when
// uploaded.
XL_GAME_FN(800FBE54, 9, (800FBE78, 2), (800FBE80, 2), (800FBE88, 7), (800FBEA4, 4), (800FBEB4, 2), (800FBEBC, 14),
           (800FBEF4, 14), (800FBF2C, 5), (800FBF40, 4))
XL_BLOCK(800FBE54)
  ADDIU(800FBE54, sp, sp, -32);
  SW(800FBE58, s0, 16, sp);
  SW(800FBE5C, s1, 20, sp);
  SW(800FBE60, ra, 24, sp);
  MOVE(800FBE64, s1, a2);
  LW(800FBE68, v0, 0, a1);
  ADDIU(800FBE6C, v1, a1, 4);
  BLEZ(800FBE70, v0, 800FBE80, MOVE(800FBE74, s0, v1));
XL_BLOCK(800FBE78)
  SLL(800FBE78, v0, v0, 2);
  ADDU(800FBE7C, s0, v1, v0);
XL_BLOCK(800FBE80)
  BLEZ(800FBE80, a0, 800FBEA4, NOP(800FBE84));
XL_BLOCK(800FBE88)
  LW(800FBE88, v0, 0, v1);
  ADDIU(800FBE8C, a0, a0, -1);
  ADDIU(800FBE90, v1, v1, 4);
  LI(800FBE94, at, -4);
  AND(800FBE98, v0, v0, at);
  BGTZ(800FBE9C, a0, 800FBE88, ADDU(800FBEA0, s0, s0, v0));
XL_BLOCK(800FBEA4)
  LUI(800FBEA4, a1, 0x801B);
  ADDIU(800FBEA8, a1, a1, -0x6C90); // the image record
  JAL(800FBEAC, 8011402C, ADDIU(800FBEB0, a0, s0, 4));
XL_BLOCK(800FBEB4)
  BEQ(800FBEB4, s1, zero, 800FBF2C, LUI(800FBEB8, v1, 0x801B));
XL_BLOCK(800FBEBC)
  ADDIU(800FBEBC, v1, v1, -0x6C90);
  LUI(800FBEC0, s0, 0x8014);
  ADDIU(800FBEC4, s0, s0, -0x42D8); // guest_upload_rect
  LH(800FBEC8, v0, 4, v1);
  LH(800FBECC, a0, 6, v1);
  SH(800FBED0, v0, 0, s0);
  LHU(800FBED4, v0, 8, v1);
  SH(800FBED8, a0, 2, s0);
  LHU(800FBEDC, a0, 10, v1);
  SH(800FBEE0, v0, 4, s0);
  LW(800FBEE4, a1, 12, v1);
  SH(800FBEE8, a0, 6, s0);
  JAL(800FBEEC, 80124B50, MOVE(800FBEF0, a0, s0));
XL_BLOCK(800FBEF4)
  LUI(800FBEF4, v1, 0x801B);
  ADDIU(800FBEF8, v1, v1, -0x6C90);
  SH(800FBEFC, zero, 16, v1); // the colour table forced to (0, 510)
  LI(800FBF00, v0, 510);
  SH(800FBF04, v0, 18, v1);
  SH(800FBF08, zero, 0, s0);
  SH(800FBF0C, v0, 2, s0);
  LHU(800FBF10, v0, 20, v1);
  LHU(800FBF14, a0, 22, v1);
  SH(800FBF18, v0, 4, s0);
  LW(800FBF1C, a1, 24, v1);
  SH(800FBF20, a0, 6, s0);
  JAL(800FBF24, 80124B50, MOVE(800FBF28, a0, s0));
XL_BLOCK(800FBF2C)
  LW(800FBF2C, ra, 24, sp);
  LW(800FBF30, s1, 20, sp);
  LW(800FBF34, s0, 16, sp);
  JR(800FBF38, ra, ADDIU(800FBF3C, sp, sp, 32));
XL_BLOCK(800FBF40) // the rest of the guest range, up to the next routine; nothing runs here
  NOP(800FBF40);
  NOP(800FBF44);
  NOP(800FBF48);
  NOP(800FBF4C);
  XL_FALLS_INTO(800FBF50);
XL_END
