// The file table: each file of the executable's list is looked up on the
// disc once at start-up, so later loads go straight to its first sector.
#include "translated/kit/xl_kit.h"

// a0: searches allowed per file beyond the first. 1 when every file was
// found; 0 at the first that was not, leaving its entry and later ones.
XL_GAME_FN(800F6FDC, 13, (800F7010, 5), (800F7024, 3), (800F7030, 2), (800F7038, 3), (800F7044, 2),
           (800F704C, 2), (800F7054, 13), (800F7088, 1), (800F708C, 8))
XL_BLOCK(800F6FDC)
  ADDIU(800F6FDC, sp, sp, -64);
  SW(800F6FE0, s3, 52, sp);
  MOVE(800F6FE4, s3, a0);
  SW(800F6FE8, ra, 60, sp);
  SW(800F6FEC, s4, 56, sp);
  SW(800F6FF0, s2, 48, sp);
  SW(800F6FF4, s1, 44, sp);
  SW(800F6FF8, s0, 40, sp);
  ADDIU(800F6FFC, s1, sp, 16); // the library's file record
  LW(800F7000, v0, 0x24, gp);  // guest_file_count
  NOP(800F7004);
  BLEZ(800F7008, v0, 800F7088, MOVE(800F700C, s2, zero));
XL_BLOCK(800F7010) // file s2: its name, no search yet
  SLL(800F7010, v0, s2, 2);
  LUI(800F7014, at, 0x8013);
  ADDU(800F7018, at, at, v0);
  LW(800F701C, s4, 0x0BF8, at); // guest_file_names
  MOVE(800F7020, s0, zero);
XL_BLOCK(800F7024)
  MOVE(800F7024, a0, s1);
  JAL(800F7028, 80108E1C, MOVE(800F702C, a1, s4));
XL_BLOCK(800F7030)
  BNE(800F7030, v0, zero, 800F704C, ADDIU(800F7034, s0, s0, 1));
XL_BLOCK(800F7038) // not found: again while searches <= a0
  SLT(800F7038, v0, s3, s0);
  BEQ(800F703C, v0, zero, 800F7024, NOP(800F7040));
XL_BLOCK(800F7044)
  J(800F7044, 800F708C, MOVE(800F7048, v0, zero));
XL_BLOCK(800F704C)
  JAL(800F704C, 8010763C, MOVE(800F7050, a0, s1));
XL_BLOCK(800F7054) // the record's position as a sector, and its size
  SLL(800F7054, v1, s2, 2);
  LUI(800F7058, at, 0x8018);
  ADDU(800F705C, at, at, v1);
  SW(800F7060, v0, 0x4858, at); // guest_file_sector
  LW(800F7064, v0, 4, s1);
  LUI(800F7068, at, 0x8018);
  ADDU(800F706C, at, at, v1);
  SW(800F7070, v0, 0x4890, at); // guest_file_size
  LW(800F7074, v0, 0x24, gp);
  ADDIU(800F7078, s2, s2, 1);
  SLT(800F707C, v0, s2, v0);
  BNE(800F7080, v0, zero, 800F7010, NOP(800F7084));
XL_BLOCK(800F7088)
  LI(800F7088, v0, 1);
XL_BLOCK(800F708C)
  LW(800F708C, ra, 60, sp);
  LW(800F7090, s4, 56, sp);
  LW(800F7094, s3, 52, sp);
  LW(800F7098, s2, 48, sp);
  LW(800F709C, s1, 44, sp);
  LW(800F70A0, s0, 40, sp);
  JR(800F70A4, ra, ADDIU(800F70A8, sp, sp, 64));
XL_END

// Posts one read: a0 first sector, a1 sector count, a2 destination. The
// retry and settle counts stay as they are.
XL_GAME_FN(800F70AC, 6)
XL_BLOCK(800F70AC)
  SW(800F70AC, zero, 0x45C, gp); // guest_cd_req_state
  SW(800F70B0, a0, 0x460, gp);
  SW(800F70B4, a1, 0x464, gp);
  SW(800F70B8, a2, 0x468, gp);
  JR(800F70BC, ra, LI(800F70C0, v0, 1));
XL_END
