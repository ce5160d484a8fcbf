// The loading screen's start and end: a picture pack chosen by the play
// mode or at random, its first three images as the loading sprites, and at
// the end five disabled SpriteList entries from the image parsed last.
#include "translated/kit/xl_kit.h"

// The layout request, the load address and the play mode for the start.
XL_GAME_FN(800FC284, 4)
XL_BLOCK(800FC284)
  LW(800FC284, v0, 1304, gp); // guest_screen_mode_request
  LUI(800FC288, a1, 0x8014);
  LW(800FC28C, a1, -0x4790, a1); // guest_load_address
  LW(800FC290, v1, 1380, gp); // guest_variant_mode
  XL_FALLS_INTO(800FC294);
XL_END

// v0 the layout request (parked until the end), a1 where the picture pack
// goes, v1 the play mode. s0 the pack address word, s1 the loading
// sprites. Frame 32: s0 +16, s1 +20, ra +24.
XL_GAME_FN(800FC294, 9, (800FC2B8, 3), (800FC2C4, 2), (800FC2CC, 7), (800FC2E8, 5), (800FC2FC, 4), (800FC30C, 2),
           (800FC314, 15), (800FC350, 2), (800FC358, 9), (800FC37C, 2), (800FC384, 11), (800FC3B0, 5), (800FC3C4, 1))
XL_BLOCK(800FC294)
  ADDIU(800FC294, sp, sp, -32);
  SW(800FC298, s0, 16, sp);
  SW(800FC29C, s1, 20, sp);
  SW(800FC2A0, ra, 24, sp);
  SW(800FC2A4, v0, 1296, gp); // guest_saved_layout_request
  SW(800FC2A8, a1, 1300, gp); // guest_loading_pack_address
  LI(800FC2AC, v0, 1);
  BNE(800FC2B0, v1, v0, 800FC2C4, NOP(800FC2B4));
XL_BLOCK(800FC2B8)
  LW(800FC2B8, v0, 1240, gp); // guest_play_index
  J(800FC2BC, 800FC2E8, ADDIU(800FC2C0, a0, v0, 273));
XL_BLOCK(800FC2C4)
  JAL(800FC2C4, 801282BC, NOP(800FC2C8));
XL_BLOCK(800FC2CC)
  SRA(800FC2CC, v1, v0, 31); // one of the eight packs from 265: r rem 8
  SRL(800FC2D0, v1, v1, 29);
  ADDU(800FC2D4, v1, v0, v1);
  LI(800FC2D8, at, -8);
  AND(800FC2DC, v1, v1, at);
  SUBU(800FC2E0, v0, v0, v1);
  ADDIU(800FC2E4, a0, v0, 265);
XL_BLOCK(800FC2E8)
  LUI(800FC2E8, s0, 0x8014);
  ADDIU(800FC2EC, s0, s0, -0x4330);
  LW(800FC2F0, a1, 0, s0);
  JAL(800FC2F4, 800FB9FC, MOVE(800FC2F8, a2, zero));
XL_BLOCK(800FC2FC)
  LW(800FC2FC, a1, 0, s0); // image 0, the read indicator, to VRAM x 576
  MOVE(800FC300, a0, zero);
  JAL(800FC304, 800FBD5C, LI(800FC308, a2, 1));
XL_BLOCK(800FC30C)
  JAL(800FC30C, 800FC748, MOVE(800FC310, a0, zero));
XL_BLOCK(800FC314)
  LUI(800FC314, s1, 0x801A);
  ADDIU(800FC318, s1, s1, 0x7DA8); // guest_loading_indicator
  SW(800FC31C, zero, 0, s1);
  LUI(800FC320, v0, 94); // y 94, x 80
  ORI(800FC324, v0, v0, 80);
  SW(800FC328, v0, 12, s1);
  SW(800FC32C, zero, 4, s1);
  LI(800FC330, v0, 128);
  SB(800FC334, v0, 28, s1);
  SB(800FC338, v0, 29, s1);
  SB(800FC33C, v0, 30, s1);
  LW(800FC340, a1, 0, s0); // image 1 as its header places it
  LI(800FC344, a0, 1);
  JAL(800FC348, 800FBC64, LI(800FC34C, a2, 1));
XL_BLOCK(800FC350)
  JAL(800FC350, 800FC748, LI(800FC354, a0, 1));
XL_BLOCK(800FC358)
  LI(800FC358, v0, 1);
  SW(800FC35C, v0, 44, s1);
  ORI(800FC360, v1, zero, 0xFFE4); // y 0, x -28
  SW(800FC364, v1, 56, s1);
  SW(800FC368, v0, 48, s1);
  LW(800FC36C, a1, 0, s0); // image 2, its colour table to VRAM (0, 510)
  LI(800FC370, a0, 2);
  JAL(800FC374, 800FBE54, LI(800FC378, a2, 1));
XL_BLOCK(800FC37C)
  JAL(800FC37C, 800FC748, LI(800FC380, a0, 2));
XL_BLOCK(800FC384)
  LI(800FC384, v0, 128); // y 0, x 128
  SW(800FC388, v0, 100, s1);
  LI(800FC38C, v0, 56);
  SH(800FC390, v0, 104, s1);
  LI(800FC394, v0, 1);
  SW(800FC398, v0, 88, s1);
  LI(800FC39C, v1, 28);
  SH(800FC3A0, v1, 120, s1);
  SW(800FC3A4, v0, 92, s1);
  JAL(800FC3A8, 800FC0F0, SW(800FC3AC, v0, 1288, gp)); // guest_loading_screen_flag
XL_BLOCK(800FC3B0)
  LW(800FC3B0, ra, 24, sp);
  LW(800FC3B4, s1, 20, sp);
  LW(800FC3B8, s0, 16, sp);
  JR(800FC3BC, ra, ADDIU(800FC3C0, sp, sp, 32));
XL_BLOCK(800FC3C4) // the rest of the guest range, up to the next routine; nothing runs here
  NOP(800FC3C4);
  XL_FALLS_INTO(800FC3C8);
XL_END

// Off, two frames without sprites, the pack address moved on, entries 118
// and 127-124 built from the image record, the layout request back. Frame
// 24: ra +16.
XL_GAME_FN(800FC3C8, 4, (800FC3D8, 5), (800FC3EC, 2), (800FC3F4, 2), (800FC3FC, 2), (800FC404, 2), (800FC40C, 5),
           (800FC420, 2))
XL_BLOCK(800FC3C8)
  ADDIU(800FC3C8, sp, sp, -24);
  SW(800FC3CC, ra, 16, sp);
  JAL(800FC3D0, 800FC0F0, SW(800FC3D4, zero, 1288, gp)); // guest_loading_screen_flag
XL_BLOCK(800FC3D8)
  LUI(800FC3D8, v0, 0x8014);
  LW(800FC3DC, v0, -0x4790, v0); // guest_load_address
  LI(800FC3E0, a0, 118);
  JAL(800FC3E4, 800FBF50, SW(800FC3E8, v0, 1300, gp)); // guest_loading_pack_address
XL_BLOCK(800FC3EC)
  JAL(800FC3EC, 800FBF50, LI(800FC3F0, a0, 127));
XL_BLOCK(800FC3F4)
  JAL(800FC3F4, 800FBF50, LI(800FC3F8, a0, 126));
XL_BLOCK(800FC3FC)
  JAL(800FC3FC, 800FBF50, LI(800FC400, a0, 125));
XL_BLOCK(800FC404)
  JAL(800FC404, 800FBF50, LI(800FC408, a0, 124));
XL_BLOCK(800FC40C)
  LW(800FC40C, v0, 1296, gp); // guest_saved_layout_request
  LW(800FC410, ra, 16, sp);
  SW(800FC414, v0, 1304, gp); // guest_screen_mode_request
  JR(800FC418, ra, ADDIU(800FC41C, sp, sp, 24));
XL_BLOCK(800FC420) // the rest of the guest range, up to the next routine; nothing runs here
  NOP(800FC420);
  NOP(800FC424);
  XL_FALLS_INTO(800FC428);
XL_END
