// GPU library environment primitives: one GPU setting in a primitive list.
#include "translated/kit/xl_kit.h"

// Texture-window primitive.
XL_GAME_FN(801230B4, 8, (801230D4, 6))
XL_BLOCK(801230B4)
  ADDIU(801230B4, sp, sp, -24);
  SW(801230B8, s0, 16, sp);
  MOVE(801230BC, s0, a0);
  SW(801230C0, ra, 20, sp);
  // Byte 3 of the packet is its length in words after the tag: 2, for the words at +4 and +8.
  LI(801230C4, v0, 2);
  SB(801230C8, v0, 3, a0);
  // The delay slot replaces a0 with the window pointer, so the packet is reached through s0 from
  // here on.
  JAL(801230CC, 80123824, MOVE(801230D0, a0, a1));
XL_BLOCK(801230D4)
  SW(801230D4, v0, 4, s0);
  // The second word is 0, which the GPU takes as no operation, so the length of 2 still holds.
  SW(801230D8, zero, 8, s0);
  LW(801230DC, ra, 20, sp);
  LW(801230E0, s0, 16, sp);
  JR(801230E4, ra, ADDIU(801230E8, sp, sp, 24));
XL_END

// Drawing-area primitive: both corners.
XL_GAME_FN(801230EC, 12, (8012311C, 14), (80123154, 6))
XL_BLOCK(801230EC)
  ADDIU(801230EC, sp, sp, -32);
  SW(801230F0, s0, 16, sp);
  MOVE(801230F4, s0, a0);
  SW(801230F8, s1, 20, sp);
  MOVE(801230FC, s1, a1);
  SW(80123100, ra, 24, sp);
  LI(80123104, v0, 2);
  SB(80123108, v0, 3, a0);
  LH(8012310C, a0, 0, s1);
  LH(80123110, a1, 2, s1);
  JAL(80123114, 801236D8, NOP(80123118));
XL_BLOCK(8012311C)
  SW(8012311C, v0, 4, s0);
  // The far corner is inclusive, x + width - 1: x 320 and width 320 give 639. Unsigned loads are
  // enough, since the shift pair keeps only the low 16 bits and restores the sign.
  LHU(80123120, v0, 0, s1);
  LHU(80123124, v1, 4, s1);
  LHU(80123128, a1, 2, s1);
  ADDU(8012312C, a0, v0, v1);
  ADDIU(80123130, a0, a0, -1);
  SLL(80123134, a0, a0, 16);
  LHU(80123138, v0, 6, s1);
  SRA(8012313C, a0, a0, 16);
  ADDU(80123140, a1, a1, v0);
  ADDIU(80123144, a1, a1, -1);
  SLL(80123148, a1, a1, 16);
  JAL(8012314C, 80123770, SRA(80123150, a1, a1, 16));
XL_BLOCK(80123154)
  SW(80123154, v0, 8, s0);
  LW(80123158, ra, 24, sp);
  LW(8012315C, s1, 20, sp);
  LW(80123160, s0, 16, sp);
  JR(80123164, ra, ADDIU(80123168, sp, sp, 32));
XL_END

// Drawing-offset primitive.
XL_GAME_FN(8012316C, 10, (80123194, 6))
XL_BLOCK(8012316C)
  ADDIU(8012316C, sp, sp, -24);
  SW(80123170, s0, 16, sp);
  MOVE(80123174, s0, a0);
  SW(80123178, ra, 20, sp);
  LI(8012317C, v0, 2);
  SB(80123180, v0, 3, a0);
  // The load of y overwrites the pointer in a1, so x has to be read first.
  LH(80123184, a0, 0, a1);
  LH(80123188, a1, 2, a1);
  JAL(8012318C, 80123808, NOP(80123190));
XL_BLOCK(80123194)
  SW(80123194, v0, 4, s0);
  SW(80123198, zero, 8, s0);
  LW(8012319C, ra, 20, sp);
  LW(801231A0, s0, 16, sp);
  JR(801231A4, ra, ADDIU(801231A8, sp, sp, 24));
XL_END

// Mask-bit primitive: test (bit 1) and force (bit 0).
XL_GAME_FN(801231AC, 4, (801231BC, 1), (801231C0, 5))
XL_BLOCK(801231AC)
  LI(801231AC, v0, 2);
  SB(801231B0, v0, 3, a0);
  // The LUI in the delay slot gives both paths the command 0xE6000000.
  BEQ(801231B4, a1, zero, 801231C0, LUI(801231B8, v0, 0xe600));
XL_BLOCK(801231BC)
  ORI(801231BC, v0, v0, 2);
// Any nonzero a2 counts as 1, so a1 = 1 and a2 = 5 give 0xE6000003.
XL_BLOCK(801231C0)
  SLTU(801231C0, t0, zero, a2);
  OR(801231C4, v0, v0, t0);
  SW(801231C8, v0, 4, a0);
  JR(801231CC, ra, SW(801231D0, zero, 8, a0));
XL_END

// Mask-bit primitive with the force bit only.
XL_GAME_FN(801231D4, 3, (801231E0, 3), (801231EC, 1), (801231F0, 3))
XL_BLOCK(801231D4)
  LI(801231D4, v0, 2);
  // The length is stored in the delay slot, before either path reuses v0 for the command word.
  BEQ(801231D8, a1, zero, 801231EC, SB(801231DC, v0, 3, a0));
XL_BLOCK(801231E0)
  LUI(801231E0, v0, 0xe600);
  // Bit 1 stays clear on both paths: the word is 0xE6000001 for a nonzero a1, else 0xE6000000.
  B(801231E4, 801231F0, ORI(801231E8, v0, v0, 1));
XL_BLOCK(801231EC)
  LUI(801231EC, v0, 0xe600);
XL_BLOCK(801231F0)
  SW(801231F0, v0, 4, a0);
  JR(801231F4, ra, SW(801231F8, zero, 8, a0));
XL_END

// Draw-mode primitive, with the texture window behind it.
XL_GAME_FN(801231FC, 12, (8012322C, 3), (80123238, 6))
XL_BLOCK(801231FC)
  ADDIU(801231FC, sp, sp, -32);
  SW(80123200, s0, 16, sp);
  MOVE(80123204, s0, a0);
  SW(80123208, s1, 20, sp);
  // The fifth argument, the texture window pointer, lies at the caller's sp+16, now sp+48.
  LW(8012320C, s1, 48, sp);
  SW(80123210, ra, 24, sp);
  LI(80123214, v0, 2);
  SB(80123218, v0, 3, a0);
  // The arguments move down one register in ascending order, as each move overwrites the source of
  // the one before it.
  MOVE(8012321C, a0, a1);
  MOVE(80123220, a1, a2);
  JAL(80123224, 801236B8, ANDI(80123228, a2, a3, 0xffff));
XL_BLOCK(8012322C)
  SW(8012322C, v0, 4, s0);
  JAL(80123230, 80123824, MOVE(80123234, a0, s1));
XL_BLOCK(80123238)
  SW(80123238, v0, 8, s0);
  LW(8012323C, ra, 24, sp);
  LW(80123240, s1, 20, sp);
  LW(80123244, s0, 16, sp);
  JR(80123248, ra, ADDIU(8012324C, sp, sp, 32));
XL_END
