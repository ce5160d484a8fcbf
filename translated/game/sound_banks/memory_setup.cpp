// The sound-memory block table's set-up and the busy flag of the bank
// loading sequence.
#include "translated/kit/xl_kit.h"

// The whole allocatable part of sound memory as one free tail; a capacity
// of 0 or less writes nothing and gives 0.
XL_GAME_FN(8010377C, 3, (80103788, 2), (80103790, 14), (801037C8, 5))
XL_BLOCK(8010377C)
  LUI(8010377C, v1, 0x8013);
  BGTZ(80103780, a0, 80103790, LUI(80103784, v0, 0x4000));
XL_BLOCK(80103788)
  B(80103788, 801037C8, ADDU(8010378C, a0, zero, zero));
XL_BLOCK(80103790)
  ORI(80103790, v0, v0, 0x1010);
  SW(80103794, v0, 0, a1); // the end entry at 0x1010
  LUI(80103798, at, 0x8013);
  SW(8010379C, a1, 0x2448, at); // guest_sound_memory_table
  SW(801037A0, zero, 0x2444, at); // guest_sound_memory_end_index
  SW(801037A4, a0, 0x2440, at); // guest_sound_memory_capacity
  LW(801037A8, v0, 0x2348, v1); // guest_sound_addr_shift
  NOP(801037AC);
  LUI(801037B0, v1, 1);
  SLLV(801037B4, v1, v1, v0);
  ADDIU(801037B8, v1, v1, -0x1010);
  SW(801037BC, v1, 4, a1); // the tail's bytes
  B(801037C0, 801037C8, NOP(801037C4));
XL_BLOCK(801037C8)
  ADDU(801037C8, v0, a0, zero);
  NOP(801037CC);
  NOP(801037D0);
  JR(801037D4, ra, NOP(801037D8));
XL_END

// 1 marks the sequence busy, anything else idle; v0 is 1.
XL_GAME_FN(801037DC, 3, (801037E8, 3), (801037F4, 2), (801037FC, 2))
XL_BLOCK(801037DC)
  LI(801037DC, v0, 1);
  BNE(801037E0, a0, v0, 801037F4, NOP(801037E4));
XL_BLOCK(801037E8)
  LUI(801037E8, at, 0x8013);
  B(801037EC, 801037FC, SW(801037F0, zero, 0x2354, at)); // transfer_idle
XL_BLOCK(801037F4)
  LUI(801037F4, at, 0x8013);
  SW(801037F8, v0, 0x2354, at);
XL_BLOCK(801037FC)
  JR(801037FC, ra, LI(80103800, v0, 1));
XL_END

// 1 while the flag is anything but idle.
XL_GAME_FN(80103804, 6)
XL_BLOCK(80103804)
  LUI(80103804, v0, 0x8013);
  LW(80103808, v0, 0x2354, v0);
  NOP(8010380C);
  XORI(80103810, v0, v0, 1);
  JR(80103814, ra, SLTU(80103818, v0, zero, v0));
XL_END

