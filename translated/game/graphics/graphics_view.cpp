// The view set-up from a ready matrix, and the local-to-world matrix of a
// coordinate record: the composition's chain walk and stamp cache without
// the view.
#include "translated/kit/xl_kit.h"

// view_matrix = the MatrixView at a0; relative to a parent record, it is
// composed with the inverse of the parent's local-to-world matrix (the
// transpose, its rotation taken as orthonormal). Copied into
// view_matrix_copy; v0 = 0.
XL_GAME_FN(8011479C, 24, (801147FC, 3), (80114808, 3), (80114814, 4), (80114824, 13), (80114858, 18), (801148A0, 23))
XL_BLOCK(8011479C)
  ADDIU(8011479C, sp, sp, -88);
  // The 88-byte frame holds two 32-byte matrices: the parent's local-to-world matrix at sp+16 and
  // its inverse at sp+48. The saved registers start at sp+80, directly after them.
  SW(801147A0, s0, 80, sp);
  SW(801147A4, ra, 84, sp);
  LW(801147A8, s0, 32, a0);  // parent
  LUI(801147AC, v0, 0x801B);
  ADDIU(801147B0, v0, v0, -0x32A8);  // view_matrix
  LW(801147B4, t0, 0, a0);
  LW(801147B8, t1, 4, a0);
  LW(801147BC, t2, 8, a0);
  LW(801147C0, t3, 12, a0);
  SW(801147C4, t0, 0, v0);
  SW(801147C8, t1, 4, v0);
  SW(801147CC, t2, 8, v0);
  SW(801147D0, t3, 12, v0);
  LW(801147D4, t0, 16, a0);
  LW(801147D8, t1, 20, a0);
  LW(801147DC, t2, 24, a0);
  LW(801147E0, t3, 28, a0);
  SW(801147E4, t0, 16, v0);
  SW(801147E8, t1, 20, v0);
  SW(801147EC, t2, 24, v0);
  SW(801147F0, t3, 28, v0);
  // With no parent the matrix is already final. The branch relies on v0 still holding the address
  // of view_matrix, because the shared tail copies from v0.
  BEQ(801147F4, s0, zero, 801148A0, NOP(801147F8));
XL_BLOCK(801147FC)
  MOVE(801147FC, a0, s0);
  JAL(80114800, 801148FC, ADDIU(80114804, a1, sp, 16));
XL_BLOCK(80114808)
  ADDIU(80114808, a0, sp, 16);
  JAL(8011480C, 8010C1EC, ADDIU(80114810, a1, sp, 48));
// The inverse of p = R x + T is x = R^T p - R^T T. The vector passed in is the parent's
// translation at sp+36 (16 + 20), and the product goes to sp+68 (48 + 20), the translation slot of
// the transposed matrix.
XL_BLOCK(80114814)
  ADDIU(80114814, a0, sp, 48);
  ADDIU(80114818, a1, sp, 36);
  JAL(8011481C, 8010B75C, ADDIU(80114820, a2, sp, 68));
// The product R^T T is negated in place, which completes the inverse. With an identity rotation
// and a parent at (100, 0, -50), the stored translation becomes (-100, 0, 50).
XL_BLOCK(80114824)
  LW(80114824, v0, 68, sp);
  LW(80114828, v1, 72, sp);
  LW(8011482C, a0, 76, sp);
  SUBU(80114830, v0, zero, v0);
  SUBU(80114834, v1, zero, v1);
  SUBU(80114838, a0, zero, a0);
  SW(8011483C, v0, 68, sp);
  SW(80114840, v1, 72, sp);
  SW(80114844, a0, 76, sp);
  LUI(80114848, a0, 0x801B);
  ADDIU(8011484C, a0, a0, -0x32A8);
  // The view goes in as a0 and the inverse as a1. The result is picked up from sp+48, so the
  // inverse is overwritten and has to be complete before this call.
  JAL(80114850, 80113018, ADDIU(80114854, a1, sp, 48));
XL_BLOCK(80114858)
  LUI(80114858, v0, 0x801B);
  // v0 is built again because the calls above need not preserve it, and the tail below expects it
  // to point at view_matrix.
  ADDIU(8011485C, v0, v0, -0x32A8);
  LW(80114860, t0, 48, sp);
  LW(80114864, t1, 52, sp);
  LW(80114868, t2, 56, sp);
  LW(8011486C, t3, 60, sp);
  SW(80114870, t0, 0, v0);
  SW(80114874, t1, 4, v0);
  SW(80114878, t2, 8, v0);
  SW(8011487C, t3, 12, v0);
  LW(80114880, t0, 64, sp);
  LW(80114884, t1, 68, sp);
  LW(80114888, t2, 72, sp);
  LW(8011488C, t3, 76, sp);
  SW(80114890, t0, 16, v0);
  SW(80114894, t1, 20, v0);
  SW(80114898, t2, 24, v0);
  SW(8011489C, t3, 28, v0);
// Both paths meet here with v0 = view_matrix, so the copy matches the final matrix whether or not
// there was a parent.
XL_BLOCK(801148A0)
  LUI(801148A0, v1, 0x801B);
  ADDIU(801148A4, v1, v1, -0x32E8);  // view_matrix_copy
  LW(801148A8, t0, 0, v0);
  LW(801148AC, t1, 4, v0);
  LW(801148B0, t2, 8, v0);
  LW(801148B4, t3, 12, v0);
  SW(801148B8, t0, 0, v1);
  SW(801148BC, t1, 4, v1);
  SW(801148C0, t2, 8, v1);
  SW(801148C4, t3, 12, v1);
  LW(801148C8, t0, 16, v0);
  LW(801148CC, t1, 20, v0);
  LW(801148D0, t2, 24, v0);
  LW(801148D4, t3, 28, v0);
  SW(801148D8, t0, 16, v1);
  SW(801148DC, t1, 20, v1);
  SW(801148E0, t2, 24, v1);
  SW(801148E4, t3, 28, v1);
  LW(801148E8, ra, 84, sp);
  LW(801148EC, s0, 80, sp);
  MOVE(801148F0, v0, zero);
  JR(801148F4, ra, ADDIU(801148F8, sp, sp, 88));
XL_END

// The local-to-world matrix of the record at a0 into a1, refreshing the
// cached levels and stamps on the way, with the same cache rule as the
// composition.
XL_GAME_FN(801148FC, 10, (80114924, 9), (80114948, 4), (80114958, 18), (801149A0, 2), (801149A8, 1), (801149AC, 3), (801149B8, 4), (801149C8, 2), (801149D0, 34), (80114A58, 3), (80114A64, 21), (80114AB8, 23), (80114B14, 2), (80114B1C, 8), (80114B3C, 24), (80114B9C, 6))
XL_BLOCK(801148FC)
  ADDIU(801148FC, sp, sp, -32);
  SW(80114900, s0, 16, sp);
  SW(80114904, s1, 20, sp);
  SW(80114908, s2, 24, sp);
  SW(8011490C, ra, 28, sp);
  MOVE(80114910, s0, a1);  // out
  LUI(80114914, v0, 0x801B);
  LW(80114918, s2, -0x33D8, v0);  // the frame counter
  MOVE(8011491C, s1, zero);  // i
  // 100 stands for "no changed level met". It cannot be mistaken for a real index, since the chain
  // has 32 slots.
  LI(80114920, t4, 100);  // changed
// The walk goes from the requested record towards the root, noting each record in the chain so
// that the matrices can later be composed in the opposite order. It ends at a level stamped with
// the current frame or at a record without a parent.
XL_BLOCK(80114924)
  LUI(80114924, v0, 0x801B);
  ADDIU(80114928, v0, v0, -0x33D0);  // coordinate_chain
  SLL(8011492C, v1, s1, 2);
  ADDU(80114930, v0, v0, v1);
  SW(80114934, a0, 0, v0);
  LW(80114938, v1, 72, a0);
  // A loaded register is not usable in the very next instruction, hence the NOP between a load and
  // the branch that tests it.
  NOP(8011493C);
  BEQ(80114940, v1, zero, 801149B8, NOP(80114944));
XL_BLOCK(80114948)
  LW(80114948, v0, 0, a0);
  NOP(8011494C);
  BNE(80114950, v0, s2, 801149A0, NOP(80114954));
// This level was already refreshed in this frame, so its cached matrix is the starting point and
// nothing above it is visited. s1 keeps its index, so only the levels below it are composed again;
// at index 0 the copy is already the answer.
XL_BLOCK(80114958)
  LW(80114958, t0, 36, a0);
  LW(8011495C, t1, 40, a0);
  LW(80114960, t2, 44, a0);
  LW(80114964, t3, 48, a0);
  SW(80114968, t0, 0, s0);
  SW(8011496C, t1, 4, s0);
  SW(80114970, t2, 8, s0);
  SW(80114974, t3, 12, s0);
  LW(80114978, t0, 52, a0);
  LW(8011497C, t1, 56, a0);
  LW(80114980, t2, 60, a0);
  LW(80114984, t3, 64, a0);
  SW(80114988, t0, 16, s0);
  SW(8011498C, t1, 20, s0);
  SW(80114990, t2, 24, s0);
  SW(80114994, t3, 28, s0);
  B(80114998, 80114B14, NOP(8011499C));
XL_BLOCK(801149A0)
  BNE(801149A0, v0, zero, 801149AC, NOP(801149A4));
// A later hit overwrites an earlier one, so t4 ends as the changed level nearest the root. With
// zero stamps at levels 0 and 2, t4 is 2.
XL_BLOCK(801149A8)
  MOVE(801149A8, t4, s1);
XL_BLOCK(801149AC)
  MOVE(801149AC, a0, v1);
  B(801149B0, 80114924, ADDIU(801149B4, s1, s1, 1));
// At the root, a stamp of 0 or of the current frame leads to the refresh below. Any other stamp
// means its cached matrix can be used as it is.
XL_BLOCK(801149B8)
  LW(801149B8, v0, 0, a0);
  NOP(801149BC);
  BEQ(801149C0, v0, s2, 801149D0, NOP(801149C4));
XL_BLOCK(801149C8)
  BNE(801149C8, v0, zero, 80114A58, NOP(801149CC));
// The root has no parent, so its local matrix is its local-to-world matrix. It is copied to the
// cache, then to the output, and stamped in the branch's delay slot. s1 is still the root's index,
// so every level below is composed again.
XL_BLOCK(801149D0)
  LW(801149D0, t0, 4, a0);
  LW(801149D4, t1, 8, a0);
  LW(801149D8, t2, 12, a0);
  LW(801149DC, t3, 16, a0);
  SW(801149E0, t0, 36, a0);
  SW(801149E4, t1, 40, a0);
  SW(801149E8, t2, 44, a0);
  SW(801149EC, t3, 48, a0);
  LW(801149F0, t0, 20, a0);
  LW(801149F4, t1, 24, a0);
  LW(801149F8, t2, 28, a0);
  LW(801149FC, t3, 32, a0);
  SW(80114A00, t0, 52, a0);
  SW(80114A04, t1, 56, a0);
  SW(80114A08, t2, 60, a0);
  SW(80114A0C, t3, 64, a0);
  LW(80114A10, t0, 36, a0);
  LW(80114A14, t1, 40, a0);
  LW(80114A18, t2, 44, a0);
  LW(80114A1C, t3, 48, a0);
  SW(80114A20, t0, 0, s0);
  SW(80114A24, t1, 4, s0);
  SW(80114A28, t2, 8, s0);
  SW(80114A2C, t3, 12, s0);
  LW(80114A30, t0, 52, a0);
  LW(80114A34, t1, 56, a0);
  LW(80114A38, t2, 60, a0);
  LW(80114A3C, t3, 64, a0);
  SW(80114A40, t0, 16, s0);
  SW(80114A44, t1, 20, s0);
  SW(80114A48, t2, 24, s0);
  SW(80114A4C, t3, 28, s0);
  B(80114A50, 80114B14, SW(80114A54, s2, 0, a0));
XL_BLOCK(80114A58)
  LI(80114A58, v0, 100);
  BNE(80114A5C, t4, v0, 80114AB8, NOP(80114A60));
// No zero stamp was met on the way, so the cached matrix of the requested record is returned.
// Setting s1 to 0 makes the loop below do nothing, and the stamps keep their old values.
XL_BLOCK(80114A64)
  LUI(80114A64, v0, 0x801B);
  LW(80114A68, a0, -0x33D0, v0);  // chain[0]
  MOVE(80114A6C, s1, zero);
  LW(80114A70, t0, 36, a0);
  LW(80114A74, t1, 40, a0);
  LW(80114A78, t2, 44, a0);
  LW(80114A7C, t3, 48, a0);
  SW(80114A80, t0, 0, s0);
  SW(80114A84, t1, 4, s0);
  SW(80114A88, t2, 8, s0);
  SW(80114A8C, t3, 12, s0);
  LW(80114A90, t0, 52, a0);
  LW(80114A94, t1, 56, a0);
  LW(80114A98, t2, 60, a0);
  LW(80114A9C, t3, 64, a0);
  SW(80114AA0, t0, 16, s0);
  SW(80114AA4, t1, 20, s0);
  SW(80114AA8, t2, 24, s0);
  SW(80114AAC, t3, 28, s0);
  B(80114AB0, 80114B14, NOP(80114AB4));
// Composition restarts from the parent of the changed level nearest the root, using that parent's
// cached matrix. Slot t4 + 1 is always filled, because t4 is only set at records that have a
// parent. With t4 = 1, the start is chain[2], and levels 1 and 0 follow.
XL_BLOCK(80114AB8)
  ADDIU(80114AB8, s1, t4, 1);
  LUI(80114ABC, v0, 0x801B);
  ADDIU(80114AC0, v0, v0, -0x33D0);
  SLL(80114AC4, v1, s1, 2);
  ADDU(80114AC8, v0, v0, v1);
  LW(80114ACC, a0, 0, v0);
  NOP(80114AD0);
  LW(80114AD4, t0, 36, a0);
  LW(80114AD8, t1, 40, a0);
  LW(80114ADC, t2, 44, a0);
  LW(80114AE0, t3, 48, a0);
  SW(80114AE4, t0, 0, s0);
  SW(80114AE8, t1, 4, s0);
  SW(80114AEC, t2, 8, s0);
  SW(80114AF0, t3, 12, s0);
  LW(80114AF4, t0, 52, a0);
  LW(80114AF8, t1, 56, a0);
  LW(80114AFC, t2, 60, a0);
  LW(80114B00, t3, 64, a0);
  SW(80114B04, t0, 16, s0);
  SW(80114B08, t1, 20, s0);
  SW(80114B0C, t2, 24, s0);
  SW(80114B10, t3, 28, s0);
// Here the output holds the local-to-world matrix of chain[s1], and s1 is also the number of
// levels left to compose. Every path above must keep this true.
XL_BLOCK(80114B14)
  BLEZ(80114B14, s1, 80114B9C, NOP(80114B18));
XL_BLOCK(80114B1C)
  LUI(80114B1C, v0, 0x801B);
  // Basing the address one word lower makes index s1 select chain[s1 - 1], the next level down; s1
  // = 2 reads slot 1. The 4 added to the record's address skips the stamp and reaches its local
  // matrix.
  ADDIU(80114B20, v0, v0, -0x33D4);  // coordinate_chain - 4
  SLL(80114B24, v1, s1, 2);
  ADDU(80114B28, v0, v0, v1);
  LW(80114B2C, a1, 0, v0);
  MOVE(80114B30, a0, s0);
  JAL(80114B34, 80113098, ADDIU(80114B38, a1, a1, 4));
// The call has updated the output in place. The result is stored as this level's cached matrix,
// and the slot address is worked out before s1 is decremented, so it still names the level just
// composed.
XL_BLOCK(80114B3C)
  LUI(80114B3C, v0, 0x801B);
  ADDIU(80114B40, v0, v0, -0x33D4);
  SLL(80114B44, v1, s1, 2);
  ADDU(80114B48, v0, v0, v1);
  LW(80114B4C, a0, 0, v0);
  ADDIU(80114B50, s1, s1, -1);
  LW(80114B54, t0, 0, s0);
  LW(80114B58, t1, 4, s0);
  LW(80114B5C, t2, 8, s0);
  LW(80114B60, t3, 12, s0);
  SW(80114B64, t0, 36, a0);
  SW(80114B68, t1, 40, a0);
  SW(80114B6C, t2, 44, a0);
  SW(80114B70, t3, 48, a0);
  LW(80114B74, t0, 16, s0);
  LW(80114B78, t1, 20, s0);
  LW(80114B7C, t2, 24, s0);
  LW(80114B80, t3, 28, s0);
  SW(80114B84, t0, 52, a0);
  SW(80114B88, t1, 56, a0);
  SW(80114B8C, t2, 60, a0);
  SW(80114B90, t3, 64, a0);
  // The stamp is written in the delay slot, so it is stored on the last pass too. By then the
  // cached matrix is complete, and a later call in the same frame can stop its walk at this
  // record.
  BGTZ(80114B94, s1, 80114B1C, SW(80114B98, s2, 0, a0));
XL_BLOCK(80114B9C)
  LW(80114B9C, ra, 28, sp);
  LW(80114BA0, s2, 24, sp);
  LW(80114BA4, s1, 20, sp);
  LW(80114BA8, s0, 16, sp);
  JR(80114BAC, ra, ADDIU(80114BB0, sp, sp, 32));
XL_END
