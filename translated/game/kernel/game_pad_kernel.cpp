// The controller library's kernel side: the stubs of the kernel controller
// service and handler lists, the jumps into the two kernel routines the
// start-up captured, and the two patches of the kernel's controller code
// located from the B0 table's entry 5Bh (E below).
#include "translated/kit/xl_kit.h"

// Set up the kernel controller service's receive buffers: B0 12h.
XL_GAME_FN(801294EC, 3, (801294F8, 1))
XL_BLOCK(801294EC)
  LI(801294EC, t2, 0xB0);
  JR(801294F0, t2, LI(801294F4, t1, 0x12));
XL_BLOCK(801294F8)
  NOP(801294F8);
  XL_FALLS_INTO(801294FC);
XL_END

// Start the kernel controller service: B0 13h.
XL_GAME_FN(801294FC, 3, (80129508, 1))
XL_BLOCK(801294FC)
  LI(801294FC, t2, 0xB0);
  JR(80129500, t2, LI(80129504, t1, 0x13));
XL_BLOCK(80129508)
  NOP(80129508);
  XL_FALLS_INTO(8012950C);
XL_END

// Stop the kernel controller service: B0 14h.
XL_GAME_FN(8012950C, 3, (80129518, 1))
XL_BLOCK(8012950C)
  LI(8012950C, t2, 0xB0);
  JR(80129510, t2, LI(80129514, t1, 0x14));
XL_BLOCK(80129518)
  NOP(80129518);
  XL_FALLS_INTO(8012951C);
XL_END

// Set up and start the kernel controller service: B0 15h.
XL_GAME_FN(8012951C, 3, (80129528, 1))
XL_BLOCK(8012951C)
  LI(8012951C, t2, 0xB0);
  JR(80129520, t2, LI(80129524, t1, 0x15));
XL_BLOCK(80129528)
  NOP(80129528);
  XL_FALLS_INTO(8012952C);
XL_END

// Link a kernel handler record: C0 02h.
XL_GAME_FN(8012952C, 3, (80129538, 1))
XL_BLOCK(8012952C)
  LI(8012952C, t2, 0xC0);
  JR(80129530, t2, LI(80129534, t1, 0x02));
XL_BLOCK(80129538)
  NOP(80129538);
  XL_FALLS_INTO(8012953C);
XL_END

// Unlink a kernel handler record: C0 03h.
XL_GAME_FN(8012953C, 3, (80129548, 1))
XL_BLOCK(8012953C)
  LI(8012953C, t2, 0xC0);
  JR(80129540, t2, LI(80129544, t1, 0x03));
XL_BLOCK(80129548)
  NOP(80129548);
  XL_FALLS_INTO(8012954C);
XL_END

// The captured kernel start routine, entered with the caller's ra. Before
// any start-up the word is still 0 and the call returns at once.
XL_GAME_FN(8012954C, 5)
XL_BLOCK(8012954C)
  LUI(8012954C, t1, 0x801B);
  LW(80129550, t1, 0x2DC0, t1); // guest_kernel_pad_start_routine
  NOP(80129554);
  JR_IF_SET(80129558, t1, NOP(8012955C));
XL_END

// The captured kernel stop routine, the same way.
XL_GAME_FN(80129560, 5)
XL_BLOCK(80129560)
  LUI(80129560, t1, 0x801B);
  LW(80129564, t1, 0x2DC4, t1); // guest_kernel_pad_stop_routine
  NOP(80129568);
  JR_IF_SET(8012956C, t1, NOP(80129570));
XL_END

// Eleven-word patch, without a frame (ra kept in a word): capture E + 0x884
// and E + 0x894, zero E + 0x594..0x5BC ascending, flush the cache. It
// returns with the critical section still entered.
XL_GAME_FN(80129574, 4, (80129584, 4), (80129594, 8), (801295B4, 5), (801295C8, 2), (801295D0, 5))
XL_BLOCK(80129574)
  LUI(80129574, at, 0x801B);
  SW(80129578, ra, 0x2DB8, at); // guest_patch11_return_address
  JAL(8012957C, 80128CEC, NOP(80129580));
XL_BLOCK(80129584)
  LI(80129584, t2, 0xB0);
  LI(80129588, t1, 0x57);
  JALR(8012958C, ra, t2, NOP(80129590)); // the B0 table's address
XL_BLOCK(80129594)
  LW(80129594, v0, 0x16C, v0); // E
  LI(80129598, t1, 11);
  ADDIU(8012959C, t0, v0, 0x884);
  LUI(801295A0, at, 0x801B);
  SW(801295A4, t0, 0x2DC0, at);
  ADDIU(801295A8, t0, v0, 0x894);
  LUI(801295AC, at, 0x801B);
  SW(801295B0, t0, 0x2DC4, at);
XL_BLOCK(801295B4) // one kernel word a turn
  SW(801295B4, zero, 0x594, v0);
  ADDIU(801295B8, t1, t1, -1);
  ADDIU(801295BC, v0, v0, 4);
  BNE(801295C0, t1, zero, 801295B4, NOP(801295C4));
XL_BLOCK(801295C8)
  JAL(801295C8, 80128C0C, NOP(801295CC));
XL_BLOCK(801295D0)
  LUI(801295D0, at, 0x801B);
  LW(801295D4, ra, 0x2DB8, at);
  NOP(801295D8);
  JR(801295DC, ra, NOP(801295E0));
XL_END

// Nine-word patch, without a frame: zero E + 0x62C..0x64C ascending, flush
// the cache, all inside a critical section of its own.
XL_GAME_FN(801295EC, 4, (801295FC, 4), (8012960C, 4), (8012961C, 5), (80129630, 2), (80129638, 2),
           (80129640, 5))
XL_BLOCK(801295EC)
  LUI(801295EC, at, 0x801B);
  SW(801295F0, ra, 0x2DC8, at); // guest_patch9_return_address
  JAL(801295F4, 80128CEC, NOP(801295F8));
XL_BLOCK(801295FC)
  LI(801295FC, t2, 0xB0);
  LI(80129600, t1, 0x57);
  JALR(80129604, ra, t2, NOP(80129608));
XL_BLOCK(8012960C)
  LI(8012960C, t2, 9);
  LW(80129610, v0, 0x16C, v0); // E
  NOP(80129614);
  ADDIU(80129618, v0, v0, 0x62C);
XL_BLOCK(8012961C) // one kernel word a turn
  SW(8012961C, zero, 0, v0);
  ADDIU(80129620, t2, t2, -1);
  ADDIU(80129624, v0, v0, 4);
  BNE(80129628, t2, zero, 8012961C, NOP(8012962C));
XL_BLOCK(80129630)
  JAL(80129630, 80128C0C, NOP(80129634));
XL_BLOCK(80129638)
  JAL(80129638, 80128CFC, NOP(8012963C));
XL_BLOCK(80129640)
  LUI(80129640, at, 0x801B);
  LW(80129644, ra, 0x2DC8, at);
  NOP(80129648);
  JR(8012964C, ra, NOP(80129650));
XL_END
