// The ISO 9660 reader's path side: the string append and the path lookup
// through the path-table cache into the one-directory cache.
#include "translated/bios/cdfs/guest_bios_cdfs.h"
#include "translated/kit/xl_kit.h"

// Appends the text at a1 to the one at a0, terminator included.
XL_BIOS_FN(1FC030D0, 4, (BFC030E0, 1), (BFC030E4, 5), (BFC030F8, 2))
XL_BLOCK(BFC030D0)
  LBU(BFC030D0, t0, 0, a0);
  NOP(BFC030D4);
  // The last argument of a branch is its delay slot, which runs whether or not the branch is
  // taken. a0 therefore also moves past the terminator when the loop ends.
  BNE(BFC030D8, t0, zero, BFC030D0, ADDIU(BFC030DC, a0, a0, 1));
// Steps back onto the terminator, so that the first appended character replaces it.
XL_BLOCK(BFC030E0)
  ADDIU(BFC030E0, a0, a0, -1);
XL_BLOCK(BFC030E4)
  LBU(BFC030E4, t0, 0, a1);
  ADDIU(BFC030E8, a1, a1, 1);
  // Stored before the test, so the terminator is copied too and an empty a1 rewrites just the
  // terminator.
  SB(BFC030EC, t0, 0, a0);
  BNE(BFC030F0, t0, zero, BFC030E4, ADDIU(BFC030F4, a0, a0, 1));
XL_BLOCK(BFC030F8)
  JR(BFC030F8, ra, NOP(BFC030FC));
XL_END

// Directory-cache index of path a1 searched from index a0, or -1. The
// joined path (the current directory and the separator before a relative
// path) loses its first character unread; directories come from the
// path-table cache, at most seven; the last component is matched with '?'
// wildcards in the cache of the directory's first sector. A joined path
// over 127 characters or a component over 43 fails instead of running past
// its buffer; a name over 14 characters is cut and a record that crosses
// the sector's end ends the walk.
XL_BIOS_FN(1FC0310C, 18, (BFC03154, 2), (BFC0315C, 4), (BFC0316C, 4), (BFC0317C, 2), (BFC03184, 3),
           (BFC03190, 4), (BFC031A0, 4), (BFC031B0, 2), (BFC031B8, 4), (BFC031C8, 2), (BFC031D0, 2),
           (BFC031D8, 3), (BFC031E4, 4), (BFC031F4, 2), (BFC031FC, 4), (BFC0320C, 1), (BFC03210, 5),
           (BFC03224, 2), (BFC0322C, 4), (BFC0323C, 2), (BFC03244, 3), (BFC03250, 5), (BFC03264, 9),
           (BFC03288, 3), (BFC03294, 3), (BFC032A0, 4), (BFC032B0, 4), (BFC032C0, 4), (BFC032D0, 4),
           (BFC032E0, 5), (BFC032F4, 1), (BFC032F8, 4), (BFC03308, 4), (BFC03318, 7), (BFC03334, 2),
           (BFC0333C, 2), (BFC03344, 6), (BFC0335C, 3), (BFC03368, 1), (BFC0336C, 5), (BFC03380, 2),
           (BFC03388, 2), (BFC03390, 2), (BFC03398, 2), (BFC033A0, 2), (BFC033A8, 2), (BFC033B0, 3),
           (BFC033BC, 3), (BFC033C8, 1), (BFC033CC, 11))
XL_BLOCK(BFC0310C)
  ADDIU(BFC0310C, sp, sp, -96);
  SW(BFC03110, ra, 92, sp);
  SW(BFC03114, s0, 60, sp);
  SW(BFC03118, s1, 64, sp);
  SW(BFC0311C, s2, 68, sp);
  SW(BFC03120, s3, 72, sp);
  SW(BFC03124, s4, 76, sp);
  SW(BFC03128, s5, 80, sp);
  SW(BFC0312C, s6, 84, sp);
  SW(BFC03130, s7, 88, sp);
  MOVE(BFC03134, s0, a0);
  MOVE(BFC03138, s1, a1);
  LI(BFC0313C, t3, bios_cd_joined_path);
  // The buffer's last byte, kept for the terminator: characters are stored only below it, 127 at
  // most.
  ADDIU(BFC03140, t4, t3, 127);
  LBU(BFC03144, t0, 0, s1);
  LI(BFC03148, t1, 0x5C);
  BNE(BFC0314C, t0, t1, BFC0315C, MOVE(BFC03150, t0, s1));
// A path that starts with the separator is the only piece: s4 = 0 ends the joining after it.
XL_BLOCK(BFC03154)
  B(BFC03154, BFC0316C, MOVE(BFC03158, s4, zero));
XL_BLOCK(BFC0315C) // the current directory, the separator, the path
  LI(BFC0315C, t0, bios_cd_current_dir);
  LUI(BFC03160, s4, 0xBFC1);
  // The low half has bit 15 set and is added sign-extended, so the upper half is loaded one
  // higher: 0xBFC10000 - 0x690C = 0xBFC096F4.
  ADDIU(BFC03164, s4, s4, (s16)(bios_rom_cd_separator & 0xFFFF));
  MOVE(BFC03168, s5, s1);
XL_BLOCK(BFC0316C)
  LBU(BFC0316C, t1, 0, t0);
  ADDIU(BFC03170, t0, t0, 1);
  // The end of a piece is tested before the room, so a path of exactly 127 characters still
  // passes.
  BEQ(BFC03174, t1, zero, BFC03190, SLTU(BFC03178, t2, t3, t4));
XL_BLOCK(BFC0317C)
  BEQ(BFC0317C, t2, zero, BFC033C8, NOP(BFC03180));
XL_BLOCK(BFC03184)
  SB(BFC03184, t1, 0, t3);
  B(BFC03188, BFC0316C, ADDIU(BFC0318C, t3, t3, 1));
// Moves the queue of pieces up: t0 takes s4, s4 takes s5, and s5 becomes 0. A relative path goes
// round three times, and the first 0 in t0 ends the joining.
XL_BLOCK(BFC03190)
  MOVE(BFC03190, t0, s4);
  MOVE(BFC03194, s4, s5);
  BNE(BFC03198, t0, zero, BFC0316C, MOVE(BFC0319C, s5, zero));
XL_BLOCK(BFC031A0)
  SB(BFC031A0, zero, 0, t3);
  // The joined path's second character. With \DATA\A.BIN;1 the walk starts at D, looks DATA up as
  // a child of directory 1 and leaves A.BIN;1 for the directory cache.
  LI(BFC031A4, s2, 0x5209);
  LI(BFC031A8, s3, 1); // the root
  // Counted down after each directory found; the eighth match brings it to 0 and fails the lookup.
  LI(BFC031AC, s6, 8);
XL_BLOCK(BFC031B0)
  ADDIU(BFC031B0, t3, sp, 16);
  // The component's last byte, for its terminator. The saved s0 lies right behind it at sp + 60,
  // so a longer component would overwrite the caller's register.
  ADDIU(BFC031B4, t4, sp, 0x3B);
XL_BLOCK(BFC031B8)
  LBU(BFC031B8, t1, 0, s2);
  ADDIU(BFC031BC, s2, s2, 1);
  BEQ(BFC031C0, t1, zero, BFC03250, LI(BFC031C4, t2, 0x5C));
XL_BLOCK(BFC031C8)
  BEQ(BFC031C8, t1, t2, BFC031E4, SLTU(BFC031CC, t5, t3, t4));
XL_BLOCK(BFC031D0)
  BEQ(BFC031D0, t5, zero, BFC033C8, NOP(BFC031D4));
XL_BLOCK(BFC031D8)
  SB(BFC031D8, t1, 0, t3);
  B(BFC031DC, BFC031B8, ADDIU(BFC031E0, t3, t3, 1));
XL_BLOCK(BFC031E4) // the child of s3 named so, exactly
  SB(BFC031E4, zero, 0, t3);
  LW(BFC031E8, t8, bios_cd_path_count, zero);
  LI(BFC031EC, t6, bios_cd_path_cache);
  MOVE(BFC031F0, t7, zero);
// The index t7 reaching the cached count means that no child has this name, and the lookup fails.
XL_BLOCK(BFC031F4)
  BEQ(BFC031F4, t7, t8, BFC033C8, NOP(BFC031F8));
XL_BLOCK(BFC031FC)
  LW(BFC031FC, t0, 4, t6);
  NOP(BFC03200);
  BNE(BFC03204, t0, s3, BFC03244, ADDIU(BFC03208, t0, t6, 12));
XL_BLOCK(BFC0320C)
  ADDIU(BFC0320C, t1, sp, 16);
XL_BLOCK(BFC03210)
  LBU(BFC03210, t2, 0, t0);
  LBU(BFC03214, t5, 0, t1);
  ADDIU(BFC03218, t0, t0, 1);
  // The terminators are compared as well, so a name that is merely the start of the other differs
  // here.
  BNE(BFC0321C, t2, t5, BFC03244, ADDIU(BFC03220, t1, t1, 1));
XL_BLOCK(BFC03224)
  BNE(BFC03224, t2, zero, BFC03210, NOP(BFC03228));
// The entry's index plus 1 is its path-table number: a match at index 4 makes s3 = 5, and the next
// component is sought among entries whose parent is 5.
XL_BLOCK(BFC0322C)
  ADDIU(BFC0322C, s3, t7, 1);
  ADDIU(BFC03230, s6, s6, -1);
  BNE(BFC03234, s6, zero, BFC031B0, NOP(BFC03238));
XL_BLOCK(BFC0323C)
  B(BFC0323C, BFC033C8, NOP(BFC03240));
XL_BLOCK(BFC03244)
  ADDIU(BFC03244, t7, t7, 1);
  B(BFC03248, BFC031F4, ADDIU(BFC0324C, t6, t6, 44));
XL_BLOCK(BFC03250)
  SB(BFC03250, zero, 0, t3);
  LW(BFC03254, t0, bios_cd_dir_number, zero);
  NOP(BFC03258);
  // When the wanted directory is the cached one, the disc is not read and the match starts at
  // once.
  BEQ(BFC0325C, t0, s3, BFC03344, ADDIU(BFC03260, t0, s3, -1));
XL_BLOCK(BFC03264)
  SLL(BFC03264, t1, t0, 5); // 44 n = 32 n + 8 n + 4 n
  SLL(BFC03268, t2, t0, 3);
  ADDU(BFC0326C, t1, t1, t2);
  SLL(BFC03270, t2, t0, 2);
  ADDU(BFC03274, t1, t1, t2);
  // The extent field of entry t0: the cache's start plus 8. Directory 5 has index 4, so 176 is
  // added.
  LW(BFC03278, a1, 0x567C, t1);
  LI(BFC0327C, a0, 1);
  JAL(BFC03280, BFC03A78, ORI(BFC03284, a2, zero, bios_cd_sector_buffer));
XL_BLOCK(BFC03288)
  LI(BFC03288, t0, 1);
  // On a failed read the directory cache and its number are still untouched and go on describing
  // the earlier directory.
  BNE(BFC0328C, v0, t0, BFC033C8, NOP(BFC03290));
XL_BLOCK(BFC03294)
  ORI(BFC03294, s4, zero, bios_cd_sector_buffer);
  LI(BFC03298, s5, bios_cd_dir_cache);
  MOVE(BFC0329C, s7, zero);
XL_BLOCK(BFC032A0)
  LBU(BFC032A0, t0, 0, s4);
  NOP(BFC032A4);
  // A record length of 0 ends the walk; the delay slot has the record's end ready in t1 for the
  // next test.
  BEQ(BFC032A8, t0, zero, BFC0333C, ADDU(BFC032AC, t1, s4, t0));
// The first address after the 2,048-byte buffer. A record that ends exactly there is still taken.
// ORI builds it because a sign-extended immediate would set the upper half.
XL_BLOCK(BFC032B0)
  ORI(BFC032B0, t2, zero, 0x8D98);
  SLTU(BFC032B4, t3, t2, t1);
  BNE(BFC032B8, t3, zero, BFC03318, NOP(BFC032BC)); // crosses the sector's end
// The extent at offset 2 and the size at offset 10 need not lie on a word boundary, where LW would
// fault, so they go through the copy routine.
XL_BLOCK(BFC032C0)
  ADDIU(BFC032C0, a0, s5, 4);
  ADDIU(BFC032C4, a1, s4, 2);
  JAL(BFC032C8, BFC085D8, LI(BFC032CC, a2, 4));
XL_BLOCK(BFC032D0)
  ADDIU(BFC032D0, a0, s5, 8);
  ADDIU(BFC032D4, a1, s4, 10);
  JAL(BFC032D8, BFC085D8, LI(BFC032DC, a2, 4));
XL_BLOCK(BFC032E0)
  LBU(BFC032E0, s6, 32, s4);
  // s6 counted the directories until here and now holds the name length.
  NOP(BFC032E4);
  SLTIU(BFC032E8, t0, s6, 15);
  BNE(BFC032EC, t0, zero, BFC032F8, NOP(BFC032F0));
XL_BLOCK(BFC032F4)
  LI(BFC032F4, s6, 14);
// A 14-character name such as README12.TXT;1 fills the 12-byte field and puts its last two
// characters and the terminator into the next entry's first word. Filling that entry starts at its
// offset 4 and leaves them whole.
XL_BLOCK(BFC032F8)
  ADDIU(BFC032F8, a0, s5, 12);
  ADDIU(BFC032FC, a1, s4, 33);
  JAL(BFC03300, BFC085D8, MOVE(BFC03304, a2, s6));
XL_BLOCK(BFC03308)
  ADDU(BFC03308, t0, s5, s6);
  SB(BFC0330C, zero, 12, t0);
  ADDIU(BFC03310, s7, s7, 1);
  ADDIU(BFC03314, s5, s5, 24);
XL_BLOCK(BFC03318)
  LBU(BFC03318, t0, 0, s4);
  // The length is read again because t0 was reused since; a length that crosses the end makes the
  // test below stop the walk.
  NOP(BFC0331C);
  ADDU(BFC03320, s4, s4, t0);
  ORI(BFC03324, t2, zero, 0x8D98);
  SLTU(BFC03328, t3, s4, t2);
  BEQ(BFC0332C, t3, zero, BFC0333C, SLTIU(BFC03330, t4, s7, 40));
// The cache holds 40 entries; records after the fortieth are not seen by the match.
XL_BLOCK(BFC03334)
  BNE(BFC03334, t4, zero, BFC032A0, NOP(BFC03338));
// Count and number are stored only after the walk, so the number names a directory whose entries
// are in place.
XL_BLOCK(BFC0333C)
  SW(BFC0333C, s7, bios_cd_dir_count, zero);
  SW(BFC03340, s3, bios_cd_dir_number, zero);
XL_BLOCK(BFC03344)
  LW(BFC03344, t8, bios_cd_dir_count, zero);
  MOVE(BFC03348, t7, s0);
  SLL(BFC0334C, t0, t7, 4);
  // 24 n = 16 n + 8 n: a start index of 2 begins 48 bytes into the cache.
  SLL(BFC03350, t1, t7, 3);
  ADDU(BFC03354, t6, t0, t1);
  ADDIU(BFC03358, t6, t6, bios_cd_dir_cache);
// The comparison is unsigned, so a negative start index fails like one at or above the count.
XL_BLOCK(BFC0335C)
  SLTU(BFC0335C, t0, t7, t8);
  BEQ(BFC03360, t0, zero, BFC033C8, ADDIU(BFC03364, t0, t6, 12));
XL_BLOCK(BFC03368)
  ADDIU(BFC03368, t1, sp, 16);
XL_BLOCK(BFC0336C)
  LBU(BFC0336C, t2, 0, t0);
  LBU(BFC03370, t3, 0, t1);
  ADDIU(BFC03374, t0, t0, 1);
  BNE(BFC03378, t2, zero, BFC03398, LI(BFC0337C, t4, 0x3F));
XL_BLOCK(BFC03380)
  BEQ(BFC03380, t3, zero, BFC033BC, NOP(BFC03384)); // the name ended: so must the pattern, or a '?' stand
// A '?' at the name's end accepts at once, without reading the rest of the pattern: AB matches
// AB?.
XL_BLOCK(BFC03388)
  BEQ(BFC03388, t3, t4, BFC033BC, NOP(BFC0338C));
XL_BLOCK(BFC03390)
  B(BFC03390, BFC033B0, NOP(BFC03394));
XL_BLOCK(BFC03398)
  BEQ(BFC03398, t3, t4, BFC033A8, NOP(BFC0339C));
// A pattern that ends before the name gives 0 here, which differs from the name's character.
XL_BLOCK(BFC033A0)
  BNE(BFC033A0, t2, t3, BFC033B0, NOP(BFC033A4));
XL_BLOCK(BFC033A8)
  B(BFC033A8, BFC0336C, ADDIU(BFC033AC, t1, t1, 1));
XL_BLOCK(BFC033B0)
  ADDIU(BFC033B0, t7, t7, 1);
  B(BFC033B4, BFC0335C, ADDIU(BFC033B8, t6, t6, 24));
XL_BLOCK(BFC033BC)
  SW(BFC033BC, t7, bios_cd_last_match, zero);
  B(BFC033C0, BFC033CC, MOVE(BFC033C4, v0, t7));
// The failure return leaves the last match as it was.
XL_BLOCK(BFC033C8)
  LI(BFC033C8, v0, -1);
XL_BLOCK(BFC033CC)
  LW(BFC033CC, ra, 92, sp);
  LW(BFC033D0, s0, 60, sp);
  LW(BFC033D4, s1, 64, sp);
  LW(BFC033D8, s2, 68, sp);
  LW(BFC033DC, s3, 72, sp);
  LW(BFC033E0, s4, 76, sp);
  LW(BFC033E4, s5, 80, sp);
  LW(BFC033E8, s6, 84, sp);
  LW(BFC033EC, s7, 88, sp);
  JR(BFC033F0, ra, ADDIU(BFC033F4, sp, sp, 96));
XL_END
