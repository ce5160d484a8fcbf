/*
 * Prints the report as a run of calls to the formatter at 0xBFC091EC, then stores the stop byte
 * and branches to itself. Each call takes a text address in a0, up to three values in a1-a3 and a
 * fourth at sp+16. s0 is loaded once, before the first call, and the later prints read through it,
 * so the report depends on the formatter preserving s0.
 */
#include "translated/bios/debug_port/guest_bios_debug_port.h"
#include "translated/kit/xl_kit.h"

// The report of a table call no routine serves: the table, the number and
// the caller's return address, then the registers last saved in thread
// block 0, on the debug port; then the stop byte, and the caller never
// continues.
XL_BIOS_FN(1FC05C8C, 12, (BFC05CBC, 9), (BFC05CE0, 8), (BFC05D00, 8), (BFC05D20, 8), (BFC05D40, 8), (BFC05D60, 8), (BFC05D80, 8), (BFC05DA0, 8), (BFC05DC0, 8), (BFC05DE0, 5), (BFC05DF4, 3), (BFC05E00, 2), (BFC05E08, 2))
XL_BLOCK(BFC05C8C)
  ADDIU(BFC05C8C, sp, sp, -40);
  // The frame keeps sp+0 to sp+15 as the formatter's home slots and sp+16 for its fifth argument,
  // so the saves start above them.
  SW(BFC05C90, s0, 28, sp);
  SW(BFC05C94, s1, 32, sp);
  SW(BFC05C98, ra, 36, sp);
  // The arguments move up one register from the last to the first; the other order would overwrite
  // a2 and a1 before they were copied. This frees a0 for the text.
  MOVE(BFC05C9C, a3, a2); // the caller's return address
  MOVE(BFC05CA0, a2, a1); // the function number
  MOVE(BFC05CA4, a1, a0); // the table
  LW(BFC05CA8, s0, bios_thread_blocks_slot, zero); // thread block 0
  LUI(BFC05CAC, a0, 0xBFC1);
  // ADDIU sign-extends its immediate, so a low half of 0x8000 or more subtracts from 0xBFC10000:
  // 0x9A14 would give 0xBFC10000 - 0x65EC = 0xBFC09A14.
  ADDIU(BFC05CB0, a0, a0, (s16)(bios_report_call & 0xFFFF));
  JAL(BFC05CB4, BFC091EC, NOP(BFC05CB8));
XL_BLOCK(BFC05CBC) // cause
  LW(BFC05CBC, a3, 0x98, s0);
  LW(BFC05CC0, a2, 0x94, s0); // status
  LW(BFC05CC4, a1, 0x88, s0); // resume pc
  // Read from the coprocessor, not from the thread block, so it is the value at this point of the
  // report. The NOP covers the delay before s1 can be used.
  MFC0(BFC05CC8, s1, BADA); // the bad address now
  NOP(BFC05CCC);
  SW(BFC05CD0, s1, 16, sp);
  LUI(BFC05CD4, a0, 0xBFC1);
  JAL(BFC05CD8, BFC091EC, ADDIU(BFC05CDC, a0, a0, (s16)(bios_report_state & 0xFFFF)));
// Register n is at 0x08 + 4n in the block: r4 at 0x18, r31 at 0x84. Each group of four follows
// this.
XL_BLOCK(BFC05CE0) // r0-r3
  LW(BFC05CE0, v0, 0x14, s0);
  LW(BFC05CE4, a3, 0x10, s0);
  LW(BFC05CE8, a2, 0x0C, s0);
  LW(BFC05CEC, a1, 0x08, s0);
  LUI(BFC05CF0, a0, 0xBFC1);
  // The group's fourth register goes on the stack, since a0-a3 are taken by the text and the first
  // three.
  SW(BFC05CF4, v0, 16, sp);
  JAL(BFC05CF8, BFC091EC, ADDIU(BFC05CFC, a0, a0, (s16)(bios_report_r0 & 0xFFFF)));
XL_BLOCK(BFC05D00) // r4-r7
  LW(BFC05D00, v0, 0x24, s0);
  LW(BFC05D04, a3, 0x20, s0);
  LW(BFC05D08, a2, 0x1C, s0);
  LW(BFC05D0C, a1, 0x18, s0);
  LUI(BFC05D10, a0, 0xBFC1);
  SW(BFC05D14, v0, 16, sp);
  JAL(BFC05D18, BFC091EC, ADDIU(BFC05D1C, a0, a0, (s16)(bios_report_r4 & 0xFFFF)));
XL_BLOCK(BFC05D20) // r8-r11
  LW(BFC05D20, v0, 0x34, s0);
  LW(BFC05D24, a3, 0x30, s0);
  LW(BFC05D28, a2, 0x2C, s0);
  LW(BFC05D2C, a1, 0x28, s0);
  LUI(BFC05D30, a0, 0xBFC1);
  SW(BFC05D34, v0, 16, sp);
  JAL(BFC05D38, BFC091EC, ADDIU(BFC05D3C, a0, a0, (s16)(bios_report_r8 & 0xFFFF)));
XL_BLOCK(BFC05D40) // r12-r15
  LW(BFC05D40, v0, 0x44, s0);
  LW(BFC05D44, a3, 0x40, s0);
  LW(BFC05D48, a2, 0x3C, s0);
  LW(BFC05D4C, a1, 0x38, s0);
  LUI(BFC05D50, a0, 0xBFC1);
  SW(BFC05D54, v0, 16, sp);
  JAL(BFC05D58, BFC091EC, ADDIU(BFC05D5C, a0, a0, (s16)(bios_report_r12 & 0xFFFF)));
XL_BLOCK(BFC05D60) // r16-r19
  LW(BFC05D60, v0, 0x54, s0);
  LW(BFC05D64, a3, 0x50, s0);
  LW(BFC05D68, a2, 0x4C, s0);
  LW(BFC05D6C, a1, 0x48, s0);
  LUI(BFC05D70, a0, 0xBFC1);
  SW(BFC05D74, v0, 16, sp);
  JAL(BFC05D78, BFC091EC, ADDIU(BFC05D7C, a0, a0, (s16)(bios_report_r16 & 0xFFFF)));
XL_BLOCK(BFC05D80) // r20-r23
  LW(BFC05D80, v0, 0x64, s0);
  LW(BFC05D84, a3, 0x60, s0);
  LW(BFC05D88, a2, 0x5C, s0);
  LW(BFC05D8C, a1, 0x58, s0);
  LUI(BFC05D90, a0, 0xBFC1);
  SW(BFC05D94, v0, 16, sp);
  JAL(BFC05D98, BFC091EC, ADDIU(BFC05D9C, a0, a0, (s16)(bios_report_r20 & 0xFFFF)));
XL_BLOCK(BFC05DA0) // r24-r27
  LW(BFC05DA0, v0, 0x74, s0);
  LW(BFC05DA4, a3, 0x70, s0);
  LW(BFC05DA8, a2, 0x6C, s0);
  LW(BFC05DAC, a1, 0x68, s0);
  LUI(BFC05DB0, a0, 0xBFC1);
  SW(BFC05DB4, v0, 16, sp);
  JAL(BFC05DB8, BFC091EC, ADDIU(BFC05DBC, a0, a0, (s16)(bios_report_r24 & 0xFFFF)));
XL_BLOCK(BFC05DC0) // r28-r31
  LW(BFC05DC0, v0, 0x84, s0);
  LW(BFC05DC4, a3, 0x80, s0);
  LW(BFC05DC8, a2, 0x7C, s0);
  LW(BFC05DCC, a1, 0x78, s0);
  LUI(BFC05DD0, a0, 0xBFC1);
  SW(BFC05DD4, v0, 16, sp);
  JAL(BFC05DD8, BFC091EC, ADDIU(BFC05DDC, a0, a0, (s16)(bios_report_r28 & 0xFFFF)));
XL_BLOCK(BFC05DE0) // HI
  LW(BFC05DE0, a2, 0x8C, s0);
  LW(BFC05DE4, a1, 0x88, s0); // the resume pc again
  LUI(BFC05DE8, a0, 0xBFC1);
  JAL(BFC05DEC, BFC091EC, ADDIU(BFC05DF0, a0, a0, (s16)(bios_report_resume & 0xFFFF)));
XL_BLOCK(BFC05DF4)
  LUI(BFC05DF4, a0, 0xBFC1);
  JAL(BFC05DF8, BFC091EC, ADDIU(BFC05DFC, a0, a0, (s16)(bios_report_end & 0xFFFF)));
XL_BLOCK(BFC05E00)
  LUI(BFC05E00, v0, bios_debug_stop >> 16);
  // The offset is used without the texts' borrow from the upper half, which requires the address's
  // low half to be below 0x8000.
  SB(BFC05E04, zero, bios_debug_stop & 0xFFFF, v0); // the stop byte
// The saved s0, s1 and ra are not reloaded, because control stays here.
XL_BLOCK(BFC05E08)
  B(BFC05E08, BFC05E08, NOP(BFC05E0C));
XL_END

