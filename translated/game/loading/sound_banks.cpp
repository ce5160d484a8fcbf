// The stage sound banks: each bank's header registered with the sound
// library and kept, its sample data passed on to sound memory.
#include "translated/kit/xl_kit.h"

// a0: bank, a1: part (bit 0: 1 header, 0 sample data), a2: destination.
// The entry's byte size.
XL_GAME_FN(800F857C, 16, (800F85BC, 2), (800F85C4, 2), (800F85CC, 2), (800F85D4, 2), (800F85DC, 5))
XL_BLOCK(800F857C)
  ADDIU(800F857C, sp, sp, -24);
  SW(800F8580, s0, 16, sp);
  SW(800F8584, ra, 20, sp);
  ANDI(800F8588, a1, a1, 1);
  SLL(800F858C, a0, a0, 1);
  ADDU(800F8590, a0, a0, a1);
  SLL(800F8594, a0, a0, 3);
  LUI(800F8598, v0, 0x8013);
  ADDIU(800F859C, v0, v0, 0x1CB4); // guest_sound_archive_rows
  ADDU(800F85A0, s0, a0, v0);
  LUI(800F85A4, v0, 0x8018);
  LW(800F85A8, v0, 0x4888, v0); // the sound archive's first sector
  LHU(800F85AC, a0, 0, s0);
  LHU(800F85B0, a1, 2, s0);
  JAL(800F85B4, 800F70AC, ADDU(800F85B8, a0, v0, a0));
XL_BLOCK(800F85BC)
  JAL(800F85BC, 800F70C4, LI(800F85C0, a0, 10));
XL_BLOCK(800F85C4)
  BEQ(800F85C4, v0, zero, 800F85DC, NOP(800F85C8));
XL_BLOCK(800F85CC)
  JAL(800F85CC, 801060EC, LI(800F85D0, a0, 1));
XL_BLOCK(800F85D4)
  J(800F85D4, 800F85BC, NOP(800F85D8));
XL_BLOCK(800F85DC)
  LW(800F85DC, v0, 4, s0);
  LW(800F85E0, ra, 20, sp);
  LW(800F85E4, s0, 16, sp);
  JR(800F85E8, ra, ADDIU(800F85EC, sp, sp, 24));
XL_END

// a0: bank, a1: library number asked for, a2: destination, a3: where the
// header's size goes, or 0. The header stays at a2; the sample data lands
// behind it and goes to sound memory. The library's number, -1 refused.
XL_GAME_FN(800F85F0, 13, (800F8624, 5), (800F8638, 6), (800F8650, 3), (800F865C, 2), (800F8664, 2),
           (800F866C, 1), (800F8670, 8))
XL_BLOCK(800F85F0)
  ADDIU(800F85F0, sp, sp, -40);
  SW(800F85F4, s0, 16, sp);
  SW(800F85F8, s1, 20, sp);
  SW(800F85FC, s2, 24, sp);
  SW(800F8600, s3, 28, sp);
  SW(800F8604, s4, 32, sp);
  SW(800F8608, ra, 36, sp);
  MOVE(800F860C, s0, a0);
  MOVE(800F8610, s1, a1);
  MOVE(800F8614, s2, a2);
  MOVE(800F8618, s3, a3);
  JAL(800F861C, 800F857C, LI(800F8620, a1, 1)); // the header
XL_BLOCK(800F8624)
  MOVE(800F8624, s4, v0);
  MOVE(800F8628, a0, s2);
  SLL(800F862C, a1, s1, 16);
  JAL(800F8630, 8010547C, SRA(800F8634, a1, a1, 16)); // register it
XL_BLOCK(800F8638)
  SLL(800F8638, s1, v0, 16);
  SRA(800F863C, s1, s1, 16);
  MOVE(800F8640, a0, s0);
  MOVE(800F8644, a1, zero);
  JAL(800F8648, 800F857C, ADDU(800F864C, a2, s2, s4)); // the sample data, refused or not
XL_BLOCK(800F8650)
  ADDU(800F8650, a0, s2, s4);
  JAL(800F8654, 80105C3C, MOVE(800F8658, a1, s1));
XL_BLOCK(800F865C)
  JAL(800F865C, 80105DEC, LI(800F8660, a0, 1));
XL_BLOCK(800F8664)
  BEQ(800F8664, s3, zero, 800F8670, MOVE(800F8668, v0, s1));
XL_BLOCK(800F866C)
  SW(800F866C, s4, 0, s3);
XL_BLOCK(800F8670)
  LW(800F8670, ra, 36, sp);
  LW(800F8674, s4, 32, sp);
  LW(800F8678, s3, 28, sp);
  LW(800F867C, s2, 24, sp);
  LW(800F8680, s1, 20, sp);
  LW(800F8684, s0, 16, sp);
  JR(800F8688, ra, ADDIU(800F868C, sp, sp, 40));
XL_END

// Loads the banks the secondary kinds in use need, headers kept from the
// aligned load address, and maps each kind to its library number (0xFF:
// none). The headers' total size; the load address ends twice that past
// the start.
XL_GAME_FN(800F8694, 17, (800F86D8, 5), (800F86EC, 3), (800F86F8, 3), (800F8704, 5), (800F8718, 5),
           (800F872C, 2), (800F8734, 4), (800F8744, 2), (800F874C, 5), (800F8760, 4), (800F8770, 6),
           (800F8788, 4), (800F8798, 1), (800F879C, 5), (800F87B0, 4), (800F87C0, 4), (800F87D0, 11))
XL_BLOCK(800F8694)
  ADDIU(800F8694, sp, sp, -104);
  SW(800F8698, s0, 80, sp);
  SW(800F869C, s1, 84, sp);
  SW(800F86A0, s2, 88, sp);
  SW(800F86A4, s3, 92, sp);
  SW(800F86A8, s4, 96, sp);
  SW(800F86AC, ra, 100, sp);
  LW(800F86B0, v0, 0xB4, gp); // guest_load_address
  NOP(800F86B4);
  ADDIU(800F86B8, v0, v0, 3);
  LI(800F86BC, v1, -4);
  AND(800F86C0, s2, v0, v1);
  MOVE(800F86C4, s3, zero);
  ADDIU(800F86C8, a0, sp, 56); // the bank marks
  MOVE(800F86CC, a1, zero);
  JAL(800F86D0, 801282AC, LI(800F86D4, a2, 20));
XL_BLOCK(800F86D8)
  LUI(800F86D8, a0, 0x8018);
  ADDIU(800F86DC, a0, a0, 0x4830); // guest_sound_bank_map
  LI(800F86E0, a1, -1);
  JAL(800F86E4, 801282AC, LI(800F86E8, a2, 38));
XL_BLOCK(800F86EC)
  ADDIU(800F86EC, a0, sp, 16); // the kind marks
  JAL(800F86F0, 800F55F4, LI(800F86F4, a1, 38));
XL_BLOCK(800F86F8)
  MOVE(800F86F8, s0, zero);
  LUI(800F86FC, s1, 0x8013);
  ADDIU(800F8700, s1, s1, 0x0B1C); // guest_kind_sounds
XL_BLOCK(800F8704)
  ADDU(800F8704, v0, sp, s0);
  LBU(800F8708, v0, 16, v0);
  NOP(800F870C);
  BEQ(800F8710, v0, zero, 800F8734, NOP(800F8714));
XL_BLOCK(800F8718)
  LHU(800F8718, v1, 0, s1);
  NOP(800F871C);
  SLTIU(800F8720, v0, v1, 19);
  BEQ(800F8724, v0, zero, 800F8734, ADDU(800F8728, v1, sp, v1));
XL_BLOCK(800F872C)
  LI(800F872C, v0, 1);
  SB(800F8730, v0, 56, v1);
XL_BLOCK(800F8734)
  ADDIU(800F8734, s0, s0, 1);
  SLTI(800F8738, v0, s0, 38);
  BNE(800F873C, v0, zero, 800F8704, ADDIU(800F8740, s1, s1, 4));
XL_BLOCK(800F8744)
  MOVE(800F8744, s0, zero);
  LI(800F8748, s4, 3); // library numbers from 3 up
XL_BLOCK(800F874C)
  ADDU(800F874C, v0, sp, s0);
  LBU(800F8750, v0, 56, v0);
  NOP(800F8754);
  BEQ(800F8758, v0, zero, 800F87C0, MOVE(800F875C, a0, s0));
XL_BLOCK(800F8760)
  MOVE(800F8760, a1, s4);
  MOVE(800F8764, a2, s2);
  JAL(800F8768, 800F85F0, ADDIU(800F876C, a3, sp, 76));
XL_BLOCK(800F8770)
  ADDIU(800F8770, s4, s4, 1);
  MOVE(800F8774, a0, zero);
  LUI(800F8778, a1, 0x8013);
  ADDIU(800F877C, a1, a1, 0x0B1C);
  LUI(800F8780, a2, 0x8018);
  ADDIU(800F8784, a2, a2, 0x4830);
XL_BLOCK(800F8788) // every kind of this bank, in use or not
  LH(800F8788, v1, 0, a1);
  NOP(800F878C);
  BNE(800F8790, v1, s0, 800F879C, NOP(800F8794));
XL_BLOCK(800F8798)
  SB(800F8798, v0, 0, a2);
XL_BLOCK(800F879C)
  ADDIU(800F879C, a0, a0, 1);
  ADDIU(800F87A0, a1, a1, 4);
  SLTI(800F87A4, v1, a0, 38);
  BNE(800F87A8, v1, zero, 800F8788, ADDIU(800F87AC, a2, a2, 1));
XL_BLOCK(800F87B0) // the next header over this bank's sample data
  LW(800F87B0, v0, 76, sp);
  NOP(800F87B4);
  ADDU(800F87B8, s3, s3, v0);
  ADDU(800F87BC, s2, s2, v0);
XL_BLOCK(800F87C0)
  ADDIU(800F87C0, s0, s0, 1);
  SLTI(800F87C4, v0, s0, 19);
  BNE(800F87C8, v0, zero, 800F874C, NOP(800F87CC));
XL_BLOCK(800F87D0)
  ADDU(800F87D0, v0, s2, s3);
  SW(800F87D4, v0, 0xB4, gp);
  MOVE(800F87D8, v0, s3);
  LW(800F87DC, ra, 100, sp);
  LW(800F87E0, s4, 96, sp);
  LW(800F87E4, s3, 92, sp);
  LW(800F87E8, s2, 88, sp);
  LW(800F87EC, s1, 84, sp);
  LW(800F87F0, s0, 80, sp);
  JR(800F87F4, ra, ADDIU(800F87F8, sp, sp, 104));
XL_END
