// The game's entry and the two runners of its built-in routine list.
#include "translated/kit/xl_kit.h"

// Program start-up: clear the zero-initialised area, place the stack below
// the memory top, hand the heap between them to the kernel and enter the
// main routine, which never returns.
XL_GAME_FN(80105ECC, 4, (80105EDC, 5), (80105EF0, 27), (80105F5C, 5), (80105F70, 1))
XL_BLOCK(80105ECC)
  LUI(80105ECC, v0, 0x8014);
  ADDIU(80105ED0, v0, v0, -0x4810);
  LUI(80105ED4, v1, 0x801B);
  ADDIU(80105ED8, v1, v1, 0x3080);
XL_BLOCK(80105EDC)
  SW(80105EDC, zero, 0, v0); // the first store comes before the first compare
  ADDIU(80105EE0, v0, v0, 4);
  SLTU(80105EE4, at, v0, v1);
  BNE(80105EE8, at, zero, 80105EDC, NOP(80105EEC));
XL_BLOCK(80105EF0)
  LUI(80105EF0, v0, 0x8013);
  LW(80105EF4, v0, 0x2B08, v0); // guest_memory_top
  NOP(80105EF8);
  ADDIU(80105EFC, v0, v0, -8);
  LUI(80105F00, t0, 0x8000);
  OR(80105F04, sp, v0, t0);
  LUI(80105F08, a0, 0x801B);
  ADDIU(80105F0C, a0, a0, 0x3080);
  SLL(80105F10, a0, a0, 3);
  SRL(80105F14, a0, a0, 3); // the area's physical end
  LUI(80105F18, v1, 0x8013);
  LW(80105F1C, v1, 0x2B04, v1); // guest_stack_size
  NOP(80105F20);
  SUBU(80105F24, a1, v0, v1);
  SUBU(80105F28, a1, a1, a0); // unchecked: a negative size goes to the kernel as it is
  OR(80105F2C, a0, a0, t0);
  LUI(80105F30, at, 0x8013);
  SW(80105F34, a1, 0x2AE8, at); // guest_heap_size
  LUI(80105F38, at, 0x8013);
  SW(80105F3C, a0, 0x2AE4, at); // guest_heap_base
  LUI(80105F40, at, 0x8014);
  SW(80105F44, ra, -0x42C0, at); // guest_startup_return_address
  LUI(80105F48, gp, 0x8014);
  ADDIU(80105F4C, gp, gp, -0x4844);
  ADDU(80105F50, fp, sp, zero);
  JAL(80105F54, 80128BFC, ADDIU(80105F58, a0, a0, 4)); // A0 39h: initialise the heap
XL_BLOCK(80105F5C)
  LUI(80105F5C, ra, 0x8014);
  LW(80105F60, ra, -0x42C0, ra); // reloaded, then replaced by the call
  NOP(80105F64);
  JAL(80105F68, 800E31B8, NOP(80105F6C));
XL_BLOCK(80105F70)
  NOP(80105F70); // only reached if the main routine came back: into the runner
  XL_FALLS_INTO(80105F74);
XL_END

// Initialiser runner: once, walks the built-in routine list (empty here).
XL_GAME_FN(80105F74, 7, (80105F90, 8), (80105FB0, 5), (80105FC4, 2), (80105FCC, 6))
XL_BLOCK(80105F74)
  ADDIU(80105F74, sp, sp, -0x10);
  LUI(80105F78, v0, 0x8013);
  LW(80105F7C, v0, 0x2AE0, v0); // guest_init_done
  SW(80105F80, s0, 4, sp);
  SW(80105F84, s1, 8, sp);
  BNE(80105F88, v0, zero, 80105FCC, SW(80105F8C, ra, 0xC, sp));
XL_BLOCK(80105F90)
  LI(80105F90, v0, 1);
  LUI(80105F94, at, 0x8013);
  SW(80105F98, v0, 0x2AE0, at);
  LUI(80105F9C, s0, 0x800E);
  ADDIU(80105FA0, s0, s0, 0x31B8);
  ADDU(80105FA4, s1, zero, zero);
  BEQ(80105FA8, s1, zero, 80105FCC, NOP(80105FAC));
XL_BLOCK(80105FB0)
  LW(80105FB0, v0, 0, s0);
  NOP(80105FB4);
  ADDIU(80105FB8, s0, s0, 4);
  JALR(80105FBC, ra, v0, ADDIU(80105FC0, s1, s1, -1)); // already counted down when the routine runs
XL_BLOCK(80105FC4)
  BNE(80105FC4, s1, zero, 80105FB0, NOP(80105FC8));
XL_BLOCK(80105FCC)
  LW(80105FCC, s1, 8, sp);
  LW(80105FD0, s0, 4, sp);
  LW(80105FD4, ra, 0xC, sp);
  NOP(80105FD8);
  JR(80105FDC, ra, ADDIU(80105FE0, sp, sp, 0x10));
XL_END

// Finaliser runner: the twin for the program's end; leaves the flag alone.
XL_GAME_FN(80105FE4, 8, (80106004, 5), (80106018, 5), (8010602C, 2), (80106034, 6))
XL_BLOCK(80105FE4)
  ADDIU(80105FE4, sp, sp, -0x10);
  LUI(80105FE8, v0, 0x8013);
  LW(80105FEC, v0, 0x2AE0, v0);
  SW(80105FF0, s0, 4, sp);
  SW(80105FF4, s1, 8, sp);
  SW(80105FF8, ra, 0xC, sp);
  BEQ(80105FFC, v0, zero, 80106034, NOP(80106000));
XL_BLOCK(80106004)
  LUI(80106004, s0, 0x800E);
  ADDIU(80106008, s0, s0, 0x31B8);
  ADDU(8010600C, s1, zero, zero);
  BEQ(80106010, s1, zero, 80106034, NOP(80106014));
XL_BLOCK(80106018)
  LW(80106018, v0, 0, s0);
  NOP(8010601C);
  ADDIU(80106020, s0, s0, 4);
  JALR(80106024, ra, v0, ADDIU(80106028, s1, s1, -1));
XL_BLOCK(8010602C)
  BNE(8010602C, s1, zero, 80106018, NOP(80106030));
XL_BLOCK(80106034)
  LW(80106034, s1, 8, sp);
  LW(80106038, s0, 4, sp);
  LW(8010603C, ra, 0xC, sp);
  NOP(80106040);
  JR(80106044, ra, ADDIU(80106048, sp, sp, 0x10));
XL_END
