// The cause dispatch, offered every exception by the list walk: 0 for an
// interrupt; system calls 0-3 edit the caller's saved frame and end the
// exception; numbers 4 and up and other exception codes become events of
// class 0xF0000010. v0 holds the current thread block and a0 the process
// block throughout. The image cuts its tail into many small functions, some
// of them entered in a delay slot; each hands on to the next through the
// dispatcher. Last, the routine that puts the exception handler record on a
// list.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(00001F6C, 10, (BFC1FF68, 4), (BFC1FF78, 8), (BFC1FF98, 2), (BFC1FFA0, 2), (BFC1FFA8, 2),
           (BFC1FFB0, 3), (BFC1FFBC, 3), (BFC1FFC8, 2), (BFC1FFD0, 1))
XL_BLOCK(00001F6C)
  LUI(00001F6C, v0, 0);
  LW(00001F70, a0, bios_systab_process_blocks, v0);
  NOP(00001F74);
  LW(00001F78, v0, 0, a0);              // the current thread block
  NOP(00001F7C);
  LW(00001F80, v1, 0x98, v0);           // the saved cause
  NOP(00001F84);
  ANDI(00001F88, v1, v1, 0x3C);
  BEQ(00001F8C, v1, zero, 00002074, NOP(00001F90)); // an interrupt: v0 := 0
XL_BLOCK(00001F94)
  ADDIU(00001F94, sp, sp, -24);
  LI(00001F98, a1, 0x20);
  BNE(00001F9C, v1, a1, 00002050, SW(00001FA0, ra, 20, sp)); // not a system call
XL_BLOCK(00001FA4)                     // a system call: the caller resumes after it
  LW(00001FA4, v1, 0x88, v0);
  LI(00001FA8, a1, 2);
  ADDIU(00001FAC, v1, v1, 4);
  SW(00001FB0, v1, 0x88, v0);
  LW(00001FB4, v1, 0x18, v0);           // its number, the saved a0
  NOP(00001FB8);
  BEQ(00001FBC, v1, a1, 00002024, SLTIU(00001FC0, a1, v1, 3));
XL_BLOCK(00001FC4)
  BEQ(00001FC4, a1, zero, 00001FDC, NOP(00001FC8));
XL_BLOCK(00001FCC)
  BNE(00001FCC, v1, zero, 00001FFC, NOP(00001FD0));
XL_BLOCK(00001FD4)                     // system call 0, and where every call ends
  JAL(00001FD4, 000029CC, NOP(00001FD8));
XL_BLOCK(00001FDC)
  LI(00001FDC, a1, 3);
  BEQ(00001FE0, v1, a1, 00002038, LI(00001FE4, a1, 0x4000));
XL_BLOCK(00001FE8)                     // 4 and up, unsigned: the event (0xF0000010, 0x4000)
  LUI(00001FE8, a0, 0xF000);
  JAL(00001FEC, 00002610, ORI(00001FF0, a0, a0, 0x10));
XL_BLOCK(00001FF4)
  B(00001FF4, 00001FD4, NOP(00001FF8));
XL_BLOCK(00001FFC)                     // system call 1: the saved status
  LW(00001FFC, a0, 0x94, v0);
  XL_FALLS_INTO(00002000);
XL_END

XL_BIOS_FN(00002000, 1)
XL_BLOCK(00002000)
  NOP(00002000);
  XL_FALLS_INTO(00002004);
XL_END

XL_BIOS_FN(00002004, 1)
XL_BLOCK(00002004)
  ANDI(00002004, v1, a0, 0x404);
  XL_FALLS_INTO(00002008);
XL_END

XL_BIOS_FN(00002008, 1)
XL_BLOCK(00002008)
  XORI(00002008, v1, v1, 0x404);
  XL_FALLS_INTO(0000200C);
XL_END

XL_BIOS_FN(0000200C, 1)
XL_BLOCK(0000200C)
  SLTIU(0000200C, v1, v1, 1);           // 1 when bits 2 and 10 were both set
  XL_FALLS_INTO(00002010);
XL_END

XL_BIOS_FN(00002010, 1)
XL_BLOCK(00002010)
  SW(00002010, v1, 0x10, v0);           // the caller's v0
  XL_FALLS_INTO(00002014);
XL_END

// Both bits cleared on the way out.
XL_BIOS_FN(00002014, 4)
XL_BLOCK(00002014)
  LI(00002014, v1, -0x405);
  AND(00002018, a0, a0, v1);
  B(0000201C, 00001FD4, SW(00002020, a0, 0x94, v0));
XL_END

// Entered at the delay slot above: the store, then system call 2, which
// sets both bits and leaves the caller's v0 alone.
XL_BIOS_FN(00002020, 1, (BFC1FFF8, 3))
XL_BLOCK(00002020)
  SW(00002020, a0, 0x94, v0);
XL_BLOCK(00002024)
  LW(00002024, v1, 0x94, v0);
  NOP(00002028);
  ORI(0000202C, v1, v1, 0x404);
  XL_FALLS_INTO(00002030);
XL_END

// System call 3 from 0x2038: the saved a1 becomes the current thread,
// unchecked.
XL_BIOS_FN(00002030, 2, (BFC2000C, 1))
XL_BLOCK(00002030)
  B(00002030, 00001FD4, SW(00002034, v1, 0x94, v0));
XL_BLOCK(00002038)
  LW(00002038, v1, 0x1C, v0);
  XL_FALLS_INTO(0000203C);
XL_END

XL_BIOS_FN(0000203C, 1)
XL_BLOCK(0000203C)
  NOP(0000203C);
  XL_FALLS_INTO(00002040);
XL_END

XL_BIOS_FN(00002040, 1)
XL_BLOCK(00002040)
  SW(00002040, v1, 0, a0);
  XL_FALLS_INTO(00002044);
XL_END

// The caller's v0 := 1 in its own block (v0 still names it); from 0x2050,
// any other exception code: the event (0xF0000010, 0x1000).
XL_BIOS_FN(00002044, 3, (BFC20024, 2))
XL_BLOCK(00002044)
  LI(00002044, v1, 1);
  B(00002048, 00001FD4, SW(0000204C, v1, 0x10, v0));
XL_BLOCK(00002050)
  LUI(00002050, a0, 0xF000);
  LI(00002054, a1, 0x1000);
  XL_FALLS_INTO(00002058);
XL_END

XL_BIOS_FN(00002058, 2)
XL_BLOCK(00002058)
  JAL(00002058, 00002610, ORI(0000205C, a0, a0, 0x10));
XL_END

// Then A0 function 40h as a tail call: it returns to the caller.
XL_BIOS_FN(00002060, 5)
XL_BLOCK(00002060)
  LI(00002060, t1, 0x40);
  LW(00002064, ra, 20, sp);
  LI(00002068, t9, 0xA0);
  JR(0000206C, t9, ADDIU(00002070, sp, sp, 24));
XL_END

// Entered at the delay slot above: the frame dropped, then the return of
// 0 that the interrupt takes at 0x2074.
XL_BIOS_FN(00002070, 1, (BFC20048, 2))
XL_BLOCK(00002070)
  ADDIU(00002070, sp, sp, 24);
XL_BLOCK(00002074)
  JR(00002074, ra, MOVE(00002078, v0, zero));
XL_END

// The exception handler record on list a0: the add routine's tail, with
// the caller's ra.
XL_BIOS_FN(0000207C, 3)
XL_BLOCK(0000207C)
  LUI(0000207C, a1, 0);
  J(00002080, 00001EB8, ADDIU(00002084, a1, a1, bios_exception_record));
XL_END
