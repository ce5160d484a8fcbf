// The model-set loaders: the kinds called for loaded back to back, each
// block relocated and its objects linked into the caller's slots.
#include "translated/kit/xl_kit.h"

// a0: slots, a1: slots from this index on are never linked, a2: template.
// Loads the model kinds the players, the game state and the secondary kinds
// in use call for, back to back from the load address, each relocated and
// linked into slots from its row's first slot. The bytes loaded.
XL_GAME_FN(800F7B18, 18, (800F7B60, 4), (800F7B70, 1), (800F7B74, 4), (800F7B84, 2), (800F7B8C, 4),
           (800F7B9C, 2), (800F7BA4, 3), (800F7BB0, 1), (800F7BB4, 2), (800F7BBC, 5), (800F7BD0, 4),
           (800F7BE0, 2), (800F7BE8, 3), (800F7BF4, 4), (800F7C04, 2), (800F7C0C, 2), (800F7C14, 3),
           (800F7C20, 11), (800F7C4C, 4), (800F7C5C, 5), (800F7C70, 4), (800F7C80, 3), (800F7C8C, 6),
           (800F7CA4, 4), (800F7CB4, 5), (800F7CC8, 2), (800F7CD0, 4), (800F7CE0, 3), (800F7CEC, 4),
           (800F7CFC, 13))
XL_BLOCK(800F7B18)
  ADDIU(800F7B18, sp, sp, -192);
  SW(800F7B1C, s0, 148, sp);
  SW(800F7B20, s1, 152, sp);
  SW(800F7B24, s2, 156, sp);
  SW(800F7B28, s3, 160, sp);
  SW(800F7B2C, s4, 164, sp);
  SW(800F7B30, s5, 168, sp);
  SW(800F7B34, s6, 172, sp);
  SW(800F7B38, s7, 176, sp);
  SW(800F7B3C, fp, 180, sp);
  SW(800F7B40, ra, 184, sp);
  MOVE(800F7B44, s0, a0); // slots
  MOVE(800F7B48, s1, a1); // limit
  MOVE(800F7B4C, s2, a2); // template
  ADDIU(800F7B50, a0, sp, 16); // the kind marks
  MOVE(800F7B54, a1, zero);
  JAL(800F7B58, 801282AC, LI(800F7B5C, a2, 91));
XL_BLOCK(800F7B60)
  LH(800F7B60, v0, 0x290, gp); // guest_player_count
  MOVE(800F7B64, s3, zero);
  BLEZ(800F7B68, v0, 800F7BD0, LUI(800F7B6C, s4, 0x8018));
XL_BLOCK(800F7B70)
  ADDIU(800F7B70, s4, s4, -0x06A8); // guest_players
XL_BLOCK(800F7B74)
  LBU(800F7B74, v0, 1552, s4); // the variant's block counts
  LBU(800F7B78, v1, 1700, s4);
  BNE(800F7B7C, v0, zero, 800F7B8C, NOP(800F7B80));
XL_BLOCK(800F7B84)
  BEQ(800F7B84, v1, zero, 800F7BBC, NOP(800F7B88));
XL_BLOCK(800F7B8C)
  LH(800F7B8C, v0, 1848, s4); // its model kind
  NOP(800F7B90);
  BLTZ(800F7B94, v0, 800F7BBC, SLTI(800F7B98, v1, v0, 91));
XL_BLOCK(800F7B9C)
  BNE(800F7B9C, v1, zero, 800F7BB4, ADDU(800F7BA0, v1, sp, v0));
XL_BLOCK(800F7BA4)
  LI(800F7BA4, v1, 91);
  BEQ(800F7BA8, v0, v1, 800F7BBC, NOP(800F7BAC));
XL_BLOCK(800F7BB0) // 92 and up: kind 0
  MOVE(800F7BB0, v1, sp);
XL_BLOCK(800F7BB4)
  LI(800F7BB4, v0, 1);
  SB(800F7BB8, v0, 16, v1);
XL_BLOCK(800F7BBC)
  LH(800F7BBC, v0, 0x290, gp);
  ADDIU(800F7BC0, s3, s3, 1);
  SLT(800F7BC4, v0, s3, v0);
  BNE(800F7BC8, v0, zero, 800F7B74, ADDIU(800F7BCC, s4, s4, 2752));
XL_BLOCK(800F7BD0)
  LH(800F7BD0, v1, 0x28E, gp); // guest_game_state
  LI(800F7BD4, v0, 12);
  BNE(800F7BD8, v1, v0, 800F7BE8, LI(800F7BDC, v0, 1));
XL_BLOCK(800F7BE0)
  SB(800F7BE0, v0, 24, sp); // kind 8
  SB(800F7BE4, v0, 50, sp); // kind 34
XL_BLOCK(800F7BE8)
  ADDIU(800F7BE8, a0, sp, 108); // the secondary kinds in use
  JAL(800F7BEC, 800F55F4, LI(800F7BF0, a1, 38));
XL_BLOCK(800F7BF4)
  LBU(800F7BF4, v0, 136, sp); // secondary kind 28
  LBU(800F7BF8, v1, 138, sp); // secondary kind 30
  BNE(800F7BFC, v0, zero, 800F7C0C, NOP(800F7C00));
XL_BLOCK(800F7C04)
  BEQ(800F7C04, v1, zero, 800F7C14, NOP(800F7C08));
XL_BLOCK(800F7C0C)
  LI(800F7C0C, v0, 1);
  SB(800F7C10, v0, 44, sp); // model kind 28
XL_BLOCK(800F7C14)
  LI(800F7C14, a0, 0x16F0); // slot 367
  ADDU(800F7C18, a0, s0, a0);
  LI(800F7C1C, a1, 144);
XL_BLOCK(800F7C20)
  LW(800F7C20, t0, 0, s2);
  LW(800F7C24, t1, 4, s2);
  LW(800F7C28, t2, 8, s2);
  LW(800F7C2C, t3, 12, s2);
  ADDIU(800F7C30, a1, a1, -1);
  SW(800F7C34, t0, 0, a0);
  SW(800F7C38, t1, 4, a0);
  SW(800F7C3C, t2, 8, a0);
  SW(800F7C40, t3, 12, a0);
  BNE(800F7C44, a1, zero, 800F7C20, ADDIU(800F7C48, a0, a0, 16));
XL_BLOCK(800F7C4C)
  MOVE(800F7C4C, s5, zero); // total
  MOVE(800F7C50, s3, zero);
  LUI(800F7C54, s4, 0x8013);
  ADDIU(800F7C58, s4, s4, 0x1DE4); // the kind table
XL_BLOCK(800F7C5C)
  ADDU(800F7C5C, v0, sp, s3);
  LBU(800F7C60, v0, 16, v0);
  NOP(800F7C64);
  BEQ(800F7C68, v0, zero, 800F7CEC, NOP(800F7C6C));
XL_BLOCK(800F7C70)
  LH(800F7C70, a0, 0, s4); // the archive row
  LI(800F7C74, v0, 84);
  BEQ(800F7C78, a0, v0, 800F7CEC, NOP(800F7C7C));
XL_BLOCK(800F7C80)
  LW(800F7C80, s6, 0xB4, gp); // the block goes to the load address as it is
  JAL(800F7C84, 800F7AAC, MOVE(800F7C88, a1, s6));
XL_BLOCK(800F7C8C)
  LW(800F7C8C, v1, 0xB4, gp);
  ADDU(800F7C90, s5, s5, v0);
  ADDU(800F7C94, v1, v1, v0);
  SW(800F7C98, v1, 0xB4, gp);
  JAL(800F7C9C, 8011353C, ADDIU(800F7CA0, a0, s6, 4)); // relocate it
XL_BLOCK(800F7CA4)
  LW(800F7CA4, v0, 8, s6); // its object count
  LH(800F7CA8, s7, 2, s4); // the first slot
  SW(800F7CAC, v0, 188, sp);
  MOVE(800F7CB0, fp, zero);
XL_BLOCK(800F7CB4)
  LW(800F7CB4, v0, 188, sp);
  NOP(800F7CB8);
  SLTU(800F7CBC, v0, fp, v0);
  BEQ(800F7CC0, v0, zero, 800F7CEC, SLT(800F7CC4, v0, s7, s1));
XL_BLOCK(800F7CC8)
  BEQ(800F7CC8, v0, zero, 800F7CEC, SLL(800F7CCC, a1, s7, 4));
XL_BLOCK(800F7CD0)
  ADDIU(800F7CD0, a0, s6, 12);
  ADDU(800F7CD4, a1, s0, a1);
  JAL(800F7CD8, 8011639C, MOVE(800F7CDC, a2, fp));
XL_BLOCK(800F7CE0)
  ADDIU(800F7CE0, fp, fp, 1);
  J(800F7CE4, 800F7CB4, ADDIU(800F7CE8, s7, s7, 1));
XL_BLOCK(800F7CEC)
  ADDIU(800F7CEC, s3, s3, 1);
  SLTI(800F7CF0, v0, s3, 91);
  BNE(800F7CF4, v0, zero, 800F7C5C, ADDIU(800F7CF8, s4, s4, 4));
XL_BLOCK(800F7CFC)
  MOVE(800F7CFC, v0, s5);
  LW(800F7D00, ra, 184, sp);
  LW(800F7D04, fp, 180, sp);
  LW(800F7D08, s7, 176, sp);
  LW(800F7D0C, s6, 172, sp);
  LW(800F7D10, s5, 168, sp);
  LW(800F7D14, s4, 164, sp);
  LW(800F7D18, s3, 160, sp);
  LW(800F7D1C, s2, 156, sp);
  LW(800F7D20, s1, 152, sp);
  LW(800F7D24, s0, 148, sp);
  JR(800F7D28, ra, ADDIU(800F7D2C, sp, sp, 192));
XL_END

// The same for the secondary kinds in use: slots 511-616 templated, the
// secondary model archive's blocks.
XL_GAME_FN(800F7E28, 17, (800F7E6C, 3), (800F7E78, 11), (800F7EA4, 4), (800F7EB4, 5), (800F7EC8, 4),
           (800F7ED8, 3), (800F7EE4, 6), (800F7EFC, 4), (800F7F0C, 5), (800F7F20, 2), (800F7F28, 4),
           (800F7F38, 3), (800F7F44, 4), (800F7F54, 13))
XL_BLOCK(800F7E28)
  ADDIU(800F7E28, sp, sp, -104);
  SW(800F7E2C, s0, 56, sp);
  SW(800F7E30, s1, 60, sp);
  SW(800F7E34, s2, 64, sp);
  SW(800F7E38, s3, 68, sp);
  SW(800F7E3C, s4, 72, sp);
  SW(800F7E40, s5, 76, sp);
  SW(800F7E44, s6, 80, sp);
  SW(800F7E48, s7, 84, sp);
  SW(800F7E4C, fp, 88, sp);
  SW(800F7E50, ra, 92, sp);
  MOVE(800F7E54, s0, a0); // slots
  MOVE(800F7E58, s1, a1); // limit
  MOVE(800F7E5C, s2, a2); // template
  ADDIU(800F7E60, a0, sp, 16); // the secondary kinds in use
  JAL(800F7E64, 800F55F4, LI(800F7E68, a1, 38));
XL_BLOCK(800F7E6C)
  LI(800F7E6C, a0, 0x1FF0); // slot 511
  ADDU(800F7E70, a0, s0, a0);
  LI(800F7E74, a1, 106);
XL_BLOCK(800F7E78)
  LW(800F7E78, t0, 0, s2);
  LW(800F7E7C, t1, 4, s2);
  LW(800F7E80, t2, 8, s2);
  LW(800F7E84, t3, 12, s2);
  ADDIU(800F7E88, a1, a1, -1);
  SW(800F7E8C, t0, 0, a0);
  SW(800F7E90, t1, 4, a0);
  SW(800F7E94, t2, 8, a0);
  SW(800F7E98, t3, 12, a0);
  BNE(800F7E9C, a1, zero, 800F7E78, ADDIU(800F7EA0, a0, a0, 16));
XL_BLOCK(800F7EA4)
  MOVE(800F7EA4, s5, zero); // total
  MOVE(800F7EA8, s3, zero);
  LUI(800F7EAC, s4, 0x8013);
  ADDIU(800F7EB0, s4, s4, 0x1F50); // the kind table
XL_BLOCK(800F7EB4)
  ADDU(800F7EB4, v0, sp, s3);
  LBU(800F7EB8, v0, 16, v0);
  NOP(800F7EBC);
  BEQ(800F7EC0, v0, zero, 800F7F44, NOP(800F7EC4));
XL_BLOCK(800F7EC8)
  LH(800F7EC8, a0, 0, s4); // the archive row
  LI(800F7ECC, v0, 27);
  BEQ(800F7ED0, a0, v0, 800F7F44, NOP(800F7ED4));
XL_BLOCK(800F7ED8)
  LW(800F7ED8, s6, 0xB4, gp); // the block goes to the load address as it is
  JAL(800F7EDC, 800F7DBC, MOVE(800F7EE0, a1, s6));
XL_BLOCK(800F7EE4)
  LW(800F7EE4, v1, 0xB4, gp);
  ADDU(800F7EE8, s5, s5, v0);
  ADDU(800F7EEC, v1, v1, v0);
  SW(800F7EF0, v1, 0xB4, gp);
  JAL(800F7EF4, 8011353C, ADDIU(800F7EF8, a0, s6, 4)); // relocate it
XL_BLOCK(800F7EFC)
  LW(800F7EFC, v0, 8, s6); // its object count
  LH(800F7F00, s7, 2, s4); // the first slot
  SW(800F7F04, v0, 96, sp);
  MOVE(800F7F08, fp, zero);
XL_BLOCK(800F7F0C)
  LW(800F7F0C, v0, 96, sp);
  NOP(800F7F10);
  SLTU(800F7F14, v0, fp, v0);
  BEQ(800F7F18, v0, zero, 800F7F44, SLT(800F7F1C, v0, s7, s1));
XL_BLOCK(800F7F20)
  BEQ(800F7F20, v0, zero, 800F7F44, SLL(800F7F24, a1, s7, 4));
XL_BLOCK(800F7F28)
  ADDIU(800F7F28, a0, s6, 12);
  ADDU(800F7F2C, a1, s0, a1);
  JAL(800F7F30, 8011639C, MOVE(800F7F34, a2, fp));
XL_BLOCK(800F7F38)
  ADDIU(800F7F38, fp, fp, 1);
  J(800F7F3C, 800F7F0C, ADDIU(800F7F40, s7, s7, 1));
XL_BLOCK(800F7F44)
  ADDIU(800F7F44, s3, s3, 1);
  SLTI(800F7F48, v0, s3, 38);
  BNE(800F7F4C, v0, zero, 800F7EB4, ADDIU(800F7F50, s4, s4, 4));
XL_BLOCK(800F7F54)
  MOVE(800F7F54, v0, s5);
  LW(800F7F58, ra, 92, sp);
  LW(800F7F5C, fp, 88, sp);
  LW(800F7F60, s7, 84, sp);
  LW(800F7F64, s6, 80, sp);
  LW(800F7F68, s5, 76, sp);
  LW(800F7F6C, s4, 72, sp);
  LW(800F7F70, s3, 68, sp);
  LW(800F7F74, s2, 64, sp);
  LW(800F7F78, s1, 60, sp);
  LW(800F7F7C, s0, 56, sp);
  JR(800F7F80, ra, ADDIU(800F7F84, sp, sp, 104));
XL_END
