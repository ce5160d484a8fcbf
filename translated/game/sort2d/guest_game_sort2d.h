// Guest data of the 3D library's 2D sorters, texture-image headers and
// initialisation: the records they read and fill.
#pragma once

// PolygonPacket2D (func_80111E8C): a GPU polygon packet as the game keeps it;
// the command byte of word 1 picks the optional words.
#define POLY2D_TEXTURED 0x04u
#define POLY2D_FOUR 0x08u
#define POLY2D_SHADED 0x10u

// SpriteRecord (func_8011205C): a texture rectangle placed around an anchor,
// optionally scaled, rotated (1/4096 degree) and mirrored.
#define SPRITE_ATTRIBUTES 0u
#define SPRITE_POS_X 4u
#define SPRITE_POS_Y 6u
#define SPRITE_WIDTH 8u
#define SPRITE_HEIGHT 10u
#define SPRITE_TEXTURE_PAGE 12u
#define SPRITE_U 14u
#define SPRITE_V 15u
#define SPRITE_CLUT_X 16u
#define SPRITE_CLUT_Y 18u
#define SPRITE_R 20u
#define SPRITE_G 21u
#define SPRITE_B 22u
#define SPRITE_ANCHOR_X 24u
#define SPRITE_ANCHOR_Y 26u
#define SPRITE_SCALE_X 28u
#define SPRITE_SCALE_Y 30u
#define SPRITE_ANGLE 32u
#define SPRITE_BYTES 36u
#define SPRITE_HIDDEN 0x80000000u
#define SPRITE_SEMITRANS 0x40000000u
#define SPRITE_PLAIN 0x08000000u
#define SPRITE_MIRROR_U 0x00800000u
#define SPRITE_MIRROR_V 0x00400000u
#define SPRITE_RAW_TEXTURE 0x00000040u

// TextureImageInfo (func_8011402C): the flag word, the pixel block's
// rectangle and data, and the colour table's when flag bit 3 is set.
#define TEXIMG_FLAGS 0u
#define TEXIMG_PIXEL_RECT 4u
#define TEXIMG_PIXEL_DATA 12u
#define TEXIMG_CLUT_RECT 16u
#define TEXIMG_CLUT_DATA 24u
#define TEXIMG_BYTES 28u
#define TEXIMG_HAS_CLUT 0x8u

// TransformParameters (func_80112E6C): scale, rotation and translation of a
// caller's object; the spare words at 12 and 22 are the caller's.
#define TRANSFORM_SCALE(i) (4u * (i))
#define TRANSFORM_ANGLE(i) (16u + 2u * (i))
#define TRANSFORM_TRANSLATION(i) (24u + 4u * (i))
#define TRANSFORM_BYTES 36u
