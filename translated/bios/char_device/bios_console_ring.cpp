// The console input ring's put and take (C0 15h and 17h), which the
// character device calls with the ring at 0xAF40: flags, the take and put
// positions, 256 bytes of data. Positions outside the data area, as the
// device set-up leaves them, count as an empty ring.
#include "translated/bios/char_device/guest_bios_char_device.h"
#include "translated/kit/xl_kit.h"

// Put: the low byte of a1 at the put position, which moves on and wraps;
// 1 when it went in, 0 when the ring was full (one place stays free).
XL_BIOS_FN(1FC22BE4, 7, (BFC22C00, 3), (BFC22C0C, 4), (BFC22C1C, 4), (BFC22C2C, 1), (BFC22C30, 2), (BFC22C38, 3),
           (BFC22C44, 2))
XL_BLOCK(BFC22BE4)
  ADDIU(BFC22BE4, t0, a0, BIOS_RING_DATA);
  LW(BFC22BE8, v0, BIOS_RING_TAKE, a0);
  LW(BFC22BEC, v1, BIOS_RING_PUT, a0);
  SUBU(BFC22BF0, t1, v0, t0);
  SLTIU(BFC22BF4, t1, t1, BIOS_RING_BYTES);
  BEQ(BFC22BF8, t1, zero, BFC22C0C, SUBU(BFC22BFC, t1, v1, t0));
XL_BLOCK(BFC22C00)
  SLTIU(BFC22C00, t1, t1, BIOS_RING_BYTES);
  BNE(BFC22C04, t1, zero, BFC22C1C, NOP(BFC22C08));
XL_BLOCK(BFC22C0C) // a position outside the data: empty, at the start
  MOVE(BFC22C0C, v0, t0);
  MOVE(BFC22C10, v1, t0);
  SW(BFC22C14, t0, BIOS_RING_TAKE, a0);
  SW(BFC22C18, t0, BIOS_RING_PUT, a0);
XL_BLOCK(BFC22C1C) // the next put position
  ADDIU(BFC22C1C, t1, v1, 1);
  ADDIU(BFC22C20, t2, t0, BIOS_RING_BYTES);
  BNE(BFC22C24, t1, t2, BFC22C30, NOP(BFC22C28));
XL_BLOCK(BFC22C2C) // wraps to the start
  MOVE(BFC22C2C, t1, t0);
XL_BLOCK(BFC22C30)
  BEQ(BFC22C30, t1, v0, BFC22C44, ADDU(BFC22C34, v0, zero, zero)); // full: dropped
XL_BLOCK(BFC22C38)
  SB(BFC22C38, a1, 0, v1);
  SW(BFC22C3C, t1, BIOS_RING_PUT, a0);
  LI(BFC22C40, v0, 1);
XL_BLOCK(BFC22C44)
  JR(BFC22C44, ra, NOP(BFC22C48));
XL_END

// Take: the byte at the take position (0-255), which moves on and wraps;
// -1 for an empty ring or a take position outside the data area.
XL_BIOS_FN(1FC22C4C, 7, (BFC22C68, 2), (BFC22C70, 3), (BFC22C7C, 1), (BFC22C80, 3), (BFC22C8C, 2))
XL_BLOCK(BFC22C4C)
  ADDIU(BFC22C4C, t0, a0, BIOS_RING_DATA);
  LW(BFC22C50, v1, BIOS_RING_TAKE, a0);
  LW(BFC22C54, t1, BIOS_RING_PUT, a0);
  SUBU(BFC22C58, t2, v1, t0);
  SLTIU(BFC22C5C, t2, t2, BIOS_RING_BYTES);
  BEQ(BFC22C60, t2, zero, BFC22C8C, NOP(BFC22C64));
XL_BLOCK(BFC22C68)
  BEQ(BFC22C68, v1, t1, BFC22C8C, ADDIU(BFC22C6C, t2, v1, 1));
XL_BLOCK(BFC22C70)
  ADDIU(BFC22C70, t3, t0, BIOS_RING_BYTES);
  BNE(BFC22C74, t2, t3, BFC22C80, NOP(BFC22C78));
XL_BLOCK(BFC22C7C) // wraps to the start
  MOVE(BFC22C7C, t2, t0);
XL_BLOCK(BFC22C80)
  LBU(BFC22C80, v0, 0, v1);
  JR(BFC22C84, ra, SW(BFC22C88, t2, BIOS_RING_TAKE, a0));
XL_BLOCK(BFC22C8C) // empty
  JR(BFC22C8C, ra, LI(BFC22C90, v0, -1));
XL_END
