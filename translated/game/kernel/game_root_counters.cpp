// Root counters programmed straight through their registers: the counter is
// the low half of a0 (callers pass event classes such as 0xF2000002), the
// register block and I_STAT are reached through pointer words read anew on
// every call.
#include "translated/kit/xl_kit.h"

// Set-up: mode 0, the target, then the mode built from the flags in a2
// (0x10 sync for counters 0 and 1, 0x1 clear picks the counter's own clock
// source, 0x1000 interrupt at the target); 0 and no store for n >= 3.
XL_GAME_FN(80128DCC, 4, (80128DDC, 10), (80128E04, 3), (80128E10, 1), (80128E14, 2), (80128E1C, 2),
           (80128E24, 2), (80128E2C, 1), (80128E30, 3), (80128E3C, 1), (80128E40, 7), (80128E5C, 3))
XL_BLOCK(80128DCC)
  ANDI(80128DCC, a0, a0, 0xFFFF);
  SLTIU(80128DD0, v0, a0, 3);
  BEQ(80128DD4, v0, zero, 80128E5C, SLL(80128DD8, t0, a0, 4));
XL_BLOCK(80128DDC)
  LUI(80128DDC, v1, 0x8014);
  LW(80128DE0, v1, -0x4920, v1); // guest_root_counter_base_pointer
  ANDI(80128DE4, a1, a1, 0xFFFF);
  ADDU(80128DE8, v1, v1, t0);
  SH(80128DEC, zero, 4, v1);
  SH(80128DF0, a1, 8, v1);
  LI(80128DF4, v0, 0x48);
  LI(80128DF8, t1, 2);
  BEQ(80128DFC, a0, t1, 80128E24, ANDI(80128E00, t2, a2, 1));
XL_BLOCK(80128E04) // counters 0 and 1
  ANDI(80128E04, t3, a2, 0x10);
  BEQ(80128E08, t3, zero, 80128E14, NOP(80128E0C));
XL_BLOCK(80128E10)
  LI(80128E10, v0, 0x49);
XL_BLOCK(80128E14)
  BNE(80128E14, t2, zero, 80128E30, NOP(80128E18));
XL_BLOCK(80128E1C)
  J(80128E1C, 80128E30, ORI(80128E20, v0, v0, 0x100));
XL_BLOCK(80128E24) // counter 2
  BNE(80128E24, t2, zero, 80128E30, NOP(80128E28));
XL_BLOCK(80128E2C)
  ORI(80128E2C, v0, v0, 0x200);
XL_BLOCK(80128E30)
  ANDI(80128E30, t3, a2, 0x1000);
  BEQ(80128E34, t3, zero, 80128E40, NOP(80128E38));
XL_BLOCK(80128E3C)
  ORI(80128E3C, v0, v0, 0x10);
XL_BLOCK(80128E40)
  LUI(80128E40, v1, 0x8014);
  LW(80128E44, v1, -0x4920, v1);
  NOP(80128E48);
  ADDU(80128E4C, v1, v1, t0);
  SH(80128E50, v0, 4, v1);
  JR(80128E54, ra, LI(80128E58, v0, 1));
XL_BLOCK(80128E5C)
  MOVE(80128E5C, v0, zero);
  JR(80128E60, ra, NOP(80128E64));
XL_END

// Read: the count half-word, zero-extended; 0 for n >= 3.
XL_GAME_FN(80128E68, 4, (80128E78, 7), (80128E94, 3))
XL_BLOCK(80128E68)
  ANDI(80128E68, a0, a0, 0xFFFF);
  SLTIU(80128E6C, v0, a0, 3);
  BEQ(80128E70, v0, zero, 80128E94, SLL(80128E74, a0, a0, 4));
XL_BLOCK(80128E78)
  LUI(80128E78, v1, 0x8014);
  LW(80128E7C, v1, -0x4920, v1);
  NOP(80128E80);
  ADDU(80128E84, v1, v1, a0);
  LHU(80128E88, v0, 0, v1);
  JR(80128E8C, ra, NOP(80128E90));
XL_BLOCK(80128E94)
  MOVE(80128E94, v0, zero);
  JR(80128E98, ra, NOP(80128E9C));
XL_END

// Interrupt enable: I_MASK |= the counter's mask word, for any n (n >= 3
// reads past the three entries); 1 when n < 3. One block, so no interrupt
// between the load and the store.
XL_GAME_FN(80128EA0, 12)
XL_BLOCK(80128EA0)
  ANDI(80128EA0, a0, a0, 0xFFFF);
  LUI(80128EA4, at, 0x8014);
  LW(80128EA8, t0, -0x4924, at); // guest_root_counter_interrupt_pointer
  SLL(80128EAC, a0, a0, 2);
  LW(80128EB0, t1, 4, t0);       // I_MASK
  ADDU(80128EB4, at, at, a0);
  LW(80128EB8, v1, -0x491C, at); // guest_root_counter_interrupt_masks[n]
  SLTIU(80128EBC, v0, a0, 12);
  OR(80128EC0, t1, t1, v1);
  SW(80128EC4, t1, 4, t0);
  JR(80128EC8, ra, NOP(80128ECC));
XL_END

// Interrupt disable: I_MASK &= ~the counter's mask word; 1 for any n.
XL_GAME_FN(80128ED0, 13)
XL_BLOCK(80128ED0)
  ANDI(80128ED0, a0, a0, 0xFFFF);
  LUI(80128ED4, at, 0x8014);
  LW(80128ED8, t0, -0x4924, at);
  SLL(80128EDC, a0, a0, 2);
  LW(80128EE0, t1, 4, t0);
  ADDU(80128EE4, at, at, a0);
  LW(80128EE8, v1, -0x491C, at);
  NOP(80128EEC);
  NOR(80128EF0, v1, v1, zero);
  AND(80128EF4, t1, t1, v1);
  SW(80128EF8, t1, 4, t0);
  JR(80128EFC, ra, LI(80128F00, v0, 1));
XL_END

// Reset: count 0 and 1; 0 and no store for n >= 3.
XL_GAME_FN(80128F04, 4, (80128F14, 6), (80128F2C, 3))
XL_BLOCK(80128F04)
  ANDI(80128F04, a0, a0, 0xFFFF);
  SLTIU(80128F08, v0, a0, 3);
  BEQ(80128F0C, v0, zero, 80128F2C, SLL(80128F10, a0, a0, 4));
XL_BLOCK(80128F14)
  LUI(80128F14, v1, 0x8014);
  LW(80128F18, v1, -0x4920, v1);
  NOP(80128F1C);
  ADDU(80128F20, v1, v1, a0);
  JR(80128F24, ra, SH(80128F28, zero, 0, v1));
XL_BLOCK(80128F2C)
  MOVE(80128F2C, v0, zero);
  JR(80128F30, ra, NOP(80128F34));
XL_END
