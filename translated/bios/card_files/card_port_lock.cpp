// The port lock and the directory write-back under the guarded update.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "translated/kit/xl_kit.h"

// Port lock: a0 = channel. State 1 while the status request is pending,
// 0 again when the driver refused it; 1 when it was accepted.
XL_BIOS_FN(1FC00CFC, 13, (BFC00D30, 3), (BFC00D3C, 1), (BFC00D40, 5))
XL_BLOCK(BFC00CFC)
  ADDIU(BFC00CFC, sp, sp, -24);
  SW(BFC00D00, ra, 20, sp);
  SW(BFC00D04, s0, 16, sp);
  SRA(BFC00D08, t0, a0, 31);
  SRL(BFC00D0C, t0, t0, 28);
  ADDU(BFC00D10, t0, a0, t0);
  SRA(BFC00D14, t0, t0, 4);
  SLL(BFC00D18, s0, t0, 2);
  LI(BFC00D1C, t1, 1);
  SW(BFC00D20, t1, bios_card_op_state, s0);
  LI(BFC00D24, t2, 0xB0);
  JALR(BFC00D28, ra, t2, LI(BFC00D2C, t1, 0x4D));
XL_BLOCK(BFC00D30)
  SLTU(BFC00D30, v1, zero, v0);
  BNE(BFC00D34, v0, zero, BFC00D40, NOP(BFC00D38));
XL_BLOCK(BFC00D3C)  // refused: the port is idle again
  SW(BFC00D3C, zero, bios_card_op_state, s0);
XL_BLOCK(BFC00D40)
  MOVE(BFC00D40, v0, v1);
  LW(BFC00D44, ra, 20, sp);
  LW(BFC00D48, s0, 16, sp);
  JR(BFC00D4C, ra, ADDIU(BFC00D50, sp, sp, 24));
XL_END

// Directory write-back: a0 = channel, a1 = context record, a2 = entry test,
// a3 = marks. Each entry the test accepts goes to its directory frame
// through the frame buffer (its bytes 32-126 as they were), then the status
// request closes the pass. 1, or on any failure the context restore with 1.
XL_BIOS_FN(1FC00D60, 17, (BFC00DA4, 3), (BFC00DB0, 2), (BFC00DB8, 10), (BFC00DE0, 3), (BFC00DEC, 7),
           (BFC00E08, 2), (BFC00E10, 2), (BFC00E18, 2), (BFC00E20, 4), (BFC00E30, 2), (BFC00E38, 2),
           (BFC00E40, 2), (BFC00E48, 2), (BFC00E50, 9), (BFC00E74, 3))
XL_BLOCK(BFC00D60)
  ADDIU(BFC00D60, sp, sp, -48);
  SW(BFC00D64, ra, 40, sp);
  SW(BFC00D68, s5, 36, sp);
  SW(BFC00D6C, s4, 32, sp);
  SW(BFC00D70, s3, 28, sp);
  SW(BFC00D74, s2, 24, sp);
  SW(BFC00D78, s1, 20, sp);
  SW(BFC00D7C, s0, 16, sp);
  MOVE(BFC00D80, s4, a0);
  MOVE(BFC00D84, s5, a1);
  MOVE(BFC00D88, s3, a2);
  MOVE(BFC00D8C, s2, a3);
  SRA(BFC00D90, t0, a0, 31);
  SRL(BFC00D94, t0, t0, 28);
  ADDU(BFC00D98, t0, a0, t0);
  SRA(BFC00D9C, s0, t0, 4);
  MOVE(BFC00DA0, s1, zero);
XL_BLOCK(BFC00DA4)  // one entry a turn: its mark through the test
  LW(BFC00DA4, a0, 0, s2);
  JALR(BFC00DA8, ra, s3, NOP(BFC00DAC));
XL_BLOCK(BFC00DB0)
  BNE(BFC00DB0, v0, zero, BFC00E20, NOP(BFC00DB4));
XL_BLOCK(BFC00DB8)  // the cache entry into the frame buffer's first 32 bytes
  SLL(BFC00DB8, t0, s0, 9);
  SLL(BFC00DBC, t1, s0, 5);
  SUBU(BFC00DC0, t0, t0, t1);
  SLL(BFC00DC4, t1, s1, 5);
  ADDU(BFC00DC8, t0, t0, t1);
  ADDIU(BFC00DCC, a1, t0, bios_card_directory);
  SLL(BFC00DD0, a0, s0, 7);
  ADDIU(BFC00DD4, a0, a0, bios_card_frame_buffer);
  JAL(BFC00DD8, BFC085D8, LI(BFC00DDC, a2, 32));
XL_BLOCK(BFC00DE0)
  SLL(BFC00DE0, a0, s0, 7);
  JAL(BFC00DE4, BFC0039C, ADDIU(BFC00DE8, a0, a0, bios_card_frame_buffer));
XL_BLOCK(BFC00DEC)  // the entry's directory frame, sector e + 1
  SLL(BFC00DEC, a2, s0, 7);
  ADDIU(BFC00DF0, a2, a2, bios_card_frame_buffer);
  MOVE(BFC00DF4, a0, s4);
  ADDIU(BFC00DF8, a1, s1, 1);
  LI(BFC00DFC, t2, 0xB0);
  JALR(BFC00E00, ra, t2, LI(BFC00E04, t1, 0x4E));
XL_BLOCK(BFC00E08)
  BEQ(BFC00E08, v0, zero, BFC00E74, NOP(BFC00E0C));
XL_BLOCK(BFC00E10)
  JAL(BFC00E10, BFC07604, NOP(BFC00E14));
XL_BLOCK(BFC00E18)
  BEQ(BFC00E18, v0, zero, BFC00E74, NOP(BFC00E1C));
XL_BLOCK(BFC00E20)
  ADDIU(BFC00E20, s1, s1, 1);
  SLTI(BFC00E24, t0, s1, 15);
  BNE(BFC00E28, t0, zero, BFC00DA4, ADDIU(BFC00E2C, s2, s2, 4));
XL_BLOCK(BFC00E30)  // the pass closes with a status request
  JAL(BFC00E30, BFC00CFC, MOVE(BFC00E34, a0, s4));
XL_BLOCK(BFC00E38)
  BEQ(BFC00E38, v0, zero, BFC00E74, NOP(BFC00E3C));
XL_BLOCK(BFC00E40)
  JAL(BFC00E40, BFC07604, NOP(BFC00E44));
XL_BLOCK(BFC00E48)
  BEQ(BFC00E48, v0, zero, BFC00E74, LI(BFC00E4C, v0, 1));
XL_BLOCK(BFC00E50)
  LW(BFC00E50, ra, 40, sp);
  LW(BFC00E54, s5, 36, sp);
  LW(BFC00E58, s4, 32, sp);
  LW(BFC00E5C, s3, 28, sp);
  LW(BFC00E60, s2, 24, sp);
  LW(BFC00E64, s1, 20, sp);
  LW(BFC00E68, s0, 16, sp);
  JR(BFC00E6C, ra, ADDIU(BFC00E70, sp, sp, 48));
XL_BLOCK(BFC00E74)  // failure: back to the guarded update's context save
  MOVE(BFC00E74, a0, s5);
  JAL(BFC00E78, BFC066EC, LI(BFC00E7C, a1, 1));
XL_END
