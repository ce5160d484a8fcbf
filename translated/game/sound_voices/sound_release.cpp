// Releasing a voice as far as it still carries a given sound: a matching
// noise tone is cleared without a key-off, anything else is keyed off.
#include "translated/kit/xl_kit.h"

// a0 voice, a1 bank, a2 program, a3 tone; stack: note.
XL_GAME_FN(80102084, 9, (801020A8, 6), (801020C0, 13), (801020F4, 6), (8010210C, 6), (80102124, 6), (8010213C, 6),
          (80102154, 2), (8010215C, 2), (80102164, 4), (80102174, 1), (80102178, 16), (801021B8, 2), (801021C0, 1),
          (801021C4, 4))
XL_BLOCK(80102084)
  ADDIU(80102084, sp, sp, -24);
  SW(80102088, s0, 16, sp);
  ANDI(8010208C, s0, a0, 0xFFFF);
  SW(80102090, ra, 20, sp);
  LUI(80102094, v1, 0x801B);
  LW(80102098, v1, -0x6BC4, v1); // guest_sound_lock
  LI(8010209C, v0, 1);
  BEQ(801020A0, v1, v0, 801021C0, NOP(801020A4));
XL_BLOCK(801020A8)
  LUI(801020A8, at, 0x801B);
  SW(801020AC, v0, -0x6BC4, at);
  SLTIU(801020B0, v0, s0, 24);
  SLL(801020B4, v1, a0, 16);
  BEQ(801020B8, v0, zero, 801021B8, SRA(801020BC, v1, v1, 16));
XL_BLOCK(801020C0) // 54 v as ((8v - v) 4 - v) 2; the first difference keys off
  SLL(801020C0, t0, v1, 3);
  SUBU(801020C4, t0, t0, v1);
  SLL(801020C8, t0, t0, 2);
  SUBU(801020CC, t0, t0, v1);
  SLL(801020D0, t0, t0, 1);
  SLL(801020D4, a1, a1, 16);
  SRA(801020D8, a1, a1, 16);
  LUI(801020DC, at, 0x801B);
  ADDU(801020E0, at, at, t0);
  LH(801020E4, v0, -0x6300, at); // bank
  LW(801020E8, v1, 40, sp);
  BNE(801020EC, v0, a1, 80102164, SLL(801020F0, a2, a2, 16));
XL_BLOCK(801020F4)
  LUI(801020F4, at, 0x801B);
  ADDU(801020F8, at, at, t0);
  LH(801020FC, v0, -0x6304, at); // program
  SRA(80102100, a2, a2, 16);
  BNE(80102104, v0, a2, 80102164, SLL(80102108, a3, a3, 16));
XL_BLOCK(8010210C)
  LUI(8010210C, at, 0x801B);
  ADDU(80102110, at, at, t0);
  LH(80102114, v0, -0x6302, at); // tone
  SRA(80102118, a3, a3, 16);
  BNE(8010211C, v0, a3, 80102164, SLL(80102120, v1, v1, 16));
XL_BLOCK(80102124)
  LUI(80102124, at, 0x801B);
  ADDU(80102128, at, at, t0);
  LH(8010212C, v0, -0x630A, at); // key
  SRA(80102130, v1, v1, 16);
  BNE(80102134, v0, v1, 80102164, LI(80102138, v1, 255));
XL_BLOCK(8010213C)
  LUI(8010213C, at, 0x801B);
  ADDU(80102140, at, at, t0);
  LH(80102144, v0, -0x6318, at); // sample
  NOP(80102148);
  BNE(8010214C, v0, v1, 80102164, NOP(80102150));
XL_BLOCK(80102154) // still this noise tone: clear it, no key-off
  JAL(80102154, 80103FAC, ANDI(80102158, a0, s0, 0xFF));
XL_BLOCK(8010215C)
  J(8010215C, 80102178, SLL(80102160, v1, s0, 16));
XL_BLOCK(80102164)
  LUI(80102164, at, 0x801B);
  SH(80102168, s0, -0x5B08, at); // guest_note_voice
  JAL(8010216C, 80103FEC, MOVE(80102170, a0, zero));
XL_BLOCK(80102174)
  SLL(80102174, v1, s0, 16);
XL_BLOCK(80102178) // either way: the hook requests, the lock
  SRA(80102178, v1, v1, 16);
  SLL(8010217C, v0, v1, 3);
  SUBU(80102180, v0, v0, v1);
  SLL(80102184, v0, v0, 2);
  SUBU(80102188, v0, v0, v1);
  SLL(8010218C, v0, v0, 1);
  LUI(80102190, at, 0x801B);
  ADDU(80102194, at, at, v0);
  SH(80102198, zero, -0x62EE, at); // tick_hook_b_request
  LUI(8010219C, at, 0x801B);
  ADDU(801021A0, at, at, v0);
  SH(801021A4, zero, -0x62FA, at); // tick_hook_a_request
  LUI(801021A8, at, 0x801B);
  SW(801021AC, zero, -0x6BC4, at);
  J(801021B0, 801021C4, MOVE(801021B4, v0, zero));
XL_BLOCK(801021B8) // no such voice: free the lock
  LUI(801021B8, at, 0x801B);
  SW(801021BC, zero, -0x6BC4, at);
XL_BLOCK(801021C0)
  LI(801021C0, v0, -1);
XL_BLOCK(801021C4)
  LW(801021C4, ra, 20, sp);
  LW(801021C8, s0, 16, sp);
  JR(801021CC, ra, ADDIU(801021D0, sp, sp, 24));
XL_END
