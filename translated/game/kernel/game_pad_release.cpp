// The controller library's vertical-blank port release: a kernel handler
// record at priority 1 whose handler deselects the controller port before
// the kernel's priority-2 controller handlers run.
#include "translated/kit/xl_kit.h"

// Link: fill the record and put it at the head of the priority-1 list, off
// it first if it is there, inside a critical section; 1. The next word is
// left to the link, which sets it: clearing it before the unlink would cut
// the records behind a linked record off the list.
XL_GAME_FN(80129390, 4, (801293A0, 16), (801293E0, 3), (801293EC, 2), (801293F4, 5))
XL_BLOCK(80129390)
  ADDIU(80129390, sp, sp, -24);
  SW(80129394, ra, 20, sp);
  JAL(80129398, 80128CEC, SW(8012939C, s0, 16, sp));
XL_BLOCK(801293A0)
  LUI(801293A0, v0, 0x8013);
  ADDIU(801293A4, v0, v0, -0x6BC0); // the handler 0x80129440
  LUI(801293A8, at, 0x801B);
  SW(801293AC, v0, 0x2DAC, at);
  LUI(801293B0, v0, 0x8013);
  ADDIU(801293B4, v0, v0, -0x6B58); // the verifier 0x801294A8
  LUI(801293B8, at, 0x801B);
  SW(801293BC, v0, 0x2DB0, at);
  NOP(801293C0);
  LUI(801293C4, at, 0x801B);
  SW(801293C8, zero, 0x2DB4, at);
  LUI(801293CC, s0, 0x801B);
  ADDIU(801293D0, s0, s0, 0x2DA8); // guest_vblank_release_record
  LI(801293D4, a0, 1);
  JAL(801293D8, 8012953C, MOVE(801293DC, a1, s0));
XL_BLOCK(801293E0)
  LI(801293E0, a0, 1);
  JAL(801293E4, 8012952C, MOVE(801293E8, a1, s0));
XL_BLOCK(801293EC)
  JAL(801293EC, 80128CFC, NOP(801293F0));
XL_BLOCK(801293F4)
  LI(801293F4, v0, 1);
  LW(801293F8, ra, 20, sp);
  LW(801293FC, s0, 16, sp);
  JR(80129400, ra, ADDIU(80129404, sp, sp, 24));
XL_END

// Unlink: take the record off the priority-1 list in a critical section; 1.
XL_GAME_FN(80129408, 4, (80129418, 4), (80129428, 2), (80129430, 4))
XL_BLOCK(80129408)
  ADDIU(80129408, sp, sp, -24);
  SW(8012940C, ra, 16, sp);
  JAL(80129410, 80128CEC, NOP(80129414));
XL_BLOCK(80129418)
  LI(80129418, a0, 1);
  LUI(8012941C, a1, 0x801B);
  JAL(80129420, 8012953C, ADDIU(80129424, a1, a1, 0x2DA8));
XL_BLOCK(80129428)
  JAL(80129428, 80128CFC, NOP(8012942C));
XL_BLOCK(80129430)
  LW(80129430, ra, 16, sp);
  LI(80129434, v0, 1);
  JR(80129438, ra, ADDIU(8012943C, sp, sp, 24));
XL_END

// Handler: SIO0 control 0, then a short wait counting a stack word from 10
// down to -1 (eleven decrements, each a load, a store and a load back); 0.
XL_GAME_FN(80129440, 15, (8012947C, 8), (8012949C, 3))
XL_BLOCK(80129440)
  LUI(80129440, v0, 0x8014);
  LW(80129444, v0, -0x4900, v0); // guest_vblank_release_sio_pointer
  ADDIU(80129448, sp, sp, -16);
  LI(8012944C, a0, -1);
  SH(80129450, zero, 10, v0);
  LI(80129454, v0, 10);
  SW(80129458, v0, 0, sp);
  LW(8012945C, v0, 0, sp);
  NOP(80129460);
  ADDIU(80129464, v0, v0, -1);
  SW(80129468, v0, 0, sp);
  LW(8012946C, v1, 0, sp);
  NOP(80129470);
  BEQ(80129474, v1, a0, 8012949C, NOP(80129478));
XL_BLOCK(8012947C) // one decrement a turn
  LW(8012947C, v0, 0, sp);
  NOP(80129480);
  ADDIU(80129484, v0, v0, -1);
  SW(80129488, v0, 0, sp);
  LW(8012948C, v1, 0, sp);
  NOP(80129490);
  BNE(80129494, v1, a0, 8012947C, NOP(80129498));
XL_BLOCK(8012949C)
  ADDIU(8012949C, sp, sp, 16);
  JR(801294A0, ra, MOVE(801294A4, v0, zero));
XL_END

// Verifier: I_MASK bit 0 first, I_STAT bit 0 only when it is set; the
// interrupt is not acknowledged.
XL_GAME_FN(801294A8, 8, (801294C8, 5), (801294DC, 3))
XL_BLOCK(801294A8)
  LUI(801294A8, v0, 0x8014);
  LW(801294AC, v0, -0x48FC, v0); // guest_vblank_release_status_pointer
  NOP(801294B0);
  LW(801294B4, v1, 4, v0);       // I_MASK
  NOP(801294B8);
  ANDI(801294BC, v1, v1, 1);
  BEQ(801294C0, v1, zero, 801294DC, NOP(801294C4));
XL_BLOCK(801294C8)
  LW(801294C8, v0, 0, v0);       // I_STAT
  NOP(801294CC);
  ANDI(801294D0, v0, v0, 1);
  JR(801294D4, ra, NOP(801294D8));
XL_BLOCK(801294DC)
  MOVE(801294DC, v0, zero);
  JR(801294E0, ra, NOP(801294E4));
XL_END
