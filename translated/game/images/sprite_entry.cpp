// A SpriteList entry from the image record: disabled, unplaced, at unit
// scale, its texture page, u and v from where the image lies in VRAM.
#include "translated/kit/xl_kit.h"

// a0 the entry index, not bounded. s0 the entry, s1 the image record, s2
// the depth bit of its mode. The remainders truncate toward zero. Frame
// 40: s0-s3 +16, ra +32.
XL_GAME_FN(800FBF50, 50, (800FC018, 45), (800FC0CC, 9))
XL_BLOCK(800FBF50)
  ADDIU(800FBF50, sp, sp, -40);
  SW(800FBF54, s0, 16, sp);
  SW(800FBF58, s1, 20, sp);
  SW(800FBF5C, s2, 24, sp);
  SW(800FBF60, s3, 28, sp);
  SW(800FBF64, ra, 32, sp);
  SLL(800FBF68, v0, a0, 4);
  ADDU(800FBF6C, v0, v0, a0);
  SLL(800FBF70, v0, v0, 2);
  LUI(800FBF74, s0, 0x801A);
  ADDIU(800FBF78, s0, s0, 0x5BA8); // guest_sprite_list
  ADDU(800FBF7C, s0, s0, v0);
  LUI(800FBF80, s1, 0x801B);
  ADDIU(800FBF84, s1, s1, -0x6C90); // the image record
  LW(800FBF88, v0, 0, s1);
  NOP(800FBF8C);
  ANDI(800FBF90, s2, v0, 1); // 0: 4-bit, 1: 8-bit; the mode keeps only this bit
  SW(800FBF94, s2, 0, s1);
  SW(800FBF98, zero, 0, s0);
  LI(800FBF9C, v0, 0x800);
  SW(800FBFA0, v0, 4, s0);
  SW(800FBFA4, zero, 8, s0);
  SW(800FBFA8, zero, 12, s0);
  SW(800FBFAC, zero, 16, s0);
  SW(800FBFB0, zero, 20, s0);
  LI(800FBFB4, v0, 1);
  SW(800FBFB8, v0, 24, s0);
  LI(800FBFBC, v0, 3);
  SW(800FBFC0, v0, 28, s0);
  SLL(800FBFC4, v0, s2, 24);
  SW(800FBFC8, v0, 32, s0);
  SH(800FBFCC, zero, 36, s0);
  SH(800FBFD0, zero, 38, s0);
  LHU(800FBFD4, v0, 8, s1); // w: 4 or 2 pixels per VRAM unit
  LI(800FBFD8, v1, 2);
  SUBU(800FBFDC, v1, v1, s2);
  SLLV(800FBFE0, v0, v0, v1);
  SH(800FBFE4, v0, 40, s0);
  LHU(800FBFE8, v1, 10, s1);
  ANDI(800FBFEC, v0, v0, 0xFFFF);
  SH(800FBFF0, v1, 42, s0);
  SRL(800FBFF4, v0, v0, 1);
  SH(800FBFF8, v0, 56, s0);
  SRL(800FBFFC, v1, v1, 1);
  SH(800FC000, v1, 58, s0);
  LH(800FC004, a2, 4, s1);
  LH(800FC008, a3, 6, s1);
  MOVE(800FC00C, a0, s2);
  JAL(800FC010, 80124FBC, MOVE(800FC014, a1, zero));
XL_BLOCK(800FC018)
  SH(800FC018, v0, 44, s0);
  LH(800FC01C, v0, 4, s1); // u: (x rem 64) * (4 - 2m)
  NOP(800FC020);
  SRA(800FC024, v1, v0, 31);
  SRL(800FC028, v1, v1, 26);
  ADDU(800FC02C, v1, v0, v1);
  LI(800FC030, at, -64);
  AND(800FC034, v1, v1, at);
  SUBU(800FC038, v0, v0, v1);
  SLL(800FC03C, a0, s2, 1);
  LI(800FC040, v1, 4);
  SUBU(800FC044, v1, v1, a0);
  MULT(800FC048, v0, v1);
  MFLO(800FC04C, v0);
  SB(800FC050, v0, 46, s0);
  LH(800FC054, v0, 6, s1); // v: y rem 256
  NOP(800FC058);
  SRA(800FC05C, v1, v0, 31);
  SRL(800FC060, v1, v1, 24);
  ADDU(800FC064, v1, v0, v1);
  LI(800FC068, at, -256);
  AND(800FC06C, v1, v1, at);
  SUBU(800FC070, v0, v0, v1);
  SB(800FC074, v0, 47, s0);
  LHU(800FC078, v0, 16, s1); // the colour table's VRAM position as it lies
  LHU(800FC07C, v1, 18, s1);
  SH(800FC080, v0, 48, s0);
  SH(800FC084, v1, 50, s0);
  LUI(800FC088, v0, 0x8014);
  LBU(800FC08C, v0, -0x43A4, v0); // guest_sprite_intensity
  NOP(800FC090);
  SB(800FC094, v0, 52, s0);
  SB(800FC098, v0, 53, s0);
  SB(800FC09C, v0, 54, s0);
  LI(800FC0A0, v0, 4096);
  SH(800FC0A4, v0, 60, s0);
  SH(800FC0A8, v0, 62, s0);
  SW(800FC0AC, zero, 64, s0);
  LW(800FC0B0, ra, 32, sp);
  LW(800FC0B4, s3, 28, sp);
  LW(800FC0B8, s2, 24, sp);
  LW(800FC0BC, s1, 20, sp);
  LW(800FC0C0, s0, 16, sp);
  JR(800FC0C4, ra, ADDIU(800FC0C8, sp, sp, 40));
XL_BLOCK(800FC0CC) // the rest of the guest range, up to the next routine; nothing runs here
  NOP(800FC0CC);
  NOP(800FC0D0);
  NOP(800FC0D4);
  NOP(800FC0D8);
  NOP(800FC0DC);
  NOP(800FC0E0);
  NOP(800FC0E4);
  NOP(800FC0E8);
  NOP(800FC0EC);
  XL_FALLS_INTO(800FC0F0);
XL_END
