// Guest data of the object-sort renderers: the prebuilt double packets of
// each primitive kind and the records that carry them.
#pragma once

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
