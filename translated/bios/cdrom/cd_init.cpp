// The CD-ROM driver's initialisation and its two controller helpers. Each
// driver word has its own upper half, as the code forms them.
#include "translated/bios/cdrom/guest_bios_cdrom.h"
#include "translated/kit/xl_kit.h"

// Every controller interrupt flag acknowledged (index 1), then the stores
// of 0, 1, 2 and 3 to guest word 0 that follow an acknowledgement.
XL_BIOS_FN(0000153C, 15)
XL_BLOCK(0000153C)
  LUI(0000153C, v0, 0x1F80);
  LI(00001540, v1, 1);
  SB(00001544, v1, bios_io_cd_index, v0);
  LI(00001548, v1, 0x1F);
  SB(0000154C, v1, bios_io_cd_flags, v0);
  LUI(00001550, v0, 0);
  SW(00001554, zero, bios_cd_dummy_word, v0);
  LI(00001558, v1, 1);
  SW(0000155C, v1, bios_cd_dummy_word, v0);
  LI(00001560, v1, 2);
  SW(00001564, v1, bios_cd_dummy_word, v0);
  LI(00001568, v1, 3);
  SW(0000156C, v1, bios_cd_dummy_word, v0);
  JR(00001570, ra, NOP(00001574));
XL_END

// All five controller interrupts enabled (index 1).
XL_BIOS_FN(00001578, 7)
XL_BLOCK(00001578)
  LUI(00001578, v0, 0x1F80);
  LI(0000157C, v1, 1);
  SB(00001580, v1, bios_io_cd_index, v0);
  LI(00001584, v1, 0x1F);
  SB(00001588, v1, bios_io_cd_parameter, v0);
  JR(0000158C, ra, NOP(00001590));
XL_END

// Initialisation: inside a critical section the CD-ROM and DMA interrupts
// are masked and cleared, both handler flags set, DMA set up, the state
// 0xCCC and the controller acknowledged and enabled; then the interrupts
// are unmasked, the section left and command 0x0A sent. Its completion
// sets the result word to 1 (2 on an error); it is polled at most 30,000
// times with interrupts on. v0 = 1 only when it completed; the state stays
// 0xCCC otherwise. a0 = 0xBF800000 and a2 = 0xFFFFFFFB survive the two
// helpers, and a3 = 0 is the result word's upper half throughout.
XL_BIOS_FN(00001594, 49, (BFC1F62C, 2), (BFC1F634, 19), (BFC1F680, 4), (BFC1F690, 2), (BFC1F698, 3),
           (BFC1F6A4, 1), (BFC1F6A8, 4))
XL_BLOCK(00001594)
  ADDIU(00001594, sp, sp, -24);
  LUI(00001598, a3, 0);
  LUI(0000159C, v0, 0);
  SW(000015A0, zero, bios_cd_init_result, a3);
  SW(000015A4, ra, 20, sp);
  SW(000015A8, zero, bios_cd_retry, v0);
  LI(000015AC, a0, 1);
  SYSCALL(000015B0, 0);                // interrupts off
  LUI(000015B4, a0, 0xBF80);
  LW(000015B8, v0, bios_io_i_mask, a0);
  LI(000015BC, a2, -5);                // 0xFFFFFFFB: all but the CD-ROM
  AND(000015C0, v0, v0, a2);
  SW(000015C4, v0, bios_io_i_mask, a0);
  LW(000015C8, v0, bios_io_i_mask, a0);
  LI(000015CC, v1, -9);                // 0xFFFFFFF7: all but DMA
  AND(000015D0, v0, v0, v1);
  SW(000015D4, v0, bios_io_i_mask, a0);
  LW(000015D8, v0, bios_io_i_stat, a0);
  NOP(000015DC);
  AND(000015E0, v0, v0, a2);
  SW(000015E4, v0, bios_io_i_stat, a0);
  LW(000015E8, v0, bios_io_i_stat, a0);
  NOP(000015EC);
  AND(000015F0, v0, v0, v1);
  SW(000015F4, v0, bios_io_i_stat, a0);
  LUI(000015F8, v1, 0);
  LI(000015FC, v0, 1);
  SW(00001600, v0, bios_cd_handler_flags, v1);
  LUI(00001604, a1, 0);
  SW(00001608, v0, bios_cd_handler_flags + 4, a1);
  LUI(0000160C, a1, 0x1F80);
  ORI(00001610, v0, zero, 0x9099);
  SW(00001614, v0, bios_io_dma_control, a1);
  LW(00001618, v0, bios_io_dma_interrupt, a1);
  LUI(0000161C, v1, 0x00FF);
  ORI(00001620, v1, v1, 0xFFFF);
  AND(00001624, v0, v0, v1);
  LUI(00001628, v1, 0x8800);
  OR(0000162C, v0, v0, v1);
  SW(00001630, v0, bios_io_dma_interrupt, a1);
  ORI(00001634, v0, zero, 0xFFFF);
  LUI(00001638, v1, 0);
  SW(0000163C, v0, bios_cd_saved_state, v1);
  LI(00001640, v0, 0xCCC);
  LUI(00001644, v1, 0);
  SW(00001648, v0, bios_cd_state, v1);
  LUI(0000164C, v1, 0);
  JAL(00001650, 0000153C, SW(00001654, zero, bios_cd_read_acked, v1));
XL_BLOCK(00001658)
  JAL(00001658, 00001578, NOP(0000165C));
XL_BLOCK(00001660)
  LW(00001660, v0, bios_io_i_stat, a0);
  NOP(00001664);
  AND(00001668, v0, v0, a2);
  SW(0000166C, v0, bios_io_i_stat, a0);
  LW(00001670, v0, bios_io_i_mask, a0);
  NOP(00001674);
  ORI(00001678, v0, v0, 4);
  SW(0000167C, v0, bios_io_i_mask, a0);
  LW(00001680, v0, bios_io_i_mask, a0);
  NOP(00001684);
  ORI(00001688, v0, v0, 8);
  SW(0000168C, v0, bios_io_i_mask, a0);
  LI(00001690, a0, 2);
  SYSCALL(00001694, 0);                // interrupts on
  SB(00001698, zero, bios_io_cd_index, a1);
  LI(0000169C, v1, 30000);
  LI(000016A0, v0, 0x0A);
  SB(000016A4, v0, bios_io_cd_command, a1);
  LI(000016A8, a1, 1);
XL_BLOCK(000016AC)                     // the poll: 2 refused, 1 done
  LW(000016AC, v0, bios_cd_init_result, a3);
  NOP(000016B0);
  BEQ(000016B4, v0, a0, 000016D0, NOP(000016B8));
XL_BLOCK(000016BC)
  BEQ(000016BC, v0, a1, 000016D4, NOP(000016C0));
XL_BLOCK(000016C4)
  ADDIU(000016C4, v1, v1, -1);
  BNE(000016C8, v1, zero, 000016AC, NOP(000016CC));
XL_BLOCK(000016D0)
  MOVE(000016D0, v0, zero);
XL_BLOCK(000016D4)
  LW(000016D4, ra, 20, sp);
  NOP(000016D8);
  JR(000016DC, ra, ADDIU(000016E0, sp, sp, 24));
XL_END
