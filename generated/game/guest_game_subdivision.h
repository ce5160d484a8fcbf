// Guest data of the polygon subdivision library: the work area that the
// entries fill and the level chains split, its vertex record and the
// triangle node of each level.
//
// A triangle entry writes the root node's corner pointers, copies the three
// vertices, transforms them (func_8010CD1C) and drops a triangle that does
// not face the camera; for one that does it stores the depths
// (func_8010CCFC), ot_entry and its kind's words, then enters the kind's
// chain head with a0 = primitive pointer, a1 = work area, a2 = 0 (depth
// counter), a3 = root node, and returns the head's v0. The game places the
// work area at the scratchpad base; a triangle of L levels uses
// 96 + 88 * L bytes of it.
#pragma once

// SubdivisionWorkArea: the header.
#define SUBDIV_LEVEL_COUNT 0u   // s32, the caller's (chains: "levels")
#define SUBDIV_SCREEN_WIDTH 4u  // s32, the caller's (chains: "clip_width")
#define SUBDIV_SCREEN_HEIGHT 8u // s32, the caller's (chains: "clip_height")
#define SUBDIV_CLUT 12u         // u16, high half of texture word 0
#define SUBDIV_TEXTURE_PAGE 14u // u16, high half of texture word 1 (chains: "tpage")
#define SUBDIV_COLOUR_CODE 16u  // u32, r, g, b and the command byte at +19
#define SUBDIV_COMMAND_BYTE 19u
#define SUBDIV_OT_ENTRY 20u     // u32, the entry that receives every piece
// Triangle kinds: corner k's vertex and the level-1 node.
#define SUBDIV_CORNER(k) (24u + 24u * (k))
#define SUBDIV_TRI_ROOT 96u
#define SUBDIV_TRI_NODE(level) (96u + 88u * ((level) - 1u))

// SubdivisionVertex (24 bytes): corners and midpoints alike.
#define SUBVTX_XY 0u       // x | y << 16, the GTE's VXY word
#define SUBVTX_ZPAD 4u     // z | pad << 16, the VZ word
#define SUBVTX_UV 8u       // u, v bytes; the texture word's high half at +10
#define SUBVTX_COLOUR 12u  // r, g, b bytes and the command-byte slot at +15
#define SUBVTX_SCREEN 16u  // screen x | screen y << 16, the SXY word
#define SUBVTX_SCREEN_Z 20u // u32, an SZ word
#define SUBVTX_BYTES 24u

// The triangle node (88 bytes), one per level.
#define SUBNODE_MID01 0u   // midpoint of corners 0 and 1 (chains: "M01")
#define SUBNODE_MID12 24u  // (chains: "M12")
#define SUBNODE_MID20 48u  // (chains: "M20")
#define SUBNODE_CORNER_PTR(k) (72u + 4u * (k)) // (chains: "corner")
#define SUBNODE_SAVED_RETURN 84u // (chains: "return_address"); never the root's
#define SUBNODE_BYTES 88u
