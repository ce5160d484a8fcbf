// The players' active entries, run once a frame, and the entry flags the
// loading screens go through.
#include "translated/kit/xl_kit.h"

// Per counted player below state 8: the loaded tick routine with the record
// while the tick count runs, then the active entry's routine with the
// player index; its low 16 bits are kept, a negative one ends the entry. A
// negative entry calls nothing and reads no table word (the bound test alone
// would call a word from below the table). Frame: 40 bytes, s0 the player,
// s1 its record, s2 the routine table, s3 the count's page; ra +32.
XL_GAME_FN(800F5500, 11, (800F552C, 4), (800F553C, 5), (800F5550, 4), (800F5560, 2), (800F5568, 4), (800F5578, 2),
           (800F5580, 5), (800F5594, 4), (800F55A4, 6), (800F55BC, 1), (800F55C0, 6), (800F55D8, 7))
XL_BLOCK(800F5500)
  ADDIU(800F5500, sp, sp, -40);
  SW(800F5504, s3, 28, sp);
  SW(800F5508, s2, 24, sp);
  SW(800F550C, s1, 20, sp);
  SW(800F5510, s0, 16, sp);
  SW(800F5514, ra, 32, sp);
  LUI(800F5518, s3, 0x8014);
  LH(800F551C, v0, -0x45B4, s3);
  NOP(800F5520);
  BLEZ(800F5524, v0, 800F55D8, MOVE(800F5528, s0, zero));
XL_BLOCK(800F552C)
  LUI(800F552C, s1, 0x8018);
  ADDIU(800F5530, s1, s1, -0x6A8);
  LUI(800F5534, s2, 0x800E);
  ADDIU(800F5538, s2, s2, -0x2578);
XL_BLOCK(800F553C) // player s0, record s1
  LW(800F553C, v0, 20, s1);
  NOP(800F5540);
  SLTI(800F5544, v0, v0, 8);
  BEQ(800F5548, v0, zero, 800F55C0, NOP(800F554C));
XL_BLOCK(800F5550)
  LH(800F5550, v0, 2218, s1);
  NOP(800F5554);
  BEQ(800F5558, v0, zero, 800F5568, NOP(800F555C));
XL_BLOCK(800F5560)
  JAL(800F5560, 801DC518, MOVE(800F5564, a0, s1));
XL_BLOCK(800F5568)
  LH(800F5568, v1, 2214, s1);
  NOP(800F556C);
  BEQ(800F5570, v1, zero, 800F55C0, NOP(800F5574));
XL_BLOCK(800F5578)
  BLTZ(800F5578, v1, 800F55C0, NOP(800F557C));
XL_BLOCK(800F5580)
  LW(800F5580, v0, 0x98, s2);
  SLL(800F5584, t0, v1, 2);
  SLT(800F5588, v0, v1, v0);
  BEQ(800F558C, v0, zero, 800F55C0, ADDU(800F5590, t0, t0, s2));
XL_BLOCK(800F5594)
  LW(800F5594, v0, 0, t0);
  NOP(800F5598);
  JALR(800F559C, ra, v0, MOVE(800F55A0, a0, s0));
XL_BLOCK(800F55A4)
  ANDI(800F55A4, v1, v0, 0xFFFF);
  SH(800F55A8, v1, 2216, s1);
  SLL(800F55AC, v0, v1, 16);
  SRA(800F55B0, v0, v0, 16);
  BGEZ(800F55B4, v0, 800F55C0, NOP(800F55B8));
XL_BLOCK(800F55BC)
  SH(800F55BC, zero, 2214, s1);
XL_BLOCK(800F55C0)
  LH(800F55C0, v0, -0x45B4, s3);
  NOP(800F55C4);
  ADDIU(800F55C8, s0, s0, 1);
  SLT(800F55CC, v0, s0, v0);
  BNE(800F55D0, v0, zero, 800F553C, ADDIU(800F55D4, s1, s1, 2752));
XL_BLOCK(800F55D8)
  LW(800F55D8, ra, 32, sp);
  LW(800F55DC, s3, 28, sp);
  LW(800F55E0, s2, 24, sp);
  LW(800F55E4, s1, 20, sp);
  LW(800F55E8, s0, 16, sp);
  JR(800F55EC, ra, ADDIU(800F55F0, sp, sp, 40));
XL_END

// Clears a1 flag bytes at a0, then sets the flag of each counted player's
// listed entry below 38 and below a1. A negative value sets no flag: the
// unsigned test keeps the store inside the array.
XL_GAME_FN(800F55F4, 2, (800F55FC, 6), (800F5614, 5), (800F5628, 14), (800F5660, 5), (800F5674, 2), (800F567C, 2),
           (800F5684, 6), (800F569C, 2))
XL_BLOCK(800F55F4)
  BLEZ(800F55F4, a1, 800F5614, MOVE(800F55F8, v1, zero));
XL_BLOCK(800F55FC)
  ADDU(800F55FC, v0, a0, v1);
  SB(800F5600, zero, 0, v0);
  ADDIU(800F5604, v1, v1, 1);
  SLT(800F5608, v0, v1, a1);
  BNE(800F560C, v0, zero, 800F55FC, NOP(800F5610));
XL_BLOCK(800F5614)
  LUI(800F5614, a3, 0x8014);
  LH(800F5618, v0, -0x45B4, a3);
  NOP(800F561C);
  BLEZ(800F5620, v0, 800F569C, MOVE(800F5624, a2, zero));
XL_BLOCK(800F5628) // player a2
  SLL(800F5628, v0, a2, 1);
  ADDU(800F562C, v0, v0, a2);
  SLL(800F5630, v0, v0, 2);
  SUBU(800F5634, v0, v0, a2);
  SLL(800F5638, v0, v0, 2);
  SUBU(800F563C, v0, v0, a2);
  SLL(800F5640, v0, v0, 6);
  LUI(800F5644, at, 0x8018);
  ADDIU(800F5648, at, at, -0x6A8);
  ADDU(800F564C, t1, v0, at);
  LH(800F5650, v0, 2206, t1);
  NOP(800F5654);
  BEQ(800F5658, v0, zero, 800F5684, NOP(800F565C));
XL_BLOCK(800F5660)
  LH(800F5660, v1, 2210, t1);
  NOP(800F5664);
  SLTIU(800F5668, v0, v1, 38);
  BEQ(800F566C, v0, zero, 800F5684, SLT(800F5670, v0, v1, a1));
XL_BLOCK(800F5674)
  BEQ(800F5674, v0, zero, 800F5684, ADDU(800F5678, v0, a0, v1));
XL_BLOCK(800F567C)
  LI(800F567C, t0, 1);
  SB(800F5680, t0, 0, v0);
XL_BLOCK(800F5684)
  ADDIU(800F5684, a2, a2, 1);
  LH(800F5688, v0, -0x45B4, a3);
  NOP(800F568C);
  SLT(800F5690, v0, a2, v0);
  BNE(800F5694, v0, zero, 800F5628, NOP(800F5698));
XL_BLOCK(800F569C)
  JR(800F569C, ra, NOP(800F56A0));
XL_END
