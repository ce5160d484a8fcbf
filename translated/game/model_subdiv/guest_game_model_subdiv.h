// Private to translated/game/model_subdiv.
// Guest data of the second model drawing dispatcher (func_8011F11C) and the
// renderers it reaches. The records it reads keep the first dispatcher's
// names: ModelDrawRecord is MODINST_*, ModelObject MODENTRY_*,
// PrimitiveBlock MODPRIM_*; the ModelDrawSettings words are
// guest_attribute_low_bits, guest_object_light_mode (light_mode),
// guest_object_light_mode_enable (own_light_mode), guest_lighting_off
// (light_off), guest_subdivision_levels (split_levels) and
// guest_semitransparency; clip_window_width / clip_window_height are
// screen_width / screen_height, default_light_mode is draw_mode.
// OrderingTableHeader is PLAIN_OT_* (base, depth_offset); SubdivWorkArea,
// SubdivVertex and SubdivLevel are SUBDIV_* (split_levels is
// SUBDIV_LEVEL_COUNT, clip_width / clip_height SUBDIV_SCREEN_*).
#pragma once

// RendererTable (guest_game_renderer_table): kind rows of eight words (word
// 3g + c for records with normals, 6 + g without), then at +0x100 the
// vertex-colour rows of the flat and gouraud triangle and quad kinds.
#define SUBDIV_RENDERER_VERTEX_COLOUR(k, c) (0x100u + 0xCu * (k) + 4u * (c))

// The jump table of 30 words, indexed by (mode AND 0xFD) - 0x20, and the
// format of the unknown-kind message (game data).
#define guest_subdiv_case_table 0x800E2B88u
#define guest_subdiv_report_format 0x800E2B68u

// GouraudTriangleColourNormalRecord (28 bytes): a colour word, a normal and
// a vertex index per corner; colour 0's top byte is the packet's command.
#define GTCN_COLOUR(k) (4u + 4u * (k))
#define GTCN_NORMAL(k) (16u + 4u * (k))
#define GTCN_VERTEX(k) (18u + 4u * (k))
#define GTCN_BYTES 28u

// The direct renderers' scratch words in the work area (+0 to +11 stay the
// dispatcher's).
#define DIRECT_SCRATCH_SHIFT 12u
#define DIRECT_SCRATCH_BASE 16u
#define DIRECT_SCRATCH_DEPTH 24u // the facing value, then OTZ
#define DIRECT_SCRATCH_ENTRY 52u

// Records of the subdivision-capable flat, flat-textured and gouraud
// triangle renderers. FlatTriangleRecord (16 bytes): command +3, colour
// word +4 (the lit ones' RGBC input), the face normal +8, vertices from +10;
// the records without a normal have their vertices from +8.
#define SFT_CODE 3u
#define SFT_COLOUR 4u
#define SFT_NORMAL 8u
#define SFT_VERTEX(k) (10u + 2u * (k))
#define SFT_BARE_VERTEX(k) (8u + 2u * (k))
#define SFT_BYTES 16u
// FlatTexturedTriangleRecord (24 bytes): flag byte +2 (SFTT_TWO_SIDED
// skips the facing test), command +3, texture word k at +4 + 4k with the
// CLUT and page in the high halves of words 0 and 1, face normal +16,
// vertices from +18. The coloured one (28 bytes) has a colour word at +16
// and its vertices from +20.
#define SFTT_FLAGS 2u
#define SFTT_TWO_SIDED 0x02u
#define SFTT_TEXTURE(k) (4u + 4u * (k))
#define SFTT_CLUT 6u
#define SFTT_PAGE 10u
#define SFTT_NORMAL 16u
#define SFTT_VERTEX(k) (18u + 2u * (k))
#define SFTT_BYTES 24u
#define SFTT_COLOUR 16u
#define SFTT_COLOURED_VERTEX(k) (20u + 2u * (k))
#define SFTT_COLOURED_BYTES 28u
// The colour the flat-textured lit ones light and the unlit one hands on.
#define SFTT_BASE_COLOUR 0x24808080u
// GouraudTriangleRecord (20 bytes): command +3, colour word +4, then a
// normal and a vertex index per corner.
#define SGT_COLOUR 4u
#define SGT_NORMAL(k) (8u + 4u * (k))
#define SGT_VERTEX(k) (10u + 4u * (k))
#define SGT_BYTES 20u
