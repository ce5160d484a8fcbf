// Guest data of the polygon subdivision library: the work area a chain
// reads and the 88-byte triangle node it walks, one per level.
#pragma once

// ---- the flat textured triangle chain ----
// SubdivisionWorkArea header.
#define SUBDIV_LEVEL_COUNT 0u   // levels
#define SUBDIV_SCREEN_WIDTH 4u  // clip_width
#define SUBDIV_SCREEN_HEIGHT 8u // clip_height
#define SUBDIV_CLUT 12u
#define SUBDIV_TEXTURE_PAGE 14u // tpage
#define SUBDIV_COLOUR_CODE 16u
#define SUBDIV_OT_ENTRY 20u
#define SUBDIV_CORNER(k) (24u + 24u * (k))
#define SUBDIV_ROOT_NODE 96u
// SubdivisionVertex.
#define SUBDIV_VERTEX_BYTES 24u
#define SUBDIV_VERTEX_UV 8u
#define SUBDIV_VERTEX_SCREEN 16u // screen_x, screen_y
#define SUBDIV_VERTEX_SCREEN_Z 20u
// SubdivisionNode, triangle form (88 bytes).
#define SUBDIV_NODE_BYTES 88u
#define SUBDIV_MID01 0u             // M01
#define SUBDIV_MID12 24u            // M12
#define SUBDIV_MID20 48u            // M20
#define SUBDIV_CORNER_PTR(k) (72u + 4u * (k)) // corner
#define SUBDIV_SAVED_RETURN 84u     // return_address
// The flat textured triangle packet: 8 words, length 7.
#define SUBDIV_TEXTURED_PACKET_BYTES 32u
