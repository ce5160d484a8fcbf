// The boot entry that the main routine calls last, the two configuration
// word routines the kernel tables can reach, and the empty routine.
#include "translated/bios/guest_bios.h"
#include "translated/bios/startup/guest_bios_startup.h"
#include "translated/kit/xl_kit.h"

// Builds the configuration path at sp+0x10 and the default executable path
// at sp+0x60 (the device prefix and a name each) and enters the start-up
// sequence, which never comes back to 0xBFC073E0. The texts' upper half
// stays in v1 across the first copy, which works in v0, a0 and a1 only.
XL_BIOS_FN(1FC07390, 6, (BFC073A8, 3), (BFC073B4, 4), (BFC073C4, 4), (BFC073D4, 3))
XL_BLOCK(BFC07390)
  ADDIU(BFC07390, sp, sp, -0xB8);
  SW(BFC07394, ra, 0xB4, sp);
  LUI(BFC07398, v1, 0xBFC1);
  ADDIU(BFC0739C, a1, v1, (s16)(bios_rom_device_prefix & 0xFFFF));
  JAL(BFC073A0, BFC06A8C, ADDIU(BFC073A4, a0, sp, 0x10));
XL_BLOCK(BFC073A8)
  ADDIU(BFC073A8, a1, v1, (s16)(bios_rom_cfg_name & 0xFFFF));
  JAL(BFC073AC, BFC06AA8, ADDIU(BFC073B0, a0, sp, 0x10));
XL_BLOCK(BFC073B4)
  LUI(BFC073B4, a1, 0xBFC1);
  ADDIU(BFC073B8, a1, a1, (s16)(bios_rom_device_prefix & 0xFFFF));
  JAL(BFC073BC, BFC06A8C, ADDIU(BFC073C0, a0, sp, 0x60));
XL_BLOCK(BFC073C4)
  LUI(BFC073C4, a1, 0xBFC1);
  ADDIU(BFC073C8, a1, a1, (s16)(bios_rom_exec_name & 0xFFFF));
  JAL(BFC073CC, BFC06AA8, ADDIU(BFC073D0, a0, sp, 0x60));
XL_BLOCK(BFC073D4)
  ADDIU(BFC073D4, a0, sp, 0x10);
  JAL(BFC073D8, BFC06C7C, ADDIU(BFC073DC, a1, sp, 0x60));
XL_END

// Sets the configuration words: a1 the thread count, a0 the event count,
// a2 the stack address, stored in that order.
XL_BIOS_FN(1FC073E0, 6)
XL_BLOCK(BFC073E0)
  LUI(BFC073E0, v0, 1);
  ADDIU(BFC073E4, v0, v0, (s16)(bios_cfg_thread_count & 0xFFFF));
  SW(BFC073E8, a1, 0, v0);
  SW(BFC073EC, a0, 4, v0);
  JR(BFC073F0, ra, SW(BFC073F4, a2, 8, v0));
XL_END

// Gives them back in the same roles through a2 (stack address), a0 (event
// count) and a1 (thread count), in that order.
XL_BIOS_FN(1FC073F8, 11)
XL_BLOCK(BFC073F8)
  LUI(BFC073F8, v0, 1);
  LW(BFC073FC, v1, (s16)(bios_cfg_stack_address & 0xFFFF), v0);
  NOP(BFC07400);
  SW(BFC07404, v1, 0, a2);
  LW(BFC07408, v1, (s16)(bios_cfg_event_count & 0xFFFF), v0);
  NOP(BFC0740C);
  SW(BFC07410, v1, 0, a0);
  LW(BFC07414, v1, (s16)(bios_cfg_thread_count & 0xFFFF), v0);
  NOP(BFC07418);
  JR(BFC0741C, ra, SW(BFC07420, v1, 0, a1));
XL_END

XL_BIOS_FN(1FC07424, 2)
XL_BLOCK(BFC07424)
  JR(BFC07424, ra, NOP(BFC07428));
XL_END
