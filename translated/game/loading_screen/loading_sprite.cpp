// A loading sprite from the image record, as a SpriteList entry is built
// but with only the enable and priority words before its SpriteRecord and
// r, g and b at 128.
#include "translated/kit/xl_kit.h"

// a0 the loading sprite, 0-2, not bounded. s0 the sprite, s1 the image
// record, s2 the depth bit of its mode. Frame 40: s0-s3 +16, ra +32.
XL_GAME_FN(800FC748, 44, (800FC7F8, 43), (800FC8A4, 6))
XL_BLOCK(800FC748)
  ADDIU(800FC748, sp, sp, -40);
  SW(800FC74C, s0, 16, sp);
  SW(800FC750, s1, 20, sp);
  SW(800FC754, s2, 24, sp);
  SW(800FC758, s3, 28, sp);
  SW(800FC75C, ra, 32, sp);
  SLL(800FC760, v0, a0, 3);
  SLL(800FC764, v1, a0, 1);
  ADDU(800FC768, v0, v0, v1);
  ADDU(800FC76C, v0, v0, a0);
  SLL(800FC770, v0, v0, 2);
  LUI(800FC774, s0, 0x801A);
  ADDIU(800FC778, s0, s0, 0x7DA8); // guest_loading_indicator
  ADDU(800FC77C, s0, s0, v0);
  LUI(800FC780, s1, 0x801B);
  ADDIU(800FC784, s1, s1, -0x6C90); // the image record
  LW(800FC788, v0, 0, s1);
  NOP(800FC78C);
  ANDI(800FC790, s2, v0, 1); // 0: 4-bit, 1: 8-bit; the mode keeps only this bit
  SW(800FC794, s2, 0, s1);
  SW(800FC798, zero, 0, s0);
  LI(800FC79C, v0, 0x800);
  SW(800FC7A0, v0, 4, s0);
  SLL(800FC7A4, v0, s2, 24);
  SW(800FC7A8, v0, 8, s0);
  SH(800FC7AC, zero, 12, s0);
  SH(800FC7B0, zero, 14, s0);
  LHU(800FC7B4, v0, 8, s1); // w: 4 or 2 pixels per VRAM unit
  LI(800FC7B8, v1, 2);
  SUBU(800FC7BC, v1, v1, s2);
  SLLV(800FC7C0, v0, v0, v1);
  SH(800FC7C4, v0, 16, s0);
  LHU(800FC7C8, v1, 10, s1);
  ANDI(800FC7CC, v0, v0, 0xFFFF);
  SH(800FC7D0, v1, 18, s0);
  SRL(800FC7D4, v0, v0, 1);
  SH(800FC7D8, v0, 32, s0);
  SRL(800FC7DC, v1, v1, 1);
  SH(800FC7E0, v1, 34, s0);
  LH(800FC7E4, a2, 4, s1);
  LH(800FC7E8, a3, 6, s1);
  MOVE(800FC7EC, a0, s2);
  JAL(800FC7F0, 80124FBC, MOVE(800FC7F4, a1, zero));
XL_BLOCK(800FC7F8)
  SH(800FC7F8, v0, 20, s0);
  LH(800FC7FC, v0, 4, s1); // u: (x rem 64) * (4 - 2m)
  NOP(800FC800);
  SRA(800FC804, v1, v0, 31);
  SRL(800FC808, v1, v1, 26);
  ADDU(800FC80C, v1, v0, v1);
  LI(800FC810, at, -64);
  AND(800FC814, v1, v1, at);
  SUBU(800FC818, v0, v0, v1);
  SLL(800FC81C, a0, s2, 1);
  LI(800FC820, v1, 4);
  SUBU(800FC824, v1, v1, a0);
  MULT(800FC828, v0, v1);
  MFLO(800FC82C, v0);
  SB(800FC830, v0, 22, s0);
  LH(800FC834, v0, 6, s1); // v: y rem 256
  NOP(800FC838);
  SRA(800FC83C, v1, v0, 31);
  SRL(800FC840, v1, v1, 24);
  ADDU(800FC844, v1, v0, v1);
  LI(800FC848, at, -256);
  AND(800FC84C, v1, v1, at);
  SUBU(800FC850, v0, v0, v1);
  SB(800FC854, v0, 23, s0);
  LHU(800FC858, v0, 16, s1); // the colour table's VRAM position as it lies
  LHU(800FC85C, v1, 18, s1);
  SH(800FC860, v0, 24, s0);
  SH(800FC864, v1, 26, s0);
  LI(800FC868, v0, 128);
  SB(800FC86C, v0, 28, s0);
  SB(800FC870, v0, 29, s0);
  SB(800FC874, v0, 30, s0);
  LI(800FC878, v0, 4096);
  SH(800FC87C, v0, 36, s0);
  SH(800FC880, v0, 38, s0);
  SW(800FC884, zero, 40, s0);
  LW(800FC888, ra, 32, sp);
  LW(800FC88C, s3, 28, sp);
  LW(800FC890, s2, 24, sp);
  LW(800FC894, s1, 20, sp);
  LW(800FC898, s0, 16, sp);
  JR(800FC89C, ra, ADDIU(800FC8A0, sp, sp, 40));
XL_BLOCK(800FC8A4) // the rest of the guest range, up to the next routine; nothing runs here
  NOP(800FC8A4);
  NOP(800FC8A8);
  NOP(800FC8AC);
  NOP(800FC8B0);
  NOP(800FC8B4);
  NOP(800FC8B8);
  XL_FALLS_INTO(800FC8BC);
XL_END
