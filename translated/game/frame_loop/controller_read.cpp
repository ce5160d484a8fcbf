// The button words of both ports from the controller library's receive
// buffers: held this frame and newly pressed since the last read.
#include "translated/kit/xl_kit.h"

// Fills the held and pressed words for ports 0x00 and 0x10 in one pass. The old held words are
// saved first; each port is then queried, its two active-low bytes are inverted into a 16-bit
// word, and that word is kept only if the state is nonzero and the kind is 4. The pressed words
// come last, from the new words and the saved ones, so the order of the three stages matters.
XL_GAME_FN(800E3880, 17, (800E38C4, 5), (800E38D8, 10), (800E3900, 1), (800E3904, 6), (800E391C, 1),
           (800E3920, 3), (800E392C, 5), (800E3940, 10), (800E3968, 1), (800E396C, 6), (800E3984, 1),
           (800E3988, 19))
XL_BLOCK(800E3880)
  ADDIU(800E3880, sp, sp, -40);
  SW(800E3884, s2, 24, sp);
  LUI(800E3888, s2, 0x8018);
  ADDIU(800E388C, s2, s2, 0x42F0); // guest_held_buttons
  SW(800E3890, ra, 36, sp);
  SW(800E3894, s4, 32, sp);
  ORI(800E3898, s4, zero, 0xFFFF);
  SW(800E389C, s3, 28, sp);
  LI(800E38A0, s3, 4); // PAD_KIND_DUAL
  SW(800E38A4, s1, 20, sp);
  SW(800E38A8, s0, 16, sp);
  LW(800E38AC, v0, 0, s2);
  LW(800E38B0, v1, 4, s2);
  // Must precede the stores through s2 below, which overwrite the held words this copy comes from.
  SW(800E38B4, v0, 796, gp); // guest_pad_held_previous
  SW(800E38B8, v1, 800, gp);
  JAL(800E38BC, 80129708, MOVE(800E38C0, a0, zero));
XL_BLOCK(800E38C4)
  MOVE(800E38C4, s0, v0); // the port's state
  MOVE(800E38C8, a0, zero);
  LI(800E38CC, a1, 1);
  JAL(800E38D0, 801297C8, MOVE(800E38D4, a2, zero));
XL_BLOCK(800E38D8)
  LUI(800E38D8, v1, 0x8018);
  LBU(800E38DC, v1, -0x290E, v1); // port 0x00's buffer, byte 2
  LUI(800E38E0, a0, 0x8018);
  LBU(800E38E4, a0, -0x290D, a0);
  // Byte 2 becomes the high half. Raw bytes 0xFF and 0xFE join to 0xFFFE, which inverts to 0x0001:
  // one button held.
  SLL(800E38E8, v1, v1, 8);
  OR(800E38EC, v1, v1, a0);
  NOR(800E38F0, v1, zero, v1);
  ANDI(800E38F4, s1, v1, 0xFFFF);
  BNE(800E38F8, s1, s4, 800E3904, NOP(800E38FC));
XL_BLOCK(800E3900) // both raw bytes 0: nothing held
  MOVE(800E3900, s1, zero);
XL_BLOCK(800E3904)
  SLTU(800E3904, s0, zero, s0);
  // v0 still holds the second call's result, so the code in between must not touch it. The XOR and
  // SLTIU turn it into 1 only when it equals 4.
  XOR(800E3908, v0, v0, s3);
  SLTIU(800E390C, v0, v0, 1);
  AND(800E3910, s0, s0, v0);
  BNE(800E3914, s0, zero, 800E3920, NOP(800E3918));
XL_BLOCK(800E391C) // no controller or another kind
  MOVE(800E391C, s1, zero);
XL_BLOCK(800E3920)
  SW(800E3920, s1, 0, s2);
  JAL(800E3924, 80129708, LI(800E3928, a0, 0x10));
XL_BLOCK(800E392C)
  MOVE(800E392C, s0, v0);
  LI(800E3930, a0, 0x10);
  LI(800E3934, a1, 1);
  JAL(800E3938, 801297C8, MOVE(800E393C, a2, zero));
XL_BLOCK(800E3940)
  LUI(800E3940, v1, 0x8018);
  LBU(800E3944, v1, -0x28EC, v1); // port 0x10's buffer, byte 2
  LUI(800E3948, a0, 0x8018);
  LBU(800E394C, a0, -0x28EB, a0);
  SLL(800E3950, v1, v1, 8);
  OR(800E3954, v1, v1, a0);
  NOR(800E3958, v1, zero, v1);
  ANDI(800E395C, s1, v1, 0xFFFF);
  BNE(800E3960, s1, s4, 800E396C, NOP(800E3964));
XL_BLOCK(800E3968)
  MOVE(800E3968, s1, zero);
XL_BLOCK(800E396C)
  SLTU(800E396C, s0, zero, s0);
  XOR(800E3970, v0, v0, s3);
  SLTIU(800E3974, v0, v0, 1);
  AND(800E3978, s0, s0, v0);
  BNE(800E397C, s0, zero, 800E3988, NOP(800E3980));
XL_BLOCK(800E3984)
  MOVE(800E3984, s1, zero);
XL_BLOCK(800E3988)
  SW(800E3988, s1, 4, s2);
  LW(800E398C, v0, 0, s2); // port 0x00's word read back
  LW(800E3990, v1, 796, gp);
  LW(800E3994, a0, 800, gp);
  // Pressed is new AND NOT old: old 0x0001 with new 0x0003 gives 0x0002. A rejected port stores 0,
  // so buttons already down when it is accepted again count as newly pressed.
  NOR(800E3998, v1, zero, v1);
  AND(800E399C, v0, v0, v1);
  NOR(800E39A0, a0, zero, a0);
  AND(800E39A4, a0, s1, a0); // port 0x10's word still in hand
  SW(800E39A8, v0, 780, gp); // guest_pad_pressed
  SW(800E39AC, a0, 784, gp);
  LW(800E39B0, ra, 36, sp);
  LW(800E39B4, s4, 32, sp);
  LW(800E39B8, s3, 28, sp);
  LW(800E39BC, s2, 24, sp);
  LW(800E39C0, s1, 20, sp);
  LW(800E39C4, s0, 16, sp);
  NOP(800E39C8);
  JR(800E39CC, ra, ADDIU(800E39D0, sp, sp, 40));
XL_END
