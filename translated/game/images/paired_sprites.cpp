// Two sprites from the first two images of one pack: side by side in both
// views, or one per view after the images of file 437 are in VRAM. The
// pack is scratch at the load address, which is left as it was.
#include "translated/kit/xl_kit.h"

// No arguments. s0 the copy of the load address, s1 the layout, s2 the
// sprite at 127, s3 the view mask of the first. Frame 40: s0-s3 +16,
// ra +32. Only layouts 0 and 1 load.
XL_GAME_FN(800FB3CC, 13, (800FB400, 2), (800FB408, 4), (800FB418, 3), (800FB424, 1), (800FB428, 4), (800FB438, 4),
           (800FB448, 2), (800FB450, 6), (800FB468, 1), (800FB46C, 3), (800FB478, 1), (800FB47C, 8), (800FB49C, 2),
           (800FB4A4, 4), (800FB4B4, 1), (800FB4B8, 3), (800FB4C4, 1), (800FB4C8, 7), (800FB4E4, 7), (800FB500, 20))
XL_BLOCK(800FB3CC)
  ADDIU(800FB3CC, sp, sp, -40);
  SW(800FB3D0, s0, 16, sp);
  SW(800FB3D4, s1, 20, sp);
  SW(800FB3D8, s2, 24, sp);
  SW(800FB3DC, s3, 28, sp);
  SW(800FB3E0, ra, 32, sp);
  LUI(800FB3E4, v0, 0x8014);
  LW(800FB3E8, s0, -0x4790, v0); // guest_load_address
  LW(800FB3EC, s1, 1188, gp); // guest_split_layout
  SW(800FB3F0, zero, 1288, gp); // guest_loading_screen_flag: no loading frames
  SW(800FB3F4, s0, 1320, gp); // guest_saved_load_address
  BEQ(800FB3F8, s1, zero, 800FB424, LI(800FB3FC, v0, 1));
XL_BLOCK(800FB400)
  BNE(800FB400, s1, v0, 800FB4E4, NOP(800FB404));
XL_BLOCK(800FB408)
  LI(800FB408, a0, 437); // the split layout: file 437's images first
  MOVE(800FB40C, a1, s0);
  JAL(800FB410, 800FB9FC, LI(800FB414, a2, 1));
XL_BLOCK(800FB418)
  LW(800FB418, a1, 1320, gp);
  J(800FB41C, 800FB428, NOP(800FB420));
XL_BLOCK(800FB424)
  MOVE(800FB424, a1, s0);
XL_BLOCK(800FB428)
  LUI(800FB428, a0, 0x800E);
  ADDIU(800FB42C, a0, a0, 0x1FE0); // the path of the pack
  JAL(800FB430, 800FBB30, LI(800FB434, a2, 1));
XL_BLOCK(800FB438)
  LW(800FB438, a1, 1320, gp);
  MOVE(800FB43C, a0, zero);
  JAL(800FB440, 800FBC64, LI(800FB444, a2, 1));
XL_BLOCK(800FB448)
  JAL(800FB448, 800FBF50, LI(800FB44C, a0, 127));
XL_BLOCK(800FB450)
  LUI(800FB450, s2, 0x801A);
  ADDIU(800FB454, s2, s2, 0x7D64); // SpriteList entry 127
  LI(800FB458, v0, 1);
  SW(800FB45C, v0, 0, s2);
  BEQ(800FB460, s1, zero, 800FB46C, LI(800FB464, s3, 3));
XL_BLOCK(800FB468)
  LI(800FB468, s3, 1);
XL_BLOCK(800FB46C)
  SW(800FB46C, s3, 28, s2);
  BEQ(800FB470, s1, zero, 800FB47C, LI(800FB474, v0, -80));
XL_BLOCK(800FB478)
  MOVE(800FB478, v0, zero);
XL_BLOCK(800FB47C)
  SH(800FB47C, v0, 36, s2);
  SH(800FB480, zero, 38, s2);
  LI(800FB484, v0, 2);
  SW(800FB488, v0, 4, s2);
  LW(800FB48C, a1, 1320, gp);
  LI(800FB490, a0, 1);
  JAL(800FB494, 800FBC64, LI(800FB498, a2, 1));
XL_BLOCK(800FB49C)
  JAL(800FB49C, 800FBF50, LI(800FB4A0, a0, 126));
XL_BLOCK(800FB4A4)
  LI(800FB4A4, v0, 1);
  SW(800FB4A8, v0, -68, s2);
  BEQ(800FB4AC, s1, zero, 800FB4B8, LI(800FB4B0, v0, 3));
XL_BLOCK(800FB4B4)
  LI(800FB4B4, v0, 2);
XL_BLOCK(800FB4B8)
  SW(800FB4B8, v0, -40, s2);
  BEQ(800FB4BC, s1, zero, 800FB4C8, LI(800FB4C0, v0, 80));
XL_BLOCK(800FB4C4)
  MOVE(800FB4C4, v0, zero);
XL_BLOCK(800FB4C8)
  SH(800FB4C8, v0, -32, s2);
  SH(800FB4CC, zero, -30, s2);
  LI(800FB4D0, v0, 2);
  SW(800FB4D4, v0, -64, s2);
  LW(800FB4D8, v0, 1320, gp);
  LUI(800FB4DC, at, 0x8014);
  SW(800FB4E0, v0, -0x4790, at); // guest_load_address as it was
XL_BLOCK(800FB4E4)
  LW(800FB4E4, ra, 32, sp);
  LW(800FB4E8, s3, 28, sp);
  LW(800FB4EC, s2, 24, sp);
  LW(800FB4F0, s1, 20, sp);
  LW(800FB4F4, s0, 16, sp);
  JR(800FB4F8, ra, ADDIU(800FB4FC, sp, sp, 40));
XL_BLOCK(800FB500) // the rest of the guest range, up to the next routine; nothing runs here
  NOP(800FB500);
  NOP(800FB504);
  NOP(800FB508);
  NOP(800FB50C);
  NOP(800FB510);
  NOP(800FB514);
  NOP(800FB518);
  NOP(800FB51C);
  NOP(800FB520);
  NOP(800FB524);
  NOP(800FB528);
  NOP(800FB52C);
  NOP(800FB530);
  NOP(800FB534);
  NOP(800FB538);
  NOP(800FB53C);
  NOP(800FB540);
  NOP(800FB544);
  NOP(800FB548);
  NOP(800FB54C);
  XL_FALLS_INTO(800FB550);
XL_END
