// Descriptors by number and the free-descriptor search, with the layer's
// two ways out: the error exit and the fatal report.
#include "translated/bios/files/guest_bios_files.h"
#include "translated/bios/guest_bios.h"
#include "translated/kit/xl_kit.h"

// Descriptor n's address for n below 16 (unsigned), else 0.
XL_BIOS_FN(1FC04304, 3, (BFC04310, 6), (BFC04328, 2))
XL_BLOCK(BFC04304)
  SLTIU(BFC04304, v0, a0, 16);
  BEQ(BFC04308, v0, zero, BFC04328, MOVE(BFC0430C, v0, zero));
XL_BLOCK(BFC04310)
  SLL(BFC04310, v0, a0, 3); // 44 n = 4 (8 n + 2 n + n)
  SLL(BFC04314, v1, a0, 1);
  ADDU(BFC04318, v0, v0, v1);
  ADDU(BFC0431C, v0, v0, a0);
  SLL(BFC04320, v0, v0, 2);
  ADDIU(BFC04324, v0, v0, bios_descriptors);
XL_BLOCK(BFC04328)
  JR(BFC04328, ra, NOP(BFC0432C));
XL_END

// The file layer's error exit: back to the start-up's recovery point, whose
// context save returns a second time with our a0.
XL_BIOS_FN(1FC04330, 3)
XL_BLOCK(BFC04330)
  MOVE(BFC04330, a1, a0);
  J(BFC04334, BFC066EC, ORI(BFC04338, a0, zero, bios_checkpoint_buffer)); // context restore
XL_END

// The fatal report: its message with the caller's a1-a3, then A0 B2h.
XL_BIOS_FN(1FC04348, 5, (BFC0435C, 6))
XL_BLOCK(BFC04348)
  ADDIU(BFC04348, sp, sp, -24);
  SW(BFC0434C, ra, 16, sp);
  LUI(BFC04350, a0, 0xBFC1);
  JAL(BFC04354, BFC06990, ADDIU(BFC04358, a0, a0, (s16)(bios_rom_fatal & 0xFFFF)));
XL_BLOCK(BFC0435C)
  LW(BFC0435C, ra, 16, sp);
  LI(BFC04360, a0, 1);
  LI(BFC04364, t2, 0xA0);
  ADDIU(BFC04368, sp, sp, 24);
  JR(BFC0436C, t2, LI(BFC04370, t1, 0xB2)); // A0 B2h
XL_END

// The first descriptor whose mode is 0. It marks nothing: two searches with
// no mode written between them find the same one.
XL_BIOS_FN(1FC04374, 2, (BFC0437C, 4), (BFC0438C, 3), (BFC04398, 5), (BFC043AC, 4), (BFC043BC, 2))
XL_BLOCK(BFC04374)
  LI(BFC04374, v0, bios_descriptors);
  LI(BFC04378, v1, bios_descriptors_end);
XL_BLOCK(BFC0437C)
  LW(BFC0437C, t0, BIOS_FD(mode), v0);
  NOP(BFC04380);
  BEQ(BFC04384, t0, zero, BFC043BC, NOP(BFC04388));
XL_BLOCK(BFC0438C)
  ADDIU(BFC0438C, v0, v0, bios_descriptor_size);
  BNE(BFC04390, v0, v1, BFC0437C, NOP(BFC04394));
XL_BLOCK(BFC04398)
  ADDIU(BFC04398, sp, sp, -24); // every descriptor taken
  SW(BFC0439C, ra, 16, sp);
  LUI(BFC043A0, a1, 0xBFC1);
  JAL(BFC043A4, BFC04348, ADDIU(BFC043A8, a1, a1, (s16)(bios_rom_no_descriptor & 0xFFFF)));
XL_BLOCK(BFC043AC)
  LW(BFC043AC, ra, 16, sp);
  MOVE(BFC043B0, v0, zero);
  JR(BFC043B4, ra, ADDIU(BFC043B8, sp, sp, 24));
XL_BLOCK(BFC043BC)
  JR(BFC043BC, ra, NOP(BFC043C0));
XL_END
