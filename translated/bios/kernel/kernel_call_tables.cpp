// The kernel's table-call dispatchers: the stubs at 0xA0, 0xB0 and 0xC0 lead
// here with the function number in t1; each reads its table's word and jumps
// there with the table's tag in t0 and ra untouched, so the service returns
// straight to the caller. The number is not checked: only the trapping add
// stands between it and any word. Last, the stand-in for a missing service.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

// A0: word[0x200 + 4 * t1], tag 0xA0.
XL_BIOS_FN(00002A80, 8)
XL_BLOCK(00002A80)
  LUI(00002A80, t0, 0);
  ADDIU(00002A84, t0, t0, bios_a0_table);
  SLL(00002A88, t2, t1, 2);
  ADD(00002A8C, t2, t2, t0);
  LW(00002A90, t2, 0, t2);
  LI(00002A94, t0, 0xA0);
  JR(00002A98, t2, NOP(00002A9C));
XL_END

// B0: word[0x49CC + 4 * t1], tag 0xB0.
XL_BIOS_FN(00002AA0, 8)
XL_BLOCK(00002AA0)
  LUI(00002AA0, t0, 0);
  ADDIU(00002AA4, t0, t0, bios_b0_table);
  SLL(00002AA8, t2, t1, 2);
  ADD(00002AAC, t2, t2, t0);
  LW(00002AB0, t2, 0, t2);
  LI(00002AB4, t0, 0xB0);
  JR(00002AB8, t2, NOP(00002ABC));
XL_END

// C0: word[0x494C + 4 * t1], tag 0xC0.
XL_BIOS_FN(00002AC0, 8)
XL_BLOCK(00002AC0)
  LUI(00002AC0, t0, 0);
  ADDIU(00002AC4, t0, t0, bios_c0_table);
  SLL(00002AC8, t2, t1, 2);
  ADD(00002ACC, t2, t2, t0);
  LW(00002AD0, t2, 0, t2);
  LI(00002AD4, t0, 0xC0);
  JR(00002AD8, t2, NOP(00002ADC));
XL_END

// The fourth table: word[0x4B7C + 4 * t1]; t0 stays the table's address.
XL_BIOS_FN(00002AE0, 7)
XL_BLOCK(00002AE0)
  LI(00002AE0, t0, bios_fourth_table);
  SLL(00002AE4, t2, t1, 2);
  ADD(00002AE8, t2, t2, t0);
  LW(00002AEC, t2, 0, t2);
  NOP(00002AF0);
  JR(00002AF4, t2, NOP(00002AF8));
XL_END

// A table word no routine serves: the report at 0xBFC05C8C with a0 = the
// tag, a1 = the number and a2 = the caller's return address; it never
// comes back.
XL_BIOS_FN(00002AFC, 6)
XL_BLOCK(00002AFC)
  LUI(00002AFC, v0, bios_missing_call_report >> 16);
  ADDIU(00002B00, v0, v0, bios_missing_call_report & 0xFFFF);
  MOVE(00002B04, a0, t0);
  MOVE(00002B08, a1, t1);
  JR(00002B0C, v0, MOVE(00002B10, a2, ra));
XL_END
