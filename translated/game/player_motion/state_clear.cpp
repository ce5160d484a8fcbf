// The players' state clear.
#include "translated/kit/xl_kit.h"

// Clears player a0's animation angles and scaling half-words, hands the
// player to the loaded code, plays sound 118 with a random variant and sets
// the controller output to 10. Frame: 32 bytes, fifth argument +16, s0 +24,
// ra +28.
XL_GAME_FN(800EE330, 24, (800EE390, 7), (800EE3AC, 3), (800EE3B8, 4))
XL_BLOCK(800EE330)
  ADDIU(800EE330, sp, sp, -32);
  SW(800EE334, s0, 24, sp);
  SW(800EE338, ra, 28, sp);
  MOVE(800EE33C, s0, a0);
  SLL(800EE340, v0, a0, 1); // the record: ((i * 3 * 4 - i) * 4 - i) * 64
  ADDU(800EE344, v0, v0, a0);
  SLL(800EE348, v0, v0, 2);
  SUBU(800EE34C, v0, v0, a0);
  SLL(800EE350, v0, v0, 2);
  SUBU(800EE354, v0, v0, a0);
  SLL(800EE358, v0, v0, 6);
  LUI(800EE35C, v1, 0x8018);
  ADDIU(800EE360, v1, v1, -0x06A8);
  ADDU(800EE364, v0, v0, v1);
  SH(800EE368, zero, 1070, v0);
  SH(800EE36C, zero, 1072, v0);
  SH(800EE370, zero, 1074, v0);
  SH(800EE374, zero, 1076, v0);
  SH(800EE378, zero, 1078, v0);
  SH(800EE37C, zero, 1080, v0);
  SH(800EE380, zero, 1372, v0);
  SH(800EE384, zero, 1380, v0);
  JAL(800EE388, 801E23E0, SH(800EE38C, zero, 1378, v0));
XL_BLOCK(800EE390) // sound 118, a random variant
  LI(800EE390, v0, 127);
  SW(800EE394, v0, 16, sp);
  MOVE(800EE398, a0, s0);
  LI(800EE39C, a1, 118);
  LI(800EE3A0, a2, 60);
  JAL(800EE3A4, 800E425C, LI(800EE3A8, a3, 127));
XL_BLOCK(800EE3AC) // controller output 10
  MOVE(800EE3AC, a0, s0);
  JAL(800EE3B0, 800E501C, LI(800EE3B4, a1, 10));
XL_BLOCK(800EE3B8)
  LW(800EE3B8, ra, 28, sp);
  LW(800EE3BC, s0, 24, sp);
  JR(800EE3C0, ra, ADDIU(800EE3C4, sp, sp, 32));
XL_END
