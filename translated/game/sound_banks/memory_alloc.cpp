// First-fit allocation from the sound-memory block table.
#include "translated/kit/xl_kit.h"

// a0 bytes rounded up to the allocation unit, from the lowest free block
// that holds them or else from the tail; -1 when nothing serves.
XL_GAME_FN(8010551C, 12, (8010554C, 6), (80105564, 7), (80105580, 1), (80105584, 4), (80105594, 7), (801055B0, 7),
           (801055CC, 5), (801055E0, 5), (801055F4, 2), (801055FC, 5), (80105610, 4), (80105620, 2), (80105628, 7),
           (80105644, 5), (80105658, 5), (8010566C, 36), (801056FC, 2), (80105704, 7), (80105720, 6), (80105738, 13),
           (8010576C, 17), (801057B0, 3), (801057BC, 7))
XL_BLOCK(8010551C)
  ADDIU(8010551C, sp, sp, -40);
  SW(80105520, s0, 16, sp);
  SW(80105524, s1, 20, sp);
  SW(80105528, s2, 24, sp);
  SW(8010552C, s3, 28, sp);
  SW(80105530, ra, 32, sp);
  ADDU(80105534, s0, a0, zero);
  LUI(80105538, v0, 0x8013);
  LW(8010553C, v0, 0x23D8, v0); // guest_sound_reserve_on
  NOP(80105540);
  BEQ(80105544, v0, zero, 80105564, ADDU(80105548, s1, zero, zero));
XL_BLOCK(8010554C)
  LUI(8010554C, v1, 0x8013);
  LW(80105550, v0, 0x23DC, v1); // guest_sound_reserve_start
  LW(80105554, v1, 0x2348, v1); // guest_sound_addr_shift
  LUI(80105558, a0, 1);
  SUBU(8010555C, v0, a0, v0);
  SLLV(80105560, s1, v0, v1); // the reserved top in bytes
XL_BLOCK(80105564)
  LUI(80105564, v1, 0x8013);
  LW(80105568, v0, 0x2350, v1); // guest_sound_addr_mask
  LW(8010556C, a1, 0x2348, v1);
  NOP(80105570);
  AND(80105574, a0, s0, v0);
  BEQ(80105578, a0, zero, 80105584, NOP(8010557C));
XL_BLOCK(80105580)
  ADDU(80105580, s0, s0, v0);
XL_BLOCK(80105584)
  SRAV(80105584, s0, s0, a1);
  SLLV(80105588, s0, s0, a1);
  BEQ(8010558C, s0, zero, 80105620, LUI(80105590, s3, 0x8013)); // a request of nothing
XL_BLOCK(80105594)
  LW(80105594, s3, 0x2448, s3); // guest_sound_memory_table
  NOP(80105598);
  LW(8010559C, v0, 0, s3);
  LUI(801055A0, v1, 0x4000);
  AND(801055A4, v0, v0, v1);
  BNE(801055A8, v0, zero, 80105628, ADDU(801055AC, s2, zero, zero)); // the tail alone: no search
XL_BLOCK(801055B0)
  NOP(801055B0);
  NOP(801055B4); // idle steps: the call stays at its place
  NOP(801055B8);
  NOP(801055BC);
  NOP(801055C0);
  JAL(801055C4, 8010517C, NOP(801055C8));
XL_BLOCK(801055CC)
  LUI(801055CC, v0, 0x8013);
  LW(801055D0, a2, 0x2440, v0); // guest_sound_memory_capacity
  ADDU(801055D4, a0, s3, zero);
  BLEZ(801055D8, a2, 80105620, NOP(801055DC));
XL_BLOCK(801055E0)
  LW(801055E0, v0, 0, a0);
  LUI(801055E4, v1, 0x4000);
  AND(801055E8, v1, v0, v1);
  BNE(801055EC, v1, zero, 80105628, NOP(801055F0)); // the end entry
XL_BLOCK(801055F4)
  BGEZ(801055F4, v0, 80105610, NOP(801055F8)); // allocated
XL_BLOCK(801055FC)
  LW(801055FC, v1, 4, a0);
  NOP(80105600);
  SLTU(80105604, v1, v1, s0);
  BEQ(80105608, v1, zero, 80105628, NOP(8010560C)); // a free block that holds it
XL_BLOCK(80105610)
  ADDIU(80105610, s2, s2, 1);
  SLT(80105614, v0, s2, a2);
  BNE(80105618, v0, zero, 801055E0, ADDIU(8010561C, a0, a0, 8));
XL_BLOCK(80105620)
  B(80105620, 801057BC, LI(80105624, v0, -1));
XL_BLOCK(80105628)
  SLL(80105628, a0, s2, 3);
  ADDU(8010562C, a0, s3, a0);
  LW(80105630, v0, 0, a0);
  LUI(80105634, v1, 0x4000);
  AND(80105638, v1, v0, v1);
  BEQ(8010563C, v1, zero, 80105704, LUI(80105640, v1, 0x8013));
XL_BLOCK(80105644)
  LW(80105644, v1, 0x2440, v1);
  NOP(80105648);
  SLT(8010564C, v1, s2, v1);
  BEQ(80105650, v1, zero, 80105620, NOP(80105654)); // no entry left for the new end
XL_BLOCK(80105658)
  LW(80105658, a1, 4, a0);
  ADDU(8010565C, v1, s0, s1);
  SLTU(80105660, v1, a1, v1);
  BNE(80105664, v1, zero, 80105620, LUI(80105668, v1, 0x0FFF)); // the tail is too small
XL_BLOCK(8010566C)
  ORI(8010566C, v1, v1, 0xFFFF);
  AND(80105670, v0, v0, v1);
  ADDU(80105674, v1, v0, s0);
  LUI(80105678, a3, 0x4000);
  OR(8010567C, v1, v1, a3);
  SW(80105680, v1, 8, a0); // the new end entry
  SUBU(80105684, a1, a1, s0);
  SW(80105688, a1, 12, a0);
  ADDIU(8010568C, v1, s2, 1);
  LUI(80105690, at, 0x8013);
  SW(80105694, v1, 0x2444, at); // guest_sound_memory_end_index
  SW(80105698, s0, 4, a0);
  NOP(8010569C);
  NOP(801056A0); // idle steps: the call stays at its place
  NOP(801056A4);
  NOP(801056A8);
  NOP(801056AC);
  NOP(801056B0);
  NOP(801056B4);
  NOP(801056B8);
  NOP(801056BC);
  NOP(801056C0);
  NOP(801056C4);
  NOP(801056C8);
  NOP(801056CC);
  NOP(801056D0);
  NOP(801056D4);
  NOP(801056D8);
  NOP(801056DC);
  NOP(801056E0);
  NOP(801056E4);
  NOP(801056E8);
  NOP(801056EC);
  NOP(801056F0);
  JAL(801056F4, 8010517C, SW(801056F8, v0, 0, a0));
XL_BLOCK(801056FC)
  B(801056FC, 801057B0, NOP(80105700));
XL_BLOCK(80105704)
  LW(80105704, a1, 4, a0);
  LUI(80105708, v1, 0x0FFF);
  ORI(8010570C, v1, v1, 0xFFFF);
  AND(80105710, v0, v0, v1);
  SLTU(80105714, v1, s0, a1);
  BEQ(80105718, v1, zero, 8010576C, LUI(8010571C, a2, 0x8013)); // taken whole
XL_BLOCK(80105720)
  LW(80105720, a3, 0x2444, a2);
  LW(80105724, v1, 0x2440, a2);
  NOP(80105728);
  SLT(8010572C, v1, a3, v1);
  BEQ(80105730, v1, zero, 8010576C, SLL(80105734, t0, a3, 3)); // no entry for the rest: it is lost
XL_BLOCK(80105738)
  ADDU(80105738, t0, s3, t0);
  LW(8010573C, t1, 0, t0);
  LW(80105740, t2, 4, t0);
  ADDU(80105744, v1, v0, s0);
  LUI(80105748, t3, 0x8000);
  OR(8010574C, v1, v1, t3);
  SW(80105750, v1, 0, t0); // the rest, free, in the end entry's place
  SUBU(80105754, v1, a1, s0);
  SW(80105758, v1, 4, t0);
  ADDIU(8010575C, a3, a3, 1);
  SW(80105760, a3, 0x2444, a2);
  SW(80105764, t1, 8, t0); // the end entry one further
  SW(80105768, t2, 12, t0);
XL_BLOCK(8010576C)
  SW(8010576C, s0, 4, a0);
  NOP(80105770); // idle steps: the call stays at its place
  NOP(80105774);
  NOP(80105778);
  NOP(8010577C);
  NOP(80105780);
  NOP(80105784);
  NOP(80105788);
  NOP(8010578C);
  NOP(80105790);
  NOP(80105794);
  NOP(80105798);
  NOP(8010579C);
  NOP(801057A0);
  NOP(801057A4);
  JAL(801057A8, 8010517C, SW(801057AC, v0, 0, a0));
XL_BLOCK(801057B0)
  SLL(801057B0, v0, s2, 3);
  ADDU(801057B4, v0, s3, v0);
  LW(801057B8, v0, 0, v0);
XL_BLOCK(801057BC)
  LW(801057BC, ra, 32, sp);
  LW(801057C0, s3, 28, sp);
  LW(801057C4, s2, 24, sp);
  LW(801057C8, s1, 20, sp);
  LW(801057CC, s0, 16, sp);
  JR(801057D0, ra, ADDIU(801057D4, sp, sp, 40));
XL_END
