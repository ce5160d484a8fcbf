// The CD-ROM device's directory search and change of directory.
#include "translated/bios/cdfs/guest_bios_cdfs.h"
#include "translated/kit/xl_kit.h"

// Next entry of the running search into record a1; 0 when it is over (a
// disc change, a replaced directory cache, no further match). Returns the
// cache address just past the copied name's terminator.
XL_BIOS_FN(1FC037F0, 6, (BFC03808, 3), (BFC03814, 3), (BFC03820, 2), (BFC03828, 4), (BFC03838, 2),
           (BFC03840, 5), (BFC03854, 2), (BFC0385C, 5), (BFC03870, 2), (BFC03878, 11), (BFC038A4, 5),
           (BFC038B8, 2), (BFC038C0, 1), (BFC038C4, 5))
XL_BLOCK(BFC037F0)
  ADDIU(BFC037F0, sp, sp, -32);
  SW(BFC037F4, ra, 24, sp);
  SW(BFC037F8, s0, 16, sp);
  SW(BFC037FC, s1, 20, sp);
  JAL(BFC03800, BFC03000, MOVE(BFC03804, s0, a1));
// A status of -1 from BFC03000 has bit 0x10 set as well, so a failed status request takes the same
// mount path as a drive that reports the bit.
XL_BLOCK(BFC03808)
  ANDI(BFC03808, v0, v0, 0x10);
  BEQ(BFC0380C, v0, zero, BFC03840, NOP(BFC03810));
// The identity from before the mount is held in s1, because the comparison after BFC03404 needs
// the old value beside the new one.
XL_BLOCK(BFC03814)
  LW(BFC03814, s1, bios_cd_identity, zero);
  JAL(BFC03818, BFC03404, NOP(BFC0381C));
XL_BLOCK(BFC03820)
  BEQ(BFC03820, v0, zero, BFC038C0, NOP(BFC03824));
XL_BLOCK(BFC03828)
  LW(BFC03828, t0, bios_cd_identity, zero);
  NOP(BFC0382C);
  BEQ(BFC03830, t0, s1, BFC03840, NOP(BFC03834));
XL_BLOCK(BFC03838)
  B(BFC03838, BFC038C0, SW(BFC0383C, s1, bios_cd_identity, zero)); // another disc: the old identity stays
// The directory check is skipped on a search's first entry: BFC038FC stores bios_cd_search_dir
// only after this routine returns, so until then the word belongs to an earlier search.
XL_BLOCK(BFC03840)
  LW(BFC03840, t0, bios_cd_search_first, zero);
  LW(BFC03844, t1, bios_cd_search_dir, zero);
  LW(BFC03848, t2, bios_cd_dir_number, zero);
  BNE(BFC0384C, t0, zero, BFC0385C, NOP(BFC03850));
XL_BLOCK(BFC03854)
  BNE(BFC03854, t1, t2, BFC038C0, NOP(BFC03858));
// The scan resumes at the last match plus 1. A new search sets the last match to 0, so its scan
// starts at index 1, while the open routine passes 0.
XL_BLOCK(BFC0385C)
  SW(BFC0385C, zero, bios_cd_search_first, zero);
  LW(BFC03860, a0, bios_cd_last_match, zero);
  LI(BFC03864, a1, bios_cd_search_pattern);
  JAL(BFC03868, BFC0310C, ADDIU(BFC0386C, a0, a0, 1));
XL_BLOCK(BFC03870)
  BLTZ(BFC03870, v0, BFC038C0, SLL(BFC03874, t0, v0, 4));
// Cache entries are 24 bytes, so the offset is index * 16 + index * 8: index 5 gives 80 + 40 =
// 120. The last match moves only here, after a hit.
XL_BLOCK(BFC03878)
  SLL(BFC03878, t1, v0, 3);
  ADDU(BFC0387C, t0, t0, t1);
  ADDIU(BFC03880, s1, t0, bios_cd_dir_cache);
  SW(BFC03884, v0, bios_cd_last_match, zero);
  SW(BFC03888, zero, 0x14, s0);
  LW(BFC0388C, t0, 4, s1);
  LW(BFC03890, t1, 8, s1);
  ADDIU(BFC03894, t2, s1, 12);
  SW(BFC03898, t0, 0x20, s0);
  SW(BFC0389C, t1, 0x18, s0);
  MOVE(BFC038A0, t3, s0);
// t2 has already stepped past the byte when the branch tests it, so it ends one beyond the
// terminator. That nonzero address is the success result.
XL_BLOCK(BFC038A4)
  LBU(BFC038A4, t1, 0, t2);
  ADDIU(BFC038A8, t2, t2, 1);
  SB(BFC038AC, t1, 0, t3);
  BNE(BFC038B0, t1, zero, BFC038A4, ADDIU(BFC038B4, t3, t3, 1));
XL_BLOCK(BFC038B8)
  B(BFC038B8, BFC038C4, MOVE(BFC038BC, v0, t2));
XL_BLOCK(BFC038C0)
  MOVE(BFC038C0, v0, zero);
XL_BLOCK(BFC038C4)
  LW(BFC038C4, ra, 24, sp);
  LW(BFC038C8, s0, 16, sp);
  LW(BFC038CC, s1, 20, sp);
  JR(BFC038D0, ra, ADDIU(BFC038D4, sp, sp, 32));
XL_END

// Starts a search for pattern a1 and fills record a2 with its first entry:
// upper case, '*' filled with '?' to 20 characters, empty = all. A pattern
// that needs more than 20 characters finds nothing.
XL_BIOS_FN(1FC038FC, 9, (BFC03920, 2), (BFC03928, 5), (BFC0393C, 4), (BFC0394C, 2), (BFC03954, 3),
           (BFC03960, 1), (BFC03964, 2), (BFC0396C, 3), (BFC03978, 1), (BFC0397C, 3), (BFC03988, 3),
           (BFC03994, 7), (BFC039B0, 4), (BFC039C0, 1), (BFC039C4, 6))
XL_BLOCK(BFC038FC)
  ADDIU(BFC038FC, sp, sp, -32);
  SW(BFC03900, ra, 28, sp);
  SW(BFC03904, s0, 16, sp);
  SW(BFC03908, s1, 20, sp);
  SW(BFC0390C, s2, 24, sp);
  MOVE(BFC03910, s0, a0);
  MOVE(BFC03914, s1, a2);
  JAL(BFC03918, BFC03404, MOVE(BFC0391C, s2, a1));
XL_BLOCK(BFC03920)
  BEQ(BFC03920, v0, zero, BFC039C0, LI(BFC03924, t3, bios_cd_search_pattern));
XL_BLOCK(BFC03928)
  ADDIU(BFC03928, t4, t3, 20);
  LBU(BFC0392C, t1, 0, s2);
  NOP(BFC03930);
  BEQ(BFC03934, t1, zero, BFC03978, NOP(BFC03938));
// The end of the pattern is tested before the room left, so exactly 20 characters still pass and
// the 21st gives 0.
XL_BLOCK(BFC0393C)
  LBU(BFC0393C, t1, 0, s2);
  ADDIU(BFC03940, s2, s2, 1);
  BEQ(BFC03944, t1, zero, BFC03994, LI(BFC03948, t2, 0x2A));
XL_BLOCK(BFC0394C)
  BEQ(BFC0394C, t1, t2, BFC03978, ADDIU(BFC03950, t2, t1, -0x61));
XL_BLOCK(BFC03954)
  SLTIU(BFC03954, t2, t2, 26);
  BEQ(BFC03958, t2, zero, BFC03964, SLTU(BFC0395C, t5, t3, t4));
XL_BLOCK(BFC03960)
  ADDIU(BFC03960, t1, t1, -0x20);
XL_BLOCK(BFC03964)
  BEQ(BFC03964, t5, zero, BFC039C0, NOP(BFC03968));
XL_BLOCK(BFC0396C)
  SB(BFC0396C, t1, 0, t3);
  B(BFC03970, BFC0393C, ADDIU(BFC03974, t3, t3, 1));
// Both an empty pattern and a '*' arrive here, and whatever follows the '*' is never read: "ab*.c"
// becomes "AB" and 18 '?'.
XL_BLOCK(BFC03978)
  LI(BFC03978, t1, 0x3F);
XL_BLOCK(BFC0397C)
  SLTU(BFC0397C, t5, t3, t4);
  BEQ(BFC03980, t5, zero, BFC03994, NOP(BFC03984));
XL_BLOCK(BFC03988)
  SB(BFC03988, t1, 0, t3);
  B(BFC0398C, BFC0397C, ADDIU(BFC03990, t3, t3, 1));
// The terminator can land at offset 20, so the pattern buffer needs 21 bytes.
XL_BLOCK(BFC03994)
  SB(BFC03994, zero, 0, t3);
  SW(BFC03998, zero, bios_cd_last_match, zero);
  LI(BFC0399C, t0, 1);
  SW(BFC039A0, t0, bios_cd_search_first, zero);
  MOVE(BFC039A4, a0, s0);
  JAL(BFC039A8, BFC037F0, MOVE(BFC039AC, a1, s1));
// The directory number is read after the call because BFC037F0 may mount again. v0 still holds
// that call's result and must not be touched here.
XL_BLOCK(BFC039B0)
  LW(BFC039B0, t0, bios_cd_dir_number, zero);
  NOP(BFC039B4);
  B(BFC039B8, BFC039C4, SW(BFC039BC, t0, bios_cd_search_dir, zero));
XL_BLOCK(BFC039C0)
  MOVE(BFC039C0, v0, zero);
XL_BLOCK(BFC039C4)
  LW(BFC039C4, ra, 28, sp);
  LW(BFC039C8, s0, 16, sp);
  LW(BFC039CC, s1, 20, sp);
  LW(BFC039D0, s2, 24, sp);
  JR(BFC039D4, ra, ADDIU(BFC039D8, sp, sp, 32));
XL_END

// Makes a1, upper case, the current directory and mounts again. A path
// over 127 characters is cut there and gives 0 without a mount.
XL_BIOS_FN(1FC03A30, 1, (BFC03A34, 6), (BFC03A4C, 1), (BFC03A50, 2), (BFC03A58, 2), (BFC03A60, 2),
           (BFC03A68, 2), (BFC03A70, 2))
XL_BLOCK(BFC03A30)
  LI(BFC03A30, t3, bios_cd_current_dir);
// Subtracting 0x61 and comparing unsigned needs one test for 'a' to 'z': 'c' (0x63) gives 2 and
// becomes 0x43, while anything below 'a' wraps to a large value and is kept.
XL_BLOCK(BFC03A34)
  LBU(BFC03A34, t1, 0, a1);
  ADDIU(BFC03A38, a1, a1, 1);
  ADDIU(BFC03A3C, t2, t1, -0x61);
  SLTIU(BFC03A40, t2, t2, 26);
  BEQ(BFC03A44, t2, zero, BFC03A50, SLTI(BFC03A48, t5, t3, 0x5EB7));
XL_BLOCK(BFC03A4C)
  ADDIU(BFC03A4C, t1, t1, -0x20);
// The delay slot stores the byte whichever way the branch goes, so the terminator is already
// written when the mount starts.
XL_BLOCK(BFC03A50)
  BEQ(BFC03A50, t1, zero, BFC03A68, SB(BFC03A54, t1, 0, t3));
// t5 compares the write address with a fixed limit, so that constant has to change together with
// bios_cd_current_dir.
XL_BLOCK(BFC03A58)
  BEQ(BFC03A58, t5, zero, BFC03A70, MOVE(BFC03A5C, v0, zero));
XL_BLOCK(BFC03A60)
  B(BFC03A60, BFC03A34, ADDIU(BFC03A64, t3, t3, 1));
// No frame was made and ra is still the caller's, so the mount returns straight there with its own
// result.
XL_BLOCK(BFC03A68)
  J(BFC03A68, BFC03404, NOP(BFC03A6C));
// The zero overwrites the character just stored at the limit; v0 was cleared in the delay slot of
// the branch that leads here.
XL_BLOCK(BFC03A70)
  JR(BFC03A70, ra, SB(BFC03A74, zero, 0, t3));
XL_END
