// A minimal PNG encoder: 24-bit truecolour in stored (uncompressed) deflate blocks.
#pragma once

#include "core/types/types.h"

#include <stdio.h>

// Rows top to bottom, width * 3 bytes each. Returns 1, or 0 when a work
// buffer cannot be allocated (the header may already be written).
int png_write_rgb(FILE *file, const u8 *rgb, u32 width, u32 height);
// Length, type, data and the CRC-32 of type and data.
void png_chunk(FILE *file, const char *type, const u8 *data, u32 length);
