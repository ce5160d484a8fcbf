// The gouraud and gouraud textured triangle entries: as the flat ones,
// with a colour word per corner.
#include "translated/game/guest_game.h"
#include "translated/kit/xl_kit.h"

// Gouraud triangle: as the flat one, with a colour word per corner.
XL_GAME_FN(8010CF5C, 57, (8010D040, 2), (8010D048, 4), (8010D058, 29), (8010D0CC, 5))
XL_BLOCK(8010CF5C) // frame, the root node's corner pointers, the vertex copies, the transform
  ADDIU(8010CF5C, sp, sp, -0x40);
  SW(8010CF60, s0, 0x30, sp);
  // The fifth and later arguments start at 0x50 here: the caller's 0x10 plus this 0x40-byte frame.
  // That puts the work area, the ninth argument, at 0x60, and s0 has to be saved before it is
  // overwritten with it.
  LW(8010CF64, s0, 0x60, sp);
  SW(8010CF68, s1, 0x34, sp);
  // a3 carries the pointer to colour word 0, and the transform call reuses a3, so the pointer is
  // kept in s1, which is restored on return.
  MOVE(8010CF6C, s1, a3);
  SW(8010CF70, ra, 0x38, sp);
  ADDIU(8010CF74, t0, s0, 0x18);
  ADDIU(8010CF78, t1, s0, 0x30);
  ADDIU(8010CF7C, t2, s0, 0x48);
  // 0xA8 is the root node at 96 plus its corner_ptr offset 72. The chain reaches the corners only
  // through these three pointers.
  SW(8010CF80, t0, 0xA8, s0);
  SW(8010CF84, t1, 0xAC, s0);
  SW(8010CF88, t2, 0xB0, s0);
  // Each vertex is 8 bytes, moved as two words. The LWL/LWR and SWL/SWR pairs accept any
  // alignment, so the caller's vertices need not be word aligned.
  LWL(8010CF8C, t3, 3, a0);
  LWR(8010CF90, t3, 0, a0);
  NOP(8010CF94);
  SWL(8010CF98, t3, 0x1B, s0);
  SWR(8010CF9C, t3, 0x18, s0);
  LWL(8010CFA0, t3, 7, a0);
  LWR(8010CFA4, t3, 4, a0);
  NOP(8010CFA8);
  SWL(8010CFAC, t3, 0x1F, s0);
  SWR(8010CFB0, t3, 0x1C, s0);
  LWL(8010CFB4, t3, 3, a1);
  LWR(8010CFB8, t3, 0, a1);
  NOP(8010CFBC);
  SWL(8010CFC0, t3, 0x33, s0);
  SWR(8010CFC4, t3, 0x30, s0);
  LWL(8010CFC8, t3, 7, a1);
  LWR(8010CFCC, t3, 4, a1);
  NOP(8010CFD0);
  SWL(8010CFD4, t3, 0x37, s0);
  SWR(8010CFD8, t3, 0x34, s0);
  LWL(8010CFDC, t3, 3, a2);
  LWR(8010CFE0, t3, 0, a2);
  NOP(8010CFE4);
  SWL(8010CFE8, t3, 0x4B, s0);
  SWR(8010CFEC, t3, 0x48, s0);
  LWL(8010CFF0, t3, 7, a2);
  LWR(8010CFF4, t3, 4, a2);
  NOP(8010CFF8);
  SWL(8010CFFC, t3, 0x4F, s0);
  SWR(8010D000, t3, 0x4C, s0);
  // Stack arguments for the transform: the screen_xy slots of corners 1 and 2 (48 + 16 = 0x40, 72
  // + 16 = 0x58), then three words of this frame that are not read back here. Corner 0's slot,
  // 0x28, goes in a3.
  ADDIU(8010D004, t5, s0, 0x40);
  SW(8010D008, t5, 0x10, sp);
  ADDIU(8010D00C, t5, s0, 0x58);
  SW(8010D010, t5, 0x14, sp);
  ADDIU(8010D014, t5, sp, 0x24);
  SW(8010D018, t5, 0x18, sp);
  ADDIU(8010D01C, t5, sp, 0x28);
  SW(8010D020, t5, 0x1C, sp);
  ADDIU(8010D024, t5, sp, 0x2C);
  SW(8010D028, t5, 0x20, sp);
  // The caller's vertex pointers in a0 to a2 are lost from here on, so the copies above must be
  // finished first.
  MOVE(8010D02C, a0, t0);
  MOVE(8010D030, a1, t1);
  MOVE(8010D034, a2, t2);
  JAL(8010D038, 8010CD1C, ADDIU(8010D03C, a3, s0, 0x28));
// The branch tests the transform's v0 before its delay slot reloads v0 with the primitive pointer.
// Zero is dropped along with negative values, and the caller gets its pointer back unadvanced.
XL_BLOCK(8010D040) // a back face returns the primitive pointer
  BLEZ(8010D040, v0, 8010D0CC, LW(8010D044, v0, 0x58, sp));
// These are the three screen_z slots (24 + 20 = 0x2C, then 24 apart). The chain head's near test
// reads them, so they must be filled before it is entered.
XL_BLOCK(8010D048) // the depths
  ADDIU(8010D048, a0, s0, 0x2C);
  ADDIU(8010D04C, a1, s0, 0x44);
  JAL(8010D050, 8010CCFC, ADDIU(8010D054, a2, s0, 0x5C));
XL_BLOCK(8010D058) // ot_entry, colour word 0 as the colour code, the corners' colour words, the chain
  LW(8010D058, t7, 0x5C, sp);
  NOP(8010D05C);
  SW(8010D060, t7, 0x14, s0);
  // The whole word goes to colour_code at 16, so its top byte lands at 19, where the gouraud kinds
  // take their GPU command. Colour word 0 must therefore carry the command byte.
  LWL(8010D064, t6, 3, s1);
  LWR(8010D068, t6, 0, s1);
  NOP(8010D06C);
  SWL(8010D070, t6, 0x13, s0);
  SWR(8010D074, t6, 0x10, s0);
  // The corners' colour slots are 24 + 24k + 12, giving 0x24, 0x3C and 0x54. Unlike the copy
  // above, these are plain word loads, so the colour pointers must be word aligned.
  LW(8010D078, t7, 0, s1);
  NOP(8010D07C);
  SW(8010D080, t7, 0x24, s0);
  LW(8010D084, t8, 0x50, sp);
  NOP(8010D088);
  LW(8010D08C, t7, 0, t8);
  NOP(8010D090);
  SW(8010D094, t7, 0x3C, s0);
  LW(8010D098, t8, 0x54, sp);
  NOP(8010D09C);
  LW(8010D0A0, t7, 0, t8);
  NOP(8010D0A4);
  SW(8010D0A8, t7, 0x54, s0);
  NOP(8010D0AC);
  NOP(8010D0B0);
  NOP(8010D0B4);
  // The chain starts at depth 0 on the root node, work area + 96, and writes packets from a0
  // onwards.
  LW(8010D0B8, a0, 0x58, sp);
  MOVE(8010D0BC, a1, s0);
  MOVE(8010D0C0, a2, zero);
  JAL(8010D0C4, 8010E2C4, ADDIU(8010D0C8, a3, s0, 0x60));
// Both paths end here with the result already in v0, so nothing in this block may change v0.
XL_BLOCK(8010D0CC) // return the chain's pointer
  LW(8010D0CC, ra, 0x38, sp);
  LW(8010D0D0, s1, 0x34, sp);
  LW(8010D0D4, s0, 0x30, sp);
  JR(8010D0D8, ra, ADDIU(8010D0DC, sp, sp, 0x40));
XL_END

// Gouraud textured triangle: the textured kind's copies and then the gouraud kind's.
XL_GAME_FN(8010D0EC, 57, (8010D1D0, 2), (8010D1D8, 4), (8010D1E8, 52), (8010D2B8, 5))
XL_BLOCK(8010D0EC) // frame, the root node's corner pointers, the vertex copies, the transform
  ADDIU(8010D0EC, sp, sp, -0x40);
  SW(8010D0F0, s0, 0x30, sp);
  // Three more pointer arguments than the untextured entry move the work area from 0x60 to 0x6C.
  // The primitive pointer and ot_entry move by the same 12 bytes, to 0x64 and 0x68.
  LW(8010D0F4, s0, 0x6C, sp);
  SW(8010D0F8, s1, 0x34, sp);
  // In this entry a3 points to texture word 0, not to a colour word; the colour pointers all come
  // from the stack.
  MOVE(8010D0FC, s1, a3);
  SW(8010D100, ra, 0x38, sp);
  ADDIU(8010D104, t0, s0, 0x18);
  ADDIU(8010D108, t1, s0, 0x30);
  ADDIU(8010D10C, t2, s0, 0x48);
  SW(8010D110, t0, 0xA8, s0);
  SW(8010D114, t1, 0xAC, s0);
  SW(8010D118, t2, 0xB0, s0);
  // Only the first 8 bytes of each 24-byte corner record are written here; the texture, colour and
  // screen fields are filled by later steps.
  LWL(8010D11C, t3, 3, a0);
  LWR(8010D120, t3, 0, a0);
  NOP(8010D124);
  SWL(8010D128, t3, 0x1B, s0);
  SWR(8010D12C, t3, 0x18, s0);
  LWL(8010D130, t3, 7, a0);
  LWR(8010D134, t3, 4, a0);
  NOP(8010D138);
  SWL(8010D13C, t3, 0x1F, s0);
  SWR(8010D140, t3, 0x1C, s0);
  LWL(8010D144, t3, 3, a1);
  LWR(8010D148, t3, 0, a1);
  NOP(8010D14C);
  SWL(8010D150, t3, 0x33, s0);
  SWR(8010D154, t3, 0x30, s0);
  LWL(8010D158, t3, 7, a1);
  LWR(8010D15C, t3, 4, a1);
  NOP(8010D160);
  SWL(8010D164, t3, 0x37, s0);
  SWR(8010D168, t3, 0x34, s0);
  LWL(8010D16C, t3, 3, a2);
  LWR(8010D170, t3, 0, a2);
  NOP(8010D174);
  SWL(8010D178, t3, 0x4B, s0);
  SWR(8010D17C, t3, 0x48, s0);
  LWL(8010D180, t3, 7, a2);
  LWR(8010D184, t3, 4, a2);
  NOP(8010D188);
  SWL(8010D18C, t3, 0x4F, s0);
  SWR(8010D190, t3, 0x4C, s0);
  ADDIU(8010D194, t5, s0, 0x40);
  SW(8010D198, t5, 0x10, sp);
  ADDIU(8010D19C, t5, s0, 0x58);
  SW(8010D1A0, t5, 0x14, sp);
  ADDIU(8010D1A4, t5, sp, 0x24);
  SW(8010D1A8, t5, 0x18, sp);
  ADDIU(8010D1AC, t5, sp, 0x28);
  SW(8010D1B0, t5, 0x1C, sp);
  ADDIU(8010D1B4, t5, sp, 0x2C);
  SW(8010D1B8, t5, 0x20, sp);
  MOVE(8010D1BC, a0, t0);
  MOVE(8010D1C0, a1, t1);
  MOVE(8010D1C4, a2, t2);
  JAL(8010D1C8, 8010CD1C, ADDIU(8010D1CC, a3, s0, 0x28));
// For a dropped triangle ot_entry, the clut and the texture and colour words are not stored, so
// the work area keeps its earlier values there.
XL_BLOCK(8010D1D0) // a back face returns the primitive pointer
  BLEZ(8010D1D0, v0, 8010D2B8, LW(8010D1D4, v0, 0x64, sp));
XL_BLOCK(8010D1D8) // the depths
  ADDIU(8010D1D8, a0, s0, 0x2C);
  ADDIU(8010D1DC, a1, s0, 0x44);
  JAL(8010D1E0, 8010CCFC, ADDIU(8010D1E4, a2, s0, 0x5C));
XL_BLOCK(8010D1E8) // ot_entry, colour word 0 as the colour code, clut and texture page, the texture and colour words, the chain
  LW(8010D1E8, t7, 0x68, sp);
  NOP(8010D1EC);
  SW(8010D1F0, t7, 0x14, s0);
  // t6 keeps the pointer to colour word 0 for a second read further down, so the steps between
  // must not reuse it.
  LW(8010D1F4, t6, 0x58, sp);
  NOP(8010D1F8);
  LWL(8010D1FC, t7, 3, t6);
  LWR(8010D200, t7, 0, t6);
  NOP(8010D204);
  SWL(8010D208, t7, 0x13, s0);
  SWR(8010D20C, t7, 0x10, s0);
  // The high half of a little-endian word is at offset 2: a texture word 0 of 0x12345678 gives
  // clut 0x1234. The texture page comes from word 1 in the same way.
  LHU(8010D210, t7, 2, s1);
  NOP(8010D214);
  SH(8010D218, t7, 0xC, s0);
  LW(8010D21C, t8, 0x50, sp);
  NOP(8010D220);
  LHU(8010D224, t7, 2, t8);
  NOP(8010D228);
  SH(8010D22C, t7, 0xE, s0);
  // The texture words are stored whole at 24 + 24k + 8, so the clut and texture page halves stay
  // in the corner records too. t8 still points to texture word 1 from the step above.
  LW(8010D230, t7, 0, s1);
  NOP(8010D234);
  SW(8010D238, t7, 0x20, s0);
  LW(8010D23C, t7, 0, t8);
  NOP(8010D240);
  SW(8010D244, t7, 0x38, s0);
  LW(8010D248, t9, 0x54, sp);
  NOP(8010D24C);
  LW(8010D250, t7, 0, t9);
  NOP(8010D254);
  SW(8010D258, t7, 0x50, s0);
  // The gouraud part starts here: colour word 0 is read again through t6 for corner 0, then t8 is
  // reloaded with the pointers for corners 1 and 2.
  LW(8010D25C, t7, 0, t6);
  NOP(8010D260);
  SW(8010D264, t7, 0x24, s0);
  LW(8010D268, t8, 0x5C, sp);
  NOP(8010D26C);
  LW(8010D270, t7, 0, t8);
  NOP(8010D274);
  SW(8010D278, t7, 0x3C, s0);
  LW(8010D27C, t8, 0x60, sp);
  NOP(8010D280);
  LW(8010D284, t7, 0, t8);
  NOP(8010D288);
  SW(8010D28C, t7, 0x54, s0);
  NOP(8010D290);
  NOP(8010D294);
  NOP(8010D298);
  NOP(8010D29C);
  NOP(8010D2A0);
  // The arguments match the untextured entry's; only the chain head differs, and it relies on both
  // the texture and the colour slots being filled.
  LW(8010D2A4, a0, 0x64, sp);
  MOVE(8010D2A8, a1, s0);
  MOVE(8010D2AC, a2, zero);
  JAL(8010D2B0, 8010E6D4, ADDIU(8010D2B4, a3, s0, 0x60));
XL_BLOCK(8010D2B8) // return the chain's pointer
  LW(8010D2B8, ra, 0x38, sp);
  LW(8010D2BC, s1, 0x34, sp);
  LW(8010D2C0, s0, 0x30, sp);
  JR(8010D2C4, ra, ADDIU(8010D2C8, sp, sp, 0x40));
XL_END
