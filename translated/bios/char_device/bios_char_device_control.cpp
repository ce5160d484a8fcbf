// The polled character device's control: the ring flag's bit 0, emptying
// the ring, reopening, and taking every waiting character into the ring.
#include "translated/bios/char_device/guest_bios_char_device.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC07CA4, 3, (BFC07CB0, 2), (BFC07CB8, 3), (BFC07CC4, 6), (BFC07CDC, 2), (BFC07CE4, 4), (BFC07CF4, 6),
           (BFC07D0C, 3), (BFC07D18, 4), (BFC07D28, 3), (BFC07D34, 2), (BFC07D3C, 2), (BFC07D44, 2), (BFC07D4C, 3),
           (BFC07D58, 2), (BFC07D60, 2), (BFC07D68, 4), (BFC07D78, 7))
XL_BLOCK(BFC07CA4)
  LI(BFC07CA4, t0, (s16)bios_chardev_ring_reset_code);
  BEQ(BFC07CA8, a1, t0, BFC07D78, LI(BFC07CAC, t1, (s16)bios_chardev_flags_code));
XL_BLOCK(BFC07CB0)
  BEQ(BFC07CB0, a1, t1, BFC07D0C, LUI(BFC07CB4, t3, 0x1));
XL_BLOCK(BFC07CB8)
  LI(BFC07CB8, t2, (s16)bios_chardev_drain_code);
  BNE(BFC07CBC, a1, t2, BFC07D4C, NOP(BFC07CC0));
XL_BLOCK(BFC07CC4) // 0x6602: poll until no character waits
  ADDIU(BFC07CC4, sp, sp, -32);
  SW(BFC07CC8, s0, 20, sp);
  SW(BFC07CCC, s1, 24, sp);
  SW(BFC07CD0, ra, 28, sp);
  LUI(BFC07CD4, s0, 0x1);
  ADDIU(BFC07CD8, s0, s0, (s16)(bios_chardev_ring & 0xFFFF));
XL_BLOCK(BFC07CDC)
  JAL(BFC07CDC, BFC07A24, LI(BFC07CE0, s1, 0xC0));
XL_BLOCK(BFC07CE4) // the received byte, signed; a NUL ends the scan
  SLL(BFC07CE4, t0, v0, 24);
  SRA(BFC07CE8, a1, t0, 24);
  BNE(BFC07CEC, a1, zero, BFC07D3C, MOVE(BFC07CF0, a0, s0));
XL_BLOCK(BFC07CF4)
  LW(BFC07CF4, ra, 28, sp);
  LW(BFC07CF8, s0, 20, sp);
  LW(BFC07CFC, s1, 24, sp);
  MOVE(BFC07D00, v0, zero);
  JR(BFC07D04, ra, ADDIU(BFC07D08, sp, sp, 32));
XL_BLOCK(BFC07D0C) // 0x7401: the ring flag's bit 0 follows a2
  LW(BFC07D0C, t4, (s16)(bios_chardev_ring & 0xFFFF), t3);
  BEQ(BFC07D10, a2, zero, BFC07D60, NOP(BFC07D14));
XL_BLOCK(BFC07D18)
  ORI(BFC07D18, t4, t4, 1);
  SW(BFC07D1C, t4, (s16)(bios_chardev_ring & 0xFFFF), t3);
  JR(BFC07D20, ra, MOVE(BFC07D24, v0, zero));
XL_BLOCK(BFC07D28) // a code outside the table
  LI(BFC07D28, t2, (s16)bios_chardev_bad_code);
  SW(BFC07D2C, t2, 0x18, a0);
  NOP(BFC07D30);
XL_BLOCK(BFC07D34)
  JR(BFC07D34, ra, LI(BFC07D38, v0, -1));
XL_BLOCK(BFC07D3C)
  JALR(BFC07D3C, ra, s1, LI(BFC07D40, t1, 0x15));
XL_BLOCK(BFC07D44)
  B(BFC07D44, BFC07CDC, NOP(BFC07D48));
XL_BLOCK(BFC07D4C) // 0x7403: the open again
  LI(BFC07D4C, t0, (s16)bios_chardev_reopen_code);
  BNE(BFC07D50, a1, t0, BFC07D28, NOP(BFC07D54));
XL_BLOCK(BFC07D58)
  J(BFC07D58, BFC079C8, NOP(BFC07D5C));
XL_BLOCK(BFC07D60)
  LI(BFC07D60, t5, -2);
  AND(BFC07D64, t4, t4, t5);
XL_BLOCK(BFC07D68)
  SW(BFC07D68, t4, (s16)(bios_chardev_ring & 0xFFFF), t3);
  MOVE(BFC07D6C, v0, zero);
  JR(BFC07D70, ra, NOP(BFC07D74));
XL_BLOCK(BFC07D78) // 0x7402: empty the ring
  LUI(BFC07D78, t0, 0x1);
  ADDIU(BFC07D7C, t0, t0, (s16)(bios_chardev_ring & 0xFFFF));
  ADDIU(BFC07D80, t1, t0, 12);
  SW(BFC07D84, t1, 8, t0);
  SW(BFC07D88, t1, 4, t0);
  JR(BFC07D8C, ra, MOVE(BFC07D90, v0, zero));
XL_END
