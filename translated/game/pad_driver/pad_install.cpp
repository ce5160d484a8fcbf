// The driver's handler record into the kernel's priority-2 list and out
// again.
#include "translated/kit/xl_kit.h"

// Polling stays off until both ports are reset. Inside a critical section
// the record is taken off and put at the head of list 2, the vertical blank
// acknowledged and enabled and the kernel's own acknowledge of it turned
// off. v0 = 1.
XL_GAME_FN(80129E38, 6, (80129E50, 5), (80129E64, 3), (80129E70, 10), (80129E98, 2), (80129EA0, 7),
           (80129EBC, 7), (80129ED8, 11))
XL_BLOCK(80129E38)
  ADDIU(80129E38, sp, sp, -24);
  SW(80129E3C, ra, 20, sp);
  SW(80129E40, s0, 16, sp);
  LUI(80129E44, at, 0x8014);
  JAL(80129E48, 80128CEC, SW(80129E4C, zero, -0x48B4, at)); // guest_pad_polling_enabled
XL_BLOCK(80129E50)
  LUI(80129E50, s0, 0x801B);
  ADDIU(80129E54, s0, s0, 0x2DD8);        // guest_pad_handler_record
  LI(80129E58, a0, 2);
  JAL(80129E5C, 8012953C, MOVE(80129E60, a1, s0));
XL_BLOCK(80129E64)
  LI(80129E64, a0, 2);
  JAL(80129E68, 8012952C, MOVE(80129E6C, a1, s0));
XL_BLOCK(80129E70)
  LUI(80129E70, v0, 0x8014);
  LW(80129E74, v0, -0x488C, v0);          // guest_pad_interrupt_status_pointer
  LI(80129E78, v1, -2);
  SW(80129E7C, v1, 0, v0);                // I_STAT: the blank only
  LW(80129E80, v1, 4, v0);                // I_MASK
  LI(80129E84, a0, 3);
  ORI(80129E88, v1, v1, 1);
  SW(80129E8C, v1, 4, v0);
  JAL(80129E90, 80128DBC, MOVE(80129E94, a1, zero)); // counter 3: no acknowledge
XL_BLOCK(80129E98)
  JAL(80129E98, 80128CFC, NOP(80129E9C));
XL_BLOCK(80129EA0)
  LUI(80129EA0, v0, 0x8014);
  LW(80129EA4, v0, -0x48E8, v0);          // reset_port_state
  LUI(80129EA8, a0, 0x8014);
  LW(80129EAC, a0, -0x48B8, a0);          // guest_pad_records
  NOP(80129EB0);
  JALR(80129EB4, ra, v0, NOP(80129EB8));
XL_BLOCK(80129EBC)
  LUI(80129EBC, v0, 0x8014);
  LW(80129EC0, v0, -0x48E8, v0);
  LUI(80129EC4, a0, 0x8014);
  LW(80129EC8, a0, -0x48B8, a0);
  NOP(80129ECC);
  JALR(80129ED0, ra, v0, ADDIU(80129ED4, a0, a0, 240));
XL_BLOCK(80129ED8)
  LUI(80129ED8, at, 0x801B);
  SW(80129EDC, zero, 0x2DEC, at);         // guest_pad_idle_frames[1]
  LUI(80129EE0, at, 0x801B);
  SW(80129EE4, zero, 0x2DE8, at);         // guest_pad_idle_frames[0]
  LI(80129EE8, v0, 1);
  LUI(80129EEC, at, 0x8014);
  SW(80129EF0, v0, -0x48B4, at);
  LW(80129EF4, ra, 20, sp);
  LW(80129EF8, s0, 16, sp);
  JR(80129EFC, ra, ADDIU(80129F00, sp, sp, 24));
XL_END

// The kernel acknowledges the vertical blank itself again and the record
// leaves list 2; everything else stays. v0: the critical section's leave.
XL_GAME_FN(80129F04, 4, (80129F14, 3), (80129F20, 4), (80129F30, 2), (80129F38, 4))
XL_BLOCK(80129F04)
  ADDIU(80129F04, sp, sp, -24);
  SW(80129F08, ra, 16, sp);
  JAL(80129F0C, 80128CEC, NOP(80129F10));
XL_BLOCK(80129F14)
  LI(80129F14, a0, 3);
  JAL(80129F18, 80128DBC, LI(80129F1C, a1, 1));
XL_BLOCK(80129F20)
  LUI(80129F20, a1, 0x801B);
  LI(80129F24, a0, 2);
  JAL(80129F28, 8012953C, ADDIU(80129F2C, a1, a1, 0x2DD8));
XL_BLOCK(80129F30)
  JAL(80129F30, 80128CFC, NOP(80129F34));
XL_BLOCK(80129F38)
  LW(80129F38, ra, 16, sp);
  NOP(80129F3C);
  JR(80129F40, ra, ADDIU(80129F44, sp, sp, 24));
XL_END
