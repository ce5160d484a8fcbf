// The driver's kernel handler record: its fill, its verifier and its
// handler, the scan of the enabled ports at every vertical blank.
#include "translated/kit/xl_kit.h"

// Handler and verifier into the record, the link and the last word 0;
// v0 is left pointing at the handler word.
XL_GAME_FN(80129C24, 11)
XL_BLOCK(80129C24)
  LUI(80129C24, v1, 0x8013);
  ADDIU(80129C28, v1, v1, -0x6348);       // func_80129CB8
  LUI(80129C2C, v0, 0x801B);
  ADDIU(80129C30, v0, v0, 0x2DDC);
  SW(80129C34, v1, 0, v0);
  LUI(80129C38, v1, 0x8013);
  ADDIU(80129C3C, v1, v1, -0x63B0);       // func_80129C50
  SW(80129C40, v1, 4, v0);
  SW(80129C44, zero, -4, v0);
  JR(80129C48, ra, SW(80129C4C, zero, 8, v0));
XL_END

// 1 when the vertical blank is enabled and pending, after the hook when
// one is set; it acknowledges nothing.
XL_GAME_FN(80129C50, 9, (80129C74, 5), (80129C88, 5), (80129C9C, 2), (80129CA4, 1), (80129CA8, 4))
XL_BLOCK(80129C50)
  ADDIU(80129C50, sp, sp, -24);
  LUI(80129C54, v1, 0x8014);
  LW(80129C58, v1, -0x488C, v1);          // guest_pad_interrupt_status_pointer
  SW(80129C5C, ra, 16, sp);
  LW(80129C60, v0, 4, v1);                // I_MASK
  NOP(80129C64);
  ANDI(80129C68, v0, v0, 1);
  BEQ(80129C6C, v0, zero, 80129CA8, NOP(80129C70));
XL_BLOCK(80129C74)
  LW(80129C74, v0, 0, v1);                // I_STAT
  NOP(80129C78);
  ANDI(80129C7C, v0, v0, 1);
  BEQ(80129C80, v0, zero, 80129CA8, NOP(80129C84));
XL_BLOCK(80129C88)
  LUI(80129C88, v0, 0x8014);
  LW(80129C8C, v0, -0x48C4, v0);          // vblank_hook
  NOP(80129C90);
  BEQ(80129C94, v0, zero, 80129CA4, NOP(80129C98));
XL_BLOCK(80129C9C)
  JALR(80129C9C, ra, v0, NOP(80129CA0));
XL_BLOCK(80129CA4)
  LI(80129CA4, v0, 1);
XL_BLOCK(80129CA8)
  LW(80129CA8, ra, 16, sp);
  NOP(80129CAC);
  JR(80129CB0, ra, ADDIU(80129CB4, sp, sp, 24));
XL_END

// One scan: the idle counts of the ports outside the range, then, while
// polling is on, the frame of each port from first to last, one after the
// other through end_port, and the baud reload set back. v0 = 0.
XL_GAME_FN(80129CB8, 9, (80129CDC, 6), (80129CF4, 2), (80129CFC, 5), (80129D10, 6), (80129D28, 2),
           (80129D30, 5), (80129D44, 7), (80129D60, 10), (80129D88, 2), (80129D90, 5), (80129DA4, 9),
           (80129DC8, 7), (80129DE4, 7), (80129E00, 4), (80129E10, 5))
XL_BLOCK(80129CB8)
  ADDIU(80129CB8, sp, sp, -24);
  LI(80129CBC, v0, 1);
  LUI(80129CC0, at, 0x8014);
  SW(80129CC4, v0, -0x4884, at);          // guest_pad_poll_ran
  LUI(80129CC8, v0, 0x8014);
  LW(80129CCC, v0, -0x489C, v0);          // guest_pad_first_port
  SW(80129CD0, ra, 16, sp);
  BEQ(80129CD4, v0, zero, 80129CFC, NOP(80129CD8));
XL_BLOCK(80129CDC) // port 0 outside the range
  LUI(80129CDC, v1, 0x801B);
  LW(80129CE0, v1, 0x2DE8, v1);           // guest_pad_idle_frames[0]
  NOP(80129CE4);
  SLTI(80129CE8, v0, v1, 150);
  BEQ(80129CEC, v0, zero, 80129CFC, ADDIU(80129CF0, v1, v1, 1));
XL_BLOCK(80129CF4)
  LUI(80129CF4, at, 0x801B);
  SW(80129CF8, v1, 0x2DE8, at);
XL_BLOCK(80129CFC)
  LUI(80129CFC, v0, 0x8014);
  LW(80129D00, v0, -0x4898, v0);          // guest_pad_last_port
  NOP(80129D04);
  BNE(80129D08, v0, zero, 80129D30, NOP(80129D0C));
XL_BLOCK(80129D10) // port 1 outside the range
  LUI(80129D10, v1, 0x801B);
  LW(80129D14, v1, 0x2DEC, v1);           // guest_pad_idle_frames[1]
  NOP(80129D18);
  SLTI(80129D1C, v0, v1, 150);
  BEQ(80129D20, v0, zero, 80129D30, ADDIU(80129D24, v1, v1, 1));
XL_BLOCK(80129D28)
  LUI(80129D28, at, 0x801B);
  SW(80129D2C, v1, 0x2DEC, at);
XL_BLOCK(80129D30)
  LUI(80129D30, v0, 0x8014);
  LW(80129D34, v0, -0x48B4, v0);          // guest_pad_polling_enabled
  NOP(80129D38);
  BEQ(80129D3C, v0, zero, 80129E10, NOP(80129D40));
XL_BLOCK(80129D44)
  LUI(80129D44, v0, 0x8014);
  LW(80129D48, v1, -0x489C, v0);          // first
  LW(80129D4C, v0, -0x4898, v0);          // last
  NOP(80129D50);
  SLT(80129D54, v0, v0, v1);
  BNE(80129D58, v0, zero, 80129E10, NOP(80129D5C));
XL_BLOCK(80129D60) // the first port's frame start
  LUI(80129D60, a0, 0x8014);
  LW(80129D64, a0, -0x48B8, a0);          // guest_pad_records
  LUI(80129D68, at, 0x8014);
  SW(80129D6C, zero, -0x48A8, at);        // guest_pad_exchange_step
  SW(80129D70, v1, -0x48AC, at);          // guest_pad_current_port
  SLL(80129D74, v0, v1, 4);
  SUBU(80129D78, v0, v0, v1);
  SLL(80129D7C, v0, v0, 4);
  JAL(80129D80, 80129F48, ADDU(80129D84, a0, a0, v0));
XL_BLOCK(80129D88)
  BNE(80129D88, v0, zero, 80129DA4, NOP(80129D8C));
XL_BLOCK(80129D90) // declined: that port ends as failed, the next starts
  LUI(80129D90, v0, 0x8014);
  LW(80129D94, v0, -0x48EC, v0);          // end_port
  NOP(80129D98);
  JALR(80129D9C, ra, v0, ORI(80129DA0, a0, zero, 0xFFFF));
XL_BLOCK(80129DA4)
  LUI(80129DA4, at, 0x8014);
  SW(80129DA8, zero, -0x48A4, at);        // guest_pad_power_used
  LUI(80129DAC, v0, 0x8014);
  LW(80129DB0, v1, -0x48AC, v0);          // current
  LW(80129DB4, v0, -0x4898, v0);          // last
  NOP(80129DB8);
  SLT(80129DBC, v0, v0, v1);
  BNE(80129DC0, v0, zero, 80129E00, NOP(80129DC4));
XL_BLOCK(80129DC8) // one step of the current port a turn
  LUI(80129DC8, a0, 0x8014);
  LW(80129DCC, a0, -0x48B8, a0);
  SLL(80129DD0, v0, v1, 4);
  SUBU(80129DD4, v0, v0, v1);
  SLL(80129DD8, v0, v0, 4);
  JAL(80129DDC, 8012A27C, ADDU(80129DE0, a0, a0, v0));
XL_BLOCK(80129DE4)
  LUI(80129DE4, v0, 0x8014);
  LW(80129DE8, v1, -0x48AC, v0);
  LW(80129DEC, v0, -0x4898, v0);
  NOP(80129DF0);
  SLT(80129DF4, v0, v0, v1);
  BEQ(80129DF8, v0, zero, 80129DC8, NOP(80129DFC));
XL_BLOCK(80129E00)
  LUI(80129E00, v0, 0x8014);
  LW(80129E04, v0, -0x4888, v0);          // guest_pad_sio_pointer
  LI(80129E08, v1, 0x88);
  SH(80129E0C, v1, 14, v0);               // baud reload
XL_BLOCK(80129E10)
  MOVE(80129E10, v0, zero);
  LW(80129E14, ra, 16, sp);
  NOP(80129E18);
  JR(80129E1C, ra, ADDIU(80129E20, sp, sp, 24));
XL_END
