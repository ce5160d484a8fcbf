// Reading a sequence's left and right volumes.
#include "translated/kit/xl_kit.h"

// Both volumes of sequence a0 to the half-words at a1 and a2; the source
// word read back.
XL_GAME_FN(80104DF0, 25)
XL_BLOCK(80104DF0)
  LUI(80104DF0, at, 0x801B);
  SH(80104DF4, a0, -0x5B0C, at); // guest_note_source
  ANDI(80104DF8, v0, a0, 0xFF);
  SLL(80104DFC, v0, v0, 2);
  LUI(80104E00, v1, 0x801B);
  ADDU(80104E04, v1, v1, v0);
  LW(80104E08, v1, -0x6BB8, v1); // the slot's records in guest_sequence_table
  ANDI(80104E0C, a0, a0, 0xFFFF);
  SRL(80104E10, a0, a0, 8);
  SLL(80104E14, a3, a0, 7);
  SLL(80104E18, v0, a0, 5);
  ADDU(80104E1C, a3, a3, v0);
  SLL(80104E20, v0, a0, 4);
  ADDU(80104E24, a3, a3, v0);
  ADDU(80104E28, v1, v1, a3); // + 176 x the record index
  LHU(80104E2C, v0, 88, v1);
  NOP(80104E30);
  SH(80104E34, v0, 0, a1);
  LHU(80104E38, v0, 90, v1);
  NOP(80104E3C);
  SH(80104E40, v0, 0, a2);
  LH(80104E44, v0, -0x5B0C, at);
  NOP(80104E48);
  JR(80104E4C, ra, NOP(80104E50));
XL_END

// The left volume of sequence a0.
XL_GAME_FN(80104E54, 18)
XL_BLOCK(80104E54)
  LUI(80104E54, at, 0x801B);
  SH(80104E58, a0, -0x5B0C, at);
  ANDI(80104E5C, v0, a0, 0xFF);
  SLL(80104E60, v0, v0, 2);
  LUI(80104E64, v1, 0x801B);
  ADDU(80104E68, v1, v1, v0);
  LW(80104E6C, v1, -0x6BB8, v1); // the slot's records in guest_sequence_table
  ANDI(80104E70, a0, a0, 0xFFFF);
  SRL(80104E74, a0, a0, 8);
  SLL(80104E78, a3, a0, 7);
  SLL(80104E7C, v0, a0, 5);
  ADDU(80104E80, a3, a3, v0);
  SLL(80104E84, v0, a0, 4);
  ADDU(80104E88, a3, a3, v0);
  ADDU(80104E8C, v1, v1, a3); // + 176 x the record index
  LH(80104E90, v0, 88, v1);
  JR(80104E94, ra, NOP(80104E98));
XL_END

// The right volume of sequence a0.
XL_GAME_FN(80104E9C, 18)
XL_BLOCK(80104E9C)
  LUI(80104E9C, at, 0x801B);
  SH(80104EA0, a0, -0x5B0C, at);
  ANDI(80104EA4, v0, a0, 0xFF);
  SLL(80104EA8, v0, v0, 2);
  LUI(80104EAC, v1, 0x801B);
  ADDU(80104EB0, v1, v1, v0);
  LW(80104EB4, v1, -0x6BB8, v1); // the slot's records in guest_sequence_table
  ANDI(80104EB8, a0, a0, 0xFFFF);
  SRL(80104EBC, a0, a0, 8);
  SLL(80104EC0, a3, a0, 7);
  SLL(80104EC4, v0, a0, 5);
  ADDU(80104EC8, a3, a3, v0);
  SLL(80104ECC, v0, a0, 4);
  ADDU(80104ED0, a3, a3, v0);
  ADDU(80104ED4, v1, v1, a3); // + 176 x the record index
  LH(80104ED8, v0, 90, v1);
  JR(80104EDC, ra, NOP(80104EE0));
XL_END
