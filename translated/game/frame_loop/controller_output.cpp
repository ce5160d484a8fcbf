// Actuator output: the controller library set up with the receive buffers,
// the output records cleared, requests stored in the player records and the
// per-frame update that turns them into the two actuator bytes per port,
// counts the timers down and does the controller's one-time alignment.
#include "translated/kit/xl_kit.h"

XL_GAME_FN(800E4F84, 6, (800E4F9C, 2), (800E4FA4, 16))
XL_BLOCK(800E4F84)
  ADDIU(800E4F84, sp, sp, -24);
  SW(800E4F88, ra, 16, sp);
  LUI(800E4F8C, a0, 0x8018);
  ADDIU(800E4F90, a0, a0, -0x2910); // guest_pad_receive_buffer
  JAL(800E4F94, 8012B75C, ADDIU(800E4F98, a1, a0, 34));
XL_BLOCK(800E4F9C)
  JAL(800E4F9C, 8012967C, NOP(800E4FA0));
XL_BLOCK(800E4FA4)
  LUI(800E4FA4, v0, 0x8018);
  ADDIU(800E4FA8, v0, v0, 0x42E0); // guest_controller_outputs
  SB(800E4FAC, zero, 0, v0);
  SB(800E4FB0, zero, 1, v0);
  SB(800E4FB4, zero, 2, v0);
  SB(800E4FB8, zero, 3, v0);
  SB(800E4FBC, zero, 4, v0);
  SB(800E4FC0, zero, 5, v0);
  SB(800E4FC4, zero, 6, v0);
  SB(800E4FC8, zero, 7, v0);
  SB(800E4FCC, zero, 8, v0);
  SB(800E4FD0, zero, 9, v0);
  LW(800E4FD4, ra, 16, sp);
  NOP(800E4FD8);
  JR(800E4FDC, ra, ADDIU(800E4FE0, sp, sp, 24));
XL_END

XL_GAME_FN(800E4FE4, 14)
XL_BLOCK(800E4FE4)
  LUI(800E4FE4, v0, 0x8018);
  ADDIU(800E4FE8, v0, v0, 0x42E0);
  SB(800E4FEC, zero, 0, v0);
  SB(800E4FF0, zero, 1, v0);
  SB(800E4FF4, zero, 2, v0);
  SB(800E4FF8, zero, 3, v0);
  SB(800E4FFC, zero, 4, v0);
  SB(800E5000, zero, 5, v0);
  SB(800E5004, zero, 6, v0);
  SB(800E5008, zero, 7, v0);
  SB(800E500C, zero, 8, v0);
  SB(800E5010, zero, 9, v0);
  JR(800E5014, ra, NOP(800E5018));
XL_END

// a0: player, a1: pattern number. v0 is left holding the player record.
XL_GAME_FN(800E501C, 12)
XL_BLOCK(800E501C)
  SLL(800E501C, v0, a0, 1);
  ADDU(800E5020, v0, v0, a0);
  SLL(800E5024, v0, v0, 2);
  SUBU(800E5028, v0, v0, a0);
  SLL(800E502C, v0, v0, 2);
  SUBU(800E5030, v0, v0, a0);
  SLL(800E5034, v0, v0, 6); // a0 * 2752
  LUI(800E5038, at, 0x8018);
  ADDIU(800E503C, at, at, -0x06A8); // guest_players
  ADDU(800E5040, v0, v0, at);
  JR(800E5044, ra, SH(800E5048, a1, 1444, v0)); // PR_PAD_OUTPUT
XL_END

// s0: port index, s1: its player record, s2: its output record, s3: the
// port, s4: the library's state of it, s5: the pattern table.
XL_GAME_FN(800E504C, 15, (800E5088, 4), (800E5098, 4), (800E50A8, 2), (800E50B0, 17), (800E50F4, 4),
           (800E5104, 8), (800E5124, 2), (800E512C, 4), (800E513C, 3), (800E5148, 4), (800E5158, 4),
           (800E5168, 1), (800E516C, 4), (800E517C, 4), (800E518C, 1), (800E5190, 2), (800E5198, 1),
           (800E519C, 4), (800E51AC, 3), (800E51B8, 3), (800E51C4, 2), (800E51CC, 3), (800E51D8, 2),
           (800E51E0, 1), (800E51E4, 1), (800E51E8, 3), (800E51F4, 3), (800E5200, 12))
XL_BLOCK(800E504C)
  ADDIU(800E504C, sp, sp, -56);
  SW(800E5050, ra, 52, sp);
  SW(800E5054, fp, 48, sp);
  SW(800E5058, s7, 44, sp);
  SW(800E505C, s6, 40, sp);
  SW(800E5060, s5, 36, sp);
  SW(800E5064, s4, 32, sp);
  SW(800E5068, s3, 28, sp);
  SW(800E506C, s2, 24, sp);
  SW(800E5070, s1, 20, sp);
  SW(800E5074, s0, 16, sp);
  LW(800E5078, v0, 1316, gp); // guest_controller_output_inhibit
  MOVE(800E507C, s0, zero);
  BNE(800E5080, v0, zero, 800E5200, LUI(800E5084, s5, 0x8018));
XL_BLOCK(800E5088)
  ADDIU(800E5088, s5, s5, -0x15C0); // guest_actuator_patterns
  LI(800E508C, s6, -1);
  LI(800E5090, s7, 1);
  LI(800E5094, fp, 6);
XL_BLOCK(800E5098) // one port a turn
  LH(800E5098, v0, 652, gp); // guest_second_view
  NOP(800E509C);
  BNE(800E50A0, v0, zero, 800E50B0, SLL(800E50A4, s3, s0, 4));
XL_BLOCK(800E50A8) // one view: port 0x10 is left alone
  BEQ(800E50A8, s0, s7, 800E51F4, NOP(800E50AC));
XL_BLOCK(800E50B0)
  SLL(800E50B0, v0, s0, 1);
  ADDU(800E50B4, v0, v0, s0);
  SLL(800E50B8, v0, v0, 2);
  SUBU(800E50BC, v0, v0, s0);
  SLL(800E50C0, v0, v0, 2);
  SUBU(800E50C4, v0, v0, s0);
  SLL(800E50C8, v0, v0, 6); // s0 * 2752
  LUI(800E50CC, s1, 0x8018);
  ADDIU(800E50D0, s1, s1, -0x06A8); // guest_players
  ADDU(800E50D4, s1, s1, v0);
  SLL(800E50D8, v0, s0, 2);
  ADDU(800E50DC, v0, v0, s0);
  LUI(800E50E0, s2, 0x8018);
  ADDIU(800E50E4, s2, s2, 0x42E0); // guest_controller_outputs
  ADDU(800E50E8, s2, s2, v0);
  JAL(800E50EC, 80129708, MOVE(800E50F0, a0, s3));
XL_BLOCK(800E50F4)
  LH(800E50F4, v1, 1444, s1); // PR_PAD_OUTPUT
  MOVE(800E50F8, s4, v0);
  BEQ(800E50FC, v1, zero, 800E5148, SLL(800E5100, v0, v1, 1));
XL_BLOCK(800E5104) // the request's pattern
  ADDU(800E5104, v0, v0, v1);
  SLL(800E5108, v0, v0, 1);
  ADDU(800E510C, v0, v0, s5);
  ADDIU(800E5110, a0, v0, -6);
  LH(800E5114, v0, 0, a0);
  SH(800E5118, zero, 1444, s1);
  BEQ(800E511C, v0, s6, 800E512C, NOP(800E5120));
XL_BLOCK(800E5124)
  SH(800E5124, v0, 1446, s1); // PR_ACTUATOR_A_TIMER
  SB(800E5128, s7, 2, s2);
XL_BLOCK(800E512C)
  LH(800E512C, v0, 2, a0);
  NOP(800E5130);
  BEQ(800E5134, v0, s6, 800E5148, NOP(800E5138));
XL_BLOCK(800E513C)
  LBU(800E513C, v1, 4, a0);
  SH(800E5140, v0, 1448, s1); // PR_ACTUATOR_B_TIMER
  SB(800E5144, v1, 3, s2);
XL_BLOCK(800E5148) // the timers: 0 and below are not counted
  LH(800E5148, v0, 1446, s1);
  NOP(800E514C);
  BLEZ(800E5150, v0, 800E516C, ADDIU(800E5154, v0, v0, -1));
XL_BLOCK(800E5158)
  SH(800E5158, v0, 1446, s1);
  SLL(800E515C, v0, v0, 16);
  BNE(800E5160, v0, zero, 800E516C, NOP(800E5164));
XL_BLOCK(800E5168)
  SB(800E5168, zero, 2, s2);
XL_BLOCK(800E516C)
  LH(800E516C, v0, 1448, s1);
  NOP(800E5170);
  BLEZ(800E5174, v0, 800E5190, ADDIU(800E5178, v0, v0, -1));
XL_BLOCK(800E517C)
  SH(800E517C, v0, 1448, s1);
  SLL(800E5180, v0, v0, 16);
  BNE(800E5184, v0, zero, 800E5190, NOP(800E5188));
XL_BLOCK(800E518C)
  SB(800E518C, zero, 3, s2);
XL_BLOCK(800E5190) // state 1 asks for the alignment again
  BNE(800E5190, s4, s7, 800E519C, NOP(800E5194));
XL_BLOCK(800E5198)
  SB(800E5198, zero, 4, s2);
XL_BLOCK(800E519C)
  LBU(800E519C, v0, 4, s2);
  NOP(800E51A0);
  BNE(800E51A4, v0, zero, 800E51E8, ADDIU(800E51A8, a1, s2, 2));
XL_BLOCK(800E51AC) // not aligned yet: the data first, then the alignment step
  MOVE(800E51AC, a0, s3);
  JAL(800E51B0, 80129ABC, LI(800E51B4, a2, 2));
XL_BLOCK(800E51B8)
  LI(800E51B8, v0, 2);
  BEQ(800E51BC, s4, v0, 800E51E0, NOP(800E51C0));
XL_BLOCK(800E51C4)
  BNE(800E51C4, s4, fp, 800E51E4, MOVE(800E51C8, a0, s3));
XL_BLOCK(800E51CC)
  LUI(800E51CC, a1, 0x8014);
  JAL(800E51D0, 80129A3C, ADDIU(800E51D4, a1, a1, -0x4844)); // guest_actuator_alignment
XL_BLOCK(800E51D8)
  BEQ(800E51D8, v0, zero, 800E51E4, NOP(800E51DC));
XL_BLOCK(800E51E0)
  SB(800E51E0, s7, 4, s2);
XL_BLOCK(800E51E4)
  ADDIU(800E51E4, a1, s2, 2);
XL_BLOCK(800E51E8)
  MOVE(800E51E8, a0, s3);
  JAL(800E51EC, 80129ABC, LI(800E51F0, a2, 2));
XL_BLOCK(800E51F4)
  SLTI(800E51F4, v0, s0, 1);
  BNE(800E51F8, v0, zero, 800E5098, ADDIU(800E51FC, s0, s0, 1));
XL_BLOCK(800E5200)
  LW(800E5200, ra, 52, sp);
  LW(800E5204, fp, 48, sp);
  LW(800E5208, s7, 44, sp);
  LW(800E520C, s6, 40, sp);
  LW(800E5210, s5, 36, sp);
  LW(800E5214, s4, 32, sp);
  LW(800E5218, s3, 28, sp);
  LW(800E521C, s2, 24, sp);
  LW(800E5220, s1, 20, sp);
  LW(800E5224, s0, 16, sp);
  JR(800E5228, ra, ADDIU(800E522C, sp, sp, 56));
XL_END
