// The sectors of a read move into RAM through DMA channel 3: the start asks
// the controller for the sector's data, programs the channel for one block
// of the sector size at the transfer pointer and starts it, advances the
// pointer and, after the last sector, pauses the drive. The completion
// verifier counts the finished sectors and announces the last one.
#include "translated/bios/cdrom/guest_bios_cdrom.h"
#include "translated/kit/xl_kit.h"

// The sector transfer start, in the nine pieces the image's code falls
// into, each handing on to the next through the dispatcher.
XL_BIOS_FN(00000810, 1)
XL_BLOCK(00000810)
  LUI(00000810, v1, 0);
  XL_FALLS_INTO(00000814);
XL_END

XL_BIOS_FN(00000814, 2)
XL_BLOCK(00000814)
  LW(00000814, v0, bios_cd_sectors_to_start, v1);
  NOP(00000818);
  XL_FALLS_INTO(0000081C);
XL_END

// A count of 0 becomes -1 first, so that the decrement below gives -2 and
// not a second end of the read.
XL_BIOS_FN(0000081C, 2)
XL_BLOCK(0000081C)
  BNE(0000081C, v0, zero, 00000828, LI(00000820, v0, -1));
XL_END

XL_BIOS_FN(00000820, 1, (BFC1E7F8, 1), (BFC1E7FC, 4))
XL_BLOCK(00000820)
  LI(00000820, v0, -1);
XL_BLOCK(00000824)
  SW(00000824, v0, bios_cd_sectors_to_start, v1);
XL_BLOCK(00000828)                     // the request register at index 0, read around a reset
  LUI(00000828, v0, 0x1F80);
  SB(0000082C, zero, bios_io_cd_index, v0);
  LBU(00000830, a0, bios_io_cd_flags, v0);
  SB(00000834, zero, bios_io_cd_flags, v0);
  XL_FALLS_INTO(00000838);
XL_END

// The second read's value is lost to the write of a0 in its delay slot.
XL_BIOS_FN(00000838, 2)
XL_BLOCK(00000838)
  LBU_LOST(00000838, a0, bios_io_cd_flags, v0, LI(0000083C, a0, -0x80));
  XL_FALLS_INTO(00000840);
XL_END

XL_BIOS_FN(0000083C, 1)
XL_BLOCK(0000083C)
  LI(0000083C, a0, -0x80);
  XL_FALLS_INTO(00000840);
XL_END

// The data to the channel, the bus timings, and the count of sectors to
// start, one less.
XL_BIOS_FN(00000840, 8)
XL_BLOCK(00000840)
  SB(00000840, zero, bios_io_cd_index, v0);
  SB(00000844, a0, bios_io_cd_flags, v0);
  LUI(00000848, a0, 0x0002);
  ORI(0000084C, a0, a0, 0x0943);
  SW(00000850, a0, bios_io_cd_delay, v0);
  LI(00000854, a0, 0x132C);
  SW(00000858, a0, bios_io_common_delay, v0);
  LW(0000085C, a0, bios_cd_sectors_to_start, v1);
  XL_FALLS_INTO(00000860);
XL_END

XL_BIOS_FN(00000860, 5)
XL_BLOCK(00000860)
  LUI(00000860, a3, 0x00FF);
  ADDIU(00000864, a0, a0, -1);
  SW(00000868, a0, bios_cd_sectors_to_start, v1);
  LW(0000086C, a0, bios_io_dma_interrupt, v0);
  ORI(00000870, a3, a3, 0xFFFF);
  XL_FALLS_INTO(00000874);
XL_END

// Channel 3's interrupt and the master enable on, every flag written 0 (so
// none is acknowledged); the channel on; one block of the sector size to
// the pointer. The pause goes out once the last sector has started.
XL_BIOS_FN(00000874, 25, (BFC1E8AC, 6), (BFC1E8C4, 2))
XL_BLOCK(00000874)
  AND(00000874, a0, a0, a3);
  LUI(00000878, a3, 0x0088);
  LUI(0000087C, a1, 0);
  LUI(00000880, t0, 0);
  OR(00000884, a0, a0, a3);
  LW(00000888, a2, bios_cd_sector_words, a1);
  LW(0000088C, t1, bios_cd_transfer_pointer, t0);
  SW(00000890, a0, bios_io_dma_interrupt, v0);
  LW(00000894, a0, bios_io_dma_control, v0);
  NOP(00000898);
  ORI(0000089C, a0, a0, 0x8000);
  SW(000008A0, a0, bios_io_dma_control, v0);
  LUI(000008A4, a0, 0x0001);
  OR(000008A8, a0, a0, a2);
  SW(000008AC, t1, bios_io_dma3_address, v0);
  SW(000008B0, a0, bios_io_dma3_block, v0);
  LUI(000008B4, a0, 0x1100);
  SW(000008B8, a0, bios_io_dma3_control, v0);
  LW(000008BC, a2, bios_cd_sector_words, a1);
  LW(000008C0, a0, bios_cd_transfer_pointer, t0);
  SLL(000008C4, a2, a2, 2);
  LW(000008C8, v1, bios_cd_sectors_to_start, v1);
  ADDU(000008CC, a0, a0, a2);
  BNE(000008D0, v1, zero, 000008F0, SW(000008D4, a0, bios_cd_transfer_pointer, t0));
XL_BLOCK(000008D8)                     // the last sector started: pause
  LI(000008D8, v1, 9);
  SB(000008DC, zero, bios_io_cd_index, v0);
  SB(000008E0, v1, bios_io_cd_command, v0);
  LUI(000008E4, v0, 0);
  LI(000008E8, v1, 0xFFF);
  SW(000008EC, v1, bios_cd_state, v0);
XL_BLOCK(000008F0)
  JR(000008F0, ra, NOP(000008F4));
XL_END

// The verifier of the CD DMA record: 0 unless the DMA interrupt is enabled
// and pending, else 1. Any such interrupt counts as a channel-3 sector and
// is acknowledged as channel 3 in DICR; I_STAT stays for the handler. The
// last sector delivers (0xF0000003, 0x10) through B0 function 07h.
XL_BIOS_FN(00000978, 6, (BFC1E964, 5), (BFC1E978, 13), (BFC1E9AC, 8), (BFC1E9CC, 4), (BFC1E9DC, 1),
           (BFC1E9E0, 2))
XL_BLOCK(00000978)
  LUI(00000978, v1, 0xBF80);
  LW(0000097C, v0, bios_io_i_mask, v1);
  NOP(00000980);
  ANDI(00000984, v0, v0, 8);
  BEQ(00000988, v0, zero, 00000A0C, NOP(0000098C));
XL_BLOCK(00000990)
  LW(00000990, v0, bios_io_i_stat, v1);
  NOP(00000994);
  ANDI(00000998, v0, v0, 8);
  BEQ(0000099C, v0, zero, 00000A0C, LUI(000009A0, a0, 0x1F80));
XL_BLOCK(000009A4)                     // channel 3's flag written 1, the others 0
  LW(000009A4, v0, bios_io_dma_interrupt, a0);
  LUI(000009A8, v1, 0x00FF);
  ORI(000009AC, v1, v1, 0xFFFF);
  AND(000009B0, v0, v0, v1);
  LUI(000009B4, v1, 0x8800);
  OR(000009B8, v0, v0, v1);
  SW(000009BC, v0, bios_io_dma_interrupt, a0);
  LUI(000009C0, v1, 0);
  LW(000009C4, v0, bios_cd_sectors_to_finish, v1);
  NOP(000009C8);
  ADDIU(000009CC, v0, v0, -1);
  BNE(000009D0, v0, zero, 00000A08, SW(000009D4, v0, bios_cd_sectors_to_finish, v1));
XL_BLOCK(000009D8)                     // the last sector is in RAM
  ADDIU(000009D8, sp, sp, -24);
  LI(000009DC, t1, 7);
  SW(000009E0, ra, 20, sp);
  LUI(000009E4, a0, 0xF000);
  LI(000009E8, v0, 0xB0);
  LI(000009EC, a1, 0x10);
  JALR(000009F0, ra, v0, ORI(000009F4, a0, a0, 3));
XL_BLOCK(000009F8)
  LW(000009F8, ra, 20, sp);
  LI(000009FC, v0, 1);
  JR(00000A00, ra, ADDIU(00000A04, sp, sp, 24));
XL_BLOCK(00000A08)
  LI(00000A08, v0, 1);
XL_BLOCK(00000A0C)
  JR(00000A0C, ra, NOP(00000A10));
XL_END
