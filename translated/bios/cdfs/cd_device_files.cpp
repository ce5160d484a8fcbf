// The CD-ROM device's open and read: whole 2,048-byte sectors of a file
// found through the reader's caches, valid while the disc identity stays.
#include "translated/bios/cdfs/guest_bios_cdfs.h"
#include "translated/bios/files/guest_bios_files.h"
#include "translated/kit/xl_kit.h"

// Opens path a1 into descriptor a0: upper case, ";1" appended when the path
// has no ';', the first match. A shell opening mounts first (16 when that
// fails); not found or over 35 characters with the suffix, 2.
XL_BIOS_FN(1FC035B4, 7, (BFC035D0, 3), (BFC035DC, 2), (BFC035E4, 2), (BFC035EC, 2), (BFC035F4, 3),
           (BFC03600, 6), (BFC03618, 1), (BFC0361C, 2), (BFC03624, 1), (BFC03628, 2), (BFC03630, 2),
           (BFC03638, 3), (BFC03644, 2), (BFC0364C, 4), (BFC0365C, 3), (BFC03668, 2), (BFC03670, 12),
           (BFC036A0, 1), (BFC036A4, 2), (BFC036AC, 5))
XL_BLOCK(BFC035B4)
  ADDIU(BFC035B4, sp, sp, -64);
  SW(BFC035B8, ra, 60, sp);
  SW(BFC035BC, s0, 52, sp);
  SW(BFC035C0, s1, 56, sp);
  MOVE(BFC035C4, s0, a0);
  JAL(BFC035C8, BFC03000, MOVE(BFC035CC, s1, a1));
XL_BLOCK(BFC035D0)
  ANDI(BFC035D0, v0, v0, 0x10);
  BEQ(BFC035D4, v0, zero, BFC035F4, NOP(BFC035D8));
XL_BLOCK(BFC035DC)
  JAL(BFC035DC, BFC03404, NOP(BFC035E0));
XL_BLOCK(BFC035E4)
  BNE(BFC035E4, v0, zero, BFC035F4, NOP(BFC035E8));
XL_BLOCK(BFC035EC)
  B(BFC035EC, BFC036A4, LI(BFC035F0, t0, 16));
XL_BLOCK(BFC035F4)
  ADDIU(BFC035F4, t3, sp, 16);
  ADDIU(BFC035F8, t4, sp, 0x33);
  MOVE(BFC035FC, t5, zero); // 1 once a ';' was seen
XL_BLOCK(BFC03600)
  LBU(BFC03600, t1, 0, s1);
  ADDIU(BFC03604, s1, s1, 1);
  ADDIU(BFC03608, t2, t1, -0x61);
  SLTIU(BFC0360C, t2, t2, 26);
  BEQ(BFC03610, t2, zero, BFC0361C, XORI(BFC03614, t6, t1, 0x3B));
XL_BLOCK(BFC03618)
  ADDIU(BFC03618, t1, t1, -0x20);
XL_BLOCK(BFC0361C)
  BNE(BFC0361C, t6, zero, BFC03628, NOP(BFC03620));
XL_BLOCK(BFC03624)
  LI(BFC03624, t5, 1);
XL_BLOCK(BFC03628)
  BEQ(BFC03628, t1, zero, BFC03644, SLTU(BFC0362C, t2, t3, t4));
XL_BLOCK(BFC03630)
  BEQ(BFC03630, t2, zero, BFC036A0, NOP(BFC03634));
XL_BLOCK(BFC03638)
  SB(BFC03638, t1, 0, t3);
  B(BFC0363C, BFC03600, ADDIU(BFC03640, t3, t3, 1));
XL_BLOCK(BFC03644) // without a ';', the suffix follows
  BNE(BFC03644, t5, zero, BFC0365C, SB(BFC03648, zero, 0, t3));
XL_BLOCK(BFC0364C)
  LUI(BFC0364C, s1, 0xBFC1);
  ADDIU(BFC03650, s1, s1, (s16)(bios_rom_version_suffix & 0xFFFF));
  B(BFC03654, BFC03600, LI(BFC03658, t5, 1));
XL_BLOCK(BFC0365C)
  MOVE(BFC0365C, a0, zero);
  JAL(BFC03660, BFC0310C, ADDIU(BFC03664, a1, sp, 16));
XL_BLOCK(BFC03668)
  BLTZ(BFC03668, v0, BFC036A0, SLL(BFC0366C, t0, v0, 4));
XL_BLOCK(BFC03670)
  SLL(BFC03670, t1, v0, 3);
  ADDU(BFC03674, t0, t0, t1);
  LW(BFC03678, t1, 0x52B0, t0);
  LW(BFC0367C, t2, 0x52B4, t0);
  LW(BFC03680, t3, bios_cd_identity, zero);
  SW(BFC03684, t1, BIOS_FD(first), s0);
  SW(BFC03688, t2, BIOS_FD(size), s0);
  SW(BFC0368C, zero, BIOS_FD(position), s0);
  SW(BFC03690, zero, BIOS_FD(error), s0);
  SW(BFC03694, t3, BIOS_FD(unit), s0);
  B(BFC03698, BFC036AC, MOVE(BFC0369C, v0, zero));
XL_BLOCK(BFC036A0)
  LI(BFC036A0, t0, 2);
XL_BLOCK(BFC036A4)
  SW(BFC036A4, t0, BIOS_FD(error), s0);
  LI(BFC036A8, v0, -1);
XL_BLOCK(BFC036AC)
  LW(BFC036AC, ra, 60, sp);
  LW(BFC036B0, s0, 52, sp);
  LW(BFC036B4, s1, 56, sp);
  JR(BFC036B8, ra, ADDIU(BFC036BC, sp, sp, 64));
XL_END

// Reads a2 bytes of descriptor a0 to a1: whole sectors from a position
// that is a multiple of 2,048 below the size (else 22), after a mount and
// a check of the disc identity (else 16). The count and the position stop
// at the size; the sectors moved do not.
XL_BIOS_FN(1FC036E0, 12, (BFC03710, 4), (BFC03720, 2), (BFC03728, 2), (BFC03730, 2), (BFC03738, 3),
           (BFC03744, 2), (BFC0374C, 2), (BFC03754, 5), (BFC03768, 7), (BFC03784, 2), (BFC0378C, 6),
           (BFC037A4, 1), (BFC037A8, 4), (BFC037B8, 2), (BFC037C0, 1), (BFC037C4, 2), (BFC037CC, 7))
XL_BLOCK(BFC036E0)
  ADDIU(BFC036E0, sp, sp, -40);
  SW(BFC036E4, ra, 32, sp);
  SW(BFC036E8, s0, 16, sp);
  SW(BFC036EC, s1, 20, sp);
  SW(BFC036F0, s2, 24, sp);
  SW(BFC036F4, s3, 28, sp);
  MOVE(BFC036F8, s0, a0);
  MOVE(BFC036FC, s1, a1);
  MOVE(BFC03700, s2, a2);
  ANDI(BFC03704, t0, a2, 0x7FF);
  BNE(BFC03708, t0, zero, BFC037B8, LW(BFC0370C, t1, BIOS_FD(position), a0));
XL_BLOCK(BFC03710)
  LW(BFC03710, t2, BIOS_FD(size), a0);
  ANDI(BFC03714, t0, t1, 0x7FF);
  BNE(BFC03718, t0, zero, BFC037B8, NOP(BFC0371C));
XL_BLOCK(BFC03720)
  BLTZ(BFC03720, a2, BFC037B8, SLTU(BFC03724, t0, t1, t2));
XL_BLOCK(BFC03728)
  BEQ(BFC03728, t0, zero, BFC037B8, NOP(BFC0372C));
XL_BLOCK(BFC03730)
  JAL(BFC03730, BFC03000, NOP(BFC03734));
XL_BLOCK(BFC03738)
  ANDI(BFC03738, v0, v0, 0x10);
  BNE(BFC0373C, v0, zero, BFC037C0, NOP(BFC03740));
XL_BLOCK(BFC03744)
  JAL(BFC03744, BFC03404, NOP(BFC03748));
XL_BLOCK(BFC0374C)
  BEQ(BFC0374C, v0, zero, BFC037C0, NOP(BFC03750));
XL_BLOCK(BFC03754)
  LW(BFC03754, t0, BIOS_FD(unit), s0);
  LW(BFC03758, t1, bios_cd_identity, zero);
  NOP(BFC0375C);
  BNE(BFC03760, t0, t1, BFC037C0, SRL(BFC03764, s3, s2, 11));
XL_BLOCK(BFC03768)
  LW(BFC03768, t0, BIOS_FD(position), s0);
  LW(BFC0376C, a1, BIOS_FD(first), s0);
  SRL(BFC03770, t0, t0, 11);
  ADDU(BFC03774, a1, a1, t0);
  MOVE(BFC03778, a0, s3);
  JAL(BFC0377C, BFC03A78, MOVE(BFC03780, a2, s1));
XL_BLOCK(BFC03784)
  BNE(BFC03784, v0, s3, BFC037C0, NOP(BFC03788));
XL_BLOCK(BFC0378C)
  LW(BFC0378C, t0, BIOS_FD(position), s0);
  LW(BFC03790, t1, BIOS_FD(size), s0);
  ADDU(BFC03794, t2, t0, s2);
  SLTU(BFC03798, t3, t1, t2);
  BEQ(BFC0379C, t3, zero, BFC037A8, NOP(BFC037A0));
XL_BLOCK(BFC037A4)
  SUBU(BFC037A4, s2, t1, t0); // past the end: counted to the size
XL_BLOCK(BFC037A8)
  ADDU(BFC037A8, t0, t0, s2);
  SW(BFC037AC, t0, BIOS_FD(position), s0);
  B(BFC037B0, BFC037CC, MOVE(BFC037B4, v0, s2));
XL_BLOCK(BFC037B8)
  B(BFC037B8, BFC037C4, LI(BFC037BC, t0, 22));
XL_BLOCK(BFC037C0)
  LI(BFC037C0, t0, 16);
XL_BLOCK(BFC037C4)
  SW(BFC037C4, t0, BIOS_FD(error), s0);
  LI(BFC037C8, v0, -1);
XL_BLOCK(BFC037CC)
  LW(BFC037CC, ra, 32, sp);
  LW(BFC037D0, s0, 16, sp);
  LW(BFC037D4, s1, 20, sp);
  LW(BFC037D8, s2, 24, sp);
  LW(BFC037DC, s3, 28, sp);
  JR(BFC037E0, ra, ADDIU(BFC037E4, sp, sp, 40));
XL_END
