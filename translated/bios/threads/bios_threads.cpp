// The thread table and its services: the set-up that allocates the process
// and thread blocks and publishes them, the free-block search, open, close
// and the change of thread, which the host's system call 3 carries out.
// Handles are used by their low 16 bits, as the guest kernel uses them.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

// Set-up with P processes (a0) and T threads (a1): prints T, publishes
// P x 4 at 0x10C, allocates the process array; then, with both counts at
// least 1, publishes T x 192 at 0x114 and allocates the thread array; clears
// the process blocks, frees every thread block, makes block 0 the running
// thread and publishes both arrays. Gives T x 192 + P x 4, or 0 when an
// allocation fails or a count is below 1: then no block is written and
// neither array is published.
XL_BIOS_FN(1FC06728, 16, (BFC06768, 5), (BFC0677C, 2), (BFC06784, 1), (BFC06788, 9), (BFC067AC, 7),
           (BFC067C8, 2), (BFC067D0, 1), (BFC067D4, 3), (BFC067E0, 2), (BFC067E8, 3), (BFC067F4, 7),
           (BFC06810, 5), (BFC06824, 4))
XL_BLOCK(BFC06728)
  ADDIU(BFC06728, sp, sp, -56);
  SW(BFC0672C, s3, 40, sp);
  MOVE(BFC06730, s3, a0);
  SW(BFC06734, s2, 36, sp);
  MOVE(BFC06738, s2, a1);
  SW(BFC0673C, s1, 32, sp);
  LI(BFC06740, s1, 0x100); // the system table
  SW(BFC06744, s0, 28, sp);
  SLL(BFC06748, s0, a0, 2);
  SW(BFC0674C, s4, 44, sp);
  SW(BFC06750, s5, 48, sp);
  SW(BFC06754, ra, 52, sp);
  SLL(BFC06758, s5, a1, 1);
  LUI(BFC0675C, a0, 0xBFC1);
  JAL(BFC06760, BFC04F64, ADDIU(BFC06764, a0, a0, (s16)(bios_text_threads & 0xFFFF)));
XL_BLOCK(BFC06768)
  SW(BFC06768, s0, bios_systab_process_blocks_size - 0x100, s1);
  LI(BFC0676C, v0, 0xB0);
  MOVE(BFC06770, a0, s0);
  JALR(BFC06774, ra, v0, LI(BFC06778, t1, 0)); // B0 function 00h: allocate
XL_BLOCK(BFC0677C)
  BEQ(BFC0677C, v0, zero, BFC06810, MOVE(BFC06780, s4, v0));
XL_BLOCK(BFC06784)
  SLTI(BFC06784, t0, s3, 1);
XL_BLOCK(BFC06788) // T x 192 at sp+16; s3 the process array's end, s2 the result
  SLTI(BFC06788, t2, s2, 1);
  OR(BFC0678C, t0, t0, t2);
  ADDU(BFC06790, s5, s5, s2);
  SLL(BFC06794, s5, s5, 6);
  SW(BFC06798, s5, 16, sp);
  ADDU(BFC0679C, s3, s4, s0);
  ADDU(BFC067A0, s2, s5, s0);
  BNE(BFC067A4, t0, zero, BFC06810, MOVE(BFC067A8, v0, zero));
XL_BLOCK(BFC067AC)
  SW(BFC067AC, s5, bios_systab_thread_blocks_size - 0x100, s1);
  LI(BFC067B0, v0, 0xB0);
  MOVE(BFC067B4, a0, s5);
  LI(BFC067B8, s0, BIOS_THREAD_FREE);
  NOP(BFC067BC);
  JALR(BFC067C0, ra, v0, LI(BFC067C4, t1, 0));
XL_BLOCK(BFC067C8)
  BEQ(BFC067C8, v0, zero, BFC06810, MOVE(BFC067CC, t2, s4));
XL_BLOCK(BFC067D0) // every process block 0
  SW(BFC067D0, zero, BIOS_PROCESS_CURRENT, t2);
XL_BLOCK(BFC067D4)
  ADDIU(BFC067D4, t2, t2, BIOS_PROCESS_BYTES);
  BNE(BFC067D8, t2, s3, BFC067D0, ADDU(BFC067DC, t6, v0, s5));
XL_BLOCK(BFC067E0) // every thread block free
  SW(BFC067E0, s0, BIOS_THREAD_STATUS, v0);
  ADDIU(BFC067E4, v0, v0, BIOS_THREAD_BYTES);
XL_BLOCK(BFC067E8)
  NOP(BFC067E8);
  BNE(BFC067EC, v0, t6, BFC067E0, NOP(BFC067F0));
XL_BLOCK(BFC067F4) // block 0 running and current, then both arrays published
  LI(BFC067F4, t7, BIOS_THREAD_IN_USE);
  SUBU(BFC067F8, t8, t6, s5);
  SW(BFC067FC, t7, BIOS_THREAD_STATUS, t8);
  SW(BFC06800, t8, BIOS_PROCESS_CURRENT, s4);
  SW(BFC06804, t8, bios_systab_thread_blocks - 0x100, s1);
  SW(BFC06808, s4, bios_systab_process_blocks - 0x100, s1);
  MOVE(BFC0680C, v0, s2);
XL_BLOCK(BFC06810)
  LW(BFC06810, ra, 52, sp);
  LW(BFC06814, s5, 48, sp);
  LW(BFC06818, s4, 44, sp);
  LW(BFC0681C, s3, 40, sp);
  LW(BFC06820, s2, 36, sp);
XL_BLOCK(BFC06824)
  LW(BFC06824, s1, 32, sp);
  LW(BFC06828, s0, 28, sp);
  JR(BFC0682C, ra, ADDIU(BFC06830, sp, sp, 56));
XL_END

// Free-block search: the first block of the array's whole blocks (size /
// 192) whose status is free, or -1. Keeps t0, t1 and a2 for the open.
XL_BIOS_FN(1FC06834, 6, (BFC0684C, 1), (BFC06850, 3), (BFC0685C, 3), (BFC06868, 1), (BFC0686C, 2),
           (BFC06874, 4), (BFC06884, 2))
XL_BLOCK(BFC06834)
  LUI(BFC06834, v1, 0);
  LW(BFC06838, a0, bios_systab_thread_blocks_size, v1);
  LI(BFC0683C, t2, BIOS_THREAD_BYTES);
  LW(BFC06840, a1, bios_systab_thread_blocks, v1);
  BNE(BFC06844, t2, zero, BFC06850, DIVU(BFC06848, a0, t2));
XL_BLOCK(BFC0684C)
  BREAK(BFC0684C, 0x1C00);
XL_BLOCK(BFC06850)
  MFLO(BFC06850, a0);
  MOVE(BFC06854, v1, zero);
  LI(BFC06858, t4, BIOS_THREAD_FREE);
XL_BLOCK(BFC0685C) // every block looked at: -1
  LI(BFC0685C, v0, -1);
  BEQ(BFC06860, v1, a0, BFC06884, NOP(BFC06864));
XL_BLOCK(BFC06868)
  LW(BFC06868, t3, BIOS_THREAD_STATUS, a1);
XL_BLOCK(BFC0686C)
  MOVE(BFC0686C, v0, v1);
  ADDIU(BFC06870, a1, a1, BIOS_THREAD_BYTES);
XL_BLOCK(BFC06874)
  ADDIU(BFC06874, v1, v1, 1);
  NOP(BFC06878);
  BNE(BFC0687C, t3, t4, BFC0685C, NOP(BFC06880));
XL_BLOCK(BFC06884)
  JR(BFC06884, ra, NOP(BFC06888));
XL_END

// Open with entry pc a0, stack a1 (the frame pointer too) and gp a2: the
// first free block becomes in use, mode 0x1000, with those registers and
// the entry as its resume pc; the handle, or -1 when none is free.
XL_BIOS_FN(1FC0688C, 5, (BFC068A0, 3), (BFC068AC, 15), (BFC068E8, 4))
XL_BLOCK(BFC0688C)
  ADDIU(BFC0688C, sp, sp, -24);
  SW(BFC06890, ra, 20, sp);
  MOVE(BFC06894, t1, a0);
  JAL(BFC06898, BFC06834, MOVE(BFC0689C, t0, a1));
XL_BLOCK(BFC068A0)
  LI(BFC068A0, v1, -1);
  BEQ(BFC068A4, v0, v1, BFC068E8, NOP(BFC068A8));
XL_BLOCK(BFC068AC)
  LUI(BFC068AC, v1, 0);
  LW(BFC068B0, v1, bios_systab_thread_blocks, v1);
  SLL(BFC068B4, a0, v0, 1);
  ADDU(BFC068B8, a0, a0, v0);
  SLL(BFC068BC, a0, a0, 6);
  ADDU(BFC068C0, v1, v1, a0);
  LI(BFC068C4, a0, BIOS_THREAD_IN_USE);
  SW(BFC068C8, a0, BIOS_THREAD_STATUS, v1);
  LI(BFC068CC, a0, 0x1000);
  SW(BFC068D0, a0, BIOS_THREAD_MODE, v1);
  SW(BFC068D4, t0, BIOS_THREAD_SP, v1);
  SW(BFC068D8, t0, BIOS_THREAD_FP, v1);
  SW(BFC068DC, t1, BIOS_THREAD_RESUME_PC, v1);
  SW(BFC068E0, a2, BIOS_THREAD_GP, v1);
  LUI(BFC068E4, a0, BIOS_THREAD_HANDLE >> 16);
XL_BLOCK(BFC068E8) // -1 stays -1 whatever a0 holds
  LW(BFC068E8, ra, 20, sp);
  OR(BFC068EC, v0, v0, a0);
  JR(BFC068F0, ra, ADDIU(BFC068F4, sp, sp, 24));
XL_END

// Close: the block is free whatever it was; 1.
XL_BIOS_FN(1FC068F8, 11)
XL_BLOCK(BFC068F8)
  ANDI(BFC068F8, a0, a0, 0xFFFF);
  LUI(BFC068FC, v1, 0);
  LW(BFC06900, v1, bios_systab_thread_blocks, v1);
  SLL(BFC06904, v0, a0, 1);
  ADDU(BFC06908, v0, v0, a0);
  SLL(BFC0690C, v0, v0, 6);
  ADDU(BFC06910, v1, v1, v0);
  LI(BFC06914, v0, BIOS_THREAD_FREE);
  SW(BFC06918, v0, BIOS_THREAD_STATUS, v1);
  JR(BFC0691C, ra, LI(BFC06920, v0, 1));
XL_END

// Change thread: system call 3 with the target block in a1 and its offset
// in v0. The host validates both blocks; a switch comes back here only
// when this thread runs again.
XL_BIOS_FN(1FC06924, 11)
XL_BLOCK(BFC06924)
  ANDI(BFC06924, a0, a0, 0xFFFF);
  LUI(BFC06928, v1, 0);
  LW(BFC0692C, a1, bios_systab_thread_blocks, v1);
  SLL(BFC06930, v0, a0, 1);
  ADDU(BFC06934, v0, v0, a0);
  SLL(BFC06938, v0, v0, 6);
  ADDU(BFC0693C, a1, a1, v0);
  LI(BFC06940, a0, 3);
  SYSCALL(BFC06944, 0);
  JR(BFC06948, ra, NOP(BFC0694C));
XL_END
