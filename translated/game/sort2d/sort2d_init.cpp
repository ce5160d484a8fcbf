// The 3D library's initialisation: the GPU reset and the environments, the
// screen size with the default matrices and the double-buffer state, the
// lighter re-initialisation for a new size, and a caller's transform
// parameters.
#include "translated/kit/xl_kit.h"

// Brings up the graphics side in a fixed order: GPU reset with both environment records, GTE,
// buffer index, then screen size, matrices and fill packets. Width and height are cut to 16 bits
// and kept in saved registers, as both the GPU step and the screen step need them. The environment
// records and the matrices are globals, which lets the later resize routine change a few fields
// and run on into the same screen setup instead of repeating the reset.
XL_GAME_FN(8011263C, 13, (80112670, 2), (80112678, 5), (8011268C, 2), (80112694, 2), (8011269C, 5))
XL_BLOCK(8011263C)
  ADDIU(8011263C, sp, sp, -40);
  SW(80112640, s0, 24, sp);
  SW(80112644, s1, 28, sp);
  SW(80112648, ra, 32, sp);
  ANDI(8011264C, s0, a0, 0xFFFF);
  ANDI(80112650, s1, a1, 0xFFFF);
  LHU(80112654, v0, 56, sp); // the colour-depth flag
  ANDI(80112658, a2, a2, 0xFFFF);
  ANDI(8011265C, a3, a3, 0xFFFF);
  // The fifth argument has to be stored again in this frame's outgoing slot, where 801126B0 reads
  // it as 64(sp) after opening its own 48 bytes.
  SW(80112660, v0, 16, sp);
  MOVE(80112664, a0, s0);
  JAL(80112668, 801126B0, MOVE(8011266C, a1, s1));
XL_BLOCK(80112670)
  JAL(80112670, 80113E6C, NOP(80112674)); // the GTE
XL_BLOCK(80112678)
  LUI(80112678, at, 0x801B);
  SH(8011267C, zero, -0x33D4, at); // buffer_index
  MOVE(80112680, a0, s0);
  JAL(80112684, 80112834, MOVE(80112688, a1, s1));
XL_BLOCK(8011268C)
  JAL(8011268C, 80112CCC, NOP(80112690));
XL_BLOCK(80112694)
  JAL(80112694, 80112B9C, NOP(80112698));
XL_BLOCK(8011269C)
  LW(8011269C, ra, 32, sp);
  LW(801126A0, s1, 28, sp);
  LW(801126A4, s0, 24, sp);
  JR(801126A8, ra, ADDIU(801126AC, sp, sp, 40));
XL_END

// The GPU library's reset and the two environment records, each applied.
XL_GAME_FN(801126B0, 20, (80112700, 13), (80112734, 12), (80112764, 3), (80112770, 5), (80112784, 10),
           (801127AC, 8))
XL_BLOCK(801126B0)
  ADDIU(801126B0, sp, sp, -48);
  SW(801126B4, s0, 16, sp);
  SW(801126B8, s1, 20, sp);
  SW(801126BC, s2, 24, sp);
  SW(801126C0, s3, 28, sp);
  SW(801126C4, s4, 32, sp);
  SW(801126C8, ra, 36, sp);
  ANDI(801126CC, s0, a0, 0xFFFF);
  ANDI(801126D0, s1, a1, 0xFFFF);
  ANDI(801126D4, s2, a2, 0xFFFF);
  ANDI(801126D8, s3, a3, 0xFFFF);
  LHU(801126DC, s4, 64, sp);
  SRL(801126E0, v0, s2, 4); // reset mode 3 when bits 4 and 5 are both set
  ANDI(801126E4, v0, v0, 3);
  // The two bits become 0 only when both were set, and the compare turns that into 1. With flags
  // 0x30: 3, 0, 1, then 2 + 1 = 3; with 0x10: 1, 2, 0, then 0.
  XORI(801126E8, v0, v0, 3);
  SLTIU(801126EC, v0, v0, 1);
  SLL(801126F0, a0, v0, 1);
  ADDU(801126F4, a0, a0, v0);
  JAL(801126F8, 80121FAC, NOP(801126FC));
XL_BLOCK(80112700)
  LUI(80112700, v0, 0x801B);
  ADDIU(80112704, a0, v0, -0x3458); // drawing_environment
  // Offsets 8 to 20 are cleared and only byte 22 takes an argument, the fourth. Bytes 0 to 7 are
  // not written here.
  SH(80112708, zero, 8, a0);
  SH(8011270C, zero, 10, a0);
  SH(80112710, zero, 12, a0);
  SH(80112714, zero, 14, a0);
  SH(80112718, zero, 16, a0);
  SH(8011271C, zero, 18, a0);
  SH(80112720, zero, 20, a0);
  SB(80112724, s3, 22, a0);
  SB(80112728, zero, 23, a0);
  JAL(8011272C, 8012298C, SB(80112730, zero, 24, a0));
XL_BLOCK(80112734)
  LUI(80112734, v0, 0x801B);
  ADDIU(80112738, v0, v0, -0x33F8); // display_environment
  // The record is filled completely before 80122B58 gets it: origin 0, the given size, and zeros
  // at 8 to 14 that the video mode may change next.
  SH(8011273C, zero, 0, v0);
  SH(80112740, zero, 2, v0);
  SH(80112744, s0, 4, v0);
  SH(80112748, s1, 6, v0);
  SH(8011274C, zero, 8, v0);
  SH(80112750, zero, 10, v0);
  SH(80112754, zero, 12, v0);
  SH(80112758, zero, 14, v0);
  JAL(8011275C, 80106D90, NOP(80112760)); // the video mode
XL_BLOCK(80112764)
  LI(80112764, v1, 1);
  BNE(80112768, v0, v1, 80112784, LUI(8011276C, v0, 0x801B));
XL_BLOCK(80112770)
  ADDIU(80112770, v0, v0, -0x33F8);
  // Video mode 1 replaces the zero at offset 10 with 24 and sets byte 18. This must come after the
  // clearing above; in other modes byte 18 is not written.
  LI(80112774, v1, 24);
  SH(80112778, v1, 10, v0);
  LI(8011277C, v1, 1);
  SB(80112780, v1, 18, v0);
XL_BLOCK(80112784)
  LUI(80112784, a0, 0x801B);
  ADDIU(80112788, a0, a0, -0x33F8);
  ANDI(8011278C, v0, s2, 1);
  SB(80112790, v0, 16, a0); // interlace
  // Bit 2 is stored in place, so the mode halfword is 0 or 4, not 0 or 1.
  ANDI(80112794, v0, s2, 4);
  LUI(80112798, at, 0x801B);
  SH(8011279C, v0, -0x33D2, at); // drawing_offset_mode
  SB(801127A0, s4, 17, a0);
  JAL(801127A4, 80122B58, NOP(801127A8));
XL_BLOCK(801127AC)
  LW(801127AC, ra, 36, sp);
  LW(801127B0, s4, 32, sp);
  LW(801127B4, s3, 28, sp);
  LW(801127B8, s2, 24, sp);
  LW(801127BC, s1, 20, sp);
  LW(801127C0, s0, 16, sp);
  JR(801127C4, ra, ADDIU(801127C8, sp, sp, 48));
XL_END

// A new screen size and mode in the records, applied by the next frame.
XL_GAME_FN(801127CC, 26)
XL_BLOCK(801127CC)
  SLL(801127CC, a0, a0, 16);
  SRL(801127D0, a0, a0, 16);
  SLL(801127D4, a1, a1, 16);
  SRL(801127D8, a1, a1, 16);
  SLL(801127DC, a2, a2, 16);
  SRL(801127E0, a2, a2, 16);
  SLL(801127E4, a3, a3, 16);
  SRL(801127E8, a3, a3, 16);
  LUI(801127EC, v1, 0x801B);
  ADDIU(801127F0, v1, v1, -0x3458); // drawing_environment
  // Only the fields that depend on size and mode are rewritten; the offsets and the texture window
  // stay as they were. Nothing is sent to the GPU here.
  SH(801127F4, zero, 20, v1);
  SB(801127F8, a3, 22, v1);
  SB(801127FC, zero, 23, v1);
  SB(80112800, zero, 24, v1);
  LUI(80112804, v1, 0x801B);
  ADDIU(80112808, v1, v1, -0x33F8); // display_environment
  SH(8011280C, a0, 4, v1);
  SH(80112810, a1, 6, v1);
  ANDI(80112814, t1, a2, 1);
  SB(80112818, t1, 16, v1);
  // No frame is opened, so the fifth argument is still at 16(sp).
  LHU(8011281C, t0, 16, sp);
  NOP(80112820);
  SB(80112824, t0, 17, v1);
  ANDI(80112828, t1, a2, 4);
  LUI(8011282C, at, 0x801B);
  SH(80112830, t1, -0x33D2, at); // drawing_offset_mode
  // a0 and a1 still hold width and height, which the next routine takes as its arguments, so the
  // code above must not reuse them. That routine's return goes straight to this one's caller.
  XL_FALLS_INTO(80112834);
XL_END

// Screen size, the default matrices, the fill packets, the screen rectangle
// and the frame counter.
XL_GAME_FN(80112834, 52, (80112904, 1), (80112908, 3), (80112914, 2), (8011291C, 1), (80112920, 77))
XL_BLOCK(80112834)
  ANDI(80112834, a0, a0, 0xFFFF);
  ANDI(80112838, a1, a1, 0xFFFF);
  LUI(8011283C, v0, 0x801B);
  SW(80112840, a0, -0x3350, v0); // screen_width
  SW(80112844, a1, -0x334C, v0); // screen_height
  // Matrix elements are halfwords with 12 fraction bits, so 4096 is 1.0; it goes to offsets 0, 8
  // and 16, the diagonal.
  LI(80112848, t1, 4096);
  LUI(8011284C, at, 0x801B);
  SH(80112850, t1, -0x32C8, at); // identity_matrix
  LUI(80112854, at, 0x801B);
  SH(80112858, zero, -0x32C6, at);
  LUI(8011285C, at, 0x801B);
  SH(80112860, zero, -0x32C4, at);
  LUI(80112864, at, 0x801B);
  SH(80112868, zero, -0x32C2, at);
  LUI(8011286C, at, 0x801B);
  SH(80112870, t1, -0x32C0, at);
  LUI(80112874, at, 0x801B);
  SH(80112878, zero, -0x32BE, at);
  LUI(8011287C, at, 0x801B);
  SH(80112880, zero, -0x32BC, at);
  LUI(80112884, at, 0x801B);
  SH(80112888, zero, -0x32BA, at);
  LUI(8011288C, at, 0x801B);
  SH(80112890, t1, -0x32B8, at);
  LUI(80112894, at, 0x801B);
  // The translation starts at offset 20: nine halfwords take 18 bytes and two bytes of padding
  // align the words.
  SW(80112898, zero, -0x32B4, at);
  LUI(8011289C, at, 0x801B);
  SW(801128A0, zero, -0x32B0, at);
  LUI(801128A4, at, 0x801B);
  SW(801128A8, zero, -0x32AC, at);
  // v0 keeps 0x801B0000 as the base for the addresses below, down to the last store, so it must
  // not be overwritten on the way.
  ADDIU(801128AC, t0, v0, -0x32C8);
  ADDIU(801128B0, t2, v0, -0x3288); // aspect_matrix := identity_matrix
  LW(801128B4, t3, 0, t0);
  LW(801128B8, t4, 4, t0);
  LW(801128BC, t5, 8, t0);
  LW(801128C0, t6, 12, t0);
  SW(801128C4, t3, 0, t2);
  SW(801128C8, t4, 4, t2);
  SW(801128CC, t5, 8, t2);
  SW(801128D0, t6, 12, t2);
  LW(801128D4, t3, 16, t0);
  LW(801128D8, t4, 20, t0);
  LW(801128DC, t5, 24, t0);
  LW(801128E0, t6, 28, t0);
  SW(801128E4, t3, 16, t2);
  SW(801128E8, t4, 20, t2);
  SW(801128EC, t5, 24, t2);
  SW(801128F0, t6, 28, t2);
  // A 320 by 240 screen gives 3932160 / 320 = 12288, then / 3 = 4096, a factor of 1.0; 640 by 240
  // gives 2048. The height has at most 16 bits, so the shift stays below 2^31.
  SLL(801128F4, t3, a1, 14); // (height << 14) / width / 3
  DIV(801128F8, t3, a0);
  BNE(801128FC, a0, zero, 80112908, NOP(80112900));
XL_BLOCK(80112904)
  STEP(80112904, 7); // a zero width runs on
XL_BLOCK(80112908)
  LI(80112908, at, -1);
  BNE(8011290C, a0, at, 80112920, LUI(80112910, at, 0x8000));
XL_BLOCK(80112914)
  BNE(80112914, t3, at, 80112920, NOP(80112918));
XL_BLOCK(8011291C)
  STEP(8011291C, 6);
XL_BLOCK(80112920)
  MFLO(80112920, t3);
  // Division by 3 through the high word of a product with 0x55555556; subtracting the sign word
  // rounds toward zero. 12288 gives 4096.
  LUI(80112924, at, 0x5555);
  ORI(80112928, at, at, 0x5556);
  MULT(8011292C, t3, at);
  SRA(80112930, t5, t3, 31);
  MFHI(80112934, t4);
  SUBU(80112938, t4, t4, t5);
  SH(8011293C, t4, 8, t2); // the aspect factor at [1][1]
  // t2 leaves the aspect matrix here, so the factor has to be stored before this line.
  ADDIU(80112940, t2, v0, -0x3338); // light_matrix := identity_matrix
  LW(80112944, t3, 0, t0);
  LW(80112948, t4, 4, t0);
  LW(8011294C, t5, 8, t0);
  LW(80112950, t6, 12, t0);
  SW(80112954, t3, 0, t2);
  SW(80112958, t4, 4, t2);
  SW(8011295C, t5, 8, t2);
  SW(80112960, t6, 12, t2);
  LW(80112964, t3, 16, t0);
  LW(80112968, t4, 20, t0);
  LW(8011296C, t5, 24, t0);
  LW(80112970, t6, 28, t0);
  SW(80112974, t3, 16, t2);
  SW(80112978, t4, 20, t2);
  SW(8011297C, t5, 24, t2);
  SW(80112980, t6, 28, t2);
  // Clearing the diagonal of the copied identity leaves a matrix of zeros, translation included.
  LUI(80112984, at, 0x801B);
  SH(80112988, zero, -0x3338, at); // then its diagonal to 0
  LUI(8011298C, at, 0x801B);
  SH(80112990, zero, -0x3330, at);
  LUI(80112994, at, 0x801B);
  SH(80112998, zero, -0x3328, at);
  // The copy is taken after the diagonal is cleared, so the colour matrix starts as all zeros too.
  ADDIU(8011299C, t0, v0, -0x3318); // light_colour_matrix := light_matrix
  LW(801129A0, t3, 0, t2);
  LW(801129A4, t4, 4, t2);
  LW(801129A8, t5, 8, t2);
  LW(801129AC, t6, 12, t2);
  SW(801129B0, t3, 0, t0);
  SW(801129B4, t4, 4, t0);
  SW(801129B8, t5, 8, t0);
  SW(801129BC, t6, 12, t0);
  LW(801129C0, t3, 16, t2);
  LW(801129C4, t4, 20, t2);
  LW(801129C8, t5, 24, t2);
  LW(801129CC, t6, 28, t2);
  SW(801129D0, t3, 16, t0);
  SW(801129D4, t4, 20, t0);
  SW(801129D8, t5, 24, t0);
  SW(801129DC, t6, 28, t0);
  LUI(801129E0, at, 0x801B);
  SW(801129E4, zero, -0x3468, at); // buffer_x_copy
  LUI(801129E8, at, 0x801B);
  SW(801129EC, zero, -0x3464, at); // buffer_y_copy
  LUI(801129F0, at, 0x801B);
  SW(801129F4, zero, -0x3460, at); // origin_offset_x, origin_offset_y
  // Each packet is 16 bytes, a tag and three words: byte 3 of the tag holds the length and byte 7
  // the command. Colour, position and size are not set here.
  LI(801129F8, t0, 3);
  LI(801129FC, t1, 2);
  LUI(80112A00, at, 0x801B);
  SB(80112A04, t0, -0x348D, at); // fill_packet[0]: three words, fill
  LUI(80112A08, at, 0x801B);
  SB(80112A0C, t1, -0x3489, at);
  LUI(80112A10, at, 0x801B);
  SB(80112A14, t0, -0x347D, at); // fill_packet[1]
  LUI(80112A18, at, 0x801B);
  SB(80112A1C, t1, -0x3479, at);
  // Halfword loads take the low halves of the words stored at the top, which hold the whole value
  // because both were masked to 16 bits.
  LHU(80112A20, t0, -0x3350, v0);
  LHU(80112A24, t1, -0x334C, v0);
  LUI(80112A28, at, 0x801B);
  SH(80112A2C, zero, -0x33E0, at); // screen_rect
  LUI(80112A30, at, 0x801B);
  SH(80112A34, zero, -0x33DE, at);
  LUI(80112A38, at, 0x801B);
  SH(80112A3C, t0, -0x33DC, at);
  LUI(80112A40, at, 0x801B);
  SH(80112A44, t1, -0x33DA, at);
  // The counter starts at 1, not 0; the store sits in the return's delay slot and still runs.
  LI(80112A48, t0, 1);
  JR(80112A4C, ra, SW(80112A50, t0, -0x33D8, v0)); // guest_frame_counter
XL_END

// A caller's transform parameters: unit scale, no rotation, no translation.
XL_GAME_FN(80112E6C, 11)
XL_BLOCK(80112E6C)
  LI(80112E6C, v0, 4096);
  SW(80112E70, v0, 0, a0);
  SW(80112E74, v0, 4, a0);
  SW(80112E78, v0, 8, a0);
  // The stores step over the word at 12 and the halfword at 22, so what the caller keeps there
  // survives.
  SH(80112E7C, zero, 16, a0);
  SH(80112E80, zero, 18, a0);
  SH(80112E84, zero, 20, a0);
  SW(80112E88, zero, 24, a0);
  SW(80112E8C, zero, 28, a0);
  JR(80112E90, ra, SW(80112E94, zero, 32, a0));
XL_END
