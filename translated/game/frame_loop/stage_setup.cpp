// The stage's starting state: the players' first half-words and the flow
// table cleared; the per-player fields and counters reset, the values of
// the stage entries in use derived, the countdown set and the four stage
// objects reset, and in game state 12 placed around the origin.
#include "translated/kit/xl_kit.h"

XL_GAME_FN(800E5C2C, 4, (800E5C3C, 4), (800E5C4C, 8))
XL_BLOCK(800E5C2C) // player 1, then player 0
  LI(800E5C2C, v1, 1);
  LI(800E5C30, a0, -1);
  LUI(800E5C34, v0, 0x8018);
  ADDIU(800E5C38, v0, v0, 0x0418);
XL_BLOCK(800E5C3C)
  SH(800E5C3C, zero, 0, v0);
  ADDIU(800E5C40, v1, v1, -1);
  BNE(800E5C44, v1, a0, 800E5C3C, ADDIU(800E5C48, v0, v0, -2752));
XL_BLOCK(800E5C4C)
  LUI(800E5C4C, at, 0x8014);
  SW(800E5C50, zero, -0x4308, at); // guest_flow_table
  LUI(800E5C54, at, 0x8014);
  SW(800E5C58, zero, -0x4304, at);
  LUI(800E5C5C, at, 0x8014);
  SW(800E5C60, zero, -0x4300, at);
  JR(800E5C64, ra, NOP(800E5C68));
XL_END

// a1: the player record, a2: its counters, a3: the player, then the entry.
XL_GAME_FN(800E5C6C, 10, (800E5C94, 20), (800E5CE4, 4), (800E5CF4, 4), (800E5D04, 3), (800E5D10, 4),
           (800E5D20, 3), (800E5D2C, 10), (800E5D54, 19), (800E5DA0, 2), (800E5DA8, 31), (800E5E24, 4))
XL_BLOCK(800E5C6C)
  ADDIU(800E5C6C, sp, sp, -24);
  SW(800E5C70, ra, 16, sp);
  LUI(800E5C74, a1, 0x8018);
  ADDIU(800E5C78, a1, a1, -0x06A8); // guest_players
  LUI(800E5C7C, a2, 0x8018);
  ADDIU(800E5C80, a2, a2, 0x4288); // guest_player_status
  MOVE(800E5C84, a3, zero);
  LI(800E5C88, t0, 1000);
  LI(800E5C8C, t1, 10);
  LI(800E5C90, t2, 1);
XL_BLOCK(800E5C94)
  SW(800E5C94, zero, 8, a1);
  SW(800E5C98, zero, 12, a1);
  SW(800E5C9C, zero, 16, a1);
  SH(800E5CA0, zero, 1506, a1);
  SH(800E5CA4, zero, 1382, a1);
  SH(800E5CA8, zero, 1080, a1);
  SH(800E5CAC, t0, 0, a2);
  SH(800E5CB0, t1, 4, a2);
  SH(800E5CB4, t1, 2, a2);
  SH(800E5CB8, t2, 6, a2);
  LH(800E5CBC, v0, 2190, a1);
  SLL(800E5CC0, v1, a3, 2);
  LUI(800E5CC4, at, 0x8014);
  ADDU(800E5CC8, at, at, v1);
  SW(800E5CCC, v0, -0x46F8, at); // guest_player_stock
  ADDIU(800E5CD0, a3, a3, 1);
  ADDIU(800E5CD4, a1, a1, 2752);
  SLTI(800E5CD8, v0, a3, 2);
  BNE(800E5CDC, v0, zero, 800E5C94, ADDIU(800E5CE0, a2, a2, 8));
XL_BLOCK(800E5CE4) // the count is read again after each entry
  LW(800E5CE4, v0, 572, gp); // guest_world_object_count
  NOP(800E5CE8);
  BLEZ(800E5CEC, v0, 800E5D54, MOVE(800E5CF0, a3, zero));
XL_BLOCK(800E5CF4)
  LUI(800E5CF4, a1, 0x8014);
  ADDIU(800E5CF8, a1, a1, 0x2F30); // guest_world_objects
  LUI(800E5CFC, a2, 0x8018);
  ADDIU(800E5D00, a2, a2, -0x20F0); // guest_world_object_visible
XL_BLOCK(800E5D04)
  SLTI(800E5D04, v0, a3, 3);
  BEQ(800E5D08, v0, zero, 800E5D20, NOP(800E5D0C));
XL_BLOCK(800E5D10)
  LI(800E5D10, v0, 1);
  SW(800E5D14, v0, 0, a2);
  J(800E5D18, 800E5D2C, SH(800E5D1C, v0, 10, a1));
XL_BLOCK(800E5D20)
  LH(800E5D20, v0, 10, a1);
  NOP(800E5D24);
  SW(800E5D28, v0, 0, a2);
XL_BLOCK(800E5D2C)
  LUI(800E5D2C, at, 0x8018);
  SLL(800E5D30, v1, a3, 2);
  ADDU(800E5D34, at, at, v1);
  SW(800E5D38, zero, -0x2078, at); // guest_object_hit_state
  LW(800E5D3C, v0, 572, gp);
  ADDIU(800E5D40, a3, a3, 1);
  ADDIU(800E5D44, a1, a1, 20);
  SLT(800E5D48, v0, a3, v0);
  BNE(800E5D4C, v0, zero, 800E5D04, ADDIU(800E5D50, a2, a2, 4));
XL_BLOCK(800E5D54)
  LI(800E5D54, v0, 30);
  SH(800E5D58, v0, 788, gp); // guest_timer_subcount
  LUI(800E5D5C, v1, 0x8018);
  ADDIU(800E5D60, v1, v1, 0x40B8); // guest_rotating_objects
  LUI(800E5D64, v0, 0x8000);
  SW(800E5D68, v0, 4, v1);
  SW(800E5D6C, v0, 20, v1);
  SH(800E5D70, zero, 0, v1);
  SW(800E5D74, v0, 120, v1);
  SW(800E5D78, v0, 136, v1);
  SH(800E5D7C, zero, 116, v1);
  SW(800E5D80, v0, 236, v1);
  SW(800E5D84, v0, 252, v1);
  SH(800E5D88, zero, 232, v1);
  SW(800E5D8C, v0, 352, v1);
  SW(800E5D90, v0, 368, v1);
  SH(800E5D94, zero, 348, v1);
  JAL(800E5D98, 800E3570, LI(800E5D9C, a0, 1));
XL_BLOCK(800E5DA0) // placed in game state 12 only
  BNE(800E5DA0, v0, zero, 800E5E24, LUI(800E5DA4, v1, 0x8018));
XL_BLOCK(800E5DA8) // the corners of a square 12000 wide, in the guest's order
  ADDIU(800E5DA8, v1, v1, 0x40B8);
  LI(800E5DAC, a0, -6000);
  LI(800E5DB0, a1, 6000);
  LI(800E5DB4, a2, 1);
  LI(800E5DB8, a3, 2);
  SW(800E5DBC, a0, 60, v1);
  SW(800E5DC0, a0, 68, v1);
  SW(800E5DC4, zero, 4, v1);
  SH(800E5DC8, a2, 0, v1);
  SW(800E5DCC, a0, 184, v1);
  SW(800E5DD0, a0, 292, v1);
  SW(800E5DD4, zero, 36, v1);
  SW(800E5DD8, a1, 176, v1);
  SW(800E5DDC, zero, 120, v1);
  SH(800E5DE0, a2, 116, v1);
  SW(800E5DE4, zero, 152, v1);
  SW(800E5DE8, a1, 300, v1);
  SW(800E5DEC, zero, 252, v1);
  LUI(800E5DF0, v0, 0x8018);
  LH(800E5DF4, v0, -0x024A, v0); // player 0's PR_START_HEIGHT
  SH(800E5DF8, a3, 232, v1);
  SW(800E5DFC, zero, 268, v1);
  SW(800E5E00, a1, 408, v1);
  SW(800E5E04, a1, 416, v1);
  SW(800E5E08, zero, 368, v1);
  SH(800E5E0C, a3, 348, v1);
  SW(800E5E10, zero, 384, v1);
  SW(800E5E14, v0, 64, v1);
  SW(800E5E18, v0, 180, v1);
  SW(800E5E1C, v0, 296, v1);
  SW(800E5E20, v0, 412, v1);
XL_BLOCK(800E5E24)
  LW(800E5E24, ra, 16, sp);
  NOP(800E5E28);
  JR(800E5E2C, ra, ADDIU(800E5E30, sp, sp, 24));
XL_END
