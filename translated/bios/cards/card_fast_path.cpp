// The fast SIO0 data path, called from the patched exception entry with the
// interrupted at, v0, v1 and ra already in the thread's frame: during a
// sector's data phase it moves one byte per interrupt and leaves the
// exception itself, so the handler lists never see those interrupts. The
// I_MASK test at 0x357C is exactly five words (the game's card library
// replaces them), with v1 the I/O base before any test can return.
#include "translated/bios/pads/guest_bios_pads.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(00003554, 5, (BFC2153C, 5), (BFC21550, 5), (BFC21564, 7), (BFC21580, 2), (BFC21588, 3), (BFC21594, 26),
           (BFC215FC, 2), (BFC21604, 26), (BFC2166C, 1), (BFC21670, 13), (BFC216A4, 2))
XL_BLOCK(00003554)
  LUI(00003554, v0, 0);
  LW(00003558, v0, bios_card_data_flag, v0);
  LUI(0000355C, v1, 0x1F80);
  BEQ(00003560, v0, zero, 000036D0, NOP(00003564));
XL_BLOCK(00003568)
  LW(00003568, v0, (s16)(bios_irq_status & 0xFFFF), v1);
  NOP(0000356C);
  ANDI(00003570, v0, v0, 0x80);
  BEQ(00003574, v0, zero, 000036D0, NOP(00003578));
XL_BLOCK(0000357C)                     // the words the game's card library replaces
  LW(0000357C, v0, (s16)(bios_irq_mask & 0xFFFF), v1);
  NOP(00003580);
  ANDI(00003584, v0, v0, 0x80);
  BEQ(00003588, v0, zero, 000036D0, NOP(0000358C));
XL_BLOCK(00003590)                     // the direction by the port's state byte
  LUI(00003590, v0, 0);
  LW(00003594, v0, bios_card_data_state, v0);
  NOP(00003598);
  LBU(0000359C, v0, 0, v0);
  LI(000035A0, at, 2);
  BEQ(000035A4, v0, at, 00003630, LI(000035A8, at, 4));
XL_BLOCK(000035AC)
  BEQ(000035AC, v0, at, 000035C0, NOP(000035B0));
XL_BLOCK(000035B4)                     // neither: the flag off, so the handler takes the next one
  LUI(000035B4, v0, 0);
  J(000035B8, 0000369C, SW(000035BC, zero, bios_card_data_flag, v0));
XL_BLOCK(000035C0)                     // send the next buffer byte
  LUI(000035C0, k1, 0);
  LW(000035C4, v0, bios_card_data_buffer, k1);
  NOP(000035C8);
  LBU(000035CC, at, 0, v0);
  ADDIU(000035D0, v0, v0, 1);
  SW(000035D4, v0, bios_card_data_buffer, k1);
  LBU(000035D8, v0, (s16)(bios_sio0_data & 0xFFFF), v1);
  SB(000035DC, at, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(000035E0, v0, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(000035E4);
  ORI(000035E8, v0, v0, 0x10);
  SH(000035EC, v0, (s16)(bios_sio0_control & 0xFFFF), v1);
  LW(000035F0, v0, bios_card_data_checksum, k1);
  NOP(000035F4);
  LW(000035F8, k0, 0, v0);
  LI(000035FC, ra, -129);
  XOR(00003600, k0, k0, at);
  SW(00003604, k0, 0, v0);
  SW(00003608, ra, (s16)(bios_irq_status & 0xFFFF), v1);  // I_STAT: SIO0 only
  LW(0000360C, v0, bios_card_data_count, k1);
  NOP(00003610);
  ADDIU(00003614, v0, v0, 1);
  SW(00003618, v0, bios_card_data_count, k1);
  SLTIU(0000361C, v0, v0, 128);
  BNE(00003620, v0, zero, 0000369C, NOP(00003624));
XL_BLOCK(00003628)                     // all 128 sent
  J(00003628, 0000369C, SW(0000362C, zero, bios_card_data_flag, k1));
XL_BLOCK(00003630)                     // receive a byte into the buffer
  LUI(00003630, k1, 0);
  LBU(00003634, at, (s16)(bios_sio0_data & 0xFFFF), v1);
  LW(00003638, v0, bios_card_data_buffer, k1);
  NOP(0000363C);
  SB(00003640, at, 0, v0);
  ADDIU(00003644, v0, v0, 1);
  SW(00003648, v0, bios_card_data_buffer, k1);
  SB(0000364C, zero, (s16)(bios_sio0_data & 0xFFFF), v1);
  LHU(00003650, v0, (s16)(bios_sio0_control & 0xFFFF), v1);
  NOP(00003654);
  ORI(00003658, v0, v0, 0x10);
  SH(0000365C, v0, (s16)(bios_sio0_control & 0xFFFF), v1);
  LW(00003660, v0, bios_card_data_checksum, k1);
  NOP(00003664);
  LW(00003668, k0, 0, v0);
  LI(0000366C, ra, -129);
  XOR(00003670, k0, k0, at);
  SW(00003674, k0, 0, v0);
  SW(00003678, ra, (s16)(bios_irq_status & 0xFFFF), v1);  // I_STAT: SIO0 only
  LW(0000367C, v0, bios_card_data_count, k1);
  NOP(00003680);
  ADDIU(00003684, v0, v0, 1);
  SW(00003688, v0, bios_card_data_count, k1);
  SLTIU(0000368C, v0, v0, 127);
  BNE(00003690, v0, zero, 0000369C, NOP(00003694));
XL_BLOCK(00003698)                     // 127 received: read step 12 takes the last
  SW(00003698, zero, bios_card_data_flag, k1);
XL_BLOCK(0000369C)                     // leave the exception from the thread's frame
  LI(0000369C, k0, 0x100);
  LW(000036A0, k0, 8, k0);
  NOP(000036A4);
  LW(000036A8, k0, 0, k0);
  NOP(000036AC);
  LW(000036B0, at, 0x0C, k0);
  LW(000036B4, v0, 0x10, k0);
  LW(000036B8, v1, 0x14, k0);
  LW(000036BC, ra, 0x84, k0);
  LW(000036C0, k0, 0x88, k0);
  NOP(000036C4);
  JR(000036C8, k0, RFE(000036CC));
XL_BLOCK(000036D0)                     // not ours: back to the entry
  JR(000036D0, ra, NOP(000036D4));
XL_END
