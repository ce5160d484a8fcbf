// The entries of the two flat quad kinds: the quad into the work area, its
// re-transform, the header, then the kind's chain head on the root node.
#include "translated/kit/xl_kit.h"

// Flat quad: the corners into the work area, the re-transform, then the flat
// quad chain. Stack: colour word address, primitive pointer, ordering-table
// entry, work area.
XL_GAME_FN(8010D2CC, 67, (8010D3D8, 2), (8010D3E0, 4), (8010D3F0, 14), (8010D428, 1), (8010D42C, 7))
XL_BLOCK(8010D2CC)
  ADDIU(8010D2CC, sp, sp, -80);
  // s0 and s1 carry the work area and primitive pointer across the calls below, so their old
  // values go above the outgoing arguments (up to sp + 43) and the three local words at sp + 48 to
  // 59.
  SW(8010D2D0, s0, 64, sp);
  SW(8010D2D4, s1, 68, sp);
  SW(8010D2D8, s2, 72, sp);
  SW(8010D2DC, ra, 76, sp);
  // The frame is 80 bytes, so the caller's first stack argument (sp + 16 before the adjustment) is
  // now at 96; the eighth argument, the work area, is at 80 + 28 = 108.
  LW(8010D2E0, s0, 108, sp);
  LW(8010D2E4, s1, 100, sp);
  // The work area starts with a 24-byte header, then four 24-byte corner records at 24, 48, 72 and
  // 96, so the root node begins at 24 + 4 * 24 = 120.
  ADDIU(8010D2E8, t0, s0, 24);
  ADDIU(8010D2EC, t1, s0, 48);
  ADDIU(8010D2F0, t2, s0, 72);
  ADDIU(8010D2F4, t3, s0, 96);
  // The root node's corner pointers sit 120 bytes into it, hence 120 + 120 = 240; the chain head
  // reads them back as 120 to 132 off a3.
  SW(8010D2F8, t0, 240, s0);
  SW(8010D2FC, t1, 244, s0);
  SW(8010D300, t2, 248, s0);
  SW(8010D304, t3, 252, s0);
  // Each LWL/LWR pair reads one word at any alignment, so the caller's vertices need not be word
  // aligned. Eight bytes per vertex go to the start of its corner record.
  LWL(8010D308, t4, 3, a0);
  LWR(8010D30C, t4, 0, a0);
  LWL(8010D310, t5, 7, a0);
  LWR(8010D314, t5, 4, a0);
  SWL(8010D318, t4, 27, s0);
  SWR(8010D31C, t4, 24, s0);
  SWL(8010D320, t5, 31, s0);
  SWR(8010D324, t5, 28, s0);
  LWL(8010D328, t4, 3, a1);
  LWR(8010D32C, t4, 0, a1);
  LWL(8010D330, t5, 7, a1);
  LWR(8010D334, t5, 4, a1);
  SWL(8010D338, t4, 51, s0);
  SWR(8010D33C, t4, 48, s0);
  SWL(8010D340, t5, 55, s0);
  SWR(8010D344, t5, 52, s0);
  LWL(8010D348, t4, 3, a2);
  LWR(8010D34C, t4, 0, a2);
  LWL(8010D350, t5, 7, a2);
  LWR(8010D354, t5, 4, a2);
  SWL(8010D358, t4, 75, s0);
  SWR(8010D35C, t4, 72, s0);
  SWL(8010D360, t5, 79, s0);
  SWR(8010D364, t5, 76, s0);
  LWL(8010D368, t4, 3, a3);
  LWR(8010D36C, t4, 0, a3);
  LWL(8010D370, t5, 7, a3);
  LWR(8010D374, t5, 4, a3);
  SWL(8010D378, t4, 99, s0);
  SWR(8010D37C, t4, 96, s0);
  SWL(8010D380, t5, 103, s0);
  SWR(8010D384, t5, 100, s0);
  // The transform gets the copies, not the caller's vertices. Its stack arguments are the
  // addresses of each record's screen word (record + 16, so 24 + 16 = 40 for corner 0), then three
  // local words this function never reads.
  MOVE(8010D388, a0, t0);
  MOVE(8010D38C, a1, t1);
  MOVE(8010D390, a2, t2);
  MOVE(8010D394, a3, t3);
  ADDIU(8010D398, t4, s0, 40);
  SW(8010D39C, t4, 16, sp);
  ADDIU(8010D3A0, t5, s0, 64);
  SW(8010D3A4, t5, 20, sp);
  ADDIU(8010D3A8, t6, s0, 88);
  SW(8010D3AC, t6, 24, sp);
  ADDIU(8010D3B0, t7, s0, 112);
  SW(8010D3B4, t7, 28, sp);
  ADDIU(8010D3B8, t4, sp, 48);
  SW(8010D3BC, t4, 32, sp);
  ADDIU(8010D3C0, t5, sp, 52);
  SW(8010D3C4, t5, 36, sp);
  ADDIU(8010D3C8, t6, sp, 56);
  SW(8010D3CC, t6, 40, sp);
  JAL(8010D3D0, 8010D46C, NOP(8010D3D4));
// The result is a signed value, not a pointer: zero or less skips the chain and leaves s1 as it
// came in, so no packet space is consumed. The delay slot sets a0 on both paths, which matters
// only when the quad is kept.
XL_BLOCK(8010D3D8) // back-facing or edge-on: dropped
  BLEZ(8010D3D8, v0, 8010D42C, ADDIU(8010D3DC, a0, s0, 44));
XL_BLOCK(8010D3E0) // the four screen depths
  ADDIU(8010D3E0, a1, s0, 68);
  // Each address is a corner record + 20 (72 + 20 = 92 here), the depth that the chain head
  // compares with H / 2, so this call has to come before the chain.
  ADDIU(8010D3E4, a2, s0, 92);
  JAL(8010D3E8, 8010D44C, ADDIU(8010D3EC, a3, s0, 116));
XL_BLOCK(8010D3F0) // ot_entry and colour_code
  LW(8010D3F0, s2, 104, sp);
  LW(8010D3F4, t1, 96, sp);
  NOP(8010D3F8);
  // Header word 20 is the list entry. Words 0, 4 and 8 (level count, clip width and height) are
  // not written here, so the caller must have filled them in before the call.
  SW(8010D3FC, s2, 20, s0);
  LWL(8010D400, t0, 3, t1);
  LWR(8010D404, t0, 0, t1);
  NOP(8010D408);
  // The colour word may be unaligned at its source. Its top byte lands at header offset 19, the
  // place from which the gouraud packet writers take their command byte.
  SWL(8010D40C, t0, 19, s0);
  SWR(8010D410, t0, 16, s0);
  MOVE(8010D414, a0, s1);
  MOVE(8010D418, a1, s0);
  MOVE(8010D41C, a2, zero);
  // This enters the head directly, past the entry stub, so a2 = 0 and a3 = work area + 120 must be
  // set here just as the stub would set them.
  JAL(8010D420, 8010EB74, ADDIU(8010D424, a3, s0, 120));
XL_BLOCK(8010D428) // the chain's primitive pointer is the result
  MOVE(8010D428, s1, v0);
XL_BLOCK(8010D42C)
  MOVE(8010D42C, v0, s1);
  LW(8010D430, ra, 76, sp);
  LW(8010D434, s2, 72, sp);
  LW(8010D438, s1, 68, sp);
  LW(8010D43C, s0, 64, sp);
  JR(8010D440, ra, ADDIU(8010D444, sp, sp, 80));
XL_END

// Flat textured quad. Stack: texture words 0-3, colour word, primitive
// pointer, ordering-table entry, work area.
XL_GAME_FN(8010D51C, 75, (8010D648, 2), (8010D650, 4), (8010D660, 33), (8010D6E4, 1), (8010D6E8, 13))
XL_BLOCK(8010D51C)
  ADDIU(8010D51C, sp, sp, -104);
  // The larger frame moves the stack arguments: with 104 bytes they start at 120, so the work
  // area, now the twelfth argument, is at 104 + 44 = 148.
  SW(8010D520, s0, 64, sp);
  SW(8010D524, s1, 68, sp);
  SW(8010D528, s2, 72, sp);
  SW(8010D52C, s3, 76, sp);
  SW(8010D530, s4, 80, sp);
  SW(8010D534, s5, 84, sp);
  SW(8010D538, s6, 88, sp);
  SW(8010D53C, s7, 92, sp);
  SW(8010D540, fp, 96, sp);
  SW(8010D544, ra, 100, sp);
  LW(8010D548, s0, 148, sp);
  LW(8010D54C, s1, 140, sp);
  // The addresses of texture words 0 and 1 are loaded early into saved registers, because they are
  // needed only after the two calls.
  LW(8010D550, s2, 120, sp);
  LW(8010D554, s3, 124, sp);
  ADDIU(8010D558, t0, s0, 24);
  ADDIU(8010D55C, t1, s0, 48);
  ADDIU(8010D560, t2, s0, 72);
  ADDIU(8010D564, t3, s0, 96);
  SW(8010D568, t0, 240, s0);
  SW(8010D56C, t1, 244, s0);
  SW(8010D570, t2, 248, s0);
  SW(8010D574, t3, 252, s0);
  LWL(8010D578, t4, 3, a0);
  LWR(8010D57C, t4, 0, a0);
  LWL(8010D580, t5, 7, a0);
  LWR(8010D584, t5, 4, a0);
  SWL(8010D588, t4, 27, s0);
  SWR(8010D58C, t4, 24, s0);
  SWL(8010D590, t5, 31, s0);
  SWR(8010D594, t5, 28, s0);
  LWL(8010D598, t4, 3, a1);
  LWR(8010D59C, t4, 0, a1);
  LWL(8010D5A0, t5, 7, a1);
  LWR(8010D5A4, t5, 4, a1);
  SWL(8010D5A8, t4, 51, s0);
  SWR(8010D5AC, t4, 48, s0);
  SWL(8010D5B0, t5, 55, s0);
  SWR(8010D5B4, t5, 52, s0);
  LWL(8010D5B8, t4, 3, a2);
  LWR(8010D5BC, t4, 0, a2);
  LWL(8010D5C0, t5, 7, a2);
  LWR(8010D5C4, t5, 4, a2);
  SWL(8010D5C8, t4, 75, s0);
  SWR(8010D5CC, t4, 72, s0);
  SWL(8010D5D0, t5, 79, s0);
  SWR(8010D5D4, t5, 76, s0);
  LWL(8010D5D8, t4, 3, a3);
  LWR(8010D5DC, t4, 0, a3);
  LWL(8010D5E0, t5, 7, a3);
  LWR(8010D5E4, t5, 4, a3);
  SWL(8010D5E8, t4, 99, s0);
  SWR(8010D5EC, t4, 96, s0);
  SWL(8010D5F0, t5, 103, s0);
  SWR(8010D5F4, t5, 100, s0);
  MOVE(8010D5F8, a0, t0);
  MOVE(8010D5FC, a1, t1);
  MOVE(8010D600, a2, t2);
  MOVE(8010D604, a3, t3);
  ADDIU(8010D608, t4, s0, 40);
  SW(8010D60C, t4, 16, sp);
  ADDIU(8010D610, t5, s0, 64);
  SW(8010D614, t5, 20, sp);
  ADDIU(8010D618, t6, s0, 88);
  SW(8010D61C, t6, 24, sp);
  ADDIU(8010D620, t7, s0, 112);
  SW(8010D624, t7, 28, sp);
  ADDIU(8010D628, t4, sp, 48);
  SW(8010D62C, t4, 32, sp);
  ADDIU(8010D630, t5, sp, 52);
  SW(8010D634, t5, 36, sp);
  ADDIU(8010D638, t6, sp, 56);
  SW(8010D63C, t6, 40, sp);
  JAL(8010D640, 8010D46C, NOP(8010D644));
XL_BLOCK(8010D648) // back-facing or edge-on: dropped
  BLEZ(8010D648, v0, 8010D6E8, ADDIU(8010D64C, a0, s0, 44));
XL_BLOCK(8010D650) // the four screen depths
  ADDIU(8010D650, a1, s0, 68);
  ADDIU(8010D654, a2, s0, 92);
  JAL(8010D658, 8010D44C, ADDIU(8010D65C, a3, s0, 116));
XL_BLOCK(8010D660) // ot_entry, colour_code, clut, texture_page, the corners' texture words
  LW(8010D660, s4, 144, sp);
  LW(8010D664, s5, 136, sp);
  LW(8010D668, s6, 128, sp);
  LW(8010D66C, s7, 132, sp);
  SW(8010D670, s4, 20, s0);
  LWL(8010D674, t0, 3, s5);
  LWR(8010D678, t0, 0, s5);
  NOP(8010D67C);
  SWL(8010D680, t0, 19, s0);
  SWR(8010D684, t0, 16, s0);
  // The upper half of texture word 0 is the clut and that of word 1 the texture page: a word 0 of
  // 0x12345678 puts 0x1234 at header offset 12. They are kept once in the header rather than per
  // corner.
  LHU(8010D688, t1, 2, s2);
  NOP(8010D68C);
  SH(8010D690, t1, 12, s0);
  LHU(8010D694, t2, 2, s3);
  NOP(8010D698);
  SH(8010D69C, t2, 14, s0);
  // Whole texture words go to corner record + 8 (24 + 8 = 32 for corner 0). Unlike the vertices
  // and the colour word, they are read with plain LW, so their addresses must be word aligned.
  LW(8010D6A0, t3, 0, s2);
  NOP(8010D6A4);
  SW(8010D6A8, t3, 32, s0);
  LW(8010D6AC, t4, 0, s3);
  NOP(8010D6B0);
  SW(8010D6B4, t4, 56, s0);
  LW(8010D6B8, t5, 0, s6);
  NOP(8010D6BC);
  SW(8010D6C0, t5, 80, s0);
  LW(8010D6C4, t6, 0, s7);
  NOP(8010D6C8);
  SW(8010D6CC, t6, 104, s0);
  // The header and all four texture words must be complete by now, since the chain receives only
  // the primitive pointer, work area, depth and root node.
  MOVE(8010D6D0, a0, s1);
  MOVE(8010D6D4, a1, s0);
  MOVE(8010D6D8, a2, zero);
  JAL(8010D6DC, 8010EFF4, ADDIU(8010D6E0, a3, s0, 120));
XL_BLOCK(8010D6E4) // the chain's primitive pointer is the result
  MOVE(8010D6E4, s1, v0);
// Both paths meet here with s1 holding either the chain's advanced pointer or, for a dropped quad,
// the caller's own, so the caller can continue writing at v0 in either case.
XL_BLOCK(8010D6E8)
  MOVE(8010D6E8, v0, s1);
  LW(8010D6EC, ra, 100, sp);
  LW(8010D6F0, fp, 96, sp);
  LW(8010D6F4, s7, 92, sp);
  LW(8010D6F8, s6, 88, sp);
  LW(8010D6FC, s5, 84, sp);
  LW(8010D700, s4, 80, sp);
  LW(8010D704, s3, 76, sp);
  LW(8010D708, s2, 72, sp);
  LW(8010D70C, s1, 68, sp);
  LW(8010D710, s0, 64, sp);
  JR(8010D714, ra, ADDIU(8010D718, sp, sp, 104));
XL_END
