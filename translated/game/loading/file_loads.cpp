// Loads through the file table: a whole file into the fixed buffer, the
// image packs of file 2 sent to VRAM one by one, and its model blocks
// relocated and linked into the caller's slots.
#include "translated/kit/xl_kit.h"

// a0: file index. The number of sectors read.
XL_GAME_FN(800F733C, 16, (800F737C, 2), (800F7384, 5), (800F7398, 2), (800F73A0, 2), (800F73A8, 2),
           (800F73B0, 2), (800F73B8, 2), (800F73C0, 2), (800F73C8, 6))
XL_BLOCK(800F733C)
  ADDIU(800F733C, sp, sp, -32);
  SW(800F7340, s1, 20, sp);
  MOVE(800F7344, s1, a0);
  SW(800F7348, s0, 16, sp);
  SLL(800F734C, v0, a0, 2);
  LUI(800F7350, at, 0x8018);
  ADDU(800F7354, at, at, v0);
  LW(800F7358, a0, 0x4858, at); // guest_file_sector
  SLL(800F735C, v0, s1, 2);
  LUI(800F7360, at, 0x8018);
  ADDU(800F7364, at, at, v0);
  LW(800F7368, v1, 0x4890, at); // guest_file_size
  SW(800F736C, ra, 24, sp);
  ADDIU(800F7370, v0, v1, 2047);
  BGEZ(800F7374, v0, 800F7384, SRA(800F7378, s0, v0, 11));
XL_BLOCK(800F737C) // the signed division's rounding toward zero
  ADDIU(800F737C, v0, v1, 4094);
  SRA(800F7380, s0, v0, 11);
XL_BLOCK(800F7384)
  MOVE(800F7384, a1, s0);
  LUI(800F7388, a2, 0x800D);
  ADDIU(800F738C, a2, a2, -0x1FF0); // guest_fixed_load_buffer
  JAL(800F7390, 800F70AC, NOP(800F7394));
XL_BLOCK(800F7398)
  JAL(800F7398, 800F70C4, LI(800F739C, a0, 10));
XL_BLOCK(800F73A0)
  BEQ(800F73A0, v0, zero, 800F73B8, NOP(800F73A4));
XL_BLOCK(800F73A8)
  JAL(800F73A8, 801060EC, LI(800F73AC, a0, 1));
XL_BLOCK(800F73B0)
  J(800F73B0, 800F7398, NOP(800F73B4));
XL_BLOCK(800F73B8)
  BNE(800F73B8, s1, zero, 800F73C8, NOP(800F73BC));
XL_BLOCK(800F73C0) // file 0 gets its header
  JAL(800F73C0, 800F53D8, NOP(800F73C4));
XL_BLOCK(800F73C8)
  MOVE(800F73C8, v0, s0);
  LW(800F73CC, ra, 24, sp);
  LW(800F73D0, s1, 20, sp);
  LW(800F73D4, s0, 16, sp);
  JR(800F73D8, ra, ADDIU(800F73DC, sp, sp, 32));
XL_END

// a0: buffer for each of file 2's seven image packs in turn. The largest
// row size, compared signed.
XL_GAME_FN(800F73E0, 13, (800F7414, 8), (800F7434, 2), (800F743C, 2), (800F7444, 2), (800F744C, 2),
           (800F7454, 3), (800F7460, 5), (800F7474, 1), (800F7478, 3), (800F7484, 9))
XL_BLOCK(800F73E0)
  ADDIU(800F73E0, sp, sp, -40);
  SW(800F73E4, s4, 32, sp);
  LI(800F73E8, s4, 7);
  SW(800F73EC, s3, 28, sp);
  MOVE(800F73F0, s3, zero);
  SW(800F73F4, s2, 24, sp);
  MOVE(800F73F8, s2, zero);
  SW(800F73FC, s1, 20, sp);
  LUI(800F7400, s1, 0x8013);
  ADDIU(800F7404, s1, s1, 0x0C2C); // guest_file2_rows
  SW(800F7408, s0, 16, sp);
  MOVE(800F740C, s0, a0);
  SW(800F7410, ra, 36, sp);
XL_BLOCK(800F7414)
  LUI(800F7414, v0, 0x8018);
  LW(800F7418, v0, 0x4860, v0); // file 2's first sector
  LHU(800F741C, a0, 0, s1);
  LHU(800F7420, a1, 2, s1);
  MOVE(800F7424, a2, s0);
  ADDU(800F7428, a0, v0, a0);
  JAL(800F742C, 800F70AC, NOP(800F7430));
XL_BLOCK(800F7434)
  JAL(800F7434, 800F70C4, LI(800F7438, a0, 10));
XL_BLOCK(800F743C)
  BEQ(800F743C, v0, zero, 800F7454, NOP(800F7440));
XL_BLOCK(800F7444)
  JAL(800F7444, 801060EC, LI(800F7448, a0, 1));
XL_BLOCK(800F744C)
  J(800F744C, 800F7434, NOP(800F7450));
XL_BLOCK(800F7454)
  MOVE(800F7454, a0, s0);
  JAL(800F7458, 800E3E08, NOP(800F745C)); // the pack's images to VRAM
XL_BLOCK(800F7460)
  LW(800F7460, v1, 4, s1);
  NOP(800F7464);
  SLT(800F7468, v0, v1, s3);
  BNE(800F746C, v0, zero, 800F7478, ADDIU(800F7470, s2, s2, 1));
XL_BLOCK(800F7474)
  MOVE(800F7474, s3, v1);
XL_BLOCK(800F7478)
  SLT(800F7478, v0, s2, s4);
  BNE(800F747C, v0, zero, 800F7414, ADDIU(800F7480, s1, s1, 8));
XL_BLOCK(800F7484)
  MOVE(800F7484, v0, s3);
  LW(800F7488, ra, 36, sp);
  LW(800F748C, s4, 32, sp);
  LW(800F7490, s3, 28, sp);
  LW(800F7494, s2, 24, sp);
  LW(800F7498, s1, 20, sp);
  LW(800F749C, s0, 16, sp);
  JR(800F74A0, ra, ADDIU(800F74A4, sp, sp, 40));
XL_END

// a0: base, a1: ModelSlot array, a2: slots that may be filled. File 2's
// eight model blocks back to back from base, each relocated, their objects
// linked into slots from 0 on while below the limit. The sum of the sizes.
XL_GAME_FN(800F74A8, 19, (800F74F4, 10), (800F751C, 2), (800F7524, 2), (800F752C, 2), (800F7534, 2),
           (800F753C, 3), (800F7548, 4), (800F7558, 3), (800F7564, 7), (800F7580, 5), (800F7594, 7),
           (800F75B0, 13))
XL_BLOCK(800F74A8)
  ADDIU(800F74A8, sp, sp, -56);
  SW(800F74AC, a0, 56, sp);
  SW(800F74B0, a1, 60, sp);
  SW(800F74B4, fp, 48, sp);
  MOVE(800F74B8, fp, a2);
  SW(800F74BC, s7, 44, sp);
  SW(800F74C0, s6, 40, sp);
  SW(800F74C4, s5, 36, sp);
  SW(800F74C8, s4, 32, sp);
  SW(800F74CC, s3, 28, sp);
  SW(800F74D0, s2, 24, sp);
  SW(800F74D4, s1, 20, sp);
  SW(800F74D8, s0, 16, sp);
  SW(800F74DC, ra, 52, sp);
  MOVE(800F74E0, s0, zero); // offset
  MOVE(800F74E4, s1, zero); // next slot
  LUI(800F74E8, s3, 0x8013);
  ADDIU(800F74EC, s3, s3, 0x0C64); // guest_file2_rows + 8 * 7
  LI(800F74F0, s4, 7);
XL_BLOCK(800F74F4)
  LW(800F74F4, v0, 56, sp);
  NOP(800F74F8);
  ADDU(800F74FC, s5, v0, s0);
  LUI(800F7500, v0, 0x8018);
  LW(800F7504, v0, 0x4860, v0);
  LHU(800F7508, a0, 0, s3);
  LHU(800F750C, a1, 2, s3);
  MOVE(800F7510, a2, s5);
  JAL(800F7514, 800F70AC, ADDU(800F7518, a0, v0, a0));
XL_BLOCK(800F751C)
  JAL(800F751C, 800F70C4, LI(800F7520, a0, 10));
XL_BLOCK(800F7524)
  BEQ(800F7524, v0, zero, 800F753C, NOP(800F7528));
XL_BLOCK(800F752C)
  JAL(800F752C, 801060EC, LI(800F7530, a0, 1));
XL_BLOCK(800F7534)
  J(800F7534, 800F751C, NOP(800F7538));
XL_BLOCK(800F753C)
  ADDIU(800F753C, a0, s5, 4);
  JAL(800F7540, 8011353C, NOP(800F7544)); // relocate the block
XL_BLOCK(800F7548)
  LW(800F7548, s6, 8, s5); // its object count
  NOP(800F754C);
  BEQ(800F7550, s6, zero, 800F7594, MOVE(800F7554, s7, zero));
XL_BLOCK(800F7558)
  SLT(800F7558, v0, s1, fp);
  BEQ(800F755C, v0, zero, 800F7594, NOP(800F7560));
XL_BLOCK(800F7564)
  SLL(800F7564, v0, s1, 4);
  LW(800F7568, a1, 60, sp);
  ADDIU(800F756C, a0, s5, 12);
  ADDU(800F7570, a1, a1, v0);
  MOVE(800F7574, a2, s7);
  JAL(800F7578, 8011639C, NOP(800F757C)); // link object s7 into slot s1
XL_BLOCK(800F7580)
  ADDIU(800F7580, s1, s1, 1);
  ADDIU(800F7584, s7, s7, 1);
  SLTU(800F7588, v0, s7, s6);
  BNE(800F758C, v0, zero, 800F7558, NOP(800F7590));
XL_BLOCK(800F7594)
  LW(800F7594, v0, 4, s3);
  NOP(800F7598);
  ADDU(800F759C, s0, s0, v0);
  ADDIU(800F75A0, s4, s4, 1);
  SLTI(800F75A4, v0, s4, 15);
  BNE(800F75A8, v0, zero, 800F74F4, ADDIU(800F75AC, s3, s3, 8));
XL_BLOCK(800F75B0)
  MOVE(800F75B0, v0, s0);
  LW(800F75B4, ra, 52, sp);
  LW(800F75B8, fp, 48, sp);
  LW(800F75BC, s7, 44, sp);
  LW(800F75C0, s6, 40, sp);
  LW(800F75C4, s5, 36, sp);
  LW(800F75C8, s4, 32, sp);
  LW(800F75CC, s3, 28, sp);
  LW(800F75D0, s2, 24, sp);
  LW(800F75D4, s1, 20, sp);
  LW(800F75D8, s0, 16, sp);
  JR(800F75DC, ra, ADDIU(800F75E0, sp, sp, 56));
XL_END
