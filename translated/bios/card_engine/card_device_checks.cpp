// The layer's entries for the card device: the asynchronous directory
// load's header read request, the port check and the format entry.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/kit/xl_kit.h"

// Header read request: a0 = channel. The port takes state 4 and the load
// phase 1 once sector 0's read has started; 1 then, 0 when it was refused.
XL_BIOS_FN(1FC016C0, 16, (BFC01700, 2), (BFC01708, 5), (BFC0171C, 2), (BFC01724, 4))
XL_BLOCK(BFC016C0)
  ADDIU(BFC016C0, sp, sp, -24);
  SW(BFC016C4, ra, 20, sp);
  SW(BFC016C8, s0, 16, sp);
  SRA(BFC016CC, t0, a0, 31);
  SRL(BFC016D0, t0, t0, 28);
  ADDU(BFC016D4, t0, a0, t0);
  SRA(BFC016D8, t0, t0, 4);
  SLL(BFC016DC, s0, t0, 2);
  LI(BFC016E0, t1, 4);
  SW(BFC016E4, t1, bios_card_op_state, s0);
  SLL(BFC016E8, a2, t0, 7);
  ADDIU(BFC016EC, a2, a2, bios_card_frame_buffer);
  MOVE(BFC016F0, a1, zero);
  LI(BFC016F4, t2, 0xB0);
  JALR(BFC016F8, ra, t2, LI(BFC016FC, t1, 0x4F));
XL_BLOCK(BFC01700)
  BEQ(BFC01700, v0, zero, BFC0171C, LI(BFC01704, t0, 4));
XL_BLOCK(BFC01708)
  SW(BFC01708, t0, bios_card_op_state, s0);
  LI(BFC0170C, t0, 1);
  SW(BFC01710, t0, bios_card_load_phase, s0);
  B(BFC01714, BFC01724, LI(BFC01718, v0, 1));
XL_BLOCK(BFC0171C)
  SW(BFC0171C, zero, bios_card_op_state, s0);
  MOVE(BFC01720, v0, zero);
XL_BLOCK(BFC01724)
  LW(BFC01724, ra, 20, sp);
  LW(BFC01728, s0, 16, sp);
  JR(BFC0172C, ra, ADDIU(BFC01730, sp, sp, 24));
XL_END

// Port check: a0 = channel. A header read that cannot start empties the
// cache; "MC" keeps it; completion flag 3 reloads the card; no "MC" formats
// it while auto-format is on.
XL_BIOS_FN(1FC01830, 16, (BFC01870, 2), (BFC01878, 4), (BFC01888, 3), (BFC01894, 3), (BFC018A0, 10),
           (BFC018C8, 4), (BFC018D8, 2), (BFC018E0, 2), (BFC018E8, 3), (BFC018F4, 2), (BFC018FC, 7),
           (BFC01918, 2), (BFC01920, 4), (BFC01930, 7), (BFC0194C, 7), (BFC01968, 6))
XL_BLOCK(BFC01830)
  ADDIU(BFC01830, sp, sp, -32);
  SW(BFC01834, ra, 28, sp);
  SW(BFC01838, s0, 16, sp);
  SW(BFC0183C, s1, 20, sp);
  SW(BFC01840, s2, 24, sp);
  MOVE(BFC01844, s0, a0);
  SRA(BFC01848, t0, a0, 31);
  SRL(BFC0184C, t0, t0, 28);
  ADDU(BFC01850, t0, a0, t0);
  SRA(BFC01854, s1, t0, 4);
  SLL(BFC01858, a2, s1, 7);
  ADDIU(BFC0185C, a2, a2, bios_card_frame_buffer);
  MOVE(BFC01860, a1, zero);
  LI(BFC01864, t2, 0xB0);
  JALR(BFC01868, ra, t2, LI(BFC0186C, t1, 0x4F));
XL_BLOCK(BFC01870)
  BNE(BFC01870, v0, zero, BFC018E0, SLL(BFC01874, t1, s1, 9));
XL_BLOCK(BFC01878)  // refused: every entry zero, every slot free
  SLL(BFC01878, t2, s1, 5);
  SUBU(BFC0187C, t1, t1, t2);
  ADDIU(BFC01880, s2, t1, bios_card_directory);
  ADDIU(BFC01884, s1, s2, 480);
XL_BLOCK(BFC01888)
  MOVE(BFC01888, a0, s2);
  JAL(BFC0188C, BFC06084, LI(BFC01890, a1, 32));
XL_BLOCK(BFC01894)
  ADDIU(BFC01894, s2, s2, 32);
  BNE(BFC01898, s2, s1, BFC01888, NOP(BFC0189C));
XL_BLOCK(BFC018A0)
  SRA(BFC018A0, t0, s0, 31);
  SRL(BFC018A4, t0, t0, 28);
  ADDU(BFC018A8, t0, s0, t0);
  SRA(BFC018AC, t0, t0, 4);
  SLL(BFC018B0, t1, t0, 6);
  SLL(BFC018B4, t0, t0, 4);
  ADDU(BFC018B8, t0, t1, t0);
  ADDIU(BFC018BC, t0, t0, bios_card_broken_sectors);
  ADDIU(BFC018C0, t1, t0, 80);
  LI(BFC018C4, t2, -1);
XL_BLOCK(BFC018C8)
  SW(BFC018C8, t2, 0, t0);
  ADDIU(BFC018CC, t0, t0, 4);
  BNE(BFC018D0, t0, t1, BFC018C8, NOP(BFC018D4));
XL_BLOCK(BFC018D8)
  B(BFC018D8, BFC01968, MOVE(BFC018DC, v0, zero));
XL_BLOCK(BFC018E0)  // the header read's end
  JAL(BFC018E0, BFC0767C, NOP(BFC018E4));
XL_BLOCK(BFC018E8)
  LI(BFC018E8, t0, 3);
  BEQ(BFC018EC, v0, t0, BFC0194C, NOP(BFC018F0));
XL_BLOCK(BFC018F4)
  BNE(BFC018F4, v0, zero, BFC01968, MOVE(BFC018F8, v0, zero));
XL_BLOCK(BFC018FC)  // completed: "MC" keeps the cache
  SLL(BFC018FC, t0, s1, 7);
  ADDIU(BFC01900, t0, t0, bios_card_frame_buffer);
  LBU(BFC01904, t1, 0, t0);
  LBU(BFC01908, t2, 1, t0);
  LI(BFC0190C, t3, 0x4D);
  BNE(BFC01910, t1, t3, BFC01920, LI(BFC01914, t3, 0x43));
XL_BLOCK(BFC01918)
  BEQ(BFC01918, t2, t3, BFC01968, LI(BFC0191C, v0, 1));
XL_BLOCK(BFC01920)
  LW(BFC01920, t0, bios_card_auto_format, zero);
  NOP(BFC01924);
  BEQ(BFC01928, t0, zero, BFC01968, MOVE(BFC0192C, v0, zero));
XL_BLOCK(BFC01930)  // no "MC" and auto-format on: the format's result
  MOVE(BFC01930, a0, s0);
  LW(BFC01934, ra, 28, sp);
  LW(BFC01938, s0, 16, sp);
  LW(BFC0193C, s1, 20, sp);
  LW(BFC01940, s2, 24, sp);
  J(BFC01944, BFC006C8, ADDIU(BFC01948, sp, sp, 32));
XL_BLOCK(BFC0194C)  // flag 3: the loader's result
  MOVE(BFC0194C, a0, s0);
  LW(BFC01950, ra, 28, sp);
  LW(BFC01954, s0, 16, sp);
  LW(BFC01958, s1, 20, sp);
  LW(BFC0195C, s2, 24, sp);
  J(BFC01960, BFC00894, ADDIU(BFC01964, sp, sp, 32));
XL_BLOCK(BFC01968)
  LW(BFC01968, ra, 28, sp);
  LW(BFC0196C, s0, 16, sp);
  LW(BFC01970, s1, 20, sp);
  LW(BFC01974, s2, 24, sp);
  JR(BFC01978, ra, ADDIU(BFC0197C, sp, sp, 32));
XL_END

// Format entry: a0 = descriptor; 0 and error 0 when the card was formatted,
// 1 and error 16 when the port is busy or the format failed.
XL_BIOS_FN(1FC019B4, 15, (BFC019F0, 2), (BFC019F8, 3), (BFC01A04, 2), (BFC01A0C, 4), (BFC01A1C, 2),
           (BFC01A24, 4))
XL_BLOCK(BFC019B4)
  ADDIU(BFC019B4, sp, sp, -24);
  SW(BFC019B8, ra, 20, sp);
  SW(BFC019BC, s0, 16, sp);
  MOVE(BFC019C0, s0, a0);
  LW(BFC019C4, t0, 4, a0);
  NOP(BFC019C8);
  SRA(BFC019CC, t1, t0, 31);
  SRL(BFC019D0, t1, t1, 28);
  ADDU(BFC019D4, t1, t0, t1);
  SRA(BFC019D8, t1, t1, 4);
  SLL(BFC019DC, t1, t1, 2);
  LW(BFC019E0, t1, bios_card_op_state, t1);
  NOP(BFC019E4);
  BNE(BFC019E8, t1, zero, BFC01A0C, NOP(BFC019EC));
XL_BLOCK(BFC019F0)
  JAL(BFC019F0, BFC07578, NOP(BFC019F4));
XL_BLOCK(BFC019F8)
  LW(BFC019F8, a0, 4, s0);
  JAL(BFC019FC, BFC006C8, NOP(BFC01A00));
XL_BLOCK(BFC01A04)
  BNE(BFC01A04, v0, zero, BFC01A1C, NOP(BFC01A08));
XL_BLOCK(BFC01A0C)  // busy or failed: error 16
  LI(BFC01A0C, t0, 16);
  SW(BFC01A10, t0, 0x18, s0);
  B(BFC01A14, BFC01A24, LI(BFC01A18, v0, 1));
XL_BLOCK(BFC01A1C)
  SW(BFC01A1C, zero, 0x18, s0);
  MOVE(BFC01A20, v0, zero);
XL_BLOCK(BFC01A24)
  LW(BFC01A24, ra, 20, sp);
  LW(BFC01A28, s0, 16, sp);
  JR(BFC01A2C, ra, ADDIU(BFC01A30, sp, sp, 24));
XL_END
