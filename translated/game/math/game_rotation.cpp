// The rotation part of a FixedMatrix from three angles, M = Rx Ry Rz, with
// sines and cosines from guest_sincos_table: on the CPU alone and through
// the GTE. Both write offsets 0-17 only.
#include "translated/game/guest_game.h"
#include "translated/kit/xl_kit.h"

// M = Rx Ry Rz from the angles at a0 into a1 on the CPU: a negative angle
// reads its magnitude's entry and negates the sine (a low half of -32768 so
// gives 32768); every element is the low 16 bits of its sum. v0 = a1.
XL_GAME_FN(8010C22C, 4, (8010C23C, 3), (8010C248, 10), (8010C270, 8), (8010C290, 4), (8010C2A0, 3),
           (8010C2AC, 10), (8010C2D4, 9), (8010C2F8, 10), (8010C320, 6), (8010C338, 10), (8010C360, 11),
           (8010C38C, 75))
XL_BLOCK(8010C22C) // x
  LH(8010C22C, t7, 0, a0);
  MOVE(8010C230, v0, a1);
  // The ANDI in the delay slot runs on both paths, but only the non-negative one uses its index in
  // t9; the negative path builds its own in t7.
  BGEZ(8010C234, t7, 8010C270, ANDI(8010C238, t9, t7, 0xFFF));
// Angle -100 reads entry 100, where masking it directly would pick entry 3996. The cosine is even,
// so only the sine changes sign.
XL_BLOCK(8010C23C)
  SUBU(8010C23C, t7, zero, t7);
  ADDU(8010C240, zero, t7, zero);
  ANDI(8010C244, t7, t7, 0xFFF);
XL_BLOCK(8010C248) // Sx negated
  SLL(8010C248, t8, t7, 2);
  LUI(8010C24C, t9, 0x8013);
  ADDU(8010C250, t9, t8, t9);
  LW(8010C254, t9, 0x4C9C, t9);
  NOP(8010C258);
  SLL(8010C25C, t8, t9, 16);
  SRA(8010C260, t8, t8, 16);
  SUBU(8010C264, t3, zero, t8);
  B(8010C268, 8010C290, SRA(8010C26C, t0, t9, 16));
XL_BLOCK(8010C270)
  SLL(8010C270, t8, t9, 2);
  LUI(8010C274, t9, 0x8013);
  ADDU(8010C278, t9, t8, t9);
  LW(8010C27C, t9, 0x4C9C, t9);
  NOP(8010C280);
  SLL(8010C284, t8, t9, 16);
  SRA(8010C288, t3, t8, 16);
  SRA(8010C28C, t0, t9, 16);
XL_BLOCK(8010C290) // y
  LH(8010C290, t7, 2, a0);
  NOP(8010C294);
  BGEZ(8010C298, t7, 8010C2D4, ANDI(8010C29C, t9, t7, 0xFFF));
XL_BLOCK(8010C2A0)
  SUBU(8010C2A0, t7, zero, t7);
  ADDU(8010C2A4, zero, t7, zero);
  ANDI(8010C2A8, t7, t7, 0xFFF);
XL_BLOCK(8010C2AC) // t6 = Sy, t4 = -Sy
  SLL(8010C2AC, t8, t7, 2);
  LUI(8010C2B0, t9, 0x8013);
  ADDU(8010C2B4, t9, t8, t9);
  LW(8010C2B8, t9, 0x4C9C, t9);
  NOP(8010C2BC);
  SLL(8010C2C0, t4, t9, 16);
  SRA(8010C2C4, t4, t4, 16);
  SUBU(8010C2C8, t6, zero, t4);
  B(8010C2CC, 8010C2F8, SRA(8010C2D0, t1, t9, 16));
// Here the table's sine is Sy itself, so t6 takes it and t4 its negative. Both are kept: t6 is
// stored as an element, t4 feeds the later products.
XL_BLOCK(8010C2D4)
  SLL(8010C2D4, t8, t9, 2);
  LUI(8010C2D8, t9, 0x8013);
  ADDU(8010C2DC, t9, t8, t9);
  LW(8010C2E0, t9, 0x4C9C, t9);
  NOP(8010C2E4);
  SLL(8010C2E8, t6, t9, 16);
  SRA(8010C2EC, t6, t6, 16);
  SUBU(8010C2F0, t4, zero, t6);
  SRA(8010C2F4, t1, t9, 16);
XL_BLOCK(8010C2F8) // z, read before the first store
  MULTU(8010C2F8, t1, t3);
  // Loading z here lets a1 equal a0, since the store that follows would then overwrite the angle
  // at offset 4.
  LH(8010C2FC, t7, 4, a0);
  SH(8010C300, t6, 4, a1);
  MFLO(8010C304, t8);
  // Negating before the shift rounds the element down: Cy = 3000 and Sx = 3 give -9000 >> 12 = -3.
  // MULTU serves signed factors because the low 32 bits of the product are the same either way.
  SUBU(8010C308, t9, zero, t8);
  SRA(8010C30C, t6, t9, 12);
  MULTU(8010C310, t1, t0);
  SH(8010C314, t6, 10, a1);
  // Cy Cx is still in LO across this branch, so both arms have to read it before another multiply
  // starts.
  BGEZ(8010C318, t7, 8010C360, ANDI(8010C31C, t9, t7, 0xFFF));
XL_BLOCK(8010C320)
  MFLO(8010C320, t8);
  SRA(8010C324, t6, t8, 12);
  SH(8010C328, t6, 16, a1);
  SUBU(8010C32C, t7, zero, t7);
  ADDU(8010C330, zero, t7, zero);
  ANDI(8010C334, t7, t7, 0xFFF);
XL_BLOCK(8010C338)
  SLL(8010C338, t8, t7, 2);
  LUI(8010C33C, t9, 0x8013);
  ADDU(8010C340, t9, t8, t9);
  LW(8010C344, t9, 0x4C9C, t9);
  NOP(8010C348);
  SLL(8010C34C, t8, t9, 16);
  SRA(8010C350, t8, t8, 16);
  SUBU(8010C354, t5, zero, t8);
  B(8010C358, 8010C38C, SRA(8010C35C, t2, t9, 16));
XL_BLOCK(8010C360)
  MFLO(8010C360, t7);
  SRA(8010C364, t6, t7, 12);
  SH(8010C368, t6, 16, a1);
  SLL(8010C36C, t8, t9, 2);
  LUI(8010C370, t9, 0x8013);
  ADDU(8010C374, t9, t8, t9);
  LW(8010C378, t9, 0x4C9C, t9);
  NOP(8010C37C);
  SLL(8010C380, t8, t9, 16);
  SRA(8010C384, t5, t8, 16);
  SRA(8010C388, t2, t9, 16);
// Whichever paths were taken, t3/t0 hold Sx/Cx, t4/t1 hold -Sy/Cy and t5/t2 hold Sz/Cz; t6 to t9
// are scratch.
XL_BLOCK(8010C38C) // twelve products, each read three slots after its MULTU
  MULTU(8010C38C, t2, t1);
  NOP(8010C390);
  NOP(8010C394);
  MFLO(8010C398, t7);
  SRA(8010C39C, t6, t7, 12);
  SH(8010C3A0, t6, 0, a1);
  MULTU(8010C3A4, t5, t1);
  NOP(8010C3A8);
  NOP(8010C3AC);
  MFLO(8010C3B0, t7);
  SUBU(8010C3B4, t6, zero, t7);
  SRA(8010C3B8, t7, t6, 12);
  MULTU(8010C3BC, t2, t4);
  SH(8010C3C0, t7, 2, a1);
  NOP(8010C3C4);
  MFLO(8010C3C8, t7);
  // t8 = -Cz Sy, cut back to 12 fraction bits before it is multiplied again for offsets 6 and 12;
  // a raw product of three factors of 4096 would be 2^36 and overflow LO.
  SRA(8010C3CC, t8, t7, 12);
  NOP(8010C3D0);
  MULTU(8010C3D4, t8, t3);
  NOP(8010C3D8);
  NOP(8010C3DC);
  MFLO(8010C3E0, t7);
  SRA(8010C3E4, t6, t7, 12);
  NOP(8010C3E8);
  MULTU(8010C3EC, t5, t0);
  NOP(8010C3F0);
  NOP(8010C3F4);
  MFLO(8010C3F8, t7);
  SRA(8010C3FC, t9, t7, 12);
  // t6 already carries the minus sign of -Sy, so subtracting it yields Sz Cx + Cz Sy Sx.
  SUBU(8010C400, t7, t9, t6);
  MULTU(8010C404, t8, t0);
  SH(8010C408, t7, 6, a1);
  NOP(8010C40C);
  MFLO(8010C410, t6);
  SRA(8010C414, t7, t6, 12);
  NOP(8010C418);
  MULTU(8010C41C, t5, t3);
  NOP(8010C420);
  NOP(8010C424);
  MFLO(8010C428, t6);
  SRA(8010C42C, t9, t6, 12);
  ADDU(8010C430, t6, t7, t9);
  MULTU(8010C434, t5, t4);
  SH(8010C438, t6, 12, a1);
  NOP(8010C43C);
  MFLO(8010C440, t7);
  SRA(8010C444, t8, t7, 12);
  NOP(8010C448);
  MULTU(8010C44C, t8, t3);
  NOP(8010C450);
  NOP(8010C454);
  MFLO(8010C458, t7);
  SRA(8010C45C, t6, t7, 12);
  NOP(8010C460);
  MULTU(8010C464, t2, t0);
  NOP(8010C468);
  NOP(8010C46C);
  MFLO(8010C470, t7);
  SRA(8010C474, t9, t7, 12);
  ADDU(8010C478, t7, t9, t6);
  MULTU(8010C47C, t8, t0);
  SH(8010C480, t7, 8, a1);
  NOP(8010C484);
  MFLO(8010C488, t6);
  SRA(8010C48C, t7, t6, 12);
  NOP(8010C490);
  MULTU(8010C494, t2, t3);
  NOP(8010C498);
  NOP(8010C49C);
  MFLO(8010C4A0, t6);
  SRA(8010C4A4, t9, t6, 12);
  SUBU(8010C4A8, t6, t9, t7);
  SH(8010C4AC, t6, 14, a1);
  JR(8010C4B0, ra, NOP(8010C4B4));
XL_END

// The same matrix without branches: sine and cosine packed as 16-bit
// halves (the sine negated by the sign mask of its angle), four GPF of
// three products each and two MULT, stored two elements to a word. The
// angle record must be word-aligned.
XL_GAME_FN(8010C99C, 132)
XL_BLOCK(8010C99C)
  MOVE(8010C99C, v0, a1);
  LH(8010C9A0, t0, 4, a0);
  LUI(8010C9A4, v1, 0x8013);
  ADDIU(8010C9A8, v1, v1, 0x4C9C);
  LW(8010C9AC, t4, 0, a0);
  SRA(8010C9B0, t3, t0, 31);
  // With the mask m = angle >> 31, (angle + m) ^ m is the magnitude: for -5, m is -1 and -6 ^ -1 =
  // 5; with m = 0 nothing changes.
  ADDU(8010C9B4, t0, t0, t3);
  XOR(8010C9B8, t0, t3, t0);
  SLL(8010C9BC, t0, t0, 2);
  ANDI(8010C9C0, t0, t0, 0x3FFC);
  ADDU(8010C9C4, t0, t0, v1);
  LW(8010C9C8, a2, 0, t0);
  SRA(8010C9CC, t0, t4, 16);
  SRA(8010C9D0, t2, t0, 31);
  ADDU(8010C9D4, t0, t0, t2);
  XOR(8010C9D8, t0, t2, t0);
  SLL(8010C9DC, t0, t0, 2);
  ANDI(8010C9E0, t0, t0, 0x3FFC);
  ADDU(8010C9E4, t0, t0, v1);
  // a1, and later a0, are reused for table entries, so the output is reached through v0 from here
  // on.
  LW(8010C9E8, a1, 0, t0);
  SLL(8010C9EC, t0, t4, 16);
  SRA(8010C9F0, t0, t0, 16);
  SRA(8010C9F4, t1, t0, 31);
  ADDU(8010C9F8, t0, t0, t1);
  XOR(8010C9FC, t0, t1, t0);
  SLL(8010CA00, t0, t0, 2);
  ANDI(8010CA04, t0, t0, 0x3FFC);
  ADDU(8010CA08, t0, t0, v1);
  LW(8010CA0C, a0, 0, t0);
  SLL(8010CA10, at, a2, 16);
  SRA(8010CA14, a2, a2, 16);
  SLL(8010CA18, a2, a2, 16);
  // The same mask negates the sine while it sits in the upper half: 0x08000000 becomes 0xF8000000,
  // and the SRL leaves 0xF800 (-2048) with no sign bits to disturb the cosine's half.
  ADDU(8010CA1C, at, at, t3);
  XOR(8010CA20, at, t3, at);
  SRL(8010CA24, at, at, 16);
  OR(8010CA28, a2, a2, at);
  SLL(8010CA2C, at, a1, 16);
  SRA(8010CA30, a1, a1, 16);
  SLL(8010CA34, a1, a1, 16);
  ADDU(8010CA38, at, at, t2);
  XOR(8010CA3C, at, t2, at);
  SRL(8010CA40, at, at, 16);
  OR(8010CA44, a1, a1, at);
  SLL(8010CA48, at, a0, 16);
  SRA(8010CA4C, a0, a0, 16);
  SLL(8010CA50, a0, a0, 16);
  ADDU(8010CA54, at, at, t1);
  XOR(8010CA58, at, t1, at);
  SRL(8010CA5C, at, at, 16);
  OR(8010CA60, a0, at, a0);
  SRA(8010CA64, t0, a0, 16);
  MTC2(8010CA68, t0, IR0);
  SLL(8010CA6C, a3, a1, 16);
  SRA(8010CA70, a3, a3, 16);
  MTC2(8010CA74, a3, IR1);
  SLL(8010CA78, v1, a2, 16);
  SRA(8010CA7C, v1, v1, 16);
  MTC2(8010CA80, v1, IR2);
  SRA(8010CA84, at, a2, 16);
  MTC2(8010CA88, at, IR3);
  NOP(8010CA8C);
  NOP(8010CA90);
  // GPF replaces IR1 to IR3 with their products by IR0, shifted right by 12, so the factors must
  // be loaded again before the next one. This one gives Cx Sy, Cx Sz and Cx Cz.
  COP2(8010CA94, GPF, 0x198003D);
  SRA(8010CA98, at, a1, 16);
  MULT(8010CA9C, at, t0);
  MFC2(8010CAA0, t0, IR1);
  MFC2(8010CAA4, t1, IR2);
  SLL(8010CAA8, t6, a0, 16);
  MFC2(8010CAAC, t2, IR3);
  SRA(8010CAB0, t6, t6, 16);
  MTC2(8010CAB4, t6, IR0);
  MTC2(8010CAB8, a3, IR1);
  MTC2(8010CABC, v1, IR2);
  SRA(8010CAC0, at, a2, 16);
  MTC2(8010CAC4, at, IR3);
  NOP(8010CAC8);
  NOP(8010CACC);
  COP2(8010CAD0, GPF, 0x198003D);
  MFLO(8010CAD4, at);
  SRA(8010CAD8, at, at, 12);
  SH(8010CADC, at, 16, v0);
  MFC2(8010CAE0, t3, IR1);
  MFC2(8010CAE4, t4, IR2);
  MFC2(8010CAE8, t5, IR3);
  SRA(8010CAEC, at, a2, 16);
  MTC2(8010CAF0, at, IR0);
  SRA(8010CAF4, at, a1, 16);
  MTC2(8010CAF8, at, IR1);
  // Cy Sx stays in LO until the element at offset 10 is built, so no other multiply may come
  // between.
  MULT(8010CAFC, at, t6);
  MTC2(8010CB00, t3, IR2);
  MTC2(8010CB04, t0, IR3);
  NOP(8010CB08);
  NOP(8010CB0C);
  // Cz times Cy, Sx Sy and Cx Sy. The next GPF applies Sz to the same three, so at, t3 and t0 must
  // survive until they are reloaded.
  COP2(8010CB10, GPF, 0x198003D);
  MFC2(8010CB14, a0, IR1);
  MFC2(8010CB18, a1, IR2);
  MFC2(8010CB1C, a2, IR3);
  MTC2(8010CB20, v1, IR0);
  MTC2(8010CB24, at, IR1);
  MTC2(8010CB28, t3, IR2);
  MTC2(8010CB2C, t0, IR3);
  NOP(8010CB30);
  NOP(8010CB34);
  COP2(8010CB38, GPF, 0x198003D);
  ADDU(8010CB3C, t1, t1, a1);
  SLL(8010CB40, t1, t1, 16);
  ANDI(8010CB44, a3, a3, 0xFFFF);
  OR(8010CB48, t1, t1, a3);
  // Sy and Cx Sz + Cz Sx Sy go out as offsets 4 and 6. These word stores need a1 word-aligned; the
  // branching routine's half-word stores do not.
  SW(8010CB4C, t1, 4, v0);
  MFC2(8010CB50, at, IR1);
  // Fills the load delay of the MFC2; a negation of at in this slot would still see Cy.
  ANDI(8010CB54, a0, a0, 0xFFFF);
  SUBU(8010CB58, at, zero, at);
  SLL(8010CB5C, at, at, 16);
  OR(8010CB60, at, a0, at);
  SW(8010CB64, at, 0, v0);
  MFC2(8010CB68, t6, IR2);
  MFLO(8010CB6C, at);
  MFC2(8010CB70, t7, IR3);
  SUBU(8010CB74, t2, t2, t6);
  SRA(8010CB78, at, at, 12);
  // Negated after the shift, so a product of 9000 gives -2 where the branching routine gives -3:
  // the two results can differ in the last place.
  SUBU(8010CB7C, at, zero, at);
  ANDI(8010CB80, t2, t2, 0xFFFF);
  SLL(8010CB84, at, at, 16);
  OR(8010CB88, at, at, t2);
  SW(8010CB8C, at, 8, v0);
  SUBU(8010CB90, t4, t4, a2);
  ANDI(8010CB94, t4, t4, 0xFFFF);
  ADDU(8010CB98, t5, t7, t5);
  SLL(8010CB9C, t5, t5, 16);
  OR(8010CBA0, t4, t4, t5);
  // The delay slot stores the last two elements, Sx Sz - Cz Cx Sy at 12 and Sx Cz + Sz Cx Sy at
  // 14.
  JR(8010CBA4, ra, SW(8010CBA8, t4, 12, v0));
XL_END
