// The second model drawing dispatcher: decodes a drawn object's attribute
// word into the shared drawing settings and, for a subdivided object, the
// work-area header, then hands each block of like primitive records to the
// renderer its kind, flags, light column and group pick from the game's
// renderer table, threading the primitive-buffer pointer between them.
// A table slot of 0 calls nothing: the walk goes on with the pointer
// unchanged, which is why the pointer rides in v0 and the routine in t0.
#include "translated/kit/xl_kit.h"

// a0: ModelDrawRecord, a1: OrderingTableHeader, a2: depth shift, a3: SubdivWorkArea.
XL_GAME_SWITCH_FN_SHARED(8011F11C, (8011F2F4, 8011F368, 8011F3AC, 8011F474, 8011F4D8, 8011F584, 8011F5C8, 8011F674, 8011F6DC, 8011F708, 8011F75C, 8011F7B8, 8011F808, 8011F85C, 8011F8AC, 8011F900, 8011F964),
                         (8011F2C0, 8011F2DC), 17,
                         (8011F160, 30), (8011F1D8, 8), (8011F1F8, 1), (8011F1FC, 5), (8011F210, 5), (8011F224, 6), (8011F23C, 2), (8011F244, 6), (8011F25C, 1), (8011F260, 8), (8011F280, 16), (8011F2C0, 7), (8011F2DC, 6), (8011F2F4, 5), (8011F308, 12), (8011F338, 12), (8011F368, 17), (8011F3AC, 5), (8011F3C0, 13), (8011F3F4, 7), (8011F410, 17), (8011F454, 8), (8011F474, 18), (8011F4BC, 7), (8011F4D8, 5), (8011F4EC, 13), (8011F520, 17), (8011F564, 8), (8011F584, 17), (8011F5C8, 5), (8011F5DC, 14), (8011F614, 8), (8011F634, 16), (8011F674, 18), (8011F6BC, 8), (8011F6DC, 11), (8011F708, 10), (8011F730, 1), (8011F734, 2), (8011F73C, 8), (8011F75C, 11), (8011F788, 2), (8011F790, 10), (8011F7B8, 13), (8011F7EC, 7), (8011F808, 13), (8011F83C, 8), (8011F85C, 13), (8011F890, 7), (8011F8AC, 11), (8011F8D8, 2), (8011F8E0, 8), (8011F900, 13), (8011F934, 8), (8011F954, 1), (8011F958, 3), (8011F964, 4), (8011F974, 2), (8011F97C, 12))
XL_BLOCK(8011F11C) // entry: the frame; bit 31 skips the object
  ADDIU(8011F11C, sp, sp, -0x58);
  SW(8011F120, s4, 0x40, sp);
  MOVE(8011F124, s4, a1);
  SW(8011F128, s5, 0x44, sp);
  MOVE(8011F12C, s5, a2);
  SW(8011F130, ra, 0x54, sp);
  SW(8011F134, fp, 0x50, sp);
  SW(8011F138, s7, 0x4C, sp);
  SW(8011F13C, s6, 0x48, sp);
  SW(8011F140, s3, 0x3C, sp);
  SW(8011F144, s2, 0x38, sp);
  SW(8011F148, s1, 0x34, sp);
  SW(8011F14C, s0, 0x30, sp);
  LW(8011F150, v1, 0, a0);
  MOVE(8011F154, s3, a3);
  BLTZ(8011F158, v1, 8011F97C, NOP(8011F15C));
XL_BLOCK(8011F160) // the settings, each field from its own read of the attribute
  ANDI(8011F160, v0, v1, 7);
  LUI(8011F164, at, 0x801B);
  SW(8011F168, v0, -0x324C, at); // guest_attribute_low_bits
  LW(8011F16C, v1, 0, a0);
  LUI(8011F170, at, 0x801B);
  SRL(8011F174, v0, v1, 3);
  ANDI(8011F178, v0, v0, 3);
  SW(8011F17C, v0, -0x3260, at); // guest_object_light_mode
  LW(8011F180, v1, 0, a0);
  LUI(8011F184, at, 0x801B);
  SRL(8011F188, v0, v1, 5);
  ANDI(8011F18C, v0, v0, 1);
  SW(8011F190, v0, -0x325C, at); // guest_object_light_mode_enable
  LW(8011F194, v1, 0, a0);
  LUI(8011F198, at, 0x801B);
  SRL(8011F19C, v0, v1, 6);
  ANDI(8011F1A0, v0, v0, 1);
  SW(8011F1A4, v0, -0x3264, at); // guest_lighting_off
  LW(8011F1A8, v1, 0, a0);
  LUI(8011F1AC, at, 0x801B);
  SRL(8011F1B0, v0, v1, 9);
  ANDI(8011F1B4, a1, v0, 7);
  SW(8011F1B8, a1, -0x3240, at); // guest_subdivision_levels
  LW(8011F1BC, v1, 0, a0);
  LUI(8011F1C0, at, 0x801B);
  SRL(8011F1C4, v0, v1, 30);
  ANDI(8011F1C8, v0, v0, 1);
  LI(8011F1CC, a2, 1); // the group
  BEQ(8011F1D0, a1, zero, 8011F1F8, SW(8011F1D4, v0, -0x3244, at)); // guest_semitransparency
XL_BLOCK(8011F1D8) // subdivision: the work-area header
  LUI(8011F1D8, at, 0x801B);
  LW(8011F1DC, v0, -0x3350, at); // clip_window_width
  LUI(8011F1E0, at, 0x801B);
  LW(8011F1E4, v1, -0x334C, at); // clip_window_height
  SW(8011F1E8, a1, 0, s3);
  SW(8011F1EC, v0, 4, s3);
  J(8011F1F0, 8011F1FC, SW(8011F1F4, v1, 8, s3));
XL_BLOCK(8011F1F8) // no subdivision: group 0
  MOVE(8011F1F8, a2, zero);
XL_BLOCK(8011F1FC) // the column: 2 with the light off
  LUI(8011F1FC, at, 0x801B);
  LW(8011F200, v0, -0x3264, at); // guest_lighting_off
  LI(8011F204, a1, 1);
  BEQ(8011F208, v0, a1, 8011F260, LI(8011F20C, v1, 2));
XL_BLOCK(8011F210) // the object's own light mode, or the default
  LUI(8011F210, at, 0x801B);
  LW(8011F214, v0, -0x325C, at); // guest_object_light_mode_enable
  NOP(8011F218);
  BNE(8011F21C, v0, zero, 8011F23C, NOP(8011F220));
XL_BLOCK(8011F224) // bit 0 of the default light mode
  LUI(8011F224, at, 0x801B);
  LW(8011F228, v0, -0x3344, at); // default_light_mode
  NOP(8011F22C);
  ANDI(8011F230, v0, v0, 1);
  J(8011F234, 8011F25C, NOP(8011F238));
XL_BLOCK(8011F23C) // own mode: column 0 unless the switch is exactly 1
  BNE(8011F23C, v0, a1, 8011F260, MOVE(8011F240, v1, zero));
XL_BLOCK(8011F244) // bit 0 of the object's light mode
  LUI(8011F244, at, 0x801B);
  LW(8011F248, v0, -0x3260, at); // guest_object_light_mode
  NOP(8011F24C);
  ANDI(8011F250, v0, v0, 1);
  J(8011F254, 8011F25C, NOP(8011F258));
XL_BLOCK(8011F25C)
  MOVE(8011F25C, v1, v0);
XL_BLOCK(8011F260) // the object; nothing to draw without records
  LW(8011F260, v0, 8, a0);
  NOP(8011F264);
  LW(8011F268, s0, 0x10, v0);
  LW(8011F26C, s1, 0x14, v0);
  LW(8011F270, s2, 0, v0);
  LW(8011F274, s6, 8, v0);
  BEQ(8011F278, s1, zero, 8011F97C, SLL(8011F27C, s7, v1, 2));
XL_BLOCK(8011F280) // the slot addresses of the object's column and group
  LUI(8011F280, t0, 0x801B);
  ADDIU(8011F284, t0, t0, -0x3138);
  ADDU(8011F288, t0, t0, s7);
  SW(8011F28C, t0, 0x20, sp);
  SLL(8011F290, v0, a2, 1);
  ADDU(8011F294, v0, v0, a2);
  SLL(8011F298, v0, v0, 2);
  SW(8011F29C, v0, 0x24, sp);
  LUI(8011F2A0, v1, 0x801B);
  ADDIU(8011F2A4, v1, v1, -0x3238);
  ADDU(8011F2A8, v1, v1, v0);
  ADDU(8011F2AC, v1, v1, s7);
  SW(8011F2B0, v1, 0x28, sp);
  ADDIU(8011F2B4, a0, t0, 12);
  SW(8011F2B8, a0, 0x2C, sp);
  SLL(8011F2BC, fp, a2, 2);
XL_END
XL_ALIAS_BODY(8011F11C)
XL_BLOCK(8011F2C0) // loop head: a count of 0 or past the records left ends the object; the masked kind
  XL_GUARD_COUNT_OUTSIDE(8011F97C, 0, s0, s1);
  LBU(8011F2C0, v0, 3, s0);
  MOVE(8011F2C4, a2, s0);
  ANDI(8011F2C8, a1, v0, 0xFD);
  ADDIU(8011F2CC, v1, a1, -0x20);
  SLTIU(8011F2D0, at, v1, 0x1E);
  BEQ(8011F2D4, at, zero, 8011F964, SLL(8011F2D8, v0, v1, 2));
XL_BLOCK(8011F2DC) // the handler from the jump table
  LUI(8011F2DC, at, 0x800E);
  ADDU(8011F2E0, at, at, v0);
  LW(8011F2E4, v0, 0x2B88, at); // guest_subdiv_case_table
  NOP(8011F2E8);
  JR_TABLE(8011F2EC, v0, (8011F2F4, 8011F368, 8011F3AC, 8011F474, 8011F4D8, 8011F584, 8011F5C8, 8011F674, 8011F6DC, 8011F708, 8011F75C, 8011F7B8, 8011F808, 8011F85C, 8011F8AC, 8011F900, 8011F964), NOP(8011F2F0));
XL_BLOCK(8011F2F4) // flat triangle, records with normals: the vertex-colour test
  LHU(8011F2F4, v0, 2, s0);
  LHU(8011F2F8, a3, 0, s0);
  ANDI(8011F2FC, v0, v0, 4);
  BEQ(8011F300, v0, zero, 8011F338, MOVE(8011F304, a0, s0));
XL_BLOCK(8011F308) // vertex colours: vertex-colour row 0
  LW(8011F308, t0, 0x20, sp);
  LUI(8011F30C, v0, 0x801B);
  LW(8011F310, t0, 0, t0);
  LW(8011F314, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F318, a3, 0x10, sp);
  SW(8011F31C, s5, 0x14, sp);
  SW(8011F320, s4, 0x18, sp);
  SW(8011F324, s3, 0x1C, sp);
  MOVE(8011F328, a1, s2);
  MOVE(8011F32C, a3, v0);
  J(8011F330, 8011F788, MOVE(8011F334, a2, s6));
XL_BLOCK(8011F338) // row 0
  LW(8011F338, t0, 0x28, sp);
  LUI(8011F33C, v0, 0x801B);
  LW(8011F340, t0, 0, t0);
  LW(8011F344, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F348, a3, 0x10, sp);
  SW(8011F34C, s5, 0x14, sp);
  SW(8011F350, s4, 0x18, sp);
  SW(8011F354, s3, 0x1C, sp);
  MOVE(8011F358, a1, s2);
  MOVE(8011F35C, a3, v0);
  J(8011F360, 8011F734, MOVE(8011F364, a2, s6));
XL_BLOCK(8011F368) // flat textured triangle, records with normals: row 2
  MOVE(8011F368, a0, s0);
  LHU(8011F36C, a3, 0, s0);
  LW(8011F370, t0, 0x28, sp);
  LUI(8011F374, v0, 0x801B);
  LW(8011F378, t0, 0x40, t0);
  LW(8011F37C, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F380, a3, 0x10, sp);
  SW(8011F384, s5, 0x14, sp);
  SW(8011F388, s4, 0x18, sp);
  SW(8011F38C, s3, 0x1C, sp);
  MOVE(8011F390, a1, s2);
  MOVE(8011F394, a3, v0);
  NOP(8011F398);
  NOP(8011F39C);
  NOP(8011F3A0);
  J(8011F3A4, 8011F788, MOVE(8011F3A8, a2, s6));
XL_BLOCK(8011F3AC) // gouraud triangle, records with normals: the vertex-colour test
  LHU(8011F3AC, v0, 2, s0);
  LHU(8011F3B0, a3, 0, s0);
  ANDI(8011F3B4, v0, v0, 4);
  BEQ(8011F3B8, v0, zero, 8011F410, MOVE(8011F3BC, a0, s0));
XL_BLOCK(8011F3C0) // vertex colours: vertex-colour row 1
  LW(8011F3C0, t0, 0x2C, sp);
  LUI(8011F3C4, v0, 0x801B);
  LW(8011F3C8, t0, 0, t0);
  LW(8011F3CC, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F3D0, a3, 0x10, sp);
  SW(8011F3D4, s5, 0x14, sp);
  SW(8011F3D8, s4, 0x18, sp);
  SW(8011F3DC, s3, 0x1C, sp);
  MOVE(8011F3E0, a1, s2);
  MOVE(8011F3E4, a3, v0);
  MOVE(8011F3E8, a2, s6);
  JALR_IF_SET(8011F3EC, ra, t0, NOP(8011F3F0));
XL_BLOCK(8011F3F4) // return: 28-byte records
  LUI(8011F3F4, at, 0x801B);
  SW(8011F3F8, v0, -0x3250, at); // guest_next_primitive
  LHU(8011F3FC, v1, 0, s0);
  NOP(8011F400);
  SLL(8011F404, v0, v1, 3);
  J(8011F408, 8011F954, SUBU(8011F40C, v0, v0, v1));
XL_BLOCK(8011F410) // row 1
  LW(8011F410, t0, 0x28, sp);
  LUI(8011F414, v0, 0x801B);
  LW(8011F418, t0, 0x20, t0);
  LW(8011F41C, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F420, a3, 0x10, sp);
  SW(8011F424, s5, 0x14, sp);
  SW(8011F428, s4, 0x18, sp);
  SW(8011F42C, s3, 0x1C, sp);
  MOVE(8011F430, a1, s2);
  MOVE(8011F434, a3, v0);
  NOP(8011F438);
  NOP(8011F43C);
  NOP(8011F440);
  NOP(8011F444);
  MOVE(8011F448, a2, s6);
  JALR_IF_SET(8011F44C, ra, t0, NOP(8011F450));
XL_BLOCK(8011F454) // return: 20-byte records
  LUI(8011F454, at, 0x801B);
  SW(8011F458, v0, -0x3250, at); // guest_next_primitive
  LHU(8011F45C, v1, 0, s0);
  NOP(8011F460);
  SLL(8011F464, v0, v1, 2);
  ADDU(8011F468, v0, v0, v1);
  J(8011F46C, 8011F958, SLL(8011F470, v0, v0, 2));
XL_BLOCK(8011F474) // gouraud textured triangle, records with normals: row 3
  MOVE(8011F474, a0, s0);
  LHU(8011F478, a3, 0, s0);
  LW(8011F47C, t0, 0x28, sp);
  LUI(8011F480, v0, 0x801B);
  LW(8011F484, t0, 0x60, t0);
  LW(8011F488, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F48C, a3, 0x10, sp);
  SW(8011F490, s5, 0x14, sp);
  SW(8011F494, s4, 0x18, sp);
  SW(8011F498, s3, 0x1C, sp);
  MOVE(8011F49C, a1, s2);
  MOVE(8011F4A0, a3, v0);
  NOP(8011F4A4);
  NOP(8011F4A8);
  NOP(8011F4AC);
  MOVE(8011F4B0, a2, s6);
  JALR_IF_SET(8011F4B4, ra, t0, NOP(8011F4B8));
XL_BLOCK(8011F4BC) // return: 28-byte records
  LUI(8011F4BC, at, 0x801B);
  SW(8011F4C0, v0, -0x3250, at); // guest_next_primitive
  LHU(8011F4C4, v1, 0, s0);
  NOP(8011F4C8);
  SLL(8011F4CC, v0, v1, 3);
  J(8011F4D0, 8011F954, SUBU(8011F4D4, v0, v0, v1));
XL_BLOCK(8011F4D8) // flat quad, records with normals: the vertex-colour test
  LHU(8011F4D8, v0, 2, s0);
  LHU(8011F4DC, a3, 0, s0);
  ANDI(8011F4E0, v0, v0, 4);
  BEQ(8011F4E4, v0, zero, 8011F520, MOVE(8011F4E8, a0, s0));
XL_BLOCK(8011F4EC) // vertex colours: vertex-colour row 2
  LW(8011F4EC, t0, 0x20, sp);
  LUI(8011F4F0, v0, 0x801B);
  LW(8011F4F4, t0, 0x18, t0);
  LW(8011F4F8, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F4FC, a3, 0x10, sp);
  SW(8011F500, s5, 0x14, sp);
  SW(8011F504, s4, 0x18, sp);
  SW(8011F508, s3, 0x1C, sp);
  MOVE(8011F50C, a1, s2);
  MOVE(8011F510, a3, v0);
  NOP(8011F514);
  J(8011F518, 8011F8D8, MOVE(8011F51C, a2, s6));
XL_BLOCK(8011F520) // row 4
  LW(8011F520, t0, 0x28, sp);
  LUI(8011F524, v0, 0x801B);
  LW(8011F528, t0, 0x80, t0);
  LW(8011F52C, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F530, a3, 0x10, sp);
  SW(8011F534, s5, 0x14, sp);
  SW(8011F538, s4, 0x18, sp);
  SW(8011F53C, s3, 0x1C, sp);
  MOVE(8011F540, a1, s2);
  MOVE(8011F544, a3, v0);
  NOP(8011F548);
  NOP(8011F54C);
  NOP(8011F550);
  NOP(8011F554);
  MOVE(8011F558, a2, s6);
  JALR_IF_SET(8011F55C, ra, t0, NOP(8011F560));
XL_BLOCK(8011F564) // return: 20-byte records
  LUI(8011F564, at, 0x801B);
  SW(8011F568, v0, -0x3250, at); // guest_next_primitive
  LHU(8011F56C, v1, 0, s0);
  NOP(8011F570);
  SLL(8011F574, v0, v1, 2);
  ADDU(8011F578, v0, v0, v1);
  J(8011F57C, 8011F958, SLL(8011F580, v0, v0, 2));
XL_BLOCK(8011F584) // flat textured quad, records with normals: row 6
  MOVE(8011F584, a0, s0);
  LHU(8011F588, a3, 0, s0);
  LW(8011F58C, t0, 0x28, sp);
  LUI(8011F590, v0, 0x801B);
  LW(8011F594, t0, 0xC0, t0);
  LW(8011F598, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F59C, a3, 0x10, sp);
  SW(8011F5A0, s5, 0x14, sp);
  SW(8011F5A4, s4, 0x18, sp);
  SW(8011F5A8, s3, 0x1C, sp);
  MOVE(8011F5AC, a1, s2);
  MOVE(8011F5B0, a3, v0);
  NOP(8011F5B4);
  NOP(8011F5B8);
  NOP(8011F5BC);
  J(8011F5C0, 8011F8D8, MOVE(8011F5C4, a2, s6));
XL_BLOCK(8011F5C8) // gouraud quad, records with normals: the vertex-colour test
  LHU(8011F5C8, v0, 2, s0);
  LHU(8011F5CC, a3, 0, s0);
  ANDI(8011F5D0, v0, v0, 4);
  BEQ(8011F5D4, v0, zero, 8011F634, MOVE(8011F5D8, a0, s0));
XL_BLOCK(8011F5DC) // vertex colours: vertex-colour row 3
  LW(8011F5DC, t0, 0x20, sp);
  LUI(8011F5E0, v0, 0x801B);
  LW(8011F5E4, t0, 0x24, t0);
  LW(8011F5E8, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F5EC, a3, 0x10, sp);
  SW(8011F5F0, s5, 0x14, sp);
  SW(8011F5F4, s4, 0x18, sp);
  SW(8011F5F8, s3, 0x1C, sp);
  MOVE(8011F5FC, a1, s2);
  MOVE(8011F600, a3, v0);
  NOP(8011F604);
  MOVE(8011F608, a2, s6);
  JALR_IF_SET(8011F60C, ra, t0, NOP(8011F610));
XL_BLOCK(8011F614) // return: 36-byte records
  LUI(8011F614, at, 0x801B);
  SW(8011F618, v0, -0x3250, at); // guest_next_primitive
  LHU(8011F61C, v1, 0, s0);
  NOP(8011F620);
  SLL(8011F624, v0, v1, 3);
  ADDU(8011F628, v0, v0, v1);
  J(8011F62C, 8011F958, SLL(8011F630, v0, v0, 2));
XL_BLOCK(8011F634) // row 5
  LW(8011F634, t0, 0x28, sp);
  LUI(8011F638, v0, 0x801B);
  LW(8011F63C, t0, 0xA0, t0);
  LW(8011F640, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F644, a3, 0x10, sp);
  SW(8011F648, s5, 0x14, sp);
  SW(8011F64C, s4, 0x18, sp);
  SW(8011F650, s3, 0x1C, sp);
  MOVE(8011F654, a1, s2);
  MOVE(8011F658, a3, v0);
  NOP(8011F65C);
  NOP(8011F660);
  NOP(8011F664);
  NOP(8011F668);
  J(8011F66C, 8011F788, MOVE(8011F670, a2, s6));
XL_BLOCK(8011F674) // gouraud textured quad, records with normals: row 7
  MOVE(8011F674, a0, s0);
  LHU(8011F678, a3, 0, s0);
  LW(8011F67C, t0, 0x28, sp);
  LUI(8011F680, v0, 0x801B);
  LW(8011F684, t0, 0xE0, t0);
  LW(8011F688, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F68C, a3, 0x10, sp);
  SW(8011F690, s5, 0x14, sp);
  SW(8011F694, s4, 0x18, sp);
  SW(8011F698, s3, 0x1C, sp);
  MOVE(8011F69C, a1, s2);
  MOVE(8011F6A0, a3, v0);
  NOP(8011F6A4);
  NOP(8011F6A8);
  NOP(8011F6AC);
  MOVE(8011F6B0, a2, s6);
  JALR_IF_SET(8011F6B4, ra, t0, NOP(8011F6B8));
XL_BLOCK(8011F6BC) // return: 36-byte records
  LUI(8011F6BC, at, 0x801B);
  SW(8011F6C0, v0, -0x3250, at); // guest_next_primitive
  LHU(8011F6C4, v1, 0, s0);
  NOP(8011F6C8);
  SLL(8011F6CC, v0, v1, 3);
  ADDU(8011F6D0, v0, v0, v1);
  J(8011F6D4, 8011F958, SLL(8011F6D8, v0, v0, 2));
XL_BLOCK(8011F6DC) // flat triangle, records without normals: row 0
  LUI(8011F6DC, v0, 0x801B);
  ADDU(8011F6E0, t0, v0, fp);
  LHU(8011F6E4, a3, 0, s0);
  LW(8011F6E8, t0, -0x3220, t0);
  LW(8011F6EC, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F6F0, s5, 0x10, sp);
  SW(8011F6F4, s4, 0x14, sp);
  SW(8011F6F8, s3, 0x18, sp);
  MOVE(8011F6FC, a2, v0);
  J(8011F700, 8011F730, MOVE(8011F704, a0, s0));
XL_BLOCK(8011F708) // flat quad, records without normals: row 4
  LUI(8011F708, v0, 0x801B);
  ADDU(8011F70C, t0, v0, fp);
  LHU(8011F710, a3, 0, s0);
  LW(8011F714, t0, -0x31A0, t0);
  LW(8011F718, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F71C, s5, 0x10, sp);
  SW(8011F720, s4, 0x14, sp);
  SW(8011F724, s3, 0x18, sp);
  MOVE(8011F728, a2, v0);
  MOVE(8011F72C, a0, s0);
XL_BLOCK(8011F730)
  MOVE(8011F730, a1, s2);
XL_BLOCK(8011F734) // the call of the 16-byte kinds
  JALR_IF_SET(8011F734, ra, t0, NOP(8011F738));
XL_BLOCK(8011F73C) // return: 16-byte records
  LUI(8011F73C, at, 0x801B);
  SW(8011F740, v0, -0x3250, at); // guest_next_primitive
  LHU(8011F744, v1, 0, s0);
  NOP(8011F748);
  SLL(8011F74C, v0, v1, 4);
  NOP(8011F750);
  J(8011F754, 8011F958, NOP(8011F758));
XL_BLOCK(8011F75C) // gouraud triangle, records without normals: row 1
  LUI(8011F75C, v0, 0x801B);
  ADDU(8011F760, t0, v0, fp);
  LHU(8011F764, a3, 0, s0);
  LW(8011F768, t0, -0x3200, t0);
  LW(8011F76C, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F770, s5, 0x10, sp);
  SW(8011F774, s4, 0x14, sp);
  SW(8011F778, s3, 0x18, sp);
  MOVE(8011F77C, a2, v0);
  MOVE(8011F780, a0, s0);
  MOVE(8011F784, a1, s2);
XL_BLOCK(8011F788) // the call of the 24-byte kinds
  JALR_IF_SET(8011F788, ra, t0, NOP(8011F78C));
XL_BLOCK(8011F790) // return: 24-byte records
  LUI(8011F790, at, 0x801B);
  SW(8011F794, v0, -0x3250, at); // guest_next_primitive
  LHU(8011F798, v1, 0, s0);
  NOP(8011F79C);
  SLL(8011F7A0, v0, v1, 1);
  ADDU(8011F7A4, v0, v0, v1);
  SLL(8011F7A8, v0, v0, 3);
  NOP(8011F7AC);
  J(8011F7B0, 8011F958, NOP(8011F7B4));
XL_BLOCK(8011F7B8) // flat textured triangle, records without normals: row 2
  LUI(8011F7B8, v0, 0x801B);
  ADDU(8011F7BC, t0, v0, fp);
  LHU(8011F7C0, a3, 0, s0);
  LW(8011F7C4, t0, -0x31E0, t0);
  LW(8011F7C8, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F7CC, s5, 0x10, sp);
  SW(8011F7D0, s4, 0x14, sp);
  SW(8011F7D4, s3, 0x18, sp);
  MOVE(8011F7D8, a2, v0);
  MOVE(8011F7DC, a0, s0);
  MOVE(8011F7E0, a1, s2);
  JALR_IF_SET(8011F7E4, ra, t0, NOP(8011F7E8));
XL_BLOCK(8011F7EC) // return: 28-byte records
  LUI(8011F7EC, at, 0x801B);
  SW(8011F7F0, v0, -0x3250, at); // guest_next_primitive
  LHU(8011F7F4, v1, 0, s0);
  NOP(8011F7F8);
  SLL(8011F7FC, v0, v1, 3);
  J(8011F800, 8011F954, SUBU(8011F804, v0, v0, v1));
XL_BLOCK(8011F808) // gouraud textured triangle, records without normals: row 3
  LUI(8011F808, v0, 0x801B);
  ADDU(8011F80C, t0, v0, fp);
  LHU(8011F810, a3, 0, s0);
  LW(8011F814, t0, -0x31C0, t0);
  LW(8011F818, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F81C, s5, 0x10, sp);
  SW(8011F820, s4, 0x14, sp);
  SW(8011F824, s3, 0x18, sp);
  MOVE(8011F828, a2, v0);
  MOVE(8011F82C, a0, s0);
  MOVE(8011F830, a1, s2);
  JALR_IF_SET(8011F834, ra, t0, NOP(8011F838));
XL_BLOCK(8011F83C) // return: 36-byte records
  LUI(8011F83C, at, 0x801B);
  SW(8011F840, v0, -0x3250, at); // guest_next_primitive
  LHU(8011F844, v1, 0, s0);
  NOP(8011F848);
  SLL(8011F84C, v0, v1, 3);
  ADDU(8011F850, v0, v0, v1);
  J(8011F854, 8011F958, SLL(8011F858, v0, v0, 2));
XL_BLOCK(8011F85C) // gouraud quad, records without normals: row 5
  LUI(8011F85C, v0, 0x801B);
  ADDU(8011F860, t0, v0, fp);
  LHU(8011F864, a3, 0, s0);
  LW(8011F868, t0, -0x3180, t0);
  LW(8011F86C, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F870, s5, 0x10, sp);
  SW(8011F874, s4, 0x14, sp);
  SW(8011F878, s3, 0x18, sp);
  MOVE(8011F87C, a2, v0);
  MOVE(8011F880, a0, s0);
  MOVE(8011F884, a1, s2);
  JALR_IF_SET(8011F888, ra, t0, NOP(8011F88C));
XL_BLOCK(8011F890) // return: 28-byte records
  LUI(8011F890, at, 0x801B);
  SW(8011F894, v0, -0x3250, at); // guest_next_primitive
  LHU(8011F898, v1, 0, s0);
  NOP(8011F89C);
  SLL(8011F8A0, v0, v1, 3);
  J(8011F8A4, 8011F954, SUBU(8011F8A8, v0, v0, v1));
XL_BLOCK(8011F8AC) // flat textured quad, records without normals: row 6
  LUI(8011F8AC, v0, 0x801B);
  ADDU(8011F8B0, t0, v0, fp);
  LHU(8011F8B4, a3, 0, s0);
  LW(8011F8B8, t0, -0x3160, t0);
  LW(8011F8BC, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F8C0, s5, 0x10, sp);
  SW(8011F8C4, s4, 0x14, sp);
  SW(8011F8C8, s3, 0x18, sp);
  MOVE(8011F8CC, a2, v0);
  MOVE(8011F8D0, a0, s0);
  MOVE(8011F8D4, a1, s2);
XL_BLOCK(8011F8D8) // the call of the 32-byte kinds
  JALR_IF_SET(8011F8D8, ra, t0, NOP(8011F8DC));
XL_BLOCK(8011F8E0) // return: 32-byte records
  LUI(8011F8E0, at, 0x801B);
  SW(8011F8E4, v0, -0x3250, at); // guest_next_primitive
  LHU(8011F8E8, v1, 0, s0);
  NOP(8011F8EC);
  SLL(8011F8F0, v0, v1, 5);
  NOP(8011F8F4);
  J(8011F8F8, 8011F958, NOP(8011F8FC));
XL_BLOCK(8011F900) // gouraud textured quad, records without normals: row 7
  LUI(8011F900, v0, 0x801B);
  ADDU(8011F904, t0, v0, fp);
  LHU(8011F908, a3, 0, s0);
  LW(8011F90C, t0, -0x3140, t0);
  LW(8011F910, v0, -0x3250, v0); // guest_next_primitive
  SW(8011F914, s5, 0x10, sp);
  SW(8011F918, s4, 0x14, sp);
  SW(8011F91C, s3, 0x18, sp);
  MOVE(8011F920, a2, v0);
  MOVE(8011F924, a0, s0);
  MOVE(8011F928, a1, s2);
  JALR_IF_SET(8011F92C, ra, t0, NOP(8011F930));
XL_BLOCK(8011F934) // return: 44-byte records
  LUI(8011F934, at, 0x801B);
  SW(8011F938, v0, -0x3250, at); // guest_next_primitive
  LHU(8011F93C, v1, 0, s0);
  NOP(8011F940);
  SLL(8011F944, v0, v1, 1);
  ADDU(8011F948, v0, v0, v1);
  SLL(8011F94C, v0, v0, 2);
  SUBU(8011F950, v0, v0, v1);
XL_BLOCK(8011F954)
  SLL(8011F954, v0, v0, 2);
XL_BLOCK(8011F958) // the records left and the next block
  SUBU(8011F958, s1, s1, v1);
  J(8011F95C, 8011F974, ADDU(8011F960, s0, s0, v0));
XL_BLOCK(8011F964) // an unknown kind: report it once and end the object
  MOVE(8011F964, s1, zero);
  LUI(8011F968, a0, 0x800E);
  JAL(8011F96C, 801282DC, ADDIU(8011F970, a0, a0, 0x2B68)); // guest_subdiv_report_format
XL_BLOCK(8011F974) // loop test
  BNE(8011F974, s1, zero, 8011F2C0, NOP(8011F978));
XL_BLOCK(8011F97C) // epilogue
  LW(8011F97C, ra, 0x54, sp);
  LW(8011F980, fp, 0x50, sp);
  LW(8011F984, s7, 0x4C, sp);
  LW(8011F988, s6, 0x48, sp);
  LW(8011F98C, s5, 0x44, sp);
  LW(8011F990, s4, 0x40, sp);
  LW(8011F994, s3, 0x3C, sp);
  LW(8011F998, s2, 0x38, sp);
  LW(8011F99C, s1, 0x34, sp);
  LW(8011F9A0, s0, 0x30, sp);
  JR(8011F9A4, ra, ADDIU(8011F9A8, sp, sp, 0x58));
XL_END
