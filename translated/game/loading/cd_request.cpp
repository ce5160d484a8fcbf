// The CD request machine's step: each call moves the posted read on by at
// most one stage of the conversation with the drive and returns at once.
#include "translated/kit/xl_kit.h"

// The entry every caller takes: the state into v1, then the step proper.
XL_GAME_FN(800F70C4, 1)
XL_BLOCK(800F70C4)
  LW(800F70C4, v1, 0x45C, gp); // guest_cd_req_state
  XL_FALLS_INTO(800F70C8);
XL_END

// a0: the retry limit, v1: the state. 1 busy, 0 done, -1 when the failed
// attempts went past the limit (the state is already set back for the next
// one). s0: the result buffer of every library call, s1: the limit.
XL_GAME_SWITCH_FN(800F70C8,
                  (800F7104, 800F7138, 800F7160, 800F71D0, 800F7208, 800F7230, 800F7278, 800F72B4, 800F7314),
                  7, (800F70E4, 8), (800F7104, 3), (800F7110, 2), (800F7118, 6), (800F7130, 2), (800F7138, 4),
                  (800F7148, 2), (800F7150, 4), (800F7160, 3), (800F716C, 3), (800F7178, 4), (800F7188, 3),
                  (800F7194, 2), (800F719C, 6), (800F71B4, 3), (800F71C0, 4), (800F71D0, 8), (800F71F0, 2),
                  (800F71F8, 4), (800F7208, 8), (800F7228, 2), (800F7230, 7), (800F724C, 5), (800F7260, 2),
                  (800F7268, 4), (800F7278, 3), (800F7284, 2), (800F728C, 5), (800F72A0, 2), (800F72A8, 3),
                  (800F72B4, 3), (800F72C0, 3), (800F72CC, 3), (800F72D8, 2), (800F72E0, 3), (800F72EC, 8),
                  (800F730C, 2), (800F7314, 2), (800F731C, 2), (800F7324, 1), (800F7328, 5))
XL_BLOCK(800F70C8)
  ADDIU(800F70C8, sp, sp, -32);
  SW(800F70CC, s1, 20, sp);
  MOVE(800F70D0, s1, a0);
  SW(800F70D4, ra, 24, sp);
  SLTIU(800F70D8, v0, v1, 9);
  BEQ(800F70DC, v0, zero, 800F7324, SW(800F70E0, s0, 16, sp)); // no such state
XL_BLOCK(800F70E4)
  LUI(800F70E4, s0, 0x8014);
  SLL(800F70E8, v0, v1, 2);
  LUI(800F70EC, at, 0x800E);
  ADDU(800F70F0, at, at, v0);
  LW(800F70F4, v0, 0x1D44, at); // guest_cd_state_table
  ADDIU(800F70F8, s0, s0, -0x43D8); // guest_cd_result
  JR(800F70FC, v0, NOP(800F7100));
XL_END
XL_ALIAS_BODY(800F70C8)
XL_BLOCK(800F7104) // 0: wait for the drive's last command
  LI(800F7104, a0, 1);
  JAL(800F7108, 80107070, MOVE(800F710C, a1, s0));
XL_BLOCK(800F7110)
  BEQ(800F7110, v0, zero, 800F7324, LI(800F7114, v0, 1));
XL_BLOCK(800F7118)
  LUI(800F7118, at, 0x8014);
  SW(800F711C, v0, -0x43E8, at); // guest_cd_req_state
  LUI(800F7120, at, 0x8014);
  SW(800F7124, zero, -0x43C4, at); // guest_cd_retry_count
  JAL(800F7128, 800E3ACC, LI(800F712C, a0, 1)); // the loading screen: a request starts
XL_BLOCK(800F7130)
  J(800F7130, 800F7324, NOP(800F7134));
XL_BLOCK(800F7138) // 1: ask for the drive's parameters
  LI(800F7138, a0, 0x0F);
  MOVE(800F713C, a1, zero);
  JAL(800F7140, 801070D8, MOVE(800F7144, a2, s0));
XL_BLOCK(800F7148)
  BEQ(800F7148, v0, zero, 800F7324, NOP(800F714C));
XL_BLOCK(800F7150)
  LI(800F7150, v0, 2);
  LUI(800F7154, at, 0x8014);
  J(800F7158, 800F7324, SW(800F715C, v0, -0x43E8, at));
XL_BLOCK(800F7160) // 2: the answer and its speed bit
  LI(800F7160, a0, 1);
  JAL(800F7164, 80107070, MOVE(800F7168, a1, s0));
XL_BLOCK(800F716C)
  LI(800F716C, v1, 5);
  BNE(800F7170, v0, v1, 800F7188, NOP(800F7174));
XL_BLOCK(800F7178) // disk error: ask again
  LI(800F7178, v0, 1);
  LUI(800F717C, at, 0x8014);
  J(800F7180, 800F72EC, SW(800F7184, v0, -0x43E8, at));
XL_BLOCK(800F7188)
  LI(800F7188, a0, 1);
  JAL(800F718C, 80107070, MOVE(800F7190, a1, s0));
XL_BLOCK(800F7194)
  BEQ(800F7194, v0, zero, 800F7324, NOP(800F7198));
XL_BLOCK(800F719C)
  LUI(800F719C, v0, 0x8014);
  LBU(800F71A0, v0, -0x43D7, v0); // the drive's mode byte
  NOP(800F71A4);
  ANDI(800F71A8, v0, v0, 0x80);
  BEQ(800F71AC, v0, zero, 800F71C0, LI(800F71B0, v0, 5));
XL_BLOCK(800F71B4) // double speed already: straight to the position
  LUI(800F71B4, at, 0x8014);
  J(800F71B8, 800F7324, SW(800F71BC, v0, -0x43E8, at));
XL_BLOCK(800F71C0)
  LI(800F71C0, v0, 3);
  LUI(800F71C4, at, 0x8014);
  J(800F71C8, 800F7324, SW(800F71CC, v0, -0x43E8, at));
XL_BLOCK(800F71D0) // 3: set double speed
  LI(800F71D0, v0, 0x80);
  LUI(800F71D4, at, 0x8014);
  SB(800F71D8, v0, -0x43D0, at); // guest_cd_param
  LI(800F71DC, a0, 0x0E);
  LUI(800F71E0, a1, 0x8014);
  ADDIU(800F71E4, a1, a1, -0x43D0);
  JAL(800F71E8, 801070D8, MOVE(800F71EC, a2, s0));
XL_BLOCK(800F71F0)
  BEQ(800F71F0, v0, zero, 800F7324, LI(800F71F4, v0, 4));
XL_BLOCK(800F71F8)
  LUI(800F71F8, at, 0x8014);
  SW(800F71FC, zero, -0x43C8, at); // guest_cd_settle_count
  J(800F7200, 800F7324, SW(800F7204, v0, -0x43E8, at));
XL_BLOCK(800F7208) // 4: settle after the mode change
  LUI(800F7208, v1, 0x8014);
  LW(800F720C, v0, -0x43C8, v1);
  NOP(800F7210);
  ADDIU(800F7214, v0, v0, 1);
  SW(800F7218, v0, -0x43C8, v1);
  SLTIU(800F721C, v0, v0, 5);
  BEQ(800F7220, v0, zero, 800F7324, LI(800F7224, v0, 5));
XL_BLOCK(800F7228)
  J(800F7228, 800F7324, SW(800F722C, v0, -0x43E8, v1));
XL_BLOCK(800F7230) // 5: the read position
  LI(800F7230, v0, 0x80);
  LUI(800F7234, a1, 0x8014);
  SB(800F7238, v0, -0x43D0, a1);
  LUI(800F723C, a0, 0x8014);
  LW(800F7240, a0, -0x43E4, a0); // guest_cd_req_sector
  JAL(800F7244, 80107538, ADDIU(800F7248, a1, a1, -0x43D0));
XL_BLOCK(800F724C)
  LI(800F724C, a0, 2);
  LUI(800F7250, a1, 0x8014);
  ADDIU(800F7254, a1, a1, -0x43D0);
  JAL(800F7258, 801070D8, MOVE(800F725C, a2, s0));
XL_BLOCK(800F7260)
  BEQ(800F7260, v0, zero, 800F7324, LUI(800F7264, at, 0x8014));
XL_BLOCK(800F7268)
  LI(800F7268, v0, 6);
  SW(800F726C, v0, -0x43E8, at);
  J(800F7270, 800F7324, SW(800F7274, zero, -0x43C4, at));
XL_BLOCK(800F7278) // 6: the position taken, start the read
  LI(800F7278, a0, 1);
  JAL(800F727C, 80107070, MOVE(800F7280, a1, s0));
XL_BLOCK(800F7284)
  BEQ(800F7284, v0, zero, 800F7324, NOP(800F7288));
XL_BLOCK(800F728C)
  LUI(800F728C, v0, 0x8014);
  LW(800F7290, a0, -0x43E0, v0); // guest_cd_req_count
  LW(800F7294, a1, -0x43DC, v0); // guest_cd_req_dest
  JAL(800F7298, 80109D4C, LI(800F729C, a2, 0x80));
XL_BLOCK(800F72A0)
  BEQ(800F72A0, v0, zero, 800F7324, LI(800F72A4, v0, 7));
XL_BLOCK(800F72A8)
  LUI(800F72A8, at, 0x8014);
  J(800F72AC, 800F7324, SW(800F72B0, v0, -0x43E8, at));
XL_BLOCK(800F72B4) // 7: follow the read
  LI(800F72B4, a0, 1);
  JAL(800F72B8, 80109E4C, MOVE(800F72BC, a1, s0));
XL_BLOCK(800F72C0)
  LI(800F72C0, v1, -1);
  BNE(800F72C4, v0, v1, 800F72D8, LI(800F72C8, v1, 5));
XL_BLOCK(800F72CC) // failed: a new position and a new read
  LUI(800F72CC, at, 0x8014);
  J(800F72D0, 800F72EC, SW(800F72D4, v1, -0x43E8, at));
XL_BLOCK(800F72D8)
  BNE(800F72D8, v0, zero, 800F7324, LI(800F72DC, v0, 8));
XL_BLOCK(800F72E0)
  LUI(800F72E0, at, 0x8014);
  J(800F72E4, 800F7324, SW(800F72E8, v0, -0x43E8, at));
XL_BLOCK(800F72EC) // the retry test of states 2 and 7
  LUI(800F72EC, v1, 0x8014);
  LW(800F72F0, v0, -0x43C4, v1);
  NOP(800F72F4);
  ADDIU(800F72F8, v0, v0, 1);
  SW(800F72FC, v0, -0x43C4, v1);
  SLTU(800F7300, v0, s1, v0);
  BEQ(800F7304, v0, zero, 800F7324, NOP(800F7308));
XL_BLOCK(800F730C)
  J(800F730C, 800F7328, LI(800F7310, v0, -1));
XL_BLOCK(800F7314) // 8: done, until the next post
  JAL(800F7314, 800E3ACC, MOVE(800F7318, a0, zero));
XL_BLOCK(800F731C)
  J(800F731C, 800F7328, MOVE(800F7320, v0, zero));
XL_BLOCK(800F7324)
  LI(800F7324, v0, 1);
XL_BLOCK(800F7328)
  LW(800F7328, ra, 24, sp);
  LW(800F732C, s1, 20, sp);
  LW(800F7330, s0, 16, sp);
  JR(800F7334, ra, ADDIU(800F7338, sp, sp, 32));
XL_END
