// The operations on paths that open nothing: on a whole device, on one
// path and on two.
#include "translated/bios/files/guest_bios_files.h"
#include "translated/kit/xl_kit.h"

// Device operation (format): on the whole device. The descriptor is only
// borrowed, so its mode stays 0.
XL_BIOS_FN(1FC03FD4, 5, (BFC03FE8, 3), (BFC03FF4, 4), (BFC04004, 3), (BFC04010, 8), (BFC04030, 3),
           (BFC0403C, 1), (BFC04040, 2), (BFC04048, 4), (BFC04058, 4))
XL_BLOCK(BFC03FD4)
  ADDIU(BFC03FD4, sp, sp, -32);
  SW(BFC03FD8, a0, 32, sp); // the path, in the caller's home slot
  SW(BFC03FDC, ra, 28, sp);
  JAL(BFC03FE0, BFC04374, SW(BFC03FE4, s0, 24, sp));
XL_BLOCK(BFC03FE8)
  MOVE(BFC03FE8, s0, v0);
  BEQ(BFC03FEC, v0, zero, BFC04040, LI(BFC03FF0, v1, 24));
XL_BLOCK(BFC03FF4)
  LW(BFC03FF4, a0, 32, sp);
  ADDIU(BFC03FF8, a1, sp, 16);
  JAL(BFC03FFC, BFC043D0, ADDIU(BFC04000, a2, sp, 20));
XL_BLOCK(BFC04004)
  LI(BFC04004, v1, -1);
  BEQ(BFC04008, v0, v1, BFC04058, LI(BFC0400C, v1, 19));
XL_BLOCK(BFC04010)
  LW(BFC04010, v0, 20, sp);
  LW(BFC04014, t0, 16, sp);
  SW(BFC04018, v0, BIOS_FD(unit), s0);
  SW(BFC0401C, t0, BIOS_FD(device), s0);
  LW(BFC04020, t0, BIOS_DEV(device_op), t0);
  NOP(BFC04024);
  JALR(BFC04028, ra, t0, MOVE(BFC0402C, a0, s0));
XL_BLOCK(BFC04030)
  SW(BFC04030, zero, BIOS_FD(mode), s0); // free whatever the device answers
  BEQ(BFC04034, v0, zero, BFC04048, LI(BFC04038, v0, 1));
XL_BLOCK(BFC0403C)
  LW(BFC0403C, v1, BIOS_FD(error), s0);
XL_BLOCK(BFC04040)
  MOVE(BFC04040, v0, zero);
  SW(BFC04044, v1, BiosFileLastError, zero);
XL_BLOCK(BFC04048)
  LW(BFC04048, ra, 28, sp);
  LW(BFC0404C, s0, 24, sp);
  JR(BFC04050, ra, ADDIU(BFC04054, sp, sp, 32));
XL_BLOCK(BFC04058)
  SW(BFC04058, v1, BiosFileLastError, zero);
  SW(BFC0405C, zero, BIOS_FD(mode), s0);
  B(BFC04060, BFC04048, MOVE(BFC04064, v0, zero));
XL_END

// Two-path operation (rename): both paths on one unit number, done by the
// first path's device. One descriptor, borrowed unmarked, serves both.
XL_BIOS_FN(1FC04FA4, 9, (BFC04FC8, 3), (BFC04FD4, 2), (BFC04FDC, 5), (BFC04FF0, 3), (BFC04FFC, 5),
           (BFC05010, 5), (BFC05024, 3), (BFC05030, 12), (BFC05060, 4), (BFC05070, 1), (BFC05074, 2),
           (BFC0507C, 6), (BFC05094, 5))
XL_BLOCK(BFC04FA4)
  ADDIU(BFC04FA4, sp, sp, -48);
  SW(BFC04FA8, a0, 48, sp); // the first path
  SW(BFC04FAC, a1, 52, sp); // the second path
  SW(BFC04FB0, s0, 32, sp);
  SW(BFC04FB4, s1, 36, sp);
  SW(BFC04FB8, s2, 40, sp);
  SW(BFC04FBC, ra, 44, sp);
  JAL(BFC04FC0, BFC04374, NOP(BFC04FC4));
XL_BLOCK(BFC04FC8)
  MOVE(BFC04FC8, s0, v0);
  BEQ(BFC04FCC, v0, zero, BFC05074, LI(BFC04FD0, v1, 24));
XL_BLOCK(BFC04FD4)
  JAL(BFC04FD4, BFC04374, NOP(BFC04FD8)); // nothing marked the first: the same one
XL_BLOCK(BFC04FDC)
  MOVE(BFC04FDC, s1, v0);
  LW(BFC04FE0, a0, 48, sp);
  ADDIU(BFC04FE4, a1, sp, 16);
  JAL(BFC04FE8, BFC043D0, ADDIU(BFC04FEC, a2, sp, 20));
XL_BLOCK(BFC04FF0)
  LI(BFC04FF0, v1, -1);
  BEQ(BFC04FF4, v0, v1, BFC05094, LI(BFC04FF8, v1, 19));
XL_BLOCK(BFC04FFC)
  MOVE(BFC04FFC, s2, v0); // the first rest
  LW(BFC05000, a0, 52, sp);
  ADDIU(BFC05004, a1, sp, 24);
  JAL(BFC05008, BFC043D0, ADDIU(BFC0500C, a2, sp, 28));
XL_BLOCK(BFC05010)
  LW(BFC05010, t0, 20, sp);
  LW(BFC05014, t1, 28, sp);
  NOP(BFC05018);
  BNE(BFC0501C, t0, t1, BFC05094, LI(BFC05020, v1, 18)); // the units first, the second device after
XL_BLOCK(BFC05024)
  LI(BFC05024, v1, -1);
  BEQ(BFC05028, v0, v1, BFC05094, LI(BFC0502C, v1, 19));
XL_BLOCK(BFC05030)
  LW(BFC05030, t2, 16, sp);
  LW(BFC05034, t3, 24, sp);
  SW(BFC05038, t0, BIOS_FD(unit), s0);
  SW(BFC0503C, t2, BIOS_FD(device), s0);
  SW(BFC05040, t1, BIOS_FD(unit), s1);
  SW(BFC05044, t3, BIOS_FD(device), s1);
  LW(BFC05048, t2, BIOS_DEV(two_path_op), t2);
  MOVE(BFC0504C, a0, s0);
  MOVE(BFC05050, a1, s2);
  MOVE(BFC05054, a2, s1);
  JALR(BFC05058, ra, t2, MOVE(BFC0505C, a3, v0)); // the second rest
XL_BLOCK(BFC05060)
  SW(BFC05060, zero, BIOS_FD(mode), s0);
  SW(BFC05064, zero, BIOS_FD(mode), s1);
  BEQ(BFC05068, v0, zero, BFC0507C, LI(BFC0506C, v0, 1));
XL_BLOCK(BFC05070)
  LW(BFC05070, v1, BIOS_FD(error), s0);
XL_BLOCK(BFC05074)
  MOVE(BFC05074, v0, zero);
  SW(BFC05078, v1, BiosFileLastError, zero);
XL_BLOCK(BFC0507C)
  LW(BFC0507C, ra, 44, sp);
  LW(BFC05080, s2, 40, sp);
  LW(BFC05084, s1, 36, sp);
  LW(BFC05088, s0, 32, sp);
  JR(BFC0508C, ra, ADDIU(BFC05090, sp, sp, 48));
XL_BLOCK(BFC05094)
  SW(BFC05094, v1, BiosFileLastError, zero);
  SW(BFC05098, zero, BIOS_FD(mode), s0);
  SW(BFC0509C, zero, BIOS_FD(mode), s1);
  B(BFC050A0, BFC0507C, MOVE(BFC050A4, v0, zero));
XL_END

// Path operation (delete): the device's path operation on the rest of the
// path. The descriptor is only borrowed.
XL_BIOS_FN(1FC050DC, 5, (BFC050F0, 3), (BFC050FC, 4), (BFC0510C, 3), (BFC05118, 8), (BFC05138, 3),
           (BFC05144, 1), (BFC05148, 2), (BFC05150, 4), (BFC05160, 4))
XL_BLOCK(BFC050DC)
  ADDIU(BFC050DC, sp, sp, -32);
  SW(BFC050E0, a0, 32, sp); // the path, in the caller's home slot
  SW(BFC050E4, ra, 28, sp);
  JAL(BFC050E8, BFC04374, SW(BFC050EC, s0, 24, sp));
XL_BLOCK(BFC050F0)
  MOVE(BFC050F0, s0, v0);
  BEQ(BFC050F4, v0, zero, BFC05148, LI(BFC050F8, v1, 24));
XL_BLOCK(BFC050FC)
  LW(BFC050FC, a0, 32, sp);
  ADDIU(BFC05100, a1, sp, 16);
  JAL(BFC05104, BFC043D0, ADDIU(BFC05108, a2, sp, 20));
XL_BLOCK(BFC0510C)
  LI(BFC0510C, v1, -1);
  BEQ(BFC05110, v0, v1, BFC05160, LI(BFC05114, v1, 19));
XL_BLOCK(BFC05118)
  LW(BFC05118, t1, 20, sp);
  LW(BFC0511C, t0, 16, sp);
  SW(BFC05120, t1, BIOS_FD(unit), s0);
  SW(BFC05124, t0, BIOS_FD(device), s0);
  LW(BFC05128, t0, BIOS_DEV(path_op), t0);
  MOVE(BFC0512C, a1, v0); // the path after the ':'
  JALR(BFC05130, ra, t0, MOVE(BFC05134, a0, s0));
XL_BLOCK(BFC05138)
  SW(BFC05138, zero, BIOS_FD(mode), s0); // free whatever the device answers
  BEQ(BFC0513C, v0, zero, BFC05150, LI(BFC05140, v0, 1));
XL_BLOCK(BFC05144)
  LW(BFC05144, v1, BIOS_FD(error), s0);
XL_BLOCK(BFC05148)
  MOVE(BFC05148, v0, zero);
  SW(BFC0514C, v1, BiosFileLastError, zero);
XL_BLOCK(BFC05150)
  LW(BFC05150, ra, 28, sp);
  LW(BFC05154, s0, 24, sp);
  JR(BFC05158, ra, ADDIU(BFC0515C, sp, sp, 32));
XL_BLOCK(BFC05160)
  SW(BFC05160, v1, BiosFileLastError, zero);
  SW(BFC05164, zero, BIOS_FD(mode), s0);
  B(BFC05168, BFC05150, MOVE(BFC0516C, v0, zero));
XL_END
