// Load and run (name a0, stack base a1, stack size a2): the name is copied
// into a 36-byte buffer on the frame, upper-cased from its device colon on
// and given ";1" when it has no version; the kernel's own executable block
// is loaded and started with the given stack, then started again from the
// kept stack words; the service ends in an endless loop. A name that does
// not fit the buffer is refused like a failed load, and the second load's
// null name is a failed load.
#include "translated/bios/exec/guest_bios_exec.h"
#include "translated/kit/xl_kit.h"

// s0 source, s1 stack size, s2 stack base, s3 the kernel block, s4 the
// buffer's write position.
XL_BIOS_FN(1FC0648C, 12, (BFC064BC, 4), (BFC064CC, 2), (BFC064D4, 2), (BFC064DC, 2), (BFC064E4, 4),
           (BFC064F4, 3), (BFC06500, 3), (BFC0650C, 2), (BFC06514, 4), (BFC06524, 2), (BFC0652C, 13),
           (BFC06560, 2), (BFC06568, 5), (BFC0657C, 1), (BFC06580, 3), (BFC0658C, 5), (BFC065A0, 2),
           (BFC065A8, 8), (BFC065C8, 1), (BFC065CC, 2), (BFC065D4, 2), (BFC065DC, 3), (BFC065E8, 2),
           (BFC065F0, 1), (BFC065F4, 4), (BFC06604, 5), (BFC06618, 2), (BFC06620, 3), (BFC0662C, 2))
XL_BLOCK(BFC0648C)
  ADDIU(BFC0648C, sp, sp, -80);
  SW(BFC06490, s0, 52, sp);
  SW(BFC06494, s1, 56, sp);
  SW(BFC06498, s2, 60, sp);
  SW(BFC0649C, s3, 64, sp);
  SW(BFC064A0, s4, 68, sp);
  SW(BFC064A4, s5, 72, sp);
  SW(BFC064A8, ra, 76, sp);
  MOVE(BFC064AC, s2, a1);
  MOVE(BFC064B0, s1, a2);
  ORI(BFC064B4, s3, zero, bios_exec_info);
  MOVE(BFC064B8, s0, a0);
XL_BLOCK(BFC064BC) // t5: the buffer's end; t9: a colon seen
  ADDIU(BFC064BC, s4, sp, 16);
  ADDIU(BFC064C0, t5, sp, 52);
  MOVE(BFC064C4, t9, zero);
  NOP(BFC064C8);
XL_BLOCK(BFC064CC) // the copy, a byte a turn up to its NUL; a full buffer refuses
  LB(BFC064CC, t0, 0, s0);
  ADDIU(BFC064D0, s0, s0, 1);
XL_BLOCK(BFC064D4)
  BEQ(BFC064D4, s4, t5, BFC06604, XORI(BFC064D8, t1, t0, 0x3A));
XL_BLOCK(BFC064DC)
  SLTIU(BFC064DC, t1, t1, 1);
  OR(BFC064E0, t9, t9, t1);
XL_BLOCK(BFC064E4) // after the colon, a to z lose bit 5
  ADDIU(BFC064E4, t1, t9, -1);
  ADDIU(BFC064E8, t2, t0, -0x61);
  OR(BFC064EC, t2, t2, t1);
  SLTIU(BFC064F0, t2, t2, 26);
XL_BLOCK(BFC064F4)
  SLL(BFC064F4, t2, t2, 5);
  XOR(BFC064F8, t0, t0, t2);
  NOP(BFC064FC);
XL_BLOCK(BFC06500)
  SB(BFC06500, t0, 0, s4);
  BNE(BFC06504, t0, zero, BFC064CC, ADDIU(BFC06508, s4, s4, 1));
XL_BLOCK(BFC0650C) // a ';' anywhere keeps the name as it is
  ADDIU(BFC0650C, t3, sp, 16);
  LI(BFC06510, t1, 0x3B);
XL_BLOCK(BFC06514)
  LB(BFC06514, t0, 0, t3);
  NOP(BFC06518);
  BEQ(BFC0651C, t0, zero, BFC065DC, ADDIU(BFC06520, t3, t3, 1));
XL_BLOCK(BFC06524)
  BNE(BFC06524, t0, t1, BFC06514, NOP(BFC06528));
XL_BLOCK(BFC0652C) // the kept stack words, out of the critical section, the first load
  LW(BFC0652C, t0, BIOS_EXEC_STACK, s3);
  LW(BFC06530, t2, BIOS_EXEC_STACK_SIZE, s3);
  LI(BFC06534, a0, 2);
  SW(BFC06538, t0, (s32)(bios_exec_saved_stack_base - bios_exec_info), s3);
  SW(BFC0653C, t2, (s32)(bios_exec_saved_stack_size - bios_exec_info), s3);
  SYSCALL(BFC06540, 0);
  ADDIU(BFC06544, a0, sp, 16);
  NOP(BFC06548);
  NOP(BFC0654C);
  NOP(BFC06550);
  NOP(BFC06554);
  JAL(BFC06558, BFC063E4, MOVE(BFC0655C, a1, s3));
XL_BLOCK(BFC06560)
  BEQ(BFC06560, v0, zero, BFC06620, MOVE(BFC06564, a2, zero));
XL_BLOCK(BFC06568) // started with the given stack
  SW(BFC06568, s2, BIOS_EXEC_STACK, s3);
  SW(BFC0656C, s1, BIOS_EXEC_STACK_SIZE, s3);
  LI(BFC06570, a1, 1);
  JAL(BFC06574, BFC06634, MOVE(BFC06578, a0, s3));
XL_BLOCK(BFC0657C)
  MOVE(BFC0657C, a1, zero);
XL_BLOCK(BFC06580)
  LUI(BFC06580, a0, 0xBFC1);
  JAL(BFC06584, BFC04F64, ADDIU(BFC06588, a0, a0, (s16)(bios_text_program_ended & 0xFFFF)));
XL_BLOCK(BFC0658C) // the second load has a null name: the answer 0 of 0xBFC06270 stands for it
  LI(BFC0658C, a0, 2);
  SYSCALL(BFC06590, 0);
  MOVE(BFC06594, a0, zero);
  JAL(BFC06598, BFC06270, MOVE(BFC0659C, a1, s3));
XL_BLOCK(BFC065A0)
  BEQ(BFC065A0, v0, zero, BFC065C8, MOVE(BFC065A4, a2, zero));
XL_BLOCK(BFC065A8) // started with the kept stack words
  LW(BFC065A8, t0, (s32)(bios_exec_saved_stack_base - bios_exec_info), s3);
  LW(BFC065AC, t2, (s32)(bios_exec_saved_stack_size - bios_exec_info), s3);
  LI(BFC065B0, a1, 1);
  SW(BFC065B4, t0, BIOS_EXEC_STACK, s3);
  SW(BFC065B8, t2, BIOS_EXEC_STACK_SIZE, s3);
  NOP(BFC065BC);
  JAL(BFC065C0, BFC06634, MOVE(BFC065C4, a0, s3));
XL_BLOCK(BFC065C8)
  LUI(BFC065C8, a0, 0xBFC1);
XL_BLOCK(BFC065CC)
  JAL(BFC065CC, BFC04F64, ADDIU(BFC065D0, a0, a0, (s16)(bios_text_reload_failed & 0xFFFF)));
XL_BLOCK(BFC065D4)
  B(BFC065D4, BFC065D4, NOP(BFC065D8));
XL_BLOCK(BFC065DC) // no ';': ";1" when it fits, else refused
  ADDIU(BFC065DC, t6, t3, 1);
  SLTU(BFC065E0, t6, t6, t5);
  LI(BFC065E4, t0, 0x3B);
XL_BLOCK(BFC065E8)
  BEQ(BFC065E8, t6, zero, BFC06604, LI(BFC065EC, t2, 0x31));
XL_BLOCK(BFC065F0)
  SB(BFC065F0, t0, -1, t3);
XL_BLOCK(BFC065F4)
  SB(BFC065F4, t2, 0, t3);
  SB(BFC065F8, zero, 1, t3);
  B(BFC065FC, BFC0652C, NOP(BFC06600));
XL_BLOCK(BFC06604) // refused: as after a failed first load
  LW(BFC06604, t0, BIOS_EXEC_STACK, s3);
  LW(BFC06608, t2, BIOS_EXEC_STACK_SIZE, s3);
  LI(BFC0660C, a0, 2);
  SW(BFC06610, t0, (s32)(bios_exec_saved_stack_base - bios_exec_info), s3);
  SW(BFC06614, t2, (s32)(bios_exec_saved_stack_size - bios_exec_info), s3);
XL_BLOCK(BFC06618)
  SYSCALL(BFC06618, 0);
  NOP(BFC0661C);
XL_BLOCK(BFC06620)
  LUI(BFC06620, a0, 0xBFC1);
  JAL(BFC06624, BFC04F64, ADDIU(BFC06628, a0, a0, (s16)(bios_text_load_failed & 0xFFFF)));
XL_BLOCK(BFC0662C)
  B(BFC0662C, BFC0657C, NOP(BFC06630));
XL_END
