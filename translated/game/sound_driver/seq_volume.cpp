// A sequence's volume ramp, one step a call: the amount due so far applied as
// its difference to what was, both channels held to 0..127.
#include "translated/game/sound_driver/guest_game_sound_driver.h"
#include "translated/kit/xl_kit.h"

// a0 slot, a1 index. Locals: the current left and right volume at sp+16 and sp+18.
XL_GAME_FN(800FE46C, 36, (800FE4FC, 7), (800FE518, 1), (800FE51C, 3), (800FE528, 2), (800FE530, 1),
           (800FE534, 9), (800FE558, 5), (800FE56C, 6), (800FE584, 1), (800FE588, 2), (800FE590, 1),
           (800FE594, 4), (800FE5A4, 1), (800FE5A8, 2), (800FE5B0, 1), (800FE5B4, 6), (800FE5CC, 3),
           (800FE5D8, 2), (800FE5E0, 2), (800FE5E8, 2), (800FE5F0, 2), (800FE5F8, 14), (800FE630, 8),
           (800FE650, 9))
XL_BLOCK(800FE46C)
  ADDIU(800FE46C, sp, sp, -56);
  SW(800FE470, s0, 24, sp);
  SW(800FE474, s1, 28, sp);
  SW(800FE478, s2, 32, sp);
  SW(800FE47C, s3, 36, sp);
  SW(800FE480, s4, 40, sp);
  SW(800FE484, s5, 44, sp);
  SW(800FE488, ra, 48, sp);
  SLL(800FE48C, a0, a0, 16);
  SRA(800FE490, a0, a0, 16); // slot
  SLL(800FE494, a1, a1, 16);
  SRA(800FE498, a1, a1, 16); // index
  SLL(800FE49C, v0, a1, 8);
  OR(800FE4A0, v0, v0, a0);
  SLL(800FE4A4, v0, v0, 16);
  SRA(800FE4A8, s2, v0, 16); // the owner id
  SLL(800FE4AC, v0, a0, 2);
  LUI(800FE4B0, s0, 0x801B);
  ADDU(800FE4B4, s0, s0, v0); // the slot's table word
  SLL(800FE4B8, s1, a1, 1);
  ADDU(800FE4BC, s1, s1, a1);
  SLL(800FE4C0, s1, s1, 2);
  SUBU(800FE4C4, s1, s1, a1);
  SLL(800FE4C8, s1, s1, 4); // index x 176
  LW(800FE4CC, a2, -0x6BB8, s0);
  NOP(800FE4D0);
  ADDU(800FE4D4, a2, a2, s1);
  LW(800FE4D8, v0, 160, a2);
  NOP(800FE4DC);
  ADDIU(800FE4E0, v1, v0, 1);
  SW(800FE4E4, v1, 160, a2); // n: the steps done
  LW(800FE4E8, v0, 156, a2);
  NOP(800FE4EC);
  SLT(800FE4F0, v0, v0, v1);
  BNE(800FE4F4, v0, zero, 800FE5F8, NOP(800FE4F8)); // past its length: the ramp is over
XL_BLOCK(800FE4FC)
  LH(800FE4FC, v0, 72, a2); // due: total x n / length
  LW(800FE500, a0, 156, a2);
  MULT(800FE504, v0, v1);
  MFLO(800FE508, v0);
  DIV(800FE50C, v0, a0);
  BNE(800FE510, a0, zero, 800FE51C, NOP(800FE514));
XL_BLOCK(800FE518)
  STEP(800FE518, 7);
XL_BLOCK(800FE51C)
  LI(800FE51C, at, -1);
  BNE(800FE520, a0, at, 800FE534, LUI(800FE524, at, 0x8000));
XL_BLOCK(800FE528)
  BNE(800FE528, v0, at, 800FE534, NOP(800FE52C));
XL_BLOCK(800FE530)
  STEP(800FE530, 6);
XL_BLOCK(800FE534)
  MFLO(800FE534, v0);
  LW(800FE538, a2, -0x6BB8, s0);
  NOP(800FE53C);
  ADDU(800FE540, a2, a2, s1);
  LH(800FE544, v1, 74, a2);
  NOP(800FE548);
  SUBU(800FE54C, s3, v0, v1); // what is still to apply
  BEQ(800FE550, s3, zero, 800FE630, NOP(800FE554));
XL_BLOCK(800FE558)
  SH(800FE558, v0, 74, a2);
  MOVE(800FE55C, a0, s2);
  ADDIU(800FE560, a1, sp, 16);
  JAL(800FE564, 80104DF0, ADDIU(800FE568, a2, sp, 18)); // the current volume into the locals
XL_BLOCK(800FE56C)
  LHU(800FE56C, v0, 16, sp);
  LHU(800FE570, v1, 18, sp);
  ADDU(800FE574, s4, v0, s3); // the new left, 0..127
  SLTI(800FE578, v0, s4, 128);
  BNE(800FE57C, v0, zero, 800FE588, NOP(800FE580));
XL_BLOCK(800FE584)
  LI(800FE584, s4, 127);
XL_BLOCK(800FE588)
  BGEZ(800FE588, s4, 800FE594, NOP(800FE58C));
XL_BLOCK(800FE590)
  MOVE(800FE590, s4, zero);
XL_BLOCK(800FE594)
  ADDU(800FE594, s5, v1, s3); // the new right
  SLTI(800FE598, v0, s5, 128);
  BNE(800FE59C, v0, zero, 800FE5A8, NOP(800FE5A0));
XL_BLOCK(800FE5A4)
  LI(800FE5A4, s5, 127);
XL_BLOCK(800FE5A8)
  BGEZ(800FE5A8, s5, 800FE5B4, NOP(800FE5AC));
XL_BLOCK(800FE5B0)
  MOVE(800FE5B0, s5, zero);
XL_BLOCK(800FE5B4)
  MOVE(800FE5B4, a0, s2);
  ANDI(800FE5B8, a1, s4, 0xFFFF);
  ANDI(800FE5BC, a2, s5, 0xFFFF);
  LI(800FE5C0, a3, 1);
  JAL(800FE5C4, 8010486C, NOP(800FE5C8)); // the sequence's volume, and its voices'
XL_BLOCK(800FE5CC)
  LI(800FE5CC, v0, 127);
  BNE(800FE5D0, s4, v0, 800FE5E8, NOP(800FE5D4));
XL_BLOCK(800FE5D8)
  BNE(800FE5D8, s5, v0, 800FE5E8, NOP(800FE5DC));
XL_BLOCK(800FE5E0)
  J(800FE5E0, 800FE5F8, NOP(800FE5E4)); // both at the top
XL_BLOCK(800FE5E8)
  BNE(800FE5E8, s4, zero, 800FE630, NOP(800FE5EC));
XL_BLOCK(800FE5F0)
  BNE(800FE5F0, s5, zero, 800FE630, NOP(800FE5F4));
XL_BLOCK(800FE5F8) // the ramp ends: both of its bits cleared
  LW(800FE5F8, v0, -0x6BB8, s0);
  NOP(800FE5FC);
  ADDU(800FE600, v0, v0, s1);
  LW(800FE604, v1, 152, v0);
  LI(800FE608, a0, -17);
  AND(800FE60C, v1, v1, a0);
  SW(800FE610, v1, 152, v0);
  LW(800FE614, v0, -0x6BB8, s0);
  NOP(800FE618);
  ADDU(800FE61C, v0, v0, s1);
  LW(800FE620, v1, 152, v0);
  LI(800FE624, a0, -33);
  AND(800FE628, v1, v1, a0);
  SW(800FE62C, v1, 152, v0);
XL_BLOCK(800FE630)
  LW(800FE630, v0, -0x6BB8, s0);
  NOP(800FE634);
  ADDU(800FE638, v0, v0, s1);
  MOVE(800FE63C, a0, s2);
  ADDIU(800FE640, a1, v0, 92);
  ADDIU(800FE644, a2, v0, 94);
  JAL(800FE648, 80104DF0, NOP(800FE64C)); // the saved volume
XL_BLOCK(800FE650)
  LW(800FE650, ra, 48, sp);
  LW(800FE654, s5, 44, sp);
  LW(800FE658, s4, 40, sp);
  LW(800FE65C, s3, 36, sp);
  LW(800FE660, s2, 32, sp);
  LW(800FE664, s1, 28, sp);
  LW(800FE668, s0, 24, sp);
  JR(800FE66C, ra, ADDIU(800FE670, sp, sp, 56));
XL_END
