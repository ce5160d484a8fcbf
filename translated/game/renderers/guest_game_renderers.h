// Guest data of the model renderer family: the record kinds they draw, the
// work area they share with the model drawing dispatchers and the tables
// that pick a member per record kind.
//
// Every member takes a0 = first record, a1 = vertex array, a2 = normal
// array, a3 = p (the next free primitive byte, guest_next_primitive), and
// from sp+16 the count, depth shift, ordering-table record (base at +4) and
// work area; it returns p past its last packet. Array entries are two words
// at base + index * 8 (index unsigned 16-bit), loaded into VXYn and VZn.
// A drawn primitive heads the slot base + (OTZ >> (shift & 31)) * 4. Neither
// the room left in the primitive buffer nor the table's length is checked:
// both are the caller's.
#pragma once

// FaceNormalTriangleRecord: one normal, a colour per vertex (24 bytes).
#define FNTRI_NORMAL 16u // u16
#define FNTRI_VERTEX(k) (18u + 2u * (k))
#define FNTRI_BYTES 24u

// FaceNormalQuadRecord: one normal, a colour per vertex (32 bytes).
#define FNQUAD_NORMAL 20u
#define FNQUAD_VERTEX(k) (22u + 2u * (k))
#define FNQUAD_BYTES 32u

// VertexNormalQuadRecord: a normal and a colour per vertex (36 bytes);
// colour 0's top byte is the packet's command byte.
#define VNQUAD_NORMAL(k) (20u + 4u * (k))
#define VNQUAD_VERTEX(k) (22u + 4u * (k))
#define VNQUAD_BYTES 36u

// RendererWorkArea (the world render passes the scratchpad base).
#define RWORK_SHIFT 12u     // s32 depth shift
#define RWORK_OT_BASE 16u   // ordering-table base
#define RWORK_DEPTH 24u     // s32 NCLIP result, then OTZ
#define RWORK_TRI_SLOT 52u  // the triangle's slot address
#define RWORK_QUAD_SLOT 56u // the quad's slot address

// Packet sizes and the length byte of their tags.
#define RENDER_TRI_PACKET 28u
#define RENDER_QUAD_PACKET 36u
#define RENDER_TRI_TAG 0x06000000u
#define RENDER_QUAD_TAG 0x08000000u

// RendererTable: rows of eight renderer addresses, one row per record kind,
// word 3g + m for subdivision g and lighting mode m (0 lit, 1 lit and
// depth-cued, 2 unlit); behind the rows three words (one per m) per record
// kind with a colour per vertex.
#define RTABLE_ROW(k) (32u * (k))
// The 3D library's, read by func_8011652C; the game's, read by
// func_8011F11C, in which func_800E7CC4 fills word 0 of rows 0-7.
#define guest_game_renderer_table 0x801ACDC8u
