// The camera: its coordinate record linked into the view record with the
// start pose, and the update that rebuilds the record's matrix from the
// angles and position and makes the view matrix relative to it.
#include "translated/kit/xl_kit.h"

// Places the camera at a fixed start pose and, in a second routine, turns its stored angles and
// position into a fresh view matrix. The two routines share only global data: half-words for the
// pose, a coordinate record and a view record that points to it. Setup has to come first, because
// the update's own stores never write that pointer. Moving the camera takes no more than changing
// the pose half-words before the next update, which starts again from the default matrix, so no
// rounding error builds up from one update to the next.
XL_GAME_FN(800E3E98, 8, (800E3EB8, 19))
XL_BLOCK(800E3E98)
  ADDIU(800E3E98, sp, sp, -24);
  SW(800E3E9C, s0, 16, sp);
  LUI(800E3EA0, s0, 0x8014);
  ADDIU(800E3EA4, s0, s0, -0x05C8); // guest_camera_coordinate
  MOVE(800E3EA8, a0, zero);
  SW(800E3EAC, ra, 20, sp);
  JAL(800E3EB0, 80112DFC, MOVE(800E3EB4, a1, s0));
XL_BLOCK(800E3EB8)
  LUI(800E3EB8, at, 0x8018);
  // This address is 32 bytes into the view record at 0x801843A0, right behind its matrix, so the
  // 32-byte copy in the update leaves the link alone.
  SW(800E3EBC, s0, 0x43C0, at); // the view record's link
  LI(800E3EC0, v0, -2000);
  LUI(800E3EC4, at, 0x8014);
  SH(800E3EC8, zero, -0x4718, at); // guest_camera_position
  LUI(800E3ECC, at, 0x8014);
  SH(800E3ED0, zero, -0x4716, at);
  LUI(800E3ED4, at, 0x8014);
  SH(800E3ED8, v0, -0x4714, at);
  LUI(800E3EDC, at, 0x8014);
  SH(800E3EE0, zero, -0x4728, at); // guest_camera_angles
  LUI(800E3EE4, at, 0x8014);
  SH(800E3EE8, zero, -0x4726, at);
  LUI(800E3EEC, at, 0x8014);
  SH(800E3EF0, zero, -0x4724, at);
  LW(800E3EF4, ra, 20, sp);
  LW(800E3EF8, s0, 16, sp);
  JR(800E3EFC, ra, ADDIU(800E3F00, sp, sp, 24));
XL_END

// s0: the view record, s1: the default matrix.
XL_GAME_FN(800E3F04, 45, (800E3FB8, 34), (800E4040, 5))
XL_BLOCK(800E3F04)
  ADDIU(800E3F04, sp, sp, -32);
  SW(800E3F08, s1, 20, sp);
  LUI(800E3F0C, s1, 0x801B);
  ADDIU(800E3F10, s1, s1, -0x32C8); // guest_default_matrix
  SW(800E3F14, s0, 16, sp);
  LUI(800E3F18, s0, 0x8018);
  ADDIU(800E3F1C, s0, s0, 0x43A0); // guest_camera_view
  SW(800E3F20, ra, 24, sp);
  LW(800E3F24, v0, 0, s1);
  LW(800E3F28, v1, 4, s1);
  LW(800E3F2C, a0, 8, s1);
  LW(800E3F30, a1, 12, s1);
  SW(800E3F34, v0, 0, s0);
  SW(800E3F38, v1, 4, s0);
  SW(800E3F3C, a0, 8, s0);
  SW(800E3F40, a1, 12, s0);
  LW(800E3F44, v0, 16, s1);
  LW(800E3F48, v1, 20, s1);
  LW(800E3F4C, a0, 24, s1);
  LW(800E3F50, a1, 28, s1);
  SW(800E3F54, v0, 16, s0);
  SW(800E3F58, v1, 20, s0);
  SW(800E3F5C, a0, 24, s0);
  SW(800E3F60, a1, 28, s0);
  // a1 serves as the target of the copy and is still set when the call below takes it as its
  // second argument.
  LUI(800E3F64, a1, 0x8014);
  ADDIU(800E3F68, a1, a1, -0x42B8); // guest_camera_rotation
  LW(800E3F6C, v0, 0, s1);
  LW(800E3F70, v1, 4, s1);
  LW(800E3F74, a0, 8, s1);
  LW(800E3F78, a2, 12, s1);
  SW(800E3F7C, v0, 0, a1);
  SW(800E3F80, v1, 4, a1);
  SW(800E3F84, a0, 8, a1);
  SW(800E3F88, a2, 12, a1);
  LW(800E3F8C, v0, 16, s1);
  LW(800E3F90, v1, 20, s1);
  LW(800E3F94, a0, 24, s1);
  LW(800E3F98, a2, 28, s1);
  SW(800E3F9C, v0, 16, a1);
  SW(800E3FA0, v1, 20, a1);
  SW(800E3FA4, a0, 24, a1);
  SW(800E3FA8, a2, 28, a1);
  LUI(800E3FAC, a0, 0x8014);
  JAL(800E3FB0, 8010C22C, ADDIU(800E3FB4, a0, a0, -0x4728)); // the angles into its 3 x 3 part
// The position is loaded with sign extension, so the start z of -2000 reaches the word-sized
// translation as 0xFFFFF830.
XL_BLOCK(800E3FB8)
  LUI(800E3FB8, v0, 0x8014);
  LH(800E3FBC, v0, -0x4718, v0); // guest_camera_position
  LUI(800E3FC0, v1, 0x8014);
  LH(800E3FC4, v1, -0x4716, v1);
  LUI(800E3FC8, a2, 0x8014);
  LH(800E3FCC, a2, -0x4714, a2);
  LUI(800E3FD0, a1, 0x8014);
  ADDIU(800E3FD4, a1, a1, -0x42B8);
  LUI(800E3FD8, a0, 0x8014);
  ADDIU(800E3FDC, a0, a0, -0x05C4); // the coordinate record's local matrix
  LW(800E3FE0, t0, 0, a1);
  LW(800E3FE4, t1, 4, a1);
  LW(800E3FE8, t2, 8, a1);
  LW(800E3FEC, t3, 12, a1);
  SW(800E3FF0, t0, 0, a0);
  SW(800E3FF4, t1, 4, a0);
  SW(800E3FF8, t2, 8, a0);
  SW(800E3FFC, t3, 12, a0);
  LW(800E4000, t0, 16, a1);
  LW(800E4004, t1, 20, a1);
  LW(800E4008, t2, 24, a1);
  LW(800E400C, t3, 28, a1);
  SW(800E4010, t0, 16, a0);
  SW(800E4014, t1, 20, a0);
  SW(800E4018, t2, 24, a0);
  SW(800E401C, t3, 28, a0);
  LUI(800E4020, at, 0x8014);
  SW(800E4024, zero, -0x05C8, at); // its flag word
  // These stores must follow the matrix copy: -0x05B0 is byte 20 of the matrix at -0x05C4, and the
  // copy has just filled bytes 20 to 31 from the rotation matrix.
  SW(800E4028, v0, -0x05B0, at);   // the translation
  SW(800E402C, v1, -0x05AC, at);
  SW(800E4030, a2, -0x05A8, at);
  NOP(800E4034);
  JAL(800E4038, 8011479C, MOVE(800E403C, a0, s0));
XL_BLOCK(800E4040)
  LW(800E4040, ra, 24, sp);
  LW(800E4044, s1, 20, sp);
  LW(800E4048, s0, 16, sp);
  JR(800E404C, ra, ADDIU(800E4050, sp, sp, 32));
XL_END
