// The shell CD-ROM driver's acknowledge side: the dispatcher by state, the
// handlers that drain a response and issue the next command, the stop and
// the error count. Entered from the poll inside the step's frame (s0 =
// 0x80040000, t0 = 0x1F800000, t1 = 0xBF800000).
#include "translated/bios/shell/guest_bios_shell.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC0B7A0, 6, (BFC0B7B8, 6))
XL_BLOCK(800312A0)
  LW(800312A0, v1, (s16)(shell_cd_state & 0xFFFF), s0);
  NOP(800312A4);
  ADDIU(800312A8, v1, v1, -1);
  SLTIU(800312AC, v0, v1, 10);
  BEQ(800312B0, v0, zero, 80030E78, SLL(800312B4, v1, v1, 2));
XL_BLOCK(800312B8)
  LUI(800312B8, v0, shell_cd_ack_table >> 16);
  ADDU(800312BC, v0, v0, v1);
  LW(800312C0, v0, (s16)(shell_cd_ack_table & 0xFFFF), v0);
  NOP(800312C4);
  JR(800312C8, v0, NOP(800312CC));
XL_END

// A response the sequence only drains.
XL_BIOS_FN(1FC0B7D4, 4)
XL_BLOCK(800312D4)
  SB(800312D4, zero, 0x1800, t0);
  LBU(800312D8, v0, 0x1801, t1);
  J(800312DC, 80030E78, NOP(800312E0));
XL_END

// GetTN acknowledged: its three bytes dropped, GetID, state 4.
XL_BIOS_FN(1FC0B7EC, 9)
XL_BLOCK(800312EC)
  SB(800312EC, zero, 0x1800, t0);
  LBU(800312F0, v0, 0x1801, t1);
  LBU(800312F4, v1, 0x1801, t0);
  LBU(800312F8, a2, 0x1801, t0);
  LI(800312FC, v0, 4);
  SW(80031300, v0, (s16)(shell_cd_state & 0xFFFF), s0);
  SB(80031304, zero, 0x1800, t0);
  J(80031308, 80031030, LI(8003130C, v1, 0x1A));
XL_END

// Setmode acknowledged: Setloc 00:02:16 (sector 16), state 6.
XL_BIOS_FN(1FC0B810, 11)
XL_BLOCK(80031310)
  SB(80031310, zero, 0x1800, t0);
  LBU(80031314, v0, 0x1801, t1);
  SB(80031318, zero, 0x1800, t0);
  SB(8003131C, zero, 0x1802, t0);
  LI(80031320, v1, 2);
  SB(80031324, v1, 0x1802, t0);
  LI(80031328, v0, 0x16);
  SB(8003132C, v0, 0x1802, t0);
  SB(80031330, v1, 0x1801, t0);
  J(80031334, 80030FC8, LI(80031338, v0, 6));
XL_END

// Setloc acknowledged: state 7 and ReadN; the tail stores v1 as the state
// and issues ReadN.
XL_BIOS_FN(1FC0B844, 5, (BFC0B858, 4))
XL_BLOCK(80031344)
  LUI(80031344, t0, 0x1F80);
  LUI(80031348, t1, 0xBF80);
  SB(8003134C, zero, 0x1800, t0);
  LBU(80031350, v0, 0x1801, t1);
  LI(80031354, v1, 7);
XL_BLOCK(80031358)
  SW(80031358, v1, (s16)(shell_cd_state & 0xFFFF), s0);
  SB(8003135C, zero, 0x1800, t0);
  J(80031360, 80031030, LI(80031364, v1, 6));
XL_END

// The root directory's Setloc acknowledged: state 11 and ReadN.
XL_BIOS_FN(1FC0B868, 4)
XL_BLOCK(80031368)
  SB(80031368, zero, 0x1800, t0);
  LBU(8003136C, v0, 0x1801, t1);
  J(80031370, 80031358, LI(80031374, v1, 11));
XL_END

XL_BIOS_FN(1FC0B880, 2)
XL_BLOCK(80031380)
  J(80031380, 80030FC8, MOVE(80031384, v0, zero));
XL_END

// Error: both bytes dropped, one more error counted; the 21st since the
// count was cleared restarts the sequence. Polling pauses for a delay.
XL_BIOS_FN(1FC0B888, 9, (BFC0B8AC, 2), (BFC0B8B4, 2))
XL_BLOCK(80031388)
  SB(80031388, zero, 0x1800, t0);
  LBU(8003138C, v0, 0x1801, t1);
  LBU(80031390, v1, 0x1801, t1);
  LUI(80031394, a0, shell_cd_error_count >> 16);
  LW(80031398, v1, (s16)(shell_cd_error_count & 0xFFFF), a0);
  LI(8003139C, v0, 20);
  ADDIU(800313A0, a1, v1, 1);
  BNE(800313A4, v1, v0, 800313B4, SW(800313A8, a1, (s16)(shell_cd_error_count & 0xFFFF), a0));
XL_BLOCK(800313AC)
  LI(800313AC, v0, 1);
  SW(800313B0, v0, (s16)(shell_cd_state & 0xFFFF), s0);
XL_BLOCK(800313B4)
  J(800313B4, 80031104, LI(800313B8, v0, 1));
XL_END

