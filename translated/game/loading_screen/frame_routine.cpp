// The frame routine of the loading screen: two whole frames per call, the
// loading sprites sorted into the first table while the screen is up.
#include "translated/kit/xl_kit.h"

// The layout request into v0 for the frames.
XL_GAME_FN(800FC0F0, 1)
XL_BLOCK(800FC0F0)
  LW(800FC0F0, v0, 1304, gp); // guest_screen_mode_request
  XL_FALLS_INTO(800FC0F4);
XL_END

// v0 the layout request: any non-zero one sets one full-width view up once
// and is cleared. s0 the frame area, s1 the loading sprite, s2 its index,
// s3 the sprite count, s4 the frames left. Frame 40: s0-s4 +16, ra +36.
XL_GAME_FN(800FC0F4, 9, (800FC118, 2), (800FC120, 2), (800FC128, 7), (800FC144, 2), (800FC14C, 9), (800FC170, 5),
           (800FC184, 4), (800FC194, 4), (800FC1A4, 6), (800FC1BC, 4), (800FC1CC, 2), (800FC1D4, 2), (800FC1DC, 13),
           (800FC210, 2), (800FC218, 3), (800FC224, 2), (800FC22C, 3), (800FC238, 8), (800FC258, 11))
XL_BLOCK(800FC0F4)
  ADDIU(800FC0F4, sp, sp, -40);
  SW(800FC0F8, s0, 16, sp);
  SW(800FC0FC, s1, 20, sp);
  SW(800FC100, s2, 24, sp);
  SW(800FC104, s3, 28, sp);
  SW(800FC108, s4, 32, sp);
  SW(800FC10C, ra, 36, sp);
  BEQ(800FC110, v0, zero, 800FC128, LI(800FC114, s4, 2));
XL_BLOCK(800FC118)
  JAL(800FC118, 800E35A8, MOVE(800FC11C, a0, zero));
XL_BLOCK(800FC120)
  LUI(800FC120, at, 0x8014);
  SW(800FC124, zero, -0x432C, at); // guest_screen_mode_request
XL_BLOCK(800FC128)
  LUI(800FC128, s0, 0x8014); // the other frame area; the first unless it is the current one
  ADDIU(800FC12C, s0, s0, 0x3188);
  LUI(800FC130, v0, 0x8014);
  LW(800FC134, v0, -0x45D0, v0); // guest_current_frame_area
  NOP(800FC138);
  BNE(800FC13C, v0, s0, 800FC14C, NOP(800FC140));
XL_BLOCK(800FC144)
  LUI(800FC144, s0, 0x8016);
  ADDIU(800FC148, s0, s0, 0x03FC);
XL_BLOCK(800FC14C)
  LUI(800FC14C, at, 0x8014);
  SW(800FC150, s0, -0x45D0, at);
  ORI(800FC154, v0, zero, 0x80F4);
  ADDU(800FC158, v0, s0, v0);
  LUI(800FC15C, at, 0x801B);
  SW(800FC160, v0, -0x3250, at); // guest_next_primitive
  ADDIU(800FC164, a0, s0, 244);
  JAL(800FC168, 80122814, LI(800FC16C, a1, 4096));
XL_BLOCK(800FC170)
  LUI(800FC170, v0, 0x8014);
  LW(800FC174, v0, -0x433C, v0); // guest_loading_screen_flag
  NOP(800FC178);
  BEQ(800FC17C, v0, zero, 800FC1CC, NOP(800FC180));
XL_BLOCK(800FC184)
  LUI(800FC184, s1, 0x801A);
  ADDIU(800FC188, s1, s1, 0x7DA8); // guest_loading_indicator
  MOVE(800FC18C, s2, zero);
  LI(800FC190, s3, 3);
XL_BLOCK(800FC194)
  LW(800FC194, v0, 0, s1);
  NOP(800FC198);
  BEQ(800FC19C, v0, zero, 800FC1BC, NOP(800FC1A0));
XL_BLOCK(800FC1A4)
  LUI(800FC1A4, v0, 0x8014);
  LW(800FC1A8, a1, -0x45D0, v0);
  LHU(800FC1AC, a2, 4, s1);
  ADDIU(800FC1B0, a1, a1, 204);
  JAL(800FC1B4, 8011205C, ADDIU(800FC1B8, a0, s1, 8));
XL_BLOCK(800FC1BC)
  ADDIU(800FC1BC, s2, s2, 1);
  SLT(800FC1C0, v0, s2, s3);
  BNE(800FC1C4, v0, zero, 800FC194, ADDIU(800FC1C8, s1, s1, 44));
XL_BLOCK(800FC1CC)
  JAL(800FC1CC, 80122328, MOVE(800FC1D0, a0, zero));
XL_BLOCK(800FC1D4)
  JAL(800FC1D4, 801060EC, LI(800FC1D8, a0, 2));
XL_BLOCK(800FC1DC)
  LUI(800FC1DC, v1, 0x801B);
  LW(800FC1E0, v0, -0x33D8, v1); // guest_frame_counter, never left at 0
  NOP(800FC1E4);
  ADDIU(800FC1E8, v0, v0, 1);
  SLTIU(800FC1EC, at, v0, 1);
  ADDU(800FC1F0, v0, v0, at);
  SW(800FC1F4, v0, -0x33D8, v1);
  LH(800FC1F8, v0, -0x33D4, v1); // buffer_index
  NOP(800FC1FC);
  SLTIU(800FC200, v0, v0, 1);
  SH(800FC204, v0, -0x33D4, v1);
  JAL(800FC208, 80121FAC, LI(800FC20C, a0, 1));
XL_BLOCK(800FC210)
  JAL(800FC210, 80122B58, MOVE(800FC214, a0, s0));
XL_BLOCK(800FC218)
  ADDIU(800FC218, a0, s0, 0x40F0);
  JAL(800FC21C, 80122A4C, ADDIU(800FC220, a1, s0, 20));
XL_BLOCK(800FC224)
  JAL(800FC224, 80122290, LI(800FC228, a0, 1));
XL_BLOCK(800FC22C)
  ADDIU(800FC22C, s4, s4, -1);
  BNE(800FC230, s4, zero, 800FC128, NOP(800FC234));
XL_BLOCK(800FC238)
  LW(800FC238, ra, 36, sp);
  LW(800FC23C, s4, 32, sp);
  LW(800FC240, s3, 28, sp);
  LW(800FC244, s2, 24, sp);
  LW(800FC248, s1, 20, sp);
  LW(800FC24C, s0, 16, sp);
  JR(800FC250, ra, ADDIU(800FC254, sp, sp, 40));
XL_BLOCK(800FC258) // the rest of the guest range, up to the next routine; nothing runs here
  NOP(800FC258);
  NOP(800FC25C);
  NOP(800FC260);
  NOP(800FC264);
  NOP(800FC268);
  NOP(800FC26C);
  NOP(800FC270);
  NOP(800FC274);
  NOP(800FC278);
  NOP(800FC27C);
  NOP(800FC280);
  XL_FALLS_INTO(800FC284);
XL_END
