// A bank's sample data into sound memory: the transfer start with its
// mode and address, and the completion test on the driver's event.
#include "translated/kit/xl_kit.h"

// Starts the transfer of bank a1's samples from a0; the id, or -1.
XL_GAME_FN(80105C3C, 11, (80105C68, 7), (80105C84, 5), (80105C98, 2), (80105CA0, 2), (80105CA8, 5), (80105CBC, 6),
           (80105CD4, 2), (80105CDC, 1), (80105CE0, 7))
XL_BLOCK(80105C3C)
  ADDIU(80105C3C, sp, sp, -40);
  SW(80105C40, s0, 16, sp);
  SW(80105C44, s1, 20, sp);
  SW(80105C48, s2, 24, sp);
  SW(80105C4C, s3, 28, sp);
  SW(80105C50, ra, 32, sp);
  ADDU(80105C54, s3, a0, zero);
  ANDI(80105C58, v0, a1, 0xFFFF);
  SLTIU(80105C5C, v0, v0, 16);
  BEQ(80105C60, v0, zero, 80105CD4, SLL(80105C64, s0, a1, 16));
XL_BLOCK(80105C68)
  SRA(80105C68, s0, s0, 16);
  LUI(80105C6C, v1, 0x801B);
  ADDU(80105C70, v1, v1, s0);
  LBU(80105C74, v0, -0x5B00, v1); // bank_state
  LI(80105C78, v1, 2);
  BNE(80105C7C, v0, v1, 80105CD4, SLL(80105C80, s1, s0, 2)); // only a bank whose header was read
XL_BLOCK(80105C84)
  LUI(80105C84, v0, 0x801B);
  ADDU(80105C88, v0, v0, s1);
  LW(80105C8C, s2, -0x5AA0, v0); // bank_sound_addr
  JAL(80105C90, 80105DBC, ADDU(80105C94, a0, zero, zero));
XL_BLOCK(80105C98)
  JAL(80105C98, 80105D5C, ADDU(80105C9C, a0, s2, zero));
XL_BLOCK(80105CA0)
  BEQ(80105CA0, v0, zero, 80105CD4, LUI(80105CA4, v0, 0x801B));
XL_BLOCK(80105CA8)
  ADDU(80105CA8, v0, v0, s1);
  LW(80105CAC, a1, -0x5AE8, v0); // bank_data_size
  NOP(80105CB0);
  JAL(80105CB4, 80105CFC, ADDU(80105CB8, a0, s3, zero));
XL_BLOCK(80105CBC)
  LUI(80105CBC, at, 0x801B);
  ADDU(80105CC0, at, at, s0);
  LI(80105CC4, v0, 1);
  SB(80105CC8, v0, -0x5B00, at); // loaded, the transfer may still run
  B(80105CCC, 80105CE0, ADDU(80105CD0, v0, s0, zero));
XL_BLOCK(80105CD4)
  JAL(80105CD4, 801037DC, ADDU(80105CD8, a0, zero, zero));
XL_BLOCK(80105CDC)
  LI(80105CDC, v0, -1);
XL_BLOCK(80105CE0)
  LW(80105CE0, ra, 32, sp);
  LW(80105CE4, s3, 28, sp);
  LW(80105CE8, s2, 24, sp);
  LW(80105CEC, s1, 20, sp);
  LW(80105CF0, s0, 16, sp);
  JR(80105CF4, ra, ADDIU(80105CF8, sp, sp, 40));
XL_END

// One transfer of a1 bytes (at most 0x7EFF0) from a0; busy unless a
// completion hook takes the end.
XL_GAME_FN(80105CFC, 8, (80105D1C, 1), (80105D20, 3), (80105D2C, 5), (80105D40, 2), (80105D48, 4))
XL_BLOCK(80105CFC)
  ADDIU(80105CFC, sp, sp, -24);
  SW(80105D00, s0, 16, sp);
  SW(80105D04, ra, 20, sp);
  LUI(80105D08, v0, 0x0007);
  ORI(80105D0C, v0, v0, 0xEFF0);
  SLTU(80105D10, v1, v0, a1);
  BEQ(80105D14, v1, zero, 80105D20, ADDU(80105D18, s0, a1, zero));
XL_BLOCK(80105D1C)
  ADDU(80105D1C, s0, v0, zero);
XL_BLOCK(80105D20)
  ADDU(80105D20, a1, s0, zero);
  JAL(80105D24, 800FFD10, NOP(80105D28));
XL_BLOCK(80105D2C)
  LUI(80105D2C, v0, 0x8013);
  LW(80105D30, v0, 0x2358, v0); // transfer_done_hook
  NOP(80105D34);
  BNE(80105D38, v0, zero, 80105D48, ADDU(80105D3C, v0, s0, zero));
XL_BLOCK(80105D40)
  LUI(80105D40, at, 0x8013);
  SW(80105D44, zero, 0x2354, at); // transfer_idle
XL_BLOCK(80105D48)
  LW(80105D48, ra, 20, sp);
  LW(80105D4C, s0, 16, sp);
  JR(80105D50, ra, ADDIU(80105D54, sp, sp, 24));
XL_END

// The transfer start address: a0 from 0x1010 to 0x7FFF8, in units; the
// address set in bytes, or 0.
XL_GAME_FN(80105D5C, 8, (80105D7C, 2), (80105D84, 8), (80105DA4, 1), (80105DA8, 4))
XL_BLOCK(80105D5C)
  ADDIU(80105D5C, sp, sp, -24);
  SW(80105D60, ra, 16, sp);
  ADDIU(80105D64, v0, a0, -0x1010);
  LUI(80105D68, v1, 0x0007);
  ORI(80105D6C, v1, v1, 0xEFE8);
  SLTU(80105D70, v0, v1, v0);
  BNE(80105D74, v0, zero, 80105DA4, ADDU(80105D78, a1, a0, zero));
XL_BLOCK(80105D7C)
  JAL(80105D7C, 800FFE3C, LI(80105D80, a0, -1));
XL_BLOCK(80105D84)
  LUI(80105D84, at, 0x8013);
  SH(80105D88, v0, 0x2338, at); // transfer_start
  LUI(80105D8C, v0, 0x8013);
  LHU(80105D90, v1, 0x2338, v0);
  LW(80105D94, v0, 0x2348, v0); // guest_sound_addr_shift
  NOP(80105D98);
  B(80105D9C, 80105DA8, SLLV(80105DA0, v0, v1, v0));
XL_BLOCK(80105DA4)
  ADDU(80105DA4, v0, zero, zero);
XL_BLOCK(80105DA8)
  LW(80105DA8, ra, 16, sp);
  NOP(80105DAC);
  JR(80105DB0, ra, ADDIU(80105DB4, sp, sp, 24));
XL_END

// The transfer mode: 1 writes through the data port.
XL_GAME_FN(80105DBC, 7)
XL_BLOCK(80105DBC)
  LI(80105DBC, v1, 1);
  XOR(80105DC0, v0, a0, v1);
  SLTIU(80105DC4, v0, v0, 1);
  LUI(80105DC8, at, 0x8013);
  SW(80105DCC, a0, 0x23D0, at); // transfer_mode
  JR(80105DD0, ra, SW(80105DD4, v0, 0x233C, at)); // transfer_port_mode
XL_END

// The completion test with a 16-bit wait flag.
XL_GAME_FN(80105DEC, 5, (80105E00, 5))
XL_BLOCK(80105DEC)
  ADDIU(80105DEC, sp, sp, -24);
  SW(80105DF0, ra, 16, sp);
  SLL(80105DF4, a0, a0, 16);
  JAL(80105DF8, 80105E1C, SRA(80105DFC, a0, a0, 16));
XL_BLOCK(80105E00)
  LW(80105E00, ra, 16, sp);
  SLL(80105E04, v0, v0, 16);
  SRA(80105E08, v0, v0, 16);
  JR(80105E0C, ra, ADDIU(80105E10, sp, sp, 24));
XL_END

// 1 once the transfer is complete (waiting for it when a0 is 1), 0 while
// it runs; with a completion hook no event comes, so the transfer counts
// complete once it was started.
XL_GAME_FN(80105E1C, 9, (80105E40, 4), (80105E50, 4), (80105E60, 3), (80105E6C, 3), (80105E78, 2), (80105E80, 3),
           (80105E8C, 2), (80105E94, 2), (80105E9C, 3), (80105EA8, 4))
XL_BLOCK(80105E1C)
  ADDIU(80105E1C, sp, sp, -24);
  SW(80105E20, s0, 16, sp);
  SW(80105E24, ra, 20, sp);
  ADDU(80105E28, s0, a0, zero);
  LUI(80105E2C, v1, 0x8013);
  LW(80105E30, v0, 0x23D0, v1); // transfer_mode
  LI(80105E34, a0, 1);
  BEQ(80105E38, v0, a0, 80105EA8, LI(80105E3C, v0, 1)); // port writes end with the call
XL_BLOCK(80105E40)
  LW(80105E40, v1, 0x2354, v1); // transfer_idle
  NOP(80105E44);
  BEQ(80105E48, v1, a0, 80105EA8, LUI(80105E4C, v1, 0x8013)); // nothing in progress
XL_BLOCK(80105E50)
  LW(80105E50, v1, 0x2358, v1); // transfer_done_hook
  NOP(80105E54);
  BNE(80105E58, v1, zero, 80105E9C, LUI(80105E5C, a0, 0x8013));
XL_BLOCK(80105E60)
  LW(80105E60, a0, 0x23C8, a0); // transfer_event
  JAL(80105E64, 80128C8C, NOP(80105E68));
XL_BLOCK(80105E6C)
  LI(80105E6C, v1, 1);
  BNE(80105E70, s0, v1, 80105E94, NOP(80105E74));
XL_BLOCK(80105E78)
  BNE(80105E78, v0, zero, 80105E9C, LUI(80105E7C, a0, 0x8013));
XL_BLOCK(80105E80)
  LW(80105E80, a0, 0x23C8, a0);
  JAL(80105E84, 80128C8C, NOP(80105E88));
XL_BLOCK(80105E8C)
  B(80105E8C, 80105E78, NOP(80105E90));
XL_BLOCK(80105E94)
  BEQ(80105E94, v0, zero, 80105EA8, NOP(80105E98)); // still running
XL_BLOCK(80105E9C)
  LI(80105E9C, v0, 1);
  LUI(80105EA0, at, 0x8013);
  SW(80105EA4, v0, 0x2354, at);
XL_BLOCK(80105EA8)
  LW(80105EA8, ra, 20, sp);
  LW(80105EAC, s0, 16, sp);
  JR(80105EB0, ra, ADDIU(80105EB4, sp, sp, 24));
XL_END
