// HEADER
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

// @@00004428
XL_BIOS_FN(00004428, 4)
XL_BLOCK(00004428)                     // a reply into a button word: a0 = the word, a1 = the buffer
  LBU(00004428, v0, 0, a1);
  NOP(0000442C);
  // The exchange writes 0 to byte 0 only once the last pair is in. Any other value leaves the
  // button word as the caller preset it.
  BNE(00004430, v0, zero, 0000447C, NOP(00004434));  // no complete reply
XL_END

// @@00004438
XL_BIOS_FN(00004438, 2)
XL_BLOCK(00004438)
  LBU(00004438, a2, 1, a1);  // the type
  NOP(0000443C);
  XL_FALLS_INTO(00004440);
XL_END

// @@00004440
XL_BIOS_FN(00004440, 3, (BFC22420, 3), (BFC2242C, 8), (BFC2244C, 1), (BFC22450, 2), (BFC22458, 6), (BFC22470, 2), (BFC22478, 5), (BFC2248C, 4))
XL_BLOCK(00004440)
  LI(00004440, v0, 0x41);
  BEQ(00004444, a2, v0, 00004458, NOP(00004448));
XL_BLOCK(0000444C)
  LI(0000444C, v0, 0x23);
  // A type that is neither 0x41 nor 0x23 also returns with the word untouched, and so does a
  // zeroed buffer, whose type is 0.
  BNE(00004450, a2, v0, 0000447C, NOP(00004454));
XL_BLOCK(00004458)                     // bytes 2 and 3, byte 2 high
  LHU(00004458, v0, 2, a1);
  NOP(0000445C);
  SLL(00004460, v1, v0, 8);
  SRL(00004464, v0, v0, 8);
  // Swaps the two bytes: 0xFE, 0xFF in the buffer load as 0xFFFE and give 0xFFFEFF here. The
  // half-word store drops the bits above 15, leaving 0xFEFF.
  OR(00004468, v0, v1, v0);
  LI(0000446C, v1, 0x41);
  BNE(00004470, a2, v1, 00004484, NOP(00004474));
XL_BLOCK(00004478)
  SH(00004478, v0, 0, a0);
XL_BLOCK(0000447C)
  JR(0000447C, ra, NOP(00004480));
XL_BLOCK(00004484)                     // the bits it has no buttons for released
  ORI(00004484, v1, v0, 0x7C7);
  // A set bit means released. 0x7C7 sets bits 0 to 2 and 6 to 10; bits 6 and 7 may be cleared
  // again from bytes 5 and 6.
  LBU(00004488, a2, 5, a1);
  SH(0000448C, v1, 0, a0);
  SLTIU(00004490, a2, a2, 0x11);
  // 0x10 and below count as released, 0x11 and up as pressed. The mask in the delay slot runs
  // either way, but v0 is reloaded before its next use if the branch is taken.
  BNE(00004494, a2, zero, 000044A4, ANDI(00004498, v0, v0, 0xFFBF));
XL_BLOCK(0000449C)                     // byte 5 pressed: bit 6
  ORI(0000449C, v0, v0, 0x787);
  // 0x787 is 0x7C7 without bit 6, so the bit just cleared stays cleared.
  SH(000044A0, v0, 0, a0);
XL_BLOCK(000044A4)
  LBU(000044A4, a2, 6, a1);
  NOP(000044A8);
  SLTIU(000044AC, a2, a2, 0x11);
  // The word is read back so that byte 6 builds on whichever of the two stores came last.
  BNE(000044B0, a2, zero, 0000447C, LHU(000044B4, v0, 0, a0));
XL_BLOCK(000044B8)                     // byte 6 pressed: bit 7
  NOP(000044B8);
  ANDI(000044BC, v0, v0, 0xFF7F);
  B(000044C0, 0000447C, SH(000044C4, v0, 0, a0));
XL_END

// @@000044C8
XL_BIOS_FN(000044C8, 13, (BFC224D0, 3), (BFC224DC, 2), (BFC224E4, 4), (BFC224F4, 4), (BFC22504, 2), (BFC2250C, 3), (BFC22518, 5), (BFC2252C, 4), (BFC2253C, 5), (BFC22550, 3), (BFC2255C, 1), (BFC22560, 6))
XL_BLOCK(000044C8)                     // the start-up by mode: a0 = mode, a1 = the pad word
  ADDIU(000044C8, sp, sp, -32);
  SW(000044CC, s0, 16, sp);
  SW(000044D0, s1, 20, sp);
  SW(000044D4, s2, 24, sp);
  SW(000044D8, ra, 28, sp);
  SW(000044DC, a1, 4, sp);
  SW(000044E0, a2, 8, sp);
  SW(000044E4, a3, 12, sp);
  MOVE(000044E8, s2, a0);
  LUI(000044EC, v0, 0x1000);
  ORI(000044F0, v0, v0, 1);
  BNE(000044F4, s2, v0, 00004510, LUI(000044F8, v0, 0xE000));
XL_BLOCK(000044FC)                     // 0x10000001 is not served
  LUI(000044FC, a0, 0xBFC1);
  JAL(00004500, 00002B14, ADDIU(00004504, a0, a0, (s16)(bios_pad_refused_format & 0xFFFF)));
XL_BLOCK(00004508)
  B(00004508, 0000458C, MOVE(0000450C, v0, zero));
XL_BLOCK(00004510)
  ADDU(00004510, v0, s2, v0);
  // Adding 0xE0000000 wraps, so the two served modes become 0 and 1 and one unsigned compare
  // covers both; 0x20000002 gives 2 and is refused.
  SLTIU(00004514, v0, v0, 2);
  BNE(00004518, v0, zero, 00004538, MOVE(0000451C, s0, a1));
XL_BLOCK(00004520)                     // unknown
  MOVE(00004520, a1, s2);
  LUI(00004524, a0, 0xBFC1);
  JAL(00004528, 00002B14, ADDIU(0000452C, a0, a0, (s16)(bios_pad_unknown_format & 0xFFFF)));
XL_BLOCK(00004530)
  B(00004530, 0000458C, MOVE(00004534, v0, zero));
XL_BLOCK(00004538)                     // 0x20000000 and 0x20000001
  LUI(00004538, a0, 0xBFC1);
  JAL(0000453C, 00002B14, ADDIU(00004540, a0, a0, (s16)(bios_pad_started_format & 0xFFFF)));
XL_BLOCK(00004544)
  LUI(00004544, s1, 1);
  // The offset is negative as an s16, hence the upper half of 1: 0x10000 - 0x50E4 = 0xAF1C.
  ADDIU(00004548, a0, s1, (s16)bios_pad_port0_buffer);  // port 0's buffer (0xAF1C)
  LI(0000454C, a1, 0xFF);
  JAL(00004550, 00000540, LI(00004554, a2, bios_pad_buffer_size));
XL_BLOCK(00004558)                     // port 1's buffer (0xAEF8)
  ADDIU(00004558, a0, s1, (s16)bios_pad_port1_buffer);
  LI(0000455C, a1, 0xFF);
  JAL(00004560, 00000540, LI(00004564, a2, bios_pad_buffer_size));
XL_BLOCK(00004568)
  ADDIU(00004568, a0, s1, (s16)bios_pad_port0_buffer);
  LI(0000456C, a1, bios_pad_buffer_size);
  ADDIU(00004570, a2, s1, (s16)bios_pad_port1_buffer);
  // The registration zeroes both buffers for the lengths given here, so the driver starts from
  // zeros, not from 0xFF.
  JAL(00004574, 000040C4, LI(00004578, a3, bios_pad_buffer_size));
XL_BLOCK(0000457C)
  LUI(0000457C, at, 0);
  // This store must follow the registration, which clears the pointer, and its delay slot puts it
  // ahead of the driver's start.
  JAL(00004580, 000041B8, SW(00004584, s0, bios_pad_result_pointer, at));  // the pad word
XL_BLOCK(00004588)
  LI(00004588, v0, 2);
// Shared exit: v0 is 2 after a start and 0 for a mode that was not served.
XL_BLOCK(0000458C)
  LW(0000458C, ra, 28, sp);
  LW(00004590, s2, 24, sp);
  LW(00004594, s1, 20, sp);
  LW(00004598, s0, 16, sp);
  JR(0000459C, ra, ADDIU(000045A0, sp, sp, 32));
XL_END

// @@000045A4
XL_BIOS_FN(000045A4, 10, (BFC225A0, 4), (BFC225B0, 4))
XL_BLOCK(000045A4)                     // the pad read: both ports into the pad word
  LUI(000045A4, a3, 0);
  LW(000045A8, a3, bios_pad_result_pointer, a3);
  ADDIU(000045AC, sp, sp, -24);
  SW(000045B0, ra, 16, sp);
  // The pointer is not tested, so the start-up must have stored it. a3 lives through both calls
  // because the reply routine uses only v0, v1 and a0 to a2.
  MOVE(000045B4, a0, a3);
  LUI(000045B8, a1, 1);
  ADDIU(000045BC, a1, a1, (s16)bios_pad_port0_buffer);  // port 0 into the low half
  LI(000045C0, v0, -1);
  // The preset is stored before the routine runs, so a port without a usable reply reads 0xFFFF.
  JAL(000045C4, 00004428, SW(000045C8, v0, 0, a3));  // all released
XL_BLOCK(000045CC)                     // port 1 into the high half
  ADDIU(000045CC, a0, a3, 2);
  LUI(000045D0, a1, 1);
  JAL(000045D4, 00004428, ADDIU(000045D8, a1, a1, (s16)bios_pad_port1_buffer));
XL_BLOCK(000045DC)
  LW(000045DC, ra, 16, sp);
  // If port 0 is silent and port 1 gives 0xFEFF, the result is 0xFEFFFFFF.
  LW(000045E0, v0, 0, a3);
  JR(000045E4, ra, ADDIU(000045E8, sp, sp, 24));
XL_END
