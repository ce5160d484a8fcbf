// The card device's open, which also creates a file: the name found with
// the directory scan, a new file's entries taken from the free and deleted
// ones and written back through the guarded directory update.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/bios/card_files/guest_bios_card_files.h"
#include "translated/bios/files/guest_bios_files.h"
#include "translated/kit/xl_kit.h"

// Open: a0 = descriptor, a1 = name (a pattern), a2 = mode. Without 0x200
// the first file in use that matches; with it a new file of mode >> 16
// blocks (0 serves as 1), its further entries' frames written before the
// first's. Mode 0x8000 skips the port check. 0 and the descriptor at the
// file's start, or 1 with error 16, 2, 17 or 28.
XL_BIOS_FN(1FC01BC4, 29, (BFC01C38, 2), (BFC01C40, 3), (BFC01C4C, 3), (BFC01C58, 2), (BFC01C60, 4),
           (BFC01C70, 4), (BFC01C80, 3), (BFC01C8C, 2), (BFC01C94, 9), (BFC01CB8, 2), (BFC01CC0, 2),
           (BFC01CC8, 4), (BFC01CD8, 3), (BFC01CE4, 9), (BFC01D08, 5), (BFC01D1C, 3), (BFC01D28, 2),
           (BFC01D30, 1), (BFC01D34, 3), (BFC01D40, 8), (BFC01D60, 3), (BFC01D6C, 8), (BFC01D8C, 6),
           (BFC01DA4, 1), (BFC01DA8, 2), (BFC01DB0, 2), (BFC01DB8, 4), (BFC01DC8, 2), (BFC01DD0, 3),
           (BFC01DDC, 2), (BFC01DE4, 6), (BFC01DFC, 1), (BFC01E00, 3), (BFC01E0C, 2), (BFC01E14, 8),
           (BFC01E34, 5), (BFC01E48, 4), (BFC01E58, 3), (BFC01E64, 2), (BFC01E6C, 1), (BFC01E70, 2),
           (BFC01E78, 11))
XL_BLOCK(BFC01BC4)
  ADDIU(BFC01BC4, sp, sp, -120);
  SW(BFC01BC8, ra, 112, sp);
  SW(BFC01BCC, s7, 108, sp);
  SW(BFC01BD0, s6, 104, sp);
  SW(BFC01BD4, s5, 100, sp);
  SW(BFC01BD8, s4, 96, sp);
  SW(BFC01BDC, s3, 92, sp);
  SW(BFC01BE0, s2, 88, sp);
  SW(BFC01BE4, s1, 84, sp);
  SW(BFC01BE8, s0, 80, sp);
  MOVE(BFC01BEC, s0, a0);
  MOVE(BFC01BF0, s1, a1);
  MOVE(BFC01BF4, s2, a2);
  LW(BFC01BF8, t0, BIOS_FD(unit), a0);
  LI(BFC01BFC, t1, 16);
  SW(BFC01C00, t1, BIOS_FD(error), a0);
  SRA(BFC01C04, t2, t0, 31);
  SRL(BFC01C08, t2, t2, 28);
  ADDU(BFC01C0C, t0, t0, t2);
  SRA(BFC01C10, t0, t0, 4);
  SLL(BFC01C14, t1, t0, 9);
  SLL(BFC01C18, t2, t0, 5);
  SUBU(BFC01C1C, t1, t1, t2);
  ADDIU(BFC01C20, s3, t1, bios_card_directory);
  SLL(BFC01C24, t0, t0, 2);
  LW(BFC01C28, t0, bios_card_op_state, t0);
  NOP(BFC01C2C);
  BNE(BFC01C30, t0, zero, BFC01E70, LI(BFC01C34, t0, 16));
XL_BLOCK(BFC01C38)
  JAL(BFC01C38, BFC07578, NOP(BFC01C3C));
XL_BLOCK(BFC01C40)
  ANDI(BFC01C40, t0, s2, 0x8000);
  BNE(BFC01C44, t0, zero, BFC01C60, NOP(BFC01C48));
XL_BLOCK(BFC01C4C)
  LW(BFC01C4C, a0, BIOS_FD(unit), s0);
  JAL(BFC01C50, BFC01830, NOP(BFC01C54));
XL_BLOCK(BFC01C58)
  BEQ(BFC01C58, v0, zero, BFC01E70, LI(BFC01C5C, t0, 16));
XL_BLOCK(BFC01C60)  // files in use for the scan
  MOVE(BFC01C60, a0, zero);
  LI(BFC01C64, t2, 0xC0);
  JALR(BFC01C68, ra, t2, LI(BFC01C6C, t1, 0x1A));
XL_BLOCK(BFC01C70)
  LW(BFC01C70, a0, BIOS_FD(unit), s0);
  MOVE(BFC01C74, a1, zero);
  JAL(BFC01C78, BFC01A84, MOVE(BFC01C7C, a2, s1));
XL_BLOCK(BFC01C80)
  ANDI(BFC01C80, t0, s2, 0x200);
  BNE(BFC01C84, t0, zero, BFC01CB8, LI(BFC01C88, t1, -1));
XL_BLOCK(BFC01C8C)
  BEQ(BFC01C8C, v0, t1, BFC01E70, LI(BFC01C90, t0, 2));
XL_BLOCK(BFC01C94)
  SLL(BFC01C94, t0, v0, 5);
  ADDU(BFC01C98, t0, s3, t0);
  LW(BFC01C9C, t1, 4, t0);
  SW(BFC01CA0, v0, BIOS_FD(first), s0);
  SW(BFC01CA4, zero, BIOS_FD(position), s0);
  SW(BFC01CA8, zero, BIOS_FD(error), s0);
  SW(BFC01CAC, t1, BIOS_FD(size), s0);
  B(BFC01CB0, BFC01E78, MOVE(BFC01CB4, v0, zero));
XL_BLOCK(BFC01CB8)  // a file in use matching the name blocks the create
  BNE(BFC01CB8, v0, t1, BFC01E70, LI(BFC01CBC, t0, 17));
XL_BLOCK(BFC01CC0)
  ADDIU(BFC01CC0, t0, sp, 16);
  ADDIU(BFC01CC4, t1, sp, 16 + 4 * BiosCardDirWriteMarks_entries);
XL_BLOCK(BFC01CC8)
  SW(BFC01CC8, zero, 0, t0);
  ADDIU(BFC01CCC, t0, t0, 4);
  BNE(BFC01CD0, t0, t1, BFC01CC8, NOP(BFC01CD4));
XL_BLOCK(BFC01CD8)
  MOVE(BFC01CD8, t0, s3);
  MOVE(BFC01CDC, t1, zero);
  MOVE(BFC01CE0, t2, zero);
XL_BLOCK(BFC01CE4)  // entries of the free class: free or deleted
  LW(BFC01CE4, t3, 0, t0);
  ADDIU(BFC01CE8, t1, t1, 1);
  ANDI(BFC01CEC, t3, t3, 0xF0);
  XORI(BFC01CF0, t3, t3, 0xA0);
  SLTIU(BFC01CF4, t3, t3, 1);
  ADDU(BFC01CF8, t2, t2, t3);
  SLTI(BFC01CFC, t4, t1, 15);
  BNE(BFC01D00, t4, zero, BFC01CE4, ADDIU(BFC01D04, t0, t0, 32));
XL_BLOCK(BFC01D08)
  SRL(BFC01D08, s4, s2, 16);
  SLL(BFC01D0C, t3, s4, 13);
  SW(BFC01D10, t3, BIOS_FD(size), s0);
  BEQ(BFC01D14, t2, zero, BFC01E70, LI(BFC01D18, t0, 28));
XL_BLOCK(BFC01D1C)
  SLTU(BFC01D1C, t4, t2, s4);
  BNE(BFC01D20, t4, zero, BFC01E70, NOP(BFC01D24));
XL_BLOCK(BFC01D28)
  BNE(BFC01D28, s4, zero, BFC01D34, NOP(BFC01D2C));
XL_BLOCK(BFC01D30)
  LI(BFC01D30, s4, 1);
XL_BLOCK(BFC01D34)
  MOVE(BFC01D34, s5, zero);
  MOVE(BFC01D38, s7, zero);
  LI(BFC01D3C, s6, -1);
XL_BLOCK(BFC01D40)  // the first free-class entries in index order
  SLL(BFC01D40, t0, s7, 5);
  ADDU(BFC01D44, t0, s3, t0);
  LW(BFC01D48, t1, 0, t0);
  NOP(BFC01D4C);
  ANDI(BFC01D50, t1, t1, 0xF0);
  LI(BFC01D54, t2, 0xA0);
  BNE(BFC01D58, t1, t2, BFC01DD0, SLL(BFC01D5C, t3, s7, 2));
XL_BLOCK(BFC01D60)
  ADDU(BFC01D60, t3, sp, t3);
  BNE(BFC01D64, s5, zero, BFC01DB8, ADDIU(BFC01D68, t3, t3, 16));
XL_BLOCK(BFC01D6C)
  LI(BFC01D6C, t1, 0x51);
  SW(BFC01D70, t1, 0, t0);
  SW(BFC01D74, t1, 0, t3);
  LW(BFC01D78, t1, BIOS_FD(size), s0);
  MOVE(BFC01D7C, s6, s7);
  SW(BFC01D80, t1, 4, t0);
  MOVE(BFC01D84, t7, s1);
  MOVE(BFC01D88, t4, zero);
XL_BLOCK(BFC01D8C)  // 20 bytes: the name, zeros after its end
  LB(BFC01D8C, t6, 0, t7);
  ADDU(BFC01D90, t5, t0, t4);
  ADDIU(BFC01D94, t4, t4, 1);
  SB(BFC01D98, t6, 10, t5);
  BEQ(BFC01D9C, t6, zero, BFC01DA8, SLTI(BFC01DA0, t5, t4, 20));
XL_BLOCK(BFC01DA4)
  ADDIU(BFC01DA4, t7, t7, 1);
XL_BLOCK(BFC01DA8)
  BNE(BFC01DA8, t5, zero, BFC01D8C, NOP(BFC01DAC));
XL_BLOCK(BFC01DB0)
  B(BFC01DB0, BFC01DC8, NOP(BFC01DB4));
XL_BLOCK(BFC01DB8)  // linked from the entry before, a middle block
  SH(BFC01DB8, s7, 8, s5);
  LI(BFC01DBC, t1, 0x52);
  SW(BFC01DC0, t1, 0, t0);
  SW(BFC01DC4, t1, 0, t3);
XL_BLOCK(BFC01DC8)
  ADDIU(BFC01DC8, s4, s4, -1);
  MOVE(BFC01DCC, s5, t0);
XL_BLOCK(BFC01DD0)
  ADDIU(BFC01DD0, s7, s7, 1);
  BLEZ(BFC01DD4, s4, BFC01DE4, SLTI(BFC01DD8, t1, s7, 15));
XL_BLOCK(BFC01DDC)
  BNE(BFC01DDC, t1, zero, BFC01D40, NOP(BFC01DE0));
XL_BLOCK(BFC01DE4)  // the last entry ends the chain, a last block when not the first
  LI(BFC01DE4, t1, -1);
  SH(BFC01DE8, t1, 8, s5);
  SLL(BFC01DEC, t0, s6, 5);
  ADDU(BFC01DF0, t0, s3, t0);
  BEQ(BFC01DF4, t0, s5, BFC01E00, LI(BFC01DF8, t1, 0x53));
XL_BLOCK(BFC01DFC)
  SW(BFC01DFC, t1, 0, s5);
XL_BLOCK(BFC01E00)
  LW(BFC01E00, a0, BIOS_FD(unit), s0);
  JAL(BFC01E04, BFC0175C, ADDIU(BFC01E08, a1, sp, 16));
XL_BLOCK(BFC01E0C)
  BNE(BFC01E0C, v0, zero, BFC01E34, SLL(BFC01E10, t0, s6, 5));
XL_BLOCK(BFC01E14)
  ADDU(BFC01E14, t0, s3, t0);
  LW(BFC01E18, t1, 4, t0);
  SW(BFC01E1C, s6, BIOS_FD(first), s0);
  SW(BFC01E20, zero, BIOS_FD(position), s0);
  SW(BFC01E24, zero, BIOS_FD(error), s0);
  SW(BFC01E28, t1, BIOS_FD(size), s0);
  B(BFC01E2C, BFC01E78, MOVE(BFC01E30, v0, zero));
XL_BLOCK(BFC01E34)  // the marked entries free again
  MOVE(BFC01E34, t0, s3);
  ADDIU(BFC01E38, t1, sp, 16);
  ADDIU(BFC01E3C, t2, sp, 16 + 4 * BiosCardDirWriteMarks_entries);
  LI(BFC01E40, t3, 0xA0);
  LI(BFC01E44, t4, -1);
XL_BLOCK(BFC01E48)
  LW(BFC01E48, t5, 0, t1);
  ADDIU(BFC01E4C, t1, t1, 4);
  BEQ(BFC01E50, t5, zero, BFC01E64, NOP(BFC01E54));
XL_BLOCK(BFC01E58)
  SW(BFC01E58, t3, 0, t0);
  SW(BFC01E5C, zero, 4, t0);
  SH(BFC01E60, t4, 8, t0);
XL_BLOCK(BFC01E64)
  BNE(BFC01E64, t1, t2, BFC01E48, ADDIU(BFC01E68, t0, t0, 32));
XL_BLOCK(BFC01E6C)
  LI(BFC01E6C, t0, 16);
XL_BLOCK(BFC01E70)  // the code in t0
  SW(BFC01E70, t0, BIOS_FD(error), s0);
  LI(BFC01E74, v0, 1);
XL_BLOCK(BFC01E78)
  LW(BFC01E78, ra, 112, sp);
  LW(BFC01E7C, s7, 108, sp);
  LW(BFC01E80, s6, 104, sp);
  LW(BFC01E84, s5, 100, sp);
  LW(BFC01E88, s4, 96, sp);
  LW(BFC01E8C, s3, 92, sp);
  LW(BFC01E90, s2, 88, sp);
  LW(BFC01E94, s1, 84, sp);
  LW(BFC01E98, s0, 80, sp);
  JR(BFC01E9C, ra, ADDIU(BFC01EA0, sp, sp, 120));
XL_END
