// The ISO 9660 reader's volume mount: the primary volume descriptor, the
// first path-table sector into the cache, the disc identity value.
#include "translated/bios/cdfs/guest_bios_cdfs.h"
#include "translated/kit/xl_kit.h"

// 1 when the descriptor and the path table were read and cached, else 0.
// Marks the directory cache empty. A path-table name over 31 characters is
// cut to its field.
XL_BIOS_FN(1FC03404, 11, (BFC03430, 3), (BFC0343C, 4), (BFC0344C, 5), (BFC03460, 2), (BFC03468, 2),
           (BFC03470, 4), (BFC03480, 4), (BFC03490, 7), (BFC034AC, 3), (BFC034B8, 3), (BFC034C4, 4),
           (BFC034D4, 4), (BFC034E4, 4), (BFC034F4, 10), (BFC0351C, 3), (BFC03528, 1), (BFC0352C, 4),
           (BFC0353C, 12), (BFC0356C, 2), (BFC03574, 5), (BFC03588, 1), (BFC0358C, 8))
XL_BLOCK(BFC03404)
  ADDIU(BFC03404, sp, sp, -48);
  SW(BFC03408, ra, 44, sp);
  SW(BFC0340C, s0, 16, sp);
  SW(BFC03410, s1, 20, sp);
  SW(BFC03414, s2, 24, sp);
  SW(BFC03418, s3, 28, sp);
  SW(BFC0341C, s4, 32, sp);
  LI(BFC03420, a0, 1);
  LI(BFC03424, a1, 16);
  // Sector 16 is where ISO 9660 puts the first volume descriptor.
  JAL(BFC03428, BFC03A78, ORI(BFC0342C, a2, zero, bios_cd_sector_buffer));
XL_BLOCK(BFC03430)
  LI(BFC03430, t0, 1);
  BNE(BFC03434, v0, t0, BFC03588, NOP(BFC03438));
XL_BLOCK(BFC0343C)
  LUI(BFC0343C, t1, 0xBFC1);
  ADDIU(BFC03440, t1, t1, (s16)(bios_rom_iso_identifier & 0xFFFF));
  // The buffer's second byte: the comparison skips the descriptor's type byte.
  ORI(BFC03444, t2, zero, 0x8599);
  LI(BFC03448, t3, 5);
XL_BLOCK(BFC0344C)
  LBU(BFC0344C, t4, 0, t1);
  LBU(BFC03450, t5, 0, t2);
  ADDIU(BFC03454, t1, t1, 1);
  BNE(BFC03458, t4, t5, BFC03588, ADDIU(BFC0345C, t3, t3, -1));
// A terminator in the image's text, matched in the sector, ends the comparison before five
// characters.
XL_BLOCK(BFC03460)
  BEQ(BFC03460, t4, zero, BFC03470, NOP(BFC03464));
XL_BLOCK(BFC03468)
  BNE(BFC03468, t3, zero, BFC0344C, ADDIU(BFC0346C, t2, t2, 1));
XL_BLOCK(BFC03470) // both may be unaligned
  ADDIU(BFC03470, a0, sp, 36);
  // Offset 80 of the descriptor, the volume size in its little-endian form.
  ORI(BFC03474, a1, zero, 0x85E8);
  JAL(BFC03478, BFC085D8, LI(BFC0347C, a2, 4));
XL_BLOCK(BFC03480)
  ADDIU(BFC03480, a0, sp, 40);
  // Offset 140, the sector of the little-endian path table. Both values are taken out now because
  // the second read overwrites the buffer.
  ORI(BFC03484, a1, zero, 0x8624);
  JAL(BFC03488, BFC085D8, LI(BFC0348C, a2, 4));
XL_BLOCK(BFC03490)
  LW(BFC03490, t0, 36, sp);
  NOP(BFC03494);
  SW(BFC03498, t0, bios_cd_identity, zero);
  LI(BFC0349C, a0, 1);
  LW(BFC034A0, a1, 40, sp);
  JAL(BFC034A4, BFC03A78, ORI(BFC034A8, a2, zero, bios_cd_sector_buffer));
XL_BLOCK(BFC034AC)
  LI(BFC034AC, t0, 1);
  // Up to here the path cache, its count and the directory number are unchanged, so a failure
  // leaves the earlier ones standing.
  BNE(BFC034B0, v0, t0, BFC03588, NOP(BFC034B4));
XL_BLOCK(BFC034B8)
  ORI(BFC034B8, t1, zero, bios_cd_sector_buffer);
  ORI(BFC034BC, t2, zero, 0x8D98);
  LW(BFC034C0, t0, bios_cd_identity, zero);
XL_BLOCK(BFC034C4)
  LW(BFC034C4, t3, 0, t1);
  ADDIU(BFC034C8, t1, t1, 4);
  // The XOR sits in the delay slot and so also runs on the last pass: all 512 words go into the
  // value.
  BNE(BFC034CC, t1, t2, BFC034C4, XOR(BFC034D0, t0, t0, t3));
XL_BLOCK(BFC034D4)
  SW(BFC034D4, t0, bios_cd_identity, zero);
  ORI(BFC034D8, s0, zero, bios_cd_sector_buffer);
  LI(BFC034DC, s1, 1);
  LI(BFC034E0, s2, bios_cd_path_cache);
// s0 walks the records, s1 is the number of the entry being filled and s2 its address. A name
// length of 0 ends the table.
XL_BLOCK(BFC034E4)
  LBU(BFC034E4, s3, 0, s0);
  NOP(BFC034E8);
  BEQ(BFC034EC, s3, zero, BFC03574, NOP(BFC034F0));
XL_BLOCK(BFC034F4)
  SW(BFC034F4, s1, 0, s2);
  // The parent's number is put together from its two bytes, low one first: 0x2C, 0x01 gives 300.
  LBU(BFC034F8, t1, 7, s0);
  LBU(BFC034FC, t0, 6, s0);
  SLL(BFC03500, t1, t1, 8);
  ADDU(BFC03504, t0, t0, t1);
  SW(BFC03508, t0, 4, s2);
  ADDIU(BFC0350C, a0, s2, 8);
  ADDIU(BFC03510, a1, s0, 2);
  JAL(BFC03514, BFC085D8, LI(BFC03518, a2, 4));
XL_BLOCK(BFC0351C)
  SLTIU(BFC0351C, t0, s3, 32);
  // s4 is the length to copy, while s3 keeps the full length, which the step to the next record
  // needs.
  BNE(BFC03520, t0, zero, BFC0352C, MOVE(BFC03524, s4, s3));
XL_BLOCK(BFC03528)
  LI(BFC03528, s4, 31);
XL_BLOCK(BFC0352C)
  ADDIU(BFC0352C, a0, s2, 12);
  ADDIU(BFC03530, a1, s0, 8);
  JAL(BFC03534, BFC085D8, MOVE(BFC03538, a2, s4));
XL_BLOCK(BFC0353C)
  ADDU(BFC0353C, t0, s2, s4);
  // With the longest copy of 31 this is the entry's last byte, 12 + 31 = 43.
  SB(BFC03540, zero, 12, t0);
  // A record is 8 bytes plus the name, padded to an even length: a name of 5 gives 1 + 5 + 8 = 14.
  ANDI(BFC03544, t0, s3, 1);
  ADDU(BFC03548, t0, t0, s3);
  ADDIU(BFC0354C, t0, t0, 8);
  ADDU(BFC03550, s0, s0, t0);
  ADDIU(BFC03554, s1, s1, 1);
  ADDIU(BFC03558, s2, s2, 44);
  ORI(BFC0355C, t1, zero, 0x8D98);
  SLTU(BFC03560, t0, s0, t1);
  // Number 46 would be past the 45 entries of the cache, so the loop goes on only below it.
  BEQ(BFC03564, t0, zero, BFC03574, SLTIU(BFC03568, t1, s1, 46));
XL_BLOCK(BFC0356C)
  BNE(BFC0356C, t1, zero, BFC034E4, NOP(BFC03570));
// s1 is one above the last number stored on each way here, so one less is the count.
XL_BLOCK(BFC03574)
  ADDIU(BFC03574, s1, s1, -1);
  // Entry numbers start at 1, so 0 matches no directory and the next lookup has to read its
  // directory from the new disc data.
  SW(BFC03578, zero, bios_cd_dir_number, zero);
  SW(BFC0357C, s1, bios_cd_path_count, zero);
  B(BFC03580, BFC0358C, LI(BFC03584, v0, 1));
XL_BLOCK(BFC03588)
  MOVE(BFC03588, v0, zero);
XL_BLOCK(BFC0358C)
  LW(BFC0358C, ra, 44, sp);
  LW(BFC03590, s0, 16, sp);
  LW(BFC03594, s1, 20, sp);
  LW(BFC03598, s2, 24, sp);
  LW(BFC0359C, s3, 28, sp);
  LW(BFC035A0, s4, 32, sp);
  JR(BFC035A4, ra, ADDIU(BFC035A8, sp, sp, 48));
XL_END
