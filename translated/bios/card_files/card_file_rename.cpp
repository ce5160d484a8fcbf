// The card device's rename: a new name into the file's first entry,
// written back through the guarded update, the old one back on failure.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/bios/card_files/guest_bios_card_files.h"
#include "translated/bios/files/guest_bios_files.h"
#include "translated/kit/xl_kit.h"

// Rename: a0 = descriptor, a1 = old name, a3 = new name (patterns). A file
// in use matching the new name refuses it, the file itself too; at most 20
// characters and a zero are copied. 0, or 1 with error 16, 17 or 2.
XL_BIOS_FN(1FC023C8, 25, (BFC0242C, 2), (BFC02434, 3), (BFC02440, 2), (BFC02448, 4), (BFC02458, 4),
           (BFC02468, 3), (BFC02474, 4), (BFC02484, 3), (BFC02490, 6), (BFC024A8, 4), (BFC024B8, 3),
           (BFC024C4, 1), (BFC024C8, 3), (BFC024D4, 6), (BFC024EC, 2), (BFC024F4, 1), (BFC024F8, 2),
           (BFC02500, 3), (BFC0250C, 2), (BFC02514, 3), (BFC02520, 3), (BFC0252C, 2), (BFC02534, 8))
XL_BLOCK(BFC023C8)
  ADDIU(BFC023C8, sp, sp, -104);
  SW(BFC023CC, ra, 100, sp);
  SW(BFC023D0, s4, 96, sp);
  SW(BFC023D4, s3, 92, sp);
  SW(BFC023D8, s2, 88, sp);
  SW(BFC023DC, s1, 84, sp);
  SW(BFC023E0, s0, 80, sp);
  MOVE(BFC023E4, s0, a0);
  MOVE(BFC023E8, s1, a1);
  LW(BFC023EC, t0, BIOS_FD(unit), a0);
  LI(BFC023F0, t1, 16);
  SW(BFC023F4, t1, BIOS_FD(error), a0);
  SRA(BFC023F8, t2, t0, 31);
  SRL(BFC023FC, t2, t2, 28);
  ADDU(BFC02400, t0, t0, t2);
  SRA(BFC02404, t0, t0, 4);
  SLL(BFC02408, t1, t0, 9);
  SLL(BFC0240C, t2, t0, 5);
  SUBU(BFC02410, t1, t1, t2);
  ADDIU(BFC02414, s3, t1, bios_card_directory);
  SLL(BFC02418, t0, t0, 2);
  LW(BFC0241C, t0, bios_card_op_state, t0);
  NOP(BFC02420);
  BNE(BFC02424, t0, zero, BFC0252C, LI(BFC02428, t0, 16));
XL_BLOCK(BFC0242C)
  JAL(BFC0242C, BFC07578, MOVE(BFC02430, s2, a3));
XL_BLOCK(BFC02434)
  LW(BFC02434, a0, BIOS_FD(unit), s0);
  JAL(BFC02438, BFC01830, NOP(BFC0243C));
XL_BLOCK(BFC02440)
  BEQ(BFC02440, v0, zero, BFC0252C, LI(BFC02444, t0, 16));
XL_BLOCK(BFC02448)
  MOVE(BFC02448, a0, zero);
  LI(BFC0244C, t2, 0xC0);
  JALR(BFC02450, ra, t2, LI(BFC02454, t1, 0x1A));
XL_BLOCK(BFC02458)
  LW(BFC02458, a0, BIOS_FD(unit), s0);
  MOVE(BFC0245C, a1, zero);
  JAL(BFC02460, BFC01A84, MOVE(BFC02464, a2, s2));
XL_BLOCK(BFC02468)
  LI(BFC02468, t1, -1);
  BNE(BFC0246C, v0, t1, BFC0252C, LI(BFC02470, t0, 17));
XL_BLOCK(BFC02474)
  LW(BFC02474, a0, BIOS_FD(unit), s0);
  MOVE(BFC02478, a1, zero);
  JAL(BFC0247C, BFC01A84, MOVE(BFC02480, a2, s1));
XL_BLOCK(BFC02484)
  LI(BFC02484, t1, -1);
  BEQ(BFC02488, v0, t1, BFC0252C, LI(BFC0248C, t0, 2));
XL_BLOCK(BFC02490)
  SLL(BFC02490, t0, v0, 5);
  ADDU(BFC02494, s4, s3, t0);
  SLL(BFC02498, t2, v0, 2);
  ADDIU(BFC0249C, t0, sp, 16);
  ADDU(BFC024A0, t3, sp, t2);
  ADDIU(BFC024A4, t1, sp, 16 + 4 * BiosCardDirWriteMarks_entries);
XL_BLOCK(BFC024A8)
  SW(BFC024A8, zero, 0, t0);
  ADDIU(BFC024AC, t0, t0, 4);
  BNE(BFC024B0, t0, t1, BFC024A8, NOP(BFC024B4));
XL_BLOCK(BFC024B8)
  LI(BFC024B8, t1, bios_card_mark_second);
  SW(BFC024BC, t1, 16, t3);
  MOVE(BFC024C0, t7, s2);
XL_BLOCK(BFC024C4)  // at most 20 characters and a zero: the new name, or the old one back
  MOVE(BFC024C4, t4, zero);
XL_BLOCK(BFC024C8)
  SLTI(BFC024C8, t5, t4, 20);
  BEQ(BFC024CC, t5, zero, BFC024F4, ADDU(BFC024D0, t6, s4, t4));
XL_BLOCK(BFC024D4)
  LB(BFC024D4, t5, 0, t7);
  ADDIU(BFC024D8, t4, t4, 1);
  ADDIU(BFC024DC, t7, t7, 1);
  SB(BFC024E0, t5, 10, t6);
  BNE(BFC024E4, t5, zero, BFC024C8, NOP(BFC024E8));
XL_BLOCK(BFC024EC)
  B(BFC024EC, BFC024F8, NOP(BFC024F0));
XL_BLOCK(BFC024F4)
  SB(BFC024F4, zero, 10, t6);
XL_BLOCK(BFC024F8)  // s2 is 0 once the old name is back
  BEQ(BFC024F8, s2, zero, BFC0252C, LI(BFC024FC, t0, 16));
XL_BLOCK(BFC02500)
  LW(BFC02500, a0, BIOS_FD(unit), s0);
  JAL(BFC02504, BFC0175C, ADDIU(BFC02508, a1, sp, 16));
XL_BLOCK(BFC0250C)
  BNE(BFC0250C, v0, zero, BFC02520, NOP(BFC02510));
XL_BLOCK(BFC02514)
  SW(BFC02514, zero, BIOS_FD(error), s0);
  B(BFC02518, BFC02534, MOVE(BFC0251C, v0, zero));
XL_BLOCK(BFC02520)
  MOVE(BFC02520, t7, s1);
  B(BFC02524, BFC024C4, MOVE(BFC02528, s2, zero));
XL_BLOCK(BFC0252C)  // the code in t0
  SW(BFC0252C, t0, BIOS_FD(error), s0);
  LI(BFC02530, v0, 1);
XL_BLOCK(BFC02534)
  LW(BFC02534, ra, 100, sp);
  LW(BFC02538, s4, 96, sp);
  LW(BFC0253C, s3, 92, sp);
  LW(BFC02540, s2, 88, sp);
  LW(BFC02544, s1, 84, sp);
  LW(BFC02548, s0, 80, sp);
  JR(BFC0254C, ra, ADDIU(BFC02550, sp, sp, 104));
XL_END
