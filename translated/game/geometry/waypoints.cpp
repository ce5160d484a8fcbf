// Waypoint queries of the object logic.
#include "translated/kit/xl_kit.h"

// The index of the waypoint nearest to point a0 (0 when the count is not
// positive): each difference cut to 16 bits and squared by the math library,
// the root of the wrapped sum compared strictly, so the earlier of equals
// stays. Frame: 80 bytes, difference +16, squares +32, s0-s5 +48.., ra +72.
XL_GAME_FN(800F230C, 19, (800F2354, 1), (800F2358, 18), (800F23A0, 6), (800F23B8, 3), (800F23C4, 2),
          (800F23CC, 6), (800F23E4, 11))
XL_BLOCK(800F230C)
  ADDIU(800F230C, sp, sp, -80);
  SW(800F2310, s5, 68, sp);
  LUI(800F2314, s5, 0x8018);
  ADDIU(800F2318, s5, s5, -0x06F0); // the stage block
  SW(800F231C, s4, 64, sp);
  LUI(800F2320, s4, 0x3B9A);
  ORI(800F2324, s4, s4, 0xCA00); // best = 1000000000
  SW(800F2328, s3, 60, sp);
  MOVE(800F232C, s3, zero);
  SW(800F2330, s1, 52, sp);
  MOVE(800F2334, s1, zero);
  SW(800F2338, s0, 48, sp);
  MOVE(800F233C, s0, a0);
  SW(800F2340, ra, 72, sp);
  SW(800F2344, s2, 56, sp);
  LH(800F2348, v0, 70, s5); // the waypoint count
  LW(800F234C, s2, 848, gp); // the waypoint array
  BLEZ(800F2350, v0, 800F23E4, SLL(800F2354, v0, s1, 3));
XL_BLOCK(800F2354) // difference P - w of waypoint i
  SLL(800F2354, v0, s1, 3);
XL_BLOCK(800F2358)
  ADDU(800F2358, v0, v0, s1);
  SLL(800F235C, v0, v0, 1);
  ADDU(800F2360, v0, v0, s2);
  LH(800F2364, v1, 10, v0);
  LW(800F2368, a2, 0, s0);
  LH(800F236C, a1, 12, v0);
  SUBU(800F2370, a2, a2, v1);
  SW(800F2374, a2, 16, sp);
  LW(800F2378, a2, 4, s0);
  LH(800F237C, v1, 14, v0);
  SUBU(800F2380, a2, a2, a1);
  SW(800F2384, a2, 20, sp);
  LW(800F2388, a2, 8, s0);
  ADDIU(800F238C, a0, sp, 16);
  SUBU(800F2390, a2, a2, v1);
  SW(800F2394, a2, 24, sp);
  JAL(800F2398, 8010C084, ADDIU(800F239C, a1, sp, 32));
XL_BLOCK(800F23A0) // root of the sum of the squares
  LW(800F23A0, v0, 32, sp);
  LW(800F23A4, v1, 36, sp);
  LW(800F23A8, a0, 40, sp);
  ADDU(800F23AC, v0, v0, v1);
  JAL(800F23B0, 8010B10C, ADDU(800F23B4, a0, v0, a0));
XL_BLOCK(800F23B8) // strictly nearer: the earlier of equals stays
  SLT(800F23B8, v1, v0, s4);
  BEQ(800F23BC, v1, zero, 800F23CC, NOP(800F23C0));
XL_BLOCK(800F23C4)
  MOVE(800F23C4, s4, v0);
  MOVE(800F23C8, s3, s1);
XL_BLOCK(800F23CC) // the count read again
  ADDIU(800F23CC, s1, s1, 1);
  LH(800F23D0, v0, 70, s5);
  NOP(800F23D4);
  SLT(800F23D8, v0, s1, v0);
  BNE(800F23DC, v0, zero, 800F2354, NOP(800F23E0));
XL_BLOCK(800F23E4)
  MOVE(800F23E4, v0, s3);
  NOP(800F23E8);
  LW(800F23EC, ra, 72, sp);
  LW(800F23F0, s5, 68, sp);
  LW(800F23F4, s4, 64, sp);
  LW(800F23F8, s3, 60, sp);
  LW(800F23FC, s2, 56, sp);
  LW(800F2400, s1, 52, sp);
  LW(800F2404, s0, 48, sp);
  JR(800F2408, ra, ADDIU(800F240C, sp, sp, 80));
XL_END

// 1 when point a0 lies within 400 of waypoint a1 (waypoint minus point,
// the same distance as above), else 0. Frame: 56 bytes, ra +48.
XL_GAME_FN(800F2410, 24, (800F2470, 6), (800F2488, 4))
XL_BLOCK(800F2410)
  ADDIU(800F2410, sp, sp, -56);
  SW(800F2414, ra, 48, sp);
  LUI(800F2418, v0, 0x8014);
  LW(800F241C, v0, -0x44F4, v0);
  NOP(800F2420);
  SLL(800F2424, v1, a1, 3);
  ADDU(800F2428, v1, v1, a1);
  SLL(800F242C, v1, v1, 1);
  ADDU(800F2430, v1, v1, v0); // w - P
  LH(800F2434, v0, 10, v1);
  LW(800F2438, a2, 0, a0);
  LH(800F243C, a3, 12, v1);
  SUBU(800F2440, v0, v0, a2);
  SW(800F2444, v0, 16, sp);
  LW(800F2448, a2, 4, a0);
  LH(800F244C, v0, 14, v1);
  SUBU(800F2450, a3, a3, a2);
  SW(800F2454, a3, 20, sp);
  LW(800F2458, a2, 8, a0);
  ADDIU(800F245C, a0, sp, 16);
  SUBU(800F2460, v0, v0, a2);
  SW(800F2464, v0, 24, sp);
  JAL(800F2468, 8010C084, ADDIU(800F246C, a1, sp, 32));
XL_BLOCK(800F2470)
  LW(800F2470, v0, 32, sp);
  LW(800F2474, v1, 36, sp);
  LW(800F2478, a0, 40, sp);
  ADDU(800F247C, v0, v0, v1);
  JAL(800F2480, 8010B10C, ADDU(800F2484, a0, v0, a0));
XL_BLOCK(800F2488) // reached below 400
  SLTI(800F2488, v0, v0, 400);
  LW(800F248C, ra, 48, sp);
  JR(800F2490, ra, ADDIU(800F2494, sp, sp, 56));
XL_END

// One link of waypoint a2, chosen by one draw of the random number: link
// (r mod count). A count of 0 would make the guest's remainder r and read
// far past the record, so it reads the first link word without dividing.
// Frame: 32 bytes, s0 +16, s1 +20, ra +24.
XL_GAME_FN(800F2498, 13, (800F24CC, 3), (800F24D8, 4), (800F24E8, 2), (800F24F0, 1), (800F24F4, 9))
XL_BLOCK(800F2498)
  ADDIU(800F2498, sp, sp, -32);
  SW(800F249C, s0, 16, sp);
  SW(800F24A0, s1, 20, sp);
  SW(800F24A4, ra, 24, sp);
  LUI(800F24A8, v0, 0x8014);
  LW(800F24AC, v0, -0x44F4, v0);
  SLL(800F24B0, s0, a2, 3);
  ADDU(800F24B4, s0, s0, a2);
  SLL(800F24B8, s0, s0, 1);
  ADDU(800F24BC, s0, s0, v0);
  LHU(800F24C0, s1, 0, s0); // the link count
  JAL(800F24C4, 801282BC, NOP(800F24C8));
XL_BLOCK(800F24CC) // no links: remainder 0, no division
  MTHI(800F24CC, zero);
  BEQ(800F24D0, s1, zero, 800F24F4, NOP(800F24D4));
XL_BLOCK(800F24D8)
  DIV(800F24D8, v0, s1);
  LI(800F24DC, at, -1);
  BNE(800F24E0, s1, at, 800F24F4, LUI(800F24E4, at, 0x8000));
XL_BLOCK(800F24E8)
  BNE(800F24E8, v0, at, 800F24F4, NOP(800F24EC));
XL_BLOCK(800F24F0)
  STEP(800F24F0, 6);
XL_BLOCK(800F24F4) // link k = r mod n
  MFHI(800F24F4, v0);
  SLL(800F24F8, v0, v0, 1);
  ADDU(800F24FC, v0, v0, s0);
  LHU(800F2500, v0, 2, v0);
  LW(800F2504, ra, 24, sp);
  LW(800F2508, s1, 20, sp);
  LW(800F250C, s0, 16, sp);
  JR(800F2510, ra, ADDIU(800F2514, sp, sp, 32));
XL_END
