// The kernel's byte fill: a2 bytes of the low byte of a1 from a0 on, v0 =
// a0. Counts below 32 go a byte at a time; larger ones store the byte
// repeated in a word, 256 bytes a turn, after the leading bytes the entry
// table picks for the start address, and the rest a byte at a time.
#include "translated/bios/cdrom/guest_bios_cdrom.h"
#include "translated/kit/xl_kit.h"

// The table of four words at 0x5A8 lies between the alignment step and the
// entries it names. Its shipped words bring the start to a word boundary;
// an entry that is none of the four leaves through the dispatcher.
XL_BIOS_FN(00000540, 2, (BFC1E51C, 3), (BFC1E528, 2), (BFC1E530, 3), (BFC1E53C, 2), (BFC1E540, 15, 4),
           (BFC1E58C, 2), (BFC1E594, 2), (BFC1E59C, 2), (BFC1E5A4, 2), (BFC1E5A8, 1), (BFC1E5AC, 66),
           (BFC1E6B4, 2), (BFC1E6BC, 2), (BFC1E6C4, 2))
XL_BLOCK(00000540)
  BEQ(00000540, a2, zero, 000006F0, MOVE(00000544, v0, a0));
XL_BLOCK(00000548)
  SLTIU(00000548, t0, a2, 32);
  BEQ(0000054C, t0, zero, 0000056C, MOVE(00000550, t0, a1));
XL_BLOCK(00000554)                     // below 32: the address of the last byte
  ADDU(00000554, a2, a0, a2);
  ADDIU(00000558, a2, a2, -1);
XL_BLOCK(0000055C)                     // a byte a turn, up to and with a2
  SB(0000055C, a1, 0, a0);
  BNE(00000560, a0, a2, 0000055C, ADDIU(00000564, a0, a0, 1));
XL_BLOCK(00000568)
  JR(00000568, ra, SLL(0000056C, t0, t0, 8));
XL_BLOCK(0000056C)                     // the byte in every lane of a1
  SLL(0000056C, t0, t0, 8);
  OR(00000570, t0, t0, a1);
  MOVE(00000574, a1, t0);
  SLL(00000578, t0, t0, 16);
  OR(0000057C, a1, a1, t0);
  ANDI(00000580, v1, a0, 3);           // the entry for the start modulo 4
  LUI(00000584, t1, 0);
  ADDIU(00000588, t1, t1, bios_fast_fill_entries);
  SLL(0000058C, t2, v1, 2);
  SUBU(00000590, a2, a2, v1);
  ADDU(00000594, t2, t1, t2);
  LW(00000598, t1, 0, t2);
  SRL(0000059C, t0, a2, 8);            // 256-byte turns
  JR_TABLE(000005A0, t1, (000005B8, 000005C0, 000005C8, 000005D0), ANDI(000005A4, t1, a2, 0xFF));
XL_BLOCK(000005B8)                     // three, two, one or no leading bytes
  SB(000005B8, a1, 0, a0);
  ADDIU(000005BC, a0, a0, 1);
XL_BLOCK(000005C0)
  SB(000005C0, a1, 0, a0);
  ADDIU(000005C4, a0, a0, 1);
XL_BLOCK(000005C8)
  SB(000005C8, a1, 0, a0);
  ADDIU(000005CC, a0, a0, 1);
XL_BLOCK(000005D0)
  BEQ(000005D0, t0, zero, 000006E0, ADDIU(000005D4, t0, t0, -1));
XL_BLOCK(000005D4)
  ADDIU(000005D4, t0, t0, -1);
XL_BLOCK(000005D8)                     // 64 words
  SW(000005D8, a1, 0, a0);
  SW(000005DC, a1, 4, a0);
  SW(000005E0, a1, 8, a0);
  SW(000005E4, a1, 12, a0);
  SW(000005E8, a1, 16, a0);
  SW(000005EC, a1, 20, a0);
  SW(000005F0, a1, 24, a0);
  SW(000005F4, a1, 28, a0);
  SW(000005F8, a1, 32, a0);
  SW(000005FC, a1, 36, a0);
  SW(00000600, a1, 40, a0);
  SW(00000604, a1, 44, a0);
  SW(00000608, a1, 48, a0);
  SW(0000060C, a1, 52, a0);
  SW(00000610, a1, 56, a0);
  SW(00000614, a1, 60, a0);
  SW(00000618, a1, 64, a0);
  SW(0000061C, a1, 68, a0);
  SW(00000620, a1, 72, a0);
  SW(00000624, a1, 76, a0);
  SW(00000628, a1, 80, a0);
  SW(0000062C, a1, 84, a0);
  SW(00000630, a1, 88, a0);
  SW(00000634, a1, 92, a0);
  SW(00000638, a1, 96, a0);
  SW(0000063C, a1, 100, a0);
  SW(00000640, a1, 104, a0);
  SW(00000644, a1, 108, a0);
  SW(00000648, a1, 112, a0);
  SW(0000064C, a1, 116, a0);
  SW(00000650, a1, 120, a0);
  SW(00000654, a1, 124, a0);
  SW(00000658, a1, 128, a0);
  SW(0000065C, a1, 132, a0);
  SW(00000660, a1, 136, a0);
  SW(00000664, a1, 140, a0);
  SW(00000668, a1, 144, a0);
  SW(0000066C, a1, 148, a0);
  SW(00000670, a1, 152, a0);
  SW(00000674, a1, 156, a0);
  SW(00000678, a1, 160, a0);
  SW(0000067C, a1, 164, a0);
  SW(00000680, a1, 168, a0);
  SW(00000684, a1, 172, a0);
  SW(00000688, a1, 176, a0);
  SW(0000068C, a1, 180, a0);
  SW(00000690, a1, 184, a0);
  SW(00000694, a1, 188, a0);
  SW(00000698, a1, 192, a0);
  SW(0000069C, a1, 196, a0);
  SW(000006A0, a1, 200, a0);
  SW(000006A4, a1, 204, a0);
  SW(000006A8, a1, 208, a0);
  SW(000006AC, a1, 212, a0);
  SW(000006B0, a1, 216, a0);
  SW(000006B4, a1, 220, a0);
  SW(000006B8, a1, 224, a0);
  SW(000006BC, a1, 228, a0);
  SW(000006C0, a1, 232, a0);
  SW(000006C4, a1, 236, a0);
  SW(000006C8, a1, 240, a0);
  SW(000006CC, a1, 244, a0);
  SW(000006D0, a1, 248, a0);
  SW(000006D4, a1, 252, a0);
  BNE(000006D8, t0, zero, 000005D4, ADDIU(000006DC, a0, a0, 256));
XL_BLOCK(000006E0)                     // the rest a byte at a time
  BEQ(000006E0, t1, zero, 000006F0, ADDU(000006E4, a2, t1, a0));
XL_BLOCK(000006E8)
  B(000006E8, 0000055C, ADDIU(000006EC, a2, a2, -1));
XL_BLOCK(000006F0)
  JR(000006F0, ra, NOP(000006F4));
XL_END
