// Coordinate records: a matrix relative to a parent and a cached
// local-to-world matrix, stamped with the frame counter. The chain of the
// record being composed goes on coordinate_chain unbounded: callers keep
// their hierarchies within its 32 slots, and a chain must end at parent 0.
#include "translated/kit/xl_kit.h"

// A new record under a0 (0 for a root; below 2 no child link) at a1:
// the identity, the parent, stamp 0, and itself as the parent's child.
XL_GAME_FN(80112DFC, 25, (80112E60, 1), (80112E64, 2))
XL_BLOCK(80112DFC)
  LUI(80112DFC, t8, 0x801B);
  ADDIU(80112E00, t8, t8, -0x32C8);  // identity_matrix
  // The local matrix lies at byte 4, behind the stamp. The 32 bytes copied include the translation
  // words, so those come from identity_matrix as well.
  ADDIU(80112E04, t9, a1, 4);
  LW(80112E08, t0, 0, t8);
  LW(80112E0C, t1, 4, t8);
  LW(80112E10, t2, 8, t8);
  LW(80112E14, t3, 12, t8);
  SW(80112E18, t0, 0, t9);
  SW(80112E1C, t1, 4, t9);
  SW(80112E20, t2, 8, t9);
  SW(80112E24, t3, 12, t9);
  LW(80112E28, t0, 16, t8);
  LW(80112E2C, t1, 20, t8);
  LW(80112E30, t2, 24, t8);
  LW(80112E34, t3, 28, t8);
  SW(80112E38, t0, 16, t9);
  SW(80112E3C, t1, 20, t9);
  SW(80112E40, t2, 24, t9);
  SW(80112E44, t3, 28, t9);
  SW(80112E48, a0, 72, a1);
  // Stamp 0 marks the record as changed. The cached matrix at 36 is not filled here, so the frame
  // counter must not be 0 when composing, or this stamp would pass as current.
  SW(80112E4C, zero, 0, a1);
  // The test is unsigned: 0 and 1 both skip the child link, though 1 is still stored as the
  // parent. A parent has one such slot, so a later record replaces the earlier link.
  SLTIU(80112E50, v0, a0, 2);
  NOP(80112E54);
  BNE(80112E58, v0, zero, 80112E64, NOP(80112E5C));
XL_BLOCK(80112E60)
  SW(80112E60, a1, 76, a0);
XL_BLOCK(80112E64)
  JR(80112E64, ra, NOP(80112E68));
XL_END

// Composes the record at a0 along its chain: out1 (a1) its local-to-world
// matrix, out2 (a2) view_matrix composed with it. The walk stops at the
// first current record with a parent; a root current or changed refreshes
// every level below it, an old root trusts the cache above the changed
// record nearest to it.
XL_GAME_FN(80114BBC, 12, (80114BEC, 9), (80114C10, 4), (80114C20, 18), (80114C68, 2), (80114C70, 1), (80114C74, 3), (80114C80, 4), (80114C90, 2), (80114C98, 34), (80114D20, 3), (80114D2C, 21), (80114D80, 23), (80114DDC, 2), (80114DE4, 8), (80114E04, 24), (80114E64, 20), (80114EB4, 7))
XL_BLOCK(80114BBC)
  ADDIU(80114BBC, sp, sp, -40);
  SW(80114BC0, s0, 16, sp);
  SW(80114BC4, s1, 20, sp);
  SW(80114BC8, s2, 24, sp);
  SW(80114BCC, s3, 28, sp);
  SW(80114BD0, ra, 32, sp);
  MOVE(80114BD4, s0, a1);  // out1
  MOVE(80114BD8, s1, a2);  // out2
  LUI(80114BDC, v0, 0x801B);
  LW(80114BE0, s3, -0x33D8, v0);  // the frame counter
  MOVE(80114BE4, s2, zero);  // i
  // 100 stands for no changed record seen; with 32 chain slots a valid index cannot reach it.
  LI(80114BE8, t4, 100);  // changed
XL_BLOCK(80114BEC)
  LUI(80114BEC, v0, 0x801B);
  ADDIU(80114BF0, v0, v0, -0x33D0);  // coordinate_chain
  SLL(80114BF4, v1, s2, 2);
  ADDU(80114BF8, v0, v0, v1);
  // The record is stored before the tests, so the one where the walk stops is in the chain too.
  SW(80114BFC, a0, 0, v0);
  LW(80114C00, v1, 72, a0);
  NOP(80114C04);
  BEQ(80114C08, v1, zero, 80114C80, NOP(80114C0C));
XL_BLOCK(80114C10)
  LW(80114C10, v0, 0, a0);
  NOP(80114C14);
  BNE(80114C18, v0, s3, 80114C68, NOP(80114C1C));
// A record already computed this frame supplies its cached matrix. s2 stays at its index, so just
// the levels below are composed, and none at s2 = 0.
XL_BLOCK(80114C20)
  LW(80114C20, t0, 36, a0);
  LW(80114C24, t1, 40, a0);
  LW(80114C28, t2, 44, a0);
  LW(80114C2C, t3, 48, a0);
  SW(80114C30, t0, 0, s0);
  SW(80114C34, t1, 4, s0);
  SW(80114C38, t2, 8, s0);
  SW(80114C3C, t3, 12, s0);
  LW(80114C40, t0, 52, a0);
  LW(80114C44, t1, 56, a0);
  LW(80114C48, t2, 60, a0);
  LW(80114C4C, t3, 64, a0);
  SW(80114C50, t0, 16, s0);
  SW(80114C54, t1, 20, s0);
  SW(80114C58, t2, 24, s0);
  SW(80114C5C, t3, 28, s0);
  B(80114C60, 80114DDC, NOP(80114C64));
XL_BLOCK(80114C68)
  BNE(80114C68, v0, zero, 80114C74, NOP(80114C6C));
// Walking upward overwrites the mark: with stamps of 0 at indices 0 and 2, changed ends as 2.
XL_BLOCK(80114C70)
  MOVE(80114C70, t4, s2);
XL_BLOCK(80114C74)
  MOVE(80114C74, a0, v1);
  B(80114C78, 80114BEC, ADDIU(80114C7C, s2, s2, 1));
XL_BLOCK(80114C80)
  LW(80114C80, v0, 0, a0);
  NOP(80114C84);
  BEQ(80114C88, v0, s3, 80114C98, NOP(80114C8C));
XL_BLOCK(80114C90)
  BNE(80114C90, v0, zero, 80114D20, NOP(80114C94));
// A root's local matrix is also its world matrix, so it goes to the cache and then to out1. s2
// holds the root's index, which makes the loop recompute the levels below.
XL_BLOCK(80114C98)
  LW(80114C98, t0, 4, a0);
  LW(80114C9C, t1, 8, a0);
  LW(80114CA0, t2, 12, a0);
  LW(80114CA4, t3, 16, a0);
  SW(80114CA8, t0, 36, a0);
  SW(80114CAC, t1, 40, a0);
  SW(80114CB0, t2, 44, a0);
  SW(80114CB4, t3, 48, a0);
  LW(80114CB8, t0, 20, a0);
  LW(80114CBC, t1, 24, a0);
  LW(80114CC0, t2, 28, a0);
  LW(80114CC4, t3, 32, a0);
  SW(80114CC8, t0, 52, a0);
  SW(80114CCC, t1, 56, a0);
  SW(80114CD0, t2, 60, a0);
  SW(80114CD4, t3, 64, a0);
  LW(80114CD8, t0, 36, a0);
  LW(80114CDC, t1, 40, a0);
  LW(80114CE0, t2, 44, a0);
  LW(80114CE4, t3, 48, a0);
  SW(80114CE8, t0, 0, s0);
  SW(80114CEC, t1, 4, s0);
  SW(80114CF0, t2, 8, s0);
  SW(80114CF4, t3, 12, s0);
  LW(80114CF8, t0, 52, a0);
  LW(80114CFC, t1, 56, a0);
  LW(80114D00, t2, 60, a0);
  LW(80114D04, t3, 64, a0);
  SW(80114D08, t0, 16, s0);
  SW(80114D0C, t1, 20, s0);
  SW(80114D10, t2, 24, s0);
  SW(80114D14, t3, 28, s0);
  B(80114D18, 80114DDC, SW(80114D1C, s3, 0, a0));
// The root has an older, nonzero stamp here. With no changed record the cache of chain[0] is taken
// as it is, and s2 = 0 skips composing. Code that edits a local matrix must therefore zero that
// record's stamp, or the old result is used again.
XL_BLOCK(80114D20)
  LI(80114D20, v0, 100);
  BNE(80114D24, t4, v0, 80114D80, NOP(80114D28));
XL_BLOCK(80114D2C)
  LUI(80114D2C, v0, 0x801B);
  LW(80114D30, a0, -0x33D0, v0);  // chain[0]
  MOVE(80114D34, s2, zero);
  LW(80114D38, t0, 36, a0);
  LW(80114D3C, t1, 40, a0);
  LW(80114D40, t2, 44, a0);
  LW(80114D44, t3, 48, a0);
  SW(80114D48, t0, 0, s0);
  SW(80114D4C, t1, 4, s0);
  SW(80114D50, t2, 8, s0);
  SW(80114D54, t3, 12, s0);
  LW(80114D58, t0, 52, a0);
  LW(80114D5C, t1, 56, a0);
  LW(80114D60, t2, 60, a0);
  LW(80114D64, t3, 64, a0);
  SW(80114D68, t0, 16, s0);
  SW(80114D6C, t1, 20, s0);
  SW(80114D70, t2, 24, s0);
  SW(80114D74, t3, 28, s0);
  B(80114D78, 80114DDC, NOP(80114D7C));
// The mark is set just on records with a parent, so index changed + 1 exists. With four records
// and changed = 2, out1 starts from the cache of chain[3], and records 2, 1 and 0 are composed
// again.
XL_BLOCK(80114D80)
  ADDIU(80114D80, s2, t4, 1);
  LUI(80114D84, v0, 0x801B);
  ADDIU(80114D88, v0, v0, -0x33D0);
  SLL(80114D8C, v1, s2, 2);
  ADDU(80114D90, v0, v0, v1);
  LW(80114D94, a0, 0, v0);
  NOP(80114D98);
  LW(80114D9C, t0, 36, a0);
  LW(80114DA0, t1, 40, a0);
  LW(80114DA4, t2, 44, a0);
  LW(80114DA8, t3, 48, a0);
  SW(80114DAC, t0, 0, s0);
  SW(80114DB0, t1, 4, s0);
  SW(80114DB4, t2, 8, s0);
  SW(80114DB8, t3, 12, s0);
  LW(80114DBC, t0, 52, a0);
  LW(80114DC0, t1, 56, a0);
  LW(80114DC4, t2, 60, a0);
  LW(80114DC8, t3, 64, a0);
  SW(80114DCC, t0, 16, s0);
  SW(80114DD0, t1, 20, s0);
  SW(80114DD4, t2, 24, s0);
  SW(80114DD8, t3, 28, s0);
XL_BLOCK(80114DDC)
  BLEZ(80114DDC, s2, 80114E64, NOP(80114DE0));
// The base less 4 makes s2 address chain[s2 - 1], the next level down. out1 holds the parent's
// world matrix and is multiplied in place by the record's local matrix.
XL_BLOCK(80114DE4)
  LUI(80114DE4, v0, 0x801B);
  ADDIU(80114DE8, v0, v0, -0x33D4);  // coordinate_chain - 4
  SLL(80114DEC, v1, s2, 2);
  ADDU(80114DF0, v0, v0, v1);
  LW(80114DF4, a1, 0, v0);
  MOVE(80114DF8, a0, s0);
  JAL(80114DFC, 80113098, ADDIU(80114E00, a1, a1, 4));
XL_BLOCK(80114E04)
  LUI(80114E04, v0, 0x801B);
  ADDIU(80114E08, v0, v0, -0x33D4);
  SLL(80114E0C, v1, s2, 2);
  ADDU(80114E10, v0, v0, v1);
  LW(80114E14, a0, 0, v0);
  ADDIU(80114E18, s2, s2, -1);
  LW(80114E1C, t0, 0, s0);
  LW(80114E20, t1, 4, s0);
  LW(80114E24, t2, 8, s0);
  LW(80114E28, t3, 12, s0);
  SW(80114E2C, t0, 36, a0);
  SW(80114E30, t1, 40, a0);
  SW(80114E34, t2, 44, a0);
  SW(80114E38, t3, 48, a0);
  LW(80114E3C, t0, 16, s0);
  LW(80114E40, t1, 20, s0);
  LW(80114E44, t2, 24, s0);
  LW(80114E48, t3, 28, s0);
  SW(80114E4C, t0, 52, a0);
  SW(80114E50, t1, 56, a0);
  SW(80114E54, t2, 60, a0);
  SW(80114E58, t3, 64, a0);
  // The slot stamps the record with this frame's counter, so a later compose that shares it can
  // stop there.
  BGTZ(80114E5C, s2, 80114DE4, SW(80114E60, s3, 0, a0));
// out2 starts as a copy because the next call overwrites its second operand. The two outputs must
// be separate memory for out1 to stay the world matrix.
XL_BLOCK(80114E64)
  LW(80114E64, t0, 0, s0);
  LW(80114E68, t1, 4, s0);
  LW(80114E6C, t2, 8, s0);
  LW(80114E70, t3, 12, s0);
  SW(80114E74, t0, 0, s1);
  SW(80114E78, t1, 4, s1);
  SW(80114E7C, t2, 8, s1);
  SW(80114E80, t3, 12, s1);
  LW(80114E84, t0, 16, s0);
  LW(80114E88, t1, 20, s0);
  LW(80114E8C, t2, 24, s0);
  LW(80114E90, t3, 28, s0);
  SW(80114E94, t0, 16, s1);
  SW(80114E98, t1, 20, s1);
  SW(80114E9C, t2, 24, s1);
  SW(80114EA0, t3, 28, s1);
  MOVE(80114EA4, a1, s1);
  LUI(80114EA8, a0, 0x801B);
  // On return the GTE rotation registers hold view_matrix's rotation, not out2's, so a caller that
  // needs out2 there has to load it.
  JAL(80114EAC, 80113018, ADDIU(80114EB0, a0, a0, -0x32A8));
XL_BLOCK(80114EB4)
  LW(80114EB4, ra, 32, sp);
  LW(80114EB8, s3, 28, sp);
  LW(80114EBC, s2, 24, sp);
  LW(80114EC0, s1, 20, sp);
  LW(80114EC4, s0, 16, sp);
  JR(80114EC8, ra, ADDIU(80114ECC, sp, sp, 40));
XL_END
