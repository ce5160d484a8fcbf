// The palette animation: the three colour tables cycled or lit at their
// paces by the game state's case of the game image, each changed table
// uploaded to VRAM row 480.
#include "translated/game/images/guest_game_images.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "translated/kit/xl_kit.h"

// No arguments. The counter steps on every call; states 2-14 pick a case
// through the table at 0x800E1C44, the others none. s0 the counter's page,
// s1 the tables' page, s2 480 and s3 16 for the rectangle at sp+16.
// Frame 48: s0-s3 +24, ra +40.
XL_GAME_SWITCH_FN(800E605C, (800E60C4, 800E6270, 800E6304, 800E636C, 800E6384, 800E639C, 800E63B4, 800E6468, 800E6498,
                  800E64C0, 800E64E0, 800E64F8, 800E6544, 800E65EC, 800E6708), 18, (800E60A4, 8), (800E60C4, 5),
                  (800E60D8, 4), (800E60E8, 5), (800E60FC, 9), (800E6120, 5), (800E6134, 4), (800E6144, 5),
                  (800E6158, 10), (800E6180, 5), (800E6194, 4), (800E61A4, 5), (800E61B8, 10), (800E61E0, 36),
                  (800E6270, 5), (800E6284, 29), (800E62F8, 3), (800E6304, 5), (800E6318, 6), (800E6330, 1),
                  (800E6334, 6), (800E634C, 6), (800E6364, 2), (800E636C, 6), (800E6384, 6), (800E639C, 6),
                  (800E63B4, 4), (800E63C4, 9), (800E63E8, 5), (800E63FC, 6), (800E6414, 1), (800E6418, 6),
                  (800E6430, 6), (800E6448, 8), (800E6468, 11), (800E6494, 1), (800E6498, 9), (800E64BC, 1),
                  (800E64C0, 8), (800E64E0, 6), (800E64F8, 4), (800E6508, 1), (800E650C, 9), (800E6530, 5),
                  (800E6544, 5), (800E6558, 18), (800E65A0, 17), (800E65E4, 2), (800E65EC, 5), (800E6600, 21),
                  (800E6654, 22), (800E66AC, 21), (800E6700, 2), (800E6708, 7))
XL_BLOCK(800E605C)
  ADDIU(800E605C, sp, sp, -48);
  // s0 to s3 and ra are saved before the state is looked at, because the exit at 800E6708 restores
  // all of them on every path, including the one that picks no case.
  SW(800E6060, s0, 24, sp);
  SW(800E6064, s1, 28, sp);
  SW(800E6068, s2, 32, sp);
  SW(800E606C, s3, 36, sp);
  SW(800E6070, ra, 40, sp);
  LUI(800E6074, s0, 0x8014);
  LW(800E6078, v0, -0x4578, s0); // guest_palette_anim_counter
  LUI(800E607C, v1, 0x8014);
  LHU(800E6080, v1, -0x45B6, v1); // guest_game_state
  ADDIU(800E6084, v0, v0, 1);
  // The stepped counter is stored before the state test, so it also advances in states without a
  // case. The cases load it again and therefore test the new value: a stored 31 becomes 32 and
  // passes an every-32 test in the same call.
  SW(800E6088, v0, -0x4578, s0);
  ADDIU(800E608C, v1, v1, -2);
  // The shift pair sign-extends state - 2 from 16 bits, and the unsigned compare then checks both
  // ends at once. State 14 gives 12 and passes, 15 gives 13 and fails, and state 1 gives -1, which
  // is huge when unsigned and fails too.
  SLL(800E6090, v1, v1, 16);
  SRA(800E6094, v1, v1, 16);
  SLTIU(800E6098, v0, v1, 13);
  BEQ(800E609C, v0, zero, 800E6708, SLL(800E60A0, v1, v1, 2));
// The case bodies rely on s0 to s3 as set by this point, so a new case entry may use them without
// loading them. Tables A, B and C lie back to back at s1 - 0x1C40, - 0x1C20 and - 0x1C00, 32 bytes
// each: 16 colours of two bytes, so byte offset 10 is entry 5.
XL_BLOCK(800E60A4)
  LUI(800E60A4, s1, 0x8018);
  LI(800E60A8, s2, 480);
  LUI(800E60AC, at, 0x800E);
  ADDU(800E60B0, at, at, v1);
  LW(800E60B4, v0, 0x1C44, at); // guest_palette_case_table
  LI(800E60B8, s3, 16);
  JR(800E60BC, v0, NOP(800E60C0));
XL_END
XL_ALIAS_BODY(800E605C)
XL_BLOCK(800E60C4) // every 32: rings (1-5) of A and B, (7-11) of C
  LW(800E60C4, v0, -0x4578, s0); // guest_palette_anim_counter
  // Load delay: the value loaded by the instruction above is not ready for the very next one, so a
  // filler must stand between the load and its first use.
  NOP(800E60C8);
  ANDI(800E60CC, v0, v0, 31);
  BNE(800E60D0, v0, zero, 800E6708, NOP(800E60D4));
// Entry 5 is kept in t0 because the loop's first store overwrites it. The loop then copies from
// the top down, 4 to 5 first and 1 to 2 last, so each colour is read before its place is reused.
// Going upwards would smear entry 1 over the ring.
XL_BLOCK(800E60D8)
  ADDIU(800E60D8, a0, s1, -0x1C40);
  LHU(800E60DC, t0, 10, a0);
  LI(800E60E0, t1, 4);
  ADDIU(800E60E4, a1, a0, 8);
XL_BLOCK(800E60E8)
  LHU(800E60E8, v0, 0, a1);
  ADDIU(800E60EC, t1, t1, -1);
  SH(800E60F0, v0, 2, a1);
  // The pointer steps down in the branch's delay slot, after the store and on the last turn too.
  // With t1 starting at 4 there are four copies, from offsets 8, 6, 4 and 2.
  BGTZ(800E60F4, t1, 800E60E8, ADDIU(800E60F8, a1, a1, -2));
// The saved colour closes the ring: c1 c2 c3 c4 c5 has become c5 c1 c2 c3 c4. Entry 0 is not
// touched.
XL_BLOCK(800E60FC)
  SH(800E60FC, t0, 2, a0);
  // The rectangle is four halfwords: x, y, width and height. A size of 16 by 1 takes exactly the
  // 32 bytes of one table.
  SH(800E6100, zero, 16, sp); // table A to x 0
  SH(800E6104, s2, 18, sp);
  SH(800E6108, s3, 20, sp);
  LI(800E610C, v0, 1);
  SH(800E6110, v0, 22, sp);
  ADDIU(800E6114, a0, sp, 16);
  JAL(800E6118, 801225D4, ADDIU(800E611C, a1, s1, -0x1C40));
// The counter is loaded and tested again because v0 does not survive the call, while s0 does. The
// outcome matches the first test unless the counter changed during the upload, in which case the
// remaining tables are left for a later call.
XL_BLOCK(800E6120)
  LW(800E6120, v0, -0x4578, s0); // guest_palette_anim_counter
  NOP(800E6124);
  ANDI(800E6128, v0, v0, 31);
  BNE(800E612C, v0, zero, 800E6708, NOP(800E6130));
XL_BLOCK(800E6134)
  ADDIU(800E6134, a0, s1, -0x1C20);
  LHU(800E6138, t0, 10, a0);
  LI(800E613C, t1, 4);
  ADDIU(800E6140, a1, a0, 8);
XL_BLOCK(800E6144)
  LHU(800E6144, v0, 0, a1);
  ADDIU(800E6148, t1, t1, -1);
  SH(800E614C, v0, 2, a1);
  BGTZ(800E6150, t1, 800E6144, ADDIU(800E6154, a1, a1, -2));
XL_BLOCK(800E6158)
  SH(800E6158, t0, 2, a0);
  LI(800E615C, v0, 64);
  SH(800E6160, v0, 16, sp); // table B to x 64
  SH(800E6164, s2, 18, sp);
  SH(800E6168, s3, 20, sp);
  LI(800E616C, v0, 1);
  SH(800E6170, v0, 22, sp);
  ADDIU(800E6174, a0, sp, 16);
  JAL(800E6178, 801225D4, ADDIU(800E617C, a1, s1, -0x1C20));
XL_BLOCK(800E6180)
  LW(800E6180, v0, -0x4578, s0); // guest_palette_anim_counter
  NOP(800E6184);
  ANDI(800E6188, v0, v0, 31);
  BNE(800E618C, v0, zero, 800E6708, NOP(800E6190));
// The same downward copy, six entries further up: entry 11 is saved, 10 to 7 move up by one, and
// the saved colour goes to entry 7 at offset 14.
XL_BLOCK(800E6194)
  ADDIU(800E6194, a0, s1, -0x1C00);
  LHU(800E6198, t0, 22, a0);
  LI(800E619C, t1, 4);
  ADDIU(800E61A0, a1, a0, 20);
XL_BLOCK(800E61A4)
  LHU(800E61A4, v0, 0, a1);
  ADDIU(800E61A8, t1, t1, -1);
  SH(800E61AC, v0, 2, a1);
  BGTZ(800E61B0, t1, 800E61A4, ADDIU(800E61B4, a1, a1, -2));
XL_BLOCK(800E61B8)
  SH(800E61B8, t0, 14, a0);
  LI(800E61BC, v0, 80);
  SH(800E61C0, v0, 16, sp); // table C to x 80
  SH(800E61C4, s2, 18, sp);
  SH(800E61C8, s3, 20, sp);
  LI(800E61CC, v0, 1);
  SH(800E61D0, v0, 22, sp);
  ADDIU(800E61D4, a0, sp, 16);
  // The jump's delay slot still sets a1, so the shared upload at 800E6700 finds both arguments
  // ready.
  J(800E61D8, 800E6700, ADDIU(800E61DC, a1, s1, -0x1C00));
XL_BLOCK(800E61E0) // up to the next case; nothing runs here
  NOP(800E61E0);
  NOP(800E61E4);
  NOP(800E61E8);
  NOP(800E61EC);
  NOP(800E61F0);
  NOP(800E61F4);
  NOP(800E61F8);
  NOP(800E61FC);
  NOP(800E6200);
  NOP(800E6204);
  NOP(800E6208);
  NOP(800E620C);
  NOP(800E6210);
  NOP(800E6214);
  NOP(800E6218);
  NOP(800E621C);
  NOP(800E6220);
  NOP(800E6224);
  NOP(800E6228);
  NOP(800E622C);
  NOP(800E6230);
  NOP(800E6234);
  NOP(800E6238);
  NOP(800E623C);
  NOP(800E6240);
  NOP(800E6244);
  NOP(800E6248);
  NOP(800E624C);
  NOP(800E6250);
  NOP(800E6254);
  NOP(800E6258);
  NOP(800E625C);
  NOP(800E6260);
  NOP(800E6264);
  NOP(800E6268);
  NOP(800E626C);
XL_BLOCK(800E6270) // every 8: rings (1, 2, 3, 4, 15) and (6-10) of A
  LW(800E6270, v0, -0x4578, s0); // guest_palette_anim_counter
  NOP(800E6274);
  ANDI(800E6278, v0, v0, 7);
  // a0 is set in the delay slot even when the branch leaves; the exit path does not read it.
  BNE(800E627C, v0, zero, 800E6708, ADDIU(800E6280, a0, s1, -0x1C40));
// All five colours are read before the first store, so the stores may come in any order. A colour
// travels 1, 2, 3, 4, 15 and back to 1, which takes five moves or 40 calls.
XL_BLOCK(800E6284)
  LHU(800E6284, t0, 30, a0);
  LHU(800E6288, t1, 8, a0);
  LHU(800E628C, t2, 6, a0);
  LHU(800E6290, t3, 4, a0);
  LHU(800E6294, t4, 2, a0);
  SH(800E6298, t1, 30, a0);
  SH(800E629C, t2, 8, a0);
  SH(800E62A0, t3, 6, a0);
  SH(800E62A4, t4, 4, a0);
  SH(800E62A8, t0, 2, a0);
  // The t registers are taken over for the second ring only now that the first ring has been
  // written back. Entry 10 wraps to 6 and the others move up by one.
  LHU(800E62AC, t0, 20, a0);
  LHU(800E62B0, t1, 18, a0);
  LHU(800E62B4, t2, 16, a0);
  LHU(800E62B8, t3, 14, a0);
  LHU(800E62BC, t4, 12, a0);
  SH(800E62C0, t1, 20, a0);
  SH(800E62C4, t2, 18, a0);
  SH(800E62C8, t3, 16, a0);
  SH(800E62CC, t4, 14, a0);
  SH(800E62D0, t0, 12, a0);
  // The destination belongs to the case, not to the table: this x received table B in the first
  // case.
  LI(800E62D4, v0, 64);
  SH(800E62D8, v0, 16, sp); // table A to x 64
  SH(800E62DC, s2, 18, sp);
  SH(800E62E0, s3, 20, sp);
  LI(800E62E4, v0, 1);
  SH(800E62E8, v0, 22, sp);
  ADDIU(800E62EC, a0, sp, 16);
  J(800E62F0, 800E6700, ADDIU(800E62F4, a1, s1, -0x1C40));
XL_BLOCK(800E62F8) // up to the next case; nothing runs here
  NOP(800E62F8);
  NOP(800E62FC);
  NOP(800E6300);
XL_BLOCK(800E6304) // every 32 the glow of A, then every 2 the sweep of B
  LW(800E6304, v0, -0x4578, s0);
  NOP(800E6308);
  ANDI(800E630C, v0, v0, 31);
  // Only the glow is skipped here; the branch goes on to the sweep, which has its own pace. On a
  // multiple of 32 both run, the glow first.
  BNE(800E6310, v0, zero, 800E63E8, NOP(800E6314));
// The phase steps once per 32 calls and wraps from 5 to 0, so a full round takes 192 calls.
XL_BLOCK(800E6318)
  LW(800E6318, v0, -0x1C50, s1); // guest_glow_phase: 0-5
  NOP(800E631C);
  ADDIU(800E6320, v0, v0, 1);
  SLTI(800E6324, v1, v0, 6);
  BNE(800E6328, v1, zero, 800E6334, NOP(800E632C));
XL_BLOCK(800E6330)
  MOVE(800E6330, v0, zero);
XL_BLOCK(800E6334)
  SW(800E6334, v0, -0x1C50, s1);
  LW(800E6338, v1, -0x1C50, s1);
  NOP(800E633C);
  // The wrap test above is signed and this one unsigned. A negative phase would pass the first and
  // be stopped here, and table A would then be uploaded unchanged.
  SLTIU(800E6340, v0, v1, 6);
  BEQ(800E6344, v0, zero, 800E63C4, SLL(800E6348, v1, v1, 2));
XL_BLOCK(800E634C)
  LUI(800E634C, at, 0x800E);
  ADDU(800E6350, at, at, v1);
  LW(800E6354, v0, 0x1C7C, at); // guest_glow_case_table
  NOP(800E6358);
  // The delay slot points a0 at table A for whichever glow case is entered. Six phases share four
  // case bodies, so some phases lead to the same colours.
  JR(800E635C, v0, ADDIU(800E6360, a0, s1, -0x1C40)); // to a glow case entry
XL_BLOCK(800E6364) // up to the next case; nothing runs here
  NOP(800E6364);
  NOP(800E6368);
// Each glow case writes entries 1 and 2 outright, so it does not depend on the phase before. The
// colours that stood there are lost, and nothing in this routine restores them or undoes the turns
// of the rings.
XL_BLOCK(800E636C)
  LI(800E636C, v0, 0x2953);
  SH(800E6370, v0, 2, a0);
  LI(800E6374, v0, 0x295C);
  SH(800E6378, v0, 4, a0);
  J(800E637C, 800E63C4, NOP(800E6380));
XL_BLOCK(800E6384)
  LI(800E6384, v0, 0x3570);
  SH(800E6388, v0, 2, a0);
  LI(800E638C, v0, 0x4195);
  SH(800E6390, v0, 4, a0);
  J(800E6394, 800E63C4, NOP(800E6398));
XL_BLOCK(800E639C)
  LI(800E639C, v0, 0x498D);
  SH(800E63A0, v0, 2, a0);
  LI(800E63A4, v0, 0x5DAF);
  SH(800E63A8, v0, 4, a0);
  J(800E63AC, 800E63C4, NOP(800E63B0));
XL_BLOCK(800E63B4)
  LI(800E63B4, v0, 0x55CA);
  SH(800E63B8, v0, 2, a0);
  LI(800E63BC, v0, 0x75E9);
  SH(800E63C0, v0, 4, a0);
// The last glow case falls through to here and the other three jump here.
XL_BLOCK(800E63C4)
  LI(800E63C4, v0, 64);
  SH(800E63C8, v0, 16, sp); // table A to x 64
  SH(800E63CC, s2, 18, sp);
  SH(800E63D0, s3, 20, sp);
  LI(800E63D4, v0, 1);
  SH(800E63D8, v0, 22, sp);
  ADDIU(800E63DC, a0, sp, 16);
  JAL(800E63E0, 801225D4, ADDIU(800E63E4, a1, s1, -0x1C40));
XL_BLOCK(800E63E8)
  LW(800E63E8, v0, -0x4578, s0); // guest_palette_anim_counter
  NOP(800E63EC);
  ANDI(800E63F0, v0, v0, 1);
  BNE(800E63F4, v0, zero, 800E6708, NOP(800E63F8));
// The sweep phase steps every second call and wraps from 7 to 0, a round of 16 calls.
XL_BLOCK(800E63FC)
  LW(800E63FC, v0, -0x1C4C, s1); // guest_sweep_phase: 0-7
  NOP(800E6400);
  ADDIU(800E6404, v0, v0, 1);
  SLTI(800E6408, v1, v0, 8);
  BNE(800E640C, v1, zero, 800E6418, NOP(800E6410));
XL_BLOCK(800E6414)
  MOVE(800E6414, v0, zero);
XL_BLOCK(800E6418)
  SW(800E6418, v0, -0x1C4C, s1);
  LW(800E641C, v1, -0x1C4C, s1);
  NOP(800E6420);
  SLTIU(800E6424, v0, v1, 8);
  // A phase outside 0 to 7 skips the table jump, and table B is uploaded as it stands.
  BEQ(800E6428, v0, zero, 800E650C, SLL(800E642C, v1, v1, 2));
XL_BLOCK(800E6430)
  LUI(800E6430, at, 0x800E);
  ADDU(800E6434, at, at, v1);
  LW(800E6438, v0, 0x1C94, at); // guest_sweep_case_table
  NOP(800E643C);
  JR(800E6440, v0, ADDIU(800E6444, a0, s1, -0x1C20)); // to a sweep case entry
XL_BLOCK(800E6448) // up to the next case; nothing runs here
  NOP(800E6448);
  NOP(800E644C);
  NOP(800E6450);
  NOP(800E6454);
  NOP(800E6458);
  NOP(800E645C);
  NOP(800E6460);
  NOP(800E6464);
// The sweep cases work on entries 11 to 15 of B, with 11 always zero. Each case writes all five,
// so none relies on what the last one left. From here on the run of colours moves down one entry
// per case while zeros fill in from the top: 0x77FD stands in 15, then 14, 13 and 12, and is gone
// in the last case.
XL_BLOCK(800E6468)
  SH(800E6468, zero, 22, a0);
  LI(800E646C, v0, 0x77E0);
  SH(800E6470, v0, 24, a0);
  LI(800E6474, v0, 0x73F1);
  SH(800E6478, v0, 26, a0);
  LI(800E647C, v0, 0x73FA);
  SH(800E6480, v0, 28, a0);
  LI(800E6484, v0, 0x77FD);
  SH(800E6488, v0, 30, a0);
  J(800E648C, 800E650C, NOP(800E6490));
XL_BLOCK(800E6494) // up to the next case; nothing runs here
  NOP(800E6494);
XL_BLOCK(800E6498)
  SH(800E6498, zero, 22, a0);
  LI(800E649C, v0, 0x73F1);
  SH(800E64A0, v0, 24, a0);
  LI(800E64A4, v0, 0x73FA);
  SH(800E64A8, v0, 26, a0);
  LI(800E64AC, v0, 0x77FD);
  SH(800E64B0, v0, 28, a0);
  J(800E64B4, 800E650C, SH(800E64B8, zero, 30, a0));
XL_BLOCK(800E64BC) // up to the next case; nothing runs here
  NOP(800E64BC);
XL_BLOCK(800E64C0)
  SH(800E64C0, zero, 22, a0);
  LI(800E64C4, v0, 0x73FA);
  SH(800E64C8, v0, 24, a0);
  LI(800E64CC, v0, 0x77FD);
  SH(800E64D0, v0, 26, a0);
  SH(800E64D4, zero, 28, a0);
  J(800E64D8, 800E650C, SH(800E64DC, zero, 30, a0));
XL_BLOCK(800E64E0)
  LI(800E64E0, v0, 0x77FD);
  SH(800E64E4, zero, 22, a0);
  SH(800E64E8, v0, 24, a0);
  SH(800E64EC, zero, 26, a0);
  // Entry 15 is still to be cleared, and the jump goes to the one store at 800E6508 that the last
  // case also falls into.
  J(800E64F0, 800E6508, SH(800E64F4, zero, 28, a0));
XL_BLOCK(800E64F8)
  SH(800E64F8, zero, 22, a0);
  SH(800E64FC, zero, 24, a0);
  SH(800E6500, zero, 26, a0);
  SH(800E6504, zero, 28, a0);
XL_BLOCK(800E6508)
  SH(800E6508, zero, 30, a0);
// The whole rectangle is filled again, since on most calls the glow upload has not run and the
// stack words hold nothing usable.
XL_BLOCK(800E650C)
  LI(800E650C, v0, 144);
  SH(800E6510, v0, 16, sp); // table B to x 144
  SH(800E6514, s2, 18, sp);
  SH(800E6518, s3, 20, sp);
  LI(800E651C, v0, 1);
  SH(800E6520, v0, 22, sp);
  ADDIU(800E6524, a0, sp, 16);
  J(800E6528, 800E6700, ADDIU(800E652C, a1, s1, -0x1C20));
XL_BLOCK(800E6530) // up to the next case; nothing runs here
  NOP(800E6530);
  NOP(800E6534);
  NOP(800E6538);
  NOP(800E653C);
  NOP(800E6540);
XL_BLOCK(800E6544) // every 8: ring (1, 2, 3, 4, 15) of A, ring (1, 2, 4, 5) of B
  LW(800E6544, v0, -0x4578, s0); // guest_palette_anim_counter
  NOP(800E6548);
  ANDI(800E654C, v0, v0, 7);
  BNE(800E6550, v0, zero, 800E6708, ADDIU(800E6554, a0, s1, -0x1C40));
XL_BLOCK(800E6558)
  LHU(800E6558, t0, 30, a0);
  LHU(800E655C, t1, 8, a0);
  LHU(800E6560, t2, 6, a0);
  LHU(800E6564, t3, 4, a0);
  LHU(800E6568, t4, 2, a0);
  SH(800E656C, t1, 30, a0);
  SH(800E6570, t2, 8, a0);
  SH(800E6574, t3, 6, a0);
  SH(800E6578, t4, 4, a0);
  SH(800E657C, t0, 2, a0);
  SH(800E6580, zero, 16, sp); // table A to x 0
  SH(800E6584, s2, 18, sp);
  SH(800E6588, s3, 20, sp);
  LI(800E658C, v0, 1);
  SH(800E6590, v0, 22, sp);
  ADDIU(800E6594, a0, sp, 16);
  JAL(800E6598, 801225D4, ADDIU(800E659C, a1, s1, -0x1C40));
// a0 is set again because the call need not preserve it. Entry 3 is left out of this ring: 1 goes
// to 2, 2 to 4, 4 to 5 and 5 to 1. It repeats after 32 calls and the ring of A after 40, so the
// pair lines up again every 160.
XL_BLOCK(800E65A0)
  ADDIU(800E65A0, a0, s1, -0x1C20);
  LHU(800E65A4, t0, 10, a0);
  LHU(800E65A8, t1, 8, a0);
  LHU(800E65AC, t2, 4, a0);
  LHU(800E65B0, t3, 2, a0);
  SH(800E65B4, t1, 10, a0);
  SH(800E65B8, t2, 8, a0);
  SH(800E65BC, t3, 4, a0);
  SH(800E65C0, t0, 2, a0);
  // s3 serves twice here, as the x position 16 and as the width.
  SH(800E65C4, s3, 16, sp); // table B to x 16
  SH(800E65C8, s2, 18, sp);
  SH(800E65CC, s3, 20, sp);
  LI(800E65D0, v0, 1);
  SH(800E65D4, v0, 22, sp);
  ADDIU(800E65D8, a0, sp, 16);
  J(800E65DC, 800E6700, ADDIU(800E65E0, a1, s1, -0x1C20));
XL_BLOCK(800E65E4) // up to the next case; nothing runs here
  NOP(800E65E4);
  NOP(800E65E8);
XL_BLOCK(800E65EC) // every 8: ring (4, 5, 6, 7, 8, 10) of A, B and C
  LW(800E65EC, v0, -0x4578, s0); // guest_palette_anim_counter
  NOP(800E65F0);
  ANDI(800E65F4, v0, v0, 7);
  BNE(800E65F8, v0, zero, 800E6708, ADDIU(800E65FC, a0, s1, -0x1C40));
// Entry 9 is stepped over: 8 moves to 10 and 10 wraps to 4. Six moves, or 48 calls, bring the
// colours back.
XL_BLOCK(800E6600)
  LHU(800E6600, t0, 20, a0);
  LHU(800E6604, t1, 16, a0);
  LHU(800E6608, t2, 14, a0);
  LHU(800E660C, t3, 12, a0);
  LHU(800E6610, t4, 10, a0);
  LHU(800E6614, t5, 8, a0);
  SH(800E6618, t1, 20, a0);
  SH(800E661C, t2, 16, a0);
  SH(800E6620, t3, 14, a0);
  SH(800E6624, t4, 12, a0);
  SH(800E6628, t5, 10, a0);
  SH(800E662C, t0, 8, a0);
  LI(800E6630, v0, 96);
  SH(800E6634, v0, 16, sp); // table A to x 96
  SH(800E6638, s2, 18, sp);
  SH(800E663C, s3, 20, sp);
  LI(800E6640, v0, 1);
  SH(800E6644, v0, 22, sp);
  ADDIU(800E6648, a0, sp, 16);
  JAL(800E664C, 801225D4, ADDIU(800E6650, a1, s1, -0x1C40));
// The same ring follows for B and C without another counter test, so the three tables turn
// together and keep their relative order.
XL_BLOCK(800E6654)
  ADDIU(800E6654, a0, s1, -0x1C20);
  LHU(800E6658, t0, 20, a0);
  LHU(800E665C, t1, 16, a0);
  LHU(800E6660, t2, 14, a0);
  LHU(800E6664, t3, 12, a0);
  LHU(800E6668, t4, 10, a0);
  LHU(800E666C, t5, 8, a0);
  SH(800E6670, t1, 20, a0);
  SH(800E6674, t2, 16, a0);
  SH(800E6678, t3, 14, a0);
  SH(800E667C, t4, 12, a0);
  SH(800E6680, t5, 10, a0);
  SH(800E6684, t0, 8, a0);
  LI(800E6688, v0, 112);
  SH(800E668C, v0, 16, sp); // table B to x 112
  SH(800E6690, s2, 18, sp);
  SH(800E6694, s3, 20, sp);
  LI(800E6698, v0, 1);
  SH(800E669C, v0, 22, sp);
  ADDIU(800E66A0, a0, sp, 16);
  JAL(800E66A4, 801225D4, ADDIU(800E66A8, a1, s1, -0x1C20));
XL_BLOCK(800E66AC)
  ADDIU(800E66AC, a0, s1, -0x1C00);
  LHU(800E66B0, t0, 20, a0);
  LHU(800E66B4, t1, 16, a0);
  LHU(800E66B8, t2, 14, a0);
  LHU(800E66BC, t3, 12, a0);
  LHU(800E66C0, t4, 10, a0);
  LHU(800E66C4, t5, 8, a0);
  SH(800E66C8, t1, 20, a0);
  SH(800E66CC, t2, 16, a0);
  SH(800E66D0, t3, 14, a0);
  SH(800E66D4, t4, 12, a0);
  SH(800E66D8, t5, 10, a0);
  SH(800E66DC, t0, 8, a0);
  LI(800E66E0, v0, 64);
  SH(800E66E4, v0, 16, sp); // table C to x 64
  SH(800E66E8, s2, 18, sp);
  SH(800E66EC, s3, 20, sp);
  LI(800E66F0, v0, 1);
  SH(800E66F4, v0, 22, sp);
  ADDIU(800E66F8, a0, sp, 16);
  ADDIU(800E66FC, a1, s1, -0x1C00);
// Whoever jumps or falls in here must have a0 on the filled rectangle and a1 on the table.
XL_BLOCK(800E6700) // the last upload of every case
  JAL(800E6700, 801225D4, NOP(800E6704));
// Calls that do no work come straight here. v0 holds whatever the path left in it, so there is no
// result for the caller to use.
XL_BLOCK(800E6708)
  LW(800E6708, ra, 40, sp);
  LW(800E670C, s3, 36, sp);
  LW(800E6710, s2, 32, sp);
  LW(800E6714, s1, 28, sp);
  LW(800E6718, s0, 24, sp);
  JR(800E671C, ra, ADDIU(800E6720, sp, sp, 48));
XL_END
