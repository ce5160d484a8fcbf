// The public command entries: each sends one command through the command
// write and tries again, four attempts at most.
#include "translated/kit/xl_kit.h"

// Command with retries, waiting for its acknowledge: 1 done, 0 after four failed attempts.
XL_GAME_FN(801070D8, 24, (80107138, 5), (8010714C, 6), (80107164, 4), (80107174, 2), (8010717C, 4), (8010718C, 4), (8010719C, 2), (801071A4, 7), (801071C0, 2), (801071C8, 2), (801071D0, 3), (801071DC, 2), (801071E4, 12))
XL_BLOCK(801070D8)
  ADDIU(801070D8, sp, sp, -56);
  SW(801070DC, s0, 16, sp);
  SW(801070E0, s1, 20, sp);
  SW(801070E4, s2, 24, sp);
  SW(801070E8, s3, 28, sp);
  SW(801070EC, s4, 32, sp);
  SW(801070F0, s5, 36, sp);
  SW(801070F4, s6, 40, sp);
  SW(801070F8, s7, 44, sp);
  SW(801070FC, fp, 48, sp);
  SW(80107100, ra, 52, sp);
  ANDI(80107104, s0, a0, 0xFF);  // the code
  MOVE(80107108, s1, a1);  // parameters
  MOVE(8010710C, s2, a2);  // result buffer
  LUI(80107110, s5, 0x8013);
  ADDIU(80107114, s5, s5, 0x3D44);  // sync callback
  LUI(80107118, v0, 0x8013);
  LW(8010711C, s4, 0x3D44, v0);  // kept for every return
  LI(80107120, s3, 3);  // attempts left after this one
  LI(80107124, s7, -1);
  SLL(80107128, v0, s0, 2);
  LUI(8010712C, s6, 0x8013);
  ADDU(80107130, s6, s6, v0);  // the code's table row
  NOP(80107134);
XL_BLOCK(80107138) // Getstat first while the shell reads open, never for Getstat itself
  LUI(80107138, at, 0x8013);
  SW(8010713C, zero, 0x3D44, at);
  LI(80107140, v0, 1);
  BEQ(80107144, s0, v0, 80107174, NOP(80107148));
XL_BLOCK(8010714C)
  LUI(8010714C, v0, 0x8013);
  LBU(80107150, v0, 0x3D50, v0);
  NOP(80107154);
  ANDI(80107158, v0, v0, 0x10);
  BEQ(8010715C, v0, zero, 80107174, LI(80107160, a0, 1));
XL_BLOCK(80107164)
  MOVE(80107164, a1, zero);
  MOVE(80107168, a2, zero);
  JAL(8010716C, 80108160, MOVE(80107170, a3, zero));
XL_BLOCK(80107174) // a position command sends the parameters with Setloc first
  BEQ(80107174, s1, zero, 801071A4, NOP(80107178));
XL_BLOCK(8010717C)
  LW(8010717C, v0, 0x3CBC, s6);
  NOP(80107180);
  BEQ(80107184, v0, zero, 801071A4, LI(80107188, a0, 2));
XL_BLOCK(8010718C)
  MOVE(8010718C, a1, s1);
  MOVE(80107190, a2, s2);
  JAL(80107194, 80108160, MOVE(80107198, a3, zero));
XL_BLOCK(8010719C)
  BNE(8010719C, v0, zero, 801071D0, NOP(801071A0));
XL_BLOCK(801071A4) // the caller's callback is back for the command itself
  LUI(801071A4, at, 0x8013);
  SW(801071A8, s4, 0x3D44, at);
  MOVE(801071AC, a0, s0);
  MOVE(801071B0, a1, s1);
  MOVE(801071B4, a2, s2);
  JAL(801071B8, 80108160, MOVE(801071BC, a3, zero));
XL_BLOCK(801071C0)
  BNE(801071C0, v0, zero, 801071D0, NOP(801071C4));
XL_BLOCK(801071C8)
  J(801071C8, 801071E4, LI(801071CC, v0, 1));
XL_BLOCK(801071D0)
  ADDIU(801071D0, s3, s3, -1);
  BNE(801071D4, s3, s7, 80107138, NOP(801071D8));
XL_BLOCK(801071DC)
  SW(801071DC, s4, 0, s5);
  MOVE(801071E0, v0, zero);
XL_BLOCK(801071E4)
  LW(801071E4, ra, 52, sp);
  LW(801071E8, fp, 48, sp);
  LW(801071EC, s7, 44, sp);
  LW(801071F0, s6, 40, sp);
  LW(801071F4, s5, 36, sp);
  LW(801071F8, s4, 32, sp);
  LW(801071FC, s3, 28, sp);
  LW(80107200, s2, 24, sp);
  LW(80107204, s1, 20, sp);
  LW(80107208, s0, 16, sp);
  JR(8010720C, ra, ADDIU(80107210, sp, sp, 56));
XL_END

// Command with retries, not waiting for its acknowledge.
XL_GAME_FN(80107214, 24, (80107274, 4), (80107284, 5), (80107298, 4), (801072A8, 2), (801072B0, 4), (801072C0, 4), (801072D0, 2), (801072D8, 7), (801072F4, 2), (801072FC, 2), (80107304, 3), (80107310, 2), (80107318, 12))
XL_BLOCK(80107214)
  ADDIU(80107214, sp, sp, -56);
  SW(80107218, s0, 16, sp);
  SW(8010721C, s1, 20, sp);
  SW(80107220, s2, 24, sp);
  SW(80107224, s3, 28, sp);
  SW(80107228, s4, 32, sp);
  SW(8010722C, s5, 36, sp);
  SW(80107230, s6, 40, sp);
  SW(80107234, s7, 44, sp);
  SW(80107238, fp, 48, sp);
  SW(8010723C, ra, 52, sp);
  ANDI(80107240, s0, a0, 0xFF);  // the code
  MOVE(80107244, s1, a1);  // parameters
  MOVE(80107248, s2, zero);
  LUI(8010724C, s5, 0x8013);
  ADDIU(80107250, s5, s5, 0x3D44);  // sync callback
  LUI(80107254, v0, 0x8013);
  LW(80107258, s4, 0x3D44, v0);  // kept for every return
  LI(8010725C, s3, 3);  // attempts left after this one
  LI(80107260, s7, -1);
  SLL(80107264, v0, s0, 2);
  LUI(80107268, s6, 0x8013);
  ADDU(8010726C, s6, s6, v0);  // the code's table row
  NOP(80107270);
XL_BLOCK(80107274) // Getstat first while the shell reads open, never for Getstat itself
  SW(80107274, zero, 0, s5);
  LI(80107278, v0, 1);
  BEQ(8010727C, s0, v0, 801072A8, NOP(80107280));
XL_BLOCK(80107284)
  LBU(80107284, v0, 0xC, s5);  // the status byte
  NOP(80107288);
  ANDI(8010728C, v0, v0, 0x10);
  BEQ(80107290, v0, zero, 801072A8, LI(80107294, a0, 1));
XL_BLOCK(80107298)
  MOVE(80107298, a1, zero);
  MOVE(8010729C, a2, zero);
  JAL(801072A0, 80108160, MOVE(801072A4, a3, zero));
XL_BLOCK(801072A8) // a position command sends the parameters with Setloc first
  BEQ(801072A8, s1, zero, 801072D8, NOP(801072AC));
XL_BLOCK(801072B0)
  LW(801072B0, v0, 0x3CBC, s6);
  NOP(801072B4);
  BEQ(801072B8, v0, zero, 801072D8, LI(801072BC, a0, 2));
XL_BLOCK(801072C0)
  MOVE(801072C0, a1, s1);
  MOVE(801072C4, a2, s2);
  JAL(801072C8, 80108160, MOVE(801072CC, a3, zero));
XL_BLOCK(801072D0)
  BNE(801072D0, v0, zero, 80107304, NOP(801072D4));
XL_BLOCK(801072D8) // the caller's callback is back for the command itself
  LUI(801072D8, at, 0x8013);
  SW(801072DC, s4, 0x3D44, at);
  MOVE(801072E0, a0, s0);
  MOVE(801072E4, a1, s1);
  MOVE(801072E8, a2, s2);
  JAL(801072EC, 80108160, LI(801072F0, a3, 1));
XL_BLOCK(801072F4)
  BNE(801072F4, v0, zero, 80107304, NOP(801072F8));
XL_BLOCK(801072FC)
  J(801072FC, 80107318, LI(80107300, v0, 1));
XL_BLOCK(80107304)
  ADDIU(80107304, s3, s3, -1);
  BNE(80107308, s3, s7, 80107274, LUI(8010730C, at, 0x8013));
XL_BLOCK(80107310)
  SW(80107310, s4, 0x3D44, at);
  MOVE(80107314, v0, zero);
XL_BLOCK(80107318)
  LW(80107318, ra, 52, sp);
  LW(8010731C, fp, 48, sp);
  LW(80107320, s7, 44, sp);
  LW(80107324, s6, 40, sp);
  LW(80107328, s5, 36, sp);
  LW(8010732C, s4, 32, sp);
  LW(80107330, s3, 28, sp);
  LW(80107334, s2, 24, sp);
  LW(80107338, s1, 20, sp);
  LW(8010733C, s0, 16, sp);
  JR(80107340, ra, ADDIU(80107344, sp, sp, 56));
XL_END

// Command with retries, then its completion waited for once.
XL_GAME_FN(80107348, 24, (801073A8, 4), (801073B8, 5), (801073CC, 4), (801073DC, 2), (801073E4, 4), (801073F4, 4), (80107404, 2), (8010740C, 7), (80107428, 2), (80107430, 3), (8010743C, 4), (8010744C, 2), (80107454, 3), (80107460, 1), (80107464, 12))
XL_BLOCK(80107348)
  ADDIU(80107348, sp, sp, -56);
  SW(8010734C, s0, 16, sp);
  SW(80107350, s1, 20, sp);
  SW(80107354, s2, 24, sp);
  SW(80107358, s3, 28, sp);
  SW(8010735C, s4, 32, sp);
  SW(80107360, s5, 36, sp);
  SW(80107364, s6, 40, sp);
  SW(80107368, s7, 44, sp);
  SW(8010736C, fp, 48, sp);
  SW(80107370, ra, 52, sp);
  ANDI(80107374, s0, a0, 0xFF);  // the code
  MOVE(80107378, s1, a1);  // parameters
  MOVE(8010737C, s2, a2);  // result buffer
  LUI(80107380, s5, 0x8013);
  ADDIU(80107384, s5, s5, 0x3D44);  // sync callback
  LUI(80107388, v0, 0x8013);
  LW(8010738C, s4, 0x3D44, v0);  // kept for every return
  LI(80107390, s3, 3);  // attempts left after this one
  LI(80107394, s7, -1);
  SLL(80107398, v0, s0, 2);
  LUI(8010739C, s6, 0x8013);
  ADDU(801073A0, s6, s6, v0);  // the code's table row
  NOP(801073A4);
XL_BLOCK(801073A8) // Getstat first while the shell reads open, never for Getstat itself
  SW(801073A8, zero, 0, s5);
  LI(801073AC, v0, 1);
  BEQ(801073B0, s0, v0, 801073DC, NOP(801073B4));
XL_BLOCK(801073B8)
  LBU(801073B8, v0, 0xC, s5);  // the status byte
  NOP(801073BC);
  ANDI(801073C0, v0, v0, 0x10);
  BEQ(801073C4, v0, zero, 801073DC, LI(801073C8, a0, 1));
XL_BLOCK(801073CC)
  MOVE(801073CC, a1, zero);
  MOVE(801073D0, a2, zero);
  JAL(801073D4, 80108160, MOVE(801073D8, a3, zero));
XL_BLOCK(801073DC) // a position command sends the parameters with Setloc first
  BEQ(801073DC, s1, zero, 8010740C, NOP(801073E0));
XL_BLOCK(801073E4)
  LW(801073E4, v0, 0x3CBC, s6);
  NOP(801073E8);
  BEQ(801073EC, v0, zero, 8010740C, LI(801073F0, a0, 2));
XL_BLOCK(801073F4)
  MOVE(801073F4, a1, s1);
  MOVE(801073F8, a2, s2);
  JAL(801073FC, 80108160, MOVE(80107400, a3, zero));
XL_BLOCK(80107404)
  BNE(80107404, v0, zero, 80107430, NOP(80107408));
XL_BLOCK(8010740C) // the caller's callback is back for the command itself
  LUI(8010740C, at, 0x8013);
  SW(80107410, s4, 0x3D44, at);
  MOVE(80107414, a0, s0);
  MOVE(80107418, a1, s1);
  MOVE(8010741C, a2, s2);
  JAL(80107420, 80108160, MOVE(80107424, a3, zero));
XL_BLOCK(80107428)
  BEQ(80107428, v0, zero, 8010744C, MOVE(8010742C, a0, zero));
XL_BLOCK(80107430)
  ADDIU(80107430, s3, s3, -1);
  BNE(80107434, s3, s7, 801073A8, NOP(80107438));
XL_BLOCK(8010743C)
  LUI(8010743C, at, 0x8013);
  SW(80107440, s4, 0x3D44, at);
  J(80107444, 80107464, MOVE(80107448, v0, zero));
XL_BLOCK(8010744C) // waited for once, never retried
  JAL(8010744C, 80107C18, MOVE(80107450, a1, s2));
XL_BLOCK(80107454)
  LI(80107454, v1, 2);
  BNE(80107458, v0, v1, 80107464, MOVE(8010745C, v0, zero));
XL_BLOCK(80107460)
  LI(80107460, v0, 1);
XL_BLOCK(80107464)
  LW(80107464, ra, 52, sp);
  LW(80107468, fp, 48, sp);
  LW(8010746C, s7, 44, sp);
  LW(80107470, s6, 40, sp);
  LW(80107474, s5, 36, sp);
  LW(80107478, s4, 32, sp);
  LW(8010747C, s3, 28, sp);
  LW(80107480, s2, 24, sp);
  LW(80107484, s1, 20, sp);
  LW(80107488, s0, 16, sp);
  JR(8010748C, ra, ADDIU(80107490, sp, sp, 56));
XL_END

