// Bank and program selection for a note start, and the mono and stereo
// switches. A program number is compared unsigned with the capacity, so a
// negative one is refused with the numbers at or above it.
#include "translated/kit/xl_kit.h"

// a0: bank id, a1: program number (low 16 bits each); v0 = 0 or -1.
XL_GAME_FN(80104F9C, 5, (80104FB0, 8), (80104FD0, 7), (80104FEC, 2), (80104FF4, 24), (80105054, 2))
XL_BLOCK(80104F9C)
  ANDI(80104F9C, v0, a0, 0xFFFF);
  SLTIU(80104FA0, v0, v0, 16);
  SLL(80104FA4, a0, a0, 16);
  BEQ(80104FA8, v0, zero, 80104FEC, SRA(80104FAC, a0, a0, 16));
XL_BLOCK(80104FB0)
  LUI(80104FB0, at, 0x801B);
  ADDU(80104FB4, at, at, a0);
  LBU(80104FB8, v1, -0x5B00, at); // bank_state
  LI(80104FBC, v0, 1);
  SLL(80104FC0, a1, a1, 16);
  SRA(80104FC4, a1, a1, 16);
  BNE(80104FC8, v1, v0, 80104FEC, NOP(80104FCC));
XL_BLOCK(80104FD0)
  LUI(80104FD0, v0, 0x801B);
  LH(80104FD4, v0, -0x5B36, v0); // bank_program_capacity
  NOP(80104FD8);
  SLTU(80104FDC, v0, a1, v0);
  SLL(80104FE0, a2, a0, 2);
  BNE(80104FE4, v0, zero, 80104FF4, NOP(80104FE8));
XL_BLOCK(80104FEC) // refused
  J(80104FEC, 80105054, LI(80104FF0, v0, -1));
XL_BLOCK(80104FF4)
  LUI(80104FF4, at, 0x801B);
  SB(80104FF8, a0, -0x5B1F, at); // guest_note_bank
  LUI(80104FFC, at, 0x801B);
  SB(80105000, a1, -0x5B1A, at); // guest_note_program
  LUI(80105004, at, 0x801B);
  ADDU(80105008, at, at, a2);
  LW(8010500C, v0, -0x5B78, at); // bank_tones
  LUI(80105010, at, 0x801B);
  SW(80105014, v0, -0x5B28, at); // guest_tone_table
  LUI(80105018, at, 0x801B);
  ADDU(8010501C, at, at, a2);
  LW(80105020, v0, -0x5BC0, at); // bank_headers
  LUI(80105024, at, 0x801B);
  SW(80105028, v0, -0x5B2C, at); // guest_bank_header
  LUI(8010502C, at, 0x801B);
  ADDU(80105030, at, at, a2);
  LW(80105034, v1, -0x5C00, at); // bank_programs
  SLL(80105038, v0, a1, 4);
  ADDU(8010503C, v0, v1, v0);
  LBU(80105040, v0, 8, v0);      // the program's tone block
  LUI(80105044, at, 0x801B);
  SW(80105048, v1, -0x5B34, at); // guest_program_table
  SB(8010504C, v0, -0x5B19, at); // guest_note_tone_block
  MOVE(80105050, v0, zero);
XL_BLOCK(80105054)
  JR(80105054, ra, NOP(80105058));
XL_END

XL_GAME_FN(8010505C, 4)
XL_BLOCK(8010505C)
  LUI(8010505C, at, 0x801B);
  LI(80105060, v0, 1);
  JR(80105064, ra, SH(80105068, v0, -0x5B38, at)); // guest_mono
XL_END

XL_GAME_FN(8010506C, 3)
XL_BLOCK(8010506C)
  LUI(8010506C, at, 0x801B);
  JR(80105070, ra, SH(80105074, zero, -0x5B38, at));
XL_END
