// Row 1: lit gouraud triangles, a normal per vertex lit in one NCCT; near ones
// are handed to the subdivision library, the rest linked by their farthest vertex.
#include "translated/game/lit_renderers/guest_game_lit_renderers.h"
#include "translated/kit/xl_kit.h"

// Projects, culls and lights one run of triangles, then turns each survivor into a drawing packet.
// A record passes a facing test, a window test on X and then on Y, and a depth pick before its
// normals are lit, so rejected triangles cost no lighting. The depth then settles three things in
// turn: the translucent code, the hand-over to the subdivision call, and the ordering-table slot.
// a3 is the packet cursor throughout; it moves only when a packet is linked or the subdivision
// call returns a new value, and its final value is the result.
XL_GAME_FN(800E9E44, 41, (800E9EE8, 1), (800E9EEC, 25), (800E9F50, 9), (800E9F74, 2), (800E9F7C, 1), (800E9F80, 5),
           (800E9F94, 2), (800E9F9C, 2), (800E9FA4, 1), (800E9FA8, 1), (800E9FAC, 3), (800E9FB8, 2), (800E9FC0, 6),
           (800E9FD8, 2), (800E9FE0, 1), (800E9FE4, 5), (800E9FF8, 2), (800EA000, 2), (800EA008, 1), (800EA00C, 1),
           (800EA010, 3), (800EA01C, 2), (800EA024, 6), (800EA03C, 2), (800EA044, 2), (800EA04C, 2), (800EA054, 31),
           (800EA0D0, 6), (800EA0E8, 2), (800EA0F0, 5), (800EA104, 1), (800EA108, 5), (800EA11C, 26), (800EA184, 2),
           (800EA18C, 16), (800EA1CC, 7), (800EA1E8, 13))
XL_BLOCK(800E9E44) // the frame, the preset colour, the window, the screen size and the threshold copies
  ADDIU(800E9E44, sp, sp, -96);
  SW(800E9E48, s0, 56, sp);
  SW(800E9E4C, s1, 60, sp);
  SW(800E9E50, s2, 64, sp);
  SW(800E9E54, s3, 68, sp);
  SW(800E9E58, s4, 72, sp);
  SW(800E9E5C, s5, 76, sp);
  SW(800E9E60, s6, 80, sp);
  SW(800E9E64, s7, 84, sp);
  SW(800E9E68, fp, 88, sp);
  SW(800E9E6C, ra, 92, sp);
  MOVE(800E9E70, s3, a0);
  MOVE(800E9E74, s2, a1);
  MOVE(800E9E78, s7, a2);
  LUI(800E9E7C, s4, 0x1F80);
  // The frame is 96 bytes, so the caller's sp + 24 is read here as 120 and the count at its sp +
  // 16 as 112.
  LW(800E9E80, fp, 120, sp);
  LUI(800E9E84, t1, 0x3080);
  ORI(800E9E88, t1, t1, 0x8080);
  MTC2(800E9E8C, t1, RGBC);
  LUI(800E9E90, v0, 0x8014);
  // Offsets are signed, which is why the upper half is 0x8014: 0x80140000 - 0x47A0 gives
  // 0x8013B860, the X limit.
  LW(800E9E94, s6, -0x47A0, v0);
  LI(800E9E98, v0, 320);
  SW(800E9E9C, v0, 4, s4);
  LI(800E9EA0, v0, 240);
  SW(800E9EA4, v0, 8, s4);
  LUI(800E9EA8, v0, 0x8014);
  LW(800E9EAC, v0, -0x45EC, v0);
  LUI(800E9EB0, v1, 0x8014);
  LW(800E9EB4, v1, -0x45E8, v1);
  LUI(800E9EB8, a1, 0x8014);
  LW(800E9EBC, a1, -0x4594, a1);
  SW(800E9EC0, v0, 40, sp);
  SW(800E9EC4, v1, 44, sp);
  SW(800E9EC8, a1, 48, sp);
  LW(800E9ECC, t1, 112, sp);
  LUI(800E9ED0, v0, 0x8014);
  LW(800E9ED4, s5, -0x4770, v0);
  NOP(800E9ED8);
  MOVE(800E9EDC, s1, zero);
  // A count of zero or less leaves at once with a3 unchanged. The loop tests only at its tail, so
  // this check is what keeps an empty run from reading a record.
  BLEZ(800E9EE0, t1, 800EA1E8, NOP(800E9EE4));
XL_BLOCK(800E9EE8)
  ADDIU(800E9EE8, s0, a0, 18);
XL_BLOCK(800E9EEC) // loop head: RTPT of the three vertices, NCLIP
  LHU(800E9EEC, v0, -8, s0);
  LHU(800E9EF0, v1, -4, s0);
  LHU(800E9EF4, a0, 0, s0);
  SLL(800E9EF8, v0, v0, 3);
  ADDU(800E9EFC, v0, v0, s2);
  SLL(800E9F00, v1, v1, 3);
  ADDU(800E9F04, v1, v1, s2);
  SLL(800E9F08, a0, a0, 3);
  ADDU(800E9F0C, a0, a0, s2);
  LWC2(800E9F10, VXY0, 0, v0);
  LWC2(800E9F14, VZ0, 4, v0);
  LWC2(800E9F18, VXY1, 0, v1);
  LWC2(800E9F1C, VZ1, 4, v1);
  LWC2(800E9F20, VXY2, 0, a0);
  LWC2(800E9F24, VZ2, 4, a0);
  NOP(800E9F28);
  COP2(800E9F2C, RTPT, 0x280030);
  NOP(800E9F30);
  NOP(800E9F34);
  COP2(800E9F38, NCLIP, 0x1400006);
  NOP(800E9F3C);
  MFC2(800E9F40, v0, MAC0);
  NOP(800E9F44);
  // Zero is rejected along with negative values, so edge-on and collapsed triangles go the same
  // way as back faces.
  BLEZ(800E9F48, v0, 800EA1CC, NOP(800E9F4C));
XL_BLOCK(800E9F50) // the screen points into the packet; X0 against X1
  SWC2(800E9F50, SXY0, 8, a3);
  SWC2(800E9F54, SXY1, 16, a3);
  SWC2(800E9F58, SXY2, 24, a3);
  LH(800E9F5C, v0, 8, a3);
  LH(800E9F60, v1, 16, a3);
  MOVE(800E9F64, a1, v0);
  SLT(800E9F68, t0, v1, v0);
  // The operation inside a branch is its delay slot and runs whether or not the branch is taken,
  // so both extremes start as X0. With X of 30, 10 and 50 the minimum becomes 10, then the maximum
  // 50.
  BEQ(800E9F6C, t0, zero, 800E9F7C, MOVE(800E9F70, a0, v0));
XL_BLOCK(800E9F74) // X1 < X0: the minimum is X1
  B(800E9F74, 800E9F80, MOVE(800E9F78, a0, v1));
XL_BLOCK(800E9F7C) // otherwise the maximum is X1
  MOVE(800E9F7C, a1, v1);
XL_BLOCK(800E9F80) // X2 against the maximum
  LH(800E9F80, a2, 24, a3);
  NOP(800E9F84);
  SLT(800E9F88, t0, a1, a2);
  BEQ(800E9F8C, t0, zero, 800E9F9C, SLT(800E9F90, t1, a2, a0));
XL_BLOCK(800E9F94) // a new maximum is no new minimum
  B(800E9F94, 800E9FA8, MOVE(800E9F98, a1, a2));
XL_BLOCK(800E9F9C) // X2 against the minimum
  BEQ(800E9F9C, t1, zero, 800E9FA8, SUBU(800E9FA0, t2, zero, s6));
XL_BLOCK(800E9FA4)
  MOVE(800E9FA4, a0, a2);
XL_BLOCK(800E9FA8)
  SUBU(800E9FA8, t2, zero, s6);
XL_BLOCK(800E9FAC) // wholly left, then wholly right of the window
  SLT(800E9FAC, t0, a1, t2);
  BNE(800E9FB0, t0, zero, 800EA1CC, SLT(800E9FB4, t1, s6, a0));
XL_BLOCK(800E9FB8)
  BNE(800E9FB8, t1, zero, 800EA1CC, NOP(800E9FBC));
XL_BLOCK(800E9FC0) // the same on Y
  LH(800E9FC0, v0, 10, a3);
  LH(800E9FC4, v1, 18, a3);
  MOVE(800E9FC8, a1, v0);
  SLT(800E9FCC, t0, v1, v0);
  BEQ(800E9FD0, t0, zero, 800E9FE0, MOVE(800E9FD4, a0, v0));
XL_BLOCK(800E9FD8)
  B(800E9FD8, 800E9FE4, MOVE(800E9FDC, a0, v1));
XL_BLOCK(800E9FE0)
  MOVE(800E9FE0, a1, v1);
XL_BLOCK(800E9FE4)
  LH(800E9FE4, a2, 26, a3);
  NOP(800E9FE8);
  SLT(800E9FEC, t0, a1, a2);
  BEQ(800E9FF0, t0, zero, 800EA000, SLT(800E9FF4, t1, a2, a0));
XL_BLOCK(800E9FF8)
  B(800E9FF8, 800EA00C, MOVE(800E9FFC, a1, a2));
XL_BLOCK(800EA000)
  BEQ(800EA000, t1, zero, 800EA00C, SUBU(800EA004, t2, zero, s5));
XL_BLOCK(800EA008)
  MOVE(800EA008, a0, a2);
XL_BLOCK(800EA00C)
  SUBU(800EA00C, t2, zero, s5);
XL_BLOCK(800EA010)
  SLT(800EA010, t0, a1, t2);
  BNE(800EA014, t0, zero, 800EA1CC, SLT(800EA018, t1, s5, a0));
XL_BLOCK(800EA01C)
  BNE(800EA01C, t1, zero, 800EA1CC, NOP(800EA020));
XL_BLOCK(800EA024) // depth: the largest of SZ1-SZ3, over 4
  MFC2(800EA024, t0, SZ1);
  MFC2(800EA028, v0, SZ2);
  MFC2(800EA02C, v1, SZ3);
  // Depths 400, 800 and 1000 first make t0 800; the delay slot below then shifts it to 200, and
  // the last block replaces that with 1000 >> 2 = 250.
  SLT(800EA030, t1, t0, v0);
  BEQ(800EA034, t1, zero, 800EA044, SLT(800EA038, t2, t0, v1));
XL_BLOCK(800EA03C)
  MOVE(800EA03C, t0, v0);
  SLT(800EA040, t2, t0, v1);
XL_BLOCK(800EA044)
  BEQ(800EA044, t2, zero, 800EA054, SRA(800EA048, t0, t0, 2));
XL_BLOCK(800EA04C)
  B(800EA04C, 800EA054, SRA(800EA050, t0, v1, 2));
XL_BLOCK(800EA054) // NCCT of the record colour on the three normals; the code byte; the game state
  LWC2(800EA054, RGBC, 4, s3);
  LHU(800EA058, v0, -10, s0);
  LHU(800EA05C, v1, -6, s0);
  LHU(800EA060, a0, -2, s0);
  SLL(800EA064, v0, v0, 3);
  ADDU(800EA068, v0, v0, s7);
  SLL(800EA06C, v1, v1, 3);
  ADDU(800EA070, v1, v1, s7);
  SLL(800EA074, a0, a0, 3);
  ADDU(800EA078, a0, a0, s7);
  LWC2(800EA07C, VXY0, 0, v0);
  LWC2(800EA080, VZ0, 4, v0);
  LWC2(800EA084, VXY1, 0, v1);
  LWC2(800EA088, VZ1, 4, v1);
  LWC2(800EA08C, VXY2, 0, a0);
  LWC2(800EA090, VZ2, 4, a0);
  NOP(800EA094);
  COP2(800EA098, NCCT, 0x118043F);
  LBU(800EA09C, v1, -15, s0);
  NOP(800EA0A0);
  SWC2(800EA0A4, RGB0, 4, a3);
  SWC2(800EA0A8, RGB1, 12, a3);
  SWC2(800EA0AC, RGB2, 20, a3);
  // This must follow the RGB0 store, which also writes byte 7 with the top byte of the record's
  // colour word.
  SB(800EA0B0, v1, 7, a3);
  LUI(800EA0B4, v0, 0x8014);
  LH(800EA0B8, v0, -0x45B6, v0);
  LI(800EA0BC, v1, 12);
  LW(800EA0C0, a0, 48, sp);
  NOP(800EA0C4);
  BNE(800EA0C8, v0, v1, 800EA0F0, NOP(800EA0CC));
XL_BLOCK(800EA0D0) // game state 12: objects 6..13 stay opaque
  LUI(800EA0D0, v0, 0x8014);
  LW(800EA0D4, v0, -0x45D8, v0);
  NOP(800EA0D8);
  SLTI(800EA0DC, v1, v0, 6);
  // The comparison is signed and the range test has two halves: below 6 goes to the near test, 6
  // to 13 skips it, and 14 or more falls through to it.
  BNE(800EA0E0, v1, zero, 800EA0F0, SLTI(800EA0E4, v1, v0, 14));
XL_BLOCK(800EA0E8)
  BNE(800EA0E8, v1, zero, 800EA108, NOP(800EA0EC));
XL_BLOCK(800EA0F0) // near: the translucent code
  LI(800EA0F0, v1, 0x32);
  // A depth equal to the threshold keeps the record's own code.
  SLT(800EA0F4, v0, t0, a0);
  NOP(800EA0F8);
  BEQ(800EA0FC, v0, zero, 800EA108, NOP(800EA100));
XL_BLOCK(800EA104)
  SB(800EA104, v1, 7, a3);
XL_BLOCK(800EA108) // nearer than the subdivision depth?
  LW(800EA108, v0, 40, sp);
  NOP(800EA10C);
  SLT(800EA110, v0, t0, v0);
  BEQ(800EA114, v0, zero, 800EA18C, NOP(800EA118));
XL_BLOCK(800EA11C) // the subdivision call: vertices, colour words, packet, entry, scratch
  LW(800EA11C, t1, 44, sp);
  LI(800EA120, v0, 1);
  SW(800EA124, v0, 0, s4);
  LHU(800EA128, a0, -8, s0);
  LHU(800EA12C, a1, -4, s0);
  LHU(800EA130, a2, 0, s0);
  // The addresses of the second and third colours, and the packet start stored below, must be
  // taken before a3 advances by 4 to become the first colour's argument.
  ADDIU(800EA134, v0, a3, 12);
  SW(800EA138, v0, 16, sp);
  ADDIU(800EA13C, v0, a3, 20);
  SW(800EA140, v0, 20, sp);
  LW(800EA144, v0, 712, gp);
  SW(800EA148, a3, 24, sp);
  LW(800EA14C, v1, 4, fp);
  ADDIU(800EA150, a3, a3, 4);
  SW(800EA154, s4, 32, sp);
  // gp + 712 is the same shift word that the link path reads by absolute address, so both paths
  // choose the same slot for a given depth.
  SRAV(800EA158, v0, t0, v0);
  SLL(800EA15C, v0, v0, 2);
  ADDU(800EA160, v1, v1, v0);
  SLL(800EA164, a0, a0, 3);
  ADDU(800EA168, a0, a0, s2);
  SLL(800EA16C, a1, a1, 3);
  ADDU(800EA170, a1, a1, s2);
  SLL(800EA174, a2, a2, 3);
  ADDU(800EA178, a2, a2, s2);
  JAL(800EA17C, 8010CF5C, SW(800EA180, v1, 28, sp));
XL_BLOCK(800EA184)
  B(800EA184, 800EA1CC, MOVE(800EA188, a3, v0));
XL_BLOCK(800EA18C) // the link: the tag takes the entry's list, the entry the packet
  LUI(800EA18C, v0, 0x8014);
  LW(800EA190, v0, -0x457C, v0);
  LW(800EA194, v1, 4, fp);
  LUI(800EA198, a0, 0x00FF);
  // Depth 250 with a shift of 2 gives slot 62, which is byte 248 from the table's entry 0.
  SRAV(800EA19C, v0, t0, v0);
  SLL(800EA1A0, v0, v0, 2);
  ADDU(800EA1A4, v0, v1, v0);
  LW(800EA1A8, v1, 0, v0);
  ORI(800EA1AC, a0, a0, 0xFFFF);
  AND(800EA1B0, v1, v1, a0);
  LUI(800EA1B4, a1, 0x0600);
  OR(800EA1B8, v1, v1, a1);
  // The tag holds length 6 in its top byte and the old 24-bit link below it. It must be written
  // before the entry is replaced, or the rest of the list is lost. Later packets in a slot
  // therefore come ahead of earlier ones.
  SW(800EA1BC, v1, 0, a3);
  // The link address is taken before a3 steps over the 28-byte packet.
  AND(800EA1C0, a1, a3, a0);
  ADDIU(800EA1C4, a3, a3, 28);
  SW(800EA1C8, a1, 0, v0);
XL_BLOCK(800EA1CC) // loop tail: the count is read again
  LW(800EA1CC, v0, 112, sp);
  ADDIU(800EA1D0, s1, s1, 1);
  // s0 and s3 walk the same record, so both must advance by its 20 bytes, for skipped triangles
  // too.
  ADDIU(800EA1D4, s0, s0, 20);
  ADDIU(800EA1D8, s3, s3, 20);
  SLT(800EA1DC, v0, s1, v0);
  BNE(800EA1E0, v0, zero, 800E9EEC, NOP(800EA1E4));
XL_BLOCK(800EA1E8) // exit
  LW(800EA1E8, ra, 92, sp);
  LW(800EA1EC, fp, 88, sp);
  LW(800EA1F0, s7, 84, sp);
  LW(800EA1F4, s6, 80, sp);
  LW(800EA1F8, s5, 76, sp);
  LW(800EA1FC, s4, 72, sp);
  LW(800EA200, s3, 68, sp);
  LW(800EA204, s2, 64, sp);
  LW(800EA208, s1, 60, sp);
  LW(800EA20C, s0, 56, sp);
  MOVE(800EA210, v0, a3);
  JR(800EA214, ra, ADDIU(800EA218, sp, sp, 96));
XL_END
