// The frame start: SIO0 reset and programmed, the select delay started, the
// port selected, the port's previous replies handed on, a stuck serial
// interrupt cleared or recovered from, and the decision whether the port
// may exchange now.
#include "translated/game/guest_game.h"
#include "translated/kit/xl_kit.h"

// s0 is the record, s1 the SIO0 block. A stuck interrupt that an
// acknowledge does not clear runs a bare 0x01, 0x42, 0x01 selection and
// returns 0; otherwise 1 unless a held exchange has a command queued.
XL_GAME_FN(80129F48, 18, (80129F90, 1), (80129F94, 2), (80129F9C, 5), (80129FB0, 1), (80129FB4, 10),
           (80129FDC, 2), (80129FE4, 18), (8012A02C, 9), (8012A050, 9), (8012A074, 7), (8012A090, 5),
           (8012A0A4, 8), (8012A0C4, 9), (8012A0E8, 2), (8012A0F0, 2), (8012A0F8, 5), (8012A10C, 2),
           (8012A114, 2), (8012A11C, 2), (8012A124, 6), (8012A13C, 2), (8012A144, 2), (8012A14C, 2),
           (8012A154, 8), (8012A174, 5), (8012A188, 2), (8012A190, 2), (8012A198, 2), (8012A1A0, 6),
           (8012A1B8, 2), (8012A1C0, 2), (8012A1C8, 2), (8012A1D0, 8), (8012A1F0, 5), (8012A204, 2),
           (8012A20C, 2), (8012A214, 2), (8012A21C, 4), (8012A22C, 2), (8012A234, 4), (8012A244, 4),
           (8012A254, 4), (8012A264, 1), (8012A268, 5))
XL_BLOCK(80129F48)
  ADDIU(80129F48, sp, sp, -32);
  SW(80129F4C, s0, 16, sp);
  MOVE(80129F50, s0, a0);
  SW(80129F54, s1, 20, sp);
  LUI(80129F58, s1, 0x8014);
  LW(80129F5C, s1, -0x4888, s1);          // guest_pad_sio_pointer
  SW(80129F60, ra, 24, sp);
  LI(80129F64, v0, 0x40);
  // The control register is pulsed with 0x40 and then cleared, so nothing is selected while mode
  // and baud rate are written again. The port is selected only after that.
  SH(80129F68, v0, 10, s1);               // reset
  SH(80129F6C, zero, 10, s1);
  LI(80129F70, v0, 0x0D);
  SH(80129F74, v0, 8, s1);
  LI(80129F78, v0, 0x88);
  SH(80129F7C, v0, 14, s1);
  // The type is the one stored before this frame's pending replies are handed on below. The delay
  // slot loads 145 on both paths, and type 8 then overwrites it with 80.
  LBU(80129F80, v1, 232, s0);             // controller_type
  LI(80129F84, v0, 8);
  BNE(80129F88, v1, v0, 80129F94, LI(80129F8C, a0, 145));
XL_BLOCK(80129F90) // an adapter: the shorter select delay
  LI(80129F90, a0, 80);
XL_BLOCK(80129F94)
  JAL(80129F94, 8012C25C, NOP(80129F98));
XL_BLOCK(80129F9C)
  LUI(80129F9C, v0, 0x8014);
  LW(80129FA0, v0, -0x48AC, v0);          // guest_pad_current_port
  NOP(80129FA4);
  // Any nonzero port number keeps 0x3003. Port 0 gets 0x1003, which differs only in bit 0x2000,
  // the one that picks the connector.
  BNE(80129FA8, v0, zero, 80129FB4, LI(80129FAC, v0, 0x3003));
XL_BLOCK(80129FB0)
  LI(80129FB0, v0, 0x1003);
XL_BLOCK(80129FB4) // select; then the port's pending word
  SH(80129FB4, v0, 10, s1);
  LUI(80129FB8, v0, 0x8014);
  LW(80129FBC, v0, -0x48AC, v0);
  LUI(80129FC0, at, 0x8014);
  // One word per port, so port 1 reads 4 bytes on. A negative word means nothing waits, 0 means
  // only the record's own reply, and a positive n means n sub-record replies come first.
  SLL(80129FC4, v0, v0, 2);
  ADDU(80129FC8, at, at, v0);
  LW(80129FCC, v0, -0x4894, at);          // guest_pad_pending_replies[port]
  NOP(80129FD0);
  BLTZ(80129FD4, v0, 8012A0A4, NOP(80129FD8));
XL_BLOCK(80129FDC)
  BLEZ(80129FDC, v0, 8012A050, NOP(80129FE0));
XL_BLOCK(80129FE4) // the sub-records' replies, the last first
  LUI(80129FE4, v1, 0x8014);
  LW(80129FE8, v1, -0x48AC, v1);
  NOP(80129FEC);
  SLL(80129FF0, v1, v1, 2);
  LUI(80129FF4, at, 0x8014);
  ADDU(80129FF8, at, at, v1);
  LW(80129FFC, v0, -0x4894, at);
  NOP(8012A000);
  // The count is lowered and stored before the call, so it doubles as the index: a word of 3
  // handles sub-records 2, 1 and 0.
  ADDIU(8012A004, v0, v0, -1);
  SW(8012A008, v0, -0x4894, at);
  LW(8012A00C, a0, 12, s0);               // sub_records
  // index * 256 - index * 16 gives the 240-byte record stride, so index 2 lands 480 bytes into
  // sub_records.
  SLL(8012A010, a1, v0, 8);
  LUI(8012A014, v1, 0x8014);
  LW(8012A018, v1, -0x48CC, v1);          // process_reply
  SLL(8012A01C, v0, v0, 4);
  SUBU(8012A020, v0, a1, v0);
  JALR(8012A024, ra, v1, ADDU(8012A028, a0, a0, v0));
XL_BLOCK(8012A02C)
  LUI(8012A02C, v0, 0x8014);
  // Port and count are read again from memory, as the temporaries do not survive the call. At 0
  // the loop falls through to the record's own reply.
  LW(8012A030, v0, -0x48AC, v0);
  LUI(8012A034, at, 0x8014);
  SLL(8012A038, v0, v0, 2);
  ADDU(8012A03C, at, at, v0);
  LW(8012A040, v0, -0x4894, at);
  NOP(8012A044);
  BGTZ(8012A048, v0, 80129FE4, NOP(8012A04C));
XL_BLOCK(8012A050) // the record's own reply
  LUI(8012A050, v0, 0x8014);
  LW(8012A054, v0, -0x48AC, v0);
  LUI(8012A058, at, 0x8014);
  SLL(8012A05C, v0, v0, 2);
  ADDU(8012A060, at, at, v0);
  LW(8012A064, v0, -0x4894, at);
  NOP(8012A068);
  BNE(8012A06C, v0, zero, 8012A0A4, NOP(8012A070));
XL_BLOCK(8012A074)
  LI(8012A074, v0, -1);
  // at still addresses the port's word from the block above. Storing -1 before the calls marks the
  // reply as taken, so it is not handed on again until an exchange ends well and pad_end_port.cpp
  // writes 0.
  SW(8012A078, v0, -0x4894, at);
  LUI(8012A07C, v0, 0x8014);
  LW(8012A080, v0, -0x48CC, v0);
  NOP(8012A084);
  JALR(8012A088, ra, v0, MOVE(8012A08C, a0, s0));
XL_BLOCK(8012A090)
  LUI(8012A090, v0, 0x8014);
  LW(8012A094, v0, -0x48C8, v0);          // finish_command
  NOP(8012A098);
  JALR(8012A09C, ra, v0, MOVE(8012A0A0, a0, s0));
XL_BLOCK(8012A0A4) // a standing serial interrupt request?
  LUI(8012A0A4, v1, 0x8014);
  LW(8012A0A8, v1, -0x4888, v1);
  NOP(8012A0AC);
  LHU(8012A0B0, v0, 4, v1);
  NOP(8012A0B4);
  ANDI(8012A0B8, v0, v0, 0x200);
  // With no request standing, the recovery is skipped and only the hold check decides the result.
  // v1 must still hold the SIO0 block on the other path.
  BEQ(8012A0BC, v0, zero, 8012A244, NOP(8012A0C0));
XL_BLOCK(8012A0C4)
  LHU(8012A0C4, v0, 10, v1);
  NOP(8012A0C8);
  // The bit is added to the value read back, so the port stays selected: 0x1003 becomes 0x1013.
  ORI(8012A0CC, v0, v0, 0x10);
  SH(8012A0D0, v0, 10, v1);               // acknowledge
  LHU(8012A0D4, v0, 4, v1);
  NOP(8012A0D8);
  ANDI(8012A0DC, v0, v0, 0x200);
  BEQ(8012A0E0, v0, zero, 8012A234, NOP(8012A0E4));
XL_BLOCK(8012A0E8) // stuck: wait out the select delay
  JAL(8012A0E8, 8012C27C, NOP(8012A0EC));
// 8012C27C is polled until it returns nonzero. The first byte must not go out before the delay
// started ahead of the selection has run out.
XL_BLOCK(8012A0F0)
  BEQ(8012A0F0, v0, zero, 8012A0E8, NOP(8012A0F4));
XL_BLOCK(8012A0F8)
  LI(8012A0F8, v0, 0x01);
  // First byte of the bare selection. A new delay of 100 is started before 8012A754 is called, and
  // a zero result from that call abandons the whole selection.
  SB(8012A0FC, v0, 0, s1);
  LI(8012A100, a0, 100);
  JAL(8012A104, 8012C25C, NOP(8012A108));
XL_BLOCK(8012A10C)
  JAL(8012A10C, 8012A754, NOP(8012A110));
XL_BLOCK(8012A114)
  BEQ(8012A114, v0, zero, 8012A22C, NOP(8012A118));
XL_BLOCK(8012A11C)
  JAL(8012A11C, 8012A7E4, NOP(8012A120));
XL_BLOCK(8012A124)
  LUI(8012A124, v0, 0x8014);
  LW(8012A128, v0, -0x4888, v0);          // guest_pad_sio_pointer: the data register
  // This delay of 430 bounds the wait for the controller's acknowledge, so an empty port cannot
  // hang the loop below.
  LI(8012A12C, a0, 430);
  LBU(8012A130, v0, 0, v0);               // the reply is dropped
  JAL(8012A134, 8012C25C, NOP(8012A138));
// The loop is entered at its interrupt test, so the status is looked at once before the delay can
// end the wait.
XL_BLOCK(8012A13C)
  J(8012A13C, 8012A154, NOP(8012A140));
XL_BLOCK(8012A144)
  JAL(8012A144, 8012C27C, NOP(8012A148));
XL_BLOCK(8012A14C)
  BNE(8012A14C, v0, zero, 8012A22C, NOP(8012A150));
XL_BLOCK(8012A154) // until the controller acknowledges
  LUI(8012A154, v0, 0x8014);
  LW(8012A158, v0, -0x488C, v0);          // guest_pad_interrupt_status_pointer
  NOP(8012A15C);
  LW(8012A160, v0, 0, v0);
  NOP(8012A164);
  // Bit 0x80 is the serial line in the interrupt status. The loop ends when it is set, or at the
  // check above once the delay has run out.
  ANDI(8012A168, v0, v0, 0x80);
  BEQ(8012A16C, v0, zero, 8012A144, NOP(8012A170));
XL_BLOCK(8012A174)
  LI(8012A174, v0, 0x42);
  SB(8012A178, v0, 0, s1);
  LI(8012A17C, a0, 60);
  JAL(8012A180, 8012C25C, NOP(8012A184));
XL_BLOCK(8012A188)
  JAL(8012A188, 8012A754, NOP(8012A18C));
XL_BLOCK(8012A190)
  BEQ(8012A190, v0, zero, 8012A22C, NOP(8012A194));
XL_BLOCK(8012A198)
  JAL(8012A198, 8012A7E4, NOP(8012A19C));
XL_BLOCK(8012A1A0)
  LUI(8012A1A0, v0, 0x8014);
  LW(8012A1A4, v0, -0x4888, v0);
  LI(8012A1A8, a0, 430);
  LBU(8012A1AC, v0, 0, v0);
  JAL(8012A1B0, 8012C25C, NOP(8012A1B4));
XL_BLOCK(8012A1B8)
  J(8012A1B8, 8012A1D0, NOP(8012A1BC));
XL_BLOCK(8012A1C0)
  JAL(8012A1C0, 8012C27C, NOP(8012A1C4));
XL_BLOCK(8012A1C8)
  BNE(8012A1C8, v0, zero, 8012A22C, NOP(8012A1CC));
XL_BLOCK(8012A1D0)
  LUI(8012A1D0, v0, 0x8014);
  LW(8012A1D4, v0, -0x488C, v0);
  NOP(8012A1D8);
  LW(8012A1DC, v0, 0, v0);
  NOP(8012A1E0);
  ANDI(8012A1E4, v0, v0, 0x80);
  BEQ(8012A1E8, v0, zero, 8012A1C0, NOP(8012A1EC));
XL_BLOCK(8012A1F0)
  LI(8012A1F0, v0, 0x01);
  SB(8012A1F4, v0, 0, s1);
  LI(8012A1F8, a0, 60);
  JAL(8012A1FC, 8012C25C, NOP(8012A200));
XL_BLOCK(8012A204)
  JAL(8012A204, 8012A754, NOP(8012A208));
XL_BLOCK(8012A20C)
  BEQ(8012A20C, v0, zero, 8012A22C, NOP(8012A210));
XL_BLOCK(8012A214)
  JAL(8012A214, 8012A7E4, NOP(8012A218));
XL_BLOCK(8012A21C)
  LUI(8012A21C, v0, 0x8014);
  LW(8012A220, v0, -0x4888, v0);
  NOP(8012A224);
  LBU(8012A228, v0, 0, v0);
XL_BLOCK(8012A22C) // no exchange now
  J(8012A22C, 8012A268, MOVE(8012A230, v0, zero));
// A completed recovery returns 0 just like an abandoned one. pad_end_port.cpp answers a 0 by
// ending the port with 0xFFFF, which runs the failure handling and raises failure_count.
XL_BLOCK(8012A234) // the acknowledge cleared it
  LUI(8012A234, v1, 0x8014);
  LW(8012A238, v1, -0x488C, v1);
  // -129 is 0xFFFFFF7F. Writing a 0 bit to the interrupt status clears that request and a 1 leaves
  // it alone, so other devices' pending interrupts survive.
  LI(8012A23C, v0, -129);
  SW(8012A240, v0, 0, v1);                // I_STAT: all but the serial line
XL_BLOCK(8012A244)
  LBU(8012A244, v0, 80, s0);              // exchange_hold
  NOP(8012A248);
  BEQ(8012A24C, v0, zero, 8012A264, NOP(8012A250));
XL_BLOCK(8012A254)
  LBU(8012A254, v0, 54, s0);              // queued_command
  NOP(8012A258);
  BNE(8012A25C, v0, zero, 8012A22C, NOP(8012A260));
XL_BLOCK(8012A264)
  LI(8012A264, v0, 1);
XL_BLOCK(8012A268)
  LW(8012A268, ra, 24, sp);
  LW(8012A26C, s1, 20, sp);
  LW(8012A270, s0, 16, sp);
  JR(8012A274, ra, ADDIU(8012A278, sp, sp, 32));
XL_END
