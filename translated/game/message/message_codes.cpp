// The message window's control codes: $n the next line with the scroll,
// $c the clear, $k the wait for Circle behind the animated prompt, $w(N)
// the pause.
#include "translated/kit/xl_kit.h"

// $n, a0: window. The next line; on the third, the lines scroll up one.
XL_GAME_FN(800F8F90, 6, (800F8FA8, 2), (800F8FB0, 1), (800F8FB4, 3), (800F8FC0, 11), (800F8FEC, 6),
           (800F9004, 5), (800F9018, 6), (800F9030, 2), (800F9038, 3), (800F9044, 5), (800F9058, 2),
           (800F9060, 13), (800F9094, 7), (800F90B0, 2), (800F90B8, 10), (800F90E0, 10))
XL_BLOCK(800F8F90)
  LH(800F8F90, v0, 16, a0);
  NOP(800F8F94);
  ADDIU(800F8F98, v1, v0, 1);
  SLTI(800F8F9C, v1, v1, 3);
  BEQ(800F8FA0, v1, zero, 800F8FB0, ADDIU(800F8FA4, v0, v0, 1));
XL_BLOCK(800F8FA8)
  J(800F8FA8, 800F90E0, SH(800F8FAC, v0, 16, a0));
XL_BLOCK(800F8FB0)
  MOVE(800F8FB0, t0, zero);
XL_BLOCK(800F8FB4) // line t
  SLTI(800F8FB4, v0, t0, 2);
  BEQ(800F8FB8, v0, zero, 800F9060, LH(800F8FBC, v0, 14, a0));
XL_BLOCK(800F8FC0)
  NOP(800F8FC0);
  ADDU(800F8FC4, v0, v0, t0);
  SLL(800F8FC8, v1, v0, 2);
  ADDU(800F8FCC, v1, v1, v0);
  SLL(800F8FD0, v1, v1, 2);
  LH(800F8FD4, v0, 12, a0);
  NOP(800F8FD8);
  ADDU(800F8FDC, v1, v1, v0);
  SLL(800F8FE0, v1, v1, 3);
  ADDU(800F8FE4, t3, a0, v1);
  MOVE(800F8FE8, t1, zero);
XL_BLOCK(800F8FEC) // column c: the line below's cell, else cleared, else done
  ADDU(800F8FEC, v0, a0, t0);
  LBU(800F8FF0, v1, 28, v0);
  NOP(800F8FF4);
  SLT(800F8FF8, v1, t1, v1);
  BEQ(800F8FFC, v1, zero, 800F9018, NOP(800F9000));
XL_BLOCK(800F9004)
  LBU(800F9004, v0, 248, t3);
  LBU(800F9008, v1, 249, t3);
  SB(800F900C, v0, 88, t3);
  J(800F9010, 800F9038, SB(800F9014, v1, 89, t3));
XL_BLOCK(800F9018)
  ADDU(800F9018, v0, a0, t0);
  LBU(800F901C, v1, 27, v0);
  NOP(800F9020);
  SLT(800F9024, v1, t1, v1);
  BEQ(800F9028, v1, zero, 800F9044, NOP(800F902C));
XL_BLOCK(800F9030)
  SB(800F9030, zero, 88, t3);
  SB(800F9034, zero, 89, t3);
XL_BLOCK(800F9038)
  ADDIU(800F9038, t1, t1, 1);
  J(800F903C, 800F8FEC, ADDIU(800F9040, t3, t3, 8));
XL_BLOCK(800F9044)
  LH(800F9044, v0, 16, a0);
  ADDIU(800F9048, t0, t0, 1);
  SLT(800F904C, v0, v0, t0);
  BEQ(800F9050, v0, zero, 800F8FB4, NOP(800F9054));
XL_BLOCK(800F9058)
  J(800F9058, 800F90B8, NOP(800F905C));
XL_BLOCK(800F9060) // the last line: one cell more than it holds
  LH(800F9060, v0, 14, a0);
  NOP(800F9064);
  ADDU(800F9068, v0, v0, t0);
  SLL(800F906C, v1, v0, 2);
  ADDU(800F9070, v1, v1, v0);
  SLL(800F9074, v1, v1, 2);
  LH(800F9078, v0, 12, a0);
  NOP(800F907C);
  ADDU(800F9080, v1, v1, v0);
  SLL(800F9084, v1, v1, 3);
  ADDU(800F9088, t3, a0, v1);
  LBU(800F908C, t2, 29, a0);
  MOVE(800F9090, t1, zero);
XL_BLOCK(800F9094)
  SB(800F9094, zero, 88, t3);
  SB(800F9098, zero, 89, t3);
  ADDIU(800F909C, t3, t3, 8);
  ADDIU(800F90A0, t1, t1, 1);
  SLT(800F90A4, v0, t2, t1);
  BEQ(800F90A8, v0, zero, 800F9094, NOP(800F90AC));
XL_BLOCK(800F90B0)
  J(800F90B0, 800F9044, NOP(800F90B4));
XL_BLOCK(800F90B8) // the counts move up a line
  LBU(800F90B8, v0, 31, a0);
  LBU(800F90BC, v1, 27, a0);
  NOP(800F90C0);
  ADDU(800F90C4, v0, v0, v1);
  SB(800F90C8, v0, 31, a0);
  LBU(800F90CC, v0, 28, a0);
  LBU(800F90D0, v1, 29, a0);
  SB(800F90D4, v0, 27, a0);
  SB(800F90D8, v1, 28, a0);
  SB(800F90DC, zero, 29, a0);
XL_BLOCK(800F90E0)
  LBU(800F90E0, v0, 27, a0);
  LBU(800F90E4, v1, 28, a0);
  NOP(800F90E8);
  ADDU(800F90EC, v0, v0, v1);
  SB(800F90F0, v0, 26, a0);
  LW(800F90F4, v0, 32, a0);
  NOP(800F90F8);
  ADDIU(800F90FC, v0, v0, 2);
  JR(800F9100, ra, SW(800F9104, v0, 32, a0));
XL_END

// $c, a0: window. The lines in use cleared, line 0 and glyph slot 6 again.
XL_GAME_FN(800F9108, 4, (800F9118, 14), (800F9150, 6), (800F9168, 5), (800F917C, 13))
XL_BLOCK(800F9108)
  LH(800F9108, v0, 16, a0);
  NOP(800F910C);
  BLTZ(800F9110, v0, 800F917C, MOVE(800F9114, t0, zero));
XL_BLOCK(800F9118)
  LH(800F9118, v0, 14, a0);
  NOP(800F911C);
  ADDU(800F9120, v0, v0, t0);
  SLL(800F9124, v1, v0, 2);
  ADDU(800F9128, v1, v1, v0);
  SLL(800F912C, v1, v1, 2);
  LH(800F9130, v0, 12, a0);
  NOP(800F9134);
  ADDU(800F9138, v1, v1, v0);
  SLL(800F913C, v1, v1, 3);
  ADDU(800F9140, t3, a0, v1);
  ADDU(800F9144, v0, a0, t0);
  LBU(800F9148, t2, 27, v0);
  MOVE(800F914C, t1, zero);
XL_BLOCK(800F9150) // one cell more than the line holds
  SB(800F9150, zero, 88, t3);
  SB(800F9154, zero, 89, t3);
  ADDIU(800F9158, t1, t1, 1);
  SLT(800F915C, v0, t2, t1);
  BEQ(800F9160, v0, zero, 800F9150, ADDIU(800F9164, t3, t3, 8));
XL_BLOCK(800F9168)
  LH(800F9168, v0, 16, a0);
  ADDIU(800F916C, t0, t0, 1);
  SLT(800F9170, v0, v0, t0);
  BEQ(800F9174, v0, zero, 800F9118, NOP(800F9178));
XL_BLOCK(800F917C)
  SH(800F917C, zero, 16, a0);
  SB(800F9180, zero, 26, a0);
  SB(800F9184, zero, 27, a0);
  SB(800F9188, zero, 28, a0);
  SB(800F918C, zero, 29, a0);
  LI(800F9190, v0, 6);
  SB(800F9194, v0, 30, a0);
  SB(800F9198, v0, 31, a0);
  LW(800F919C, v0, 32, a0);
  NOP(800F91A0);
  ADDIU(800F91A4, v0, v0, 2);
  JR(800F91A8, ra, SW(800F91AC, v0, 32, a0));
XL_END

// $k, a0: window. A newly pressed Circle passes the code and clears the
// prompt; otherwise the prompt animates.
XL_GAME_FN(800F91B4, 5, (800F91C8, 2), (800F91D0, 8))
XL_BLOCK(800F91B4)
  LW(800F91B4, v0, 0x30C, gp); // guest_pad_pressed(0)
  NOP(800F91B8);
  ANDI(800F91BC, v0, v0, 0x20);
  BNE(800F91C0, v0, zero, 800F91D0, NOP(800F91C4));
XL_BLOCK(800F91C8)
  J(800F91C8, 800F91F0, NOP(800F91CC));
XL_BLOCK(800F91D0)
  SH(800F91D0, zero, 20, a0);
  SH(800F91D4, zero, 8, a0);
  LW(800F91D8, v0, 32, a0);
  SB(800F91DC, zero, 2312, a0); // the prompt cell, row 13 column 18
  SB(800F91E0, zero, 2313, a0);
  ADDIU(800F91E4, v0, v0, 2);
  JR(800F91E8, ra, SW(800F91EC, v0, 32, a0));
XL_END

// The prompt's frame by its counter, 8 steps each; the counter on to 23
// and back to 0.
XL_GAME_FN(800F91F0, 5, (800F9204, 1), (800F9208, 8), (800F9228, 2), (800F9230, 2))
XL_BLOCK(800F91F0)
  LH(800F91F0, v1, 8, a0);
  NOP(800F91F4);
  MOVE(800F91F8, v0, v1);
  BGEZ(800F91FC, v0, 800F9208, NOP(800F9200));
XL_BLOCK(800F9204)
  ADDIU(800F9204, v0, v1, 7);
XL_BLOCK(800F9208)
  SRA(800F9208, v0, v0, 3);
  SLL(800F920C, v0, v0, 4);
  ADDIU(800F9210, v0, v0, 16);
  SB(800F9214, v0, 2312, a0);
  SB(800F9218, zero, 2313, a0);
  LI(800F921C, v0, 23);
  BNE(800F9220, v1, v0, 800F9230, ADDIU(800F9224, v1, v1, 1));
XL_BLOCK(800F9228)
  J(800F9228, 800F9238, MOVE(800F922C, v0, zero));
XL_BLOCK(800F9230)
  J(800F9230, 800F9238, MOVE(800F9234, v0, v1));
XL_END

// v0: the new prompt counter.
XL_GAME_FN(800F9238, 2)
XL_BLOCK(800F9238)
  JR(800F9238, ra, SH(800F923C, v0, 8, a0));
XL_END

// $w(N), a0: window. The digits after the code, the pointer past the
// closing parenthesis, N steps of delay.
XL_GAME_FN(800F9240, 11, (800F926C, 1), (800F9270, 8), (800F9290, 2), (800F9298, 1), (800F929C, 14),
           (800F92D4, 1), (800F92D8, 4), (800F92E8, 4))
XL_BLOCK(800F9240)
  LW(800F9240, v1, 32, a0);
  LUI(800F9244, t0, 0x8014);
  ADDIU(800F9248, t0, t0, -0x49C3); // guest_char_class
  LBU(800F924C, v0, 3, v1);
  NOP(800F9250);
  ADDU(800F9254, v0, t0, v0);
  LBU(800F9258, v0, 0, v0);
  NOP(800F925C);
  ANDI(800F9260, v0, v0, 4);
  BNE(800F9264, v0, zero, 800F9298, ADDIU(800F9268, v1, v1, 3));
XL_BLOCK(800F926C)
  ADDIU(800F926C, v1, v1, 1);
XL_BLOCK(800F9270) // the first digit from p + 4 on
  LBU(800F9270, v0, 0, v1);
  NOP(800F9274);
  ADDU(800F9278, v0, t0, v0);
  LBU(800F927C, v0, 0, v0);
  NOP(800F9280);
  ANDI(800F9284, v0, v0, 4);
  BNE(800F9288, v0, zero, 800F9298, NOP(800F928C));
XL_BLOCK(800F9290)
  J(800F9290, 800F9270, ADDIU(800F9294, v1, v1, 1));
XL_BLOCK(800F9298)
  MOVE(800F9298, a1, zero);
XL_BLOCK(800F929C)
  LBU(800F929C, v0, 0, v1);
  SLL(800F92A0, a2, a1, 2);
  ADDU(800F92A4, a2, a2, a1);
  SLL(800F92A8, a2, a2, 1);
  ADDU(800F92AC, a1, a2, v0);
  ADDIU(800F92B0, a1, a1, -0x30);
  LBU(800F92B4, v0, 1, v1);
  NOP(800F92B8);
  ADDU(800F92BC, v0, t0, v0);
  LBU(800F92C0, v0, 0, v0);
  NOP(800F92C4);
  ANDI(800F92C8, v0, v0, 4);
  BNE(800F92CC, v0, zero, 800F929C, ADDIU(800F92D0, v1, v1, 1));
XL_BLOCK(800F92D4)
  LI(800F92D4, a2, 0x29);
XL_BLOCK(800F92D8) // past the closing parenthesis
  LBU(800F92D8, v0, 0, v1);
  NOP(800F92DC);
  BNE(800F92E0, v0, a2, 800F92D8, ADDIU(800F92E4, v1, v1, 1));
XL_BLOCK(800F92E8)
  SW(800F92E8, v1, 32, a0);
  SH(800F92EC, zero, 18, a0);
  JR(800F92F0, ra, SH(800F92F4, a1, 20, a0));
XL_END
