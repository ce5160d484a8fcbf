// The game's sound-effect calls: the plain shortcut with its own table, and
// the general effect player with the two players' effect lock and halved
// volumes.
#include "translated/kit/xl_kit.h"

// a0: effect, a2, a3: left and right volume (low halves). Below 100 a pair
// of the shortcut's own table from the common bank, else program 0, tone 0
// of player 0's bank; note 60, volumes as given.
XL_GAME_FN(800E4054, 7, (800E4070, 12), (800E40A0, 7), (800E40BC, 10), (800E40E4, 5))
XL_BLOCK(800E4054)
  ADDIU(800E4054, sp, sp, -40);
  SW(800E4058, ra, 32, sp);
  MOVE(800E405C, t0, a2);
  MOVE(800E4060, t1, a3);
  SLTI(800E4064, v0, a0, 100);
  BEQ(800E4068, v0, zero, 800E40A0, NOP(800E406C));
XL_BLOCK(800E4070)
  SLL(800E4070, v0, a0, 2);
  LUI(800E4074, v1, 0x8013);
  ADDIU(800E4078, v1, v1, -0x2B84); // guest_shortcut_effect_table
  ADDU(800E407C, v1, v0, v1);
  LH(800E4080, a1, 0, v1);
  NOP(800E4084);
  LH(800E4088, a2, 2, v1);
  NOP(800E408C);
  LUI(800E4090, v0, 0x8014);
  LH(800E4094, a0, -0x45B2, v0); // guest_common_sound_bank
  J(800E4098, 800E40BC, NOP(800E409C));
XL_BLOCK(800E40A0)
  MOVE(800E40A0, a1, zero);
  MOVE(800E40A4, a2, zero);
  LUI(800E40A8, v0, 0x8014);
  LH(800E40AC, a0, -0x4570, v0); // guest_player0_sound_bank
  NOP(800E40B0);
  NOP(800E40B4);
  NOP(800E40B8);
XL_BLOCK(800E40BC)
  LI(800E40BC, a3, 60);
  SW(800E40C0, zero, 16, sp);
  SLL(800E40C4, t0, t0, 16);
  SRA(800E40C8, t0, t0, 16);
  SW(800E40CC, t0, 20, sp);
  SLL(800E40D0, t1, t1, 16);
  SRA(800E40D4, t1, t1, 16);
  SW(800E40D8, t1, 24, sp);
  JAL(800E40DC, 80101D3C, NOP(800E40E0));
XL_BLOCK(800E40E4)
  NOP(800E40E4);
  LW(800E40E8, ra, 32, sp);
  NOP(800E40EC);
  JR(800E40F0, ra, ADDIU(800E40F4, sp, sp, 40));
XL_END

// a0: effect e, a2, a3: left and right volume. While either player's
// marker is 999 only 63-65 play; volumes halved (effect 5 doubled first,
// so it keeps all but bit 15); note 60. t0: e, t1, t2: the volumes.
XL_GAME_FN(800E40F8, 10, (800E4120, 5), (800E4134, 4), (800E4144, 3), (800E4150, 12), (800E4180, 13),
           (800E41B4, 2), (800E41BC, 9), (800E41E0, 2), (800E41E8, 20), (800E4238, 2), (800E4240, 3),
           (800E424C, 4))
XL_BLOCK(800E40F8)
  ADDIU(800E40F8, sp, sp, -40);
  SW(800E40FC, ra, 32, sp);
  MOVE(800E4100, t0, a0);
  MOVE(800E4104, t1, a2);
  MOVE(800E4108, t2, a3);
  LUI(800E410C, v0, 0x8018);
  LH(800E4110, v0, 0x02B2, v0); // player 0's effect lock
  LI(800E4114, v1, 999);
  BEQ(800E4118, v0, v1, 800E4134, NOP(800E411C));
XL_BLOCK(800E4120)
  LUI(800E4120, v0, 0x8018);
  LH(800E4124, v0, 0x0D72, v0); // player 1's
  NOP(800E4128);
  BNE(800E412C, v0, v1, 800E4144, NOP(800E4130));
XL_BLOCK(800E4134) // locked: only 63, 64 and 65
  ADDIU(800E4134, v0, t0, -63);
  SLTIU(800E4138, v0, v0, 3);
  BEQ(800E413C, v0, zero, 800E424C, NOP(800E4140));
XL_BLOCK(800E4144)
  SLTI(800E4144, v0, t0, 100);
  BEQ(800E4148, v0, zero, 800E41E8, NOP(800E414C));
XL_BLOCK(800E4150)
  SLL(800E4150, v0, t0, 2);
  LUI(800E4154, at, 0x8013);
  ADDU(800E4158, at, at, v0);
  LH(800E415C, a1, -0x2B08, at); // guest_effect_table_low
  LUI(800E4160, at, 0x8013);
  ADDU(800E4164, at, at, v0);
  LH(800E4168, a2, -0x2B06, at);
  LUI(800E416C, v0, 0x8014);
  LH(800E4170, a0, -0x45B2, v0); // guest_common_sound_bank
  LI(800E4174, v0, 5);
  BNE(800E4178, t0, v0, 800E41BC, NOP(800E417C));
XL_BLOCK(800E4180) // effect 5: doubled, so the halving gives it back
  ANDI(800E4180, t1, t1, 0xFFFF);
  SLL(800E4184, t1, t1, 1);
  ANDI(800E4188, t2, t2, 0xFFFF);
  SLL(800E418C, t2, t2, 1);
  ANDI(800E4190, t1, t1, 0xFFFF);
  SRL(800E4194, t1, t1, 1);
  ANDI(800E4198, t2, t2, 0xFFFF);
  SRL(800E419C, t2, t2, 1);
  SW(800E41A0, zero, 16, sp);
  SW(800E41A4, t1, 20, sp);
  SW(800E41A8, t2, 24, sp);
  JAL(800E41AC, 80101D3C, LI(800E41B0, a3, 60));
XL_BLOCK(800E41B4)
  J(800E41B4, 800E424C, NOP(800E41B8));
XL_BLOCK(800E41BC)
  ANDI(800E41BC, t1, t1, 0xFFFF);
  SRL(800E41C0, t1, t1, 1);
  ANDI(800E41C4, t2, t2, 0xFFFF);
  SRL(800E41C8, t2, t2, 1);
  SW(800E41CC, zero, 16, sp);
  SW(800E41D0, t1, 20, sp);
  SW(800E41D4, t2, 24, sp);
  JAL(800E41D8, 80101D3C, LI(800E41DC, a3, 60));
XL_BLOCK(800E41E0)
  J(800E41E0, 800E424C, NOP(800E41E4));
XL_BLOCK(800E41E8) // from 100 up: the high table, player 0's bank
  ADDIU(800E41E8, v0, t0, -100);
  SLL(800E41EC, v0, v0, 2);
  LUI(800E41F0, at, 0x8013);
  ADDU(800E41F4, at, at, v0);
  LH(800E41F8, a1, -0x29F8, at); // guest_effect_table_high
  NOP(800E41FC);
  LUI(800E4200, at, 0x8013);
  ADDU(800E4204, at, at, v0);
  LH(800E4208, a2, -0x29F6, at);
  LUI(800E420C, v0, 0x8014);
  LH(800E4210, a0, -0x4570, v0); // guest_player0_sound_bank
  ANDI(800E4214, t1, t1, 0xFFFF);
  SRL(800E4218, t1, t1, 1);
  ANDI(800E421C, t2, t2, 0xFFFF);
  SRL(800E4220, t2, t2, 1);
  SW(800E4224, zero, 16, sp);
  SW(800E4228, t1, 20, sp);
  SW(800E422C, t2, 24, sp);
  JAL(800E4230, 80101D3C, LI(800E4234, a3, 60));
XL_BLOCK(800E4238)
  J(800E4238, 800E424C, NOP(800E423C));
XL_BLOCK(800E4240)
  NOP(800E4240);
  NOP(800E4244);
  NOP(800E4248);
XL_BLOCK(800E424C)
  LW(800E424C, ra, 32, sp);
  NOP(800E4250);
  JR(800E4254, ra, ADDIU(800E4258, sp, sp, 40));
XL_END
