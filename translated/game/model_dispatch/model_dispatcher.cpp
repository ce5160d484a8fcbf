// The model drawing dispatcher: decodes a placed object's attribute word into
// the shared drawing settings, then hands each run of like primitive records
// to one renderer from the renderer table and keeps its packet pointer.
// The table, the case table and the report format are the three words a
// second copy of this routine changes.
#include "translated/game/model_dispatch/guest_game_model_dispatch.h"
#include "translated/kit/xl_kit.h"

// a0: ModelInstance, a1: OrderingTableHeader, a2: depth shift, a3: work area.
XL_GAME_SWITCH_FN_SHARED(8011652C, (80116704, 80116778, 801167BC, 80116884, 801168E8, 80116994, 801169D8, 80116A84, 80116AEC, 80116B18, 80116B6C, 80116BC8, 80116C18, 80116C6C, 80116CBC, 80116D10, 80116D74),
                         (801166D0, 801166EC), 18,
                         (80116574, 37), (80116608, 8), (80116628, 5), (8011663C, 5), (80116650, 4), (80116660, 3),
                         (8011666C, 1), (80116670, 9), (80116694, 15), (801166D0, 7), (801166EC, 6), (80116704, 14),
                         (8011673C, 3), (80116748, 12), (80116778, 17), (801167BC, 14), (801167F4, 4), (80116804, 7),
                         (80116820, 10), (80116848, 7), (80116864, 8), (80116884, 18), (801168CC, 7), (801168E8, 14),
                         (80116920, 9), (80116944, 12), (80116974, 8), (80116994, 17), (801169D8, 14), (80116A10, 5),
                         (80116A24, 12), (80116A54, 12), (80116A84, 18), (80116ACC, 8), (80116AEC, 11),
                         (80116B18, 9), (80116B3C, 4), (80116B4C, 8), (80116B6C, 13), (80116BA0, 10), (80116BC8, 13),
                         (80116BFC, 7), (80116C18, 13), (80116C4C, 8), (80116C6C, 13), (80116CA0, 7), (80116CBC, 13),
                         (80116CF0, 8), (80116D10, 13), (80116D44, 12), (80116D74, 4), (80116D84, 2), (80116D8C, 12))
XL_BLOCK(8011652C) // entry: the frame, the pass-through arguments, bit 31
  ADDIU(8011652C, sp, sp, -0x58);
  // The frame is split three ways. 0x10 to 0x1C hold the stack arguments for the renderers, 0x20
  // to 0x2C hold table words worked out once per object, and 0x30 to 0x54 hold the saved
  // registers. Every save comes before the bit 31 test, because the skipped object leaves through
  // the same epilogue, which reloads them all.
  SW(80116530, s0, 0x30, sp);
  SW(80116534, s1, 0x34, sp);
  SW(80116538, s2, 0x38, sp);
  SW(8011653C, s3, 0x3C, sp);
  SW(80116540, s4, 0x40, sp);
  SW(80116544, s5, 0x44, sp);
  SW(80116548, s6, 0x48, sp);
  SW(8011654C, s7, 0x4C, sp);
  SW(80116550, fp, 0x50, sp);
  SW(80116554, ra, 0x54, sp);
  // The ordering table, depth shift and work area move to saved registers because they are passed
  // again for each run, and a renderer is free to overwrite a0 to a3.
  MOVE(80116558, s4, a1);
  MOVE(8011655C, s5, a2);
  MOVE(80116560, s3, a3);
  LW(80116564, v0, 0, a0);
  NOP(80116568);
  // Bit 31 is the sign bit, so a signed "less than zero" test is enough. A skipped object leaves
  // the shared settings as the previous object set them.
  BLTZ(8011656C, v0, 80116D8C, NOP(80116570));
// Example: attribute 0x40000268 gives low bits 0, light mode 1 (bits 3-4), light mode enable 1
// (bit 5), lighting off 1 (bit 6), subdivision 1 (bits 9-11) and semitransparency 1 (bit 30). The
// settings live at fixed addresses, 0x801B0000 minus the offset shown, and are rewritten for each
// object that is not skipped.
XL_BLOCK(80116574) // the settings, each from a fresh read of the attribute
  LW(80116574, v0, 0, a0);
  NOP(80116578);
  ANDI(8011657C, v0, v0, 7);
  LUI(80116580, at, 0x801B);
  SW(80116584, v0, -0x324C, at); // guest_attribute_low_bits
  LW(80116588, v0, 0, a0);
  NOP(8011658C);
  SRL(80116590, v0, v0, 3);
  ANDI(80116594, v0, v0, 3);
  LUI(80116598, at, 0x801B);
  SW(8011659C, v0, -0x3260, at); // guest_object_light_mode
  LW(801165A0, v0, 0, a0);
  NOP(801165A4);
  SRL(801165A8, v0, v0, 5);
  ANDI(801165AC, v0, v0, 1);
  LUI(801165B0, at, 0x801B);
  SW(801165B4, v0, -0x325C, at); // guest_object_light_mode_enable
  LW(801165B8, v0, 0, a0);
  NOP(801165BC);
  SRL(801165C0, v0, v0, 6);
  ANDI(801165C4, v0, v0, 1);
  LUI(801165C8, at, 0x801B);
  SW(801165CC, v0, -0x3264, at); // guest_lighting_off
  LW(801165D0, v0, 0, a0);
  NOP(801165D4);
  SRL(801165D8, v0, v0, 9);
  ANDI(801165DC, t7, v0, 7);
  LUI(801165E0, at, 0x801B);
  SW(801165E4, t7, -0x3240, at); // guest_subdivision_levels
  LW(801165E8, v0, 0, a0);
  NOP(801165EC);
  SRL(801165F0, v0, v0, 0x1E);
  ANDI(801165F4, v0, v0, 1);
  LUI(801165F8, at, 0x801B);
  SW(801165FC, v0, -0x3244, at); // guest_semitransparency
  // The delay slot runs on both paths, so t8 is 0 when the branch is taken and becomes 1 only in
  // the block below. t8 later picks the half of each renderer row.
  BEQ(80116600, t7, zero, 80116628, MOVE(80116604, t8, zero));
// The level count, width and height go to words 0, 1 and 2 of the caller's work area, which each
// renderer receives as its last argument. Without subdivision these words keep whatever they held.
XL_BLOCK(80116608) // subdivision: levels and the clip rectangle, half 1
  LUI(80116608, at, 0x801B);
  LW(8011660C, v1, -0x3350, at); // screen_width
  LUI(80116610, at, 0x801B);
  LW(80116614, t0, -0x334C, at); // screen_height
  SW(80116618, t7, 0, s3);
  SW(8011661C, v1, 4, s3);
  SW(80116620, t0, 8, s3);
  LI(80116624, t8, 1);
XL_BLOCK(80116628) // the lighting column: 2 when lighting is off
  LUI(80116628, at, 0x801B);
  LW(8011662C, v0, -0x3264, at); // guest_lighting_off
  LI(80116630, v1, 1);
  // Column 2 is loaded in the delay slot. When lighting is on, t9 is replaced at 8011666C, so the
  // 2 survives only on the taken branch.
  BEQ(80116634, v0, v1, 80116670, LI(80116638, t9, 2));
XL_BLOCK(8011663C) // the object's own light mode or the system's
  LUI(8011663C, at, 0x801B);
  LW(80116640, v0, -0x325C, at); // guest_object_light_mode_enable
  NOP(80116644);
  BNE(80116648, v0, zero, 80116660, NOP(8011664C));
XL_BLOCK(80116650)
  LUI(80116650, at, 0x801B);
  LW(80116654, v0, -0x3344, at); // draw_mode
  J(80116658, 8011666C, NOP(8011665C));
XL_BLOCK(80116660)
  LUI(80116660, at, 0x801B);
  LW(80116664, v0, -0x3260, at); // guest_object_light_mode
  NOP(80116668);
// Both sources of the mode meet here, and bit 0 alone selects column 0 or 1. The object's two-bit
// light mode therefore collapses: 2 gives column 0 and 3 gives column 1.
XL_BLOCK(8011666C)
  ANDI(8011666C, t9, v0, 1);
// The model pointer at offset 8 must already be set by the walker, which also writes the run
// lengths read in the loop. s0 walks the primitive records and s1 counts those left. s2 is passed
// to every renderer, while s6, the normal array, goes only to the normal-array forms.
XL_BLOCK(80116670) // the object record; nothing to draw without records
  LW(80116670, t0, 8, a0);
  NOP(80116674);
  LW(80116678, s0, 0x10, t0);
  LW(8011667C, s1, 0x14, t0);
  LW(80116680, s2, 0, t0);
  LW(80116684, s6, 8, t0);
  SLL(80116688, s7, t9, 2);
  BEQ(8011668C, s1, zero, 80116D8C, NOP(80116690));
// With h as the subdivision half and c as the column, sp+0x28 becomes table + 12h + 4c. For h = 1
// and c = 2 that is table + 0x14, the same as RENDROW_NORMAL(1, 2). A case then adds only its row
// offset, a multiple of 0x20.
XL_BLOCK(80116694) // the frame words of the object's slots
  LUI(80116694, v0, GUEST_HI(guest_model_renderer_table));
  ADDIU(80116698, v0, v0, GUEST_LO(guest_model_renderer_table));
  ADDU(8011669C, v1, v0, s7);
  // The per-vertex-colour slots start after the eight rows, at 0x100, and depend on the column but
  // not on the subdivision half. sp+0x20 points at the flat triangle's slot for this column and
  // sp+0x2C, 12 bytes on, at the gouraud triangle's.
  ADDIU(801166A0, t0, v1, 0x100);
  SW(801166A4, t0, 0x20, sp);
  SLL(801166A8, t1, t8, 2);
  SLL(801166AC, t2, t8, 4);
  SUBU(801166B0, t2, t2, t1);
  SW(801166B4, t2, 0x24, sp);
  ADDU(801166B8, t3, v1, t2);
  SW(801166BC, t3, 0x28, sp);
  ADDIU(801166C0, t4, v1, 0x10C);
  SW(801166C4, t4, 0x2C, sp);
  // fp keeps 4h for the four-register forms, which have no lighting column. With h = 1 their slot
  // is 0x18 + 4 = 0x1C within the row, matching RENDROW_FOUR(1).
  J(801166C8, 801166D0, MOVE(801166CC, fp, t1));
XL_END
XL_ALIAS_BODY(8011652C)
XL_BLOCK(801166D0) // loop head: the block's kind, masked, against the case table
  LBU(801166D0, t0, 3, s0);
  // a2 here and a1 below also serve the report at 80116D74: nothing on the way there changes them,
  // so they reach the call as the record address and the masked kind.
  MOVE(801166D4, a2, s0);
  // The mask drops bit 1, so kinds 0x20 and 0x22 take the same case. The walker masks with the
  // same value before it looks up a record's size.
  ANDI(801166D8, a1, t0, 0xFD);
  ADDIU(801166DC, t0, a1, -0x20);
  // The unsigned comparison rejects both ends at once. Kind 0x1C gives -4, which reads as
  // 0xFFFFFFFC and fails, and 0x3D gives 29, the last valid index.
  SLTIU(801166E0, t1, t0, 0x1E);
  BEQ(801166E4, t1, zero, 80116D74, SLL(801166E8, t0, t0, 2));
XL_BLOCK(801166EC)
  LUI(801166EC, at, GUEST_HI(guest_draw_case_table));
  ADDU(801166F0, at, at, t0);
  LW(801166F4, t0, GUEST_LO(guest_draw_case_table), at);
  MOVE(801166F8, a0, s0);
  JR_TABLE(801166FC, t0, (80116704, 80116778, 801167BC, 80116884, 801168E8, 80116994, 801169D8, 80116A84, 80116AEC, 80116B18, 80116B6C, 80116BC8, 80116C18, 80116C6C, 80116CBC, 80116D10, 80116D74), NOP(80116700));
// Call pattern of the normal-array forms: a0 is the first record, a1 is s2, a2 the normal array
// and a3 the packet pointer. The stack then carries the run length, depth shift, ordering table
// and work area.
XL_BLOCK(80116704) // flat triangle
  LHU(80116704, t0, 2, s0);
  LW(80116708, t1, 0x20, sp);
  LHU(8011670C, v1, 0, s0);
  // Bit 2 of the flag byte says whether the record has a colour per vertex. Testing the first
  // record settles it for the whole run, since the walker starts a new run whenever the flag or
  // kind byte changes.
  ANDI(80116710, t0, t0, 4);
  LUI(80116714, v0, 0x801B);
  LW(80116718, a3, -0x3250, v0); // guest_next_primitive
  SW(8011671C, v1, 0x10, sp);
  SW(80116720, s5, 0x14, sp);
  SW(80116724, s4, 0x18, sp);
  SW(80116728, s3, 0x1C, sp);
  MOVE(8011672C, a1, s2);
  // Renderers are entered by a plain jump with ra built by hand, so each returns straight to the
  // block that knows its record size. Here the per-vertex path completes ra as 80116BA0 (24 bytes)
  // and the other as 80116B4C (16 bytes). The caller's own ra is safe in the frame.
  LUI(80116730, ra, 0x8011);
  BEQ(80116734, t0, zero, 80116748, LW(80116738, t1, 0, t1));
XL_BLOCK(8011673C) // per-vertex colours
  MOVE(8011673C, a2, s6);
  JR(80116740, t1, ADDIU(80116744, ra, ra, 0x6BA0));
// The pointer loaded in the branch's delay slot belongs to the per-vertex path. This path replaces
// t1 with row 0's entry for the current half and column.
XL_BLOCK(80116748) // colours per record
  LW(80116748, t1, 0x28, sp);
  MOVE(8011674C, a2, s6);
  LW(80116750, t1, 0, t1);
  NOP(80116754);
  NOP(80116758);
  NOP(8011675C);
  NOP(80116760);
  NOP(80116764);
  NOP(80116768);
  NOP(8011676C);
  JR(80116770, t1, ADDIU(80116774, ra, ra, 0x6B4C));
// Textured kinds do not test the flag bit and always use their own row, here 0x40. The record size
// is therefore fixed for the kind, 24 bytes in this case.
XL_BLOCK(80116778) // flat textured triangle
  LW(80116778, t1, 0x28, sp);
  LHU(8011677C, v1, 0, s0);
  LW(80116780, t1, 0x40, t1);
  LUI(80116784, v0, 0x801B);
  LW(80116788, a3, -0x3250, v0); // guest_next_primitive
  SW(8011678C, v1, 0x10, sp);
  SW(80116790, s5, 0x14, sp);
  SW(80116794, s4, 0x18, sp);
  SW(80116798, s3, 0x1C, sp);
  MOVE(8011679C, a1, s2);
  MOVE(801167A0, a2, s6);
  NOP(801167A4);
  NOP(801167A8);
  NOP(801167AC);
  LUI(801167B0, ra, 0x8011);
  JR(801167B4, t1, ADDIU(801167B8, ra, ra, 0x6BA0));
// The two paths differ in record size, 28 bytes with per-vertex colours and 20 without, so they
// need separate return points. The upper half of ra set here serves both.
XL_BLOCK(801167BC) // gouraud triangle
  LHU(801167BC, t0, 2, s0);
  LW(801167C0, t1, 0x2C, sp);
  LHU(801167C4, v1, 0, s0);
  ANDI(801167C8, t0, t0, 4);
  LUI(801167CC, v0, 0x801B);
  LW(801167D0, a3, -0x3250, v0); // guest_next_primitive
  SW(801167D4, v1, 0x10, sp);
  SW(801167D8, s5, 0x14, sp);
  SW(801167DC, s4, 0x18, sp);
  SW(801167E0, s3, 0x1C, sp);
  MOVE(801167E4, a1, s2);
  LUI(801167E8, ra, 0x8011);
  BEQ(801167EC, t0, zero, 80116820, LW(801167F0, t1, 0, t1));
XL_BLOCK(801167F4) // per-vertex colours
  MOVE(801167F4, a2, s6);
  NOP(801167F8);
  JR(801167FC, t1, ADDIU(80116800, ra, ra, 0x6804));
// The renderer returns the advanced packet pointer in v0. It must be stored before v0 is reused
// for the size, because the next run loads its start from there. The count is read again since v1
// need not survive the call. Three records give (24 - 3) x 4 = 84 bytes.
XL_BLOCK(80116804) // return point: 28-byte records
  LHU(80116804, v1, 0, s0);
  LUI(80116808, at, 0x801B);
  SW(8011680C, v0, -0x3250, at); // guest_next_primitive
  SLL(80116810, v0, v1, 3);
  SUBU(80116814, v0, v0, v1);
  J(80116818, 80116848, SLL(8011681C, v0, v0, 2));
XL_BLOCK(80116820) // colours per record
  LW(80116820, t1, 0x28, sp);
  MOVE(80116824, a2, s6);
  LW(80116828, t1, 0x20, t1);
  NOP(8011682C);
  NOP(80116830);
  NOP(80116834);
  NOP(80116838);
  NOP(8011683C);
  JR(80116840, t1, ADDIU(80116844, ra, ra, 0x6864));
// Example with 10 records left: a run of 4 passes, as 3 < 10, and leaves 6. A run of 10 leaves 0.
// A count of 0 wraps to 0xFFFFFFFF and a count of 12 gives 11, so both fail and the mask clears
// s1. The comparison must come before the subtraction because it needs the old s1.
XL_BLOCK(80116848) // the records left and the next block; a count of 0 or past the records left ends the object
  ADDIU(80116848, t0, v1, -1);
  SLTU(8011684C, t0, t0, s1);
  SUBU(80116850, s1, s1, v1);
  SUBU(80116854, t0, zero, t0);
  AND(80116858, s1, s1, t0);
  J(8011685C, 80116D84, ADDU(80116860, s0, s0, v0));
// Five words per record: the shift and add make 5n and the delay slot multiplies by 4, so 3
// records advance s0 by 60 bytes.
XL_BLOCK(80116864) // return point: 20-byte records
  LHU(80116864, v1, 0, s0);
  LUI(80116868, at, 0x801B);
  SW(8011686C, v0, -0x3250, at); // guest_next_primitive
  NOP(80116870);
  SLL(80116874, v0, v1, 2);
  ADDU(80116878, v0, v0, v1);
  J(8011687C, 80116848, SLL(80116880, v0, v0, 2));
XL_BLOCK(80116884) // gouraud textured triangle
  LW(80116884, t1, 0x28, sp);
  LHU(80116888, v1, 0, s0);
  LW(8011688C, t1, 0x60, t1);
  LUI(80116890, v0, 0x801B);
  LW(80116894, a3, -0x3250, v0); // guest_next_primitive
  SW(80116898, v1, 0x10, sp);
  SW(8011689C, s5, 0x14, sp);
  SW(801168A0, s4, 0x18, sp);
  SW(801168A4, s3, 0x1C, sp);
  MOVE(801168A8, a1, s2);
  MOVE(801168AC, a2, s6);
  NOP(801168B0);
  NOP(801168B4);
  NOP(801168B8);
  NOP(801168BC);
  LUI(801168C0, ra, 0x8011);
  JR(801168C4, t1, ADDIU(801168C8, ra, ra, 0x68CC));
XL_BLOCK(801168CC) // return point: 28-byte records
  LHU(801168CC, v1, 0, s0);
  LUI(801168D0, at, 0x801B);
  SW(801168D4, v0, -0x3250, at); // guest_next_primitive
  SLL(801168D8, v0, v1, 3);
  SUBU(801168DC, v0, v0, v1);
  J(801168E0, 80116848, SLL(801168E4, v0, v0, 2));
// The per-vertex slot is 0x18 past the flat triangle's, at table + 0x118 + 4c. Records there are
// 32 bytes and return to 80116CF0, while the other path uses row 0x80 and 20-byte records.
XL_BLOCK(801168E8) // flat quad
  LHU(801168E8, t0, 2, s0);
  LW(801168EC, t1, 0x20, sp);
  LHU(801168F0, v1, 0, s0);
  ANDI(801168F4, t0, t0, 4);
  LUI(801168F8, v0, 0x801B);
  LW(801168FC, a3, -0x3250, v0); // guest_next_primitive
  SW(80116900, v1, 0x10, sp);
  SW(80116904, s5, 0x14, sp);
  SW(80116908, s4, 0x18, sp);
  SW(8011690C, s3, 0x1C, sp);
  MOVE(80116910, a1, s2);
  LUI(80116914, ra, 0x8011);
  BEQ(80116918, t0, zero, 80116944, LW(8011691C, t1, 0x18, t1));
XL_BLOCK(80116920) // per-vertex colours
  MOVE(80116920, a2, s6);
  NOP(80116924);
  NOP(80116928);
  NOP(8011692C);
  NOP(80116930);
  NOP(80116934);
  NOP(80116938);
  JR(8011693C, t1, ADDIU(80116940, ra, ra, 0x6CF0));
XL_BLOCK(80116944) // colours per record
  LW(80116944, t1, 0x28, sp);
  MOVE(80116948, a2, s6);
  LW(8011694C, t1, 0x80, t1);
  NOP(80116950);
  NOP(80116954);
  NOP(80116958);
  NOP(8011695C);
  NOP(80116960);
  NOP(80116964);
  NOP(80116968);
  JR(8011696C, t1, ADDIU(80116970, ra, ra, 0x6974));
XL_BLOCK(80116974) // return point: 20-byte records
  LHU(80116974, v1, 0, s0);
  LUI(80116978, at, 0x801B);
  SW(8011697C, v0, -0x3250, at); // guest_next_primitive
  NOP(80116980);
  SLL(80116984, v0, v1, 2);
  ADDU(80116988, v0, v0, v1);
  J(8011698C, 80116848, SLL(80116990, v0, v0, 2));
// Row 0xC0 of the table. The 32-byte return point is shared with the flat quad's per-vertex path
// and with the four-register textured quad.
XL_BLOCK(80116994) // flat textured quad
  LW(80116994, t1, 0x28, sp);
  LHU(80116998, v1, 0, s0);
  LW(8011699C, t1, 0xC0, t1);
  LUI(801169A0, v0, 0x801B);
  LW(801169A4, a3, -0x3250, v0); // guest_next_primitive
  SW(801169A8, v1, 0x10, sp);
  SW(801169AC, s5, 0x14, sp);
  SW(801169B0, s4, 0x18, sp);
  SW(801169B4, s3, 0x1C, sp);
  MOVE(801169B8, a1, s2);
  MOVE(801169BC, a2, s6);
  NOP(801169C0);
  NOP(801169C4);
  NOP(801169C8);
  LUI(801169CC, ra, 0x8011);
  JR(801169D0, t1, ADDIU(801169D4, ra, ra, 0x6CF0));
// The per-vertex slot is at table + 0x124 + 4c, the last group of three. Its records take 36
// bytes. With colours per record the size is 24, so that path borrows the triangle's return point
// at 80116BA0.
XL_BLOCK(801169D8) // gouraud quad
  LHU(801169D8, t0, 2, s0);
  LW(801169DC, t1, 0x20, sp);
  LHU(801169E0, v1, 0, s0);
  ANDI(801169E4, t0, t0, 4);
  LUI(801169E8, v0, 0x801B);
  LW(801169EC, a3, -0x3250, v0); // guest_next_primitive
  SW(801169F0, v1, 0x10, sp);
  SW(801169F4, s5, 0x14, sp);
  SW(801169F8, s4, 0x18, sp);
  SW(801169FC, s3, 0x1C, sp);
  MOVE(80116A00, a1, s2);
  LUI(80116A04, ra, 0x8011);
  BEQ(80116A08, t0, zero, 80116A54, LW(80116A0C, t1, 0x24, t1));
XL_BLOCK(80116A10) // per-vertex colours
  MOVE(80116A10, a2, s6);
  NOP(80116A14);
  NOP(80116A18);
  JR(80116A1C, t1, ADDIU(80116A20, ra, ra, 0x6A24));
XL_BLOCK(80116A24) // return point: 36-byte records
  LHU(80116A24, v1, 0, s0);
  LUI(80116A28, at, 0x801B);
  SW(80116A2C, v0, -0x3250, at); // guest_next_primitive
  NOP(80116A30);
  NOP(80116A34);
  NOP(80116A38);
  NOP(80116A3C);
  NOP(80116A40);
  SLL(80116A44, v0, v1, 3);
  ADDU(80116A48, v0, v0, v1);
  J(80116A4C, 80116848, SLL(80116A50, v0, v0, 2));
XL_BLOCK(80116A54) // colours per record
  LW(80116A54, t1, 0x28, sp);
  MOVE(80116A58, a2, s6);
  LW(80116A5C, t1, 0xA0, t1);
  NOP(80116A60);
  NOP(80116A64);
  NOP(80116A68);
  NOP(80116A6C);
  NOP(80116A70);
  NOP(80116A74);
  NOP(80116A78);
  JR(80116A7C, t1, ADDIU(80116A80, ra, ra, 0x6BA0));
XL_BLOCK(80116A84) // gouraud textured quad
  LW(80116A84, t1, 0x28, sp);
  LHU(80116A88, v1, 0, s0);
  LW(80116A8C, t1, 0xE0, t1);
  LUI(80116A90, v0, 0x801B);
  LW(80116A94, a3, -0x3250, v0); // guest_next_primitive
  SW(80116A98, v1, 0x10, sp);
  SW(80116A9C, s5, 0x14, sp);
  SW(80116AA0, s4, 0x18, sp);
  SW(80116AA4, s3, 0x1C, sp);
  MOVE(80116AA8, a1, s2);
  MOVE(80116AAC, a2, s6);
  NOP(80116AB0);
  NOP(80116AB4);
  NOP(80116AB8);
  NOP(80116ABC);
  LUI(80116AC0, ra, 0x8011);
  JR(80116AC4, t1, ADDIU(80116AC8, ra, ra, 0x6ACC));
XL_BLOCK(80116ACC) // return point: 36-byte records
  LHU(80116ACC, v1, 0, s0);
  LUI(80116AD0, at, 0x801B);
  SW(80116AD4, v0, -0x3250, at); // guest_next_primitive
  NOP(80116AD8);
  SLL(80116ADC, v0, v1, 3);
  ADDU(80116AE0, v0, v0, v1);
  J(80116AE4, 80116848, SLL(80116AE8, v0, v0, 2));
// Call pattern of the four-register forms: no normal array is passed, so the packet pointer moves
// up to a2 and the run length to a3. Depth shift, ordering table and work area follow on the stack
// from 0x10, one word lower than in the normal-array calls.
XL_BLOCK(80116AEC) // flat triangle, four registers
  LUI(80116AEC, t1, GUEST_HI(guest_model_renderer_table));
  // The table's low half is above 0x7FFF, so GUEST_HI rounds up to 0x8014 and GUEST_LO is -0x67F4.
  // Adding fp to the upper half first lets a single load cover the table base, the row offset and
  // the half.
  ADDU(80116AF0, t1, t1, fp);
  LW(80116AF4, t1, GUEST_LO(guest_model_renderer_table) + 0x18, t1);
  LHU(80116AF8, a3, 0, s0);
  LUI(80116AFC, v0, 0x801B);
  LW(80116B00, a2, -0x3250, v0); // guest_next_primitive
  SW(80116B04, s5, 0x10, sp);
  SW(80116B08, s4, 0x14, sp);
  SW(80116B0C, s3, 0x18, sp);
  J(80116B10, 80116B3C, NOP(80116B14));
XL_BLOCK(80116B18) // flat quad, four registers
  LUI(80116B18, t1, GUEST_HI(guest_model_renderer_table));
  ADDU(80116B1C, t1, t1, fp);
  LW(80116B20, t1, GUEST_LO(guest_model_renderer_table) + 0x98, t1);
  LHU(80116B24, a3, 0, s0);
  LUI(80116B28, v0, 0x801B);
  LW(80116B2C, a2, -0x3250, v0); // guest_next_primitive
  SW(80116B30, s5, 0x10, sp);
  SW(80116B34, s4, 0x14, sp);
  SW(80116B38, s3, 0x18, sp);
// The flat triangle jumps here and the flat quad falls through. They can share the tail because
// their records are both 16 bytes and only the table row differs.
XL_BLOCK(80116B3C)
  MOVE(80116B3C, a1, s2);
  LUI(80116B40, ra, 0x8011);
  JR(80116B44, t1, ADDIU(80116B48, ra, ra, 0x6B4C));
XL_BLOCK(80116B4C) // return point: 16-byte records
  LHU(80116B4C, v1, 0, s0);
  LUI(80116B50, at, 0x801B);
  SW(80116B54, v0, -0x3250, at); // guest_next_primitive
  NOP(80116B58);
  NOP(80116B5C);
  NOP(80116B60);
  J(80116B64, 80116848, SLL(80116B68, v0, v1, 4));
XL_BLOCK(80116B6C) // gouraud triangle, four registers
  LUI(80116B6C, t1, GUEST_HI(guest_model_renderer_table));
  ADDU(80116B70, t1, t1, fp);
  LW(80116B74, t1, GUEST_LO(guest_model_renderer_table) + 0x38, t1);
  LHU(80116B78, a3, 0, s0);
  LUI(80116B7C, v0, 0x801B);
  LW(80116B80, a2, -0x3250, v0); // guest_next_primitive
  SW(80116B84, s5, 0x10, sp);
  SW(80116B88, s4, 0x14, sp);
  SW(80116B8C, s3, 0x18, sp);
  MOVE(80116B90, a1, s2);
  LUI(80116B94, ra, 0x8011);
  JR(80116B98, t1, ADDIU(80116B9C, ra, ra, 0x6BA0));
// Four paths return here: the flat triangle with per-vertex colours, the flat textured triangle,
// the gouraud quad with colours per record and the four-register gouraud triangle. Changing the
// 24-byte step affects them all.
XL_BLOCK(80116BA0) // return point: 24-byte records
  LHU(80116BA0, v1, 0, s0);
  LUI(80116BA4, at, 0x801B);
  SW(80116BA8, v0, -0x3250, at); // guest_next_primitive
  NOP(80116BAC);
  NOP(80116BB0);
  NOP(80116BB4);
  SLL(80116BB8, v0, v1, 1);
  ADDU(80116BBC, v0, v0, v1);
  J(80116BC0, 80116848, SLL(80116BC4, v0, v0, 3));
XL_BLOCK(80116BC8) // flat textured triangle, four registers
  LUI(80116BC8, t1, GUEST_HI(guest_model_renderer_table));
  ADDU(80116BCC, t1, t1, fp);
  LW(80116BD0, t1, GUEST_LO(guest_model_renderer_table) + 0x58, t1);
  LHU(80116BD4, a3, 0, s0);
  LUI(80116BD8, v0, 0x801B);
  LW(80116BDC, a2, -0x3250, v0); // guest_next_primitive
  SW(80116BE0, s5, 0x10, sp);
  SW(80116BE4, s4, 0x14, sp);
  SW(80116BE8, s3, 0x18, sp);
  MOVE(80116BEC, a1, s2);
  LUI(80116BF0, ra, 0x8011);
  JR(80116BF4, t1, ADDIU(80116BF8, ra, ra, 0x6BFC));
XL_BLOCK(80116BFC) // return point: 28-byte records
  LHU(80116BFC, v1, 0, s0);
  LUI(80116C00, at, 0x801B);
  SW(80116C04, v0, -0x3250, at); // guest_next_primitive
  SLL(80116C08, v0, v1, 3);
  SUBU(80116C0C, v0, v0, v1);
  J(80116C10, 80116848, SLL(80116C14, v0, v0, 2));
XL_BLOCK(80116C18) // gouraud textured triangle, four registers
  LUI(80116C18, t1, GUEST_HI(guest_model_renderer_table));
  ADDU(80116C1C, t1, t1, fp);
  LW(80116C20, t1, GUEST_LO(guest_model_renderer_table) + 0x78, t1);
  LHU(80116C24, a3, 0, s0);
  LUI(80116C28, v0, 0x801B);
  LW(80116C2C, a2, -0x3250, v0); // guest_next_primitive
  SW(80116C30, s5, 0x10, sp);
  SW(80116C34, s4, 0x14, sp);
  SW(80116C38, s3, 0x18, sp);
  MOVE(80116C3C, a1, s2);
  LUI(80116C40, ra, 0x8011);
  JR(80116C44, t1, ADDIU(80116C48, ra, ra, 0x6C4C));
// Nine words per record, since this form's records are larger than the 28 bytes of the
// normal-array gouraud textured triangle. The step has to match the walker's size for the same
// kind, or s0 lands inside a record and the next kind byte is wrong.
XL_BLOCK(80116C4C) // return point: 36-byte records
  LHU(80116C4C, v1, 0, s0);
  LUI(80116C50, at, 0x801B);
  SW(80116C54, v0, -0x3250, at); // guest_next_primitive
  NOP(80116C58);
  SLL(80116C5C, v0, v1, 3);
  ADDU(80116C60, v0, v0, v1);
  J(80116C64, 80116848, SLL(80116C68, v0, v0, 2));
XL_BLOCK(80116C6C) // gouraud quad, four registers
  LUI(80116C6C, t1, GUEST_HI(guest_model_renderer_table));
  ADDU(80116C70, t1, t1, fp);
  LW(80116C74, t1, GUEST_LO(guest_model_renderer_table) + 0xB8, t1);
  LHU(80116C78, a3, 0, s0);
  LUI(80116C7C, v0, 0x801B);
  LW(80116C80, a2, -0x3250, v0); // guest_next_primitive
  SW(80116C84, s5, 0x10, sp);
  SW(80116C88, s4, 0x14, sp);
  SW(80116C8C, s3, 0x18, sp);
  MOVE(80116C90, a1, s2);
  LUI(80116C94, ra, 0x8011);
  JR(80116C98, t1, ADDIU(80116C9C, ra, ra, 0x6CA0));
XL_BLOCK(80116CA0) // return point: 28-byte records
  LHU(80116CA0, v1, 0, s0);
  LUI(80116CA4, at, 0x801B);
  SW(80116CA8, v0, -0x3250, at); // guest_next_primitive
  SLL(80116CAC, v0, v1, 3);
  SUBU(80116CB0, v0, v0, v1);
  J(80116CB4, 80116848, SLL(80116CB8, v0, v0, 2));
XL_BLOCK(80116CBC) // flat textured quad, four registers
  LUI(80116CBC, t1, GUEST_HI(guest_model_renderer_table));
  ADDU(80116CC0, t1, t1, fp);
  LW(80116CC4, t1, GUEST_LO(guest_model_renderer_table) + 0xD8, t1);
  LHU(80116CC8, a3, 0, s0);
  LUI(80116CCC, v0, 0x801B);
  LW(80116CD0, a2, -0x3250, v0); // guest_next_primitive
  SW(80116CD4, s5, 0x10, sp);
  SW(80116CD8, s4, 0x14, sp);
  SW(80116CDC, s3, 0x18, sp);
  MOVE(80116CE0, a1, s2);
  LUI(80116CE4, ra, 0x8011);
  JR(80116CE8, t1, ADDIU(80116CEC, ra, ra, 0x6CF0));
XL_BLOCK(80116CF0) // return point: 32-byte records
  LHU(80116CF0, v1, 0, s0);
  LUI(80116CF4, at, 0x801B);
  SW(80116CF8, v0, -0x3250, at); // guest_next_primitive
  NOP(80116CFC);
  NOP(80116D00);
  NOP(80116D04);
  J(80116D08, 80116848, SLL(80116D0C, v0, v1, 5));
XL_BLOCK(80116D10) // gouraud textured quad, four registers
  LUI(80116D10, t1, GUEST_HI(guest_model_renderer_table));
  ADDU(80116D14, t1, t1, fp);
  LW(80116D18, t1, GUEST_LO(guest_model_renderer_table) + 0xF8, t1);
  LHU(80116D1C, a3, 0, s0);
  LUI(80116D20, v0, 0x801B);
  LW(80116D24, a2, -0x3250, v0); // guest_next_primitive
  SW(80116D28, s5, 0x10, sp);
  SW(80116D2C, s4, 0x14, sp);
  SW(80116D30, s3, 0x18, sp);
  MOVE(80116D34, a1, s2);
  LUI(80116D38, ra, 0x8011);
  JR(80116D3C, t1, ADDIU(80116D40, ra, ra, 0x6D44));
// Eleven words per record, built as ((4n + n) x 2 + n) x 4. For 2 records that runs 10, 20, 22 and
// then 88 bytes.
XL_BLOCK(80116D44) // return point: 44-byte records
  LHU(80116D44, v1, 0, s0);
  LUI(80116D48, at, 0x801B);
  SW(80116D4C, v0, -0x3250, at); // guest_next_primitive
  NOP(80116D50);
  NOP(80116D54);
  NOP(80116D58);
  SLL(80116D5C, v0, v1, 2);
  ADDU(80116D60, v0, v0, v1);
  SLL(80116D64, v0, v0, 1);
  ADDU(80116D68, v0, v0, v1);
  J(80116D6C, 80116848, SLL(80116D70, v0, v0, 2));
// With no known size there is no way to find the next record, so s1 is cleared before the call and
// the loop test below falls through to the epilogue. Runs already drawn keep their packets, as the
// pointer was stored after each one.
XL_BLOCK(80116D74) // a kind outside the table: report it, and end the object
  MOVE(80116D74, s1, zero);
  LUI(80116D78, a0, GUEST_HI(guest_draw_report_format));
  JAL(80116D7C, 801282DC, ADDIU(80116D80, a0, a0, GUEST_LO(guest_draw_report_format)));
XL_BLOCK(80116D84) // loop test
  BNE(80116D84, s1, zero, 801166D0, NOP(80116D88));
// The skipped object, the object without records and the finished loop all leave here. ra must
// come from the frame, because the loop has overwritten it with return points.
XL_BLOCK(80116D8C)
  LW(80116D8C, s0, 0x30, sp);
  LW(80116D90, s1, 0x34, sp);
  LW(80116D94, s2, 0x38, sp);
  LW(80116D98, s3, 0x3C, sp);
  LW(80116D9C, s4, 0x40, sp);
  LW(80116DA0, s5, 0x44, sp);
  LW(80116DA4, s6, 0x48, sp);
  LW(80116DA8, s7, 0x4C, sp);
  LW(80116DAC, fp, 0x50, sp);
  LW(80116DB0, ra, 0x54, sp);
  JR(80116DB4, ra, ADDIU(80116DB8, sp, sp, 0x58));
XL_END
