// The lit gouraud quad renderers of subdivided models: each front face's
// corners, screen words, depths, four lit corner colours, ordering-table
// entry and command byte go to the work area, then the gouraud quad level
// chain splits and draws it. Both keep the packet pointer, the records done
// and the record start in the frame.
#include "translated/kit/xl_kit.h"

// a0: records (24 bytes: code +3, colour +4, normal and corner index pairs
// +8..+22), a1: vertices, a2: normals (fp), a3: p (kept at +64); sp+16:
// count (read at every tail), shift, header, work area. Frame words: +52
// OTZ of the four corners, +56 flag, +60 record start, +68 records done,
// +72 level 0.
XL_GAME_FN(8011DBBC, 29, (8011DC30, 1), (8011DC34, 63), (8011DD30, 2), (8011DD38, 4), (8011DD48, 19), (8011DD94, 6), (8011DDAC, 21), (8011DE00, 1), (8011DE04, 10), (8011DE2C, 13))
XL_BLOCK(8011DBBC) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011DBBC, sp, sp, -120);
  SW(8011DBC0, s6, 104, sp);
  LW(8011DBC4, s6, 148, sp);
  SW(8011DBC8, s7, 108, sp);
  MOVE(8011DBCC, s7, a1);
  SW(8011DBD0, fp, 112, sp);
  MOVE(8011DBD4, fp, a2);
  SW(8011DBD8, ra, 116, sp);
  SW(8011DBDC, s5, 100, sp);
  SW(8011DBE0, s4, 96, sp);
  SW(8011DBE4, s3, 92, sp);
  SW(8011DBE8, s2, 88, sp);
  SW(8011DBEC, s1, 84, sp);
  SW(8011DBF0, s0, 80, sp);
  SW(8011DBF4, a0, 60, sp);
  SW(8011DBF8, a3, 64, sp);
  SW(8011DBFC, zero, 68, sp);
  ADDIU(8011DC00, s5, s6, 24);
  ADDIU(8011DC04, s4, s6, 48);
  ADDIU(8011DC08, s3, s6, 72);
  ADDIU(8011DC0C, s2, s6, 96);
  SW(8011DC10, s5, 240, s6);
  SW(8011DC14, s4, 244, s6);
  SW(8011DC18, s3, 248, s6);
  SW(8011DC1C, s2, 252, s6);
  LW(8011DC20, v0, 136, sp);
  ADDIU(8011DC24, t0, s6, 120);
  BEQ(8011DC28, v0, zero, 8011DE2C, SW(8011DC2C, t0, 72, sp));
XL_BLOCK(8011DC30) // the record cursor
  ADDIU(8011DC30, s1, a0, 3);
XL_BLOCK(8011DC34) // loop head: the four corners copied, the transform
  LHU(8011DC34, v0, 7, s1);
  MOVE(8011DC38, a0, s5);
  SLL(8011DC3C, v0, v0, 3);
  ADDU(8011DC40, v0, v0, s7);
  LWL(8011DC44, v1, 3, v0);
  LWR(8011DC48, v1, 0, v0);
  LWL(8011DC4C, t0, 7, v0);
  LWR(8011DC50, t0, 4, v0);
  SWL(8011DC54, v1, 3, s5);
  SWR(8011DC58, v1, 0, s5);
  SWL(8011DC5C, t0, 7, s5);
  SWR(8011DC60, t0, 4, s5);
  LHU(8011DC64, v0, 11, s1);
  MOVE(8011DC68, a1, s4);
  SLL(8011DC6C, v0, v0, 3);
  ADDU(8011DC70, v0, v0, s7);
  LWL(8011DC74, v1, 3, v0);
  LWR(8011DC78, v1, 0, v0);
  LWL(8011DC7C, t0, 7, v0);
  LWR(8011DC80, t0, 4, v0);
  SWL(8011DC84, v1, 3, s4);
  SWR(8011DC88, v1, 0, s4);
  SWL(8011DC8C, t0, 7, s4);
  SWR(8011DC90, t0, 4, s4);
  LHU(8011DC94, v0, 15, s1);
  MOVE(8011DC98, a2, s3);
  SLL(8011DC9C, v0, v0, 3);
  ADDU(8011DCA0, v0, v0, s7);
  LWL(8011DCA4, v1, 3, v0);
  LWR(8011DCA8, v1, 0, v0);
  LWL(8011DCAC, t0, 7, v0);
  LWR(8011DCB0, t0, 4, v0);
  SWL(8011DCB4, v1, 3, s3);
  SWR(8011DCB8, v1, 0, s3);
  SWL(8011DCBC, t0, 7, s3);
  SWR(8011DCC0, t0, 4, s3);
  LHU(8011DCC4, v0, 19, s1);
  MOVE(8011DCC8, a3, s2);
  SLL(8011DCCC, v0, v0, 3);
  ADDU(8011DCD0, v0, v0, s7);
  LWL(8011DCD4, v1, 3, v0);
  LWR(8011DCD8, v1, 0, v0);
  LWL(8011DCDC, t0, 7, v0);
  LWR(8011DCE0, t0, 4, v0);
  SWL(8011DCE4, v1, 3, s2);
  SWR(8011DCE8, v1, 0, s2);
  SWL(8011DCEC, t0, 7, s2);
  SWR(8011DCF0, t0, 4, s2);
  ADDIU(8011DCF4, v0, s5, 16);
  SW(8011DCF8, v0, 16, sp);
  ADDIU(8011DCFC, v0, s4, 16);
  SW(8011DD00, v0, 20, sp);
  ADDIU(8011DD04, v0, s3, 16);
  SW(8011DD08, v0, 24, sp);
  ADDIU(8011DD0C, v0, s2, 16);
  SW(8011DD10, v0, 28, sp);
  ADDIU(8011DD14, v0, sp, 48);
  SW(8011DD18, v0, 32, sp);
  ADDIU(8011DD1C, v0, sp, 52);
  SW(8011DD20, v0, 36, sp);
  ADDIU(8011DD24, v0, sp, 56);
  JAL(8011DD28, 8010D46C, SW(8011DD2C, v0, 40, sp));
XL_BLOCK(8011DD30) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011DD30, v0, 8011DE04, ADDIU(8011DD34, a0, s5, 20));
XL_BLOCK(8011DD38) // the screen depths
  ADDIU(8011DD38, a1, s4, 20);
  ADDIU(8011DD3C, a2, s3, 20);
  JAL(8011DD40, 8010D44C, ADDIU(8011DD44, a3, s2, 20));
XL_BLOCK(8011DD48) // corners 0-2 lit from the record's colour word by their normals
  LW(8011DD48, t0, 60, sp);
  ADDIU(8011DD4C, v0, s5, 12);
  SW(8011DD50, v0, 16, sp);
  LHU(8011DD54, a0, 8, t0);
  LHU(8011DD58, a1, 12, t0);
  LHU(8011DD5C, a2, 16, t0);
  ADDIU(8011DD60, v0, s4, 12);
  SW(8011DD64, v0, 20, sp);
  ADDIU(8011DD68, v0, s3, 12);
  SW(8011DD6C, v0, 24, sp);
  SLL(8011DD70, a0, a0, 3);
  SLL(8011DD74, a1, a1, 3);
  SLL(8011DD78, a2, a2, 3);
  ADDU(8011DD7C, a0, a0, fp);
  ADDU(8011DD80, a1, a1, fp);
  ADDU(8011DD84, a2, a2, fp);
  ADDIU(8011DD88, s0, t0, 4);
  JAL(8011DD8C, 8010BEF0, MOVE(8011DD90, a3, s0));
XL_BLOCK(8011DD94) // corner 3 lit by its normal
  LHU(8011DD94, a0, 16, s0);
  MOVE(8011DD98, a1, s0);
  SLL(8011DD9C, a0, a0, 3);
  ADDU(8011DDA0, a0, a0, fp);
  JAL(8011DDA4, 8010BED0, ADDIU(8011DDA8, a2, s2, 12));
XL_BLOCK(8011DDAC) // ordering-table slot (unbounded), command byte, the gouraud quad level chain
  LW(8011DDAC, a0, 64, sp);
  MOVE(8011DDB0, a1, s6);
  LW(8011DDB4, t0, 144, sp);
  LHU(8011DDB8, v0, 52, sp);
  LW(8011DDBC, v1, 8, t0);
  LW(8011DDC0, t2, 140, sp);
  SUBU(8011DDC4, v0, v0, v1);
  SRLV(8011DDC8, v0, v0, t2);
  LW(8011DDCC, a3, 72, sp);
  LW(8011DDD0, v1, 4, t0);
  SLL(8011DDD4, v0, v0, 2);
  ADDU(8011DDD8, v1, v1, v0);
  LUI(8011DDDC, v0, 0x801B);
  LBU(8011DDE0, v0, -0x3244, v0);
  MOVE(8011DDE4, a2, zero);
  SW(8011DDE8, v1, 20, s6);
  LBU(8011DDEC, v1, 0, s1);
  SLL(8011DDF0, v0, v0, 1);
  OR(8011DDF4, v1, v1, v0);
  JAL(8011DDF8, 8010F514, SB(8011DDFC, v1, 19, s6));
XL_BLOCK(8011DE00) // the chain's packet pointer, kept in the frame
  SW(8011DE00, v0, 64, sp);
XL_BLOCK(8011DE04) // loop tail: the record start and the records done kept in the frame
  LW(8011DE04, t0, 60, sp);
  LW(8011DE08, t1, 68, sp);
  LW(8011DE0C, v1, 136, sp);
  ADDIU(8011DE10, t0, t0, 24);
  ADDIU(8011DE14, t1, t1, 1);
  SW(8011DE18, t0, 60, sp);
  SW(8011DE1C, t1, 68, sp);
  SLTU(8011DE20, v0, t1, v1);
  BNE(8011DE24, v0, zero, 8011DC34, ADDIU(8011DE28, s1, s1, 24));
XL_BLOCK(8011DE2C) // exit: the packet pointer
  LW(8011DE2C, v0, 64, sp);
  LW(8011DE30, ra, 116, sp);
  LW(8011DE34, fp, 112, sp);
  LW(8011DE38, s7, 108, sp);
  LW(8011DE3C, s6, 104, sp);
  LW(8011DE40, s5, 100, sp);
  LW(8011DE44, s4, 96, sp);
  LW(8011DE48, s3, 92, sp);
  LW(8011DE4C, s2, 88, sp);
  LW(8011DE50, s1, 84, sp);
  LW(8011DE54, s0, 80, sp);
  JR(8011DE58, ra, ADDIU(8011DE5C, sp, sp, 120));
XL_END

// Corners 0-2 through the per-vertex cued helper, corner 3 transformed on
// its own and lit with its own cue factor (+72); the slot comes from the
// three-corner depth at +64. Frame words: +68 flag (its address at +92,
// stored once per call), +76 record start, +80 p, +84 records done, +88
// level 0.
XL_GAME_FN(8011DE6C, 29, (8011DEE0, 3), (8011DEEC, 80), (8011E02C, 2), (8011E034, 4), (8011E044, 5), (8011E058, 7), (8011E074, 21), (8011E0C8, 1), (8011E0CC, 10), (8011E0F4, 13))
XL_BLOCK(8011DE6C) // the frame, the level-0 corner words, a count of 0 goes to the exit
  ADDIU(8011DE6C, sp, sp, -136);
  SW(8011DE70, s6, 120, sp);
  LW(8011DE74, s6, 164, sp);
  SW(8011DE78, s7, 124, sp);
  MOVE(8011DE7C, s7, a1);
  SW(8011DE80, fp, 128, sp);
  MOVE(8011DE84, fp, a2);
  SW(8011DE88, ra, 132, sp);
  SW(8011DE8C, s5, 116, sp);
  SW(8011DE90, s4, 112, sp);
  SW(8011DE94, s3, 108, sp);
  SW(8011DE98, s2, 104, sp);
  SW(8011DE9C, s1, 100, sp);
  SW(8011DEA0, s0, 96, sp);
  SW(8011DEA4, a0, 76, sp);
  SW(8011DEA8, a3, 80, sp);
  SW(8011DEAC, zero, 84, sp);
  ADDIU(8011DEB0, s5, s6, 24);
  ADDIU(8011DEB4, s4, s6, 48);
  ADDIU(8011DEB8, s3, s6, 72);
  ADDIU(8011DEBC, s2, s6, 96);
  SW(8011DEC0, s5, 240, s6);
  SW(8011DEC4, s4, 244, s6);
  SW(8011DEC8, s3, 248, s6);
  SW(8011DECC, s2, 252, s6);
  LW(8011DED0, v0, 152, sp);
  ADDIU(8011DED4, t0, s6, 120);
  BEQ(8011DED8, v0, zero, 8011E0F4, SW(8011DEDC, t0, 88, sp));
XL_BLOCK(8011DEE0) // the flag word's address, the record cursor
  ADDIU(8011DEE0, t0, sp, 68);
  SW(8011DEE4, t0, 92, sp);
  ADDIU(8011DEE8, s0, a0, 3);
XL_BLOCK(8011DEEC) // loop head: the four corners copied; corners 0-2 transformed, tested and lit with depth cueing
  LHU(8011DEEC, v0, 7, s0);
  MOVE(8011DEF0, a0, s5);
  SLL(8011DEF4, v0, v0, 3);
  ADDU(8011DEF8, v0, v0, s7);
  LWL(8011DEFC, v1, 3, v0);
  LWR(8011DF00, v1, 0, v0);
  LWL(8011DF04, t0, 7, v0);
  LWR(8011DF08, t0, 4, v0);
  SWL(8011DF0C, v1, 3, s5);
  SWR(8011DF10, v1, 0, s5);
  SWL(8011DF14, t0, 7, s5);
  SWR(8011DF18, t0, 4, s5);
  LHU(8011DF1C, v0, 11, s0);
  MOVE(8011DF20, a1, s4);
  SLL(8011DF24, v0, v0, 3);
  ADDU(8011DF28, v0, v0, s7);
  LWL(8011DF2C, v1, 3, v0);
  LWR(8011DF30, v1, 0, v0);
  LWL(8011DF34, t0, 7, v0);
  LWR(8011DF38, t0, 4, v0);
  SWL(8011DF3C, v1, 3, s4);
  SWR(8011DF40, v1, 0, s4);
  SWL(8011DF44, t0, 7, s4);
  SWR(8011DF48, t0, 4, s4);
  LHU(8011DF4C, v0, 15, s0);
  MOVE(8011DF50, a2, s3);
  SLL(8011DF54, v0, v0, 3);
  ADDU(8011DF58, v0, v0, s7);
  LWL(8011DF5C, v1, 3, v0);
  LWR(8011DF60, v1, 0, v0);
  LWL(8011DF64, t0, 7, v0);
  LWR(8011DF68, t0, 4, v0);
  SWL(8011DF6C, v1, 3, s3);
  SWR(8011DF70, v1, 0, s3);
  SWL(8011DF74, t0, 7, s3);
  SWR(8011DF78, t0, 4, s3);
  LHU(8011DF7C, v0, 19, s0);
  MOVE(8011DF80, a3, s2);
  SLL(8011DF84, v0, v0, 3);
  ADDU(8011DF88, v0, v0, s7);
  LWL(8011DF8C, v1, 3, v0);
  LWR(8011DF90, v1, 0, v0);
  LWL(8011DF94, t0, 7, v0);
  LWR(8011DF98, t0, 4, v0);
  SWL(8011DF9C, v1, 3, s2);
  SWR(8011DFA0, v1, 0, s2);
  SWL(8011DFA4, t0, 7, s2);
  SWR(8011DFA8, t0, 4, s2);
  LW(8011DFAC, t0, 76, sp);
  LW(8011DFB0, t1, 92, sp);
  NOP(8011DFB4);
  LHU(8011DFB8, a3, 8, t0);
  LHU(8011DFBC, v0, 12, t0);
  LHU(8011DFC0, v1, 16, t0);
  SLL(8011DFC4, a3, a3, 3);
  ADDU(8011DFC8, a3, a3, fp);
  SLL(8011DFCC, v0, v0, 3);
  ADDU(8011DFD0, v0, v0, fp);
  SW(8011DFD4, v0, 16, sp);
  SLL(8011DFD8, v1, v1, 3);
  ADDU(8011DFDC, v1, v1, fp);
  SW(8011DFE0, v1, 20, sp);
  ADDIU(8011DFE4, s1, t0, 4);
  SW(8011DFE8, s1, 24, sp);
  ADDIU(8011DFEC, v0, s5, 16);
  SW(8011DFF0, v0, 28, sp);
  ADDIU(8011DFF4, v0, s4, 16);
  SW(8011DFF8, v0, 32, sp);
  ADDIU(8011DFFC, v0, s3, 16);
  SW(8011E000, v0, 36, sp);
  ADDIU(8011E004, v0, s5, 12);
  SW(8011E008, v0, 40, sp);
  ADDIU(8011E00C, v0, s4, 12);
  SW(8011E010, v0, 44, sp);
  ADDIU(8011E014, v0, s3, 12);
  SW(8011E018, v0, 48, sp);
  ADDIU(8011E01C, v0, sp, 64);
  SW(8011E020, v0, 52, sp);
  JAL(8011E024, 8011B9AC, SW(8011E028, t1, 56, sp));
XL_BLOCK(8011E02C) // facing of corners 0-2: 0 or less skips the quad
  BLEZ(8011E02C, v0, 8011E0CC, MOVE(8011E030, a0, s2));
XL_BLOCK(8011E034) // corner 3 transformed, its cue factor at +72
  LW(8011E034, a3, 92, sp);
  ADDIU(8011E038, a1, s2, 16);
  JAL(8011E03C, 8010C1BC, ADDIU(8011E040, a2, sp, 72));
XL_BLOCK(8011E044) // the screen depths
  ADDIU(8011E044, a0, s5, 20);
  ADDIU(8011E048, a1, s4, 20);
  ADDIU(8011E04C, a2, s3, 20);
  JAL(8011E050, 8010D44C, ADDIU(8011E054, a3, s2, 20));
XL_BLOCK(8011E058) // corner 3 lit and cued by its own factor
  LHU(8011E058, a0, 17, s0);
  MOVE(8011E05C, a1, s1);
  SLL(8011E060, a0, a0, 3);
  ADDU(8011E064, a0, a0, fp);
  LW(8011E068, a2, 72, sp);
  JAL(8011E06C, 8010BE64, ADDIU(8011E070, a3, s2, 12));
XL_BLOCK(8011E074) // ordering-table slot from the three-corner depth (unbounded), command byte, the gouraud quad level chain
  LW(8011E074, a0, 80, sp);
  MOVE(8011E078, a1, s6);
  LW(8011E07C, t0, 160, sp);
  LHU(8011E080, v0, 64, sp);
  LW(8011E084, v1, 8, t0);
  LW(8011E088, t2, 156, sp);
  SUBU(8011E08C, v0, v0, v1);
  SRLV(8011E090, v0, v0, t2);
  LW(8011E094, a3, 88, sp);
  LW(8011E098, v1, 4, t0);
  SLL(8011E09C, v0, v0, 2);
  ADDU(8011E0A0, v1, v1, v0);
  LUI(8011E0A4, v0, 0x801B);
  LBU(8011E0A8, v0, -0x3244, v0);
  MOVE(8011E0AC, a2, zero);
  SW(8011E0B0, v1, 20, s6);
  LBU(8011E0B4, v1, 0, s0);
  SLL(8011E0B8, v0, v0, 1);
  OR(8011E0BC, v1, v1, v0);
  JAL(8011E0C0, 8010F514, SB(8011E0C4, v1, 19, s6));
XL_BLOCK(8011E0C8) // the chain's packet pointer, kept in the frame
  SW(8011E0C8, v0, 80, sp);
XL_BLOCK(8011E0CC) // loop tail: the record start and the records done kept in the frame
  LW(8011E0CC, t0, 76, sp);
  LW(8011E0D0, t1, 84, sp);
  LW(8011E0D4, v1, 152, sp);
  ADDIU(8011E0D8, t0, t0, 24);
  ADDIU(8011E0DC, t1, t1, 1);
  SW(8011E0E0, t0, 76, sp);
  SW(8011E0E4, t1, 84, sp);
  SLTU(8011E0E8, v0, t1, v1);
  BNE(8011E0EC, v0, zero, 8011DEEC, ADDIU(8011E0F0, s0, s0, 24));
XL_BLOCK(8011E0F4) // exit: the packet pointer
  LW(8011E0F4, v0, 80, sp);
  LW(8011E0F8, ra, 132, sp);
  LW(8011E0FC, fp, 128, sp);
  LW(8011E100, s7, 124, sp);
  LW(8011E104, s6, 120, sp);
  LW(8011E108, s5, 116, sp);
  LW(8011E10C, s4, 112, sp);
  LW(8011E110, s3, 108, sp);
  LW(8011E114, s2, 104, sp);
  LW(8011E118, s1, 100, sp);
  LW(8011E11C, s0, 96, sp);
  JR(8011E120, ra, ADDIU(8011E124, sp, sp, 136));
XL_END
