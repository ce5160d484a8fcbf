// The spread launch: up to four kind-112 objects from a source slot, in a
// cross-shaped spread about the source's aim, and the launch's sound.
#include "translated/kit/xl_kit.h"

// Player a0 launches from source slot a1. M, the source's matrix, is aimed
// at its target player's point; without one, and for a target that is no
// counted player (never a record past the last), it keeps its orientation;
// each pass takes a free slot from the loaded code (none: the passes
// stop), sets it up as kind 112 launched along M applied to B + O and
// aimed with O / 4, and turns O: (x, y, z), (x, -y, z), (y, 0, z),
// (-y, 0, z), each with 16-bit wrap. Then stage sound 25; its result is
// returned. Frame: 144 bytes, the fifth word +16, B +24, the vector d +40,
// M +56, S +88, L +96; s0 the player, s1 the source, s2 its target, s3
// the pass, s4, s6, s7 O's x, y, z, s5 the new slot at +104 .. +132, ra
// +136.
XL_GAME_FN(800F58AC, 43, (800F5958, 6), (800F5970, 5), (800F5984, 2), (800F598C, 26), (800F59F4, 3), (800F5A00, 10),
           (800F5A28, 2), (800F5A30, 10), (800F5A58, 54), (800F5B30, 6), (800F5B48, 5), (800F5B5C, 2), (800F5B64, 4),
           (800F5B74, 2), (800F5B7C, 5), (800F5B90, 2), (800F5B98, 3), (800F5BA4, 4), (800F5BB4, 7), (800F5BD0, 11))
XL_BLOCK(800F58AC)
  ADDIU(800F58AC, sp, sp, -144);
  SW(800F58B0, s0, 104, sp);
  SW(800F58B4, s1, 108, sp);
  SW(800F58B8, s2, 112, sp);
  SW(800F58BC, s3, 116, sp);
  SW(800F58C0, s4, 120, sp);
  SW(800F58C4, s5, 124, sp);
  SW(800F58C8, s6, 128, sp);
  SW(800F58CC, s7, 132, sp);
  SW(800F58D0, ra, 136, sp);
  MOVE(800F58D4, s0, a0);
  MOVE(800F58D8, s1, a1);
  LH(800F58DC, s2, 8, s1);
  LUI(800F58E0, v0, 0x8014);
  LWL(800F58E4, v1, -0x482D, v0);
  LWR(800F58E8, v1, -0x4830, v0);
  LWL(800F58EC, a0, -0x4829, v0);
  LWR(800F58F0, a0, -0x482C, v0);
  SWL(800F58F4, v1, 27, sp);
  SWR(800F58F8, v1, 24, sp);
  SWL(800F58FC, a0, 31, sp);
  SWR(800F5900, a0, 28, sp);
  LH(800F5904, s4, -0x4828, v0);
  LH(800F5908, s6, -0x4826, v0);
  LH(800F590C, s7, -0x4824, v0);
  LW(800F5910, v1, 32, s1);
  LW(800F5914, a0, 36, s1);
  LW(800F5918, a1, 40, s1);
  LW(800F591C, a2, 44, s1);
  SW(800F5920, v1, 56, sp);
  SW(800F5924, a0, 60, sp);
  SW(800F5928, a1, 64, sp);
  SW(800F592C, a2, 68, sp);
  LW(800F5930, v1, 48, s1);
  LW(800F5934, a0, 52, s1);
  LW(800F5938, a1, 56, s1);
  LW(800F593C, a2, 60, s1);
  SW(800F5940, v1, 72, sp);
  SW(800F5944, a0, 76, sp);
  SW(800F5948, a1, 80, sp);
  SW(800F594C, a2, 84, sp);
  BLTZ(800F5950, s2, 800F5970, MOVE(800F5954, s3, zero));
XL_BLOCK(800F5958)
  LUI(800F5958, v0, 0x8014);
  LH(800F595C, v0, -0x45B4, v0);
  NOP(800F5960);
  SLT(800F5964, v0, s2, v0);
  BNE(800F5968, v0, zero, 800F598C, NOP(800F596C));
XL_BLOCK(800F5970) // no valid target: M keeps its orientation
  ADDIU(800F5970, a0, sp, 56);
  ADDIU(800F5974, a1, sp, 24);
  ADDIU(800F5978, a2, sp, 40);
  JAL(800F597C, 8010B9FC, NOP(800F5980));
XL_BLOCK(800F5984)
  J(800F5984, 800F5A00, NOP(800F5988));
XL_BLOCK(800F598C) // d = the target's point - M's translation
  SLL(800F598C, v0, s2, 1);
  ADDU(800F5990, v0, v0, s2);
  SLL(800F5994, v0, v0, 2);
  SUBU(800F5998, v0, v0, s2);
  SLL(800F599C, v0, v0, 2);
  SUBU(800F59A0, v0, v0, s2);
  SLL(800F59A4, v0, v0, 6);
  LUI(800F59A8, at, 0x8018);
  ADDIU(800F59AC, at, at, -0x6A8);
  ADDU(800F59B0, v1, v0, at);
  ADDIU(800F59B4, v1, v1, 1980);
  LW(800F59B8, v0, 0, v1);
  LW(800F59BC, a0, 4, v1);
  LW(800F59C0, a1, 8, v1);
  LW(800F59C4, a2, 76, sp);
  LW(800F59C8, a3, 80, sp);
  LW(800F59CC, t0, 84, sp);
  SUBU(800F59D0, v0, v0, a2);
  SUBU(800F59D4, a0, a0, a3);
  SUBU(800F59D8, a1, a1, t0);
  SW(800F59DC, v0, 40, sp);
  SW(800F59E0, a0, 44, sp);
  SW(800F59E4, a1, 48, sp);
  ADDIU(800F59E8, a0, sp, 40);
  JAL(800F59EC, 8010B23C, ADDIU(800F59F0, a1, sp, 40));
XL_BLOCK(800F59F4)
  ADDIU(800F59F4, a0, sp, 40);
  JAL(800F59F8, 801C7D94, ADDIU(800F59FC, a1, sp, 56));
XL_BLOCK(800F5A00) // s1 = p's pool
  SLL(800F5A00, v0, s0, 1);
  ADDU(800F5A04, v0, v0, s0);
  SLL(800F5A08, v0, v0, 3);
  ADDU(800F5A0C, v0, v0, s0);
  SLL(800F5A10, v0, v0, 4);
  SUBU(800F5A14, v0, v0, s0);
  SLL(800F5A18, v0, v0, 4);
  LUI(800F5A1C, at, 0x8018);
  ADDIU(800F5A20, at, at, 0x0ED8);
  ADDU(800F5A24, s1, v0, at);
XL_BLOCK(800F5A28) // pass s3: a free slot, or the sound
  JAL(800F5A28, 801B63E8, MOVE(800F5A2C, a0, s0));
XL_BLOCK(800F5A30)
  LWL(800F5A30, t0, 27, sp);
  LWR(800F5A34, t0, 24, sp);
  LWL(800F5A38, t1, 31, sp);
  LWR(800F5A3C, t1, 28, sp);
  SWL(800F5A40, t0, 99, sp);
  SWR(800F5A44, t0, 96, sp);
  SWL(800F5A48, t1, 103, sp);
  SWR(800F5A4C, t1, 100, sp);
  BLTZ(800F5A50, v0, 800F5BB4, NOP(800F5A54));
XL_BLOCK(800F5A58)
  SLL(800F5A58, a0, v0, 3);
  SUBU(800F5A5C, a0, a0, v0);
  SLL(800F5A60, a0, a0, 3);
  ADDU(800F5A64, a0, a0, v0);
  SLL(800F5A68, a0, a0, 2);
  ADDU(800F5A6C, s5, s1, a0);
  LHU(800F5A70, v0, 24, sp);
  NOP(800F5A74);
  ADDU(800F5A78, v0, v0, s4);
  SH(800F5A7C, v0, 96, sp);
  LHU(800F5A80, v0, 26, sp);
  NOP(800F5A84);
  ADDU(800F5A88, v0, v0, s6);
  SH(800F5A8C, v0, 98, sp);
  LHU(800F5A90, v0, 28, sp);
  NOP(800F5A94);
  ADDU(800F5A98, v0, v0, s7);
  SH(800F5A9C, v0, 100, sp);
  LHU(800F5AA0, v0, 30, sp);
  NOP(800F5AA4);
  SH(800F5AA8, v0, 102, sp);
  SLL(800F5AAC, v0, s4, 16);
  SRA(800F5AB0, v0, v0, 18);
  SH(800F5AB4, v0, 88, sp);
  SLL(800F5AB8, v0, s6, 16);
  SRA(800F5ABC, v0, v0, 18);
  SH(800F5AC0, v0, 90, sp);
  SLL(800F5AC4, v0, s7, 16);
  SRA(800F5AC8, v0, v0, 18);
  SH(800F5ACC, v0, 92, sp);
  LUI(800F5AD0, v0, 0x8014);
  LHU(800F5AD4, v0, -0x4822, v0);
  NOP(800F5AD8);
  SH(800F5ADC, v0, 94, sp);
  NOP(800F5AE0);
  NOP(800F5AE4);
  NOP(800F5AE8);
  NOP(800F5AEC);
  NOP(800F5AF0);
  SLL(800F5AF4, v0, s0, 1);
  ADDU(800F5AF8, v0, v0, s0);
  SLL(800F5AFC, v0, v0, 2);
  SUBU(800F5B00, v0, v0, s0);
  SLL(800F5B04, v0, v0, 2);
  SUBU(800F5B08, v0, v0, s0);
  SLL(800F5B0C, v0, v0, 6);
  LUI(800F5B10, at, 0x8018);
  ADDIU(800F5B14, at, at, -0x6A8);
  ADDU(800F5B18, a3, v0, at);
  MOVE(800F5B1C, a0, s5);
  LUI(800F5B20, a1, 0x8013);
  ADDIU(800F5B24, a1, a1, 0x0778);
  JAL(800F5B28, 800F6994, LI(800F5B2C, a2, 112));
XL_BLOCK(800F5B30)
  SW(800F5B30, zero, 16, sp);
  MOVE(800F5B34, a0, s5);
  ADDIU(800F5B38, a1, sp, 56);
  MOVE(800F5B3C, a2, zero);
  JAL(800F5B40, 800F6A18, ADDIU(800F5B44, a3, sp, 96));
XL_BLOCK(800F5B48)
  MOVE(800F5B48, a0, s5);
  MOVE(800F5B4C, a1, s2);
  MOVE(800F5B50, a2, zero);
  JAL(800F5B54, 800F6E90, ADDIU(800F5B58, a3, sp, 88));
XL_BLOCK(800F5B5C)
  BNE(800F5B5C, s3, zero, 800F5B74, LI(800F5B60, v0, 1));
XL_BLOCK(800F5B64)
  SUBU(800F5B64, s6, zero, s6);
  SLL(800F5B68, s6, s6, 16);
  J(800F5B6C, 800F5BA4, SRA(800F5B70, s6, s6, 16));
XL_BLOCK(800F5B74) // after pass 1: (y, 0, z); after pass 2: x negated
  BNE(800F5B74, s3, v0, 800F5B90, LI(800F5B78, v0, 2));
XL_BLOCK(800F5B7C)
  SUBU(800F5B7C, s4, zero, s6);
  SLL(800F5B80, s4, s4, 16);
  SRA(800F5B84, s4, s4, 16);
  J(800F5B88, 800F5BA4, MOVE(800F5B8C, s6, zero));
XL_BLOCK(800F5B90)
  BNE(800F5B90, s3, v0, 800F5BA4, NOP(800F5B94));
XL_BLOCK(800F5B98)
  SUBU(800F5B98, s4, zero, s4);
  SLL(800F5B9C, s4, s4, 16);
  SRA(800F5BA0, s4, s4, 16);
XL_BLOCK(800F5BA4)
  ADDIU(800F5BA4, s3, s3, 1);
  SLTI(800F5BA8, v0, s3, 4);
  BNE(800F5BAC, v0, zero, 800F5A28, NOP(800F5BB0));
XL_BLOCK(800F5BB4)
  LI(800F5BB4, a0, 25);
  LI(800F5BB8, a1, 1);
  LI(800F5BBC, a2, 61);
  LI(800F5BC0, v0, 127);
  SW(800F5BC4, v0, 16, sp);
  JAL(800F5BC8, 800F6278, LI(800F5BCC, a3, 127));
XL_BLOCK(800F5BD0)
  LW(800F5BD0, ra, 136, sp);
  LW(800F5BD4, s7, 132, sp);
  LW(800F5BD8, s6, 128, sp);
  LW(800F5BDC, s5, 124, sp);
  LW(800F5BE0, s4, 120, sp);
  LW(800F5BE4, s3, 116, sp);
  LW(800F5BE8, s2, 112, sp);
  LW(800F5BEC, s1, 108, sp);
  LW(800F5BF0, s0, 104, sp);
  JR(800F5BF4, ra, ADDIU(800F5BF8, sp, sp, 144));
XL_END
