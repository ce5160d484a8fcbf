// The directory load step: the completion handler's state 4 carries the
// asynchronous directory load on, one frame a completion. Its code lies
// around the handler's event and failure exits.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/kit/xl_kit.h"

// Directory load step, in the completion handler's frame: the header (phase
// 1), 15 directory frames (2), 20 broken-sector frames (3). s7 = the port's
// frame buffer, fp = its directory cache; a link outside 0-14 ends a chain.
XL_BIOS_FN(1FC011E0, 10, (BFC01208, 2), (BFC01210, 2), (BFC01218, 2), (BFC01220, 5), (BFC01234, 2),
           (BFC0123C, 2), (BFC01244, 2), (BFC0124C, 3), (BFC01258, 4), (BFC01268, 2, 16), (BFC012B0, 5),
           (BFC012C4, 5), (BFC012D8, 2), (BFC012E0, 2), (BFC012E8, 6, 6), (BFC01318, 2), (BFC01320, 3),
           (BFC0132C, 7), (BFC01348, 6), (BFC01360, 2), (BFC01368, 4), (BFC01378, 1), (BFC0137C, 3),
           (BFC01388, 3), (BFC01394, 2), (BFC0139C, 3), (BFC013A8, 1), (BFC013AC, 6), (BFC013C4, 10),
           (BFC013EC, 2), (BFC013F4, 2), (BFC013FC, 10), (BFC01424, 3), (BFC01430, 3), (BFC0143C, 6),
           (BFC01454, 3), (BFC01460, 3), (BFC0146C, 5), (BFC01480, 3), (BFC0148C, 6), (BFC014A4, 2),
           (BFC014AC, 4), (BFC014BC, 3), (BFC014C8, 2), (BFC014D0, 2), (BFC014D8, 3), (BFC014E4, 8),
           (BFC01504, 5), (BFC01518, 5), (BFC0152C, 2), (BFC01534, 2))
XL_BLOCK(BFC011E0)
  SLL(BFC011E0, t0, s0, 7);
  ADDIU(BFC011E4, s7, t0, bios_card_frame_buffer);
  SLL(BFC011E8, t0, s0, 9);
  SLL(BFC011EC, t1, s0, 5);
  SUBU(BFC011F0, t0, t0, t1);
  ADDIU(BFC011F4, fp, t0, bios_card_directory);
  LW(BFC011F8, t0, bios_card_load_phase, s1);
  LI(BFC011FC, t1, 1);
  BEQ(BFC01200, t0, t1, BFC01220, LI(BFC01204, t1, 2));
XL_BLOCK(BFC01208)
  BEQ(BFC01208, t0, t1, BFC01244, LI(BFC0120C, t1, 3));
XL_BLOCK(BFC01210)
  BEQ(BFC01210, t0, t1, BFC014D0, NOP(BFC01214));
XL_BLOCK(BFC01218)  // no load runs: nothing changes
  J(BFC01218, BFC01124, NOP(BFC0121C));
XL_BLOCK(BFC01220)  // phase 1: "MC" decides, the check byte is not tested
  LBU(BFC01220, t0, 0, s7);
  LBU(BFC01224, t1, 1, s7);
  LI(BFC01228, t2, 0x4D);
  BNE(BFC0122C, t0, t2, BFC012E8, LI(BFC01230, t2, 0x43));
XL_BLOCK(BFC01234)
  BNE(BFC01234, t1, t2, BFC012E8, NOP(BFC01238));
XL_BLOCK(BFC0123C)
  B(BFC0123C, BFC01318, NOP(BFC01240));
XL_BLOCK(BFC01244)  // phase 2: a frame that passes its check goes into entry n
  JAL(BFC01244, BFC003C4, MOVE(BFC01248, a0, s7));
XL_BLOCK(BFC0124C)
  LW(BFC0124C, s2, bios_card_load_frames, s1);
  BEQ(BFC01250, v0, zero, BFC012B0, SLL(BFC01254, a0, s2, 5));
XL_BLOCK(BFC01258)
  ADDU(BFC01258, a0, fp, a0);
  MOVE(BFC0125C, a1, s7);
  JAL(BFC01260, BFC085D8, LI(BFC01264, a2, 32));
XL_BLOCK(BFC01268)
  B(BFC01268, BFC012B0, NOP(BFC0126C));
XL_BLOCK(BFC012B0)  // the next directory frame, or the directory is complete
  ADDIU(BFC012B0, s2, s2, 1);
  SW(BFC012B4, s2, bios_card_load_frames, s1);
  SLTI(BFC012B8, t0, s2, 15);
  BEQ(BFC012BC, t0, zero, BFC01378, MOVE(BFC012C0, a0, s4));
XL_BLOCK(BFC012C4)
  ADDIU(BFC012C4, a1, s2, 1);
  MOVE(BFC012C8, a2, s7);
  LI(BFC012CC, t2, 0xB0);
  JALR(BFC012D0, ra, t2, LI(BFC012D4, t1, 0x4F));
XL_BLOCK(BFC012D8)
  BEQ(BFC012D8, v0, zero, BFC01300, NOP(BFC012DC));
XL_BLOCK(BFC012E0)
  J(BFC012E0, BFC01124, NOP(BFC012E4));
XL_BLOCK(BFC012E8)  // no "MC": done word 0, flag 3, event 0x2000
  SW(BFC012E8, zero, bios_card_done, zero);
  LI(BFC012EC, t0, 1);
  LUI(BFC012F0, at, 1);
  SW(BFC012F4, t0, (s16)(bios_card_flag2 & 0xFFFF), at);
  J(BFC012F8, BFC0127C, LI(BFC012FC, a1, 0x2000));
XL_BLOCK(BFC01318)  // a good header: every entry free, then directory frame 1
  MOVE(BFC01318, s2, fp);
  ADDIU(BFC0131C, s5, fp, 480);
XL_BLOCK(BFC01320)
  MOVE(BFC01320, a0, s2);
  JAL(BFC01324, BFC06084, LI(BFC01328, a1, 32));
XL_BLOCK(BFC0132C)
  LI(BFC0132C, t0, -1);
  SW(BFC01330, zero, 4, s2);
  SH(BFC01334, t0, 8, s2);
  LI(BFC01338, t0, 0xA0);
  ADDIU(BFC0133C, s2, s2, 32);
  BNE(BFC01340, s2, s5, BFC01320, SW(BFC01344, t0, -32, s2));
XL_BLOCK(BFC01348)
  MOVE(BFC01348, a0, s4);
  LI(BFC0134C, a1, 1);
  MOVE(BFC01350, a2, s7);
  LI(BFC01354, t2, 0xB0);
  JALR(BFC01358, ra, t2, LI(BFC0135C, t1, 0x4F));
XL_BLOCK(BFC01360)
  BEQ(BFC01360, v0, zero, BFC01300, NOP(BFC01364));
XL_BLOCK(BFC01368)
  SW(BFC01368, zero, bios_card_load_frames, s1);
  LI(BFC0136C, t0, 2);
  J(BFC01370, BFC01124, SW(BFC01374, t0, bios_card_load_phase, s1));
XL_BLOCK(BFC01378)  // the directory complete: every chain checked
  MOVE(BFC01378, s2, zero);
XL_BLOCK(BFC0137C)
  MOVE(BFC0137C, a0, s0);
  JAL(BFC01380, BFC003F8, MOVE(BFC01384, a1, s2));
XL_BLOCK(BFC01388)
  SLTI(BFC01388, t0, s2, 14);
  BNE(BFC0138C, t0, zero, BFC0137C, ADDIU(BFC01390, s2, s2, 1));
XL_BLOCK(BFC01394)  // reference counts in the frame's scratch words, from live first blocks only
  ADDIU(BFC01394, t0, sp, 16);
  ADDIU(BFC01398, t1, sp, 76);
XL_BLOCK(BFC0139C)
  ADDIU(BFC0139C, t0, t0, 4);
  BNE(BFC013A0, t0, t1, BFC0139C, SW(BFC013A4, zero, -4, t0));
XL_BLOCK(BFC013A8)
  MOVE(BFC013A8, t0, zero);
XL_BLOCK(BFC013AC)
  SLL(BFC013AC, t1, t0, 5);
  ADDU(BFC013B0, t1, fp, t1);
  LW(BFC013B4, t2, 0, t1);
  LI(BFC013B8, t3, 0x51);
  BNE(BFC013BC, t2, t3, BFC01424, SLL(BFC013C0, t2, t0, 2));
XL_BLOCK(BFC013C4)
  ADDU(BFC013C4, t2, sp, t2);
  LI(BFC013C8, t3, 1);
  SW(BFC013CC, t3, 16, t2);
  LW(BFC013D0, t2, 4, t1);
  LH(BFC013D4, t4, 8, t1);
  SRA(BFC013D8, t3, t2, 31);
  SRL(BFC013DC, t3, t3, 19);
  ADDU(BFC013E0, t2, t2, t3);
  SRA(BFC013E4, t2, t2, 13);
  ADDIU(BFC013E8, t2, t2, -1);
XL_BLOCK(BFC013EC)  // blocks - 1 links followed, up to the chain's end
  BLEZ(BFC013EC, t2, BFC01424, SLTIU(BFC013F0, t3, t4, 15));
XL_BLOCK(BFC013F4)
  BEQ(BFC013F4, t3, zero, BFC01424, SLL(BFC013F8, t3, t4, 2));
XL_BLOCK(BFC013FC)
  ADDU(BFC013FC, t3, sp, t3);
  LW(BFC01400, t5, 16, t3);
  ADDIU(BFC01404, t2, t2, -1);
  ADDIU(BFC01408, t5, t5, 1);
  SW(BFC0140C, t5, 16, t3);
  SLL(BFC01410, t3, t4, 5);
  ADDU(BFC01414, t3, fp, t3);
  LH(BFC01418, t4, 8, t3);
  B(BFC0141C, BFC013EC, NOP(BFC01420));
XL_BLOCK(BFC01424)
  SLTI(BFC01424, t1, t0, 14);
  BNE(BFC01428, t1, zero, BFC013AC, ADDIU(BFC0142C, t0, t0, 1));
XL_BLOCK(BFC01430)  // every unreached entry freed, deleted files included; names kept
  MOVE(BFC01430, t0, zero);
  LI(BFC01434, t3, 0xA0);
  LI(BFC01438, t4, -1);
XL_BLOCK(BFC0143C)
  SLL(BFC0143C, t1, t0, 2);
  ADDU(BFC01440, t1, sp, t1);
  LW(BFC01444, t1, 16, t1);
  SLL(BFC01448, t2, t0, 5);
  BNE(BFC0144C, t1, zero, BFC01460, ADDU(BFC01450, t2, fp, t2));
XL_BLOCK(BFC01454)
  SW(BFC01454, zero, 4, t2);
  SW(BFC01458, t3, 0, t2);
  SH(BFC0145C, t4, 8, t2);
XL_BLOCK(BFC01460)
  SLTI(BFC01460, t1, t0, 14);
  BNE(BFC01464, t1, zero, BFC0143C, ADDIU(BFC01468, t0, t0, 1));
XL_BLOCK(BFC0146C)  // every broken-sector slot free, then broken-sector frame 0
  SLL(BFC0146C, t0, s1, 2);
  ADDU(BFC01470, t0, t0, s1);
  SLL(BFC01474, t0, t0, 2);
  ADDIU(BFC01478, t0, t0, bios_card_broken_sectors);
  ADDIU(BFC0147C, t1, t0, 80);
XL_BLOCK(BFC01480)
  ADDIU(BFC01480, t0, t0, 4);
  BNE(BFC01484, t0, t1, BFC01480, SW(BFC01488, t4, -4, t0));
XL_BLOCK(BFC0148C)
  MOVE(BFC0148C, a0, s4);
  LI(BFC01490, a1, 16);
  MOVE(BFC01494, a2, s7);
  LI(BFC01498, t2, 0xB0);
  JALR(BFC0149C, ra, t2, LI(BFC014A0, t1, 0x4F));
XL_BLOCK(BFC014A4)
  BEQ(BFC014A4, v0, zero, BFC014BC, NOP(BFC014A8));
XL_BLOCK(BFC014AC)
  SW(BFC014AC, zero, bios_card_load_frames, s1);
  LI(BFC014B0, t0, 3);
  J(BFC014B4, BFC01124, SW(BFC014B8, t0, bios_card_load_phase, s1));
XL_BLOCK(BFC014BC)  // refused: the error event alone, no flag, the done word left 1
  MOVE(BFC014BC, a0, s0);
  JAL(BFC014C0, BFC00E98, ORI(BFC014C4, a1, zero, 0x8000));
XL_BLOCK(BFC014C8)
  J(BFC014C8, BFC01124, NOP(BFC014CC));
XL_BLOCK(BFC014D0)  // phase 3: a frame that passes its check goes into slot m
  JAL(BFC014D0, BFC003C4, MOVE(BFC014D4, a0, s7));
XL_BLOCK(BFC014D8)
  LW(BFC014D8, s2, bios_card_load_frames, s1);
  BEQ(BFC014DC, v0, zero, BFC01504, SLL(BFC014E0, a0, s2, 2));
XL_BLOCK(BFC014E4)
  SLL(BFC014E4, t0, s1, 2);
  ADDU(BFC014E8, t0, t0, s1);
  SLL(BFC014EC, t0, t0, 2);
  ADDIU(BFC014F0, t0, t0, bios_card_broken_sectors);
  ADDU(BFC014F4, a0, t0, a0);
  MOVE(BFC014F8, a1, s7);
  JAL(BFC014FC, BFC085D8, LI(BFC01500, a2, 4));
XL_BLOCK(BFC01504)  // the next broken-sector frame, or the load is done
  ADDIU(BFC01504, s2, s2, 1);
  SW(BFC01508, s2, bios_card_load_frames, s1);
  SLTI(BFC0150C, t0, s2, 20);
  BEQ(BFC01510, t0, zero, BFC00FB0, MOVE(BFC01514, a0, s4));
XL_BLOCK(BFC01518)
  ADDIU(BFC01518, a1, s2, 16);
  MOVE(BFC0151C, a2, s7);
  LI(BFC01520, t2, 0xB0);
  JALR(BFC01524, ra, t2, LI(BFC01528, t1, 0x4F));
XL_BLOCK(BFC0152C)
  BEQ(BFC0152C, v0, zero, BFC01300, NOP(BFC01530));
XL_BLOCK(BFC01534)
  J(BFC01534, BFC01124, NOP(BFC01538));
XL_END
