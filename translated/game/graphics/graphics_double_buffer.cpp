// The double buffer: the frame switch, the current buffer's drawing area,
// origin and background fill, and the GTE screen offset.
#include "translated/kit/xl_kit.h"

// The current buffer filled with (a0, a1, a2): its own fill packet,
// linked first at the last entry of the header at a3.
XL_GAME_FN(80112A54, 47, (80112B10, 9), (80112B34, 2), (80112B3C, 16), (80112B7C, 4))
XL_BLOCK(80112A54)
  ADDIU(80112A54, sp, sp, -24);
  SW(80112A58, ra, 16, sp);
  LUI(80112A5C, v1, 0x801B);
  LH(80112A60, v1, -0x33D4, v1);  // buffer_index
  LUI(80112A64, t0, 0x801B);
  ADDIU(80112A68, t0, t0, -0x3490);  // fill_packet
  // Each buffer has its own 16-byte packet, so writing one leaves the other buffer's alone. Bytes
  // 4 to 6 take the colour; byte 7 stays as it stands.
  SLL(80112A6C, v0, v1, 4);
  ADDU(80112A70, t0, t0, v0);
  SB(80112A74, a0, 4, t0);
  SB(80112A78, a1, 5, t0);
  SB(80112A7C, a2, 6, t0);
  LUI(80112A80, v1, 0x801B);
  LH(80112A84, v1, -0x33D4, v1);
  NOP(80112A88);
  SLL(80112A8C, v0, v1, 1);
  // The corners are halfword arrays, hence the doubled index, while index times 16 finds the
  // packet. The position is the VRAM corner itself, with no origin offset added.
  LUI(80112A90, at, 0x801B);
  ADDU(80112A94, at, at, v0);
  LH(80112A98, t1, -0x3470, at);  // buffer_x
  SLL(80112A9C, v1, v1, 4);
  LUI(80112AA0, at, 0x801B);
  ADDU(80112AA4, at, at, v1);
  SH(80112AA8, t1, -0x3488, at);
  LUI(80112AAC, v1, 0x801B);
  LH(80112AB0, v1, -0x33D4, v1);
  NOP(80112AB4);
  SLL(80112AB8, v0, v1, 1);
  LUI(80112ABC, at, 0x801B);
  ADDU(80112AC0, at, at, v0);
  LH(80112AC4, t2, -0x346C, at);  // buffer_y
  SLL(80112AC8, v1, v1, 4);
  LUI(80112ACC, at, 0x801B);
  ADDU(80112AD0, at, at, v1);
  SH(80112AD4, t2, -0x3486, at);
  LUI(80112AD8, v1, 0x801B);
  LH(80112ADC, v1, -0x33D4, v1);
  LUI(80112AE0, at, 0x801B);
  LW(80112AE4, t3, -0x334C, at);  // screen_height
  SLL(80112AE8, v1, v1, 4);
  LUI(80112AEC, at, 0x801B);
  ADDU(80112AF0, at, at, v1);
  SH(80112AF4, t3, -0x3482, at);
  LUI(80112AF8, at, 0x801B);
  LBU(80112AFC, v0, -0x33E7, at);  // 24-bit colour
  LUI(80112B00, at, 0x801B);
  LW(80112B04, t4, -0x3350, at);  // screen_width
  BEQ(80112B08, v0, zero, 80112B34, NOP(80112B0C));
XL_BLOCK(80112B10)
  LUI(80112B10, at, 0x801B);
  LW(80112B14, t4, -0x3350, at);
  NOP(80112B18);
  // A 320-pixel row is 960 bytes, or 480 halfwords. Adding the sign bit before the shift rounds a
  // negative product toward zero and changes nothing for a positive one.
  SLL(80112B1C, v0, t4, 1);
  ADDU(80112B20, v0, v0, t4);
  SRL(80112B24, t5, v0, 31);
  ADDU(80112B28, v0, v0, t5);
  B(80112B2C, 80112B3C, SRA(80112B30, v0, v0, 1));  // three bytes a pixel: width * 3 / 2 halfwords
// Without 24-bit colour a pixel is one halfword, so the width is used unchanged.
XL_BLOCK(80112B34)
  LUI(80112B34, at, 0x801B);
  LW(80112B38, v0, -0x3350, at);
XL_BLOCK(80112B3C)
  LUI(80112B3C, v1, 0x801B);
  LH(80112B40, v1, -0x33D4, v1);
  NOP(80112B44);
  SLL(80112B48, v1, v1, 4);
  LUI(80112B4C, at, 0x801B);
  ADDU(80112B50, at, at, v1);
  SH(80112B54, v0, -0x3484, at);
  LUI(80112B58, v1, 0x801B);
  LH(80112B5C, v1, -0x33D4, v1);
  LUI(80112B60, a1, 0x801B);
  ADDIU(80112B64, a1, a1, -0x3490);
  SLL(80112B68, v1, v1, 4);
  ADDU(80112B6C, a1, a1, v1);
  // Linking comes last, once colour, position and size are in the packet.
  LW(80112B70, a0, 16, a3);  // last_entry
  JAL(80112B74, 8012501C, NOP(80112B78));
XL_BLOCK(80112B7C)
  LW(80112B7C, ra, 16, sp);
  NOP(80112B80);
  JR(80112B84, ra, ADDIU(80112B88, sp, sp, 24));
XL_END

// The current buffer index.
XL_GAME_FN(80112B8C, 4)
XL_BLOCK(80112B8C)
  LUI(80112B8C, v0, 0x801B);
  // After a frame switch this is the buffer being drawn, while the other one is displayed.
  LH(80112B90, v0, -0x33D4, v0);
  JR(80112B94, ra, NOP(80112B98));
XL_END

// The origin: the current buffer's in the drawing offset (GTE offset 0),
// or in mode 0 the other buffer's in the GTE screen offset.
XL_GAME_FN(80112B9C, 9, (80112BC0, 26), (80112C28, 2), (80112C30, 18), (80112C78, 7), (80112C94, 4))
XL_BLOCK(80112B9C)
  ADDIU(80112B9C, sp, sp, -32);
  SW(80112BA0, ra, 24, sp);
  LUI(80112BA4, v1, 0x801B);
  LH(80112BA8, v1, -0x33D4, v1);  // buffer_index
  LUI(80112BAC, v0, 0x801B);
  LH(80112BB0, v0, -0x33D2, v0);  // drawing_offset_mode
  NOP(80112BB4);
  BEQ(80112BB8, v0, zero, 80112C30, NOP(80112BBC));
XL_BLOCK(80112BC0)
  LUI(80112BC0, v1, 0x801B);
  LH(80112BC4, v1, -0x33D4, v1);
  NOP(80112BC8);
  SLL(80112BCC, v1, v1, 1);
  LUI(80112BD0, at, 0x801B);
  ADDU(80112BD4, at, at, v1);
  LH(80112BD8, t0, -0x3470, at);  // buffer_x
  LUI(80112BDC, at, 0x801B);
  ADDU(80112BE0, at, at, v1);
  LH(80112BE4, t1, -0x346C, at);  // buffer_y
  LUI(80112BE8, at, 0x801B);
  LH(80112BEC, t2, -0x3460, at);  // origin_offset_x
  LUI(80112BF0, at, 0x801B);
  LH(80112BF4, t3, -0x345E, at);  // origin_offset_y
  NOP(80112BF8);
  LUI(80112BFC, a0, 0x801B);
  ADDIU(80112C00, a0, a0, -0x3458);  // drawing_environment
  // For a buffer at (0, 240) and an origin of (160, 120) the drawing offset becomes (160, 360).
  ADDU(80112C04, t0, t0, t2);
  ADDU(80112C08, t1, t1, t3);
  SH(80112C0C, t0, 8, a0);
  SH(80112C10, t1, 10, a0);
  LUI(80112C14, at, 0x801B);
  SH(80112C18, zero, -0x33E4, at);  // gte_offset_x
  LUI(80112C1C, at, 0x801B);
  JAL(80112C20, 8012298C, SH(80112C24, zero, -0x33E2, at));  // gte_offset_y
XL_BLOCK(80112C28)
  B(80112C28, 80112C94, NOP(80112C2C));
XL_BLOCK(80112C30)
  SLTIU(80112C30, v1, v1, 1);  // the other buffer
  // The compare turns index 0 into 1 and 1 into 0; doubling gives the byte offset in the corner
  // arrays. This mode leaves the drawing environment untouched.
  SLL(80112C34, v1, v1, 1);
  LUI(80112C38, at, 0x801B);
  ADDU(80112C3C, at, at, v1);
  LH(80112C40, a0, -0x3470, at);
  LUI(80112C44, at, 0x801B);
  ADDU(80112C48, at, at, v1);
  LH(80112C4C, a1, -0x346C, at);
  LUI(80112C50, at, 0x801B);
  LH(80112C54, t2, -0x3460, at);
  LUI(80112C58, at, 0x801B);
  LH(80112C5C, t3, -0x345E, at);
  NOP(80112C60);
  ADDU(80112C64, a0, a0, t2);
  ADDU(80112C68, a1, a1, t3);
  // Both sums are kept on the stack because the call shifts a0 and a1 in place. The halfword
  // copies are written from there afterwards.
  SW(80112C6C, a0, 16, sp);
  JAL(80112C70, 80112CAC, SW(80112C74, a1, 20, sp));
XL_BLOCK(80112C78)
  LW(80112C78, t0, 16, sp);
  LW(80112C7C, t1, 20, sp);
  NOP(80112C80);
  LUI(80112C84, at, 0x801B);
  SH(80112C88, t0, -0x33E4, at);
  LUI(80112C8C, at, 0x801B);
  SH(80112C90, t1, -0x33E2, at);
XL_BLOCK(80112C94)
  LW(80112C94, ra, 24, sp);
  NOP(80112C98);
  JR(80112C9C, ra, ADDIU(80112CA0, sp, sp, 32));
XL_END

// The GTE screen offset (a0, a1) in 16.16.
XL_GAME_FN(80112CAC, 6)
XL_BLOCK(80112CAC)
  SLL(80112CAC, a0, a0, 16);
  // The shift puts whole pixels in the upper half with a zero fraction: 160 becomes 0x00A00000.
  // The argument's own upper half is lost, so coordinates must fit 16 signed bits.
  SLL(80112CB0, a1, a1, 16);
  CTC2(80112CB4, a0, OFX);
  CTC2(80112CB8, a1, OFY);
  JR(80112CBC, ra, NOP(80112CC0));
XL_END

// The current buffer's drawing area: screen_rect moved to its corner, applied.
XL_GAME_FN(80112CCC, 26, (80112D34, 4))
XL_BLOCK(80112CCC)
  ADDIU(80112CCC, sp, sp, -24);
  SW(80112CD0, ra, 16, sp);
  LUI(80112CD4, v1, 0x801B);
  LH(80112CD8, v1, -0x33D4, v1);  // buffer_index
  LUI(80112CDC, a0, 0x801B);
  ADDIU(80112CE0, a0, a0, -0x3458);  // drawing_environment
  SLL(80112CE4, v1, v1, 1);
  LUI(80112CE8, at, 0x801B);
  ADDU(80112CEC, at, at, v1);
  LH(80112CF0, t0, -0x3470, at);  // buffer_x
  LUI(80112CF4, at, 0x801B);
  ADDU(80112CF8, at, at, v1);
  LH(80112CFC, t1, -0x346C, at);  // buffer_y
  LUI(80112D00, at, 0x801B);
  LH(80112D04, t2, -0x33E0, at);  // screen_rect
  LH(80112D08, t3, -0x33DE, at);
  LHU(80112D0C, t4, -0x33DC, at);
  LHU(80112D10, t5, -0x33DA, at);
  // A rectangle of (0, 0, 320, 240) at the corner (0, 240) gives the area (0, 240, 320, 240);
  // width and height are copied unchanged.
  ADDU(80112D14, t0, t0, t2);
  ADDU(80112D18, t1, t1, t3);
  SH(80112D1C, t0, 0, a0);
  SH(80112D20, t1, 2, a0);
  SH(80112D24, t4, 4, a0);
  NOP(80112D28);
  // The slot stores the height before the callee starts. The pointer is to the whole environment,
  // so the drawing offset last stored at bytes 8 and 10 goes along with the new area.
  JAL(80112D2C, 8012298C, SH(80112D30, t5, 6, a0));
XL_BLOCK(80112D34)
  LW(80112D34, ra, 16, sp);
  NOP(80112D38);
  JR(80112D3C, ra, ADDIU(80112D40, sp, sp, 24));
XL_END

// Show the buffer just drawn, advance the frame counter (never to 0) and
// draw into the other one.
XL_GAME_FN(80112D4C, 17, (80112D90, 2), (80112D98, 6), (80112DB0, 1), (80112DB4, 9), (80112DD8, 2), (80112DE0, 4))
XL_BLOCK(80112D4C)
  ADDIU(80112D4C, sp, sp, -24);
  SW(80112D50, ra, 16, sp);
  LUI(80112D54, v1, 0x801B);
  LH(80112D58, v1, -0x33D4, v1);  // buffer_index
  LUI(80112D5C, a0, 0x801B);
  // The display takes the corner of the buffer still marked current, so this must come before the
  // index changes. The display area's width and height are not written here.
  ADDIU(80112D60, a0, a0, -0x33F8);  // display_environment
  SLL(80112D64, v1, v1, 1);
  LUI(80112D68, at, 0x801B);
  ADDU(80112D6C, at, at, v1);
  LH(80112D70, t0, -0x3470, at);
  LUI(80112D74, at, 0x801B);
  ADDU(80112D78, at, at, v1);
  LH(80112D7C, t1, -0x346C, at);
  NOP(80112D80);
  SH(80112D84, t0, 0, a0);
  JAL(80112D88, 80122B58, SH(80112D8C, t1, 2, a0));
// The display is enabled after the new area is handed over, and again at each switch.
XL_BLOCK(80112D90)
  JAL(80112D90, 80122290, LI(80112D94, a0, 1));  // display on
XL_BLOCK(80112D98)
  LUI(80112D98, v1, 0x801B);
  LW(80112D9C, v0, -0x33D8, v1);  // guest_frame_counter
  NOP(80112DA0);
  ADDIU(80112DA4, v0, v0, 1);
  // A counter of 0xFFFFFFFF wraps to 0 and is replaced by 1, because coordinate records use stamp
  // 0 to mean changed.
  BNE(80112DA8, v0, zero, 80112DB4, NOP(80112DAC));
XL_BLOCK(80112DB0)
  LI(80112DB0, v0, 1);
XL_BLOCK(80112DB4)
  LUI(80112DB4, at, 0x801B);
  SW(80112DB8, v0, -0x33D8, at);
  LUI(80112DBC, v1, 0x801B);
  LH(80112DC0, v1, -0x33D4, v1);
  NOP(80112DC4);
  SLTIU(80112DC8, v1, v1, 1);
  LUI(80112DCC, at, 0x801B);
  // The slot stores the flipped index before the callee reads it, so the area is set for the new
  // buffer.
  JAL(80112DD0, 80112CCC, SH(80112DD4, v1, -0x33D4, at));
// The origin has to follow the index too. With a nonzero mode the call above still passed the old
// buffer's drawing offset, which this one replaces; in mode 0 the GTE offset changes instead.
XL_BLOCK(80112DD8)
  JAL(80112DD8, 80112B9C, NOP(80112DDC));
XL_BLOCK(80112DE0)
  LW(80112DE0, ra, 16, sp);
  NOP(80112DE4);
  JR(80112DE8, ra, ADDIU(80112DEC, sp, sp, 24));
XL_END
