// The players' impulse clear and motion step of the frame update: the motion
// vector takes the impulse each frame and is held inside a box round the origin.
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "translated/kit/xl_kit.h"

XL_GAME_FN(800EAEA8, 5, (800EAEBC, 2), (800EAEC4, 9), (800EAEE8, 2))
XL_BLOCK(800EAEA8) // no players: nothing to clear
  LUI(800EAEA8, v0, 0x8014);
  LH(800EAEAC, v0, -0x45B4, v0);
  NOP(800EAEB0);
  BLEZ(800EAEB4, v0, 800EAEE8, MOVE(800EAEB8, a0, zero));
XL_BLOCK(800EAEBC)
  LUI(800EAEBC, v1, 0x8018);
  ADDIU(800EAEC0, v1, v1, -0x06A8);
XL_BLOCK(800EAEC4) // PR_IMPULSE (velocity) of each record; the count read again
  SW(800EAEC4, zero, 0x44C, v1);
  SW(800EAEC8, zero, 0x450, v1);
  SW(800EAECC, zero, 0x454, v1);
  LUI(800EAED0, v0, 0x8014);
  LH(800EAED4, v0, -0x45B4, v0);
  ADDIU(800EAED8, a0, a0, 1);
  SLT(800EAEDC, v0, a0, v0);
  BNE(800EAEE0, v0, zero, 800EAEC4, ADDIU(800EAEE4, v1, v1, 2752));
XL_BLOCK(800EAEE8)
  JR(800EAEE8, ra, NOP(800EAEEC));
XL_END

XL_GAME_FN(800EAEF0, 10, (800EAF18, 4), (800EAF28, 14), (800EAF60, 2), (800EAF68, 2), (800EAF70, 4), (800EAF80, 5),
           (800EAF94, 1), (800EAF98, 5), (800EAFAC, 1), (800EAFB0, 5), (800EAFC4, 1), (800EAFC8, 5), (800EAFDC, 1),
           (800EAFE0, 5), (800EAFF4, 1), (800EAFF8, 5), (800EB00C, 1), (800EB010, 5), (800EB024, 1), (800EB028, 6),
           (800EB040, 7))
XL_BLOCK(800EAEF0) // the frame is written even for no players
  ADDIU(800EAEF0, sp, sp, -40);
  SW(800EAEF4, s0, 16, sp);
  SW(800EAEF8, s1, 20, sp);
  LUI(800EAEFC, v0, 0x8014);
  LH(800EAF00, v0, -0x45B4, v0);
  SW(800EAF04, s2, 24, sp);
  SW(800EAF08, s3, 28, sp);
  SW(800EAF0C, ra, 32, sp);
  BLEZ(800EAF10, v0, 800EB040, MOVE(800EAF14, s1, zero));
XL_BLOCK(800EAF18)
  LUI(800EAF18, s0, 0x8018);
  ADDIU(800EAF1C, s0, s0, -0x06A8);
  LI(800EAF20, s2, 2);
  LI(800EAF24, s3, -2000);
XL_BLOCK(800EAF28) // loop head: PR_MOTION (position) += PR_IMPULSE, Y first; PR_GROUND (motion_state) 2 is always bounded
  LW(800EAF28, v0, 0x44C, s0);
  LW(800EAF2C, v1, 0x450, s0);
  LW(800EAF30, a0, 0x46C, s0);
  LW(800EAF34, a1, 0x468, s0);
  ADDU(800EAF38, a0, a0, v1);
  SW(800EAF3C, a0, 0x46C, s0);
  LW(800EAF40, v1, 0x454, s0);
  ADDU(800EAF44, a1, a1, v0);
  SW(800EAF48, a1, 0x468, s0);
  LW(800EAF4C, a0, 0x470, s0);
  LH(800EAF50, a1, 0x5E2, s0);
  ADDU(800EAF54, a0, a0, v1);
  BEQ(800EAF58, a1, s2, 800EAF80, SW(800EAF5C, a0, 0x470, s0));
XL_BLOCK(800EAF60) // otherwise only outside game state 12
  JAL(800EAF60, 800E3570, LI(800EAF64, a0, 1));
XL_BLOCK(800EAF68)
  BEQ(800EAF68, v0, zero, 800EB028, LI(800EAF6C, v0, 21));
XL_BLOCK(800EAF70) // PR_STATE (action_state) 21 is left unbounded
  LH(800EAF70, v1, 0x502, s0);
  NOP(800EAF74);
  BEQ(800EAF78, v1, v0, 800EB028, NOP(800EAF7C));
XL_BLOCK(800EAF80) // the limit: 2000, 1000 on ground state 2
  LH(800EAF80, v0, 0x5E2, s0);
  LI(800EAF84, a1, 2000);
  NOP(800EAF88);
  BNE(800EAF8C, v0, s2, 800EAF98, MOVE(800EAF90, a0, a1));
XL_BLOCK(800EAF94)
  LI(800EAF94, a0, 1000);
XL_BLOCK(800EAF98) // X above
  LW(800EAF98, v0, 0x468, s0);
  NOP(800EAF9C);
  SLT(800EAFA0, v0, a0, v0);
  BEQ(800EAFA4, v0, zero, 800EAFB0, NOP(800EAFA8));
XL_BLOCK(800EAFAC)
  SW(800EAFAC, a0, 0x468, s0);
XL_BLOCK(800EAFB0) // Y above
  LW(800EAFB0, v0, 0x46C, s0);
  NOP(800EAFB4);
  SLT(800EAFB8, v0, a1, v0);
  BEQ(800EAFBC, v0, zero, 800EAFC8, NOP(800EAFC0));
XL_BLOCK(800EAFC4)
  SW(800EAFC4, a1, 0x46C, s0);
XL_BLOCK(800EAFC8) // Z above
  LW(800EAFC8, v0, 0x470, s0);
  NOP(800EAFCC);
  SLT(800EAFD0, v0, a0, v0);
  BEQ(800EAFD4, v0, zero, 800EAFE0, NOP(800EAFD8));
XL_BLOCK(800EAFDC)
  SW(800EAFDC, a0, 0x470, s0);
XL_BLOCK(800EAFE0) // X below
  LW(800EAFE0, v0, 0x468, s0);
  SUBU(800EAFE4, v1, zero, a0);
  SLT(800EAFE8, v0, v0, v1);
  BEQ(800EAFEC, v0, zero, 800EAFF8, NOP(800EAFF0));
XL_BLOCK(800EAFF4)
  SW(800EAFF4, v1, 0x468, s0);
XL_BLOCK(800EAFF8) // Y below
  LW(800EAFF8, v0, 0x46C, s0);
  NOP(800EAFFC);
  SLT(800EB000, v0, v0, s3);
  BEQ(800EB004, v0, zero, 800EB010, NOP(800EB008));
XL_BLOCK(800EB00C)
  SW(800EB00C, s3, 0x46C, s0);
XL_BLOCK(800EB010) // Z below
  LW(800EB010, v0, 0x470, s0);
  NOP(800EB014);
  SLT(800EB018, v0, v0, v1);
  BEQ(800EB01C, v0, zero, 800EB028, NOP(800EB020));
XL_BLOCK(800EB024)
  SW(800EB024, v1, 0x470, s0);
XL_BLOCK(800EB028) // loop end: the count read again
  LUI(800EB028, v0, 0x8014);
  LH(800EB02C, v0, -0x45B4, v0);
  ADDIU(800EB030, s1, s1, 1);
  SLT(800EB034, v0, s1, v0);
  BNE(800EB038, v0, zero, 800EAF28, ADDIU(800EB03C, s0, s0, 2752));
XL_BLOCK(800EB040) // exit
  LW(800EB040, ra, 32, sp);
  LW(800EB044, s3, 28, sp);
  LW(800EB048, s2, 24, sp);
  LW(800EB04C, s1, 20, sp);
  LW(800EB050, s0, 16, sp);
  JR(800EB054, ra, ADDIU(800EB058, sp, sp, 40));
XL_END
