// Effects played for one player: its own bank from 100 up, the random swaps
// of state 4 and, under the variant modes, the remap table's actions.
#include "translated/kit/xl_kit.h"

// a0: player, a1: effect, a3: left volume, caller's +16: right volume.
// Below 100 from the common bank; from 100 up from the player's bank,
// under variant mode 2 or more through the remap table for 116-142 and
// dropped from 143. Volumes as given. s0: effect, s1: player, s2, s3: the
// volumes.
XL_GAME_SWITCH_FN(800E425C, (800E432C, 800E4348, 800E445C), 13, (800E4290, 18), (800E42D8, 2), (800E42E0, 6),
                  (800E42F8, 3), (800E4304, 3), (800E4310, 7), (800E432C, 5), (800E4340, 2), (800E4348, 15),
                  (800E4384, 3), (800E4390, 2), (800E4398, 3), (800E43A4, 1), (800E43A8, 2), (800E43B0, 21),
                  (800E4404, 20), (800E4454, 2), (800E445C, 7))
XL_BLOCK(800E425C)
  ADDIU(800E425C, sp, sp, -56);
  SW(800E4260, s1, 36, sp);
  MOVE(800E4264, s1, a0);
  SW(800E4268, s0, 32, sp);
  MOVE(800E426C, s0, a1);
  SW(800E4270, s2, 40, sp);
  MOVE(800E4274, s2, a3);
  SW(800E4278, s3, 44, sp);
  LW(800E427C, s3, 72, sp); // the caller's right volume
  SLTI(800E4280, v0, s0, 100);
  SW(800E4284, ra, 48, sp);
  BEQ(800E4288, v0, zero, 800E42E0, SLL(800E428C, v0, s0, 2));
XL_BLOCK(800E4290) // below 100: the low table and the common bank, played here
  LUI(800E4290, at, 0x8013);
  ADDU(800E4294, at, at, v0);
  LH(800E4298, a1, -0x2B08, at); // guest_effect_table_low
  LUI(800E429C, at, 0x8013);
  ADDU(800E42A0, at, at, v0);
  LH(800E42A4, a2, -0x2B06, at);
  LUI(800E42A8, v0, 0x8014);
  LH(800E42AC, a0, -0x45B2, v0); // guest_common_sound_bank
  NOP(800E42B0);
  LI(800E42B4, a3, 60);
  SW(800E42B8, zero, 16, sp);
  SLL(800E42BC, v0, s2, 16);
  SRA(800E42C0, v0, v0, 16);
  SW(800E42C4, v0, 20, sp);
  SLL(800E42C8, v0, s3, 16);
  SRA(800E42CC, v0, v0, 16);
  JAL(800E42D0, 80101D3C, SW(800E42D4, v0, 24, sp));
XL_BLOCK(800E42D8)
  J(800E42D8, 800E445C, NOP(800E42DC));
XL_BLOCK(800E42E0)
  LUI(800E42E0, v0, 0x8014);
  LW(800E42E4, v0, -0x42E0, v0); // guest_variant_mode
  NOP(800E42E8);
  SLTIU(800E42EC, v0, v0, 2);
  BNE(800E42F0, v0, zero, 800E4348, ADDIU(800E42F4, v0, s0, -100));
XL_BLOCK(800E42F8)
  SLTIU(800E42F8, v0, v0, 16);
  BNE(800E42FC, v0, zero, 800E4348, ADDIU(800E4300, v0, s0, -116));
XL_BLOCK(800E4304)
  SLTIU(800E4304, v0, v0, 27);
  BEQ(800E4308, v0, zero, 800E445C, ADDIU(800E430C, v0, s0, -116));
XL_BLOCK(800E4310) // 116-142: the action the remap table names
  SLL(800E4310, v0, v0, 2);
  LUI(800E4314, at, 0x800E);
  ADDU(800E4318, at, at, v0);
  LW(800E431C, v0, 0x1A2C, at); // guest_effect_remap_table
  NOP(800E4320);
  JR(800E4324, v0, NOP(800E4328));
XL_END
XL_ALIAS_BODY(800E425C)
XL_BLOCK(800E432C) // effect 33 through the effect player instead
  LI(800E432C, a0, 33);
  LI(800E4330, a1, 60);
  LI(800E4334, a2, 127);
  JAL(800E4338, 800E40F8, LI(800E433C, a3, 127));
XL_BLOCK(800E4340)
  J(800E4340, 800E445C, NOP(800E4344));
XL_BLOCK(800E4348) // the ordinary play from 100 up; state 4 swaps 116-120 for 130-134 at random
  LUI(800E4348, v1, 0x8018);
  ADDIU(800E434C, v1, v1, -0x06A8); // guest_players
  SLL(800E4350, v0, s1, 1);
  ADDU(800E4354, v0, v0, s1);
  SLL(800E4358, v0, v0, 2);
  SUBU(800E435C, v0, v0, s1);
  SLL(800E4360, v0, v0, 2);
  SUBU(800E4364, v0, v0, s1);
  SLL(800E4368, v0, v0, 6);
  ADDU(800E436C, v0, v0, v1);
  LW(800E4370, v1, 20, v0); // the player's state word
  NOP(800E4374);
  LI(800E4378, v0, 4);
  BNE(800E437C, v1, v0, 800E43A8, ADDIU(800E4380, v0, s0, -116));
XL_BLOCK(800E4384)
  SLTIU(800E4384, v0, v0, 5);
  BEQ(800E4388, v0, zero, 800E43A8, NOP(800E438C));
XL_BLOCK(800E4390)
  JAL(800E4390, 801282BC, NOP(800E4394));
XL_BLOCK(800E4398)
  ANDI(800E4398, v0, v0, 1);
  BNE(800E439C, v0, zero, 800E43A8, NOP(800E43A0));
XL_BLOCK(800E43A4)
  ADDIU(800E43A4, s0, s0, 14);
XL_BLOCK(800E43A8)
  BNE(800E43A8, s1, zero, 800E4404, NOP(800E43AC));
XL_BLOCK(800E43B0)
  ADDIU(800E43B0, v0, s0, -100);
  SLL(800E43B4, v0, v0, 2);
  LUI(800E43B8, at, 0x8013);
  ADDU(800E43BC, at, at, v0);
  LH(800E43C0, a1, -0x29F8, at); // guest_effect_table_high
  NOP(800E43C4);
  LUI(800E43C8, at, 0x8013);
  ADDU(800E43CC, at, at, v0);
  LH(800E43D0, a2, -0x29F6, at);
  NOP(800E43D4);
  LUI(800E43D8, v0, 0x8014);
  LH(800E43DC, a0, -0x4570, v0); // guest_player0_sound_bank
  NOP(800E43E0);
  SW(800E43E4, zero, 16, sp);
  SLL(800E43E8, v0, s2, 16);
  SRA(800E43EC, v0, v0, 16);
  SW(800E43F0, v0, 20, sp);
  SLL(800E43F4, v0, s3, 16);
  SRA(800E43F8, v0, v0, 16);
  J(800E43FC, 800E4454, SW(800E4400, v0, 24, sp));
XL_BLOCK(800E4404)
  ADDIU(800E4404, v0, s0, -100);
  SLL(800E4408, v0, v0, 2);
  LUI(800E440C, at, 0x8013);
  ADDU(800E4410, at, at, v0);
  LH(800E4414, a1, -0x29F8, at);
  NOP(800E4418);
  LUI(800E441C, at, 0x8013);
  ADDU(800E4420, at, at, v0);
  LH(800E4424, a2, -0x29F6, at);
  NOP(800E4428);
  LUI(800E442C, v0, 0x8014);
  LH(800E4430, a0, -0x4568, v0); // guest_player1_sound_bank
  NOP(800E4434);
  SW(800E4438, zero, 16, sp);
  SLL(800E443C, v0, s2, 16);
  SRA(800E4440, v0, v0, 16);
  SW(800E4444, v0, 20, sp);
  SLL(800E4448, v0, s3, 16);
  SRA(800E444C, v0, v0, 16);
  SW(800E4450, v0, 24, sp);
XL_BLOCK(800E4454)
  JAL(800E4454, 80101D3C, LI(800E4458, a3, 60));
XL_BLOCK(800E445C)
  LW(800E445C, ra, 48, sp);
  LW(800E4460, s3, 44, sp);
  LW(800E4464, s2, 40, sp);
  LW(800E4468, s1, 36, sp);
  LW(800E446C, s0, 32, sp);
  JR(800E4470, ra, ADDIU(800E4474, sp, sp, 56));
XL_END
