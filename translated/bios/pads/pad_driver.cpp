// HEADER
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

// @@000040A0
XL_BIOS_FN(000040A0, 4)
XL_BLOCK(000040A0)                     // the VBLANK-acknowledge flag: a0 in, the old one out
  LUI(000040A0, v1, 1);
  // The old value is loaded before the delay slot overwrites it, so a caller can put it back
  // later.
  LW(000040A4, v0, (s16)bios_pad_vblank_ack, v1);
  JR(000040A8, ra, SW(000040AC, a0, (s16)bios_pad_vblank_ack, v1));
XL_END

// @@000040B0
XL_BIOS_FN(000040B0, 5)
XL_BLOCK(000040B0)                     // the transmit buffers: a0 and a2
  LUI(000040B0, v0, 1);
  ADDIU(000040B4, v0, v0, (s16)bios_pad_transmit_pointers);
  // a1 is not read: the second pointer comes from a2. The receive-buffer registration clears both,
  // so this has to be called after it.
  SW(000040B8, a0, 0, v0);
  JR(000040BC, ra, SW(000040C0, a2, 4, v0));
XL_END

// @@000040C4
XL_BIOS_FN(000040C4, 13, (BFC220CC, 11), (BFC220F8, 2), (BFC22100, 5), (BFC22114, 5), (BFC22128, 2), (BFC22130, 5), (BFC22144, 18))
XL_BLOCK(000040C4)                     // the receive buffers: a0, a1 bytes and a2, a3 bytes
  ADDIU(000040C4, sp, sp, -32);
  SW(000040C8, s0, 16, sp);
  SW(000040CC, s1, 20, sp);
  SW(000040D0, ra, 24, sp);
  // a2 and a3 go to their argument slots in the caller's frame (8 + 32 = 40), since the message
  // call may change them.
  SW(000040D4, a2, 40, sp);
  SW(000040D8, a3, 44, sp);
  MOVE(000040DC, s0, a0);
  MOVE(000040E0, s1, a1);
  LUI(000040E4, a0, 0xBFC1);
  ADDIU(000040E8, a0, a0, (s16)(bios_pad_registration_format & 0xFFFF));  // its message (0xBFC09B80)
  LUI(000040EC, a1, 0xBFC1);
  JAL(000040F0, 00002B14, ADDIU(000040F4, a1, a1, (s16)(bios_pad_registration_text & 0xFFFF)));  // ... and its text (0xBFC09C70)
XL_BLOCK(000040F8)
  LUI(000040F8, at, 0);
  // Registering drops the pad word and the transmit buffers, so whoever needs them must set them
  // again afterwards.
  SW(000040FC, zero, bios_pad_result_pointer, at);  // no pad word
  LUI(00004100, v0, 1);
  SW(00004104, zero, (s16)bios_pad_transmit_pointers, v0);  // no transmit buffers
  SW(00004108, zero, (s16)(bios_pad_transmit_pointers + 4), v0);
  LW(0000410C, a2, 40, sp);
  LW(00004110, a3, 44, sp);
  SW(00004114, s0, (s16)bios_pad_receive_pointers, v0);  // the receive buffers
  SW(00004118, a2, (s16)(bios_pad_receive_pointers + 4), v0);
  // A null buffer or a length of zero or less skips the clearing, but the pointer stays stored as
  // given.
  BEQ(0000411C, s0, zero, 00004140, NOP(00004120));
XL_BLOCK(00004124)
  BLEZ(00004124, s1, 00004140, MOVE(00004128, v1, zero));
XL_BLOCK(0000412C)
  ADDU(0000412C, v0, s0, v1);
  // v0 already holds the address of this byte, so the store in the delay slot is not moved by the
  // increment. With 34 bytes the last store is at offset 33.
  ADDIU(00004130, v1, v1, 1);
  SLT(00004134, at, v1, s1);
  BNE(00004138, at, zero, 0000412C, SB(0000413C, zero, 0, v0));
XL_BLOCK(00004140)
  LW(00004140, a2, 40, sp);
  LW(00004144, a3, 44, sp);
  NOP(00004148);
  BEQ(0000414C, a2, zero, 00004170, NOP(00004150));
XL_BLOCK(00004154)
  BLEZ(00004154, a3, 00004170, MOVE(00004158, v1, zero));
XL_BLOCK(0000415C)
  ADDU(0000415C, v0, a2, v1);
  ADDIU(00004160, v1, v1, 1);
  SLT(00004164, at, v1, a3);
  BNE(00004168, at, zero, 0000415C, SB(0000416C, zero, 0, v0));
XL_BLOCK(00004170)                     // the vertical-blank record
  LUI(00004170, v0, 1);
  ADDIU(00004174, v0, v0, (s16)bios_pad_vblank_record);
  // The record is {next, handler, verifier, spare}. It is only filled here; the start routines put
  // it on the list.
  SW(00004178, zero, 0, v0);
  LUI(0000417C, v1, 0);
  ADDIU(00004180, v1, v1, 0x3E6C);
  SW(00004184, v1, 4, v0);
  LUI(00004188, v1, 0);
  ADDIU(0000418C, v1, v1, 0x371C);
  SW(00004190, v1, 8, v0);
  SW(00004194, zero, 12, v0);
  LI(00004198, v0, 1);
  LUI(0000419C, at, 1);
  // This is the same word the known-code routines set and clear as bios_pad_poll_switch. v0 is
  // still 1 at the return, which makes 1 the result.
  SW(000041A0, v0, (s16)bios_pad_polling, at);  // the polling flag
  LW(000041A4, ra, 24, sp);
  LW(000041A8, s1, 20, sp);
  LW(000041AC, s0, 16, sp);
  JR(000041B0, ra, ADDIU(000041B4, sp, sp, 32));
XL_END

// @@000041B8
XL_BIOS_FN(000041B8, 4, (BFC2219C, 6), (BFC221B4, 4), (BFC221C4, 12), (BFC221F4, 5))
XL_BLOCK(000041B8)                     // the driver's start
  ADDIU(000041B8, sp, sp, -24);
  SW(000041BC, ra, 20, sp);
  JAL(000041C0, 000037C0, NOP(000041C4));
XL_BLOCK(000041C8)
  LI(000041C8, a0, 1);
  // a0 = 1 enters the kernel's critical section and a0 = 2 leaves it, so no interrupt sees the
  // list, the mask and the flag half changed.
  SYSCALL(000041CC, 0);
  LUI(000041D0, a1, 1);
  ADDIU(000041D4, a1, a1, (s16)bios_pad_vblank_record);
  // Taking the record off first keeps a repeated start from linking it twice. Its handler fields
  // must have been filled by the registration or the set-up.
  JAL(000041D8, 00001EDC, LI(000041DC, a0, 2));  // off list 2 ...
XL_BLOCK(000041E0)
  LUI(000041E0, a1, 1);
  ADDIU(000041E4, a1, a1, (s16)bios_pad_vblank_record);
  JAL(000041E8, 00001EB8, LI(000041EC, a0, 2));  // ... and first on it
XL_BLOCK(000041F0)
  LUI(000041F0, v1, 0x1F80);
  LI(000041F4, v0, -2);
  // Writing 0 to a status bit acknowledges it and writing 1 leaves it, so -2 clears only bit 0.
  // Doing this before the mask is opened drops a blank that was already pending.
  SW(000041F8, v0, (s16)(bios_irq_status & 0xFFFF), v1);  // I_STAT: the vertical blank
  LW(000041FC, v0, (s16)(bios_irq_mask & 0xFFFF), v1);
  LI(00004200, a0, 1);
  ORI(00004204, v0, v0, 1);
  SW(00004208, v0, (s16)(bios_irq_mask & 0xFFFF), v1);  // I_MASK: the vertical blank on
  LUI(0000420C, at, 1);
  SW(00004210, a0, (s16)bios_pad_vblank_ack, at);  // the driver acknowledges it
  LI(00004214, a0, 3);
  // Only one side may acknowledge the blank: the flag above gives it to the driver, and this call
  // takes it from counter 3.
  JAL(00004218, 00001D84, MOVE(0000421C, a1, zero));  // ... and counter 3 no longer
XL_BLOCK(00004220)
  LW(00004220, ra, 20, sp);
  LI(00004224, a0, 2);
  SYSCALL(00004228, 0);
  JR(0000422C, ra, ADDIU(00004230, sp, sp, 24));
XL_END

// @@00004234
XL_BIOS_FN(00004234, 8, (BFC22228, 4), (BFC22238, 5))
XL_BLOCK(00004234)                     // the driver's stop
  ADDIU(00004234, sp, sp, -24);
  SW(00004238, ra, 20, sp);
  LI(0000423C, a0, 1);
  SYSCALL(00004240, 0);
  LI(00004244, a0, 3);
  LI(00004248, a1, 1);
  // Undoes the start's last step. The interrupt mask and the driver's own acknowledge flag stay as
  // the start left them.
  JAL(0000424C, 00001D84, NOP(00004250));  // counter 3 acknowledges again
XL_BLOCK(00004254)
  LUI(00004254, a1, 1);
  ADDIU(00004258, a1, a1, (s16)bios_pad_vblank_record);
  JAL(0000425C, 00001EDC, LI(00004260, a0, 2));
XL_BLOCK(00004264)
  LW(00004264, ra, 20, sp);
  LI(00004268, a0, 2);
  SYSCALL(0000426C, 0);
  JR(00004270, ra, ADDIU(00004274, sp, sp, 24));
XL_END

// @@00004278
XL_BIOS_FN(00004278, 36, (BFC222DC, 6), (BFC222F4, 3), (BFC22300, 12))
XL_BLOCK(00004278)                     // the driver's set-up, a0 = the polling flag
  ADDIU(00004278, sp, sp, -24);
  // s0 keeps the polling flag through the cache flush, because it is stored only at the end.
  SW(0000427C, s0, 16, sp);
  SW(00004280, ra, 20, sp);
  LUI(00004284, v0, 1);
  ADDIU(00004288, v0, v0, (s16)bios_pad_vblank_record);  // the vertical-blank record
  SW(0000428C, zero, 0, v0);
  LUI(00004290, v1, 0);
  ADDIU(00004294, v1, v1, 0x3E6C);
  SW(00004298, v1, 4, v0);
  LUI(0000429C, v1, 0);
  ADDIU(000042A0, v1, v1, 0x371C);
  SW(000042A4, v1, 8, v0);
  SW(000042A8, zero, 12, v0);
  LUI(000042AC, at, 0);
  SW(000042B0, zero, bios_card_transfer_active, at);  // no transfer active
  LUI(000042B4, at, 0);
  SW(000042B8, zero, bios_card_current_port, at);  // the current port
  LI(000042BC, v0, 0x101);
  LUI(000042C0, at, 0);
  // One half-word store covers both port bytes, giving each the value 1.
  SH(000042C4, v0, bios_card_port_state, at);  // both ports idle
  MOVE(000042C8, s0, a0);
  LUI(000042CC, v0, 1);
  ADDIU(000042D0, v0, v0, (s16)bios_pad_sio0_record);  // the SIO0 record
  LUI(000042D4, v1, 0);
  ADDIU(000042D8, v1, v1, 0x3834);
  SW(000042DC, v1, 4, v0);
  LUI(000042E0, v1, 0);
  ADDIU(000042E4, v1, v1, 0x36D8);
  SW(000042E8, v1, 8, v0);
  // The SIO0 record is filled but not put on a list in this routine.
  SW(000042EC, zero, 0, v0);
  SW(000042F0, zero, 12, v0);
  MOVE(000042F4, v1, zero);
  LUI(000042F8, a1, 0xBFC0);
  ADDIU(000042FC, a1, a1, (s16)(bios_pad_patch_words & 0xFFFF));  // the patch words
  LI(00004300, a2, bios_pad_patch_target);  // ... for the exception entry
  LI(00004304, a3, 16);
XL_BLOCK(00004308)
  ADDU(00004308, v0, a1, v1);
  LW(0000430C, a0, 0, v0);
  ADDU(00004310, v0, a2, v1);
  // v1 steps through 4, 8, 12 and 16, so exactly four words are copied. The store in the delay
  // slot still uses the address computed before the step.
  ADDIU(00004314, v1, v1, 4);
  BNE(00004318, v1, a3, 00004308, SW(0000431C, a0, 0, v0));
XL_BLOCK(00004320)
  LI(00004320, t2, 0xA0);
  // The words just copied are code, so the kernel's cache flush must run before the exception
  // entry is next executed, or stale instructions could be fetched.
  JALR(00004324, ra, t2, LI(00004328, t1, 0x44));  // A0 function 44h
XL_BLOCK(0000432C)
  LUI(0000432C, v1, 1);
  LW(00004330, v0, (s16)bios_pad_setup_done, v1);  // the set-up-done word (0xAEAC)
  NOP(00004334);
  LI(00004338, a0, 1);
  // The old value stays in v0 as the result: 0 on the first run after a reset, 1 later. It does
  // not skip any work, since the whole set-up is done again each time.
  SW(0000433C, a0, (s16)bios_pad_setup_done, v1);
  LUI(00004340, at, 1);
  SW(00004344, s0, (s16)bios_pad_polling, at);  // the polling flag
  LW(00004348, ra, 20, sp);
  LW(0000434C, s0, 16, sp);
  NOP(00004350);
  JR(00004354, ra, ADDIU(00004358, sp, sp, 24));
XL_END

// @@0000435C
XL_BIOS_FN(0000435C, 4, (BFC22340, 6), (BFC22358, 2), (BFC22360, 11), (BFC2238C, 9))
XL_BLOCK(0000435C)                     // the driver's start with the card service
  ADDIU(0000435C, sp, sp, -24);
  SW(00004360, ra, 20, sp);
  // Same sequence as the plain start, except that the pending blank in I_STAT is not cleared and
  // the card service is switched on.
  JAL(00004364, 000037C0, NOP(00004368));
XL_BLOCK(0000436C)
  LI(0000436C, a0, 1);
  SYSCALL(00004370, 0);
  LUI(00004374, a1, 1);
  ADDIU(00004378, a1, a1, (s16)bios_pad_vblank_record);
  JAL(0000437C, 00001EDC, LI(00004380, a0, 2));
XL_BLOCK(00004384)                     // the remove keeps a1: the same record first on list 2
  JAL(00004384, 00001EB8, LI(00004388, a0, 2));
XL_BLOCK(0000438C)
  LUI(0000438C, v1, 0x1F80);
  LW(00004390, v0, (s16)(bios_irq_mask & 0xFFFF), v1);
  NOP(00004394);
  ORI(00004398, v0, v0, 1);
  SW(0000439C, v0, (s16)(bios_irq_mask & 0xFFFF), v1);  // I_MASK: the vertical blank on
  LI(000043A0, a0, 3);
  MOVE(000043A4, a1, zero);
  LI(000043A8, v0, 1);
  LUI(000043AC, at, 1);
  // The flag is stored in the delay slot, so the driver has taken over before counter 3 gives up
  // the acknowledge.
  JAL(000043B0, 00001D84, SW(000043B4, v0, (s16)bios_pad_vblank_ack, at));  // the driver acknowledges the blank
XL_BLOCK(000043B8)
  LI(000043B8, v0, 1);
  LUI(000043BC, at, 1);
  // Set while still in the critical section, so the first blank handled afterwards already runs
  // the card service.
  SW(000043C0, v0, (s16)bios_pad_card_service, at);  // the card service on
  LW(000043C4, ra, 20, sp);
  LI(000043C8, a0, 2);
  SYSCALL(000043CC, 0);
  ADDIU(000043D0, sp, sp, 24);
  // The result is loaded after the system call, which may change v0.
  JR(000043D4, ra, LI(000043D8, v0, 1));
XL_END

// @@000043DC
XL_BIOS_FN(000043DC, 7, (BFC223CC, 4), (BFC223DC, 3))
XL_BLOCK(000043DC)                     // the driver's stop with the card service
  ADDIU(000043DC, sp, sp, -24);
  SW(000043E0, ra, 20, sp);
  LI(000043E4, a0, 1);
  SYSCALL(000043E8, 0);
  LI(000043EC, a0, 3);
  // Hands the acknowledge back to counter 3 before the record leaves the list.
  JAL(000043F0, 00001D84, LI(000043F4, a1, 1));
XL_BLOCK(000043F8)
  LUI(000043F8, a1, 1);
  ADDIU(000043FC, a1, a1, (s16)bios_pad_vblank_record);
  JAL(00004400, 00001EDC, LI(00004404, a0, 2));
XL_BLOCK(00004408)
  LUI(00004408, at, 1);
  // Cleared after the record is off the list; the plain stop leaves this word alone.
  SW(0000440C, zero, (s16)bios_pad_card_service, at);  // the card service off
  LW(00004410, ra, 20, sp);
  // The tail releases the 24-byte frame opened here and returns through the ra loaded just above,
  // so both must be in place before it is entered.
  XL_FALLS_INTO(00004414);
XL_END

// @@00004414
XL_BIOS_FN(00004414, 5)
XL_BLOCK(00004414)
  LI(00004414, a0, 2);
  // Leaves the critical section that the stop entered; ra was loaded from the frame before this
  // point.
  SYSCALL(00004418, 0);
  ADDIU(0000441C, sp, sp, 24);
  JR(00004420, ra, LI(00004424, v0, 1));
XL_END
