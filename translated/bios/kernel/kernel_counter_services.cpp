// The root-counter services: the initialisation, the acknowledge-word
// setter, and the read, set-up, reset and interrupt enable of counters 0-2
// (the enable and disable also serve counter 3, the vertical blank).
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

// The initialisation links four records into a handler list and sets the four acknowledge words to
// 1, the value that lets the counter handlers clear their interrupts; the other routines are
// leaves that take a counter number in a0. The handler-list array must exist first, since the
// records go in through 0x1EB8. Timer registers lie 16 bytes apart for counters 0-2, so the calls
// that touch them refuse counter 3. Set-up leaves I_MASK alone, so a counter interrupts only once
// the enable has set its bit as well.
XL_BIOS_FN(00001CE0, 16, (BFC1FCF4, 6), (BFC1FD0C, 3), (BFC1FD18, 16))
XL_BLOCK(00001CE0)                     // a0 = the list for the records
  ADDIU(00001CE0, sp, sp, -40);
  SW(00001CE4, s2, 32, sp);
  SW(00001CE8, s1, 28, sp);
  SW(00001CEC, s0, 24, sp);
  SW(00001CF0, ra, 36, sp);
  SW(00001CF4, a0, 40, sp);              // the list, in the caller's argument slot
  LUI(00001CF8, v1, 0xBF80);
  LW(00001CFC, v0, bios_i_mask - bios_io_base, v1); // I_MASK
  // -114 is 0xFFFFFF8E. The four sources are masked before their records are linked; requests
  // already in I_STAT are left there.
  LI(00001D00, a1, -114);                // all but bits 0 and 4-6
  AND(00001D04, v0, v0, a1);
  SW(00001D08, v0, bios_i_mask - bios_io_base, v1);
  LUI(00001D0C, s0, 0);
  ADDIU(00001D10, s0, s0, bios_counter_ack_words); // the acknowledge words
  LUI(00001D14, s1, 0);
  ADDIU(00001D18, s1, s1, bios_counter_records); // the records
  ADDIU(00001D1C, s2, s0, 16);
XL_BLOCK(00001D20)
  LI(00001D20, v0, 1);
  SW(00001D24, v0, 0, s0);
  SW(00001D28, s1, 16, sp);
  // The list number is reloaded on each pass because 0x1EB8 shifts a0 in place.
  LW(00001D2C, a0, 40, sp);
  JAL(00001D30, 00001EB8, MOVE(00001D34, a1, s1));
XL_BLOCK(00001D38)
  ADDIU(00001D38, s0, s0, 4);
  // The slot moves s1 on by one 16-byte record. Each record goes in at the head, so the last one
  // added is the first the walk meets. None of the four may be linked already, or the list closes
  // on itself.
  BNE(00001D3C, s0, s2, 00001D20, ADDIU(00001D40, s1, s1, 16));
XL_BLOCK(00001D44)
  LUI(00001D44, v1, 0xBF80);             // counters 0-2 stopped
  // Three stores for each counter, with the next counter 16 bytes on: the modes are at 4, 20 and
  // 36.
  SH(00001D48, zero, bios_timers - bios_io_base + 4, v1); // mode
  SH(00001D4C, zero, bios_timers - bios_io_base + 8, v1); // target
  SH(00001D50, zero, bios_timers - bios_io_base + 0, v1); // count
  SH(00001D54, zero, bios_timers - bios_io_base + 20, v1);
  SH(00001D58, zero, bios_timers - bios_io_base + 24, v1);
  SH(00001D5C, zero, bios_timers - bios_io_base + 16, v1);
  SH(00001D60, zero, bios_timers - bios_io_base + 36, v1);
  SH(00001D64, zero, bios_timers - bios_io_base + 40, v1);
  SH(00001D68, zero, bios_timers - bios_io_base + 32, v1);
  LW(00001D6C, ra, 36, sp);
  LW(00001D70, s2, 32, sp);
  LW(00001D74, s1, 28, sp);
  LW(00001D78, s0, 24, sp);
  JR(00001D7C, ra, ADDIU(00001D80, sp, sp, 40));
XL_END

XL_BIOS_FN(00001D84, 7)
XL_BLOCK(00001D84)                     // a0 = counter, a1 = word
  SLL(00001D84, a0, a0, 2);
  LUI(00001D88, v1, 0);
  ADDU(00001D8C, v1, v1, a0);
  // The old word is in v0 before the return's slot stores the new one. The counter is not checked,
  // so a0 must be 0-3; counter 3 has the word at byte 12.
  LW(00001D90, v0, bios_counter_ack_words, v1); // the old word
  NOP(00001D94);
  JR(00001D98, ra, SW(00001D9C, a1, bios_counter_ack_words, v1));
XL_END

XL_BIOS_FN(00001DA0, 3, (BFC1FD80, 4), (BFC1FD90, 2))
XL_BLOCK(00001DA0)                     // a0 = counter
  SLTIU(00001DA0, v1, a0, 3);
  // The compare is unsigned over all 32 bits, so -1 and 0x10002 both return 0. The calls below
  // keep the low 16 bits first and would take 0x10002 as counter 2.
  BEQ(00001DA4, v1, zero, 00001DBC, MOVE(00001DA8, v0, zero));
XL_BLOCK(00001DAC)
  SLL(00001DAC, a0, a0, 4);
  LUI(00001DB0, v0, 0xBF80);
  ADDU(00001DB4, v0, v0, a0);
  // Zero-extended, so 0 to 65535; a 0 can be a real count or a refused counter.
  LHU(00001DB8, v0, bios_timers - bios_io_base + 0, v0); // the count
XL_BLOCK(00001DBC)
  JR(00001DBC, ra, NOP(00001DC0));
XL_END

XL_BIOS_FN(00001DC4, 4, (BFC1FDA8, 4), (BFC1FDB8, 1), (BFC1FDBC, 2), (BFC1FDC4, 1), (BFC1FDC8, 2), (BFC1FDD0, 1),
           (BFC1FDD4, 7), (BFC1FDF0, 2))
XL_BLOCK(00001DC4)                     // a0 = counter, a1 = target, a2 = flags
  ANDI(00001DC4, a0, a0, 0xFFFF);
  SLTIU(00001DC8, v0, a0, 3);
  BEQ(00001DCC, v0, zero, 00001E1C, SLL(00001DD0, a0, a0, 4));
XL_BLOCK(00001DD4)
  LI(00001DD4, v1, 72);                  // reset at the target, repeated
  ANDI(00001DD8, v0, a2, 0x10);
  // Each slot prepares the next test, so v0 is ready on both paths. Flag 0x10 sets mode bit 0, 0x1
  // sets bit 8 and 0x1000 sets bit 4: flags 0x1001 give 0x48 | 0x100 | 0x10 = 0x158.
  BEQ(00001DDC, v0, zero, 00001DE8, ANDI(00001DE0, v0, a2, 0x1));
XL_BLOCK(00001DE4)
  ORI(00001DE4, v1, v1, 0x1);
XL_BLOCK(00001DE8)
  BEQ(00001DE8, v0, zero, 00001DF4, ANDI(00001DEC, v0, a2, 0x1000));
XL_BLOCK(00001DF0)
  ORI(00001DF0, v1, v1, 0x100);
XL_BLOCK(00001DF4)
  BEQ(00001DF4, v0, zero, 00001E00, LUI(00001DF8, v0, 0xBF80));
XL_BLOCK(00001DFC)
  ORI(00001DFC, v1, v1, 0x10);
XL_BLOCK(00001E00)
  ADDIU(00001E00, v0, v0, bios_timers - bios_io_base);
  ADDU(00001E04, v0, v0, a0);
  // The wanted mode goes in last, when the target is in place; writing the mode also puts the
  // count back to 0.
  SH(00001E08, zero, 4, v0);             // mode 0
  SH(00001E0C, a1, 8, v0);               // the target
  SH(00001E10, v1, 4, v0);               // the mode
  JR(00001E14, ra, LI(00001E18, v0, 1));
XL_BLOCK(00001E1C)
  JR(00001E1C, ra, MOVE(00001E20, v0, zero));
XL_END

XL_BIOS_FN(00001E24, 13)
XL_BLOCK(00001E24)                     // a0 = counter
  ANDI(00001E24, a0, a0, 0xFFFF);
  SLL(00001E28, v0, a0, 2);
  LUI(00001E2C, v1, 0xBFC0);
  ORI(00001E30, v1, v1, bios_counter_masks & 0xFFFF); // the mask table in the ROM
  ADDU(00001E34, v1, v1, v0);
  // The index is not checked, so a0 must be a counter that the table covers.
  LW(00001E38, v1, 0, v1);
  LUI(00001E3C, v0, 0xBF80);
  LW(00001E40, a1, bios_i_mask - bios_io_base, v0); // I_MASK
  NOP(00001E44);
  // The other sources keep their bits. A request already pending in I_STAT can come through as
  // soon as the store is done.
  OR(00001E48, a1, a1, v1);
  SW(00001E4C, a1, bios_i_mask - bios_io_base, v0);
  // v0 is 0 for counter 3 although its mask has just been set.
  JR(00001E50, ra, SLTIU(00001E54, v0, a0, 3));
XL_END

XL_BIOS_FN(00001E58, 13)
XL_BLOCK(00001E58)                     // a0 = counter
  ANDI(00001E58, a0, a0, 0xFFFF);
  SLL(00001E5C, v0, a0, 2);
  LUI(00001E60, v1, 0xBFC0);
  ORI(00001E64, v1, v1, bios_counter_masks & 0xFFFF);
  ADDU(00001E68, v1, v1, v0);
  LW(00001E6C, v1, 0, v1);
  LUI(00001E70, v0, 0xBF80);
  LW(00001E74, a1, bios_i_mask - bios_io_base, v0);
  // NOR with zero inverts the mask word, so the AND drops only this counter's bits.
  NOR(00001E78, v1, v1, zero);
  AND(00001E7C, a1, a1, v1);
  SW(00001E80, a1, bios_i_mask - bios_io_base, v0);
  // Unlike the enable, this returns 1 for counter 3 too.
  JR(00001E84, ra, LI(00001E88, v0, 1));
XL_END

XL_BIOS_FN(00001E8C, 4, (BFC1FE70, 5), (BFC1FE84, 2))
XL_BLOCK(00001E8C)                     // a0 = counter
  ANDI(00001E8C, a0, a0, 0xFFFF);
  SLTIU(00001E90, v0, a0, 3);
  BEQ(00001E94, v0, zero, 00001EB0, SLL(00001E98, a0, a0, 4));
XL_BLOCK(00001E9C)
  LUI(00001E9C, v1, 0xBF80);
  ADDU(00001EA0, v1, v1, a0);
  // Mode and target stand as they were. Counter 2 is reached at 2 << 4 = 32 bytes.
  SH(00001EA4, zero, bios_timers - bios_io_base + 0, v1); // the count
  JR(00001EA8, ra, LI(00001EAC, v0, 1));
// Counter 3 and up end here with nothing written.
XL_BLOCK(00001EB0)
  JR(00001EB0, ra, MOVE(00001EB4, v0, zero));
XL_END

