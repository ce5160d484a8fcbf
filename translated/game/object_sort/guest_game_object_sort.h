// Guest data of the object-sort renderers: the records of the
// PrimitiveBlock they are handed (PRIMBLK_*; a count of 0 still handles one
// record) and the two prebuilt packets each record carries, one per frame
// buffer. A renderer writes only the tag and the screen words of the chosen
// packet and links it at the front of the slot OTZ >> ((14 - d) & 31); the
// slot is not bounded (the depth weight and the caller's d hold it inside
// the table).
//
// Inline-vertex members: a0 = block, a1 = ordering table, a2 = d,
// a3 = buffer index, sp+16 = no-cull flag. Indexed members: a0 = block,
// a1 = vertex array, a2 = ordering table, a3 = d, sp+16 = buffer index,
// sp+20 = no-cull flag. Both leave a0 past the block's last record.
#pragma once

// Packet b (0 or 1) of a record whose packets are p bytes; its tag word
// holds the length byte and the 24-bit link.
#define SORTRECORD_PACKET(p, b) ((b) * (p))

// Triangle records: after the two packets three ModelVertex entries, or
// three u32 byte offsets from the object's vertex array.
#define SORTTRI_INLINE_VERTEX(p, k) (2u * (p) + 8u * (k))
#define SORTTRI_INLINE_BYTES(p) (2u * (p) + 24u)
#define SORTTRI_INDEXED_OFFSET(p, k) (2u * (p) + 4u * (k))
#define SORTTRI_INDEXED_BYTES(p) (2u * (p) + 12u)

// Triangle packets by kind: size, screen word k and the tag's length byte.
#define SORTTRI_FLAT_PACKET 20u
#define SORTTRI_FLAT_XY(k) (8u + 4u * (k))
#define SORTTRI_FLAT_TAG 0x04000000u
#define SORTTRI_GOURAUD_PACKET 28u
#define SORTTRI_GOURAUD_XY(k) (8u + 8u * (k))
#define SORTTRI_GOURAUD_TAG 0x06000000u
#define SORTTRI_FLAT_TEX_PACKET 32u
#define SORTTRI_FLAT_TEX_XY(k) (8u + 8u * (k))
#define SORTTRI_FLAT_TEX_TAG 0x07000000u
#define SORTTRI_GOURAUD_TEX_PACKET 40u
#define SORTTRI_GOURAUD_TEX_XY(k) (8u + 12u * (k))
#define SORTTRI_GOURAUD_TEX_TAG 0x09000000u

// Quad records of a PrimitiveBlock (func_8011567C to func_80115958 and
// func_80115EBC to func_80116258): packet 0 at +0, packet 1 at +P, then
// four ModelVertex entries (inline) or four u32 byte offsets from the
// vertex-array base (indexed). Only the tag and the four xy words of a packet are written.
#define SORTQUAD_INLINE_VERTEX(p, k) (2u * (p) + 8u * (k))
#define SORTQUAD_INLINE_BYTES(p) (2u * (p) + 32u)
#define SORTQUAD_INDEXED_OFFSET(p, k) (2u * (p) + 4u * (k))
#define SORTQUAD_INDEXED_BYTES(p) (2u * (p) + 16u)
// Packet bytes P (tag included), the tag's length byte and xy word k.
#define SORTQUAD_FLAT_PACKET 24u
#define SORTQUAD_FLAT_TAG 0x05000000u
#define SORTQUAD_FLAT_XY(k) (8u + 4u * (k))
#define SORTQUAD_GOURAUD_PACKET 36u
#define SORTQUAD_GOURAUD_TAG 0x08000000u
#define SORTQUAD_GOURAUD_XY(k) (8u + 8u * (k))
#define SORTQUAD_FLAT_TEX_PACKET 40u
#define SORTQUAD_FLAT_TEX_TAG 0x09000000u
#define SORTQUAD_FLAT_TEX_XY(k) (8u + 8u * (k))
#define SORTQUAD_GOURAUD_TEX_PACKET 52u
#define SORTQUAD_GOURAUD_TEX_TAG 0x0C000000u
#define SORTQUAD_GOURAUD_TEX_XY(k) (8u + 12u * (k))
