// The BIOS start-up sequence: the kernel installed and set up twice, the
// shell, the boot configuration from the disc, then the executable loaded
// and started. A checkpoint guards each stage: a long jump back to it
// names the stage in the fatal error. The failure calls and the boot-line
// scan lie behind the start of the executable.
#include "translated/bios/guest_bios.h"
#include "translated/bios/startup/guest_bios_startup.h"
#include "translated/kit/xl_kit.h"

// The sequence, with a0 = the configuration path and a1 = the default
// executable path; it never returns.
XL_BIOS_FN(1FC06C7C, 18, (BFC06CC4, 3), (BFC06CD0, 3), (BFC06CDC, 2), (BFC06CE4, 3), (BFC06CF0, 3),
           (BFC06CFC, 3), (BFC06D08, 3), (BFC06D14, 7), (BFC06D30, 7), (BFC06D4C, 4), (BFC06D5C, 4),
           (BFC06D6C, 3), (BFC06D78, 11), (BFC06DA4, 6), (BFC06DBC, 2), (BFC06DC4, 4), (BFC06DD4, 4),
           (BFC06DE4, 4), (BFC06DF4, 4), (BFC06E04, 4), (BFC06E14, 3), (BFC06E20, 2), (BFC06E28, 2),
           (BFC06E30, 4), (BFC06E40, 5), (BFC06E54, 3), (BFC06E60, 2), (BFC06E68, 2), (BFC06E70, 3),
           (BFC06E7C, 3), (BFC06E88, 2), (BFC06E90, 5), (BFC06EA4, 2), (BFC06EAC, 5), (BFC06EC0, 2),
           (BFC06EC8, 4), (BFC06ED8, 3), (BFC06EE4, 2), (BFC06EEC, 7), (BFC06F08, 2), (BFC06F10, 10),
           (BFC06F38, 3), (BFC06F44, 2), (BFC06F4C, 5), (BFC06F60, 9), (BFC06F84, 5), (BFC06F98, 5),
           (BFC06FAC, 3), (BFC06FB8, 3), (BFC06FC4, 2), (BFC06FCC, 3), (BFC06FD8, 6), (BFC06FF0, 2),
           (BFC06FF8, 4), (BFC07008, 4), (BFC07018, 4), (BFC07028, 4), (BFC07038, 4), (BFC07048, 2),
           (BFC07050, 5), (BFC07064, 3), (BFC07070, 2), (BFC07078, 10), (BFC070A0, 5), (BFC070B4, 2),
           (BFC070BC, 7), (BFC070D8, 6), (BFC070F0, 8), (BFC07110, 5), (BFC07124, 2), (BFC0712C, 5),
           (BFC07140, 3), (BFC0714C, 3), (BFC07158, 3), (BFC07164, 2), (BFC0716C, 2), (BFC07174, 12),
           (BFC071A4, 2), (BFC071AC, 4), (BFC071BC, 3), (BFC071C8, 2), (BFC071D0, 5), (BFC071E4, 2),
           (BFC071EC, 1), (BFC071F0, 4), (BFC07200, 2), (BFC07208, 2), (BFC07210, 2), (BFC07218, 2),
           (BFC07220, 2), (BFC07228, 4), (BFC07238, 2), (BFC07240, 2), (BFC07248, 2), (BFC07250, 2),
           (BFC07258, 5), (BFC0726C, 7), (BFC07288, 4), (BFC07298, 3), (BFC072A4, 4), (BFC072B4, 2),
           (BFC072BC, 2), (BFC072C4, 5), (BFC072D8, 6), (BFC072F0, 5), (BFC07304, 2), (BFC0730C, 3),
           (BFC07318, 3), (BFC07324, 3), (BFC07330, 3), (BFC0733C, 3), (BFC07348, 3), (BFC07354, 3),
           (BFC07360, 3), (BFC0736C, 3), (BFC07378, 3), (BFC07384, 3))
XL_BLOCK(BFC06C7C) // POST 1, interrupts off, the SPU silenced
  ADDIU(BFC06C7C, sp, sp, -0x70);
  SW(BFC06C80, s0, 0x60, sp);
  SW(BFC06C84, ra, 0x6C, sp);
  SW(BFC06C88, s2, 0x68, sp);
  SW(BFC06C8C, s1, 0x64, sp);
  SW(BFC06C90, a0, 0x70, sp); // the configuration path
  SW(BFC06C94, a1, 0x74, sp); // the default executable path
  LUI(BFC06C98, s0, 0xBF80); // base of the POST and interrupt registers
  LI(BFC06C9C, v0, 1);
  SB(BFC06CA0, v0, (s16)(bios_post_register & 0xFFFF), s0);
  MFC0(BFC06CA4, v0, SR); // SR bits 0 and 10 cleared
  LUI(BFC06CA8, v1, 0xFFFF);
  ORI(BFC06CAC, v1, v1, 0xFBFE);
  AND(BFC06CB0, v0, v0, v1);
  MTC0(BFC06CB4, v0, SR);
  NOP(BFC06CB8);
  JAL(BFC06CBC, BFC069F4, NOP(BFC06CC0)); // SPU silence
XL_BLOCK(BFC06CC4) // POST 2, the kernel image again
  LI(BFC06CC4, v0, 2);
  JAL(BFC06CC8, BFC05E10, SB(BFC06CCC, v0, (s16)(bios_post_register & 0xFFFF), s0));
XL_BLOCK(BFC06CD0) // POST 3, the A0 call table
  LI(BFC06CD0, v0, 3);
  JAL(BFC06CD4, BFC05E54, SB(BFC06CD8, v0, (s16)(bios_post_register & 0xFFFF), s0));
XL_BLOCK(BFC06CDC) // the table-call stubs, then C0 1Ch, C0 07h and B0 18h
  JAL(BFC06CDC, BFC05B24, NOP(BFC06CE0));
XL_BLOCK(BFC06CE4)
  LI(BFC06CE4, t2, 0xC0);
  JALR(BFC06CE8, ra, t2, LI(BFC06CEC, t1, 0x1C));
XL_BLOCK(BFC06CF0)
  LI(BFC06CF0, t2, 0xC0);
  JALR(BFC06CF4, ra, t2, LI(BFC06CF8, t1, 0x07));
XL_BLOCK(BFC06CFC)
  LI(BFC06CFC, t2, 0xB0);
  JALR(BFC06D00, ra, t2, LI(BFC06D04, t1, 0x18));
XL_BLOCK(BFC06D08) // POST 4, the SPU silenced; interrupts masked and acknowledged; C0 12h
  LI(BFC06D08, v0, 4);
  JAL(BFC06D0C, BFC069F4, SB(BFC06D10, v0, (s16)(bios_post_register & 0xFFFF), s0));
XL_BLOCK(BFC06D14)
  SW(BFC06D14, zero, (s16)(bios_i_mask & 0xFFFF), s0);
  SW(BFC06D18, zero, (s16)(bios_i_stat & 0xFFFF), s0);
  LUI(BFC06D1C, v0, 0);
  LW(BFC06D20, a0, bios_boot_word_4c68, v0);
  LI(BFC06D24, t2, 0xC0);
  JALR(BFC06D28, ra, t2, LI(BFC06D2C, t1, 0x12));
XL_BLOCK(BFC06D30) // POST 5, the version line: 8 ROM bytes and 57 zeros
  LI(BFC06D30, v0, 5);
  SB(BFC06D34, v0, (s16)(bios_post_register & 0xFFFF), s0);
  ADDIU(BFC06D38, a0, sp, 0x10);
  LUI(BFC06D3C, a1, 0xBFC1);
  ADDIU(BFC06D40, a1, a1, (s16)(bios_rom_version & 0xFFFF));
  JAL(BFC06D44, BFC085D8, LI(BFC06D48, a2, 8));
XL_BLOCK(BFC06D4C)
  ADDIU(BFC06D4C, a0, sp, 0x18);
  MOVE(BFC06D50, a1, zero);
  JAL(BFC06D54, BFC086C4, LI(BFC06D58, a2, 0x39));
XL_BLOCK(BFC06D5C)
  LUI(BFC06D5C, a0, 0xBFC1);
  ADDIU(BFC06D60, a1, sp, 0x10);
  JAL(BFC06D64, BFC04F64, ADDIU(BFC06D68, a0, a0, (s16)(bios_rom_version_format & 0xFFFF)));
XL_BLOCK(BFC06D6C) // POST 6, the SPU silenced, the default words, the banner
  LI(BFC06D6C, v0, 6);
  JAL(BFC06D70, BFC069F4, SB(BFC06D74, v0, (s16)(bios_post_register & 0xFFFF), s0));
XL_BLOCK(BFC06D78)
  LUI(BFC06D78, t0, 0xBFC1);
  LW(BFC06D7C, v0, (s16)(bios_rom_cfg_defaults & 0xFFFF), t0);
  LW(BFC06D80, v1, (s16)((bios_rom_cfg_defaults + 4) & 0xFFFF), t0);
  LW(BFC06D84, a0, (s16)((bios_rom_cfg_defaults + 8) & 0xFFFF), t0);
  LUI(BFC06D88, t1, 1);
  SW(BFC06D8C, v0, (s16)(bios_cfg_thread_count & 0xFFFF), t1);
  SW(BFC06D90, v1, (s16)(bios_cfg_event_count & 0xFFFF), t1);
  SW(BFC06D94, a0, (s16)(bios_cfg_stack_address & 0xFFFF), t1);
  LUI(BFC06D98, a0, 0xBFC1);
  JAL(BFC06D9C, BFC04F64, ADDIU(BFC06DA0, a0, a0, (s16)(bios_rom_banner & 0xFFFF)));
XL_BLOCK(BFC06DA4) // the first kernel set-up
  LUI(BFC06DA4, a0, 1);
  ADDIU(BFC06DA8, a0, a0, (s16)(bios_kernel_heap & 0xFFFF));
  LI(BFC06DAC, a1, bios_kernel_heap_size);
  LI(BFC06DB0, t2, 0xC0);
  JALR(BFC06DB4, ra, t2, LI(BFC06DB8, t1, 0x08));
XL_BLOCK(BFC06DBC)
  JAL(BFC06DBC, BFC06A38, NOP(BFC06DC0));
XL_BLOCK(BFC06DC4)
  MOVE(BFC06DC4, a0, zero);
  LI(BFC06DC8, t2, 0xC0);
  JALR(BFC06DCC, ra, t2, LI(BFC06DD0, t1, 0x01));
XL_BLOCK(BFC06DD4)
  LI(BFC06DD4, a0, 3);
  LI(BFC06DD8, t2, 0xC0);
  JALR(BFC06DDC, ra, t2, LI(BFC06DE0, t1, 0x0C));
XL_BLOCK(BFC06DE4)
  LUI(BFC06DE4, v0, 1);
  LW(BFC06DE8, a0, (s16)(bios_cfg_event_count & 0xFFFF), v0); // the event count
  JAL(BFC06DEC, BFC05578, NOP(BFC06DF0));
XL_BLOCK(BFC06DF4)
  LUI(BFC06DF4, v0, 1);
  LW(BFC06DF8, a1, (s16)(bios_cfg_thread_count & 0xFFFF), v0); // the thread count
  JAL(BFC06DFC, BFC06728, LI(BFC06E00, a0, 1));
XL_BLOCK(BFC06E04)
  LI(BFC06E04, a0, 1);
  LI(BFC06E08, t2, 0xC0);
  JALR(BFC06E0C, ra, t2, LI(BFC06E10, t1, 0x00));
XL_BLOCK(BFC06E14) // the checkpoint buffer in a0, which the SPU silence keeps
  LUI(BFC06E14, a0, 1);
  JAL(BFC06E18, BFC069F4, ADDIU(BFC06E1C, a0, a0, (s16)(bios_checkpoint_buffer & 0xFFFF)));
XL_BLOCK(BFC06E20)
  JAL(BFC06E20, BFC066B0, NOP(BFC06E24));
XL_BLOCK(BFC06E28)
  BNE(BFC06E28, v0, zero, BFC0730C, NOP(BFC06E2C));
XL_BLOCK(BFC06E30) // POST 7, the shell with a0 = 7
  LI(BFC06E30, v0, 7);
  SB(BFC06E34, v0, (s16)(bios_post_register & 0xFFFF), s0);
  JAL(BFC06E38, BFC074DC, LI(BFC06E3C, a0, 7));
XL_BLOCK(BFC06E40) // POST 8, the CD-ROM layer
  LI(BFC06E40, v0, 8);
  SB(BFC06E44, v0, (s16)(bios_post_register & 0xFFFF), s0);
  SW(BFC06E48, zero, (s16)(bios_i_mask & 0xFFFF), s0);
  JAL(BFC06E4C, BFC02FB8, SW(BFC06E50, zero, (s16)(bios_i_stat & 0xFFFF), s0)); // I_STAT first
XL_BLOCK(BFC06E54)
  LUI(BFC06E54, a0, 1);
  JAL(BFC06E58, BFC066B0, ADDIU(BFC06E5C, a0, a0, (s16)(bios_checkpoint_buffer & 0xFFFF)));
XL_BLOCK(BFC06E60)
  BNE(BFC06E60, v0, zero, BFC07318, NOP(BFC06E64));
XL_BLOCK(BFC06E68) // the post-shell hook and its message
  JAL(BFC06E68, BFC07484, NOP(BFC06E6C));
XL_BLOCK(BFC06E70)
  LUI(BFC06E70, a0, 0xBFC1);
  JAL(BFC06E74, BFC04F64, ADDIU(BFC06E78, a0, a0, (s16)(bios_rom_boot_disc_text & 0xFFFF)));
XL_BLOCK(BFC06E7C)
  LUI(BFC06E7C, a0, 1);
  JAL(BFC06E80, BFC066B0, ADDIU(BFC06E84, a0, a0, (s16)(bios_checkpoint_buffer & 0xFFFF)));
XL_BLOCK(BFC06E88)
  BNE(BFC06E88, v0, zero, BFC07324, NOP(BFC06E8C));
XL_BLOCK(BFC06E90) // POST 9
  LI(BFC06E90, v0, 9);
  SB(BFC06E94, v0, (s16)(bios_post_register & 0xFFFF), s0);
  LUI(BFC06E98, a0, 1);
  JAL(BFC06E9C, BFC066B0, ADDIU(BFC06EA0, a0, a0, (s16)(bios_checkpoint_buffer & 0xFFFF)));
XL_BLOCK(BFC06EA4)
  BNE(BFC06EA4, v0, zero, BFC07330, NOP(BFC06EA8));
XL_BLOCK(BFC06EAC) // the boot configuration: open the file
  LW(BFC06EAC, a0, 0x70, sp);
  LI(BFC06EB0, a1, 1);
  LI(BFC06EB4, t2, 0xB0);
  JALR(BFC06EB8, ra, t2, LI(BFC06EBC, t1, 0x32));
XL_BLOCK(BFC06EC0)
  BLTZ(BFC06EC0, v0, BFC07158, SW(BFC06EC4, v0, 0x58, sp));
XL_BLOCK(BFC06EC8) // opened: its path printed
  LUI(BFC06EC8, a0, 0xBFC1);
  LW(BFC06ECC, a1, 0x70, sp);
  JAL(BFC06ED0, BFC04F64, ADDIU(BFC06ED4, a0, a0, (s16)(bios_rom_cfg_opened_format & 0xFFFF)));
XL_BLOCK(BFC06ED8)
  LUI(BFC06ED8, a0, 1);
  JAL(BFC06EDC, BFC066B0, ADDIU(BFC06EE0, a0, a0, (s16)(bios_checkpoint_buffer & 0xFFFF)));
XL_BLOCK(BFC06EE4)
  BNE(BFC06EE4, v0, zero, BFC07348, NOP(BFC06EE8));
XL_BLOCK(BFC06EEC) // read at most 0x800 bytes
  LW(BFC06EEC, a0, 0x58, sp);
  LUI(BFC06EF0, a1, 1);
  ADDIU(BFC06EF4, a1, a1, (s16)(bios_cfg_text & 0xFFFF));
  LI(BFC06EF8, a2, bios_cfg_text_size);
  LI(BFC06EFC, t2, 0xB0);
  JALR(BFC06F00, ra, t2, LI(BFC06F04, t1, 0x34));
XL_BLOCK(BFC06F08) // nothing read, or a failure: the defaults, the file left open
  BLEZ(BFC06F08, v0, BFC07174, ADDIU(BFC06F0C, v1, v0, -(s32)bios_cfg_text_size));
XL_BLOCK(BFC06F10) // a count above 0x800 counts as 0x800
  SRA(BFC06F10, t0, v1, 31);
  AND(BFC06F14, v1, v1, t0);
  ADDIU(BFC06F18, v0, v1, bios_cfg_text_size);
  LUI(BFC06F1C, v1, 1);
  ADDU(BFC06F20, v1, v1, v0);
  SB(BFC06F24, zero, (s16)(bios_cfg_text & 0xFFFF), v1); // the terminator behind the text
  LW(BFC06F28, a0, 0x58, sp);
  LI(BFC06F2C, t2, 0xB0);
  JALR(BFC06F30, ra, t2, LI(BFC06F34, t1, 0x36));
XL_BLOCK(BFC06F38)
  LUI(BFC06F38, a0, 1);
  JAL(BFC06F3C, BFC066B0, ADDIU(BFC06F40, a0, a0, (s16)(bios_checkpoint_buffer & 0xFFFF)));
XL_BLOCK(BFC06F44)
  BNE(BFC06F44, v0, zero, BFC07354, NOP(BFC06F48));
XL_BLOCK(BFC06F4C) // words, path and argument cleared, then the three value keywords
  LUI(BFC06F4C, a0, 1);
  ADDIU(BFC06F50, a0, a0, (s16)(bios_cfg_thread_count & 0xFFFF));
  MOVE(BFC06F54, a1, zero);
  JAL(BFC06F58, BFC086C4, LI(BFC06F5C, a2, 12));
XL_BLOCK(BFC06F60)
  LUI(BFC06F60, v0, 1);
  SB(BFC06F64, zero, (s16)(bios_exec_path & 0xFFFF), v0);
  LUI(BFC06F68, v0, 0);
  SB(BFC06F6C, zero, bios_boot_argument, v0);
  LUI(BFC06F70, a0, 1);
  ADDIU(BFC06F74, a0, a0, (s16)(bios_cfg_thread_count & 0xFFFF));
  LUI(BFC06F78, a1, 0xBFC1);
  JAL(BFC06F7C, BFC06AE4, ADDIU(BFC06F80, a1, a1, (s16)(bios_rom_thread_keyword & 0xFFFF)));
XL_BLOCK(BFC06F84)
  LUI(BFC06F84, a0, 1);
  ADDIU(BFC06F88, a0, a0, (s16)(bios_cfg_event_count & 0xFFFF));
  LUI(BFC06F8C, a1, 0xBFC1);
  JAL(BFC06F90, BFC06AE4, ADDIU(BFC06F94, a1, a1, (s16)(bios_rom_event_keyword & 0xFFFF)));
XL_BLOCK(BFC06F98)
  LUI(BFC06F98, a0, 1);
  ADDIU(BFC06F9C, a0, a0, (s16)(bios_cfg_stack_address & 0xFFFF));
  LUI(BFC06FA0, a1, 0xBFC1);
  JAL(BFC06FA4, BFC06AE4, ADDIU(BFC06FA8, a1, a1, (s16)(bios_rom_stack_keyword & 0xFFFF)));
XL_BLOCK(BFC06FAC) // the boot line, from the start of the text
  LUI(BFC06FAC, s1, 1);
  J(BFC06FB0, BFC071D0, ADDIU(BFC06FB4, s1, s1, (s16)(bios_cfg_text & 0xFFFF)));
XL_BLOCK(BFC06FB8) // after the boot configuration
  LUI(BFC06FB8, a0, 1);
  JAL(BFC06FBC, BFC066B0, ADDIU(BFC06FC0, a0, a0, (s16)(bios_checkpoint_buffer & 0xFFFF)));
XL_BLOCK(BFC06FC4)
  BNE(BFC06FC4, v0, zero, BFC07360, NOP(BFC06FC8));
XL_BLOCK(BFC06FCC) // the banner, the second kernel set-up with the configured words
  LUI(BFC06FCC, a0, 0xBFC1);
  JAL(BFC06FD0, BFC04F64, ADDIU(BFC06FD4, a0, a0, (s16)(bios_rom_banner & 0xFFFF)));
XL_BLOCK(BFC06FD8)
  LUI(BFC06FD8, a0, 1);
  ADDIU(BFC06FDC, a0, a0, (s16)(bios_kernel_heap & 0xFFFF));
  LI(BFC06FE0, a1, bios_kernel_heap_size);
  LI(BFC06FE4, t2, 0xC0);
  JALR(BFC06FE8, ra, t2, LI(BFC06FEC, t1, 0x08));
XL_BLOCK(BFC06FF0)
  JAL(BFC06FF0, BFC06A38, NOP(BFC06FF4));
XL_BLOCK(BFC06FF8)
  MOVE(BFC06FF8, a0, zero);
  LI(BFC06FFC, t2, 0xC0);
  JALR(BFC07000, ra, t2, LI(BFC07004, t1, 0x01));
XL_BLOCK(BFC07008)
  LI(BFC07008, a0, 3);
  LI(BFC0700C, t2, 0xC0);
  JALR(BFC07010, ra, t2, LI(BFC07014, t1, 0x0C));
XL_BLOCK(BFC07018)
  LUI(BFC07018, v0, 1);
  LW(BFC0701C, a0, (s16)(bios_cfg_event_count & 0xFFFF), v0);
  JAL(BFC07020, BFC05578, NOP(BFC07024));
XL_BLOCK(BFC07028)
  LUI(BFC07028, v0, 1);
  LW(BFC0702C, a1, (s16)(bios_cfg_thread_count & 0xFFFF), v0);
  JAL(BFC07030, BFC06728, LI(BFC07034, a0, 1));
XL_BLOCK(BFC07038)
  LI(BFC07038, a0, 1);
  LI(BFC0703C, t2, 0xC0);
  JALR(BFC07040, ra, t2, LI(BFC07044, t1, 0x00));
XL_BLOCK(BFC07048) // the CD-ROM events, the executable path printed
  JAL(BFC07048, BFC02E70, NOP(BFC0704C));
XL_BLOCK(BFC07050)
  LUI(BFC07050, a0, 0xBFC1);
  LUI(BFC07054, a1, 1);
  ADDIU(BFC07058, a1, a1, (s16)(bios_exec_path & 0xFFFF));
  JAL(BFC0705C, BFC04F64, ADDIU(BFC07060, a0, a0, (s16)(bios_rom_load_format & 0xFFFF)));
XL_BLOCK(BFC07064)
  LUI(BFC07064, a0, 1);
  JAL(BFC07068, BFC066B0, ADDIU(BFC0706C, a0, a0, (s16)(bios_checkpoint_buffer & 0xFFFF)));
XL_BLOCK(BFC07070)
  BNE(BFC07070, v0, zero, BFC0736C, NOP(BFC07074));
XL_BLOCK(BFC07078) // user RAM cleared from 0x10000 up to the stack, uncached
  LUI(BFC07078, a0, 0xA001);
  LUI(BFC0707C, v0, 0x3FFF);
  ORI(BFC07080, v0, v0, 0xFFFF);
  AND(BFC07084, v0, sp, v0);
  LUI(BFC07088, v1, 1);
  SUBU(BFC0708C, a2, v0, v1);
  LUI(BFC07090, v0, 0);
  ADDIU(BFC07094, v0, v0, bios_fast_fill);
  JALR(BFC07098, ra, v0, MOVE(BFC0709C, a1, zero));
XL_BLOCK(BFC070A0) // the executable loaded
  LUI(BFC070A0, a0, 1);
  ADDIU(BFC070A4, a0, a0, (s16)(bios_exec_path & 0xFFFF));
  LUI(BFC070A8, a1, 1);
  JAL(BFC070AC, BFC063E4, ADDIU(BFC070B0, a1, a1, (s16)(bios_exec_info & 0xFFFF)));
XL_BLOCK(BFC070B4)
  BEQ(BFC070B4, v0, zero, BFC07378, NOP(BFC070B8));
XL_BLOCK(BFC070BC) // entry, text address and size
  LUI(BFC070BC, v1, 1);
  LW(BFC070C0, a1, (s16)(bios_exec_info & 0xFFFF), v1);
  LW(BFC070C4, a2, (s16)((bios_exec_info + bios_exec_text_address) & 0xFFFF), v1);
  LW(BFC070C8, a3, (s16)((bios_exec_info + bios_exec_text_size) & 0xFFFF), v1);
  LUI(BFC070CC, a0, 0xBFC1);
  JAL(BFC070D0, BFC04F64, ADDIU(BFC070D4, a0, a0, (s16)(bios_rom_exec_format & 0xFFFF)));
XL_BLOCK(BFC070D8) // entry and stack address
  LUI(BFC070D8, v1, 1);
  LW(BFC070DC, a1, (s16)(bios_exec_info & 0xFFFF), v1);
  LW(BFC070E0, a2, (s16)(bios_cfg_stack_address & 0xFFFF), v1);
  LUI(BFC070E4, a0, 0xBFC1);
  JAL(BFC070E8, BFC04F64, ADDIU(BFC070EC, a0, a0, (s16)(bios_rom_exec_stack_format & 0xFFFF)));
XL_BLOCK(BFC070F0) // the configured stack as its stack base, size 0
  LUI(BFC070F0, v1, 1);
  LW(BFC070F4, a1, (s16)(bios_cfg_stack_address & 0xFFFF), v1);
  MOVE(BFC070F8, a2, zero);
  SW(BFC070FC, a1, (s16)((bios_exec_info + bios_exec_stack_base) & 0xFFFF), v1);
  SW(BFC07100, zero, (s16)((bios_exec_info + bios_exec_stack_size) & 0xFFFF), v1);
  LUI(BFC07104, a0, 0xBFC1);
  JAL(BFC07108, BFC04F64, ADDIU(BFC0710C, a0, a0, (s16)(bios_rom_stack_format & 0xFFFF)));
XL_BLOCK(BFC07110) // critical section, then the last checkpoint
  LI(BFC07110, a0, 1);
  SYSCALL(BFC07114, 0);
  LUI(BFC07118, a0, 1);
  JAL(BFC0711C, BFC066B0, ADDIU(BFC07120, a0, a0, (s16)(bios_checkpoint_buffer & 0xFFFF)));
XL_BLOCK(BFC07124)
  BNE(BFC07124, v0, zero, BFC07384, NOP(BFC07128));
XL_BLOCK(BFC0712C) // the executable started with one argument
  LUI(BFC0712C, a0, 1);
  ADDIU(BFC07130, a0, a0, (s16)(bios_exec_info & 0xFFFF));
  LI(BFC07134, a1, 1);
  JAL(BFC07138, BFC06C54, MOVE(BFC0713C, a2, zero));
XL_BLOCK(BFC07140) // it came back
  LUI(BFC07140, a0, 0xBFC1);
  JAL(BFC07144, BFC04F64, ADDIU(BFC07148, a0, a0, (s16)(bios_rom_ended_text & 0xFFFF)));
XL_BLOCK(BFC0714C)
  LI(BFC0714C, a0, 0x38C);
  JAL(BFC07150, BFC06A10, NOP(BFC07154));
XL_BLOCK(BFC07158) // the file did not open: no argument text, the defaults
  LUI(BFC07158, a0, 1);
  JAL(BFC0715C, BFC066B0, ADDIU(BFC07160, a0, a0, (s16)(bios_checkpoint_buffer & 0xFFFF)));
XL_BLOCK(BFC07164)
  BNE(BFC07164, v0, zero, BFC0733C, NOP(BFC07168));
XL_BLOCK(BFC0716C)
  LUI(BFC0716C, v0, 0);
  SW(BFC07170, zero, bios_boot_argument, v0);
XL_BLOCK(BFC07174) // the defaults and the default executable path
  LUI(BFC07174, v1, 0xBFC1);
  LW(BFC07178, v0, (s16)(bios_rom_cfg_defaults & 0xFFFF), v1);
  LW(BFC0717C, a0, (s16)((bios_rom_cfg_defaults + 4) & 0xFFFF), v1);
  LW(BFC07180, a1, (s16)((bios_rom_cfg_defaults + 8) & 0xFFFF), v1);
  LUI(BFC07184, v1, 1);
  SW(BFC07188, v0, (s16)(bios_cfg_thread_count & 0xFFFF), v1);
  SW(BFC0718C, a0, (s16)(bios_cfg_event_count & 0xFFFF), v1);
  SW(BFC07190, a1, (s16)(bios_cfg_stack_address & 0xFFFF), v1);
  LUI(BFC07194, a0, 1);
  LW(BFC07198, a1, 0x74, sp);
  JAL(BFC0719C, BFC06A8C, ADDIU(BFC071A0, a0, a0, (s16)(bios_exec_path & 0xFFFF)));
XL_BLOCK(BFC071A4)
  J(BFC071A4, BFC06FB8, NOP(BFC071A8));
XL_BLOCK(BFC071AC) // a character of a line the keyword does not start
  LB(BFC071AC, v0, 0, s1);
  NOP(BFC071B0);
  BEQ(BFC071B4, v0, zero, BFC06FB8, ADDIU(BFC071B8, s1, s1, 1));
XL_BLOCK(BFC071BC)
  LI(BFC071BC, v1, 10);
  BEQ(BFC071C0, v0, v1, BFC071D0, LI(BFC071C4, v1, 13));
XL_BLOCK(BFC071C8)
  BNE(BFC071C8, v0, v1, BFC071AC, NOP(BFC071CC));
XL_BLOCK(BFC071D0) // the boot keyword at a line start
  MOVE(BFC071D0, a0, s1);
  LUI(BFC071D4, a1, 0xBFC1);
  ADDIU(BFC071D8, a1, a1, (s16)(bios_rom_boot_keyword & 0xFFFF));
  JAL(BFC071DC, BFC069B8, LI(BFC071E0, a2, 4));
XL_BLOCK(BFC071E4)
  BNE(BFC071E4, v0, zero, BFC071AC, NOP(BFC071E8));
XL_BLOCK(BFC071EC)
  ADDIU(BFC071EC, s1, s1, 4);
XL_BLOCK(BFC071F0) // blanks up to the "="
  LB(BFC071F0, s2, 0, s1);
  LI(BFC071F4, v0, 0x3D);
  BEQ(BFC071F8, s2, zero, BFC07220, NOP(BFC071FC)); // the end of the text: an empty path
XL_BLOCK(BFC07200)
  BEQ(BFC07200, s2, v0, BFC07220, ADDIU(BFC07204, s1, s1, 1));
XL_BLOCK(BFC07208)
  JAL(BFC07208, BFC0699C, MOVE(BFC0720C, a0, s2));
XL_BLOCK(BFC07210)
  BNE(BFC07210, v0, zero, BFC071F0, NOP(BFC07214));
XL_BLOCK(BFC07218)
  J(BFC07218, BFC06FB8, NOP(BFC0721C));
XL_BLOCK(BFC07220) // the path copied to 0xADD8 from s1
  LUI(BFC07220, s0, 1);
  ADDIU(BFC07224, s0, s0, (s16)(bios_exec_path & 0xFFFF));
XL_BLOCK(BFC07228) // blanks and line ends before the path
  LB(BFC07228, s2, 0, s1);
  NOP(BFC0722C);
  JAL(BFC07230, BFC0699C, MOVE(BFC07234, a0, s2));
XL_BLOCK(BFC07238)
  BNE(BFC07238, v0, zero, BFC07228, ADDIU(BFC0723C, s1, s1, 1));
XL_BLOCK(BFC07240) // NUL, LF and CR end the path
  BEQ(BFC07240, s2, zero, BFC07288, LI(BFC07244, v0, 10));
XL_BLOCK(BFC07248)
  BEQ(BFC07248, s2, v0, BFC07288, LI(BFC0724C, v0, 13));
XL_BLOCK(BFC07250)
  BEQ(BFC07250, s2, v0, BFC07288, SLTI(BFC07254, v0, s2, 11));
XL_BLOCK(BFC07258) // the separator: TAB below 11, space from 11 up
  ADDIU(BFC07258, v0, v0, -1);
  ANDI(BFC0725C, v0, v0, 23);
  ADDIU(BFC07260, v1, v0, 9);
  BEQ(BFC07264, s2, v1, BFC07298, LUI(BFC07268, v0, 1));
XL_BLOCK(BFC0726C) // appended; a full path keeps its last byte for the NUL
  ADDIU(BFC0726C, v0, v0, (s16)(bios_exec_path_last & 0xFFFF));
  SLTU(BFC07270, v0, s0, v0);
  SB(BFC07274, s2, 0, s0);
  ADDU(BFC07278, s0, s0, v0);
  LB(BFC0727C, s2, 0, s1);
  B(BFC07280, BFC07240, ADDIU(BFC07284, s1, s1, 1));
XL_BLOCK(BFC07288) // no separator: no argument text
  SB(BFC07288, zero, 0, s0);
  LUI(BFC0728C, v1, 0);
  B(BFC07290, BFC072D8, ADDIU(BFC07294, v1, v1, bios_boot_argument));
XL_BLOCK(BFC07298) // the argument text: 127 characters at most
  SB(BFC07298, zero, 0, s0);
  LUI(BFC0729C, v1, 0);
  ADDIU(BFC072A0, v1, v1, bios_boot_argument);
XL_BLOCK(BFC072A4)
  LB(BFC072A4, v0, 0, s1);
  NOP(BFC072A8);
  BEQ(BFC072AC, v0, zero, BFC072D8, LI(BFC072B0, a0, 10));
XL_BLOCK(BFC072B4)
  BEQ(BFC072B4, v0, a0, BFC072D8, LI(BFC072B8, a0, 13));
XL_BLOCK(BFC072BC)
  BEQ(BFC072BC, v0, a0, BFC072D8, NOP(BFC072C0));
XL_BLOCK(BFC072C4)
  SB(BFC072C4, v0, 0, v1);
  ADDIU(BFC072C8, v1, v1, 1);
  SLTI(BFC072CC, a0, v1, (bios_boot_argument + 127));
  BNE(BFC072D0, a0, zero, BFC072A4, ADDIU(BFC072D4, s1, s1, 1));
XL_BLOCK(BFC072D8) // both printed
  SB(BFC072D8, zero, 0, v1);
  LUI(BFC072DC, a0, 0xBFC1);
  LUI(BFC072E0, a1, 1);
  ADDIU(BFC072E4, a1, a1, (s16)(bios_exec_path & 0xFFFF));
  JAL(BFC072E8, BFC04F64, ADDIU(BFC072EC, a0, a0, (s16)(bios_rom_boot_path_format & 0xFFFF)));
XL_BLOCK(BFC072F0)
  LUI(BFC072F0, a0, 0xBFC1);
  LUI(BFC072F4, a1, 0);
  ADDIU(BFC072F8, a1, a1, bios_boot_argument);
  JAL(BFC072FC, BFC04F64, ADDIU(BFC07300, a0, a0, (s16)(bios_rom_boot_argument_format & 0xFFFF)));
XL_BLOCK(BFC07304)
  J(BFC07304, BFC06FB8, NOP(BFC07308));
XL_BLOCK(BFC0730C) // the fatal errors, one code per stage
  LI(BFC0730C, a0, 0x385);
  JAL(BFC07310, BFC06A10, NOP(BFC07314));
XL_BLOCK(BFC07318)
  LI(BFC07318, a0, 0x399);
  JAL(BFC0731C, BFC06A10, NOP(BFC07320));
XL_BLOCK(BFC07324)
  LI(BFC07324, a0, 0x386);
  JAL(BFC07328, BFC06A10, NOP(BFC0732C));
XL_BLOCK(BFC07330)
  LI(BFC07330, a0, 0x387);
  JAL(BFC07334, BFC06A10, NOP(BFC07338));
XL_BLOCK(BFC0733C)
  LI(BFC0733C, a0, 0x391);
  JAL(BFC07340, BFC06A10, NOP(BFC07344));
XL_BLOCK(BFC07348)
  LI(BFC07348, a0, 0x38F);
  JAL(BFC0734C, BFC06A10, NOP(BFC07350));
XL_BLOCK(BFC07354)
  LI(BFC07354, a0, 0x390);
  JAL(BFC07358, BFC06A10, NOP(BFC0735C));
XL_BLOCK(BFC07360)
  LI(BFC07360, a0, 0x388);
  JAL(BFC07364, BFC06A10, NOP(BFC07368));
XL_BLOCK(BFC0736C)
  LI(BFC0736C, a0, 0x389);
  JAL(BFC07370, BFC06A10, NOP(BFC07374));
XL_BLOCK(BFC07378)
  LI(BFC07378, a0, 0x38A);
  JAL(BFC0737C, BFC06A10, NOP(BFC07380));
XL_BLOCK(BFC07384)
  LI(BFC07384, a0, 0x38B);
  JAL(BFC07388, BFC06A10, NOP(BFC0738C));
XL_END
