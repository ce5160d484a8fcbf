// Which ports the vertical-blank handler scans, set from a two-bit mask.
#include "translated/kit/xl_kit.h"

// a0: the new mask (bit 0 port 0, bit 1 port 1); returns the mask in
// force. Polling stays off while the range changes. A port enabled after
// 150 or more blanks out of the scan is reset, so it is detected afresh.
XL_GAME_FN(80129B0C, 17, (80129B50, 5), (80129B64, 6), (80129B7C, 6), (80129B94, 2), (80129B9C, 3), (80129BA8, 3),
           (80129BB4, 7), (80129BD0, 7), (80129BEC, 2), (80129BF4, 2), (80129BFC, 3), (80129C08, 7))
XL_BLOCK(80129B0C)
  ADDIU(80129B0C, sp, sp, -32);
  SW(80129B10, s1, 20, sp);
  MOVE(80129B14, s1, a0);
  SW(80129B18, ra, 28, sp);
  SW(80129B1C, s2, 24, sp);
  SW(80129B20, s0, 16, sp);
  LUI(80129B24, v0, 0x8014);
  LW(80129B28, v0, -0x489C, v0); // guest_pad_first_port
  NOP(80129B2C);
  SLTIU(80129B30, v0, v0, 1);
  LUI(80129B34, v1, 0x8014);
  LW(80129B38, v1, -0x4898, v1); // guest_pad_last_port
  NOP(80129B3C);
  SLL(80129B40, v1, v1, 1);
  OR(80129B44, s2, v0, v1);
  BEQ(80129B48, s1, s2, 80129C08, LUI(80129B4C, s0, 0x801B)); // guest_pad_idle_frames
XL_BLOCK(80129B50)
  LUI(80129B50, at, 0x8014);
  SW(80129B54, zero, -0x48B4, at); // guest_pad_polling_enabled
  ANDI(80129B58, v0, s1, 1);
  BEQ(80129B5C, v0, zero, 80129B9C, NOP(80129B60));
XL_BLOCK(80129B64)
  LW(80129B64, v0, 0x2DE8, s0);
  LUI(80129B68, at, 0x8014);
  SW(80129B6C, zero, -0x489C, at);
  SLTI(80129B70, v0, v0, 150);
  BNE(80129B74, v0, zero, 80129B94, NOP(80129B78));
XL_BLOCK(80129B7C)
  LUI(80129B7C, v0, 0x8014);
  LW(80129B80, v0, -0x48E8, v0); // reset_port_state
  LUI(80129B84, a0, 0x8014);
  LW(80129B88, a0, -0x48B8, a0); // guest_pad_records: port 0
  JALR(80129B8C, ra, v0, NOP(80129B90));
XL_BLOCK(80129B94)
  J(80129B94, 80129BA8, SW(80129B98, zero, 0x2DE8, s0));
XL_BLOCK(80129B9C)
  LI(80129B9C, v0, 1);
  LUI(80129BA0, at, 0x8014);
  SW(80129BA4, v0, -0x489C, at);
XL_BLOCK(80129BA8)
  ANDI(80129BA8, v0, s1, 2);
  BEQ(80129BAC, v0, zero, 80129BF4, NOP(80129BB0));
XL_BLOCK(80129BB4)
  LW(80129BB4, v0, 0x2DEC, s0);
  LI(80129BB8, v1, 1);
  LUI(80129BBC, at, 0x8014);
  SW(80129BC0, v1, -0x4898, at);
  SLTI(80129BC4, v0, v0, 150);
  BNE(80129BC8, v0, zero, 80129BEC, NOP(80129BCC));
XL_BLOCK(80129BD0)
  LUI(80129BD0, v0, 0x8014);
  LW(80129BD4, v0, -0x48E8, v0);
  LUI(80129BD8, a0, 0x8014);
  LW(80129BDC, a0, -0x48B8, a0);
  NOP(80129BE0);
  JALR(80129BE4, ra, v0, ADDIU(80129BE8, a0, a0, 240)); // port 1
XL_BLOCK(80129BEC)
  J(80129BEC, 80129BFC, SW(80129BF0, zero, 0x2DEC, s0));
XL_BLOCK(80129BF4)
  LUI(80129BF4, at, 0x8014);
  SW(80129BF8, zero, -0x4898, at);
XL_BLOCK(80129BFC)
  LI(80129BFC, v0, 1);
  LUI(80129C00, at, 0x8014);
  SW(80129C04, v0, -0x48B4, at);
XL_BLOCK(80129C08)
  MOVE(80129C08, v0, s2);
  LW(80129C0C, ra, 28, sp);
  LW(80129C10, s2, 24, sp);
  LW(80129C14, s1, 20, sp);
  LW(80129C18, s0, 16, sp);
  JR(80129C1C, ra, ADDIU(80129C20, sp, sp, 32));
XL_END
