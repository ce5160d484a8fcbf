// The byte exchange of the address byte and of the data bytes.
#include "translated/kit/xl_kit.h"

// a1 < 0: the frame's first byte ~a1, sent once the frame start's select
// delay has run out; returns what the data register held before. a1 >= 0:
// a data byte, under a 430-unit time-out on the previous byte's
// acknowledge (-20); returns the reply, stored at receive_index.
// The select delay and the acknowledge's wait count counter 2 against the
// time-out.
XL_TIMEOUT_WAIT_WORDS(8012A3C0, a0, 2, 0x801B3078, 0x801B307C)
XL_TIMEOUT_WAIT_WORDS(8012A494, a0, 2, 0x801B3078, 0x801B307C)
XL_GAME_FN(8012A344, 8, (8012A364, 12), (8012A394, 8), (8012A3B4, 3), (8012A3C0, 2), (8012A3C8, 2),
           (8012A3D0, 6), (8012A3E8, 8), (8012A408, 5), (8012A41C, 1), (8012A420, 14), (8012A458, 8),
           (8012A478, 7), (8012A494, 2), (8012A49C, 2), (8012A4A4, 8), (8012A4C4, 16), (8012A504, 6))
XL_BLOCK(8012A344)
  ADDIU(8012A344, sp, sp, -32);
  SW(8012A348, s0, 16, sp);
  MOVE(8012A34C, s0, a0);
  SW(8012A350, s2, 24, sp);
  MOVE(8012A354, s2, a1);
  SW(8012A358, ra, 28, sp);
  BGEZ(8012A35C, s2, 8012A3E8, SW(8012A360, s1, 20, sp));
XL_BLOCK(8012A364) // the address byte
  NOR(8012A364, v0, zero, s2);
  ANDI(8012A368, s2, v0, 0xFF);
  LW(8012A36C, v1, 64, s0);               // send_log
  LUI(8012A370, v0, 0x8014);
  LW(8012A374, v0, -0x4888, v0);          // guest_pad_sio_pointer
  NOP(8012A378);
  LBU(8012A37C, s1, 0, v0);               // what the data register held
  LI(8012A380, v0, 0xFF);
  SB(8012A384, v0, 68, s0);               // receive_index: drop the next reply
  LI(8012A388, v0, 1);
  SB(8012A38C, v0, 69, s0);               // send_index
  SB(8012A390, s2, 0, v1);
XL_BLOCK(8012A394) // ready to send
  LUI(8012A394, v0, 0x8014);
  LW(8012A398, v0, -0x4888, v0);
  NOP(8012A39C);
  LHU(8012A3A0, v0, 4, v0);
  NOP(8012A3A4);
  ANDI(8012A3A8, v0, v0, 1);
  BEQ(8012A3AC, v0, zero, 8012A394, NOP(8012A3B0));
XL_BLOCK(8012A3B4)
  MOVE(8012A3B4, v0, zero);
  B(8012A3B8, 8012A3C8, NOP(8012A3BC));
XL_BLOCK(8012A3C0) // the select delay
  JAL(8012A3C0, 8012C27C, NOP(8012A3C4));
XL_BLOCK(8012A3C8)
  BEQ(8012A3C8, v0, zero, 8012A3C0, NOP(8012A3CC));
XL_BLOCK(8012A3D0)
  LUI(8012A3D0, v0, 0x8014);
  LW(8012A3D4, v0, -0x4888, v0);
  NOP(8012A3D8);
  SB(8012A3DC, s2, 0, v0);                // send
  J(8012A3E0, 8012A504, MOVE(8012A3E4, v0, s1));
XL_BLOCK(8012A3E8) // a data byte: 34 for an adapter's later bytes, else 136
  LW(8012A3E8, v0, 60, s0);               // receive_area
  NOP(8012A3EC);
  LBU(8012A3F0, v0, 0, v0);
  LI(8012A3F4, v1, 136);
  SRL(8012A3F8, v0, v0, 4);
  LI(8012A3FC, a0, 8);
  BNE(8012A400, v0, a0, 8012A420, NOP(8012A404));
XL_BLOCK(8012A408)
  LBU(8012A408, v0, 68, s0);              // receive_index
  NOP(8012A40C);
  SLTIU(8012A410, v0, v0, 9);
  BNE(8012A414, v0, zero, 8012A420, NOP(8012A418));
XL_BLOCK(8012A41C)
  LI(8012A41C, v1, 34);
XL_BLOCK(8012A420) // the time-out, started inline
  LUI(8012A420, v0, 0x1F80);
  LHU(8012A424, a0, 0x1120, v0);          // counter 2 count
  LUI(8012A428, v0, 0x8014);
  LW(8012A42C, v0, -0x4888, v0);
  NOP(8012A430);
  LHU(8012A434, v0, 4, v0);               // status
  LI(8012A438, a1, 430);
  LUI(8012A43C, at, 0x801B);
  SW(8012A440, a1, 0x307C, at);           // guest_pad_timeout_limit
  LUI(8012A444, at, 0x801B);
  SW(8012A448, a0, 0x3078, at);           // guest_pad_timeout_start
  ANDI(8012A44C, v0, v0, 2);
  BNE(8012A450, v0, zero, 8012A478, NOP(8012A454));
XL_BLOCK(8012A458) // the received byte
  LUI(8012A458, v0, 0x8014);
  LW(8012A45C, v0, -0x4888, v0);
  NOP(8012A460);
  LHU(8012A464, v0, 4, v0);
  NOP(8012A468);
  ANDI(8012A46C, v0, v0, 2);
  BEQ(8012A470, v0, zero, 8012A458, NOP(8012A474));
XL_BLOCK(8012A478)
  LUI(8012A478, v0, 0x8014);
  LW(8012A47C, v0, -0x4888, v0);
  NOP(8012A480);
  LBU(8012A484, s1, 0, v0);               // the reply
  SH(8012A488, v1, 14, v0);               // baud-rate reload
  J(8012A48C, 8012A4A4, NOP(8012A490));
XL_BLOCK(8012A494) // the acknowledge of the previous byte
  JAL(8012A494, 8012C27C, NOP(8012A498));
XL_BLOCK(8012A49C)
  BNE(8012A49C, v0, zero, 8012A504, LI(8012A4A0, v0, -20));
XL_BLOCK(8012A4A4)
  LUI(8012A4A4, v0, 0x8014);
  LW(8012A4A8, v0, -0x488C, v0);          // guest_pad_interrupt_status_pointer
  NOP(8012A4AC);
  LW(8012A4B0, v0, 0, v0);                // I_STAT
  NOP(8012A4B4);
  ANDI(8012A4B8, v0, v0, 0x80);
  BEQ(8012A4BC, v0, zero, 8012A494, NOP(8012A4C0));
XL_BLOCK(8012A4C4)
  LUI(8012A4C4, v0, 0x8014);
  LW(8012A4C8, v0, -0x4888, v0);
  LBU(8012A4CC, v1, 69, s0);              // send_index
  SB(8012A4D0, s2, 0, v0);                // send
  ADDIU(8012A4D4, v1, v1, 1);
  SB(8012A4D8, v1, 69, s0);
  LW(8012A4DC, v0, 60, s0);
  LBU(8012A4E0, v1, 68, s0);              // receive_index
  NOP(8012A4E4);
  ADDU(8012A4E8, v0, v0, v1);
  SB(8012A4EC, s1, 0, v0);
  LBU(8012A4F0, v0, 68, s0);
  NOP(8012A4F4);
  ADDIU(8012A4F8, v0, v0, 1);
  SB(8012A4FC, v0, 68, s0);
  MOVE(8012A500, v0, s1);
XL_BLOCK(8012A504)
  LW(8012A504, ra, 28, sp);
  LW(8012A508, s2, 24, sp);
  LW(8012A50C, s1, 20, sp);
  LW(8012A510, s0, 16, sp);
  JR(8012A514, ra, ADDIU(8012A518, sp, sp, 32));
XL_END
