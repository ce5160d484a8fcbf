// The table of music files the CD music controller plays from: each file
// looked up once, with its first sector, end mark and drive position.
#include "translated/kit/xl_kit.h"

// The 24 music files looked up once: record, first sector, an end mark 500
// sectors before the end and the BCD position of each; a file not found
// keeps what its entries held. s2: i, s3: 4i, s0: record i, s4: name word
// i, s1, s5: entry i of the sectors and the end marks.
XL_GAME_FN(800E46DC, 10, (800E4704, 8), (800E4724, 3), (800E4730, 2), (800E4738, 2), (800E4740, 11),
           (800E476C, 8), (800E478C, 11))
XL_BLOCK(800E46DC)
  ADDIU(800E46DC, sp, sp, -48);
  SW(800E46E0, s5, 36, sp);
  SW(800E46E4, s4, 32, sp);
  SW(800E46E8, s3, 28, sp);
  SW(800E46EC, s2, 24, sp);
  SW(800E46F0, s1, 20, sp);
  SW(800E46F4, s0, 16, sp);
  SW(800E46F8, ra, 40, sp);
  JAL(800E46FC, 80106FD4, MOVE(800E4700, s2, zero));
XL_BLOCK(800E4704)
  MOVE(800E4704, s3, zero);
  LUI(800E4708, s0, 0x8018);
  ADDIU(800E470C, s0, s0, 0x43C8); // guest_music_files
  LUI(800E4710, s4, 0x8013);
  ADDIU(800E4714, s4, s4, -0x294C); // guest_music_file_names
  LUI(800E4718, s1, 0x8018);
  ADDIU(800E471C, s1, s1, 0x4608); // guest_music_sectors
  ADDIU(800E4720, s5, s1, 0x60); // guest_music_end_marks
XL_BLOCK(800E4724)
  LW(800E4724, a1, 0, s4);
  JAL(800E4728, 80108E1C, MOVE(800E472C, a0, s0));
XL_BLOCK(800E4730)
  BEQ(800E4730, v0, zero, 800E476C, NOP(800E4734));
XL_BLOCK(800E4738)
  JAL(800E4738, 8010763C, MOVE(800E473C, a0, s0));
XL_BLOCK(800E4740)
  LW(800E4740, v1, 4, s0);
  SW(800E4744, v0, 0, s1);
  SRL(800E4748, v1, v1, 11);
  ADDU(800E474C, v0, v0, v1);
  ADDIU(800E4750, v0, v0, -500);
  SW(800E4754, v0, 0, s5);
  LW(800E4758, a0, 0, s1);
  LUI(800E475C, a1, 0x8018);
  ADDIU(800E4760, a1, a1, 0x46C8); // guest_music_locations
  JAL(800E4764, 80107538, ADDU(800E4768, a1, s3, a1));
XL_BLOCK(800E476C)
  ADDIU(800E476C, s2, s2, 1);
  ADDIU(800E4770, s3, s3, 4);
  ADDIU(800E4774, s0, s0, 24);
  ADDIU(800E4778, s4, s4, 4);
  ADDIU(800E477C, s1, s1, 4);
  SLTI(800E4780, v0, s2, 24);
  BNE(800E4784, v0, zero, 800E4724, ADDIU(800E4788, s5, s5, 4));
XL_BLOCK(800E478C)
  LI(800E478C, v0, -1);
  SW(800E4790, v0, 944, gp); // guest_music_number
  LW(800E4794, ra, 40, sp);
  LW(800E4798, s5, 36, sp);
  LW(800E479C, s4, 32, sp);
  LW(800E47A0, s3, 28, sp);
  LW(800E47A4, s2, 24, sp);
  LW(800E47A8, s1, 20, sp);
  LW(800E47AC, s0, 16, sp);
  JR(800E47B0, ra, ADDIU(800E47B4, sp, sp, 48));
XL_END
