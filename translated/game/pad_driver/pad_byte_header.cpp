// The byte exchange of the command byte, the third byte and the first data
// byte.
#include "translated/kit/xl_kit.h"

// Waits for the received byte, then up to 400 units for the acknowledge of
// the byte before (-2, the time-out checked inline); a command byte to a
// controller other than an adapter waits 60 units more. Sends a1 and
// stores the reply at receive_index unless that is 0xFF; returns it.
// The wait for the received byte reads the status and changes nothing; the
// acknowledge's wait and the pause count counter 2 against the time-out.
XL_PURE_WAIT(8012A57C)
XL_TIMEOUT_WAIT(8012A600, a0, 2, a2, a3)
XL_TIMEOUT_WAIT_WORDS(8012A6D8, a0, 2, 0x801B3078, 0x801B307C)
XL_GAME_FN(8012A51C, 10, (8012A544, 8), (8012A564, 5), (8012A578, 1), (8012A57C, 5), (8012A590, 2),
           (8012A598, 6), (8012A5B0, 3), (8012A5BC, 5), (8012A5D0, 1), (8012A5D4, 8), (8012A5F4, 3),
           (8012A600, 6), (8012A618, 4), (8012A628, 3), (8012A634, 3), (8012A640, 5), (8012A654, 1),
           (8012A658, 3), (8012A664, 8), (8012A684, 8), (8012A6A4, 5), (8012A6B8, 5), (8012A6CC, 3),
           (8012A6D8, 2), (8012A6E0, 2), (8012A6E8, 10), (8012A710, 5), (8012A724, 5), (8012A738, 7))
XL_BLOCK(8012A51C)
  ADDIU(8012A51C, sp, sp, -40);
  SW(8012A520, s0, 16, sp);
  MOVE(8012A524, s0, a0);
  SW(8012A528, s3, 28, sp);
  MOVE(8012A52C, s3, a1);
  SW(8012A530, ra, 32, sp);
  SW(8012A534, s2, 24, sp);
  SW(8012A538, s1, 20, sp);
  LUI(8012A53C, a2, 0x8014);
  LW(8012A540, a2, -0x4888, a2);          // guest_pad_sio_pointer
XL_BLOCK(8012A544) // baud: 34 for an adapter's later bytes, else 136
  LW(8012A544, v0, 60, s0);               // receive_area
  NOP(8012A548);
  LBU(8012A54C, v0, 0, v0);
  LI(8012A550, s1, 136);
  SRL(8012A554, v0, v0, 4);
  LI(8012A558, v1, 8);
  BNE(8012A55C, v0, v1, 8012A57C, NOP(8012A560));
XL_BLOCK(8012A564)
  LBU(8012A564, v0, 68, s0);              // receive_index
  NOP(8012A568);
  SLTIU(8012A56C, v0, v0, 9);
  BNE(8012A570, v0, zero, 8012A57C, NOP(8012A574));
XL_BLOCK(8012A578)
  LI(8012A578, s1, 34);
XL_BLOCK(8012A57C) // the received byte
  LHU(8012A57C, v0, 4, a2);
  NOP(8012A580);
  ANDI(8012A584, v0, v0, 2);
  BEQ(8012A588, v0, zero, 8012A57C, LI(8012A58C, a0, 400));
XL_BLOCK(8012A590)
  JAL(8012A590, 8012C25C, NOP(8012A594));
XL_BLOCK(8012A598) // the reply; 34 at once after an adapter's ID byte
  LUI(8012A598, v0, 0x8014);
  LW(8012A59C, v0, -0x4888, v0);
  LBU(8012A5A0, v1, 68, s0);
  LBU(8012A5A4, s2, 0, v0);
  BNE(8012A5A8, v1, zero, 8012A5D0, SRL(8012A5AC, a0, s2, 4));
XL_BLOCK(8012A5B0)
  LI(8012A5B0, v1, 8);
  BNE(8012A5B4, a0, v1, 8012A5D0, NOP(8012A5B8));
XL_BLOCK(8012A5BC)
  LUI(8012A5BC, v0, 0x8014);
  LW(8012A5C0, v0, -0x4888, v0);
  LI(8012A5C4, v1, 34);
  J(8012A5C8, 8012A5D4, SH(8012A5CC, v1, 14, v0));
XL_BLOCK(8012A5D0)
  SH(8012A5D0, s1, 14, v0);               // baud-rate reload
XL_BLOCK(8012A5D4) // the acknowledge of the byte before
  LUI(8012A5D4, v0, 0x8014);
  LW(8012A5D8, v0, -0x488C, v0);          // guest_pad_interrupt_status_pointer
  NOP(8012A5DC);
  LW(8012A5E0, v0, 0, v0);                // I_STAT
  NOP(8012A5E4);
  ANDI(8012A5E8, v0, v0, 0x80);
  BNE(8012A5EC, v0, zero, 8012A6A4, NOP(8012A5F0));
XL_BLOCK(8012A5F4)
  LUI(8012A5F4, v0, 0x801B);
  LW(8012A5F8, a2, 0x3078, v0);           // guest_pad_timeout_start
  LW(8012A5FC, a3, 0x307C, v0);           // guest_pad_timeout_limit
XL_BLOCK(8012A600) // the time-out check, inline
  LUI(8012A600, v0, 0x1F80);
  LHU(8012A604, a0, 0x1120, v0);          // counter 2 count
  NOP(8012A608);
  SLTU(8012A60C, v1, a0, a2);
  BEQ(8012A610, v1, zero, 8012A640, NOP(8012A614));
XL_BLOCK(8012A618)
  LHU(8012A618, v1, 0x1128, v0);          // target
  NOP(8012A61C);
  BNE(8012A620, v1, zero, 8012A634, NOP(8012A624));
XL_BLOCK(8012A628)
  LUI(8012A628, v1, 0x0001);
  J(8012A62C, 8012A640, ADDU(8012A630, a0, a0, v1));
XL_BLOCK(8012A634)
  LHU(8012A634, v1, 0x1128, v0);
  NOP(8012A638);
  ADDU(8012A63C, a0, a0, v1);
XL_BLOCK(8012A640)
  LHU(8012A640, v0, 0x1124, v0);          // mode
  NOP(8012A644);
  ANDI(8012A648, v0, v0, 0x200);
  BNE(8012A64C, v0, zero, 8012A658, SUBU(8012A650, v1, a0, a2));
XL_BLOCK(8012A654)
  SRL(8012A654, v1, v1, 3);
XL_BLOCK(8012A658)
  SLTU(8012A658, v1, v1, a3);
  BNE(8012A65C, v1, zero, 8012A684, NOP(8012A660));
XL_BLOCK(8012A664) // no acknowledge
  LW(8012A664, ra, 32, sp);
  LW(8012A668, s3, 28, sp);
  LW(8012A66C, s2, 24, sp);
  LW(8012A670, s1, 20, sp);
  LW(8012A674, s0, 16, sp);
  LI(8012A678, v0, -2);
  JR(8012A67C, ra, ADDIU(8012A680, sp, sp, 40));
XL_BLOCK(8012A684)
  LUI(8012A684, v0, 0x8014);
  LW(8012A688, v0, -0x488C, v0);
  NOP(8012A68C);
  LW(8012A690, v0, 0, v0);
  NOP(8012A694);
  ANDI(8012A698, v0, v0, 0x80);
  BEQ(8012A69C, v0, zero, 8012A600, NOP(8012A6A0));
XL_BLOCK(8012A6A4) // the pause before a command byte
  LBU(8012A6A4, v0, 232, s0);             // controller_type
  NOP(8012A6A8);
  LI(8012A6AC, v1, 8);
  BEQ(8012A6B0, v0, v1, 8012A6E8, NOP(8012A6B4));
XL_BLOCK(8012A6B8)
  LUI(8012A6B8, v0, 0x8014);
  LW(8012A6BC, v0, -0x48A8, v0);          // guest_pad_exchange_step
  LI(8012A6C0, v1, 2);
  BNE(8012A6C4, v0, v1, 8012A6E8, NOP(8012A6C8));
XL_BLOCK(8012A6CC)
  LI(8012A6CC, a0, 60);
  JAL(8012A6D0, 8012C25C, NOP(8012A6D4));
XL_BLOCK(8012A6D8)
  JAL(8012A6D8, 8012C27C, NOP(8012A6DC));
XL_BLOCK(8012A6E0)
  BEQ(8012A6E0, v0, zero, 8012A6D8, NOP(8012A6E4));
XL_BLOCK(8012A6E8) // send, count, store
  LUI(8012A6E8, v0, 0x8014);
  LW(8012A6EC, v0, -0x4888, v0);
  LBU(8012A6F0, v1, 69, s0);              // send_index
  SB(8012A6F4, s3, 0, v0);
  ADDIU(8012A6F8, v1, v1, 1);
  SB(8012A6FC, v1, 69, s0);
  LBU(8012A700, v1, 68, s0);              // receive_index
  LI(8012A704, v0, 0xFF);
  BEQ(8012A708, v1, v0, 8012A724, NOP(8012A70C));
XL_BLOCK(8012A710)
  LW(8012A710, v0, 60, s0);
  LBU(8012A714, v1, 68, s0);
  NOP(8012A718);
  ADDU(8012A71C, v0, v0, v1);
  SB(8012A720, s2, 0, v0);
XL_BLOCK(8012A724)
  LBU(8012A724, v0, 68, s0);
  NOP(8012A728);
  ADDIU(8012A72C, v0, v0, 1);
  SB(8012A730, v0, 68, s0);               // 0xFF wraps to 0
  MOVE(8012A734, v0, s2);
XL_BLOCK(8012A738)
  LW(8012A738, ra, 32, sp);
  LW(8012A73C, s3, 28, sp);
  LW(8012A740, s2, 24, sp);
  LW(8012A744, s1, 20, sp);
  LW(8012A748, s0, 16, sp);
  JR(8012A74C, ra, ADDIU(8012A750, sp, sp, 40));
XL_END
