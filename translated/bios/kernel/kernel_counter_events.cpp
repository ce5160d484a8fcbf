// The root counters' verifiers and handlers, in counter order 3, 2, 1, 0.
// A verifier delivers (0xF2000000 + counter, 2) for an enabled pending
// interrupt; a handler with its acknowledge word set clears the interrupt
// and ends the exception. The image cuts the handlers at their branch
// targets and delay slots.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

// Verifiers and handlers fit the exception walk in pairs: a verifier's 1 in v0 leads the walk to
// the record's handler, and its 0 passes the handler over. Events are delivered inside the
// verifier, so before a handler clears the request in I_STAT. The handlers read the acknowledge
// words that the counter services fill in. A zero word makes the handler return with the request
// still pending, and the walk goes on to the next record.
XL_BIOS_FN(00001A74, 6, (BFC1FA60, 5), (BFC1FA74, 5), (BFC1FA88, 4), (BFC1FA98, 2))
XL_BLOCK(00001A74)                     // the vertical blank, bit 0
  LUI(00001A74, v0, 0xBF80);
  LW(00001A78, v1, bios_i_mask - bios_io_base, v0); // I_MASK
  // A loaded word is not usable in the very next instruction, so a no-operation stands between
  // this load and its test.
  NOP(00001A7C);
  ANDI(00001A80, v1, v1, 0x1);
  BEQ(00001A84, v1, zero, 00001AC4, NOP(00001A88));
XL_BLOCK(00001A8C)
  LW(00001A8C, v1, bios_i_stat - bios_io_base, v0); // I_STAT
  NOP(00001A90);
  ANDI(00001A94, v1, v1, 0x1);
  // The delay slot runs whichever way the branch goes, so a0 changes even when 0 is returned.
  BEQ(00001A98, v1, zero, 00001AC4, LUI(00001A9C, a0, 0xF200));
XL_BLOCK(00001AA0)
  ADDIU(00001AA0, sp, sp, -24);
  ORI(00001AA4, a0, a0, 0x3);
  // ra sits at 20, clear of the two lowest words of this frame: 0x2610 stores a0 and a1 there (32
  // and 36 from its own sp, which is 32 lower) when it calls an event handler.
  SW(00001AA8, ra, 20, sp);
  JAL(00001AAC, 00002610, LI(00001AB0, a1, 2)); // (0xF2000003, 2)
XL_BLOCK(00001AB4)
  LW(00001AB4, ra, 20, sp);
  ADDIU(00001AB8, sp, sp, 24);
  // The 1 replaces the 0 that delivery leaves in v0, so the result is the same whether or not an
  // event block matched.
  JR(00001ABC, ra, LI(00001AC0, v0, 1));
XL_BLOCK(00001AC4)
  JR(00001AC4, ra, MOVE(00001AC8, v0, zero));
XL_END

XL_BIOS_FN(00001ACC, 6, (BFC1FAB8, 5), (BFC1FACC, 5), (BFC1FAE0, 4), (BFC1FAF0, 2))
XL_BLOCK(00001ACC)                     // counter 2, bit 6
  LUI(00001ACC, v0, 0xBF80);
  LW(00001AD0, v1, bios_i_mask - bios_io_base, v0);
  NOP(00001AD4);
  ANDI(00001AD8, v1, v1, 0x40);
  BEQ(00001ADC, v1, zero, 00001B1C, NOP(00001AE0));
XL_BLOCK(00001AE4)
  LW(00001AE4, v1, bios_i_stat - bios_io_base, v0);
  NOP(00001AE8);
  ANDI(00001AEC, v1, v1, 0x40);
  BEQ(00001AF0, v1, zero, 00001B1C, LUI(00001AF4, a0, 0xF200));
XL_BLOCK(00001AF8)
  ADDIU(00001AF8, sp, sp, -24);
  // The counter number goes into the low half of the class: 0xF2000000 | 2 is 0xF2000002.
  ORI(00001AFC, a0, a0, 0x2);
  SW(00001B00, ra, 20, sp);
  JAL(00001B04, 00002610, LI(00001B08, a1, 2));
XL_BLOCK(00001B0C)
  LW(00001B0C, ra, 20, sp);
  ADDIU(00001B10, sp, sp, 24);
  JR(00001B14, ra, LI(00001B18, v0, 1));
XL_BLOCK(00001B1C)
  JR(00001B1C, ra, MOVE(00001B20, v0, zero));
XL_END

XL_BIOS_FN(00001B24, 6, (BFC1FB10, 5), (BFC1FB24, 5), (BFC1FB38, 4), (BFC1FB48, 2))
XL_BLOCK(00001B24)                     // counter 1, bit 5
  LUI(00001B24, v0, 0xBF80);
  LW(00001B28, v1, bios_i_mask - bios_io_base, v0);
  NOP(00001B2C);
  ANDI(00001B30, v1, v1, 0x20);
  BEQ(00001B34, v1, zero, 00001B74, NOP(00001B38));
// A request whose mask bit is off never gets this far: it stays in I_STAT and delivers no event.
XL_BLOCK(00001B3C)
  LW(00001B3C, v1, bios_i_stat - bios_io_base, v0);
  NOP(00001B40);
  ANDI(00001B44, v1, v1, 0x20);
  BEQ(00001B48, v1, zero, 00001B74, LUI(00001B4C, a0, 0xF200));
XL_BLOCK(00001B50)
  ADDIU(00001B50, sp, sp, -24);
  ORI(00001B54, a0, a0, 0x1);
  SW(00001B58, ra, 20, sp);
  JAL(00001B5C, 00002610, LI(00001B60, a1, 2));
XL_BLOCK(00001B64)
  LW(00001B64, ra, 20, sp);
  ADDIU(00001B68, sp, sp, 24);
  JR(00001B6C, ra, LI(00001B70, v0, 1));
XL_BLOCK(00001B74)
  JR(00001B74, ra, MOVE(00001B78, v0, zero));
XL_END

XL_BIOS_FN(00001B7C, 6, (BFC1FB68, 5), (BFC1FB7C, 4), (BFC1FB8C, 4), (BFC1FB9C, 2))
XL_BLOCK(00001B7C)                     // counter 0, bit 4, the bare class
  LUI(00001B7C, v0, 0xBF80);
  LW(00001B80, v1, bios_i_mask - bios_io_base, v0);
  NOP(00001B84);
  ANDI(00001B88, v1, v1, 0x10);
  BEQ(00001B8C, v1, zero, 00001BC8, NOP(00001B90));
XL_BLOCK(00001B94)
  LW(00001B94, v1, bios_i_stat - bios_io_base, v0);
  NOP(00001B98);
  ANDI(00001B9C, v1, v1, 0x10);
  // The slot sets the specifier here, not the class. Counter 0 adds nothing to the class, so a
  // single LUI in the call's delay slot is enough.
  BEQ(00001BA0, v1, zero, 00001BC8, LI(00001BA4, a1, 2));
XL_BLOCK(00001BA8)
  ADDIU(00001BA8, sp, sp, -24);
  SW(00001BAC, ra, 20, sp);
  JAL(00001BB0, 00002610, LUI(00001BB4, a0, 0xF200)); // (0xF2000000, 2)
XL_BLOCK(00001BB8)
  LW(00001BB8, ra, 20, sp);
  ADDIU(00001BBC, sp, sp, 24);
  JR(00001BC0, ra, LI(00001BC4, v0, 1));
XL_BLOCK(00001BC8)
  JR(00001BC8, ra, MOVE(00001BCC, v0, zero));
XL_END

XL_BIOS_FN(00001BD0, 5, (BFC1FBB8, 6), (BFC1FBD0, 2))
XL_BLOCK(00001BD0)                     // the vertical blank
  LUI(00001BD0, v0, 0);
  LW(00001BD4, v0, bios_counter_ack_words + 4 * 3, v0); // its acknowledge word
  NOP(00001BD8);
  // The slot overwrites v0 with the I/O base, which is fine because the branch has already read
  // the word.
  BEQ(00001BDC, v0, zero, 00001BFC, LUI(00001BE0, v0, 0xBF80));
XL_BLOCK(00001BE4)
  ADDIU(00001BE4, sp, sp, -24);
  // I_STAT keeps the bits written as 1 and clears those written as 0. -2 is 0xFFFFFFFE, so other
  // pending requests survive the store.
  LI(00001BE8, v1, -2);
  SW(00001BEC, ra, 20, sp);
  SW(00001BF0, v1, bios_i_stat - bios_io_base, v0); // bit 0 alone
  // The clear has to come first: 0x29CC puts the thread's SR back, and a request still set could
  // raise the exception again at once. It also reloads sp and ra from the thread's frame, so the
  // 24 bytes taken here are simply dropped.
  JAL(00001BF4, 000029CC, NOP(00001BF8)); // the exception return: never back
XL_BLOCK(00001BFC)
  JR(00001BFC, ra, NOP(00001C00));
XL_END

XL_BIOS_FN(00001C00, 1)
XL_BLOCK(00001C00)
  NOP(00001C00);
  // The delay slot of the return above; entered here, control runs on into counter 2's handler.
  XL_FALLS_INTO(00001C04);
XL_END

XL_BIOS_FN(00001C04, 5)
XL_BLOCK(00001C04)                     // counter 2
  LUI(00001C04, v0, 0);
  LW(00001C08, v0, bios_counter_ack_words + 4 * 2, v0);
  NOP(00001C0C);
  // With the word set, control goes on at 0x1C18; the function at 0x1C14 repeats the slot's LUI
  // for an entry at that address. A zero word lands at 0x1C30, inside the function that starts at
  // 0x1C1C.
  BEQ(00001C10, v0, zero, 00001C30, LUI(00001C14, v0, 0xBF80));
XL_END

XL_BIOS_FN(00001C14, 1)
XL_BLOCK(00001C14)
  LUI(00001C14, v0, 0xBF80);
  XL_FALLS_INTO(00001C18);
XL_END

XL_BIOS_FN(00001C18, 1)
XL_BLOCK(00001C18)
  ADDIU(00001C18, sp, sp, -24);
  // v0 carries the I/O base over this cut and must reach the store at 0x1C24 unchanged.
  XL_FALLS_INTO(00001C1C);
XL_END

XL_BIOS_FN(00001C1C, 5, (BFC1FC04, 2))
XL_BLOCK(00001C1C)
  LI(00001C1C, v1, -65);
  SW(00001C20, ra, 20, sp);
  // -65 is 0xFFFFFFBF, zero in bit 6 only.
  SW(00001C24, v1, bios_i_stat - bios_io_base, v0);
  JAL(00001C28, 000029CC, NOP(00001C2C));
XL_BLOCK(00001C30)
  JR(00001C30, ra, NOP(00001C34));
XL_END

XL_BIOS_FN(00001C34, 1)
XL_BLOCK(00001C34)
  NOP(00001C34);
  XL_FALLS_INTO(00001C38);
XL_END

XL_BIOS_FN(00001C38, 3)
XL_BLOCK(00001C38)                     // counter 1
  LUI(00001C38, v0, 0);
  LW(00001C3C, v0, bios_counter_ack_words + 4 * 1, v0);
  NOP(00001C40);
  // v0 now holds the word itself, and the next function tests it without loading it again.
  XL_FALLS_INTO(00001C44);
XL_END

XL_BIOS_FN(00001C44, 2)
XL_BLOCK(00001C44)
  BEQ(00001C44, v0, zero, 00001C64, LUI(00001C48, v0, 0xBF80));
XL_END

XL_BIOS_FN(00001C48, 1)
XL_BLOCK(00001C48)
  LUI(00001C48, v0, 0xBF80);
  XL_FALLS_INTO(00001C4C);
XL_END

XL_BIOS_FN(00001C4C, 3)
XL_BLOCK(00001C4C)
  ADDIU(00001C4C, sp, sp, -24);
  LI(00001C50, v1, -33);
  SW(00001C54, ra, 20, sp);
  // v1 (-33, or 0xFFFFFFDF, zero in bit 5 only) and v0 (the I/O base) pass to the store in the
  // next function, so an entry at 0x1C58 needs both set.
  XL_FALLS_INTO(00001C58);
XL_END

XL_BIOS_FN(00001C58, 3, (BFC1FC38, 2))
XL_BLOCK(00001C58)
  SW(00001C58, v1, bios_i_stat - bios_io_base, v0);
  JAL(00001C5C, 000029CC, NOP(00001C60));
XL_BLOCK(00001C64)
  JR(00001C64, ra, NOP(00001C68));
XL_END

XL_BIOS_FN(00001C6C, 1)
XL_BLOCK(00001C6C)                     // counter 0
  LUI(00001C6C, v0, 0);
  // v0 is only the zero base so far; the next function loads the word through it.
  XL_FALLS_INTO(00001C70);
XL_END

XL_BIOS_FN(00001C70, 2)
XL_BLOCK(00001C70)
  LW(00001C70, v0, bios_counter_ack_words, v0);
  NOP(00001C74);
  XL_FALLS_INTO(00001C78);
XL_END

XL_BIOS_FN(00001C78, 2, (BFC1FC54, 6), (BFC1FC6C, 2))
XL_BLOCK(00001C78)
  BEQ(00001C78, v0, zero, 00001C98, LUI(00001C7C, v0, 0xBF80));
XL_BLOCK(00001C80)
  ADDIU(00001C80, sp, sp, -24);
  // -17 is 0xFFFFFFEF: a status of 0x51 becomes 0x41, which leaves bits 0 and 6 pending.
  LI(00001C84, v1, -17);
  SW(00001C88, ra, 20, sp);
  SW(00001C8C, v1, bios_i_stat - bios_io_base, v0);
  JAL(00001C90, 000029CC, NOP(00001C94));
// A zero word ends here, with I_STAT untouched and the stack pointer never moved.
XL_BLOCK(00001C98)
  JR(00001C98, ra, NOP(00001C9C));
XL_END

