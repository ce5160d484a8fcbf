// The world object pass of one view: each object's visibility rule, then
// its matrices and the second model dispatcher.
#include "generated/game/guest_game_stage_frame.h"
#include "generated/kit/xl_kit.h"

// Variant rule in one view (s7), ordering table by the view in two (s6 its
// header's offset). Frame: 120 bytes, the world matrix +16, the screen
// matrix +48, s0-s7 and fp +0x50 .. +0x70, ra +0x74.
XL_GAME_FN(800E730C, 18, (800E7354, 2), (800E735C, 2), (800E7364, 1), (800E7368, 5), (800E737C, 5),
           (800E7390, 4), (800E73A0, 2), (800E73A8, 2), (800E73B0, 5), (800E73C4, 2), (800E73CC, 3),
           (800E73D8, 4), (800E73E8, 2), (800E73F0, 4), (800E7400, 12), (800E7430, 2), (800E7438, 2),
           (800E7440, 10), (800E7468, 8), (800E7488, 12))
XL_BLOCK(800E730C)
  ADDIU(800E730C, sp, sp, -120);
  SW(800E7310, ra, 0x74, sp);
  SW(800E7314, fp, 0x70, sp);
  SW(800E7318, s7, 0x6C, sp);
  SW(800E731C, s6, 0x68, sp);
  SW(800E7320, s5, 0x64, sp);
  SW(800E7324, s4, 0x60, sp);
  SW(800E7328, s3, 0x5C, sp);
  SW(800E732C, s2, 0x58, sp);
  SW(800E7330, s1, 0x54, sp);
  SW(800E7334, s0, 0x50, sp);
  LUI(800E7338, v0, 0x8014);
  LH(800E733C, v0, -0x45B8, v0);
  LUI(800E7340, at, 0x8014);
  SW(800E7344, a0, -0x45CC, at);
  LI(800E7348, s6, 0xCC);
  BNE(800E734C, v0, zero, 800E735C, LI(800E7350, s7, 0));
XL_BLOCK(800E7354) // one view: the variant rule on, the view ignored
  J(800E7354, 800E7368, LI(800E7358, s7, 1));
XL_BLOCK(800E735C)
  BEQ(800E735C, a0, zero, 800E7368, NOP(800E7360));
XL_BLOCK(800E7364)
  LI(800E7364, s6, 0xE0);
XL_BLOCK(800E7368)
  LUI(800E7368, v0, 0x8014);
  LW(800E736C, v0, -0x4608, v0);
  NOP(800E7370);
  BLEZ(800E7374, v0, 800E7488, MOVE(800E7378, s0, zero));
XL_BLOCK(800E737C) // s0 the index, s1 its entry, s2 its visibility word
  LUI(800E737C, s1, 0x8014);
  ADDIU(800E7380, s1, s1, 0x2F30);
  LUI(800E7384, s2, 0x8018);
  ADDIU(800E7388, s2, s2, -0x20F0);
  LI(800E738C, s5, 9);
XL_BLOCK(800E7390)
  LH(800E7390, v1, 0, s1);
  NOP(800E7394);
  BEQ(800E7398, v1, s5, 800E7468, ADDIU(800E739C, v0, v1, -10));
XL_BLOCK(800E73A0)
  BEQ(800E73A0, s7, zero, 800E73CC, SLTIU(800E73A4, a0, v0, 3));
XL_BLOCK(800E73A8)
  BEQ(800E73A8, a0, zero, 800E73CC, NOP(800E73AC));
XL_BLOCK(800E73B0) // kinds 10-12 follow record 1's selector, whatever the player count
  LUI(800E73B0, a0, 0x8018);
  LH(800E73B4, a0, 0x08BA, a0);
  NOP(800E73B8);
  BNE(800E73BC, a0, v0, 800E7468, MOVE(800E73C0, s3, s0));
XL_BLOCK(800E73C4)
  J(800E73C4, 800E7400, NOP(800E73C8));
XL_BLOCK(800E73CC)
  LI(800E73CC, a0, 8);
  BEQ(800E73D0, v1, a0, 800E7400, MOVE(800E73D4, s3, s0));
XL_BLOCK(800E73D8)
  LW(800E73D8, a0, 0, s2);
  NOP(800E73DC);
  BNE(800E73E0, a0, zero, 800E7400, LI(800E73E4, a1, 1));
XL_BLOCK(800E73E8)
  BNE(800E73E8, v1, a1, 800E7468, NOP(800E73EC));
XL_BLOCK(800E73F0) // a hidden kind 1 shows its partner, the offset unchecked
  LH(800E73F0, a0, 2, s1);
  NOP(800E73F4);
  BEQ(800E73F8, a0, zero, 800E7468, ADDU(800E73FC, s3, s0, a0));
XL_BLOCK(800E7400) // object s3, its model record s4
  SLL(800E7400, v0, s3, 2);
  ADDU(800E7404, v0, v0, s3);
  SLL(800E7408, v1, v0, 2);
  ADDU(800E740C, v0, v0, v1);
  SLL(800E7410, v0, v0, 2);
  LUI(800E7414, s4, 0x8018);
  ADDIU(800E7418, s4, s4, -0x1578);
  ADDU(800E741C, s4, s4, v0);
  LW(800E7420, a0, 8, s4);
  ADDIU(800E7424, a1, sp, 16);
  JAL(800E7428, 80114BBC, ADDIU(800E742C, a2, sp, 48));
XL_BLOCK(800E7430)
  JAL(800E7430, 80112EC4, ADDIU(800E7434, a0, sp, 16));
XL_BLOCK(800E7438)
  JAL(800E7438, 80112E98, ADDIU(800E743C, a0, sp, 48));
XL_BLOCK(800E7440) // the renderers read the index; both globals afresh
  LUI(800E7440, at, 0x8014);
  SW(800E7444, s3, -0x45D8, at);
  LUI(800E7448, a1, 0x8014);
  LW(800E744C, a1, -0x45D0, a1);
  LUI(800E7450, a2, 0x8014);
  LW(800E7454, a2, -0x457C, a2);
  ADDU(800E7458, a1, a1, s6);
  LUI(800E745C, a3, 0x1F80);
  JAL(800E7460, 8011F11C, ADDIU(800E7464, a0, s4, 4));
XL_BLOCK(800E7468) // the count is read again after every object
  LUI(800E7468, v0, 0x8014);
  LW(800E746C, v0, -0x4608, v0);
  ADDIU(800E7470, s0, s0, 1);
  ADDIU(800E7474, s1, s1, 20);
  ADDIU(800E7478, s2, s2, 4);
  SLT(800E747C, v0, s0, v0);
  BNE(800E7480, v0, zero, 800E7390, NOP(800E7484));
XL_BLOCK(800E7488)
  LW(800E7488, ra, 0x74, sp);
  LW(800E748C, fp, 0x70, sp);
  LW(800E7490, s7, 0x6C, sp);
  LW(800E7494, s6, 0x68, sp);
  LW(800E7498, s5, 0x64, sp);
  LW(800E749C, s4, 0x60, sp);
  LW(800E74A0, s3, 0x5C, sp);
  LW(800E74A4, s2, 0x58, sp);
  LW(800E74A8, s1, 0x54, sp);
  LW(800E74AC, s0, 0x50, sp);
  JR(800E74B0, ra, ADDIU(800E74B4, sp, sp, 120));
XL_END
