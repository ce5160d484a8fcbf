// The listing the comparison's fixture holds round_reset_mistakes.cpp to,
// found as the tests' loads are found.
//   load_listing(PSX_LISTING("../../game/hud/round_reset.s"), 0x800F2520u);
