// The per-tick voice update: envelope levels and the idle history, the
// release of voices silent long enough, the tick hooks, the staged
// attributes through the voice-attribute routine, then the key-off, key-on,
// reverb and noise masks. A hook word still 0 is not called.
#include "translated/kit/xl_kit.h"

// Turns the state gathered since the last tick into calls on the lower sound routines, then wipes
// its one-shot part. Envelope levels feed a sixteen-slot history of silent voices, which decides
// whose status is set to 0. Code such as the release of guest_note_voice only sets mask bits; they
// take effect here. Hooks run before the staged attributes are read, so what a hook stages goes
// out in the same tick, and attributes go before the key-on mask so that a voice starts with its
// new values. s1 stays at voice 0's envelope level, with 54 bytes from one voice to the next.
XL_GAME_FN(80102A9C, 26, (80102B04, 5), (80102B18, 3), (80102B24, 6), (80102B3C, 9), (80102B60, 7),
           (80102B7C, 5), (80102B90, 3), (80102B9C, 6), (80102BB4, 5), (80102BC8, 4), (80102BD8, 4),
           (80102BE8, 4), (80102BF8, 2), (80102C00, 3), (80102C0C, 7), (80102C28, 1), (80102C2C, 6),
           (80102C44, 1), (80102C48, 17), (80102C8C, 6), (80102CA4, 5), (80102CB8, 6), (80102CD0, 5),
           (80102CE4, 4), (80102CF4, 11), (80102D20, 9), (80102D44, 7), (80102D60, 5), (80102D74, 7),
           (80102D90, 5), (80102DA4, 8), (80102DC4, 5), (80102DD8, 10), (80102E00, 4), (80102E10, 2),
           (80102E18, 11), (80102E44, 8), (80102E64, 8), (80102E84, 8), (80102EA4, 8), (80102EC4, 18))
XL_BLOCK(80102A9C)
  ADDIU(80102A9C, sp, sp, -120);
  SW(80102AA0, s0, 80, sp);
  SW(80102AA4, s1, 84, sp);
  SW(80102AA8, s2, 88, sp);
  SW(80102AAC, s3, 92, sp);
  SW(80102AB0, s4, 96, sp);
  SW(80102AB4, s5, 100, sp);
  SW(80102AB8, s6, 104, sp);
  SW(80102ABC, s7, 108, sp);
  SW(80102AC0, ra, 112, sp);
  LUI(80102AC4, v1, 0x801B);
  // The index wraps through the mask: 15 + 1 = 16, and 16 & 15 = 0. The slot it lands on still
  // holds the marks of sixteen ticks ago, so it is emptied before this tick's silent voices are
  // ORed in.
  LW(80102AC8, v0, -0x5C64, v1);  // guest_idle_ring_index
  LUI(80102ACC, at, 0x801B);
  ADDIU(80102AD0, v0, v0, 1);
  ANDI(80102AD4, v0, v0, 15);
  SW(80102AD8, v0, -0x5C64, v1);
  SLL(80102ADC, v0, v0, 2);
  ADDU(80102AE0, at, at, v0);
  SW(80102AE4, zero, -0x5C60, at); // guest_idle_ring[new]
  LUI(80102AE8, s1, 0x801B);
  ADDIU(80102AEC, s1, s1, -0x6312); // voice 0's envelope_level
  LUI(80102AF0, v0, 0x801B);
  // The count is a signed byte; zero or a negative value skips the level pass and leaves this
  // tick's slot empty.
  LB(80102AF4, v0, -0x5B24, v0);  // guest_voice_count
  NOP(80102AF8);
  BLEZ(80102AFC, v0, 80102B7C, MOVE(80102B00, s0, zero));
XL_BLOCK(80102B04) // envelope levels
  SLL(80102B04, v0, s0, 3);
  // s2 becomes 54 v; for voice 3 that is 24 - 3 = 21, 84 - 3 = 81, doubled 162. A saved register
  // holds it because the level is read back through it after the call.
  SUBU(80102B08, v0, v0, s0);
  SLL(80102B0C, v0, v0, 2);
  SUBU(80102B10, v0, v0, s0);
  SLL(80102B14, s2, v0, 1);
XL_BLOCK(80102B18)
  ADDU(80102B18, a1, s1, s2);
  JAL(80102B1C, 8010340C, MOVE(80102B20, a0, s0));
XL_BLOCK(80102B24)
  ADDU(80102B24, v0, s1, s2);
  LHU(80102B28, v0, 0, v0);
  LI(80102B2C, a1, 1);
  // The voice's bit is built after the call because a1 carried the level's address into it. Voice
  // 5 gives 0x20.
  SLLV(80102B30, a1, a1, s0);
  BNE(80102B34, v0, zero, 80102B60, NOP(80102B38));
XL_BLOCK(80102B3C) // silent: marked in this tick's slot
  LUI(80102B3C, v1, 0x801B);
  LW(80102B40, v0, -0x5C64, v1);
  LUI(80102B44, at, 0x801B);
  SLL(80102B48, v0, v0, 2);
  ADDU(80102B4C, at, at, v0);
  LW(80102B50, v1, -0x5C60, at);
  NOP(80102B54);
  OR(80102B58, v1, v1, a1);
  SW(80102B5C, v1, -0x5C60, at);
XL_BLOCK(80102B60)
  ADDIU(80102B60, s0, s0, 1);
  LUI(80102B64, v0, 0x801B);
  LB(80102B68, v0, -0x5B24, v0);
  NOP(80102B6C);
  SLT(80102B70, v0, s0, v0);
  BNE(80102B74, v0, zero, 80102B04, NOP(80102B78));
XL_BLOCK(80102B7C) // idle release
  LUI(80102B7C, v0, 0x801B);
  LB(80102B80, v0, -0x5AF0, v0);  // guest_idle_release_off
  NOP(80102B84);
  // The delay slot sets s3 to all ones, the neutral start for the AND over the slots.
  BNE(80102B88, v0, zero, 80102C44, LI(80102B8C, s3, -1));
XL_BLOCK(80102B90)
  MOVE(80102B90, v1, zero);
  LUI(80102B94, a0, 0x801B);
  ADDIU(80102B98, a0, a0, -0x5C60);
// A voice stays in s3 only if it is marked in every slot read: 0x06 in one and 0x02 in another
// leave just voice 1. A tick with sound recorded in one of them holds off the release until that
// slot is refilled sixteen ticks later.
XL_BLOCK(80102B9C) // slots 0-14, never 15
  LW(80102B9C, v0, 0, a0);
  ADDIU(80102BA0, v1, v1, 1);
  SLTI(80102BA4, a1, v1, 15);
  AND(80102BA8, s3, s3, v0);
  BNE(80102BAC, a1, zero, 80102B9C, ADDIU(80102BB0, a0, a0, 4));
XL_BLOCK(80102BB4)
  LUI(80102BB4, v0, 0x801B);
  LB(80102BB8, v0, -0x5B24, v0);
  NOP(80102BBC);
  BLEZ(80102BC0, v0, 80102C44, MOVE(80102BC4, s0, zero));
XL_BLOCK(80102BC8)
  SRLV(80102BC8, v0, s3, s0);
  ANDI(80102BCC, v0, v0, 1);
  BEQ(80102BD0, v0, zero, 80102C2C, NOP(80102BD4));
XL_BLOCK(80102BD8)
  SLL(80102BD8, v0, s0, 3);
  SUBU(80102BDC, v0, v0, s0);
  SLL(80102BE0, v0, v0, 2);
  SUBU(80102BE4, v0, v0, s0);
XL_BLOCK(80102BE8)
  SLL(80102BE8, v0, v0, 1);
  ADDU(80102BEC, s2, s1, v0);
  // s2 points at the voice's level field, so the status lies at -0x6312 + 23 = -0x62FB, the byte
  // the release routines clear.
  LB(80102BF0, v0, 23, s2);       // status
  LI(80102BF4, v1, 2);               // a noise voice
XL_BLOCK(80102BF8)
  BNE(80102BF8, v0, v1, 80102C28, NOP(80102BFC));
XL_BLOCK(80102C00) // a noise voice loses its noise bit
  SLTI(80102C00, v0, s0, 16);
  // Both outcomes go on at the next block with a1 = 1, so voices 16 to 23 take the same 32-bit
  // shift as the lower ones.
  BNE(80102C04, v0, zero, 80102C0C, LI(80102C08, a1, 1));
XL_BLOCK(80102C0C)
  SLLV(80102C0C, a1, a1, s0);
  MOVE(80102C10, a0, zero);
  NOP(80102C14);
  NOP(80102C18);
  NOP(80102C1C);
  // The routine gets 0 and a single voice's bit here, but 8 and the whole noise mask at the end of
  // the tick.
  JAL(80102C20, 80102F2C, NOP(80102C24));
// Only the status is zeroed; sample and pitch keep their values, unlike in the two release
// routines.
XL_BLOCK(80102C28)
  SB(80102C28, zero, 23, s2);
XL_BLOCK(80102C2C)
  LUI(80102C2C, v0, 0x801B);
  LB(80102C30, v0, -0x5B24, v0);
  ADDIU(80102C34, s0, s0, 1);
  SLT(80102C38, v0, s0, v0);
  BNE(80102C3C, v0, zero, 80102BC8, NOP(80102C40));
XL_BLOCK(80102C44) // a key-off beats a key-on
  LUI(80102C44, a0, 0x801B);
XL_BLOCK(80102C48)
  LHU(80102C48, v0, -0x5C20, a0); // guest_keyoff_mask
  LUI(80102C4C, v1, 0x801B);
  LHU(80102C50, v1, -0x6328, v1); // guest_keyon_mask
  // Each half becomes key-on & ~key-off: key-off 0x0005 and key-on 0x0006 leave key-on 0x0002. The
  // key-off masks stay as they are for the call below.
  NOR(80102C54, v0, zero, v0);
  AND(80102C58, v1, v1, v0);
  LUI(80102C5C, at, 0x801B);
  SH(80102C60, v1, -0x6328, at);
  LUI(80102C64, v0, 0x801B);
  LHU(80102C68, v0, -0x5C1E, v0);
  LUI(80102C6C, v1, 0x801B);
  LHU(80102C70, v1, -0x6326, v1);
  NOR(80102C74, v0, zero, v0);
  AND(80102C78, v1, v1, v0);
  LUI(80102C7C, at, 0x801B);
  SH(80102C80, v1, -0x6326, at);
  MOVE(80102C84, s0, zero);
  MOVE(80102C88, s2, s1);
// This loop does not clear the requests, so one left nonzero calls its hook again next tick. Hook
// b's request is read after hook a returns, so hook a can still change it.
XL_BLOCK(80102C8C) // tick hooks, all 24 voices
  LH(80102C8C, v0, 24, s2);       // tick_hook_a_request
  NOP(80102C90);
  SLL(80102C94, v0, v0, 16);
  SRA(80102C98, v0, v0, 16);
  BEQ(80102C9C, v0, zero, 80102CB8, NOP(80102CA0));
XL_BLOCK(80102CA4)
  LUI(80102CA4, v0, 0x801B);
  LW(80102CA8, v0, -0x5C68, v0);  // guest_voice_tick_hook_a
  NOP(80102CAC);
  JALR_IF_SET(80102CB0, ra, v0, MOVE(80102CB4, a0, s0));
XL_BLOCK(80102CB8)
  LH(80102CB8, v0, 36, s2);       // tick_hook_b_request
  NOP(80102CBC);
  SLL(80102CC0, v0, v0, 16);
  SRA(80102CC4, v0, v0, 16);
  BEQ(80102CC8, v0, zero, 80102CE4, NOP(80102CCC));
XL_BLOCK(80102CD0)
  LUI(80102CD0, v0, 0x801B);
  LW(80102CD4, v0, -0x5DF0, v0);  // guest_voice_tick_hook_b
  NOP(80102CD8);
  JALR_IF_SET(80102CDC, ra, v0, MOVE(80102CE0, a0, s0));
XL_BLOCK(80102CE4)
  ADDIU(80102CE4, s0, s0, 1);
  SLTI(80102CE8, v0, s0, 24);
  BNE(80102CEC, v0, zero, 80102C8C, ADDIU(80102CF0, s2, s2, 54));
// The tables border the hook words: 24 flag bytes from -0x5E08 end at hook b's word at -0x5DF0,
// and 24 shadows of 16 bytes from -0x5DE8 end at hook a's at -0x5C68. Clearing a 25th flag would
// damage hook b.
XL_BLOCK(80102CF4) // staged attributes, all 24 voices
  MOVE(80102CF4, s0, zero);
  LUI(80102CF8, s2, 0x801B);
  ADDIU(80102CFC, s2, s2, -0x5DE8); // VoiceAttributeShadow
  LUI(80102D00, s3, 0x801B);
  ADDIU(80102D04, s3, s3, -0x5E08); // guest_voice_dirty_flags
  LI(80102D08, s4, 1);
  LUI(80102D0C, s5, 0x0006);
  LI(80102D10, s6, 24);
  ADDIU(80102D14, s7, sp, 16);    // the VoiceAttributeRecord
  NOP(80102D18);
  NOP(80102D1C);
XL_BLOCK(80102D20)
  SLLV(80102D20, v0, s4, s0);
  // Zeroing the mask is enough to reuse the one record for each voice: older values remain in the
  // other fields, but their mask bits are off.
  SW(80102D24, zero, 4, s7);
  SW(80102D28, v0, 0, s7);
  LBU(80102D2C, v0, 0, s3);
  NOP(80102D30);
  ANDI(80102D34, v0, v0, 0x01);
  LI(80102D38, v1, 3);
  BEQ(80102D3C, v0, zero, 80102D60, NOP(80102D40));
// The mask is still 0 here, so 3 can be stored outright; the later groups OR theirs in to keep it.
XL_BLOCK(80102D44)
  SW(80102D44, v1, 4, s7);
  LHU(80102D48, v0, 0, s2);
  NOP(80102D4C);
  SH(80102D50, v0, 8, s7);
  LHU(80102D54, v0, 2, s2);
  NOP(80102D58);
  SH(80102D5C, v0, 10, s7);
XL_BLOCK(80102D60)
  LBU(80102D60, v0, 0, s3);
  NOP(80102D64);
  ANDI(80102D68, v0, v0, 0x04);
  BEQ(80102D6C, v0, zero, 80102D90, NOP(80102D70));
XL_BLOCK(80102D74)
  LW(80102D74, v0, 4, s7);
  NOP(80102D78);
  ORI(80102D7C, v0, v0, 0x10);
  SW(80102D80, v0, 4, s7);
  LHU(80102D84, v0, 4, s2);
  NOP(80102D88);
  SH(80102D8C, v0, 20, s7);
XL_BLOCK(80102D90)
  LBU(80102D90, v0, 0, s3);
  NOP(80102D94);
  ANDI(80102D98, v0, v0, 0x08);
  BEQ(80102D9C, v0, zero, 80102DC4, NOP(80102DA0));
XL_BLOCK(80102DA4)
  LW(80102DA4, v0, 4, s7);
  NOP(80102DA8);
  ORI(80102DAC, v0, v0, 0x80);
  SW(80102DB0, v0, 4, s7);
  LHU(80102DB4, v0, 6, s2);
  NOP(80102DB8);
  // 0x0200 becomes 0x1000. The product can pass 16 bits, 0xFFFF giving 0x7FFF8, so it is stored as
  // a word.
  SLL(80102DBC, v0, v0, 3);       // 8-byte units to bytes
  SW(80102DC0, v0, 28, s7);
XL_BLOCK(80102DC4)
  LBU(80102DC4, v0, 0, s3);
  NOP(80102DC8);
  ANDI(80102DCC, v0, v0, 0x10);
  BEQ(80102DD0, v0, zero, 80102E00, NOP(80102DD4));
XL_BLOCK(80102DD8)
  LW(80102DD8, v0, 4, s7);
  NOP(80102DDC);
  OR(80102DE0, v0, v0, s5);
  SW(80102DE4, v0, 4, s7);
  LHU(80102DE8, v0, 8, s2);
  NOP(80102DEC);
  SH(80102DF0, v0, 58, s7);
  LHU(80102DF4, v0, 10, s2);
  NOP(80102DF8);
  SH(80102DFC, v0, 60, s7);
XL_BLOCK(80102E00) // no flags, no call: a mask of 0 would mean all
  LW(80102E00, v0, 4, s7);
  NOP(80102E04);
  BEQ(80102E08, v0, zero, 80102E18, NOP(80102E0C));
XL_BLOCK(80102E10)
  JAL(80102E10, 801014FC, MOVE(80102E14, a0, s7));
// The flags are cleared whether or not the call was made, so a staged value is sent once. Bits
// other than the four tested are dropped with them.
XL_BLOCK(80102E18)
  SB(80102E18, zero, 0, s3);
  ADDIU(80102E1C, s0, s0, 1);
  SLL(80102E20, s2, s0, 4);
  LUI(80102E24, v0, 0x801B);
  ADDIU(80102E28, v0, v0, -0x5DE8);
  ADDU(80102E2C, s2, s2, v0);
  ADDU(80102E30, s3, s3, s4);
  NOP(80102E34);
  SLT(80102E38, v0, s0, s6);
  BNE(80102E3C, v0, zero, 80102D20, NOP(80102E40));
// The masks are read after the hooks, so bits a hook sets still count in this tick. High 0x0081
// and low 0x0003 give 0x810003: voices 0, 1, 16 and 23.
XL_BLOCK(80102E44) // the masks, as ((high & 0xFF) << 16) | low
  LUI(80102E44, v1, 0x801B);
  LHU(80102E48, v0, -0x5C1E, v1);
  LHU(80102E4C, a1, -0x5C20, v1);
  ANDI(80102E50, v0, v0, 0xFF);
  SLL(80102E54, v0, v0, 16);
  OR(80102E58, a1, v0, a1);
  JAL(80102E5C, 8010324C, MOVE(80102E60, a0, zero));
XL_BLOCK(80102E64)
  LUI(80102E64, v1, 0x801B);
  LHU(80102E68, v0, -0x6326, v1);
  LHU(80102E6C, a1, -0x6328, v1);
  ANDI(80102E70, v0, v0, 0xFF);
  SLL(80102E74, v0, v0, 16);
  OR(80102E78, a1, v0, a1);
  JAL(80102E7C, 8010324C, LI(80102E80, a0, 1));
XL_BLOCK(80102E84)
  LUI(80102E84, v1, 0x801B);
  LHU(80102E88, v0, -0x6322, v1); // guest_reverb_mask
  LHU(80102E8C, a1, -0x6324, v1);
  ANDI(80102E90, v0, v0, 0xFF);
  SLL(80102E94, v0, v0, 16);
  OR(80102E98, a1, v0, a1);
  JAL(80102E9C, 8010321C, LI(80102EA0, a0, 8));
XL_BLOCK(80102EA4)
  LUI(80102EA4, v1, 0x801B);
  LHU(80102EA8, v0, -0x631E, v1); // guest_noise_mask
  LHU(80102EAC, a1, -0x6320, v1);
  ANDI(80102EB0, v0, v0, 0xFF);
  SLL(80102EB4, v0, v0, 16);
  OR(80102EB8, a1, v0, a1);
  JAL(80102EBC, 80102F2C, LI(80102EC0, a0, 8));
// Without this the same key-offs and key-ons would be sent again next tick. A noise bit has to be
// set anew for each tick that is to pass it.
XL_BLOCK(80102EC4) // the one-shot masks; reverb stays
  LUI(80102EC4, v0, 0x801B);
  SH(80102EC8, zero, -0x5C20, v0);
  SH(80102ECC, zero, -0x5C1E, v0);
  SH(80102ED0, zero, -0x6328, v0);
  SH(80102ED4, zero, -0x6326, v0);
  SH(80102ED8, zero, -0x6320, v0);
  SH(80102EDC, zero, -0x631E, v0);
  LW(80102EE0, ra, 112, sp);
  LW(80102EE4, s7, 108, sp);
  LW(80102EE8, s6, 104, sp);
  LW(80102EEC, s5, 100, sp);
  LW(80102EF0, s4, 96, sp);
  LW(80102EF4, s3, 92, sp);
  LW(80102EF8, s2, 88, sp);
  LW(80102EFC, s1, 84, sp);
  LW(80102F00, s0, 80, sp);
  JR(80102F04, ra, ADDIU(80102F08, sp, sp, 120));
XL_END
