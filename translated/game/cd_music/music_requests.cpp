// How the game asks for music: the stop, the two starts, the request
// routine that parks the controller on a change, the track set-up that puts
// it into its first state, the volume setter and the resume.
#include "translated/kit/xl_kit.h"

// The stop request: music -1.
XL_GAME_FN(800E47B8, 4, (800E47C8, 4))
XL_BLOCK(800E47B8)
  ADDIU(800E47B8, sp, sp, -24);
  SW(800E47BC, ra, 16, sp);
  JAL(800E47C0, 800E48B4, LI(800E47C4, a0, -1));
XL_BLOCK(800E47C8)
  LW(800E47C8, ra, 16, sp);
  NOP(800E47CC);
  JR(800E47D0, ra, ADDIU(800E47D4, sp, sp, 24));
XL_END

// a0: repeat choice, a1: -1 for a stop, else guest_music_selection. The
// repeat flags are set after the set-up, which clears them. s0: a0.
XL_GAME_FN(800E47D8, 6, (800E47F0, 3), (800E47FC, 1), (800E4800, 2), (800E4808, 2), (800E4810, 2),
           (800E4818, 2), (800E4820, 2), (800E4828, 2), (800E4830, 5))
XL_BLOCK(800E47D8)
  ADDIU(800E47D8, sp, sp, -24);
  SW(800E47DC, s0, 16, sp);
  MOVE(800E47E0, s0, a0);
  LI(800E47E4, v0, -1);
  BEQ(800E47E8, a1, v0, 800E47FC, SW(800E47EC, ra, 20, sp));
XL_BLOCK(800E47F0)
  LUI(800E47F0, a0, 0x8014);
  J(800E47F4, 800E4800, LW(800E47F8, a0, -0x4618, a0)); // guest_music_selection
XL_BLOCK(800E47FC)
  LI(800E47FC, a0, -1);
XL_BLOCK(800E4800)
  JAL(800E4800, 800E48B4, NOP(800E4804));
XL_BLOCK(800E4808)
  JAL(800E4808, 800E4944, NOP(800E480C));
XL_BLOCK(800E4810)
  BEQ(800E4810, s0, zero, 800E4828, NOP(800E4814));
XL_BLOCK(800E4818)
  JAL(800E4818, 800E4F60, NOP(800E481C));
XL_BLOCK(800E4820)
  J(800E4820, 800E4830, NOP(800E4824));
XL_BLOCK(800E4828)
  JAL(800E4828, 800E4F74, NOP(800E482C));
XL_BLOCK(800E4830)
  SW(800E4830, zero, 972, gp); // guest_music_start_kind
  LW(800E4834, ra, 20, sp);
  LW(800E4838, s0, 16, sp);
  JR(800E483C, ra, ADDIU(800E4840, sp, sp, 24));
XL_END

// As func_800E47D8 with the start kind 1.
XL_GAME_FN(800E4844, 6, (800E485C, 3), (800E4868, 1), (800E486C, 2), (800E4874, 2), (800E487C, 2),
           (800E4884, 2), (800E488C, 2), (800E4894, 2), (800E489C, 6))
XL_BLOCK(800E4844)
  ADDIU(800E4844, sp, sp, -24);
  SW(800E4848, s0, 16, sp);
  MOVE(800E484C, s0, a0);
  LI(800E4850, v0, -1);
  BEQ(800E4854, a1, v0, 800E4868, SW(800E4858, ra, 20, sp));
XL_BLOCK(800E485C)
  LUI(800E485C, a0, 0x8014);
  J(800E4860, 800E486C, LW(800E4864, a0, -0x4618, a0)); // guest_music_selection
XL_BLOCK(800E4868)
  LI(800E4868, a0, -1);
XL_BLOCK(800E486C)
  JAL(800E486C, 800E48B4, NOP(800E4870));
XL_BLOCK(800E4874)
  JAL(800E4874, 800E4944, NOP(800E4878));
XL_BLOCK(800E487C)
  BEQ(800E487C, s0, zero, 800E4894, NOP(800E4880));
XL_BLOCK(800E4884)
  JAL(800E4884, 800E4F60, NOP(800E4888));
XL_BLOCK(800E488C)
  J(800E488C, 800E489C, NOP(800E4890));
XL_BLOCK(800E4894)
  JAL(800E4894, 800E4F74, NOP(800E4898));
XL_BLOCK(800E489C)
  LI(800E489C, v0, 1);
  SW(800E48A0, v0, 972, gp); // guest_music_start_kind
  LW(800E48A4, ra, 20, sp);
  LW(800E48A8, s0, 16, sp);
  JR(800E48AC, ra, ADDIU(800E48B0, sp, sp, 24));
XL_END

// a0: the music asked for; the current one into v1.
XL_GAME_FN(800E48B4, 1)
XL_BLOCK(800E48B4)
  LW(800E48B4, v1, 944, gp); // guest_music_number
  XL_FALLS_INTO(800E48B8);
XL_END

// a0: requested, v1: current. The same music again changes nothing; a
// change stops the drive and parks the controller at -1 for the set-up,
// a change to -1 mutes it at state 20. s0: -1.
XL_GAME_FN(800E48B8, 5, (800E48CC, 2), (800E48D4, 3), (800E48E0, 2), (800E48E8, 7), (800E4904, 2),
           (800E490C, 4), (800E491C, 2), (800E4924, 4), (800E4934, 4))
XL_BLOCK(800E48B8)
  ADDIU(800E48B8, sp, sp, -24);
  SW(800E48BC, s0, 16, sp);
  SW(800E48C0, ra, 20, sp);
  BNE(800E48C4, a0, v1, 800E48E8, LI(800E48C8, s0, -1));
XL_BLOCK(800E48CC)
  BNE(800E48CC, v1, s0, 800E4934, LI(800E48D0, v0, 20));
XL_BLOCK(800E48D4) // no music: muted, state 20
  SW(800E48D4, v0, 960, gp); // guest_music_state
  JAL(800E48D8, 800E49F0, MOVE(800E48DC, a0, zero));
XL_BLOCK(800E48E0)
  J(800E48E0, 800E4934, NOP(800E48E4));
XL_BLOCK(800E48E8)
  SW(800E48E8, v1, 912, gp); // guest_music_previous
  SW(800E48EC, a0, 944, gp); // guest_music_number
  SW(800E48F0, zero, 960, gp);
  SW(800E48F4, zero, 932, gp); // guest_music_prepared
  SW(800E48F8, zero, 928, gp);
  JAL(800E48FC, 800E4F54, NOP(800E4900));
XL_BLOCK(800E4904)
  JAL(800E4904, 800E4F60, NOP(800E4908));
XL_BLOCK(800E490C)
  LW(800E490C, v0, 944, gp);
  LI(800E4910, a0, 8);
  BEQ(800E4914, v0, s0, 800E48D4, LI(800E4918, v0, 20));
XL_BLOCK(800E491C)
  JAL(800E491C, 80107214, MOVE(800E4920, a1, zero));
XL_BLOCK(800E4924)
  SW(800E4924, s0, 960, gp);
  SH(800E4928, zero, 976, gp);
  JAL(800E492C, 800E49F0, LI(800E4930, a0, 127));
XL_BLOCK(800E4934)
  LW(800E4934, ra, 20, sp);
  LW(800E4938, s0, 16, sp);
  JR(800E493C, ra, ADDIU(800E4940, sp, sp, 24));
XL_END

// The track set-up, once per change of music.
XL_GAME_FN(800E4944, 4, (800E4954, 4))
XL_BLOCK(800E4944)
  ADDIU(800E4944, sp, sp, -24);
  SW(800E4948, ra, 16, sp);
  JAL(800E494C, 800E4964, NOP(800E4950));
XL_BLOCK(800E4954)
  LW(800E4954, ra, 16, sp);
  NOP(800E4958);
  JR(800E495C, ra, ADDIU(800E4960, sp, sp, 24));
XL_END

// The prepared flag into v0.
XL_GAME_FN(800E4964, 1)
XL_BLOCK(800E4964)
  LW(800E4964, v0, 932, gp); // guest_music_prepared
  XL_FALLS_INTO(800E4968);
XL_END

// v0: prepared. Music n's record, its first sector and its end (start plus
// its unsigned length, wrapping), and state 30.
XL_GAME_FN(800E4968, 3, (800E4974, 11), (800E49A0, 16), (800E49E0, 4))
XL_BLOCK(800E4968)
  ADDIU(800E4968, sp, sp, -24);
  BNE(800E496C, v0, zero, 800E49E0, SW(800E4970, ra, 16, sp));
XL_BLOCK(800E4974)
  LW(800E4974, v0, 944, gp); // guest_music_number
  LI(800E4978, v1, 1);
  SW(800E497C, v1, 932, gp);
  SLL(800E4980, a0, v0, 1);
  ADDU(800E4984, a0, a0, v0);
  SLL(800E4988, a0, a0, 3);
  LUI(800E498C, v1, 0x8018);
  ADDIU(800E4990, v1, v1, 0x43C8); // guest_music_files
  ADDU(800E4994, a0, a0, v1);
  JAL(800E4998, 8010763C, SW(800E499C, a0, 916, gp)); // guest_music_file
XL_BLOCK(800E49A0)
  SW(800E49A0, zero, 924, gp);
  SW(800E49A4, v0, 980, gp); // guest_music_start_sector
  SW(800E49A8, zero, 956, gp); // guest_music_position
  SW(800E49AC, zero, 988, gp); // guest_music_offset
  SB(800E49B0, zero, 920, gp); // guest_music_repeat
  LI(800E49B4, v1, 30);
  SW(800E49B8, v1, 960, gp); // guest_music_state
  LW(800E49BC, v1, 944, gp);
  NOP(800E49C0);
  SLL(800E49C4, v1, v1, 1);
  LUI(800E49C8, at, 0x8013);
  ADDU(800E49CC, at, at, v1);
  LHU(800E49D0, v1, -0x28BC, at); // guest_music_lengths
  NOP(800E49D4);
  ADDU(800E49D8, v0, v0, v1);
  SW(800E49DC, v0, 952, gp); // guest_music_end_sector
XL_BLOCK(800E49E0)
  LW(800E49E0, ra, 16, sp);
  NOP(800E49E4);
  JR(800E49E8, ra, ADDIU(800E49EC, sp, sp, 24));
XL_END

// a0: volume, 0-127; the driver limits it.
XL_GAME_FN(800E49F0, 9, (800E4A14, 4))
XL_BLOCK(800E49F0)
  ADDIU(800E49F0, sp, sp, -24);
  SW(800E49F4, ra, 16, sp);
  ANDI(800E49F8, v0, a0, 0xFFFF);
  SH(800E49FC, v0, 984, gp); // guest_music_volume
  SLL(800E4A00, a1, v0, 16);
  SRA(800E4A04, a1, a1, 16);
  MOVE(800E4A08, a2, a1);
  JAL(800E4A0C, 80100F3C, MOVE(800E4A10, a0, zero));
XL_BLOCK(800E4A14)
  LW(800E4A14, ra, 16, sp);
  NOP(800E4A18);
  JR(800E4A1C, ra, ADDIU(800E4A20, sp, sp, 24));
XL_END

// The controller back to its read, whatever it was doing.
XL_GAME_FN(800E4A24, 4)
XL_BLOCK(800E4A24)
  LI(800E4A24, v0, 1);
  SW(800E4A28, v0, 960, gp); // guest_music_state
  JR(800E4A2C, ra, NOP(800E4A30));
XL_END
