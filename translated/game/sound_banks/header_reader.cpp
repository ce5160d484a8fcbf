// The sound-bank header reader and its two fixed-address entries: a slot
// claimed, the header checked, the tone blocks numbered, the sample
// sizes added up, placed by a callback and written into the image.
#include "translated/kit/xl_kit.h"

// The header reader placing the samples at a2.
XL_GAME_FN(801057EC, 8, (8010580C, 5))
XL_BLOCK(801057EC)
  ADDIU(801057EC, sp, sp, -24);
  SW(801057F0, ra, 16, sp);
  ADDU(801057F4, a3, a2, zero);
  SLL(801057F8, a1, a1, 16);
  SRA(801057FC, a1, a1, 16);
  LUI(80105800, a2, 0x8010);
  JAL(80105804, 8010585C, ORI(80105808, a2, a2, 0x5854)); // func_80105854
XL_BLOCK(8010580C)
  LW(8010580C, ra, 16, sp);
  SLL(80105810, v0, v0, 16);
  SRA(80105814, v0, v0, 16);
  JR(80105818, ra, ADDIU(8010581C, sp, sp, 24));
XL_END

// The same entry a second time.
XL_GAME_FN(80105820, 8, (80105840, 5))
XL_BLOCK(80105820)
  ADDIU(80105820, sp, sp, -24);
  SW(80105824, ra, 16, sp);
  ADDU(80105828, a3, a2, zero);
  SLL(8010582C, a1, a1, 16);
  SRA(80105830, a1, a1, 16);
  LUI(80105834, a2, 0x8010);
  JAL(80105838, 8010585C, ORI(8010583C, a2, a2, 0x5854));
XL_BLOCK(80105840)
  LW(80105840, ra, 16, sp);
  SLL(80105844, v0, v0, 16);
  SRA(80105848, v0, v0, 16);
  JR(8010584C, ra, ADDIU(80105850, sp, sp, 24));
XL_END

// The fixed-address callback: its argument is the address.
XL_GAME_FN(80105854, 2)
XL_BLOCK(80105854)
  JR(80105854, ra, ADDU(80105858, v0, a1, zero));
XL_END

// a0 header image, a1 bank id (-1: the lowest free slot), a2 placement
// callback, a3 its argument; the bank id or -1.
XL_GAME_FN(8010585C, 15, (80105898, 3), (801058A4, 2), (801058AC, 5), (801058C0, 2), (801058C8, 3), (801058D4, 5),
           (801058E8, 4), (801058F8, 2), (80105900, 2), (80105908, 6), (80105920, 10), (80105948, 9), (8010596C, 2),
           (80105974, 10), (8010599C, 4), (801059AC, 4), (801059BC, 1), (801059C0, 8), (801059E0, 7), (801059FC, 5),
           (80105A10, 1), (80105A14, 3), (80105A20, 12), (80105A50, 2), (80105A58, 4), (80105A68, 1), (80105A6C, 7),
           (80105A88, 30), (80105B00, 3), (80105B0C, 4), (80105B1C, 7), (80105B38, 5), (80105B4C, 2), (80105B54, 8),
           (80105B74, 16), (80105BB4, 10), (80105BDC, 10))
XL_BLOCK(8010585C)
  ADDIU(8010585C, sp, sp, -1072);
  SW(80105860, s0, 1040, sp);
  SW(80105864, s1, 1044, sp);
  SW(80105868, s2, 1048, sp);
  SW(8010586C, s3, 1052, sp);
  SW(80105870, s4, 1056, sp);
  SW(80105874, s5, 1060, sp);
  SW(80105878, s6, 1064, sp);
  SW(8010587C, ra, 1068, sp);
  ADDU(80105880, s0, a0, zero);
  ADDU(80105884, s1, a1, zero);
  ADDU(80105888, s2, a2, zero);
  ADDU(8010588C, s3, a3, zero);
  JAL(80105890, 80103804, NOP(80105894));
XL_BLOCK(80105898)
  LI(80105898, v1, 1);
  BEQ(8010589C, v0, v1, 80105B4C, NOP(801058A0)); // another bank is being read or moved
XL_BLOCK(801058A4)
  JAL(801058A4, 801037DC, LI(801058A8, a0, 1));
XL_BLOCK(801058AC)
  SLL(801058AC, v0, s1, 16);
  SRA(801058B0, s1, v0, 16);
  SLTI(801058B4, v0, s1, 16);
  BEQ(801058B8, v0, zero, 80105948, LI(801058BC, v0, -1));
XL_BLOCK(801058C0)
  BNE(801058C0, s1, v0, 80105900, SLTI(801058C4, v0, s1, -1));
XL_BLOCK(801058C8)
  ADDU(801058C8, v1, zero, zero);
  LUI(801058CC, a0, 0x801B);
  ADDIU(801058D0, a0, a0, -0x5B00); // bank_state
XL_BLOCK(801058D4)
  ADDU(801058D4, v0, a0, v1);
  LBU(801058D8, v0, 0, v0);
  NOP(801058DC);
  BEQ(801058E0, v0, zero, 80105920, NOP(801058E4)); // the lowest free slot
XL_BLOCK(801058E8)
  ADDIU(801058E8, v1, v1, 1);
  SLTI(801058EC, v0, v1, 16);
  BNE(801058F0, v0, zero, 801058D4, NOP(801058F4));
XL_BLOCK(801058F8)
  B(801058F8, 80105948, NOP(801058FC));
XL_BLOCK(80105900)
  BNE(80105900, v0, zero, 80105948, LUI(80105904, a0, 0x801B)); // ids below -1 are refused too
XL_BLOCK(80105908)
  ADDIU(80105908, a0, a0, -0x5B00);
  ADDU(8010590C, v0, a0, s1);
  LBU(80105910, v0, 0, v0);
  NOP(80105914);
  BNE(80105918, v0, zero, 80105948, ADDU(8010591C, v1, s1, zero)); // the slot is taken
XL_BLOCK(80105920)
  ADDU(80105920, s1, v1, zero);
  ADDU(80105924, v0, a0, s1);
  LI(80105928, v1, 1);
  SB(8010592C, v1, 0, v0);
  LUI(80105930, a0, 0x801B);
  LHU(80105934, v0, -0x5AA8, a0); // bank_count
  NOP(80105938);
  ADDIU(8010593C, v0, v0, 1);
  B(80105940, 80105974, SH(80105944, v0, -0x5AA8, a0));
XL_BLOCK(80105948)
  NOP(80105948); // idle steps: the call stays at its place
  NOP(8010594C);
  NOP(80105950);
  NOP(80105954);
  NOP(80105958);
  NOP(8010595C);
  NOP(80105960);
  JAL(80105964, 801037DC, ADDU(80105968, a0, zero, zero));
XL_BLOCK(8010596C)
  B(8010596C, 80105BDC, LI(80105970, v0, -1));
XL_BLOCK(80105974)
  SLL(80105974, v0, s1, 2);
  LUI(80105978, at, 0x801B);
  ADDU(8010597C, at, at, v0);
  SW(80105980, s0, -0x5BC0, at); // bank_headers
  LW(80105984, v1, 0, s0);
  LUI(80105988, v0, 0x0056);
  ORI(8010598C, v0, v0, 0x4142);
  SRL(80105990, a0, v1, 8);
  BNE(80105994, a0, v0, 80105B1C, ANDI(80105998, v1, v1, 0xFF)); // not a bank header
XL_BLOCK(8010599C)
  LI(8010599C, s4, 64);
  LI(801059A0, v0, 0x70);
  BNE(801059A4, v1, v0, 801059C0, LW(801059A8, s5, 4, s0)); // version
XL_BLOCK(801059AC)
  NOP(801059AC);
  SLTI(801059B0, v0, s5, 5);
  BNE(801059B4, v0, zero, 801059C0, NOP(801059B8));
XL_BLOCK(801059BC)
  LI(801059BC, s4, 128);
XL_BLOCK(801059C0)
  LUI(801059C0, at, 0x801B);
  SH(801059C4, s4, -0x5B36, at); // bank_program_capacity
  LH(801059C8, a1, -0x5B36, at);
  LHU(801059CC, v0, 18, s0); // program_count
  NOP(801059D0);
  SLT(801059D4, v0, a1, v0);
  BNE(801059D8, v0, zero, 80105B1C, SLL(801059DC, v1, s1, 2)); // more programs than records
XL_BLOCK(801059E0)
  ADDIU(801059E0, a0, s0, 32);
  LUI(801059E4, at, 0x801B);
  ADDU(801059E8, at, at, v1);
  SW(801059EC, a0, -0x5C00, at); // bank_programs
  ADDU(801059F0, v0, zero, zero);
  BLEZ(801059F4, a1, 80105A20, ADDU(801059F8, v1, zero, zero));
XL_BLOCK(801059FC)
  SW(801059FC, v0, 8, a0); // tone_block: present programs before it
  LBU(80105A00, t0, 0, a0);
  NOP(80105A04);
  BEQ(80105A08, t0, zero, 80105A14, ADDIU(80105A0C, v1, v1, 1));
XL_BLOCK(80105A10)
  ADDIU(80105A10, v0, v0, 1);
XL_BLOCK(80105A14)
  SLT(80105A14, t0, v1, a1);
  BNE(80105A18, t0, zero, 801059FC, ADDIU(80105A1C, a0, a0, 16));
XL_BLOCK(80105A20)
  SLL(80105A20, v0, s1, 2);
  LUI(80105A24, at, 0x801B);
  ADDU(80105A28, at, at, v0);
  SW(80105A2C, a0, -0x5B78, at); // bank_tones
  LHU(80105A30, v0, 18, s0);
  LBU(80105A34, s6, 22, s0); // sample_count
  SLL(80105A38, v0, v0, 9);
  ADDU(80105A3C, a0, a0, v0); // the sample size table
  SLL(80105A40, v0, a1, 1);
  SLT(80105A44, v0, s6, v0);
  BEQ(80105A48, v0, zero, 80105B1C, ADDU(80105A4C, t1, zero, zero)); // the address table would reach the tones
XL_BLOCK(80105A50)
  ADDIU(80105A50, t2, sp, 16);
  ADDU(80105A54, v1, zero, zero);
XL_BLOCK(80105A58)
  LHU(80105A58, v0, 0, a0);
  SLTI(80105A5C, t0, s5, 5);
  BNE(80105A60, t0, zero, 80105A6C, SLL(80105A64, v0, v0, 2));
XL_BLOCK(80105A68)
  SLL(80105A68, v0, v0, 1);
XL_BLOCK(80105A6C)
  SW(80105A6C, v0, 0, t2);
  ADDU(80105A70, t1, t1, v0);
  ADDIU(80105A74, a0, a0, 2);
  ADDIU(80105A78, v1, v1, 1);
  SLT(80105A7C, t0, s6, v1);
  BEQ(80105A80, t0, zero, 80105A58, ADDIU(80105A84, t2, t2, 4));
XL_BLOCK(80105A88)
  ADDU(80105A88, s5, t1, zero);
  ADDU(80105A8C, a0, t1, zero);
  ADDU(80105A90, a1, s3, zero);
  NOP(80105A94); // idle steps: the call stays at its place
  NOP(80105A98);
  NOP(80105A9C);
  NOP(80105AA0);
  NOP(80105AA4);
  NOP(80105AA8);
  NOP(80105AAC);
  NOP(80105AB0);
  NOP(80105AB4);
  NOP(80105AB8);
  NOP(80105ABC);
  NOP(80105AC0);
  NOP(80105AC4);
  NOP(80105AC8);
  NOP(80105ACC);
  NOP(80105AD0);
  NOP(80105AD4);
  NOP(80105AD8);
  NOP(80105ADC);
  NOP(80105AE0);
  NOP(80105AE4);
  NOP(80105AE8);
  NOP(80105AEC);
  NOP(80105AF0);
  NOP(80105AF4);
  JALR(80105AF8, ra, s2, ADDU(80105AFC, a2, s1, zero));
XL_BLOCK(80105B00)
  LI(80105B00, v1, -1);
  BEQ(80105B04, v0, v1, 80105BDC, ADDU(80105B08, v1, v0, s5)); // the callback has undone the claim
XL_BLOCK(80105B0C)
  LUI(80105B0C, t0, 8);
  SLTU(80105B10, t0, t0, v1);
  BEQ(80105B14, t0, zero, 80105B54, NOP(80105B18)); // ends at 0x80000 at most
XL_BLOCK(80105B1C)
  LUI(80105B1C, at, 0x801B);
  ADDU(80105B20, at, at, s1);
  SB(80105B24, zero, -0x5B00, at);
  NOP(80105B28); // idle steps: the call stays at its place
  NOP(80105B2C);
  JAL(80105B30, 801037DC, ADDU(80105B34, a0, zero, zero));
XL_BLOCK(80105B38)
  LUI(80105B38, a0, 0x801B);
  LHU(80105B3C, v0, -0x5AA8, a0);
  NOP(80105B40);
  ADDIU(80105B44, v0, v0, -1);
  SH(80105B48, v0, -0x5AA8, a0);
XL_BLOCK(80105B4C)
  B(80105B4C, 80105BDC, LI(80105B50, v0, -1));
XL_BLOCK(80105B54)
  SLL(80105B54, v1, s1, 2);
  LUI(80105B58, at, 0x801B);
  ADDU(80105B5C, at, at, v1);
  SW(80105B60, v0, -0x5AA0, at); // bank_sound_addr
  ADDU(80105B64, t1, zero, zero);
  ADDIU(80105B68, t2, sp, 16);
  ADDU(80105B6C, v1, zero, zero);
  ADDIU(80105B70, a0, s0, 32);
XL_BLOCK(80105B74)
  LW(80105B74, t0, 0, t2);
  NOP(80105B78);
  ADDU(80105B7C, t1, t1, t0);
  ADDU(80105B80, t0, v0, t1);
  SRL(80105B84, t0, t0, 3);
  SRL(80105B88, t4, v1, 1);
  SLL(80105B8C, t4, t4, 4);
  ANDI(80105B90, t3, v1, 1);
  SLL(80105B94, t3, t3, 1);
  ADDU(80105B98, t4, t4, t3);
  ADDU(80105B9C, t4, a0, t4);
  SH(80105BA0, t0, 12, t4); // where the data after entry i begins
  ADDIU(80105BA4, v1, v1, 1);
  SLT(80105BA8, t3, s6, v1);
  BEQ(80105BAC, t3, zero, 80105B74, ADDIU(80105BB0, t2, t2, 4));
XL_BLOCK(80105BB4)
  SLL(80105BB4, v1, s1, 2);
  LUI(80105BB8, at, 0x801B);
  ADDU(80105BBC, at, at, v1);
  SW(80105BC0, t1, -0x5AE8, at); // bank_data_size
  LUI(80105BC4, at, 0x801B);
  ADDU(80105BC8, at, at, s1);
  LI(80105BCC, v0, 2);
  SB(80105BD0, v0, -0x5B00, at); // header read, transfer pending
  SLL(80105BD4, v0, s1, 16);
  SRA(80105BD8, v0, v0, 16);
XL_BLOCK(80105BDC)
  LW(80105BDC, ra, 1068, sp);
  LW(80105BE0, s6, 1064, sp);
  LW(80105BE4, s5, 1060, sp);
  LW(80105BE8, s4, 1056, sp);
  LW(80105BEC, s3, 1052, sp);
  LW(80105BF0, s2, 1048, sp);
  LW(80105BF4, s1, 1044, sp);
  LW(80105BF8, s0, 1040, sp);
  JR(80105BFC, ra, ADDIU(80105C00, sp, sp, 1072));
XL_END
