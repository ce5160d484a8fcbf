// HEADER
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

// @@00003748
XL_BIOS_FN(00003748, 11, (BFC21748, 4), (BFC21758, 5), (BFC2176C, 1), (BFC21770, 3), (BFC2177C, 6))
XL_BLOCK(00003748)                     // a0 = port: its buffer invalid, the port off
  LUI(00003748, v0, 1);
  SLL(0000374C, v1, a0, 2);
  ADDU(00003750, v0, v0, v1);
  LW(00003754, v0, (s16)bios_pad_receive_pointers, v0);  // the port's receive buffer (0xAEDC + 4p)
  LI(00003758, v1, 0xFF);
  SB(0000375C, v1, 0, v0);
  LUI(00003760, v0, 1);
  LW(00003764, v0, (s16)bios_pad_deselect_pulse, v0);  // the deselect pulse flag (0xAEF0)
  NOP(00003768);
  BNE(0000376C, v0, zero, 00003784, NOP(00003770));
XL_BLOCK(00003774)                     // no pulse, control := 0
  LUI(00003774, v0, 0x1F80);
  SH(00003778, zero, (s16)(bios_sio0_control & 0xFFFF), v0);
  JR(0000377C, ra, NOP(00003780));
XL_BLOCK(00003784)                     // select the port alone, wait, then off
  ADDIU(00003784, sp, sp, -24);
  SW(00003788, ra, 20, sp);
  LUI(0000378C, v1, 0x1F80);
  BEQ(00003790, a0, zero, 0000379C, LI(00003794, v0, 2));
XL_BLOCK(00003798)                     // port 1
  LI(00003798, v0, 0x2002);
XL_BLOCK(0000379C)
  SH(0000379C, v0, (s16)(bios_sio0_control & 0xFFFF), v1);
  JAL(000037A0, 00002B20, LI(000037A4, a0, 10));
XL_BLOCK(000037A8)
  LUI(000037A8, v1, 0x1F80);
  SH(000037AC, zero, (s16)(bios_sio0_control & 0xFFFF), v1);
  LW(000037B0, ra, 20, sp);
  NOP(000037B4);
  JR(000037B8, ra, ADDIU(000037BC, sp, sp, 24));
XL_END

// @@000037C0
XL_BIOS_FN(000037C0, 14, (BFC217CC, 4), (BFC217DC, 2))
XL_BLOCK(000037C0)                     // reset, baud, mode, then control 0, 2, 0x2002, 0
  ADDIU(000037C0, sp, sp, -24);
  SW(000037C4, s0, 16, sp);
  SW(000037C8, ra, 20, sp);
  LUI(000037CC, s0, 0x1F80);
  ORI(000037D0, s0, s0, 0x104A);  // the control register
  LI(000037D4, v0, 64);
  SH(000037D8, v0, 0, s0);
  LI(000037DC, v0, 0x88);
  SH(000037E0, v0, 4, s0);  // baud reload
  LI(000037E4, v0, 0xD);
  SH(000037E8, v0, -2, s0);  // mode
  SH(000037EC, zero, 0, s0);
  JAL(000037F0, 00002B20, LI(000037F4, a0, 10));
XL_BLOCK(000037F8)
  LI(000037F8, v0, 2);
  SH(000037FC, v0, 0, s0);
  JAL(00003800, 00002B20, LI(00003804, a0, 10));
XL_BLOCK(00003808)
  LI(00003808, v0, 0x2002);
  SH(0000380C, v0, 0, s0);
  XL_FALLS_INTO(00003810);
XL_END

// @@00003810
XL_BIOS_FN(00003810, 2, (BFC217EC, 7))
XL_BLOCK(00003810)
  JAL(00003810, 00002B20, LI(00003814, a0, 10));
XL_BLOCK(00003818)
  SH(00003818, zero, 0, s0);
  LUI(0000381C, at, 0);
  SW(00003820, zero, bios_card_flag_check_off, at);  // the flag-check suppression word
  LW(00003824, ra, 20, sp);
  LW(00003828, s0, 16, sp);
  JR(0000382C, ra, ADDIU(00003830, sp, sp, 24));  // v0 = 0 from the busy-wait
XL_END
