// The SPU hardware reset: channel 4 enabled, the chip silenced and off
// until its status settles, the transfer state reset and, for a full
// reset, the inputs cleared and every voice parked keyed off on the idle
// block before the chip goes on again.
#include "translated/kit/xl_kit.h"

// a0 = 0 full reset, anything else the short one; returns 0.
XL_GAME_FN(800FF4EC, 24, (800FF54C, 10), (800FF574, 3), (800FF580, 8), (800FF5A0, 2), (800FF5A8, 5), (800FF5BC, 26), (800FF624, 5), (800FF638, 2), (800FF640, 18), (800FF688, 5), (800FF69C, 10), (800FF6C4, 7), (800FF6E0, 2), (800FF6E8, 2), (800FF6F0, 2), (800FF6F8, 6), (800FF710, 2), (800FF718, 2), (800FF720, 2), (800FF728, 17))
XL_BLOCK(800FF4EC)
  ADDIU(800FF4EC, sp, sp, -32);
  SW(800FF4F0, s0, 16, sp);
  MOVE(800FF4F4, s0, a0);  // the kind
  SW(800FF4F8, ra, 24, sp);
  SW(800FF4FC, s1, 20, sp);
  LUI(800FF500, v1, 0x8013);
  LW(800FF504, v1, 0x2330, v1);  // guest_dma_priority_reg
  LUI(800FF508, a0, 0x000B);
  LW(800FF50C, v0, 0, v1);
  LUI(800FF510, at, 0x8013);
  OR(800FF514, v0, v0, a0);  // channel 4 on, priority 3
  SW(800FF518, v0, 0, v1);
  SW(800FF51C, zero, 0x233C, at);
  LUI(800FF520, at, 0x8013);
  SW(800FF524, zero, 0x2340, at);
  LUI(800FF528, at, 0x8013);
  SH(800FF52C, zero, 0x2338, at);
  LUI(800FF530, v0, 0x8013);
  LW(800FF534, v0, 0x2320, v0);
  NOP(800FF538);
  SH(800FF53C, zero, 0x180, v0);
  SH(800FF540, zero, 0x182, v0);
  JAL(800FF544, 800FFFC4, SH(800FF548, zero, 0x1AA, v0));  // the chip off
XL_BLOCK(800FF54C) // silent again, then wait for the status to settle
  LUI(800FF54C, v1, 0x8013);
  LW(800FF550, v1, 0x2320, v1);
  NOP(800FF554);
  SH(800FF558, zero, 0x180, v1);
  SH(800FF55C, zero, 0x182, v1);
  LHU(800FF560, v0, 0x1AE, v1);
  NOP(800FF564);
  ANDI(800FF568, v0, v0, 0x7FF);
  BEQ(800FF56C, v0, zero, 800FF5BC, MOVE(800FF570, a0, zero));
XL_BLOCK(800FF574)
  SLTI(800FF574, v0, a0, 0xF00);
  BEQ(800FF578, v0, zero, 800FF5A8, NOP(800FF57C));
XL_BLOCK(800FF580)
  LUI(800FF580, v0, 0x8013);
  LW(800FF584, v0, 0x2320, v0);
  NOP(800FF588);
  LHU(800FF58C, v0, 0x1AE, v0);
  ADDIU(800FF590, a0, a0, 1);
  ANDI(800FF594, v0, v0, 0x7FF);
  BNE(800FF598, v0, zero, 800FF574, NOP(800FF59C));
XL_BLOCK(800FF5A0)
  J(800FF5A0, 800FF5BC, NOP(800FF5A4));
XL_BLOCK(800FF5A8) // never settled: say so and go on
  LUI(800FF5A8, a0, 0x800E);
  ADDIU(800FF5AC, a0, a0, 0x2218);
  LUI(800FF5B0, a1, 0x800E);
  JAL(800FF5B4, 801282DC, ADDIU(800FF5B8, a1, a1, 0x2228));
XL_BLOCK(800FF5BC) // the conversion state, reverb, keys and the voice masks
  LI(800FF5BC, v0, 2);
  LUI(800FF5C0, at, 0x8013);
  SW(800FF5C4, v0, 0x2344, at);
  LI(800FF5C8, v0, 3);
  LUI(800FF5CC, at, 0x8013);
  SW(800FF5D0, v0, 0x2348, at);
  LI(800FF5D4, v0, 8);
  LUI(800FF5D8, at, 0x8013);
  SW(800FF5DC, v0, 0x234C, at);
  LI(800FF5E0, v0, 7);
  LUI(800FF5E4, at, 0x8013);
  SW(800FF5E8, v0, 0x2350, at);
  LUI(800FF5EC, v1, 0x8013);
  LW(800FF5F0, v1, 0x2320, v1);
  LI(800FF5F4, v0, 4);
  ORI(800FF5F8, a0, zero, 0xFFFF);
  SH(800FF5FC, v0, 0x1AC, v1);
  SH(800FF600, zero, 0x184, v1);
  SH(800FF604, zero, 0x186, v1);
  SH(800FF608, a0, 0x18C, v1);
  SH(800FF60C, a0, 0x18E, v1);
  SH(800FF610, zero, 0x198, v1);
  SH(800FF614, zero, 0x19A, v1);
  LUI(800FF618, v1, 0x801B);
  ADDIU(800FF61C, v1, v1, -0x6C70);  // guest_spu_register_image
  MOVE(800FF620, a0, zero);
XL_BLOCK(800FF624)
  SH(800FF624, zero, 0, v1);
  ADDIU(800FF628, a0, a0, 1);
  SLTI(800FF62C, v0, a0, 10);
  BNE(800FF630, v0, zero, 800FF624, ADDIU(800FF634, v1, v1, 2));
XL_BLOCK(800FF638)
  BNE(800FF638, s0, zero, 800FF728, NOP(800FF63C));
XL_BLOCK(800FF640) // inputs off and the idle block at 0x1000
  LI(800FF640, v0, 0x200);
  LUI(800FF644, at, 0x8013);
  SH(800FF648, v0, 0x2338, at);
  LUI(800FF64C, v1, 0x8013);
  LW(800FF650, v1, 0x2320, v1);
  NOP(800FF654);
  SH(800FF658, zero, 0x190, v1);
  SH(800FF65C, zero, 0x192, v1);
  SH(800FF660, zero, 0x194, v1);
  SH(800FF664, zero, 0x196, v1);
  SH(800FF668, zero, 0x1B0, v1);
  SH(800FF66C, zero, 0x1B2, v1);
  SH(800FF670, zero, 0x1B4, v1);
  SH(800FF674, zero, 0x1B6, v1);
  LUI(800FF678, a0, 0x8013);
  ADDIU(800FF67C, a0, a0, 0x2360);  // guest_spu_idle_block
  JAL(800FF680, 800FF76C, LI(800FF684, a1, 16));
XL_BLOCK(800FF688)
  LUI(800FF688, v0, 0x8013);
  LW(800FF68C, v0, 0x2320, v0);
  LI(800FF690, a1, 0x3FFF);
  LI(800FF694, a3, 0x200);
  MOVE(800FF698, a0, zero);
XL_BLOCK(800FF69C) // voice a0: silent, on the idle block, no envelope
  SH(800FF69C, zero, 0, v0);
  SH(800FF6A0, zero, 2, v0);
  SH(800FF6A4, a1, 4, v0);
  SH(800FF6A8, a3, 6, v0);
  SH(800FF6AC, zero, 8, v0);
  SH(800FF6B0, zero, 10, v0);
  ADDIU(800FF6B4, a0, a0, 1);
  SLTI(800FF6B8, v1, a0, 24);
  BNE(800FF6BC, v1, zero, 800FF69C, ADDIU(800FF6C0, v0, v0, 16));
XL_BLOCK(800FF6C4)
  LUI(800FF6C4, v0, 0x8013);
  LW(800FF6C8, v0, 0x2320, v0);
  ORI(800FF6CC, s1, zero, 0xFFFF);
  LI(800FF6D0, s0, 0xFF);
  SH(800FF6D4, s1, 0x188, v0);
  JAL(800FF6D8, 800FFFC4, SH(800FF6DC, s0, 0x18A, v0));
XL_BLOCK(800FF6E0)
  JAL(800FF6E0, 800FFFC4, NOP(800FF6E4));
XL_BLOCK(800FF6E8)
  JAL(800FF6E8, 800FFFC4, NOP(800FF6EC));
XL_BLOCK(800FF6F0)
  JAL(800FF6F0, 800FFFC4, NOP(800FF6F4));
XL_BLOCK(800FF6F8)
  LUI(800FF6F8, v0, 0x8013);
  LW(800FF6FC, v0, 0x2320, v0);
  NOP(800FF700);
  SH(800FF704, s1, 0x18C, v0);
  JAL(800FF708, 800FFFC4, SH(800FF70C, s0, 0x18E, v0));
XL_BLOCK(800FF710)
  JAL(800FF710, 800FFFC4, NOP(800FF714));
XL_BLOCK(800FF718)
  JAL(800FF718, 800FFFC4, NOP(800FF71C));
XL_BLOCK(800FF720)
  JAL(800FF720, 800FFFC4, NOP(800FF724));
XL_BLOCK(800FF728) // no transfer outstanding, the chip on
  LI(800FF728, v0, 1);
  LUI(800FF72C, at, 0x8013);
  SW(800FF730, v0, 0x2354, at);
  LUI(800FF734, v1, 0x8013);
  LW(800FF738, v1, 0x2320, v1);
  ORI(800FF73C, v0, zero, 0xC000);
  SH(800FF740, v0, 0x1AA, v1);
  LUI(800FF744, at, 0x8013);
  SW(800FF748, zero, 0x2358, at);
  LUI(800FF74C, at, 0x8013);
  SW(800FF750, zero, 0x235C, at);
  MOVE(800FF754, v0, zero);
  LW(800FF758, ra, 24, sp);
  LW(800FF75C, s1, 20, sp);
  LW(800FF760, s0, 16, sp);
  JR(800FF764, ra, ADDIU(800FF768, sp, sp, 32));
XL_END
