// The start of play: every active player at its start point on the
// ground, facing in, with its round fields and its per-player table slots
// cleared, then the range pairs and the two loaded routines.
#include "translated/kit/xl_kit.h"

// The player count is read again after every player. Frame: 64 bytes, the
// ground routine's three words +16 and its off-grid flag +32, s0-s4 +40 ..
// +56, ra +60.
XL_GAME_FN(800E5E34, 12, (800E5E64, 3), (800E5E70, 12), (800E5EA0, 4), (800E5EB0, 1), (800E5EB4, 11),
           (800E5EE0, 2), (800E5EE8, 1), (800E5EEC, 56), (800E5FCC, 12), (800E5FFC, 14), (800E6034, 2),
           (800E603C, 8))
XL_BLOCK(800E5E34)
  ADDIU(800E5E34, sp, sp, -64);
  SW(800E5E38, ra, 60, sp);
  SW(800E5E3C, s4, 56, sp);
  SW(800E5E40, s3, 52, sp);
  SW(800E5E44, s2, 48, sp);
  SW(800E5E48, s1, 44, sp);
  SW(800E5E4C, s0, 40, sp);
  LUI(800E5E50, v0, 0x8014);
  // The stage set-up writes this signed count as 2. At 0 or less no player is touched, and only
  // the closing words and the two routine calls remain.
  LH(800E5E54, v0, -0x45B4, v0);
  MOVE(800E5E58, s1, zero);
  BLEZ(800E5E5C, v0, 800E5FFC, LUI(800E5E60, s4, 0x8018));
XL_BLOCK(800E5E64)
  ADDIU(800E5E64, s4, s4, -0x06A8);
  MOVE(800E5E68, s2, zero);
  MOVE(800E5E6C, s3, zero);
// 2752 bytes is one record; two of them make the 0x1580 bytes that the stage set-up clears.
XL_BLOCK(800E5E70) // player s1 in record s0; s2 = 2 x s1, s3 = 2752 x s1
  ADDU(800E5E70, s0, s4, s3);
  LH(800E5E74, v0, 0x045C, s0);
  LH(800E5E78, v1, 0x045E, s0);
  LH(800E5E7C, a0, 0x0460, s0);
  // The start point's signed halfwords are widened into three words, whose address is the ground
  // routine's first argument.
  SW(800E5E80, v0, 0x043C, s0);
  SW(800E5E84, v1, 0x0440, s0);
  SW(800E5E88, a0, 0x0444, s0);
  ADDIU(800E5E8C, a0, s0, 0x043C);
  ADDIU(800E5E90, a1, sp, 16);
  ADDIU(800E5E94, a2, sp, 32);
  JAL(800E5E98, 800F0FC0, NOP(800E5E9C));
XL_BLOCK(800E5EA0) // off the grid the height word keeps its value
  LW(800E5EA0, v1, 32, sp);
  NOP(800E5EA4);
  BNE(800E5EA8, v1, zero, 800E5EB4, NOP(800E5EAC));
// v0 is still the ground routine's result, because the flag was loaded and tested in v1.
XL_BLOCK(800E5EB0)
  SW(800E5EB0, v0, 0x0218, s0);
XL_BLOCK(800E5EB4)
  LI(800E5EB4, v0, -1);
  SH(800E5EB8, zero, 0x05E8, s0);
  SH(800E5EBC, zero, 0x04AA, s0);
  SH(800E5EC0, v0, 0x04AE, s0);
  // Only x and z are copied from the widened point. The height at 0x0218 comes from the ground
  // routine, so the start point's own height is not stored there.
  LW(800E5EC4, v0, 0x043C, s0);
  NOP(800E5EC8);
  SW(800E5ECC, v0, 0x0214, s0);
  LW(800E5ED0, v1, 0x0444, s0);
  NOP(800E5ED4);
  // The delay slot stores z for either player before the paths split to choose the angle.
  BNE(800E5ED8, s1, zero, 800E5EE8, SW(800E5EDC, v1, 0x021C, s0));
XL_BLOCK(800E5EE0) // player 0 faces the other way
  J(800E5EE0, 800E5EEC, LI(800E5EE4, v0, 0x0800));
XL_BLOCK(800E5EE8)
  MOVE(800E5EE8, v0, zero);
XL_BLOCK(800E5EEC)
  SH(800E5EEC, v0, 0x042C, s0);
  // Fields are cleared one by one, not as a block: the words at 0x0014 to 0x0020 were filled by
  // the stage set-up and must keep their values.
  SW(800E5EF0, zero, 0x0008, s0);
  SW(800E5EF4, zero, 0x000C, s0);
  SW(800E5EF8, zero, 0x0010, s0);
  SW(800E5EFC, zero, 0x0468, s0);
  SW(800E5F00, zero, 0x046C, s0);
  SW(800E5F04, zero, 0x0470, s0);
  SW(800E5F08, zero, 0x05F8, s0);
  SH(800E5F0C, zero, 0x042E, s0);
  SH(800E5F10, zero, 0x0430, s0);
  SH(800E5F14, zero, 0x0432, s0);
  SH(800E5F18, zero, 0x0434, s0);
  SH(800E5F1C, zero, 0x0436, s0);
  SH(800E5F20, zero, 0x0438, s0);
  SH(800E5F24, zero, 0x04C8, s0);
  SH(800E5F28, zero, 0x04D0, s0);
  SH(800E5F2C, zero, 0x04D6, s0);
  SH(800E5F30, zero, 0x04D8, s0);
  SH(800E5F34, zero, 0x0502, s0);
  SH(800E5F38, zero, 0x0508, s0);
  SH(800E5F3C, zero, 0x050C, s0);
  SH(800E5F40, zero, 0x055C, s0);
  SH(800E5F44, zero, 0x0562, s0);
  SH(800E5F48, zero, 0x0568, s0);
  SH(800E5F4C, zero, 0x056A, s0);
  SH(800E5F50, zero, 0x056E, s0);
  SH(800E5F54, zero, 0x0584, s0);
  SH(800E5F58, zero, 0x0586, s0);
  SH(800E5F5C, zero, 0x05EE, s0);
  SH(800E5F60, zero, 0x05F4, s0);
  SH(800E5F64, zero, 0x05F6, s0);
  SH(800E5F68, zero, 0x0782, s0);
  SH(800E5F6C, zero, 0x0784, s0);
  SH(800E5F70, zero, 0x08AA, s0);
  // s2 is a byte offset into two halfword tables, so player 1 clears the entry at +2 in both.
  LUI(800E5F74, at, 0x8014);
  ADDU(800E5F78, at, at, s2);
  SH(800E5F7C, zero, -0x4500, at);
  LUI(800E5F80, at, 0x8014);
  ADDU(800E5F84, at, at, s2);
  SH(800E5F88, zero, -0x46E8, at);
  // The next four words are not indexed by player; each pass writes the same 1, 1, 0 and 0.
  LI(800E5F8C, v0, 1);
  LUI(800E5F90, at, 0x8014);
  SW(800E5F94, v0, -0x4698, at);
  LUI(800E5F98, at, 0x8014);
  SW(800E5F9C, v0, -0x4694, at);
  LUI(800E5FA0, at, 0x8014);
  SW(800E5FA4, zero, -0x4738, at);
  LUI(800E5FA8, at, 0x8014);
  SW(800E5FAC, zero, -0x4734, at);
  NOP(800E5FB0);
  LHU(800E5FB4, v0, 0x0618, s0);
  NOP(800E5FB8);
  SH(800E5FBC, v0, 0x0594, s0);
  MOVE(800E5FC0, a0, s1);
  JAL(800E5FC4, 800F3F98, NOP(800E5FC8));
XL_BLOCK(800E5FCC)
  SLL(800E5FCC, v0, s2, 1);
  LUI(800E5FD0, at, 0x8014);
  ADDU(800E5FD4, at, at, v0);
  SW(800E5FD8, zero, -0x46A8, at);
  ADDIU(800E5FDC, s1, s1, 1);
  ADDIU(800E5FE0, s2, s2, 2);
  LUI(800E5FE4, v0, 0x8014);
  LH(800E5FE8, v0, -0x45B4, v0);
  ADDIU(800E5FEC, s3, s3, 2752);
  SLT(800E5FF0, v0, s1, v0);
  BNE(800E5FF4, v0, zero, 800E5E70, NOP(800E5FF8));
XL_BLOCK(800E5FFC)
  LI(800E5FFC, v0, -512);
  LUI(800E6000, at, 0x8014);
  SW(800E6004, v0, -0x3F68, at);
  LI(800E6008, v0, 512);
  // The four words form two symmetric pairs, -512 and 512, then -1536 and 1536. They share the
  // upper address in at, which must not change between these stores.
  SW(800E600C, v0, -0x3F64, at);
  LI(800E6010, v0, -1536);
  SW(800E6014, v0, -0x3F60, at);
  LI(800E6018, v0, 1536);
  SW(800E601C, v0, -0x3F5C, at);
  SW(800E6020, zero, -0x47A4, at);
  LUI(800E6024, at, 0x8014);
  SH(800E6028, zero, -0x468A, at);
  // The two loaded routines run once each, in this order, after the last player's record is ready.
  JAL(800E602C, 801E4430, NOP(800E6030));
XL_BLOCK(800E6034)
  JAL(800E6034, 801B4BE8, NOP(800E6038));
XL_BLOCK(800E603C)
  LW(800E603C, ra, 60, sp);
  LW(800E6040, s4, 56, sp);
  LW(800E6044, s3, 52, sp);
  LW(800E6048, s2, 48, sp);
  LW(800E604C, s1, 44, sp);
  LW(800E6050, s0, 40, sp);
  JR(800E6054, ra, ADDIU(800E6058, sp, sp, 64));
XL_END
