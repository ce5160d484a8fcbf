// Ending a voice's use: clearing its record (a0 = voice), and the release of
// guest_note_voice, which also queues its key-off and drops the pending
// key-on of every voice then waiting for key-off.
#include "translated/kit/xl_kit.h"

XL_GAME_FN(80103FAC, 16)
XL_BLOCK(80103FAC)
  ANDI(80103FAC, a0, a0, 0xFF);
  SLL(80103FB0, v0, a0, 3);      // 54 v as ((8v - v) 4 - v) 2
  SUBU(80103FB4, v0, v0, a0);
  SLL(80103FB8, v0, v0, 2);
  SUBU(80103FBC, v0, v0, a0);
  SLL(80103FC0, v0, v0, 1);
  LUI(80103FC4, at, 0x801B);
  ADDU(80103FC8, at, at, v0);
  SB(80103FCC, zero, -0x62FB, at); // status
  LUI(80103FD0, at, 0x801B);
  ADDU(80103FD4, at, at, v0);
  SH(80103FD8, zero, -0x6318, at); // sample
  LUI(80103FDC, at, 0x801B);
  ADDU(80103FE0, at, at, v0);
  JR(80103FE4, ra, SH(80103FE8, zero, -0x6314, at)); // pitch
XL_END

XL_GAME_FN(80103FEC, 7, (80104008, 3), (80104014, 4), (80104024, 31))
XL_BLOCK(80103FEC)
  LUI(80103FEC, v1, 0x801B);
  LHU(80103FF0, v1, -0x5B08, v1); // guest_note_voice
  NOP(80103FF4);
  SLTIU(80103FF8, v0, v1, 16);
  LI(80103FFC, a0, 1);
  BEQ(80104000, v0, zero, 80104014, NOP(80104004));
XL_BLOCK(80104008) // voices 0-15: the low word's bit
  SLLV(80104008, a2, a0, v1);
  J(8010400C, 80104024, MOVE(80104010, a1, zero));
XL_BLOCK(80104014) // voices 16-23: the high word's bit
  ADDIU(80104014, v0, v1, -16);
  SLLV(80104018, a1, a0, v0);
  ANDI(8010401C, a1, a1, 0xFFFF);
  MOVE(80104020, a2, zero);
XL_BLOCK(80104024)
  SLL(80104024, v0, v1, 3);
  SUBU(80104028, v0, v0, v1);
  SLL(8010402C, v0, v0, 2);
  SUBU(80104030, v0, v0, v1);
  SLL(80104034, v0, v0, 1);
  LUI(80104038, at, 0x801B);
  ADDU(8010403C, at, at, v0);
  SB(80104040, zero, -0x62FB, at); // status
  LUI(80104044, at, 0x801B);
  ADDU(80104048, at, at, v0);
  SH(8010404C, zero, -0x6314, at); // pitch
  LUI(80104050, at, 0x801B);
  ADDU(80104054, at, at, v0);
  SH(80104058, zero, -0x6318, at); // sample
  LUI(8010405C, t0, 0x801B);
  LHU(80104060, v0, -0x5C20, t0);  // guest_keyoff_mask
  LUI(80104064, t1, 0x801B);
  LHU(80104068, v1, -0x6328, t1);  // guest_keyon_mask
  OR(8010406C, v0, v0, a2);
  SH(80104070, v0, -0x5C20, t0);
  NOR(80104074, v0, zero, v0);
  AND(80104078, v1, v1, v0);
  SH(8010407C, v1, -0x6328, t1);
  LHU(80104080, v0, -0x5C1E, t0);
  LHU(80104084, v1, -0x6326, t1);
  OR(80104088, v0, v0, a1);
  SH(8010408C, v0, -0x5C1E, t0);
  NOR(80104090, v0, zero, v0);
  AND(80104094, v1, v1, v0);
  JR(80104098, ra, SH(8010409C, v1, -0x6326, t1));
XL_END
