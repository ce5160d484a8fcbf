// The directory search of the file layer: first and next entry.
#include "translated/bios/files/guest_bios_files.h"
#include "translated/kit/xl_kit.h"

// First directory entry. The search keeps its descriptor from its first
// call to the next initialisation, marked so that no open or path operation
// takes it meanwhile.
XL_BIOS_FN(1FC03F00, 8, (BFC03F20, 2), (BFC03F28, 3), (BFC03F34, 2), (BFC03F3C, 4), (BFC03F4C, 3),
           (BFC03F58, 9), (BFC03F7C, 5), (BFC03F90, 3))
XL_BLOCK(BFC03F00)
  ADDIU(BFC03F00, sp, sp, -40);
  LW(BFC03F04, v0, BiosFileSearchDescriptor, zero);
  SW(BFC03F08, s1, 28, sp);
  MOVE(BFC03F0C, s1, a0); // the path
  SW(BFC03F10, s0, 24, sp);
  MOVE(BFC03F14, s0, a1); // the caller's entry
  BNE(BFC03F18, v0, zero, BFC03F3C, SW(BFC03F1C, ra, 32, sp));
XL_BLOCK(BFC03F20)
  JAL(BFC03F20, BFC04374, NOP(BFC03F24));
XL_BLOCK(BFC03F28)
  SW(BFC03F28, v0, BiosFileSearchDescriptor, zero);
  BEQ(BFC03F2C, v0, zero, BFC03F90, LI(BFC03F30, v1, 24)); // no free descriptor
XL_BLOCK(BFC03F34)
  LUI(BFC03F34, v1, bios_search_mark >> 16);
  SW(BFC03F38, v1, BIOS_FD(mode), v0);
XL_BLOCK(BFC03F3C)
  MOVE(BFC03F3C, a0, s1);
  ADDIU(BFC03F40, a1, sp, 16);
  JAL(BFC03F44, BFC043D0, ADDIU(BFC03F48, a2, sp, 20));
XL_BLOCK(BFC03F4C)
  LI(BFC03F4C, v1, -1);
  BEQ(BFC03F50, v0, v1, BFC03F90, LI(BFC03F54, v1, 19)); // no such device: the mark stays
XL_BLOCK(BFC03F58)
  LW(BFC03F58, a0, BiosFileSearchDescriptor, zero);
  LW(BFC03F5C, v1, 20, sp);
  LW(BFC03F60, t0, 16, sp);
  SW(BFC03F64, v1, BIOS_FD(unit), a0);
  SW(BFC03F68, t0, BIOS_FD(device), a0);
  LW(BFC03F6C, t0, BIOS_DEV(first_entry_op), t0);
  MOVE(BFC03F70, a1, v0); // the pattern
  JALR(BFC03F74, ra, t0, MOVE(BFC03F78, a2, s0));
XL_BLOCK(BFC03F7C)
  LW(BFC03F7C, ra, 32, sp);
  LW(BFC03F80, s1, 28, sp);
  LW(BFC03F84, s0, 24, sp);
  JR(BFC03F88, ra, ADDIU(BFC03F8C, sp, sp, 40));
XL_BLOCK(BFC03F90)
  SW(BFC03F90, v1, BiosFileLastError, zero);
  B(BFC03F94, BFC03F7C, MOVE(BFC03F98, v0, zero));
XL_END

// Next directory entry: on to the device of the running search, which
// returns to our caller.
XL_BIOS_FN(1FC03FB0, 8)
XL_BLOCK(BFC03FB0)
  LW(BFC03FB0, v0, BiosFileSearchDescriptor, zero);
  MOVE(BFC03FB4, a1, a0); // the caller's entry
  LW(BFC03FB8, t0, BIOS_FD(device), v0);
  MOVE(BFC03FBC, a0, v0);
  LW(BFC03FC0, t0, BIOS_DEV(next_entry_op), t0);
  NOP(BFC03FC4);
  JR(BFC03FC8, t0, NOP(BFC03FCC));
XL_END
