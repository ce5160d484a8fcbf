// The kernel's exception path: the entry that saves the interrupted
// registers in the current thread's block, the walk of the four handler
// lists, the default exit through the jump buffer named at 0x4BF8 and the
// exception return. The cuts between the functions are the image's: an
// interrupt costs the guest these instructions, no-operations included.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

// v0 := CAUSE, v1 := EPC.
XL_BIOS_FN(0000279C, 4)
XL_BLOCK(0000279C)
  MFC0(0000279C, v0, CAUSE);
  MFC0(000027A0, v1, EPC);
  JR(000027A4, ra, NOP(000027A8));
XL_END

// The entry: k0 := the current thread's frame (its register 0), the first
// four registers saved; an interrupt that struck a GTE command word resumes
// after it.
XL_BIOS_FN(000027AC, 16, (BFC207C0, 3), (BFC207CC, 7))
XL_BLOCK(000027AC)
  NOP(000027AC);
  NOP(000027B0);
  NOP(000027B4);
  NOP(000027B8);
  LI(000027BC, k0, bios_system_table);
  LW(000027C0, k0, bios_systab_process_blocks - bios_system_table, k0);
  NOP(000027C4);
  LW(000027C8, k0, 0, k0);              // the current thread block
  NOP(000027CC);
  ADDI(000027D0, k0, k0, 8);
  SW(000027D4, at, 4, k0);
  SW(000027D8, v0, 8, k0);
  SW(000027DC, v1, 0xC, k0);
  SW(000027E0, ra, 0x7C, k0);
  JAL(000027E4, 0000279C, NOP(000027E8));
XL_BLOCK(000027EC)
  ANDI(000027EC, v0, v0, 0x3C);
  BNE(000027F0, v0, zero, 00002818, NOP(000027F4)); // not an interrupt
XL_BLOCK(000027F8)                     // the interrupted instruction: a GTE command?
  LW(000027F8, v0, 0, v1);
  NOP(000027FC);
  SRL(00002800, v0, v0, 24);
  ANDI(00002804, v0, v0, 0xFE);
  LI(00002808, at, 0x4A);
  BNE(0000280C, v0, at, 00002818, NOP(00002810));
XL_END

// The rest of the save and the walk. Entered at 0x2810 it runs the delay
// slot's no-operation and goes on to the +4. The sixteen no-operations at
// 0x281C are the image's; the controller driver writes a call of its fast
// path over the first four, and from then on this body no longer matches
// the image and the guest words run instead.
XL_BIOS_FN(00002810, 1, (BFC207E8, 1), (BFC207EC, 63), (BFC208E8, 4), (BFC208F8, 4), (BFC20908, 2),
           (BFC20910, 2), (BFC20918, 2), (BFC20920, 2), (BFC20928, 4), (BFC20938, 3))
XL_BLOCK(00002810)
  NOP(00002810);
XL_BLOCK(00002814)
  ADDI(00002814, v1, v1, 4);
XL_BLOCK(00002818)
  SW(00002818, v1, 0x80, k0);           // the return pc
  NOP(0000281C); NOP(00002820); NOP(00002824); NOP(00002828);
  NOP(0000282C); NOP(00002830); NOP(00002834); NOP(00002838);
  NOP(0000283C); NOP(00002840); NOP(00002844); NOP(00002848);
  NOP(0000284C); NOP(00002850); NOP(00002854); NOP(00002858);
  SW(0000285C, a0, 0x10, k0);
  SW(00002860, a1, 0x14, k0);
  SW(00002864, a2, 0x18, k0);
  SW(00002868, a3, 0x1C, k0);
  MFC0(0000286C, a0, SR);
  NOP(00002870);
  SW(00002874, a0, 0x8C, k0);
  MFC0(00002878, a1, CAUSE);
  NOP(0000287C);
  SW(00002880, a1, 0x90, k0);
  SW(00002884, k1, 0x6C, k0);
  SW(00002888, s0, 0x40, k0);
  SW(0000288C, s1, 0x44, k0);
  SW(00002890, s2, 0x48, k0);
  SW(00002894, s3, 0x4C, k0);
  SW(00002898, s4, 0x50, k0);
  SW(0000289C, s5, 0x54, k0);
  SW(000028A0, s6, 0x58, k0);
  SW(000028A4, s7, 0x5C, k0);
  SW(000028A8, t0, 0x20, k0);
  SW(000028AC, t1, 0x24, k0);
  SW(000028B0, t2, 0x28, k0);
  SW(000028B4, t3, 0x2C, k0);
  SW(000028B8, t4, 0x30, k0);
  SW(000028BC, t5, 0x34, k0);
  SW(000028C0, t6, 0x38, k0);
  SW(000028C4, t7, 0x3C, k0);
  SW(000028C8, t8, 0x60, k0);
  SW(000028CC, t9, 0x64, k0);
  SW(000028D0, gp, 0x70, k0);
  SW(000028D4, sp, 0x74, k0);
  SW(000028D8, fp, 0x78, k0);
  MFHI(000028DC, a0);
  NOP(000028E0);
  SW(000028E4, a0, 0x84, k0);
  MFLO(000028E8, a0);
  NOP(000028EC);
  SW(000028F0, a0, 0x88, k0);
  LUI(000028F4, sp, 0);
  LW(000028F8, sp, bios_kernel_stack, sp);
  LUI(000028FC, s3, 0);
  LW(00002900, s3, bios_systab_handler_lists, s3);
  MOVE(00002904, gp, zero);
  MOVE(00002908, fp, sp);
  ADDI(0000290C, s4, s3, 0x20);         // the end of the four slots
  NOP(00002910);
XL_BLOCK(00002914)                     // s3: the slot; s6: the record
  LW(00002914, s6, 0, s3);
  NOP(00002918);
  BEQ(0000291C, s6, zero, 00002964, NOP(00002920));
XL_BLOCK(00002924)
  LW(00002924, s1, 8, s6);              // the verifier
  LW(00002928, s0, 4, s6);              // the handler
  BEQ(0000292C, s1, zero, 00002954, NOP(00002930));
XL_BLOCK(00002934)
  JALR(00002934, ra, s1, NOP(00002938));
XL_BLOCK(0000293C)
  BEQ(0000293C, v0, zero, 00002954, NOP(00002940));
XL_BLOCK(00002944)
  BEQ(00002944, s0, zero, 00002954, MOVE(00002948, a0, v0));
XL_BLOCK(0000294C)
  JALR(0000294C, ra, s0, NOP(00002950));
XL_BLOCK(00002954)                     // the next word, read only after the record's routines ran
  LW(00002954, s6, 0, s6);
  NOP(00002958);
  BNE(0000295C, s6, zero, 00002924, NOP(00002960));
XL_BLOCK(00002964)
  ADDI(00002964, s3, s3, 8);
  BNE(00002968, s3, s4, 00002914, NOP(0000296C));
XL_END

// The default exit, when no routine ended the exception: k0 := the frame of
// the thread current now, the context of the jump buffer named at 0x4BF8,
// v0 := 1. Entered at 0x296C it runs the delay slot's no-operation first.
XL_BIOS_FN(0000296C, 1, (BFC20944, 23))
XL_BLOCK(0000296C)
  NOP(0000296C);
XL_BLOCK(00002970)
  LUI(00002970, k0, 0);
  LW(00002974, k0, bios_systab_process_blocks, k0);
  NOP(00002978);
  LW(0000297C, k0, 0, k0);
  LUI(00002980, a0, 0);
  ADDI(00002984, k0, k0, 8);
  LW(00002988, a0, bios_exit_buffer, a0);
  LI(0000298C, a1, 1);
  LW(00002990, ra, 0, a0);
  LW(00002994, gp, 0x2C, a0);
  LW(00002998, sp, 4, a0);
  LW(0000299C, fp, 8, a0);
  LW(000029A0, s0, 0xC, a0);
  LW(000029A4, s1, 0x10, a0);
  LW(000029A8, s2, 0x14, a0);
  LW(000029AC, s3, 0x18, a0);
  LW(000029B0, s4, 0x1C, a0);
  LW(000029B4, s5, 0x20, a0);
  LW(000029B8, s6, 0x24, a0);
  LW(000029BC, s7, 0x28, a0);
  MOVE(000029C0, v0, a1);
  JR_RESTORED(000029C4, ra, NOP(000029C8));
XL_END

// The exception return: the frame of the thread current now, SR first (so
// interrupts stay off until the RFE), then every register but k0, which
// takes the return pc; k1 last.
XL_BIOS_FN(000029CC, 45)
XL_BLOCK(000029CC)
  LI(000029CC, k1, bios_system_table);
  LW(000029D0, k1, bios_systab_process_blocks - bios_system_table, k1);
  NOP(000029D4);
  LW(000029D8, k1, 0, k1);              // the thread block
  NOP(000029DC);
  LW(000029E0, v0, 0x90, k1);
  ADDIU(000029E4, k1, k1, 8);
  MTLO(000029E8, v0);
  LW(000029EC, v1, 0x84, k1);
  LW(000029F0, k0, 0x80, k1);           // the return pc
  MTHI(000029F4, v1);
  LW(000029F8, a1, 0x8C, k1);
  LW(000029FC, at, 4, k1);
  MTC0(00002A00, a1, SR);
  LW(00002A04, v0, 8, k1);
  LW(00002A08, v1, 0xC, k1);
  LW(00002A0C, a0, 0x10, k1);
  LW(00002A10, a1, 0x14, k1);
  LW(00002A14, a2, 0x18, k1);
  LW(00002A18, a3, 0x1C, k1);
  LW(00002A1C, t0, 0x20, k1);
  LW(00002A20, t1, 0x24, k1);
  LW(00002A24, t2, 0x28, k1);
  LW(00002A28, t3, 0x2C, k1);
  LW(00002A2C, t4, 0x30, k1);
  LW(00002A30, t5, 0x34, k1);
  LW(00002A34, t6, 0x38, k1);
  LW(00002A38, t7, 0x3C, k1);
  LW(00002A3C, s0, 0x40, k1);
  LW(00002A40, s1, 0x44, k1);
  LW(00002A44, s2, 0x48, k1);
  LW(00002A48, s3, 0x4C, k1);
  LW(00002A4C, s4, 0x50, k1);
  LW(00002A50, s5, 0x54, k1);
  LW(00002A54, s6, 0x58, k1);
  LW(00002A58, s7, 0x5C, k1);
  LW(00002A5C, t8, 0x60, k1);
  LW(00002A60, t9, 0x64, k1);
  LW(00002A64, gp, 0x70, k1);
  LW(00002A68, sp, 0x74, k1);
  LW(00002A6C, fp, 0x78, k1);
  LW(00002A70, ra, 0x7C, k1);
  LW(00002A74, k1, 0x6C, k1);
  JR(00002A78, k0, RFE(00002A7C));
XL_END
