// The sound tick-rate selection: the tick kind for the timer's next start
// and the ticks per second the tempo conversion divides by.
#include "translated/kit/xl_kit.h"

// a0: the tick code; bit 0x1000 switches the rate timer off and leaves the
// low 12 bits as the code. Codes 0-5 are named settings, 6 and up a rate.
XL_GAME_SWITCH_FN(8010104C, (801010D0, 801010F4, 80101114, 80101124, 80101134, 8010114C), 5, (80101060, 3),
                  (8010106C, 2), (80101074, 6), (8010108C, 3), (80101098, 6), (801010B0, 2), (801010B8, 6),
                  (801010D0, 6), (801010E8, 3), (801010F4, 5), (80101108, 3), (80101114, 4), (80101124, 4),
                  (80101134, 3), (80101140, 3), (8010114C, 3), (80101158, 3), (80101164, 2), (8010116C, 4),
                  (8010117C, 2), (80101184, 4))
XL_BLOCK(8010104C)
  ADDIU(8010104C, sp, sp, -24);
  SW(80101050, s0, 16, sp);
  SW(80101054, ra, 20, sp);
  JAL(80101058, 80106D90, MOVE(8010105C, s0, a0));
XL_BLOCK(80101060)
  MOVE(80101060, a0, v0); // the video mode, for the cases
  BLTZ(80101064, s0, 8010108C, ANDI(80101068, v0, s0, 0x1000)); // a negative code is kept whole
XL_BLOCK(8010106C)
  BEQ(8010106C, v0, zero, 8010108C, LUI(80101070, at, 0x8013));
XL_BLOCK(80101074)
  LI(80101074, v0, 1);
  SW(80101078, v0, 0x2884, at); // guest_sound_tick_timer_off
  ANDI(8010107C, v0, s0, 0x0FFF);
  LUI(80101080, at, 0x8013);
  J(80101084, 80101098, SW(80101088, v0, 0x2880, at)); // guest_sound_tick_mode
XL_BLOCK(8010108C)
  LUI(8010108C, at, 0x8013);
  SW(80101090, zero, 0x2884, at);
  SW(80101094, s0, 0x2880, at);
XL_BLOCK(80101098)
  LUI(80101098, v1, 0x8013);
  LW(8010109C, v1, 0x2880, v1);
  NOP(801010A0);
  SLTI(801010A4, v0, v1, 6);
  BEQ(801010A8, v0, zero, 8010116C, MOVE(801010AC, v0, v1)); // a rate in ticks per second
XL_BLOCK(801010B0)
  BLTZ(801010B0, v1, 80101164, SLL(801010B4, v0, v1, 2));
XL_BLOCK(801010B8)
  LUI(801010B8, at, 0x800E);
  ADDU(801010BC, at, at, v0);
  LW(801010C0, v0, 0x22A8, at);
  NOP(801010C4);
  JR(801010C8, v0, NOP(801010CC)); // the case from the table at 0x800E22A8
XL_END
XL_ALIAS_BODY(8010104C)
XL_BLOCK(801010D0) // 50 a second: the vertical blank on PAL
  LI(801010D0, v0, 50);
  LUI(801010D4, at, 0x801B);
  SW(801010D8, v0, -0x6BBC, at); // guest_sound_tick_rate
  LI(801010DC, v1, 1);
  BNE(801010E0, a0, v1, 8010117C, NOP(801010E4));
XL_BLOCK(801010E8)
  LI(801010E8, v0, 5);
  J(801010EC, 8010117C, NOP(801010F0));
XL_BLOCK(801010F4) // 60 a second: the vertical blank on NTSC
  LI(801010F4, v0, 60);
  LUI(801010F8, at, 0x801B);
  SW(801010FC, v0, -0x6BBC, at);
  BNE(80101100, a0, zero, 8010117C, NOP(80101104));
XL_BLOCK(80101108)
  LI(80101108, v0, 5);
  J(8010110C, 8010117C, NOP(80101110));
XL_BLOCK(80101114)
  LI(80101114, v0, 120);
  LUI(80101118, at, 0x801B);
  J(8010111C, 80101184, SW(80101120, v0, -0x6BBC, at));
XL_BLOCK(80101124)
  LI(80101124, v0, 240);
  LUI(80101128, at, 0x801B);
  J(8010112C, 80101184, SW(80101130, v0, -0x6BBC, at));
XL_BLOCK(80101134) // the display's field rate
  LI(80101134, v1, 1);
  BNE(80101138, a0, v1, 8010116C, LI(8010113C, v0, 60));
XL_BLOCK(80101140)
  LI(80101140, v0, 50);
  J(80101144, 8010116C, NOP(80101148));
XL_BLOCK(8010114C)
  LI(8010114C, v1, 1);
  BNE(80101150, a0, v1, 8010116C, LI(80101154, v0, 60));
XL_BLOCK(80101158)
  LI(80101158, v0, 50);
  J(8010115C, 8010116C, NOP(80101160));
XL_BLOCK(80101164)
  J(80101164, 8010116C, LI(80101168, v0, 60));
XL_BLOCK(8010116C)
  LUI(8010116C, at, 0x801B);
  SW(80101170, v0, -0x6BBC, at); // guest_sound_tick_rate
  J(80101174, 80101184, NOP(80101178));
XL_BLOCK(8010117C)
  LUI(8010117C, at, 0x8013);
  SW(80101180, v0, 0x2880, at); // guest_sound_tick_mode
XL_BLOCK(80101184)
  LW(80101184, ra, 20, sp);
  LW(80101188, s0, 16, sp);
  JR(8010118C, ra, ADDIU(80101190, sp, sp, 24));
XL_END
