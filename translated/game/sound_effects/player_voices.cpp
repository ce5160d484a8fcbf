// Each player's own sound voice: start, pitch bend and stop, and the reset
// of every voice the driver does not reserve.
#include "translated/kit/xl_kit.h"

// a0: player p, a1: effect, a3: left volume, caller's +16: right volume.
// Starts it on voice p at note 60 with both volumes halved and keeps the
// tone in the player's record. s0: p, s1: the tone.
XL_GAME_FN(800E4478, 10, (800E44A0, 21), (800E44F4, 13), (800E4528, 12), (800E4558, 4), (800E4568, 3),
           (800E4574, 11), (800E45A0, 11), (800E45CC, 5))
XL_BLOCK(800E4478)
  ADDIU(800E4478, sp, sp, -48);
  SW(800E447C, s0, 32, sp);
  MOVE(800E4480, s0, a0);
  SW(800E4484, s1, 36, sp);
  SW(800E4488, ra, 40, sp);
  MOVE(800E448C, t0, a3);
  LHU(800E4490, t1, 64, sp); // the caller's right volume
  SLTI(800E4494, v0, a1, 100);
  BEQ(800E4498, v0, zero, 800E4528, SLL(800E449C, v0, a1, 2));
XL_BLOCK(800E44A0)
  LUI(800E44A0, at, 0x8013);
  ADDU(800E44A4, at, at, v0);
  LH(800E44A8, a2, -0x2B08, at); // guest_effect_table_low
  LUI(800E44AC, at, 0x8013);
  ADDU(800E44B0, at, at, v0);
  LH(800E44B4, a3, -0x2B06, at);
  LUI(800E44B8, v0, 0x8014);
  LH(800E44BC, a1, -0x45B2, v0); // guest_common_sound_bank
  NOP(800E44C0);
  MOVE(800E44C4, s1, a3);
  SLL(800E44C8, a0, s0, 16);
  SRA(800E44CC, a0, a0, 16);
  LI(800E44D0, v0, 60);
  SW(800E44D4, v0, 16, sp);
  SW(800E44D8, zero, 20, sp);
  ANDI(800E44DC, t0, t0, 0xFFFF);
  SRL(800E44E0, t0, t0, 1);
  SW(800E44E4, t0, 24, sp);
  SRL(800E44E8, t1, t1, 1);
  JAL(800E44EC, 801021DC, SW(800E44F0, t1, 28, sp));
XL_BLOCK(800E44F4)
  LUI(800E44F4, v1, 0x8018);
  ADDIU(800E44F8, v1, v1, -0x06A8); // guest_players
  SLL(800E44FC, v0, s0, 1);
  ADDU(800E4500, v0, v0, s0);
  SLL(800E4504, v0, v0, 2);
  SUBU(800E4508, v0, v0, s0);
  SLL(800E450C, v0, v0, 2);
  SUBU(800E4510, v0, v0, s0);
  SLL(800E4514, v0, v0, 6);
  ADDU(800E4518, v0, v0, v1);
  SH(800E451C, s1, 1394, v0); // the tone, whatever the start said
  J(800E4520, 800E45CC, NOP(800E4524));
XL_BLOCK(800E4528) // from 100 up: the high table and the player's bank
  ADDIU(800E4528, v0, a1, -100);
  SLL(800E452C, v0, v0, 2);
  LUI(800E4530, at, 0x8013);
  ADDU(800E4534, at, at, v0);
  LH(800E4538, a2, -0x29F8, at); // guest_effect_table_high
  NOP(800E453C);
  LUI(800E4540, at, 0x8013);
  ADDU(800E4544, at, at, v0);
  LH(800E4548, a3, -0x29F6, at);
  NOP(800E454C);
  BNE(800E4550, s0, zero, 800E4568, MOVE(800E4554, s1, a3));
XL_BLOCK(800E4558)
  LUI(800E4558, v0, 0x8014);
  LH(800E455C, a1, -0x4570, v0); // guest_player0_sound_bank
  J(800E4560, 800E4574, NOP(800E4564));
XL_BLOCK(800E4568)
  LUI(800E4568, v0, 0x8014);
  LH(800E456C, a1, -0x4568, v0); // guest_player1_sound_bank
  NOP(800E4570);
XL_BLOCK(800E4574)
  SLL(800E4574, a0, s0, 16);
  SRA(800E4578, a0, a0, 16);
  LI(800E457C, v0, 60);
  SW(800E4580, v0, 16, sp);
  SW(800E4584, zero, 20, sp);
  ANDI(800E4588, t0, t0, 0xFFFF);
  SRL(800E458C, t0, t0, 1);
  SW(800E4590, t0, 24, sp);
  SRL(800E4594, t1, t1, 1);
  JAL(800E4598, 801021DC, SW(800E459C, t1, 28, sp));
XL_BLOCK(800E45A0)
  LUI(800E45A0, v1, 0x8018);
  ADDIU(800E45A4, v1, v1, -0x06A8); // guest_players
  SLL(800E45A8, v0, s0, 1);
  ADDU(800E45AC, v0, v0, s0);
  SLL(800E45B0, v0, v0, 2);
  SUBU(800E45B4, v0, v0, s0);
  SLL(800E45B8, v0, v0, 2);
  SUBU(800E45BC, v0, v0, s0);
  SLL(800E45C0, v0, v0, 6);
  ADDU(800E45C4, v0, v0, v1);
  SH(800E45C8, s1, 1394, v0); // the tone, whatever the start said
XL_BLOCK(800E45CC)
  LW(800E45CC, ra, 40, sp);
  LW(800E45D0, s1, 36, sp);
  LW(800E45D4, s0, 32, sp);
  JR(800E45D8, ra, ADDIU(800E45DC, sp, sp, 48));
XL_END

// a0: voice (low half). The stop's result.
XL_GAME_FN(800E45E0, 5, (800E45F4, 4))
XL_BLOCK(800E45E0)
  ADDIU(800E45E0, sp, sp, -24);
  SW(800E45E4, ra, 16, sp);
  SLL(800E45E8, a0, a0, 16);
  JAL(800E45EC, 80102524, SRA(800E45F0, a0, a0, 16));
XL_BLOCK(800E45F4)
  LW(800E45F4, ra, 16, sp);
  NOP(800E45F8);
  JR(800E45FC, ra, ADDIU(800E4600, sp, sp, 24));
XL_END

// a0: player p, a1: bend b. Player 0 bends program 0 of its bank, any
// other program 1 while the game-state predicate says 0, else 0; the
// record keeps b's low half. s0: p, s1: b.
XL_GAME_FN(800E4604, 7, (800E4620, 6), (800E4638, 2), (800E4640, 2), (800E4648, 1), (800E464C, 5),
           (800E4660, 6), (800E4678, 17))
XL_BLOCK(800E4604)
  ADDIU(800E4604, sp, sp, -40);
  SW(800E4608, s0, 24, sp);
  MOVE(800E460C, s0, a0);
  SW(800E4610, s1, 28, sp);
  MOVE(800E4614, s1, a1);
  BNE(800E4618, s0, zero, 800E4638, SW(800E461C, ra, 32, sp));
XL_BLOCK(800E4620)
  MOVE(800E4620, a0, zero);
  LUI(800E4624, v0, 0x8014);
  LH(800E4628, a1, -0x4570, v0); // guest_player0_sound_bank
  NOP(800E462C);
  J(800E4630, 800E4660, MOVE(800E4634, a2, zero));
XL_BLOCK(800E4638)
  JAL(800E4638, 800E3570, MOVE(800E463C, a0, s0));
XL_BLOCK(800E4640)
  BEQ(800E4640, v0, zero, 800E464C, LI(800E4644, a2, 1));
XL_BLOCK(800E4648)
  MOVE(800E4648, a2, zero);
XL_BLOCK(800E464C)
  SLL(800E464C, a0, s0, 16);
  SRA(800E4650, a0, a0, 16);
  LUI(800E4654, v0, 0x8014);
  LH(800E4658, a1, -0x4568, v0); // guest_player1_sound_bank
  NOP(800E465C);
XL_BLOCK(800E4660)
  MOVE(800E4660, a3, zero);
  SLL(800E4664, v0, s1, 16);
  SRA(800E4668, v0, v0, 16);
  NOP(800E466C);
  JAL(800E4670, 8010259C, SW(800E4674, v0, 16, sp));
XL_BLOCK(800E4678)
  NOP(800E4678);
  LUI(800E467C, v1, 0x8018);
  ADDIU(800E4680, v1, v1, -0x06A8); // guest_players
  SLL(800E4684, v0, s0, 1);
  ADDU(800E4688, v0, v0, s0);
  SLL(800E468C, v0, v0, 2);
  SUBU(800E4690, v0, v0, s0);
  SLL(800E4694, v0, v0, 2);
  SUBU(800E4698, v0, v0, s0);
  SLL(800E469C, v0, v0, 6);
  ADDU(800E46A0, v0, v0, v1);
  SH(800E46A4, s1, 1394, v0); // the bend, whatever the sequencer said
  LW(800E46A8, ra, 32, sp);
  LW(800E46AC, s1, 28, sp);
  LW(800E46B0, s0, 24, sp);
  JR(800E46B4, ra, ADDIU(800E46B8, sp, sp, 40));
XL_END

// Every voice the driver does not reserve back to rest.
XL_GAME_FN(800E46BC, 4, (800E46CC, 4))
XL_BLOCK(800E46BC)
  ADDIU(800E46BC, sp, sp, -24);
  SW(800E46C0, ra, 16, sp);
  JAL(800E46C4, 801013BC, MOVE(800E46C8, a0, zero));
XL_BLOCK(800E46CC)
  LW(800E46CC, ra, 16, sp);
  NOP(800E46D0);
  JR(800E46D4, ra, ADDIU(800E46D8, sp, sp, 24));
XL_END
