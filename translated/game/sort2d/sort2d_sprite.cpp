// The sprite sorter: a plain textured rectangle with its draw mode, or a
// four-point polygon the GTE rotates, scales and places; with the helpers
// it calls for the placement and the four-vertex transform.
#include "translated/kit/xl_kit.h"

// Turns a sprite record into one GPU primitive by one of two routes. Hidden or empty sprites
// return at once. Unscaled, unrotated and unmirrored ones, or those flagged plain, become a
// rectangle; the rest get a matrix from angle, scale and position, are projected corner by corner
// through the GTE and become a textured four-point polygon. Both routes build the packet at the
// next free primitive and meet at the linking call with its word count in a3, after which the free
// pointer moves on. The matrix must be loaded into the GTE before the corners are transformed.
XL_GAME_FN(8011205C, 14, (80112094, 3), (801120A0, 3), (801120AC, 5), (801120C0, 5), (801120D4, 4),
           (801120E4, 3), (801120F0, 70), (80112208, 4), (80112218, 18), (80112260, 14), (80112298, 5),
           (801122AC, 7), (801122C8, 6), (801122E0, 4), (801122F0, 2), (801122F8, 2), (80112300, 41),
           (801123A4, 14), (801123DC, 1), (801123E0, 3), (801123EC, 1), (801123F0, 39), (8011248C, 3),
           (80112498, 4), (801124A8, 3), (801124B4, 25), (80112518, 4), (80112528, 3), (80112534, 8))
XL_BLOCK(8011205C)
  ADDIU(8011205C, sp, sp, -176);
  SW(80112060, s0, 152, sp);
  SW(80112064, s1, 156, sp);
  SW(80112068, s2, 160, sp);
  SW(8011206C, s3, 164, sp);
  SW(80112070, s4, 168, sp);
  SW(80112074, ra, 172, sp);
  MOVE(80112078, s0, a0);
  MOVE(8011207C, s1, a1);
  ANDI(80112080, s2, a2, 0xFFFF);
  LW(80112084, s4, 0, s0); // attributes
  NOP(80112088);
  // Hidden is bit 31, the sign, so one signed test finds it. The delay slot already loads the
  // width for the next test, and that one loads the height.
  BLTZ(8011208C, s4, 80112534, LHU(80112090, v0, 8, s0)); // hidden
XL_BLOCK(80112094)
  NOP(80112094);
  BEQ(80112098, v0, zero, 80112534, LHU(8011209C, v0, 10, s0));
XL_BLOCK(801120A0)
  NOP(801120A0);
  BEQ(801120A4, v0, zero, 80112534, LUI(801120A8, v0, 0x801B));
XL_BLOCK(801120AC)
  LW(801120AC, s3, -0x3250, v0); // guest_next_primitive
  LUI(801120B0, at, 0x0800);
  AND(801120B4, at, s4, at);
  BNE(801120B8, at, zero, 801120F0, NOP(801120BC)); // plain whatever the transform
XL_BLOCK(801120C0)
  LW(801120C0, t0, 28, s0); // scale_x and scale_y as one word
  // Both scales are compared at once: 0x10001000 is 4096 in each halfword, 1.0 by 1.0.
  LUI(801120C4, at, 0x1000);
  ORI(801120C8, at, at, 0x1000);
  BNE(801120CC, t0, at, 80112208, NOP(801120D0));
XL_BLOCK(801120D4)
  LW(801120D4, t0, 32, s0);
  NOP(801120D8);
  BNE(801120DC, t0, zero, 80112208, LUI(801120E0, at, 0x00C0));
XL_BLOCK(801120E4)
  AND(801120E4, at, s4, at);
  // Mirroring is done by swapping texture coordinates between corners, which only the polygon
  // route does, so a mirrored sprite goes there even at unit scale.
  BNE(801120E8, at, zero, 80112208, NOP(801120EC));
XL_BLOCK(801120F0)
  // word 1: draw mode, dithering and the texture-page bits
  LHU(801120F0, t0, 12, s0);
  // Attribute bits 28 and 29 become page bits 5 and 6, and bits 24 and 25 become bits 7 and 8. A
  // GPU rectangle has no page field of its own, so this draw mode has to come before it in the
  // packet.
  SRL(801120F4, t1, s4, 28);
  ANDI(801120F8, t1, t1, 3);
  SLL(801120FC, t1, t1, 5);
  ANDI(80112100, t0, t0, 0x1F);
  OR(80112104, t0, t0, t1);
  SRL(80112108, t1, s4, 24);
  ANDI(8011210C, t1, t1, 3);
  SLL(80112110, t1, t1, 7);
  OR(80112114, t0, t0, t1);
  LUI(80112118, at, 0xE100);
  ORI(8011211C, at, at, 0x0200);
  OR(80112120, t0, t0, at);
  SW(80112124, t0, 4, s3);
  // word 2: a textured rectangle of variable size in the colour
  LBU(80112128, t0, 20, s0);
  LBU(8011212C, t1, 21, s0);
  LBU(80112130, t2, 22, s0);
  SLL(80112134, t1, t1, 8);
  OR(80112138, t0, t0, t1);
  SLL(8011213C, t2, t2, 16);
  OR(80112140, t0, t0, t2);
  // Bit 30 becomes command bit 1, semi-transparent, and bit 6 becomes bit 0, raw texture.
  // Attributes with both set turn 0x64 into 0x67.
  SRL(80112144, t1, s4, 30);
  ANDI(80112148, t1, t1, 1);
  SLL(8011214C, t1, t1, 1);
  SRL(80112150, t2, s4, 6);
  ANDI(80112154, t2, t2, 1);
  OR(80112158, t1, t1, t2);
  ORI(8011215C, t1, t1, 0x64);
  SLL(80112160, t1, t1, 24);
  OR(80112164, t0, t0, t1);
  SW(80112168, t0, 8, s3);
  // word 3: the anchor at the position, moved by the 2D screen origin
  LH(8011216C, t0, 4, s0);
  LUI(80112170, at, 0x801B);
  LH(80112174, t1, -0x33E4, at); // gte_offset_x
  LH(80112178, t2, 24, s0);
  ADDU(8011217C, t0, t0, t1);
  SUBU(80112180, t0, t0, t2);
  LH(80112184, t1, 6, s0);
  LH(80112188, t2, -0x33E2, at); // gte_offset_y
  NOP(8011218C);
  ADDU(80112190, t1, t1, t2);
  LH(80112194, t3, 26, s0);
  NOP(80112198);
  SUBU(8011219C, t1, t1, t3);
  // The shift pair clears the upper half of x; the sign bits of a negative x would otherwise spoil
  // y in the OR.
  SLL(801121A0, t0, t0, 16);
  SRL(801121A4, t0, t0, 16);
  SLL(801121A8, t1, t1, 16);
  OR(801121AC, t0, t0, t1);
  SW(801121B0, t0, 12, s3);
  // word 4: texture position and colour table
  LBU(801121B4, t0, 14, s0);
  LBU(801121B8, t1, 15, s0);
  LH(801121BC, t2, 16, s0);
  LH(801121C0, t3, 18, s0);
  SLL(801121C4, t1, t1, 8);
  OR(801121C8, t0, t0, t1);
  // The colour table's x counts in steps of 16 and lands in bits 16 to 21, its y from bit 22. x
  // 320, y 480 give 0x140000 and 0x78000000, together 0x78140000.
  SLL(801121CC, t2, t2, 12);
  LUI(801121D0, at, 0x003F);
  AND(801121D4, t2, t2, at);
  SLL(801121D8, t3, t3, 22);
  OR(801121DC, t0, t0, t2);
  OR(801121E0, t0, t0, t3);
  SW(801121E4, t0, 16, s3);
  // word 5: the size
  LHU(801121E8, t0, 8, s0);
  LHU(801121EC, t1, 10, s0);
  NOP(801121F0);
  SLL(801121F4, t1, t1, 16);
  OR(801121F8, t0, t0, t1);
  SW(801121FC, t0, 20, s3);
  // Five words follow the tag: draw mode, command, position, texture and size. The delay slot sets
  // the count before the jump lands.
  J(80112200, 80112518, LI(80112204, a3, 5));
XL_BLOCK(80112208)
  LW(80112208, t0, 32, s0); // angle
  NOP(8011220C);
  BNE(80112210, t0, zero, 80112260, LUI(80112214, v0, 0x801B));
XL_BLOCK(80112218)
  ADDIU(80112218, v0, v0, -0x32C8); // identity_matrix
  // Without rotation the identity matrix is copied to the stack, as the scale and position steps
  // below change the matrix in place.
  LW(8011221C, t0, 0, v0);
  LW(80112220, t1, 4, v0);
  LW(80112224, t2, 8, v0);
  LW(80112228, t3, 12, v0);
  SW(8011222C, t0, 40, sp);
  SW(80112230, t1, 44, sp);
  SW(80112234, t2, 48, sp);
  SW(80112238, t3, 52, sp);
  LW(8011223C, t0, 16, v0);
  LW(80112240, t1, 20, v0);
  LW(80112244, t2, 24, v0);
  LW(80112248, t3, 28, v0);
  SW(8011224C, t0, 56, sp);
  SW(80112250, t1, 60, sp);
  SW(80112254, t2, 64, sp);
  J(80112258, 80112298, SW(8011225C, t3, 68, sp));
XL_BLOCK(80112260)
  LUI(80112260, at, 0xB60B); // 1/4096 degree to 4096 a turn: / 360
  ORI(80112264, at, at, 0x60B7);
  MULT(80112268, t0, at);
  SH(8011226C, zero, 72, sp);
  SH(80112270, zero, 74, sp);
  SRA(80112274, t1, t0, 31);
  MFHI(80112278, v0);
  ADDU(8011227C, v0, v0, t0);
  SRA(80112280, v0, v0, 8);
  SUBU(80112284, v0, v0, t1); // toward zero
  // Only the third angle is set, so the sprite turns in the screen plane.
  SH(80112288, v0, 76, sp);
  ADDIU(8011228C, a0, sp, 72);
  JAL(80112290, 8010C22C, ADDIU(80112294, a1, sp, 40));
XL_BLOCK(80112298)
  LW(80112298, t0, 28, s0);
  LUI(8011229C, at, 0x1000);
  ORI(801122A0, at, at, 0x1000);
  // Unit scale skips the multiplication. The delay slot loads the x scale for the other case; the
  // skipping path overwrites v0 at once.
  BEQ(801122A4, t0, at, 801122C8, LH(801122A8, v0, 28, s0));
XL_BLOCK(801122AC)
  LH(801122AC, v1, 30, s0);
  SW(801122B0, v0, 80, sp);
  SW(801122B4, v1, 84, sp);
  SW(801122B8, zero, 88, sp); // the third column goes to zero
  ADDIU(801122BC, a0, sp, 40);
  JAL(801122C0, 8010BAAC, ADDIU(801122C4, a1, sp, 80));
XL_BLOCK(801122C8)
  LH(801122C8, v0, 4, s0);
  // Position becomes the matrix translation. The screen origin is not added as in the rectangle
  // route, because the GTE adds its own screen offset when it projects.
  LH(801122CC, v1, 6, s0);
  SW(801122D0, v0, 80, sp);
  SW(801122D4, v1, 84, sp);
  JAL(801122D8, 801125AC, NOP(801122DC));
XL_BLOCK(801122E0)
  SW(801122E0, v0, 88, sp); // z: the projection distance
  ADDIU(801122E4, a0, sp, 40);
  JAL(801122E8, 8011255C, ADDIU(801122EC, a1, sp, 80));
XL_BLOCK(801122F0)
  JAL(801122F0, 8010BBEC, ADDIU(801122F4, a0, sp, 40));
XL_BLOCK(801122F8)
  JAL(801122F8, 8011258C, ADDIU(801122FC, a0, sp, 40));
XL_BLOCK(80112300)
  // the corners around the anchor, z 0
  LH(80112300, t0, 24, s0);
  LH(80112304, t1, 26, s0);
  LHU(80112308, t2, 8, s0);
  LHU(8011230C, t3, 10, s0);
  // The corners run top left, top right, bottom left, bottom right, the order the GPU expects for
  // four points. A 16 by 8 sprite anchored at 8, 4 spans -8 to 8 and -4 to 4.
  SUBU(80112310, t4, zero, t0);
  SUBU(80112314, t5, zero, t1);
  SUBU(80112318, t6, t2, t0);
  SLL(8011231C, t6, t6, 16);
  SRA(80112320, t6, t6, 16);
  SUBU(80112324, t7, t3, t1);
  SLL(80112328, t7, t7, 16);
  SRA(8011232C, t7, t7, 16);
  SH(80112330, t4, 96, sp);
  SH(80112334, t5, 98, sp);
  SH(80112338, zero, 100, sp);
  SH(8011233C, t6, 104, sp);
  SH(80112340, t5, 106, sp);
  SH(80112344, zero, 108, sp);
  SH(80112348, t4, 112, sp);
  SH(8011234C, t7, 114, sp);
  SH(80112350, zero, 116, sp);
  SH(80112354, t6, 120, sp);
  SH(80112358, t7, 122, sp);
  SH(8011235C, zero, 124, sp);
  // Six result addresses go in the outgoing stack slots: four screen coordinates at 128 to 140,
  // the depth cue at 144 and the flags at 148.
  ADDIU(80112360, v0, sp, 128);
  SW(80112364, v0, 16, sp);
  ADDIU(80112368, v0, sp, 132);
  SW(8011236C, v0, 20, sp);
  ADDIU(80112370, v0, sp, 136);
  SW(80112374, v0, 24, sp);
  ADDIU(80112378, v0, sp, 140);
  SW(8011237C, v0, 28, sp);
  ADDIU(80112380, v0, sp, 144);
  SW(80112384, v0, 32, sp);
  ADDIU(80112388, v0, sp, 148);
  SW(8011238C, v0, 36, sp);
  ADDIU(80112390, a0, sp, 96);
  ADDIU(80112394, a1, sp, 104);
  ADDIU(80112398, a2, sp, 112);
  JAL(8011239C, 801125BC, ADDIU(801123A0, a3, sp, 120));
XL_BLOCK(801123A4)
  // word 1: a textured four-point polygon in the colour
  LBU(801123A4, t0, 20, s0);
  LBU(801123A8, t1, 21, s0);
  NOP(801123AC);
  SLL(801123B0, t1, t1, 8);
  OR(801123B4, t0, t0, t1);
  LBU(801123B8, t2, 22, s0);
  NOP(801123BC);
  SLL(801123C0, t2, t2, 16);
  OR(801123C4, t0, t0, t2);
  // 0x2C is the GPU's textured four-point polygon; the two tests below add semi-transparency and
  // raw texture.
  LI(801123C8, t1, 0x2C);
  LUI(801123CC, at, 0x4000);
  AND(801123D0, at, s4, at);
  BEQ(801123D4, at, zero, 801123E0, NOP(801123D8));
XL_BLOCK(801123DC)
  ORI(801123DC, t1, t1, 0x02);
XL_BLOCK(801123E0)
  ANDI(801123E0, at, s4, 0x40);
  BEQ(801123E4, at, zero, 801123F0, NOP(801123E8));
XL_BLOCK(801123EC)
  ORI(801123EC, t1, t1, 0x01);
XL_BLOCK(801123F0)
  SLL(801123F0, t1, t1, 24);
  OR(801123F4, t0, t0, t1);
  SW(801123F8, t0, 4, s3);
  // the colour-table half and the texture-page half
  LH(801123FC, t0, 16, s0);
  NOP(80112400);
  SLL(80112404, t0, t0, 12);
  LUI(80112408, at, 0x003F);
  AND(8011240C, t0, t0, at);
  LH(80112410, t1, 18, s0);
  NOP(80112414);
  SLL(80112418, t1, t1, 22);
  // A polygon carries the colour table in the upper half of its first texture word and the page in
  // that of the second, so it needs no draw-mode word.
  OR(8011241C, t5, t0, t1);
  LHU(80112420, t0, 12, s0);
  SRL(80112424, t1, s4, 28);
  ANDI(80112428, t1, t1, 3);
  SLL(8011242C, t1, t1, 5);
  ANDI(80112430, t0, t0, 0x1F);
  OR(80112434, t0, t0, t1);
  SRL(80112438, t1, s4, 24);
  ANDI(8011243C, t1, t1, 3);
  SLL(80112440, t1, t1, 7);
  OR(80112444, t6, t0, t1);
  SLL(80112448, t6, t6, 16);
  // the texture spans, 8 bits each
  LBU(8011244C, t0, 14, s0); // u_left
  LBU(80112450, t1, 8, s0);
  NOP(80112454);
  // The last texel is left + width - 1, in 8 bits. Only the width's low byte is read, which still
  // works for 256: 0 + 0 - 1 masks to 255.
  ADDU(80112458, t1, t0, t1);
  ADDIU(8011245C, t1, t1, -1);
  ANDI(80112460, t1, t1, 0xFF); // u_right
  LBU(80112464, t2, 15, s0); // v_top
  LBU(80112468, t3, 10, s0);
  NOP(8011246C);
  ADDU(80112470, t3, t2, t3);
  ADDIU(80112474, t3, t3, -1);
  ANDI(80112478, t3, t3, 0xFF); // v_bottom
  LUI(8011247C, at, 0x0080);
  AND(80112480, at, s4, at);
  BEQ(80112484, at, zero, 80112498, NOP(80112488));
XL_BLOCK(8011248C)
  MOVE(8011248C, t4, t0);
  MOVE(80112490, t0, t1);
  MOVE(80112494, t1, t4);
XL_BLOCK(80112498)
  LUI(80112498, at, 0x0040);
  AND(8011249C, at, s4, at);
  BEQ(801124A0, at, zero, 801124B4, NOP(801124A4));
XL_BLOCK(801124A8)
  MOVE(801124A8, t4, t2);
  MOVE(801124AC, t2, t3);
  MOVE(801124B0, t3, t4);
XL_BLOCK(801124B4)
  SLL(801124B4, t2, t2, 8);
  SLL(801124B8, t3, t3, 8);
  // Texture words go to offsets 12, 20, 28 and 36, each behind its corner at 8, 16, 24 and 32. The
  // last two have nothing in the upper half.
  OR(801124BC, t4, t0, t2);
  OR(801124C0, t4, t4, t5);
  SW(801124C4, t4, 12, s3);
  OR(801124C8, t4, t1, t2);
  OR(801124CC, t4, t4, t6);
  SW(801124D0, t4, 20, s3);
  OR(801124D4, t4, t0, t3);
  SW(801124D8, t4, 28, s3);
  OR(801124DC, t4, t1, t3);
  SW(801124E0, t4, 36, s3);
  LW(801124E4, t0, 128, sp); // the corners' screen coordinates
  NOP(801124E8);
  SW(801124EC, t0, 8, s3);
  LW(801124F0, t0, 132, sp);
  NOP(801124F4);
  SW(801124F8, t0, 16, s3);
  LW(801124FC, t0, 136, sp);
  NOP(80112500);
  SW(80112504, t0, 24, s3);
  LW(80112508, t0, 140, sp);
  NOP(8011250C);
  SW(80112510, t0, 32, s3);
  // Nine words follow the tag: the command and four pairs of corner and texture word.
  LI(80112514, a3, 9);
XL_BLOCK(80112518)
  MOVE(80112518, a0, s3);
  MOVE(8011251C, a1, s1);
  JAL(80112520, 80111D0C, MOVE(80112524, a2, s2));
XL_BLOCK(80112528)
  LUI(80112528, v1, 0x801B);
  ADDIU(8011252C, v1, v1, -0x3250);
  SW(80112530, v0, 0, v1); // guest_next_primitive
XL_BLOCK(80112534)
  LW(80112534, ra, 172, sp);
  // Hidden and empty sprites arrive here directly, with the free pointer unchanged.
  LW(80112538, s4, 168, sp);
  LW(8011253C, s3, 164, sp);
  LW(80112540, s2, 160, sp);
  LW(80112544, s1, 156, sp);
  LW(80112548, s0, 152, sp);
  JR(8011254C, ra, ADDIU(80112550, sp, sp, 176));
XL_END

// A three-word vector into a matrix record's translation.
XL_GAME_FN(8011255C, 9)
XL_BLOCK(8011255C)
  LW(8011255C, t0, 0, a1);
  LW(80112560, t1, 4, a1);
  LW(80112564, t2, 8, a1);
  // The translation follows 18 bytes of rotation and two of padding, hence offset 20.
  SW(80112568, t0, 20, a0);
  SW(8011256C, t1, 24, a0);
  SW(80112570, t2, 28, a0);
  MOVE(80112574, v0, a0);
  JR(80112578, ra, NOP(8011257C));
XL_END

// The GTE's projection distance.
XL_GAME_FN(801125AC, 3)
XL_BLOCK(801125AC)
  CFC2(801125AC, v0, H);
  JR(801125B0, ra, NOP(801125B4));
XL_END

// Four vertices through the perspective transform: screen coordinates, the
// fourth's depth cue and both flag words ORed; returns the fourth's depth / 4.
XL_GAME_FN(801125BC, 30)
XL_BLOCK(801125BC)
  LWC2(801125BC, VXY0, 0, a0);
  LWC2(801125C0, VZ0, 4, a0);
  LWC2(801125C4, VXY1, 0, a1);
  LWC2(801125C8, VZ1, 4, a1);
  LWC2(801125CC, VXY2, 0, a2);
  LWC2(801125D0, VZ2, 4, a2);
  COP2(801125D4, RTPT, 0x0280030);
  // No frame is opened, so the six result addresses are read at 16 to 36 from the caller's stack
  // pointer.
  LW(801125D8, t0, 16, sp);
  LW(801125DC, t1, 20, sp);
  LW(801125E0, t2, 24, sp);
  SWC2(801125E4, SXY0, 0, t0);
  SWC2(801125E8, SXY1, 0, t1);
  SWC2(801125EC, SXY2, 0, t2);
  // Each GTE command sets FLAG anew, so the first three vertices' flags must be read before RTPS
  // runs.
  CFC2(801125F0, v1, FLAG);
  LWC2(801125F4, VXY0, 0, a3);
  LWC2(801125F8, VZ0, 4, a3);
  COP2(801125FC, RTPS, 0x0180001);
  LW(80112600, t0, 28, sp);
  LW(80112604, t1, 32, sp);
  LW(80112608, t2, 36, sp);
  // The screen coordinates form a queue and RTPS pushes its result in at the end, so the fourth
  // vertex is in SXY2, as its depth is in SZ3.
  SWC2(8011260C, SXY2, 0, t0);
  SWC2(80112610, IR0, 0, t1);
  CFC2(80112614, v0, FLAG);
  NOP(80112618);
  OR(8011261C, v0, v0, v1);
  SW(80112620, v0, 0, t2);
  MFC2(80112624, v0, SZ3);
  NOP(80112628);
  JR(8011262C, ra, SRA(80112630, v0, v0, 2));
XL_END
