// The end of a port's exchange and the start of the next port of the scan.
#include "translated/kit/xl_kit.h"

// a0: the result code. 0 leaves the port's reply pending, -9 records
// nothing, anything else runs the failure handling and finishes the queued
// command. The port is deselected and the next one started; a next port
// whose frame start declines is ended in turn with 0xFFFF. v0 = 1.
XL_GAME_FN(8012B924, 10, (8012B94C, 8), (8012B96C, 2), (8012B974, 5), (8012B988, 2), (8012B990, 2),
           (8012B998, 18), (8012B9E0, 2), (8012B9E8, 2), (8012B9F0, 2), (8012B9F8, 8))
XL_BLOCK(8012B924)
  ADDIU(8012B924, sp, sp, -40);
  SW(8012B928, s1, 20, sp);
  MOVE(8012B92C, s1, a0);
  SW(8012B930, s3, 28, sp);
  LI(8012B934, s3, -9);
  SW(8012B938, s2, 24, sp);
  LUI(8012B93C, s2, 0x801B);
  ADDIU(8012B940, s2, s2, 0x2E98);        // guest_pad_port_records
  SW(8012B944, ra, 32, sp);
  SW(8012B948, s0, 16, sp);
XL_BLOCK(8012B94C) // s0 = the current port's record
  LUI(8012B94C, v1, 0x8014);
  LW(8012B950, v1, -0x48AC, v1);          // guest_pad_current_port
  NOP(8012B954);
  SLL(8012B958, v0, v1, 4);
  SUBU(8012B95C, v0, v0, v1);
  SLL(8012B960, v0, v0, 4);
  BEQ(8012B964, s1, s3, 8012B998, ADDU(8012B968, s0, s2, v0));
XL_BLOCK(8012B96C)
  BNE(8012B96C, s1, zero, 8012B988, SLL(8012B970, v0, v1, 2));
XL_BLOCK(8012B974) // a good frame: its reply waits to be handed on
  LUI(8012B974, at, 0x8014);
  ADDU(8012B978, at, at, v0);
  SW(8012B97C, zero, -0x4894, at);        // guest_pad_pending_replies[port]
  J(8012B980, 8012B998, NOP(8012B984));
XL_BLOCK(8012B988)
  JAL(8012B988, 8012C150, MOVE(8012B98C, a0, s0));
XL_BLOCK(8012B990)
  JAL(8012B990, 8012BA18, MOVE(8012B994, a0, s0));
XL_BLOCK(8012B998) // release the port, advance to the next
  LUI(8012B998, at, 0x8014);
  SW(8012B99C, zero, -0x48A8, at);        // guest_pad_exchange_step
  LUI(8012B9A0, v0, 0x8014);
  LW(8012B9A4, v0, -0x4854, v0);          // guest_pad_sio_release_pointer
  NOP(8012B9A8);
  SH(8012B9AC, zero, 10, v0);             // control: deselect
  LUI(8012B9B0, v1, 0x8014);
  LW(8012B9B4, v1, -0x48AC, v1);
  NOP(8012B9B8);
  ADDIU(8012B9BC, v1, v1, 1);
  LUI(8012B9C0, at, 0x8014);
  SW(8012B9C4, v1, -0x48AC, at);
  LUI(8012B9C8, v0, 0x8014);
  LW(8012B9CC, v0, -0x4898, v0);          // guest_pad_last_port
  NOP(8012B9D0);
  SLT(8012B9D4, v0, v0, v1);
  BNE(8012B9D8, v0, zero, 8012B9F8, NOP(8012B9DC));
XL_BLOCK(8012B9E0)
  JAL(8012B9E0, 80129F48, ADDIU(8012B9E4, a0, s0, 240));
XL_BLOCK(8012B9E8)
  BNE(8012B9E8, v0, zero, 8012B9F8, NOP(8012B9EC));
XL_BLOCK(8012B9F0) // declined: end that port too
  B(8012B9F0, 8012B94C, ORI(8012B9F4, s1, zero, 0xFFFF));
XL_BLOCK(8012B9F8)
  LI(8012B9F8, v0, 1);
  LW(8012B9FC, ra, 32, sp);
  LW(8012BA00, s3, 28, sp);
  LW(8012BA04, s2, 24, sp);
  LW(8012BA08, s1, 20, sp);
  LW(8012BA0C, s0, 16, sp);
  JR(8012BA10, ra, ADDIU(8012BA14, sp, sp, 40));
XL_END
