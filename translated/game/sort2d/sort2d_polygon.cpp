// The 2D polygon sorter: a ready-made GPU polygon packet copied into the
// primitive buffer with its vertices moved by the 2D screen origin, then
// linked at the caller's depth.
#include "translated/kit/xl_kit.h"

// Walks a polygon packet once from front to back, copying it to the next free primitive while
// adding the screen origin to each vertex. The command byte decides which texture and colour words
// sit between the vertices, and source and destination pointers move together past the ones
// present. a3 counts the words after the tag as they are copied. The second argument is not
// touched and goes on to 80111D0C with the depth and the count; the pointer that call returns
// becomes the next free primitive.
XL_GAME_FN(80111E8C, 25, (80111EF0, 5), (80111F04, 3), (80111F10, 5), (80111F24, 11), (80111F50, 5),
           (80111F64, 3), (80111F70, 5), (80111F84, 11), (80111FB0, 5), (80111FC4, 3), (80111FD0, 3),
           (80111FDC, 5), (80111FF0, 12), (80112020, 3), (8011202C, 3), (80112038, 6))
XL_BLOCK(80111E8C)
  ADDIU(80111E8C, sp, sp, -24);
  SW(80111E90, ra, 16, sp);
  LUI(80111E94, v1, 0x801B);
  LW(80111E98, v1, -0x3250, v1); // guest_next_primitive
  LUI(80111E9C, at, 0x801B);
  LH(80111EA0, t2, -0x33E4, at); // gte_offset_x
  LH(80111EA4, t3, -0x33E2, at); // gte_offset_y
  LW(80111EA8, t0, 4, a0);
  ANDI(80111EAC, a2, a2, 0xFFFF);
  // Four words are in every layout: the command word and three vertices. Command 0x28, flat with
  // four points, ends at 5; 0x3C, shaded and textured with four points, ends at 12.
  LI(80111EB0, a3, 4);
  SW(80111EB4, t0, 4, v1);
  SRL(80111EB8, t1, t0, 24); // the command byte steers the layout
  // Both pointers skip the tag and the command word. The new packet's tag is not written in this
  // routine.
  ADDIU(80111EBC, a0, a0, 8);
  ADDIU(80111EC0, v0, v1, 8);
  // vertex 0
  LHU(80111EC4, t0, 0, a0);
  LHU(80111EC8, at, 2, a0);
  // The sums are stored as halfwords, so x and y wrap separately at 16 bits and a carry from x
  // cannot reach y.
  ADDU(80111ECC, t0, t0, t2);
  ADDU(80111ED0, at, at, t3);
  SH(80111ED4, t0, 0, v0);
  SH(80111ED8, at, 2, v0);
  ADDIU(80111EDC, a0, a0, 4);
  ADDIU(80111EE0, v0, v0, 4);
  ANDI(80111EE4, at, t1, 0x04);
  BEQ(80111EE8, at, zero, 80111F04, NOP(80111EEC));
XL_BLOCK(80111EF0)
  LW(80111EF0, t0, 0, a0); // texture word 0
  ADDIU(80111EF4, a0, a0, 4);
  SW(80111EF8, t0, 0, v0);
  ADDIU(80111EFC, v0, v0, 4);
  ADDIU(80111F00, a3, a3, 1);
XL_BLOCK(80111F04)
  ANDI(80111F04, at, t1, 0x10);
  // The order within the packet is fixed: a vertex, its texture word, then the next vertex's
  // colour. Testing the bits in another order would read the wrong words.
  BEQ(80111F08, at, zero, 80111F24, NOP(80111F0C));
XL_BLOCK(80111F10)
  LW(80111F10, t0, 0, a0); // colour 1
  ADDIU(80111F14, a0, a0, 4);
  SW(80111F18, t0, 0, v0);
  ADDIU(80111F1C, v0, v0, 4);
  ADDIU(80111F20, a3, a3, 1);
XL_BLOCK(80111F24)
  LHU(80111F24, t0, 0, a0);
  LHU(80111F28, at, 2, a0);
  ADDU(80111F2C, t0, t0, t2);
  ADDU(80111F30, at, at, t3);
  SH(80111F34, t0, 0, v0);
  SH(80111F38, at, 2, v0);
  ADDIU(80111F3C, a0, a0, 4);
  ADDIU(80111F40, v0, v0, 4);
  ANDI(80111F44, at, t1, 0x04);
  BEQ(80111F48, at, zero, 80111F64, NOP(80111F4C));
XL_BLOCK(80111F50)
  LW(80111F50, t0, 0, a0); // texture word 1
  ADDIU(80111F54, a0, a0, 4);
  SW(80111F58, t0, 0, v0);
  ADDIU(80111F5C, v0, v0, 4);
  ADDIU(80111F60, a3, a3, 1);
XL_BLOCK(80111F64)
  ANDI(80111F64, at, t1, 0x10);
  BEQ(80111F68, at, zero, 80111F84, NOP(80111F6C));
XL_BLOCK(80111F70)
  LW(80111F70, t0, 0, a0); // colour 2
  ADDIU(80111F74, a0, a0, 4);
  SW(80111F78, t0, 0, v0);
  ADDIU(80111F7C, v0, v0, 4);
  ADDIU(80111F80, a3, a3, 1);
XL_BLOCK(80111F84)
  LHU(80111F84, t0, 0, a0);
  LHU(80111F88, at, 2, a0);
  ADDU(80111F8C, t0, t0, t2);
  ADDU(80111F90, at, at, t3);
  SH(80111F94, t0, 0, v0);
  SH(80111F98, at, 2, v0);
  ADDIU(80111F9C, a0, a0, 4);
  ADDIU(80111FA0, v0, v0, 4);
  ANDI(80111FA4, at, t1, 0x04);
  BEQ(80111FA8, at, zero, 80111FC4, NOP(80111FAC));
XL_BLOCK(80111FB0)
  LW(80111FB0, t0, 0, a0); // texture word 2
  ADDIU(80111FB4, a0, a0, 4);
  SW(80111FB8, t0, 0, v0);
  ADDIU(80111FBC, v0, v0, 4);
  ADDIU(80111FC0, a3, a3, 1);
XL_BLOCK(80111FC4)
  ANDI(80111FC4, at, t1, 0x08);
  // A triangle is complete here and goes straight to the linking step.
  BEQ(80111FC8, at, zero, 8011202C, NOP(80111FCC));
XL_BLOCK(80111FD0)
  ANDI(80111FD0, at, t1, 0x10);
  BEQ(80111FD4, at, zero, 80111FF0, NOP(80111FD8));
XL_BLOCK(80111FDC)
  LW(80111FDC, t0, 0, a0); // colour 3
  ADDIU(80111FE0, a0, a0, 4);
  SW(80111FE4, t0, 0, v0);
  ADDIU(80111FE8, v0, v0, 4);
  ADDIU(80111FEC, a3, a3, 1);
XL_BLOCK(80111FF0)
  LHU(80111FF0, t0, 0, a0);
  LHU(80111FF4, at, 2, a0);
  ADDU(80111FF8, t0, t0, t2);
  ADDU(80111FFC, at, at, t3);
  SH(80112000, t0, 0, v0);
  SH(80112004, at, 2, v0);
  ADDIU(80112008, a0, a0, 4);
  ADDIU(8011200C, v0, v0, 4);
  ADDIU(80112010, a3, a3, 1); // the fourth vertex
  ANDI(80112014, at, t1, 0x04);
  BEQ(80112018, at, zero, 8011202C, NOP(8011201C));
XL_BLOCK(80112020)
  LW(80112020, t0, 0, a0); // texture word 3
  ADDIU(80112024, a3, a3, 1);
  // The last word possible, so neither pointer is advanced after it.
  SW(80112028, t0, 0, v0);
XL_BLOCK(8011202C)
  MOVE(8011202C, a0, v1);
  JAL(80112030, 80111D0C, NOP(80112034));
XL_BLOCK(80112038)
  LUI(80112038, at, 0x801B);
  // Storing the returned pointer claims the space; without it the next primitive would overwrite
  // this one.
  SW(8011203C, v0, -0x3250, at); // guest_next_primitive
  LW(80112040, ra, 16, sp);
  NOP(80112044);
  JR(80112048, ra, ADDIU(8011204C, sp, sp, 24));
XL_END
