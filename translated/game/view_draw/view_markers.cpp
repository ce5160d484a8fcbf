// The per-view marker pass with the horizon row, the countdown trigger and
// the empty pass over the players.
#include "translated/kit/xl_kit.h"

// a0: player p. Starts p's countdown on a new Cross press while stock is
// left and p is free; counts ticks while it runs; when it has reached 0,
// resets it, takes one unit of stock and returns 1 once. Player 1 in game
// state 12 keeps a stock of 3. Frame: 32 bytes, s0-s2 +16.., ra +28.
XL_GAME_FN(800F3FF4, 9, (800F4018, 5), (800F402C, 1), (800F4030, 13), (800F4064, 7), (800F4080, 6),
           (800F4098, 12), (800F40C8, 4), (800F40D8, 13), (800F410C, 2), (800F4114, 2), (800F411C, 18),
           (800F4164, 6), (800F417C, 9), (800F41A0, 5), (800F41B4, 20), (800F4204, 8))
XL_BLOCK(800F3FF4)
  ADDIU(800F3FF4, sp, sp, -32);
  SW(800F3FF8, s0, 16, sp);
  SW(800F3FFC, s1, 20, sp);
  SW(800F4000, s2, 24, sp);
  SW(800F4004, ra, 28, sp);
  MOVE(800F4008, s0, a0);
  LI(800F400C, v0, 1);
  BNE(800F4010, s0, v0, 800F4030, SLL(800F4014, s1, s0, 2));
XL_BLOCK(800F4018)
  LH(800F4018, v1, 0x028E, gp);
  NOP(800F401C);
  LI(800F4020, v0, 12);
  BNE(800F4024, v1, v0, 800F4030, LI(800F4028, v0, 3));
XL_BLOCK(800F402C)
  SW(800F402C, v0, 0x0150, gp); // player 1's stock, every call in game state 12
XL_BLOCK(800F4030)
  SLL(800F4030, v0, s0, 1);
  ADDU(800F4034, v0, v0, s0);
  SLL(800F4038, v0, v0, 2);
  SUBU(800F403C, v0, v0, s0);
  SLL(800F4040, v0, v0, 2);
  SUBU(800F4044, v0, v0, s0);
  SLL(800F4048, s2, v0, 6); // p * 2752
  LUI(800F404C, at, 0x8014);
  ADDU(800F4050, at, at, s1);
  LW(800F4054, v0, -0x46A8, at); // the run flag
  NOP(800F4058);
  BNE(800F405C, v0, zero, 800F4164, NOP(800F4060));
XL_BLOCK(800F4064)
  LUI(800F4064, at, 0x8014); // idle: a new Cross press
  ADDU(800F4068, at, at, s1);
  LW(800F406C, v0, -0x4538, at);
  NOP(800F4070);
  ANDI(800F4074, v0, v0, 0x40);
  BEQ(800F4078, v0, zero, 800F4204, NOP(800F407C));
XL_BLOCK(800F4080)
  LUI(800F4080, at, 0x8014);
  ADDU(800F4084, at, at, s1);
  LW(800F4088, v0, -0x46F8, at);
  NOP(800F408C);
  BEQ(800F4090, v0, zero, 800F4204, NOP(800F4094));
XL_BLOCK(800F4098)
  LUI(800F4098, at, 0x8018); // and nothing else holding the player
  ADDU(800F409C, at, at, s2);
  LHU(800F40A0, v0, -0x01D0, at);
  LHU(800F40A4, v1, -0x0142, at);
  LHU(800F40A8, a0, -0x0140, at);
  LHU(800F40AC, a1, -0x00BA, at);
  NOP(800F40B0);
  OR(800F40B4, v0, v0, v1);
  OR(800F40B8, v0, v0, a0);
  OR(800F40BC, v0, v0, a1);
  BNE(800F40C0, v0, zero, 800F4204, NOP(800F40C4));
XL_BLOCK(800F40C8)
  LH(800F40C8, v0, 0x01FE, at); // the active entry
  NOP(800F40CC);
  BNE(800F40D0, v0, zero, 800F4204, NOP(800F40D4));
XL_BLOCK(800F40D8)
  LUI(800F40D8, at, 0x8014); // start
  ADDU(800F40DC, at, at, s1);
  LI(800F40E0, v0, 1);
  SW(800F40E4, v0, -0x46A8, at);
  XORI(800F40E8, s1, s0, 1);
  NOP(800F40EC);
  NOP(800F40F0);
  NOP(800F40F4);
  LI(800F40F8, a0, 11);
  LI(800F40FC, a1, 60);
  LI(800F4100, a2, 127);
  JAL(800F4104, 800E40F8, LI(800F4108, a3, 127));
XL_BLOCK(800F410C)
  BNE(800F410C, s1, zero, 800F4204, NOP(800F4110));
XL_BLOCK(800F4114)
  JAL(800F4114, 801282BC, NOP(800F4118));
XL_BLOCK(800F411C)
  LUI(800F411C, v1, 0x51EB); // player 1: a value of 50 to 99
  ORI(800F4120, v1, v1, 0x851F);
  MULT(800F4124, v0, v1);
  SRA(800F4128, a0, v0, 31);
  MFHI(800F412C, t0);
  NOP(800F4130);
  NOP(800F4134);
  SRA(800F4138, v1, t0, 4);
  SUBU(800F413C, v1, v1, a0);
  SLL(800F4140, a1, v1, 5);
  SLL(800F4144, a2, v1, 4);
  ADDU(800F4148, a1, a1, a2);
  SLL(800F414C, a2, v1, 1);
  ADDU(800F4150, a1, a1, a2);
  SUBU(800F4154, v0, v0, a1);
  ADDIU(800F4158, v0, v0, 50);
  J(800F415C, 800F4204, SH(800F4160, v0, 0x0144, gp));
XL_BLOCK(800F4164)
  LUI(800F4164, at, 0x8014);
  ADDU(800F4168, at, at, s1);
  LW(800F416C, v0, -0x4780, at);
  NOP(800F4170);
  BEQ(800F4174, v0, zero, 800F41A0, NOP(800F4178));
XL_BLOCK(800F417C)
  LUI(800F417C, at, 0x8018); // still counting: one more tick
  ADDU(800F4180, at, at, s2);
  LHU(800F4184, v0, 0x0202, at);
  NOP(800F4188);
  NOP(800F418C);
  NOP(800F4190);
  ADDIU(800F4194, v0, v0, 1);
  J(800F4198, 800F4204, SH(800F419C, v0, 0x0202, at));
XL_BLOCK(800F41A0)
  LUI(800F41A0, at, 0x8018);
  ADDU(800F41A4, at, at, s2);
  SH(800F41A8, zero, 0x0202, at);
  JAL(800F41AC, 800F3F98, MOVE(800F41B0, a0, s0));
XL_BLOCK(800F41B4)
  SLL(800F41B4, v0, s0, 2);
  LUI(800F41B8, at, 0x8014);
  ADDU(800F41BC, at, at, v0);
  SW(800F41C0, zero, -0x46A8, at); // idle again, one unit of stock used
  SLL(800F41C4, v0, s0, 2);
  LUI(800F41C8, at, 0x8014);
  ADDU(800F41CC, at, at, v0);
  LW(800F41D0, v1, -0x46F8, at);
  NOP(800F41D4);
  ADDIU(800F41D8, v1, v1, -1);
  LUI(800F41DC, at, 0x8014);
  ADDU(800F41E0, at, at, v0);
  SW(800F41E4, v1, -0x46F8, at);
  LI(800F41E8, v0, 1);
  LW(800F41EC, ra, 28, sp);
  LW(800F41F0, s2, 24, sp);
  LW(800F41F4, s1, 20, sp);
  LW(800F41F8, s0, 16, sp);
  JR(800F41FC, ra, ADDIU(800F4200, sp, sp, 32));
XL_BLOCK(800F4204)
  MOVE(800F4204, v0, zero);
  NOP(800F4208);
  LW(800F420C, ra, 28, sp);
  LW(800F4210, s2, 24, sp);
  LW(800F4214, s1, 20, sp);
  LW(800F4218, s0, 16, sp);
  JR(800F421C, ra, ADDIU(800F4220, sp, sp, 32));
XL_END

// a0: player p. The screen row of a point 10000 ahead of p along its
// heading, at the start height, as the top of p's horizon polygon; the
// bottom lies 240 rows lower. Frame: 136 bytes, the vector +16, the
// product +24, the turned matrix +40, the view copy +72, the screen
// position +104, the unused results +112 and +116, s0-s2 +120.., ra +132.
XL_GAME_FN(800F4224, 37, (800F42B8, 9), (800F42DC, 26), (800F4344, 5), (800F4358, 18))
XL_BLOCK(800F4224)
  ADDIU(800F4224, sp, sp, -136);
  SW(800F4228, s0, 120, sp);
  SW(800F422C, s1, 124, sp);
  SW(800F4230, s2, 128, sp);
  SW(800F4234, ra, 132, sp);
  MOVE(800F4238, s0, a0);
  SLL(800F423C, v0, a0, 1);
  ADDU(800F4240, v0, v0, a0);
  SLL(800F4244, v0, v0, 2);
  SUBU(800F4248, v0, v0, a0);
  SLL(800F424C, v0, v0, 2);
  SUBU(800F4250, v0, v0, a0);
  SLL(800F4254, s1, v0, 6);
  LUI(800F4258, s2, 0x8018);
  ADDIU(800F425C, s2, s2, -0x06A8);
  ADDU(800F4260, s2, s2, s1); // the player's record
  LUI(800F4264, t0, 0x801B); // the default matrix, turned by the heading
  ADDIU(800F4268, t0, t0, -0x32C8);
  LW(800F426C, t1, 0, t0);
  LW(800F4270, t2, 4, t0);
  LW(800F4274, t3, 8, t0);
  LW(800F4278, t4, 12, t0);
  SW(800F427C, t1, 40, sp);
  SW(800F4280, t2, 44, sp);
  SW(800F4284, t3, 48, sp);
  SW(800F4288, t4, 52, sp);
  LW(800F428C, t1, 16, t0);
  LW(800F4290, t2, 20, t0);
  LW(800F4294, t3, 24, t0);
  LW(800F4298, t4, 28, t0);
  SW(800F429C, t1, 56, sp);
  SW(800F42A0, t2, 60, sp);
  SW(800F42A4, t3, 64, sp);
  SW(800F42A8, t4, 68, sp);
  LH(800F42AC, a0, 0x04B8, s2);
  JAL(800F42B0, 8010C65C, ADDIU(800F42B4, a1, sp, 40));
XL_BLOCK(800F42B8)
  LHU(800F42B8, v0, 0x045E, s2);
  SH(800F42BC, zero, 16, sp);
  LI(800F42C0, v1, 10000);
  SH(800F42C4, v0, 18, sp);
  SH(800F42C8, v1, 20, sp);
  ADDIU(800F42CC, a0, sp, 40);
  ADDIU(800F42D0, a1, sp, 16);
  JAL(800F42D4, 8010B9FC, ADDIU(800F42D8, a2, sp, 24));
XL_BLOCK(800F42DC)
  LW(800F42DC, v0, 24, sp); // the point: the product's low halves
  LW(800F42E0, v1, 28, sp);
  LW(800F42E4, a0, 32, sp);
  SH(800F42E8, v0, 16, sp);
  SH(800F42EC, v1, 18, sp);
  SH(800F42F0, a0, 20, sp);
  LUI(800F42F4, t0, 0x801B);
  ADDIU(800F42F8, t0, t0, -0x32A8);
  LW(800F42FC, t1, 0, t0);
  LW(800F4300, t2, 4, t0);
  LW(800F4304, t3, 8, t0);
  LW(800F4308, t4, 12, t0);
  SW(800F430C, t1, 72, sp);
  SW(800F4310, t2, 76, sp);
  SW(800F4314, t3, 80, sp);
  SW(800F4318, t4, 84, sp);
  LW(800F431C, t1, 16, t0);
  LW(800F4320, t2, 20, t0);
  LW(800F4324, t3, 24, t0);
  LW(800F4328, t4, 28, t0);
  SW(800F432C, t1, 88, sp);
  SW(800F4330, t2, 92, sp);
  SW(800F4334, t3, 96, sp);
  SW(800F4338, t4, 100, sp);
  JAL(800F433C, 80112E98, ADDIU(800F4340, a0, sp, 72));
XL_BLOCK(800F4344)
  ADDIU(800F4344, a0, sp, 16);
  ADDIU(800F4348, a1, sp, 104);
  ADDIU(800F434C, a2, sp, 112);
  JAL(800F4350, 8010C1BC, ADDIU(800F4354, a3, sp, 116));
XL_BLOCK(800F4358)
  LH(800F4358, v0, 106, sp);
  SLL(800F435C, v1, s0, 1);
  ADDU(800F4360, v1, v1, s0);
  SLL(800F4364, v1, v1, 3); // p * 24
  LUI(800F4368, at, 0x8014);
  ADDU(800F436C, at, at, v1);
  SH(800F4370, v0, -0x4182, at);
  SH(800F4374, v0, -0x4186, at);
  ADDIU(800F4378, v0, v0, 240);
  SH(800F437C, v0, -0x417A, at);
  SH(800F4380, v0, -0x417E, at);
  NOP(800F4384);
  LW(800F4388, ra, 132, sp);
  LW(800F438C, s2, 128, sp);
  LW(800F4390, s1, 124, sp);
  LW(800F4394, s0, 120, sp);
  JR(800F4398, ra, ADDIU(800F439C, sp, sp, 136));
XL_END

// a0: player p, whose view is drawn. Hides every marker sprite while play
// stops; else places p's pointer over the player it marks and shows it
// while p's angle lies inside the window (a sound when it appears), then
// the horizon and the other markers. Frame: 88 bytes, the screen position
// +16, the point +24, the view copy +32, the unused results +64 and +68,
// s0 +72, s1 +76, ra +80.
XL_GAME_FN(800F43A0, 6, (800F43B8, 2), (800F43C0, 17), (800F4404, 50), (800F44CC, 5), (800F44E0, 15),
           (800F451C, 13), (800F4550, 1), (800F4554, 3), (800F4560, 1), (800F4564, 13), (800F4598, 3),
           (800F45A4, 3), (800F45B0, 2), (800F45B8, 5), (800F45CC, 2), (800F45D4, 2), (800F45DC, 5),
           (800F45F0, 2), (800F45F8, 5))
XL_BLOCK(800F43A0)
  ADDIU(800F43A0, sp, sp, -88);
  SW(800F43A4, s0, 72, sp);
  SW(800F43A8, ra, 80, sp);
  SW(800F43AC, s1, 76, sp);
  JAL(800F43B0, 800E6850, MOVE(800F43B4, s0, a0));
XL_BLOCK(800F43B8)
  BEQ(800F43B8, v0, zero, 800F4404, LUI(800F43BC, v0, 0x8000));
XL_BLOCK(800F43C0)
  LUI(800F43C0, at, 0x8014); // play stops: all eight markers hidden
  SW(800F43C4, v0, -0x4118, at);
  LUI(800F43C8, at, 0x8018);
  SW(800F43CC, v0, -0x1CE0, at);
  LUI(800F43D0, at, 0x8014);
  SW(800F43D4, v0, -0x3EE8, at);
  LUI(800F43D8, at, 0x8014);
  SW(800F43DC, v0, -0x0578, at);
  LUI(800F43E0, at, 0x8014);
  SW(800F43E4, v0, -0x40F4, at);
  LUI(800F43E8, at, 0x8018);
  SW(800F43EC, v0, -0x1CBC, at);
  LUI(800F43F0, at, 0x8014);
  SW(800F43F4, v0, -0x3EC4, at);
  LUI(800F43F8, at, 0x8014);
  J(800F43FC, 800F45F8, SW(800F4400, v0, -0x0554, at));
XL_BLOCK(800F4404)
  SLL(800F4404, v0, s0, 1);
  ADDU(800F4408, v0, v0, s0);
  SLL(800F440C, v0, v0, 2);
  SUBU(800F4410, v0, v0, s0);
  SLL(800F4414, v0, v0, 2);
  SUBU(800F4418, v0, v0, s0);
  SLL(800F441C, v0, v0, 6);
  LUI(800F4420, at, 0x8018);
  ADDU(800F4424, at, at, v0);
  LH(800F4428, v1, -0x01FA, at); // the record marked, not checked
  NOP(800F442C);
  SLL(800F4430, v0, v1, 1);
  ADDU(800F4434, v0, v0, v1);
  SLL(800F4438, v0, v0, 2);
  SUBU(800F443C, v0, v0, v1);
  SLL(800F4440, v0, v0, 2);
  SUBU(800F4444, v0, v0, v1);
  SLL(800F4448, v0, v0, 6);
  LUI(800F444C, at, 0x8018);
  ADDU(800F4450, at, at, v0);
  LHU(800F4454, v0, -0x0494, at);
  LHU(800F4458, v1, -0x0490, at);
  LHU(800F445C, a0, -0x048C, at);
  NOP(800F4460);
  NOP(800F4464);
  SH(800F4468, v0, 24, sp);
  ADDIU(800F446C, v1, v1, -150);
  ANDI(800F4470, v1, v1, 0xFFFF);
  SH(800F4474, v1, 26, sp);
  SH(800F4478, a0, 28, sp);
  LUI(800F447C, t0, 0x801B);
  ADDIU(800F4480, t0, t0, -0x32A8);
  LW(800F4484, t1, 0, t0);
  LW(800F4488, t2, 4, t0);
  LW(800F448C, t3, 8, t0);
  LW(800F4490, t4, 12, t0);
  SW(800F4494, t1, 32, sp);
  SW(800F4498, t2, 36, sp);
  SW(800F449C, t3, 40, sp);
  SW(800F44A0, t4, 44, sp);
  LW(800F44A4, t1, 16, t0);
  LW(800F44A8, t2, 20, t0);
  LW(800F44AC, t3, 24, t0);
  LW(800F44B0, t4, 28, t0);
  SW(800F44B4, t1, 48, sp);
  SW(800F44B8, t2, 52, sp);
  SW(800F44BC, t3, 56, sp);
  SW(800F44C0, t4, 60, sp);
  JAL(800F44C4, 80112E98, ADDIU(800F44C8, a0, sp, 32));
XL_BLOCK(800F44CC)
  ADDIU(800F44CC, a0, sp, 24);
  ADDIU(800F44D0, a1, sp, 16);
  ADDIU(800F44D4, a2, sp, 64);
  JAL(800F44D8, 8010C1BC, ADDIU(800F44DC, a3, sp, 68));
XL_BLOCK(800F44E0)
  SLL(800F44E0, s1, s0, 3);
  ADDU(800F44E4, s1, s1, s0);
  SLL(800F44E8, s1, s1, 2);
  LUI(800F44EC, at, 0x8014);
  ADDU(800F44F0, s1, s1, at); // 0x80140000 + p * 36
  LH(800F44F4, v0, 16, sp);
  LH(800F44F8, v1, 18, sp);
  ADDIU(800F44FC, v0, v0, 14);
  SH(800F4500, v0, -0x4114, s1);
  ADDIU(800F4504, v1, v1, 5);
  SH(800F4508, v1, -0x4112, s1);
  LW(800F450C, v0, 0x00F8, gp);
  LI(800F4510, v1, 1);
  BEQ(800F4514, v0, v1, 800F45D4, NOP(800F4518));
XL_BLOCK(800F451C)
  SLL(800F451C, v0, s0, 1); // the angle folded to 0 .. 2048
  ADDU(800F4520, v0, v0, s0);
  SLL(800F4524, v0, v0, 2);
  SUBU(800F4528, v0, v0, s0);
  SLL(800F452C, v0, v0, 2);
  SUBU(800F4530, v0, v0, s0);
  SLL(800F4534, v0, v0, 6);
  LUI(800F4538, at, 0x8018);
  ADDU(800F453C, at, at, v0);
  LH(800F4540, v0, -0x01EC, at);
  NOP(800F4544);
  BGEZ(800F4548, v0, 800F4554, NOP(800F454C));
XL_BLOCK(800F4550)
  SUBU(800F4550, v0, zero, v0);
XL_BLOCK(800F4554)
  SLTI(800F4554, v1, v0, 2048);
  BNE(800F4558, v1, zero, 800F4564, LI(800F455C, v1, 4096));
XL_BLOCK(800F4560)
  SUBU(800F4560, v0, v1, v0);
XL_BLOCK(800F4564)
  LW(800F4564, a0, 0x0148, gp); // degrees to 4096 units per turn
  LUI(800F4568, v1, 0xB60B);
  ORI(800F456C, v1, v1, 0x60B7);
  SLL(800F4570, a0, a0, 12);
  MULT(800F4574, a0, v1);
  SRA(800F4578, a1, a0, 31);
  MFHI(800F457C, v1);
  ADDU(800F4580, v1, v1, a0);
  SRA(800F4584, v1, v1, 8);
  SUBU(800F4588, v1, v1, a1);
  SLT(800F458C, v1, v1, v0);
  BNE(800F4590, v1, zero, 800F45D4, LW(800F4594, a1, -0x4118, s1)); // shown: a sound if it was hidden
XL_BLOCK(800F4598)
  LUI(800F4598, v1, 0x8000);
  BNE(800F459C, a1, v1, 800F45CC, LH(800F45A0, v0, 0x028C, gp));
XL_BLOCK(800F45A4)
  NOP(800F45A4);
  BNE(800F45A8, v0, zero, 800F45B8, NOP(800F45AC));
XL_BLOCK(800F45B0)
  BNE(800F45B0, s0, zero, 800F45CC, NOP(800F45B4));
XL_BLOCK(800F45B8)
  LI(800F45B8, a0, 66);
  LI(800F45BC, a1, 60);
  LI(800F45C0, a2, 127);
  JAL(800F45C4, 800E40F8, LI(800F45C8, a3, 127));
XL_BLOCK(800F45CC)
  J(800F45CC, 800F45DC, SW(800F45D0, zero, -0x4118, s1));
XL_BLOCK(800F45D4)
  LUI(800F45D4, v0, 0x8000);
  SW(800F45D8, v0, -0x4118, s1);
XL_BLOCK(800F45DC)
  NOP(800F45DC);
  NOP(800F45E0);
  NOP(800F45E4);
  JAL(800F45E8, 800F4224, MOVE(800F45EC, a0, s0));
XL_BLOCK(800F45F0)
  JAL(800F45F0, 800F3C04, MOVE(800F45F4, a0, s0));
XL_BLOCK(800F45F8)
  LW(800F45F8, ra, 80, sp);
  LW(800F45FC, s1, 76, sp);
  LW(800F4600, s0, 72, sp);
  JR(800F4604, ra, ADDIU(800F4608, sp, sp, 88));
XL_END

// An empty loop of as many passes as there are players; it stores nothing.
XL_GAME_FN(800F460C, 4, (800F461C, 2), (800F4624, 3), (800F4630, 3))
XL_BLOCK(800F460C)
  LH(800F460C, v0, 0x0290, gp);
  NOP(800F4610);
  BLEZ(800F4614, v0, 800F4630, NOP(800F4618));
XL_BLOCK(800F461C)
  LI(800F461C, v1, 1);
  NOP(800F4620);
XL_BLOCK(800F4624)
  SLT(800F4624, a0, v1, v0);
  BNE(800F4628, a0, zero, 800F4624, ADDIU(800F462C, v1, v1, 1));
XL_BLOCK(800F4630)
  NOP(800F4630);
  JR(800F4634, ra, NOP(800F4638));
XL_END
