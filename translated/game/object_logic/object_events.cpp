// The object event routine and the limited step of a position.
#include "translated/kit/xl_kit.h"

// Event k of slot a0 (x = a2, y = a3, z = the fifth word): the kind's
// handler from the table (kinds 14-24, a zero word none) with the slot and
// y, only while v0 is non-zero on entry, as the guest tests it; then the
// object's sound with flags 8. Kinds 14 and 15 with z = 0 and kind 18 tell
// the loaded code; 18 returns the loaded result, every other kind 0.
// Frame: 40 bytes, s0 the slot, s1 k, s2 x, s3 y, s4 z at +16 .. +32, ra
// +36.
XL_GAME_FN(800F6394, 13, (800F63C8, 4), (800F63D8, 6), (800F63F0, 3), (800F63FC, 3), (800F6408, 3), (800F6414, 2),
           (800F641C, 2), (800F6424, 4), (800F6434, 5), (800F6448, 2), (800F6450, 2), (800F6458, 3), (800F6464, 1),
           (800F6468, 8))
XL_BLOCK(800F6394)
  ADDIU(800F6394, sp, sp, -40);
  SW(800F6398, s4, 32, sp);
  LW(800F639C, s4, 56, sp);
  SW(800F63A0, s3, 28, sp);
  MOVE(800F63A4, s3, a3);
  SW(800F63A8, s2, 24, sp);
  MOVE(800F63AC, s2, a2);
  SW(800F63B0, s1, 20, sp);
  MOVE(800F63B4, s1, a1);
  SW(800F63B8, s0, 16, sp);
  MOVE(800F63BC, s0, a0);
  BEQ(800F63C0, v0, zero, 800F63FC, SW(800F63C4, ra, 36, sp));
XL_BLOCK(800F63C8)
  ADDIU(800F63C8, v0, s1, -14);
  SLTIU(800F63CC, v1, v0, 11);
  BEQ(800F63D0, v1, zero, 800F63FC, SLL(800F63D4, v0, v0, 2));
XL_BLOCK(800F63D8)
  LUI(800F63D8, at, 0x8013);
  ADDU(800F63DC, at, at, v0);
  LW(800F63E0, v0, 0x0BCC, at);
  NOP(800F63E4);
  BEQ(800F63E8, v0, zero, 800F63FC, NOP(800F63EC));
XL_BLOCK(800F63F0)
  MOVE(800F63F0, a0, s0);
  JALR(800F63F4, ra, v0, MOVE(800F63F8, a1, s3));
XL_BLOCK(800F63FC)
  MOVE(800F63FC, a0, s0);
  JAL(800F6400, 800F6488, LI(800F6404, a1, 8));
XL_BLOCK(800F6408)
  SLTI(800F6408, v0, s1, 14);
  BNE(800F640C, v0, zero, 800F6464, SLTI(800F6410, v0, s1, 16));
XL_BLOCK(800F6414)
  BNE(800F6414, v0, zero, 800F6450, LI(800F6418, v0, 18));
XL_BLOCK(800F641C)
  BNE(800F641C, s1, v0, 800F6464, NOP(800F6420));
XL_BLOCK(800F6424)
  MOVE(800F6424, a0, s2);
  MOVE(800F6428, a1, s0);
  JAL(800F642C, 801C8358, NOP(800F6430));
XL_BLOCK(800F6434)
  LI(800F6434, a0, 18);
  MOVE(800F6438, a1, s2);
  MOVE(800F643C, a2, s3);
  JAL(800F6440, 801C4644, ADDIU(800F6444, a3, s0, 200));
XL_BLOCK(800F6448)
  J(800F6448, 800F6468, NOP(800F644C));
XL_BLOCK(800F6450) // kinds 14 and 15
  BNE(800F6450, s4, zero, 800F6464, NOP(800F6454));
XL_BLOCK(800F6458)
  MOVE(800F6458, a0, s2);
  JAL(800F645C, 801C8358, MOVE(800F6460, a1, s0));
XL_BLOCK(800F6464)
  MOVE(800F6464, v0, zero);
XL_BLOCK(800F6468)
  LW(800F6468, ra, 36, sp);
  LW(800F646C, s4, 32, sp);
  LW(800F6470, s3, 28, sp);
  LW(800F6474, s2, 24, sp);
  LW(800F6478, s1, 20, sp);
  LW(800F647C, s0, 16, sp);
  JR(800F6480, ra, ADDIU(800F6484, sp, sp, 40));
XL_END

// Moves the position at a1 by the loaded vector: n = the loaded measure,
// m if above m (a2), halved (toward minus infinity) if below t (a3); the
// loaded scaling of the vector by n, then P += V word by word. Returns n.
// Frame: 56 bytes, V +16, s0 n, s1 P, s2 m, s3 t at +32 .. +44, ra +48.
XL_GAME_FN(800F68D8, 12, (800F6908, 3), (800F6914, 2), (800F691C, 3), (800F6928, 1), (800F692C, 4), (800F693C, 22))
XL_BLOCK(800F68D8)
  ADDIU(800F68D8, sp, sp, -56);
  SW(800F68DC, s3, 44, sp);
  MOVE(800F68E0, s3, a3);
  SW(800F68E4, s2, 40, sp);
  MOVE(800F68E8, s2, a2);
  SW(800F68EC, s1, 36, sp);
  MOVE(800F68F0, s1, a1);
  SW(800F68F4, s0, 32, sp);
  SW(800F68F8, ra, 48, sp);
  MOVE(800F68FC, a2, zero);
  JAL(800F6900, 801D54D4, ADDIU(800F6904, a3, sp, 16));
XL_BLOCK(800F6908)
  SLT(800F6908, v1, s2, v0);
  BEQ(800F690C, v1, zero, 800F691C, MOVE(800F6910, s0, v0));
XL_BLOCK(800F6914)
  J(800F6914, 800F692C, MOVE(800F6918, s0, s2));
XL_BLOCK(800F691C)
  SLT(800F691C, v1, s0, s3);
  BEQ(800F6920, v1, zero, 800F692C, NOP(800F6924));
XL_BLOCK(800F6928)
  SRA(800F6928, s0, s0, 1);
XL_BLOCK(800F692C) // s0 = n
  ADDIU(800F692C, a0, sp, 16);
  MOVE(800F6930, a1, s0);
  JAL(800F6934, 801D5584, ADDIU(800F6938, a2, sp, 16));
XL_BLOCK(800F693C)
  LW(800F693C, v0, 16, sp);
  LW(800F6940, v1, 0, s1);
  NOP(800F6944);
  ADDU(800F6948, v1, v1, v0);
  SW(800F694C, v1, 0, s1);
  LW(800F6950, v0, 20, sp);
  LW(800F6954, v1, 4, s1);
  NOP(800F6958);
  ADDU(800F695C, v1, v1, v0);
  SW(800F6960, v1, 4, s1);
  LW(800F6964, a0, 24, sp);
  LW(800F6968, v1, 8, s1);
  MOVE(800F696C, v0, s0);
  ADDU(800F6970, v1, v1, a0);
  SW(800F6974, v1, 8, s1);
  LW(800F6978, ra, 48, sp);
  LW(800F697C, s3, 44, sp);
  LW(800F6980, s2, 40, sp);
  LW(800F6984, s1, 36, sp);
  LW(800F6988, s0, 32, sp);
  JR(800F698C, ra, ADDIU(800F6990, sp, sp, 56));
XL_END
