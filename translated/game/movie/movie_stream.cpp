// The movie's frame source: the stream start, the drive started at a disc
// position, a frame taken from the ring with its end and size tests, and
// the next frame converted into run-length words.
#include "translated/kit/xl_kit.h"

// a0: disc position, a1: the decoder's output completion routine. Decoder
// reset, callback, the ring of 32 sectors emptied, the drive started.
XL_GAME_FN(800F9940, 8, (800F9960, 2), (800F9968, 4), (800F9978, 6), (800F9990, 2), (800F9998, 5))
XL_BLOCK(800F9940)
  ADDIU(800F9940, sp, sp, -40);
  SW(800F9944, s1, 28, sp);
  MOVE(800F9948, s1, a0);
  SW(800F994C, s0, 24, sp);
  MOVE(800F9950, s0, a1);
  SW(800F9954, ra, 32, sp);
  JAL(800F9958, 8012521C, MOVE(800F995C, a0, zero));
XL_BLOCK(800F9960)
  JAL(800F9960, 801254B8, MOVE(800F9964, a0, s0));
XL_BLOCK(800F9968)
  LUI(800F9968, a0, 0x8018);
  ADDIU(800F996C, a0, a0, 0x4908); // guest_movie_ring
  JAL(800F9970, 80106DAC, LI(800F9974, a1, 32));
XL_BLOCK(800F9978)
  MOVE(800F9978, a0, zero);
  LI(800F997C, a1, 1);
  LI(800F9980, a2, -1);
  MOVE(800F9984, a3, zero);
  JAL(800F9988, 8010A13C, SW(800F998C, zero, 16, sp));
XL_BLOCK(800F9990)
  JAL(800F9990, 800F9D00, MOVE(800F9994, a0, s1));
XL_BLOCK(800F9998)
  LW(800F9998, ra, 32, sp);
  LW(800F999C, s1, 28, sp);
  LW(800F99A0, s0, 24, sp);
  JR(800F99A4, ra, ADDIU(800F99A8, sp, sp, 40));
XL_END

// a0: state. The next frame into the other run-length buffer and its slots
// released: the release's result, -1 after 2000 empty takes.
XL_GAME_FN(800F9ABC, 7, (800F9AD8, 2), (800F9AE0, 2), (800F9AE8, 3), (800F9AF4, 2), (800F9AFC, 10),
           (800F9B24, 2), (800F9B2C, 6))
XL_BLOCK(800F9ABC)
  ADDIU(800F9ABC, sp, sp, -32);
  SW(800F9AC0, s1, 20, sp);
  LI(800F9AC4, s1, 2000);
  SW(800F9AC8, s0, 16, sp);
  MOVE(800F9ACC, s0, a0);
  SW(800F9AD0, ra, 28, sp);
  SW(800F9AD4, s2, 24, sp);
XL_BLOCK(800F9AD8)
  JAL(800F9AD8, 800F9B44, MOVE(800F9ADC, a0, s0));
XL_BLOCK(800F9AE0)
  BNE(800F9AE0, v0, zero, 800F9AFC, MOVE(800F9AE4, s2, v0));
XL_BLOCK(800F9AE8)
  ADDIU(800F9AE8, s1, s1, -1);
  BNE(800F9AEC, s1, zero, 800F9AD8, NOP(800F9AF0));
XL_BLOCK(800F9AF4)
  J(800F9AF4, 800F9B2C, LI(800F9AF8, v0, -1));
XL_BLOCK(800F9AFC)
  LW(800F9AFC, v0, 8, s0);
  LUI(800F9B00, a2, 0x8019);
  SLTIU(800F9B04, v0, v0, 1);
  SW(800F9B08, v0, 8, s0);
  SLL(800F9B0C, v0, v0, 2);
  ADDU(800F9B10, v0, s0, v0);
  LW(800F9B14, a1, 0, v0);
  ADDIU(800F9B18, a2, a2, 0x4908);
  JAL(800F9B1C, 801258DC, MOVE(800F9B20, a0, s2));
XL_BLOCK(800F9B24)
  JAL(800F9B24, 8010A1CC, MOVE(800F9B28, a0, s2));
XL_BLOCK(800F9B2C)
  LW(800F9B2C, ra, 28, sp);
  LW(800F9B30, s2, 24, sp);
  LW(800F9B34, s1, 20, sp);
  LW(800F9B38, s0, 16, sp);
  JR(800F9B3C, ra, ADDIU(800F9B40, sp, sp, 32));
XL_END

// a0: state. A complete frame from the ring within 2000 polls, else 0; the
// stop flag at the end frame, the black fill on a new size, the size into
// both areas and the slice.
XL_GAME_FN(800F9B44, 6, (800F9B5C, 3), (800F9B68, 2), (800F9B70, 2), (800F9B78, 2), (800F9B80, 7),
           (800F9B9C, 1), (800F9BA0, 5), (800F9BB4, 4), (800F9BC4, 11), (800F9BF0, 6), (800F9C08, 8),
           (800F9C28, 5))
XL_BLOCK(800F9B44)
  ADDIU(800F9B44, sp, sp, -48);
  SW(800F9B48, s1, 36, sp);
  LI(800F9B4C, s1, 2000);
  SW(800F9B50, s0, 32, sp);
  MOVE(800F9B54, s0, a0);
  SW(800F9B58, ra, 40, sp);
XL_BLOCK(800F9B5C)
  ADDIU(800F9B5C, a0, sp, 24);
  JAL(800F9B60, 8010A2BC, ADDIU(800F9B64, a1, sp, 28));
XL_BLOCK(800F9B68)
  BEQ(800F9B68, v0, zero, 800F9B80, ADDIU(800F9B6C, s1, s1, -1));
XL_BLOCK(800F9B70)
  BNE(800F9B70, s1, zero, 800F9B5C, NOP(800F9B74));
XL_BLOCK(800F9B78)
  J(800F9B78, 800F9C28, MOVE(800F9B7C, v0, zero));
XL_BLOCK(800F9B80)
  LW(800F9B80, v1, 28, sp); // the frame's first slot header
  LW(800F9B84, v0, 0x488, gp); // guest_movie_end_frame
  LW(800F9B88, a0, 8, v1);
  NOP(800F9B8C);
  SLTU(800F9B90, a0, a0, v0);
  BNE(800F9B94, a0, zero, 800F9BA0, LI(800F9B98, v0, 1));
XL_BLOCK(800F9B9C)
  SW(800F9B9C, v0, 0x484, gp); // guest_movie_stop
XL_BLOCK(800F9BA0)
  LHU(800F9BA0, a0, 16, v1);
  LW(800F9BA4, v0, 0x28, gp); // guest_movie_width
  LHU(800F9BA8, a1, 18, v1);
  BNE(800F9BAC, a0, v0, 800F9BC4, NOP(800F9BB0));
XL_BLOCK(800F9BB4)
  LW(800F9BB4, v0, 0x2C, gp); // guest_movie_height
  NOP(800F9BB8);
  BEQ(800F9BBC, a1, v0, 800F9C08, NOP(800F9BC0));
XL_BLOCK(800F9BC4) // a new size: both areas black
  SH(800F9BC4, zero, 16, sp);
  SH(800F9BC8, zero, 18, sp);
  LI(800F9BCC, v0, 320);
  SH(800F9BD0, v0, 20, sp);
  LI(800F9BD4, v0, 480);
  SH(800F9BD8, v0, 22, sp);
  ADDIU(800F9BDC, a0, sp, 16);
  MOVE(800F9BE0, a1, zero);
  MOVE(800F9BE4, a2, zero);
  JAL(800F9BE8, 801224AC, MOVE(800F9BEC, a3, zero));
XL_BLOCK(800F9BF0)
  LW(800F9BF0, v1, 28, sp);
  NOP(800F9BF4);
  LHU(800F9BF8, v0, 16, v1);
  LHU(800F9BFC, v1, 18, v1);
  SW(800F9C00, v0, 0x28, gp);
  SW(800F9C04, v1, 0x2C, gp);
XL_BLOCK(800F9C08)
  LW(800F9C08, v0, 0x28, gp);
  LW(800F9C0C, v1, 0x2C, gp);
  SH(800F9C10, v0, 28, s0);
  SH(800F9C14, v0, 36, s0);
  SH(800F9C18, v1, 30, s0);
  SH(800F9C1C, v1, 38, s0);
  SH(800F9C20, v1, 50, s0);
  LW(800F9C24, v0, 24, sp);
XL_BLOCK(800F9C28)
  LW(800F9C28, ra, 40, sp);
  LW(800F9C2C, s1, 36, sp);
  LW(800F9C30, s0, 32, sp);
  JR(800F9C34, ra, ADDIU(800F9C38, sp, sp, 48));
XL_END

// a0: disc position. Seek and double speed until the drive takes them, the
// third vertical blank, then streaming; a refused start seeks again.
XL_GAME_FN(800F9D00, 6, (800F9D18, 4), (800F9D28, 2), (800F9D30, 4), (800F9D40, 2), (800F9D48, 2),
           (800F9D50, 2), (800F9D58, 2), (800F9D60, 4))
XL_BLOCK(800F9D00)
  ADDIU(800F9D00, sp, sp, -32);
  SW(800F9D04, s0, 24, sp);
  MOVE(800F9D08, s0, a0);
  SW(800F9D0C, ra, 28, sp);
  LI(800F9D10, v0, 0x80);
  SB(800F9D14, v0, 16, sp); // the mode byte
XL_BLOCK(800F9D18)
  LI(800F9D18, a0, 2);
  MOVE(800F9D1C, a1, s0);
  JAL(800F9D20, 801070D8, MOVE(800F9D24, a2, zero));
XL_BLOCK(800F9D28)
  BEQ(800F9D28, v0, zero, 800F9D18, NOP(800F9D2C));
XL_BLOCK(800F9D30)
  LI(800F9D30, a0, 14);
  ADDIU(800F9D34, a1, sp, 16);
  JAL(800F9D38, 801070D8, MOVE(800F9D3C, a2, zero));
XL_BLOCK(800F9D40)
  BEQ(800F9D40, v0, zero, 800F9D30, NOP(800F9D44));
XL_BLOCK(800F9D48)
  JAL(800F9D48, 801060EC, LI(800F9D4C, a0, 3));
XL_BLOCK(800F9D50)
  JAL(800F9D50, 80109F3C, LI(800F9D54, a0, 0x1E0));
XL_BLOCK(800F9D58)
  BEQ(800F9D58, v0, zero, 800F9D18, NOP(800F9D5C));
XL_BLOCK(800F9D60)
  LW(800F9D60, ra, 28, sp);
  LW(800F9D64, s0, 24, sp);
  JR(800F9D68, ra, ADDIU(800F9D6C, sp, sp, 32));
XL_END
