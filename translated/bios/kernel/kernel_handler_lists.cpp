// The four interrupt-handler lists: add a record at the head of list a0,
// and remove a record from it. Records are {next, handler, verifier, spare};
// neither routine checks the list number or whether a record is linked.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

// Add record a1 at the head of list a0; v0 := 0. A record added twice
// makes the list cyclic.
XL_BIOS_FN(00001EB8, 9)
XL_BLOCK(00001EB8)
  LUI(00001EB8, v0, 0);
  LW(00001EBC, v0, bios_systab_handler_lists, v0);
  SLL(00001EC0, a0, a0, 3);
  ADDU(00001EC4, v0, a0, v0);           // the slot
  LW(00001EC8, v1, 0, v0);              // the old first record
  SW(00001ECC, a1, 0, v0);
  SW(00001ED0, v1, 0, a1);
  JR(00001ED4, ra, MOVE(00001ED8, v0, zero));
XL_END

// Remove record a1 from list a0: v0 := a1 when it was found and unlinked,
// else 0. The removed record keeps its next word.
XL_BIOS_FN(00001EDC, 8, (BFC1FED0, 2), (BFC1FED8, 3), (BFC1FEE4, 4), (BFC1FEF4, 1), (BFC1FEF8, 2),
           (BFC1FF00, 4), (BFC1FF10, 1), (BFC1FF14, 2), (BFC1FF1C, 5), (BFC1FF30, 2), (BFC1FF38, 2))
XL_BLOCK(00001EDC)
  LUI(00001EDC, v0, 0);
  LW(00001EE0, v1, bios_systab_handler_lists, v0);
  SLL(00001EE4, a0, a0, 3);
  ADDU(00001EE8, v1, v1, a0);           // the slot
  LW(00001EEC, v0, 0, v1);              // the first record
  NOP(00001EF0);
  BEQ(00001EF4, v0, zero, 00001F24, NOP(00001EF8));
XL_BLOCK(00001EFC)
  BNE(00001EFC, v0, a1, 00001F10, NOP(00001F00));
XL_BLOCK(00001F04)                     // the first: its successor heads the list
  LW(00001F04, a0, 0, a1);
  JR(00001F08, ra, SW(00001F0C, a0, 0, v1));
XL_BLOCK(00001F10)
  LW(00001F10, v1, 0, v0);
  NOP(00001F14);
  BNE(00001F18, v1, zero, 00001F40, NOP(00001F1C));
XL_BLOCK(00001F20)                     // one record, not this one
  MOVE(00001F20, v0, zero);
XL_BLOCK(00001F24)
  JR(00001F24, ra, NOP(00001F28));
XL_BLOCK(00001F2C)                     // v0 the record before v1, a0 the one after
  LW(00001F2C, a0, 0, v1);
  NOP(00001F30);
  BEQ(00001F34, a0, zero, 00001F5C, MOVE(00001F38, v0, v1));
XL_BLOCK(00001F3C)
  MOVE(00001F3C, v1, a0);
XL_BLOCK(00001F40)
  BNE(00001F40, v1, a1, 00001F2C, NOP(00001F44));
XL_BLOCK(00001F48)                     // found: the record before takes its next word
  LW(00001F48, a0, 0, v1);
  NOP(00001F4C);
  SW(00001F50, a0, 0, v0);
  JR(00001F54, ra, MOVE(00001F58, v0, v1));
XL_BLOCK(00001F5C)                     // the end of the list without a match
  B(00001F5C, 00001F64, NOP(00001F60));
XL_BLOCK(00001F64)
  JR(00001F64, ra, MOVE(00001F68, v0, zero));
XL_END
