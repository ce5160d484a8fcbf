// The shell's screen: the GPU ready wait, the 640 x 480 interlaced set-up,
// the clear (or swap and clear) and the field wait that keeps calling its
// callback until the next video field begins. GP0 and GP1 only.
#include "translated/bios/shell/guest_bios_shell.h"
#include "translated/kit/xl_kit.h"

// Only a0, v0 and v1 change: callers keep values in a1-a3 and t0-t1.
XL_BIOS_FN(1FC0B928, 2, (BFC0B930, 5), (BFC0B944, 2))
XL_BLOCK(80031428)
  LUI(80031428, v1, 0x1F80);
  LUI(8003142C, a0, 0x0400);
XL_BLOCK(80031430)
  LW(80031430, v0, 0x1814, v1);
  NOP(80031434);
  AND(80031438, v0, v0, a0);
  BEQ(8003143C, v0, zero, 80031430, NOP(80031440));
XL_BLOCK(80031444)
  JR(80031444, ra, NOP(80031448));
XL_END

// a1 goes to its slot in the caller's frame and comes back masked to its
// colour bytes. With a0 = 0 only the fill at x 0; otherwise the buffer
// flips, the display shows the other area and drawing moves to this one.
XL_BIOS_FN(1FC0B94C, 6, (BFC0B964, 8), (BFC0B984, 1), (BFC0B988, 7), (BFC0B9A4, 1), (BFC0B9A8, 2),
           (BFC0B9B0, 5), (BFC0B9C4, 7), (BFC0B9E0, 3), (BFC0B9EC, 2), (BFC0B9F4, 15))
XL_BLOCK(8003144C)
  ADDIU(8003144C, sp, sp, -24);
  SW(80031450, ra, 16, sp);
  SW(80031454, a1, 28, sp);
  LUI(80031458, t1, 0x1F80);
  BEQ(8003145C, a0, zero, 800314EC, MOVE(80031460, t2, zero));
XL_BLOCK(80031464)
  LUI(80031464, t3, shell_draw_buffer >> 16);
  LW(80031468, v0, (s16)(shell_draw_buffer & 0xFFFF), t3);
  LI(8003146C, t4, 0x280);
  XORI(80031470, v1, v0, 1);
  SW(80031474, v1, (s16)(shell_draw_buffer & 0xFFFF), t3);
  LI(80031478, t5, 1);
  BNE(8003147C, v0, t5, 80031488, NOP(80031480));
XL_BLOCK(80031484)
  MOVE(80031484, t4, zero);
XL_BLOCK(80031488) // the display start, without a wait
  LUI(80031488, v0, 0x0500);
  OR(8003148C, v0, v0, t4);
  SW(80031490, v0, 0x1814, t1);
  LW(80031494, v1, (s16)(shell_draw_buffer & 0xFFFF), t3);
  LI(80031498, t2, 0x280);
  BEQ(8003149C, v1, zero, 800314A8, NOP(800314A0));
XL_BLOCK(800314A4)
  MOVE(800314A4, t2, zero);
XL_BLOCK(800314A8) // t2 = the drawing x
  JAL(800314A8, 80031428, NOP(800314AC));
XL_BLOCK(800314B0)
  LUI(800314B0, v0, 0xE300);
  OR(800314B4, v0, v0, t2);
  SW(800314B8, v0, 0x1810, t1);
  JAL(800314BC, 80031428, ADDIU(800314C0, t4, t2, 639));
XL_BLOCK(800314C4) // x + 639 spills into the y field at x 640
  ANDI(800314C4, t4, t4, 0xFFFF);
  LUI(800314C8, v0, 0xE407);
  ORI(800314CC, v0, v0, 0x7C00);
  OR(800314D0, v0, v0, t4);
  SW(800314D4, v0, 0x1810, t1);
  JAL(800314D8, 80031428, NOP(800314DC));
XL_BLOCK(800314E0)
  LUI(800314E0, v0, 0xE500);
  OR(800314E4, v0, v0, t2);
  SW(800314E8, v0, 0x1810, t1);
XL_BLOCK(800314EC)
  JAL(800314EC, 80031428, NOP(800314F0));
XL_BLOCK(800314F4) // the fill: colour, position, size
  LW(800314F4, t0, 28, sp);
  LUI(800314F8, v0, 0x00FF);
  ORI(800314FC, v0, v0, 0xFFFF);
  AND(80031500, t0, t0, v0);
  LUI(80031504, v0, 0x0200);
  OR(80031508, t0, t0, v0);
  SW(8003150C, t0, 0x1810, t1);
  SW(80031510, t2, 0x1810, t1);
  LUI(80031514, v0, 0x01E0);
  ORI(80031518, v0, v0, 0x0280);
  SW(8003151C, v0, 0x1810, t1);
  LW(80031520, ra, 16, sp);
  ADDIU(80031524, sp, sp, 24);
  JR(80031528, ra, NOP(8003152C));
XL_END

// a0 != 0 picks the status method unless a debugging host shows its
// signature at 0x1F802080. The status method awaits bit 31 = 1, bit 13 = 0
// with the parity flag at 0 and the opposite with it at 1, then flips the
// flag; the other method waits for the vertical-blank flag and acknowledges
// only it. s0 holds the callback, s1 the ports, s2 the flag's page or the
// saved interrupt mask.
XL_POLLING(1FC0BAA8)
XL_PURE_WAIT(800315E0) // a pass with its hook's CD-ROM step and timer tick changes nothing
XL_BIOS_FN(1FC0BAA8, 8, (BFC0BAC8, 6), (BFC0BAE0, 8), (BFC0BB00, 2), (BFC0BB08, 2), (BFC0BB10, 2),
           (BFC0BB18, 2), (BFC0BB20, 5), (BFC0BB34, 5), (BFC0BB48, 2), (BFC0BB50, 2), (BFC0BB58, 5),
           (BFC0BB6C, 6))
XL_BLOCK(800315A8)
  ADDIU(800315A8, sp, sp, -32);
  SW(800315AC, s0, 16, sp);
  SW(800315B0, s1, 20, sp);
  SW(800315B4, s2, 24, sp);
  SW(800315B8, ra, 28, sp);
  MOVE(800315BC, s0, a1);
  BEQ(800315C0, a0, zero, 80031620, LUI(800315C4, s1, 0x1F80));
XL_BLOCK(800315C8)
  LUI(800315C8, v0, 0x1F80);
  LW(800315CC, v0, 0x2080, v0);
  LUI(800315D0, v1, shell_host_signature >> 16);
  ORI(800315D4, v1, v1, shell_host_signature & 0xFFFF);
  BEQ(800315D8, v0, v1, 80031620, LUI(800315DC, s2, shell_field_parity >> 16));
XL_BLOCK(800315E0) // the awaited state tested before any callback
  LW(800315E0, v0, 0x1814, s1);
  LW(800315E4, v1, (s16)(shell_field_parity & 0xFFFF), s2);
  SRL(800315E8, a0, v0, 31);
  SRL(800315EC, a1, v0, 13);
  ANDI(800315F0, a1, a1, 1);
  SLTIU(800315F4, v1, v1, 1);
  BNE(800315F8, a0, v1, 80031610, NOP(800315FC));
XL_BLOCK(80031600)
  BEQ(80031600, a1, v1, 80031610, NOP(80031604));
XL_BLOCK(80031608)
  B(80031608, 8003166C, SW(8003160C, v1, (s16)(shell_field_parity & 0xFFFF), s2));
XL_BLOCK(80031610)
  JALR(80031610, ra, s0, NOP(80031614));
XL_BLOCK(80031618)
  B(80031618, 800315E0, NOP(8003161C));
XL_BLOCK(80031620) // the interrupt registers through their uncached mirror
  LUI(80031620, s1, 0xBF80);
  LW(80031624, s2, 0x1074, s1);
  NOP(80031628);
  ORI(8003162C, v0, s2, 1);
  SW(80031630, v0, 0x1074, s1);
XL_BLOCK(80031634)
  LW(80031634, v0, 0x1070, s1);
  NOP(80031638);
  ANDI(8003163C, v0, v0, 1);
  BNE(80031640, v0, zero, 80031658, NOP(80031644));
XL_BLOCK(80031648)
  JALR(80031648, ra, s0, NOP(8003164C));
XL_BLOCK(80031650)
  B(80031650, 80031634, NOP(80031654));
XL_BLOCK(80031658)
  LW(80031658, v0, 0x1070, s1);
  LI(8003165C, v1, -2);
  AND(80031660, v0, v0, v1);
  SW(80031664, v0, 0x1070, s1);
  SW(80031668, s2, 0x1074, s1);
XL_BLOCK(8003166C)
  LW(8003166C, ra, 28, sp);
  LW(80031670, s2, 24, sp);
  LW(80031674, s1, 20, sp);
  LW(80031678, s0, 16, sp);
  JR(8003167C, ra, ADDIU(80031680, sp, sp, 32));
XL_END

// Five GP1 words back to back, then the drawing area and offset through
// the ready wait; the display stays off until the caller turns it on.
XL_BIOS_FN(1FC0BB94, 20, (BFC0BBE4, 4), (BFC0BBF4, 5), (BFC0BC08, 6))
XL_BLOCK(80031694)
  ADDIU(80031694, sp, sp, -24);
  SW(80031698, ra, 16, sp);
  LUI(8003169C, t0, 0x1F80);
  SW(800316A0, zero, 0x1814, t0);
  SLTU(800316A4, t1, zero, a0);
  SLL(800316A8, t1, t1, 3);
  LUI(800316AC, v0, 0x0800);
  ORI(800316B0, v0, v0, 0x27);
  OR(800316B4, v0, v0, t1);
  SW(800316B8, v0, 0x1814, t0);
  LUI(800316BC, v0, 0x06C6);
  ORI(800316C0, v0, v0, 0x0260);
  SW(800316C4, v0, 0x1814, t0);
  LUI(800316C8, v0, 0x0703);
  ORI(800316CC, v0, v0, 0xFC10);
  SW(800316D0, v0, 0x1814, t0);
  LUI(800316D4, v0, 0x0500);
  ORI(800316D8, v0, v0, 0x0800);
  JAL(800316DC, 80031428, SW(800316E0, v0, 0x1814, t0));
XL_BLOCK(800316E4)
  LUI(800316E4, v0, 0xE300);
  SW(800316E8, v0, 0x1810, t0);
  JAL(800316EC, 80031428, NOP(800316F0));
XL_BLOCK(800316F4)
  LUI(800316F4, v0, 0xE407);
  ORI(800316F8, v0, v0, 0x7E7F);
  SW(800316FC, v0, 0x1810, t0);
  JAL(80031700, 80031428, NOP(80031704));
XL_BLOCK(80031708)
  LUI(80031708, v0, 0xE500);
  SW(8003170C, v0, 0x1810, t0);
  LW(80031710, ra, 16, sp);
  ADDIU(80031714, sp, sp, 24);
  JR(80031718, ra, NOP(8003171C));
XL_END

