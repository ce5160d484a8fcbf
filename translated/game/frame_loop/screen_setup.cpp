// The screen set-up: both frame areas' display and drawing environments
// for one full view (mode 0) or two views side by side (mode 1), and the
// depth words the polygon renderers read; any other mode changes nothing.
#include "translated/game/frame_loop/guest_game_frame_loop.h"
#include "translated/game/frame_loop/guest_game_frame_loop_services.h"
#include "translated/kit/xl_kit.h"

// a0: screen mode. s0, s1: the two areas; s2 = 320, s3 = 240, s5 = 160.
XL_GAME_FN(800E35A8, 12, (800E35D8, 3), (800E35E4, 2), (800E35EC, 23), (800E3648, 8), (800E3668, 7),
           (800E3684, 7), (800E36A0, 17), (800E36E4, 26), (800E374C, 7), (800E3768, 7), (800E3784, 7),
           (800E37A0, 8), (800E37C0, 8), (800E37E0, 30), (800E3858, 10))
XL_BLOCK(800E35A8)
  ADDIU(800E35A8, sp, sp, -56);
  SW(800E35AC, s6, 48, sp);
  MOVE(800E35B0, s6, a0);
  SW(800E35B4, s4, 40, sp);
  LI(800E35B8, s4, 1);
  SW(800E35BC, ra, 52, sp);
  SW(800E35C0, s5, 44, sp);
  SW(800E35C4, s3, 36, sp);
  SW(800E35C8, s2, 32, sp);
  SW(800E35CC, s1, 28, sp);
  // The store of s0 sits in the delay slot and so runs whether or not the branch is taken. Every
  // path therefore reaches the shared exit with all the registers it reloads already saved.
  BEQ(800E35D0, s6, s4, 800E36E4, SW(800E35D4, s0, 24, sp));
XL_BLOCK(800E35D8)
  SLTI(800E35D8, v0, s6, 2);
  // The compare is signed: 2 and above leave here, while a negative mode passes and is caught by
  // the test against zero that follows.
  BEQ(800E35DC, v0, zero, 800E3858, NOP(800E35E0));
XL_BLOCK(800E35E4)
  BNE(800E35E4, s6, zero, 800E3858, NOP(800E35E8));
XL_BLOCK(800E35EC)
  LI(800E35EC, v0, 2);
  SW(800E35F0, v0, 712, gp); // guest_ot_shift
  LI(800E35F4, v0, 5000);
  SW(800E35F8, v0, 704, gp); // guest_screen_setup_word
  LI(800E35FC, v0, 1000);
  SW(800E3600, v0, 600, gp); // guest_subdivide_depth
  LI(800E3604, v0, 500);
  SW(800E3608, v0, 604, gp); // guest_subdivide_param
  LI(800E360C, v0, 400);
  // The only one of the five depth words that differs between the modes: 400 here, 250 for two
  // views.
  SW(800E3610, v0, 688, gp); // guest_translucent_depth
  LUI(800E3614, s0, 0x8014);
  ADDIU(800E3618, s0, s0, 0x3188); // area 0
  LUI(800E361C, s1, 0x8016);
  ADDIU(800E3620, s1, s1, 0x03FC); // area 1
  LI(800E3624, s2, 320);
  LI(800E3628, s3, 240);
  // The fifth argument, the height, goes on the stack at sp + 16. It is stored anew before each
  // call because a callee may overwrite its argument slots.
  SW(800E362C, s3, 16, sp);
  LUI(800E3630, a0, 0x8014);
  ADDIU(800E3634, a0, a0, 0x319C);
  MOVE(800E3638, a1, zero);
  MOVE(800E363C, a2, zero);
  JAL(800E3640, 8012143C, MOVE(800E3644, a3, s2));
XL_BLOCK(800E3648)
  SW(800E3648, s3, 16, sp);
  LUI(800E364C, a0, 0x8016);
  ADDIU(800E3650, a0, a0, 0x0410);
  MOVE(800E3654, a1, zero);
  // Area 1 draws at y 240 while area 0 draws at y 0. The display calls below take the opposite
  // rows, so each area shows the half that the other one draws and a picture is not seen while it
  // is being built.
  MOVE(800E3658, a2, s3);
  MOVE(800E365C, a3, s2);
  // s5 is set in the delay slot and is a register that callees preserve, so it still holds 160
  // when the centres are written after the display calls.
  JAL(800E3660, 8012143C, LI(800E3664, s5, 160));
XL_BLOCK(800E3668)
  SW(800E3668, s3, 16, sp);
  MOVE(800E366C, a0, s0);
  MOVE(800E3670, a1, zero);
  MOVE(800E3674, a2, s3);
  MOVE(800E3678, a3, s2);
  JAL(800E367C, 801214F0, NOP(800E3680));
XL_BLOCK(800E3684)
  SW(800E3684, s3, 16, sp);
  MOVE(800E3688, a0, s1);
  MOVE(800E368C, a1, zero);
  MOVE(800E3690, a2, zero);
  MOVE(800E3694, a3, s2);
  JAL(800E3698, 801214F0, NOP(800E369C));
XL_BLOCK(800E36A0) // the centres, then the black background
  LI(800E36A0, v0, 120);
  SH(800E36A4, v0, 30, s0);
  SH(800E36A8, s5, 28, s0);
  SH(800E36AC, s5, 28, s1);
  // The drawing offset is in whole video memory coordinates, so area 1's centre is its top row
  // plus half the height: 240 + 120 = 360.
  LI(800E36B0, v0, 360);
  SH(800E36B4, v0, 30, s1);
  LI(800E36B8, v0, 1);
  // Byte 24 of the environment at +20 turns on the background clear, and the three bytes after it
  // are its red, green and blue.
  SB(800E36BC, v0, 44, s1);
  SB(800E36C0, v0, 44, s0);
  SB(800E36C4, zero, 45, s0);
  SB(800E36C8, zero, 46, s0);
  SB(800E36CC, zero, 47, s0);
  SB(800E36D0, zero, 45, s1);
  SB(800E36D4, zero, 46, s1);
  SB(800E36D8, zero, 47, s1);
  J(800E36DC, 800E3858, NOP(800E36E0));
XL_BLOCK(800E36E4)
  LI(800E36E4, v0, 2);
  SW(800E36E8, v0, 712, gp);
  LI(800E36EC, v0, 5000);
  SW(800E36F0, v0, 704, gp);
  LI(800E36F4, v0, 1000);
  SW(800E36F8, v0, 600, gp);
  LI(800E36FC, v0, 500);
  SW(800E3700, v0, 604, gp);
  LI(800E3704, v0, 250);
  // The nearer value for two views; the other four words repeat those of mode 0.
  SW(800E3708, v0, 688, gp);
  LUI(800E370C, s0, 0x8014);
  ADDIU(800E3710, s0, s0, 0x3188);
  LUI(800E3714, v0, 0x0001);
  ORI(800E3718, v0, v0, 0xD274); // FRAME_AREA_BYTES
  // 0x80143188 + 0x1D274 = 0x801603FC, the same address mode 0 loads directly. The calls for area
  // 1's drawing environments below use fixed addresses, so a change of area size must reach those
  // too.
  ADDU(800E371C, s1, s0, v0);
  LI(800E3720, s2, 320);
  LI(800E3724, s3, 240);
  LI(800E3728, s5, 160);
  LI(800E372C, v0, 240);
  SW(800E3730, v0, 16, sp);
  LUI(800E3734, a0, 0x8014);
  ADDIU(800E3738, a0, a0, 0x3188);
  MOVE(800E373C, a1, zero);
  MOVE(800E3740, a2, s3);
  // The display environment still covers the full 320 by 240, since both views share one picture;
  // only the drawing is split.
  JAL(800E3744, 801214F0, MOVE(800E3748, a3, s2));
XL_BLOCK(800E374C)
  LI(800E374C, v0, 240);
  SW(800E3750, v0, 16, sp);
  ADDIU(800E3754, a0, s0, 20);
  MOVE(800E3758, a1, zero);
  MOVE(800E375C, a2, zero);
  JAL(800E3760, 8012143C, MOVE(800E3764, a3, s5));
XL_BLOCK(800E3768)
  LI(800E3768, v0, 240);
  SW(800E376C, v0, 16, sp);
  // The second drawing environment covers x 160 to 319. Mode 0 does not write this one, so it
  // keeps its earlier contents there.
  ADDIU(800E3770, a0, s0, 112);
  MOVE(800E3774, a1, s5);
  MOVE(800E3778, a2, zero);
  JAL(800E377C, 8012143C, MOVE(800E3780, a3, s5));
XL_BLOCK(800E3784)
  LI(800E3784, v0, 240);
  SW(800E3788, v0, 16, sp);
  MOVE(800E378C, a0, s1);
  MOVE(800E3790, a1, zero);
  MOVE(800E3794, a2, zero);
  JAL(800E3798, 801214F0, MOVE(800E379C, a3, s2));
XL_BLOCK(800E37A0)
  LI(800E37A0, v0, 240);
  SW(800E37A4, v0, 16, sp);
  LUI(800E37A8, a0, 0x8016);
  ADDIU(800E37AC, a0, a0, 0x0410);
  MOVE(800E37B0, a1, zero);
  MOVE(800E37B4, a2, s3);
  JAL(800E37B8, 8012143C, MOVE(800E37BC, a3, s5));
XL_BLOCK(800E37C0)
  LI(800E37C0, v0, 240);
  SW(800E37C4, v0, 16, sp);
  LUI(800E37C8, a0, 0x8016);
  ADDIU(800E37CC, a0, a0, 0x046C);
  MOVE(800E37D0, a1, s5);
  MOVE(800E37D4, a2, s3);
  JAL(800E37D8, 8012143C, MOVE(800E37DC, a3, s5));
XL_BLOCK(800E37E0)
  LI(800E37E0, v0, 120);
  // These writes follow the calls on the same environments, so the values set here are the ones
  // that stand.
  SH(800E37E4, v0, 30, s0);
  LI(800E37E8, v0, 120);
  SH(800E37EC, v0, 122, s0);
  LI(800E37F0, v0, 80);
  SH(800E37F4, v0, 28, s0);
  // The right view's centre is its left edge plus half its width: 160 + 80 = 240. The left view's
  // is 80.
  LI(800E37F8, v1, 240);
  SH(800E37FC, v1, 120, s0);
  SH(800E3800, v0, 28, s1);
  LI(800E3804, v0, 360);
  // Both views of area 1 use 360, as they start at row 240.
  SH(800E3808, v0, 30, s1);
  SH(800E380C, v1, 120, s1);
  SH(800E3810, v0, 122, s1);
  LI(800E3814, v0, 1);
  SB(800E3818, v0, 44, s1);
  SB(800E381C, v0, 44, s0);
  // Offset 136 is 112 + 24, the clear flag of the second environment. Each view clears its own
  // half, so both need the flag and a black colour.
  SB(800E3820, v0, 136, s1);
  SB(800E3824, v0, 136, s0);
  SB(800E3828, zero, 45, s0);
  SB(800E382C, zero, 46, s0);
  SB(800E3830, zero, 47, s0);
  SB(800E3834, zero, 45, s1);
  SB(800E3838, zero, 46, s1);
  SB(800E383C, zero, 47, s1);
  SB(800E3840, zero, 137, s0);
  SB(800E3844, zero, 138, s0);
  SB(800E3848, zero, 139, s0);
  SB(800E384C, zero, 137, s1);
  SB(800E3850, zero, 138, s1);
  SB(800E3854, zero, 139, s1);
XL_BLOCK(800E3858)
  LW(800E3858, ra, 52, sp);
  LW(800E385C, s6, 48, sp);
  LW(800E3860, s5, 44, sp);
  LW(800E3864, s4, 40, sp);
  LW(800E3868, s3, 36, sp);
  LW(800E386C, s2, 32, sp);
  LW(800E3870, s1, 28, sp);
  LW(800E3874, s0, 24, sp);
  JR(800E3878, ra, ADDIU(800E387C, sp, sp, 56));
XL_END
