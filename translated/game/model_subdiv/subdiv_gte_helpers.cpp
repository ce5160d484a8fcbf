// The GTE work of one triangle for the subdivision-capable renderers:
// transform, flag word, facing, lighting and average depth, every result
// stored through the addresses the caller passes. Leaf routines: no frame,
// no calls; a0-a3, the s registers, sp, fp and ra are kept.
#include "translated/kit/xl_kit.h"

// a0-a2: vertices; a3: normal 0; sp+16, +20: normals 1 and 2; sp+24: the
// colour word; sp+28..+36: screen words; sp+40..+48: colours; sp+52: OTZ;
// sp+56: flag word. Returns the NCLIP area; a face of 0 or less gets only
// its flag word (V0 is left holding normal 0's first word).
XL_GAME_FN(8011A14C, 20, (8011A19C, 2), (8011A1A0, 1), (8011A1A4, 26), (8011A20C, 2))
XL_BLOCK(8011A14C) // the vertices, RTPT, the flag word, NCLIP and the facing test
  LWC2(8011A14C, VXY0, 0, a0);
  LWC2(8011A150, VZ0, 4, a0);
  LWC2(8011A154, VXY1, 0, a1);
  LWC2(8011A158, VZ1, 4, a1);
  LWC2(8011A15C, VXY2, 0, a2);
  LWC2(8011A160, VZ2, 4, a2);
  NOP(8011A164);
  COP2(8011A168, RTPT, 0x280030);
  LW(8011A16C, t0, 56, sp);
  CFC2(8011A170, t1, FLAG);
  NOP(8011A174);
  SW(8011A178, t1, 0, t0);
  COP2(8011A17C, NCLIP, 0x1400006);
  LW(8011A180, t0, 16, sp);
  LW(8011A184, t1, 20, sp);
  LW(8011A188, t2, 24, sp);
  MFC2(8011A18C, v0, MAC0);
  NOP(8011A190);
  BGTZ(8011A194, v0, 8011A1A0, NOP(8011A198));
XL_BLOCK(8011A19C) // culled: only the flag word was stored
  J(8011A19C, 8011A20C, LWC2(8011A1A0, VXY0, 0, a3));
XL_BLOCK(8011A1A0) // front face: the normals
  LWC2(8011A1A0, VXY0, 0, a3);
XL_BLOCK(8011A1A4) // NCCT, the screen words, the colours, AVSZ3 and OTZ
  LWC2(8011A1A4, VZ0, 4, a3);
  LWC2(8011A1A8, VXY1, 0, t0);
  LWC2(8011A1AC, VZ1, 4, t0);
  LWC2(8011A1B0, VXY2, 0, t1);
  LWC2(8011A1B4, VZ2, 4, t1);
  LWC2(8011A1B8, RGBC, 0, t2);
  NOP(8011A1BC);
  COP2(8011A1C0, NCCT, 0x118043F);
  LW(8011A1C4, t0, 28, sp);
  LW(8011A1C8, t1, 32, sp);
  LW(8011A1CC, t2, 36, sp);
  LW(8011A1D0, t3, 40, sp);
  LW(8011A1D4, t4, 44, sp);
  LW(8011A1D8, t5, 48, sp);
  SWC2(8011A1DC, SXY0, 0, t0);
  SWC2(8011A1E0, SXY1, 0, t1);
  SWC2(8011A1E4, SXY2, 0, t2);
  SWC2(8011A1E8, RGB0, 0, t3);
  SWC2(8011A1EC, RGB1, 0, t4);
  SWC2(8011A1F0, RGB2, 0, t5);
  COP2(8011A1F4, AVSZ3, 0x158002D);
  LW(8011A1F8, t1, 52, sp);
  NOP(8011A1FC);
  MFC2(8011A200, t0, OTZ);
  NOP(8011A204);
  SW(8011A208, t0, 0, t1);
XL_BLOCK(8011A20C) // return the NCLIP value
  JR(8011A20C, ra, NOP(8011A210));
XL_END

// The same with NCDT: all three colours cued by the IR0 the RTPT left
// (vertex 2's factor).
XL_GAME_FN(8011A45C, 20, (8011A4AC, 2), (8011A4B0, 1), (8011A4B4, 26), (8011A51C, 2))
XL_BLOCK(8011A45C) // the vertices, RTPT, the flag word, NCLIP and the facing test
  LWC2(8011A45C, VXY0, 0, a0);
  LWC2(8011A460, VZ0, 4, a0);
  LWC2(8011A464, VXY1, 0, a1);
  LWC2(8011A468, VZ1, 4, a1);
  LWC2(8011A46C, VXY2, 0, a2);
  LWC2(8011A470, VZ2, 4, a2);
  NOP(8011A474);
  COP2(8011A478, RTPT, 0x280030);
  LW(8011A47C, t0, 56, sp);
  CFC2(8011A480, t1, FLAG);
  NOP(8011A484);
  SW(8011A488, t1, 0, t0);
  COP2(8011A48C, NCLIP, 0x1400006);
  LW(8011A490, t0, 16, sp);
  LW(8011A494, t1, 20, sp);
  LW(8011A498, t2, 24, sp);
  MFC2(8011A49C, v0, MAC0);
  NOP(8011A4A0);
  BGTZ(8011A4A4, v0, 8011A4B0, NOP(8011A4A8));
XL_BLOCK(8011A4AC) // culled: only the flag word was stored
  J(8011A4AC, 8011A51C, LWC2(8011A4B0, VXY0, 0, a3));
XL_BLOCK(8011A4B0) // front face: the normals
  LWC2(8011A4B0, VXY0, 0, a3);
XL_BLOCK(8011A4B4) // NCDT, the screen words, the colours, AVSZ3 and OTZ
  LWC2(8011A4B4, VZ0, 4, a3);
  LWC2(8011A4B8, VXY1, 0, t0);
  LWC2(8011A4BC, VZ1, 4, t0);
  LWC2(8011A4C0, VXY2, 0, t1);
  LWC2(8011A4C4, VZ2, 4, t1);
  LWC2(8011A4C8, RGBC, 0, t2);
  NOP(8011A4CC);
  COP2(8011A4D0, NCDT, 0xF80416);
  LW(8011A4D4, t0, 28, sp);
  LW(8011A4D8, t1, 32, sp);
  LW(8011A4DC, t2, 36, sp);
  LW(8011A4E0, t3, 40, sp);
  LW(8011A4E4, t4, 44, sp);
  LW(8011A4E8, t5, 48, sp);
  SWC2(8011A4EC, SXY0, 0, t0);
  SWC2(8011A4F0, SXY1, 0, t1);
  SWC2(8011A4F4, SXY2, 0, t2);
  SWC2(8011A4F8, RGB0, 0, t3);
  SWC2(8011A4FC, RGB1, 0, t4);
  SWC2(8011A500, RGB2, 0, t5);
  COP2(8011A504, AVSZ3, 0x158002D);
  LW(8011A508, t1, 52, sp);
  NOP(8011A50C);
  MFC2(8011A510, t0, OTZ);
  NOP(8011A514);
  SW(8011A518, t0, 0, t1);
XL_BLOCK(8011A51C) // return the NCLIP value
  JR(8011A51C, ra, NOP(8011A520));
XL_END

// Transform only, for the two-sided paths: a0-a2: vertices; a3, sp+16,
// sp+20: screen words; sp+24: IR0; sp+28: flag word. Returns OTZ.
XL_GAME_FN(8011AC3C, 22)
XL_BLOCK(8011AC3C) // no facing test: every word is stored
  LWC2(8011AC3C, VXY0, 0, a0);
  LWC2(8011AC40, VZ0, 4, a0);
  LWC2(8011AC44, VXY1, 0, a1);
  LWC2(8011AC48, VZ1, 4, a1);
  LWC2(8011AC4C, VXY2, 0, a2);
  LWC2(8011AC50, VZ2, 4, a2);
  NOP(8011AC54);
  COP2(8011AC58, RTPT, 0x280030);
  LW(8011AC5C, t0, 16, sp);
  LW(8011AC60, t1, 20, sp);
  LW(8011AC64, t2, 24, sp);
  LW(8011AC68, t3, 28, sp);
  SWC2(8011AC6C, SXY0, 0, a3);
  SWC2(8011AC70, SXY1, 0, t0);
  SWC2(8011AC74, SXY2, 0, t1);
  CFC2(8011AC78, t0, FLAG);
  SWC2(8011AC7C, IR0, 0, t2);
  SW(8011AC80, t0, 0, t3);
  COP2(8011AC84, AVSZ3, 0x158002D);
  MFC2(8011AC88, v0, OTZ);
  JR(8011AC8C, ra, NOP(8011AC90));
XL_END

// The lit interface of 0x8011A45C, but one RTPS and one NCDS per vertex so
// each colour is cued by its own vertex's IR0; the flag word is the third
// RTPS's only.
XL_GAME_FN(8011B9AC, 27, (8011BA18, 2), (8011BA20, 33), (8011BAA4, 2))
XL_BLOCK(8011B9AC) // one RTPS per vertex, each IR0 kept; the last flag word, NCLIP
  LWC2(8011B9AC, VXY0, 0, a0);
  LWC2(8011B9B0, VZ0, 4, a0);
  NOP(8011B9B4);
  COP2(8011B9B8, RTPS, 0x180001);
  MFC2(8011B9BC, t7, IR0);
  LWC2(8011B9C0, VXY0, 0, a1);
  LWC2(8011B9C4, VZ0, 4, a1);
  NOP(8011B9C8);
  COP2(8011B9CC, RTPS, 0x180001);
  MFC2(8011B9D0, t8, IR0);
  LWC2(8011B9D4, VXY0, 0, a2);
  LWC2(8011B9D8, VZ0, 4, a2);
  NOP(8011B9DC);
  COP2(8011B9E0, RTPS, 0x180001);
  LW(8011B9E4, v0, 56, sp);
  MFC2(8011B9E8, t9, IR0);
  CFC2(8011B9EC, v1, FLAG);
  NOP(8011B9F0);
  SW(8011B9F4, v1, 0, v0);
  COP2(8011B9F8, NCLIP, 0x1400006);
  LW(8011B9FC, t3, 16, sp);
  LW(8011BA00, t4, 20, sp);
  LW(8011BA04, t5, 24, sp);
  MFC2(8011BA08, v0, MAC0);
  NOP(8011BA0C);
  BGTZ(8011BA10, v0, 8011BA20, NOP(8011BA14));
XL_BLOCK(8011BA18) // culled: only the flag word was stored
  J(8011BA18, 8011BAA4, NOP(8011BA1C));
XL_BLOCK(8011BA20) // front face: NCDS per vertex with its own IR0, then AVSZ3 and OTZ
  LWC2(8011BA20, VXY0, 0, a3);
  LWC2(8011BA24, VZ0, 4, a3);
  LWC2(8011BA28, RGBC, 0, t5);
  MTC2(8011BA2C, t7, IR0);
  NOP(8011BA30);
  COP2(8011BA34, NCDS, 0xE80413);
  LW(8011BA38, t0, 28, sp);
  LW(8011BA3C, t1, 40, sp);
  SWC2(8011BA40, SXY0, 0, t0);
  SWC2(8011BA44, RGB2, 0, t1);
  LWC2(8011BA48, VXY0, 0, t3);
  LWC2(8011BA4C, VZ0, 4, t3);
  MTC2(8011BA50, t8, IR0);
  NOP(8011BA54);
  COP2(8011BA58, NCDS, 0xE80413);
  LW(8011BA5C, t0, 32, sp);
  LW(8011BA60, t1, 44, sp);
  SWC2(8011BA64, SXY1, 0, t0);
  SWC2(8011BA68, RGB2, 0, t1);
  LWC2(8011BA6C, VXY0, 0, t4);
  LWC2(8011BA70, VZ0, 4, t4);
  MTC2(8011BA74, t9, IR0);
  NOP(8011BA78);
  COP2(8011BA7C, NCDS, 0xE80413);
  LW(8011BA80, t0, 36, sp);
  LW(8011BA84, t1, 48, sp);
  SWC2(8011BA88, SXY2, 0, t0);
  SWC2(8011BA8C, RGB2, 0, t1);
  COP2(8011BA90, AVSZ3, 0x158002D);
  LW(8011BA94, t1, 52, sp);
  MFC2(8011BA98, t0, OTZ);
  NOP(8011BA9C);
  SW(8011BAA0, t0, 0, t1);
XL_BLOCK(8011BAA4) // return the NCLIP value
  JR(8011BAA4, ra, NOP(8011BAA8));
XL_END
