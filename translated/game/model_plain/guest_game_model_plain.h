// Guest data of the plain model renderers: the record layouts of each
// primitive kind, the ordering-table header fields and the packet sizes.
//
// The first unlit member of a kind takes a0 = first record, a1 = vertex
// array, a2 = p (the next free primitive byte), a3 = count, and from sp+16
// the depth shift and the OrderingTableHeader. The other three take a0, a1,
// a2 = normal array, a3 = p, and from sp+16 the count, the depth shift and
// the header. They return p past their last packet. An index i picks the
// entry at base + i * 8 (i unsigned 16-bit); a drawn packet heads the slot
// entry0 + (((OTZ - offset) >> (shift & 31)) & 0xFFFF) * 4 and its tag keeps
// the slot's old link. Neither the slot nor the room left in the primitive
// buffer is bounded: both are the caller's.
#pragma once

// OrderingTableHeader, the two words the renderers read.
#define PLAIN_OT_ENTRY0 4u
#define PLAIN_OT_OFFSET 8u

// FlatTriangleRecord (first unlit member, 16 bytes).
#define FLATTRI_COLOUR 4u
#define FLATTRI_VERTEX(k) (8u + 2u * (k))
// FlatTriangleNormalRecord (the other three members, 16 bytes).
#define FLATTRI_N_COLOUR 4u
#define FLATTRI_N_NORMAL 8u
#define FLATTRI_N_VERTEX(k) (10u + 2u * (k))
#define FLATTRI_BYTES 16u

// FlatQuadRecord (first unlit member, 16 bytes).
#define FLATQUAD_COLOUR 4u
#define FLATQUAD_VERTEX(k) (8u + 2u * (k))
#define FLATQUAD_BYTES 16u
// FlatQuadNormalRecord (the other three members, 20 bytes).
#define FLATQUAD_N_COLOUR 4u
#define FLATQUAD_N_NORMAL 8u
#define FLATQUAD_N_VERTEX(k) (10u + 2u * (k))
#define FLATQUAD_N_BYTES 20u

// Packet sizes (tag included) and their tag's length byte.
#define PLAIN_FLAT_TRI_PACKET 20u
#define PLAIN_FLAT_TRI_TAG 0x04000000u
#define PLAIN_FLAT_QUAD_PACKET 24u
#define PLAIN_FLAT_QUAD_TAG 0x05000000u

// GouraudTriangleRecord (first unlit member, 24 bytes): a colour word per
// corner, the first one carrying the command byte.
#define GOURTRI_COLOUR(k) (4u + 4u * (k))
#define GOURTRI_VERTEX(k) (16u + 2u * (k))
#define GOURTRI_BYTES 24u
// GouraudTriangleNormalRecord (the other three members, 20 bytes): one
// colour word, then a normal and a vertex index per corner.
#define GOURTRI_N_COLOUR 4u
#define GOURTRI_N_NORMAL(k) (8u + 4u * (k))
#define GOURTRI_N_VERTEX(k) (10u + 4u * (k))
#define GOURTRI_N_BYTES 20u

#define PLAIN_GOURAUD_TRI_PACKET 28u
#define PLAIN_GOURAUD_TRI_TAG 0x06000000u

// GouraudQuadRecord (first unlit member, 28 bytes): four colour words, then
// the vertex indices, 0 and 1 read as one word.
#define GOURQUAD_COLOUR(k) (4u + 4u * (k))
#define GOURQUAD_VERTEX(k) (20u + 2u * (k))
#define GOURQUAD_BYTES 28u
// GouraudQuadNormalRecord (the other three members, 24 bytes): one colour
// word, then per vertex a normal index and a vertex index (one word).
#define GOURQUAD_N_COLOUR 4u
#define GOURQUAD_N_NORMAL(k) (8u + 4u * (k))
#define GOURQUAD_N_VERTEX(k) (10u + 4u * (k))
#define GOURQUAD_N_BYTES 24u

#define PLAIN_GOURAUD_QUAD_PACKET 36u
#define PLAIN_GOURAUD_QUAD_TAG 0x08000000u

// FlatTexturedTriangleRecord (first unlit member, 28 bytes): the command
// byte, three texture words (CLUT and texture page in the upper halves of
// the first two), the colour, then the three vertex indices.
#define FTEXTRI_CODE 3u
#define FTEXTRI_TEXTURE(k) (4u + 4u * (k))
#define FTEXTRI_COLOUR 16u
#define FTEXTRI_VERTEX(k) (20u + 2u * (k))
#define FTEXTRI_BYTES 28u
// FlatTexturedTriangleNormalRecord (the other three members, 24 bytes): no
// colour word; a normal index, then the vertex indices.
#define FTEXTRI_N_TEXTURE(k) (4u + 4u * (k))
#define FTEXTRI_N_NORMAL 16u
#define FTEXTRI_N_VERTEX(k) (18u + 2u * (k))
#define FTEXTRI_N_BYTES 24u

#define PLAIN_FLAT_TEX_TRI_PACKET 32u
#define PLAIN_FLAT_TEX_TRI_TAG 0x07000000u

// FlatTexturedQuadRecord (first unlit member, 32 bytes): the command code in
// byte +3, four texture words, one colour for the quad, four vertex indices.
#define FLATTEXQUAD_TEXTURE(k) (4u + 4u * (k))
#define FLATTEXQUAD_COLOUR 20u
#define FLATTEXQUAD_VERTEX(k) (24u + 2u * (k))
// FlatTexturedQuadNormalRecord (the other three members, 32 bytes): the same
// code and texture words, then the normal index and the vertex indices;
// the halfword at +30 is padding.
#define FLATTEXQUAD_N_NORMAL 20u
#define FLATTEXQUAD_N_VERTEX(k) (22u + 2u * (k))
#define FLATTEXQUAD_BYTES 32u

#define PLAIN_FLAT_TEX_QUAD_PACKET 40u
#define PLAIN_FLAT_TEX_QUAD_TAG 0x09000000u

// GouraudTexturedTriangleRecord (first unlit member, 36 bytes): the command
// byte at +3, three texture words, a colour per corner (the first one's top
// byte dropped), then vertex indices 0 and 1 as one word and index 2.
#define GOURTEXTRI_CODE 3u
#define GOURTEXTRI_TEXTURE(k) (4u + 4u * (k))
#define GOURTEXTRI_COLOUR(k) (16u + 4u * (k))
#define GOURTEXTRI_VERTEX(k) (28u + 2u * (k))
#define GOURTEXTRI_BYTES 36u
// GouraudTexturedTriangleNormalRecord (the other three members, 28 bytes):
// the command byte, three texture words, then a normal and a vertex index per
// corner.
#define GOURTEXTRI_N_TEXTURE(k) (4u + 4u * (k))
#define GOURTEXTRI_N_NORMAL(k) (16u + 4u * (k))
#define GOURTEXTRI_N_VERTEX(k) (18u + 4u * (k))
#define GOURTEXTRI_N_BYTES 28u

#define PLAIN_GOURAUD_TEX_TRI_PACKET 40u
#define PLAIN_GOURAUD_TEX_TRI_TAG 0x09000000u

// GouraudTexturedQuadRecord (first unlit member, 44 bytes): the command
// byte at +3, four texture words, four colour words, then the vertex
// indices, 0 and 1 read as one word.
#define GTEXQUAD_TEXTURE(k) (4u + 4u * (k))
#define GTEXQUAD_COLOUR(k) (20u + 4u * (k))
#define GTEXQUAD_VERTEX(k) (36u + 2u * (k))
#define GTEXQUAD_BYTES 44u
// GouraudTexturedQuadNormalRecord (the other three members, 36 bytes): the
// command byte, four texture words, then per vertex a normal index and a
// vertex index (one word).
#define GTEXQUAD_N_TEXTURE(k) (4u + 4u * (k))
#define GTEXQUAD_N_NORMAL(k) (20u + 4u * (k))
#define GTEXQUAD_N_VERTEX(k) (22u + 4u * (k))
#define GTEXQUAD_N_BYTES 36u

// The shaded textured quad; the second unlit member writes a raw-texture
// quad of the flat-textured quad's size and tag.
#define PLAIN_GTEX_QUAD_PACKET 52u
#define PLAIN_GTEX_QUAD_TAG 0x0C000000u
