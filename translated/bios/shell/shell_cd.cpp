// The shell's own CD-ROM driver: one bounded piece of work per step, one
// state per outstanding command, controller events dispatched through the
// handler tables of the shell's data. Everything from the poll on runs in
// the step's frame: s0 = s2 = 0x80040000 (state and retry delay), and the
// poll enters each handler with t0 = 0x1F800000 and t1 = 0xBF800000 (the
// ports and their uncached mirror). Handlers end in the step's epilogue.
#include "translated/bios/shell/guest_bios_shell.h"
#include "translated/kit/xl_kit.h"

// Channel 3 armed for one sector into the buffer, then Pause.
XL_BIOS_FN(1FC0B184, 35)
XL_BLOCK(80030C84)
  LUI(80030C84, t0, 0x1F80);
  LUI(80030C88, v0, 0x0002);
  ORI(80030C8C, v0, v0, 0x0943);
  SW(80030C90, v0, 0x1018, t0);
  LI(80030C94, v0, 0x132C);
  SW(80030C98, v0, 0x1020, t0);
  SB(80030C9C, zero, 0x1800, t0);
  LBU(80030CA0, v0, 0x1800, t0);
  SB(80030CA4, zero, 0x1803, t0);
  LBU(80030CA8, v0, 0x1803, t0);
  SB(80030CAC, zero, 0x1800, t0);
  LI(80030CB0, v0, 0x80);
  SB(80030CB4, v0, 0x1803, t0);
  LW(80030CB8, v0, 0x10F4, t0);
  LUI(80030CBC, v1, 0x0088);
  SLL(80030CC0, v0, v0, 8);
  SRL(80030CC4, v0, v0, 8);
  OR(80030CC8, v0, v0, v1);
  SW(80030CCC, v0, 0x10F4, t0);
  LW(80030CD0, v0, 0x10F0, t0);
  NOP(80030CD4);
  ORI(80030CD8, v0, v0, 0x8000);
  SW(80030CDC, v0, 0x10F0, t0);
  LUI(80030CE0, v0, shell_cd_sector >> 16);
  ADDIU(80030CE4, v0, v0, (s16)(shell_cd_sector & 0xFFFF));
  SW(80030CE8, v0, 0x10B0, t0);
  LUI(80030CEC, v0, 0x0001);
  ORI(80030CF0, v0, v0, 0x0200);
  SW(80030CF4, v0, 0x10B4, t0);
  LUI(80030CF8, v0, 0x1100);
  SW(80030CFC, v0, 0x10B8, t0);
  SB(80030D00, zero, 0x1800, t0);
  LI(80030D04, v0, 9);
  JR(80030D08, ra, SB(80030D0C, v0, 0x1801, t0));
XL_END

// All five flags acknowledged and enabled, Init, state 1.
XL_BIOS_FN(1FC0B218, 13)
XL_BLOCK(80030D18)
  LUI(80030D18, t0, 0x1F80);
  LI(80030D1C, v0, 1);
  SB(80030D20, v0, 0x1800, t0);
  LI(80030D24, v1, 0x1F);
  SB(80030D28, v1, 0x1803, t0);
  SB(80030D2C, v0, 0x1800, t0);
  SB(80030D30, v1, 0x1802, t0);
  SB(80030D34, zero, 0x1800, t0);
  LI(80030D38, v1, 0x0A);
  SB(80030D3C, v1, 0x1801, t0);
  LUI(80030D40, v1, shell_cd_state >> 16);
  JR(80030D44, ra, SW(80030D48, v0, (s16)(shell_cd_state & 0xFFFF), v1));
XL_END

// Finished: stopped, or ten errors or more.
XL_BIOS_FN(1FC0B250, 5, (BFC0B264, 2), (BFC0B26C, 2))
XL_BLOCK(80030D50)
  LUI(80030D50, v1, shell_cd_state >> 16);
  LW(80030D54, v0, (s16)(shell_cd_state & 0xFFFF), v1);
  LW(80030D58, v1, (s16)(shell_cd_error_count & 0xFFFF), v1);
  BEQ(80030D5C, v0, zero, 80030D6C, LI(80030D60, v0, 1));
XL_BLOCK(80030D64)
  SLTIU(80030D64, v0, v1, 10);
  XORI(80030D68, v0, v0, 1);
XL_BLOCK(80030D6C)
  JR(80030D6C, ra, NOP(80030D70));
XL_END

// Passed: state 14 or 15.
XL_BIOS_FN(1FC0B280, 6)
XL_BLOCK(80030D80)
  LUI(80030D80, v1, shell_cd_state >> 16);
  LW(80030D84, v0, (s16)(shell_cd_state & 0xFFFF), v1);
  NOP(80030D88);
  ADDIU(80030D8C, v0, v0, -14);
  JR(80030D90, ra, SLTIU(80030D94, v0, v0, 2));
XL_END

XL_BIOS_FN(1FC0B298, 6)
XL_BLOCK(80030D98)
  LUI(80030D98, v1, shell_cd_state >> 16);
  LW(80030D9C, v0, (s16)(shell_cd_state & 0xFFFF), v1);
  NOP(80030DA0);
  XORI(80030DA4, v0, v0, 15);
  JR(80030DA8, ra, SLTIU(80030DAC, v0, v0, 1));
XL_END

// a0 = the retry limit. The transfer test of states 8 and 12 runs on every
// call; while a retry delay runs the controller is not polled and each call
// with a limit counts it up, the one that reaches the limit retries.
XL_POLLING(1FC0B2B0)
XL_BIOS_FN(1FC0B2B0, 13, (BFC0B2E4, 2), (BFC0B2EC, 2), (BFC0B2F4, 5), (BFC0B308, 2), (BFC0B310, 2),
           (BFC0B318, 2), (BFC0B320, 5), (BFC0B334, 2), (BFC0B33C, 2), (BFC0B344, 2))
XL_BLOCK(80030DB0)
  ADDIU(80030DB0, sp, sp, -56);
  SW(80030DB4, ra, 52, sp);
  SW(80030DB8, s5, 48, sp);
  SW(80030DBC, s4, 44, sp);
  SW(80030DC0, s3, 40, sp);
  SW(80030DC4, s2, 36, sp);
  SW(80030DC8, s1, 32, sp);
  SW(80030DCC, s0, 28, sp);
  LUI(80030DD0, s0, shell_cd_state >> 16);
  LW(80030DD4, v0, (s16)(shell_cd_state & 0xFFFF), s0);
  LI(80030DD8, v1, 12);
  BEQ(80030DDC, v0, v1, 80030E9C, LI(80030DE0, v1, 14));
XL_BLOCK(80030DE4)
  BEQ(80030DE4, v0, v1, 80030E78, LI(80030DE8, v1, 8));
XL_BLOCK(80030DEC)
  BEQ(80030DEC, v0, v1, 80030E9C, NOP(80030DF0));
XL_BLOCK(80030DF4)
  LUI(80030DF4, s2, shell_cd_retry_delay >> 16);
  LW(80030DF8, v1, (s16)(shell_cd_retry_delay & 0xFFFF), s2);
  LI(80030DFC, a1, 1);
  BEQ(80030E00, v1, zero, 80030F10, NOP(80030E04));
XL_BLOCK(80030E08)
  BEQ(80030E08, a0, zero, 80030E78, SLTU(80030E0C, v0, v1, a0));
XL_BLOCK(80030E10)
  BEQ(80030E10, v0, zero, 80030E20, NOP(80030E14));
XL_BLOCK(80030E18)
  J(80030E18, 80031104, ADDIU(80030E1C, v0, v1, 1));
XL_BLOCK(80030E20) // 3: GetTN, 4: GetID, 1 and 2: start again
  LW(80030E20, v0, (s16)(shell_cd_state & 0xFFFF), s0);
  SW(80030E24, zero, (s16)(shell_cd_retry_delay & 0xFFFF), s2);
  SLTIU(80030E28, v1, v0, 4);
  BEQ(80030E2C, v1, zero, 80030ED4, LI(80030E30, v1, 3));
XL_BLOCK(80030E34)
  BEQ(80030E34, v0, v1, 80031048, NOP(80030E38));
XL_BLOCK(80030E3C)
  BNE(80030E3C, v0, zero, 80030EEC, NOP(80030E40));
XL_BLOCK(80030E44)
  B(80030E44, 80030E78, NOP(80030E48));
XL_END

XL_BIOS_FN(1FC0B378, 9)
XL_BLOCK(80030E78)
  LW(80030E78, ra, 52, sp);
  LW(80030E7C, s5, 48, sp);
  LW(80030E80, s4, 44, sp);
  LW(80030E84, s3, 40, sp);
  LW(80030E88, s2, 36, sp);
  LW(80030E8C, s1, 32, sp);
  LW(80030E90, s0, 28, sp);
  JR(80030E94, ra, ADDIU(80030E98, sp, sp, 56));
XL_END

// The transfer of state 8 or 12 is over when CHCR bit 24 is clear: the
// channel's flag acknowledged, the next state, then the delay test. The
// retry of states 4-15 follows: only 4 reissues (GetID).
XL_BIOS_FN(1FC0B39C, 6, (BFC0B3B4, 8), (BFC0B3D4, 3))
XL_BLOCK(80030E9C)
  LUI(80030E9C, t0, 0x1F80);
  LW(80030EA0, v1, 0x10B8, t0);
  LUI(80030EA4, t1, 0x0100);
  AND(80030EA8, v1, v1, t1);
  BNE(80030EAC, v1, zero, 80030DF4, LUI(80030EB0, t1, 0x8800));
XL_BLOCK(80030EB4)
  LW(80030EB4, v1, 0x10F4, t0);
  ADDIU(80030EB8, v0, v0, 1);
  SLL(80030EBC, v1, v1, 8);
  SRL(80030EC0, v1, v1, 8);
  OR(80030EC4, v1, v1, t1);
  SW(80030EC8, v1, 0x10F4, t0);
  J(80030ECC, 80030DF4, SW(80030ED0, v0, (s16)(shell_cd_state & 0xFFFF), s0));
XL_BLOCK(80030ED4)
  LI(80030ED4, v1, 4);
  BNE(80030ED8, v0, v1, 80030E78, LI(80030EDC, v1, 0x1A));
  XL_FALLS_INTO(1FC0B3E0);
XL_END

// GetID (v1 = 0x1A). Then the restart of states 1 and 2: the frame closes
// and the start routine returns to the step's caller.
XL_BIOS_FN(1FC0B3E0, 3, (BFC0B3EC, 9))
XL_BLOCK(80030EE0)
  LUI(80030EE0, t0, 0x1F80);
  J(80030EE4, 80031030, SB(80030EE8, zero, 0x1800, t0));
XL_BLOCK(80030EEC)
  LW(80030EEC, ra, 52, sp);
  LW(80030EF0, s5, 48, sp);
  LW(80030EF4, s4, 44, sp);
  LW(80030EF8, s3, 40, sp);
  LW(80030EFC, s2, 36, sp);
  LW(80030F00, s1, 32, sp);
  LW(80030F04, s0, 28, sp);
  J(80030F08, 80030D18, ADDIU(80030F0C, sp, sp, 56));
XL_END

// a1 = 1. The flags are acknowledged before any response byte is read;
// types 1-5 go to their handlers, 0, 6 and 7 are dropped.
XL_BIOS_FN(1FC0B410, 8, (BFC0B430, 3), (BFC0B43C, 2), (BFC0B444, 2), (BFC0B44C, 4), (BFC0B45C, 6))
XL_BLOCK(80030F10)
  LUI(80030F10, t0, 0x1F80);
  SB(80030F14, a1, 0x1800, t0);
  LUI(80030F18, t1, 0xBF80);
  LBU(80030F1C, v0, 0x1803, t1);
  NOP(80030F20);
  ANDI(80030F24, v1, v0, 7);
  BEQ(80030F28, v1, zero, 80030F3C, ANDI(80030F2C, a2, v0, 0x18));
XL_BLOCK(80030F30)
  SB(80030F30, a1, 0x1800, t0);
  LI(80030F34, a3, 7);
  SB(80030F38, a3, 0x1803, t0);
XL_BLOCK(80030F3C)
  BEQ(80030F3C, a2, zero, 80030F4C, ADDIU(80030F40, v1, v1, -1));
XL_BLOCK(80030F44)
  SB(80030F44, a1, 0x1800, t0);
  SB(80030F48, a2, 0x1803, t0);
XL_BLOCK(80030F4C)
  ANDI(80030F4C, v1, v1, 0xFF);
  SLTIU(80030F50, v0, v1, 5);
  BEQ(80030F54, v0, zero, 80030E78, SLL(80030F58, v1, v1, 2));
XL_BLOCK(80030F5C)
  LUI(80030F5C, v0, shell_cd_irq_table >> 16);
  ADDU(80030F60, v0, v0, v1);
  LW(80030F64, v0, (s16)(shell_cd_irq_table & 0xFFFF), v0);
  NOP(80030F68);
  JR(80030F6C, v0, NOP(80030F70));
XL_END

// Data ready: one byte read; in states 7 and 11 the sector is fetched and
// the state moves on. The tail stores v0 as the state.
XL_BIOS_FN(1FC0B484, 8, (BFC0B4A4, 2), (BFC0B4AC, 2), (BFC0B4B4, 2), (BFC0B4BC, 2), (BFC0B4C4, 1),
           (BFC0B4C8, 2))
XL_BLOCK(80030F84)
  LUI(80030F84, t0, 0x1F80);
  LUI(80030F88, t1, 0xBF80);
  SB(80030F8C, zero, 0x1800, t0);
  LBU(80030F90, v0, 0x1801, t1);
  LW(80030F94, v1, (s16)(shell_cd_state & 0xFFFF), s0);
  LI(80030F98, v0, 7);
  BEQ(80030F9C, v1, v0, 80030FBC, LI(80030FA0, v0, 11));
XL_BLOCK(80030FA4)
  BNE(80030FA4, v1, v0, 80030E78, NOP(80030FA8));
XL_BLOCK(80030FAC)
  JAL(80030FAC, 80030C84, NOP(80030FB0));
XL_BLOCK(80030FB4)
  B(80030FB4, 80030FC8, LI(80030FB8, v0, 12));
XL_BLOCK(80030FBC)
  JAL(80030FBC, 80030C84, NOP(80030FC0));
XL_BLOCK(80030FC4)
  LI(80030FC4, v0, 8);
XL_BLOCK(80030FC8)
  J(80030FC8, 80030E78, SW(80030FCC, v0, (s16)(shell_cd_state & 0xFFFF), s0));
XL_END

// Complete: the status byte read, then the handler of states 1-13.
XL_BIOS_FN(1FC0B4D0, 8, (BFC0B4F0, 6))
XL_BLOCK(80030FD0)
  SB(80030FD0, zero, 0x1800, t0);
  LBU(80030FD4, v0, 0x1801, t1);
  LW(80030FD8, v1, (s16)(shell_cd_state & 0xFFFF), s0);
  NOP(80030FDC);
  ADDIU(80030FE0, v1, v1, -1);
  SLTIU(80030FE4, v0, v1, 13);
  BEQ(80030FE8, v0, zero, 80030E78, SLL(80030FEC, v1, v1, 2));
XL_BLOCK(80030FF0)
  LUI(80030FF0, v0, shell_cd_complete_table >> 16);
  ADDU(80030FF4, v0, v0, v1);
  LW(80030FF8, v0, (s16)(shell_cd_complete_table & 0xFFFF), v0);
  NOP(80030FFC);
  JR(80031000, v0, NOP(80031004));
XL_END

// Init answered once: Init again, the error count cleared. The tail writes
// v1 as the command.
XL_BIOS_FN(1FC0B514, 7, (BFC0B530, 2))
XL_BLOCK(80031014)
  LI(80031014, v0, 2);
  SW(80031018, v0, (s16)(shell_cd_state & 0xFFFF), s0);
  LUI(8003101C, v0, shell_cd_error_count >> 16);
  SW(80031020, zero, (s16)(shell_cd_error_count & 0xFFFF), v0);
  LUI(80031024, t0, 0x1F80);
  SB(80031028, zero, 0x1800, t0);
  LI(8003102C, v1, 0x0A);
XL_BLOCK(80031030)
  J(80031030, 80030E78, SB(80031034, v1, 0x1801, t0));
XL_END

// Init answered twice: GetTN, the error count cleared; the retry of state
// 3 enters at the command.
XL_BIOS_FN(1FC0B538, 4, (BFC0B548, 4))
XL_BLOCK(80031038)
  LI(80031038, v0, 3);
  SW(8003103C, v0, (s16)(shell_cd_state & 0xFFFF), s0);
  LUI(80031040, v0, shell_cd_error_count >> 16);
  SW(80031044, zero, (s16)(shell_cd_error_count & 0xFFFF), v0);
XL_BLOCK(80031048)
  LUI(80031048, t0, 0x1F80);
  SB(8003104C, zero, 0x1800, t0);
  J(80031050, 80031030, LI(80031054, v1, 0x13));
XL_END

// GetID complete: its other seven bytes dropped, Setmode 0x00, state 5.
XL_BIOS_FN(1FC0B558, 14)
XL_BLOCK(80031058)
  SB(80031058, zero, 0x1800, t0);
  LBU(8003105C, v0, 0x1801, t1);
  LBU(80031060, v1, 0x1801, t1);
  LBU(80031064, v0, 0x1801, t1);
  LBU(80031068, v1, 0x1801, t1);
  LBU(8003106C, v0, 0x1801, t1);
  LBU(80031070, v1, 0x1801, t1);
  LBU(80031074, v0, 0x1801, t1);
  SB(80031078, zero, 0x1800, t0);
  SB(8003107C, zero, 0x1802, t0);
  LI(80031080, v1, 0x0E);
  SB(80031084, v1, 0x1801, t0);
  J(80031088, 80030FC8, LI(8003108C, v0, 5));
XL_END

