// Primitive packet helpers: byte fill, texture-page and colour-table words,
// list linking and the primitive initialisers.
#include "translated/kit/xl_kit.h"

// Byte fill: count bytes of the low byte of a1; v0 counts down to -1.
XL_GAME_FN(80124F90, 2, (80124F98, 1), (80124F9C, 4), (80124FAC, 2))
XL_BLOCK(80124F90)
  BEQ(80124F90, a2, zero, 80124FAC, ADDIU(80124F94, v0, a2, -1));
XL_BLOCK(80124F98)
  LI(80124F98, v1, -1);
XL_BLOCK(80124F9C)
  SB(80124F9C, a1, 0, a0);
  ADDIU(80124FA0, v0, v0, -1);
  BNE(80124FA4, v0, v1, 80124F9C, ADDIU(80124FA8, a0, a0, 1));
XL_BLOCK(80124FAC)
  JR(80124FAC, ra, NOP(80124FB0));
XL_END

// Texture-page word: colour mode, semi-transparency, x / 64 and the two
// halves of y.
XL_GAME_FN(80124FBC, 15)
XL_BLOCK(80124FBC)
  ANDI(80124FBC, a0, a0, 0x3);
  SLL(80124FC0, a0, a0, 7);
  ANDI(80124FC4, a1, a1, 0x3);
  SLL(80124FC8, a1, a1, 5);
  OR(80124FCC, a0, a0, a1);
  ANDI(80124FD0, v0, a3, 0x100);
  SRL(80124FD4, v0, v0, 4);
  OR(80124FD8, a0, a0, v0);
  ANDI(80124FDC, v0, a2, 0x3FF);
  SRL(80124FE0, v0, v0, 6);
  OR(80124FE4, a0, a0, v0);
  ANDI(80124FE8, a3, a3, 0x200);
  SLL(80124FEC, a3, a3, 2);
  JR(80124FF0, ra, OR(80124FF4, v0, a0, a3));
XL_END

// Colour-table id: y above x / 16.
XL_GAME_FN(80124FFC, 6)
XL_BLOCK(80124FFC)
  SLL(80124FFC, a1, a1, 6);
  SRA(80125000, a0, a0, 4);
  ANDI(80125004, a0, a0, 0x3F);
  OR(80125008, v0, a1, a0);
  JR(8012500C, ra, ANDI(80125010, v0, v0, 0xFFFF));
XL_END

// Link the packet at a1 in front of the list the entry at a0 heads.
XL_GAME_FN(8012501C, 15)
XL_BLOCK(8012501C)
  LUI(8012501C, at, 0xFF00);
  LW(80125020, v0, 0, a1);
  LW(80125024, v1, 0, a0);
  AND(80125028, v0, v0, at);
  LUI(8012502C, a2, 0x00FF);
  ORI(80125030, a2, a2, 0xFFFF);
  AND(80125034, v1, v1, a2);
  OR(80125038, v0, v0, v1);
  SW(8012503C, v0, 0, a1);
  LW(80125040, v0, 0, a0);
  AND(80125044, a1, a1, a2);
  AND(80125048, v0, v0, at);
  OR(8012504C, v0, v0, a1);
  JR(80125050, ra, SW(80125054, v0, 0, a0));
XL_END

// End a list at the tag a0 points to.
XL_GAME_FN(8012505C, 6)
XL_BLOCK(8012505C)
  LW(8012505C, v0, 0, a0);
  LUI(80125060, at, 0x00FF);
  ORI(80125064, at, at, 0xFFFF);
  OR(80125068, v0, v0, at);
  JR(8012506C, ra, SW(80125070, v0, 0, a0));
XL_END

// Semi-transparency bit of the command code on or off.
XL_GAME_FN(8012507C, 2, (80125084, 2), (8012508C, 2), (80125094, 2))
XL_BLOCK(8012507C)
  BEQ(8012507C, a1, zero, 8012508C, LBU(80125080, v0, 7, a0));
XL_BLOCK(80125084)
  B(80125084, 80125094, ORI(80125088, v0, v0, 0x2));
XL_BLOCK(8012508C)
  NOP(8012508C);
  ANDI(80125090, v0, v0, 0xFD);
XL_BLOCK(80125094)
  JR(80125094, ra, SB(80125098, v0, 7, a0));
XL_END

// Raw-texture bit of the command code on or off.
XL_GAME_FN(801250AC, 2, (801250B4, 2), (801250BC, 2), (801250C4, 2))
XL_BLOCK(801250AC)
  BEQ(801250AC, a1, zero, 801250BC, LBU(801250B0, v0, 7, a0));
XL_BLOCK(801250B4)
  B(801250B4, 801250C4, ORI(801250B8, v0, v0, 0x1));
XL_BLOCK(801250BC)
  NOP(801250BC);
  ANDI(801250C0, v0, v0, 0xFE);
XL_BLOCK(801250C4)
  JR(801250C4, ra, SB(801250C8, v0, 7, a0));
XL_END

// Initialiser: flat triangle.
XL_GAME_FN(801250DC, 5)
XL_BLOCK(801250DC)
  LI(801250DC, v0, 4);
  SB(801250E0, v0, 3, a0);
  LI(801250E4, v0, 32);
  JR(801250E8, ra, SB(801250EC, v0, 7, a0));
XL_END

// Initialiser: flat textured triangle.
XL_GAME_FN(801250FC, 5)
XL_BLOCK(801250FC)
  LI(801250FC, v0, 7);
  SB(80125100, v0, 3, a0);
  LI(80125104, v0, 36);
  JR(80125108, ra, SB(8012510C, v0, 7, a0));
XL_END

// Initialiser: gouraud triangle.
XL_GAME_FN(8012511C, 5)
XL_BLOCK(8012511C)
  LI(8012511C, v0, 6);
  SB(80125120, v0, 3, a0);
  LI(80125124, v0, 48);
  JR(80125128, ra, SB(8012512C, v0, 7, a0));
XL_END

// Initialiser: gouraud textured triangle.
XL_GAME_FN(8012513C, 5)
XL_BLOCK(8012513C)
  LI(8012513C, v0, 9);
  SB(80125140, v0, 3, a0);
  LI(80125144, v0, 52);
  JR(80125148, ra, SB(8012514C, v0, 7, a0));
XL_END

// Initialiser: flat quadrilateral.
XL_GAME_FN(8012515C, 5)
XL_BLOCK(8012515C)
  LI(8012515C, v0, 5);
  SB(80125160, v0, 3, a0);
  LI(80125164, v0, 40);
  JR(80125168, ra, SB(8012516C, v0, 7, a0));
XL_END

// Initialiser: flat textured quadrilateral.
XL_GAME_FN(8012517C, 5)
XL_BLOCK(8012517C)
  LI(8012517C, v0, 9);
  SB(80125180, v0, 3, a0);
  LI(80125184, v0, 44);
  JR(80125188, ra, SB(8012518C, v0, 7, a0));
XL_END

// Initialiser: gouraud quadrilateral.
XL_GAME_FN(8012519C, 5)
XL_BLOCK(8012519C)
  LI(8012519C, v0, 8);
  SB(801251A0, v0, 3, a0);
  LI(801251A4, v0, 56);
  JR(801251A8, ra, SB(801251AC, v0, 7, a0));
XL_END

// Initialiser: gouraud textured quadrilateral.
XL_GAME_FN(801251BC, 5)
XL_BLOCK(801251BC)
  LI(801251BC, v0, 12);
  SB(801251C0, v0, 3, a0);
  LI(801251C4, v0, 60);
  JR(801251C8, ra, SB(801251CC, v0, 7, a0));
XL_END

// Initialiser: 8x8 textured sprite.
XL_GAME_FN(801251DC, 5)
XL_BLOCK(801251DC)
  LI(801251DC, v0, 3);
  SB(801251E0, v0, 3, a0);
  LI(801251E4, v0, 116);
  JR(801251E8, ra, SB(801251EC, v0, 7, a0));
XL_END

// Initialiser: rectangle of any size.
XL_GAME_FN(801251FC, 5)
XL_BLOCK(801251FC)
  LI(801251FC, v0, 3);
  SB(80125200, v0, 3, a0);
  LI(80125204, v0, 96);
  JR(80125208, ra, SB(8012520C, v0, 7, a0));
XL_END
