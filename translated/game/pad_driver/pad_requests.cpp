// Port request setters and the default prepare handler of the
// configuration sequence.
#include "translated/kit/xl_kit.h"

// The game's output bytes for a port: address and count.
XL_GAME_FN(8012A80C, 3)
XL_BLOCK(8012A80C)
  SW(8012A80C, a1, 40, a0);               // output_buffer
  JR(8012A810, ra, SB(8012A814, a2, 52, a0)); // output_length
XL_END

// Any command with the caller's parameter bytes.
XL_GAME_FN(8012A818, 4)
XL_BLOCK(8012A818)
  SB(8012A818, a1, 54, a0);               // queued_command
  SW(8012A81C, a2, 44, a0);               // command_parameters
  JR(8012A820, ra, SB(8012A824, a3, 53, a0)); // command_parameter_count
XL_END

// Detection: state 2 asks for the controller's information, 3 for the
// current mode's ID, 4 for the list at step_index; other states queue
// nothing.
XL_GAME_FN(8012A828, 6, (8012A840, 2), (8012A848, 2), (8012A850, 2), (8012A858, 3), (8012A864, 2),
           (8012A86C, 2), (8012A874, 2), (8012A87C, 3), (8012A888, 2), (8012A890, 3), (8012A89C, 4))
XL_BLOCK(8012A828)
  ADDIU(8012A828, sp, sp, -24);
  SW(8012A82C, ra, 16, sp);
  LBU(8012A830, v1, 70, a0);              // config_state
  LI(8012A834, v0, 3);
  BEQ(8012A838, v1, v0, 8012A87C, SLTIU(8012A83C, v0, v1, 4));
XL_BLOCK(8012A840)
  BEQ(8012A840, v0, zero, 8012A858, LI(8012A844, v0, 2));
XL_BLOCK(8012A848)
  BEQ(8012A848, v1, v0, 8012A86C, NOP(8012A84C));
XL_BLOCK(8012A850)
  J(8012A850, 8012A89C, NOP(8012A854));
XL_BLOCK(8012A858)
  LI(8012A858, v0, 4);
  BNE(8012A85C, v1, v0, 8012A89C, NOP(8012A860));
XL_BLOCK(8012A864)
  J(8012A864, 8012A890, NOP(8012A868));
XL_BLOCK(8012A86C) // 0x45
  JAL(8012A86C, 8012B0D8, NOP(8012A870));
XL_BLOCK(8012A874)
  J(8012A874, 8012A89C, NOP(8012A878));
XL_BLOCK(8012A87C) // 0x4C for the current mode
  LBU(8012A87C, a1, 228, a0);             // current_mode_index
  JAL(8012A880, 8012B0EC, NOP(8012A884));
XL_BLOCK(8012A888)
  J(8012A888, 8012A89C, NOP(8012A88C));
XL_BLOCK(8012A890) // 0x47 for the list at step_index
  LBU(8012A890, a1, 71, a0);              // step_index
  JAL(8012A894, 8012B12C, NOP(8012A898));
XL_BLOCK(8012A89C)
  LW(8012A89C, ra, 16, sp);
  NOP(8012A8A0);
  JR(8012A8A4, ra, ADDIU(8012A8A8, sp, sp, 24));
XL_END
