// Private to translated/game/lit_renderers.
// Guest data of the game's own lit polygon renderers: the rows of the 3D
// library's renderer table they take over, their records and packets, and
// the screen and depth globals they read.
//
// Every renderer takes a0 = first record, a1 = vertex array, a2 = normal
// array, a3 = the next free primitive byte, and from the caller's sp + 16
// the count, a shift it ignores, the OrderingTableHeader and an address it
// ignores; it returns the primitive byte past its last packet. Indices,
// counts, buffer room and the ordering-table slot are the caller's to keep
// in range; nothing here checks them.
#pragma once

// RendererTable (func_800E7CC4 writes word 0 of rows 0-7).
#define guest_lit_renderer_table 0x801ACDC8u
#define RENDERER_ROW_BYTES 32u

// PrimitiveBlock: a run of records of one kind; every record starts so.
#define PRIM_BLOCK_CODE 3u  // u8 GP0 code

// OrderingTableHeader: the table's entry 0 at +4.
#define OT_HEADER_BASE 4u

// SubdivisionScratch (0x1F800000): the level, then the screen size.
#define guest_subdivision_scratch 0x1F800000u
#define SUBDIV_SCRATCH_LEVEL 0u
#define SUBDIV_SCRATCH_WIDTH 4u  // 320 at every renderer entry
#define SUBDIV_SCRATCH_HEIGHT 8u // 240

// The renderers' globals (some read through guest_game_gp).
#define guest_cull_x_limit 0x8013B860u      // half-width of the window test
#define guest_cull_y_limit 0x8013B890u      // half-height
#define guest_subdivide_depth 0x8013BA14u   // nearer polygons are subdivided
#define guest_subdivide_param 0x8013BA18u   // copied, loaded into t1/t2, never read by the entries
#define guest_draw_object_index 0x8013BA28u // the world render's object; with guest_game_state 12, 6..13 stay opaque
#define guest_translucent_depth 0x8013BA6Cu // nearer polygons turn semi-transparent
#define guest_ot_shift 0x8013BA84u          // depth to slot shift (guest_sort_shift elsewhere)

// LitFlatTriangleRecord (row 0, 16 bytes).
#define LFT_COLOUR 4u // word into RGBC (the code byte before it: PRIM_BLOCK_CODE)
#define LFT_NORMAL 8u // u16
#define LFT_VERTEX(k) (10u + 2u * (k))
#define LFT_BYTES 16u

// FlatTrianglePacket (20 bytes, tag length 4).
#define FTP_COLOUR 4u // RGB2 after NCCS; byte 7 the code
#define FTP_BYTES 20u
#define FTP_LENGTH 4u

// LitGouraudTriangleRecord (row 1, 20 bytes): a normal per vertex.
#define LGT_COLOUR 4u // word into RGBC; its byte 7 reaches the second and third colours
#define LGT_NORMAL(k) (8u + 4u * (k))
#define LGT_VERTEX(k) (10u + 4u * (k))
#define LGT_BYTES 20u

// GouraudTrianglePacket (28 bytes, tag length 6): colour and point per vertex.
#define GTP_COLOUR(k) (4u + 8u * (k)) // RGB0-RGB2 after NCCT; byte 7 the code
#define GTP_BYTES 28u
#define GTP_LENGTH 6u

// LitFlatQuadRecord (row 4, 20 bytes): one normal, four vertices.
#define LFQ_COLOUR 4u
#define LFQ_NORMAL 8u
#define LFQ_VERTEX(k) (10u + 2u * (k))
#define LFQ_BYTES 20u

// FlatQuadPacket (24 bytes, tag length 5).
#define FQP_COLOUR 4u
#define FQP_BYTES 24u
#define FQP_LENGTH 5u

// LitGouraudQuadRecord (row 5, 24 bytes): a normal per vertex.
#define LGQ_COLOUR 4u
#define LGQ_NORMAL(k) (8u + 4u * (k))
#define LGQ_VERTEX(k) (10u + 4u * (k))
#define LGQ_BYTES 24u

// GouraudQuadPacket (36 bytes, tag length 8): colour and point per vertex,
// the fourth colour from NCCS.
#define GQP_COLOUR(k) (4u + 8u * (k))
#define GQP_BYTES 36u
#define GQP_LENGTH 8u

// The textured rows: the texture words go from the record to the packet
// unchanged, each after its screen point; the colours start from the preset.

// LitTexturedTriangleRecord (row 2, 24 bytes): three texture words, one normal.
#define LTT_TEXTURE(k) (4u + 4u * (k))
#define LTT_NORMAL 16u
#define LTT_VERTEX(k) (18u + 2u * (k))
#define LTT_BYTES 24u

// TexturedTrianglePacket (32 bytes, tag length 7).
#define TTP_COLOUR 4u // RGB2 after NCCS; byte 7 the code
#define TTP_TEXTURE(k) (12u + 8u * (k))
#define TTP_BYTES 32u
#define TTP_LENGTH 7u

// LitGouraudTexturedTriangleRecord (row 3, 28 bytes): three texture words, a
// normal per vertex.
#define LGTT_TEXTURE(k) (4u + 4u * (k))
#define LGTT_NORMAL(k) (16u + 4u * (k))
#define LGTT_VERTEX(k) (18u + 4u * (k))
#define LGTT_BYTES 28u

// GouraudTexturedTrianglePacket (40 bytes, tag length 9): colour, point and
// texture word per vertex; the second and third colours keep the preset's code.
#define GTTP_COLOUR(k) (4u + 12u * (k))
#define GTTP_TEXTURE(k) (12u + 12u * (k))
#define GTTP_BYTES 40u
#define GTTP_LENGTH 9u

// LitTexturedQuadRecord (row 6, 32 bytes): four texture words, one normal.
#define LTQ_TEXTURE(k) (4u + 4u * (k))
#define LTQ_NORMAL 20u
#define LTQ_VERTEX(k) (22u + 2u * (k))
#define LTQ_BYTES 32u

// TexturedQuadPacket (40 bytes, tag length 9).
#define TQP_COLOUR 4u // RGB2 after NCCS, or the preset where the quad goes unlit
#define TQP_TEXTURE(k) (12u + 8u * (k))
#define TQP_BYTES 40u
#define TQP_LENGTH 9u

// LitGouraudTexturedQuadRecord (row 7, 36 bytes): four texture words, a normal
// per vertex.
#define LGTQ_TEXTURE(k) (4u + 4u * (k))
#define LGTQ_NORMAL(k) (20u + 4u * (k))
#define LGTQ_VERTEX(k) (22u + 4u * (k))
#define LGTQ_BYTES 36u

// GouraudTexturedQuadPacket (52 bytes, tag length 12): colour, point and
// texture word per vertex, the fourth colour from NCCS.
#define GTQP_COLOUR(k) (4u + 12u * (k))
#define GTQP_TEXTURE(k) (12u + 12u * (k))
#define GTQP_BYTES 52u
#define GTQP_LENGTH 12u
