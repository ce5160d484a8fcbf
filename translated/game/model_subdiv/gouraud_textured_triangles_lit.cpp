// The lit gouraud textured triangle renderers: a light-and-transform helper
// writes every front-facing triangle's screen positions, lit colours and
// average depth in place of the plain transform; the fields and the chain
// are the unlit renderer's. The 120-byte frame holds the helper's eleven
// stack words and the material colour it lights.
#include "translated/kit/xl_kit.h"

// Lit by one NCCT of the three normals. a0: records (28 bytes), a1:
// vertices, a2: normals, a3: p (kept in fp); sp+16: count, shift, header,
// work area.
XL_GAME_FN(8011BEAC, 30, (8011BF24, 1), (8011BF28, 67), (8011C034, 2), (8011C03C, 3), (8011C048, 35), (8011C0D4, 1), (8011C0D8, 5), (8011C0EC, 13))
XL_BLOCK(8011BEAC) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011BEAC, sp, sp, -120);
  SW(8011BEB0, s5, 100, sp);
  LW(8011BEB4, s5, 148, sp);
  SW(8011BEB8, s6, 104, sp);
  MOVE(8011BEBC, s6, a1);
  SW(8011BEC0, s7, 108, sp);
  MOVE(8011BEC4, s7, a2);
  SW(8011BEC8, fp, 112, sp);
  MOVE(8011BECC, fp, a3);
  SW(8011BED0, s4, 96, sp);
  MOVE(8011BED4, s4, zero);
  SW(8011BED8, ra, 116, sp);
  SW(8011BEDC, s3, 92, sp);
  ADDIU(8011BEE0, s3, s5, 24);
  SW(8011BEE4, s2, 88, sp);
  ADDIU(8011BEE8, s2, s5, 48);
  SW(8011BEEC, s1, 84, sp);
  ADDIU(8011BEF0, s1, s5, 72);
  SW(8011BEF4, s0, 80, sp);
  LUI(8011BEF8, t0, 0x3480);
  ORI(8011BEFC, t0, t0, 0x8080);
  SW(8011BF00, t0, 64, sp);
  SW(8011BF04, s3, 168, s5);
  SW(8011BF08, s2, 172, s5);
  SW(8011BF0C, s1, 176, s5);
  ADDIU(8011BF10, v0, s5, 96);
  LW(8011BF14, v1, 136, sp);
  NOP(8011BF18);
  BEQ(8011BF1C, v1, zero, 8011C0EC, SW(8011BF20, v0, 76, sp));
XL_BLOCK(8011BF24) // the record cursor
  ADDIU(8011BF24, s0, a0, 12);
XL_BLOCK(8011BF28) // loop head: the three corners copied, lit and transformed
  LHU(8011BF28, v0, 6, s0);
  LHU(8011BF2C, v1, 10, s0);
  LHU(8011BF30, t2, 14, s0);
  SLL(8011BF34, v0, v0, 3);
  SLL(8011BF38, v1, v1, 3);
  SLL(8011BF3C, t2, t2, 3);
  ADDU(8011BF40, v0, s6, v0);
  ADDU(8011BF44, v1, s6, v1);
  ADDU(8011BF48, t2, s6, t2);
  LWL(8011BF4C, t0, 3, v0);
  LWR(8011BF50, t0, 0, v0);
  LWL(8011BF54, t1, 7, v0);
  LWR(8011BF58, t1, 4, v0);
  SWL(8011BF5C, t0, 3, s3);
  SWR(8011BF60, t0, 0, s3);
  SWL(8011BF64, t1, 7, s3);
  SWR(8011BF68, t1, 4, s3);
  LWL(8011BF6C, t0, 3, v1);
  LWR(8011BF70, t0, 0, v1);
  LWL(8011BF74, t1, 7, v1);
  LWR(8011BF78, t1, 4, v1);
  SWL(8011BF7C, t0, 3, s2);
  SWR(8011BF80, t0, 0, s2);
  SWL(8011BF84, t1, 7, s2);
  SWR(8011BF88, t1, 4, s2);
  LWL(8011BF8C, t0, 3, t2);
  LWR(8011BF90, t0, 0, t2);
  LWL(8011BF94, t1, 7, t2);
  LWR(8011BF98, t1, 4, t2);
  SWL(8011BF9C, t0, 3, s1);
  SWR(8011BFA0, t0, 0, s1);
  SWL(8011BFA4, t1, 7, s1);
  SWR(8011BFA8, t1, 4, s1);
  LHU(8011BFAC, a3, 4, s0);
  LHU(8011BFB0, t3, 8, s0);
  LHU(8011BFB4, t4, 12, s0);
  NOP(8011BFB8);
  SLL(8011BFBC, a3, a3, 3);
  SLL(8011BFC0, t3, t3, 3);
  SLL(8011BFC4, t4, t4, 3);
  ADDU(8011BFC8, a3, s7, a3);
  ADDU(8011BFCC, t3, s7, t3);
  ADDU(8011BFD0, t4, s7, t4);
  SW(8011BFD4, t3, 16, sp);
  SW(8011BFD8, t4, 20, sp);
  ADDIU(8011BFDC, t0, sp, 64);
  SW(8011BFE0, t0, 24, sp);
  ADDIU(8011BFE4, t0, s3, 16);
  SW(8011BFE8, t0, 28, sp);
  ADDIU(8011BFEC, t0, s2, 16);
  SW(8011BFF0, t0, 32, sp);
  ADDIU(8011BFF4, t0, s1, 16);
  SW(8011BFF8, t0, 36, sp);
  ADDIU(8011BFFC, t0, s3, 12);
  SW(8011C000, t0, 40, sp);
  ADDIU(8011C004, t0, s2, 12);
  SW(8011C008, t0, 44, sp);
  ADDIU(8011C00C, t0, s1, 12);
  SW(8011C010, t0, 48, sp);
  ADDIU(8011C014, t0, sp, 68);
  SW(8011C018, t0, 52, sp);
  ADDIU(8011C01C, t0, sp, 72);
  SW(8011C020, t0, 56, sp);
  MOVE(8011C024, a0, s3);
  MOVE(8011C028, a1, s2);
  JAL(8011C02C, 8011A14C, MOVE(8011C030, a2, s1));
XL_BLOCK(8011C034) // facing: 0 or less skips the triangle
  BLEZ(8011C034, v0, 8011C0D8, ADDIU(8011C038, a0, s3, 20));
XL_BLOCK(8011C03C) // the screen depths
  ADDIU(8011C03C, a1, s2, 20);
  JAL(8011C040, 8010CCFC, ADDIU(8011C044, a2, s1, 20));
XL_BLOCK(8011C048) // ordering-table slot, command byte, the fields, the level chain
  LW(8011C048, t6, 144, sp);
  LW(8011C04C, t1, 140, sp);
  LHU(8011C050, v0, 68, sp);
  LW(8011C054, v1, 8, t6);
  LW(8011C058, t0, 4, t6);
  NOP(8011C05C);
  SUBU(8011C060, v0, v0, v1);
  SRLV(8011C064, v0, v0, t1);
  SLL(8011C068, v0, v0, 2);
  ADDU(8011C06C, v0, t0, v0);
  SW(8011C070, v0, 20, s5);
  LUI(8011C074, t2, 0x801B);
  LW(8011C078, t2, -0x3244, t2);
  LBU(8011C07C, v1, -9, s0);
  SLL(8011C080, t2, t2, 1);
  OR(8011C084, v1, v1, t2);
  SB(8011C088, v1, 19, s5);
  LHU(8011C08C, t3, -6, s0);
  LHU(8011C090, t4, -2, s0);
  NOP(8011C094);
  SH(8011C098, t3, 12, s5);
  SH(8011C09C, t4, 14, s5);
  LW(8011C0A0, t3, -8, s0);
  LW(8011C0A4, t4, -4, s0);
  LW(8011C0A8, t5, 0, s0);
  SW(8011C0AC, t3, 8, s3);
  SW(8011C0B0, t4, 8, s2);
  SW(8011C0B4, t5, 8, s1);
  MOVE(8011C0B8, a0, fp);
  MOVE(8011C0BC, a1, s5);
  MOVE(8011C0C0, a2, zero);
  LW(8011C0C4, a3, 76, sp);
  NOP(8011C0C8);
  JAL(8011C0CC, 8010E6D4, NOP(8011C0D0));
XL_BLOCK(8011C0D4) // the chain's packet pointer
  MOVE(8011C0D4, fp, v0);
XL_BLOCK(8011C0D8) // loop tail
  LW(8011C0D8, v1, 136, sp);
  ADDIU(8011C0DC, s4, s4, 1);
  SLTU(8011C0E0, v0, s4, v1);
  BNE(8011C0E4, v0, zero, 8011BF28, ADDIU(8011C0E8, s0, s0, 28));
XL_BLOCK(8011C0EC) // exit: the packet pointer
  MOVE(8011C0EC, v0, fp);
  LW(8011C0F0, ra, 116, sp);
  LW(8011C0F4, fp, 112, sp);
  LW(8011C0F8, s7, 108, sp);
  LW(8011C0FC, s6, 104, sp);
  LW(8011C100, s5, 100, sp);
  LW(8011C104, s4, 96, sp);
  LW(8011C108, s3, 92, sp);
  LW(8011C10C, s2, 88, sp);
  LW(8011C110, s1, 84, sp);
  LW(8011C114, s0, 80, sp);
  JR(8011C118, ra, ADDIU(8011C11C, sp, sp, 120));
XL_END

// The same, depth-cued per corner; 0x280 bytes after the lit one.
XL_GAME_FN(8011C12C, 30, (8011C1A4, 1), (8011C1A8, 67), (8011C2B4, 2), (8011C2BC, 3), (8011C2C8, 35), (8011C354, 1), (8011C358, 5), (8011C36C, 13))
XL_BLOCK(8011C12C) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011C12C, sp, sp, -120);
  SW(8011C130, s5, 100, sp);
  LW(8011C134, s5, 148, sp);
  SW(8011C138, s6, 104, sp);
  MOVE(8011C13C, s6, a1);
  SW(8011C140, s7, 108, sp);
  MOVE(8011C144, s7, a2);
  SW(8011C148, fp, 112, sp);
  MOVE(8011C14C, fp, a3);
  SW(8011C150, s4, 96, sp);
  MOVE(8011C154, s4, zero);
  SW(8011C158, ra, 116, sp);
  SW(8011C15C, s3, 92, sp);
  ADDIU(8011C160, s3, s5, 24);
  SW(8011C164, s2, 88, sp);
  ADDIU(8011C168, s2, s5, 48);
  SW(8011C16C, s1, 84, sp);
  ADDIU(8011C170, s1, s5, 72);
  SW(8011C174, s0, 80, sp);
  LUI(8011C178, t0, 0x3480);
  ORI(8011C17C, t0, t0, 0x8080);
  SW(8011C180, t0, 64, sp);
  SW(8011C184, s3, 168, s5);
  SW(8011C188, s2, 172, s5);
  SW(8011C18C, s1, 176, s5);
  ADDIU(8011C190, v0, s5, 96);
  LW(8011C194, v1, 136, sp);
  NOP(8011C198);
  BEQ(8011C19C, v1, zero, 8011C36C, SW(8011C1A0, v0, 76, sp));
XL_BLOCK(8011C1A4) // the record cursor
  ADDIU(8011C1A4, s0, a0, 12);
XL_BLOCK(8011C1A8) // loop head: the three corners copied, lit and transformed
  LHU(8011C1A8, v0, 6, s0);
  LHU(8011C1AC, v1, 10, s0);
  LHU(8011C1B0, t2, 14, s0);
  SLL(8011C1B4, v0, v0, 3);
  SLL(8011C1B8, v1, v1, 3);
  SLL(8011C1BC, t2, t2, 3);
  ADDU(8011C1C0, v0, s6, v0);
  ADDU(8011C1C4, v1, s6, v1);
  ADDU(8011C1C8, t2, s6, t2);
  LWL(8011C1CC, t0, 3, v0);
  LWR(8011C1D0, t0, 0, v0);
  LWL(8011C1D4, t1, 7, v0);
  LWR(8011C1D8, t1, 4, v0);
  SWL(8011C1DC, t0, 3, s3);
  SWR(8011C1E0, t0, 0, s3);
  SWL(8011C1E4, t1, 7, s3);
  SWR(8011C1E8, t1, 4, s3);
  LWL(8011C1EC, t0, 3, v1);
  LWR(8011C1F0, t0, 0, v1);
  LWL(8011C1F4, t1, 7, v1);
  LWR(8011C1F8, t1, 4, v1);
  SWL(8011C1FC, t0, 3, s2);
  SWR(8011C200, t0, 0, s2);
  SWL(8011C204, t1, 7, s2);
  SWR(8011C208, t1, 4, s2);
  LWL(8011C20C, t0, 3, t2);
  LWR(8011C210, t0, 0, t2);
  LWL(8011C214, t1, 7, t2);
  LWR(8011C218, t1, 4, t2);
  SWL(8011C21C, t0, 3, s1);
  SWR(8011C220, t0, 0, s1);
  SWL(8011C224, t1, 7, s1);
  SWR(8011C228, t1, 4, s1);
  LHU(8011C22C, a3, 4, s0);
  LHU(8011C230, t3, 8, s0);
  LHU(8011C234, t4, 12, s0);
  NOP(8011C238);
  SLL(8011C23C, a3, a3, 3);
  SLL(8011C240, t3, t3, 3);
  SLL(8011C244, t4, t4, 3);
  ADDU(8011C248, a3, s7, a3);
  ADDU(8011C24C, t3, s7, t3);
  ADDU(8011C250, t4, s7, t4);
  SW(8011C254, t3, 16, sp);
  SW(8011C258, t4, 20, sp);
  ADDIU(8011C25C, t0, sp, 64);
  SW(8011C260, t0, 24, sp);
  ADDIU(8011C264, t0, s3, 16);
  SW(8011C268, t0, 28, sp);
  ADDIU(8011C26C, t0, s2, 16);
  SW(8011C270, t0, 32, sp);
  ADDIU(8011C274, t0, s1, 16);
  SW(8011C278, t0, 36, sp);
  ADDIU(8011C27C, t0, s3, 12);
  SW(8011C280, t0, 40, sp);
  ADDIU(8011C284, t0, s2, 12);
  SW(8011C288, t0, 44, sp);
  ADDIU(8011C28C, t0, s1, 12);
  SW(8011C290, t0, 48, sp);
  ADDIU(8011C294, t0, sp, 68);
  SW(8011C298, t0, 52, sp);
  ADDIU(8011C29C, t0, sp, 72);
  SW(8011C2A0, t0, 56, sp);
  MOVE(8011C2A4, a0, s3);
  MOVE(8011C2A8, a1, s2);
  JAL(8011C2AC, 8011B9AC, MOVE(8011C2B0, a2, s1));
XL_BLOCK(8011C2B4) // facing: 0 or less skips the triangle
  BLEZ(8011C2B4, v0, 8011C358, ADDIU(8011C2B8, a0, s3, 20));
XL_BLOCK(8011C2BC) // the screen depths
  ADDIU(8011C2BC, a1, s2, 20);
  JAL(8011C2C0, 8010CCFC, ADDIU(8011C2C4, a2, s1, 20));
XL_BLOCK(8011C2C8) // ordering-table slot, command byte, the fields, the level chain
  LW(8011C2C8, t6, 144, sp);
  LW(8011C2CC, t1, 140, sp);
  LHU(8011C2D0, v0, 68, sp);
  LW(8011C2D4, v1, 8, t6);
  LW(8011C2D8, t0, 4, t6);
  NOP(8011C2DC);
  SUBU(8011C2E0, v0, v0, v1);
  SRLV(8011C2E4, v0, v0, t1);
  SLL(8011C2E8, v0, v0, 2);
  ADDU(8011C2EC, v0, t0, v0);
  SW(8011C2F0, v0, 20, s5);
  LUI(8011C2F4, t2, 0x801B);
  LW(8011C2F8, t2, -0x3244, t2);
  LBU(8011C2FC, v1, -9, s0);
  SLL(8011C300, t2, t2, 1);
  OR(8011C304, v1, v1, t2);
  SB(8011C308, v1, 19, s5);
  LHU(8011C30C, t3, -6, s0);
  LHU(8011C310, t4, -2, s0);
  NOP(8011C314);
  SH(8011C318, t3, 12, s5);
  SH(8011C31C, t4, 14, s5);
  LW(8011C320, t3, -8, s0);
  LW(8011C324, t4, -4, s0);
  LW(8011C328, t5, 0, s0);
  SW(8011C32C, t3, 8, s3);
  SW(8011C330, t4, 8, s2);
  SW(8011C334, t5, 8, s1);
  MOVE(8011C338, a0, fp);
  MOVE(8011C33C, a1, s5);
  MOVE(8011C340, a2, zero);
  LW(8011C344, a3, 76, sp);
  NOP(8011C348);
  JAL(8011C34C, 8010E6D4, NOP(8011C350));
XL_BLOCK(8011C354) // the chain's packet pointer
  MOVE(8011C354, fp, v0);
XL_BLOCK(8011C358) // loop tail
  LW(8011C358, v1, 136, sp);
  ADDIU(8011C35C, s4, s4, 1);
  SLTU(8011C360, v0, s4, v1);
  BNE(8011C364, v0, zero, 8011C1A8, ADDIU(8011C368, s0, s0, 28));
XL_BLOCK(8011C36C) // exit: the packet pointer
  MOVE(8011C36C, v0, fp);
  LW(8011C370, ra, 116, sp);
  LW(8011C374, fp, 112, sp);
  LW(8011C378, s7, 108, sp);
  LW(8011C37C, s6, 104, sp);
  LW(8011C380, s5, 100, sp);
  LW(8011C384, s4, 96, sp);
  LW(8011C388, s3, 92, sp);
  LW(8011C38C, s2, 88, sp);
  LW(8011C390, s1, 84, sp);
  LW(8011C394, s0, 80, sp);
  JR(8011C398, ra, ADDIU(8011C39C, sp, sp, 120));
XL_END
