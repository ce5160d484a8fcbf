// Guest data of the polygon subdivision library: the work area the level
// chains walk and the triangle node, one per depth.
#pragma once

// The flat triangle's level chain: what it reads of the work area (a1) and
// of the node (a3). The node for depth k lies at work area + 96 + 88 k.
#define SUBDIV_LEVEL_COUNT 0u    // level_count, s32: 1-7 are drawn
#define SUBDIV_SCREEN_WIDTH 4u   // screen_width, s32 (the clip width)
#define SUBDIV_SCREEN_HEIGHT 8u  // screen_height, s32 (the clip height)
#define SUBDIV_CLUT 12u          // clut, u16
#define SUBDIV_TEXTURE_PAGE 14u  // texture_page, u16 (the tpage)
#define SUBDIV_COLOUR_CODE 16u   // colour_code, u32: word 1 of every flat packet
#define SUBDIV_OT_ENTRY 20u      // ot_entry, u32: the entry every piece is linked into
#define SUBDIV_CORNER(k) (24u + 24u * (k))
#define SUBDIV_TRI_ROOT_NODE 96u
#define SUBDIV_TRI_NODE_BYTES 88u
// SubdivisionVertex fields (24 bytes).
#define SUBDIV_VERTEX_SCREEN_XY 16u // screen_x | screen_y << 16
#define SUBDIV_VERTEX_SCREEN_Z 20u  // screen_z, u32
// Triangle node fields.
#define SUBDIV_TRI_MID01 0u
#define SUBDIV_TRI_MID12 24u
#define SUBDIV_TRI_MID20 48u
#define SUBDIV_TRI_CORNER_PTR(k) (72u + 4u * (k)) // corner_ptr[k] (the corner words)
#define SUBDIV_TRI_SAVED_RETURN 84u               // saved_return (the return address)
// The flat triangle packet: tag and four words.
#define SUBDIV_FLAT_TRI_PACKET 20u
#define SUBDIV_FLAT_TRI_TAG 0x04000000u

// The flat textured triangle's level chain, besides the names above.
#define SUBDIV_VERTEX_UV 8u // u, v bytes (the low half of the texture word)
// The flat textured triangle packet: tag, colour and three screen and texture words.
#define SUBDIV_TEXTURED_TRI_PACKET 32u
#define SUBDIV_TEXTURED_TRI_TAG 0x07000000u
