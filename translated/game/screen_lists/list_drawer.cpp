// The 2D list drawer of the frame loop in play: the sprite list, then the
// box list, into the ordering tables of the frame area being built.
#include "translated/kit/xl_kit.h"

// Every enabled sprite and then every enabled box into the current frame
// area's tables: the first view's alone in one view, whatever the view mask;
// in two views bit 0 of the mask the first table, bit 1 the second. The
// priority passed is the low half of the entry's word. s0 the entry, s1 its
// index, s2 the count.
XL_GAME_FN(800FB148, 9, (800FB16C, 4), (800FB17C, 5), (800FB190, 5), (800FB1A4, 10), (800FB1CC, 5), (800FB1E0, 6),
           (800FB1F8, 4), (800FB208, 4), (800FB218, 4), (800FB228, 5), (800FB23C, 5), (800FB250, 11), (800FB27C, 5),
           (800FB290, 6), (800FB2A8, 4), (800FB2B8, 7))
XL_BLOCK(800FB148)
  ADDIU(800FB148, sp, sp, -32);
  SW(800FB14C, s0, 16, sp);
  SW(800FB150, s1, 20, sp);
  SW(800FB154, s2, 24, sp);
  SW(800FB158, ra, 28, sp);
  LUI(800FB15C, s0, 0x801A);
  ADDIU(800FB160, s0, s0, 0x5BA8); // guest_sprite_list
  MOVE(800FB164, s1, zero);
  LI(800FB168, s2, 128);
XL_BLOCK(800FB16C)
  LW(800FB16C, v0, 0, s0); // enable
  NOP(800FB170);
  BEQ(800FB174, v0, zero, 800FB1F8, NOP(800FB178));
XL_BLOCK(800FB17C)
  LUI(800FB17C, v0, 0x8014);
  LW(800FB180, v0, -0x432C, v0); // guest_screen_mode_request
  NOP(800FB184);
  BEQ(800FB188, v0, zero, 800FB1E0, LI(800FB18C, v1, 204)); // one view: the first table
XL_BLOCK(800FB190)
  LW(800FB190, v0, 28, s0); // view mask
  NOP(800FB194);
  ANDI(800FB198, v0, v0, 1);
  BEQ(800FB19C, v0, zero, 800FB1CC, NOP(800FB1A0));
XL_BLOCK(800FB1A4)
  LUI(800FB1A4, v0, 0x8014);
  LW(800FB1A8, a1, -0x45D0, v0); // guest_current_frame_area
  LW(800FB1AC, v0, 4, s0);
  NOP(800FB1B0);
  ADDIU(800FB1B4, a1, a1, 204);
  ANDI(800FB1B8, a2, v0, 0xFFFF);
  ADDIU(800FB1BC, a0, s0, 32);
  NOP(800FB1C0);
  JAL(800FB1C4, 8011205C, NOP(800FB1C8));
XL_BLOCK(800FB1CC)
  LW(800FB1CC, v0, 28, s0);
  NOP(800FB1D0);
  ANDI(800FB1D4, v0, v0, 2);
  BEQ(800FB1D8, v0, zero, 800FB1F8, LI(800FB1DC, v1, 224)); // the second table
XL_BLOCK(800FB1E0)
  LUI(800FB1E0, v0, 0x8014);
  LW(800FB1E4, a1, -0x45D0, v0); // guest_current_frame_area
  LHU(800FB1E8, a2, 4, s0);
  ADDIU(800FB1EC, a0, s0, 32);
  JAL(800FB1F0, 8011205C, ADDU(800FB1F4, a1, a1, v1));
XL_BLOCK(800FB1F8)
  ADDIU(800FB1F8, s1, s1, 1);
  SLT(800FB1FC, v0, s1, s2);
  BNE(800FB200, v0, zero, 800FB16C, ADDIU(800FB204, s0, s0, 68));
XL_BLOCK(800FB208)
  LUI(800FB208, s0, 0x801A);
  ADDIU(800FB20C, s0, s0, 0x5908); // guest_box_list
  MOVE(800FB210, s1, zero);
  LI(800FB214, s2, 24);
XL_BLOCK(800FB218)
  LW(800FB218, v0, 0, s0);
  NOP(800FB21C);
  BEQ(800FB220, v0, zero, 800FB2A8, NOP(800FB224));
XL_BLOCK(800FB228)
  LUI(800FB228, v0, 0x8014);
  LW(800FB22C, v0, -0x432C, v0); // guest_screen_mode_request
  NOP(800FB230);
  BEQ(800FB234, v0, zero, 800FB290, LI(800FB238, v1, 204));
XL_BLOCK(800FB23C)
  LW(800FB23C, v0, 8, s0); // view mask
  NOP(800FB240);
  ANDI(800FB244, v0, v0, 1);
  BEQ(800FB248, v0, zero, 800FB27C, NOP(800FB24C));
XL_BLOCK(800FB250)
  LUI(800FB250, v0, 0x8014);
  LW(800FB254, a1, -0x45D0, v0); // guest_current_frame_area
  LW(800FB258, v0, 4, s0);
  NOP(800FB25C);
  ADDIU(800FB260, a1, a1, 204);
  ANDI(800FB264, a2, v0, 0xFFFF);
  ADDIU(800FB268, a0, s0, 12);
  NOP(800FB26C);
  NOP(800FB270);
  JAL(800FB274, 80111DAC, NOP(800FB278));
XL_BLOCK(800FB27C)
  LW(800FB27C, v0, 8, s0);
  NOP(800FB280);
  ANDI(800FB284, v0, v0, 2);
  BEQ(800FB288, v0, zero, 800FB2A8, LI(800FB28C, v1, 224));
XL_BLOCK(800FB290)
  LUI(800FB290, v0, 0x8014);
  LW(800FB294, a1, -0x45D0, v0); // guest_current_frame_area
  LHU(800FB298, a2, 4, s0);
  ADDIU(800FB29C, a0, s0, 12);
  JAL(800FB2A0, 80111DAC, ADDU(800FB2A4, a1, a1, v1));
XL_BLOCK(800FB2A8)
  ADDIU(800FB2A8, s1, s1, 1);
  SLT(800FB2AC, v0, s1, s2);
  BNE(800FB2B0, v0, zero, 800FB218, ADDIU(800FB2B4, s0, s0, 28));
XL_BLOCK(800FB2B8)
  LW(800FB2B8, ra, 28, sp);
  NOP(800FB2BC);
  LW(800FB2C0, s2, 24, sp);
  LW(800FB2C4, s1, 20, sp);
  LW(800FB2C8, s0, 16, sp);
  JR(800FB2CC, ra, ADDIU(800FB2D0, sp, sp, 32));
XL_END
