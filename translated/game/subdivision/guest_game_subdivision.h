// Guest data of the polygon subdivision library: the work area the entries
// fill and the level chains walk, its vertex record and the triangle node,
// one per depth.
//
// A triangle entry writes the root node's corner pointers, copies the three
// vertices, transforms them (func_8010CD1C) and drops a triangle that does
// not face the camera; for one that does it stores the depths
// (func_8010CCFC), ot_entry and its kind's words, then enters the kind's
// chain head with a0 = primitive pointer, a1 = work area, a2 = 0 (depth
// counter), a3 = root node, and returns the head's v0.
#pragma once

// The work area (a1). The node for depth k lies at work area + 96 + 88 k.
#define SUBDIV_LEVEL_COUNT 0u    // level_count, s32: 1-7 are drawn (the levels)
#define SUBDIV_SCREEN_WIDTH 4u   // screen_width, s32 (the clip width)
#define SUBDIV_SCREEN_HEIGHT 8u  // screen_height, s32 (the clip height)
#define SUBDIV_CLUT 12u          // clut, u16: high half of texture word 0
#define SUBDIV_TEXTURE_PAGE 14u  // texture_page, u16 (the tpage): high half of texture word 1
#define SUBDIV_COLOUR_CODE 16u   // colour_code, u32: word 1 of every flat packet
#define SUBDIV_OT_ENTRY 20u      // ot_entry, u32: the entry every piece is linked into
#define SUBDIV_CORNER(k) (24u + 24u * (k))
#define SUBDIV_TRI_ROOT_NODE 96u
#define SUBDIV_TRI_NODE_BYTES 88u
// SubdivisionVertex fields (24 bytes).
#define SUBDIV_VERTEX_XY 0u         // x | y << 16, the GTE's VXY word
#define SUBDIV_VERTEX_ZPAD 4u       // z | pad << 16, the VZ word
#define SUBDIV_VERTEX_TEXTURE 8u         // u, v; the texture word's high half at +10
#define SUBDIV_VERTEX_COLOUR 12u    // r, g, b; the command-byte slot at +15
#define SUBDIV_VERTEX_SCREEN_XY 16u // screen_x | screen_y << 16
#define SUBDIV_VERTEX_SCREEN_Z 20u  // screen_z, u32
// Triangle node fields.
#define SUBDIV_TRI_MID01 0u // mid01 (M01)
#define SUBDIV_TRI_MID12 24u
#define SUBDIV_TRI_MID20 48u
#define SUBDIV_TRI_CORNER_PTR(k) (72u + 4u * (k)) // corner_ptr[k] (the corner words)
#define SUBDIV_TRI_SAVED_RETURN 84u               // saved_return (the return address)
// The flat triangle packet: tag and four words.
#define SUBDIV_FLAT_TRI_PACKET 20u
#define SUBDIV_FLAT_TRI_TAG 0x04000000u

// The quad level chains: the frame for depth k lies at work area + 120 +
// 140 k (the root node first), its corner_ptr slots at +240 to +252 for
// the root; seven levels from the scratchpad base would need 0x44C bytes.
#define SUBDIV_QUAD_ROOT_NODE 120u
#define SUBDIV_QUAD_NODE_BYTES 140u
// Quad node fields: the four edge midpoints and the centre, then the
// corners it splits and the return into the split stage above it.
#define SUBDIV_QUAD_MID01 0u                        // mid01 (M01)
#define SUBDIV_QUAD_MID02 24u                       // mid02 (M02)
#define SUBDIV_QUAD_MID13 48u                       // mid13 (M13)
#define SUBDIV_QUAD_MID23 72u                       // mid23 (M23)
#define SUBDIV_QUAD_CENTRE 96u                      // centre (C)
#define SUBDIV_QUAD_CORNER_PTR(k) (120u + 4u * (k)) // corner_ptr[k] (the corner words)
#define SUBDIV_QUAD_SAVED_RETURN 136u               // saved_return (the return address)
// The flat quad packet: tag and five words.
#define SUBDIV_FLAT_QUAD_PACKET 24u
#define SUBDIV_FLAT_QUAD_TAG 0x05000000u
// A corner's texture word (textured kinds) and colour word (gouraud kinds).
#define SUBDIV_VERTEX_TEXTURE 8u // u, v, extra
#define SUBDIV_VERTEX_COLOUR 12u // r, g, b, code

// The gouraud and gouraud textured triangles' level chains: what they read
// beyond the flat chain's names.
#define SUBDIV_COMMAND_BYTE 19u   // colour_code's top byte, the GPU command of the gouraud kinds
// The gouraud triangle packet: tag and six words.
#define SUBDIV_GOURAUD_TRI_PACKET 28u
#define SUBDIV_GOURAUD_TRI_TAG 0x06000000u
// The gouraud textured triangle packet: tag and nine words.
#define SUBDIV_GOURAUD_TEXTURED_TRI_PACKET 40u
#define SUBDIV_GOURAUD_TEXTURED_TRI_TAG 0x09000000u

// The flat textured quad's level chain: the work area's clut and
// texture_page and the corners' texture words, beyond the flat quad's names.
// Its packet: tag and nine words.
#define SUBDIV_FLAT_TEXTURED_QUAD_PACKET 40u
#define SUBDIV_FLAT_TEXTURED_QUAD_TAG 0x09000000u

// The flat textured triangle packet: tag, colour and three screen and texture words.
#define SUBDIV_TEXTURED_TRI_PACKET 32u
#define SUBDIV_TEXTURED_TRI_TAG 0x07000000u

// The gouraud quad's level chain: its packet, tag and eight words.
#define SUBDIV_GOURAUD_QUAD_PACKET 36u
#define SUBDIV_GOURAUD_QUAD_TAG 0x08000000u

// The gouraud textured quad's level chain: its packet, tag and twelve words
// (colour, screen and texture word per corner).
#define SUBDIV_GOURAUD_TEXTURED_QUAD_PACKET 52u
#define SUBDIV_GOURAUD_TEXTURED_QUAD_TAG 0x0C000000u
