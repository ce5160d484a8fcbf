// Read and write: the direct path of a device that moves its data itself,
// and the transfer path with the descriptor's bookkeeping.
#include "translated/bios/files/guest_bios_files.h"
#include "translated/kit/xl_kit.h"

// Read: the control pass first. A device with flag 0x10 reads by itself and
// keeps the position; any other gets buffer and count in the descriptor (a
// block device whole blocks from a block boundary) and the position moves by
// what it read.
XL_BIOS_FN(1FC04840, 6, (BFC04858, 3), (BFC04864, 5), (BFC04878, 2), (BFC04880, 6), (BFC04898, 4),
           (BFC048A8, 2), (BFC048B0, 3), (BFC048BC, 7), (BFC048D8, 4), (BFC048E8, 4), (BFC048F8, 3),
           (BFC04904, 4), (BFC04914, 2), (BFC0491C, 5), (BFC04930, 3), (BFC0493C, 3), (BFC04948, 2),
           (BFC04950, 1), (BFC04954, 1), (BFC04958, 4))
XL_BLOCK(BFC04840)
  ADDIU(BFC04840, sp, sp, -24);
  SW(BFC04844, s0, 16, sp);
  SW(BFC04848, ra, 20, sp);
  SW(BFC0484C, a1, 28, sp); // the buffer
  JAL(BFC04850, BFC04304, SW(BFC04854, a2, 32, sp)); // the count
XL_BLOCK(BFC04858)
  MOVE(BFC04858, s0, v0);
  BEQ(BFC0485C, v0, zero, BFC04950, LI(BFC04860, v1, 9));
XL_BLOCK(BFC04864)
  LW(BFC04864, v1, BIOS_FD(mode), s0);
  NOP(BFC04868);
  SLL(BFC0486C, v1, v1, 1); // 0: free, or kept by the directory search
  BEQ(BFC04870, v1, zero, BFC04950, LI(BFC04874, v1, 9));
XL_BLOCK(BFC04878)
  JAL(BFC04878, BFC044D0, NOP(BFC0487C));
XL_BLOCK(BFC04880)
  LW(BFC04880, v0, BIOS_FD(flags), s0);
  LW(BFC04884, t0, BIOS_FD(device), s0);
  ANDI(BFC04888, v0, v0, 0x10);
  LW(BFC0488C, a1, 28, sp);
  BEQ(BFC04890, v0, zero, BFC048BC, LW(BFC04894, a2, 32, sp));
XL_BLOCK(BFC04898)
  LW(BFC04898, t0, BIOS_DEV(read_op), t0);
  NOP(BFC0489C);
  JALR(BFC048A0, ra, t0, MOVE(BFC048A4, a0, s0));
XL_BLOCK(BFC048A8)
  BGEZ(BFC048A8, v0, BFC04958, NOP(BFC048AC));
XL_BLOCK(BFC048B0)
  LW(BFC048B0, v1, BIOS_FD(error), s0); // the device failed: its code
  B(BFC048B4, BFC04954, NOP(BFC048B8));
XL_BLOCK(BFC048BC)
  SW(BFC048BC, a1, BIOS_FD(buffer), s0);
  SW(BFC048C0, a2, BIOS_FD(count), s0);
  LW(BFC048C4, v0, BIOS_DEV(flags), t0);
  NOP(BFC048C8);
  ANDI(BFC048CC, v0, v0, 4);
  BEQ(BFC048D0, v0, zero, BFC04904, NOP(BFC048D4));
XL_BLOCK(BFC048D8)
  LW(BFC048D8, v1, BIOS_DEV(block_size), t0);
  LW(BFC048DC, v0, BIOS_FD(position), s0);
  BEQ(BFC048E0, v1, zero, BFC04930, NOP(BFC048E4));
XL_BLOCK(BFC048E8)
  DIVU(BFC048E8, v0, v1);
  MFHI(BFC048EC, v0);
  BNE(BFC048F0, v0, zero, BFC0493C, NOP(BFC048F4));
XL_BLOCK(BFC048F8)
  DIVU(BFC048F8, a2, v1);
  MFLO(BFC048FC, v0);
  SW(BFC04900, v0, BIOS_FD(count), s0); // whole blocks
XL_BLOCK(BFC04904)
  LW(BFC04904, t0, BIOS_DEV(transfer_op), t0);
  LI(BFC04908, a1, 1);
  JALR(BFC0490C, ra, t0, MOVE(BFC04910, a0, s0));
XL_BLOCK(BFC04914)
  BLEZ(BFC04914, v0, BFC048A8, NOP(BFC04918));
XL_BLOCK(BFC0491C)
  LW(BFC0491C, v1, BIOS_FD(position), s0);
  NOP(BFC04920);
  ADDU(BFC04924, v1, v1, v0);
  B(BFC04928, BFC04958, SW(BFC0492C, v1, BIOS_FD(position), s0));
XL_BLOCK(BFC04930)
  LI(BFC04930, v1, 22); // a block size of 0 is refused, not divided by
  B(BFC04934, BFC04950, SW(BFC04938, v1, BIOS_FD(error), s0));
XL_BLOCK(BFC0493C)
  LUI(BFC0493C, a0, 0xBFC1);
  JAL(BFC04940, BFC06990, ADDIU(BFC04944, a0, a0, (s16)(bios_rom_misaligned & 0xFFFF)));
XL_BLOCK(BFC04948)
  B(BFC04948, BFC04958, LI(BFC0494C, v0, -1));
XL_BLOCK(BFC04950)
  LI(BFC04950, v0, -1);
XL_BLOCK(BFC04954)
  SW(BFC04954, v1, BiosFileLastError, zero);
XL_BLOCK(BFC04958)
  LW(BFC04958, ra, 20, sp);
  LW(BFC0495C, s0, 16, sp);
  JR(BFC04960, ra, ADDIU(BFC04964, sp, sp, 24));
XL_END

// Write: as the read, with the device's write and direction 2.
XL_BIOS_FN(1FC04974, 6, (BFC0498C, 3), (BFC04998, 5), (BFC049AC, 2), (BFC049B4, 6), (BFC049CC, 4),
           (BFC049DC, 2), (BFC049E4, 3), (BFC049F0, 7), (BFC04A0C, 4), (BFC04A1C, 4), (BFC04A2C, 3),
           (BFC04A38, 4), (BFC04A48, 2), (BFC04A50, 5), (BFC04A64, 3), (BFC04A70, 3), (BFC04A7C, 2),
           (BFC04A84, 1), (BFC04A88, 1), (BFC04A8C, 4))
XL_BLOCK(BFC04974)
  ADDIU(BFC04974, sp, sp, -24);
  SW(BFC04978, s0, 16, sp);
  SW(BFC0497C, ra, 20, sp);
  SW(BFC04980, a1, 28, sp); // the buffer
  JAL(BFC04984, BFC04304, SW(BFC04988, a2, 32, sp)); // the count
XL_BLOCK(BFC0498C)
  MOVE(BFC0498C, s0, v0);
  BEQ(BFC04990, v0, zero, BFC04A84, LI(BFC04994, v1, 9));
XL_BLOCK(BFC04998)
  LW(BFC04998, v1, BIOS_FD(mode), s0);
  NOP(BFC0499C);
  SLL(BFC049A0, v1, v1, 1); // 0: free, or kept by the directory search
  BEQ(BFC049A4, v1, zero, BFC04A84, LI(BFC049A8, v1, 9));
XL_BLOCK(BFC049AC)
  JAL(BFC049AC, BFC044D0, NOP(BFC049B0));
XL_BLOCK(BFC049B4)
  LW(BFC049B4, v0, BIOS_FD(flags), s0);
  LW(BFC049B8, t0, BIOS_FD(device), s0);
  ANDI(BFC049BC, v0, v0, 0x10);
  LW(BFC049C0, a1, 28, sp);
  BEQ(BFC049C4, v0, zero, BFC049F0, LW(BFC049C8, a2, 32, sp));
XL_BLOCK(BFC049CC)
  LW(BFC049CC, t0, BIOS_DEV(write_op), t0);
  NOP(BFC049D0);
  JALR(BFC049D4, ra, t0, MOVE(BFC049D8, a0, s0));
XL_BLOCK(BFC049DC)
  BGEZ(BFC049DC, v0, BFC04A8C, NOP(BFC049E0));
XL_BLOCK(BFC049E4)
  LW(BFC049E4, v1, BIOS_FD(error), s0); // the device failed: its code
  B(BFC049E8, BFC04A88, NOP(BFC049EC));
XL_BLOCK(BFC049F0)
  SW(BFC049F0, a1, BIOS_FD(buffer), s0);
  SW(BFC049F4, a2, BIOS_FD(count), s0);
  LW(BFC049F8, v0, BIOS_DEV(flags), t0);
  NOP(BFC049FC);
  ANDI(BFC04A00, v0, v0, 4);
  BEQ(BFC04A04, v0, zero, BFC04A38, NOP(BFC04A08));
XL_BLOCK(BFC04A0C)
  LW(BFC04A0C, v1, BIOS_DEV(block_size), t0);
  LW(BFC04A10, v0, BIOS_FD(position), s0);
  BEQ(BFC04A14, v1, zero, BFC04A64, NOP(BFC04A18));
XL_BLOCK(BFC04A1C)
  DIVU(BFC04A1C, v0, v1);
  MFHI(BFC04A20, v0);
  BNE(BFC04A24, v0, zero, BFC04A70, NOP(BFC04A28));
XL_BLOCK(BFC04A2C)
  DIVU(BFC04A2C, a2, v1);
  MFLO(BFC04A30, v0);
  SW(BFC04A34, v0, BIOS_FD(count), s0); // whole blocks
XL_BLOCK(BFC04A38)
  LW(BFC04A38, t0, BIOS_DEV(transfer_op), t0);
  LI(BFC04A3C, a1, 2);
  JALR(BFC04A40, ra, t0, MOVE(BFC04A44, a0, s0));
XL_BLOCK(BFC04A48)
  BLEZ(BFC04A48, v0, BFC049DC, NOP(BFC04A4C));
XL_BLOCK(BFC04A50)
  LW(BFC04A50, v1, BIOS_FD(position), s0);
  NOP(BFC04A54);
  ADDU(BFC04A58, v1, v1, v0);
  B(BFC04A5C, BFC04A8C, SW(BFC04A60, v1, BIOS_FD(position), s0));
XL_BLOCK(BFC04A64)
  LI(BFC04A64, v1, 22); // a block size of 0 is refused, not divided by
  B(BFC04A68, BFC04A84, SW(BFC04A6C, v1, BIOS_FD(error), s0));
XL_BLOCK(BFC04A70)
  LUI(BFC04A70, a0, 0xBFC1);
  JAL(BFC04A74, BFC06990, ADDIU(BFC04A78, a0, a0, (s16)(bios_rom_misaligned & 0xFFFF)));
XL_BLOCK(BFC04A7C)
  B(BFC04A7C, BFC04A8C, LI(BFC04A80, v0, -1));
XL_BLOCK(BFC04A84)
  LI(BFC04A84, v0, -1);
XL_BLOCK(BFC04A88)
  SW(BFC04A88, v1, BiosFileLastError, zero);
XL_BLOCK(BFC04A8C)
  LW(BFC04A8C, ra, 20, sp);
  LW(BFC04A90, s0, 16, sp);
  JR(BFC04A94, ra, ADDIU(BFC04A98, sp, sp, 24));
XL_END
